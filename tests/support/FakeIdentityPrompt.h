#pragma once

#include "engine/core/Wire.h"
#include "platform/identity/IdentityPrompt.h"

namespace Testing {

// Answers every log-in dialog with one name, or cancels it.
class FakeIdentityPrompt final : public Platform::IdentityPrompt {
public:
    static void AnswerWith(std::optional<std::string> name) {
        Engine::Wire<IdentityPrompt>::Connect<FakeIdentityPrompt>().name = std::move(name);
    }

    void Ask(Platform::IdentityKind, Answer onAnswer) override { onAnswer(name); }

private:
    std::optional<std::string> name;
};

}  // namespace Testing
