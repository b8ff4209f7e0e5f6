/*
 * Stands in for the game flow and turns each request into a line of text, so that a test can
 * compare the calls and their order with plain strings. No screen or level is loaded: each
 * override passes its name and arguments to Note, which appends to calls.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/EnumName.h"
#include "foundation/flow/GameFlow.h"

namespace Testing {

// Notes what it is asked, as in "StartQuestLevel(3, false)". Connect it with Wire<GameFlow>::Connect<FakeGameFlow>().
class FakeGameFlow final : public Golf::Core::GameFlow {
public:
    std::vector<std::string> calls;

    // The screen is noted by its enum name.
    void LoadMainMenu(Golf::UI::ScreenID id, bool ad) override { Note("LoadMainMenu", Engine::EnumName(id), ad); }
    void StartQuestLevel(int level, bool ad) override { Note("StartQuestLevel", level, ad); }
    void ReplayQuestLevel(bool ad) override { Note("ReplayQuestLevel", ad); }
    void NextQuestLevel(bool ad) override { Note("NextQuestLevel", ad); }
    void StartBattleArena(int world, int level, bool ad) override { Note("StartBattleArena", world, level, ad); }
    void SignUpAsGuest() override { Note("SignUpAsGuest"); }
    void SignUpByFacebook() override { Note("SignUpByFacebook"); }
    void SignUpByGameCenter() override { Note("SignUpByGameCenter"); }
    void SignUpByApple() override { Note("SignUpByApple"); }

private:
    template <class... Args>
    void Note(std::string_view name, const Args&... args) {
        // The arguments become strings first, because fmt::join takes a range of one type. Flags
        // read true or false, and a call without arguments ends in "()".
        const std::vector<std::string> texts{fmt::to_string(args)...};
        calls.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
    }
};

}  // namespace Testing
