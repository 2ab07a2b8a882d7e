#pragma once

#include "engine/ui/Image.h"
#include "game/core/Prelude.h"

namespace game {

/// Switches on an image that content leaves disabled.
class EnableImageOnStart : public Component {
public:
    static void Describe(Fields<EnableImageOnStart>& fields);

private:
    void OnValidate() override;
    void Start() override { _image->SetEnabled(true); }

    Ref<Image> _image;
};

}  // namespace game
