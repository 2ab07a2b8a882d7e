/*
 * Edits a string from keyboard input and mirrors it in a label. SetFocused subscribes to typed
 * text and finger events, Type applies what arrives, and ShowText redraws the label after a change
 * of text or focus, with a bar at the end while focused.
 */
#include "engine/ui/InputField.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::string WithoutLastLetter(std::string text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. They go first and the lead byte after them:
    // for C3 A9 the loop drops A9, the next line C3.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Setting("text", &InputField::_text);
    fields.Setting("label", &InputField::_label);
}

void InputField::SetText(const std::string& text) {
    _text = text;
    ShowText();
}

void InputField::OnValidate() {
    if (!_label) throw ContentError("a text field needs a label");
    ShowText();
}

void InputField::SetFocused(bool focused) {
    Input& input = Input::Get();
    // Without removing first, a second touch on a focused field would subscribe twice and double
    // each letter.
    input.Typed.RemoveAll(this);
    input.FingerChanged.RemoveAll(this);
    _focused = focused;
    ShowText();
    if (!focused) return;
    input.Typed.Add(this, &InputField::Type);
    input.FingerChanged.Add(this, [this](const FingerEvent& event, int /*slot*/) {
        // A touch on the field itself ends the focus here too; OnPress restores it when the router
        // dispatches its queue.
        if (event.phase == FingerPhase::Down) SetFocused(false);
    });
}

void InputField::Type(const std::string& typed) {
    if (typed == "\n") {
        SetFocused(false);
    } else {
        SetText(typed == "\b" ? WithoutLastLetter(_text) : _text + typed);
    }
}

void InputField::ShowText() const {
    if (_label) _label->SetText(_focused ? _text + "|" : _text);
}

}  // namespace engine
