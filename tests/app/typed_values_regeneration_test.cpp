// A number typed into a cycle survives the regenerations that follow: the preview after the
// edit, another regeneration, and a save, a load and a regeneration (what a post does). Walked
// over the probing operations the bundled examples store, and over every cycle that the bundled
// examples' controllers and extensions offer, picked on a scene of points, lines, arcs and a
// surface (a sloped line for the edges).
#include "example_documents_fixture.h"
#include "cam/entity_ref.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/cycle_json.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/surface_point.h"
#include "probing/output/toolpath.h"
#include "probing/probing_extension/base.h"
#include "probing/registry.h"
#include "utility/json.h"
#include "utility/text.h"

#include <json/value.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace typed_values_regeneration_test {

namespace fs = std::filesystem;

const fs::path examples_folder = example_documents::examples_folder();

// A value the parameter takes that differs from the one it holds; null when there is none.
utility::variant typed_value(const probing::cycle::parameter& parameter)
{
    const utility::variant& value = parameter.value;
    for (const double step : {1.25, -1.25, 0.5, -0.5}) {
        utility::variant candidate;
        if (value.is_double())
            candidate = utility::variant(value.to_double() + step);
        else if (value.is_int())
            candidate = utility::variant(value.to_int() + (step > 0 ? 1 : -1));
        else
            return {};
        if (parameter.is_allowed(candidate))
            return candidate;
    }
    return {};
}

// Types a new value into every number of the current cycle that the panel shows as a typed
// field, each checked after the preview and after another regeneration; then the operation is
// stored, read back and regenerated, and every value is what the user last saw. The number
// of values typed.
int type_every_number(probing::operation& op, const std::string& where)
{
    const auto cycle = op.current_cycle();
    int typed_count = 0;
    for (const auto& parameter : cycle->parameters) {
        if (!parameter->options.empty() || parameter->automatic || !parameter->visible)
            continue;
        if (parameter->optional && !parameter->enabled)
            op.set_parameter_enabled(parameter->key, true);
        const utility::variant typed = typed_value(*parameter);
        if (typed.is_null())
            continue;
        SCOPED_TRACE(where + " " + utility::to_utf8(cycle->id + L" " + parameter->key) + " typed " +
                     utility::to_utf8(typed.to_wstring()));
        // typed_value() gave a value the parameter allows.
        const bool taken = op.set_parameter_value(parameter->key, typed);
        EXPECT_TRUE(taken) << "the value is refused";
        if (!taken)
            continue;
        ++typed_count;
        EXPECT_EQ(parameter->value.to_wstring(), typed.to_wstring()) << "after the preview";
        toolpath path;
        op.build_toolpath(path);
        EXPECT_EQ(parameter->value.to_wstring(), typed.to_wstring()) << "after a regeneration";
    }
    std::map<std::wstring, std::wstring> shown;
    for (const auto& parameter : cycle->parameters)
        shown[parameter->key] = parameter->value.to_wstring();
    std::vector<char> data;
    EXPECT_TRUE(probing::write_operation_text(op.cycles, op.mill_turn, data));
    probing::operation reloaded(op.id);
    EXPECT_TRUE(reloaded.ReadOperationData(data));
    reloaded.set_current_cut(op.current_cut);
    toolpath path;
    reloaded.build_toolpath(path);
    for (const auto& parameter : reloaded.current_cycle()->parameters)
        EXPECT_EQ(parameter->value.to_wstring(), shown[parameter->key])
            << where << " " << utility::to_utf8(cycle->id + L" " + parameter->key)
            << " after a save, a load and a regeneration";
    return typed_count;
}

using TypedValues = example_documents::ExampleDocument;

// The examples that store probing operations (their records); the others make theirs by script.
std::vector<fs::path> examples_with_probing_operations()
{
    std::vector<fs::path> documents;
    for (const fs::path& document : example_documents::bundled_examples()) {
        Json::Value root;
        if (!utility::read_json_file(document.wstring(), root).empty())
            continue;
        for (const Json::Value& operation : root["operations"])
            if (operation.isMember("record")) {
                documents.push_back(document);
                break;
            }
    }
    return documents;
}

class TypedValuesOfExamples : public TypedValues, public ::testing::WithParamInterface<fs::path> {};

// Every cycle of the example's probing operations that has its geometry takes typed numbers.
TEST_P(TypedValuesOfExamples, ATypedNumberSurvivesTheRegenerationsThatFollow)
{
    ASSERT_NO_FATAL_FAILURE(load(GetParam()));
    ProbingApplication& app = *probing_app();
    app.operation_manager.refresh(true);
    int walked = 0;
    for (const int id : app.operation_manager.operation_ids()) {
        if (!app.operation_manager.find_probing(id))
            continue;
        probing::operation op(id);
        ASSERT_TRUE(op.Load());
        std::vector<int> cuts;
        for (const auto& [cut, cycle] : op.cycles)
            cuts.push_back(cut);
        for (const int cut : cuts) {
            op.set_current_cut(cut);
            if (!op.current_cycle()->has_geometry())
                continue;
            const std::string where = "operation " + std::to_string(id) + " cut " + std::to_string(cut);
            EXPECT_GT(type_every_number(op, where), 0) << where << ": no number typed";
            ++walked;
        }
    }
    EXPECT_GT(walked, 0) << "no cycle with its geometry";
}

INSTANTIATE_TEST_SUITE_P(Examples, TypedValuesOfExamples, ::testing::ValuesIn(examples_with_probing_operations()),
                         example_documents::example_name);

Json::Value xyz(double x, double y, double z)
{
    Json::Value v(Json::arrayValue);
    v.append(x);
    v.append(y);
    v.append(z);
    return v;
}

// The scene the cycles are picked on, entity ids from 1001.
Json::Value scene()
{
    Json::Value entities(Json::arrayValue);
    const auto add = [&](int id, const char* type) -> Json::Value& {
        Json::Value& e = entities.append(Json::Value(Json::objectValue));
        e["type"] = type;
        e["id"] = 1000 + id;
        e["level"] = 0;
        return e;
    };
    const double points[][3] = {{20, 30, -5}, {80, 30, -6}, {20, 70, -5}, {80, 70, -5}, {75, 125, -5}};
    for (int i = 0; i < 5; ++i)
        add(1 + i, "point")["position"] = xyz(points[i][0], points[i][1], points[i][2]);
    // 10 and 11 a ridge, 10 and 12 a corner, 13 to 16 a rectangle, 17 a sloped edge.
    const double lines[][6] = {{0, 0, -5, 100, 0, -5},    {0, 40, -5, 100, 40, -5},   {0, 0, -5, 0, 60, -5},
                               {200, 0, -5, 260, 0, -5},  {260, 0, -5, 260, 40, -5},  {260, 40, -5, 200, 40, -5},
                               {200, 40, -5, 200, 0, -5}, {150, 30, -10, 250, 30, -12}};
    for (int i = 0; i < 8; ++i) {
        Json::Value& e = add(10 + i, "line");
        e["start"] = xyz(lines[i][0], lines[i][1], lines[i][2]);
        e["end"] = xyz(lines[i][3], lines[i][4], lines[i][5]);
    }
    const double arcs[][2] = {{50, 100}, {100, 100}, {100, 150}, {50, 150}};
    for (int i = 0; i < 4; ++i) {
        Json::Value& e = add(20 + i, "arc");
        e["view"] = 1;
        e["centre"] = xyz(arcs[i][0], arcs[i][1], -5);
        e["radius"] = 10;
        e["start_angle"] = 0;
        e["sweep"] = 360;
    }
    Json::Value& surface = add(30, "surface")["surface"];
    surface["kind"] = "plane";
    surface["origin"] = xyz(300, 0, -5);
    surface["u_axis"] = xyz(1, 0, 0);
    surface["v_axis"] = xyz(0, 1, 0);
    surface["u"].append(0);
    surface["u"].append(100);
    surface["v"] = surface["u"];
    return entities;
}

// The scene's picks of each strategy; none for a strategy picked otherwise.
std::vector<int> picks_for(probing::measure_type strategy)
{
    switch (static_cast<int>(strategy)) {
    case 1: case 2: case 3: return {1};
    case 4: case 27: return {17};
    case 5: case 6: case 7: case 8: return {10, 11};
    case 9: case 10: return {10, 12};
    case 11: case 12: case 13: case 14: case 26: return {13, 14, 15, 16};
    case 15: case 16: return {20};
    case 17: return {20, 21, 22};
    case 18: return {20, 21, 22, 23};
    case 19: case 20: return {20, 21};
    case 21: case 22: return {1, 2, 3};
    case 24: case 25: return {5, 20};
    default: return {};
    }
}

// The geometry a user picks for the cycle in the scene: surface probing and the surface point
// strategy take a point on the surface; three points on a face are picked as three points.
probing::geometry_ptr picked_geometry(const probing::probe_cycle& cycle, int kind)
{
    const probing::cam::EntityLookupScope lookups;
    const auto strategy = cycle.strategy().first;
    if (strategy != probing::measure_type::select_3_points &&
        (kind == 1 || strategy == probing::measure_type::surface_point)) {
        probing::cam::CamEntityRef on_surface(1030, -1);
        on_surface.u = 20;
        on_surface.v = 20;
        return std::make_shared<probing::geometry::surface_point>(on_surface);
    }
    probing::geometry::pick_queue picks;
    for (const int entity : picks_for(strategy))
        picks.emplace_back(1000 + entity, -1);
    probing::geometry_ptr geometry;
    if (!picks.empty())
        probing::geometry::make_geometry(picks, static_cast<std::int32_t>(strategy), geometry);
    return geometry;
}

// One example per post: the controllers and extensions the bundled examples name.
const std::vector<std::string> controller_examples = {
    "heidenhain_datum",     "siemens_hole",         "renishaw_features",         "makino_bore_web",
    "millplus_datum_inspection", "okuma_osp",       "kinetic_control_web_point", "roeders_rms6",
    "blum_fanuc",           "marposs_fanuc_lathe",  "dmg_mori_fanuc",            "dmg_mori_heidenhain",
    "renishaw_lathe_fanuc", "renishaw_fanuc_lathe", "renishaw_lathe_siemens_hmi", "shop_control_point",
    "gauge_cell_cycles_point", "probing_mill_turn"};

// The cycles offered that have no geometry to pick (their strategy is undefined): Heidenhain's
// basic rotation takes an entered angle, Renishaw's extended tool setter cycles measure the
// tool on the setter.
const std::map<std::string, std::vector<std::wstring>> cycles_without_geometry = {
    {"heidenhain_datum", {L"TCH_PROBE_404"}},
    {"dmg_mori_heidenhain", {L"TCH_PROBE_404"}},
    {"renishaw_features", {L"renishaw_tool_extended_setting", L"renishaw_tool_extended_breakage"}},
    {"probing_mill_turn", {L"renishaw_tool_extended_setting", L"renishaw_tool_extended_breakage"}},
};

class TypedValuesOfEveryCycle : public TypedValues, public ::testing::WithParamInterface<std::string> {};

TEST_P(TypedValuesOfEveryCycle, ATypedNumberSurvivesTheRegenerationsThatFollow)
{
    for (const char* sub : {"posts", "machines"})
        fs::copy(examples_folder / sub, folder / sub, fs::copy_options::recursive);
    Json::Value document;
    ASSERT_EQ(utility::read_json_file((examples_folder / (GetParam() + ".json")).wstring(), document), L"");
    for (const Json::Value& entity : scene())
        document["entities"].append(entity);
    document.removeMember("script");
    std::ofstream(folder / "walk.json", std::ios::binary) << document;
    ASSERT_NO_FATAL_FAILURE(load(folder / "walk.json"));
    ProbingApplication& app = *probing_app();
    const auto controller = app.controller;
    ASSERT_TRUE(controller);
    struct offered {
        std::wstring definition, id;
        int kind;
    };
    std::vector<offered> cycles;
    const auto offer = [&](const std::vector<std::shared_ptr<probing::probe_cycle>>& list,
                           const std::wstring& definition, int kind) {
        for (const auto& prototype : list)
            cycles.push_back({definition, prototype->id, kind});
    };
    offer(controller->cycles, L"", 0);
    offer(controller->surface_cycles, L"", 1);
    offer(controller->calibration_cycles, L"", 2);
    offer(controller->tool_setter_cycles, L"", 3);
    for (const auto& extension : controller->extensions) {
        offer(extension->cycles(), extension->id(), 0);
        offer(extension->surface_cycles(), extension->id(), 1);
        offer(extension->calibration_cycles(), extension->id(), 2);
        offer(extension->tool_setter_cycles(), extension->id(), 3);
    }
    std::vector<std::wstring> unpicked;
    int typed = 0;
    for (const offered& o : cycles) {
        app.kind = o.kind;
        ASSERT_TRUE(app.operation_manager.create_operation(o.kind));
        const auto op = app.current_probing_operation();
        std::shared_ptr<probing::probe_cycle> cycle;
        probing::create_cycle(controller, cycle, o.definition, o.id, o.kind);
        ASSERT_TRUE(cycle) << utility::to_utf8(o.id);
        op->insert_cycle(cycle);
        op->fresh = true;
        const probing::geometry_ptr geometry = picked_geometry(*cycle, o.kind);
        if (!geometry) {
            unpicked.push_back(o.id);
            continue;
        }
        int plane = 1, wcs = 1;
        op->set_geometry(geometry, plane, wcs);
        const int typed_here = type_every_number(*op, utility::to_utf8(o.definition));
        EXPECT_GT(typed_here, 0) << utility::to_utf8(o.id) << ": no number typed";
        typed += typed_here;
    }
    // Every cycle with a geometry is walked.
    const auto without = cycles_without_geometry.find(GetParam());
    EXPECT_EQ(unpicked, without == cycles_without_geometry.end() ? std::vector<std::wstring>{} : without->second);
    EXPECT_GT(typed, 0);
}

INSTANTIATE_TEST_SUITE_P(Controllers, TypedValuesOfEveryCycle, ::testing::ValuesIn(controller_examples));

}  // namespace typed_values_regeneration_test
