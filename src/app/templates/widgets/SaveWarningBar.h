#pragma once

namespace Golf::App {

// A UI::SaveWarning on a canvas of its own, kept across scenes. It takes no touches.
void AddSaveWarningBar();

}  // namespace Golf::App
