// torvane-host post of old documents built from the bundled examples, each holding old cycles
// whose values the current cycles take under other keys: two old setpoints that one current
// setpoint takes post when they agree and are refused by name when they differ, an old Blum
// width takes the setpoint of its measured axis, an old Blum print flag or corner offset of 0
// asks for nothing, an old Makino datum sets its work offset through the current datum's
// setpoints, an old overtravel the current alignment has no parameter for is refused unless it
// is switched off, an old Siemens width posts as the current width measured at an angle, and a
// refused old value is named as it was stored.
#include "host_run.h"
#include "legacy_documents.h"

#include <gtest/gtest.h>

#include <string>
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
    }
    const host_run::host_output diameter =
        post("okuma_osp.json", {old_file("Okuma_Renishaw", "Workoffset_OutsideDiameter",
                                         values({"50", "30", "40", "-5", "2", "20", "3", "1", "5", "7"}))});
    EXPECT_EQ(diameter.exit_code, 0);
    EXPECT_NE(diameter.out.find("\nN5 CALL OO20 PHN=1 PX=5.000 PY=7.000\n"), std::string::npos) << diameter.out;
}

// An old Blum width datum gave both axes a setpoint; the current width has the one of its
// measured axis: the old setpoint of that axis posts as it, the other is dropped when it is 0 or
// switched off and otherwise refuses the cycle by name.
TEST_F(LegacyOldValues, AnOldBlumWidthTakesTheSetpointOfItsMeasuredAxis)
{
    struct row {
        const char* axis;  // the old measuring axis, 1 X or 2 Y
        const char* x;     // the old setpoints' entries
        const char* y;
        std::string posted;  // the width's call, or empty when refused
        std::string refusal;
    };
    const std::string along_x = "N3 G65 P9700 A1. S40. X1. Z-11. R2. W54. I5. M3.\n";
    const std::string along_y = "N3 G65 P9700 A1. S40. Y1. Z-11. R2. W54. J5. M3.\n";
    const auto lost = [](const std::string& value, const std::string& position, const std::string& key) {
        return "the old data file 1 holds the value " + value + " at position " + position +
               " of 'Cycle004', for the parameter '" + key + "' this cycle does not have";
    };
    const row rows[] = {
        {"1", "5", "0", along_x, ""},
        {"1", "5", "null", along_x, ""},
        {"1", "5", R"(7, "Active": false)", along_x, ""},
        {"2", "0", "5", along_y, ""},
        {"2", R"(5, "Active": false)", "5.0", along_y, ""},
        {"1", "5", "7", "", lost("7", "10", "datum_setpoint_y")},
        {"1", "5", "5", "", lost("5", "10", "datum_setpoint_y")},
        {"2", "-0.5", "5", "", lost("-0.5", "9", "datum_setpoint_x")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.axis) + " " + r.x + " " + r.y);
        // Centre X50 Y30, 40 wide at Z-8, safety 2, clearance 20, work offset 1.
        const std::string parameters = values({"50", "30", r.axis, "40", "-8", "2", "20", "1"}) +
                                       R"(, {"Value": )" + r.x + R"(}, {"Value": )" + r.y + "}";
        const host_run::host_output result = post("blum_fanuc.json", {old_file("Fanuc_Blum", "Cycle004", parameters)});
        if (r.posted.empty()) {
            EXPECT_EQ(result.exit_code, 1);
            EXPECT_EQ(result.err, refused("Width Outside", "Alignment: Angle measurement", r.refusal));
            EXPECT_EQ(result.out, "%\n(blum_fanuc)\nT20 M6\nM30\n%\n");
            continue;
        }
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, "%\n(blum_fanuc)\nT20 M6\nG0 X50. Y30. Z20.\nN1 M19\nN2 G65 P9703 X50. Y30. Z20. M1.\n" +
                                  r.posted + "N4 G65 P9703 Z20. M2.\nN5 M20\nM30\n%\n");
    }
}

// An old Blum print flag or corner offset the current cycles have no parameter for asks for
// nothing at 0 and the cycle posts; any other value refuses it by name, as a 3-D corner's
// measuring height of 0 does, a height that is a real Z.
TEST_F(LegacyOldValues, AnOldBlumPrintFlagOrCornerOffsetOfZeroAsksForNothing)
{
    struct row {
        const char* cycle;
        const char* name;
        std::vector<std::string> parameters;
        std::string posted;  // the cycle's NC, or empty when refused
        std::string refusal;
    };
    const auto lost = [](const std::string& value, const std::string& position, const std::string& cycle,
                         const std::string& key) {
        return "the old data file 1 holds the value " + value + " at position " + position + " of '" + cycle +
               "', for the parameter '" + key + "' this cycle does not have";
    };
    // A point at X50 Y30 touched along X at Z-5, safety 2, clearance 20, no tool, tolerance 0.1.
    const auto point = [](const char* print) {
        return std::vector<std::string>{"50", "30", "1", "-1", "-5", "2", "20", "0", "0", "0", "0.1", print};
    };
    // Corner 1 (old 9) at X50 Y30 Z-5, safety 2, clearance 20, tolerance 0.1.
    const auto corner = [](const char* x_offset, const char* y_offset, const char* print) {
        return std::vector<std::string>{"50", "30", "-5", x_offset, y_offset, "9", "-5", "2", "20",
                                        "0", "0", "0", "0", "0.1", print};
    };
    const row rows[] = {
        {"Cycle007", "Point One Axis", point("0"),
         "G0 X55. Y30. Z20.\nN1 M19\nN2 G65 P9703 X55. Y30. Z20. M1.\nN3 G65 P9703 Z-8. M3.\n"
         "N4 G65 P9700 A1. X50. T0.1 E0. M3.\nN5 G65 P9703 Z20. M2.\nN6 M20\n",
         ""},
        {"Cycle007", "Point One Axis", point("1"), "", lost("1", "12", "Cycle007", "print_data")},
        {"Cycle008", "Corner in 2 axes", corner("0", "0.0", "0"),
         "G0 X45. Y25. Z20.\nN1 M19\nN2 G65 P9703 X45. Y25. Z20. M1.\nN3 G65 P9703 Z-8. M3.\n"
         "N4 G65 P9700 A1. X55. Y35. T0.1 M3.\nN5 G65 P9703 Z20. M2.\nN6 M20\n",
         ""},
        {"Cycle008", "Corner in 2 axes", corner("0", "2", "0"), "", lost("2", "5", "Cycle008", "y_axis_offset")},
        {"Cycle008", "Corner in 2 axes", corner("0", "0", "1"), "", lost("1", "15", "Cycle008", "print_data")},
        {"Cycle022", "Corner in 3 axes", {"50", "30", "-5", "0", "0", "1", "0", "2", "20", "1", "0", "0", "0"}, "",
         lost("0", "7", "Cycle022", "meas_height")},
    };
    for (const row& r : rows) {
        const std::string parameters = values(r.parameters);
        SCOPED_TRACE(r.cycle + (" " + parameters));
        const host_run::host_output result = post("blum_fanuc.json", {old_file("Fanuc_Blum", r.cycle, parameters)});
        EXPECT_EQ(result.exit_code, r.posted.empty() ? 1 : 0);
        EXPECT_EQ(result.err, r.posted.empty() ? refused(r.name, "Alignment: Angle measurement", r.refusal) : "");
        EXPECT_EQ(result.out, "%\n(blum_fanuc)\nT20 M6\n" + r.posted + "M30\n%\n");
    }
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

// The current Okuma angle alignment has no overtravel: an old one given is refused by name, one
// switched off holds nothing and the alignment posts.
TEST_F(LegacyOldValues, AnOldOvertravelTheAlignmentHasNoParameterForIsRefusedUnlessSwitchedOff)
{
    const auto alignment = [](const std::string& overtravel) {
        return old_file("Okuma_Renishaw", "Workalign_InsideWidth",
                        values({"10", "15", "60", "15", "2", "-1", "-5", "2", "20"}) + ", " + overtravel + ", " +
                            values({"1", "0"}));
    };
    const host_run::host_output given = post("okuma_osp.json", {alignment(R"({"Value": 3})")});
    EXPECT_EQ(given.exit_code, 1);
    EXPECT_EQ(given.err, refused("Angle measurement in the X/Y plane", "Work offset: Point One Axis",
                                 "the old data file 1 holds the value 3 at position 10 of 'Workalign_InsideWidth', "
                                 "for the parameter 'probe_overtravel' this cycle does not have"));
    EXPECT_EQ(given.out, "%\n(okuma_osp)\nT20 M6\nM30\n%\n");

    const host_run::host_output off = post("okuma_osp.json", {alignment(R"({"Value": 3, "Active": false})")});
    EXPECT_EQ(off.exit_code, 0);
    EXPECT_EQ(off.err, "");
    EXPECT_NE(off.out.find("\nN5 CALL OO10 PMOD=2 PEI=15.000 PUDT=5.000\n"), std::string::npos) << off.out;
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

}  // namespace legacy_old_values_test
