// Reads the sources, so that content is checked even where no scenario goes. A name that is put together at run time
// is checked when it is used: a missing one is a fault, and that fails any test.
#include <filesystem>
#include <regex>
#include <set>

#include "engine/draw2d/Sprite.h"
#include "engine/motion/Animator.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Localization.h"
#include "support/EngineTest.h"

namespace Golf {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using Names = std::set<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

fs::path Root() {
    return fs::canonical(Assets::Path("art")).parent_path().parent_path();
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// The game's code and its tuning.
std::string Sources() {
    std::string all;
    for (const char* folder : {"src", "assets/data"}) {
        for (const fs::path& file : FilesIn(folder)) all += Files::Read(file).value();
    }
    return all;
}

// What the pattern's first group matches.
Names Find(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

Names Quoted(const std::string& text) {
    return Find(text, R"re("([\w./{}]+)")re");
}

// The quoted names in the first argument of those functions.
Names Arguments(const std::string& text, const std::string& functions) {
    Names names;
    for (const std::string& argument : Find(text, "\\b(?:" + functions + R"()\(([^,()]*))")) {
        names.merge(Quoted(argument));
    }
    return names;
}

Names Without(Names names, const std::function<bool(const std::string&)>& isFine) {
    std::erase_if(names, isFine);
    return names;
}

// By its whole name, or by a start that the code completes, as "avatars/" or "tip_{}" or "quest_hits" + "_done".
bool IsAskedFor(const std::string& name, const Names& quoted) {
    if (quoted.contains(name)) return true;
    for (std::size_t cut = 1; cut < name.size(); ++cut) {
        const std::string start = name.substr(0, cut);
        const bool isStem = start.ends_with('_') || start.ends_with('/');
        if (quoted.contains(start + "{}")) return true;
        if (quoted.contains(start) && (isStem || quoted.contains(name.substr(cut)))) return true;
    }
    return false;
}

class ContentTest : public Testing::EngineTest {
protected:
    const std::string sources = Sources();
};

// A misspelt term that reaches Localization by a detour shows as the right one going unused.
TEST_F(ContentTest, EveryTermHasItsTextAndEveryTextIsUsed) {
    const Names asked = Arguments(sources, "Term|Localization::Text");
    ASSERT_TRUE(asked.contains("game_title"));
    EXPECT_THAT(Without(asked, Localization::HasTerm), IsEmpty());

    Names written;
    for (const fs::path& file : FilesIn("assets/texts/en"))
        written.merge(Find(Files::Read(file).value(), R"re("([\w.]+)"\s*:)re"));
    const Names quoted = Quoted(sources);
    EXPECT_THAT(Without(written, [&](const auto& term) { return IsAskedFor(term, quoted); }), IsEmpty());
}

TEST_F(ContentTest, EverySpriteIsDrawnAndEveryDrawingIsUsed) {
    Names drawn;
    Names groups;
    for (const fs::path& file : FilesIn("assets/art")) {
        const std::string group = file.parent_path().filename();
        groups.insert(group);
        drawn.insert(group + "/" + file.stem().string());
    }
    const Names quoted = Quoted(sources);
    const auto isFine = [&](const std::string& name) {
        const std::size_t slash = name.find('/');
        const bool isSprite = slash != name.npos && groups.contains(name.substr(0, slash)) && !name.ends_with(".h");
        return !isSprite || std::ranges::any_of(drawn, [&](const std::string& drawing) {
            return IsAskedFor(drawing, {name, "_left", "_right", "_on", "_off"});
        });
    };
    EXPECT_THAT(Without(quoted, isFine), IsEmpty());
    EXPECT_THAT(Without(drawn, [&](const auto& name) { return IsAskedFor(name, quoted); }), IsEmpty());
}

TEST_F(ContentTest, EveryAnimationParameterIsDeclared) {
    const Names set = Arguments(sources, "SetBool|SetTrigger|ResetTrigger");
    const Names declared = Arguments(sources, "OnBool|OnTrigger|Unanimated");
    ASSERT_TRUE(set.contains("IsVisible"));
    EXPECT_THAT(Without(set, [&](const auto& name) { return declared.contains(name); }), IsEmpty());
}

TEST_F(ContentTest, WhatIsMissedAtRunTimeIsAFault) {
    Localization::Text("no_such_term");
    Sprite("icons/no_such_sprite").Load();
    Spawn<Animator>().SetTrigger("NoSuchTrigger");
    EXPECT_THAT(log.TakeFaults(),
                ElementsAre(HasSubstr("no_such_term"), HasSubstr("no_such_sprite"), HasSubstr("NoSuchTrigger")));
}

}  // namespace
}  // namespace Golf
