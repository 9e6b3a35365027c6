/*
 * Tests the lathe cycles for angled webs and pockets and for rectangles, then posts the width-type
 * cycles that the catalogue offers for six controls. A test first selects the control with on<>,
 * builds a cycle for a category and an orientation, and compares its parameters, drawn moves or
 * posted lines. Orientation 0 posts in the order X, Y, Z, while orientation 1 swaps the axes and
 * negates Y. The machine type is shared post state and decides the Siemens form at the moment of
 * posting.
 */
#include "renishaw_lathe_width_fixture.h"

#include "probing/cnc_definition/doosan.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/cnc_definition/mazak.h"
#include "probing/cnc_definition/okuma.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/geometry/rectangle.h"
#include "probing/extensions/renishaw_lathe/cycles/pocket_angle.h"
#include "probing/extensions/renishaw_lathe/cycles/rectangle_inside.h"
#include "probing/extensions/renishaw_lathe/cycles/rectangle_outside.h"
#include "probing/extensions/renishaw_lathe/cycles/web_angle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace renishaw_lathe_test;

// The numbers in these tests rest on a probe radius of 1: the web's approach is 2 + 1 = 3 and its
// retract height 30 + 1 = 31.
class RenishawLatheAngle : public RenishawLatheWidthFixture {
protected:
    // Placed as the width cycles, at 30 degrees, safety distance 2.
    std::shared_ptr<probing::probe_cycle> made(bool pocket, const CycleCategory& category)
    {
        auto cycle = pocket ? built(rl::make_pocket_angle, category) : built(rl::make_web_angle, category);
        // Looked up with a test for null, so the helper also works for a cycle without this
        // parameter.
        if (const auto angle = cycle->find_parameter(L"meas_angle"))
            angle->value = 30.0;
        // The pocket's safety distance is optional and remains off here; tests that need it switch
        // it on themselves.
        if (!pocket)
            cycle->find_parameter(L"safety_distance")->value = 2.0;
        return cycle;
    }
};

TEST_F(RenishawLatheAngle, ListsTitlesAndTheToolUpdateType)
{
    on<probing::cnc_definition::fanuc>();
    const auto web = made(false, CycleCategory::lathe_datum(1));
    EXPECT_EQ(keys(*web),
              (key_list{L"x_axis_1st", L"y_axis_1st", L"meas_angle", L"width", L"meas_height", L"safety_distance",
                        L"clearance_height", L"overtravel", L"print_data", L"work_offset", L"datum_setpoint",
                        L"tool_adjust_offset_number", L"tool_update_type", L"dimension_tolerance", L"experience_value",
                        L"tool_adjustment_feedback", L"true_position_tolerance", L"upper_tolerance_limit",
                        L"null_band"}));
    EXPECT_EQ(web->find_parameter(L"meas_angle")->help_text, L"web_angle_vertical_angle_text");
    // The update type is in the list all the time and is merely hidden until the machine is a
    // mill-turn, so the list of keys doesn't change with the machine.
    EXPECT_FALSE(web->find_parameter(L"tool_update_type")->visible);
    EXPECT_EQ(web->display_name(), L"Angled Width Outside (O9622)");
    const auto pocket = made(true, CycleCategory::lathe_inspection(0));
    EXPECT_EQ(pocket->find_parameter(L"clearance_height")->help_image, L"pocket_angle_horizontal_clearance_image");
    EXPECT_TRUE(pocket->find_parameter(L"safety_distance")->optional);
    EXPECT_TRUE(pocket->find_parameter(L"tool_tolerance_zone_value"));
    EXPECT_EQ(pocket->strategy().first, probing::measure_type::ridge_id_at_angle);
    set_mill_turn(true);
    EXPECT_TRUE(made(false, CycleCategory::lathe_datum(1))->find_parameter(L"tool_update_type")->visible);
    // This cycle was built before the mill-turn setting changed, yet shows both programs: the
    // title is put together on each call.
    EXPECT_EQ(web->display_name(), L"Angled Width Outside (O9622/O9822)");
    on<probing::cnc_definition::haas>();
    // A program number of -1 goes into the title as it is, twice because mill-turn is still on.
    EXPECT_EQ(made(false, CycleCategory::lathe_datum(1))->display_name(), L"Angled Width Outside (O-1/O-1)");
}

// Keeps the angle of the pick apart from the angle the user enters. The ridge stores the entered
// one as a difference from angle_actual: 50 against 45 gives 5, and 40 gives -5.
TEST_F(RenishawLatheAngle, PickedRidgeGivesItsAngleOnlyWhenFreshlyPicked)
{
    on<probing::cnc_definition::fanuc>();
    const auto web = made(false, CycleCategory::lathe_inspection(1));
    auto ridge = ridge_between({40, 0, -2}, {40, 30, -2}, {60, 0, -2}, {60, 30, -2});
    ridge->angle_actual = 45.0;
    web->set_geometry(ridge);
    // A refresh must not overwrite the 30 set by made, although the ridge now says 45.
    web->on_geometry_updated(false);
    EXPECT_DOUBLE_EQ(web->find_parameter(L"meas_angle")->value.to_double(), 30.0);
    web->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(web->find_parameter(L"meas_angle")->value.to_double(), 45.0);
    ridge->angle_actual = 200.0;  // outside the parameter's range: dropped
    web->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(web->find_parameter(L"meas_angle")->value.to_double(), 45.0);
    // Back to 45, since the differences below are counted from this value.
    ridge->angle_actual = 45.0;
    value(*web, L"meas_angle", 50.0);
    web->on_parameter_input(16, L"meas_angle");
    EXPECT_DOUBLE_EQ(ridge->angle_relative, 5.0);
    value(*web, L"meas_angle", 40.0);
    web->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->angle_relative, -5.0);

    // The pocket writes the ridge back without its angle.
    const auto pocket = made(true, CycleCategory::lathe_inspection(1));
    pocket->set_geometry(ridge);
    // Written back, this 10 would turn the relative angle into -35; the -5 left by the web shows
    // that it isn't.
    value(*pocket, L"meas_angle", 10.0);
    pocket->on_parameters_updated();
    EXPECT_DOUBLE_EQ(ridge->angle_relative, -5.0);
}

TEST_F(RenishawLatheAngle, ToolpathsAcrossTheAngle)
{
    // The entered 30 is drawn as 120, the direction across it. The web comes in from 2 + 1 = 3,
    // the pocket without a safety distance from 1.5 times the radius. Both orientations draw at
    // the same (10, 3, 5); the swap of axes concerns the posted lines.
    on<probing::cnc_definition::fanuc>();
    const auto web = made(false, CycleCategory::lathe_inspection(0));
    heidenhain_test::expect_same_moves(drawn(*web).sections.back(), heidenhain_test::expected_moves([](toolpath& t) {
        return t.measure_ridge({10, 3, 5}, 120, 20, 0, 3, 31, false, true, true);
    }));
    const auto pocket = made(true, CycleCategory::lathe_inspection(1));
    heidenhain_test::expect_same_moves(drawn(*pocket).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           return t.measure_ridge({10, 3, 5}, 120, 20, 0, 1.5, 31, true, false, true);
                                       }));
}

TEST_F(RenishawLatheAngle, CallsShiftsAndSiemensForms)
{
    on<probing::cnc_definition::fanuc>();
    const struct {
        bool pocket;
        int orientation;
        // Null can't be confused with a distance of 0, so a row can say that the parameter is off.
        // For a web the column is information only, as made has already set 2.
        variant safety;  // the pocket's, null: off
        double angle;
        lines expected;
    } rows[] = {
        // The web: c = clearance + r, h = z, R = safety + r.
        {false, 0, 2.0, 30.0, {"N G65 P9810 X10. Y3. Z31. F500.", "N G65 P9822 A30. D20. Z5. R3.", "N G65 P9810 Z31. F500."}},
        {false, 1, 2.0, -180.0, {"N G65 P9610 X31. Y-3. Z10. F500.", "N G65 P9622 A180. D20. X5. R3.", "N G65 P9610 X31. F500."}},
        // The pocket: c = clearance, h = z - r, R = -safety.
        {true, 1, variant(), 30.0,
         {"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9610 X4. F500.", "N G65 P9622 A30. D20.", "N G65 P9610 X30. F500."}},
        {true, 1, 2.0, 30.0, {"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9622 A30. D20. X4. R-2.", "N G65 P9610 X30. F500."}},
    };
    // In orientation 1 the centre (10, 3) is posted as Z10. Y-3. and the heights go to X. An angle
    // of -180 is written as A180. A pocket without safety distance is first moved to X4., which is
    // 5 - 1, and its call then carries just the angle and the width.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected[1]);
        const auto cycle = made(row.pocket, CycleCategory::lathe_inspection(row.orientation));
        value(*cycle, L"meas_angle", row.angle);
        if (row.pocket)
            value(*cycle, L"safety_distance", row.safety.is_null() ? variant(0.0) : row.safety, !row.safety.is_null());
        EXPECT_EQ(posted(*cycle), row.expected);
    }

    // The shift along the unfolded angle.
    const auto datum = made(false, CycleCategory::lathe_datum(1));
    value(*datum, L"work_offset", 2);
    value(*datum, L"datum_setpoint", 2.0);
    value(*datum, L"meas_angle", 0.0);
    auto all = posted(*datum);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[3], "N G91 G10 L2 P2 X2. Y0.");
    value(*datum, L"meas_angle", -180.0);
    all = posted(*datum);
    ASSERT_EQ(all.size(), 5u);
    // The direction -180 turns the setpoint 2 into X-2. The rest of the line is left open, since
    // the sine of 180 degrees is not exactly zero in floating point.
    EXPECT_TRUE(all[3].starts_with("N G91 G10 L2 P2 X-2. Y")) << all[3];
    value(*datum, L"datum_setpoint", 0.0);
    // A setpoint of 0 needs no shift, so the G91 and G90 lines both disappear and position, call
    // and retract remain.
    EXPECT_EQ(posted(*datum).size(), 3u);

    on<probing::cnc_definition::siemens>();
    settings().post.machine_type = L"Y-Axis - HMI";
    const auto hmi = made(false, CycleCategory::lathe_datum(1));
    const std::wstring text = posted_text(*hmi);
    // The arguments are positional, so unused ones keep their commas. The filled ones are the
    // angle 30, the width 20, the height 5, the approach 3 and the work offset 1.
    EXPECT_NE(text.find(L" RSP_9622(30.,20.,5.,,,,,,,,,3.,1,,,,,)\n"), std::wstring::npos)
        << std::string(text.begin(), text.end());
    // The pocket writes the same forms, h and R only with its safety distance on.
    const auto pocket = made(true, CycleCategory::lathe_datum(1));
    const std::wstring list = posted_text(*pocket);
    EXPECT_NE(list.find(L" RSP_9622(30.,20.,,,,,,,,,,,1,,,,,)\n"), std::wstring::npos)
        << std::string(list.begin(), list.end());
    // The same cycle objects are posted again under the other machine type, which shows that the
    // form isn't fixed when a cycle is built. The values move from the argument list into R
    // parameters ahead of L9622.
    settings().post.machine_type = L"Y-Axis - Standard";
    EXPECT_EQ(posted(*hmi)[1], "N R1=30. R7=20. R24=5. R18=3. R19=1 L9622");
    value(*pocket, L"safety_distance", 2.0);
    // With the distance on, the pocket gets its height 5 - 1 = 4 in R24 and the distance as -2 in
    // R18; the minus sign marks an inside measurement.
    EXPECT_EQ(posted(*pocket)[1], "N R1=30. R7=20. R24=4. R18=-2. R19=1 L9622");
}

class RenishawLatheRectangle : public RenishawLatheWidthFixture {
protected:
    // At X10 Y3, measuring height 5, clearance 30, 20 by 12, safety distance 2.
    std::shared_ptr<probing::probe_cycle> made(bool inside, const CycleCategory& category)
    {
        auto cycle = inside ? built(rl::make_RectangleInside, category) : built(rl::make_RectangleOutside, category);
        if (const auto height = cycle->find_parameter(L"height"))
            height->value = 12.0;
        // Setting the value doesn't switch the parameter on: the inside cycle still draws with the
        // approach 1.5 in the toolpath test.
        if (const auto safety = cycle->find_parameter(L"safety_distance"))
            safety->value = 2.0;
        return cycle;
    }

    // Uses the key itself as the target variable, so a posted line such as "width_actual = #138"
    // shows directly which result it belongs to. An unknown key changes nothing.
    static void switch_on(probing::probe_cycle& cycle, const wchar_t* key)
    {
        for (const auto& result : cycle.measurement_results)
            if (result->key == key) {
                result->enabled = true;
                result->value = key;
            }
    }
};

TEST_F(RenishawLatheRectangle, ListsResultsAndCategoriesOutsideTheCatalogue)
{
    on<probing::cnc_definition::fanuc>();
    const auto datum = made(false, CycleCategory::lathe_datum(0));
    EXPECT_EQ(keys(*datum),
              (key_list{L"x_axis_1st", L"y_axis_1st", L"width", L"height", L"meas_height", L"safety_distance",
                        L"clearance_height", L"overtravel", L"print_data", L"work_offset", L"datum_setpoint_x",
                        L"datum_setpoint_y", L"tool_adjust_offset_number", L"tool_update_type", L"dimension_tolerance",
                        L"experience_value", L"tool_adjustment_feedback", L"true_position_tolerance",
                        L"upper_tolerance_limit", L"null_band"}));
    EXPECT_EQ(datum->find_parameter(L"height")->help_text, L"web_horizontal_height_text");
    // Has to hold before the fourth result is read by its index below.
    ASSERT_EQ(datum->measurement_results.size(), 20u);
    EXPECT_EQ(datum->measurement_results[3]->key, L"height_setpoint");
    EXPECT_EQ(datum->measurement_results.back()->key, L"height_probe_error");
    EXPECT_EQ(datum->display_name(), L"Rectangle Outside (O9812)");
    // No re-machining tolerance: the rectangles do not show the validation.
    const auto inspection = made(true, CycleCategory::lathe_inspection(1));
    EXPECT_FALSE(inspection->find_parameter(L"tool_tolerance_zone_value"));
    EXPECT_TRUE(inspection->tool_list_shown);
    EXPECT_FALSE(inspection->validation_shown);
    EXPECT_EQ(inspection->find_parameter(L"x_axis_1st")->help_image, L"pocket_vertical_x1_image");

    // Another category or orientation: nothing drawn, nothing written.
    for (const CycleCategory& category : {CycleCategory::lathe_calibration(1), CycleCategory::lathe_datum(2)}) {
        // The helper's null tests matter here, as such a cycle need not have the height or the
        // safety distance.
        const auto other = made(false, category);
        toolpath path;
        // The path gets a section to draw into, so the refusal comes from the category and not
        // from an empty path.
        path.sections.emplace_back();
        EXPECT_FALSE(other->on_generate_toolpath(path));
        EXPECT_TRUE(posted(*other).empty());
    }
}

TEST_F(RenishawLatheRectangle, PickedRectangleAndToolpaths)
{
    on<probing::cnc_definition::fanuc>();
    const auto inside = made(true, CycleCategory::lathe_inspection(1));
    auto rectangle = std::make_shared<probing::geometry::rectangle>();
    rectangle->center.actual = {50, 40, -6};
    rectangle->width_actual = 60;
    rectangle->height_actual = 40;
    value(*inside, L"meas_height", 0.0);
    value(*inside, L"clearance_height", 10.0);
    inside->set_geometry(rectangle);
    inside->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(inside->find_parameter(L"x_axis_1st")->value.to_double(), 50.0);
    // Moving the measuring height from 0 to -6 takes the clearance along by the same amount, 10 -
    // 6 = 4, so the distance between them remains 10.
    EXPECT_DOUBLE_EQ(inside->find_parameter(L"clearance_height")->value.to_double(), 4.0);
    EXPECT_DOUBLE_EQ(inside->find_parameter(L"height")->value.to_double(), 40.0);
    value(*inside, L"height", 42.0);
    // This call carries back the one parameter it names; on_parameters_updated below does so
    // without being told which one changed.
    inside->on_parameter_input(19, L"height");
    EXPECT_DOUBLE_EQ(rectangle->height(), 42.0);
    value(*inside, L"width", 61.0);
    inside->on_parameters_updated();
    EXPECT_DOUBLE_EQ(rectangle->width(), 61.0);

    const auto outside = made(false, CycleCategory::lathe_inspection(1));
    heidenhain_test::expect_same_moves(drawn(*outside).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           // The approach is the safety distance 2 plus the radius
                                           // 1, and 31 is the clearance 30 plus the radius. The
                                           // inside cycle below comes in from 1.5 instead, as its
                                           // distance is off.
                                           return t.measure_rectangle({10, 3, 5}, {0, 2, 1, 3}, 20, 12, 3, 31, false,
                                                                      true);
                                       }));
    const auto pocket = made(true, CycleCategory::lathe_inspection(1));
    heidenhain_test::expect_same_moves(drawn(*pocket).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           return t.measure_rectangle({10, 3, 5}, {0, 2, 1, 3}, 20, 12, 1.5, 31, true,
                                                                      false);
                                       }));
}

// The results measured across the width follow block 1, those across the height the end;
// each switched-on result once.
TEST_F(RenishawLatheRectangle, TwoBlocksWithTheirResultsAndTheShift)
{
    on<probing::cnc_definition::fanuc>();
    const auto datum = made(false, CycleCategory::lathe_datum(0));
    value(*datum, L"work_offset", 2);
    value(*datum, L"datum_setpoint_x", 2.0);
    switch_on(*datum, L"width_actual");
    switch_on(*datum, L"height_actual");
    switch_on(*datum, L"center_y_actual");
    // Both calls leave their size in #138, so the width must be copied before the second call
    // overwrites it; the height can wait until the end. Only the X setpoint was given, so the
    // shift has no Y word. Unlike the angled web, the outside rectangle writes its distance as R2.
    // and its clearance as Z30., without the radius.
    EXPECT_EQ(posted(*datum),
              (lines{"N G65 P9810 X10. Y3. Z30. F500.", "N G65 P9812 X20. Z4. R2. S2.",
                     "N width_actual = #138 (ACTUAL: WIDTH)", "N G65 P9812 Y12. Z4. R2. S2.",
                     "N G65 P9810 Z30. F500.", "N G91 G10 L2 P2 X2.", "N G90",
                     "N center_y_actual = #136 (ACTUAL: CENTER Y-AXIS)", "N height_actual = #138 (ACTUAL: HEIGHT)"}));
    // A quarter turn carries the setpoint from X to Y. The number of lines stays at nine, because
    // just the axis of the shift changes.
    datum->tool_plane_rotation = 90.0;
    const auto turned = posted(*datum);
    ASSERT_EQ(turned.size(), 9u);
    EXPECT_EQ(turned[5], "N G91 G10 L2 P2 Y2.");

    const auto vertical = made(true, CycleCategory::lathe_inspection(1));
    // Without the safety distance one move to X4. serves both calls, which then name nothing but
    // the size: the width along Z in this orientation, the height along Y.
    value(*vertical, L"safety_distance", 0.0, false);
    EXPECT_EQ(posted(*vertical), (lines{"N G65 P9610 X30. Y-3. Z10. F500.", "N G65 P9610 X4. F500.",
                                        "N G65 P9612 Z20.", "N G65 P9612 Y12.", "N G65 P9610 X30. F500."}));

    on<probing::cnc_definition::siemens>();
    settings().post.machine_type = L"Y-Axis - HMI";
    const auto hmi = made(false, CycleCategory::lathe_datum(1));
    const std::wstring text = posted_text(*hmi);
    // The two calls differ in the place of the size: the width 20 is the third argument, the
    // height 12 the second. The other places are the same in both.
    EXPECT_NE(text.find(L" RSP_9612(4.,,20.,,,,,,,2.,1,,,,,)\n"), std::wstring::npos)
        << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L" RSP_9612(4.,12.,,,,,,,,2.,1,,,,,)\n"), std::wstring::npos)
        << std::string(text.begin(), text.end());
}

}  // namespace

namespace {

using namespace renishaw_lathe_test;

class RenishawLatheWidthCatalogue : public RenishawLatheWidthFixture {};

// Every width-family cycle the catalogue offers, for every family: a copy of its prototype
// builds its list, draws its toolpath and posts the call (two for a rectangle) of its title's
// program.
TEST_F(RenishawLatheWidthCatalogue, EveryOfferedCycleBuildsDrawsAndPosts)
{
    // A failed assertion in here leaves the lambda and not the test, so the remaining controls are
    // still run.
    const auto run = [&](const char* family) {
        SCOPED_TRACE(family);
        // Repeated for each control, since the package has to offer the cycles of the one just
        // selected.
        ASSERT_TRUE(package->initialise());
        int posted_cycles = 0;
        for (const auto& prototype : package->cycles()) {
            const std::wstring& id = prototype->id;
            // Picks the width-type cycles by their ids and passes over the rest of the catalogue.
            if (id.find(L"_web_") == std::wstring::npos && id.find(L"_pocket_") == std::wstring::npos &&
                id.find(L"_rectangle_") == std::wstring::npos)
                continue;
            SCOPED_TRACE(std::string(id.begin(), id.end()));
            // The factory ignores the category it is handed and makes a new instance, so the
            // values set below don't reach the prototype in the catalogue.
            const auto cycle = built([&](const CycleCategory&) { return prototype->create_instance(); },
                                     prototype->category);
            ASSERT_FALSE(cycle->parameters.empty());
            if (const auto safety = cycle->find_parameter(L"safety_distance"))
                safety->value = 2.0;
            if (const auto height = cycle->find_parameter(L"height"))
                height->value = 12.0;
            drawn(*cycle);
            const auto all = posted(*cycle);
            // Position, call and retract are the least a cycle can post; optional moves and shifts
            // add to them.
            ASSERT_GE(all.size(), 3u);
            // The call carries the program of the title, "<name> (O<program>)".
            const std::wstring title = cycle->display_name();
            const auto open = title.rfind(L"(O");
            ASSERT_NE(open, std::wstring::npos);
            // Skips "(O" in front and drops the closing bracket: "(O9622)" has 7 characters, and 7
            // - 3 leaves the 4 of "9622".
            const std::wstring number = title.substr(open + 2, title.size() - open - 3);
            const std::string program(number.begin(), number.end());
            // Counting lines also catches a call that is posted twice. A rectangle calls its
            // program once across the width and once across the height.
            EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                    [&](const std::string& l) { return l.find(program) != std::string::npos; }),
                      id.find(L"_rectangle_") == std::wstring::npos ? 1 : 2)
                << program;
            ++posted_cycles;
        }
        // Guards against a filter that matches nothing, in which case the loop would pass without
        // having tested a cycle.
        EXPECT_GT(posted_cycles, 0);
    };
    on<probing::cnc_definition::fanuc>();
    run("fanuc");
    on<probing::cnc_definition::haas>();
    run("haas");
    on<probing::cnc_definition::okuma>();
    run("okuma");
    on<probing::cnc_definition::doosan>();
    run("doosan");
    on<probing::cnc_definition::mazak>();
    run("mazak");
    on<probing::cnc_definition::siemens>();
    // Siemens has more than one output form, so the machine type is fixed before its cycles are
    // built and posted.
    settings().post.machine_type = L"Y-Axis - Standard";
    run("siemens");
}

}  // namespace
