#pragma once

#include <string_view>
#include <vector>

#include "foundation/input/ITouchable.h"
#include "foundation/singletons/Singleton.h"

namespace Utilites {

// Sits on a level's input surface and hands each pointer event to every listener, first registered first.
class TouchListener final : public Singleton<TouchListener>, public IPointerHandler, public IDragHandler {
public:
    bool isDebugMode = false;

    // The list outlives the scene: a listener must remove itself before it goes.
    static const std::vector<ITouchable*>& touchables();
    static void Add(ITouchable* listener);
    static void Remove(ITouchable* listener);
    static void Clear();

    static bool isDragging();
    static bool isPointerDown();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Log(std::string_view text) const;

private:
    void Forward(std::string_view name, void (ITouchable::*method)(const PointerEvent&), const PointerEvent& event);
};

}  // namespace Utilites
