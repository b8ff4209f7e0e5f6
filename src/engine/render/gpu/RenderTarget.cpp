/*
 * Wraps GL framebuffers together with the renderbuffers they own; textures are only attached, not
 * owned. The factories build on Offscreen, which leaves the new framebuffer bound so that
 * attachments land on it. Making an offscreen target therefore changes the current binding and
 * viewport. Targets can be moved but not copied, so each GL name has one owner.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Engine {
namespace {

constexpr GLsizei SAMPLES = 4;  // Every OpenGL ES 3 device has this many.

// No samples make a buffer of one sample a pixel.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, GLsizei samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Acts on the framebuffer bound at the time, which must be the new target's.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

RenderTarget RenderTarget::Window(int width, int height) {
    // The framebuffer stays 0, which is GL's name for the window's own buffer.
    return {width, height};
}

RenderTarget RenderTarget::Offscreen(int width, int height) {
    RenderTarget target(width, height);
    glGenFramebuffers(1, &target.framebuffer);
    target.Bind();
    return target;
}

RenderTarget RenderTarget::Colors(const Texture& texture) {
    RenderTarget target = Offscreen(texture.width(), texture.height());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    return target;
}

RenderTarget RenderTarget::Depths(const Texture& texture) {
    RenderTarget target = Offscreen(texture.width(), texture.height());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.id(), 0);
    return target;
}

RenderTarget RenderTarget::ColorsWithDepth(const Texture& texture) {
    RenderTarget target = Colors(texture);
    target.renderbuffers = {
        AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, texture.width(), texture.height(), 0)};
    return target;
}

RenderTarget RenderTarget::Multisampled(int width, int height) {
    RenderTarget target = Offscreen(width, height);
    target.renderbuffers = {AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, SAMPLES),
                            AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, SAMPLES)};
    return target;
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so this does nothing for the window or for a target that has been
    // moved from.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
}

// Starts as an empty target, since the assignment swaps and hands these values to `other`.
RenderTarget::RenderTarget(RenderTarget&& other) noexcept : RenderTarget(0, 0) {
    *this = std::move(other);
}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept {
    // Swapping hands this target's old buffers to `other`, whose destructor deletes them.
    std::swap(framebuffer, other.framebuffer);
    std::swap(renderbuffers, other.renderbuffers);
    std::swap(columns, other.columns);
    std::swap(rows, other.rows);
    return *this;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, columns, rows);
}

void RenderTarget::Clear() const {
    Bind();
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::CopyColorsTo(const RenderTarget& other) const {
    Copy(other, 0, 0, columns, rows, GL_COLOR_BUFFER_BIT);
}

void RenderTarget::CopyDepthsTo(const RenderTarget& other, int x, int y, int width, int height) const {
    Copy(other, x, y, width, height, GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Copy(const RenderTarget& other, int x, int y, int width, int height, uint32_t what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Source and destination rectangles are equal, so nothing is scaled, and copying from a
    // multisampled target resolves its samples. Depths allow no filter but GL_NEAREST. Reading and
    // drawing stay bound to different framebuffers afterwards, until a Bind sets both.
    glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, what, GL_NEAREST);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
    // Four bytes a pixel: 2 x 3 pixels take 24. The casts come first so that the product is not
    // computed in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(columns) * static_cast<size_t>(rows) * 4);
    Bind();
    glReadPixels(0, 0, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Engine
