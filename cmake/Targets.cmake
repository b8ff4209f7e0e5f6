# What every target shares: the include roots and one precompiled header of third-party code.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
# Some libraries ask for this flag; unless all targets have it, they cannot share the precompiled header.
target_compile_options(common INTERFACE -pthread)

if(MINIGOLF_SANITIZERS MATCHES "address")
    add_library(sanitizer_hooks OBJECT tools/sanitizers/Hooks.cpp)
    target_link_libraries(common INTERFACE $<TARGET_OBJECTS:sanitizer_hooks>)
endif()

set(MINIGOLF_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PUBLIC common)
target_precompile_headers(precompiled PRIVATE ${MINIGOLF_PRECOMPILED})

# Most of a source's compile time goes into headers and templates that its neighbours need too, so each folder is
# compiled as one. Two sources of a folder must therefore not give the same name to things of their own.
function(minigolf_batch_by_folder target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} batch)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${batch})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${MINIGOLF_BATCHES} UNITY_BUILD_MODE GROUP)
endfunction()

# A static library of every source below a folder, less a program's entry point.
function(minigolf_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/[Mm]ain\\.cpp$")
    add_library(${name} STATIC ${sources})
    minigolf_batch_by_folder(${name})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# The library of src/<name>. It stands ON lower floors, and the build fails when it includes any other.
function(minigolf_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES")
    minigolf_library(${name} src/${name} ${floor_ON})
    target_link_libraries(${name} PRIVATE ${floor_USES})

    set(reach ${name})
    foreach(lower IN LISTS floor_ON)
        get_target_property(lowerReach ${lower} FLOOR_REACH)
        list(APPEND reach ${lowerReach})
    endforeach()
    set_target_properties(${name} PROPERTIES FLOOR_REACH "${reach}")

    list(JOIN reach "|" allowed)
    add_custom_command(TARGET ${name} PRE_LINK VERBATIM
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-floor.sh ${CMAKE_SOURCE_DIR}/src/${name} ${allowed})
endfunction()

function(minigolf_program name entry)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${entry})
        add_executable(${name} ${CMAKE_SOURCE_DIR}/${entry})
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        add_dependencies(${name} assets)
    endif()
endfunction()
