// Every window that writes a document, a post, a machine's Probing.config or a file of the
// shared folder, run through torvane-host on a scratch copy of a bundled example and closed with
// a bare OK or a Cancel: what was stored stays byte for byte (the document as the host saves
// it), and every stored operation posts as before. A bare OK of the operation panel says why it
// saves nothing when its new cycle has no toolpath, and adds only its new operation when it
// has one.
#include "script_steps.h"
#include "window_run.h"

#include "builder_run.h"
#include "document_edits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace window_bare_answers_test {

namespace fs = std::filesystem;
using script_steps::menu_choice;
using script_steps::on_control;

// The preferences file the settings panel opens on: a colour above 255 and a flag of another
// kind, both named in the box when read and never rewritten by a bare answer.
const std::string preferences_text = "{\"use_wcs_origin\": \"no\", \"toolpath_colors\": {\"inactive\": 300}}";

struct window_case {
    const char* window;
    const char* example;
    const char* export_name;
    std::vector<Json::Value> opening;  // the user's steps before OK or Cancel
    std::function<void(const fs::path& folder, const fs::path& shared)> arrange;
    std::string opening_box;  // what opening shows (caption: text lines)
    std::string ok_box;       // what OK shows, and Cancel
    std::string cancel_box;
    std::string new_block;  // what a bare OK adds before the program's end
};

std::string no_toolpath(const std::string& cycle)
{
    return "Error: Operation can\xC2\xB4t be saved.\nThe cycle '" + cycle +
           "' (cut 1) makes no toolpath: it has no tool plane: pick its feature or its tool plane.\n";
}

class WindowBareAnswers : public host_run::folder_test {};

TEST_F(WindowBareAnswers, ABareOkOrCancelLeavesWhatWasStored)
{
    const std::string preferences_box =
        "Torvane Probing: The preferences file " +
        (folder / "heidenhain_probing_settings.json" / "shared" / "preferences.json").string() +
        " is not taken whole: \"use_wcs_origin\" holds \"no\", not a boolean; \"toolpath_colors/inactive\" holds 300, "
        "not a colour number (0 to 255): its low eight bits, 44, are used\n";
    // The report's pages start with their changed flags set: Cancel asks.
    const std::string report_cancel =
        "Confirmation: Changes where made, are you sure that you want to continue without saving?\n";
    const std::vector<window_case> cases = {
        {"operation panel", "siemens_hole.json", "m_main", {menu_choice("Hole", {"Workpiece Inspection"})}, {},
         "", no_toolpath("Hole"), "", ""},
        {"surface operation panel", "renishaw_surface.json", "m_main_surface", {menu_choice("Point One Axis (O9811)")},
         {}, "", no_toolpath("Point One Axis (O9811)"), "", ""},
        {"calibration panel", "renishaw_calibration.json", "m_main_calibration",
         {menu_choice("Calibrating the probe's length (O9801K=1)", {"Probe Calibration"})}, {},
         "", no_toolpath("Calibrating the probe's length (O9801K=1)"), "", ""},
        {"tool setter panel", "renishaw_features.json", "m_main_tool_setter",
         {menu_choice("Automatic length and diameter (O9857)", {"Tool Setting"})}, {}, "", "", "",
         "T1 M6\nN43 G65 P9857 B1. H0.\n"},
        {"custom output editor", "heidenhain_custom_output.json", "m_main_custom_log", {}, {}, "", "", "", ""},
        {"XML configuration, post", "xml_configuration.json", "m_main_xml_configuration", {}, {}, "", "", "", ""},
        {"XML configuration, Probing.config", "xml_configuration_mill_turn.json", "m_main_xml_configuration", {}, {},
         "", "", "", ""},
        {"XML configuration, Post page", "xml_configuration_post.json", "m_main_xml_configuration", {}, {}, "", "",
         "", ""},
        {"probing settings", "heidenhain_probing_settings.json", "m_open_probing_settings", {},
         [](const fs::path&, const fs::path& shared) {
             fs::create_directories(shared);
             std::ofstream(shared / "preferences.json", std::ios::binary) << preferences_text;
         },
         preferences_box, "", "", ""},
        {"custom cycle builder", "custom_control_builder.json", "m_main_custom_cycle_builder",
         {on_control("click", 3004), on_control("click", 4)},
         [](const fs::path& folder, const fs::path& shared) {
             const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / "custom_control_builder.json";
             builder_run::run_builder_example(example, shared, folder / "made.json", folder);
         },
         "", "", "", ""},
        {"measurement report", "heidenhain_result_set.json", "m_main_measurement_report", {}, {}, "", "",
         report_cancel, ""},
    };
    for (const window_case& c : cases) {
        const fs::path root = folder / c.example;
        for (const int button : {4, 2}) {
            SCOPED_TRACE(std::string(c.window) + (button == 4 ? ", OK" : ", Cancel"));
            fs::remove_all(root);
            fs::create_directories(root);
            const fs::path shared = root / "shared";
            const Json::Value document = document_edits::scratch_example(c.example, root);
            if (c.arrange)
                c.arrange(root, shared);
            const auto stored_files = [&] {
                std::map<std::string, std::string> files;
                for (const char* under : {"posts", "machines", "shared"})
                    for (auto& [path, bytes] : window_run::files_under(root / under))
                        files[std::string(under) + "/" + path] = bytes;
                return files;
            };
            const std::map<std::string, std::string> before = stored_files();
            Json::Value steps(Json::arrayValue);
            for (const Json::Value& step : c.opening)
                steps.append(step);
            steps.append(on_control("click", button));
            const host_run::host_output ran = window_run::run(root, c.example, document, steps, c.export_name, shared);
            ASSERT_EQ(ran.exit_code, 0) << ran.err;
            EXPECT_EQ(ran.out, host_run::run_answer(c.export_name));
            EXPECT_EQ(ran.err, c.opening_box + (button == 4 ? c.ok_box : c.cancel_box));
            EXPECT_EQ(stored_files(), before);
            const std::string program = window_run::program(root, c.example, "OUT.json");
            const Json::Value saved = host_run::read_json(root / "OUT.json");
            if (button == 4 && !c.new_block.empty()) {
                std::string expected = program;
                expected.insert(expected.rfind("M30\n"), c.new_block);
                EXPECT_EQ(window_run::program(root, "OUT.json", "OUT.json"), expected);
                continue;
            }
            EXPECT_EQ(window_run::stored_sections(saved, root), window_run::stored_sections(document, root));
            EXPECT_EQ(window_run::program(root, "OUT.json", "OUT.json"), program);
        }
    }
}

}  // namespace window_bare_answers_test
