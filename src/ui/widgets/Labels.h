#pragma once

#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// An empty label is switched off, so that a layout group closes the gap.
inline void ShowUnlessEmpty(Text& label, const std::string& text) {
    label.SetText(text);
    label.gameObject().SetActive(!text.empty());
}

}  // namespace Golf::UI
