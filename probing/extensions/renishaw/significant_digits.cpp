/*
 * Rounds by scaling the value to three digits before the decimal point.
 */
#include "probing/extensions/renishaw/significant_digits.h"

#include <cmath>
#include <cstdint>

namespace probing::third_party::renishaw {

double round_to_3_significant_digits(double value)
{
    // The logarithm of zero is minus infinity, so zero must leave first.
    if (value == 0.0)
        return 0.0;
    const double exponent = std::ceil(std::log10(std::fabs(value)));
    const double scale = std::pow(10.0, 3.0 - exponent);
    const double scaled = scale * value;
    // The cast cuts towards zero, so the half added takes the value's sign.
    const auto whole = static_cast<std::int32_t>(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5);
    return whole / scale;
}

}  // namespace probing::third_party::renishaw
