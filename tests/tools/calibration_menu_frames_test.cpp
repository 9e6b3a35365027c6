// The probe calibrations made from the calibration menu (m_main_calibration) as a user makes
// them, then posted through torvane-host in frames: their heights move with the plane's offset
// as their positions do, and an axis factor a mill cycle cannot post is refused by name. The
// features are those of new_operations::add_features (all at Z-5).
#include <gtest/gtest.h>

#include <json/value.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document_edits.h"
#include "frame_posts.h"
#include "host_run.h"
#include "new_operations.h"
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

namespace calibration_menu_frames_test {

class CalibrationMenuFrames : public host_run::folder_test {};

struct calibration_entry {
    const char* submenu;
    const char* cycle;
    const char* pick;
    std::vector<int> entities;
    int clearance_row = 0;  // 11000 plus the row's index, the clearance 20 typed; 0: none typed
};

// Each entry made on a scratch copy of `example` (its own operations removed, the features
// added) and the new operations gathered into one document, in the entries' order.
struct made_operations {
    Json::Value document;
    std::vector<int> ids;
};

made_operations make_from_menu(const std::string& example, const std::vector<calibration_entry>& entries,
                               const std::filesystem::path& at)
{
    Json::Value base = document_edits::scratch_example(example, at);
    base.removeMember("script");
    for (const auto& [id, text] : stored_operations::texts(base))
        document_edits::remove_operation(base, id);
    new_operations::add_features(base);
    made_operations made{base, {}};
    for (const calibration_entry& e : entries) {
        SCOPED_TRACE(e.cycle);
        Json::Value steps = new_operations::picked(e.cycle, e.pick, e.entities, e.submenu);
        if (e.clearance_row != 0) {
            steps.append(script_steps::on_control("click", e.clearance_row));
            steps.append(script_steps::on_control("type", e.clearance_row, "20"));
        }
        steps.append(script_steps::on_control("click", 4));
        const host_run::host_output ran =
            window_run::run(at, example, base, steps, "m_main_calibration", at / "shared");
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const Json::Value saved = host_run::read_json(at / "OUT.json");
        const std::vector<int> added = new_operations::added_operations(base, saved);
        EXPECT_EQ(added.size(), 1u);
        if (added.size() == 1)
            made.ids.push_back(new_operations::adopt_operation(made.document, saved, added.front()));
    }
    return made;
}

// The err of a run with each "OP_Id N," written "OP_Id N,", so that refusals compare without the
// ids of the copies the post made.
std::string without_ids(std::string err)
{
    const std::string key = "OP_Id ";
    for (std::size_t at = err.find(key); at != std::string::npos; at = err.find(key, at + key.size())) {
        std::size_t end = at + key.size();
        while (end < err.size() && std::isdigit(static_cast<unsigned char>(err[end])))
            ++end;
        err.replace(at + key.size(), end - at - key.size(), "N");
    }
    return err;
}

// The Siemens calibrations of siemens_calibration.json's menu: length on the point at (50, 60,
// -5), the ring and the sphere on the circle about (20, 80, -5) of diameter 20, the edge on the
// point. Under the offset 30 (11003 gives the plane's origin) every positioning and every height
// the call passes rises by 30: the sphere's measuring height (CYCLE973's third place, 0 as the
// menu makes it) as the ring's (-5, its positioning r = 3 below it). Every axis factor a mill
// cycle cannot post (one axis mirrored, a factor of 0 or too small to leave the part its size)
// is refused by name for each of the four, which then writes no NC.
TEST_F(CalibrationMenuFrames, TheSiemensCalibrationsMoveTheirHeightsAndRefuseTheFactors)
{
    const std::vector<calibration_entry> entries = {
        {"Probe Calibration", "Length on Surface", "Select points", {901}},
        {"Probe Calibration", "Radius in Ring", "Select arcs", {921}},
        {"Probe Calibration", "Radius on Edge", "Select points", {901}},
        {"Probe Calibration", "Radius and Length on Sphere", "Select arcs", {921}},
    };
    const auto block = [](const char* z, const char* call) {
        return std::string("T20 M6\nG0 X") + z + "\n" + call + "\n";
    };
    const std::vector<std::vector<std::string>> moved = {
        {block("50.000 Y60.000 Z-5.000", "CYCLE973(1000,1,-5.,,3,1,0.,0.0001,,,1,,0,0)"),
         block("20.000 Y80.000 Z-8.000", "CYCLE973(10002,1,-5.,,,,0.,0.0001,,0.,1,20.,0,0)"),
         block("50.000 Y60.000 Z-5.000", "CYCLE973(11004,1,-5.,,1,1,0.,0.0001,,,1,0.,0,0)"),
         block("20.000 Y80.000 Z-5.000", "CYCLE973(10003,1,0.,,,,0.,0.0001,,0.,1,20.,0,0)")},
        {block("50.000 Y60.000 Z25.000", "CYCLE973(1000,1,25.,,3,1,0.,0.0001,,,1,,0,0)"),
         block("20.000 Y80.000 Z22.000", "CYCLE973(10002,1,25.,,,,0.,0.0001,,0.,1,20.,0,0)"),
         block("50.000 Y60.000 Z25.000", "CYCLE973(11004,1,25.,,1,1,0.,0.0001,,,1,0.,0,0)"),
         block("20.000 Y80.000 Z25.000", "CYCLE973(10003,1,30.,,,,0.,0.0001,,0.,1,20.,0,0)")},
    };
    const std::vector<std::pair<frame_posts::frame, std::string>> refused = {
        {{"11010: -1"}, "the axis factor X -1 is no turn of its plane, and it posts only in a turned plane"},
        {{"11011: -1"}, "the axis factor Y -1 is no turn of its plane, and it posts only in a turned plane"},
        {{"11012: -1"}, "the axis factor Z -1 is no turn of its plane, and it posts only in a turned plane"},
        {{"11010: 0"}, "the axis factor X 0 takes every position along X to 0"},
        {{"11012: 0"}, "the axis factor Z 0 takes every position along Z to 0"},
        {{"11012: 1e-12"}, "the axis factor Z 1e-12 takes every position along Z to 0"},
    };
    const made_operations made = make_from_menu("siemens_calibration.json", entries, folder);
    ASSERT_EQ(made.ids.size(), entries.size());
    std::vector<frame_posts::frame> frames = {{"11005: 0"}, {"11003: 0 0 -30"}};
    for (const auto& [state, reason] : refused)
        frames.push_back(state);
    const new_operations::posted out = new_operations::one_by_one_in_frames(
        made.document, made.ids, frames, "siemens_calibration.json", folder, folder / "shared");
    ASSERT_EQ(out.blocks.size(), frames.size());
    std::string err;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(frames[f].back());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (f < moved.size()) {
                EXPECT_EQ(out.blocks[f][i], moved[f][i]) << entries[i].cycle;
                continue;
            }
            EXPECT_EQ(out.blocks[f][i], "T20 M6\n") << entries[i].cycle;
            err += frame_posts::refusal(entries[i].cycle,
                                        stored_operations::operation_name(made.document, made.ids[i]),
                                        refused[f - moved.size()].second, 0, 1);
        }
    }
    EXPECT_EQ(without_ids(out.err), without_ids(err));
    EXPECT_EQ(out.exit_code, 1);
}

// The Heidenhain tool calibrations of heidenhain_measuring.json's menu: 461 on the point at
// (50, 60, -5), its length preset Q434 the picked surface's height, beside 462 in the circle
// about (20, 80, -5). Under the offset 30 the preset rises with the surface as 462's height does,
// and so in the offset then turned a quarter (the control turns its own plane: the positions
// take the shift alone).
TEST_F(CalibrationMenuFrames, TheHeidenhainLengthPresetRisesWithTheSurface)
{
    const std::vector<calibration_entry> entries = {
        {"Tool Calibration", "TCH PROBE 461 CALIBRATE TS LENGTH", "Select points", {901}, 11006},
        {"Tool Calibration", "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE", "Select arcs", {921}, 11005},
    };
    const made_operations made = make_from_menu("heidenhain_measuring.json", entries, folder);
    ASSERT_EQ(made.ids.size(), entries.size());
    const std::vector<frame_posts::frame> frames = {{"11005: 0"}, {"11003: 0 0 -30"}, {"11003: 0 0 -30", "11005: 90"}};
    const new_operations::posted out = new_operations::one_by_one_in_frames(
        made.document, made.ids, frames, "heidenhain_measuring.json", folder, folder / "shared");
    ASSERT_EQ(out.blocks.size(), frames.size());
    const auto length = [](const char* preset, const char* rotation = "", const char* back = "") {
        return std::string("T20 M6\nG0 X50. Y60. Z20.\n") + rotation + "TCH PROBE 461 CALIBRATE TS LENGTH ~\n Q434  =  " +
               preset + " ;Preset for length\n" + back;
    };
    const auto radius = [](const char* at, const char* height, const char* clearance, const char* rotation = "",
                           const char* back = "") {
        return std::string("T20 M6\nG0 X20. Y80. Z20.\nL ") + at + " Z" + height + " F+2000.\n" + rotation +
               "TCH PROBE 462 CALIBRATE TS RADIUS INSIDE ~\n Q407  =       +10. ;RING RADIUS ~\n"
               " Q320  =        +0. ;SET-UP CLEARANCE ~\n Q423  =        +4. ;NO. OF PROBE POINTS ~\n"
               " Q380  =        +0. ;REFERENCE ANGLE\n" + back + "L " + at + " Z" + clearance + " F+2000.\n";
    };
    const char* const turn = "CYCL DEF 10.0 ROTATION\nCYCL DEF 10.1 ROT+90.\n";
    const char* const unturn = "CYCL DEF 10.0 ROTATION\nCYCL DEF 10.1 ROT+0.\n";
    const std::vector<std::vector<std::string>> expected = {
        {length("      -5."), radius("X+20. Y+80.", "-5.", "+20.")},
        {length("     +25."), radius("X+20. Y+80.", "+25.", "+50.")},
        {length("     +25.", turn, unturn), radius("X-80. Y+20.", "+25.", "+50.", turn, unturn)},
    };
    for (std::size_t f = 0; f < frames.size(); ++f)
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(out.blocks[f][i], expected[f][i]) << frames[f].back() << " " << entries[i].cycle;
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.exit_code, 0);
}

}  // namespace calibration_menu_frames_test
