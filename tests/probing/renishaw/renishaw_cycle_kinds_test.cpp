// The diameter and point calls and their tolerance variables on every Renishaw control.
#include "renishaw_cycle_fixture.h"

#include "probing/extensions/renishaw/cycles/measure_diameter.h"
#include "probing/extensions/renishaw/cycles/measure_point.h"

namespace renishaw_cycle_kinds_test {

using namespace renishaw_test;
using probing::third_party::renishaw::cycles::measure_diameter;
using probing::third_party::renishaw::cycles::measure_point;

class RenishawCycleKinds : public RenishawCycleFixture {};

// One control's expected texts. The call fields are compared as whole lines, so word order,
// decimal points and the sequence mark N all count; the variable fields are spliced into the start
// of the expected IF line.
struct kind_row {
    const wchar_t* control;
    const char* diameter_call;
    const char* diameter_variable;
    const char* point_call;
    const char* point_variable;
};

// The same cycle values stand behind every row, so rows differ in the call form, the program
// number and the variable. Z-6. is the measuring height -3 less the probe radius 3, R5. the safety
// distance and H0.1 the dimension tolerance.
const kind_row kind_rows[] = {
    {L"Brother renishaw", "N G65 P8814 D20. Z-6. R5. H0.1", "#143", "N G65 P8811 X50. H0.1", "#140"},
    {L"fanuc_renishaw", "N G65 P9814 D20. Z-6. R5. H0.1", "#143", "N G65 P9811 X50. H0.1", "#140"},
    {L"milltronics_renishaw", "N G65 P9814 D20. Z-6. R5. H0.1", "P93", "N G65 P9811 X50. H0.1", "P90"},
    {L"giddingslewis_renishaw", "N G65 P9814 D20. Z-6. R5. H0.1", "#143", "N G65 P9811 X50. H0.1", "#140"},
    {L"hurco_renishaw", "N G65 P9814 D20. Z-6. R5. H0.1", "#143", "N G65 P9811 X50. H0.1", "#140"},
    {L"haas_renishaw", "N G65 P9814 D20. Z-6. R5. H0.1", "#193", "N G65 P9811 X50. H0.1", "#190"},
    {L"mazak_renishaw", "N G65 P9814 D20. Z-6. R5. H0.1", "#143", "N G65 P9811 X50. H0.1", "#140"},
    {L"okuma_renishaw", "N CALL O9814 PD=20. PZ=-6. PR=5. PH=0.1", "VS83", "N CALL O9811 PX=50. PH=0.1", "VS80"},
    {L"doosan_renishaw", "N M165 P9814 D20. Z-6. R5. H0.1", "#143", "N M165 P9811 X50. H0.1", "#140"},
    {L"matsuura_renishaw", "N G65 P9514 D20. Z-6. R5. H0.1", "#143", "N G65 P9511 X50. H0.1", "#140"},
};

TEST_F(RenishawCycleKinds, DiameterCallAndDeviationVariableByControl)
{
    for (const kind_row& row : kind_rows) {
        SCOPED_TRACE(utility::to_utf8(row.control));
        auto cycle = make<measure_diameter>(L"renishaw_diameter_outside_inspection", row.control);
        ASSERT_TRUE(cycle);
        set(cycle->x_axis, 10.0);
        set(cycle->y_axis, 5.0);
        set(cycle->diameter, 20.0);
        set(cycle->meas_height, -3.0);
        set(cycle->clearance_height, 12.0);
        set(cycle->safety_distance, 5.0);
        // The tolerance is optional and starts off, so it has to be switched on for H to be
        // written; the zone value below reaches the IF line without a switch.
        switch_on(cycle->dimension_tolerance, 0.1);
        set(cycle->tool_tolerance_zone_value, 0.05);
        // An action on an entry is what brings the tolerance branch into the output.
        cycle->validation.entries[0].action = 1;
        const lines out = output_of(*cycle);
        ASSERT_GE(out.size(), 4u);
        // out[0] is the positioning move and out[2] the retract, so the branch starts at out[3].
        // An outside diameter compares with the lower limit first: a zone of 0.05 gives LT -0.05.
        EXPECT_EQ(out[1], row.diameter_call);
        // The labels are the controller's own.
        EXPECT_TRUE(out[3].starts_with("N IF [" + std::string(row.diameter_variable) + " LT -0.05] GOTO ")) << out[3];
    }
}

TEST_F(RenishawCycleKinds, PointCallAndDeviationVariableByControl)
{
    for (const kind_row& row : kind_rows) {
        SCOPED_TRACE(utility::to_utf8(row.control));
        auto cycle = make<measure_point>(L"renishaw_point_inspection", row.control);
        ASSERT_TRUE(cycle);
        set(cycle->x_axis, 50.0);
        set(cycle->y_axis, 20.0);
        set(cycle->meas_height, -5.0);
        set(cycle->clearance_height, 25.0);
        set(cycle->safety_distance, 4.0);
        set(cycle->meas_axis, 1);
        set(cycle->meas_direction, 1);
        switch_on(cycle->dimension_tolerance, 0.1);
        set(cycle->tool_tolerance_zone_value, 0.05);
        cycle->validation.entries[0].action = 1;
        const lines out = output_of(*cycle);
        ASSERT_GE(out.size(), 5u);
        // The point call comes one line later than the diameter call, which moves the start of the
        // branch to out[4]. The first comparison here is with the upper limit.
        EXPECT_EQ(out[2], row.point_call);
        EXPECT_TRUE(out[4].starts_with("N IF [" + std::string(row.point_variable) + " GT 0.05] GOTO ")) << out[4];
    }
}

}  // namespace renishaw_cycle_kinds_test
