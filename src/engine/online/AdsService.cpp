/*
 * Exposes the started flag as state and warns when no interstitial is found.
 */
#include "engine/online/AdsService.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/online/Interstitial.h"

namespace engine {

void AdsService::Describe(Fields<AdsService>& fields) {
    fields.State("started", &AdsService::_started);
}

void AdsService::ValidateIntegration() const {
    // Inactive interstitials count too, so one that is switched off brings no warning.
    if (GetComponentInChildren<Interstitial>(Inactive::Include) == nullptr) {
        Log::Warning("The ads service has no interstitial to show.");
    }
}

}  // namespace engine
