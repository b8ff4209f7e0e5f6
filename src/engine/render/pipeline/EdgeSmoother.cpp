/*
 * Draws a picture over a target in a single pass. For each pixel the fragment shader compares its
 * brightness with that of four neighbours, takes the edge's direction from their differences and
 * averages two taps along it. The pixel keeps its own colour where the contrast is too small or
 * the average falls outside the range of those five.
 */
#include "engine/render/pipeline/EdgeSmoother.h"

#include "engine/render/gpu/Gpu.h"

namespace Engine {
namespace {

// Vertex numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3): one triangle that overhangs the
// screen and needs no vertex buffer. `place` reaches 2 at the far corners and so runs 0 to 1 over
// the visible part.
constexpr std::string_view COVERING_VERTEX_SHADER = R"(
out vec2 place;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    place = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// Transparent counts as dark, so that the world's outline shows against any sky.
constexpr std::string_view SMOOTHING_FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 place;
out vec4 result;

const float LEAST_STEP = 1.0 / 20.0;  // of brightness, below which nothing is an edge
const float LEAST_SHARE = 1.0 / 8.0;  // of the brightest neighbour, likewise
// The two taps lie half a pixel each way along a slanted edge (in x and y), and up to four times as far along a
// nearly level one, whose stair steps are the longest.
const float TAP_DISTANCE = 0.5;
const float MOST_STRETCH = 4.0;
// Keeps a faint edge, or one in the dark, from being taken for level: a share of the neighbours' mean brightness.
const float SLANT_FLOOR_SHARE = 1.0 / 8.0;
const float LEAST_SLANT = 1.0 / 96.0;

float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)) + 0.25 * color.a; }

float Neighbour(ivec2 pixel, ivec2 step) {
    ivec2 last = textureSize(picture, 0) - 1;
    return Brightness(texelFetch(picture, clamp(pixel + step, ivec2(0), last), 0));
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 own = texelFetch(picture, pixel, 0);
    float middle = Brightness(own);
    float north = Neighbour(pixel, ivec2(0, 1));
    float south = Neighbour(pixel, ivec2(0, -1));
    float east = Neighbour(pixel, ivec2(1, 0));
    float west = Neighbour(pixel, ivec2(-1, 0));
    float darkest = min(middle, min(min(north, south), min(east, west)));
    float brightest = max(middle, max(max(north, south), max(east, west)));

    // Across the edge runs the brightness's slope, and along it the blur.
    vec2 along = vec2(south - north, east - west);
    float mean = (north + south + east + west) * 0.25;
    float slant = min(abs(along.x), abs(along.y)) + max(mean * SLANT_FLOOR_SHARE, LEAST_SLANT);
    vec2 tap = clamp(along / slant, -MOST_STRETCH, MOST_STRETCH) * TAP_DISTANCE * texel;
    vec4 smoothed = 0.5 * (texture(picture, place - tap) + texture(picture, place + tap));
    // A blur that leaves the neighbours' range has run into something else along a curve or a corner.
    float smoothedBrightness = Brightness(smoothed);
    smoothed = smoothedBrightness < darkest || smoothedBrightness > brightest ? own : smoothed;
    bool isEdge = brightest - darkest >= max(LEAST_STEP, brightest * LEAST_SHARE);
    result = isEdge ? smoothed : own;
})";

}  // namespace

// Two edges traced through the shader: with south 1, north 0 and both sides 0.5, `along` is (1, 0)
// and `slant` 0.0625, so the ratio of 16 is held to 4 and the taps lie 2 pixels out. With south
// and east 1, north and west 0, `slant` is 1.0625 and they lie about 0.47 pixels out in x and y.
EdgeSmoother::EdgeSmoother() : shader(COVERING_VERTEX_SHADER, SMOOTHING_FRAGMENT_SHADER) {}

// The pixel's own texel is fetched by target coordinates and the taps by `place`, which agree only
// while picture and target have the same size.
void EdgeSmoother::LayOver(const Texture& picture, const RenderTarget& target) const {
    target.Bind();
    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);
    shader.Use();
    // Turns tap distances from pixels into texture coordinates: a picture 800 wide gives 0.00125.
    shader.Set("texel", 1.0f / static_cast<float>(picture.width()), 1.0f / static_cast<float>(picture.height()));
    picture.Bind();
    Gpu::DrawOverEverything();
}

}  // namespace Engine
