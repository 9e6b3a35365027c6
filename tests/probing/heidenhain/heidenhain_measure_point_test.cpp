/*
 * Exercises the Heidenhain cycle 427, which measures one coordinate with one touch, from its
 * parameter list to the posted text. The helpers below build a cycle and fill in start values; a
 * test then fires a handler, such as on_geometry_updated or set_parameter_value, and reads the
 * parameters back. Most expectations hang on Q272: it selects Q263, Q264 or Q261 as the measured
 * coordinate, and the limits Q289 and Q288 are absolute values that have to travel with it.
 * Parameters must exist before a value is set, so build_parameters or initialise comes first.
 */
#include "tests/probing/heidenhain/heidenhain_datum_values.h"
#include "tests/probing/heidenhain/output_fixture.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_427.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/geometry/surface_point.h"

namespace heidenhain_measure_point_test {

using namespace heidenhain_datum_test;
using probing::cnc_definition::heidenhain;
using utility::variant;
using utility::vector_3d;

// The app type goes both into build_parameters and into the member, so the two cannot disagree.
// Type 1 stands for the surface-probing operation, 0 for the cycle menu. A count of 12 gives the
// shorter parameter list.
std::shared_ptr<heidenhain::Cycle_TCH_PROBE_427> coordinate_cycle(int app_type = 0, std::uint64_t count = 14)
{
    auto cycle = heidenhain::make_cycle_tch_probe_427(count, false);
    cycle->build_parameters({}, {}, app_type);
    cycle->app_type = app_type;
    return cycle;
}

// Axis and direction are stored as raw codes, not as Q272 and Q267 values; the cycle translates
// them. Code 7 with direction 2, for instance, becomes Q272 = 3 and Q267 = -1.
std::shared_ptr<probing::geometry::surface_point> surface_at(const vector_3d& position, int axis, int direction)
{
    auto surface = std::make_shared<probing::geometry::surface_point>();
    surface->position = position;
    surface->axis = axis;
    surface->axis_direction = direction;
    return surface;
}

// Meant for start values, written in list order. Where the reaction to an entry is under test, the
// tests call set_parameter_value with the Q name instead.
void set_all(const probing::probe_cycle& cycle, const std::vector<std::pair<int, variant>>& values)
{
    for (const auto& [id, v] : values)
        set(cycle, id, v);
}

// The lower limit Q289 comes first and the upper limit Q288 second, so .first and .second below
// read as minimum and maximum.
std::pair<double, double> limits_of(const heidenhain::Cycle_TCH_PROBE_427& cycle)
{
    return {value(cycle.minimum), value(cycle.maximum)};
}

TEST(HeidenhainMeasurePoint, IdentityListSectionsResultsAndMembers)
{
    expect_identity({heidenhain::make_cycle_tch_probe_427, 427, L"MEASURE COORDINATE", L"inspection",
                     probing::measure_type::point_one_axis, L"point_one_axis", 1993, L"generic_427_MEASURE_COORDINATE"},
                    14);
    // Compared by index, so the order is part of the expectation. The 12-parameter form is checked
    // against the first 12 rows, which is why 498 and 531 must stay at the end.
    const std::vector<std::pair<int, std::wstring>> list = {
        {263, L"generic_point_x_text"},           {264, L"generic_point_y_text"},
        {261, L"generic_measuring_height_text"},  {320, L"generic_safety_distance_text"},
        {272, L"generic_measuring_axis_text"},    {267, L"generic_measuring_direction_text"},
        {260, L"generic_clearance_height_text"},  {281, L"generic_meas_log_text"},
        {288, L"generic_maximum_dimension_text"}, {289, L"generic_minimum_dimension_text"},
        {309, L"generic_pmg_stop_text"},          {330, L"generic_tool_number_text"},
        {498, L"generic_reverse_tool_text"},      {531, L"generic_inclined_angle_text"}};
    for (const std::uint64_t count : {12u, 14u}) {
        SCOPED_TRACE(count);
        const auto cycle = coordinate_cycle(0, count);
        ASSERT_EQ(cycle->parameters.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& p = *cycle->parameters[i];
            EXPECT_EQ(p.id, list[i].first);
            EXPECT_EQ(p.help_text, list[i].second);
            // The tool parameter takes its help image from cycle 421; the other parameters use the
            // images of 427.
            EXPECT_EQ(p.help_image, probing::heidenhain_detail::parameter_image(p.id == 330 ? 421 : 427, p.id));
        }
        EXPECT_TRUE(cycle->tool_list_shown && cycle->results_shown && cycle->validation_shown);
        const auto& m = cycle->point;
        // The ids run against the usual order here: 289 is the minimum and 288 the maximum.
        expect_bound(*cycle, {{263, m.point_x}, {264, m.point_y}, {261, m.height}, {320, m.setup_clearance},
                              {260, m.clearance_height}, {272, m.measuring_axis}, {267, m.traverse_direction},
                              {289, cycle->minimum}, {288, cycle->maximum}, {330, cycle->tool}});
        EXPECT_EQ(cycle->tool->key, L"Q330");  // no application object: style 0
    }
    const auto cycle = coordinate_cycle();
    const std::vector<std::tuple<int, std::wstring, std::wstring>> results = {
        {1, L"coordinate_setpoint", L"Nominal: Measured coordinate"},
        {8, L"coordinate_actual", L"Actual: Measured coordinate"},
        {15, L"coordinate_deviation", L"Deviation: Measured coordinate"},
        {30, L"within_tolerance", L"Measurement results are within tolerance"},
        {31, L"rework_required", L"Rework is required"},
        {32, L"scrap", L"Scrap"}};
    // An assertion that stops the test, because the loop below indexes both lists with the same i.
    ASSERT_EQ(cycle->measurement_results.size(), results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto& result = *cycle->measurement_results[i];
        EXPECT_EQ(result.result_id, std::get<0>(results[i]));
        EXPECT_EQ(result.key, std::get<1>(results[i]));
        EXPECT_EQ(result.label, std::get<2>(results[i]));
        // Results start out optional and switched off; the output test further down has to enable
        // one by its key before it is posted.
        EXPECT_TRUE(result.optional);
        EXPECT_FALSE(result.enabled);
    }
}

TEST(HeidenhainMeasurePoint, APickedPointMovesTheHeightsAndTheLimitsOfTheMeasuringAxis)
{
    const struct {
        int axis;
        std::pair<double, double> limits;
    } rows[] = {{1, {9.9, 10.1}}, {2, {19.9, 20.1}}, {3, {4.9, 5.1}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        const auto cycle = coordinate_cycle();
        // The coordinates start at 0, so the limits shift by the full picked value: on axis 2,
        // -0.1 and 0.1 become 19.9 and 20.1.
        set_all(*cycle, {{263, 0.0}, {264, 0.0}, {261, 0.0}, {260, 50.0}, {272, row.axis}, {289, -0.1}, {288, 0.1}});
        cycle->geometry_ = picked_point({10, 20, 5});
        cycle->on_geometry_updated(true);
        EXPECT_EQ(value(cycle->point.point_x), 10.0);
        EXPECT_EQ(value(cycle->point.point_y), 20.0);
        EXPECT_EQ(value(cycle->point.height), 5.0);
        // The clearance height keeps its distance from the measuring height: Q261 goes from 0 to
        // 5, so Q260 goes from 50 to 55.
        EXPECT_EQ(value(cycle->point.clearance_height), 55.0);
        EXPECT_DOUBLE_EQ(limits_of(*cycle).first, row.limits.first);
        EXPECT_DOUBLE_EQ(limits_of(*cycle).second, row.limits.second);
        // The same pick again leaves the limits where they are.
        cycle->on_geometry_updated(false);
        EXPECT_DOUBLE_EQ(limits_of(*cycle).second, row.limits.second);
    }

    // A point pick in a surface-probing operation (the only pick its menu offers) is taken as
    // in the cycle menu's operation.
    const auto surface_cycle = coordinate_cycle(1);
    // Q263 starts at 1 rather than 0, so the shift (9) differs from the picked coordinate (10).
    // Adding the coordinate itself would give 9.9 for the lower limit instead of 8.9.
    set_all(*surface_cycle, {{263, 1.0}, {261, 0.0}, {260, 50.0}, {272, 1}, {289, -0.1}, {288, 0.1}});
    surface_cycle->geometry_ = picked_point({10, 20, 5});
    surface_cycle->on_geometry_updated(true);
    EXPECT_EQ(value(surface_cycle->point.point_x), 10.0);
    EXPECT_EQ(value(surface_cycle->point.point_y), 20.0);
    EXPECT_EQ(value(surface_cycle->point.height), 5.0);
    EXPECT_EQ(value(surface_cycle->point.clearance_height), 55.0);
    // The limits move with the coordinate, from 1 to 10.
    EXPECT_DOUBLE_EQ(limits_of(*surface_cycle).first, 8.9);
    EXPECT_DOUBLE_EQ(limits_of(*surface_cycle).second, 9.1);
}

// In the rows, axis codes 1 and 2 pass through unchanged while 3 and 7 both give Q272 = 3.
// Direction 2 gives Q267 = -1, and directions 1 and 5 give 1.
TEST(HeidenhainMeasurePoint, ASurfacePointGivesAxisAndDirection)
{
    const struct {
        int axis, direction;
        int q272, q267;
    } rows[] = {{2, 2, 2, -1}, {1, 1, 1, 1}, {7, 2, 3, -1}, {3, 5, 3, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis * 10 + row.direction);
        const auto cycle = coordinate_cycle(1);
        set_all(*cycle, {{261, 0.0}, {260, 50.0}, {267, 1}, {289, -0.1}, {288, 0.1}});
        cycle->geometry_ = surface_at({10, 20, 5}, row.axis, row.direction);
        cycle->on_geometry_updated(true);
        EXPECT_EQ(cycle->point.measuring_axis->value, variant(row.q272));
        EXPECT_EQ(cycle->point.traverse_direction->value, variant(row.q267));
        EXPECT_EQ(value(cycle->point.point_x), 10.0);
        EXPECT_EQ(value(cycle->point.point_y), 20.0);
        EXPECT_EQ(value(cycle->point.height), 5.0);
        EXPECT_EQ(value(cycle->point.clearance_height), 55.0);
    }
}

TEST(HeidenhainMeasurePoint, TypedCoordinatesAndAxesCarryTheLimits)
{
    // A change of axis keeps the limits' distances from the nominal coordinate.
    const auto cycle = coordinate_cycle();
    // The limits sit 0.1 either side of Q263 = 10. Moving to axis 2 adds 10, the step from Q263 to
    // Q264. Moving on to axis 3 then takes off 15, from 20 down to 5, so the second change must
    // start from the axis just left.
    set_all(*cycle, {{263, 10.0}, {264, 20.0}, {261, 5.0}, {272, 1}, {289, 9.9}, {288, 10.1}});
    ASSERT_TRUE(cycle->set_parameter_value(L"Q272", 2));
    EXPECT_DOUBLE_EQ(limits_of(*cycle).first, 19.9);
    EXPECT_DOUBLE_EQ(limits_of(*cycle).second, 20.1);
    ASSERT_TRUE(cycle->set_parameter_value(L"Q272", 3));
    EXPECT_DOUBLE_EQ(limits_of(*cycle).first, 4.9);
    EXPECT_DOUBLE_EQ(limits_of(*cycle).second, 5.1);

    // A typed coordinate moves the limits only on its own axis, with or without a point.
    const struct {
        int axis;
        const wchar_t* key;
        double from, to;
        // Says whether the typed key is the coordinate that Q272 selects. The Q264 row goes
        // downwards: 20 to 17 takes the limits from 0 and 1 to -3 and -2.
        bool moves;
    } rows[] = {{1, L"Q263", 10, 12, true}, {2, L"Q263", 10, 12, false}, {2, L"Q264", 20, 17, true},
                {3, L"Q261", 5, 6, true},   {1, L"Q261", 5, 6, false}};
    for (const bool with_point : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_wstring(row.axis) + row.key + (with_point ? L" point" : L""));
            const auto typed = coordinate_cycle();
            set_all(*typed, {{263, 10.0}, {264, 20.0}, {261, 5.0}, {272, row.axis}, {289, 0.0}, {288, 1.0}});
            // Created in both passes but attached in one, so the pass without it can show that a
            // detached point stays at 10, 20, 5.
            const auto point = picked_point({10, 20, 5});
            if (with_point)
                typed->geometry_ = point;
            ASSERT_TRUE(typed->set_parameter_value(row.key, row.to));
            const double change = row.moves ? row.to - row.from : 0.0;
            EXPECT_DOUBLE_EQ(limits_of(*typed).first, change);
            EXPECT_DOUBLE_EQ(limits_of(*typed).second, 1.0 + change);
            // The point follows a typed coordinate on any axis, even in rows where the limits stay
            // put. Wrapping the literal in std::wstring compares the text; two bare wchar_t
            // pointers would compare addresses.
            const vector_3d expected = {row.key == std::wstring(L"Q263") ? row.to : 10.0,
                                        row.key == std::wstring(L"Q264") ? row.to : 20.0,
                                        row.key == std::wstring(L"Q261") ? row.to : 5.0};
            EXPECT_EQ(point->position(), with_point ? expected : vector_3d(10, 20, 5));
            // The typed value changes position, while actual keeps the picked place.
            EXPECT_EQ(point->actual, (vector_3d{10, 20, 5}));
        }
    }
}

TEST(HeidenhainMeasurePoint, TypedValuesMoveTheSurfacePointButNotTheLimits)
{
    const auto cycle = coordinate_cycle(1);
    set_all(*cycle, {{272, 1}, {289, 0.0}, {288, 1.0}});
    const auto surface = surface_at({0, 0, 0}, 1, 2);
    cycle->geometry_ = surface;
    // Q263 is typed while Q272 is still 1, so it is the measured coordinate, yet the limits must
    // remain 0 and 1. With an ordinary point or no geometry the same entry would move them. The
    // last two entries differ from the surface's starting axis and direction, so a missed update
    // shows.
    const std::pair<const wchar_t*, variant> entries[] = {
        {L"Q263", 4.0}, {L"Q264", 5.0}, {L"Q261", 6.0}, {L"Q272", 2}, {L"Q267", 1}};
    for (const auto& [key, v] : entries)
        ASSERT_TRUE(cycle->set_parameter_value(key, v));
    EXPECT_EQ(surface->position, (vector_3d{4, 5, 6}));
    EXPECT_EQ(surface->axis, 2);
    EXPECT_EQ(surface->axis_direction, 1);
    // The reverse of the translation used for a picked surface: Q267 = 1 is stored as direction 1,
    // and -1 as direction 2.
    ASSERT_TRUE(cycle->set_parameter_value(L"Q267", -1));
    EXPECT_EQ(surface->axis_direction, 2);
    EXPECT_EQ(limits_of(*cycle), (std::pair<double, double>{0.0, 1.0}));

    // The point-follow update leaves a surface point alone.
    set(*cycle, 263, 9.0);
    cycle->on_parameters_updated();
    EXPECT_EQ(surface->position.x(), 4.0);
}

TEST(HeidenhainMeasurePoint, TheToolParameterFollowsTheToolListAndTheReworkAction)
{
    const auto cycle = coordinate_cycle();
    // The number has to be in tool_list_tool before the handler runs, since the handler copies it
    // into Q330.
    cycle->tool_list_tool.tool_number = 12;
    cycle->on_tool_list_tool_selected(1);
    EXPECT_EQ(cycle->tool->value, variant(12));
    ASSERT_TRUE(cycle->set_parameter_value(L"Q330", 7));
    EXPECT_TRUE(cycle->tool_list_tool.id == Hvn::Tool::TlID::EmptyID);
    EXPECT_EQ(cycle->tool->value, variant(7));

    // The steps run in sequence on one cycle, so a row depends on those before it. The second row
    // changes condition 0 and expects the automatic state left by condition 1. For condition 1,
    // actions 2 and 3 make the tool automatic, and 0 and 1 release it.
    const struct {
        int condition, action;
        bool automatic;
    } steps[] = {{1, 3, true}, {0, 0, true}, {1, 0, false}, {1, 2, true}, {1, 1, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.condition * 10 + step.action);
        // The entry is stored before the handler is told, so the stored action and the argument
        // agree.
        cycle->validation.entries[step.condition].action = step.action;
        cycle->on_validation_changed(step.condition, step.action);
        EXPECT_EQ(cycle->tool->automatic, step.automatic);
    }

    // At posting a jump to a group that no application knows leaves the tool disabled.
    cycle->validation.entries[1].action = 2;
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_FALSE(cycle->tool->enabled);
    // A fresh cycle as the counterpart: with no action set the tool stays enabled, so the
    // disabling above comes from the action.
    const auto untouched = coordinate_cycle();
    EXPECT_TRUE(untouched->on_prepare_output());
    EXPECT_TRUE(untouched->tool->enabled);
}

// Adds nothing to its base; googletest takes the suite name from the fixture class, so these tests
// get a name of their own.
class HeidenhainMeasurePointTouches : public DatumTouches {};

TEST_F(HeidenhainMeasurePointTouches, OneTouchAlongTheMeasuringAxis)
{
    const struct {
        int axis, direction;
        // The unit vector of the axis times the sign in Q267: axis 2 with -1 gives 0, -1, 0.
        vector_3d along;
    } rows[] = {{1, 1, {1, 0, 0}}, {2, -1, {0, -1, 0}}, {3, -1, {0, 0, -1}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        const auto cycle = coordinate_cycle();
        set_all(*cycle, {{263, 10.0}, {264, 20.0}, {261, 5.0}, {320, 2.0}, {260, 50.0}, {272, row.axis},
                         {267, row.direction}});
        // Diameter 6 means a radius of 3; with the clearance of 2 from Q320 that makes the 5.0
        // passed to the reference measure_point call.
        cycle->operation_tool.diameter = 6.0;
        clear();
        ASSERT_TRUE(cycle->on_generate_toolpath(path));
        expect_moves_of([&](toolpath& reference) {
            // The rows are const, so the call gets a local copy that it may modify.
            vector_3d along = row.along;
            return reference.measure_point({10, 20, 5}, along, 5.0, 50.0);
        });
    }
    const auto cycle = coordinate_cycle();
    // The clearance height equals the measuring height, which leaves no room to retract:
    // generation must refuse and add no moves.
    set_all(*cycle, {{261, 5.0}, {260, 5.0}});
    clear();
    EXPECT_FALSE(cycle->on_generate_toolpath(path));
    EXPECT_TRUE(moves().entities.empty());
}

TEST(HeidenhainMeasurePoint, TheShiftMovesThePointTheHeightsAndTheLimitsOfTheAxis)
{
    for (const int axis : {1, 2, 3}) {
        SCOPED_TRACE(axis);
        const auto cycle = coordinate_cycle();
        set(*cycle, 272, axis);
        // The second number is the component of the shift, 0 to 2 for x to z. Both heights follow
        // z, and the limits follow axis - 1, so axis 3 ties them to z as well.
        expect_shift(*cycle, {{263, 0}, {264, 1}, {261, 2}, {260, 2}, {288, axis - 1}, {289, axis - 1}});
    }
}

class HeidenhainMeasurePointOutput : public heidenhain_test::output_fixture {};

TEST_F(HeidenhainMeasurePointOutput, TheResultTextsFollowTheMeasuringAxis)
{
    ProbingAppSettings settings;
    // The settings are declared first and so outlive the scope that refers to them.
    const probing::cnc_definition::settings_scope scope(settings);
    const struct {
        // Axis 0 matches none of the three coordinates and falls back to Q263, as for axis 1.
        int axis;
        const wchar_t* nominal;
    } rows[] = {{1, L"Q263"}, {2, L"Q264"}, {3, L"Q261"}, {0, L"Q263"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.axis);
        // Googletest has already run SetUp once before the body. Repeating it gives the row fresh
        // output, which the fixed line indexes below depend on.
        SetUp();
        const auto cycle = heidenhain::make_cycle_tch_probe_427(12, false);
        ASSERT_TRUE(cycle->initialise(controller_, {}, 0));
        cycle->validation.active = false;
        // Written straight to the member, so that 0 can be tried too.
        cycle->point.measuring_axis->value = row.axis;
        // An id outside the known results, added last, so its text must come out as ERROR in the
        // seventh place.
        cycle->measurement_results.push_back(probing::make_measurement_result(99, L"odd", L"Odd", true));
        cycle->set_measurement_result_enabled(L"coordinate_deviation", true);
        cycle->find_measurement_result(L"coordinate_deviation")->value = L"Q1001";
        // The result texts are filled in during this call, so they are collected after it. They
        // are set for disabled results too, though just the enabled deviation is posted.
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer_, false, false));
        std::vector<std::wstring> outputs;
        for (const auto& result : cycle->measurement_results)
            outputs.push_back(result->output);
        const std::wstring nominal = row.nominal;
        EXPECT_EQ(outputs, (std::vector<std::wstring>{nominal, L"Q160", L"(Q160 - " + nominal + L")", L"Q180",
                                                      L"Q181", L"Q182", L"ERROR"}));
        const std::vector<std::string> lines = strings_by_line();
        ASSERT_EQ(lines.size(), 14u);
        EXPECT_EQ(lines[0], "TCH PROBE 427 MEASURE COORDINATE ~");
        EXPECT_EQ(lines[12], "Q330, =,pad 7,+0.,;TOOL NUMBER");
        // Narrowing character by character is enough because the expression is plain ASCII, such
        // as (Q160 - Q264) for axis 2.
        const std::string expression(outputs[2].begin(), outputs[2].end());
        EXPECT_EQ(lines[13], "Q1001,=," + expression + ",; Deviation: Measured coordinate");
        EXPECT_EQ(records_starting("95"), (std::vector<std::string>{"9501 output_set_tool_updated|"}));
    }
}

}  // namespace heidenhain_measure_point_test
