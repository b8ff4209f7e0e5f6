/*
 * Makes a uniquely named folder under the system's temporary path and deletes it at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "minigolf-XXXXXX";
    // mkdtemp writes the final name over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a temporary folder");
    folder = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace Testing
