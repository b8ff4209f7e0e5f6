#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

// A linked GLSL ES 3.00 program. The sources leave out the version and precision lines, and number their inputs
// with `layout(location = N)` in the order of the VertexBuffer's attributes.
class Shader {
public:
    // Throws std::runtime_error with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;

    // The setters act on the shader in use.
    void Set(const char* uniform, float x) const;
    void Set(const char* uniform, float x, float y) const;
    void Set(const char* uniform, float x, float y, float z) const;
    void Set(const char* uniform, float x, float y, float z, float w) const;
    void Set(const char* uniform, Vec3 vector) const { Set(uniform, vector.x, vector.y, vector.z); }
    void SetMatrix(const char* uniform, const Mat4& matrix) const;

private:
    uint32_t program = 0;
};

}  // namespace Engine
