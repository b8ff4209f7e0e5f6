/*
 * Edits a line of text from the frame's typed characters while it has the focus, and blinks and
 * places the caret. Update hands the characters to Type, which edits a copy and passes it to
 * SetText for trimming and for telling the listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/draw2d/Utf8.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr float BLINK_PERIOD = 1;
constexpr float CARET_GAP = 5;

}  // namespace

void InputField::SetText(std::string_view text) {
    std::string kept(text);
    for (int length = Utf8::Length(kept); length > characterLimit; --length) Utf8::RemoveLast(kept);
    // Comes before the early return, so the placeholder is right even when the text has not
    // changed.
    placeholder->SetEnabled(kept.empty());
    if (kept == label->text()) return;
    label->SetText(kept);
    onValueChanged(kept);
}

void InputField::SetFocused(bool focus) {
    if (std::exchange(hasFocus, focus) == focus) return;
    Input::SetTextWanted(focus);
    idleSeconds = 0;
}

void InputField::Update() {
    if (hasFocus && !Input::typedText().empty()) Type(Input::typedText());
    // Listeners run inside Type and may destroy this field, so it is checked before its members
    // are used again.
    if (!IsAlive()) return;
    idleSeconds += Time::deltaTime();
    caret->SetEnabled(hasFocus && Repeat(idleSeconds, BLINK_PERIOD) < BLINK_PERIOD / 2);
    if (!hasFocus) return;
    const float width = text().empty() ? placeholder->layout().size().x : label->layout().size().x;
    // Both texts are centred, so their edges lie half a width from the middle: a 100 wide label
    // puts the caret at 55, an equally wide placeholder at -55.
    caret->rectTransform().SetAnchoredPosition({(width / 2 + CARET_GAP) * (text().empty() ? -1 : 1), 0});
}

void InputField::Type(std::string_view keys) {
    idleSeconds = 0;
    const std::size_t enter = keys.find(Input::ENTER);
    std::string edited = text();
    for (const char key : keys.substr(0, enter)) {
        if (key == Input::BACKSPACE) Utf8::RemoveLast(edited);
        // The cast keeps the bytes of multi-byte UTF-8 characters, which would be negative, and so
        // dropped, where char is signed.
        if (static_cast<unsigned char>(key) >= ' ') edited += key;
    }
    SetText(edited);
    if (enter == std::string_view::npos) return;
    // The focus goes before onSubmit, so a listener can give it back. Keys typed after Enter are
    // dropped.
    SetFocused(false);
    onSubmit(text());
}

}  // namespace Engine
