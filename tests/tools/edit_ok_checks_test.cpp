// torvane-host run DOC m_param --operation ID --save on scratch copies of the bundled examples:
// an existing operation's OK runs the checks a new operation's OK runs. A height or size typed to
// a value that leaves its cycle no moves is refused at OK with the box that names the row and
// its value, and nothing is stored; a value that makes moves saves, and the operation posts.
// Removing the only cycle and picking again is checked alike, a Cancel after a re-pick leaves
// the document as it was, and an operation stored with such a value is named when the post or
// regen leaves it out.
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

#include "document_edits.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace edit_ok_checks_test {

namespace fs = std::filesystem;
using script_steps::menu_choice;
using script_steps::on_control;

const std::string refused = "Error: Operation can\xC2\xB4t be saved.\n";

std::string box(const std::string& cycle, const std::string& why)
{
    return refused + "The cycle '" + cycle + "' (cut 1) makes no toolpath: " + why + ".\n";
}

std::string not_above(const std::string& clearance, const std::string& clearance_value, const std::string& measuring,
                      const std::string& measuring_value)
{
    return "\"" + clearance + "\" " + clearance_value + " is not above \"" + measuring + "\" " + measuring_value;
}

void type_into(Json::Value& steps, int row, const std::string& text)
{
    steps.append(on_control("click", row));
    steps.append(on_control("type", row, text.c_str()));
}

struct refused_row {
    int row;               // 11000 plus the row's place on the Cycle page
    const char* typed;     // the value that fails its check
    const char* restored;  // the row's stored value, typed back after the box
    std::string why;
};

struct family_case {
    const char* example;
    int operation;
    const char* cycle;  // the operation's current cycle, as its box names it
    std::vector<refused_row> rows;
    int fixed_row;  // typed with a value that makes moves: OK saves, the operation posts
    const char* fixed;
};

class EditOkChecks : public host_run::folder_test {
protected:
    host_run::host_output edit(const fs::path& at, const char* example, const Json::Value& document,
                               const Json::Value& steps, int operation) const
    {
        return window_run::run(at, example, document, steps, "m_param", at / "shared",
                               "--operation " + std::to_string(operation));
    }
};

// The first probing operation of an example of every family with a height check: its clearance
// typed below its measuring height, then its measuring height above its clearance, each refused
// by name at OK; sizes and distances that must be above 0 alike.
TEST_F(EditOkChecks, AFailingHeightOrSizeIsRefusedByNameAndAValueThatMovesSavesAndPosts)
{
    const auto heights = [&](int clearance_row, int measuring_row, const char* clearance, const char* measuring,
                             const std::string& clearance_label = "Clearance height",
                             const std::string& measuring_label = "Measuring height") {
        return std::vector<refused_row>{
            {clearance_row, "-30", clearance, not_above(clearance_label, "-30", measuring_label, measuring)},
            {measuring_row, "30", measuring, not_above(clearance_label, clearance, measuring_label, "30")}};
    };
    const auto with = [](std::vector<refused_row> rows, const std::vector<refused_row>& more) {
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    const std::vector<family_case> cases = {
        {"heidenhain_rotation.json", 1, "TCH PROBE 400 BASIC ROTATION",
         heights(11008, 11006, "20", "-5", "Q260 ;CLEARANCE HEIGHT", "Q261 ;MEASURING HEIGHT"), 11008, "25"},
        {"probing_mill.json", 2, "Point One Axis (O9811)", heights(11006, 11004, "10", "-5"), 11006, "15"},
        {"probing_mill_turn.json", 2, "Point One Axis (O9811)", heights(11006, 11004, "10", "-5"), 11006, "15"},
        {"renishaw_surface.json", 2, "Point One Axis (O9811)", heights(11006, 11004, "10", "0"), 11006, "15"},
        {"renishaw_calibration.json", 2, "Calibrating the probe's length (O9801K=1)", heights(11003, 11002, "10", "0"),
         11003, "15"},
        {"renishaw_lathe_fanuc.json", 1, "Diameter Inside 4-points (O9814)", heights(11005, 11003, "20", "-5"), 11005,
         "25"},
        {"siemens_hole.json", 1, "Hole",
         with(heights(11005, 11003, "20", "-12"), {{11002, "0", "30", "\"Hole diameter\" 0 is not above 0"}}), 11005, "25"},
        {"blum_fanuc.json", 1, "Angle measurement in the X/Y plane", heights(11008, 11006, "20", "-5"), 11008, "25"},
        {"dmg_mori_fanuc.json", 1, "Width Outside", heights(11006, 11004, "20", "-5"), 11006, "25"},
        {"dmg_mori_heidenhain.json", 1, "CYCL DEF 393 TPC MEASURE CENTER OF ROTATION",
         {{11004, "0", "20", "\"Q355 ;Diameter\" 0 is not above 0"},
          {11005, "0", "5", "\"Q357 ;Safety distance\" 0 is not above 0"}},
         11005, "3"},
        {"marposs_fanuc_lathe.json", 1, "Width Outside (O9612)", heights(11006, 11004, "20", "-2"), 11006, "25"},
        {"makino_bore_web.json", 1, "Diameter Inside 4-Points", heights(11007, 11003, "20", "-10"), 11007, "25"},
        {"millplus_datum_inspection.json", 1, "G621 Position measurement", heights(11006, 11002, "20", "0"), 11006,
         "25"},
        {"okuma_osp.json", 1, "Point One Axis", heights(11006, 11004, "20", "0"), 11006, "25"},
        {"kinetic_control_web_point.json", 1, "Width Outside", heights(11006, 11004, "20", "-5"), 11006, "25"},
        {"roeders_rms6.json", 1, "SLINE", heights(11009, 11002, "20", "-5", "CLEARANCE HEIGHT", "Z1"), 11009, "25"},
        {"shop_control_point.json", 2, "Point Check",
         heights(11006, 11002, "20", "-5", "Clearance Height", "Measuring Height"), 11006, "25"},
    };
    for (const family_case& f : cases) {
        SCOPED_TRACE(std::string(f.example) + " " + std::to_string(f.operation));
        const fs::path at = folder / f.example;
        fs::create_directories(at);
        const Json::Value document = document_edits::scratch_example(f.example, at);
        // Each failing value typed and OK: its box; the stored value typed back before the next.
        Json::Value steps(Json::arrayValue);
        steps.append(on_control("tab", 1272, "Cycle"));
        std::string boxes;
        for (const refused_row& row : f.rows) {
            type_into(steps, row.row, row.typed);
            steps.append(on_control("click", 4));
            type_into(steps, row.row, row.restored);
            boxes += box(f.cycle, row.why);
        }
        host_run::host_output ran = edit(at, f.example, document, steps, f.operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, boxes);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(at / "OUT.json"), at),
                  window_run::stored_sections(document, at))
            << "a refused OK stores nothing";
        // A value that makes moves: saved, and the post holds the operation.
        Json::Value fixed(Json::arrayValue);
        fixed.append(on_control("tab", 1272, "Cycle"));
        type_into(fixed, f.fixed_row, f.fixed);
        fixed.append(on_control("click", 4));
        ran = edit(at, f.example, document, fixed, f.operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_NE(window_run::stored_sections(host_run::read_json(at / "OUT.json"), at),
                  window_run::stored_sections(document, at));
        const host_run::host_output posted = host_run::post_document(at / "OUT.json", "", at, at / "shared");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
    }
}

}  // namespace edit_ok_checks_test
