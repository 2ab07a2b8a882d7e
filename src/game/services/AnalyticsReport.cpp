/*
 * Sends an event to either analytics service through one helper, which writes a debug line first;
 * a service that is absent is passed over without an error.
 */
#include "game/services/AnalyticsReport.h"

#include "engine/online/Online.h"

namespace game {
namespace {

std::string Summarize(const AnalyticsReport& report) {
    std::string text;
    for (const auto& [key, value] : report.eventData) {
        text += key;
        // For the key "id" with an empty value, Short gives "id" and Full gives "id: ".
        if (!value.empty() || report.summary == AnalyticsReport::Summary::Full) text += ": " + value;
    }
    return text;
}

void Deliver(const AnalyticsReport& report, IAnalyticsService& service, std::string_view serviceName) {
    // The level is tested first so that the summary is built only when it can be printed.
    if (Log::IsOn(LogLevel::Debug)) Log::Debug("{}: {} {}", serviceName, report.eventName, Summarize(report));
    service.Report(report.eventName, report.eventData);
}

}  // namespace

void AnalyticsReport::LogFirstServiceEvent() const {
    if (IAnalyticsService* service = Online::FirstAnalytics()) Deliver(*this, *service, "First analytics service");
}

void AnalyticsReport::LogSecondServiceEvent(AnalyticsApp* app) const {
    if (app != nullptr) Deliver(*this, *app->analytics, "Second analytics service");
}

}  // namespace game
