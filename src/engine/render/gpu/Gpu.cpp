/*
 * Sets GL's blending, depth, culling and scissor state, which lasts until it is set again, and
 * counts draw calls per run.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/core/PerRun.h"

namespace Engine::Gpu {
namespace {

struct Counters {
    int drawCalls = 0;
};

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    // Expects colours already multiplied by their alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Equal depths pass, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetBackFaceCulling(bool isOn) {
    Switch(GL_CULL_FACE, isOn);
    glFrontFace(GL_CW);
}

void SetScissor(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void DrawOverEverything() {
    // No vertex array is needed, since the shader reads no attributes.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls();
}

void Finish() {
    glFinish();
}

int& drawCalls() {
    return PerRun<Counters>().drawCalls;
}

}  // namespace Engine::Gpu
