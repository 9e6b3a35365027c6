/*
 * Checks a cycle that touches a slanted surface by moving in a straight line from a start point to
 * a target point. A picked line supplies both points and the safety distance, and edits of those
 * parameters go back into the line; the output is then built from the parameters alone. A shift or
 * turn of the tool plane is applied to them by on_prepare_output, which has to run before the
 * output. The tests follow that path from lists and picks through toolpath and blocks to the
 * results and the tolerance branch, for several controls.
 */
#include "renishaw_cycle_fixture.h"
#include "renishaw_rows.h"
#include "renishaw_toolpaths.h"

#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycles/measure_angled_surface_point.h"

#include <cmath>

namespace renishaw_angled_surface_point_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_angled_surface_point;
using angled_ptr = std::shared_ptr<measure_angled_surface_point>;

// Shared by inspection and datum; the tolerances and the alarm come after these rows. The
// comparison is by order as well as by text.
const std::vector<std::wstring> common_rows = {L"x_starting_axis|||me",
                                               L"y_starting_axis|||me",
                                               L"z_starting_axis|||me",
                                               L"x_target_axis|||me",
                                               L"y_target_axis|||me",
                                               L"z_target_axis|||me",
                                               safety_row(false),
                                               clearance_row,
                                               overtravel_row,
                                               print_row,
                                               L"correction|||o-"};

class RenishawAngledSurfacePoint : public RenishawCycleFixture {
protected:
    // Start (10, 0, 10), target (0, 0, 0), clearance 20.
    angled_ptr made(const std::wstring& control = L"fanuc_renishaw")
    {
        // The Y start and the target are left at their defaults, which are 0. The clearance 20 has
        // to stay above the start height 10 for a toolpath to exist.
        auto cycle = make<measure_angled_surface_point>(L"renishaw_angled_surface_point_inspection", control);
        set(cycle->x_starting_axis, 10.0);
        set(cycle->z_starting_axis, 10.0);
        set(cycle->clearance_height, 20.0);
        return cycle;
    }

    // The line (0, 0, 0) to (10, 0, 10), picked.
    static std::shared_ptr<probing::geometry::line> picked_line(measure_angled_surface_point& cycle)
    {
        // Drawn from the surface outwards, against the direction of probing, which is why the pick
        // has to turn it round.
        auto line = std::make_shared<probing::geometry::line>();
        line->point_1.set_actual({0.0, 0.0, 0.0});
        line->point_2.set_actual({10.0, 0.0, 10.0});
        cycle.set_geometry(line);
        cycle.on_geometry_updated(true);
        return line;
    }
};

TEST_F(RenishawAngledSurfacePoint, ListsAndResults)
{
    auto inspection = made();
    ASSERT_TRUE(inspection);
    const std::vector<std::wstring> tolerances = {
        center_row(L"o-"), dimension_row(L"dimension_tolerance", L"o-"),
        L"remachining_tolerance_value|remaching_tolerance_value_generic_image|remaching_tolerance_value_generic_text|me",
        L"alarm|||me"};
    EXPECT_EQ(list_of(*inspection), common_rows + tolerances);
    EXPECT_EQ(inspection->alarm->options.size(), 3u);
    EXPECT_EQ(result_ids(*inspection),
              (std::vector<int>{76, 77, 78, 79, 80, 81, 82, 83, 84, 43, 41, 42, 44, 45, 46, 47}));
    // Found by position to tie the ids above to their keys: index 6 is id 82, the nominal Z, and
    // index 8 is id 84, its deviation.
    const auto& z_setpoint = inspection->measurement_results[6];
    EXPECT_EQ(z_setpoint->key, L"z_setpoint");
    EXPECT_EQ(z_setpoint->label, L"Nominal: Z-Axis");
    EXPECT_EQ(inspection->measurement_results[8]->label, L"Deviation: Z-Axis");
    for (const auto& result : inspection->measurement_results)
        EXPECT_FALSE(result->enabled) << utility::to_utf8(result->key);
    EXPECT_TRUE(inspection->validation_shown);
    EXPECT_FALSE(inspection->tool_list_shown);

    // Built by hand instead of through make. In the datum category the tolerances fall away and
    // the alarm remains, and without tolerances no validation is shown.
    auto datum = std::make_shared<measure_angled_surface_point>(CycleCategory::datum());
    EXPECT_TRUE(datum->build_parameters(renishaw_controller(L"fanuc_renishaw"), nullptr, 0));
    EXPECT_EQ(list_of(*datum), common_rows + std::vector<std::wstring>{L"alarm|||me"});
    EXPECT_FALSE(datum->validation_shown);
}

// After the flip the probe starts at the second point (10, 0, 10) and ends at (0, 0, 0). The
// safety distance becomes the length of the line, the root of 100 + 100, or about 14.14.
TEST_F(RenishawAngledSurfacePoint, AFreshPickFlipsTheLine)
{
    auto cycle = made();
    const auto line = picked_line(*cycle);
    EXPECT_TRUE(line->flipped);
    EXPECT_EQ(cycle->x_starting_axis->value, variant(10.0));
    EXPECT_EQ(cycle->z_starting_axis->value, variant(10.0));
    EXPECT_EQ(cycle->x_target_axis->value, variant(0.0));
    EXPECT_EQ(cycle->z_target_axis->value, variant(0.0));
    EXPECT_NEAR(cycle->safety_distance->value.to_double(), std::sqrt(200.0), 1e-9);

    // A refresh keeps the flag as it is.
    line->flipped = false;
    cycle->on_geometry_updated(false);
    EXPECT_FALSE(line->flipped);
    EXPECT_EQ(cycle->x_starting_axis->value, variant(0.0));
}

// The target stays where it is and the start slides along the line to the new distance. At 45
// degrees a distance of 5 gives 5 times the root of 0.5, about 3.54, in both X and Z.
TEST_F(RenishawAngledSurfacePoint, TheSafetyDistanceMovesTheStartAlongTheLine)
{
    auto cycle = made();
    const auto line = picked_line(*cycle);
    set(cycle->safety_distance, 5.0);
    cycle->on_parameter_input(16, L"safety_distance");
    EXPECT_NEAR(line->start_x(), 5.0 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(line->start_y(), 0.0, 1e-9);
    EXPECT_NEAR(line->start_z(), 5.0 * std::sqrt(0.5), 1e-9);
    // The move goes to the line alone at this point; the start parameters keep their 10.
    EXPECT_EQ(cycle->x_starting_axis->value, variant(10.0));
    EXPECT_EQ(cycle->z_starting_axis->value, variant(10.0));

    // Each position parameter moves its own coordinate; all six together on an update.
    const struct {
        int id;
        const probing::cycle::parameter_ptr& p;
        double (probing::geometry::line::*read)() const;
    } inputs[] = {{32, cycle->x_starting_axis, &probing::geometry::line::start_x},
                  {33, cycle->y_starting_axis, &probing::geometry::line::start_y},
                  {34, cycle->z_starting_axis, &probing::geometry::line::start_z},
                  {35, cycle->x_target_axis, &probing::geometry::line::end_x},
                  {36, cycle->y_target_axis, &probing::geometry::line::end_y},
                  {37, cycle->z_target_axis, &probing::geometry::line::end_z}};
    double value = 1.0;
    for (const auto& input : inputs) {
        set(input.p, value);
        cycle->on_parameter_input(input.id, input.p->key);
        EXPECT_DOUBLE_EQ(((*line).*input.read)(), value) << input.id;
        value += 1.0;
    }
    set(cycle->x_starting_axis, 11.0);
    set(cycle->z_target_axis, -4.0);
    cycle->on_parameters_updated();
    EXPECT_DOUBLE_EQ(line->start_x(), 11.0);
    EXPECT_DOUBLE_EQ(line->end_z(), -4.0);
    // The edit to 11 is kept beside the picked position, which still reads 10. The line therefore
    // remembers where it was picked even after its start has been moved.
    EXPECT_DOUBLE_EQ(line->point_2.actual_x(), 10.0);  // through the relative part
}

TEST_F(RenishawAngledSurfacePoint, ToolpathFromStartToTarget)
{
    auto cycle = made();
    expect_moves_of(*cycle, [](toolpath& t) { return t.measure_point_to_point({10, 0, 10}, {0, 0, 0}, 20, 3); });
    set(cycle->clearance_height, 10.0);
    expect_no_toolpath(*cycle);
}

// The probe goes above the start, down to it, measures towards the target, and returns above the
// start. The call holds the target alone, so the slope comes from where the probe stands when it
// is made; the move to the start cannot be left out. Here H is the dimension tolerance 0.1 and M
// the center tolerance 0.2, unlike the angle call, where H is the angle tolerance.
TEST_F(RenishawAngledSurfacePoint, TheBlocksOnFanuc)
{
    auto cycle = made();
    set(cycle->print_data, 2);
    switch_on(cycle->correction, 1);
    switch_on(cycle->dimension_tolerance, 0.1);
    switch_on(cycle->center_tolerance, 0.2);
    switch_on(cycle->probe_overtravel, 5.0);
    EXPECT_EQ(output_of(*cycle, true, true),
              (lines{"N G65 P9832", "N G65 P9810 X10. Y0. Z20. F2000.", "N G65 P9810 X10. Y0. Z10.",
                     "N G65 P9821 X0. Y0. Z0. C1. H0.1 M0.2 Q5. W2.", "N G65 P9810 X10. Y0. Z20.", "N G65 P9833"}));
}

// The same option 2 is written as CK=2. on okuma, as C2. on Brother, and not at all on doosan,
// where switching it on leaves the call unchanged.
TEST_F(RenishawAngledSurfacePoint, TheCorrectionWordByKind)
{
    const struct {
        const wchar_t* control;
        const char* call;
    } rows[] = {{L"okuma_renishaw", "N CALL O9821 PX=0. PY=0. PZ=0. CK=2."},
                {L"doosan_renishaw", "N M165 P9821 X0. Y0. Z0."},
                {L"Brother_renishaw", "N G65 P8821 X0. Y0. Z0. C2."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        auto cycle = made(row.control);
        switch_on(cycle->correction, 2);
        EXPECT_EQ(output_of(*cycle)[2], row.call);
    }
    // haas has no angled surface point of its own; one made for its extension writes no C.
    auto haas = adopt(std::make_shared<measure_angled_surface_point>(CycleCategory::inspection()), L"haas_renishaw");
    switch_on(haas->correction, 2);
    EXPECT_EQ(output_of(*haas)[2], "N G65 P9821 X0. Y0. Z0.");
    // One alarm option fewer than the three that fanuc offers.
    EXPECT_EQ(haas->alarm->options.size(), 2u);
}

TEST_F(RenishawAngledSurfacePoint, TheToleranceVariableOnHaas)
{
    for (const auto& [sub_control, variable] :
         {std::pair<const wchar_t*, const char*>{L"NGC", "#10193"}, {L"VS_MILL", "#193"}}) {
        // Chosen before the cycle is made and posted, since the variable that holds the deviation
        // depends on it: #10193 for NGC and #193 for VS_MILL.
        settings().post.control_sub_name = sub_control;
        auto haas = adopt(std::make_shared<measure_angled_surface_point>(CycleCategory::inspection()), L"haas_renishaw");
        set(haas->clearance_height, 20.0);
        set(haas->remachining_tolerance_value, 0.1);
        haas->validation.entries[0].action = 1;
        // The four moves take 0 to 3, so the two comparisons follow at 4 and 5. Both come from the
        // one tolerance 0.1, as the upper limit and, negated, as the lower one.
        const lines out = output_of(*haas);
        ASSERT_GE(out.size(), 6u);
        EXPECT_EQ(out[4], "N IF [" + std::string(variable) + " GT 0.1] GOTO 1999000");
        EXPECT_EQ(out[5], "N IF [" + std::string(variable) + " LT -0.1] GOTO 1999001");
    }
    settings().post.control_sub_name = L"";
}

// Above the upper limit the program jumps to the scrap branch, below the lower one to
// re-machining, and otherwise to within tolerance; all three end at the continue label. The action
// set on entry 0 puts the M00 into the scrap branch and into neither of the others.
TEST_F(RenishawAngledSurfacePoint, ResultsAndTheToleranceBranch)
{
    auto cycle = made();
    set(cycle->remachining_tolerance_value, 0.1);
    // Enabled in the opposite order to the output: the blocks follow the order of the result list.
    // The nominal Z has no variable of its own and is computed as actual minus deviation,
    // #137-#142.
    cycle->set_measurement_result_enabled(L"z_setpoint", true);
    cycle->set_measurement_result_enabled(L"y_actual", true);
    cycle->validation.entries[0].action = 1;
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X10. Y0. Z20. F2000.", "N G65 P9810 X10. Y0. Z10.", "N G65 P9821 X0. Y0. Z0.",
                     "N G65 P9810 X10. Y0. Z20.", "N -1 = #136 (ACTUAL: Y-AXIS)", "N -1 = [#137-#142] (NOMINAL: Z-AXIS)",
                     "N IF [#143 GT 0.1] GOTO 1999000", "N IF [#143 LT -0.1] GOTO 1999001", "N GOTO 1999002",
                     "N1999000 (SCRAP)", "N M00", "N GOTO 1999003", "N1999001 (RE-MACHINING)", "N GOTO 1999003",
                     "N1999002 (WITHIN TOLERANCE)", "N GOTO 1999003", "N1999003 (CONTINUE)"}));

    // A datum cycle has no re-machining tolerance, so no branch.
    auto datum = std::make_shared<measure_angled_surface_point>(CycleCategory::datum());
    datum->build_parameters(renishaw_controller(L"fanuc_renishaw"), nullptr, 0);
    set(datum->clearance_height, 20.0);
    // The same action as above, yet just the four moves come out.
    datum->validation.entries[0].action = 1;
    EXPECT_EQ(output_of(*datum).size(), 4u);
}

// The clearance moves with the start, so that it stays above it.
TEST_F(RenishawAngledSurfacePoint, ThePlaneShiftMovesTheClearance)
{
    auto cycle = made();
    // Start, target and clearance all take the shift: X 10 + 1 = 11, Z 20 + 3 = 23, target (1, 2,
    // 3). Left at 20, a larger upward shift would bring the start, now at 13, level with the
    // clearance.
    cycle->tool_plane_offset = utility::vector_3d(1.0, 2.0, 3.0);
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(output_of(*cycle)[0], "N G65 P9810 X11. Y2. Z23. F2000.");
    // A second output gives Z3. and not Z6., because the shift is applied once while preparing and
    // not again on posting.
    EXPECT_EQ(output_of(*cycle)[2], "N G65 P9821 X1. Y2. Z3.");
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(RenishawAngledSurfacePoint, StartAndTargetTurnWithThePlane)
{
    auto cycle = made();
    set(cycle->x_target_axis, 2.0);
    cycle->tool_plane_rotation = 90.0;
    EXPECT_TRUE(cycle->on_prepare_output());
    EXPECT_EQ(output_of(*cycle),
              (lines{"N G65 P9810 X0. Y10. Z20. F2000.", "N G65 P9810 X0. Y10. Z10.", "N G65 P9821 X0. Y2. Z0.",
                     "N G65 P9810 X0. Y10. Z20."}));
    EXPECT_TRUE(win32::message_boxes().empty());

    // Any angle, no box; an unturned plane leaves both where they are.
    auto slanted = made();
    slanted->tool_plane_rotation = 30.0;
    EXPECT_TRUE(slanted->on_prepare_output());
    EXPECT_NEAR(slanted->x_starting_axis->value.to_double(), 10.0 * std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(slanted->y_starting_axis->value.to_double(), 5.0, 1e-9);
    EXPECT_TRUE(win32::message_boxes().empty());
    auto flat = made();
    EXPECT_TRUE(flat->on_prepare_output());
    EXPECT_EQ(flat->x_starting_axis->value, variant(10.0));
    EXPECT_EQ(flat->y_starting_axis->value, variant(0.0));
}

}  // namespace renishaw_angled_surface_point_test
