/*
 * Runs the draft command on a temporary folder and checks how it refuses unknown templates. The
 * command's own words and the library's log line must both stand in the one exception.
 */
#include <gmock/gmock.h>

#include "courses/Commands.h"
#include "support/TempFolder.h"

namespace Courses {
namespace {

using testing::HasSubstr;

// What the author typed after "minigolf-courses draft", in a folder of drafts of its own.
void Draft(const std::string& arguments) {
    const Testing::TempFolder drafts;
    CLI::App line;
    const Action draft = DraftCommand(line);
    // The command is set up on `line` before the parse, and its action runs only after it. The
    // false tells CLI11 that the text begins with an argument, not with a program name.
    line.parse(fmt::format("mine --data-dir {} {}", drafts.path().string(), arguments), false);
    draft();
}

TEST(DraftCommandTest, AnUnknownTemplateIsNamedAsTheCourseLibraryLogsIt) {
    const struct {
        const char* arguments;
        const char* refusal;
        const char* logged;
    } cases[] = {
        {"--add Line Nope", "there is no kind of part called Nope", "Cant find part with id = Nope"},
        {"--put Nope 1 0 0", "there is no kind of item called Nope", "Cant find obstacle with id = Nope"},
    };
    for (const auto& [arguments, refusal, logged] : cases) {
        EXPECT_THAT([&] { Draft(arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(refusal), HasSubstr(logged))))
            << arguments;
    }
}

}  // namespace
}  // namespace Courses
