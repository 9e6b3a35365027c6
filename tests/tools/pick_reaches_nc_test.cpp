// torvane-host run of new operations made from a pick on scratch copies of bundled examples, then
// posted: what the pick set reaches the NC. A PCD whose first hole lies off the X axis names its
// first angle though that row stays switched off (the toolpath starts there all the same); the
// surface menu's TCH PROBE 427 takes the point its menu picks as the cycle menu's 427 does.
#include "script_steps.h"
#include "window_run.h"

#include "document_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pick_reaches_nc_test {

using script_steps::menu_choice;
using script_steps::on_control;

struct pcd_case {
    const char* example;
    const char* cycle;
    bool picker;  // the machine's axis combination picker opens first: its first row and OK
    const char* call;
};

// The pitch circle's centre (70, 10, -10) and its first hole, the bore of diameter 20 at
// (50, 30, -10): 135 degrees round, the pitch circle 2 * 20 * sqrt(2) across.
Json::Value pcd_document(const pcd_case& row, const std::filesystem::path& folder)
{
    Json::Value document = document_edits::scratch_example(row.example, folder);
    const int centre = document_edits::next_entity_id(document);
    Json::Value point = document_edits::entity(centre, "point");
    for (const double v : {70.0, 10.0, -10.0})
        point["position"].append(v);
    Json::Value arc = document_edits::entity(centre + 1, "arc");
    for (const double v : {50.0, 30.0, -10.0})
        arc["centre"].append(v);
    arc["radius"] = 10.0;
    arc["start_angle"] = 0.0;
    arc["sweep"] = 360.0;
    arc["view"] = 1;
    document["entities"].append(point);
    document["entities"].append(arc);

    Json::Value steps(Json::arrayValue);
    steps.append(menu_choice(row.cycle, {"Workpiece Inspection"}));
    script_steps::append_feature_pick(steps, "Select point and arc", {centre, centre + 1});
    if (row.picker) {
        // The picker opens as the pick is chosen, before the first entity.
        Json::Value picker(Json::arrayValue);
        for (Json::Value& step : steps) {
            picker.append(step);
            if (step["kind"] != "menu_choice" || step["text"] != "Select point and arc")
                continue;
            Json::Value cell = on_control("click_cell", 8051);
            cell["row"] = 0;
            cell["column"] = 0;
            picker.append(cell);
            picker.append(on_control("click", 1));
        }
        steps = picker;
    }
    steps.append(on_control("type", 11008, "20"));  // the clearance height
    steps.append(on_control("click", 4));
    document["script"] = steps;
    return document;
}

class PickReachesNc : public host_run::folder_test {
protected:
    // The program of the document `document`'s script saved, run by `export_name`.
    std::string made_and_posted(const Json::Value& document, const char* export_name)
    {
        const host_run::host_output ran =
            window_run::run(folder, "made.json", document, document["script"], export_name, folder / "shared");
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        return window_run::program(folder, "OUT.json", "made.json");
    }
};

// The program's first line that holds `word`, without its sequence number; empty without one.
std::string line_with(const std::string& program, const std::string& word)
{
    const std::size_t at = program.find(word);
    if (at == std::string::npos)
        return "";
    const std::size_t start = program.rfind('\n', at) + 1;
    const std::size_t words = program.find(' ', start);
    return program.substr(words + 1, program.find('\n', at) - words - 1);
}

TEST_F(PickReachesNc, APcdNamesTheFirstAngleItsPickSet)
{
    // The first angle's row stays switched off, as the pick leaves it: the macro is sent to the
    // picked hole at 135 degrees, where the add-in's toolpath touches, not to 0 degrees.
    const pcd_case rows[] = {
        {"probing_mill.json", "PCD Bore (O9819)", false, "G65 P9819 C56.5685 D20. K-13. A135. B1."},
        {"probing_mill.json", "PCD Boss (O9819)", false, "G65 P9819 C56.5685 D20. Z-13. A135. B1. R0."},
        {"mill_turn_axis_combination.json", "PCD Bore (O9819)", true, "G65 P9819 C56.5685 D20. K-13. A135. B1."},
    };
    for (const pcd_case& row : rows) {
        SCOPED_TRACE(std::string(row.example) + " " + row.cycle);
        const std::string program = made_and_posted(pcd_document(row, folder), "m_main");
        EXPECT_EQ(line_with(program, "P9819 "), row.call) << program;
    }
}

TEST_F(PickReachesNc, TheSurfaceMenusCoordinateMeasurementTakesItsPickedPoint)
{
    // "Select points", the only pick the surface menu's 427 offers, on the point (120, 70, 0):
    // posted as the same steps through the cycle menu post, the probe sent to that point.
    for (const char* example :
         {"heidenhain_result_annotations.json", "dmg_mori_heidenhain.json", "xml_configuration_post.json"}) {
        SCOPED_TRACE(example);
        Json::Value document = document_edits::scratch_example(example, folder);
        document["operations"] = Json::Value(Json::arrayValue);
        document["nci"] = Json::Value(Json::arrayValue);
        const int point_id = document_edits::next_entity_id(document);
        Json::Value point = document_edits::entity(point_id, "point");
        for (const double v : {120.0, 70.0, 0.0})
            point["position"].append(v);
        document["entities"].append(point);
        Json::Value steps(Json::arrayValue);
        steps.append(menu_choice("TCH PROBE 427 MEASURE COORDINATE", {"Workpiece Inspection"}));
        script_steps::append_feature_pick(steps, "Select points", {point_id});
        steps.append(on_control("type", 11006, "20"));  // Q260
        steps.append(on_control("click", 4));
        document["script"] = steps;

        const std::string surface = made_and_posted(document, "m_main_surface");
        EXPECT_NE(surface.find("\nG0 X123. Y70. Z20.\n"), std::string::npos) << surface;
        EXPECT_NE(line_with(surface, " Q263  = ").find(" +120."), std::string::npos) << surface;
        EXPECT_NE(line_with(surface, " Q264  = ").find(" +70."), std::string::npos) << surface;
        EXPECT_EQ(surface, made_and_posted(document, "m_main"));
    }
}

}  // namespace pick_reaches_nc_test
