#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/online/AdsService.h"

namespace engine {

/// A full-screen ad that counts down in real time and then offers its close button.
class Interstitial : public Component {
public:
    static void Describe(Fields<Interstitial>& fields);

    /// Does nothing while the ad is already showing.
    void Present();
    void Close();

    Event<> Closed;
    Event<const std::string&> FailedToShow;  // with the reason

private:
    void OnValidate() override;
    Task<> CountDown();

    Ref<AdsService> _service;
    Ref<GameObject> _screen;
    Ref<GameObject> _closeButton;
    int _seconds = 3;
    Event<const std::string&> _countdownEvent;  // the seconds left, and an empty text at the end
};

}  // namespace engine
