/*
 * Checks the internal and external multi-position inspection cycles on an Okuma control, from
 * parameter lists to posted blocks. Each test takes freshly placed cycles from cycle(), changes a
 * few values, then reads back parameters, drawn moves or posted lines. The placement gives centre
 * X1 Y2, measuring height -5, clearance height 3 and diameter 20, and the expected coordinates
 * derive from it. Control version and mill-turn mode are set through the fixture, not on the
 * cycle, so they must be in place before posting.
 */
#include "renishaw_lathe_cycle_fixture.h"

#include "tests/probing/heidenhain/heidenhain_datum_fixture.h"
#include "tests/probing/heidenhain/touch_moves.h"

#include "probing/cnc_definition/okuma.h"
#include "probing/geometry/circle.h"
#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_external.h"
#include "probing/extensions/renishaw_lathe/cycles/cx_multi_position_internal.h"

#include <gtest/gtest.h>

namespace renishaw_lathe_multi_position_test {

using namespace renishaw_lathe_test;
using lines = std::vector<std::string>;

class RenishawLatheMultiPosition : public RenishawLatheCycleFixture {
protected:
    // The base set-up runs first and the Okuma choice second, so the tests here start on that
    // control definition.
    void SetUp() override
    {
        RenishawLatheCycleFixture::SetUp();
        on<probing::cnc_definition::okuma>();
    }

    // An inspection cycle placed like the other circle cycles, with the safety distance 2.
    std::shared_ptr<probing::probe_cycle> cycle(bool external, int orientation = 0)
    {
        std::shared_ptr<probing::probe_cycle> made_cycle;
        if (external)
            made_cycle = made<rl::cycles::CX_Multi_Position_External>(CycleCategory::lathe_inspection(orientation));
        else
            made_cycle = made<rl::cycles::CX_Multi_Position_Internal>(CycleCategory::lathe_inspection(orientation));
        // Placing comes first, so the safety distance written next is the one that stands.
        place(*made_cycle);
        value(*made_cycle, L"safety_distance", 2.0);
        return made_cycle;
    }
};

TEST_F(RenishawLatheMultiPosition, IdentityListsAndNoFeatureToFeature)
{
    const auto internal = cycle(false);
    const auto external = cycle(true);
    EXPECT_EQ(internal->id, L"renishaw_lathe_cx_multi_position_internal_inspection_Horizontal");
    EXPECT_EQ(internal->number, 20099);
    EXPECT_EQ(external->number, 20102);
    EXPECT_EQ(internal->display_name(), L"CX Multi Position Internal (O9845)");
    EXPECT_EQ(external->help_image, L"boss_horizontal_display_image");
    EXPECT_EQ(external->picture_id(), 2005);
    // A new instance starts without parameters, even when it is asked of a cycle that has them;
    // the lists checked below exist only on cycles built through the fixture.
    EXPECT_TRUE(external->create_instance()->parameters.empty());

    const key_list head = {L"x_axis_1st", L"y_axis_1st", L"diameter", L"meas_height", L"safety_distance",
                           L"clearance_height", L"readings", L"overtravel", L"print_data"};
    // Copies the nine shared keys on every call, so one cycle's tail cannot leak into the other's
    // expected list.
    const auto with = [&](const key_list& tail) {
        key_list all = head;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // Both cycles carry the same five tolerance keys after the shared head, but in a different
    // order, and the comparison depends on that order.
    EXPECT_EQ(keys(*internal), with({L"dimension_tolerance", L"tool_tolerance_zone_value", L"true_position_tolerance",
                                     L"upper_tolerance_limit", L"null_band"}));
    EXPECT_EQ(keys(*external), with({L"upper_tolerance_limit", L"null_band", L"tool_tolerance_zone_value",
                                     L"dimension_tolerance", L"true_position_tolerance"}));
    for (const auto& p : external->parameters)
        EXPECT_FALSE(p->additional_input) << std::string(p->key.begin(), p->key.end());
    EXPECT_EQ(external->find_parameter(L"diameter")->help_text, L"bore_horizontal_diameter_text");
    EXPECT_EQ(internal->find_parameter(L"readings")->value.to_int(), 4);
    EXPECT_TRUE(internal->validation_shown);
    EXPECT_FALSE(internal->tool_list_shown);
    // This must stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(internal->measurement_results.size(), 13u);
    EXPECT_EQ(internal->measurement_results.back()->key, L"probe_error");

    // The call answers false and yet fills in the reference point with the placed centre and
    // measuring height, so both effects are checked.
    utility::vector_3d reference;
    EXPECT_FALSE(internal->on_enabled_feature_to_feature(&reference));
    EXPECT_DOUBLE_EQ(reference.x(), 1.0);
    EXPECT_DOUBLE_EQ(reference.y(), 2.0);
    EXPECT_DOUBLE_EQ(reference.z(), -5.0);
}

TEST_F(RenishawLatheMultiPosition, PickedCircleMovesTheHeightsTogether)
{
    const auto internal = cycle(false);
    auto circle = std::make_shared<probing::geometry::circle>();
    circle->center.set_x(10.0);
    circle->center.set_y(20.0);
    circle->center.set_z(0.0);
    circle->set_diameter(50.0);
    internal->set_geometry(circle);
    internal->on_geometry_updated(true);
    EXPECT_DOUBLE_EQ(internal->find_parameter(L"x_axis_1st")->value.to_double(), 10.0);
    EXPECT_DOUBLE_EQ(internal->find_parameter(L"meas_height")->value.to_double(), 0.0);
    // The measuring height goes from -5 to the circle's 0, a shift of +5, and the clearance height
    // takes the same shift from 3 to 8. The gap of 8 between them is kept.
    EXPECT_DOUBLE_EQ(internal->find_parameter(L"clearance_height")->value.to_double(), 8.0);
    EXPECT_DOUBLE_EQ(internal->find_parameter(L"diameter")->value.to_double(), 50.0);
    // Now the other direction: an edited diameter is written back to the picked circle. The cycle
    // works on the shared object, so the test sees the change through its own pointer. The 20 is
    // the parameter id of the diameter, not a size.
    value(*internal, L"diameter", 52.0);
    internal->on_parameter_input(20, L"diameter");
    EXPECT_DOUBLE_EQ(circle->diameter(), 52.0);
}

TEST_F(RenishawLatheMultiPosition, ToolpathsTouchAtEqualSteps)
{
    // The touch angles are 360 divided by the readings, starting at 0: the default 4 readings give
    // steps of 90, and the 3 readings set further down give steps of 120.
    const auto internal = cycle(false);
    heidenhain_test::expect_same_moves(drawn(*internal).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           return t.measure_circle({1, 2, -5}, 20, {0, 90, 180, 270}, 3, 4, true,
                                                                   false, false, true);
                                       }));
    const auto external = cycle(true);
    value(*external, L"readings", 3);
    heidenhain_test::expect_same_moves(drawn(*external).sections.back(),
                                       heidenhain_test::expected_moves([](toolpath& t) {
                                           // Apart from the angles, only the seventh argument
                                           // differs from the internal call: false inside, true
                                           // outside.
                                           return t.measure_circle({1, 2, -5}, 20, {0, 120, 240}, 3, 4, true, true,
                                                                   false, true);
                                       }));
    // With the clearance height equal to the measuring height of -5 the cycle refuses to draw: it
    // returns false and adds no entity. The section is created by hand so that back() has
    // something to read.
    value(*external, L"clearance_height", -5.0);
    toolpath flat;
    flat.sections.emplace_back();
    EXPECT_FALSE(external->on_generate_toolpath(flat));
    EXPECT_TRUE(flat.sections.back().entities.empty());
}

// X1 Y2, measuring height -5 (level -6), clearance 3, D 20, safety 2, probe radius 1: the
// approach lies at X1 + D/2 -+ 3, that is 8 inside and 14 outside.
TEST_F(RenishawLatheMultiPosition, OkumaCallsInBothOrientations)
{
    const auto internal = cycle(false);
    // The order is: position at clearance height, go down to the measuring level, call the
    // measuring macro, return to clearance height. The safety distance goes out as RENR, negative
    // inside and positive outside.
    EXPECT_EQ(posted(*internal), (lines{"N CALL O9810 RENX=8. RENY=2. RENZ=3. RENF=500.",
                                        "N CALL O9810 RENZ=-6. RENF=500.", "N CALL O9845 RENX=20. RENJ=4 RENR=-2.",
                                        "N CALL O9810 RENZ=3. RENF=500."}));
    const auto external = cycle(true);
    value(*external, L"dimension_tolerance", 0.05);
    value(*external, L"readings", 6);
    value(*external, L"print_data", 1);
    // RENH and RENW appear here because their parameters were set above; the internal cycle, left
    // at its defaults, posts neither.
    EXPECT_EQ(posted(*external), (lines{"N CALL O9810 RENX=14. RENY=2. RENZ=3. RENF=500.",
                                        "N CALL O9810 RENZ=-6. RENF=500.",
                                        "N CALL O9845 RENX=20. RENH=0.05 RENJ=6 RENR=2. RENW=1.",
                                        "N CALL O9810 RENZ=3. RENF=500."}));
    // The vertical orientation calls O9610 and O9645 in place of O9810 and O9845 and exchanges the
    // axes: the heights 3 and -6 move to RENX, the approach 8 moves to RENZ, and Y2 becomes -2.
    const auto vertical = cycle(false, 1);
    EXPECT_EQ(posted(*vertical), (lines{"N CALL O9610 RENX=3. RENY=-2. RENZ=8. RENF=500.",
                                        "N CALL O9610 RENX=-6. RENF=500.", "N CALL O9645 RENX=20. RENJ=4 RENR=-2.",
                                        "N CALL O9610 RENX=3. RENF=500."}));
}

TEST_F(RenishawLatheMultiPosition, ToleranceBranchOverTheSizeErrorByDialectAndMode)
{
    // The control version decides the variable first; the mill-turn mode is varied only for the
    // empty version, where it turns VS83 into V83.
    const struct {
        const wchar_t* version;
        bool mill_turn;
        const char* variable;
    } rows[] = {
        {L"", false, "VS83"},
        {L"", true, "V83"},
        {L"VS_LATHE", false, "VS143"},
        {L"V_LATHE", false, "V143"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.variable);
        settings().post.control_version = row.version;
        set_mill_turn(row.mill_turn);
        for (const bool external : {false, true}) {
            const auto c = cycle(external);
            value(*c, L"tool_tolerance_zone_value", 0.1);
            c->validation = iso_test::block_with({{0, 1}});
            // Assigning the block replaces the whole validation, so the active flag has to be set
            // after it.
            c->validation.active = true;
            lines tests;
            // Keeps just the condition of each branch, up to and including the closing bracket, so
            // the jump target does not matter. A branch without a bracket would give an empty
            // string and fail the comparison.
            for (const auto& l : posted(*c))
                if (l.starts_with("N IF"))
                    tests.push_back(l.substr(0, l.find(']') + 1));
            const std::string v = row.variable;
            // The tolerance 0.1 is tested on both sides as 0.1 and -0.1. The internal cycle asks
            // for the upper side first, the external one for the lower side first.
            const lines above_first = {"N IF [" + v + " GT 0.1]", "N IF [" + v + " LT -0.1]"};
            const lines below_first = {"N IF [" + v + " LT -0.1]", "N IF [" + v + " GT 0.1]"};
            EXPECT_EQ(tests, external ? below_first : above_first);
            // Every condition on Continue: no branch.
            c->validation = iso_test::block_with({});
            c->validation.active = true;
            for (const auto& l : posted(*c))
                EXPECT_FALSE(l.starts_with("N IF")) << l;
        }
    }
    set_mill_turn(false);
}

}  // namespace renishaw_lathe_multi_position_test
