#pragma once

#include <string>

#include "engine/base/Json.h"

namespace engine {

/// The values that the numbers of one setting may take. Every number that content sets is finite and at most
/// `kLargestSetting` in size; a setting whose code needs less states its range where it is described.
struct Range {
    static constexpr double kLargestSetting = Json::kLargestFloat;

    double least = -kLargestSetting;
    double most = kLargestSetting;
    bool aboveLeast = false;  // the lower end itself is left out

    static constexpr Range AtLeast(double least) { return {least, kLargestSetting}; }
    static constexpr Range Fraction() { return {0.0, 1.0}; }
    static constexpr Range Above(double least, double most = kLargestSetting) { return {least, most, true}; }

    bool Contains(double value) const { return (aboveLeast ? value > least : value >= least) && value <= most; }
    std::string Describe() const;

    /// Checks every number in `json`: a lone one, or each of a vector's, a list's or a table's. A curve's key times
    /// are left alone when `curve` is set.
    void Check(const Json& json, bool curve = false) const;
};

}  // namespace engine
