/*
 * Draws an SVG chart of how often the casual player wins each course that is not a battle.
 * DrawCurve collects one point a course from the stored proofs, and Chart turns them into text in
 * one pass: heading, grid, then the dots and trend line of each world. Points come in the order of
 * Shipped::Numbers, and the chart relies on levels rising in it.
 */
#include <span>

#include "course/data/TrackSkinType.h"
#include "courses/Commands.h"
#include "courses/Shipped.h"
#include "courses/Workshop.h"
#include "courses/proof/Solver.h"
#include "engine/core/EnumName.h"

namespace Courses {
namespace {

// Pixels.
constexpr Vec2 SIZE{1000, 380};
// The plot leaves room on the left for the percentages, above for the world names and below for
// the levels.
constexpr Vec2 PLOT_MIN{56, 64};
constexpr Vec2 PLOT_MAX{984, 340};

constexpr int LOWEST_PERCENT = 40;
constexpr int GRID_STEP = 10;
// Levels to either side that the trend line averages.
constexpr int TREND_REACH = 4;

struct Point {
    int level;
    TrackSkinType world;
    float percent;
};

const char* ColorOf(TrackSkinType world) {
    switch (world) {
        case TrackSkinType::Sand: return "#c98a12";
        case TrackSkinType::Canyon: return "#c4492d";
        case TrackSkinType::Snow: return "#2f7fc9";
        default: return "#3a9a3f";
    }
}

class Chart {
public:
    explicit Chart(std::vector<Point> points) : points(std::move(points)) {}

    // Appends to `text` and closes the element only in the returned copy, so it is meant to be
    // called once on a chart.
    std::string Svg() {
        Add(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="13">)",
            SIZE.x, SIZE.y);
        Add(R"(<rect width="100%" height="100%" fill="white"/>)");
        Add(R"(<text x="{}" y="24" font-size="16">Share of {} tries that the casual player wins, by level; the line is a running mean</text>)",
            PLOT_MIN.x, CASUAL_TRIES);
        // SVG paints in document order, so the grid has to come before the dots and lines that lie
        // over it.
        AddGrid();
        // Cuts the points into runs of neighbours that share a world. A world that comes back
        // later forms a run of its own, with another label and another line.
        for (auto first = points.begin(); first != points.end();) {
            const auto last =
                std::find_if(first, points.end(), [&](const Point& point) { return point.world != first->world; });
            AddWorld({first, last});
            first = last;
        }
        return text + "</svg>\n";
    }

private:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        text += fmt::format(format, std::forward<Args>(args)...) + '\n';
    }

    // Needs at least one point, and the last must have the highest level, since that level sets
    // the right edge. With 200 levels, level 100 lands at 56 + 928 / 2 = 520.
    int X(int level) const {
        return static_cast<int>(
            Lerp(PLOT_MIN.x, PLOT_MAX.x, static_cast<float>(level) / static_cast<float>(points.back().level)));
    }
    static int Y(float percent) {
        // Height in SVG grows downwards, so the lowest percentage maps to the larger y: 40 % gives
        // 340, 100 % gives 64, and 70 % gives 202.
        return static_cast<int>(Lerp(PLOT_MAX.y, PLOT_MIN.y, InverseLerp(LOWEST_PERCENT, 100, percent)));
    }

    void AddGrid() {
        for (int percent = LOWEST_PERCENT; percent <= 100; percent += GRID_STEP) {
            const int y = Y(static_cast<float>(percent));
            Add(R"(<path d="M{} {}H{}" stroke="#ddd"/>)", PLOT_MIN.x, y, PLOT_MAX.x);
            Add(R"(<text x="{}" y="{}" dx="-6" dy="4" text-anchor="end">{} %</text>)", PLOT_MIN.x, y, percent);
        }
        // Starts at the first full step, so no label stands at level 0.
        for (int level = GRID_STEP; level <= points.back().level; level += GRID_STEP) {
            Add(R"(<text x="{}" y="{}" dy="22" text-anchor="middle">{}</text>)", X(level), PLOT_MAX.y, level);
        }
    }

    void AddWorld(std::span<const Point> world) {
        const char* color = ColorOf(world.front().world);
        Add(R"(<text x="{}" y="{}" dy="-14" fill="{}">{}</text>)", X(world.front().level), PLOT_MIN.y, color,
            EnumName(world.front().world));
        std::string trend;
        for (const Point& point : world) {
            Add(R"(<circle cx="{}" cy="{}" r="3" fill="{}" opacity="0.5"/>)", X(point.level), Y(point.percent), color);
            // The mean takes in this world's points only, so the line of one world is not pulled
            // towards its neighbour's.
            trend += fmt::format("{},{} ", X(point.level), Y(MeanAround(point, world)));
        }
        Add(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2.5"/>)", trend, color);
    }

    static float MeanAround(const Point& middle, std::span<const Point> world) {
        float sum = 0;
        float count = 0;
        for (const Point& point : world) {
            // Goes by level and not by position in the list, so gaps left by battle courses do not
            // widen the reach. Level 2 of a world that begins at level 1 averages levels 1 to 6.
            if (std::abs(point.level - middle.level) > TREND_REACH) continue;
            sum += point.percent;
            ++count;
        }
        // Never divides by zero, because the middle point is itself in `world`.
        return sum / count;
    }

    std::vector<Point> points;
    std::string text;
};

bool DrawCurve(const std::filesystem::path& output) {
    const Workshop workshop;
    std::vector<Point> points;
    for (const int num : Shipped::Numbers({})) {
        const TrackData course = *Shipped::Read(num);
        if (IsBattleCourse(course)) continue;
        const std::optional<Proof> proof = Proof::Read(course);
        // One course without a valid proof ends the command with Report's false, before the file
        // is written.
        if (!proof) return Report(num, {"it has not been solved since it changed"});
        points.push_back({num, course.skin, static_cast<float>(proof->casualWinPercent)});
    }
    Shipped::WriteFile(std::filesystem::absolute(output), Chart(std::move(points)).Svg());
    return true;
}

}  // namespace

Action CurveCommand(CLI::App& line) {
    const auto output = std::make_shared<std::string>("curve.svg");
    line.add_option("-o,--output", *output, "The SVG file")->capture_default_str();
    return [output] { return DrawCurve(*output); };
}

}  // namespace Courses
