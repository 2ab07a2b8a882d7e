/*
 * Animates the colour of a selected object's material. Validation makes sure that there is a
 * renderer and a material, Start swaps in a copy of that material, and Update then recolours the
 * copy while the selection lasts.
 */
#include "game/entities/looks/MaterialHandler.h"

#include "engine/content/Fields.h"

namespace game {

void MaterialHandler::Describe(Fields<MaterialHandler>& fields) {
    fields.Setting("grOutlineAnimation", &MaterialHandler::_grOutlineAnimation);
    fields.Setting("grOutlineAnimationTime", &MaterialHandler::_grOutlineAnimationTime, Range::Above(0));
    fields.Setting("myMat", &MaterialHandler::_myMat);
    fields.Setting("renderer", &MaterialHandler::_renderer);
    fields.State("outlineColor", &MaterialHandler::_outlineColor);
    fields.State("selected", &MaterialHandler::_selected);
    fields.Operation("Select", &MaterialHandler::Select);
    fields.Operation("UnSelect", &MaterialHandler::UnSelect);
}

void MaterialHandler::UnSelect() {
    _selected = false;
    // Update stops writing once the flag is off, so without this the last animated colour would
    // stay.
    _myMat->SetColor(kWhite);
}

void MaterialHandler::AssignNewMat() {
    // Copied before any animation, so that recolouring does not reach other renderers that share
    // the source material.
    _myMat = _myMat->Copy();
    _renderer->SetSharedMaterial(_myMat);
}

void MaterialHandler::OnValidate() {
    if (!_renderer) throw ContentError("a material handler needs a renderer");
    if (!_myMat) _myMat = _renderer->OwnMaterial();
}

void MaterialHandler::Update() {
    if (!_selected) return;
    _outlineColor = _grOutlineAnimation.Evaluate(std::fmod(Time::Now(), _grOutlineAnimationTime));
    _myMat->SetColor(_outlineColor);
}

}  // namespace game
