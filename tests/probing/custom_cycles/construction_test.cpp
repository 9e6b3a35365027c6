/*
 * Checks how a custom_cycle comes out of its JSON definition. create turns each cycle object into
 * a prototype that carries identity and texts but no parameters; asking for a cycle by key through
 * the controller then gives a working one, whose parameters and results are built from the same
 * object. The fixture keeps one controller with these prototypes, and some tests change its id,
 * offsets or cycles before they ask for a working cycle. Failures are read from two shared
 * records, the debug output and the message boxes, so a test that looks at one of them twice
 * clears it in between.
 */
#include "fixture_definition.h"

#include "app/application.h"
#include "doubles/definition_doubles.h"
#include "probing/addin_title.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/picture_path.h"
#include "probing/measure_type.h"
#include "probing/output/nci_writer_fixture.h"
#include "probing/registry.h"

#include <win32_standin.h>

#include <memory>
#include <string>
#include <vector>

namespace custom_cycles_test {

namespace {

using probing::cnc_definition::custom_cycles::cycles::custom_cycle;

class CustomCycleConstruction : public NciWriterFixture {
protected:
    void SetUp() override
    {
        NciWriterFixture::SetUp();
        probing_app()->set_custom_definition_folder(L"/defs/my_control/");
        // The folder has to be set before the cycles are created, because help_image is worked out
        // from it at that moment: the bore picture becomes /defs/my_control/images/sub/bore.png.
        definition_ = fixture_definition();
        // This id differs from the definition's my_control, so working cycles keep the
        // definition's work offsets until a test changes the id.
        controller_ = std::make_shared<probing::testing::test_controller>(L"other");
        for (const Json::Value& cycle : definition_["cycles"])
            controller_->cycles.push_back(custom_cycle::create(L"my_control", cycle, definition_["settings"]));
        // Runs after the list is filled, and again in the test that replaces the list. The records
        // are cleared last, so that a test may compare the whole debug output with its own
        // messages.
        probing::set_prototype_owners(controller_);
        win32::clear_debug_output();
        win32::clear_message_boxes();
    }

    // Yields null when no cycle was made, as the cast of a null pointer is null again; tests use
    // that to see a refused build.
    std::shared_ptr<custom_cycle> working(const std::wstring& key)
    {
        std::shared_ptr<probing::probe_cycle> cycle;
        probing::create_cycle(controller_, cycle, L"", key, 0);
        return std::dynamic_pointer_cast<custom_cycle>(cycle);
    }

    custom_cycle& prototype(std::size_t index)
    {
        return static_cast<custom_cycle&>(*controller_->cycles.at(index));
    }

    Json::Value definition_;
    std::shared_ptr<probing::testing::test_controller> controller_;
};

}  // namespace

TEST_F(CustomCycleConstruction, TakesTheIdentityFromTheCycleObject)
{
    struct identity {
        const wchar_t* id;
        const wchar_t* full_name;
        const wchar_t* category;
        int number;
        probing::measure_type strategy;
        const wchar_t* strategy_key;
        const wchar_t* picture_key;
        const wchar_t* help_image;
    };
    // An id joins the definition id, the cycle's own id and the category: my_control, bore_1 and
    // inspection give my_control_bore_1_inspection. The last underscore stays when there is no
    // category, as in my_control_any_. The edge row shows that strategy and picture may differ:
    // its strategy is undefined while its picture is that of point_3d.
    const identity cases[] = {
        {L"my_control_bore_1_inspection", L"Measurement: Bore", L"inspection", 4, probing::measure_type::circle_id,
         L"circle_id", L"circle_id", L"/defs/my_control/images/sub/bore.png"},
        {L"my_control_edge_alignment", L"Alignment: Edge", L"alignment", 0, probing::measure_type::undefined,
         L"undefined", L"point_3d", L""},
        {L"my_control_any_", L": Anything", L"", 0, probing::measure_type::custom_geometry, L"custom_geometry",
         L"custom_geometry", L""},
        {L"my_control_corner_datum", L"Work offset: Corner", L"datum", 0, probing::measure_type::corner_od,
         L"corner_od", L"corner_od", L""},
    };
    // Stops the test if a cycle was added or lost, since the loop pairs cases and prototypes by
    // index.
    ASSERT_EQ(controller_->cycles.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const identity& c = cases[i];
        const custom_cycle& cycle = prototype(i);
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.id)));
        EXPECT_EQ(cycle.id, c.id);
        EXPECT_EQ(cycle.full_name(), c.full_name);
        EXPECT_EQ(cycle.category.key, c.category);
        EXPECT_EQ(cycle.number, c.number);
        EXPECT_EQ(cycle.strategy().first, c.strategy);
        EXPECT_EQ(cycle.strategy().second, c.strategy_key);
        EXPECT_EQ(cycle.picture_id(), probing::measure_type_image_of_key(c.picture_key).value_or(-1));
        EXPECT_EQ(cycle.help_image, c.help_image);
        EXPECT_EQ(cycle.definition_id, L"my_control");
        EXPECT_TRUE(cycle.parameters.empty()) << "a prototype has no parameters";
    }
    EXPECT_EQ(prototype(0).display_name(), L"Bore");
    EXPECT_EQ(prototype(0).help_text, L"Measures a bore");
    EXPECT_EQ(prototype(0).cycle_json["id"].asString(), "bore_1");
    EXPECT_TRUE(prototype(0).settings_json.isMember("nc_output"));
}

TEST_F(CustomCycleConstruction, BuildsParametersResultsAndFlags)
{
    const std::shared_ptr<custom_cycle> cycle = working(L"my_control_bore_1_inspection");
    ASSERT_TRUE(cycle);
    EXPECT_TRUE(cycle->uses_plane);
    EXPECT_TRUE(cycle->output_after_coordinates);
    EXPECT_TRUE(cycle->tool_list_shown);
    EXPECT_FALSE(cycle->offers_suppress_probe);
    EXPECT_TRUE(cycle->results_shown);
    EXPECT_TRUE(cycle->validation_shown);

    struct expected_parameter {
        const wchar_t* key;
        int id;
        int kind;
        probing::cycle::parameter_state state;
        utility::variant value;
    };
    utility::variant direction;
    direction = utility::vector_3d(0, 1, 0);
    // Ids count from 1 in the order of the entries. The kind follows the value in each row: 1 with
    // whole numbers, 2 with doubles, 5 with a vector, 6 with text.
    const expected_parameter expected[] = {
        {L"work_offset", 1, 1, probing::cycle::state_default, 54},
        {L"remachining_tolerance", 2, 2, probing::cycle::state_optional_disabled, 0.05},
        {L"x1_axis", 3, 2, probing::cycle::state_default, 0.0},
        {L"y1_axis", 4, 2, probing::cycle::state_default, 0.0},
        {L"z1_axis", 5, 2, probing::cycle::state_default, 0.0},
        {L"clearance_height", 6, 2, probing::cycle::state_default, 50.0},
        {L"safety_distance", 7, 2, probing::cycle::state_hidden, 5.0},
        {L"tool_offset", 8, 1, probing::cycle::state_default, 1},
        {L"diameter", 9, 2, probing::cycle::state_default, 20.0},
        {L"label", 10, 6, probing::cycle::state_hidden_disabled, L"BORE"},
        {L"direction", 11, 5, probing::cycle::state_disabled, direction},
        {L"mode", 12, 6, probing::cycle::state_optional, L"fast"},
    };
    // Guards the indexing below. The debug output counts entries from 0, so the twelve good ones
    // are 0 to 11 and the skipped one is entry 12, the number looked for at the end of this test.
    ASSERT_EQ(cycle->parameters.size(), std::size(expected)) << "the entry of an unknown value type is skipped";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const expected_parameter& e = expected[i];
        const probing::cycle::parameter& p = *cycle->parameters[i];
        SCOPED_TRACE(::testing::PrintToString(std::wstring(e.key)));
        EXPECT_EQ(p.key, e.key);
        EXPECT_EQ(p.id, e.id);
        EXPECT_EQ(p.value_kind, e.kind);
        EXPECT_EQ(p.optional, e.state.optional);
        EXPECT_EQ(p.enabled, e.state.enabled);
        EXPECT_EQ(p.visible, e.state.visible);
        EXPECT_FALSE(p.automatic);
        EXPECT_TRUE(p.saved_as_default);
        EXPECT_FALSE(p.additional_input);
        EXPECT_EQ(p.value, e.value);
        // A cycle built from the definition alone has the same value in both fields; a default
        // taken from the controller makes them differ.
        EXPECT_EQ(p.previous_value, e.value);
    }
    const auto& work_offset = *cycle->find_parameter(L"work_offset");
    ASSERT_EQ(work_offset.options.size(), 2u) << "the controller's id is not the definition's";
    EXPECT_EQ(work_offset.options[1].name, L"G55");
    EXPECT_EQ(work_offset.options[1].value, utility::variant(55));
    EXPECT_EQ(work_offset.formatting, L"G[{work_offset}]");
    EXPECT_TRUE(work_offset.always_outputted);

    const auto& tolerance = *cycle->find_parameter(L"remachining_tolerance");
    EXPECT_EQ(tolerance.min, utility::variant(0.0));
    EXPECT_EQ(tolerance.max, utility::variant(10.0));
    EXPECT_EQ(tolerance.label, L"Remachining Tolerance");
    EXPECT_EQ(tolerance.help_image, L"/defs/my_control/images/tol.png");
    EXPECT_EQ(tolerance.help_text, L"Tolerance help");
    EXPECT_EQ(tolerance.custom_value_formatting, L"") << "a number is no pattern";
    EXPECT_FALSE(tolerance.always_outputted);
    EXPECT_TRUE(tolerance.only_when_formatted);
    EXPECT_TRUE(tolerance.all_conditions_must_be_valid);
    EXPECT_TRUE(tolerance.required);
    EXPECT_EQ(tolerance.conditions()[0]["equality"].asString(), ">");
    EXPECT_FALSE(cycle->find_parameter(L"y1_axis")->required);

    const auto& label = *cycle->find_parameter(L"label");
    EXPECT_EQ(label.min, utility::variant(0));
    EXPECT_EQ(label.max, utility::variant(100));

    const auto& options = cycle->find_parameter(L"direction")->options;
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[2].value.to_vector().z(), -1.0);
    EXPECT_TRUE(options[0].linked_value_options.empty());
    // The link belongs to the option, not to the parameter: the second direction option carries
    // one for label, the first has none.
    ASSERT_EQ(options[1].linked_value_options.size(), 1u);
    const probing::cycle::linked_value_option& linked = options[1].linked_value_options[0];
    EXPECT_EQ(linked.id, L"label");
    EXPECT_EQ(linked.index, -1);
    EXPECT_TRUE(linked.optional);
    EXPECT_FALSE(linked.enabled);
    EXPECT_TRUE(linked.visible);
    EXPECT_EQ(cycle->find_parameter(L"mode")->options[1].value, utility::variant(L"slow"));

    ASSERT_EQ(cycle->measurement_results.size(), 2u);
    const probing::measurement_result& result = *cycle->measurement_results[1];
    EXPECT_EQ(result.result_id, 12);
    EXPECT_EQ(result.key, L"x_actual");
    EXPECT_EQ(result.label, L"Actual X");
    EXPECT_EQ(result.output, L"[#100+1]");
    EXPECT_TRUE(result.optional);
    EXPECT_FALSE(result.is_selected()) << "ticked by the user only";
    EXPECT_EQ(result.cycle_id, L"my_control_bore_1_inspection");
    EXPECT_NE(win32::debug_output().find(L"custom_cycle::build_parameters() - 'my_control_bore_1_inspection': entry "
                                         L"12 of \"params\" has an unknown value type\n"),
              std::wstring::npos);
}

TEST_F(CustomCycleConstruction, ObjectListsAreTakenInKeyOrder)
{
    const std::shared_ptr<custom_cycle> cycle = working(L"my_control_edge_alignment");
    ASSERT_TRUE(cycle);
    // jsoncpp walks the members of an object sorted by name, so a list written as an object gives
    // its parameters in that order, whatever their order in the text.
    ASSERT_EQ(cycle->parameters.size(), 2u);
    EXPECT_EQ(cycle->parameters[0]->key, L"work_offset");
    EXPECT_EQ(cycle->parameters[1]->key, L"x1_axis");
    EXPECT_FALSE(cycle->uses_plane);
    const std::shared_ptr<custom_cycle> any = working(L"my_control_any_");
    ASSERT_TRUE(any) << "no category, custom geometry: nothing is required";
    EXPECT_TRUE(any->parameters.empty());
}

TEST_F(CustomCycleConstruction, AMissingRequiredParameterShowsTheBuilderBox)
{
    EXPECT_FALSE(working(L"my_control_corner_datum"));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    const win32::message_box_call& box = win32::message_boxes()[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, L"Missing Param:Work Offset");
    EXPECT_EQ(box.caption, L"Cycle Builder");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    // Without this the box of the first attempt would still be listed. With silent set the build
    // is refused just the same, and only the box is left out.
    win32::clear_message_boxes();
    probing_app()->silent = true;
    EXPECT_FALSE(working(L"my_control_corner_datum"));
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(CustomCycleConstruction, TheControllersWorkOffsetsReplaceThoseOfItsOwnCycles)
{
    // Once the ids match, the controller's three offsets take the place of the definition's two,
    // and its default 2 becomes the value.
    controller_->id = L"my_control";
    controller_->work_offsets = {{1, L"G54", {}}, {2, L"G55", {}}, {3, L"G56", {}}};
    controller_->default_work_offset = 2;
    std::shared_ptr<custom_cycle> cycle = working(L"my_control_bore_1_inspection");
    ASSERT_TRUE(cycle);
    const auto& work_offset = *cycle->find_parameter(L"work_offset");
    ASSERT_EQ(work_offset.options.size(), 3u);
    EXPECT_EQ(work_offset.options[2].name, L"G56");
    EXPECT_EQ(work_offset.value, utility::variant(2));
    // Only value follows the controller; previous_value stays at the definition's 54.
    EXPECT_EQ(work_offset.previous_value, utility::variant(54));

    controller_->default_work_offset = 7;
    // work_offset refers into the cycle that this assignment lets go, so from here on the
    // parameter is looked up afresh each time.
    cycle = working(L"my_control_bore_1_inspection");
    EXPECT_EQ(cycle->find_parameter(L"work_offset")->value, utility::variant(54)) << "7 is no option";
    EXPECT_EQ(cycle->find_parameter(L"work_offset")->options.size(), 3u);

    controller_->id = L"My_Control";
    cycle = working(L"my_control_bore_1_inspection");
    EXPECT_EQ(cycle->find_parameter(L"work_offset")->options.size(), 2u) << "ids compare with case";
}

TEST_F(CustomCycleConstruction, CreateInstanceStartsAfreshFromTheObject)
{
    const std::shared_ptr<custom_cycle> cycle = working(L"my_control_bore_1_inspection");
    ASSERT_TRUE(cycle);
    cycle->find_parameter(L"diameter")->set_value(30.0);
    // Changed between the build and the copy: create_instance starts from the JSON object again,
    // so the copy's help image lies in the new folder, and the diameter set above is gone along
    // with the other parameters.
    probing_app()->set_custom_definition_folder(L"/elsewhere/");
    const auto copy = std::dynamic_pointer_cast<custom_cycle>(cycle->create_instance());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->parameters.empty());
    EXPECT_TRUE(copy->measurement_results.empty());
    EXPECT_EQ(copy->id, cycle->id);
    EXPECT_EQ(copy->help_image, L"/elsewhere/images/sub/bore.png");

    // A clone carries the current state over instead: 30 comes back, not the 20 of the definition.
    const std::shared_ptr<probing::probe_cycle> cloned = cycle->clone();
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->find_parameter(L"diameter")->value, utility::variant(30.0)) << "a clone keeps the values";
}

TEST_F(CustomCycleConstruction, MalformedObjectsGiveNoCycle)
{
    Json::Value object = definition_["cycles"][0];
    object["name"] = 5;
    EXPECT_FALSE(custom_cycle::create(L"my_control", object, Json::Value()));
    // Put back to text, so that the missing description is the one remaining fault. definition_
    // itself is untouched, as object is a copy.
    object["name"] = "Bore";
    object.removeMember("description");
    EXPECT_FALSE(custom_cycle::create(L"my_control", object, Json::Value()));
    EXPECT_EQ(win32::debug_output(),
              L"custom_cycle::create() - A cycle of 'my_control' has no text \"name\"\n"
              L"custom_cycle::create() - A cycle of 'my_control' has no text \"description\"\n");

    win32::clear_debug_output();
    object = definition_["cycles"][0];
    // This fault gets past create and shows up when the parameters are built. Unlike a missing
    // required parameter it is reported in the debug output alone, without a box; the message
    // names the same index 2, counted from 0.
    object["params"][2]["comment"] = Json::Value(Json::objectValue);
    controller_->cycles = {custom_cycle::create(L"my_control", object, Json::Value())};
    probing::set_prototype_owners(controller_);
    EXPECT_FALSE(working(L"my_control_bore_1_inspection"));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(win32::debug_output(), L"custom_cycle::build_parameters() - 'my_control_bore_1_inspection': entry 2 "
                                     L"of \"params\" has no text \"comment\"\n");

    // Faults deeper in the tree stop the build too. Index 10 of "params" is the parameter with id
    // 11, direction, whose second option holds the link to label; the link's id becomes a number.
    // The second round turns the output of a result into a boolean.
    for (const auto& [list, index, key] : {std::tuple{"params", 10, "linked_value_options"},
                                           std::tuple{"meas_results", 0, "output"}}) {
        object = definition_["cycles"][0];
        if (std::string(list) == "params")
            object[list][index]["options"][1][key][0]["id"] = 3;
        else
            object[list][index][key] = true;
        auto cycle = custom_cycle::create(L"my_control", object, Json::Value());
        EXPECT_FALSE(cycle->build_parameters(controller_, nullptr, 0)) << list;
    }
}

TEST_F(CustomCycleConstruction, RequiredParametersByCategoryAndStrategy)
{
    struct required_case {
        const char* type;
        const char* strategy;
        std::vector<const wchar_t*> keys;
        const wchar_t* missing;  // "" when complete
    };
    const std::vector<const wchar_t*> common = {L"x1_axis", L"y1_axis", L"z1_axis",
                                                L"clearance_height", L"safety_distance", L"tool_offset"};
    // Takes the keys by value, so each row gets its own copy, with the six common keys placed
    // after the row's own.
    const auto with = [&](std::vector<const wchar_t*> keys) {
        keys.insert(keys.end(), common.begin(), common.end());
        return keys;
    };
    // The check names the first missing key and no other: with work_offset, x1_axis and y1_axis
    // present it reports Measuring Height, though clearance_height and more are missing as well.
    // Types and keys compare with case, so "Datum" asks for nothing and "X1_axis" does not count
    // as x1_axis.
    const required_case cases[] = {
        {"inspection", "", {}, L"Remachining Tolerance"},
        {"alignment", "", {}, L"Work Offset"},
        {"datum", "", {}, L"Work Offset"},
        {"Datum", "", {}, L""},
        {"datum", "custom_geometry", {L"work_offset"}, L""},
        {"datum", "circle_id", with({L"work_offset"}), L"Diameter"},
        {"datum", "circle_id", with({L"work_offset", L"diameter"}), L""},
        {"datum", "circle_id", {L"work_offset", L"X1_axis"}, L"X Axis"},
        {"datum", "circle_id", {L"work_offset", L"x1_axis", L"y1_axis"}, L"Measuring Height"},
        {"", "rectangle_od", with({L"width"}), L""},
        {"", "circle_pair_id", with({L"c1_diameter"}), L""},
        {"", "point_3d", with({L"x2_axis", L"y2_axis"}), L"Z2 Axis"},
        {"", "point_at_angle", with({}), L"Angle offset"},
        {"", "edge_one_axis", with({L"x2_axis", L"y2_axis", L"meas_axis_3d", L"meas_direction",
                                    L"toolpath_option_keepdown"}), L"Through center"},
        {"", "corner_id", with({L"corners"}), L"X spacing"},
        {"", "ridge_od_at_angle", with({L"width"}), L"Angle"},
        {"", "plane_3_points", with({L"x2_axis", L"y2_axis", L"z2_axis", L"x3_axis"}), L"Y3 Axis"},
        {"", "surface_point", with({}), L""},
        {"", "point_one_axis", with({L"meas_axis_3d"}), L"Meas Direction"},
    };
    for (const required_case& c : cases) {
        Json::Value object;
        object["type"] = c.type;
        object["strategy"] = c.strategy;
        // Built with the constructor, as create refuses an object without a text "name".
        custom_cycle cycle(L"d", object, Json::Value());
        // The parameters added here are optional and disabled and still satisfy the check: being
        // present is enough.
        for (const wchar_t* key : c.keys)
            cycle.parameters.push_back(std::make_shared<probing::cycle::parameter>(
                0, key, key, 0.0, probing::cycle::limits::unbounded(), 2, probing::cycle::state_optional_disabled,
                L"", L"", false));
        // A marker value: the check writes a label only when it fails, so a complete cycle must
        // leave this text alone.
        std::wstring missing = L"unchanged";
        EXPECT_EQ(cycle.check_required_parameters(cycle.strategy().first, missing), *c.missing == L'\0')
            << c.type << " " << c.strategy;
        EXPECT_EQ(missing, *c.missing ? c.missing : L"unchanged") << c.type << " " << c.strategy;
    }
}

TEST_F(CustomCycleConstruction, TheCustomDefinitionFolderAndPicturePaths)
{
    EXPECT_EQ(probing_app()->custom_definition_folder(), L"/defs/my_control/");
    // The folder is held by the application object, so a newly acquired one starts without it.
    destroy_application();
    ASSERT_TRUE(acquire_application(false));
    EXPECT_EQ(probing_app()->custom_definition_folder(), L"");

    using probing::cnc_definition::custom_cycles::picture_path;
    // Names are taken relative to the images folder. Backslashes become slashes and "." segments
    // vanish, so "sub\\pic.png" and "sub/./pic.png" give the same path. Names that climb out of
    // the folder, start at a root or carry a drive letter yield an empty path; "c:x.png" is among
    // them, as Windows reads it relative to the current folder of that drive.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"pic.png", L"/d/images/pic.png"},
        {L"sub\\pic.png", L"/d/images/sub/pic.png"},
        {L"sub/./pic.png", L"/d/images/sub/pic.png"},
        {L"..\\secret.txt", L""},
        {L"sub/../../x.png", L""},
        {L"\\abs.png", L""},
        {L"/etc/passwd", L""},
        {L"C:\\x.png", L""},
        {L"c:x.png", L""},
        {L"", L""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(picture_path(L"/d/", name), expected) << ::testing::PrintToString(std::wstring(name));
    EXPECT_EQ(picture_path(L"", L"pic.png"), L"");
    EXPECT_EQ(probing::addin_title(), L"Torvane Probing");
}

}  // namespace custom_cycles_test
