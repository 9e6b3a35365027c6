// torvane-host post of old documents built from the bundled examples, each holding old cycles
// whose values the current cycles take under other keys: two old setpoints that one current
// setpoint takes post when they agree and are refused by name when they differ or one is
// switched off, an old Blum width takes the setpoint of its measured axis, an old value the
// current cycle has no parameter for asks for nothing at 0 (its old default, or switched off) and
// is otherwise named by a box at load while its cycle converts, an old Makino datum sets its work
// offset through the current datum's setpoints, an old Siemens width posts as the current width
// measured at an angle, a refused old value is named as it was stored, and an old value of a
// parameter the current cycle has switched off writes no word at 0 where the old form stored no
// switch (old Blum inspections' tolerances and tool offsets, an old Okuma overtravel of the
// zipped and the oldest form).
#include "host_run.h"
#include "legacy_documents.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace legacy_old_values_test {

class LegacyOldValues : public host_run::folder_test {
protected:
    host_run::host_output post(const std::string& example, const std::vector<std::string>& files)
    {
        return host_run::post_document(legacy_documents::old_form(example, files, folder), "", folder);
    }
};

// An old data file of the control's cycle with these old parameters (their JSON, in position order).
std::string old_file(const std::string& control, const std::string& cycle, const std::string& parameters)
{
    return R"({"CycleHeader": {"ControlName": ")" + control + R"(", "CycleID": ")" + cycle +
           R"("}, "GeometryObjects": {"PlaneID": 1}, "CycleParameters": [)" + parameters + "]}";
}

std::string values(const std::vector<std::string>& list)
{
    std::string joined;
    for (const std::string& value : list)
        joined += (joined.empty() ? "" : ", ") + std::string(R"({"Value": )") + value + "}";
    return joined;
}

// The box at load naming the old values the operation's cycles do not take.
std::string not_taken(const std::string& operation, const std::string& values)
{
    return "Torvane Probing: Old values of the operation '" + operation + "' are not taken: " + values + "\n";
}

// An old value not taken, as the box names it.
std::string lost(const std::string& value, int position, const std::string& cycle, const std::string& key,
                 const std::string& file = "1")
{
    return "the old data file " + file + " holds the value " + value + " at position " + std::to_string(position) +
           " of '" + cycle + "', for the parameter '" + key + "' this cycle does not have";
}

// The box of the example's first probing cycle refused, and its call.
std::string refused(const std::string& cycle, const std::string& operation, const std::string& reason)
{
    return "Torvane Probing: The cycle '" + cycle + "' of the operation '" + operation + "' writes no NC: " + reason +
           "\ntorvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n";
}

// Two old setpoints one current setpoint takes (the Okuma rectangle's one setpoint of both axes):
// agreeing, they post as it; apart, the cycle is refused naming both; the old Okuma diameter,
// which keeps both, posts them.
TEST_F(LegacyOldValues, TwoOldSetpointsPostAsTheOneCurrentSetpointOrAreRefused)
{
    struct row {
        const char* example;
        const char* control;
        const char* cycle;
        std::vector<std::string> before;  // the old values before the setpoints
        std::string agreed;               // the program of setpoints 5 and 5.0
        const char* name;
        const char* operation;
        const char* positions;
        const char* key;
        std::string without;  // the program without the cycle
    };
    const row rows[] = {
        // Centre X50 Y30, 40 by 20, measured at Z-5, safety 2, clearance 20, overtravel 3,
        // work offset 1.
        {"okuma_osp.json", "Okuma_Renishaw", "Workoffset_InsideRectangle",
         {"50", "30", "40", "20", "-5", "2", "20", "3", "0", "1"},
         "%\n(okuma_osp)\nT20 M6\nG0 X50. Y30. Z20.\nN1 M130\nN2 CALL OO18\nN3 G0 X50.000 Y30.000 Z20.000\n"
         "N4 G31 Z-8.000 F2000.000\nN5 CALL OO10 PMOD=11 PELI=40.000 PUDT=5.000 POVT=3.000\n"
         "N6 CALL OO20 PHN=1 PX=5.000\nN7 CALL OO10 PMOD=12 PELI=20.000 PUDT=5.000 POVT=3.000\n"
         "N8 CALL OO20 PHN=1 PY=5.000\nN9 G0 Z20.000\nN10 CALL OO19\nN11 M131\nM30\n%\n",
         "Rectangle Inside", "Work offset: Point One Axis", "11 and 12", "meas_axis_setpoint",
         "%\n(okuma_osp)\nT20 M6\nM30\n%\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.cycle);
        const auto setpoints = [&](const char* x, const char* y) {
            std::vector<std::string> all = r.before;
            all.insert(all.end(), {x, y});
            return old_file(r.control, r.cycle, values(all));
        };
        const host_run::host_output agreed = post(r.example, {setpoints("5", "5.0")});
        EXPECT_EQ(agreed.exit_code, 0);
        EXPECT_EQ(agreed.err, "");
        EXPECT_EQ(agreed.out, r.agreed);

        const host_run::host_output apart = post(r.example, {setpoints("5", "7")});
        EXPECT_EQ(apart.exit_code, 1);
        EXPECT_EQ(apart.err, refused(r.name, r.operation,
                                     std::string("the old data file 1 holds the values 5 and 7 at positions ") +
                                         r.positions + " of '" + r.cycle +
                                         "', which this cycle takes as its one parameter '" + r.key + "'"));
        EXPECT_EQ(apart.out, r.without);

        // The one setpoint sets both axes: an old one switched off would take the other's value.
        for (const auto& [x, y, off, given, on] :
             {std::tuple{"5", R"(7, "Active": false)", "7", "11", "12"}, std::tuple{R"(5, "Active": false)", "7", "5", "12", "11"}}) {
            SCOPED_TRACE(std::string(x) + " " + y);
            const host_run::host_output one_off = post(r.example, {setpoints(x, y)});
            EXPECT_EQ(one_off.exit_code, 1);
            EXPECT_EQ(one_off.err, refused(r.name, r.operation,
                                           std::string("the old data file 1 holds the value ") + off + " at position " +
                                               on + " of '" + r.cycle + "' switched off, which this cycle takes with "
                                               "position " + given + " as its one parameter '" + r.key +
                                               "' and cannot leave unset"));
            EXPECT_EQ(one_off.out, r.without);
        }
    }
    const host_run::host_output diameter =
        post("okuma_osp.json", {old_file("Okuma_Renishaw", "Workoffset_OutsideDiameter",
                                         values({"50", "30", "40", "-5", "2", "20", "3", "1", "5", "7"}))});
    EXPECT_EQ(diameter.exit_code, 0);
    EXPECT_NE(diameter.out.find("\nN5 CALL OO20 PHN=1 PX=5.000 PY=7.000\n"), std::string::npos) << diameter.out;
}

// An old Blum width datum gave both axes a setpoint; the current width has the one of its
// measured axis: the old setpoint of that axis posts as it, the other asks for nothing when it is
// 0 or switched off and is otherwise named at load, the width converting without it.
TEST_F(LegacyOldValues, AnOldBlumWidthTakesTheSetpointOfItsMeasuredAxis)
{
    struct row {
        const char* axis;  // the old measuring axis, 1 X or 2 Y
        const char* x;     // the old setpoints' entries
        const char* y;
        bool along_y;
        std::string box;  // the box at load, or empty
    };
    const std::string along_x = "N3 G65 P9700 A1. S40. X1. Z-11. R2. W54. I5. M3.\n";
    const std::string along_y = "N3 G65 P9700 A1. S40. Y1. Z-11. R2. W54. J5. M3.\n";
    const std::string operation = "Alignment: Angle measurement";
    const row rows[] = {
        {"1", "5", "0", false, ""},
        {"1", "5", "null", false, ""},
        {"1", "5", R"(7, "Active": false)", false, ""},
        {"2", "0", "5", true, ""},
        {"2", R"(5, "Active": false)", "5.0", true, ""},
        {"1", "5", "7", false, not_taken(operation, lost("7", 10, "Cycle004", "datum_setpoint_y"))},
        {"1", "5", "5", false, not_taken(operation, lost("5", 10, "Cycle004", "datum_setpoint_y"))},
        {"2", "-0.5", "5", true, not_taken(operation, lost("-0.5", 9, "Cycle004", "datum_setpoint_x"))},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.axis) + " " + r.x + " " + r.y);
        // Centre X50 Y30, 40 wide at Z-8, safety 2, clearance 20, work offset 1.
        const std::string parameters = values({"50", "30", r.axis, "40", "-8", "2", "20", "1"}) +
                                       R"(, {"Value": )" + r.x + R"(}, {"Value": )" + r.y + "}";
        const host_run::host_output result = post("blum_fanuc.json", {old_file("Fanuc_Blum", "Cycle004", parameters)});
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, r.box);
        EXPECT_EQ(result.out, "%\n(blum_fanuc)\nT20 M6\nG0 X50. Y30. Z20.\nN1 M19\nN2 G65 P9703 X50. Y30. Z20. M1.\n" +
                                  (r.along_y ? along_y : along_x) + "N4 G65 P9703 Z20. M2.\nN5 M20\nM30\n%\n");
    }
}

// Old Blum values the current cycles have no parameter for, with every old position filled as
// the old version stored it: a print flag, corner offsets, a 2-D corner's Z setpoint and an old
// point's or corner's tolerance of 0 ask for nothing, and a corner's measuring height at its
// corner's Z asks for no other Z; each cycle posts as its current form, with no tolerance switched
// on. Any other value is named at load, the Z of a corner taken and its measuring height not, and
// the cycles convert.
TEST_F(LegacyOldValues, OldBlumValuesOfNoCurrentParameterAskForNothingAtZeroOrAreNamedAtLoad)
{
    // Corner 1 (old 9 for the 2-D corners) at X50 Y30 Z-5, measured at `height`, safety 2,
    // clearance 20; a datum with work offset 1 and its setpoints, an inspection with tolerance.
    const auto corner_datum = [](const char* id, const char* corner, const char* offset, const char* height,
                                 const char* setpoint_z) {
        return old_file("Fanuc_Blum", id,
                        values({"50", "30", "-5", offset, "0", corner, height, "2", "20", "1", "0", "0", setpoint_z}));
    };
    const auto corner_inspection = [](const char* id, const char* corner, const char* height, const char* tolerance,
                                      const char* print) {
        return old_file("Fanuc_Blum", id,
                        values({"50", "30", "-5", "0", "0", corner, height, "2", "20", "0", "0", "0", "0", tolerance,
                                print}));
    };
    // A point at X50 Y30 measured along X at Z-5, safety 2, clearance 20, with its tolerance.
    const auto point_inspection = [](const char* tolerance) {
        return old_file("Fanuc_Blum", "Cycle007",
                        values({"50", "30", "1", "1", "-5", "2", "20", "0", "0", "0", tolerance, "0"}));
    };
    const std::string operation = "Alignment: Angle measurement";
    // The 2-D corner datum and inspection touch at Z-5, the 3-D ones find their Z; with work offset 1.
    const std::string three = "%\n(blum_fanuc)\nT20 M6\nG0 X45. Y25. Z20.\nN1 M19\nN2 G65 P9703 X45. Y25. Z20. M1.\n"
                              "N3 G65 P9703 Z-8. M3.\nN4 G65 P9700 A1. X55. Y35. W54. M3.\nN5 G65 P9703 Z20. M2.\nN6 M20\n"
                              "G0 X45. Y25. Z20.\nN7 M19\nN8 G65 P9703 X45. Y25. Z20. M1.\nN9 G65 P9703 Z-8. M3.\n"
                              "N10 G65 P9700 A1. X55. Y35. M3.\nN11 G65 P9703 Z20. M2.\nN12 M20\nG0 X45. Y25. Z20.\n"
                              "N13 M19\nN14 G65 P9703 X45. Y25. Z20. M1.\nN15 G65 P9700 A1. X55. Y35. Z-13. W54. M3.\n"
                              "N16 G65 P9703 Z20. M2.\nN17 M20\n";
    const std::string five = three +
                             "G0 X45. Y25. Z20.\nN18 M19\nN19 G65 P9703 X45. Y25. Z20. M1.\n"
                             "N20 G65 P9700 A1. X55. Y35. Z-13. M3.\nN21 G65 P9703 Z20. M2.\nN22 M20\nG0 X45. Y25. Z20.\n"
                             "N23 M19\nN24 G65 P9703 X45. Y25. Z20. M1.\nN25 G65 P9703 Z-8. M3.\n"
                             "N26 G65 P9700 A1. X55. Y35. T0.1 M3.\nN27 G65 P9703 Z20. M2.\nN28 M20\n";

    // Old defaults: every such value asks for nothing.
    const host_run::host_output defaults =
        post("blum_fanuc.json", {corner_datum("Cycle002", "9", "0", "-5", "0"), corner_inspection("Cycle008", "9", "-5", "0", "0"),
                                 corner_datum("Cycle022", "1", "0", "-5", "0"), corner_inspection("Cycle023", "1", "-5", "0", "0"),
                                 corner_inspection("Cycle008", "9", "-5", "0.1", "0"), point_inspection("0"),
                                 point_inspection("0.1")});
    EXPECT_EQ(defaults.exit_code, 0);
    EXPECT_EQ(defaults.err, "");
    // The points: their old tolerance 0 switches none on, 0.1 posts; their tool offset 0 updates none.
    const std::string points = "G0 X45. Y30. Z20.\nN29 M19\nN30 G65 P9703 X45. Y30. Z20. M1.\nN31 G65 P9703 Z-8. M3.\n"
                               "N32 G65 P9700 A1. X50. M3.\nN33 G65 P9703 Z20. M2.\nN34 M20\nG0 X45. Y30. Z20.\n"
                               "N35 M19\nN36 G65 P9703 X45. Y30. Z20. M1.\nN37 G65 P9703 Z-8. M3.\n"
                               "N38 G65 P9700 A1. X50. T0.1 M3.\nN39 G65 P9703 Z20. M2.\nN40 M20\n";
    EXPECT_EQ(defaults.out, five + points + "M30\n%\n");

    // Values that ask for something are named; the cycles convert without them.
    const host_run::host_output given =
        post("blum_fanuc.json", {corner_datum("Cycle002", "9", "2", "-8", "4"), corner_inspection("Cycle008", "9", "-5", "0", "1"),
                                 corner_datum("Cycle022", "1", "0", "0", "0")});
    EXPECT_EQ(given.exit_code, 0);
    EXPECT_EQ(given.err, not_taken(operation, lost("4", 13, "Cycle002", "datum_setpoint_z") + "; " +
                                                  lost("-8", 7, "Cycle002", "meas_height") + "; " +
                                                  lost("2", 4, "Cycle002", "x_axis_offset") + "; " +
                                                  lost("1", 15, "Cycle008", "print_data", "2") + "; " +
                                                  lost("0", 7, "Cycle022", "meas_height", "3")));
    EXPECT_EQ(given.out, three + "M30\n%\n");
}

// An old Makino datum set its work offset at the measured feature: its work offset 1, 2 or 5
// posts as the current datum's G10 with the setpoints at 0; switched off, it sets none.
TEST_F(LegacyOldValues, AnOldMakinoDatumSetsItsWorkOffset)
{
    // Bore X50 Y30 of diameter 20 measured at Z-13, safety 2, clearance 20, then the work offset.
    const auto datum = [](const std::string& work_offset) {
        return old_file("Makino", "Cycle_1070", values({"50", "30", "20", "-13", "2", "20"}) + ", " + work_offset);
    };
    const std::string measured = "%\n(makino_bore_web)\nT20 M6\nG0 X50. Y30. Z20.\nN1 G65 P9738\n"
                                 "N2 G0 X50. Y30. Z20.\nN3 G1 Z-16. F2000.\nN4 G65 P9712 I10. J1. Q1.\nN5 G0 Z20.\n"
                                 "N6 G65 P9739\n";
    for (const char* offset : {"1", "2", "5"}) {
        SCOPED_TRACE(offset);
        const host_run::host_output result = post("makino_bore_web.json", {datum(R"({"Value": )" + std::string(offset) + "}")});
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, measured + "N7 G90 G10 L2 P" + offset + " X[#124-[0.]] Y[#125-[0.]]\nM30\n%\n");
    }
    const host_run::host_output off = post("makino_bore_web.json", {datum(R"({"Value": 2, "Active": false})")});
    EXPECT_EQ(off.exit_code, 0);
    EXPECT_EQ(off.out, measured + "M30\n%\n");
}

// The current Okuma angle alignment has no overtravel: an old one of 0 (its old default) or
// switched off asks for nothing, and any other is named at load; the alignment posts alike.
TEST_F(LegacyOldValues, AnOldOvertravelTheAlignmentHasNoParameterForIsNamedAtLoad)
{
    const auto alignment = [](const std::string& overtravel) {
        return old_file("Okuma_Renishaw", "Workalign_InsideWidth",
                        values({"10", "15", "60", "15", "2", "-1", "-5", "2", "20"}) + ", " + overtravel + ", " +
                            values({"1", "0"}));
    };
    const host_run::host_output nothing =
        post("okuma_osp.json", {alignment(R"({"Value": 0})"), alignment(R"({"Value": 3, "Active": false})")});
    EXPECT_EQ(nothing.exit_code, 0);
    EXPECT_EQ(nothing.err, "");
    EXPECT_NE(nothing.out.find("\nN5 CALL OO10 PMOD=2 PEI=15.000 PUDT=5.000\n"), std::string::npos) << nothing.out;

    const host_run::host_output given = post("okuma_osp.json", {alignment(R"({"Value": 3})"), alignment(R"({"Value": 0})")});
    EXPECT_EQ(given.exit_code, 0);
    EXPECT_EQ(given.err, not_taken("Work offset: Point One Axis",
                                   lost("3", 10, "Workalign_InsideWidth", "probe_overtravel")));
    EXPECT_EQ(given.out, nothing.out);
}

// The oldest form's text layout of one old Okuma cycle: twenty names, twenty values (these, then
// 0s) and no switch.
std::string okuma_text_layout(const std::string& cycle, const std::vector<std::string>& values)
{
    std::string text = "1.0\n\nOkuma_Renishaw\nOSP\n300\nx\n" + cycle + "\n";
    for (int i = 0; i < 20; ++i)
        text += "name\n";
    for (const std::string& value : values)
        text += value + "\n";
    for (std::size_t i = values.size(); i < 20; ++i)
        text += "0\n";
    return text + "1\n2\n3\n4\n5\n";
}

// The oldest form stored twenty values and no switch: an old Okuma alignment in it posts as the
// zipped form's, its overtravel of 0 asking for nothing, any other named at load.
TEST_F(LegacyOldValues, AnOldOkumaAlignmentOfTheOldestFormConverts)
{
    const auto text_layout = [](const std::string& overtravel) {
        return okuma_text_layout("Workalign_InsideWidth",
                                 {"10", "15", "60", "15", "2", "-1", "-5", "2", "20", overtravel, "1", "0"});
    };
    const host_run::host_output zipped = post("okuma_osp.json", {old_file("Okuma_Renishaw", "Workalign_InsideWidth",
                                                                          values({"10", "15", "60", "15", "2", "-1", "-5",
                                                                                  "2", "20", "0", "1", "0"}))});
    ASSERT_EQ(zipped.exit_code, 0) << zipped.err;
    for (const char* overtravel : {"0", "3"}) {
        SCOPED_TRACE(overtravel);
        const host_run::host_output ancient = host_run::post_document(
            legacy_documents::ancient_form("okuma_osp.json", text_layout(overtravel), folder), "", folder);
        EXPECT_EQ(ancient.exit_code, 0);
        EXPECT_EQ(ancient.err, std::string(overtravel) == "0"
                                   ? ""
                                   : not_taken("Work offset: Point One Axis",
                                               lost("3", 10, "Workalign_InsideWidth", "probe_overtravel")));
        EXPECT_EQ(ancient.out, zipped.out);
    }
}

// An old Okuma width datum's overtravel, which the current datum has switched off: of the oldest
// form or of the zipped form without a switch, 0 writes no overtravel and 3 writes it; stored
// switched on, 0 is written.
TEST_F(LegacyOldValues, AnOldOkumaOvertravelOfZeroWritesNoneWhereNoSwitchWasStored)
{
    // X50 Y30, 40 wide along X at Z-5, safety 2, clearance 20, then the overtravel, work offset 1
    // and its setpoint 5.
    const auto positions = [](const std::string& overtravel) {
        return std::vector<std::string>{"50", "30", "1", "40", "-5", "2", "20", overtravel, "1", "5"};
    };
    const auto zipped = [&](const std::string& overtravel) {
        std::vector<std::string> entries = positions(overtravel);
        entries[7] = overtravel == "0 held" ? R"(0, "Active": true)" : overtravel;
        return old_file("Okuma_Renishaw", "Workoffset_InsideWidth", values(entries));
    };
    const std::string measured = "\nN5 CALL OO10 PMOD=11 PELI=40.000 PUDT=5.000";
    for (const auto& [overtravel, words] : {std::pair<std::string, std::string>{"0", "\n"},
                                            {"3", " POVT=3.000\n"}, {"0 held", " POVT=0.000\n"}}) {
        SCOPED_TRACE(overtravel);
        const host_run::host_output stored = post("okuma_osp.json", {zipped(overtravel)});
        EXPECT_EQ(stored.exit_code, 0);
        EXPECT_EQ(stored.err, "");
        EXPECT_NE(stored.out.find(measured + words), std::string::npos) << stored.out;
        if (overtravel == "0 held")
            continue;
        const host_run::host_output ancient = host_run::post_document(
            legacy_documents::ancient_form("okuma_osp.json",
                                           okuma_text_layout("Workoffset_InsideWidth", positions(overtravel)), folder),
            "", folder);
        EXPECT_EQ(ancient.exit_code, 0);
        EXPECT_EQ(ancient.out, stored.out);
    }
}

// An old Makino angle inspection stored its tolerances, which the current one has none of: 0 and
// 0 ask for no branch, any other is named at load; the inspection posts alike.
TEST_F(LegacyOldValues, AnOldMakinoAngleInspectionsTolerancesAskForNothingAtZero)
{
    // From X10 Y15 to X60 Y15 touched along Y at Z-5, safety 2, clearance 20.
    const auto inspection = [](const char* upper, const char* lower) {
        return old_file("Makino", "Cycle_2000", values({"10", "15", "60", "15", "2", "-1", "-5", "2", "20", upper, lower}));
    };
    const host_run::host_output nothing = post("makino_bore_web.json", {inspection("0", "0")});
    EXPECT_EQ(nothing.exit_code, 0);
    EXPECT_EQ(nothing.err, "");
    EXPECT_EQ(nothing.out, "%\n(makino_bore_web)\nT20 M6\nG0 X10. Y20. Z20.\nN1 G65 P9738\nN2 G0 X10. Y20. Z20.\n"
                           "N3 G1 Z-8. F2000.\nN4 G65 P9730 D4. H15. X50. S5.\nN5 G0 Z20.\nN6 G65 P9739\nM30\n%\n");

    const host_run::host_output given = post("makino_bore_web.json", {inspection("0.5", "0")});
    EXPECT_EQ(given.exit_code, 0);
    EXPECT_EQ(given.err, not_taken("Work offset: Diameter Inside 4-Points", lost("0.5", 10, "Cycle_2000", "upper_tolerance")));
    EXPECT_EQ(given.out, nothing.out);
}

// An old Siemens width posts beside the old hole as the current width measured at an angle; a
// hole whose spindle flag holds 0.1 is refused naming 0.1.
TEST_F(LegacyOldValues, AnOldSiemensWidthPostsAndAFractionalFlagIsNamedAsStored)
{
    // Centre X70 Y80, 30 wide along X (or a bore of 30) at Z-15, path 5, clearance 20.
    const auto hole = [](const char* spindle) {
        return old_file("Siemens", "Cycle006",
                        values({"70", "80", "30", "-15", "5", "20", "0", "1", "0", "0", "0", "1", spindle, "2"}));
    };
    const std::string width = old_file(
        "Siemens", "Cycle002", values({"70", "80", "30", "1", "-15", "5", "20", "0", "1", "0", "0", "0", "1", "0", "2"}));
    const host_run::host_output both = post("siemens_hole.json", {width, hole("0")});
    EXPECT_EQ(both.exit_code, 0);
    EXPECT_EQ(both.err, "");
    EXPECT_EQ(both.out, "%\n(siemens_hole)\nT20 M6\nG0 X70. Y80. Z20.\nN1 G0 X70.000 Y80.000 Z20.000\n"
                        "N2 G0 Z-18.000\nN3 CYCLE977(103,1,,1,30.,,,5.,0.0001,0.000,,,,1,2,,,,,,,1.,1.,0,,1,)\n"
                        "N4 G0 Z20.000\nG0 X70. Y80. Z20.\nN5 G0 X70.000 Y80.000 Z20.000\nN6 G0 Z-18.000\n"
                        "N7 CYCLE977(101,1,,1,30.,,,5.,0.0001,0.000,,,,,2,,,,,,,1.,1.,0,,1,)\nN8 G0 Z20.000\n"
                        "M30\n%\n");

    const host_run::host_output tenth = post("siemens_hole.json", {hole("0.1")});
    EXPECT_EQ(tenth.exit_code, 1);
    EXPECT_EQ(tenth.err, refused("Hole", "Work offset: Hole",
                                 "the stored value 0.1 of the parameter 'spindle_reversal_align' is not a whole number"));
}

// The old Blum inspections with every position as the old form stores it, no switch among them:
// a tolerance of 0 and a tool offset 0 ask for no band and no update, as the current cycles have
// them switched off, and post no T and no E; given values post them; an old entry that stores
// its switch on holds it, 0 and all.
TEST_F(LegacyOldValues, OldBlumInspectionsPostNoToleranceOrToolOffsetTheyDidNotAskFor)
{
    // The point at X50 Y30 measured along X at Z-5; the widths at X50 Y30, 40 wide along X; the
    // diameters and segments at X50 Y30, 40 across (segments at 0, 120 and 240 degrees); safety
    // 2 and clearance 20 where the row has them, the print flag 0.
    const auto inspections = [](const std::string& offset, const std::string& tolerance) {
        const std::string o = R"({"Value": )" + offset + "}", t = R"({"Value": )" + tolerance + "}";
        const std::string zero = R"({"Value": 0})";
        const auto row = [&](const char* id, const std::string& before, const std::string& after) {
            return old_file("Fanuc_Blum", id, before + ", " + after + ", " + zero);
        };
        return std::vector<std::string>{
            row("Cycle007", values({"50", "30", "1", "1", "-5", "2", "20", "0", "0"}), o + ", " + t),
            row("Cycle009", values({"50", "30", "1", "40", "-5", "2", "20", "0", "0", "0"}), o + R"(, {"Value": 1}, )" + t),
            row("Cycle010", values({"50", "30", "1", "40", "-5", "2", "20", "0", "0", "0"}), o + R"(, {"Value": 1}, )" + t),
            row("Cycle011", values({"50", "30", "40", "-5", "2", "20", "0", "0", "0", "0"}), o + R"(, {"Value": 1}, )" + t),
            row("Cycle012", values({"50", "30", "40", "-5", "2", "20", "0", "0", "0", "0"}), o + R"(, {"Value": 1}, )" + t),
            row("Cycle2080", values({"50", "30", "40", "0", "120", "240", "-5", "0", "20", "0", "0", "0"}),
                o + R"(, {"Value": 1}, )" + t),
            row("Cycle2100", values({"50", "30", "40", "0", "120", "240", "-5", "2", "20", "0", "0", "0"}),
                o + R"(, {"Value": 1}, )" + t)};
    };
    const host_run::host_output nothing = post("blum_fanuc.json", inspections("0", "0"));
    const host_run::host_output given = post("blum_fanuc.json", inspections("5", "0.1"));
    const host_run::host_output held = post("blum_fanuc.json", inspections(R"(0, "Active": true)", R"(0, "Active": true)"));
    // The measuring calls of the point, the widths, the diameters and the segments.
    const std::vector<std::string> calls = {"N4 G65 P9700 A1. X50.",
                                            "N9 G65 P9700 A1. S40. X1. Z-8. R-2.",
                                            "N14 G65 P9700 A1. S40. X1. Z-8. R2.",
                                            "N19 G65 P9700 A1. S40. Z-8. R-2.",
                                            "N24 G65 P9700 A1. S40. Z-8. R2.",
                                            "N30 G65 P9700 A1. S40. H0. U120. V240.",
                                            "N35 G65 P9700 A1. S40. H0. U120. V240. Z-8. R2."};
    // The program with `words` in each measuring call before its M3.
    const auto with = [&](std::string program, const std::string& words) {
        for (const std::string& call : calls) {
            const std::size_t at = program.find("\n" + call + " M3.\n");
            if (at == std::string::npos)
                return "no call " + call + " in " + program;
            program.insert(at + 1 + call.size(), words);
        }
        return program;
    };
    for (const host_run::host_output* result : {&nothing, &given, &held}) {
        EXPECT_EQ(result->exit_code, 0);
        EXPECT_EQ(result->err, "");
    }
    EXPECT_EQ(with(nothing.out, ""), nothing.out);
    EXPECT_EQ(nothing.out.find(" T0"), std::string::npos) << nothing.out;
    EXPECT_EQ(nothing.out.find(" E"), std::string::npos) << nothing.out;
    EXPECT_EQ(given.out, with(nothing.out, " T0.1 E5."));
    EXPECT_EQ(held.out, with(nothing.out, " T0. E0."));
}

}  // namespace legacy_old_values_test
