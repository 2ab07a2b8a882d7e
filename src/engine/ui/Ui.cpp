/*
 * Flattens the canvases into one back-to-front list of graphics, each with its area, clip and
 * opacity. UpdateLayout fills the list through the recursive Place; Draw runs through it forwards
 * and Raycast backwards, so what is painted last is touched first. Both work with the areas of the
 * last layout, but skip graphics that have since been disabled or whose reference has become
 * empty. ReachableButtons works out button areas afresh and tests points in them with Raycast.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

// A disabled component counts as missing, so its object is placed as if it had none.
template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The outer max keeps the size from going negative when the two do not meet: spans 0 to 10 and
    // 20 to 30 give 20 to 20.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// Tries the middle first, then around it: a card's middle may be taken by a button on the card.
std::optional<Vec2> FindUncoveredPoint(const Button& button, const Rect& area) {
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    for (const float y : {0.5f, 0.8f, 0.2f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            const GameObject* touched = screen.Contains(point) ? Ui::Raycast(point) : nullptr;
            // The touched object may be a child of the button, so the search goes up to the
            // listener that would take the press.
            if (touched != nullptr && touched->GetComponentInParent<IPressListener>() == &button) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

GameObject* Ui::Raycast(const Vec2& screenPoint) {
    const std::vector<PlacedGraphic>& graphics = Get()._graphics;
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        const auto& [graphic, context] = *placed;
        if (!graphic || !graphic->IsRaycastTarget() || !graphic->IsActiveAndEnabled()) continue;
        if (context.clip && !context.clip->Contains(screenPoint)) continue;
        // The test is made in the graphic's own space, so a turned graphic is hit by its true
        // outline and not by the box around it.
        if (context.area.rect.Contains(context.area.FromScreen(screenPoint))) return &graphic->GetGameObject();
    }
    return nullptr;
}

std::vector<ReachableButton> Ui::ReachableButtons() {
    std::vector<ReachableButton> reachable;
    for (const Ref<Canvas>& canvas : Get()._canvases) {
        for (Button* button : canvas->GetComponentsInChildren<Button>()) {
            // The search below an outer canvas also finds the buttons of a canvas nested in it;
            // the comparison lists a button under its own canvas only.
            if (!button->CanClick() || canvas != button->GetComponentInParent<Canvas>()) continue;
            const Rect area = UiArea::Of(button->GetGameObject()).OnScreen();
            const std::optional<Vec2> point = FindUncoveredPoint(*button, area);
            const auto* label = button->GetComponentInChildren<Text>();
            if (point)
                reachable.push_back({button, button->Name(), label != nullptr ? label->GetText() : "", area, *point});
        }
    }
    return reachable;
}

void Ui::UpdateLayout() {
    _graphics.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        Guarded([&] { Place(canvas->GetGameObject(), {canvas->Area()}); });
    }
}

// The context is a copy, so what an object changes in it reaches its descendants but not its
// siblings.
void Ui::Place(const GameObject& object, Context context) {
    const auto* button = EnabledComponent<Button>(object);
    if (button != nullptr) {
        const Vec2 center = context.area.rect.Center();
        const float scale = button->LookScale();
        // The shift keeps the center in place while scaling: with a center at 50 and a scale of
        // 0.9 it is 5, and 5 + 0.9 * 50 is 50 again.
        context.area.toScreen = context.area.toScreen * Affine::From(center * (1.0f - scale), 0.0f, Vec2(scale));
        context.opacity *= button->LookOpacity();
    }
    if (auto* graphic = EnabledComponent<Graphic>(object)) {
        const bool hasArea = context.area.rect.width > 0.0f && context.area.rect.height > 0.0f;
        // Raycast inverts this transform, which is impossible when the determinant is 0.
        if (hasArea && context.area.toScreen.Determinant() != 0.0f) _graphics.push_back({graphic, context});
    }

    // The button's own graphic is already recorded, so the shift moves only its mask and its
    // children.
    if (button != nullptr) context.area.toScreen = context.area.toScreen * Affine::From(button->FaceShift());
    if (EnabledComponent<Mask>(object) != nullptr) {
        // A turned mask clips to the upright box that encloses it on the screen.
        const Rect window = context.area.OnScreen();
        context.clip = Overlap(context.clip.value_or(window), window);
    }
    // Must come before the loop, which reads the children's rectangles that this sets.
    if (auto* layout = EnabledComponent<LayoutGroup>(object)) layout->Arrange(context.area.rect.Size());

    for (const auto& child : object.Children()) {
        // An object with a canvas starts its own walk in UpdateLayout; going into it here would
        // list its graphics twice.
        if (!child->IsActiveSelf() || child->GetComponent<Canvas>() != nullptr) continue;
        // Measured before OfChild reads the rectangle, so that a new size counts in this same
        // pass.
        if (auto* layout = EnabledComponent<LayoutGroup>(*child)) layout->Measure();
        Place(*child, {context.area.OfChild(*child), context.clip, context.opacity});
    }
}

void Ui::Draw(Painter& painter) const {
    std::optional<Rect> clip;
    const auto switchClip = [&](const std::optional<Rect>& wanted) {
        if (wanted == clip) return;
        // Clips are in screen pixels, so the last graphic's transform must not apply to them. One
        // pushed clip is enough, as Place has already cut nested masks down to their overlap.
        painter.SetTransform({});
        if (clip) painter.PopClip();
        if (wanted) painter.PushClip(*wanted);
        clip = wanted;
    };
    for (const auto& [graphic, context] : _graphics) {
        if (!graphic || !graphic->IsActiveAndEnabled() || graphic->GetColor().a <= 0.0f) continue;
        switchClip(context.clip);
        painter.SetTransform(context.area.toScreen);
        graphic->Draw(painter, context.area.rect, context.opacity);
    }
    switchClip(std::nullopt);
    painter.SetTransform({});
}

void Ui::Add(Canvas& canvas) {
    const auto orderOf = [](const Ref<Canvas>& other) { return other->SortingOrder(); };
    // Among equal orders the newcomer goes last, and so in front: adding a 1 to 0, 1, 2 puts it
    // just before the 2.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.SortingOrder(), {}, orderOf), &canvas);
}

void Ui::Remove(const Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& other) { return !other || other == &canvas; });
}

}  // namespace engine
