/*
 * Follows a definition from the settings to a working cycle: the control name picks a controller
 * by its key, extensions are attached, prototypes are given their owners, and create_cycle makes
 * an instance of a prototype and fills it. JSON documents drive the same steps for user-defined
 * controls, extensions and cycles. CycleCreation sets up lists with overlapping ids, so the cycle
 * that comes out shows the search order. The lifetime tests rest on one rule: a working cycle
 * keeps its controller and extension alive, while prototypes and extensions refer back to the
 * controller without owning it.
 */
#include "doubles/definition_doubles.h"
#include "tests/probing/settings_for.h"

#include "app/app_fixture.h"
#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/fanuc.h"
#include "probing/cnc_definition/haas.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/point.h"
#include "probing/registry.h"
#include "probing/extensions/marposs/extension.h"
#include "probing/extensions/renishaw_lathe/extension.h"

#include <json/reader.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace definition_registry_test {

using namespace probing;
using probing::testing::prototype;
using probing::testing::test_controller;
using probing::testing::test_cycle;
using probing::testing::test_extension;
using controller_ptr = std::shared_ptr<cnc_definition::base>;

// The result of the parser is not checked, so a mistake in a document shows up only in the
// expectations that follow.
Json::Value parse(const std::string& text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

// The ids come in the order of attachment, so comparing the whole vector checks the number and the
// order of the extensions as well as their names.
std::vector<std::wstring> extension_ids(const cnc_definition::base& controller)
{
    std::vector<std::wstring> ids;
    for (const auto& extension : controller.extensions)
        ids.push_back(extension->id());
    return ids;
}

class DefinitionRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Boxes and debug text are recorded outside the fixture, and several tests expect an exact
        // text or none at all, so both start empty.
        win32::clear_message_boxes();
        win32::clear_debug_output();
    }
};

TEST_F(DefinitionRegistry, KeysMatchOnlyAtTheStartOfTheLowerCasedName)
{
    // The expected ids are the controllers' own, and one of them has a capital although the keys
    // are compared in lower case. In the row that joins two keys, the one at the start decides and
    // the one further in is ignored.
    const struct {
        const wchar_t* name;
        const wchar_t* id;
    } rows[] = {{L"Brother", L"Brother"}, {L"FANUC", L"fanuc"},       {L"fanuc_renishaw", L"fanuc"},
                {L"haasfanuc", L"haas"},   {L"Mazak Smooth", L"mazak"}, {L"roedersX", L"roeders"}};
    for (const auto& row : rows) {
        controller_ptr controller;
        ASSERT_TRUE(create_cnc_definition(settings_for(row.name), controller)) << row.name;
        EXPECT_EQ(controller->id, row.id) << row.name;
    }
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(DefinitionRegistry, RegisteredKeysComeAfterTheBuiltInOnes)
{
    register_controller(L"zz_registered", [] { return controller_ptr(std::make_shared<test_controller>(L"zz")); });
    // Registering under a key that is already built in is accepted, but the built-in entry is
    // tried first, so the controller with the id L"shadow" does not come out below.
    register_controller(L"fanuc", [] { return controller_ptr(std::make_shared<test_controller>(L"shadow")); });
    controller_ptr controller;
    ASSERT_TRUE(create_cnc_definition(settings_for(L"zz_registered_mill"), controller));
    EXPECT_EQ(controller->id, L"zz");
    ASSERT_TRUE(create_cnc_definition(settings_for(L"fanuc"), controller));
    EXPECT_EQ(controller->id, L"fanuc");
    // The name has to begin with the whole registered key; sharing its first letters is not
    // enough.
    EXPECT_FALSE(create_cnc_definition(settings_for(L"zz_other"), controller));
}

TEST_F(DefinitionRegistry, ExtensionsFollowTheFirstSubstringTestAndTheLatheSubControl)
{
    // A name that fits several extensions gets one. The substring tests have a fixed order that is
    // not the order within the name: in the fourth row the later part wins over the earlier one.
    // The sub control counts when it is exactly "lathe" in any case, so L"lathe2" gives the
    // ordinary package. The ordinary package and the one for lathes have ids that differ in the
    // case of the first letter, which is how the rows tell them apart.
    const struct {
        const wchar_t* name;
        const wchar_t* sub_name;
        std::vector<std::wstring> ids;
    } rows[] = {
        {L"fanuc_renishaw", L"", {L"renishaw"}},
        {L"fanuc_renishaw", L"Lathe", {L"Renishaw"}},
        {L"fanuc_renishaw", L"lathe2", {L"renishaw"}},
        {L"fanuc_blum_renishaw", L"", {L"renishaw"}},
        {L"fanuc_BLUM", L"lathe", {L"blum"}},
        {L"fanuc_dmg_mori", L"", {L"dmg_mori"}},
        {L"haas_dmg_mori", L"", {}},
        {L"fanuc_blum_dmg_mori", L"", {L"blum"}},
        {L"fanuc_marposs", L"", {L"Marposs"}},
        {L"fanuc_marposs_dmg_mori", L"", {L"Marposs"}},
        {L"fanuc_blum_marposs", L"", {L"blum"}},
        {L"fanuc", L"lathe", {}},
        {L"fanuc_dmg-mori", L"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::wstring(row.name) + L"/" + row.sub_name);
        ProbingAppSettings settings = settings_for(row.name, row.sub_name);
        // Names of custom extensions that cannot be found add nothing to the list and do not make
        // the creation fail.
        settings.custom_extensions = {L"not_installed", L"nor_this"};
        controller_ptr controller;
        ASSERT_TRUE(create_cnc_definition(settings, controller));
        EXPECT_EQ(extension_ids(*controller), row.ids);
        // An empty list passes this loop without a check; the comparison of ids above covers those
        // rows.
        for (const auto& extension : controller->extensions)
            EXPECT_EQ(extension->cnc_definition(), controller);
    }
    controller_ptr lathe;
    ASSERT_TRUE(create_cnc_definition(settings_for(L"fanuc_renishaw", L"LATHE"), lathe));
    ASSERT_EQ(lathe->extensions.size(), 1u);
    // The id does not prove which class was made, so the cast does.
    EXPECT_NE(dynamic_cast<third_party::renishaw_lathe::extension*>(lathe->extensions[0].get()), nullptr);
}

TEST_F(DefinitionRegistry, CreateExtensionKnowsFiveExactNames)
{
    const struct {
        const wchar_t* name;
        const wchar_t* id;
        const wchar_t* extension_name;
    } rows[] = {{L"renishaw", L"renishaw", L"Renishaw"},
                {L"blum", L"blum", L"Blum"},
                {L"marposs_lathe", L"Marposs", L"Marposs"},
                {L"dmg_mori", L"dmg_mori", L"DMG Mori"},
                {L"renishaw_lathe", L"Renishaw", L"Renishaw"}};
    for (const auto& row : rows) {
        // The Renishaw package attaches only to the controllers it knows.
        const controller_ptr controller = std::make_shared<test_controller>(L"fanuc");
        create_extension(controller, row.name);
        ASSERT_EQ(controller->extensions.size(), 1u) << row.name;
        EXPECT_EQ(controller->extensions[0]->id(), row.id);
        EXPECT_EQ(controller->extensions[0]->name, row.extension_name);
        EXPECT_EQ(controller->extensions[0]->cnc_definition(), controller);
    }
    // The Marposs package attaches only to a controller of its families.
    const controller_ptr controller = std::make_shared<test_controller>(L"fanuc");
    // A single controller takes all the near misses in turn. A capital, a trailing blank or a
    // missing suffix is enough for a name to attach nothing, and the call simply returns.
    for (const wchar_t* name : {L"Renishaw", L"marposs", L"blum ", L"", L"Marposs"})
        create_extension(controller, name);
    EXPECT_TRUE(controller->extensions.empty());
    // The same controller now takes an exact name, so the misses above were due to the names and
    // not to the controller.
    create_extension(controller, L"marposs_lathe");
    ASSERT_EQ(controller->extensions.size(), 1u);
    EXPECT_NE(dynamic_cast<third_party::marposs::extension*>(controller->extensions[0].get()), nullptr);
}

TEST_F(DefinitionRegistry, PrototypesOfAllEightListsReferBackToControllerAndExtension)
{
    const auto controller = std::make_shared<test_controller>();
    for (auto* list : {&controller->surface_cycles, &controller->cycles, &controller->calibration_cycles,
                       &controller->tool_setter_cycles})
        list->push_back(prototype(L"own"));
    // Owners are given to the prototypes that are in the lists at the time of the call, so the
    // lists have to be filled first.
    set_prototype_owners(controller);
    for (auto* list : {&controller->surface_cycles, &controller->cycles, &controller->calibration_cycles,
                       &controller->tool_setter_cycles}) {
        EXPECT_EQ(list->front()->cnc_definition(), controller);
        // A null extension marks a prototype from the controller's own lists.
        EXPECT_EQ(list->front()->extension(), nullptr);
    }

    const auto extension = std::make_shared<test_extension>(L"maker");
    // The callback fills the lists while the extension is being attached. attach_extension
    // therefore has to set the owners after the extension has been filled, or these prototypes
    // would be left without any.
    extension->fill = [](test_extension& e) {
        for (auto* list : {&e.cycles_, &e.surface_cycles_, &e.calibration_cycles_, &e.tool_setter_cycles_})
            list->push_back(prototype(L"made"));
    };
    ASSERT_TRUE(attach_extension(controller, extension));
    EXPECT_EQ(extension->seen_controller.lock(), controller);
    ASSERT_EQ(controller->extensions.size(), 1u);
    EXPECT_EQ(controller->extensions[0], extension);
    for (auto* list : {&extension->cycles_, &extension->surface_cycles_, &extension->calibration_cycles_,
                       &extension->tool_setter_cycles_}) {
        EXPECT_EQ(list->front()->cnc_definition(), controller);
        EXPECT_EQ(list->front()->extension(), extension);
    }
}

TEST_F(DefinitionRegistry, RefusedExtensionIsNotAttachedAndNothingIsShown)
{
    const auto controller = std::make_shared<test_controller>();
    const auto extension = std::make_shared<test_extension>(L"maker");
    extension->accept = false;
    EXPECT_FALSE(attach_extension(controller, extension));
    EXPECT_TRUE(controller->extensions.empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(DefinitionRegistry, UserDefinedExtensionFromJsonKeepsItsUtf8TextsAndDocument)
{
    const auto controller = std::make_shared<test_controller>();
    controller->display_name_ = L"Werk";
    attach_extension_from_json(controller,
                               parse(R"({"id": "Str\u00f6me", "name": "Me\u00dfger\u00e4te", "extra": 3})"));
    ASSERT_EQ(controller->extensions.size(), 1u);
    const auto* custom =
        dynamic_cast<const cnc_definition::custom_cycles::extension*>(controller->extensions[0].get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->id(), L"Str\u00f6me");
    EXPECT_EQ(custom->name, L"Me\u00dfger\u00e4te");
    EXPECT_EQ(custom->display_name(), L"Werk Me\u00dfger\u00e4te");
    // The document is kept whole, down to a member such as "extra" that gives the extension
    // neither its id nor its name.
    EXPECT_EQ(custom->definition["extra"].asInt(), 3);
    EXPECT_EQ(custom->cnc_definition(), controller);
}

// A controller with prototypes in its own lists and two extensions sharing an id.
class CycleCreation : public DefinitionRegistry {
protected:
    void SetUp() override
    {
        DefinitionRegistry::SetUp();
        controller = std::make_shared<test_controller>();
        controller->cycles = {prototype(L"Own_Cycle", measure_type::circle_id)};
        // L"dup" is also in the surface list and in one of the extensions, with a different
        // measure type in each place. The type of the cycle that is made therefore shows which
        // list it came from.
        controller->calibration_cycles = {prototype(L"TCH_PROBE_426", measure_type::point_one_axis),
                                          prototype(L"dup", measure_type::circle_od)};
        controller->surface_cycles = {prototype(L"dup", measure_type::plane_3_points),
                                      prototype(L"surface_only", measure_type::surface_point, true)};
        // This id is in no other list, so finding it would mean that the controller's tool setter
        // list is searched too.
        controller->tool_setter_cycles = {prototype(L"setter_only")};
        set_prototype_owners(controller);

        first = std::make_shared<test_extension>(L"Renishaw");
        first->fill = [](test_extension& e) {
            // L"in_both" is in the tool setter list here and in the cycles list of the second
            // extension, which sets the order of the lists against the order of the extensions.
            e.tool_setter_cycles_ = {prototype(L"in_both", measure_type::circle_id)};
            e.calibration_cycles_ = {prototype(L"order", measure_type::circle_od)};
            e.surface_cycles_ = {prototype(L"order", measure_type::plane_3_points)};
        };
        second = std::make_shared<test_extension>(L"renishaw");
        second->fill = [](test_extension& e) {
            e.cycles_ = {prototype(L"in_both", measure_type::point_one_axis), prototype(L"second_only")};
        };
        other = std::make_shared<test_extension>(L"other");
        other->fill = [](test_extension& e) { e.cycles_ = {prototype(L"dup"), prototype(L"other_only")}; };
        // The extension with a different id comes first, so the search has to pass over it. The
        // next two have ids that are equal apart from case, and their order decides which of them
        // is asked first.
        for (const auto& extension : {other, first, second})
            ASSERT_TRUE(attach_extension(controller, extension));
    }

    std::shared_ptr<test_cycle> make(const std::wstring& definition_id, const std::wstring& cycle_id, int kind = 0)
    {
        // The output starts with a leftover cycle. As the result must equal the output, a test
        // that expects null also shows that a miss clears the output instead of leaving the old
        // cycle there.
        std::shared_ptr<probe_cycle> output = prototype(L"stale");
        const auto result = create_cycle(controller, output, definition_id, cycle_id, kind);
        EXPECT_EQ(result, output);
        return std::dynamic_pointer_cast<test_cycle>(result);
    }

    controller_ptr controller;
    std::shared_ptr<test_extension> first, second, other;
};

TEST_F(CycleCreation, OwnListsAreSearchedCyclesCalibrationSurfaceIgnoringCase)
{
    // L"DUP" gives circle_od, the type in the calibration list, so that list is searched before
    // the surface list. The kind passed to make() must come back as the cycle's app_type.
    const struct {
        const wchar_t* cycle_id;
        measure_type expected;
    } rows[] = {{L"own_cycle", measure_type::circle_id},
                {L"tch_probe_426", measure_type::point_one_axis},
                {L"DUP", measure_type::circle_od},
                {L"Surface_Only", measure_type::surface_point}};
    for (const auto& row : rows) {
        const auto cycle = make(L"", row.cycle_id, 2);
        ASSERT_NE(cycle, nullptr) << row.cycle_id;
        EXPECT_EQ(cycle->strategy().first, row.expected) << row.cycle_id;
        EXPECT_EQ(cycle->cnc_definition(), controller);
        EXPECT_EQ(cycle->extension(), nullptr);
        EXPECT_EQ(cycle->app_type, 2);
    }
    EXPECT_EQ(make(L"", L"setter_only"), nullptr);
    // Without a definition id the extensions are not searched, although one of them has this
    // cycle.
    EXPECT_EQ(make(L"", L"second_only"), nullptr);
}

TEST_F(CycleCreation, ExtensionSearchTakesTheFirstExtensionWithTheIdThatHasTheCycle)
{
    // In the first row the tool setter list of the first extension wins over the cycles list of
    // the second, so one extension is searched through before the next is asked. In the second row
    // the first extension lacks the cycle and the search goes on to the second. The third row
    // finds the surface entry before the calibration entry, the reverse of the order in the
    // controller's own lists.
    const struct {
        const wchar_t* definition_id;
        const wchar_t* cycle_id;
        measure_type expected;
        int owner;  // 0 first, 1 second
    } rows[] = {
        {L"renishaw", L"IN_BOTH", measure_type::circle_id, 0},
        {L"RENISHAW", L"second_only", measure_type::undefined, 1},
        {L"Renishaw", L"order", measure_type::plane_3_points, 0},
    };
    for (const auto& row : rows) {
        const auto cycle = make(row.definition_id, row.cycle_id, 3);
        ASSERT_NE(cycle, nullptr) << row.definition_id << " " << row.cycle_id;
        EXPECT_EQ(cycle->strategy().first, row.expected) << row.cycle_id;
        EXPECT_EQ(cycle->extension(), row.owner == 0 ? extension_ptr(first) : extension_ptr(second));
        EXPECT_EQ(cycle->cnc_definition(), controller);
        EXPECT_EQ(cycle->app_type, 3);
    }
    // Given a definition id, the search leaves out the controller's own lists and extensions with
    // another id, even where they hold the cycle.
    EXPECT_EQ(make(L"renishaw", L"own_cycle"), nullptr);
    EXPECT_EQ(make(L"renishaw", L"other_only"), nullptr);
    EXPECT_EQ(make(L"missing", L"dup"), nullptr);
}

TEST_F(CycleCreation, NewCycleGetsEmptyGeometriesThenItsDefaults)
{
    const auto circle = make(L"", L"own_cycle");
    ASSERT_NE(circle, nullptr);
    // The expected object is made from the same measure type as the prototype's, so the test does
    // not have to name the geometry class.
    const auto expected =
        geometry::make_geometry_of_kind(geometry::geometry_kind_for_measure_type(
            static_cast<std::int32_t>(measure_type::circle_id)));
    ASSERT_TRUE(circle->geometry() && expected);
    // typeid applied to a reference to a polymorphic object gives the class of the object itself.
    // Applied to the shared pointers it would give the pointer type, which is the same for all
    // kinds of geometry.
    const auto& made = *circle->geometry();
    const auto& wanted = *expected;
    EXPECT_EQ(typeid(made), typeid(wanted));
    EXPECT_EQ(circle->meas_top_geometry, nullptr);
    // The order matters: the parameters are built before the geometry is set, and the update
    // notice comes last, when the cycle is complete.
    EXPECT_EQ(circle->calls, (std::vector<std::wstring>{L"build", L"geometry", L"updated"}));

    // This prototype was made with the extra flag set, and its cycle gets a point as top geometry;
    // the circle above, made without the flag, has none.
    const auto surface = make(L"", L"surface_only");
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->meas_top_geometry, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<geometry::point>(surface->meas_top_geometry), nullptr);

    // An undefined measure type has no geometry. The geometry step is left out, but building and
    // the update notice still take place.
    const auto plain = make(L"renishaw", L"second_only");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->geometry(), nullptr);
    EXPECT_EQ(plain->calls, (std::vector<std::wstring>{L"build", L"updated"}));
}

TEST_F(CycleCreation, MissesTraceTheIdsAsPassedAndRefusalsTraceNothing)
{
    EXPECT_EQ(make(L"", L"Nowhere"), nullptr);
    // Looking in the own lists traces the cycle id alone, while looking in the extensions traces
    // both ids. They appear as the caller wrote them, not in the lower case used for comparing.
    EXPECT_EQ(win32::debug_output(), L"Unidentified cycle - 'Nowhere'\n");
    win32::clear_debug_output();
    EXPECT_EQ(make(L"ReNishaw", L"Nowhere"), nullptr);
    EXPECT_EQ(win32::debug_output(), L"Unidentified cycle - 'ReNishaw' - 'Nowhere'\n");

    win32::clear_debug_output();
    // The refusing prototype stands at the front of the first list searched, and one with the same
    // id that does not refuse stands in a later list. The result is null, so the search ends at
    // the first match even if that one refuses, and this does not count as an unidentified cycle.
    controller->cycles.insert(controller->cycles.begin(), prototype(L"refusing", measure_type::circle_id, false, false));
    controller->calibration_cycles.push_back(prototype(L"refusing"));
    EXPECT_EQ(make(L"", L"refusing"), nullptr);
    EXPECT_EQ(win32::debug_output(), L"");
}

TEST_F(CycleCreation, CycleFromJsonBuildsTheLowerCasedKey)
{
    // The key is made of the definition id, the cycle id and the cycle type, joined by
    // underscores: "MyCtl", "Bore" and "Inspection" give myctl_bore_inspection. The prototype's id
    // is compared without regard to case, and the cycle that is made keeps the prototype's
    // spelling.
    controller->calibration_cycles.push_back(prototype(L"MyCtl_Bore_Inspection", measure_type::circle_id));
    controller->surface_cycles.push_back(prototype(L"m\u00e9sure_point_datum", measure_type::point_one_axis));
    controller->tool_setter_cycles.push_back(prototype(L"myctl_setter_x"));
    // This one goes into the second extension's tool setter list, while the first extension, whose
    // id is equal apart from case, lacks it. Finding it takes a search that goes on past the first
    // extension.
    second->tool_setter_cycles_.push_back(prototype(L"renishaw_probe_calibration", measure_type::point_one_axis));
    first->cycles_.push_back(prototype(L"renishaw_bore_inspection", measure_type::circle_od));
    other->cycles_.push_back(prototype(L"other_bore_inspection", measure_type::circle_od));

    const auto cycle_of = [this](const std::string& definition, const std::string& cycle) {
        std::shared_ptr<probe_cycle> output = prototype(L"stale");
        const auto result = cycle_from_json(controller, output, parse(definition), parse(cycle), 1);
        EXPECT_EQ(result, output);
        return result;
    };
    auto found = cycle_of(R"({"type": "control", "id": "MyCtl"})", R"({"id": "Bore", "type": "Inspection"})");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, L"MyCtl_Bore_Inspection");
    EXPECT_EQ(found->extension(), nullptr);
    EXPECT_EQ(found->app_type, 1);
    ASSERT_NE(found->geometry(), nullptr);

    // The accented letter arrives as UTF-8 and has to be widened before the key can equal the
    // prototype's wide id.
    found = cycle_of(R"({"type": "control", "id": "M\u00e9sure"})", R"({"id": "Point", "type": "datum"})");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, L"m\u00e9sure_point_datum");

    found = cycle_of(R"({"type": "extension", "id": "RENISHAW"})", R"({"id": "probe", "type": "calibration"})");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->extension(), second);
    found = cycle_of(R"({"type": "extension", "id": "Renishaw"})", R"({"id": "bore", "type": "inspection"})");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->extension(), first);

    // The cycle exists, but in the controller's tool setter list, which is not searched for a
    // control.
    EXPECT_EQ(cycle_of(R"({"type": "control", "id": "MyCtl"})", R"({"id": "setter", "type": "x"})"), nullptr);
    // The key other_bore_inspection exists in an extension; the type "control" keeps the search
    // within the controller's own lists.
    EXPECT_EQ(cycle_of(R"({"type": "control", "id": "other"})", R"({"id": "bore", "type": "inspection"})"),
              nullptr);
    // The definition's type is compared exactly, unlike the ids. With a capital, or without any
    // type as in the next call, neither search is made.
    EXPECT_EQ(cycle_of(R"({"type": "Control", "id": "MyCtl"})", R"({"id": "Bore", "type": "Inspection"})"),
              nullptr);
    EXPECT_EQ(cycle_of(R"({"id": "MyCtl"})", R"({"id": "Bore", "type": "Inspection"})"), nullptr);
    // The misses above leave no trace line, unlike the misses of create_cycle with ids it cannot
    // find.
    EXPECT_EQ(win32::debug_output(), L"");
}

TEST_F(DefinitionRegistry, ControlDocumentMakesAUserDefinedControl)
{
    controller_ptr output = std::make_shared<test_controller>();
    // The weak pointer watches the controller that output holds now. Replacing it must release the
    // old one, which shows that nothing else has kept a reference.
    const std::weak_ptr<cnc_definition::base> previous = output;
    cnc_definition_from_json(
        parse(R"({"type": "control", "id": "shop_ctl", "name": "Contr\u00f4le", "variable": {"prefix": "#",)"
              R"( "min": 100, "max": 200}})"),
        output);
    EXPECT_TRUE(previous.expired());
    const auto* custom = dynamic_cast<const cnc_definition::custom_cycles::custom_control*>(output.get());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->id, L"shop_ctl");
    EXPECT_EQ(custom->display_name(), L"Contr\u00f4le");
    EXPECT_EQ(custom->variable_prefix, L"#");
    EXPECT_EQ(custom->variable_ranges, (std::vector<cnc_definition::variable_range>{{100, 200}}));
    EXPECT_FALSE(custom->shift_by_stylus_radius);
    EXPECT_TRUE(custom->extensions.empty());
    EXPECT_EQ(custom->definition["variable"]["max"].asInt(), 200);

    cnc_definition_from_json(parse(R"({"type": "control", "id": "bare"})"), output);
    EXPECT_EQ(output->id, L"bare");
    EXPECT_EQ(output->variable_prefix, L"");
    // Without a "variable" member there is still one range, from 0 to 0. The list is not empty, as
    // it is in a fresh base controller, so code that checks for an empty list will not notice the
    // missing limits.
    EXPECT_EQ(output->variable_ranges, (std::vector<cnc_definition::variable_range>{{0, 0}}));
}

TEST_F(DefinitionRegistry, ExtensionDocumentAttachesAloneToItsCorrespondingControl)
{
    controller_ptr output;
    // The corresponding control is matched by the key at its start, so "haas_ngc" makes the
    // controller for "haas", and the extension is attached to it.
    cnc_definition_from_json(
        parse(R"({"type": "extension", "id": "ext", "name": "Ext", "corresponding_control": "haas_ngc"})"), output);
    ASSERT_NE(dynamic_cast<cnc_definition::haas*>(output.get()), nullptr);
    EXPECT_FALSE(output->shift_by_stylus_radius);  // not initialised
    EXPECT_EQ(extension_ids(*output), std::vector<std::wstring>{L"ext"});
    EXPECT_EQ(output->extensions[0]->cnc_definition(), output);

    output = std::make_shared<test_controller>();
    // The controller starts with an extension of another id, so the loop can show that the
    // document's extension takes its place and is not added to it.
    create_extension(output, L"blum");
    const auto held = output;
    // None of these names makes a new controller: a capital is enough to miss here, although
    // control names from the settings are lower-cased first. The controller already in output
    // stays, its extensions are cleared, and the one from the document is attached, so the list
    // has one entry after each round.
    for (const char* control : {"Fanuc", "giddingslewis", "roeders_x", "", "xfanuc"}) {
        cnc_definition_from_json(parse(std::string(R"({"type": "extension", "id": "ext2", "name": "E",)") +
                                       R"( "corresponding_control": ")" + control + "\"}"),
                                 output);
        EXPECT_EQ(output, held) << control;
        EXPECT_EQ(extension_ids(*output), std::vector<std::wstring>{L"ext2"}) << control;
    }

    controller_ptr empty;
    // With no controller to fall back on there is nothing to attach to, so output stays null and
    // the call still returns normally.
    cnc_definition_from_json(
        parse(R"({"type": "extension", "id": "ext", "name": "Ext", "corresponding_control": "roeders"})"), empty);
    EXPECT_EQ(empty, nullptr);

    // A type that is neither control nor extension changes nothing, even with a corresponding
    // control that is known. The controller and its extension list are as the loop left them.
    cnc_definition_from_json(parse(R"({"type": "macro", "id": "x", "corresponding_control": "fanuc"})"), output);
    EXPECT_EQ(output, held);
    EXPECT_EQ(extension_ids(*output), std::vector<std::wstring>{L"ext2"});
}

TEST_F(DefinitionRegistry, WorkingCycleKeepsItsReleasedControllerAlive)
{
    controller_ptr output;
    ASSERT_TRUE(create_cnc_definition(settings_for(L"fanuc_renishaw"), output));
    output->cycles.push_back(prototype(L"own", measure_type::circle_id));
    output->extensions[0]->cycles_.push_back(prototype(L"made"));
    // The prototypes were added after the registry had made the controller, so their owners have
    // to be set again before create_cycle can pass them on to the working cycle.
    set_prototype_owners(output);
    std::shared_ptr<probe_cycle> working;
    create_cycle(output, working, L"renishaw", L"made", 0);
    ASSERT_NE(working, nullptr);
    // The watches are weak so that the test itself does not keep the objects alive.
    const std::weak_ptr<cnc_definition::base> old_controller = output;
    const std::weak_ptr<probing_extension::base> old_extension = output->extensions[0];

    // A new controller takes the place of the old one in output, as happens when the settings
    // change. The old one must survive through the working cycle alone, because the cycle still
    // needs its controller and extension.
    ASSERT_TRUE(create_cnc_definition(settings_for(L"haas"), output));
    EXPECT_FALSE(old_controller.expired());
    EXPECT_EQ(working->cnc_definition(), old_controller.lock());
    EXPECT_EQ(working->extension(), old_extension.lock());
    EXPECT_EQ(working->cnc_definition()->id, L"fanuc");

    // The working cycle was the last owner. Once it is gone the old controller and its extension
    // go too, which would fail if they owned each other.
    working.reset();
    EXPECT_TRUE(old_controller.expired());
    EXPECT_TRUE(old_extension.expired());
}

TEST_F(DefinitionRegistry, DefinitionWithPrototypesAndExtensionsDiesWithItsLastOwner)
{
    controller_ptr output;
    ASSERT_TRUE(create_cnc_definition(settings_for(L"fanuc_blum"), output));
    output->cycles.push_back(prototype(L"own"));
    set_prototype_owners(output);
    const auto extension = std::make_shared<test_extension>(L"maker");
    extension->fill = [](test_extension& e) { e.cycles_.push_back(prototype(L"made")); };
    ASSERT_TRUE(attach_extension(output, extension));
    const std::weak_ptr<cnc_definition::base> watch = output;
    const std::weak_ptr<probing_extension::base> watch_extension = extension;
    // The prototype is watched through the extension's list, which stays alive with the extension
    // that the test holds.
    const std::weak_ptr<probe_cycle> watch_prototype = extension->cycles_[0];
    // Releasing the one owner must destroy the controller, although its prototypes and extensions
    // refer back to it. If one of those references were owning, the two sides would keep each
    // other alive and the watch would not expire.
    output.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(watch_extension.expired());  // the test still holds it
    // The extension outlives its controller here and answers with null instead of a dangling
    // pointer, as does its prototype below. Code that asks for the controller has to expect that.
    EXPECT_EQ(extension->cnc_definition(), nullptr);
    EXPECT_EQ(watch_prototype.lock()->cnc_definition(), nullptr);
}

// With the application object and the translator: the message box of an unknown control.
class UnknownControl : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        probing::load_translator();
    }
};

TEST_F(UnknownControl, NamesWithoutAKeyAtTheStartShowOneBoxAndLeaveTheOutputEmpty)
{
    // The names come close without fitting: a known key after another letter or after a blank, or
    // one cut short by its last letter.
    for (const wchar_t* name : {L"Xfanuc", L"", L"Unknown Control", L" haas", L"Fanu"}) {
        // One box is expected for each name, so the record is emptied on every round.
        win32::clear_message_boxes();
        // The output starts with a controller to show that a failure releases it and leaves null.
        // A caller cannot go on with the earlier controller by mistake.
        controller_ptr output = std::make_shared<test_controller>();
        const std::weak_ptr<cnc_definition::base> previous = output;
        EXPECT_FALSE(create_cnc_definition(settings_for(name), output)) << name;
        EXPECT_EQ(output, nullptr);
        EXPECT_TRUE(previous.expired());
        ASSERT_EQ(win32::message_boxes().size(), 1u) << name;
        const win32::message_box_call& box = win32::message_boxes()[0];
        EXPECT_EQ(box.caption, L"Torvane Probing");
        EXPECT_EQ(box.text, L"Unknown cnc definition id '" + std::wstring(name) + L"'");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
        // The main window is disabled while the box is up, and the next check finds it enabled
        // again afterwards.
        EXPECT_FALSE(box.main_window_enabled);
        EXPECT_TRUE(main_window.IsWindowEnabled());
    }
}

TEST_F(UnknownControl, SilentApplicationShowsNoBoxWithTheSameResult)
{
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ASSERT_TRUE(acquire_application(false));
    // Being silent suppresses the box and nothing else: the call still returns false and empties
    // the output, so a caller must look at the result.
    probing_app()->silent = true;
    // Acquiring the application comes before this, and any box from that step must not be taken
    // for one from the call under test.
    win32::clear_message_boxes();
    controller_ptr output = std::make_shared<test_controller>();
    EXPECT_FALSE(create_cnc_definition(settings_for(L"Xfanuc"), output));
    EXPECT_EQ(output, nullptr);
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace definition_registry_test
