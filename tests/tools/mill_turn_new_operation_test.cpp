// torvane-host run of new operations on a scratch copy of the axis combination example, whose
// machine's probing settings list "Main spindle" (54) that no entity of the document carries:
// its script's point, the picker taking "Main spindle" as entity 0 and work offset 0, is saved
// with a plane for that work offset; that plane is reused by the next operation that fits it (a
// width whose lines run along X posts its width along Y, as the mill does in Top); a new
// operation cancelled after its pick, or whose picker was cancelled, leaves the document byte
// for byte as it was.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace mill_turn_new_operation_test {

namespace fs = std::filesystem;
using script_steps::menu_choice;
using script_steps::on_control;

class MillTurnNewOperation : public host_run::folder_test {
protected:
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

    static constexpr int first_line = 4;  // and 5: lines along X at y = 60 and 80
};

TEST_F(MillTurnNewOperation, APlaneForTheWorkOffsetIsReusedAndACancelKeepsNothing)
{
    const Json::Value start = document_edits::scratch_example("mill_turn_axis_combination.json", folder);
    document_edits::save(start, folder / "start.json");
    const std::string program = window_run::program(folder, "start.json", "point.json");

    // The example's point at Z-5 with "Main spindle": saved, its plane made for work offset 0.
    host_run::host_output ran =
        window_run::run(folder, "point.json", start, start["script"], "m_main", folder / "shared");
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
    EXPECT_EQ(point_program.substr(end), "T20 M6\nG0 X60. Y15. Z20.\nN1 G65 P9832\nN2 G65 P9810 X60. Y15. Z20. F2000.\n"
                                         "N3 G65 P9810 Z-2.\nN4 G65 P9811 Z-5.\nN5 G65 P9810 Z20.\nN6 G65 P9833\n"
                                         "M30\n%\n");
    fs::copy_file(folder / "OUT.json", folder / "point.json", fs::copy_options::overwrite_existing);

    // A width on the two lines along X takes that plane: its width along Y, no plane added.
    Json::Value steps = new_cycle("Width Inside (O9812)", "Select lines");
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
