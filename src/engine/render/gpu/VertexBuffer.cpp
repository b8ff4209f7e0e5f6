/*
 * Keeps indexed triangles in two GL buffers that grow as needed, and draws stretches of them. The
 * constructor records the attributes and the index buffer in a vertex array, so binding that one
 * object brings both back for an upload or a draw.
 */
#include "engine/render/gpu/VertexBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/render/gpu/Gpu.h"

namespace Engine {
namespace {

// GL takes offsets into a buffer in the guise of pointers.
const void* AsPointer(size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// Asking for a store of the same size again lets the driver reuse the old one once it has drawn from it.
void Replace(GLenum store, std::span<const std::byte> content, size_t& capacity) {
    // Empty content leaves the old bytes in place, so a draw after it should ask for no indices.
    if (content.empty()) return;
    // Capacity never shrinks and goes in powers of two: 3000 bytes reserve 4096, and 1000 bytes
    // later ask for 4096 again.
    capacity = std::max(capacity, std::bit_ceil(content.size()));
    glBufferData(store, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(store, 0, static_cast<GLsizeiptr>(content.size()), content.data());
}

}  // namespace

VertexBuffer::VertexBuffer(size_t stride, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexStore);
    glGenBuffers(1, &indexStore);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore);
    // The vertex array stores this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexStore);
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        const bool isByte = attribute.type == VertexAttribute::Type::Byte;
        glEnableVertexAttribArray(location);
        // `isByte` doubles as the normalizing flag: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexStore);
    glDeleteBuffers(1, &indexStore);
}

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(layout);
    // Unlike the index buffer's, this binding is not part of the vertex array and must be made
    // anew.
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore);
    Replace(GL_ARRAY_BUFFER, vertices, vertexCapacity);
    Replace(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), indexCapacity);
}

void VertexBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(uint32_t)));
    ++Gpu::drawCalls();
}

}  // namespace Engine
