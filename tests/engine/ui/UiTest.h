#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"

namespace Engine {

// A canvas on the default screen, where a canvas unit is half a pixel.
class UiTest : public Testing::EngineTest {
protected:
    static constexpr Vec2 MIDDLE{270, 480};

    static GameObject& AddCanvas(int sortingOrder) {
        GameObject& object = GameObject::Create("Canvas");
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    static RectTransform& AddRect(GameObject& parent, Vec2 size, Vec2 position = {}, std::string name = "Rect") {
        return RectTransform::Of(parent.AddChild(std::move(name))).SetSizeDelta(size).SetAnchoredPosition(position);
    }

    // Notes its name in `clicks` when it is clicked.
    Button& AddButton(GameObject& parent, const std::string& name, Vec2 position = {}) {
        GameObject& object = AddRect(parent, {200, 200}, position, name).gameObject();
        object.AddComponent<HitArea>();
        auto& button = object.AddComponent<Button>();
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    void Touch(TouchPhase phase, Vec2 position, int finger = 0) {
        Input::PushTouch(phase, finger, position);
        StepFrames();
    }

    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Lerp(from, to, float(i) / float(frames)));
        Touch(TouchPhase::Ended, to);
    }

    // The name of the button that a tap there clicks; empty for none.
    std::string Tap(Vec2 position) {
        clicks.clear();
        Drag(position, position, 0);
        return clicks.empty() ? "" : clicks.front();
    }

    GameObject& root = AddCanvas(0);
    std::vector<std::string> clicks;
};

}  // namespace Engine
