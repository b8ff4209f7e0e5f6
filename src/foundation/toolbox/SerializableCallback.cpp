/*
 * Each change to the target or the name ends by dropping the bound function, so the next Invoke
 * has to look the method up again through Cache.
 */
#include "foundation/toolbox/SerializableCallback.h"

#include "engine/core/TypeName.h"

namespace SerializedSystemFunc::Hidden {

void SerializableCallbackBase::SetTarget(CallbackTarget* target) {
    targetObject = target;
    ClearCache();
}

void SerializableCallbackBase::SetMethodName(std::string methodName) {
    name = std::move(methodName);
    ClearCache();
}

void SerializableCallbackBase::SetMethod(CallbackTarget* target, std::string methodName, bool /*dynamic*/,
                                         std::vector<Arg> args) {
    targetObject = target;
    name = std::move(methodName);
    arguments = std::move(args);
    if (!target) throw std::invalid_argument("The callback " + name + " needs a target");
    UDIDObject = std::to_string(target->hashCode());
    ClearCache();
}

// The old binding goes first, so if Cache throws, the callback is left unbound and not tied to its
// former method.
void SerializableCallbackBase::Rebind() {
    ClearCache();
    Cache();
}

void SerializableCallbackBase::ThrowUnbound() const {
    // Tested first because the second message dereferences the target.
    if (!IsSet()) throw BindingError("A callback has no target or no method");
    const CallbackTarget& object = *targetObject;
    throw BindingError(Engine::TypeName(typeid(object)) + " has no method " + name + " of the callback's signature");
}

}  // namespace SerializedSystemFunc::Hidden
