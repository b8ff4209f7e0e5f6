/*
 * Creates a GL texture, refills parts of it and binds it to a unit. Creation and upload take their
 * channels and type from the same table, so an upload describes its pixels the way the storage was
 * made. Both also leave the texture bound to unit 0, in place of whatever was there.
 */
#include "engine/render/gpu/Texture.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

struct GlFormat {
    GLint storage;
    GLenum channels;
    GLenum type;
};

GlFormat ToGl(Texture::Format format) {
    switch (format) {
        case Texture::Format::Depth: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
        case Texture::Format::Rgba: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

}  // namespace

Texture::Texture(int width, int height, Format format, const void* pixels)
    : columns(width), rows(height), format(format) {
    const GlFormat gl = ToGl(format);
    glGenTextures(1, &name);
    Bind();
    // GL's default alignment of 4 would misread tight rows: three Depth texels take 6 bytes, and
    // GL would look for the next row at 8. This is context state, which Upload does not set again.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.storage, width, height, 0, gl.channels, gl.type, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 3.0 treats a depth texture with linear filters as incomplete unless comparison is on.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() {
    glDeleteTextures(1, &name);
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels) {
    const GlFormat gl = ToGl(format);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, gl.channels, gl.type, pixels);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace Engine
