/*
 * Reads two text fields when `Apply` is called and hands their numbers to the 3D solver. The
 * fields are handled separately, so bad text in one does not hold back the other.
 */
#include "game/ui/debug/UIDebugPhysics.h"

#include <optional>
#include <sstream>

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/core/NeededSettings.h"

namespace game {
namespace {

// Nothing but whitespace may follow the number: "12 " gives 12, while "12a" and "1.5" leave a
// character for the second read and are refused. Empty text, or a number too large for an int,
// already fails the first read.
std::optional<int> ParseWholeNumber(const std::string& text) {
    std::istringstream stream(text);
    int number = 0;
    char rest = 0;
    return stream >> number && !(stream >> rest) ? std::optional(number) : std::nullopt;
}

}  // namespace

void UIDebugPhysics::Describe(Fields<UIDebugPhysics>& fields) {
    fields.Setting("input1", &UIDebugPhysics::_input1);
    fields.Setting("input2", &UIDebugPhysics::_input2);
    fields.Operation("Apply", &UIDebugPhysics::Apply);
}

void UIDebugPhysics::OnValidate() {
    RequireSettings({{"input1", _input1}, {"input2", _input2}});
}

void UIDebugPhysics::Apply() {
    if (const auto count = ParseWholeNumber(_input1->GetText())) Physics3D::SetSolverIterations(*count);
    if (const auto count = ParseWholeNumber(_input2->GetText())) Physics3D::SetSolverVelocityIterations(*count);
}

}  // namespace game
