// The Marposs bore and boss ("Diameter X/Y Inside/Outside 2-points", "Diameter X and Y ... 4-points"):
// parameters and results by variant, category and family, the picked circle and the parameters
// in step, the touches against the builder's own moves, the output origin, and the NC output
// through the real controllers (the calls, the work-offset shift, the tolerance branch and the
// boss's feature-to-feature lines).
#include "marposs_fixture.h"

#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/marposs/cycles/bore.h"
#include "probing/extensions/marposs/cycles/boss.h"
#include "probing/extensions/marposs/macro_writer.h"
#include "tests/probing/cycle_output_fixture.h"

#include <gtest/gtest.h>

namespace marposs_diameter_test {

using namespace marposs_test;
namespace marposs = probing::third_party::marposs;
using marposs::cycles::bore;
using marposs::cycles::boss;

// "marposs_lathe_<bore|boss>_<x|y|xy>_<category>_horizontal".
std::wstring id_of(bool outside, int variant, const wchar_t* category)
{
    // Any variant other than 1 and 2 yields "xy"; the tests pass only 3 for it. id_of(true, 2,
    // L"datum") gives "marposs_lathe_boss_y_datum_horizontal".
    const wchar_t* axes = variant == 1 ? L"x" : variant == 2 ? L"y" : L"xy";
    return std::wstring(L"marposs_lathe_") + (outside ? L"boss_" : L"bore_") + axes + L"_" + category + L"_horizontal";
}

// A circle of centre (10, 20, -5) and diameter 30.
std::shared_ptr<probing::geometry::circle> picked_circle()
{
    auto c = std::make_shared<probing::geometry::circle>();
    // Position and size go in as actual values, so a later edit shows up as a separate relative
    // part: a diameter edited to 32 reads as 30 actual and 2 relative.
    c->center.set_actual({10.0, 20.0, -5.0});
    c->diameter_actual = 30.0;
    return c;
}

// Adds a cycle that is ready for output and a way to get the controller's own work-offset records.
// Expected output can then be put together from what the controller writes instead of repeating
// its text in each test.
class MarpossDiameter : public MarpossFixture {
protected:
    // On the picked circle with the clearance height 20 (C + r = 21); `safety` switches the
    // safety distance on at 2 (S + r = 3), which the boss always has.
    template <class Cycle>
    std::shared_ptr<Cycle> on_circle(const std::wstring& id, const std::wstring& control = L"fanuc_marposs",
                                     bool safety = true)
    {
        // make() has already reported a failed creation, so the null is only passed on and the
        // caller decides whether to stop.
        auto c = make<Cycle>(id, control);
        if (!c)
            return c;
        c->set_geometry(picked_circle());
        // The pick overwrites the clearance height as well (the pick test sees 5 become 0), so the
        // 20 has to be set after this call or it would be lost.
        c->on_geometry_updated(true);
        set(c->roles.clearance_height, variant(20.0));
        // Passing false only makes sense for the bore, where the parameter starts switched off.
        if (safety)
            switch_on(c->roles.safety_distance, variant(2.0));
        return c;
    }

    // The records of the controller's own work-offset update, on a fresh writer.
    lines shift_of(const probing::probe_cycle& cycle, const variant& offset, const probing::cycle::macro_arguments& axes)
    {
        // The writer is shared with output_of, so without the restart the records of an earlier
        // output could end up in the expected lines.
        restart();
        cycle.cnc_definition()->output_work_offset_shift(writer(), true, offset, axes);
        return record_lines();
    }
};

// Walks 4 families, bore and boss, 3 variants and 2 categories, 48 cycles in all, and compares
// whole lists, so a parameter or result that is missing, extra or out of order fails.
TEST_F(MarpossDiameter, ParameterListsResultsAndIdentityByVariant)
{
    // Builds the rows that bore and boss share, in list order. They differ in the stem of the
    // image and text ids and in the state of the safety distance.
    const auto geometry = [](bool outside) {
        const std::wstring stem = outside ? L"boss_horizontal_" : L"bore_horizontal_";
        // One row is key, image, text and state: for the bore, x_axis_1st gives
        // "x_axis_1st|bore_horizontal_x1_image|bore_horizontal_x1_text|me". Rows ending in "o-"
        // are those the other tests have to switch on before use; "me" rows take effect once they
        // have a value.
        const auto p = [&](const wchar_t* key, const wchar_t* word, const wchar_t* state = L"me") {
            return std::wstring(key) + L"|" + stem + word + L"_image|" + stem + word + L"_text|" + state;
        };
        return std::vector<std::wstring>{p(L"x_axis_1st", L"x1"),
                                         p(L"y_axis_1st", L"y1"),
                                         p(L"diameter", L"diameter"),
                                         p(L"meas_height", L"z1"),
                                         p(L"safety_distance", L"safety", outside ? L"me" : L"o-"),
                                         p(L"clearance_height", L"clearance"),
                                         L"print_data|print_data_generic_image|print_data_generic_text|me"};
    };
    const std::vector<std::wstring> datum = {
        L"work_offset|workoffset_generic_image|workoffset_generic_text|me",
        L"datum_setpoint_x|datum_setpoint_x_generic_image|datum_setpoint_x_generic_text|o-",
        L"datum_setpoint_y|datum_setpoint_y_generic_image|datum_setpoint_y_generic_text|o-"};
    // Neighbouring literals without a comma join into one string, so these five literals make
    // three rows. A comma added at a line break would split a row.
    const std::vector<std::wstring> inspection = {
        L"tool_adjust_offset_number|tool_offset_number_to_be_updated_generic_image|"
        L"tool_offset_number_to_be_updated_generic_text|o-",
        L"dimension_tolerance|width_dimension_tolerance_generic_image|width_dimension_tolerance_generic_text|o-",
        L"tool_tolerance_zone_value|remaching_tolerance_value_generic_image|"
        L"remaching_tolerance_value_generic_text|me"};
    // The empty field between the two bars means that this parameter has no image id.
    const std::wstring area = L"measurement_area||marposs_lathe_measurement_area_text|o-";
    const std::wstring mode = L"feature_to_feature_mode|feature_to_feature_mode_generic_image|"
                              L"feature_to_feature_mode_generic_text|me";
    // The order counts as well as the ids, because other tests pick results by index: index 5 is
    // id 16 here, and on the boss index 13 is id 49, the first of the feature-to-feature results
    // that follow these 13.
    const std::vector<int> circle_results = {3, 6, 15, 4, 7, 16, 5, 8, 17, 35, 37, 39, 40};
    const std::vector<int> ftf_results = {49, 54, 50, 55, 51, 56, 52, 57, 53, 58, 59, 60, 61, 62};

    for (const family_row& family : families())
        for (const bool outside : {false, true})
            for (const int v : {1, 2, 3})
                for (const bool is_inspection : {false, true}) {
                    const std::wstring id = id_of(outside, v, is_inspection ? L"inspection" : L"datum");
                    const std::string where = utility::to_utf8(id + L" on " + family.control);
                    std::shared_ptr<probing::probe_cycle> c;
                    if (outside)
                        c = make<boss>(id, family.control);
                    else
                        c = make<bore>(id, family.control);
                    // Stops the whole test on a failed creation, since every check below
                    // dereferences the cycle.
                    ASSERT_TRUE(c) << where;
                    EXPECT_EQ(c->id, id) << where;
                    EXPECT_EQ(c->number, -1) << where;
                    EXPECT_EQ(c->cycle_variant, v) << where;
                    EXPECT_EQ(c->category.key, is_inspection ? L"inspection" : L"datum") << where;
                    EXPECT_EQ(c->category.orientation, 0) << where;

                    // The list runs geometry, then the rows of the category, then the measurement
                    // area, and for the boss the feature-to-feature mode at the very end.
                    std::vector<std::wstring> expected = geometry(outside);
                    const auto& middle = is_inspection ? inspection : datum;
                    expected.insert(expected.end(), middle.begin(), middle.end());
                    expected.push_back(area);
                    if (outside)
                        expected.push_back(mode);
                    EXPECT_EQ(list_of(*c), expected) << where;

                    std::vector<int> results = circle_results;
                    if (outside)
                        results.insert(results.end(), ftf_results.begin(), ftf_results.end());
                    EXPECT_EQ(result_ids(*c), results) << where;
                    // Every result starts disabled, so a cycle writes no result lines until one is
                    // enabled.
                    for (const auto& r : c->measurement_results)
                        EXPECT_FALSE(r->enabled) << where;
                    EXPECT_TRUE(c->offers_suppress_probe && c->uses_plane && c->output_after_coordinates &&
                                c->results_shown)
                        << where;
                    // The tool list and the validation belong to inspection alone; a datum cycle
                    // shows neither.
                    EXPECT_EQ(c->tool_list_shown, is_inspection) << where;
                    EXPECT_EQ(c->validation_shown, is_inspection) << where;
                    EXPECT_EQ(c->strategy().second, outside ? L"circle_od" : L"circle_id") << where;
                    EXPECT_EQ(c->picture_id(), outside ? 2005 : 2003) << where;

                    // The datum bore hides the setpoint of the axis it does not measure.
                    if (!is_inspection) {
                        // Bore variant 2 hides X, variant 1 hides Y and variant 3 shows both. The
                        // boss shows both in every variant, even when it measures a single axis.
                        EXPECT_EQ(c->find_parameter(L"datum_setpoint_x")->visible, outside || v != 2) << where;
                        EXPECT_EQ(c->find_parameter(L"datum_setpoint_y")->visible, outside || v != 1) << where;
                    }
                    for (const auto& p : c->parameters) {
                        // rfind with position 0 can match only at the start, so this is a prefix
                        // test. It skips the two setpoints, whose visibility was checked above.
                        if (p->key.rfind(L"datum_setpoint", 0) != 0) {
                            EXPECT_TRUE(p->visible) << where << " " << utility::to_utf8(p->key);
                        }
                    }
                }
    // The name lists the macros that the variant calls: both for variant 3, only O9217 for variant
    // 2. The numbers are the same on each control.
    EXPECT_EQ(make<boss>(id_of(true, 3, L"inspection"), L"haas_marposs")->display_name(),
              L"Diameter X and Y Outside 4-points (O9216 & O9217)");
    EXPECT_EQ(make<bore>(id_of(false, 2, L"datum"), L"okuma_marposs")->display_name(),
              L"Diameter Y Inside 2-points (O9217)");
}

// Follows the data both ways: a pick fills the parameters, and an edit reaches the circle only
// through the input and update handlers, not by setting the value.
TEST_F(MarpossDiameter, PickFillsTheParametersAndEditsMoveTheCircle)
{
    auto c = make<bore>(id_of(false, 1, L"datum"));
    ASSERT_TRUE(c);
    const marposs::diameter_roles& r = c->roles;
    set(r.clearance_height, variant(5.0));
    c->set_geometry(picked_circle());
    c->on_geometry_updated(true);
    EXPECT_EQ(r.x_axis_1st->value, variant(10.0));
    EXPECT_EQ(r.y_axis_1st->value, variant(20.0));
    EXPECT_EQ(r.meas_height->value, variant(-5.0));
    // The 5 set before the pick is gone: the pick replaces the clearance height too.
    EXPECT_EQ(r.clearance_height->value, variant(0.0));
    EXPECT_EQ(r.diameter->value, variant(30.0));

    // This is the circle the cycle itself holds, so edits made through the cycle can be read here.
    const auto circle = probing::geometry::as_circle(c->geometry());
    set(r.diameter, variant(32.0));
    set(r.x_axis_1st, variant(11.0));
    // The diameter and X parameters already hold new values, but the handler acts only for the key
    // it is given, and the safety distance has no counterpart on the circle, so nothing moves.
    c->on_parameter_input(9, L"safety_distance");
    EXPECT_DOUBLE_EQ(circle->diameter(), 30.0);
    EXPECT_DOUBLE_EQ(circle->center_x(), 10.0);
    // The key decides, not the index: the diameter stands at position 2 of the list and is still
    // found with 19.
    c->on_parameter_input(19, L"diameter");
    // The edit to 32 is kept as a difference, 32 - 30 = 2, and the picked size of 30 stays
    // untouched.
    EXPECT_DOUBLE_EQ(circle->diameter_relative, 2.0);
    EXPECT_DOUBLE_EQ(circle->diameter_actual, 30.0);
    c->on_parameter_input(0, L"x_axis_1st");
    EXPECT_DOUBLE_EQ(circle->center_x(), 11.0);
    set(r.meas_height, variant(-6.0));
    c->on_parameter_input(2, L"meas_height");
    EXPECT_DOUBLE_EQ(circle->center_z(), -6.0);
    set(r.y_axis_1st, variant(22.0));
    set(r.diameter, variant(29.0));
    set(r.meas_height, variant(-7.0));
    // Unlike the input handler this one applies all the parameters at once, so the three values
    // set above arrive together.
    c->on_parameters_updated();
    EXPECT_DOUBLE_EQ(circle->center_y(), 22.0);
    EXPECT_DOUBLE_EQ(circle->diameter(), 29.0);
    EXPECT_DOUBLE_EQ(circle->center_z(), -7.0);

    // A diameter beyond the range is dropped; another feature changes nothing either way.
    circle->diameter_actual = 200000.0;
    // Clearing the relative part keeps the earlier edits out of the size, so that the whole
    // diameter is 200000.
    circle->diameter_relative = 0.0;
    c->on_geometry_updated(false);
    EXPECT_EQ(r.diameter->value, variant(29.0));
    // With a ridge in place of the circle, all three handlers must leave things alone rather than
    // treat it as a circle, so X stays at 11.
    c->set_geometry(cycle_test::picked_ridge(true));
    c->on_geometry_updated(true);
    c->on_parameters_updated();
    c->on_parameter_input(0, L"x_axis_1st");
    EXPECT_EQ(r.x_axis_1st->value, variant(11.0));

    // The bore never measures relative to another feature; the boss does with a mode set.
    utility::vector_3d position;
    // The position is filled in even though the answer is false. The ridge is still the picked
    // geometry, so 11, 22 and -7 are the values of the parameters.
    EXPECT_FALSE(c->on_enabled_feature_to_feature(&position));
    EXPECT_DOUBLE_EQ(position.x(), 11.0);
    EXPECT_DOUBLE_EQ(position.y(), 22.0);
    EXPECT_DOUBLE_EQ(position.z(), -7.0);
    auto b = on_circle<boss>(id_of(true, 3, L"datum"));
    // A null position is allowed when only the answer is wanted. Without a mode the boss answers
    // false, like the bore.
    EXPECT_FALSE(b->on_enabled_feature_to_feature(nullptr));
    set(b->roles.feature_to_feature_mode, variant(2));
    EXPECT_TRUE(b->on_enabled_feature_to_feature(&position));
    EXPECT_DOUBLE_EQ(position.x(), 10.0);

    // The tool list's offset number goes where there is a tool offset.
    for (const bool outside : {false, true}) {
        std::shared_ptr<probing::probe_cycle> inspection;
        if (outside)
            inspection = make<boss>(id_of(true, 2, L"inspection"));
        else
            inspection = make<bore>(id_of(false, 2, L"inspection"));
        inspection->tool_list_tool.diameter_offset_number = 12;
        inspection->on_tool_list_tool_selected(0);
        EXPECT_EQ(inspection->find_parameter(L"tool_adjust_offset_number")->value, variant(12));
    }
    b->tool_list_tool.diameter_offset_number = 12;
    b->on_tool_list_tool_selected(0);
    // A datum cycle has no such parameter, so the selection above has to cope with its absence.
    EXPECT_FALSE(b->find_parameter(L"tool_adjust_offset_number"));
}

TEST_F(MarpossDiameter, TouchesAtTheAnglesOfTheVariant)
{
    // Equal clearance and measuring heights: no moves.
    auto flat = make<boss>(id_of(true, 1, L"datum"));
    toolpath none = builder();
    // This boss has neither a picked circle nor the heights of on_circle, so its two heights are
    // still equal. It must return false and leave the section empty.
    EXPECT_FALSE(flat->on_generate_toolpath(none));
    EXPECT_TRUE(none.sections.back().entities.empty());

    // r = 1: with the safety distance 2 the approach is 3; the bore without it feeds from
    // 0.49 x 30 = 14.7 inside the radius, down over the centre.
    const struct {
        bool outside;
        int variant;
        bool safety;
        // In touching order: the X pair 0 and 180 comes first, then the Y pair 90 and -90. Variant
        // 3 is the two pairs in a row.
        std::vector<double> angles;
        double approach;
    } rows[] = {{false, 1, false, {0, 180}, 14.7},
                {false, 2, true, {90, -90}, 3.0},
                {false, 3, false, {0, 180, 90, -90}, 14.7},
                {true, 1, true, {0, 180}, 3.0},
                {true, 2, true, {90, -90}, 3.0},
                {true, 3, true, {0, 180, 90, -90}, 3.0}};
    for (const auto& row : rows) {
        const std::wstring id = id_of(row.outside, row.variant, L"inspection");
        std::shared_ptr<probing::probe_cycle> c;
        if (row.outside)
            c = on_circle<boss>(id);
        else
            c = on_circle<bore>(id, L"fanuc_marposs", row.safety);
        ASSERT_TRUE(c);
        // A new path for each row, since moves add up in the section and would mix with those of
        // the row before.
        toolpath path = builder();
        ASSERT_TRUE(c->on_generate_toolpath(path)) << utility::to_utf8(id);
        SCOPED_TRACE(utility::to_utf8(id));
        // The expected moves come from the same builder, so what is tested is the arguments the
        // cycle passes to it: centre, diameter, angles, approach, and the height 20 + 1 = 21.
        heidenhain_test::expect_same_moves(path.sections.back(), heidenhain_test::expected_moves([&](toolpath& t) {
            return t.measure_circle({10, 20, -5}, 30.0, row.angles, row.approach, 21.0, !row.safety, row.outside,
                                    true, false);
        }));
    }
}

TEST_F(MarpossDiameter, TheFrameMovesTheCentreAndTheHeights)
{
    for (const bool outside : {false, true}) {
        std::shared_ptr<probing::probe_cycle> c;
        if (outside)
            c = on_circle<boss>(id_of(true, 1, L"datum"));
        else
            c = on_circle<bore>(id_of(false, 1, L"datum"));
        // The offset is added before the turn: (10 + 1, 20 + 2) = (11, 22) becomes (-22, 11).
        // Turning first would give (-20, 10) and then (-19, 12).
        c->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
        c->tool_plane_rotation = 90.0;
        // The moved values are written back into the cycle's own parameters, where the checks
        // below read them.
        EXPECT_TRUE(c->on_prepare_output());
        // (11, 22) turned a quarter counter-clockwise.
        EXPECT_NEAR(c->find_parameter(L"x_axis_1st")->value.to_double(), -22.0, 1e-9);
        EXPECT_NEAR(c->find_parameter(L"y_axis_1st")->value.to_double(), 11.0, 1e-9);
        // The turn is about Z, so the heights only take the offset: -5 + 3 = -2 and 20 + 3 = 23.
        // The diameter depends on neither.
        EXPECT_DOUBLE_EQ(c->find_parameter(L"meas_height")->value.to_double(), -2.0);
        EXPECT_DOUBLE_EQ(c->find_parameter(L"clearance_height")->value.to_double(), 23.0);
        EXPECT_DOUBLE_EQ(c->find_parameter(L"diameter")->value.to_double(), 30.0);
    }
    // Checked before the tilted case because the boxes add up; only then does the count of 1 below
    // belong to the 30 degree turn.
    EXPECT_TRUE(win32::message_boxes().empty());
    // Off the quarter turns the circle is still touched, with the alignment box.
    auto tilted = on_circle<bore>(id_of(false, 1, L"datum"));
    tilted->tool_plane_rotation = 30.0;
    EXPECT_TRUE(tilted->on_prepare_output());
    EXPECT_EQ(win32::message_boxes().size(), 1u);
}

TEST_F(MarpossDiameter, CallsByVariantAndSafetyDistance)
{
    // The inspection bore of variant 1 without its safety distance: down to the height, S3
    // and no I or R word; U for the dimension tolerance.
    auto b = on_circle<bore>(id_of(false, 1, L"inspection"), L"fanuc_marposs", false);
    ASSERT_TRUE(b);
    switch_on(b->roles.dimension_tolerance, variant(0.1));
    // The two flags add the P9209 and P9210 calls around the cycle, which the default output
    // leaves out. Z21 is the clearance height 20 plus the radius 1.
    EXPECT_EQ(output_of(*b, true, true),
              (lines{"N G65 P9209", "N G65 P9011 X10. Y20. Z21. F2000.", "N G65 P9011 Z-5. F2000.",
                     "G65 P9216 D30. S3. U0.1", "N G65 P9011 Z21. F2000.", "N G65 P9210"}));
    // With it: S1, the height in I (mazak K), R = -(S + r); T and Q in the Part's order.
    switch_on(b->roles.safety_distance, variant(2.0));
    switch_on(b->roles.tool_adjust_offset_number, variant(4));
    set(b->roles.print_data, variant(1));
    // T4 is the tool offset number and Q1 the print data. There is no W word, which the datum
    // calls below take from the work offset.
    EXPECT_EQ(output_of(*b), (lines{"N G65 P9011 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. I-5. U0.1 R-3. T4. Q1.",
                                    "N G65 P9011 Z21. F2000."}));

    // Variant 3: the second call of 9217 carries no S.
    const struct {
        // The same boss on each control: haas moves with 9211 where the others use 9011, mazak
        // gives the height in K, and okuma writes CALL O with its own word names, some of them
        // without the decimal point.
        const wchar_t* control;
        lines expected;
    } rows[] = {
        {L"fanuc_marposs",
         {"N G65 P9011 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. I-5. R-3. W1.", "G65 P9217 D30. I-5. R-3. W1.",
          "N G65 P9011 Z21. F2000."}},
        {L"mazak_marposs",
         {"N G65 P9011 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. K-5. R-3. W1.", "G65 P9217 D30. K-5. R-3. W1.",
          "N G65 P9011 Z21. F2000."}},
        {L"haas_marposs",
         {"N G65 P9211 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. I-5. R-3. W1.", "G65 P9217 D30. I-5. R-3. W1.",
          "N G65 P9211 Z21. F2000."}},
        {L"okuma_marposs",
         {"N CALL O9011 RENX=10. RENY=20. RENZ=21. RENF=2000.", "CALL O9216 REND=30. PS=1. PI=-5. PR=-3. PW=1",
          "CALL O9217 REND=30. PI=-5. PR=-3. PW=1", "N CALL O9011 RENZ=21. RENF=2000."}},
    };
    for (const auto& row : rows) {
        auto c = on_circle<boss>(id_of(true, 3, L"datum"), row.control);
        ASSERT_TRUE(c);
        EXPECT_EQ(output_of(*c), row.expected) << utility::to_utf8(row.control);
    }
}

TEST_F(MarpossDiameter, WorkOffsetShiftByBothSetpoints)
{
    auto c = on_circle<boss>(id_of(true, 3, L"datum"));
    ASSERT_TRUE(c);
    const lines plain = output_of(*c);
    // The four lines are the approach, one call for each axis and the retract. Any line beyond
    // them in this test comes from the work-offset update.
    ASSERT_EQ(plain.size(), 4u);
    // A work offset with both setpoints off: no update.
    EXPECT_EQ(output_of(*c), plain);

    // The axis words as the cycle should hand them over, already formatted; the controller then
    // turns them into the expected records.
    probing::cycle::macro_arguments none, x5, y5, both;
    probing::cycle::add_macro_argument(x5, 'X', L"5.");
    probing::cycle::add_macro_argument(y5, 'Y', L"5.");
    probing::cycle::add_macro_argument(both, 'X', L"1.5");
    probing::cycle::add_macro_argument(both, 'Y', L"-2.");
    const lines update_none = shift_of(*c, variant(1), none);
    const lines update_x5 = shift_of(*c, variant(1), x5);
    const lines update_y5 = shift_of(*c, variant(1), y5);
    const lines update_both = shift_of(*c, variant(1), both);
    // Ties one update to literal text, so the comparisons below cannot pass on empty records. G91
    // makes the shift incremental and G90 goes back to absolute.
    ASSERT_EQ(update_x5, (lines{"N G91 G10 L2 P1 X5.", "N G90"}));

    // X on at 0: the controller is called with no axis at all.
    switch_on(c->roles.datum_setpoint_x, variant(0.0));
    // A setpoint of 0 yields no axis word, but being switched on is enough to call for the update.
    EXPECT_EQ(output_of(*c), joined({plain, update_none}));
    set(c->roles.datum_setpoint_x, variant(5.0));
    EXPECT_EQ(output_of(*c), joined({plain, update_x5}));
    // A quarter turn of the output turns (5, 0) into (0, 5).
    c->tool_plane_rotation = 90.0;
    // The calls still say X10. Y20., so in this output the turn reaches only the shift.
    EXPECT_EQ(output_of(*c), joined({plain, update_y5}));
    // Without this reset the next pair (1.5, -2) would be turned into (2, 1.5) and would not match
    // update_both.
    c->tool_plane_rotation = 0.0;
    set(c->roles.datum_setpoint_x, variant(1.5));
    switch_on(c->roles.datum_setpoint_y, variant(-2.0));
    EXPECT_EQ(output_of(*c), joined({plain, update_both}));
    // Without a work offset there is nothing to update.
    c->roles.work_offset->value = variant();
    // Both setpoints are still on, so it is the empty work offset alone that stops the update.
    EXPECT_EQ(output_of(*c).size(), 4u);

    // The datum bore of variant 1 shifts by its X setpoint alone.
    auto b = on_circle<bore>(id_of(false, 1, L"datum"));
    switch_on(b->roles.datum_setpoint_x, variant(5.0));
    EXPECT_EQ(output_of(*b), (lines{"N G65 P9011 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. I-5. R-3. W1.",
                                    "N G65 P9011 Z21. F2000.", "N G91 G10 L2 P1 X5.", "N G90"}));
}

// For each control the branch must appear only with the validation active and an action chosen;
// either one alone has to leave the output as it was.
TEST_F(MarpossDiameter, ToleranceBranchOnTheSizeErrorAndResults)
{
    for (const size_error_row& r : size_error_rows()) {
        // The version selects the haas variable, #10193 for NGC and #193 without one. It is set
        // before the cycle is made, so both creation and output see it.
        settings().post.control_version = r.version;
        for (const bool outside : {false, true}) {
            std::shared_ptr<probing::probe_cycle> c;
            if (outside)
                c = on_circle<boss>(id_of(true, 1, L"inspection"), r.control);
            else
                c = on_circle<bore>(id_of(false, 1, L"inspection"), r.control);
            ASSERT_TRUE(c);
            set(c->find_parameter(L"tool_tolerance_zone_value"), variant(0.05));
            const lines plain = output_of(*c);
            ASSERT_EQ(plain.size(), 3u) << utility::to_utf8(r.control);
            // Switched on without an action: no branch either.
            c->validation.active = true;
            EXPECT_EQ(output_of(*c), plain);
            // An action with the validation switched off writes no branch.
            c->validation.entries[0].action = 1;
            c->validation.active = false;
            EXPECT_EQ(output_of(*c), plain);
            c->validation.active = true;
            // The zone value 0.05 is used on both sides of zero: an error of 0.06 meets the first
            // condition, -0.06 the second, and 0.03 neither.
            const lines branch = branch_of(*c, std::wstring(L"[") + r.variable + L" GT 0.05]",
                                           std::wstring(L"[") + r.variable + L" LT -0.05]");
            // An empty branch would make the joined lines equal to the plain ones, and the
            // comparison below would prove nothing.
            ASSERT_FALSE(branch.empty());
            EXPECT_EQ(output_of(*c), joined({plain, branch})) << utility::to_utf8(r.control);
        }
    }
    // Back to no version, so the cycle made below does not run under the last row's setting.
    settings().post.control_version = L"";

    // The enabled results write their lines after the branch; the others only get variables.
    auto c = on_circle<bore>(id_of(false, 2, L"datum"));
    c->measurement_results[5]->enabled = true;
    // The value is the variable that receives the result; it becomes the left side of the
    // assignment in the last line.
    c->measurement_results[5]->value = variant(L"#601");
    const lines out = output_of(*c);
    ASSERT_EQ(out.size(), 4u);
    // On its own the 9217 call does carry S1. It goes without S only as the second call of variant
    // 3.
    EXPECT_EQ(out[1], "G65 P9217 D30. S1. I-5. R-3. W1.");
    // The right side is read from the result after output_of has run, because the output is what
    // assigns the variable.
    EXPECT_EQ(out.back(), "N #601 = " + utility::to_utf8(c->measurement_results[5]->output) + " (ACTUAL: DIAMETER)");
    // This result was never enabled, so it has a variable but no line among the four.
    EXPECT_FALSE(c->measurement_results[3]->output.empty());
}

TEST_F(MarpossDiameter, BossFeatureToFeatureCallAndLine)
{
    auto c = on_circle<boss>(id_of(true, 1, L"datum"));
    ASSERT_TRUE(c);
    // The reference point of the increments: 10 - 4 = 6 in X and 20 - 8 = 12 in Y. The false says
    // that it is not itself measured relative to another feature.
    const auto previous = std::make_shared<positioned_cycle>(utility::vector_3d(4.0, 8.0, -5.0), false);
    c->reference_cycle = previous;
    const lines plain = {"N G65 P9011 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. I-5. R-3. W1.",
                         "N G65 P9011 Z21. F2000."};
    // Mode 0: nothing of it.
    EXPECT_EQ(output_of(*c), plain);

    // Mode 1 (horizontal): the call first, then the line of the increments (6, 12) with the
    // boss's work offset, and the enabled feature-to-feature result.
    set(c->roles.feature_to_feature_mode, variant(1));
    // Index 13 is the first result after the 13 that the bore has too, so it exists only on the
    // boss.
    c->measurement_results[13]->enabled = true;
    c->measurement_results[13]->value = variant(L"#610");
    EXPECT_EQ(output_of(*c), joined({{"N G65 P9834"}, plain,
                                     {"N G65 P9834 X6. Y12. W1.", "N #610 = #135 (FEATURE TO FEATURE ACTUAL: INCREMENTAL X)"}}));
    // Mode 2: the angle atan(12 / 6) = 63.4349 and the distance sqrt(180) = 13.4164, with Q.
    set(c->roles.feature_to_feature_mode, variant(2));
    set(c->roles.print_data, variant(2));
    // The print data shows up twice: as Q2 on the measuring call here and again on the closing
    // 9834 line.
    const lines with_print = {"N G65 P9011 X10. Y20. Z21. F2000.", "G65 P9216 D30. S1. I-5. R-3. W1. Q2.",
                              "N G65 P9011 Z21. F2000."};
    EXPECT_EQ(output_of(*c),
              joined({{"N G65 P9834"}, with_print,
                      {"N G65 P9834 A63.4349 D13.4164 W1. Q2.", "N #610 = #135 (FEATURE TO FEATURE ACTUAL: INCREMENTAL X)"}}));

    // Haas calls 9318; a previous feature measured relative to its own writes nothing.
    auto h = on_circle<boss>(id_of(true, 2, L"inspection"), L"haas_marposs");
    h->reference_cycle = previous;
    set(h->roles.feature_to_feature_mode, variant(1));
    const lines haas = output_of(*h);
    // Five lines: the opening 9318, the approach, the measuring call, the retract and the closing
    // 9318.
    ASSERT_EQ(haas.size(), 5u);
    EXPECT_EQ(haas.front(), "N G65 P9318");
    EXPECT_EQ(haas[2], "G65 P9217 D30. S1. I-5. R-3.");
    // The increments match those on fanuc, but an inspection has no work offset and so no W word.
    EXPECT_EQ(haas.back(), "N G65 P9318 X6. Y12.");
    set(c->roles.feature_to_feature_mode, variant(1));
    // With a mode set the boss answers true, so here it serves as a reference that is itself
    // measured relative to another feature.
    c->reference_cycle = c;
    // Both 9834 lines are gone and so is the #610 line, although its result is still enabled. Q2
    // stays, because the print data is still 2.
    EXPECT_EQ(output_of(*c), with_print);
}

}  // namespace marposs_diameter_test
