/*
 * Shows an ad screen, withholds its close button during a countdown, and reports the closing or
 * the failure to show through events. The screen's own active flag is the only record that an ad
 * is showing: `Present` sets it, `Close` clears it, and both check it first.
 */
#include "engine/online/Interstitial.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"

namespace engine {

void Interstitial::Describe(Fields<Interstitial>& fields) {
    fields.Setting("service", &Interstitial::_service);
    fields.Setting("screen", &Interstitial::_screen);
    fields.Setting("closeButton", &Interstitial::_closeButton);
    fields.Setting("seconds", &Interstitial::_seconds);
    fields.Setting("countdownEvent", &Interstitial::_countdownEvent);
    fields.Operation("Close", &Interstitial::Close);
}

void Interstitial::OnValidate() {
    // The other methods use both objects without a null check and rely on this one. The service
    // may be absent, which `Present` reports as a failure.
    if (!_screen || !_closeButton) throw ContentError("needs a screen and a closeButton");
}

void Interstitial::Present() {
    if (!_service || !_service->IsStarted()) {
        FailedToShow.Raise("The ads service has not been started.");
    } else if (!_screen->IsActiveSelf()) {
        _screen->SetActive(true);
        StartRoutine(*this, CountDown());
    }
}

Task<> Interstitial::CountDown() {
    _closeButton->SetActive(false);
    // With 3 seconds the event carries "3", "2" and "1", a second apart. Zero or less skips the
    // loop and offers the button at once.
    for (int left = _seconds; left > 0; --left) {
        _countdownEvent.Raise(std::to_string(left));
        co_await RealDelay(1.0f);
    }
    _countdownEvent.Raise("");
    _closeButton->SetActive(true);
}

void Interstitial::Close() {
    // Without this check a second call would raise `Closed` twice for one showing.
    if (!_screen->IsActiveSelf()) return;
    _screen->SetActive(false);
    Closed.Raise();
}

}  // namespace engine
