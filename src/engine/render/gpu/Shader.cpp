/*
 * Compiles a vertex and a fragment source, links them into a program and owns it until
 * destruction. A source that fails to compile shows up as a failed link, so the constructor checks
 * only that and throws with the remarks of both stages and the linker. Call Use before Set or
 * SetMatrix, because GL writes uniforms to the program in use.
 */
#include "engine/render/gpu/Shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// A sampler of the default, low precision would cost a software rasteriser a conversion for every pixel.
constexpr std::string_view PREAMBLE = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
)";
constexpr GLsizei MESSAGE_SIZE = 1024;

// Gives the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    // GLSL wants the version line first, so the sources must not bring their own.
    const std::string text = std::string(PREAMBLE).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    // Zeroed, so that an empty log reads as an empty string; longer logs are cut to fit.
    std::array<char, MESSAGE_SIZE> message{};
    glGetShaderInfoLog(shader, MESSAGE_SIZE, nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
    return message.data();
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    std::string remarks = Attach(program, GL_VERTEX_SHADER, vertexSource);
    remarks += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;

    std::array<char, MESSAGE_SIZE> message{};
    glGetProgramInfoLog(program, MESSAGE_SIZE, nullptr, message.data());
    // A constructor that throws gets no destructor call, so the program must be deleted here.
    glDeleteProgram(program);
    throw std::runtime_error("cannot build a shader: " + remarks + message.data());
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

void Shader::Set(const char* uniform, float x) const {
    // The location is looked up by name on each call. A name the program does not use gives -1,
    // which GL ignores silently.
    glUniform1f(glGetUniformLocation(program, uniform), x);
}

void Shader::Set(const char* uniform, float x, float y) const {
    glUniform2f(glGetUniformLocation(program, uniform), x, y);
}

void Shader::Set(const char* uniform, float x, float y, float z) const {
    glUniform3f(glGetUniformLocation(program, uniform), x, y, z);
}

void Shader::Set(const char* uniform, float x, float y, float z, float w) const {
    glUniform4f(glGetUniformLocation(program, uniform), x, y, z, w);
}

void Shader::SetMatrix(const char* uniform, const Mat4& matrix) const {
    // GL_FALSE means no transposing: the matrix is already stored column by column, as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &matrix[0][0]);
}

}  // namespace Engine
