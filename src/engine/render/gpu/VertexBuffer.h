#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

// One member of a vertex structure, as the shader's next input.
struct VertexAttribute {
    enum class Type {
        Float,
        Byte,  // Unsigned, read as 0 to 1.
    };

    int components;
    Type type;
    size_t offset;
};

// Indexed triangles on the GPU.
class VertexBuffer {
public:
    VertexBuffer(size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    // Replaces the content; cheap enough to do every frame.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    // Draws with the shader in use: one draw call, or none for no indices.
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    uint32_t layout = 0;
    uint32_t vertexStore = 0;
    uint32_t indexStore = 0;
    size_t vertexCapacity = 0;  // bytes
    size_t indexCapacity = 0;
};

}  // namespace Engine
