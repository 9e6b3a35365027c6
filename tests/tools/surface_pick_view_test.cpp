// torvane-host run on scratch copies of the surface examples: a surface-point pick turns the
// graphics view on a plane of its own, so a cancelled or finished pick leaves Top, the tool
// plane and the work coordinate system the operations post from as they were, and its grid
// preview leaves no point in the document.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace surface_pick_view_test {

namespace fs = std::filesystem;
using script_steps::menu_choice;
using script_steps::on_control;

Json::Value pick(int entity)
{
    Json::Value step(Json::objectValue);
    step["kind"] = "pick_entity";
    step["entity"] = entity;
    return step;
}

Json::Value key(int code)
{
    Json::Value step(Json::objectValue);
    step["kind"] = "pick_key";
    step["key"] = code;
    return step;
}

Json::Value position(double x, double y, double z)
{
    Json::Value step(Json::objectValue);
    step["kind"] = "pick_position";
    for (const double v : {x, y, z})
        step["position"].append(v);
    return step;
}

class SurfacePickView : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        document = document_edits::scratch_example("renishaw_surface.json", folder);
    }
    // The surface cycle chosen, then `picks` surface-point picks of the top face, each going on
    // with `during` while the pick waits.
    static Json::Value surface_picks(int picks, const Json::Value& during)
    {
        Json::Value steps(Json::arrayValue);
        steps.append(menu_choice("Point One Axis (O9811)"));
        steps.append(on_control("tab", 1272, "Cycle"));
        for (int i = 0; i < picks; ++i) {
            steps.append(on_control("right_click", 1971));
            steps.append(menu_choice("Select surface points, then press enter"));
            steps.append(pick(1));
            for (const Json::Value& step : during)
                steps.append(step);
        }
        return steps;
    }
    host_run::host_output run(const Json::Value& steps)
    {
        return window_run::run(folder, "renishaw_surface.json", document, steps, "m_main_surface", folder / "shared");
    }
    std::string program_before() { return window_run::program(folder, "renishaw_surface.json", "OUT.json"); }

    Json::Value document;
};

// The document's seven standard planes, Top active for every type but the tool plane, which is
// active on Front.
Json::Value standard_planes_tool_on_front()
{
    Json::Value planes(Json::arrayValue);
    int number = 0;
    for (const char* name : {"Top", "Front", "Back", "Bottom", "Right", "Left", "Isometric"}) {
        Json::Value plane(Json::objectValue);
        plane["id"] = ++number;
        plane["name"] = name;
        plane["view"] = number;
        planes.append(plane);
    }
    for (const char* role : {"construction", "graphics", "wcs"})
        planes[0]["active"].append(role);
    planes[1]["active"].append("tool");
    return planes;
}

TEST_F(SurfacePickView, ACancelledPickLeavesThePlanesTheOperationsPostFrom)
{
    const auto roles = [](std::initializer_list<const char*> names) {
        Json::Value list(Json::arrayValue);
        for (const char* name : names)
            list.append(name);
        return list;
    };
    const struct {
        const char* name;
        Json::Value planes;
        Json::Value top_roles, front_roles;
    } cases[] = {
        {"the tool plane on Top", Json::Value(), roles({"tool", "construction", "wcs"}), Json::Value()},
        {"the tool plane on Front", standard_planes_tool_on_front(), roles({"construction", "wcs"}), roles({"tool"})},
    };
    const Json::Value example = document;
    for (const auto& c : cases)
        for (const int picks : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", picks " + std::to_string(picks));
            document = example;
            if (!c.planes.isNull())
                document["planes"] = c.planes;
            Json::Value escape(Json::arrayValue);
            escape.append(key(27));
            Json::Value steps = surface_picks(picks, escape);
            steps.append(on_control("click", 2));
            const host_run::host_output ran = run(steps);
            ASSERT_EQ(ran.exit_code, 0) << ran.err;
            EXPECT_EQ(ran.err, "");
            const Json::Value saved = host_run::read_json(folder / "OUT.json");
            const Json::Value& planes = saved["planes"];
            ASSERT_EQ(planes.size(), 8u) << "the seven standard planes and the view's own";
            EXPECT_EQ(planes[0]["name"].asString(), "Top");
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    EXPECT_EQ(planes[0]["matrix"][row][column].asDouble(), row == column ? 1.0 : 0.0)
                        << "Top keeps its axes";
            EXPECT_EQ(planes[0]["active"], c.top_roles);
            EXPECT_EQ(planes[1]["name"].asString(), "Front");
            EXPECT_EQ(planes[1]["active"], c.front_roles);
            const Json::Value& view = planes[7];
            EXPECT_EQ(view["name"].asString(), "SurfacePoint view");
            EXPECT_EQ(view["active"][0].asString(), "graphics");
            const double turned = 0.1 * picks * std::numbers::pi / 180.0;
            EXPECT_NEAR(view["matrix"][0][0].asDouble(), std::cos(turned), 1e-12);
            EXPECT_NEAR(view["matrix"][0][1].asDouble(), std::sin(turned), 1e-12);
            EXPECT_EQ(window_run::program(folder, "OUT.json", "OUT.json"), program_before());
        }
}

// The point picked at (30, 20) on the top face, then the clearance height typed (the cycle's
// row 6) and OK: the new operation touches at X30. Y20., the others post as before.
TEST_F(SurfacePickView, AFinishedPickPostsItsOwnPoint)
{
    Json::Value during(Json::arrayValue);
    during.append(position(30, 20, 0));
    during.append(key(13));
    Json::Value steps = surface_picks(1, during);
    steps.append(on_control("type", 11006, "10"));
    steps.append(on_control("click", 4));
    const host_run::host_output ran = run(steps);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    std::string expected = program_before();
    expected.insert(expected.rfind("M30\n"), "G0 X30. Y20. Z10.\n"
                                             "N37 G65 P9832\n"
                                             "N38 G65 P9810 X30. Y20. Z10. F2000.\n"
                                             "N39 G65 P9810 Z3.\n"
                                             "N40 G65 P9811 Z0.\n"
                                             "N41 G65 P9810 Z10.\n"
                                             "N42 G65 P9833\n");
    EXPECT_EQ(window_run::program(folder, "OUT.json", "OUT.json"), expected);
}

// A U count typed while the grid shows: the grid's 4 x 10 preview points go with the grid,
// whether the pick is escaped and the panel cancelled, or a point is picked and saved (which
// leaves that point alone).
TEST_F(SurfacePickView, TheGridPreviewLeavesNoPointInTheDocument)
{
    // The points of the geometry (the anchor points of the operations' stored data aside).
    const auto points = [](const Json::Value& doc) {
        std::vector<std::string> positions;
        for (const Json::Value& entity : doc["entities"])
            if (entity.get("type", "").asString() == "point" && entity["level"].asInt() != 74627462)
                positions.push_back(entity["position"].toStyledString());
        return positions;
    };
    const std::vector<std::string> stored = points(document);
    struct grid_case {
        const char* name;
        std::vector<Json::Value> in_pick, after;
        std::size_t new_points;
    };
    const grid_case cases[] = {
        {"escaped and cancelled", {key(27)}, {on_control("click", 2)}, 0},
        {"a point saved", {position(30, 20, 0), key(13)}, {on_control("type", 11006, "10"), on_control("click", 4)}, 1},
    };
    for (const grid_case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value during(Json::arrayValue);
        during.append(on_control("type", 1503, "4"));
        for (const Json::Value& step : c.in_pick)
            during.append(step);
        Json::Value steps = surface_picks(1, during);
        for (const Json::Value& step : c.after)
            steps.append(step);
        const host_run::host_output ran = run(steps);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const std::vector<std::string> left = points(host_run::read_json(folder / "OUT.json"));
        ASSERT_EQ(left.size(), stored.size() + c.new_points);
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), left.begin()));
    }
}

// The Heidenhain hole example's run, a surface added, then TCH PROBE 444's surface pick
// escaped and the panel cancelled: the 421 the run made posts as before.
TEST_F(SurfacePickView, ACancelledHeidenhainPickLeavesTheHoleItsPlane)
{
    const Json::Value example = document_edits::scratch_example("heidenhain_hole_command.json", folder);
    const host_run::host_output made =
        window_run::run(folder, "hole.json", example, example["script"], "m_main", folder / "shared");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    fs::rename(folder / "OUT.json", folder / "made.json");
    Json::Value with_surface = host_run::read_json(folder / "made.json");
    Json::Value surface = document["entities"][0];  // the surface example's top face
    surface["id"] = 50;
    with_surface["entities"].append(surface);
    document_edits::save(with_surface, folder / "made.json");
    Json::Value steps(Json::arrayValue);
    steps.append(menu_choice("TCH PROBE 444 MEASURE 3D POINT", {"Workpiece Inspection"}));
    steps.append(on_control("tab", 1272, "Cycle"));
    steps.append(on_control("right_click", 1971));
    steps.append(menu_choice("Select surface points, then press enter"));
    steps.append(pick(50));
    steps.append(key(27));
    steps.append(on_control("click", 2));
    const host_run::host_output ran = window_run::run(folder, "surface.json", with_surface, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const std::string before = window_run::program(folder, "made.json", "OUT.json");
    EXPECT_NE(before.find(" Q273  =       +50. ;CENTER IN 1ST AXIS ~\n Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"),
              std::string::npos)
        << before;
    EXPECT_EQ(window_run::program(folder, "OUT.json", "OUT.json"), before);
}

}  // namespace surface_pick_view_test
