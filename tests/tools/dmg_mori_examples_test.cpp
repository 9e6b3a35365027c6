// torvane-host post on the bundled DMG MORI examples, through the production add-in. The
// Fanuc post names "Fanuc_DMG_Mori" and pins "1 0" for integers and "1.4" for coordinates,
// angles and reals; the Heidenhain post names the package on a TNC640 with "+1.0" and "+0.4".
// The probe has radius 3 and the plunge rate 2000.
#include "host_run.h"

#include <gtest/gtest.h>

#include <string>

namespace dmg_mori_examples_test {

using host_run::host_output;

class DmgMoriExamples : public host_run::folder_test {
protected:
    host_output post(const char* example, const std::string& options = "") const
    {
        return host_run::post_example(example, options, folder);
    }
};

// The web 20 wide along Y at x 110 to 130, top -5, datum in G54: measured across X from its
// centre (120, 30), U = -20 outside, Z = -5 - 3, E = 2 + 3; no R for "No R Value".
const std::string web = "G0 X120. Y30. Z20.\n"
                        "N1 M46\n"
                        "N2 M144\n"
                        "N3 G01 X120. Y30. Z20. F2000.\n"
                        "N4 G320 U-20. Z-8. E5. W54.\n"
                        "N5 G01 Z20. F2000.\n"
                        "N6 M145\n";

// The bore of diameter 20 at (50, 30, -10), inspection: D +20, Z = -10 - 3, E the switched-on
// safety distance 2 alone, R1 always; tool offset 5 corrected by #108 - 20 at 100 %; Scrap
// (#108 above 20 + 0.1) stops, re-machining (below 20 - 0.1) jumps to the program end.
const std::string bore = "G0 X50. Y30. Z20.\n"
                         "N7 M46\n"
                         "N8 M144\n"
                         "N9 G01 X50. Y30. Z20. F2000.\n"
                         "N10 G321 D20. Z-13. E2. R1.\n"
                         "N11 G01 Z20. F2000.\n"
                         "N12 M145\n"
                         "N13 G10 G91 L12 P5 R[[#108-20.]*1.]\n"
                         "N14 G90\n"
                         "N15 IF [[20.-#108] GT 0.1] GOTO 1999000\n"
                         "N16 IF [[20.-#108] LT -0.1] GOTO 1999001\n"
                         "N17 GOTO 1999002\n"
                         "N1999000 (SCRAP)\n"
                         "N18 M00\n"
                         "N19 GOTO 1999003\n"
                         "N1999001 (RE-MACHINING)\n"
                         "N20 GOTO 1999999 (END LABEL)\n"
                         "N1999002 (WITHIN TOLERANCE)\n"
                         "N21 GOTO 1999003\n"
                         "N1999003 (CONTINUE)\n";

// The point at (70, 20, 0) touched in X+: the start x 70 - (2 + 3), the height 0 - 3, X = E = 5;
// R1 by default; the datum setpoint 5 as A and as the G10 shift of G54 (L2 P1).
const std::string point = "G0 X65. Y20. Z20.\n"
                          "N22 M46\n"
                          "N23 M144\n"
                          "N24 G01 X65. Y20. Z20. F2000.\n"
                          "N25 G01 Z-3. F2000.\n"
                          "N26 G320 X5. A5. E5. W54. R1.\n"
                          "N27 G01 Z20. F2000.\n"
                          "N28 M145\n"
                          "N29 G91 G10 L2 P1 X5.\n"
                          "N30 G90\n";

TEST_F(DmgMoriExamples, FanucPrintsTheWidthDiameterAndPointCycles)
{
    const host_output first = post("dmg_mori_fanuc.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, "%\n(dmg_mori_fanuc)\nT20 M6\n" + web + bore + point + " N1999999 (END LABEL)\nM30\n%\n");
    EXPECT_EQ(post("dmg_mori_fanuc.json").out, first.out);
}

TEST_F(DmgMoriExamples, FanucRecordsBracketTheProbeBlocks)
{
    const host_output result = post("dmg_mori_fanuc.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string web_call = host_run::call_file(result.out, "mode 1, OP_Id 1, Misc 1");
    EXPECT_NE(web_call.find("9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nM46\n"
                            "9204 output_end_line\n\n9200 output_sequence_number\n\n9207 output_string\nM144\n"
                            "9204 output_end_line\n\n9751 unknown\n"),
              std::string::npos);
    EXPECT_NE(web_call.find("9752 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nM145\n"
                            "9204 output_end_line\n\n9753 unknown\n"),
              std::string::npos);
}

// The bore of diameter 20 at (50, 30, -10) with safety distance 5: the rapid to the clearance
// -10 + 5 + 3, then the block with each value padded to ten characters and no "~" after Q344.
TEST_F(DmgMoriExamples, HeidenhainPrintsCyclDef393)
{
    const host_output result = post("dmg_mori_heidenhain.json");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "%\n(dmg_mori_heidenhain)\nT20 M6\nG0 X50. Y30. Z-2.\n"
                          "N1 CYCL DEF 393 TPC MEASURE CENTER OF ROTATION ~\n"
                          " Q390 =       +50. ;Pos. X-Axis ~\n"
                          " Q391 =       +30. ;Pos. Y-Axis ~\n"
                          " Q392 =       -10. ;Pos. Z-Axis ~\n"
                          " Q393 =        +0. ;Pos. C-Axis ~\n"
                          " Q355 =       +20. ;Diameter ~\n"
                          " Q357 =        +5. ;Safety distance ~\n"
                          " Q344 =        +0. ;Print kinematics\n"
                          "M30\n%\n");
}

}  // namespace dmg_mori_examples_test
