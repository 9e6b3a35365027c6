// torvane-host run of new operations on a scratch copy of the mill-turn example, its probing
// settings listing the axis combination "Main spindle" (54) that no entity of the document
// carries: the picker takes it as entity 0 and work offset 0; the first operation's plane for
// that work offset is reused by the next operation that fits it (a width whose lines run along
// X posts its width along Y, as the mill does in Top); a new operation cancelled after its pick,
// or whose picker was cancelled, leaves the document byte for byte as it was.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mill_turn_new_operation_test {

namespace fs = std::filesystem;
using script_steps::menu_choice;
using script_steps::on_control;

class MillTurnNewOperation : public host_run::folder_test {
protected:
    // The example with two lines along X (y = 60 and 80) and its machine's probing settings
    // listing "Main spindle".
    Json::Value document()
    {
        Json::Value d = document_edits::scratch_example("probing_mill_turn.json", folder);
        first_line = document_edits::next_entity_id(d);
        d["entities"].append(document_edits::line_entity(first_line, 20, 60, 60, 60, -8));
        d["entities"].append(document_edits::line_entity(first_line + 1, 20, 80, 60, 80, -8));
        const fs::path config = folder / "machines/Probing.config";
        std::string text = host_run::slurp(config);
        const std::string before = "#    <restartidrange>";
        EXPECT_NE(text.find(before), std::string::npos);
        text.insert(text.find(before), "#    <axiscombination><combination><name>Main spindle</name>"
                                       "<workoffset>54</workoffset></combination></axiscombination>\n");
        std::ofstream(config, std::ios::binary) << text;
        return d;
    }
    // A new cycle of the Workpiece Inspection menu, its pick asked for and the picker's first
    // row chosen with OK.
    static Json::Value new_cycle(const char* cycle, const char* pick_menu)
    {
        Json::Value steps(Json::arrayValue);
        steps.append(menu_choice(cycle, {"Workpiece Inspection"}));
        steps.append(on_control("tab", 1272, "Cycle"));
        steps.append(on_control("right_click", 1971));
        steps.append(menu_choice(pick_menu));
        Json::Value row = on_control("click_cell", 8051);
        row["row"] = 0;
        row["column"] = 0;
        steps.append(row);
        steps.append(on_control("click", 1));
        return steps;
    }
    static void pick(Json::Value& steps, int entity)
    {
        Json::Value step(Json::objectValue);
        step["kind"] = "pick_entity";
        step["entity"] = entity;
        steps.append(step);
    }
    // The clearance height (row 6) typed and OK.
    static void save(Json::Value& steps)
    {
        steps.append(on_control("type", 11006, "20"));
        steps.append(on_control("click", 4));
    }
    Json::Value saved() const { return window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder); }
    static Json::Value added_planes(const Json::Value& d)
    {
        Json::Value planes(Json::arrayValue);
        for (const Json::Value& plane : d["planes"])
            if (plane["id"].asInt() > 7)
                planes.append(plane);
        return planes;
    }

    int first_line = 0;
};

TEST_F(MillTurnNewOperation, APlaneForTheWorkOffsetIsReusedAndACancelKeepsNothing)
{
    const Json::Value start = document();
    document_edits::save(start, folder / "start.json");
    const std::string program = window_run::program(folder, "start.json", "point.json");

    // A point at Z-5 with "Main spindle": saved, its plane made for work offset 0.
    Json::Value steps = new_cycle("Point One Axis (O9811)", "Select points");
    pick(steps, 2);
    save(steps);
    host_run::host_output ran = window_run::run(folder, "point.json", start, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    const Json::Value point = saved();
    ASSERT_EQ(added_planes(point).size(), 1u);
    const Json::Value plane = added_planes(point)[0];
    EXPECT_EQ(plane["name"], "Top - A0 B0 C0");
    EXPECT_EQ(plane["work_offset"], 0);
    EXPECT_EQ(plane["mill_turn"], true);
    const std::string point_program = window_run::program(folder, "OUT.json", "point.json");
    const std::size_t end = program.rfind("M30\n");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(point_program.substr(0, end), program.substr(0, end));
    EXPECT_EQ(point_program.substr(end), "G0 X60. Y15. Z20.\nN7 G65 P9832\nN8 G65 P9810 X60. Y15. Z20. F2000.\n"
                                         "N9 G65 P9810 Z-2.\nN10 G65 P9811 Z-5.\nN11 G65 P9810 Z20.\nN12 G65 P9833\n"
                                         "M30\n%\n");
    fs::copy_file(folder / "OUT.json", folder / "point.json", fs::copy_options::overwrite_existing);

    // A width on the two lines along X takes that plane: its width along Y, no plane added.
    steps = new_cycle("Width Inside (O9812)", "Select lines");
    pick(steps, first_line);
    pick(steps, first_line + 1);
    save(steps);
    ran = window_run::run(folder, "width.json", host_run::read_json(folder / "point.json"), steps, "m_main",
                          folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(saved()["planes"], point["planes"]);
    const std::string width_program = window_run::program(folder, "OUT.json", "point.json");
    EXPECT_NE(width_program.find(" G65 P9812 Y20.\n"), std::string::npos) << width_program;

    // Cancel after the pick, and the picker's Cancel (the pick never runs): the document as it was.
    Json::Value picked = new_cycle("Point One Axis (O9811)", "Select points");
    pick(picked, 1);
    picked.append(on_control("click", 2));
    Json::Value unpicked(Json::arrayValue);
    for (const Json::Value& step : new_cycle("Point One Axis (O9811)", "Select points"))
        if (step["kind"] != "click_cell" && step["control"] != 1)
            unpicked.append(step);
    unpicked.append(on_control("click", 2));  // the picker's Cancel
    unpicked.append(on_control("click", 2));  // the panel's
    for (const Json::Value& cancelled : {picked, unpicked}) {
        ran = window_run::run(folder, "cancelled.json", host_run::read_json(folder / "point.json"), cancelled, "m_main",
                              folder / "shared");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(saved(), point);
    }
}

}  // namespace mill_turn_new_operation_test
