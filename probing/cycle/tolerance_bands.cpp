/*
 * Collects the limit pairs a cycle has, tests them for reversal and words the result.
 * tolerance_bands looks up a fixed key table, reversed_band runs is_reversed over its bands, and
 * reversed_band_text dereferences both ends, so a band must hold two non-null parameters.
 */
#include "probing/cycle/tolerance_bands.h"

#include "probing/probe_cycle.h"
#include "utility/format.h"
#include "utility/number_format.h"

namespace probing::cycle {

namespace {

// Upper key first in each row; row order decides which reversed band is reported first.
constexpr const wchar_t* band_keys[][2] = {
    {L"Q275", L"Q276"},           {L"Q277", L"Q278"},
    {L"Q284", L"Q285"},           {L"Q286", L"Q287"},
    {L"Q288", L"Q289"},           {L"upper_tolerance", L"lower_tolerance"},
    {L"validation_upper_tolerance", L"validation_lower_tolerance"}};

}  // namespace

std::vector<tolerance_band> tolerance_bands(const probe_cycle& cycle)
{
    std::vector<tolerance_band> bands;
    const bool below_nominal = cycle.id.rfind(L"millplus_", 0) == 0;
    // A pair with only one end present is skipped. The std::wstring makes the key comparison one
    // of text, not of pointers.
    for (const auto& [upper, lower] : band_keys)
        if (auto u = cycle.find_parameter(upper), l = cycle.find_parameter(lower); u && l)
            bands.push_back({std::move(u), std::move(l), below_nominal && upper == std::wstring(L"upper_tolerance")});
    return bands;
}

bool is_reversed(const tolerance_band& band)
{
    const utility::variant upper = active_value(band.upper), lower = active_value(band.lower);
    if (upper.is_null() || lower.is_null())
        return false;
    // Equal ends are not reversed. With the lower end below nominal, upper -0.1 and lower 0.05
    // compare as -0.1 < -0.05, which is reversed.
    return upper.to_double() < (band.lower_below_nominal ? -lower.to_double() : lower.to_double());
}

std::optional<tolerance_band> reversed_band(const probe_cycle& cycle)
{
    for (const tolerance_band& band : tolerance_bands(cycle))
        if (is_reversed(band))
            return band;
    return std::nullopt;
}

std::wstring reversed_band_text(const tolerance_band& band)
{
    return reversed_band_text(band, [](const parameter& end) { return end.key; });
}

std::wstring reversed_band_text(const tolerance_band& band, std::wstring (*name)(const parameter&))
{
    const std::wstring lower = name(*band.lower) + L" " + utility::shortest_text(band.lower->value);
    return L"the upper limit " + name(*band.upper) + L" " + utility::shortest_text(band.upper->value) +
           L" lies below the lower limit" + (band.lower_below_nominal ? L", " + lower + L" below the nominal" : L" " + lower);
}

}  // namespace probing::cycle
