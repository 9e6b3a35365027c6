// The tolerance state of a result entry, as a tolerance edit computes it again.
#include "report/tolerance_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tolerance_state_test {

using namespace probing::measurement_results;

// An entry of a geometry kind and strategy with its measurement keys.
Json::Value entry_of(int kind, int strategy, Json::Value values)
{
    // The values are taken by copy and moved in, so one set of values can be reused; writing the
    // nested keys then creates "attributes" and "geo" as objects.
    Json::Value entry = std::move(values);
    entry["attributes"]["geo"]["type"] = kind;
    entry["attributes"]["geo"]["strategy"] = strategy;
    // This plays no part in a rule: expect_state looks for it afterwards, to show that an
    // evaluation adds to the attributes and does not rebuild them.
    entry["attributes"]["highlighted"] = true;
    return entry;
}

// Builds the values of a kind that compares one number. The direction is stored for every kind, 0
// unless given, and as a double, so that a row can pass 1.9 and see it truncated to 1.
Json::Value single(double v, double upper, double lower, double direction = 0)
{
    Json::Value values(Json::objectValue);
    values["deviation"] = v;
    values["upper_tolerance"] = upper;
    values["lower_tolerance"] = lower;
    values["direction"] = direction;
    return values;
}

// The caller names the two keys because the rules read different ones: a point at an angle uses
// the coordinate deviations, rectangles and corners use "deviation_x" and "deviation_y". Passing
// keys that no rule reads, such as "x" and "y" for a hole, gives an entry whose compared value is
// missing.
Json::Value pair(const char* x_key, const char* y_key, double x, double y, double upper, double lower)
{
    Json::Value values(Json::objectValue);
    values[x_key] = x;
    values[y_key] = y;
    values["upper_tolerance"] = upper;
    values["lower_tolerance"] = lower;
    return values;
}

// The state an evaluation must write. The flags follow the colour and not the side of the band: a
// hole at -0.06 is blue with `over` true, while a boss at -0.06 is red with `over` false.
struct Expected {
    tolerance_color color;
    bool has_set, within, over;
};

// Checks a whole state without stopping at the first difference, so one run reports each wrong
// field of each row. The entry is const, so looking up a missing key yields null and does not
// insert it.
void expect_state(const Json::Value& evaluated, const Expected& expected, const std::string& what)
{
    const Json::Value& a = evaluated["attributes"];
    // Rows share these assertions, so without the trace a failure would not tell which row it came
    // from.
    SCOPED_TRACE(what);
    EXPECT_EQ(a["color"]["r"].asDouble(), expected.color.r);
    EXPECT_EQ(a["color"]["g"].asDouble(), expected.color.g);
    EXPECT_EQ(a["color"]["b"].asDouble(), expected.color.b);
    EXPECT_EQ(a["color"]["index"].asInt(), expected.color.index);
    // A missing index would read as 0 through asInt; isInt refuses null, so it must really have
    // been written.
    EXPECT_TRUE(a["color"]["index"].isInt());
    EXPECT_EQ(a["has_set_tolerance"].asBool(), expected.has_set);
    EXPECT_EQ(a["with_in_tolerance"].asBool(), expected.within);
    EXPECT_EQ(a["over_tolerance"].asBool(), expected.over);
    EXPECT_TRUE(a["highlighted"].asBool()) << "other attributes stay";
}

// The four states of an entry with a band. Yellow differs from green by colour alone, as a value
// near its limit is still within; blue and red are both outside and differ in `over`.
constexpr Expected green{green_color, true, true, true};
constexpr Expected yellow{yellow_color, true, true, true};
constexpr Expected blue{blue_color, true, false, true};
constexpr Expected red{red_color, true, false, false};

struct Case {
    const char* what;
    Json::Value entry;
    Expected expected;
};

TEST(ToleranceEvaluation, EveryRuleBelowOnAndAboveItsLimits)
{
    // With these limits ±0.06 lies outside, ±0.046 lies within but past 0.9 of a limit, and 0.02
    // is clear of both.
    const double U = 0.05, L = -0.05;
    const Case cases[] = {
        // A hole: below blue, above red, the full near-limit test.
        {"hole below", entry_of(8, 15, single(-0.06, U, L)), blue},
        {"hole above", entry_of(8, 15, single(0.06, U, L)), red},
        {"hole on the upper limit", entry_of(8, 15, single(0.05, U, L)), yellow},
        {"hole on the lower limit", entry_of(8, 15, single(-0.05, U, L)), yellow},
        {"hole near the lower limit", entry_of(8, 15, single(-0.046, U, L)), yellow},
        {"hole at 0.9 of the upper limit", entry_of(8, 15, single(0.045, U, L)), green},
        {"hole clear", entry_of(8, 15, single(0.02, U, L)), green},
        // A boss: the sides swapped.
        {"boss below", entry_of(8, 16, single(-0.06, U, L)), red},
        {"boss above", entry_of(8, 16, single(0.06, U, L)), blue},
        {"boss near", entry_of(8, 16, single(-0.046, U, L)), yellow},
        {"slot below", entry_of(4, 5, single(-0.06, U, L)), blue},
        {"slot at angle above", entry_of(4, 7, single(0.06, U, L)), red},
        {"rib below", entry_of(4, 6, single(-0.06, U, L)), red},
        {"rib at angle above", entry_of(4, 8, single(0.06, U, L)), blue},
        // Directed points: direction 1 as a hole, any other as a boss.
        {"point direction 1 below", entry_of(1, 2, single(-0.06, U, L, 1)), blue},
        {"point direction -1 below", entry_of(1, 2, single(-0.06, U, L, -1)), red},
        {"point direction 1 above", entry_of(1, 2, single(0.06, U, L, 1)), red},
        {"point direction 0 above", entry_of(1, 2, single(0.06, U, L, 0)), blue},
        {"point 1.9 truncates to 1", entry_of(1, 2, single(-0.06, U, L, 1.9)), blue},
        {"point near the lower limit", entry_of(1, 2, single(-0.095, 0.1, -0.1, 1)), yellow},
        {"3-d point sign +1 above", entry_of(2, 27, single(0.06, U, L, 1.0)), red},
        {"3-d point sign -1 above", entry_of(2, 27, single(0.06, U, L, -1.0)), blue},
        {"surface point -1 below", entry_of(13, 23, single(-0.06, U, L, -1)), red},
        // Two values: the lower test first, either value.
        {"point at angle x below y above",
         entry_of(1, 3, pair("coordinate_deviation_x", "coordinate_deviation_y", -0.06, 0.06, U, L)), blue},
        {"point at angle y above", entry_of(1, 3, pair("coordinate_deviation_x", "coordinate_deviation_y", 0, 0.06, U, L)), red},
        {"point at angle y near", entry_of(1, 3, pair("coordinate_deviation_x", "coordinate_deviation_y", 0, -0.046, U, L)), yellow},
        {"pocket x below y above", entry_of(6, 11, pair("deviation_x", "deviation_y", -0.06, 0.06, U, L)), blue},
        {"block x below y above", entry_of(6, 12, pair("deviation_x", "deviation_y", -0.06, 0.06, U, L)), red},
        {"block y above", entry_of(6, 12, pair("deviation_x", "deviation_y", 0, 0.06, U, L)), blue},
        {"pocket near the lower limit", entry_of(6, 11, pair("deviation_x", "deviation_y", -0.046, 0, U, L)), yellow},
        {"pocket at angle above", entry_of(7, 13, pair("deviation_x", "deviation_y", 0.06, 0, U, L)), red},
        {"block at angle below", entry_of(7, 14, pair("deviation_x", "deviation_y", 0, -0.06, U, L)), red},
        // Corners: the inside sides, no test near the lower limit.
        {"corner x below y above", entry_of(5, 9, pair("deviation_x", "deviation_y", -0.06, 0.06, U, L)), blue},
        {"outside corner y above", entry_of(5, 10, pair("deviation_x", "deviation_y", 0, 0.06, U, L)), red},
        {"corner near the lower limit", entry_of(5, 9, pair("deviation_x", "deviation_y", -0.046, 0, U, L)), green},
        {"corner near the upper limit", entry_of(5, 9, pair("deviation_x", "deviation_y", 0, 0.046, U, L)), yellow},
        // Edges, circle pairs and planes: the upper test only; their flags follow their colours.
        {"edge below", entry_of(2, 4, single(-0.06, U, L)), blue},
        {"edge above", entry_of(2, 4, single(0.06, U, L)), red},
        {"edge near the lower limit", entry_of(2, 4, single(-0.095, 0.1, -0.1)), green},
        {"edge near the upper limit", entry_of(2, 4, single(0.046, U, L)), yellow},
        {"circle pair above", entry_of(10, 19, single(0.06, U, L)), red},
        {"circle pair below", entry_of(10, 20, single(-0.06, U, L)), blue},
        {"plane below", entry_of(12, 21, single(-0.06, U, L)), blue},
        // No tolerance set: grey, the flags as against the band 0 to 0.
        {"no band, no deviation", entry_of(8, 15, single(0, 0, 0)), {grey_color, false, true, true}},
        {"no band, hole 0.01", entry_of(8, 15, single(0.01, 0, 0)), {grey_color, false, false, false}},
        {"no band, hole -0.01", entry_of(8, 15, single(-0.01, 0, 0)), {grey_color, false, false, true}},
        // A missing compared value reads 0.
        {"hole without deviation", entry_of(8, 15, pair("x", "y", 0, 0, U, L)), green},
        {"NaN limit counts as set", entry_of(8, 15, single(0, std::nan(""), 0)), {green_color, true, true, true}},
    };
    for (const Case& c : cases) expect_state(evaluate_tolerance(c.entry, true), c.expected, c.what);
}

// The two pairs of keys are given different outcomes: 0.1 in "deviation_x" is above 0.05 and gives
// red, whereas -0.046 in "coordinate_deviation_x" would only be near the lower limit and give
// yellow.
TEST(ToleranceEvaluation, RectanglesCompareWidthAndHeightDeviations)
{
    // The coordinate deviations do not count; the width deviation does.
    Json::Value entry = entry_of(6, 11, pair("deviation_x", "deviation_y", 0.1, 0, 0.05, -0.05));
    entry["coordinate_deviation_x"] = -0.046;
    entry["coordinate_deviation_y"] = 0.0;
    expect_state(evaluate_tolerance(entry, true), red, "rectangle_id wide");
}

// The second argument tells whether "deviation" holds a deviation or a measured value. Measured,
// 9.98 - 10 = -0.02 is below -0.01, so blue; taken as a deviation, 9.98 is far above 0.05, so red.
TEST(ToleranceEvaluation, CirclesWithMeasuredValuesCompareLessTheNominalDiameter)
{
    Json::Value entry = entry_of(8, 15, single(9.98, 0.05, -0.01));
    entry["attributes"]["geo"]["diameter"] = 10.0;
    expect_state(evaluate_tolerance(entry, false), blue, "measured diameter 9.98");
    expect_state(evaluate_tolerance(entry, true), red, "the same value as a deviation");
}

TEST(ToleranceEvaluation, CombinationsWithoutARule)
{
    // An annotated kind with another strategy: black, index 9, every flag true, even unbanded.
    for (int kind : {4, 5, 6, 7, 8, 10, 12, 13}) {
        // Both limits are 0, which under a rule would give grey and `has_set` false; here the
        // missing rule decides first.
        const Json::Value out = evaluate_tolerance(entry_of(kind, 1, single(0.5, 0, 0)), true);
        expect_state(out, {no_rule_color, true, true, true}, "kind " + std::to_string(kind));
    }
    // Points and lines of another strategy and other kinds: unchanged.
    for (const auto& [kind, strategy] : {std::pair{1, 1}, {2, 2}, {3, 2}, {9, 15}, {0, 0}}) {
        const Json::Value in = entry_of(kind, strategy, single(0.5, 0.1, -0.1));
        // Comparing the whole value also shows that no colour or flag was added.
        EXPECT_EQ(evaluate_tolerance(in, true), in) << kind << "/" << strategy;
    }
}

TEST(ToleranceEvaluation, BadlyTypedEntriesNeverThrow)
{
    // The lower limit is left out and the upper is an array, so the band is 0 to 0. A deviation of
    // 0 would be within it; the text must give both flags false instead.
    Json::Value text_values = entry_of(8, 15, Json::Value(Json::objectValue));
    text_values["deviation"] = "0.3";
    text_values["upper_tolerance"] = Json::Value(Json::arrayValue);
    expect_state(evaluate_tolerance(text_values, true), {grey_color, false, false, false},
                 "a text is not measured, a band of no number reads 0");

    Json::Value huge = entry_of(1, 2, single(0, 0.1, -0.1));
    // No int can hold this, so a plain conversion would throw. The deviation 0 is green whichever
    // side the direction selects.
    huge["direction"] = 1e300;
    expect_state(evaluate_tolerance(huge, true), green, "huge direction");

    Json::Value attributes_array = single(0.1, 0.2, -0.2);
    // JsonCpp throws when an array or a text is looked up by a string key, so the type must be
    // tested before the kind is read. With no kind to be found, the entry comes back unchanged.
    attributes_array["attributes"] = Json::Value(Json::arrayValue);
    EXPECT_EQ(evaluate_tolerance(attributes_array, true), attributes_array);
    EXPECT_EQ(evaluate_tolerance(Json::Value("text"), true), Json::Value("text"));
}

}  // namespace tolerance_state_test
