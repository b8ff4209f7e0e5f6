#pragma once

#include <stdexcept>

#include "foundation/toolbox/CallbackTarget.h"

namespace SerializedSystemFunc {

// The target or the method's name is missing, or the target has no such method of the callback's signature.
class BindingError : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace Hidden {

// An author's description of one argument. It is kept with the callback; the call does not depend on it.
struct Arg {
    enum class ArgType {
        Unsupported,
        CurrentGenericParam0,
        CurrentGenericParam1,
        CurrentGenericParam2,
        CurrentGenericParam3
    };

    ArgType argType = ArgType::Unsupported;
    std::string genericType0;
    std::string genericType1;
    std::string genericType2;
    std::string genericType3;
};

// What a callback stores, whatever its signature. Every change drops the binding.
class SerializableCallbackBase {
public:
    virtual ~SerializableCallbackBase() = default;

    // The target's identity in decimal, as of the last SetMethod.
    std::string UDIDObject;

    // Null once it is destroyed.
    CallbackTarget* target() const { return targetObject; }
    const std::string& methodName() const { return name; }
    const std::vector<Arg>& args() const { return arguments; }
    bool IsSet() const { return targetObject && !name.empty(); }

    void SetTarget(CallbackTarget* target);
    void SetMethodName(std::string methodName);
    // Throws std::invalid_argument without a target. `dynamic` has no effect.
    void SetMethod(CallbackTarget* target, std::string methodName, bool dynamic = false, std::vector<Arg> args = {});

    // Around storing and loading it binds anew, so that a broken reference shows there and not at the first call.
    void OnBeforeSerialize() { Rebind(); }
    void OnAfterDeserialize() { Rebind(); }

    virtual void ClearCache() = 0;
    // Throws BindingError.
    virtual void Cache() = 0;

protected:
    [[noreturn]] void ThrowUnbound() const;

private:
    void Rebind();

    Engine::Handle<CallbackTarget> targetObject;
    std::string name;
    std::vector<Arg> arguments;
};

}  // namespace Hidden

template <class Signature>
class SerializableCallback;

// A reference to a method that is plain data, a target and a name, and is bound at its first call.
//
//     SerializableCallback<bool(int)> isUnlocked;
//     isUnlocked.SetMethod(&profile, "IsUnlocked");
template <class TReturn, class... Args>
class SerializableCallback<TReturn(Args...)> final : public Hidden::SerializableCallbackBase {
public:
    // Throws BindingError, also when the target has been destroyed since the last call.
    TReturn Invoke(Args... args) {
        if (!func || !target()) Cache();
        // A copy, since the method may point this callback elsewhere.
        return InvokableCallback(func)(std::forward<Args>(args)...);
    }

    void ClearCache() override { func = nullptr; }
    void Cache() override {
        func = IsSet() ? target()->template FindMethod<TReturn(Args...)>(methodName()) : nullptr;
        if (!func) ThrowUnbound();
    }

private:
    using InvokableCallback = std::function<TReturn(Args...)>;

    InvokableCallback func;
};

}  // namespace SerializedSystemFunc
