// A result at a limit of its band, as a machine prints both, is within it; one step past it is
// out: for every strategy whose lines have measurement keys, under either data format, in the
// annotation's state and in the tolerance edit's evaluation, which agree.
#include "probing/geometry/geometry_fixture.h"

#include "report/result_annotations.h"
#include "report/result_file.h"
#include "report/tolerance_state.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/corner.h"
#include "probing/geometry/line.h"
#include "probing/geometry/pick_queue.h"
#include "probing/geometry/plane_points.h"
#include "probing/geometry/point.h"
#include "probing/geometry/rectangle.h"
#include "probing/geometry/rectangle_at_angle.h"
#include "probing/geometry/ridge.h"
#include "probing/geometry/surface_point.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace result_limits_test {

using namespace probing::measurement_results;
namespace geo = probing::geometry;
using probing::geometry::pick_queue;
using utility::vector_3d;

// A number as a machine prints it: four decimals, or with the trailing zeros left out.
std::string printed(double value, bool trailing_zeros)
{
    // The longest value printed here, 12345.728 at four decimals, takes ten characters, and
    // snprintf would cut anything past 63 rather than overrun the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string out = text;
    // The "%.4f" format prints a point before the four decimals, so the loop stops there at the
    // latest: "20.0500" becomes "20.05", and "20.0000" becomes "20." and then "20". Without that
    // point the zeros of a whole number would be eaten too.
    if (!trailing_zeros) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    return out;
}

// strtod gives the double nearest to the decimal text, so "0.0500" and "0.05" both read as the
// very double the literal 0.05 has. The exact comparisons below rest on that.
double read(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// One strategy with what the limit test needs to judge it. The feature is a function, not an
// object, so it is built when called, inside a running test, and anew for each probe.
struct family {
    const char* name;
    int strategy;
    std::function<std::shared_ptr<geo::base>()> feature;
    // The nominal a measured value is printed at, by key (measured values of circles and 3-D
    // points only); 0 for a key that is always a deviation.
    std::function<double(const char* key)> nominal = [](const char*) { return 0.0; };
};

class ResultLimits : public GeometryTest {
protected:
    // Converts a pointer to a derived geometry to the base pointer, so that lambdas with a deduced
    // return type hand back the type that family::feature returns.
    static std::shared_ptr<geo::base> from(std::shared_ptr<geo::base> g) { return g; }
    // Adds the lines to the document and queues them in the order given, which is the order the
    // geometry builders receive them in.
    static pick_queue lines(const std::vector<std::pair<P3D, P3D>>& ends)
    {
        pick_queue picks;
        for (const auto& [start, end] : ends)
            picks.push_back(ref(add_line(start, end)));
        return picks;
    }
    static int add_point_entity(const P3D& at)
    {
        ent record = blank(host::entity_point);
        record.u.pt.position = at;
        return add(record);
    }
    static std::shared_ptr<geo::base> point(const P3D& at)
    {
        return std::make_shared<geo::point>(ref(add_point_entity(at)));
    }
    static std::vector<family> families()
    {
        // A full circle of radius 10 about (50, 30, 0). The nominals below repeat these numbers:
        // 20 is the diameter, not the radius, and 50 is the centre's X. Any other key gets its Y,
        // 30, so the circle and the nominals must be changed together.
        const auto hole = [] { return from(std::make_shared<geo::circle>(ref(add_arc({50, 30, 0}, 10, 0, 360)))); };
        const auto hole_nominal = [](const char* key) {
            return std::strcmp(key, "deviation") == 0 ? 20.0 : std::strcmp(key, "coordinate_deviation_x") == 0 ? 50.0
                                                                                                              : 30.0;
        };
        const auto rib = [](bool at_angle) {
            return [at_angle] {
                pick_queue picks = lines({{{0, 0, 0}, {30, 0, 0}}, {{0, 20, 0}, {30, 20, 0}}});
                return from(geo::ridge_from_picks(picks, at_angle));
            };
        };
        // A closed contour of 40 by 25: each line starts where the one before it ends, and the
        // last returns to the origin.
        const auto block = [] {
            pick_queue picks = lines({{{0, 0, 0}, {40, 0, 0}},
                                      {{40, 0, 0}, {40, 25, 0}},
                                      {{40, 25, 0}, {0, 25, 0}},
                                      {{0, 25, 0}, {0, 0, 0}}});
            return from(geo::rectangle_from_picks(picks));
        };
        const auto angled_block = [] {
            pick_queue picks = lines({{{0, 0, 0}, {40, 0, 0}},
                                      {{40, 0, 0}, {40, 25, 0}},
                                      {{40, 25, 0}, {0, 25, 0}},
                                      {{0, 25, 0}, {0, 0, 0}}});
            return from(geo::rectangle_at_angle::from_picks(picks));
        };
        // Two lines that share the start (0, 5, 6), one along Y and one along Z, so the corner
        // lies in the plane X = 0.
        const auto corner = [] {
            pick_queue picks = lines({{{0, 5, 6}, {0, 15, 6}}, {{0, 5, 6}, {0, 5, 16}}});
            return from(geo::corner_from_picks(picks));
        };
        const auto edge = [] {
            pick_queue picks = lines({{{0, 0, 0}, {10, 4, 0}}});
            return from(geo::line_from_picks(picks));
        };
        // Three points that are not on one line, so that they define a plane, here Z = 0.
        const auto plane = [] {
            pick_queue picks = {ref(add_point_entity({0, 0, 0})), ref(add_point_entity({10, 0, 0})),
                                ref(add_point_entity({0, 10, 0}))};
            return from(geo::plane_points_from_picks(picks));
        };
        // Built directly from a position and a unit direction, with no entity in the document
        // behind it.
        const auto surface = [] {
            auto p = std::make_shared<geo::surface_point>();
            p->position = {1, 2, 3};
            p->direction = {0, 0, 1};
            return from(p);
        };
        // The 3-D point's nominal, the line's end (20, 30, -5).
        const auto point_3d = [] { return from(std::make_shared<geo::line>(ref(add_line({20, 30, 5}, {20, 30, -5})))); };
        // These are the coordinates of the line's end, not of its start: the two differ only in Z,
        // 5 against -5. A key that is neither X nor Y gets -5.
        const auto point_3d_nominal = [](const char* key) {
            return std::strcmp(key, "coordinate_deviation_x") == 0 ? 20.0
                   : std::strcmp(key, "coordinate_deviation_y") == 0 ? 30.0 : -5.0;
        };
        // The rows must stay in ascending strategy order, because the coverage test compares them
        // with a list it collects by counting up. Inside and outside variants share one geometry
        // and differ only by strategy. Rows without a fourth value take the default nominal, 0.
        return {
            {"point along an axis", 2, [] { return point({10, 20, 5}); }},
            {"point at an angle", 3, [] { return point({10, 20, 5}); }},
            {"edge", 4, edge},
            {"ridge inside", 5, rib(false)},
            {"ridge outside", 6, rib(false)},
            {"ridge inside at an angle", 7, rib(true)},
            {"ridge outside at an angle", 8, rib(true)},
            {"corner inside", 9, corner},
            {"corner outside", 10, corner},
            {"rectangle inside", 11, block},
            {"rectangle outside", 12, block},
            {"rectangle inside at an angle", 13, angled_block},
            {"rectangle outside at an angle", 14, angled_block},
            {"hole", 15, hole, hole_nominal},
            {"boss", 16, hole, hole_nominal},
            {"plane", 21, plane},
            {"surface point", 23, surface},
            {"3-D point", 27, point_3d, point_3d_nominal},
        };
    }
};

// Matches part of the name, so "deviation" and "coordinate_deviation_x" both count, while
// "upper_tolerance" does not.
bool is_deviation_key(const std::string& key) { return key.find("deviation") != std::string::npos; }

// Every strategy with measurement keys has a family here, and each family's strategy has keys.
TEST_F(ResultLimits, EveryStrategyOfTheLinesIsCovered)
{
    // The two vectors are compared element by element, so a missing row fails, and so does a
    // surplus, repeated or misplaced one.
    std::vector<int> with_keys, covered;
    // The search ends at strategy 28. A strategy numbered higher needs this bound raised, or its
    // missing family goes unnoticed.
    for (int strategy = 0; strategy < 29; ++strategy)
        if (!measurement_keys(strategy).empty())
            with_keys.push_back(strategy);
    for (const family& f : families())
        covered.push_back(f.strategy);
    EXPECT_EQ(covered, with_keys);
}

TEST_F(ResultLimits, AValueAtALimitAsPrintedIsWithinAndOneStepPastIsOut)
{
    // A deviation and the verdict expected for it in a band from -0.05 to 0.05.
    struct probe {
        double deviation;
        bool within;
    };
    // One step is 0.0001, the last printed decimal. Both limits belong to the band, so 0.05 passes
    // and 0.0501 is the first value above it that fails.
    const probe probes[] = {{0.01, true}, {0.05, true}, {-0.05, true}, {0.0501, false}, {-0.0501, false}};
    for (const family& f : families()) {
        for (const bool deviation_format : {true, false}) {
            for (const bool trailing_zeros : {true, false}) {
                for (const probe& p : probes) {
                    SCOPED_TRACE(std::string(f.name) + (deviation_format ? " deviations " : " measured values ") +
                                 printed(p.deviation, trailing_zeros));
                    // The line's values in the order of the strategy's keys, as the file prints them.
                    Json::Value entry(Json::objectValue);
                    // Only circles and the 3-D point print measured values. Every other strategy
                    // prints deviations under both formats, so its entry is the same for both.
                    const bool measured = !deviation_format && (f.strategy == 15 || f.strategy == 16 || f.strategy == 27);
                    for (const char* key : measurement_keys(f.strategy)) {
                        const std::string k = key;
                        double value = k == "axis" ? 3.0 : k == "direction" ? 1.0 : k == "corner" ? 1.0 : 0.0;
                        // For the 3-D point only X carries the deviation, which puts the point
                        // exactly that far from its nominal. With 0.05 on all three coordinates
                        // the distance would be about 0.0866, out of the band.
                        if (is_deviation_key(k) && !(f.strategy == 27 && k != "coordinate_deviation_x"))
                            value = p.deviation;
                        if (k == "upper_tolerance")
                            value = 0.05;
                        if (k == "lower_tolerance")
                            value = -0.05;
                        // A hole 0.05 too large is printed as 20.0500. As doubles, 20.05 - 20 is
                        // slightly more than 0.05, so a plain subtraction would judge this value
                        // out although it lies on the limit.
                        if (measured && is_deviation_key(k))
                            value += f.nominal(key);
                        // The entry holds the number read back from its printed text, as a file
                        // would supply it, not the sum computed above.
                        entry[key] = read(printed(value, trailing_zeros));
                    }
                    Json::Value attributes(Json::objectValue);
                    annotation_context context;
                    context.strategy = f.strategy;
                    context.deviation_format = deviation_format;
                    ASSERT_TRUE(annotate_result(entry, attributes, f.feature(), context));
                    EXPECT_EQ(attributes["with_in_tolerance"].asBool(), p.within) << attributes.toStyledString();
                    const int colour = attributes["color"]["index"].asInt();
                    // Two colours are accepted for each verdict. What is checked is that the
                    // colour never contradicts with_in_tolerance.
                    if (p.within) {
                        EXPECT_TRUE(colour == green_color.index || colour == yellow_color.index) << colour;
                    } else {
                        EXPECT_TRUE(colour == red_color.index || colour == blue_color.index) << colour;
                    }
                    // The entry must carry its attributes before it is evaluated again. The whole
                    // attributes object is then compared, so the colour has to agree as well as
                    // the verdict.
                    entry["attributes"] = attributes;
                    EXPECT_EQ(evaluate_tolerance(entry, deviation_format)["attributes"], attributes)
                        << "the tolerance edit judges as the annotation did";
                }
            }
        }
    }
}

// The deviation of a measured value from its nominal is the decimal difference of the two as
// printed, for nominals of any size a machine prints.
TEST(DeviationFrom, TheDifferenceOfPrintedValuesIsTheirDecimalDifference)
{
    // No number here has more than four decimals, so each sum fits the printed form without
    // rounding: 123.4567 + 0.018 prints as 123.4747.
    for (const char* nominal : {"0", "0.5", "20", "123.4567", "-45.125", "999.9999", "12345.678"})
        for (const char* deviation : {"0.05", "-0.05", "0.0001", "0.018", "-0.0125", "0"}) {
            SCOPED_TRACE(std::string(nominal) + " " + deviation);
            const double n = read(nominal), d = read(deviation);
            const double measured = read(printed(n + d, true));
            // An exact comparison on purpose: the result must be the very double that "0.018"
            // reads as, not one close to it. A limit read from a file then compares equal to a
            // deviation that lies on it.
            EXPECT_EQ(deviation_from(measured, n), d);
        }
}

}  // namespace result_limits_test
