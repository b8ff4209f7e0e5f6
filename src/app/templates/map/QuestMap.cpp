/*
 * Builds the quest map as one tall column to scroll: a strip of clouds at the bottom, the pages
 * stacked upwards from the first, and a closing strip with a ribbon on top. The page pictures come
 * from a shared `MapPictures`, and the places of the level buttons from its layout. `originButton`
 * must be set before the pages are added, since `AddPage` instantiates it for each level, and
 * `UpdateMapPointsEditor` is called once those buttons exist.
 */
#include "app/templates/map/QuestMap.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/map/MapPictures.h"
#include "app/templates/map/MapPoint.h"
#include "app/templates/menu/MenuParts.h"
#include "ui/map/ScreenQuestMap.h"

namespace Golf::App {
namespace {

constexpr float BOTTOM_END = 300;
constexpr float TOP_END = 580;

// A stretch of the map that begins `bottom` above its lower end.
Node AddStrip(Node content, std::string name, float bottom, float height) {
    const Node strip = content.Group(std::move(name), MapLayout::PAGE_SIZE.x, height).Pivot(0.5f, 0).Bottom(0, bottom);
    strip.Add<Canvas>();
    return strip;
}

// Beside the islands, for displays that are wider than a page.
void AddClouds(Node page, int number) {
    constexpr int COUNT = 4;
    for (int i = 0; i < COUNT; ++i) {
        // Scatters without a random stream, so a page has the same clouds each time. Page 0 gets
        // 0, 0.5, 1 and 0.25. A cloud at 0 is 640 wide and 1080 from the middle, which puts its
        // inner edge at 760, just outside the page's half width of 720. Larger values give smaller
        // clouds that lie further out.
        const float scatter = static_cast<float>((number * COUNT + i) * 7 % 5) / 4;
        const float width = Lerp(420.f, 640.f, 1 - scatter);
        page.Icon("effects/cloud", width, width / 2)
            .Bottom((i % 2 ? 1.f : -1.f) * Lerp(1080.f, 1420.f, scatter),
                    MapLayout::PAGE_SIZE.y * (static_cast<float>(i) + 0.5f) / COUNT);
    }
}

void AddPage(Node content, UI::ScreenQuestMap& screen, MapPictures& pictures, int index) {
    // Indices count from 0, but names and panel numbers from 1: index 1 is "Map 2" and begins at
    // 2700.
    const Node page = AddStrip(content, fmt::format("Map {}", index + 1),
                               BOTTOM_END + MapLayout::PAGE_SIZE.y * static_cast<float>(index), MapLayout::PAGE_SIZE.y);
    auto& panel = page.Add<UI::PanelMap>();
    panel.canvas = page;
    panel.number = index + 1;
    page.Icon(pictures.Of(index), MapLayout::PAGE_SIZE.x, MapLayout::PAGE_SIZE.y);
    AddClouds(page, index);
    for (const MapLayout::Island& island : pictures.layout.pages[index].islands) {
        for (const Vec2& point : island.points) {
            // The button must be a direct child of the page, since its pin is attached to the
            // parent of its parent.
            Node(Instantiate(screen.originButton, &page.object())).Bottom(point.x, point.y);
        }
    }
}

Node AddEnd(Node content, std::string name, float bottom, float height) {
    const Node end = AddStrip(content, std::move(name), bottom, height);
    float phase = 0;
    for (const Vec2& place : {Vec2{-420, 40}, Vec2{430, 70}, Vec2{0, -30}}) {
        // The phase grows from cloud to cloud, to 0.37, 0.74 and 1.11, so that they do not bob in
        // step.
        Motion::Bobbing(end.Icon("effects/cloud", 640, 320).At(place.x, place.y), 10, 6, phase += 0.37f);
    }
    return end;
}

}  // namespace

void AddQuestMapScreen(Node screens, const Interface& ui) {
    // Shared, because the sprites on the pages keep it in use after this function has returned.
    const auto pictures = std::make_shared<MapPictures>(MapLayout::Load());
    const int pageCount = static_cast<int>(pictures->layout.pages.size());
    // Where the last page ends: with three pages at 7500, which makes the content 8080 high.
    const float top = BOTTOM_END + MapLayout::PAGE_SIZE.y * static_cast<float>(pageCount);

    auto [screen, node] = AddScreen<UI::ScreenQuestMap>(screens, "Quest Map");
    const Node view = node.Layer("Scroll View").BlocksTouches();
    const Node content = view.Group("Content", MapLayout::PAGE_SIZE.x, top + TOP_END).Pivot(0.5f, 1).Top(0, 0);
    screen.scroll = screen.scrollRect = view.Add<ScrollView>();
    screen.scroll->content = content;
    screen.contentMaps = content;
    screen.originButton = {"[Button] Level", BuildMapPoint};

    for (int index = 0; index < pageCount; ++index) AddPage(content, screen, *pictures, index);
    screen.UpdateMapPointsEditor();
    screen.map0 = AddEnd(content, "Map 0", 0, BOTTOM_END);
    const Node summit = AddEnd(content, "Map 999", top, TOP_END);
    summit.Ribbon(720, Term("map_the_end"), Theme::GOLD).Bottom(0, 130).Scale(0.85f);
    screen.map999 = summit;

    AddSpinWheel(ui, AddScreenArea(node).Group("Corner").TopLeft(112, 92));
}

}  // namespace Golf::App
