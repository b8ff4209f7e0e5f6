#pragma once

#include "engine/storage/AppSettings.h"
#include "foundation/Namespaces.h"

namespace Golf::Services::GolfFirebase {

// What a player id's credential is made from. Changing either locks every guest out of their cloud copy.
struct AccountSettings {
    std::string emailSuffix;
    std::string passwordKey;
    JSON_FIELDS(emailSuffix, passwordKey)

    static AccountSettings Load() { return AppSettings::Section<AccountSettings>("account"); }
};

}  // namespace Golf::Services::GolfFirebase
