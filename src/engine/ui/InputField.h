#pragma once

#include <string>

#include "engine/ui/PointerListeners.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of text that the keyboard edits, from a touch on it until Enter or a touch elsewhere.
class InputField : public Component, public IPressListener {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

private:
    void OnValidate() override;
    void OnDisable() override { SetFocused(false); }

    void OnPress(const Pointer& /*pointer*/) override { SetFocused(IsActiveAndEnabled()); }
    void SetFocused(bool focused);
    void Type(const std::string& typed);
    void ShowText() const;

    std::string _text;
    Ref<Text> _label;
    bool _focused = false;
};

}  // namespace engine
