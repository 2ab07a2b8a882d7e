/*
 * Sets its object to the starting scale on each enable, then eases it to 1 in real time.
 */
#include "engine/ui/PopIn.h"

#include "engine/content/Fields.h"

namespace engine {

void PopIn::Describe(Fields<PopIn>& fields) {
    fields.Setting("fromScale", &PopIn::_fromScale, Range::Above(0));
    fields.Setting("duration", &PopIn::_duration, Range::AtLeast(0));
}

void PopIn::OnEnable() {
    const auto setScale = [this](float scale) { GetTransform().SetLocalScale({scale, scale, 1.0f}); };
    setScale(_fromScale);
    // A tween still running from an earlier enable would set the scale too.
    _tween.Kill();
    _tween = Tween::Play(*this).Then(_duration, Between(_fromScale, 1.0f, setScale), Ease::OutBack).InRealTime();
}

}  // namespace engine
