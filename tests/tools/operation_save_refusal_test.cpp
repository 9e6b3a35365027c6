// torvane-host run on a scratch copy of the Siemens hole example: a hole or spigot picked from
// an arc keeps the clearance height at its default distance above the measuring height, none,
// so its toolpath is refused; the panel's OK then says why in its box, stores nothing and stays
// open, and the clearance height typed and OK again saves the operation.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <string>

namespace operation_save_refusal_test {

using script_steps::menu_choice;
using script_steps::on_control;

class OperationSaveRefusal : public host_run::folder_test {};

TEST_F(OperationSaveRefusal, TheBoxSaysWhyAndTheTypedClearanceSaves)
{
    const Json::Value document = document_edits::scratch_example("siemens_hole.json", folder);
    const struct {
        const char* cycle;
        int arc;
        const char* heights;  // the clearance and measuring heights the arc gives, as the box shows them
        const char* call;     // the new operation's approach and call
    } cases[] = {
        {"Hole", 2, "\"Clearance height\" -10 is not above \"Measuring height\" -10",
         "G0 X120. Y30. Z20.\nN17 G0 X120.000 Y30.000 Z20.000\nN18 G0 Z-13.000\nN19 CYCLE977(1,"},
        {"Circular spigot", 3, "\"Clearance height\" -12 is not above \"Measuring height\" -12",
         "G0 X70. Y80. Z20.\nN17 G0 X70.000 Y80.000 Z20.000\nN18 CYCLE977(2,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        Json::Value steps(Json::arrayValue);
        steps.append(menu_choice(c.cycle, {"Workpiece Inspection"}));
        steps.append(on_control("tab", 1272, "Cycle"));
        steps.append(on_control("right_click", 1971));
        steps.append(menu_choice("Select arcs"));
        Json::Value arc(Json::objectValue);
        arc["kind"] = "pick_entity";
        arc["entity"] = c.arc;
        steps.append(arc);
        Json::Value escape(Json::objectValue);
        escape["kind"] = "pick_key";
        escape["key"] = 27;
        steps.append(escape);
        steps.append(on_control("click", 4));
        const std::string box = std::string("Error: Operation can\xC2\xB4t be saved.\nThe cycle '") + c.cycle +
                                "' (cut 1) makes no toolpath: " + c.heights + ".\n";
        // OK alone: the box, and nothing of the operation stays when the command ends.
        host_run::host_output ran =
            window_run::run(folder, "siemens_hole.json", document, steps, "m_main", folder / "shared");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, box);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
        // The panel stayed open: the clearance height (row 5) typed and OK save the operation.
        steps.append(on_control("type", 11005, "20"));
        steps.append(on_control("click", 4));
        ran = window_run::run(folder, "siemens_hole.json", document, steps, "m_main", folder / "shared");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, box);
        const std::string before = window_run::program(folder, "siemens_hole.json", "OUT.json");
        const std::string after = window_run::program(folder, "OUT.json", "OUT.json");
        const std::size_t end = before.rfind("M30\n");
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(after.substr(0, end), before.substr(0, end)) << "the stored operations post as before";
        EXPECT_EQ(after.substr(end, std::string(c.call).size()), c.call) << after;
    }
}

}  // namespace operation_save_refusal_test
