// The 4th-axis cycle: two Z touches along X or Y, the macro turns their heights into the angle
// of the rotary axis.
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include "app/translator.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "utility/format.h"
#include "probing/extensions/renishaw/cycles/measure_4th_axis.h"

namespace renishaw_4th_axis_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_4th_axis;
using axis_ptr = std::shared_ptr<measure_4th_axis>;

// Builds a fully parameterised cycle for each test through along(); the touch distance of 100, the
// midpoint 60 and the heights 25 and 0 in the expected outputs below all follow from the values
// set here, so changing one of them changes those strings too.
class Renishaw4thAxis : public RenishawCycleFixture {
protected:
    // X variant: X 10 and 110 at Y 20; Y variant: Y 10 and 110 at X 20. Height 0, clearance
    // 25, safety 4, work offset G54 in alignment.
    axis_ptr along(const std::wstring& key, const std::wstring& control = L"fanuc_renishaw")
    {
        auto cycle = make<measure_4th_axis>(key, control);
        // A cycle that could not be made is handed back as null before any parameter is touched.
        if (!cycle)
            return cycle;
        // The two touches differ only in the axis they run along, so the other axis has a single
        // coordinate, held in its first_ parameter: first_y for X, first_x for Y.
        if (cycle->is_x_axis()) {
            set(cycle->first_x, 10.0);
            set(cycle->second_x, 110.0);
            set(cycle->first_y, 20.0);
        } else {
            set(cycle->first_y, 10.0);
            set(cycle->second_y, 110.0);
            set(cycle->first_x, 20.0);
        }
        set(cycle->meas_height, 0.0);
        set(cycle->clearance_height, 25.0);
        set(cycle->safety_distance, 4.0);
        // work_offset is null in the inspection variants. In alignment the 1 comes out as the S1.
        // word of the call.
        if (cycle->work_offset)
            set(cycle->work_offset, 1);
        return cycle;
    }
};

const std::vector<std::wstring> common_rows = {meas_height_row, safety_row(false), clearance_row, overtravel_row,
                                               print_row};
// The tolerance and center rows occur in both categories but with different flags, "o-a" here and
// "o-" for inspection, so they cannot move into common_rows.
const std::vector<std::wstring> alignment_rows = {work_offset_row, angle_tolerance_row(L"o-a"),
                                                  dimension_row(L"dimension_tolerance", L"o-a"), center_row(L"o-a")};
// The vector type is spelled out because a bare brace list cannot be the left operand of +.
const std::vector<std::wstring> inspection_rows = std::vector<std::wstring>{angle_tolerance_row(L"o-"),
                                                                            dimension_row(L"dimension_tolerance", L"o-"),
                                                                            center_row(L"o-"), mode_row} +
                                                  f2f_rows;

// Rows that lead the parameter list. The order counts, since the list is compared as a whole: the
// shared coordinate first, then the two touch positions, then the rotary axis. The O9817 and O9818
// in the ids belong to the X and Y variant and stay the same whatever program number a control
// calls.
std::vector<std::wstring> variant_rows(bool x)
{
    if (x)
        return {L"y_axis|IDB_TCH_O9817_y_axis|O9817-y-axis|me", L"x_axis_1st|IDB_TCH_O9817_1st_x|O9817-1st-x|me",
                L"x_axis_2nd|IDB_TCH_O9817_2nd_x|O9817-2nd-x|me",
                L"rotary_axis_name|IDB_TCH_rotary_axis_name_generic|rotary-name-generic|me",
                L"rotary_axis_position|IDB_TCH_O9817_rotary_axis_position|O9817-rotary-axis-position|o-"};
    return {L"x_axis|IDB_TCH_O9818_x_axis|O9818-x-axis|me", L"y_axis_1st|IDB_TCH_O9818_1st_y|O9818-1st-y|me",
            L"y_axis_2nd|IDB_TCH_O9818_2nd_y|O9818-2nd-y|me",
            L"rotary_axis_name|IDB_TCH_rotary_axis_name_generic|rotary-name-generic|me",
            L"rotary_axis_position|IDB_TCH_O9818_rotary_axis_position|O9818-rotary-axis-position|o-"};
}

TEST_F(Renishaw4thAxis, ListsByVariantAndCategory)
{
    // Result ids are compared in order; inspection has these seven first and the
    // feature-to-feature ids appended after them.
    const std::vector<int> results = {28, 29, 30, 39, 40, 46, 47};
    const std::vector<int> f2f = {56, 61, 57, 62, 58, 63, 59, 64, 60, 65, 66, 67, 68, 69};
    // rotary_axis is the expected default of rotary_axis_name: 1 when the touches run along X, 0
    // when they run along Y. Alignment and inspection do not differ in it.
    const struct {
        const wchar_t* key;
        bool x;
        bool alignment;
        int rotary_axis;
    } rows[] = {{L"renishaw_4th_axis_x_alignment", true, true, 1},
                {L"renishaw_4th_axis_y_alignment", false, true, 0},
                {L"renishaw_4th_axis_x_inspection", true, false, 1},
                {L"renishaw_4th_axis_y_inspection", false, false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.key));
        auto cycle = make<measure_4th_axis>(row.key);
        // The checks below dereference the cycle, so a null one has to end the test here.
        ASSERT_TRUE(cycle);
        EXPECT_EQ(cycle->is_x_axis(), row.x);
        EXPECT_EQ(list_of(*cycle), variant_rows(row.x) + common_rows + (row.alignment ? alignment_rows : inspection_rows));
        EXPECT_EQ(result_ids(*cycle), row.alignment ? results : results + f2f);
        EXPECT_EQ(cycle->rotary_axis_name->value, variant(row.rotary_axis));
        EXPECT_FALSE(cycle->tool_list_shown || cycle->validation_shown);
        EXPECT_TRUE(cycle->goto_option_shown && cycle->results_shown);
        EXPECT_EQ(cycle->create_instance()->number, cycle->number);
    }
}

TEST_F(Renishaw4thAxis, EnglishHelpTexts)
{
    // The keys are the help keys from the third field of the parameter rows, plus one cycle title
    // as the last entry.
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"O9817-y-axis", L"Y-axis position of probed points"},
        {L"O9817-1st-x", L"First probe position in X-axis"},
        {L"O9817-2nd-x", L"Second probe position in X-axis"},
        {L"O9818-x-axis", L"X-axis position of probed points"},
        {L"O9818-1st-y", L"First probe position in Y-axis"},
        {L"O9818-2nd-y", L"Second probe position in Y-axis"},
        {L"rotary-name-generic", L"Rotary axis name to be updated"},
        {L"O9817-rotary-axis-position", L"Prepositioned angle of B-axis rotary"},
        {L"O9818-rotary-axis-position", L"Prepositioned angle of A-axis rotary"},
        {L"angle-tolerance-generic", L"The bilateral angular dimension tolerance of the surface"},
        {L"feature-to-feature-mode-generic",
         L"Calculates the distance or distance/angle from previous probed feature to current probed feature"},
        {L"Cycle 4th Axis Y Measurement (O9818)",
         L"4th Axis Y Measurement measures at two Z-axis positions along the Y-axis to find the angular position of "
         L"the feature for a A-axis rotary"},
    };
    for (const auto& [key, text] : texts)
        EXPECT_EQ(probing::translate(key), text) << utility::to_utf8(key);
}

TEST_F(Renishaw4thAxis, TheLineIsLoweredToItsLowerEnd)
{
    // The starting heights matter: clearance lies 25 above the measuring height, and that gap must
    // survive when the height is taken over from the line.
    auto x = make<measure_4th_axis>(L"renishaw_4th_axis_x_alignment");
    set(x->clearance_height, 25.0);
    set(x->meas_height, 0.0);
    auto line = std::make_shared<probing::geometry::line>();
    // The ends differ in Y (20 and 24) and in Z (5 and 3), so the checks can tell which end each
    // parameter is taken from.
    line->set_start_actual(10, 20, 5);
    line->set_end_actual(110, 24, 3);
    x->set_geometry(line);
    x->on_geometry_updated(true);
    EXPECT_EQ(x->first_x->value, variant(10.0));
    // The shared Y comes from the start point; the 24 of the end point is not used.
    EXPECT_EQ(x->first_y->value, variant(20.0));
    EXPECT_EQ(x->second_x->value, variant(110.0));
    EXPECT_EQ(x->meas_height->value, variant(3.0));
    // Clearance moves along with the measuring height: 3 + 25 = 28.
    EXPECT_EQ(x->clearance_height->value, variant(28.0));
    // The line is shifted, not levelled. Its middle drops from 4 to the lower end's 3, and the
    // start goes down by the same 1, from 5 to 4, so the tilt is kept.
    EXPECT_DOUBLE_EQ(line->mid_z(), 3.0);
    EXPECT_DOUBLE_EQ(line->start_z(), 4.0);
    // A later update keeps the height: the line does not sink further.
    x->on_geometry_updated(false);
    // The lower end now lies at 2, so lowering once more would give a height of 2 and a clearance
    // of 27. Passing false must prevent that.
    EXPECT_EQ(x->meas_height->value, variant(3.0));
    EXPECT_EQ(x->clearance_height->value, variant(28.0));
    EXPECT_DOUBLE_EQ(line->mid_z(), 3.0);

    // One Y position serves both ends.
    set(x->first_y, 30.0);
    // The opposite direction: an edited parameter is written back to the line. The ends stood at Y
    // 20 and 24 before, and both must take the 30.
    x->on_parameter_input(31, L"y_axis");
    EXPECT_DOUBLE_EQ(line->start_y(), 30.0);
    EXPECT_DOUBLE_EQ(line->end_y(), 30.0);
    set(x->second_x, 90.0);
    set(x->meas_height, 1.0);
    // Writes the parameters back together, without naming one: the end follows second_x, and the
    // middle of the line goes to the measuring height.
    x->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line->end_x(), 90.0);
    EXPECT_DOUBLE_EQ(line->mid_z(), 1.0);

    auto y = make<measure_4th_axis>(L"renishaw_4th_axis_y_inspection");
    // This line is level at Z 0, so only the assignment of the axes is tested: X is now the shared
    // coordinate and comes from the start, 10 rather than 12.
    auto along_y = std::make_shared<probing::geometry::line>();
    along_y->set_start_actual(10, 20, 0);
    along_y->set_end_actual(12, 80, 0);
    y->set_geometry(along_y);
    y->on_geometry_updated(true);
    EXPECT_EQ(y->first_x->value, variant(10.0));
    EXPECT_EQ(y->first_y->value, variant(20.0));
    EXPECT_EQ(y->second_y->value, variant(80.0));
    set(y->first_x, 15.0);
    // Mirror of the Y edit above: the single X is written to both ends.
    y->on_parameter_input(30, L"x_axis");
    EXPECT_DOUBLE_EQ(along_y->start_x(), 15.0);
    EXPECT_DOUBLE_EQ(along_y->end_x(), 15.0);
}

TEST_F(Renishaw4thAxis, ToolpathTouchesDownAtBothPoints)
{
    auto cycle = along(L"renishaw_4th_axis_x_inspection");
    // The path starts and ends over the midpoint, (10 + 110) / 2 = 60. Its heights are 3 larger
    // than the parameters: clearance 25 gives 28 and safety distance 4 gives 7, whereas the posted
    // code has the plain Z25.
    expect_moves_of(*cycle, [](toolpath& t) {
        utility::vector_3d down(0, 0, -1);
        t.add_rapid({60, 20, 28});
        t.measure_point({10, 20, 0}, down, 7, 28);
        t.measure_point({110, 20, 0}, down, 7, 28);
        return t.add_rapid({60, 20, 28});
    });
    set(cycle->clearance_height, 0.0);
    // With clearance equal to the measuring height of 0 there is no room to come down from, and no
    // path is drawn.
    expect_no_toolpath(*cycle);
}

TEST_F(Renishaw4thAxis, CallsOfBothVariantsOnEveryControl)
{
    // X100. and Y100. are the distance between the touches, 110 - 10, not a target position. K is
    // 2 along X and 1 along Y. The Haas and Doosan rows have no K and tell the axes apart by
    // program number alone; the Milltronics and Giddings & Lewis rows use both.
    const struct {
        const wchar_t* control;
        const char* x_call;
        const char* y_call;
    } rows[] = {
        {L"Brother renishaw", "N G65 P8818 X100. Z0. K2.", "N G65 P8818 Y100. Z0. K1."},
        {L"fanuc_renishaw", "N G65 P9818 X100. Z0. K2.", "N G65 P9818 Y100. Z0. K1."},
        {L"milltronics_renishaw", "N G65 P9817 X100. Z0. K2.", "N G65 P9818 Y100. Z0. K1."},
        {L"giddingslewis_renishaw", "N G65 P9817 X100. Z0. K2.", "N G65 P9818 Y100. Z0. K1."},
        {L"hurco_renishaw", "N G65 P9818 X100. Z0. K2.", "N G65 P9818 Y100. Z0. K1."},
        {L"haas_renishaw", "N G65 P9817 X100. Z0.", "N G65 P9818 Y100. Z0."},
        {L"mazak_renishaw", "N G65 P9818 X100. Z0. K2.", "N G65 P9818 Y100. Z0. K1."},
        {L"okuma_renishaw", "N CALL O9818 PX=100. PZ=0. PK=2.", "N CALL O9818 PY=100. PZ=0. PK=1."},
        {L"doosan_renishaw", "N M165 P9817 X100. Z0.", "N M165 P9818 Y100. Z0."},
        {L"matsuura_renishaw", "N G65 P9518 X100. Z0. K2.", "N G65 P9518 Y100. Z0. K1."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(utility::to_utf8(row.control));
        const lines x = output_of(*along(L"renishaw_4th_axis_x_inspection", row.control));
        // Approach, call and retract make three lines, and the call is the middle one. The size is
        // asserted first because x[1] would otherwise read past a shorter output.
        ASSERT_EQ(x.size(), 3u);
        EXPECT_EQ(x[1], row.x_call);
        const lines y = output_of(*along(L"renishaw_4th_axis_y_inspection", row.control));
        ASSERT_EQ(y.size(), 3u);
        EXPECT_EQ(y[1], row.y_call);
    }
}

TEST_F(Renishaw4thAxis, WholeOutputOfBothVariants)
{
    EXPECT_EQ(output_of(*along(L"renishaw_4th_axis_x_alignment")),
              (lines{"N G65 P9810 X60. Y20. Z25. F2000.", "N G65 P9818 X100. Z0. K2. S1.", "N G65 P9810 Z25."}));
    // Touches given in reverse order produce the same code: the distance is written without a sign
    // and the midpoint stays at X 60.
    auto swapped = along(L"renishaw_4th_axis_x_alignment");
    set(swapped->first_x, 110.0);
    set(swapped->second_x, 10.0);
    EXPECT_EQ(output_of(*swapped),
              (lines{"N G65 P9810 X60. Y20. Z25. F2000.", "N G65 P9818 X100. Z0. K2. S1.", "N G65 P9810 Z25."}));
    auto y = along(L"renishaw_4th_axis_y_alignment", L"doosan_renishaw");
    // The angle tolerance appears as H0.5, the overtravel as Q3. and the print option as W2.; the
    // dimension and center tolerances, though switched on, add no word to this call.
    switch_on(y->angle_tolerance, 0.5);
    switch_on(y->dimension_tolerance, 0.1);
    switch_on(y->center_tolerance, 0.2);
    switch_on(y->probe_overtravel, 3.0);
    set(y->print_data, 2);
    EXPECT_EQ(output_of(*y), (lines{"N M165 P9810 X20. Y60. Z25. F2000.", "N M165 P9818 Y100. Z0. S1. H0.5 Q3. W2.",
                                    "N M165 P9810 Z25."}));
}

TEST_F(Renishaw4thAxis, PrePositioningBeforeProbeOn)
{
    auto cycle = along(L"renishaw_4th_axis_x_alignment");
    switch_on(cycle->rotary_axis_position, 90.0);
    set(cycle->rotary_axis_name, 2);
    // The rotary move has to come out ahead of the P9832 line. Name value 2 gives the letter C,
    // yet K stays 2 as with the default name, because K follows the touch direction and not the
    // chosen rotary axis.
    EXPECT_EQ(output_of(*cycle, true, true),
              (lines{"N G0 C90.", "N G65 P9832", "N G65 P9810 X60. Y20. Z25. F2000.", "N G65 P9818 X100. Z0. K2. S1.",
                     "N G65 P9810 Z25.", "N G65 P9833"}));
    // The name is left at its default here; 0 in the Y variant gives the letter A.
    auto okuma = along(L"renishaw_4th_axis_y_inspection", L"okuma_renishaw");
    switch_on(okuma->rotary_axis_position, 45.5);
    EXPECT_EQ(output_of(*okuma)[0], "N G0 A45.5");
    // Switched off, the rotary axis name is written nowhere.
    cycle->rotary_axis_position->enabled = false;
    // The angle 90 and the name C are still stored in the cycle; clearing enabled alone must
    // remove the line.
    const lines off = output_of(*cycle);
    ASSERT_EQ(off.size(), 3u);
    EXPECT_EQ(off[0], "N G65 P9810 X60. Y20. Z25. F2000.");
}

TEST_F(Renishaw4thAxis, ResultsBoundInAlignmentOnly)
{
    // The same result is switched on in both categories, so any difference in the output comes
    // from the category alone.
    for (const wchar_t* key : {L"renishaw_4th_axis_x_alignment", L"renishaw_4th_axis_x_inspection"}) {
        SCOPED_TRACE(utility::to_utf8(key));
        auto cycle = along(key);
        auto result = cycle->find_measurement_result(L"angle_error");
        result->enabled = true;
        result->value = variant(L"#600");
        const lines out = output_of(*cycle);
        // Only alignment cycles own a work_offset, so the pointer serves to tell the categories
        // apart.
        const bool alignment = cycle->work_offset != nullptr;
        // The assignment to #600 is a fourth line, written after the retract; inspection keeps its
        // three lines even with the result enabled.
        ASSERT_EQ(out.size(), alignment ? 4u : 3u);
        if (alignment) {
            EXPECT_EQ(out[3], "N #600 = #144 (ANGLE ERROR)");
        }
        // Read after output_of, since the result's own output text is filled while the cycle is
        // posted.
        EXPECT_EQ(result->output.empty(), !alignment);
    }
}

TEST_F(Renishaw4thAxis, AnyTurnOfThePlaneIsRefused)
{
    // A small angle, a quarter turn and a negative half turn: the size of the rotation makes no
    // difference.
    for (const double rotation : {0.5, 90.0, -180.0}) {
        SCOPED_TRACE(rotation);
        // Emptied on each pass, so that the check at the end of the loop sees only boxes raised by
        // this cycle.
        win32::clear_message_boxes();
        auto cycle = along(L"renishaw_4th_axis_x_alignment");
        cycle->tool_plane_rotation = rotation;
        // Refused by name; the posting's box shows the reason.
        EXPECT_FALSE(cycle->on_prepare_output());
        // %g writes the angle without trailing zeros, as 0.5, 90 and -180, and the text must match
        // exactly.
        EXPECT_EQ(cycle->frame_refusal,
                  utility::format(L"the plane's turn of %g degrees takes the touches of its rotary axis alignment "
                                  L"out of the plane they were set in",
                                  rotation));
        EXPECT_TRUE(win32::message_boxes().empty());
    }
    // Both axis factors -1 are the half turn.
    auto mirrored = along(L"renishaw_4th_axis_y_alignment");
    // Negating X and Y together turns the plane by 180 degrees without tool_plane_rotation being
    // set, so this way in needs a refusal of its own, worded with the factors instead of an angle.
    mirrored->post_factors = {-1.0, -1.0, 1.0};
    EXPECT_FALSE(mirrored->on_prepare_output());
    EXPECT_EQ(mirrored->frame_refusal, L"the axis factors X -1 and Y -1 take the touches of its rotary axis alignment out "
                                       L"of the plane they were set in");

    auto shifted = along(L"renishaw_4th_axis_y_alignment");
    // A pure shift is accepted, as it leaves the touch direction alone. X 20 + 5 = 25, the
    // midpoint Y 60 - 10 = 50, clearance 25 + 2 = 27 and height 0 + 2 = 2, while the distance
    // stays 100.
    shifted->tool_plane_offset = utility::vector_3d(5.0, -10.0, 2.0);
    EXPECT_TRUE(shifted->on_prepare_output());
    EXPECT_EQ(output_of(*shifted),
              (lines{"N G65 P9810 X25. Y50. Z27. F2000.", "N G65 P9818 Y100. Z2. K1. S1.", "N G65 P9810 Z27."}));
}

TEST_F(Renishaw4thAxis, PositionIsTheSecondTouchPoint)
{
    auto x = along(L"renishaw_4th_axis_x_inspection");
    utility::vector_3d position;
    // The return value tells whether a feature-to-feature mode is set. The position is filled in
    // even when the answer is false.
    EXPECT_FALSE(x->on_enabled_feature_to_feature(&position));
    EXPECT_TRUE(position == utility::vector_3d(110, 20, 0));
    set(x->feature_to_feature_mode, 9);
    // Called without a position, so the argument is optional and the mode alone decides the
    // answer.
    EXPECT_TRUE(x->on_enabled_feature_to_feature());
    auto y = along(L"renishaw_4th_axis_y_alignment");
    // Alignment lists no mode parameter, yet it still reports its second touch, here at Y 110.
    EXPECT_FALSE(y->on_enabled_feature_to_feature(&position));
    EXPECT_TRUE(position == utility::vector_3d(20, 110, 0));

    // After a cycle without mode the feature-to-feature blocks frame the call.
    y = along(L"renishaw_4th_axis_y_inspection");
    set(y->feature_to_feature_mode, 10);
    set(y->meas_height, -2.0);
    // y takes x as the cycle it is measured against. The mode of x goes from 9 back to 0 before
    // posting, so that x counts as a cycle without mode.
    y->reference_cycle = x;
    set(x->feature_to_feature_mode, 0);
    // The P9834 ahead of the approach is bare; the one after the retract carries Z-2., the
    // measuring height of y.
    EXPECT_EQ(output_of(*y), (lines{"N G65 P9834", "N G65 P9810 X20. Y60. Z25. F2000.", "N G65 P9818 Y100. Z-2. K1.",
                                    "N G65 P9810 Z25.", "N G65 P9834 Z-2."}));
}

}  // namespace renishaw_4th_axis_test
