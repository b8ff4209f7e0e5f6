#pragma once

#include "engine/storage/JsonRecord.h"

namespace Golf::Services::RemoteConfigs {

struct TestStructRemote {
    int Sessions = 6;
    std::string Language = "root2";
    std::vector<int> listInts{5, 6, 7};
    float time = 10.025f;
    bool checker = false;
    JSON_FIELDS(Sessions, Language, listInts, time, checker)
};

// A sample settings record with a field of every kind, for trying out a loader.
struct RemoteData {
    int Sessions = 5;
    std::string Language = "root";
    std::vector<int> listInts{1, 2, 3};
    float time = 5.012f;
    bool checker = true;
    TestStructRemote newTestStruct;
    JSON_FIELDS(Sessions, Language, listInts, time, checker, newTestStruct)
};

}  // namespace Golf::Services::RemoteConfigs
