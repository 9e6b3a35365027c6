// torvane-host post on the bundled KineticControl examples, through the production add-in. The
// post names a KineticControl control without TooltipCenter (the measuring height is written
// lowered by the probe radius 3) and pins the formats "1 0" for integers and "1.4" for
// coordinates, angles and reals, so a whole real prints with a trailing point.
#include "host_run.h"

#include <gtest/gtest.h>

#include <string>

namespace kinetic_control_examples_test {

using host_run::host_output;

class KineticControlExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& options = "") const
    {
        return host_run::post_example("kinetic_control_web_point.json", options, folder);
    }
};

// The web 20 wide along Y at x 110 to 130, top -5, datum category: measured across X by the
// wall call with the depth -5 - 3, overtravel 0, the approach 2 + 3, no tolerances, G54 (1),
// print data 0 and the probe's transition feed 2000; the switched-on setpoint 10 shifts G54
// along X; the ticked width_actual takes #600, the first variable of the range 600 to 699.
const std::string web = "G0 X120. Y30. Z20.\n"
                        "N1 o<probe-on> call\n"
                        "N2 o<protected-move> call [120.] [30.] [20.] [2000.]\n"
                        "N3 o<probing-x-wall> call [20.] [-8.] [0.] [5.] [0] [0.0] [0] [0.0] [1.] [1.] [0.] [2000.]\n"
                        "N4 o<probe-off> call\n"
                        "N5 G10 L2 P1 X10.\n"
                        "N6 #600 = #138 (ACTUAL: WIDTH)\n";

// The point (40, 30, -6) touched along +X, inspection: the start 2 + 3 before it at the
// clearance height, then at -6 - 3; overtravel 4, the tolerance 0.05 switched on, no work
// offset; scrap (above +0.05 on #140) stops, the other outcomes continue; the ticked
// coordinate_deviation takes #601.
const std::string point = "G0 X35. Y30. Z20.\n"
                          "N7 o<probe-on> call\n"
                          "N8 o<protected-move> call [35.] [30.] [20.] [2000.]\n"
                          "N9 o<protected-move> call [35.] [30.] [-9.] [2000.]\n"
                          "N10 o<probing-x> call [40.] [4.] [1.] [0.05] [0.] [0.] [0.]\n"
                          "N11 o<protected-move> call [35.] [30.] [20.] [2000.]\n"
                          "N12 o<probe-off> call\n"
                          "N13 IF [#140 GT 0.05] GOTO 1999000\n"
                          "N14 IF [#140 LT -0.05] GOTO 1999001\n"
                          "N15 GOTO 1999002\n"
                          "N1999000 (SCRAP)\n"
                          "N16 M00\n"
                          "N17 GOTO 1999003\n"
                          "N1999001 (RE-MACHINING)\n"
                          "N18 GOTO 1999003\n"
                          "N1999002 (WITHIN TOLERANCE)\n"
                          "N19 GOTO 1999003\n"
                          "N1999003 (CONTINUE)\n"
                          "N20 #601 = #140 (DEVIATION: MEASURED COORDINATE)\n";

TEST_F(KineticControlExamples, PrintsBothCyclesTheSameOnEveryPosting)
{
    const std::string program = "%\n(kinetic_control_web_point)\n(VAR width_actual = #600 \"Actual: Width\")\n"
                                "(VAR coordinate_deviation = #601 \"Deviation: Measured coordinate\")\nT20 M6\n" +
                                web + point + "M30\n%\n";
    const host_output first = post();
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, program);
    EXPECT_EQ(post().out, first.out);
}

TEST_F(KineticControlExamples, WithoutSequenceNumbersTheCallsStandBare)
{
    const host_output result = post("--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("\no<probe-on> call\no<protected-move> call [120.] [30.] [20.] [2000.]\n"
                              "o<probing-x-wall> call [20.]"),
              std::string::npos);
    EXPECT_NE(result.out.find("\nG10 L2 P1 X10.\n#600 = #138 (ACTUAL: WIDTH)\n"), std::string::npos);
}

TEST_F(KineticControlExamples, TheWallCallMarksTheDatumAndWorkOffsetUpdated)
{
    const host_output result = post("--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string web_call = host_run::call_file(result.out, "mode 1, OP_Id 1, Misc 1");
    // A number argument: "[", the word after no blank, "]" after none.
    const auto word = [](const std::string& number) {
        return "9207 output_string\n[\n9203 output_no_space\n\n9207 output_string\n" + number +
               "\n9203 output_no_space\n\n9207 output_string\n]\n";
    };
    EXPECT_NE(web_call.find("9207 output_string\n[1.]\n" + word("1.") +
                            "9500 output_set_datum_updated\n1.\n9504 output_set_work_offset_updated\n1\n" +
                            word("0.")),
              std::string::npos)
        << web_call;
}

// The boss 60 by 40 about (50, 40), its sides at Z -6, datum category: the rectangle call with
// the width, the height, the depth -6 - 3, overtravel 0, the approach 2 + 3, no tolerances, G54
// (1), print data 0 and the feed; the two switched-on setpoints shift G54 along X and Y.
const std::string boss = "G0 X50. Y40. Z20.\n"
                         "N1 o<probe-on> call\n"
                         "N2 o<protected-move> call [50.] [40.] [20.] [2000.]\n"
                         "N3 o<probing-xy-rectangular-boss> call [60.] [40.] [-9.] [0.] [5.] [0.] [0.0] [0.] [0.0] "
                         "[1.] [1.] [0.] [2000.]\n"
                         "N4 o<probe-off> call\n"
                         "N5 G10 L2 P1 X30. Y20.\n"
                         "N6 #600 = #135 (ACTUAL: CENTER X-AXIS)\n";

// The boss's lower left corner (20, 20), inspection, picked on the two lines 15 long that run
// from it along the front and left faces: the pick chooses corner 1, so the probe starts 2 + 3
// diagonally outside it at (15, 15), lowered to -9; the spacings 15, the position tolerance 0.1
// switched on, the angle tolerance off, no work offset.
const std::string corner = "G0 X15. Y15. Z20.\n"
                           "N7 o<probe-on> call\n"
                           "N8 o<protected-move> call [15.] [15.] [20.] [2000.]\n"
                           "N9 o<protected-move> call [15.] [15.] [-9.] [2000.]\n"
                           "N10 o<probing-xy-outer-corner> call [20.] [20.] [15.] [15.] [0.] [1.] [0.1] [0.] [0.0] "
                           "[0.] [0.] [0.] [2000.]\n"
                           "N11 o<protected-move> call [15.] [15.] [20.] [2000.]\n"
                           "N12 o<probe-off> call\n"
                           "N13 #601 = #139 (ACTUAL: ANGLE)\n";

// The bore of diameter 20 at (50, 40, -10), inspection, safety off: lowered at its centre to
// -10 - 3 and the hole call without depth, safety or feed; the tolerance 0.05 switched on;
// scrap (above +0.05 on #143, a bore measured too large) stops, the other outcomes continue.
const std::string bore = "G0 X50. Y40. Z20.\n"
                         "N14 o<probe-on> call\n"
                         "N15 o<protected-move> call [50.] [40.] [20.] [2000.]\n"
                         "N16 o<protected-move> call [50.] [40.] [-13.] [2000.]\n"
                         "N17 o<probing-xy-circular-hole> call [20.] [0.] [1.] [0.05] [0.] [0.0] [0.] [0.] [0.]\n"
                         "N18 o<protected-move> call [50.] [40.] [20.] [2000.]\n"
                         "N19 o<probe-off> call\n"
                         "N20 IF [#143 GT 0.05] GOTO 1999000\n"
                         "N21 IF [#143 LT -0.05] GOTO 1999001\n"
                         "N22 GOTO 1999002\n"
                         "N1999000 (SCRAP)\n"
                         "N23 M00\n"
                         "N24 GOTO 1999003\n"
                         "N1999001 (RE-MACHINING)\n"
                         "N25 GOTO 1999003\n"
                         "N1999002 (WITHIN TOLERANCE)\n"
                         "N26 GOTO 1999003\n"
                         "N1999003 (CONTINUE)\n"
                         "N27 #602 = #138 (ACTUAL: DIAMETER)\n";

TEST_F(KineticControlExamples, TheBossCornerAndBorePrintTheSameOnEveryPosting)
{
    const std::string program = "%\n(kinetic_control_boss_corner_bore)\n"
                                "(VAR center_x_actual = #600 \"Actual: Center X-Axis\")\n"
                                "(VAR angle_actual = #601 \"Actual: Angle\")\n"
                                "(VAR diameter_actual = #602 \"Actual: Diameter\")\nT20 M6\n" +
                                boss + corner + bore + "M30\n%\n";
    const host_output first = host_run::post_example("kinetic_control_boss_corner_bore.json", "", folder);
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, program);
    EXPECT_EQ(host_run::post_example("kinetic_control_boss_corner_bore.json", "", folder).out, first.out);
}

}  // namespace kinetic_control_examples_test
