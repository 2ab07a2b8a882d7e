/*
 * Scrolls a row of items sideways and brings it to rest at the start of an item or at the row's
 * end. The page buttons and the end of a drag only choose _target; Update clamps it, glides
 * _scroll towards it unless a finger drags, and places the content. During a drag OnDrag sets
 * _scroll directly. Stops and limits are worked out anew on each use, so they follow a changed
 * layout.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kSnapSpeed = 22.0f;     // per second of real time
constexpr float kScrollEpsilon = 0.5f;  // canvas units
constexpr float kOverscrollShare = 0.3f;
constexpr float kFlingShare = 0.35f;  // of the dragged distance, which the list glides on

}  // namespace

void ScrollSnap::Describe(Fields<ScrollSnap>& fields) {
    fields.Setting("content", &ScrollSnap::_content);
    fields.Setting("previousButton", &ScrollSnap::_previousButton);
    fields.Setting("nextButton", &ScrollSnap::_nextButton);
    fields.State("scroll", &ScrollSnap::_scroll);
}

void ScrollSnap::OnValidate() {
    // Viewport dereferences this parent without checking it again.
    if (!_content || _content->GetGameObject().Parent() == nullptr) throw ContentError("a list needs its content");
}

void ScrollSnap::Awake() {
    if (_previousButton) _previousButton->OnClick.Add(this, &ScrollSnap::ShowPreviousPage);
    if (_nextButton) _nextButton->OnClick.Add(this, &ScrollSnap::ShowNextPage);
}

void ScrollSnap::ShowPreviousPage() {
    const std::vector<float> stops = Stops();
    const float earliest = _target - Viewport().rect.width;
    // Picks the first stop at most one viewport back: with stops 0, 100, 200, 300, target 300 and
    // width 250, earliest is 50 and the result 100. Leaving the last stop out of the search keeps
    // the iterator valid to dereference.
    _target = *std::lower_bound(stops.begin(), stops.end() - 1, earliest - kScrollEpsilon);
}

void ScrollSnap::ShowNextPage() {
    const std::vector<float> stops = Stops();
    const float latest = _target + Viewport().rect.width;
    // Picks the last stop at most one viewport ahead. The search starts at the second stop, so
    // stepping back by one stays inside the vector.
    _target = *(std::upper_bound(stops.begin() + 1, stops.end(), latest + kScrollEpsilon) - 1);
}

void ScrollSnap::RefreshButtons() {
    const float maxScroll = MaxScroll();
    const auto refresh = [&](const Ref<Button>& button, bool leadsSomewhere) {
        if (!button) return;
        button->GetGameObject().SetActive(maxScroll > kScrollEpsilon);
        button->SetInteractable(leadsSomewhere);
    };
    refresh(_previousButton, _target > kScrollEpsilon);
    refresh(_nextButton, _target < maxScroll - kScrollEpsilon);
}

void ScrollSnap::Update() {
    _target = Clamp(_target, 0.0f, MaxScroll());
    // The exponential makes the glide independent of the frame rate: 0.1 s covers about 89 % of
    // the way, in one step or in ten.
    if (!_dragging) _scroll = Lerp(_scroll, _target, 1.0f - std::exp(-kSnapSpeed * Time::RealDelta()));

    // A row that fits is centred; a longer one starts at the left edge.
    const float spare = std::max(Viewport().rect.width - _content->ContentSize().x, 0.0f);
    _content->RequireComponent<RectTransform>().SetAnchoredPosition({spare / 2.0f - _scroll, 0.0f});
    RefreshButtons();
}

bool ScrollSnap::TryBeginDrag() {
    // A second finger is refused because both would share _scrollAtDragStart.
    if (_dragging || MaxScroll() <= kScrollEpsilon) return false;
    _dragging = true;
    _scrollAtDragStart = _scroll;
    return true;
}

void ScrollSnap::OnDrag(const Pointer& pointer) {
    const UiArea viewport = Viewport();
    const float travel = viewport.FromScreen(pointer.position).x - viewport.FromScreen(pointer.pressPosition).x;
    const float wanted = _scrollAtDragStart - travel;
    // Beyond either end the row follows the finger at 30 %: a wanted scroll of -100 becomes -30.
    _scroll = Lerp(Clamp(wanted, 0.0f, MaxScroll()), wanted, kOverscrollShare);
}

void ScrollSnap::OnDragEnd(const Pointer& /*pointer*/) {
    _dragging = false;
    // A drag that took the scroll from 100 to 200 aims at 235, and the nearest stop to that wins.
    const float rest = _scroll + (_scroll - _scrollAtDragStart) * kFlingShare;
    _target = std::ranges::min(Stops(), {}, [&](float stop) { return std::abs(stop - rest); });
}

UiArea ScrollSnap::Viewport() const {
    return UiArea::Of(*_content->GetGameObject().Parent());
}

float ScrollSnap::MaxScroll() const {
    return std::max(_content->ContentSize().x - Viewport().rect.width, 0.0f);
}

std::vector<float> ScrollSnap::Stops() const {
    const float maxScroll = MaxScroll();
    std::vector<float> stops{0.0f};
    _content->ForEachChild([&](const RectTransform& item) {
        // Items 100 wide with a spacing of 10 give 0, 110, 220 and so on, capped so that no stop
        // lies beyond the end.
        stops.push_back(std::min(stops.back() + item.SizeDelta().x + _content->Spacing(), maxScroll));
    });
    // The entry pushed after the last item starts no item, so it can serve as the row's end. Even
    // without items one stop remains, which the searches rely on.
    stops.back() = maxScroll;
    return stops;
}

}  // namespace engine
