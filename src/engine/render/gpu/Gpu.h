#pragma once

// The few switches of the GL pipeline that the game uses.
namespace Engine::Gpu {

enum class Blend {
    Off,
    Premultiplied,  // source + target x (1 - source alpha)
};

enum class Depth {
    Off,
    Test,
    TestAndWrite,
};

void SetBlend(Blend blend);
void SetDepth(Depth depth);
// Front faces run clockwise on the screen.
void SetBackFaceCulling(bool isOn);
// In pixels, origin bottom left.
void SetScissor(int x, int y, int width, int height);
void ClearScissor();
// One triangle over the whole target, for a shader that finds its place from `gl_VertexID` alone.
void DrawOverEverything();
// Returns once everything asked for has been drawn.
void Finish();

// Counted by VertexBuffer::Draw; Graphics zeroes it when a frame begins.
int& drawCalls();

}  // namespace Engine::Gpu
