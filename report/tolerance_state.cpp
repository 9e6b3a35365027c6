#include "report/tolerance_state.h"

#include "utility/json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace probing::measurement_results {

std::optional<tolerance_rule> rule_for(int kind, int strategy, int direction)
{
    const tolerance_rule inside{true, true}, outside{false, true}, upper_only{true, false};
    const tolerance_rule directed = direction == 1 ? inside : outside;
    switch (kind) {
    case 1:
        if (strategy == 2) return directed;
        if (strategy == 3) return inside;
        break;
    case 2:
        if (strategy == 27) return directed;
        if (strategy == 4) return upper_only;
        break;
    case 4:
        if (strategy == 5 || strategy == 7) return inside;
        if (strategy == 6 || strategy == 8) return outside;
        break;
    case 5:
        if (strategy == 9 || strategy == 10) return upper_only;
        break;
    case 6:
        if (strategy == 11) return inside;
        if (strategy == 12) return outside;
        break;
    case 7:
        if (strategy == 13) return inside;
        if (strategy == 14) return outside;
        break;
    case 8:
        if (strategy == 15) return inside;
        if (strategy == 16) return outside;
        break;
    case 10:
        if (strategy == 19 || strategy == 20) return upper_only;
        break;
    case 12:
        if (strategy == 21) return upper_only;
        break;
    case 13:
        if (strategy == 23) return directed;
        break;
    default:
        break;
    }
    return std::nullopt;
}

namespace {

bool near_limit(const tolerance_rule& rule, double v, double upper, double lower)
{
    if (v > 0.9 * upper) return true;
    return rule.full_test && v < 0 && std::fabs(v) > 0.9 * std::fabs(lower);
}

}  // namespace

double measured_real(const Json::Value& entry, const char* key)
{
    const Json::Value* member = entry.isObject() ? entry.find(key, key + std::strlen(key)) : nullptr;
    if (!member)
        return 0.0;
    // Null, a text ("*******"), a boolean, an array or an object: the machine gave no number.
    return member->isNumeric() && !member->isBool() ? member->asDouble() : std::numeric_limits<double>::quiet_NaN();
}

double deviation_from(double measured, double nominal)
{
    const double deviation = measured - nominal;
    const double size = std::max({std::fabs(measured), std::fabs(nominal), 1.0});
    if (!std::isfinite(deviation) || !(size < 1e12)) return deviation;
    double scale = 1.0;
    for (double digits = 1e12; digits > size * 10; digits /= 10) scale *= 10;
    return std::round(deviation * scale) / scale;
}

compared_values compared_of(const Json::Value& entry, int kind, int strategy, bool deviation_format)
{
    if (kind == 1 && strategy == 3)
        return {measured_real(entry, "coordinate_deviation_x"), measured_real(entry, "coordinate_deviation_y")};
    if (kind == 5 || kind == 6 || kind == 7)
        return {measured_real(entry, "deviation_x"), measured_real(entry, "deviation_y")};
    const double deviation = measured_real(entry, "deviation");
    if (kind == 8 && !deviation_format) {
        const Json::Value& geo = utility::json_member(utility::json_member(entry, "attributes"), "geo");
        return {deviation_from(deviation, utility::json_real(geo, "diameter")), std::nullopt};
    }
    return {deviation, std::nullopt};
}

tolerance_state classify(const tolerance_rule& rule, double x, std::optional<double> y, double upper, double lower)
{
    tolerance_state state;
    const bool unmeasured = !std::isfinite(x) || (y && !std::isfinite(*y));
    const bool below = !unmeasured && (x < lower || (y && *y < lower));
    const bool above = !unmeasured && !below && (x > upper || (y && *y > upper));
    if (unmeasured) {
        state.color = red_color;
        state.with_in_tolerance = false;
        state.over_tolerance = false;
    } else if (below || above) {
        // Blue is out of tolerance on the over side, red on the other.
        const bool blue = below == rule.inside;
        state.color = blue ? blue_color : red_color;
        state.with_in_tolerance = false;
        state.over_tolerance = blue;
    } else {
        const bool warn = near_limit(rule, x, upper, lower) || (y && near_limit(rule, *y, upper, lower));
        state.color = warn ? yellow_color : green_color;
    }
    if (upper == 0 && lower == 0) {
        state.color = grey_color;
        state.has_set_tolerance = false;
    }
    return state;
}

void write_state(Json::Value& attributes, const tolerance_state& state)
{
    if (!attributes.isObject()) attributes = Json::Value(Json::objectValue);
    Json::Value& color = attributes["color"];
    if (!color.isObject()) color = Json::Value(Json::objectValue);
    color["r"] = state.color.r;
    color["g"] = state.color.g;
    color["b"] = state.color.b;
    color["index"] = state.color.index;
    attributes["over_tolerance"] = state.over_tolerance;
    attributes["has_set_tolerance"] = state.has_set_tolerance;
    attributes["with_in_tolerance"] = state.with_in_tolerance;
}

Json::Value evaluate_tolerance(Json::Value entry, bool deviation_format)
{
    if (!entry.isObject()) return entry;
    const Json::Value& geo = utility::json_member(utility::json_member(entry, "attributes"), "geo");
    const int kind = utility::json_int(geo, "type");
    const int strategy = utility::json_int(geo, "strategy");
    // The direction is a number read as an integer, truncated.
    const double direction_value = utility::json_real(entry, "direction");
    const int direction = std::isfinite(direction_value) && std::fabs(direction_value) < 2e9
        ? static_cast<int>(direction_value) : 0;
    const auto rule = rule_for(kind, strategy, direction);
    if (!rule) {
        static constexpr int fallback_kinds[] = {4, 5, 6, 7, 8, 10, 12, 13};
        for (int k : fallback_kinds)
            if (k == kind) write_state(entry["attributes"], tolerance_state{});
        return entry;
    }
    const double upper = utility::json_real(entry, "upper_tolerance");
    const double lower = utility::json_real(entry, "lower_tolerance");
    const compared_values compared = compared_of(entry, kind, strategy, deviation_format);
    write_state(entry["attributes"], classify(*rule, compared.x, compared.y, upper, lower));
    return entry;
}

}  // namespace probing::measurement_results
