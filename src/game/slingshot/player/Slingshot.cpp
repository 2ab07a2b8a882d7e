/*
 * Keeps one end of each strip on the fork and moves the other: Update makes the free ends and the
 * pouch follow the target while there is one, and ResetStrip brings them back to the centre.
 */
#include "game/slingshot/player/Slingshot.h"

#include "engine/content/Fields.h"

namespace game {

void Slingshot::Describe(Fields<Slingshot>& fields) {
    fields.Setting("lineRenderers", &Slingshot::_lineRenderers);
    fields.Setting("stripPositions", &Slingshot::_stripPositions);
    fields.Setting("center", &Slingshot::_center);
    fields.Setting("pouch", &Slingshot::_pouch);
    fields.Operation("ResetSlingshot", &Slingshot::ResetSlingshot);
}

void Slingshot::OnValidate() {
    if (!_center) throw ContentError("a slingshot needs its \"center\"");
    if (_stripPositions.size() < _lineRenderers.size()) {
        throw ContentError("each strip needs a fixed end in \"stripPositions\"");
    }
}

void Slingshot::Start() {
    for (size_t i = 0; i < _lineRenderers.size(); ++i) {
        _lineRenderers[i]->SetPositionCount(2);
        // The fixed ends are placed just here; SetStrip moves only point 1.
        _lineRenderers[i]->SetPosition(0, _stripPositions.at(i)->Position());
    }
    ResetStrip();
}

void Slingshot::Update() {
    if (_target) SetStrip(_target->Position());
}

void Slingshot::SetStrip(const Vec3& position) {
    for (const auto& strip : _lineRenderers) strip->SetPosition(1, position);
    // With the centre at (0, 0) and the pouch pulled to (-2, 0), the heading is taken from (2, 0),
    // the direction of the shot.
    if (_pouch) _pouch->SetPose(position, AngleAxis(Heading(XY(_center->Position() - position)), kForward));
}

void Slingshot::ResetStrip() {
    Log::Debug("Slingshot reset");
    // Cleared, or the next Update would put the strips back on the old target.
    _target = nullptr;
    SetStrip(_center->Position());
}

}  // namespace game
