// The tolerance state of a measured result: its colour class and three flags, from the
// compared values and the band. The annotation builder and the tolerance edits share it.
#pragma once

#include <json/value.h>

#include <optional>

namespace probing::measurement_results {

struct tolerance_color {
    double r = 0, g = 0, b = 0;
    int index = 9;
    bool operator==(const tolerance_color&) const = default;
};

inline constexpr tolerance_color green_color{0, 255, 0, 10};
inline constexpr tolerance_color yellow_color{255, 255, 0, 14};
inline constexpr tolerance_color blue_color{0, 0, 255, 9};
inline constexpr tolerance_color red_color{255, 0, 0, 176};
inline constexpr tolerance_color grey_color{55, 55, 55, 8};
// The colour of a result whose strategy has no rule.
inline constexpr tolerance_color no_rule_color{0, 0, 0, 9};

struct tolerance_state {
    tolerance_color color = no_rule_color;
    bool has_set_tolerance = true;
    bool with_in_tolerance = true;
    bool over_tolerance = true;
    bool operator==(const tolerance_state&) const = default;
};

// How a result is compared: an inside feature (hole, slot, pocket) is blue below the band and
// red above it, an outside one the reverse. The full near-limit test also looks at negative
// values near the lower limit; the upper test only at the upper limit.
struct tolerance_rule {
    bool inside = true;
    bool full_test = true;
};

// The rule of a geometry kind and strategy; `direction` picks the side of the directed
// strategies (1 probes as an inside feature). Empty when the combination has no rule.
std::optional<tolerance_rule> rule_for(int kind, int strategy, int direction);

// A measured value of an entry: NaN when the machine gave none (the reader stores null; a
// stored value of any other kind than a number reads the same), else the number (0.0 when the
// key is absent).
double measured_real(const Json::Value& entry, const char* key);

// A measured value less its nominal, rounded at twelve significant digits of the larger of
// the two: far below any decimal a machine prints, far above the binary error of the
// difference, so that 20.05 less 20 is the 0.05 a band of 0.05 holds.
double deviation_from(double measured, double nominal);

// The one or two values a result's rule compares (kind and strategy as under "attributes"."geo"):
// the stored deviations of its family; under measured values (`deviation_format` off) a
// circle's stored "deviation" is its measured diameter, less the nominal "geo"."diameter".
struct compared_values {
    double x = 0.0;
    std::optional<double> y;
};
compared_values compared_of(const Json::Value& entry, int kind, int strategy, bool deviation_format);

// Classifies one or two compared values against the band [lower, upper]; grey when both
// limits are 0. A value that is no number was not measured: never within, it is red.
tolerance_state classify(const tolerance_rule& rule, double x, std::optional<double> y, double upper, double lower);

// Writes the state into `attributes`: "color" {"r", "g", "b", "index"}, "over_tolerance",
// "has_set_tolerance" and "with_in_tolerance".
void write_state(Json::Value& attributes, const tolerance_state& state);

// A copy of a result entry with its tolerance state rewritten, as after a tolerance edit.
// The values compared are compared_of's, `deviation_format` the post's setting.
// Points and lines of another strategy and other kinds come back unchanged; the other annotated
// kinds with another strategy get the no-rule colour with all flags true.
Json::Value evaluate_tolerance(Json::Value entry, bool deviation_format);

}  // namespace probing::measurement_results
