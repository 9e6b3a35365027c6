// torvane-host post on the bundled Siemens examples, through the production add-in. The post
// names a Siemens control at software version v4_7 (index 7: the positional calls), approaches
// rapid/rapid and pins the formats "1 0" for integers, "1.3t" for coordinates and angles and
// "1.4" for reals, so a whole real prints with a trailing point.
#include "host_run.h"

#include <gtest/gtest.h>

#include <string>

namespace siemens_examples_test {

using host_run::host_output;

class SiemensExamples : public host_run::folder_test {
protected:
    host_output post(const char* example, const std::string& options = "") const
    {
        return host_run::post_example(example, options, folder);
    }

    // Exit 0, nothing on standard error (no message box), the program, and the same program
    // from a second posting.
    void expect_program(const char* example, const std::string& program) const
    {
        const host_output first = post(example);
        EXPECT_EQ(first.exit_code, 0);
        EXPECT_EQ(first.err, "");
        EXPECT_EQ(first.out, program);
        EXPECT_EQ(post(example).out, first.out);
    }

    // The records of the first cycle's call of mode 1.
    std::string first_call_records(const char* example) const
    {
        const host_output result = post(example, "--records");
        EXPECT_EQ(result.exit_code, 0);
        return host_run::call_file(result.out, "mode 1, OP_Id 1, Misc 1");
    }
};

// The datum point at (40, 30, -5), measured down Z (axis 3, direction "Negative" written as 2)
// with the measurement path 5 and the probe radius 3: the approach ends at -5 + 5 + 3 above the
// point; the setpoint is the measuring height. Field 1 is 100 (work-offset correction) and
// field 2 the work offset 1 with fine correction; the safe area 0 is raised to 0.0001. The
// enabled coordinate_actual takes R30, the first variable of the range 30 to 99.
const std::string point_program =
    "%\n"
    "(siemens_point)\n"
    "(VAR coordinate_actual = R30 \"Actual: Measured coordinate\")\n"
    "T20 M6\n"
    "G0 X40. Y30. Z20.\n"
    "N1 G0 X40.000 Y30.000 Z20.000\n"
    "N2 G0 Z3.000\n"
    "N3 CYCLE978(100,1,,1,-5.000,5.,0.0001,3,2,2,,,,,,,1.,1.,0,,,)\n"
    "N4 G0 Z20.000\n"
    "N5 R30 = _OVR[4] ; Actual: Measured coordinate\n"
    "M30\n"
    "%\n";

// The ring of diameter 25 at (120, 30, -10): the positioning goes to the centre at the
// measuring height lowered by the probe radius 3. "Starting point at the center" No (variant
// 2), position deviation not determined (1) and the four directions in the plane give the code
// 10002, with neither axis nor direction. The cycle draws no moves, so the driver writes no
// positioning line of its own.
const std::string calibration_program =
    "%\n"
    "(siemens_calibration)\n"
    "T20 M6\n"
    "N1 G0 X120.000 Y30.000 Z-13.000\n"
    "N2 CYCLE973(10002,1,-10.,,,,5.,0.0001,,0.,1,25.,0,0)\n"
    "M30\n"
    "%\n";

// The bore of diameter 30 at (70, 80, -12), with the clearance height 20 and the measurement
// path 5, measured twice in one operation. Without a protection zone the probe goes down into
// the bore before each call: rapid to the centre at the clearance height, rapid down to the
// measuring height lowered by the probe radius 3; the driver's positioning before each goes to
// the centre above the bore, where its toolpath starts.
// - The datum: field 1 is 00101 (no spindle reversal, no protection zone, work-offset
//   correction, hole) printed as 101; field 2 the work offset 1 with fine correction; then the
//   diameter as set value, the measurement path, the safe area 0 raised to 0.0001 and the
//   starting angle 0; no infeed depth and no zone extent, since the probe is already down; two
//   measurements at the location; the fixed 1., 1., 0 and 1. The enabled diameter_actual takes
//   R30.
// - The inspection: field 1 is 00001 (neither a work offset nor a tool to correct: the tool
//   number 0 is none), no packed fields, the tolerances 0.05 and -0.05 in fields 20 and 21.
//   Its scrap action is Stop: the diameter deviation above the upper tolerance (a bore too
//   large) jumps to the scrap label, below the lower to the re-machining label; the labels are
//   named by the operation's position 1 and the cut 2.
const std::string hole_program =
    "%\n"
    "(siemens_hole)\n"
    "(VAR diameter_actual = R30 \"Actual: Diameter\")\n"
    "T20 M6\n"
    "G0 X70. Y80. Z20.\n"
    "N1 G0 X70.000 Y80.000 Z20.000\n"
    "N2 G0 Z-15.000\n"
    "N3 CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\n"
    "N4 G0 Z20.000\n"
    "N5 R30 = _OVR[4] ; Actual: Diameter\n"
    "G0 X70. Y80. Z20.\n"
    "N6 G0 X70.000 Y80.000 Z20.000\n"
    "N7 G0 Z-15.000\n"
    "N8 CYCLE977(1,,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,0.05,-0.05,1.,1.,0,,1,)\n"
    "N9 G0 Z20.000\n"
    "N10 IF (_OVR[16] > 0.05) GOTO PRB_SCRAP_1_2\n"
    "N11 IF (_OVR[16] < -0.05) GOTO PRB_REMACH_1_2\n"
    "N12 GOTO PRB_WITHIN_1_2\n"
    "PRB_SCRAP_1_2: ; Scrap\n"
    "N13 M00\n"
    "N14 GOTO PRB_CONTINUE_1_2\n"
    "PRB_REMACH_1_2: ; Re-machining\n"
    "N15 GOTO PRB_CONTINUE_1_2\n"
    "PRB_WITHIN_1_2: ; Within tolerance\n"
    "N16 GOTO PRB_CONTINUE_1_2\n"
    "PRB_CONTINUE_1_2: ; Continue\n"
    "M30\n"
    "%\n";

// The back edge from (20, 110, -6) to (100, 110, -6) aligns the rotation of G54. It runs along
// X, so the pick measures across it in Y (axis 2) and keeps the line as drawn (the start has
// the smaller X); the direction stays at its default, negative (code 2), so the probe comes
// from behind the edge. Without a protection zone the approach distance is the measurement
// path 5 plus the probe radius 3: rapid to (20, 110 + 8) at the clearance height 20, then down
// to -6 - 3. Field 1 is 00105 (parallel positioning, no spindle reversal, no protection zone,
// work-offset correction, edge variant 5) printed as 105; field 2 the work offset 1 with fine
// correction; the correction target 0 (the coordinate rotation); probe 1; the distance from the
// start position 0; the angle setpoint 0 (an alignment has none); no second setpoint; the
// measurement path 5; the angle tolerance 0 raised to 0.0001; 102 (offset axis X, measuring
// axis Y); the direction 2; the point distance 80; four empty spacings; two measurements; the
// fixed 0 and 1 and an empty last position. The retract goes back up to 20, and the enabled
// angle_actual takes R30.
const std::string angle_program =
    "%\n"
    "(siemens_angle)\n"
    "(VAR angle_actual = R30 \"Actual: Angle\")\n"
    "T20 M6\n"
    "G0 X20. Y118. Z20.\n"
    "N1 G0 X20.000 Y118.000 Z20.000\n"
    "N2 G0 Z-9.000\n"
    "N3 CYCLE998(105,1,0,1,0.,0.000,,5.,0.0001,102,2,80.,,,,,2,0,1,)\n"
    "N4 G0 Z20.000\n"
    "N5 R30 = _OVR[4] ; Actual: Angle\n"
    "M30\n"
    "%\n";

TEST_F(SiemensExamples, TheEdgeAnglePrintsItsApproachCallRetractAndResultTheSameOnEveryPosting)
{
    expect_program("siemens_angle.json", angle_program);
}

// The datum of G54 and the plane message (the correction target is the coordinate rotation)
// come ahead of the call, whose words are tight.
TEST_F(SiemensExamples, TheEdgeAngleRecordsHoldTheDatumAndThePlaneAheadOfTheTightCall)
{
    const std::string call = first_call_records("siemens_angle.json");
    const std::string head =
        "9500 output_set_datum_updated\n1\n9503 output_set_plane_measured\n\n9200 output_sequence_number\n\n"
        "9207 output_string\nCYCLE998\n9203 output_no_space\n\n"
        "9207 output_string\n(\n9203 output_no_space\n\n9207 output_string\n105\n"
        "9203 output_no_space\n\n9207 output_string\n,\n9203 output_no_space\n\n9207 output_string\n1\n";
    EXPECT_NE(call.find(head), std::string::npos);
    EXPECT_EQ(call.find("9502"), std::string::npos);
    EXPECT_NE(call.find("9207 output_string\nR30\n9207 output_string\n=\n9207 output_string\n_OVR[4]\n"),
              std::string::npos);
}

TEST_F(SiemensExamples, ThePointPrintsItsCallTheSameOnEveryPosting)
{
    expect_program("siemens_point.json", point_program);
}

TEST_F(SiemensExamples, TheHolePrintsItsApproachCallRetractAndResultTheSameOnEveryPosting)
{
    expect_program("siemens_hole.json", hole_program);
}

TEST_F(SiemensExamples, TheHoleRecordsHoldTheDatumAheadOfTheTightCall)
{
    const std::string call = first_call_records("siemens_hole.json");
    const std::string head =
        "9500 output_set_datum_updated\n1\n9200 output_sequence_number\n\n"
        "9207 output_string\nCYCLE977\n9203 output_no_space\n\n"
        "9207 output_string\n(\n9203 output_no_space\n\n9207 output_string\n101\n"
        "9203 output_no_space\n\n9207 output_string\n,\n9203 output_no_space\n\n9207 output_string\n1\n";
    EXPECT_NE(call.find(head), std::string::npos);
    EXPECT_NE(call.find("9207 output_string\nR30\n9207 output_string\n=\n9207 output_string\n_OVR[4]\n"),
              std::string::npos);
}

TEST_F(SiemensExamples, TheCalibrationPrintsItsCallTheSameOnEveryPosting)
{
    expect_program("siemens_calibration.json", calibration_program);
}

TEST_F(SiemensExamples, TheDatumRecordComesBeforeTheTightCall)
{
    const std::string call = first_call_records("siemens_point.json");
    const std::string head =
        "9500 output_set_datum_updated\n1\n9200 output_sequence_number\n\n"
        "9207 output_string\nCYCLE978\n9203 output_no_space\n\n"
        "9207 output_string\n(\n9203 output_no_space\n\n9207 output_string\n100\n"
        "9203 output_no_space\n\n9207 output_string\n,\n";
    EXPECT_NE(call.find(head), std::string::npos);
}

}  // namespace siemens_examples_test
