#pragma once

#include <string>

namespace Golf {

// One changed part of the player record, on its way to the cloud copy.
struct DataPart {
    std::string UserId;
    std::string FieldName;
    std::string SubFieldName;  // the index within a list field, else empty
    std::string JsonData;
};

}  // namespace Golf
