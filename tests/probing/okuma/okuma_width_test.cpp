/*
 * Drives the width cycle from a picked ridge through to its parameters, toolpath, NC text and
 * plane change. The tests obtain a cycle by key, hand it a ridge with set_geometry and let
 * on_geometry_updated copy the ridge into the parameter slots; output is then read from those
 * slots. Edits travel the other way, from the slots back into the same ridge object. The key
 * selects an outside or inside variant and a datum or inspection category, which decide the
 * parameters present and the words written.
 */
#include "tests/probing/okuma/okuma_fixture.h"

#include "probing/cnc_definition/okuma/measure_width.h"
#include "probing/geometry/ridge.h"
#include "probing/measurement_result.h"
#include "probing/output/toolpath.h"

#include <win32_standin.h>

namespace okuma_width_test {

using namespace okuma_test;
using width_cycle = okuma::cycles::measure_width;

probing::geometry::point at(double x, double y, double z)
{
    probing::geometry::point p;
    p.set_actual({x, y, z});
    return p;
}

// A ridge 20 wide centred at (10, 20, -5), along Y or along X.
std::shared_ptr<probing::geometry::ridge> picked_ridge(bool along_y)
{
    // Both centre lines are 40 long and have their middle at (10, 20, -5): Y runs from 0 to 40 in
    // one case, X from -10 to 30 in the other. A test can therefore change the direction without
    // changing the expected centre.
    auto ridge = std::make_shared<probing::geometry::ridge>();
    ridge->center = along_y ? probing::geometry::line(at(10, 0, -5), at(10, 40, -5))
                            : probing::geometry::line(at(-10, 20, -5), at(30, 20, -5));
    ridge->width_actual = 20.0;
    return ridge;
}

class OkumaWidth : public fixture {
protected:
    // The cycle on the ridge centred at (10, 20, -5), S 5, C 20, r = 2.
    std::shared_ptr<width_cycle> on_ridge(const std::wstring& key, bool along_y = true)
    {
        auto c = cycle<width_cycle>(key);
        c->set_geometry(picked_ridge(along_y));
        c->on_geometry_updated(true);
        // These values go in after the geometry update because the update itself moves the
        // clearance height along with the measuring height. Set earlier, C would no longer be 20
        // when the tests read it.
        set_values(*c, {{L"safety_distance", 5.0}, {L"clearance_height", 20.0}});
        return c;
    }
};

TEST_F(OkumaWidth, ParametersFollowTheSideAndCategory)
{
    // The side goes into the images of the two centre axes and the width, while the other rows use
    // shared images. The category's own parameters are appended last, and since whole vectors are
    // compared, the order of the parameters is checked too.
    const auto keys = [](const wchar_t* side, std::initializer_list<const wchar_t*> tail) {
        std::vector<std::wstring> out = {
            std::wstring(L"x_axis|generic_") + side + L"_x1_image|generic_center_x_text",
            std::wstring(L"y_axis|generic_") + side + L"_y1_image|generic_center_y_text",
            std::wstring(L"width|generic_") + side + L"_width_image|generic_width_text",
            L"meas_axis_2d|generic_measuring_axis_xy_generic_image|generic_measuring_axis_xy_text",
            L"meas_height|generic_measuring_height_generic_image|generic_measuring_height_text",
            L"safety_distance|generic_safety_distance_generic_image|generic_safety_distance_text",
            L"clearance_height|generic_clearance_height_generic_image|generic_clearance_height_text",
            L"probe_overtravel|generic_probe_overtravel_generic_image|generic_probe_overtravel_text"};
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    const std::initializer_list<const wchar_t*> datum = {
        L"work_offset|generic_workoffset_generic_image|generic_workoffset_text",
        L"meas_axis_setpoint|generic_datum_setpoint_generic_image|generic_datum_setpoint_text"};
    const std::initializer_list<const wchar_t*> inspection = {
        L"permissible_center_error|generic_corrections_image|generic_center_error_text",
        L"permissible_distance_error|generic_corrections_image|generic_distance_error_text",
        L"ignore_excessive_error|generic_corrections_image|generic_ignore_excessive_error_text"};
    const auto web = cycle<width_cycle>(L"okuma_width_outside_datum");
    EXPECT_EQ(keys_and_help(*web), keys(L"web", datum));
    EXPECT_EQ(web->full_name(), probing::category_cycle_name(L"Width Outside", CycleCategory::datum()));
    const auto slot = cycle<width_cycle>(L"okuma_width_inside_inspection");
    EXPECT_EQ(keys_and_help(*slot), keys(L"pocket", inspection));
    EXPECT_EQ(slot->full_name(), probing::category_cycle_name(L"Width Inside", CycleCategory::inspection()));
    // An inspection cycle has no datum to set, so the work offset slot and the setpoint are null
    // here. Code that serves both categories has to test them before use.
    EXPECT_FALSE(slot->slots.work_offset);
    EXPECT_FALSE(slot->setpoint);
    for (const auto& c : {web, slot})
        EXPECT_EQ(result_keys(*c), (std::vector<std::wstring>{L"1|coordinate_actual|Actual: Measured coordinate",
                                                              L"22|width_actual|Actual: Width"}));
}

TEST_F(OkumaWidth, PickChoosesTheAxisAndRegeneratingKeepsIt)
{
    auto c = cycle<width_cycle>(L"okuma_width_outside_datum");
    // The clearance starts 5 above the measuring height (10 against 5). The pick brings the height
    // to -5 and the clearance keeps that distance, so it ends at 0.
    set_values(*c, {{L"clearance_height", 10.0}, {L"meas_height", 5.0}});
    c->set_geometry(picked_ridge(true));
    c->on_geometry_updated(true);
    // The ridge runs along Y, so its width lies along X and the axis becomes 1. A ridge along X
    // gives 2.
    EXPECT_EQ(c->measuring_axis->value, variant(1));
    EXPECT_EQ(c->slots.x->value, variant(10.0));
    EXPECT_EQ(c->slots.y->value, variant(20.0));
    EXPECT_EQ(c->width->value, variant(20.0));
    EXPECT_EQ(c->slots.measuring_height->value, variant(-5.0));
    EXPECT_EQ(c->slots.clearance_height->value, variant(0.0));
    set(c->measuring_axis, 2);
    // With false the update is a regeneration, not a new pick, so the axis chosen by hand survives
    // although the ridge still runs along Y.
    c->on_geometry_updated(false);
    EXPECT_EQ(c->measuring_axis->value, variant(2));
    c->set_geometry(picked_ridge(false));
    c->on_geometry_updated(true);
    EXPECT_EQ(c->measuring_axis->value, variant(2));

    set(c->width, 24.0);
    // Input of the width reaches the ridge at once. The changed measuring height does not: after
    // input on the axis parameter the ridge is still at -5, and on_parameters_updated is what
    // takes it to -8.
    c->on_parameter_input(17, L"width");
    set(c->slots.measuring_height, -8.0);
    c->on_parameter_input(8, L"meas_axis_2d");
    const auto ridge = probing::geometry::as_ridge(c->geometry());
    EXPECT_EQ(ridge->width(), 24.0);
    EXPECT_EQ(ridge->center.mid_z(), -5.0);
    c->on_parameters_updated();
    EXPECT_EQ(ridge->center.mid_z(), -8.0);
}

TEST_F(OkumaWidth, ToolpathTouchesAcrossTheRidge)
{
    // The expected safety distance includes the radius with a sign that depends on the side: 5 + 2
    // = 7 outside the ridge, 5 - 2 = 3 inside it. The clearance is 20 + 2 = 22 in both cases.
    const struct {
        const wchar_t* key;
        bool along_y;
        double angle, safety;
        bool outside;
    } cases[] = {{L"okuma_width_outside_datum", true, 0.0, 7.0, true},
                 {L"okuma_width_inside_datum", false, 90.0, 3.0, false}};
    for (const auto& c : cases) {
        auto w = on_ridge(c.key, c.along_y);
        toolpath path = builder();
        ASSERT_TRUE(w->on_generate_toolpath(path));
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_ridge({10, 20, -5}, c.angle, 20.0, 0.0, c.safety, 22.0, !c.outside, c.outside, true);
        }));
    }
    // A clearance equal to the measuring height of -5 leaves no room above the measurement. The
    // cycle then returns false and has added no entity to the section.
    auto low = on_ridge(L"okuma_width_inside_datum");
    set(low->slots.clearance_height, -5.0);
    toolpath path = builder();
    EXPECT_FALSE(low->on_generate_toolpath(path));
    EXPECT_TRUE(path.sections.back().entities.empty());
}

TEST_F(OkumaWidth, OutputOfBothVariantsAndCategories)
{
    auto web = on_ridge(L"okuma_width_outside_datum");
    set_values(*web, {{L"meas_axis_setpoint", 1.5}});
    tick(*web, {L"coordinate_actual", L"width_actual"});
    // PUDT is 5 + 2 = 7, and PIN=27 equals the way from the clearance at 20 down to -7, which is
    // the measuring height less the radius. The setpoint 1.5 goes into a second call for work
    // offset 1.
    EXPECT_EQ(output_of(*web), joined({probe_on,
                                       {"G0,X10.,Y20.,Z20.", "CALL,OO10,PMOD=11,PELI=20.,PIN=27.,PUDT=7.",
                                        "CALL,OO20,PHN=1,PX=1.5", "G0,Z20."},
                                       probe_off,
                                       {"VC50,=,VS29,(ACTUAL: MEASURED COORDINATE)", "VC51,=,VS30,(ACTUAL: WIDTH)"}}));

    // The fixture is set up again so that the second cycle's output is compared alone; its result
    // variable starts again at VC50.
    SetUp();
    auto slot = on_ridge(L"okuma_width_inside_inspection", false);
    set_values(*slot, {{L"permissible_center_error", 0.2}, {L"permissible_distance_error", 0.05}});
    slot->slots.overtravel->enabled = true;
    set(slot->slots.overtravel, 3.0);
    tick(*slot, {L"coordinate_actual"});
    // The inside variant first descends to Z-7 (-5 less the radius 2) with a skip move, and its
    // call has no PIN. Measuring along Y gives PMOD=12 and takes the coordinate from VS28 where
    // the X case used VS29.
    EXPECT_EQ(output_of(*slot), joined({probe_on,
                                        {"G0,X10.,Y20.,Z20.", "G31,Z-7.,F2000.",
                                         "CALL,OO10,PMOD=12,PELI=20.,PUDT=7.,POVT=3.,PCE=0.2,PELE=0.05,PGO=0",
                                         "G0,Z20."},
                                        probe_off,
                                        {"VC50,=,VS28,(ACTUAL: MEASURED COORDINATE)"}}));
}

TEST_F(OkumaWidth, QuarterTurnsSwapTheAxisAndOthersRefuseBeforeTheShift)
{
    auto turned = on_ridge(L"okuma_width_outside_datum");
    // The shift is added before the turn: (10 + 1, 20 + 2) = (11, 22) becomes (-22, 11) at 90
    // degrees. Both heights rise by 5, and the measuring axis changes from 1 to 2 with the ridge.
    EXPECT_TRUE(prepare(*turned, 90.0, {1, 2, 5}));
    EXPECT_NEAR(turned->slots.x->value.to_double(), -22.0, 1e-9);
    EXPECT_NEAR(turned->slots.y->value.to_double(), 11.0, 1e-9);
    EXPECT_EQ(turned->measuring_axis->value, variant(2));
    EXPECT_EQ(turned->slots.measuring_height->value, variant(0.0));
    EXPECT_EQ(turned->slots.clearance_height->value, variant(25.0));

    auto skew = on_ridge(L"okuma_width_outside_datum");
    win32::clear_message_boxes();
    EXPECT_FALSE(prepare(*skew, 45.0, {1, 2, 5}));
    // The reason is left in frame_refusal and no message box is shown. Centre and axis keep their
    // old values, so a refused cycle is not left half moved.
    EXPECT_EQ(skew->frame_refusal, L"the plane's turn of 45 degrees takes its width along X off the machine's axes");
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(skew->slots.x->value, variant(10.0));
    EXPECT_EQ(skew->slots.y->value, variant(20.0));
    EXPECT_EQ(skew->measuring_axis->value, variant(1));
}

}  // namespace okuma_width_test
