#pragma once

#include <any>
#include <map>

#include "engine/scene/GameObject.h"

namespace SerializedSystemFunc {

// A component whose methods can be found by name. It lists them in its constructor:
//
//     Expose("Nickname", &Profile::Nickname);
class CallbackTarget : public Engine::Component {
public:
    // Tells it from every other target of the run.
    int hashCode() const { return identity; }

    // Empty when no method has that name and exactly that signature. It must not outlive this component.
    template <class Signature>
    std::function<Signature> FindMethod(const std::string& name) const {
        for (auto [method, end] = methods.equal_range(name); method != end; ++method) {
            if (const auto* match = std::any_cast<std::function<Signature>>(&method->second)) return *match;
        }
        return {};
    }

protected:
    template <class T, class TReturn, class... Args>
    void Expose(std::string name, TReturn (T::*method)(Args...)) {
        methods.emplace(std::move(name),
                        std::function<TReturn(Args...)>(std::bind_front(method, static_cast<T*>(this))));
    }
    template <class T, class TReturn, class... Args>
    void Expose(std::string name, TReturn (T::*method)(Args...) const) {
        methods.emplace(std::move(name),
                        std::function<TReturn(Args...)>(std::bind_front(method, static_cast<T*>(this))));
    }

private:
    static int NextIdentity();

    std::multimap<std::string, std::any> methods;
    int identity = NextIdentity();
};

}  // namespace SerializedSystemFunc
