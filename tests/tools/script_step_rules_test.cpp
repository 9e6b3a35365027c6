// torvane-host run of the bundled examples with steps that no user's input carries out as they
// say: typing into what takes no typing, a message box answer that is no button of its box, a
// row dropped outside its list or on its header, a slider or bar dragged outside its range, a
// step on a control of another kind. Each ends the run naming the step, its control and why, and nothing is saved.
// And steps that do what they say, each making exactly its change: an edit emptied, the cycles
// of a geometry tree clicked in turn, a slider of the surface grid dragged.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace script_step_rules_test {

namespace fs = std::filesystem;

using script_steps::on_control;
using script_steps::menu_choice;

// A change of an example's script (its steps and dialog answers, in the document's order).
using script_change = std::function<void(Json::Value& script)>;

Json::Value steps(const std::vector<Json::Value>& list)
{
    Json::Value all(Json::arrayValue);
    for (const Json::Value& one : list)
        all.append(one);
    return all;
}

// `before`, then the script's first `count` entries, then `after`.
script_change first(Json::ArrayIndex count, const std::vector<Json::Value>& after = {},
                    const std::vector<Json::Value>& before = {})
{
    return [=](Json::Value& script) {
        Json::Value kept = steps(before);
        for (Json::ArrayIndex i = 0; i < count; ++i)
            kept.append(script[i]);
        for (const Json::Value& step : after)
            kept.append(step);
        script = kept;
    };
}

// The script's entry `index` with `key` set to `value`.
script_change with(Json::ArrayIndex index, const char* key, const Json::Value& value)
{
    return [=](Json::Value& script) { script[index][key] = value; };
}

Json::Value point(int x, int y)
{
    Json::Value pair(Json::arrayValue);
    pair.append(x);
    pair.append(y);
    return pair;
}

Json::Value thumb_step(const char* kind, int control, int thumb)
{
    Json::Value step = on_control(kind, control);
    step["thumb"] = thumb;
    return step;
}

Json::Value answer(int number)
{
    Json::Value box(Json::objectValue);
    box["kind"] = "message_box";
    box["number"] = number;
    return box;
}

// The custom cycle builder's Base Settings after New (the builder example's first three steps)
// and a click into the Name edit; its Id edit (read only), the Id label, the Cycles page's delete
// button and the MultiLine list.
constexpr int name_edit = 294960007;
constexpr int id_edit = 294960009;
constexpr int id_label = 294960008;
constexpr int delete_button = 3005;
constexpr int multiline_list = 294960030;
const std::vector<Json::Value> base_settings_click = {on_control("click", name_edit)};

// The Heidenhain hole's operation panel once its bore is picked (the example's first six steps):
// the Q260 row's label, the Q301 row's list, the Preview button.
constexpr int q260_label = 10007;
constexpr int q301_list = 11008;
constexpr int preview_button = 3602;

// The probing settings panel's Preferences page: the "Use Automatic Plane Selection" label and
// list, the Inactive colour's Update button.
constexpr int plane_selection_label = 294960002;
constexpr int plane_selection_list = 6407;
constexpr int inactive_colour_button = 6410;

// The surface pick of a Renishaw surface point on the plane face (entity 1) through the surface
// probing command: the cycle, the Cycle tab, "Select surface points" from the geometry tree's
// menu and the face; the grid's sliders (U offset 1505, U length 1506) and U count edit then show.
const std::vector<Json::Value> surface_pick = {
    menu_choice("Point One Axis (O9811)"), on_control("tab", 1272, "Cycle"), on_control("right_click", 1971),
    menu_choice("Select surface points, then press enter"), [] {
        Json::Value face(Json::objectValue);
        face["kind"] = "pick_entity";
        face["entity"] = 1;
        return face;
    }()};
constexpr int u_offset_slider = 1505;
constexpr int u_length_slider = 1506;
constexpr int u_count_edit = 1503;

class ScriptStepRules : public host_run::folder_test {
protected:
    // The example in a folder of its own (with the posts, machines and result files of the
    // examples), its script changed, run through `command` on a fresh shared folder into saved().
    host_run::host_output run(const std::string& example, const std::string& command, const script_change& change) const
    {
        const fs::path place = folder / "run";
        fs::remove_all(place);
        fs::create_directories(shared());
        Json::Value document = document_edits::scratch_example(example + ".json", place);
        fs::copy(fs::path(torvane_test::source_dir()) / "examples" / "results", place / "results",
                 fs::copy_options::recursive);
        change(document["script"]);
        const fs::path doc = place / (example + ".json");
        document_edits::save(document, doc);
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + shared().string() + "' '" +
                                          torvane_test::bin_dir() + "/torvane-host' run '" + doc.string() + "' " +
                                          command + " --save '" + saved().string() + "'",
                                      folder);
    }
    fs::path saved() const { return folder / "run" / "saved.json"; }
    fs::path shared() const { return folder / "run" / "shared"; }
    // The post of the saved document.
    std::string posted() const { return host_run::post_document(saved(), "", folder, shared()).out; }
};

struct refused_step {
    const char* what;
    const char* example;
    const char* command;
    script_change change;
    std::string said;  // the run's last line, after "torvane-host: "
};

// The last line of a text ending in a line break.
std::string last_line(const std::string& text)
{
    const auto start = text.rfind('\n', text.size() < 2 ? 0 : text.size() - 2);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

TEST_F(ScriptStepRules, AStepNoUsersInputCarriesOutEndsTheRunByNameAndNothingIsSaved)
{
    const char* const builder = "m_main_custom_cycle_builder";
    const std::string load_box = "is no button of the box \"Load report: Do you want to load the created report?\", "
                                 "whose buttons are OK (1) and Cancel (2)";
    const std::string leave_box = "is no button of the box \"Confirmation: Changes where made, are you sure that you "
                                  "want to continue without saving?\", whose buttons are OK (1) and Cancel (2)";
    const auto on_base_settings = [&](Json::Value step) {
        std::vector<Json::Value> after = base_settings_click;
        after.push_back(std::move(step));
        return first(3, after);
    };
    const auto leaving_builder_with = [](int number) {
        return first(3, {on_control("click", 2)}, {answer(number)});
    };
    const auto on_hole_panel = [](Json::Value step) { return first(6, {std::move(step)}); };
    const auto on_settings_panel = [](Json::Value step) { return first(0, {std::move(step)}); };
    const auto on_surface_grid = [](Json::Value step) {
        std::vector<Json::Value> all = surface_pick;
        all.push_back(std::move(step));
        return first(0, all);
    };
    const refused_step cases[] = {
        // Typing into what takes no typing: the four on the builder, the same on the
        // operation panel and the probing settings panel.
        {"the read-only Id edit", "custom_cycle_builder", builder,
         on_base_settings(on_control("type", id_edit, "changed_id")),
         "step 5 (type \"changed_id\" into control 294960009): read-only edits cannot be typed into: Edit "
         "294960009 \"gauge_cell_cycles\""},
        {"the Id label", "custom_cycle_builder", builder, on_base_settings(on_control("type", id_label, "ZZZ")),
         "step 5 (type \"ZZZ\" into control 294960008): labels cannot be typed into: Static 294960008 \"Id\""},
        {"a push button", "custom_cycle_builder", builder, on_base_settings(on_control("type", delete_button, "x")),
         "step 5 (type \"x\" into control 3005): buttons cannot be typed into: Button 3005"},
        {"a drop-down list", "custom_cycle_builder", builder,
         on_base_settings(on_control("type", multiline_list, "x")),
         "step 5 (type \"x\" into control 294960030): combo boxes cannot be typed into: ComboBox 294960030"},
        {"a row's label", "heidenhain_hole_command", "m_main", on_hole_panel(on_control("type", q260_label, "20")),
         "step 7 (type \"20\" into control 10007): labels cannot be typed into: Static 10007 \"Q260 ;CLEARANCE "
         "HEIGHT\""},
        {"a row's list", "heidenhain_hole_command", "m_main", on_hole_panel(on_control("type", q301_list, "20")),
         "step 7 (type \"20\" into control 11008): combo boxes cannot be typed into: ComboBox 11008"},
        {"the Preview button", "heidenhain_hole_command", "m_main",
         on_hole_panel(on_control("type", preview_button, "20")),
         "step 7 (type \"20\" into control 3602): buttons cannot be typed into: Button 3602 \"Preview\""},
        {"a preference's label", "heidenhain_probing_settings", "m_open_probing_settings",
         on_settings_panel(on_control("type", plane_selection_label, "x")),
         "step 1 (type \"x\" into control 294960002): labels cannot be typed into: Static 294960002 \"Use Automatic "
         "Plane Selection\""},
        {"a preference's list", "heidenhain_probing_settings", "m_open_probing_settings",
         on_settings_panel(on_control("type", plane_selection_list, "x")),
         "step 1 (type \"x\" into control 6407): combo boxes cannot be typed into: ComboBox 6407"},
        {"a colour's button", "heidenhain_probing_settings", "m_open_probing_settings",
         on_settings_panel(on_control("type", inactive_colour_button, "x")),
         "step 1 (type \"x\" into control 6410): buttons cannot be typed into: Button 6410 \"Update\""},
        // Answers that are no button of the report's OK/Cancel question, and of the builder's
        // question when it is left with changes.
        {"Yes to the report's question", "heidenhain_report", "m_main_measurement_report", with(3, "number", 6),
         "message box answer 1 of the script, 6 (Yes), " + load_box},
        {"No to the report's question", "heidenhain_report", "m_main_measurement_report", with(3, "number", 7),
         "message box answer 1 of the script, 7 (No), " + load_box},
        {"99 to the report's question", "heidenhain_report", "m_main_measurement_report", with(3, "number", 99),
         "message box answer 1 of the script, 99, " + load_box},
        {"Cancel to the report's question: the file dialog's answer after it is left", "heidenhain_report",
         "m_main_measurement_report", with(3, "number", 2),
         "no dialog of the command took the script's answer 5 (file_dialog \"report.pdf\")"},
        {"Yes to the builder's question", "custom_cycle_builder", builder, leaving_builder_with(6),
         "message box answer 1 of the script, 6 (Yes), " + leave_box},
        {"Retry to the builder's question", "custom_cycle_builder", builder, leaving_builder_with(4),
         "message box answer 1 of the script, 4 (Retry), " + leave_box},
        // Rows dropped outside the reorder list or on its header: four on the lists example, the
        // same on the parameters and the toolpath examples.
        {"a drop below the list", "custom_cycle_lists_command", builder, with(53, "point", point(20, 5000)),
         "step 54 (drag_row row 1 of control 3584 at 20, 5000): rows cannot be dropped outside the list's client "
         "area of 458 by 273 pixels (the drop point is 20, 5000): SysListView32 3584"},
        {"a drop left of the list", "custom_cycle_lists_command", builder, with(53, "point", point(-300, 34)),
         "step 54 (drag_row row 1 of control 3584 at -300, 34): rows cannot be dropped outside the list's client "
         "area of 458 by 273 pixels (the drop point is -300, 34): SysListView32 3584"},
        {"a drop right of the list", "custom_cycle_lists_command", builder, with(53, "point", point(500, 34)),
         "step 54 (drag_row row 1 of control 3584 at 500, 34): rows cannot be dropped outside the list's client "
         "area of 458 by 273 pixels (the drop point is 500, 34): SysListView32 3584"},
        {"a drop on the list's header", "custom_cycle_lists_command", builder, with(53, "point", point(20, 10)),
         "step 54 (drag_row row 1 of control 3584 at 20, 10): rows cannot be dropped above the list's first shown "
         "row, which starts at y 24 (the drop point is 20, 10): SysListView32 3584"},
        {"a parameter dropped above the list", "custom_cycle_parameters_command", builder,
         with(29, "point", point(20, -1)),
         "step 30 (drag_row row 0 of control 3584 at 20, -1): rows cannot be dropped outside the list's client "
         "area of 458 by 273 pixels (the drop point is 20, -1): SysListView32 3584"},
        {"a selection dropped below the list", "custom_toolpath_builder", builder, with(74, "point", point(20, 2000)),
         "step 75 (drag_row row 1 of control 3584 at 20, 2000): rows cannot be dropped outside the list's client "
         "area of 458 by 273 pixels (the drop point is 20, 2000): SysListView32 3584"},
        // Thumbs dragged outside their range, and the slider and scroll steps on what is no slider
        // or scroll bar.
        {"the U length beyond its range", "renishaw_surface", "m_main_surface",
         on_surface_grid(thumb_step("drag_slider", u_length_slider, 140)),
         "step 6 (drag_slider to 140 of control 1506): sliders cannot be dragged outside their range of 1 to 100 "
         "(to 140): msctls_trackbar32 1506"},
        {"the U offset below its range", "renishaw_surface", "m_main_surface",
         on_surface_grid(thumb_step("drag_slider", u_offset_slider, -1)),
         "step 6 (drag_slider to -1 of control 1505): sliders cannot be dragged outside their range of 0 to 100 "
         "(to -1): msctls_trackbar32 1505"},
        {"a slider before the grid shows", "renishaw_surface", "m_main_surface",
         first(0, {surface_pick[0], surface_pick[1], thumb_step("drag_slider", u_length_slider, 50)}),
         "step 3 (drag_slider to 50 of control 1506): hidden sliders cannot be dragged: msctls_trackbar32 1506"},
        {"the U count edit as a slider", "renishaw_surface", "m_main_surface",
         on_surface_grid(thumb_step("drag_slider", u_count_edit, 50)),
         "step 6 (drag_slider to 50 of control 1503): edits are no sliders: Edit 1503 \"10\""},
        {"the builder's bar as a slider", "custom_cycle_builder", builder,
         first(3, {thumb_step("drag_slider", 1273, 5)}),
         "step 4 (drag_slider to 5 of control 1273): scroll bars are no sliders: ScrollBar 1273"},
        {"a button as a scroll bar", "custom_cycle_builder", builder, first(3, {thumb_step("scroll", delete_button, 5)}),
         "step 4 (scroll to 5 of control 3005): buttons are no scroll bars: Button 3005"},
        {"the editor's bar beyond its end", "custom_cycle_parameters_command", builder, with(16, "thumb", 152),
         "step 17 (scroll to 152 of control 3516): scroll bars cannot be dragged outside their range of 0 to 144 "
         "(to 152): ScrollBar 3516"},
        // The steps of lists, tabs and combo boxes on controls of another kind.
        {"a choice from an edit", "custom_cycle_builder", builder, first(3, {on_control("choose", name_edit, "x")}),
         "step 4 (choose \"x\" of control 294960007): edits have no items to choose: Edit 294960007 \"Gauge Cell "
         "Cycles\""},
        {"a tab of a button", "custom_cycle_builder", builder, first(3, {on_control("tab", delete_button, "x")}),
         "step 4 (tab \"x\" of control 3005): buttons have no tabs: Button 3005"},
        {"a cell of a button", "custom_cycle_builder", builder,
         first(3, {[] {
                   Json::Value cell = on_control("click_cell", delete_button);
                   cell["row"] = 0;
                   cell["column"] = 0;
                   return cell;
               }()}),
         "step 4 (click_cell row 0, column 0 of control 3005): buttons have no rows: Button 3005"},
    };
    for (const refused_step& c : cases) {
        SCOPED_TRACE(c.what);
        const host_run::host_output ran = run(c.example, c.command, c.change);
        EXPECT_EQ(ran.exit_code, 1);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(last_line(ran.err), "torvane-host: " + c.said + "\n");
        EXPECT_FALSE(fs::exists(saved()));
    }
}

// Typed empty, an edit is emptied: the builder's GoTo Label ("N" after New) is stored empty, and
// nothing else of the control changes.
TEST_F(ScriptStepRules, AnEmptyTypeEmptiesTheEditAndChangesNothingElse)
{
    constexpr int goto_label_edit = 294960038;
    const auto control_of = [this](const std::vector<Json::Value>& typed) {
        std::vector<Json::Value> after = typed;
        after.push_back(on_control("click", 4));
        const host_run::host_output ran = run("custom_cycle_builder", "m_main_custom_cycle_builder", first(3, after));
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        return host_run::read_json(shared() / "custom_cycles" / "custom_controls" / "gauge_cell_cycles" /
                                   "control_config.json");
    };
    Json::Value kept = control_of({});
    const Json::Value emptied = control_of({on_control("type", goto_label_edit, "")});
    EXPECT_EQ(kept["settings"]["validation"]["validation_goto"], "N");
    EXPECT_EQ(emptied["settings"]["validation"]["validation_goto"], "");
    kept["settings"]["validation"]["validation_goto"] = "";
    EXPECT_EQ(emptied, kept);
}

// Two holes picked make two cycles, the second current. A click on each row of the geometry
// tree makes its cycle current, as on the platform (the tree selects the row the click is on),
// so the values typed next land on that cycle: 20 and 2 on the first hole, 30 and 3 on the second.
TEST_F(ScriptStepRules, AClickOnAGeometryTreeRowMakesItsCycleCurrent)
{
    const auto row = [](int y) {
        Json::Value click = on_control("click", 1971);
        click["point"] = point(20, y);
        return click;
    };
    Json::Value second_hole(Json::objectValue);
    second_hole["kind"] = "pick_entity";
    second_hole["entity"] = 3;
    const host_run::host_output ran = run("heidenhain_hole_command", "m_main", [&](Json::Value& script) {
        const Json::Value given = script;
        script = steps({given[0], given[1], given[2], given[3], given[4], second_hole, given[5], row(9),
                        on_control("type", 11007, "20"), on_control("type", 11006, "2"), row(27),
                        on_control("type", 11007, "30"), on_control("type", 11006, "3"), given[8]});
    });
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    const std::string nc = posted();
    const std::regex cycle("TCH PROBE 421 MEASURE HOLE ~\n Q273  = +([+-][0-9.]+) ;CENTER IN 1ST AXIS ~\n(?:.*\n)*? "
                           "Q320  = +([+-][0-9.]+) ;SET-UP CLEARANCE ~\n Q260  = +([+-][0-9.]+) ;CLEARANCE HEIGHT");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(nc.begin(), nc.end(), cycle); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
    EXPECT_EQ(found, (std::vector<std::string>{"+50. +2. +20.", "+150. +3. +30."})) << nc;
}

// A slider of the surface grid dragged while points are picked on the face: the run takes it, and
// what it saves and posts is what the same pick gives without it (the grid's preview is drawn and
// removed).
TEST_F(ScriptStepRules, ASliderDragDuringTheSurfacePickIsTakenAndStoresNothing)
{
    Json::Value on_face(Json::objectValue);
    on_face["kind"] = "pick_position";
    on_face["position"] = steps({30, 20, 0});
    Json::Value enter(Json::objectValue);
    enter["kind"] = "pick_key";
    enter["key"] = 13;
    const auto picked = [&](const std::vector<Json::Value>& during) {
        std::vector<Json::Value> all = surface_pick;
        all.insert(all.end(), during.begin(), during.end());
        for (const Json::Value& step : {on_face, enter, on_control("click", 4)})
            all.push_back(step);
        const host_run::host_output ran = run("renishaw_surface", "m_main_surface", first(0, all));
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        // The entities but their ids: the preview's points take ids of their own while they
        // are drawn, so the point the pick stores has a later one.
        Json::Value entities = host_run::read_json(saved())["entities"];
        for (Json::Value& entity : entities)
            entity.removeMember("id");
        return std::pair{posted(), entities};
    };
    const auto [plain_nc, plain_entities] = picked({});
    EXPECT_NE(plain_nc.find("G65 P9811"), std::string::npos) << plain_nc;
    const auto [nc, entities] =
        picked({thumb_step("drag_slider", u_length_slider, 40), thumb_step("drag_slider", u_offset_slider, 0)});
    EXPECT_EQ(nc, plain_nc);
    EXPECT_EQ(entities, plain_entities);
}

}  // namespace script_step_rules_test
