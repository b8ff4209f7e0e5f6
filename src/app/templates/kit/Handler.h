#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// What a button does, and the id by which tests and tools find it.
struct Handler {
    std::string id;
    std::function<void()> call;

    template <class T, class Call>
    static Handler Of(T& component, const char* methodName, Call method) {
        return {ShortTypeName(typeid(component)) + "." + methodName, [target = Handle<T>(component), method] {
                    if (target) method(*target);
                }};
    }
};

}  // namespace Golf::App

// HANDLER(window, OnPressNext) calls window.OnPressNext() under the id "WindowWinGame.OnPressNext". Anything after
// the method's name is copied and passed to it.
#define HANDLER(component, Method, ...) \
    ::Golf::App::Handler::Of(component, #Method, [=](auto& target) { target.Method(__VA_ARGS__); })
