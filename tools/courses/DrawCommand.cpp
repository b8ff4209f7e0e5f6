/*
 * Renders courses to one PNG, each in a square tile under its number and name. DrawCourses works
 * out the grid and tile size, Draw builds a course and captures a frame of it, and Paste copies
 * the pixels into the sheet. A single Workshop serves all the tiles, and its frame is exactly one
 * tile large.
 */
#include <algorithm>
#include <cmath>

#include "course/authoring/Footprint.h"
#include "course/camera/HomeView.h"
#include "course/items/pickups/CoinsSpawner.h"
#include "courses/Commands.h"
#include "courses/Shipped.h"
#include "courses/Workshop.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace Courses {
namespace {

constexpr int SINGLE_SIZE = 1000;
constexpr int SHEET_WIDTH = 2000;
constexpr int CHANNELS = 4;
// World units around the track.
constexpr float MARGIN = 0.7f;
// Shares of the picture's height.
constexpr float CAPTION_SIZE = 0.05f;
constexpr float CAPTION_MARGIN = 0.05f;
constexpr Color INK = Color::Hex(0x23285A);

struct DrawOptions {
    std::vector<std::string> ranges;
    std::string output = "courses.png";
    bool isFromAbove = false;
    int size = 0;
    int pack = 1;
};

// Shows the whole course in a square picture.
void AimAt(Camera& camera, const TrackData& course, bool isFromAbove) {
    // From above, the course sets off up the picture, as its plan does.
    const float wayAhead = course.parts.front().transform.localEulerAngles.y + 180;
    const Quat rotation = isFromAbove ? Euler(90, wayAhead, 0) : Euler(HomeView::PITCH, HomeView::YAW, 0);

    // Starts inside out, so the first corner replaces both bounds.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const TrackPartData& part : course.parts) {
        const Footprint area(part);
        // Each sign picks a corner through mix: (0, 1) takes the smallest x and the largest y.
        for (Vec2 sign : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec2 corner = glm::mix(area.min, area.max, sign);
            // Turned into the camera's own axes, where x and y are the picture's width and height.
            // Bounds taken in world axes would not fit a tilted view.
            const Vec3 seen = glm::inverse(rotation) * Vec3(corner.x, area.floor, corner.y);
            min = glm::min(min, seen);
            max = glm::max(max, seen);
        }
    }
    // The middle was found in camera axes and has to be turned back into the world.
    camera.transform().SetRotation(rotation).SetPosition(rotation * ((min + max) / 2.0f));
    // The orthographic size is half the visible height. The larger extent decides, since the
    // picture is square: 6 by 10 units give 10 / 2 + 0.7 = 5.7.
    camera.orthographicSize = std::max(max.x - min.x, max.y - min.y) / 2 + MARGIN;
}

Screenshot Draw(Workshop& workshop, const TrackData& course, const DrawOptions& options) {
    TrackConstructor& track = workshop.Build(course);
    track.parentDecorations().SetActive(!options.isFromAbove);
    // The option counts packs from 1, the spawner from 0.
    for (CoinsSpawner* spawner : track.coinsSpawnersList()) spawner->SpawnCoins(options.pack - 1);
    auto& camera = track.gameObject().AddChild("Camera").AddComponent<Camera>();
    AimAt(camera, course, options.isFromAbove);

    // The caption is sized by the view, so it takes the same share of the picture on small and
    // large courses. A view 11.4 units high gives letters of 0.57.
    const float height = 2 * camera.orthographicSize;
    auto& caption = camera.gameObject().AddChild("Caption").AddComponent<TextMesh>();
    caption.text = fmt::format("{}  {}", course.num, course.trackName);
    caption.size = CAPTION_SIZE * height;
    caption.outline = INK;
    caption.transform().SetLocalPosition(Axis::UP * ((0.5f - CAPTION_MARGIN) * height));

    workshop.Frame();
    return workshop.graphics().Capture();
}

// Copies row by row, because a row of the sheet is longer than one of the tile. The tile must fit
// wholly inside the sheet at the given corner.
void Paste(const Screenshot& tile, int left, int top, Screenshot& sheet) {
    for (int y = 0; y < tile.height; ++y) {
        std::copy_n(&tile.rgba[y * tile.width * CHANNELS], tile.width * CHANNELS,
                    &sheet.rgba[((top + y) * sheet.width + left) * CHANNELS]);
    }
}

bool DrawCourses(const DrawOptions& options) {
    std::vector<int> numbers;
    {
        // Closed before the drawing workshop opens, since a process holds one game. The tile size
        // is not known until the courses are counted.
        const Workshop catalogue;
        numbers = Shipped::Numbers(options.ranges);
    }
    const int count = static_cast<int>(numbers.size());
    // The grid is as near to square as the count allows. Seven courses take three columns and (7 +
    // 2) / 3 = 3 rows, with tiles of 2000 / 3 = 666 pixels, while a single course gets 1000.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const int size = options.size > 0 ? options.size : std::min(SINGLE_SIZE, SHEET_WIDTH / columns);

    Workshop workshop({.width = size, .height = size, .seed = 1, .isSimulated = true});
    Screenshot sheet{columns * size, rows * size};
    sheet.rgba.resize(sheet.width * sheet.height * CHANNELS);
    for (int i = 0; i < count; ++i) {
        const Screenshot tile = Draw(workshop, *Shipped::Read(numbers[i]), options);
        // In three columns, index 4 goes to column 1 of row 1.
        Paste(tile, i % columns * size, i / columns * size, sheet);
    }
    sheet.SavePng(options.output);
    return true;
}

}  // namespace

Action DrawCommand(CLI::App& line) {
    const auto options = std::make_shared<DrawOptions>();
    line.add_option("courses", options->ranges, "Numbers and ranges like 1-40")->required();
    line.add_option("-o,--output", options->output, "The PNG file")->capture_default_str();
    line.add_flag("--top", options->isFromAbove, "From straight above, without scenery");
    line.add_option("--pack", options->pack, "The coins that a battle course shows")->check(CLI::Range(1, 3));
    // The limit holds for one tile, so a sheet of several can be wider than SHEET_WIDTH.
    line.add_option("--size", options->size, "Pixels for each course")->check(CLI::Range(64, SHEET_WIDTH));
    return [options] { return DrawCourses(*options); };
}

}  // namespace Courses
