#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiArea.h"
#include "engine/ui/layout/LinearLayout.h"

namespace engine {

/// Shows a row that may be wider than its parent, a page at a time. It follows a dragging finger and its previous and
/// next buttons, and comes to rest with an item at the left edge.
class ScrollSnap : public Component, public IDragListener {
public:
    static void Describe(Fields<ScrollSnap>& fields);

    void ShowPreviousPage();
    void ShowNextPage();

    /// Hides the buttons when everything fits, and otherwise enables those that lead somewhere.
    void RefreshButtons();

private:
    void OnValidate() override;
    void Awake() override;
    void OnDisable() override { _dragging = false; }
    void Update() override;

    bool TryBeginDrag() override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

    UiArea Viewport() const;
    float MaxScroll() const;
    /// The scroll distances at which the list may rest, in rising order.
    std::vector<float> Stops() const;

    Ref<LinearLayout> _content;
    Ref<Button> _previousButton;
    Ref<Button> _nextButton;

    float _scroll = 0.0f;  // canvas units by which the row is moved to the left
    float _target = 0.0f;
    float _scrollAtDragStart = 0.0f;
    bool _dragging = false;
};

}  // namespace engine
