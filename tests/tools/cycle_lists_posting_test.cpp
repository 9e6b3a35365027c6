// A user-defined cycle's lists as the cycle editor writes them, posted: the shop_control example's
// point cycle with pre and post manual entries and moves, each under conditions, in a user
// definition of the shared folder. Pre entries come before the probe-on block and pre moves
// before the call line, post moves after it, then the probe-off block, the post entries and the
// ticked result's line; an item whose conditions fail writes nothing. Then the same on what a
// builder run wrote: a document made through the add-in with an operation of the run's cycle,
// posted with the run's shared folder.
#include "app/app_fixture.h"
#include "builder_run.h"
#include "cam/entity_ref.h"
#include "commands/exports.h"
#include "host_run.h"
#include "operations/probing_operation.h"
#include "probing/geometry/point.h"
#include "probing/registry.h"
#include "support/test_paths.h"
#include "utility/text.h"

#include <torvane/addin_registry.h>
#include <torvane/document.h>
#include <torvane/tool_library.h>

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cycle_lists_posting_test {

namespace fs = std::filesystem;

// The lists in the editor's form: interleaved types, numbered from 2, conditions numbered from 2;
// "[{x1_axis}]" is 60 and "[{y1_axis}]" 15 in the example.
const char* const edited_lists = R"json({
  "cycleMoves": [
    {"conditions": [{"equality": "=", "expression1": "[{x1_axis}]", "expression2": "60", "num_id": 2}],
     "move": "G0 Z[{z1_axis} + 10]", "name": "Approach", "num_id": 2, "type": "pre"},
    {"conditions": [], "move": "G0 Z100", "name": "Clear", "num_id": 3, "type": "post"},
    {"conditions": [{"equality": ">", "expression1": "[{x1_axis}]", "expression2": "100", "num_id": 2}],
     "move": "G0 Z999", "name": "Never", "num_id": 4, "type": "pre"}],
  "manualEntries": [
    {"conditions": [], "entry": "(PRE ENTRY)", "name": "Pre", "num_id": 2, "type": "pre"},
    {"conditions": [{"equality": "<=", "expression1": "[{y1_axis}]", "expression2": "15", "num_id": 2},
                    {"equality": "!=", "expression1": "1", "expression2": "2", "num_id": 3}],
     "entry": "(POST ENTRY)", "name": "Post", "num_id": 3, "type": "post"},
    {"conditions": [{"equality": "<", "expression1": "[{y1_axis}]", "expression2": "0", "num_id": 2}],
     "entry": "(NEVER)", "name": "Never", "num_id": 4, "type": "post"}]
})json";

class CycleListsPosting : public host_run::folder_test {};

TEST_F(CycleListsPosting, PreAndPostItemsWhoseConditionsHoldSurroundTheCallLine)
{
    const fs::path delivered =
        fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls" / "shop_control";
    const fs::path user = folder / "shared" / "custom_cycles" / "custom_controls" / "shop_control";
    fs::create_directories(user);
    fs::copy_file(delivered / "custom_translations.json", user / "custom_translations.json");
    Json::Value definition;
    {
        std::ifstream in(delivered / "control_config.json", std::ios::binary);
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
    }
    Json::Value lists;
    std::istringstream text(edited_lists);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &lists, nullptr));
    Json::Value& cycle = definition["cycles"][0];
    ASSERT_EQ(cycle["id"].asString(), "point_check");
    cycle["cycleMoves"] = lists["cycleMoves"];
    cycle["manualEntries"] = lists["manualEntries"];
    std::ofstream(user / "control_config.json", std::ios::binary) << definition.toStyledString();

    const host_run::host_output posted = host_run::run_captured(
        "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' " + torvane_test::bin_dir() +
            "/torvane-host post '" +
            (fs::path(torvane_test::source_dir()) / "examples" / "shop_control_point.json").string() + "'",
        folder);
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    const std::size_t from = posted.out.find("G0 X60. Y15. Z23.\n");
    const std::size_t to = posted.out.find(" = #135\n");
    ASSERT_NE(from, std::string::npos) << posted.out;
    ASSERT_NE(to, std::string::npos) << posted.out;
    EXPECT_EQ(posted.out.substr(from, to + 8 - from),
              "G0 X60. Y15. Z23.\n"
              "N2 (PRE ENTRY)\n"
              "N3 G65 P9832\n"
              "N4 G0 Z5.\n"
              "N5 G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0 (POINT CHECK)\n"
              "N6 G0 Z100\n"
              "N7 G65 P9833\n"
              "N8 (POST ENTRY)\n"
              "N9 #700 = #135\n");
}

// The builder driven as the lists example drives it, in the test's own shared folder: the
// control "Lists Post" (prefix "#", variables 700 to 799) and its cycle "Bore Check" (Output
// Start "G65 P9811", Output End "M1"), two results typed, on Moves a pre move under a condition
// that holds, a pre move under one that fails and a post move, on Manual Entries a pre entry and
// two post entries, one under a condition that holds, one under one that fails; then OK in the
// editor and the builder.
const char* const lists_post_steps = R"json([
  {"kind": "click", "control": 3003},
  {"kind": "type", "control": 294960076, "text": "Lists Post"},
  {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960016, "text": "#"},
  {"kind": "type", "control": 294960018, "text": "700"},
  {"kind": "type", "control": 294960020, "text": "799"},
  {"kind": "tab", "control": 1599, "text": "Cycles"},
  {"kind": "click", "control": 3512},
  {"kind": "type", "control": 294960344, "text": "Bore Check"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 294960353},
  {"kind": "click", "control": 294960361},
  {"kind": "type", "control": 294960104, "text": "G65 P9811"},
  {"kind": "type", "control": 294960106, "text": "M1"},
  {"kind": "tab", "control": 1272, "text": "Measurement Results"},
  {"kind": "click", "control": 10160}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960286, "text": "Diameter"},
  {"kind": "type", "control": 294960288, "text": "dia"},
  {"kind": "type", "control": 294960290, "text": "#135"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 10160}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960286, "text": "Depth"},
  {"kind": "type", "control": 294960288, "text": "depth"},
  {"kind": "type", "control": 294960290, "text": "#136"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 1272, "point": [877, 10]},
  {"kind": "tab", "control": 1272, "text": "Moves"},
  {"kind": "click", "control": 10156}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960302, "text": "Approach"},
  {"kind": "type", "control": 294960304, "text": "G0 Z[{z1_axis} + 10]"},
  {"kind": "click", "control": 10154},
  {"kind": "type", "control": 294960308, "text": "[{x1_axis}]"},
  {"kind": "type", "control": 294960310, "text": "60"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 10156}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960302, "text": "Never"},
  {"kind": "type", "control": 294960304, "text": "G0 Z999"},
  {"kind": "click", "control": 10154},
  {"kind": "type", "control": 294960308, "text": "1"},
  {"kind": "type", "control": 294960310, "text": "2"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 10156}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960302, "text": "Clear"},
  {"kind": "type", "control": 294960304, "text": "G0 Z100"},
  {"kind": "choose", "control": 9704, "text": "Post"},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 1272, "point": [877, 10]},
  {"kind": "click", "control": 1272, "point": [877, 10]},
  {"kind": "tab", "control": 1272, "text": "Manual Entries"},
  {"kind": "click", "control": 3550}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960324, "text": "Pre"},
  {"kind": "type", "control": 294960326, "text": "(PRE ENTRY)"},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 3550}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960324, "text": "Post"},
  {"kind": "type", "control": 294960326, "text": "(POST ENTRY)"},
  {"kind": "choose", "control": 9704, "text": "Post"},
  {"kind": "click", "control": 10154},
  {"kind": "type", "control": 294960330, "text": "[{y1_axis}]"},
  {"kind": "type", "control": 294960332, "text": "15"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 3550}, {"kind": "click", "control": 4},
  {"kind": "type", "control": 294960324, "text": "Never"},
  {"kind": "type", "control": 294960326, "text": "(NEVER)"},
  {"kind": "choose", "control": 9704, "text": "Post"},
  {"kind": "click", "control": 10154},
  {"kind": "type", "control": 294960330, "text": "[{y1_axis}]"},
  {"kind": "type", "control": 294960332, "text": "0"},
  {"kind": "click", "control": 4},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 3523},
  {"kind": "click", "control": 4}
])json";

// What the steps leave: results numbered from 1, moves, entries and conditions from 2, in the
// order typed.
const char* const made_lists = R"json({
  "meas_results": [{"name": "Diameter", "name_id": "dia", "num_id": 1, "output": "#135"},
                   {"name": "Depth", "name_id": "depth", "num_id": 2, "output": "#136"}],
  "cycleMoves": [
    {"conditions": [{"equality": "=", "expression1": "[{x1_axis}]", "expression2": "60", "num_id": 2}],
     "move": "G0 Z[{z1_axis} + 10]", "name": "Approach", "num_id": 2, "type": "pre"},
    {"conditions": [{"equality": "=", "expression1": "1", "expression2": "2", "num_id": 2}],
     "move": "G0 Z999", "name": "Never", "num_id": 3, "type": "pre"},
    {"conditions": [], "move": "G0 Z100", "name": "Clear", "num_id": 4, "type": "post"}],
  "manualEntries": [
    {"conditions": [], "entry": "(PRE ENTRY)", "name": "Pre", "num_id": 2, "type": "pre"},
    {"conditions": [{"equality": "=", "expression1": "[{y1_axis}]", "expression2": "15", "num_id": 2}],
     "entry": "(POST ENTRY)", "name": "Post", "num_id": 3, "type": "post"},
    {"conditions": [{"equality": "=", "expression1": "[{y1_axis}]", "expression2": "0", "num_id": 2}],
     "entry": "(NEVER)", "name": "Never", "num_id": 4, "type": "post"}]
})json";

Json::Value posting_parse(const std::string& text)
{
    Json::Value value;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, nullptr)) << text;
    return value;
}

// The builder's run writes the user's shared folder; the add-in in this process reads the same
// folder (its registry value), so the document is made on what the run wrote.
class BuilderListsPosting : public AppFixture {
protected:
    // The lists example's document with the steps above as its script, in the test's folder.
    void run_builder()
    {
        const fs::path source = fs::path(torvane_test::source_dir()) / "examples" / "custom_cycle_lists_command.json";
        Json::Value document = posting_parse(host_run::slurp(source));
        document["script"] = posting_parse(lists_post_steps);
        for (Json::Value& group : document["groups"])  // its post beside the example, not this copy
            if (group.isMember("machine"))
                group["machine"]["post_file"] = (source.parent_path() / group["machine"]["post_file"].asString()).string();
        const fs::path script = folder / "lists_post_command.json";
        std::ofstream(script, std::ios::binary) << document.toStyledString();
        builder_run::run_builder_example(script, shared_folder(), folder / "lists_post_saved.json", folder);
    }

    // The gauge cell base document on a post naming the made control, with one probing
    // operation of "Bore Check" on the point (60, 15, -5), touched down Z from the clearance
    // height 20 with the safety distance 2, the result "dia" ticked; made as the examples are.
    fs::path make_document()
    {
        std::string post = host_run::slurp(fs::path(torvane_test::source_dir()) / "examples" / "posts" /
                                           "Gauge Cell Cycles.pst");
        const std::string named = "<controlname>gauge_cell_cycles</controlname>";
        EXPECT_NE(post.find(named), std::string::npos);
        post.replace(post.find(named), named.size(), "<controlname>lists_post</controlname>");
        std::ofstream(folder / "Lists Post.pst", std::ios::binary) << post;
        Json::Value base = posting_parse(host_run::slurp(fs::path(torvane_test::source_dir()) / "examples" /
                                                         "sources" / "gauge_cell_cycles.base.json"));
        for (Json::Value& group : base["groups"])
            if (group.isMember("machine"))
                group["machine"]["post_file"] = (folder / "Lists Post.pst").string();
        std::ofstream(folder / "base.json", std::ios::binary) << base.toStyledString();

        host::load_document(folder / "base.json");
        // Saving the operation regenerates it through the host, which calls the add-in's entry.
        host::register_addin(L"TorvaneProbing.dll", [](const std::string& name) -> host::addin_entry {
            return name == "m_regen" ? m_regen : nullptr;
        });
        if (!acquire_application(false)) {
            ADD_FAILURE() << "the add-in refused the machine group";
            return {};
        }
        ProbingApplication& app = *probing_app();
        app.kind = 0;
        const std::shared_ptr<probing::operation> op =
            app.operation_manager.create_operation(0) ? app.current_probing_operation() : nullptr;
        if (!op) {
            ADD_FAILURE() << "no operation was created";
            return {};
        }
        {
            const probing::cam::EntityLookupScope lookups;
            std::shared_ptr<probing::probe_cycle> cycle;
            probing::create_cycle(app.controller, cycle, L"", L"lists_post_bore_check_inspection", 0);
            EXPECT_TRUE(cycle);
            if (!cycle)
                return {};
            op->insert_cycle(cycle);
            op->fresh = true;
            int plane = 1, wcs = 1;
            op->set_geometry(std::make_shared<probing::geometry::point>(probing::cam::CamEntityRef(1, -1)), plane, wcs);
            EXPECT_TRUE(op->set_parameter_value(L"meas_direction", utility::variant(-1)));
            EXPECT_TRUE(op->set_parameter_value(L"clearance_height", utility::variant(20.0)));
            EXPECT_TRUE(op->set_parameter_value(L"safety_distance", utility::variant(2.0)));
            EXPECT_TRUE(op->set_meas_result_enabled(L"dia", true));
        }
        probing_cam_tool probe;
        probe.id = Hvn::Tool::TlID(std::wstring(L"{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405162}"));
        op->SetTool(probe);
        EXPECT_TRUE(op->Save()) << utility::to_utf8(win32::debug_output());
        app.operation_manager.refresh(false);
        destroy_application();
        const fs::path made = folder / "lists_post_point.json";
        host::save_document(made);
        return made;
    }
};

// The point's positioning as in the gauge cell example (the probe's radius 3 over the start 2
// above the point, at the clearance height 20 + 3), then the cycle's numbered lines: the pre
// entry, the pre move whose condition [{x1_axis}] = 60 holds (its Z -5 + 10 in the coordinate
// format), the call line of Output Start and End (no parameter is always written), the post
// move, the post entry whose condition [{y1_axis}] = 15 holds and the ticked "dia" taking the
// first variable #700; the move under 1 = 2 and the entry under [{y1_axis}] = 0 write nothing,
// nor does the unticked "depth". No probe-on or probe-off text, no tolerance action: no probe
// block, branch or label.
TEST_F(BuilderListsPosting, TheBuilderRunsDefinitionPostsItsListsAroundTheCallLine)
{
    run_builder();
    if (HasFatalFailure())
        return;
    const Json::Value definition = posting_parse(
        host_run::slurp(shared_folder() / "custom_cycles" / "custom_controls" / "lists_post" / "control_config.json"));
    ASSERT_EQ(definition["cycles"].size(), 1u);
    const Json::Value& cycle = definition["cycles"][0];
    const Json::Value lists = posting_parse(made_lists);
    for (const char* list : {"meas_results", "cycleMoves", "manualEntries"})
        EXPECT_EQ(cycle[list], lists[list]) << list;  // Json::Value compares types too

    const fs::path made = make_document();
    ASSERT_FALSE(made.empty());
    const host_run::host_output posted = host_run::run_captured(
        "TORVANE_SHARED_DIRECTORY='" + shared_folder().string() + "' '" + torvane_test::bin_dir() +
            "/torvane-host' post '" + made.string() + "'",
        folder);
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, "%\n(lists_post_point)\n(VAR dia = #700 \"Diameter\")\n" + host_run::face_mill +
                              "T20 M6\nG0 X60. Y15. Z23.\n"
                              "N1 (PRE ENTRY)\n"
                              "N2 G0 Z5.\n"
                              "N3 G65 P9811 M1\n"
                              "N4 G0 Z100\n"
                              "N5 (POST ENTRY)\n"
                              "N6 #700 = #135\n"
                              "M30\n%\n");
}

}  // namespace cycle_lists_posting_test
