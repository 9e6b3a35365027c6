// torvane-host run of a new width operation picked from two parallel lines and then cancelled,
// on scratch copies of the bundled examples: the plane list's candidate plane in the width's
// turned frame is added and removed again while the pick resolves its plane, and the plane the
// user may choose there is made for the operation. Whether Cancel comes straight after the pick
// or after an OK the panel refused, the saved document is the example as it was: no plane, no
// view of the turned frame.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cancelled_width_pick_test {

using script_steps::menu_choice;
using script_steps::on_control;

class CancelledWidthPick : public host_run::folder_test {};

// Two lines along X at y = 40 and 80, given the next free entity ids.
void add_lines_along_x(Json::Value& document)
{
    const int id = document_edits::next_entity_id(document);
    document["entities"].append(document_edits::line_entity(id, 10, 40, 90, 40, -5));
    document["entities"].append(document_edits::line_entity(id + 1, 10, 80, 90, 80, -5));
}

TEST_F(CancelledWidthPick, TheDocumentStaysAsItWas)
{
    const struct {
        const char* example;
        bool added_lines;  // the example has no two parallel lines: two along X are added
        const char* submenu;
        const char* cycle;
        std::vector<int> lines;  // entity ids; empty: the two added lines
        int plane_choice;        // the plane list's answer (0: its preselected plane)
        bool ok_first;           // OK (refused by the clearance box) before Cancel
        const char* box;
    } cases[] = {
        // Lines along X: the width's frame is turned a quarter; the list offers Top and the turned
        // candidate.
        {"renishaw_features.json", false, "Workpiece Inspection", "Width Inside (O9812)", {3, 5}, 0, false, ""},
        // The turned candidate chosen: a plane "Top - A0 B0 C90" is made for the operation.
        {"renishaw_features.json", false, "Workpiece Inspection", "Width Inside (O9812)", {3, 5}, 8, false, ""},
        // Lines along Y facing the other way: a half turn.
        {"renishaw_features.json", false, "Workpiece Inspection", "Width Outside (O9812)", {8, 10}, 0, true,
         "Error: Operation can\xC2\xB4t be saved.\nThe cycle 'Width Outside (O9812)' (cut 1) makes no toolpath: "
         "\"Clearance height\" -4 is not above \"Measuring height\" -4.\n"},
        {"heidenhain_rotation.json", true, "Workpiece Datum", "TCH PROBE 409 SLOT CENTER RIDGE", {}, 0, false, ""},
        {"heidenhain_rotation.json", true, "Workpiece Inspection", "TCH PROBE 426 MEASURE RIDGE WIDTH", {}, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cycle) + " on " + c.example);
        Json::Value document = document_edits::scratch_example(c.example, folder);
        std::vector<int> lines = c.lines;
        if (c.added_lines) {
            const int first = document_edits::next_entity_id(document);
            add_lines_along_x(document);
            lines = {first, first + 1};
        }
        ASSERT_FALSE(document.isMember("views"));
        ASSERT_FALSE(document.isMember("planes"));
        Json::Value steps(Json::arrayValue);
        if (c.plane_choice != 0) {
            Json::Value answer(Json::objectValue);
            answer["kind"] = "plane_list";
            answer["number"] = c.plane_choice;
            steps.append(answer);
        }
        steps.append(menu_choice(c.cycle, {c.submenu}));
        script_steps::append_feature_pick(steps, "Select lines", lines);
        if (c.ok_first)
            steps.append(on_control("click", 4));
        steps.append(on_control("click", 2));
        const host_run::host_output ran =
            window_run::run(folder, "width.json", document, steps, "m_main", folder / "shared");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, c.box);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
    }
}

}  // namespace cancelled_width_pick_test
