// torvane-host post on the bundled Renishaw examples, through the production add-in. The post
// names a Fanuc control with the Renishaw macro package, English output and the formats "1 0",
// "1.4", "1.4", "1.4", "1.8" (a whole real prints with a trailing point), labels from 9000 to
// 9999; it configures no probe-on or probe-off lines, so each cycle calls P9832 and P9833. The
// probe has the stylus radius 3 and the transitioning feed 2000.
#include "host_run.h"
#include "shop_control_definition.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace renishaw_examples_test {

using host_run::face_mill;
using host_run::host_output;

// The datum point at (60, 15, -5), clearance 10, safety 4: a Z touch downwards (the default
// axis and direction), so the probe goes down to -5 + 4 + 3 over the point and the P9811 call
// carries the nominal Z and the default work offset G54 as S1.
const std::string point_datum = "T20 M6\n"
                                "G0 X60. Y15. Z10.\n"
                                "N1 G65 P9832\n"
                                "N2 G65 P9810 X60. Y15. Z10. F2000.\n"
                                "N3 G65 P9810 Z2.\n"
                                "N4 G65 P9811 Z-5. S1.\n"
                                "N5 G65 P9810 Z10.\n"
                                "N6 G65 P9833\n";

// The bore of diameter 20 at (90, 30, -10), clearance 10, inspection: the safety distance is
// off, so the probe goes down to -10 - 3 before the P9814 call, which then has no Z and no R.
// The ticked diameter_actual takes #600 (#138 holds the diameter); the bore is scrap above the
// zone 0.05 and re-machined below -0.05 (#143 holds the deviation): Scrap jumps back to
// operation 1's restart label 9000, ReMachining to the end label 9999.
const std::string bore_inspection = "G0 X90. Y30. Z10.\n"
                                    "N7 G65 P9832\n"
                                    "N8 G65 P9810 X90. Y30. Z10. F2000.\n"
                                    "N9 G65 P9810 Z-13.\n"
                                    "N10 G65 P9814 D20.\n"
                                    "N11 G65 P9810 Z10.\n"
                                    "N12 G65 P9833\n"
                                    "N13 #600 = #138 (ACTUAL: DIAMETER)\n"
                                    "N14 IF [#143 GT 0.05] GOTO 9001\n"
                                    "N15 IF [#143 LT -0.05] GOTO 9002\n"
                                    "N16 GOTO 9003\n"
                                    "N9001 (SCRAP)\n"
                                    "N17 GOTO 9000 (OPERATION 1)\n"
                                    "N9002 (RE-MACHINING)\n"
                                    "N18 GOTO 9999 (END LABEL)\n"
                                    "N9003 (WITHIN TOLERANCE)\n"
                                    "N19 GOTO 9004\n"
                                    "N9004 (CONTINUE)\n";

const std::string mill_program = "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n"
                                 " N9000 (RESTART LABEL - OPERATION 1)\n" +
                                 face_mill + point_datum + bore_inspection + " N9999 (END LABEL)\nM30\n%\n";

const std::string mill_turn_program = "%\n(probing_mill_turn)\n" + face_mill + point_datum + "M30\n%\n";

// renishaw_features.json: one operation of six cycles, each picked on its entities, clearance
// 10 (the probe's centre at 13 over the feature, so each cycle's first rapid reads Z10.).
// The safety distances of 4 count the stylus radius in (no control version is set): R7.
const std::string features_program =
    "%\n(renishaw_features)\n(VAR pcd_actual = #600 \"Actual: PCD\")\n" + face_mill +
    // The web between x = 110 and 130 runs along Y, so it is measured across X at its centre
    // (120, 30), at -5 - 3; the datum sets G54.
    "T20 M6\n"
    "G0 X120. Y30. Z10.\n"
    "N1 G65 P9832\n"
    "N2 G65 P9810 X120. Y30. Z10. F2000.\n"
    "N3 G65 P9812 X20. Z-8. R7. S1.\n"
    "N4 G65 P9810 Z10.\n"
    "N5 G65 P9833\n"
    // The pocket of 40 by 20 about (40, 70), floor -8, safety distance off: down at the centre,
    // across X, to the X centre found (#135), across Y.
    "G0 X40. Y70. Z10.\n"
    "N6 G65 P9832\n"
    "N7 G65 P9810 X40. Y70. Z10. F2000.\n"
    "N8 G65 P9810 Z-11.\n"
    "N9 G65 P9812 X40. S1.\n"
    "N10 G65 P9810 X#135\n"
    "N11 G65 P9812 Y20. S1.\n"
    "N12 G65 P9810 Z10.\n"
    "N13 G65 P9833\n"
    // The boss of 40 by 30 about (170, 25) at -4 by five points, the default face A14.
    "G0 X170. Y25. Z10.\n"
    "N14 G65 P9832\n"
    "N15 G65 P9810 X170. Y25. Z10. F2000.\n"
    "N16 G65 P9817 D40. E30. Z-7. A14.\n"
    "N17 G65 P9810 Z10.\n"
    "N18 G65 P9833\n"
    // The half boss of diameter 30 about (60, 110) at -6: the pick keeps its arc from 0 to 180
    // degrees 10 % of the sweep clear of either end (18 to 162), whose ends and middle are the
    // three angles.
    "G0 X60. Y110. Z10.\n"
    "N19 G65 P9832\n"
    "N20 G65 P9810 X60. Y110. Z10. F2000.\n"
    "N21 G65 P9823 A18. B90. C162. D30. Z-9. R7.\n"
    "N22 G65 P9810 Z10.\n"
    "N23 G65 P9833\n"
    // The lower left corner (150, 60) of a block: the start 7 off both faces, spacings 30.
    "G0 X143. Y53. Z10.\n"
    "N24 G65 P9832\n"
    "N25 G65 P9810 X143. Y53. Z10. F2000.\n"
    "N26 G65 P9810 Z-6.\n"
    "N27 G65 P9816 X150. Y60. I30. J30. S1.\n"
    "N28 G65 P9810 Z10.\n"
    "N29 G65 P9833\n"
    // Four bores of diameter 10 on the pitch circle of 60 about (100, 140) at -5: K for a
    // bore, H the tolerance 0.05; the ticked pcd_actual takes #600 (#137 holds the PCD) and
    // the tolerance branch over #143 stops the machine on Scrap.
    "G0 X100. Y140. Z10.\n"
    "N30 G65 P9832\n"
    "N31 G65 P9810 X100. Y140. Z10. F2000.\n"
    "N32 G65 P9819 C60. D10. K-8. B4. H0.05\n"
    "N33 G65 P9810 Z10.\n"
    "N34 G65 P9833\n"
    "N35 #600 = #137 (ACTUAL: PCD)\n"
    "N36 IF [#143 GT 0.05] GOTO 9000\n"
    "N37 IF [#143 LT -0.05] GOTO 9001\n"
    "N38 GOTO 9002\n"
    "N9000 (SCRAP)\n"
    "N39 M00\n"
    "N40 GOTO 9003\n"
    "N9001 (RE-MACHINING)\n"
    "N41 GOTO 9003\n"
    "N9002 (WITHIN TOLERANCE)\n"
    "N42 GOTO 9003\n"
    "N9003 (CONTINUE)\n"
    "M30\n%\n";

// renishaw_alignment.json: one operation of four alignment cycles, each picked on its line,
// clearance 10 and safety 4 typed (with the stylus radius the probe stands 7 off a wall).
const std::string alignment_program =
    "%\n(renishaw_alignment)\n" + face_mill +
    // The wall at x = 0 from y = 10 to 90 runs along Y, so X is measured, from the positive side
    // (the default direction -1), 7 off its middle (0, 50), at -5 - 3. The two touch points
    // lie 80 apart, seen from the middle at -90 and 90 degrees: A90. In alignment the C axis
    // of G54 (the defaults) takes the angle error #144.
    "T20 M6\n"
    "G0 X7. Y50. Z10.\n"
    "N1 G65 P9832\n"
    "N2 G65 P9810 X7. Y50. Z10. F2000.\n"
    "N3 G65 P9810 Z-8.\n"
    "N4 G65 P9843 X0. D80. A90.\n"
    "N5 G65 P9810 Z10.\n"
    "N6 G65 P9833\n"
    "N7 G91 G10 L2 P1 C#144\n"
    "N8 G90\n"
    // The wall at y = 0 from x = 10 to 90 by the K form in inspection: Y measured from above, X
    // the middle, Y the distance, K3; no S word and, with its mode off, no feature to feature.
    "G0 X50. Y7. Z10.\n"
    "N9 G65 P9832\n"
    "N10 G65 P9810 X50. Y7. Z10. F2000.\n"
    "N11 G65 P9810 Z-8.\n"
    "N12 G65 P9818 X80. Y0. K3.\n"
    "N13 G65 P9810 Z10.\n"
    "N14 G65 P9833\n"
    // The two points (120, 10, -4) and (122, 70, -4): the Y spread is larger, so X is touched at
    // both, from x + 7. Incremental XY after a cycle without mode: the bare call first, the
    // differences X2. Y60. after the second point, and after probe off the distance from the
    // wall's second point (90, 0, -5) to (122, 70, -4).
    "G0 X127. Y10. Z10.\n"
    "N15 G65 P9834\n"
    "N16 G65 P9832\n"
    "N17 G65 P9810 X127. Y10. Z10. F2000.\n"
    "N18 G65 P9810 Z-7.\n"
    "N19 G65 P9811 X120.\n"
    "N20 G65 P9810 Z10.\n"
    "N21 G65 P9834\n"
    "N22 G65 P9810 X129. Y70. Z10. F2000.\n"
    "N23 G65 P9810 Z-7.\n"
    "N24 G65 P9811 X122.\n"
    "N25 G65 P9810 Z10.\n"
    "N26 G65 P9834 X2. Y60.\n"
    "N27 G65 P9833\n"
    "N28 G65 P9834 X32. Y70.\n"
    // The line from (150, 30, -10) to (250, 30, -12) along X on the rotary table: measured at its
    // lower end -12, over its middle, the B axis (the X variant's default) turned to 90 first.
    "G0 X200. Y30. Z10.\n"
    "N29 G0 B90.\n"
    "N30 G65 P9832\n"
    "N31 G65 P9810 X200. Y30. Z10. F2000.\n"
    "N32 G65 P9818 X100. Z-12. K2. S1.\n"
    "N33 G65 P9810 Z10.\n"
    "N34 G65 P9833\n"
    "M30\n%\n";

// renishaw_surface.json. A surface-probing operation: the point (40, 20) picked on the top
// face at 0, measured along Z downwards (the user turns the pick's positive sense) with
// clearance 10 and safety distance 4: the probe goes down to 0 + 4 + 3 over the point and the
// P9811 call carries the nominal Z only (inspection has no work offset). The ticked
// coordinate_actual takes #600, #137 holding the Z found.
const std::string surface_point = "T20 M6\n"
                                  "G0 X40. Y20. Z10.\n"
                                  "N1 G65 P9832\n"
                                  "N2 G65 P9810 X40. Y20. Z10. F2000.\n"
                                  "N3 G65 P9810 Z7.\n"
                                  "N4 G65 P9811 Z0.\n"
                                  "N5 G65 P9810 Z10.\n"
                                  "N6 G65 P9833\n"
                                  "N7 #600 = #137 (ACTUAL: MEASURED COORDINATE)\n";

// A cycle-probing operation. The chamfer line picked: a fresh pick flips it, so the probe
// starts at its upper end (106, 40, 0) and the P9821 call names its lower end as the target;
// the clearance 10 is the probe's centre (so the rapid reads Z7.), and no optional word is on.
const std::string angled_point = "G0 X106. Y40. Z7.\n"
                                 "N8 G65 P9832\n"
                                 "N9 G65 P9810 X106. Y40. Z10. F2000.\n"
                                 "N10 G65 P9810 X106. Y40. Z0.\n"
                                 "N11 G65 P9821 X100. Y40. Z-6.\n"
                                 "N12 G65 P9810 X106. Y40. Z10.\n"
                                 "N13 G65 P9833\n";

// The probe-triggered branch of the contour on fanuc: triggered stops the machine, not
// triggered goes on; the labels a, b and c.
std::string triggered(int n, int a, int b, int c)
{
    const auto block = [&n] { return "N" + std::to_string(n++) + " "; };
    std::string text = block() + "IF [#148 EQ 7] GOTO " + std::to_string(a) + "\n";
    text += block() + "IF [#148 EQ 0] GOTO " + std::to_string(b) + "\n";
    text += "N" + std::to_string(a) + " (PROBE TRIGGERED)\n" + block() + "M00\n";
    text += block() + "GOTO " + std::to_string(c) + "\n";
    text += "N" + std::to_string(b) + " (PROBE NOT TRIGGERED)\n" + block() + "GOTO " + std::to_string(c) + "\n";
    return text + "N" + std::to_string(c) + " (CONTINUE)\n";
}

// The chain (20, 70) to (60, 70) to (60, 90) at -3: a lead-in along Y+ of 5 from (20, 65), the
// approach at the clearance plus the stylus radius, the lead-in move with the alarm's M1, then
// one move per segment end, each followed by the branch; back up to the clearance.
const std::string contour = "G0 X20. Y65. Z10.\n"
                            "N14 G65 P9832\n"
                            "N15 G65 P9810 X20. Y65. Z13. F2000.\n"
                            "N16 G65 P9810 Z-3.\n"
                            "N17 G65 P9810 Y70. M1.\n" +
                            triggered(18, 9000, 9001, 9002) + "N23 G65 P9810 X60. Y70. Z-3. M1.\n" +
                            triggered(24, 9003, 9004, 9005) + "N29 G65 P9810 X60. Y90. Z-3. M1.\n" +
                            triggered(30, 9006, 9007, 9008) +
                            "N35 G65 P9810 Z10.\n"
                            "N36 G65 P9833\n";

const std::string surface_program =
    "%\n(renishaw_surface)\n(VAR coordinate_actual = #600 \"Actual: Measured coordinate\")\n" + face_mill +
    surface_point + angled_point + contour + "M30\n%\n";

// renishaw_calibration.json. A calibration operation: the probe's length on the point
// (60, 15, 0), clearance 10: fanuc folds the calibrations into P9801 with the probe's diameter
// as B and the mode as K, then Z and the probe's offset T20.
const std::string length_calibration = "T20 M6\n"
                                       "G0 X60. Y15. Z10.\n"
                                       "N1 G65 P9832\n"
                                       "N2 G65 P9810 X60. Y15. Z10. F2000.\n"
                                       "N3 G65 P9801 B6. K1. Z0. T20.\n"
                                       "N4 G65 P9810 Z10.\n"
                                       "N5 G65 P9833\n";

// The stylus offsets in the ring of diameter 25 at (150, 50, -2), clearance 10: inside with the
// safety distance off, so the probe goes down to -2 - 3 first and the call has no Z and no R;
// the ticked X radius takes #600 from the calibration variable #500.
const std::string offset_calibration = "G0 X150. Y50. Z10.\n"
                                       "N6 G65 P9832\n"
                                       "N7 G65 P9810 X150. Y50. Z10. F2000.\n"
                                       "N8 G65 P9810 Z-5.\n"
                                       "N9 G65 P9801 B6. K2. D25.\n"
                                       "N10 G65 P9810 Z10.\n"
                                       "N11 G65 P9833\n"
                                       "N12 #600 = #500 (ACTUAL: RADIUS X-AXIS)\n";

// Two tool-setting operations for the face mill (tool 1, diameter 50, offsets 1), without probe
// blocks or moves: length and diameter set (B3), the diameter switched on by that option, the
// tolerance 0.1 and the length offset T1; then the breakage check with the tolerance 0.2, its
// outside-tolerance outcome stopping the machine.
const std::string tool_setting = "N13 G65 P9857 B3. D50. H0.1 T1.\n";
const std::string tool_breakage = "N14 G65 P9858 H0.2 T1.\n"
                                  "N15 IF [#148 EQ 0] GOTO 9000\n"
                                  "N16 IF [#148 NE 0] GOTO 9001\n"
                                  "N9000 (TOOL WITHIN TOLERANCE)\n"
                                  "N17 GOTO 9002\n"
                                  "N9001 (TOOL OUTSIDE TOLERANCE)\n"
                                  "N18 M00\n"
                                  "N19 GOTO 9002\n"
                                  "N9002 (CONTINUE)\n";

const std::string calibration_program =
    "%\n(renishaw_calibration)\n(VAR calibration_x_actual = #600 \"Actual: Radius X-Axis\")\n" + face_mill +
    length_calibration + offset_calibration + tool_setting + tool_breakage + "M30\n%\n";

// The probe-on and probe-off blocks framed by their records.
const std::string probe_on_records = "9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                                     "9207 output_string\nP9832\n9204 output_end_line\n\n9751 unknown\n";
const std::string probe_off_records = "9752 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                                      "9207 output_string\nP9833\n9204 output_end_line\n\n9753 unknown\n";

// The call file of the posting holds the probe-on records, then the call's, then the probe-off ones.
void expect_framed_call(const std::string& records, const char* call_file, const std::string& call)
{
    SCOPED_TRACE(call_file);
    const std::string file = host_run::call_file(records, call_file);
    const auto on = file.find(probe_on_records);
    const auto at = file.find(call);
    const auto off = file.find(probe_off_records);
    ASSERT_NE(on, std::string::npos);
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(off, std::string::npos);
    EXPECT_LT(on, at);
    EXPECT_LT(at, off);
}

class RenishawExamples : public host_run::folder_test {
protected:
    host_output post(const std::string& name, const std::string& options = "") const
    {
        return host_run::post_example(name, options, folder);
    }

    // Posting prints the program without a message box, the same on a second posting.
    void expect_program(const std::string& name, const std::string& program) const
    {
        const host_output first = post(name);
        EXPECT_EQ(first.exit_code, 0);
        EXPECT_EQ(first.err, "");
        EXPECT_EQ(first.out, program);
        EXPECT_EQ(post(name).out, first.out);
    }
};

TEST_F(RenishawExamples, TheMillExamplePrintsBothCyclesTheSameOnEveryPosting)
{
    const host_output first = post("probing_mill.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, mill_program);
    EXPECT_EQ(post("probing_mill.json").out, first.out);
}

// The example on a copy of the examples whose post `post_file` holds the RestartIdRange
// `range`, in place of its own or after its post element.
host_output post_with_restart_range(const std::filesystem::path& folder, const std::string& range,
                                    const std::string& document = "probing_mill.json",
                                    const std::string& post_file = "Fanuc Renishaw.pst")
{
    namespace fs = std::filesystem;
    const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
    fs::create_directories(folder / "examples" / "posts");
    fs::copy_file(examples / document, folder / "examples" / document, fs::copy_options::overwrite_existing);
    std::string post = host_run::slurp(examples / "posts" / post_file);
    const std::string element = "<restartidrange>" + range + "</restartidrange>";
    const std::string stored = "<restartidrange><min>9000</min><max>9999</max></restartidrange>";
    if (const std::size_t at = post.find(stored); at != std::string::npos) {
        post.replace(at, stored.size(), element);
    } else {
        const std::size_t end = post.find("</post>");
        EXPECT_NE(end, std::string::npos) << post_file;
        post.insert(end + 7, element);
    }
    std::ofstream(folder / "examples" / "posts" / post_file, std::ios::binary) << post;
    return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                      std::string(torvane_test::bin_dir()) + "/torvane-host' post '" +
                                      (folder / "examples" / document).string() + "'",
                                  folder);
}

// The program with each label number replaced.
std::string relabelled(std::string program, std::initializer_list<std::pair<const char*, const char*>> labels)
{
    for (const auto& [from, to] : labels)
        for (std::size_t at = program.find(from); at != std::string::npos; at = program.find(from, at))
            program.replace(at, std::string(from).size(), to);
    return program;
}

// A RestartIdRange that is reversed, negative, or no number is kept as it stands and refused
// by name, in one box, by every call that reads it: the mill's restart label of its first
// operation (mode 2), its bore with the labels of its branches and the end label (mode 7) write
// nothing and the post fails; its point datum draws no label and posts as it does with any range.
TEST_F(RenishawExamples, ARestartRangeThatGivesNoLabelsIsRefusedByName)
{
    const std::string box = "Torvane Probing: The post's Restart ID Range ";
    const std::string refused_calls = "torvane-host: the call mode 2, OP_Id 1, Misc 1 writes no NC\n"
                                      "torvane-host: the call mode 1, OP_Id 2, Misc 2 writes no NC\n"
                                      "torvane-host: the call mode 7, OP_Id 2, Misc 1 writes no NC\n";
    // The face milling, the point datum and the rapid move to the bore, no label at all.
    const std::string without_labels = "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n" +
                                       face_mill + point_datum + "G0 X90. Y30. Z10.\nM30\n%\n";
    const struct {
        const char* range;
        std::string reason;
    } refused[] = {
        {"<min>500</min><max>100</max>", "500 to 100 cannot be used: its maximum lies below its minimum"},
        {"<min>-5</min><max>100</max>", "-5 to 100 cannot be used: its minimum lies below 0"},
        {"<min>500</min><max>5 06</max>", "500 to \"5 06\" cannot be used: its maximum is no whole number"},
        {"<min>500.5</min><max>506</max>", "\"500.5\" to 506 cannot be used: its minimum is no whole number"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.range);
        const host_output result = post_with_restart_range(folder, c.range);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, box + c.reason + "\n" + refused_calls);
        EXPECT_EQ(result.out, without_labels);
    }
}

// A custom cycle that prints the current label number reads the range as a draw does: the shop
// control's Point Check without its branch, whose tool offset is formatted
// "L[{Cycle_Current_Label_Number}]", is refused under a reversed range with the operation's
// restart label and the end label, and prints the label after the restart label under 500 to 600.
TEST_F(RenishawExamples, ACustomCyclePrintingTheCurrentLabelReadsTheRestartRange)
{
    shop_control_definition::write_user_definition(folder / "shared", [](Json::Value& definition) {
        Json::Value& cycle = definition["cycles"][0];
        cycle["use_validation"] = false;
        for (Json::Value& parameter : cycle["params"])
            if (parameter["name_id"] == "tool_offset")
                parameter["formatting"] = "L[{Cycle_Current_Label_Number}]";
    });
    const std::string head = "%\n(shop_control_point)\n(VAR z_actual = #700 \"Z actual\")\n";
    const std::string approach = "T20 M6\nG0 X60. Y15. Z23.\n";

    const host_output refused = post_with_restart_range(folder, "<min>600</min><max>500</max>",
                                                        "shop_control_point.json", "Shop Control.pst");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err, "Torvane Probing: The post's Restart ID Range 600 to 500 cannot be used: its maximum lies "
                           "below its minimum\n"
                           "torvane-host: the call mode 2, OP_Id 1, Misc 1 writes no NC\n"
                           "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n"
                           "torvane-host: the call mode 7, OP_Id 2, Misc 1 writes no NC\n");
    EXPECT_EQ(refused.out, head + face_mill + approach + "M30\n%\n");

    const host_output posted = post_with_restart_range(folder, "<min>500</min><max>600</max>",
                                                       "shop_control_point.json", "Shop Control.pst");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, head + "N1 (RestartLabel)\nN500\n" + face_mill + approach +
                              "N2 (CHECK Z AT X60. Y15.)\n"
                              "N3 G65 P9832\n"
                              "N4 G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 L501 (POINT CHECK)\n"
                              "N5 G65 P9833\n"
                              "N6 #700 = #135\n"
                              "N7 (EndLabel)\nN600\nM30\n%\n");
}

// A range is refused only where a posting call draws more labels than it gives: the mill's
// bore draws four of its own and its operation's restart label, so 500 to 506 posts it and
// 500 to 505 refuses that cycle alone, naming it; the features example draws four, posts at
// 500 to 505 and is refused at 500 to 504. Programs that draw none post as with their own
// range whatever the range gives, also a range that could give no label at all, and so does an
// Okuma program, whose control uses 0 to 40000 in place of the section's range; a bound written
// with a point and zeros is that number.
TEST_F(RenishawExamples, ARestartRangeIsRefusedOnlyWhereACallDrawsMoreLabelsThanItGives)
{
    const std::string mill_labels = relabelled(
        mill_program, {{"9000", "500"}, {"9001", "501"}, {"9002", "502"}, {"9003", "503"}, {"9004", "504"}, {"9999", "506"}});
    for (const char* range : {"<min>500</min><max>506</max>", "<min>500.0</min><max>506.</max>"}) {
        SCOPED_TRACE(range);
        const host_output posted = post_with_restart_range(folder, range);
        EXPECT_EQ(posted.exit_code, 0);
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.out, mill_labels);
    }

    const host_output narrow = post_with_restart_range(folder, "<min>500</min><max>505</max>");
    EXPECT_EQ(narrow.exit_code, 1);
    EXPECT_EQ(narrow.err, "Torvane Probing: The post's Restart ID Range 500 to 505 cannot be used: it gives 4 labels "
                          "where the cycle 'Diameter Inside 4-Points (O9814)' of the operation 'Work offset: Point One "
                          "Axis' draws 5\n"
                          "torvane-host: the call mode 1, OP_Id 2, Misc 2 writes no NC\n");
    EXPECT_EQ(narrow.out, "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n"
                          " N500 (RESTART LABEL - OPERATION 1)\n" +
                              face_mill + point_datum + "G0 X90. Y30. Z10.\n N505 (END LABEL)\nM30\n%\n");

    const host_output features = post_with_restart_range(folder, "<min>500</min><max>505</max>", "renishaw_features.json");
    EXPECT_EQ(features.exit_code, 0);
    EXPECT_EQ(features.err, "");
    EXPECT_EQ(features.out,
              relabelled(features_program, {{"9000", "500"}, {"9001", "501"}, {"9002", "502"}, {"9003", "503"}}));
    const host_output fewer = post_with_restart_range(folder, "<min>500</min><max>504</max>", "renishaw_features.json");
    EXPECT_EQ(fewer.exit_code, 1);
    EXPECT_EQ(fewer.err, "Torvane Probing: The post's Restart ID Range 500 to 504 cannot be used: it gives 3 labels "
                         "where the cycle 'PCD Bore (O9819)' of the operation 'Work offset: Width Outside' draws 4\n"
                         "torvane-host: the call mode 1, OP_Id 2, Misc 6 writes no NC\n");

    const struct {
        const char* document;
        const char* post_file;
    } drawing_none[] = {
        {"renishaw_alignment.json", "Fanuc Renishaw.pst"},
        {"siemens_hole.json", "Siemens.pst"},
        {"okuma_osp.json", "Okuma OSP.pst"},
    };
    for (const auto& c : drawing_none) {
        SCOPED_TRACE(c.document);
        const host_output own = post(c.document);
        ASSERT_EQ(own.exit_code, 0);
        for (const char* range : {"<min>500</min><max>502</max>", "<min>0</min><max>0</max>",
                                  "<min>600</min><max>500</max>", "<min>500.5</min><max>600</max>",
                                  "<min>-5</min><max>600</max>"}) {
            SCOPED_TRACE(range);
            const host_output posted = post_with_restart_range(folder, range, c.document, c.post_file);
            EXPECT_EQ(posted.exit_code, 0);
            EXPECT_EQ(posted.err, "");
            EXPECT_EQ(posted.out, own.out);
        }
    }
}

TEST_F(RenishawExamples, TheMillTurnExamplePostsThePointThroughItsCompanion)
{
    const host_output first = post("probing_mill_turn.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, mill_turn_program);
    EXPECT_EQ(post("probing_mill_turn.json").out, first.out);
    const host_output records = post("probing_mill_turn.json", "--records");
    ASSERT_EQ(records.exit_code, 0);
    // The probing operation 2 is posted as its companion 3.
    EXPECT_NE(records.out.find("== mode 1, OP_Id 3, Misc 1 =="), std::string::npos);
}

TEST_F(RenishawExamples, WithoutSequenceNumbersTheBlocksStandBare)
{
    const host_output result = post("probing_mill.json", "--no-sequence-numbers");
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_NE(result.out.find("G0 X60. Y15. Z10.\nG65 P9832\nG65 P9810 X60. Y15. Z10. F2000.\nG65 P9810 Z2.\n"
                              "G65 P9811 Z-5. S1.\nG65 P9810 Z10.\nG65 P9833\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("\nG65 P9814 D20.\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n#600 = #138 (ACTUAL: DIAMETER)\nIF [#143 GT 0.05] GOTO 9001\n"), std::string::npos);
}

TEST_F(RenishawExamples, TheRecordsBracketTheProbeCallsAndFollowTheSWord)
{
    const host_output result = post("probing_mill.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string point = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(point.find("9750 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                         "9207 output_string\nP9832\n9204 output_end_line\n\n9751 unknown\n"),
              std::string::npos);
    EXPECT_NE(point.find("9207 output_string\nZ-5.\n9207 output_string\nS1.\n"
                         "9500 output_set_datum_updated\n1.\n9504 output_set_work_offset_updated\n1\n"
                         "9204 output_end_line\n"),
              std::string::npos);
    EXPECT_NE(point.find("9752 unknown\n\n9200 output_sequence_number\n\n9207 output_string\nG65\n"
                         "9207 output_string\nP9833\n9204 output_end_line\n\n9753 unknown\n"),
              std::string::npos);
    const std::string bore = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 2");
    EXPECT_NE(bore.find("9207 output_string\nP9814\n9207 output_string\nD20.\n9204 output_end_line\n"),
              std::string::npos);
}

TEST_F(RenishawExamples, TheFeaturesExamplePostsEveryFeatureCycleTheSameOnEveryPosting)
{
    const host_output first = post("renishaw_features.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, features_program);
    EXPECT_EQ(post("renishaw_features.json").out, first.out);
}

TEST_F(RenishawExamples, TheCornerDatumRecordsFollowItsSWord)
{
    const host_output result = post("renishaw_features.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string corner = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 5");
    EXPECT_NE(corner.find("9207 output_string\nP9816\n9207 output_string\nX150.\n9207 output_string\nY60.\n"
                          "9207 output_string\nI30.\n9207 output_string\nJ30.\n9207 output_string\nS1.\n"
                          "9500 output_set_datum_updated\n1.\n9504 output_set_work_offset_updated\n1\n"
                          "9204 output_end_line\n"),
              std::string::npos);
}

TEST_F(RenishawExamples, TheAlignmentExamplePostsEveryAlignmentCycleTheSameOnEveryPosting)
{
    const host_output first = post("renishaw_alignment.json");
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, alignment_program);
    EXPECT_EQ(post("renishaw_alignment.json").out, first.out);
}

TEST_F(RenishawExamples, TheRotaryAxisRecordsFollowTheWorkOffsetUpdate)
{
    const host_output result = post("renishaw_alignment.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const std::string angle = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(angle.find("9207 output_string\nC#144\n9204 output_end_line\n\n9200 output_sequence_number\n\n"
                         "9207 output_string\nG90\n9204 output_end_line\n\n9500 output_set_datum_updated\n1.000000\n"
                         "9502 output_set_rotary_axis_updated\n\n"),
              std::string::npos);
    // The K form's macro updates no work offset: no S word, no records.
    const std::string k_form = host_run::call_file(result.out, "mode 1, OP_Id 2, Misc 2");
    EXPECT_NE(k_form.find("9207 output_string\nP9818\n"), std::string::npos);
    EXPECT_EQ(k_form.find("9500 "), std::string::npos);
    EXPECT_EQ(k_form.find("9502 "), std::string::npos);
}

TEST_F(RenishawExamples, TheSurfaceExamplePostsTheSurfacePointTheAngledPointAndTheContour)
{
    expect_program("renishaw_surface.json", surface_program);
}

TEST_F(RenishawExamples, TheSurfaceExampleRecordsFrameEachProbeCall)
{
    const host_output result = post("renishaw_surface.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const struct {
        const char* call_file;
        std::string call;
    } cycles[] = {
        {"mode 1, OP_Id 2, Misc 1", "9207 output_string\nP9811\n9207 output_string\nZ0.\n9204 output_end_line\n"},
        {"mode 1, OP_Id 3, Misc 1", "9207 output_string\nP9821\n9207 output_string\nX100.\n9207 output_string\nY40.\n"
                                    "9207 output_string\nZ-6.\n9204 output_end_line\n"},
        {"mode 1, OP_Id 3, Misc 2", "9207 output_string\nP9810\n9207 output_string\nY70.\n9207 output_string\nM1.\n"
                                    "9204 output_end_line\n"},
    };
    for (const auto& cycle : cycles)
        expect_framed_call(result.out, cycle.call_file, cycle.call);
}

TEST_F(RenishawExamples, TheCalibrationExamplePostsTheCalibrationsAndTheToolSetters)
{
    expect_program("renishaw_calibration.json", calibration_program);
}

TEST_F(RenishawExamples, TheCalibrationRecordsFrameTheProbeCallsAndNotTheToolSetters)
{
    const host_output result = post("renishaw_calibration.json", "--records");
    ASSERT_EQ(result.exit_code, 0);
    const struct {
        const char* call_file;
        std::string call;
    } calibrations[] = {
        {"mode 1, OP_Id 2, Misc 1", "9207 output_string\nP9801\n9207 output_string\nB6.\n9207 output_string\nK1.\n"
                                    "9207 output_string\nZ0.\n9207 output_string\nT20.\n9204 output_end_line\n"},
        {"mode 1, OP_Id 2, Misc 2", "9207 output_string\nP9801\n9207 output_string\nB6.\n9207 output_string\nK2.\n"
                                    "9207 output_string\nD25.\n9204 output_end_line\n"},
    };
    for (const auto& cycle : calibrations)
        expect_framed_call(result.out, cycle.call_file, cycle.call);
    for (const char* tool_setter : {"mode 1, OP_Id 3, Misc 1", "mode 1, OP_Id 4, Misc 1"}) {
        SCOPED_TRACE(tool_setter);
        const std::string file = host_run::call_file(result.out, tool_setter);
        EXPECT_NE(file.find("9207 output_string\nP985"), std::string::npos);
        for (const char* code : {"9750 ", "9751 ", "9752 ", "9753 "})
            EXPECT_EQ(file.find(code), std::string::npos) << code;
    }
}

}  // namespace renishaw_examples_test
