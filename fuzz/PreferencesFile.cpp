// The input is the preferences file, as a crash or a full disk may have left it.
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "fuzz/support/Sandbox.h"

void Fuzz::Try(std::string_view input) {
    using namespace Engine;
    Sandbox game;
    const auto file = Files::dataFolder() / Preferences::FILE_NAME;
    Files::Write(file, input);
    Preferences::GetBroken("saveData");
    Preferences::SetInt("SAVE_VERSION", 2);
    Require(Preferences::Save(), "the preferences could not be written");
    // Whatever was read back is written as a whole file, which the next start reads without a loss.
    const auto stored = Json::TryParse(Files::Read(file).value_or(""));
    Require(stored && stored->IsObject(), "the preferences were written damaged");
}
