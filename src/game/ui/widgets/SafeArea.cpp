/*
 * Turns the screen's safe area from pixels into anchor fractions, and touches the rectangle only
 * when that area changes.
 */
#include "game/ui/widgets/SafeArea.h"

#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SafeArea::Refresh() {
    const Rect area = Screen::SafeArea();
    if (area == _lastSafeArea) return;
    _lastSafeArea = area;
    RequireComponent<RectTransform>().SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
}

}  // namespace game
