// The report panel opened on a document whose one stored set holds a result of every annotated
// family, each measured by a cycle of its own on features picked from host entities in the top
// plane, with a cycle without geometry beside them: what the display page's builder leaves (the
// rewritten set's texts, states and "geo" members, toolpaths, feature entities and pop-ups at
// their slots), with either deviation data format.
#include "report_panel_fixture.h"

#include "report/info_popup_slots.h"
#include "report/result_sets.h"
#include "ui/report/info_popup.h"
#include "ui/report/measurement_display_tab.h"

#include "doubles/double_control_feature_cycle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/pick_queue.h"
#include "probing/geometry/surface_point.h"
#include "utility/json.h"

#include <torvane/geometry_standin.h>
#include <torvane/graphics_view.h>
#include <torvane/records.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>

namespace display_every_family_test {

using probing::measure_type;

// A feature cycle under an id of its own, so that an operation holding several of them loads
// each back with its measure type.
class family_cycle : public probing::testing::double_control::feature_cycle {
public:
    family_cycle(measure_type type, std::wstring cycle_id)
        : feature_cycle(type), type_(type), cycle_id_(std::move(cycle_id))
    {
        id = cycle_id_;
    }
    bool build_parameters(const probing::cnc_definition_ptr& definition, const probing::extension_ptr& extension,
                          int app_type) override
    {
        feature_cycle::build_parameters(definition, extension, app_type);
        id = cycle_id_;
        display_name_ = L"Family " + cycle_id_;
        return true;
    }
    std::shared_ptr<probing::probe_cycle> create_instance() const override
    {
        return std::make_shared<family_cycle>(type_, cycle_id_);
    }

private:
    measure_type type_;
    std::wstring cycle_id_;
};

// One result: its cycle's measure type, the entry's measurement keys and what the builder
// writes for it.
struct family_case {
    measure_type type;
    const char* keys;  // the entry's keys, as a JSON object
    int index;         // colour index
    bool within;
    bool over;
    int geo_type;
    const char* coordinate;
    const char* measured;
    const char* deviation;
    const char* coordinate_extended;
    const char* measured_extended;
};

// Band +-0.05 unless the keys give another. Values worked out in the top plane.
const family_case cases[] = {
    {measure_type::point_one_axis, R"({"axis": 3, "direction": 1, "deviation": 0.03})", 10, true, true, 1, "Z: 0",
     "Z: 0.03", "Z: 0.03", "X: 10 Y: 20 Z: 0", "X: 10 Y: 20 Z: 0.03"},
    {measure_type::point_at_angle, R"({"angle": 45, "coordinate_deviation_x": 0.01, "coordinate_deviation_y": -0.047})",
     14, true, true, 1, "X: 30 Y: 20", "X: 30.01 Y: 19.953", "X: 0.01 Y: -0.047", "X: 30 Y: 20 Z: 0",
     "X: 30.01 Y: 19.953 Z: 0"},
    // Measured 0.06 beyond the nominal end, seen from the line's start: sign -1, blue.
    {measure_type::point_3d,
     R"({"coordinate_deviation_x": 0, "coordinate_deviation_y": 0, "coordinate_deviation_z": -0.06})", 9, false,
     true, 2, "X: 50 Y: 20 Z: 0", "X: 50 Y: 20 Z: -0.06", "X: 0. Y: 0. z: -0.06", "X: 50 Y: 20 Z: 0",
     "X: 50 Y: 20 Z: -0.06"},
    {measure_type::plane_3_points, R"({"axis": 3, "deviation": 0.02})", 10, true, true, 12, "", "", "0.02", "", ""},
    {measure_type::surface_point, R"({"axis": 3, "direction": 1, "deviation": -0.08})", 9, false, true, 13, "Z: 0",
     "Z: -0.08", "Z: -0.08", "Z: 0", "Z: -0.08"},
    {measure_type::edge_one_axis, R"({"axis": 2, "direction": 1, "deviation": 0.02})", 10, true, true, 2,
     " X: 40. Y: 60. Z: 0.", " X: 40. Y: 60.02 Z: 0.", "0.02", "", ""},
    {measure_type::ridge_od,
     R"({"axis": 2, "deviation": 0.12, "coordinate_deviation": 0.01, "upper_tolerance": 0.1, "lower_tolerance": -0.1})",
     9, false, true, 4, "W: 20", "W: 20.12", "W: 0.12", "W: 20 Y: 90", "W: 20.12 Y: 90.01"},
    {measure_type::ridge_id_at_angle,
     R"({"angle": 0, "deviation": -0.02, "coordinate_deviation_x": 0.5, "coordinate_deviation_y": -0.25,
         "upper_tolerance": 0.1, "lower_tolerance": -0.1})",
     10, true, true, 4, "W: 20", "W: 19.98", "W: -0.02", "W: 20 X: 55 Y: 90", "W: 19.98 X: 55.5 Y: 89.75"},
    {measure_type::corner_od,
     R"({"corner": 1, "deviation_x": 0.1, "deviation_y": 0.2, "upper_tolerance": 0.5, "lower_tolerance": -0.5})", 10,
     true, true, 5, "X: 100 Y: 0", "X: 100.1 Y: 0.2", "X: 0.1 Y: 0.2", "X: 100 Y: 0", "X: 100.1 Y: 0.2"},
    {measure_type::rectangle_id,
     R"({"deviation_x": 0.02, "deviation_y": 0, "coordinate_deviation_x": 0.01, "coordinate_deviation_y": 0})", 10,
     true, true, 6, "W: 40 H: 25", "W: 40.02 H: 25", "W: 0.02 H: 0.", "W: 40 H: 25 X: 120 Y: 52.5",
     "W: 40.02 H: 25 X: 120.01 Y: 52.5"},
    {measure_type::rectangle_od_at_angle, R"({"deviation_x": 0, "deviation_y": 0})", 10, true, true, 7,
     " W: 40. H: 25.", " W: 40. H: 25.", " X: 0. Y: 0.", "", ""},
    // Below the lower limit of a hole: blue.
    {measure_type::circle_id,
     R"({"deviation": -0.02, "coordinate_deviation_x": 0.01, "coordinate_deviation_y": 0, "lower_tolerance": -0.01})",
     9, false, true, 8, "D: 20", "D: 19.98", "D: -0.02", "D: 20 X: 50 Y: 150", "D: 19.98 X: 50.01 Y: 150"},
    {measure_type::circle_pair_id, R"({"deviation": 0.01})", 10, true, true, 10, "", "", "0.01", "", ""},
};

std::wstring id_of(measure_type type) { return L"family_" + std::to_wstring(static_cast<int>(type)); }

// The test-double controller with a cycle of every case besides its own.
class family_control : public probing::testing::double_control {
public:
    family_control()
    {
        for (const family_case& c : cases)
            cycles.push_back(std::make_shared<family_cycle>(c.type, id_of(c.type)));
    }
};

class DisplayEveryFamily : public ReportPanelTest {
protected:
    void SetUp() override
    {
        ReportPanelTest::SetUp();
        static const bool registered = [] {
            probing::register_controller(L"family_control", [] {
                return std::shared_ptr<probing::cnc_definition::base>(std::make_shared<family_control>());
            });
            return true;
        }();
        (void)registered;
        use_post(true);
        families = make_operation_of_every_family();
    }

    // The machine group's post names the family controller, with the deviation data format
    // on or off; the application takes it up again, as every export does.
    void use_post(bool deviation_format)
    {
        std::ofstream(folder / "machine.pst", std::ios::binary | std::ios::trunc)
            << "# Post\n"
               "#<torvane_probing version=\"2.1\">\n"
               "#  <settings>\n"
               "#    <post>\n"
               "#      <controlname>family_control</controlname>\n"
               "#    </post>\n"
               "#    <usedeviationdataformat>"
            << (deviation_format ? "Yes" : "No")
            << "</usedeviationdataformat>\n"
               "#  </settings>\n"
               "#</torvane_probing>\n"
               "fprmt\n";
        ASSERT_TRUE(acquire_application(false));
        ASSERT_EQ(app().settings.use_deviation_data_format, deviation_format);
    }

    static int add_entity(ent record)
    {
        return host::insert_entity(record)->e.h.id;
    }
    static ent blank(std::int32_t type)
    {
        ent record;
        std::memset(&record, 0, sizeof record);
        record.h.type = type;
        return record;
    }
    static probing::cam::CamEntityRef point(double x, double y)
    {
        ent record = blank(host::entity_point);
        record.u.pt.position = P3D{x, y, 0};
        return {add_entity(record), -1};
    }
    static probing::cam::CamEntityRef line(const P3D& start, const P3D& end)
    {
        ent record = blank(host::entity_line);
        record.u.ln.start = start;
        record.u.ln.end = end;
        return {add_entity(record), -1};
    }
    static probing::cam::CamEntityRef circle(double x, double y, double radius)
    {
        ent record = blank(host::entity_arc);
        record.u.arc.centre = P3D{x, y, 0};
        record.u.arc.radius = radius;
        record.u.arc.sweep = 6.283185307179586;
        record.u.arc.view = 1;
        return {add_entity(record), -1};
    }
    static probing::geometry::pick_queue outline(double x, double y, double w, double h)
    {
        return {line({x, y, 0}, {x + w, y, 0}), line({x + w, y, 0}, {x + w, y + h, 0}),
                line({x + w, y + h, 0}, {x, y + h, 0}), line({x, y + h, 0}, {x, y, 0})};
    }

    // The picks of each case's feature, in the order of `cases`.
    static std::vector<probing::geometry::pick_queue> picks_of_every_family()
    {
        return {{point(10, 20)},
                {point(30, 20)},
                {line({50, 20, 10}, {50, 20, 0})},
                {point(0, 40), point(10, 40), point(0, 50)},
                {},  // the surface point is made below
                {line({0, 60, 0}, {80, 60, 0})},
                {line({0, 80, 0}, {30, 80, 0}), line({0, 100, 0}, {30, 100, 0})},
                {line({40, 80, 0}, {70, 80, 0}), line({40, 100, 0}, {70, 100, 0})},
                {line({100, 0, 0}, {120, 0, 0}), line({100, 0, 0}, {100, 15, 0})},
                outline(100, 40, 40, 25),
                outline(150, 40, 40, 25),
                {circle(50, 150, 10)},
                {circle(100, 150, 5), circle(130, 150, 8)}};
    }

    // One cycle probing operation: a cycle of every case at cuts 1 to 13, then a cycle
    // without geometry at cut 14; saved. Its id.
    int make_operation_of_every_family()
    {
        EXPECT_TRUE(manager().create_operation(0));
        const auto op = app().current_probing_operation();
        if (!op)
            return -1;
        auto picks = picks_of_every_family();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            op->insert_cycle(cycle_on_top(id_of(cases[i].type).c_str()));
            op->fresh = true;
            probing::geometry_ptr geometry;
            if (cases[i].type == measure_type::surface_point) {
                auto on_face = std::make_shared<probing::geometry::surface_point>();
                on_face->position = {70, 20, 0};
                on_face->direction = {0, 0, 1};
                geometry = on_face;
            } else {
                EXPECT_TRUE(probing::geometry::make_geometry(picks[i], static_cast<std::int32_t>(cases[i].type), geometry))
                    << i;
            }
            int plane = 1, wcs = 1;
            op->set_geometry(geometry, plane, wcs);
        }
        op->insert_cycle(cycle_on_top(L"double_setup"));
        op->SetTool(tool);
        EXPECT_TRUE(op->Save());
        return op->id;
    }

    // The stored, listed set: an entry for every cut of the operation (14), then one of an
    // operation that does not exist.
    void store_entries(const std::map<int, Json::Value>& replaced = {})
    {
        Json::Value set(Json::objectValue);
        set["header"]["GUID"] = "0000000E-0000-0000-0000-000000000001";
        set["header"]["name"] = "Every family";
        Json::Value& data = set["data"];
        data = Json::Value(Json::arrayValue);
        for (int cut = 1; cut <= static_cast<int>(std::size(cases)) + 1; ++cut) {
            Json::Value e(Json::objectValue);
            e["op_id"] = families;
            e["cut_id"] = cut;
            e["upper_tolerance"] = 0.05;
            e["lower_tolerance"] = -0.05;
            e["attributes"]["highlighted"] = true;
            // The strategy the reader stores: the cycle's (the last one's undefined, 0).
            e["strategy"] = cut <= static_cast<int>(std::size(cases)) ? static_cast<int>(cases[cut - 1].type) : 0;
            if (cut <= static_cast<int>(std::size(cases))) {
                Json::Value keys;
                EXPECT_TRUE(utility::parse_json(cases[cut - 1].keys, keys)) << cut;
                for (const std::string& name : keys.getMemberNames())
                    e[name] = keys[name];
            } else {
                e["deviation"] = 0.01;
            }
            if (const auto found = replaced.find(cut); found != replaced.end())
                for (const std::string& name : found->second.getMemberNames())
                    e[name] = found->second[name];
            data.append(e);
        }
        Json::Value gone(Json::objectValue);
        gone["op_id"] = 4711;
        gone["cut_id"] = 1;
        data.append(gone);
        probing::measurement_results::write_result_set(set);
        probing::measurement_results::store_result_set_keys({key});
        stored = set;
    }

    static MeasurementDisplayTab& display_page()
    {
        return dynamic_cast<MeasurementDisplayTab&>(*panel().pages.at(1));
    }

    struct page_state {
        std::size_t toolpaths = 0;
        std::map<probing::measurement_results::result_key, std::size_t> entities;
        std::map<probing::measurement_results::result_key, RECT> popups;
        std::map<probing::measurement_results::result_key, utility::vector_3d> targets;
        bool any_visible = false;
    };

    // Opens the panel, notes what the display page holds and closes it; the rewritten set.
    Json::Value open_panel(page_state& state)
    {
        run_export({[&] {
            MeasurementDisplayTab& page = display_page();
            state.toolpaths = page.m_toolpaths.size();
            for (const auto& [k, ids] : page.m_feature_entities) state.entities[k] = ids.size();
            for (const auto& [k, popup] : page.m_popups) {
                RECT r{};
                ::GetWindowRect(popup->GetSafeHwnd(), &r);
                state.popups[k] = r;
                state.targets[k] = popup->m_target;
                state.any_visible = state.any_visible || popup->IsWindowVisible();
            }
            report_drv::click(panel().ok_button);
        }});
        Json::Value set;
        EXPECT_TRUE(probing::measurement_results::read_result_set(key, set));
        return set;
    }

    static void expect_annotated(const Json::Value& entry, const family_case& c)
    {
        const Json::Value& a = entry["attributes"];
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(a["color"]["index"].asInt(), c.index);
        EXPECT_EQ(a["with_in_tolerance"].asBool(), c.within);
        EXPECT_EQ(a["over_tolerance"].asBool(), c.over);
        EXPECT_TRUE(a["has_set_tolerance"].asBool());
        EXPECT_EQ(a["geo"]["type"].asInt(), c.geo_type);
        EXPECT_EQ(a["geo"]["strategy"].asInt(), static_cast<int>(c.type));
        EXPECT_EQ(a["geo"]["plane"].asInt(), 1);
        EXPECT_EQ(a["coordinate"].asString(), c.coordinate);
        EXPECT_EQ(a["measured"].asString(), c.measured);
        EXPECT_EQ(a["deviation"].asString(), c.deviation);
        EXPECT_EQ(a["coordinate_extended"].asString(), c.coordinate_extended);
        EXPECT_EQ(a["measured_extended"].asString(), c.measured_extended);
        EXPECT_EQ(a["op_number"].asInt(), 3) << "after the fixture's two operations";
        EXPECT_EQ(a["op_number_string"].asString(), "03." + std::string(entry["cut_id"].asInt() < 10 ? "0" : "") +
                                                        std::to_string(entry["cut_id"].asInt()));
        EXPECT_EQ(a["name"].asString(), "Family family_" + std::to_string(static_cast<int>(c.type)));
        EXPECT_TRUE(a["highlighted"].asBool()) << "the stored attributes are kept";
    }

    const std::wstring key = L"{0000000E-0000-0000-0000-000000000001}";
    int families = -1;
    Json::Value stored;
};

TEST_F(DisplayEveryFamily, OpeningThePanelAnnotatesEveryFamilyAndPlacesOnePopUpPerResult)
{
    store_entries();
    host::ui::set_graphics_rect({0, 0, 1500, 1100});
    RECT view{};
    get_CurrentGraphicsView()->GetWindowRect(&view);
    page_state state;
    const Json::Value set = open_panel(state);

    ASSERT_EQ(set["data"].size(), std::size(cases) + 2);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expect_annotated(set["data"][static_cast<Json::ArrayIndex>(i)], cases[i]);
    const Json::Value& data = set["data"];
    // The 3-D point's length and sign go into the entry itself.
    EXPECT_EQ(data[2]["deviation"].asDouble(), 0.06);
    EXPECT_EQ(data[2]["direction"].asDouble(), -1.0);
    EXPECT_EQ(data[2]["attributes"]["measured_value"].asDouble(), 0.06);
    // The measured geometry: the point moved along Z, the edge to Y 60.02, the plane's points
    // down by 0.02, the surface point up its normal by 0.08, the corner's lines by (0.1, 0.2),
    // the hole at its nominal centre, the pair's diameters.
    EXPECT_NEAR(data[0]["attributes"]["geo"]["z"].asDouble(), 0.03, 1e-12);
    EXPECT_NEAR(data[5]["attributes"]["geo"]["line"]["p1"]["y"].asDouble(), 60.02, 1e-12);
    for (const char* p : {"p1", "p2", "p3"})
        EXPECT_NEAR(data[3]["attributes"]["geo"][p]["z"].asDouble(), -0.02, 1e-12) << p;
    EXPECT_NEAR(data[4]["attributes"]["geo"]["z"].asDouble(), 0.08, 1e-12);
    EXPECT_NEAR(data[8]["attributes"]["geo"]["line_1"]["p1"]["x"].asDouble(), 100.1, 1e-12);
    EXPECT_NEAR(data[8]["attributes"]["geo"]["line_1"]["p1"]["y"].asDouble(), 0.2, 1e-12);
    EXPECT_EQ(data[9]["attributes"]["nominal_value"].asDouble(), 40.0);
    EXPECT_EQ(data[11]["attributes"]["geo"]["x"].asDouble(), 50.0);
    EXPECT_EQ(data[11]["attributes"]["geo"]["y"].asDouble(), 150.0);
    EXPECT_EQ(data[11]["attributes"]["geo"]["diameter"].asDouble(), 20.0);
    EXPECT_NEAR(data[11]["attributes"]["measured_value"].asDouble(), 19.98, 1e-12);
    EXPECT_EQ(data[12]["attributes"]["geo"]["c1"]["diameter"].asDouble(), 10.0);
    EXPECT_EQ(data[12]["attributes"]["geo"]["c2"]["diameter"].asDouble(), 16.0);
    // The cycle without geometry and the missing operation stand as they were stored, except
    // that the cycle's pop-up rectangle is stored in its entry (the missing operation has none)
    // and that the missing operation's result is named as deleted.
    Json::Value cycle = data[13];
    EXPECT_TRUE(cycle["popup"].isObject());
    cycle.removeMember("popup");
    EXPECT_EQ(cycle, stored["data"][13]);
    Json::Value gone = stored["data"][14];
    gone["attributes"]["op_number"] = 0;
    gone["attributes"]["op_number_string"] = "-";
    gone["attributes"]["name"] = "Operation deleted";
    gone["attributes"]["has_visual_display"] = false;
    EXPECT_EQ(data[14], gone);

    // A toolpath and a pop-up for every cut of the operation, feature entities for the 13 with
    // geometry (the surface point refers to no entity).
    EXPECT_EQ(state.toolpaths, 14u);
    EXPECT_EQ(state.popups.size(), 14u);
    EXPECT_EQ(state.entities.size(), 13u);
    EXPECT_EQ(state.entities.count({families, 14}), 0u);
    EXPECT_EQ(state.entities.at({families, 1}), 1u);
    EXPECT_EQ(state.entities.at({families, 4}), 3u);
    EXPECT_EQ(state.entities.at({families, 5}), 0u);
    EXPECT_EQ(state.entities.at({families, 10}), 4u);
    EXPECT_EQ(state.entities.at({families, 13}), 2u);
    EXPECT_FALSE(state.any_visible);
    const auto slots = probing::measurement_results::info_popup_slots(view.left + 50, view.top + 50,
                                                                      view.right - view.left - 100,
                                                                      view.bottom - view.top - 100);
    ASSERT_GE(slots.size(), 14u);
    for (int cut = 1; cut <= 14; ++cut) {
        const RECT& r = state.popups.at({families, cut});
        const auto& slot = slots[static_cast<std::size_t>(cut - 1)];
        EXPECT_EQ(r.left, slot.x) << cut;
        EXPECT_EQ(r.top, slot.y) << cut;
        EXPECT_EQ(r.right - r.left, 240) << cut;
        EXPECT_EQ(r.bottom - r.top, 150) << cut;
    }
    EXPECT_EQ(state.targets.at({families, 14}), utility::vector_3d()) << "no geometry: the pop-up aims at the origin";
}

TEST_F(DisplayEveryFamily, MeasuredValuesWithoutTheDeviationFormatGiveTheSameAnnotations)
{
    // The post writes measured values: the hole's diameter and centre, the 3-D point's
    // coordinates.
    use_post(false);
    Json::Value hole(Json::objectValue);
    hole["deviation"] = 19.98;
    hole["coordinate_deviation_x"] = 50.01;
    hole["coordinate_deviation_y"] = 150.0;
    Json::Value point(Json::objectValue);
    point["coordinate_deviation_x"] = 50.0;
    point["coordinate_deviation_y"] = 20.0;
    point["coordinate_deviation_z"] = -0.06;
    store_entries({{12, hole}, {3, point}});
    page_state state;
    const Json::Value set = open_panel(state);
    ASSERT_EQ(set["data"].size(), std::size(cases) + 2);
    expect_annotated(set["data"][11], cases[11]);
    expect_annotated(set["data"][2], cases[2]);
    EXPECT_EQ(set["data"][11]["deviation"].asDouble(), 19.98) << "the entry's own keys stay";
    EXPECT_NEAR(set["data"][2]["deviation"].asDouble(), 0.06, 1e-12);
}

}  // namespace display_every_family_test
