/*
 * Exercises the way a custom control is found on disk, parsed and turned into cycles, both through
 * the registry and through direct loader calls. Most tests put definition files into the user's or
 * the delivered folder, make the controller with created(), and compare its name, variables,
 * cycles and pictures with what the file held. Failures show in the message boxes and the debug
 * output that the win32 layer records, so several tests read those as well. The shared shop
 * definition feeds many of the tests: moving an entry in it changes expected ids, indexes and
 * addresses further down.
 */
#include "probing/custom_cycles/store_fixture.h"

#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/definition_cycles.h"
#include "probing/cnc_definition/custom_cycles/store.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"

#include <gtest/gtest.h>

namespace custom_control_test {

using namespace custom_cycles_test;
using namespace probing;
using cnc_definition::custom_cycles::custom_control;
using controller_ptr = std::shared_ptr<cnc_definition::base>;
namespace fs = std::filesystem;

// Cycles of every category, in an order the control must sort, with entries it must skip.
const char* const shop_definition = R"({
  "id": "ignored", "name": "Shop Control", "type": "control",
  "variable": {"prefix": "#", "min": 500, "max": 599},
  "settings": {"validation": {"validation_goto": "N"}},
  "cycles": [
    {"type": "datum", "active": true, "id": "d1", "name": "D1", "description": "", "image": "d1.png"},
    null,
    {"type": "inspection", "active": true, "id": "i1", "name": "I1", "description": ""},
    {"type": "alignment", "active": true, "id": "a1", "name": "A1", "description": ""},
    {"type": "datum", "active": 1, "id": "d2", "name": "D2", "description": ""},
    {"type": "inspection", "active": false, "id": "off", "name": "Off", "description": ""},
    {"type": "inspection", "id": "no_flag", "name": "No flag", "description": ""},
    {"type": "inspection", "active": "yes", "id": "text_flag", "name": "Text flag", "description": ""},
    {"type": "detection", "active": true, "id": "det", "name": "Det", "description": ""},
    {"type": "Inspection", "active": true, "id": "caps", "name": "Caps", "description": ""},
    {"type": "inspection", "active": true, "id": "bad", "name": 5, "description": ""}
  ]
})";

// Turns cycles and messages into plain values, so that one comparison covers a whole list and a
// test needs no check of its own for the case that no box was shown.
class CustomControl : public RegistryStoreFixture {
protected:
    static std::vector<std::wstring> cycle_ids(const cnc_definition::base& controller)
    {
        // The ids keep the order of the controller's list, so a comparison with them checks the
        // sorting as well as the selection.
        std::vector<std::wstring> ids;
        for (const auto& cycle : controller.cycles)
            ids.push_back(cycle->id);
        return ids;
    }

    static std::wstring last_message()
    {
        // Calling back() on an empty container is undefined, hence the test for empty first.
        return win32::message_boxes().empty() ? L"" : win32::message_boxes().back().text;
    }
};

TEST_F(CustomControl, TheRegistryMakesAUserControlWithItsActiveCyclesByCategory)
{
    // The folder name "shop" differs from the "id" member "ignored" in the file, so the id
    // expected below shows that the folder decides.
    put(user_kind(definition_kind::control), "shop", shop_definition);
    const controller_ptr controller = created(L"Shop");
    // The cast of a null pointer is null too, so the one assertion below covers a failed creation
    // and a controller of another type.
    const auto* control = dynamic_cast<const custom_control*>(controller.get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->id, L"shop");
    EXPECT_EQ(control->display_name(), L"Shop Control");
    EXPECT_EQ(control->variable_prefix, L"#");
    EXPECT_EQ(control->variable_ranges, (std::vector<cnc_definition::variable_range>{{500, 599}}));
    // Categories come as alignment, datum, inspection, and file order holds within one: "d1"
    // before "d2". The number 1 counts as active; false, a missing flag and the text "yes" do not.
    // "detection" and the capitalised "Inspection" belong to no category, and "bad" drops out for
    // its numeric name. An id joins folder, cycle id and type, as in "shop" + "a1" + "alignment".
    EXPECT_EQ(cycle_ids(*control), (std::vector<std::wstring>{L"shop_a1_alignment", L"shop_d1_datum",
                                                              L"shop_d2_datum", L"shop_i1_inspection"}));
    // Comparing the shared pointers proves that a cycle leads back to this very controller and not
    // to an equal one.
    for (const auto& cycle : control->cycles)
        EXPECT_EQ(cycle->cnc_definition(), controller);
    const std::wstring own_folder = user_kind(definition_kind::control).wstring() + L"/shop/";
    EXPECT_EQ(probing_app()->custom_definition_folder(), own_folder);
    // Index 1 is "d1" after sorting, the one entry in the definition that names an image.
    EXPECT_EQ(control->cycles[1]->help_image, own_folder + L"images/d1.png");
    // The entry with the numeric name is reported in the debug output, while the user sees no
    // message box for it.
    EXPECT_NE(win32::debug_output().find(L"custom_cycle::create() - A cycle of 'shop' has no text \"name\"\n"),
              std::wstring::npos);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(CustomControl, CyclesOfACategoryAreExactCopiesInFileOrder)
{
    using cnc_definition::custom_cycles::cycles_of_category;
    // Works on the parsed JSON directly, without files or registry, to separate the choice by
    // category from the later choice by activity.
    const Json::Value definition = parse(shop_definition);
    std::vector<std::string> inspection;
    for (const Json::Value& cycle : cycles_of_category(2, definition))
        inspection.push_back(cycle["id"].asString());
    // Selection here looks at the type alone: the inactive, unflagged and badly named inspections
    // are still present, and the control leaves them out later. "caps" is missing because the type
    // is compared with its case.
    EXPECT_EQ(inspection, (std::vector<std::string>{"i1", "off", "no_flag", "text_flag", "bad"}));
    EXPECT_EQ(cycles_of_category(0, definition), parse(R"([{"type": "alignment", "active": true, "id": "a1",)"
                                                       R"( "name": "A1", "description": ""}])"));
    // Index 3 matches neither the "detection" entry nor the null one, and the result is an empty
    // array, which differs from a null value. An entry that has no "type" at all does match, as
    // the next line shows.
    EXPECT_EQ(cycles_of_category(3, definition), Json::Value(Json::arrayValue));
    EXPECT_EQ(cycles_of_category(3, parse(R"({"cycles": [{"id": "untyped"}]})")).size(), 1u);
    EXPECT_EQ(cycles_of_category(1, parse(R"({"cycles": 5})")), Json::Value(Json::arrayValue));
}

TEST_F(CustomControl, AUserFolderHidesTheDeliveredOneEvenWithoutItsFile)
{
    // Both places hold the same id with different names, so the display name tells which file was
    // read.
    put(delivered_kind(definition_kind::control), "shop", R"({"name": "Delivered"})");
    put(user_kind(definition_kind::control), "shop", R"({"name": "Mine"})");
    EXPECT_EQ(created(L"shop")->display_name(), L"Mine");

    // The file goes but its folder stays. That folder still claims the id, so the search ends
    // there and does not fall back to the delivered definition.
    fs::remove(user_kind(definition_kind::control) / "shop" / "control_config.json");
    EXPECT_EQ(created(L"shop"), nullptr);
    EXPECT_EQ(last_message(), L"Unknown cnc definition id 'shop'");
}

TEST_F(CustomControl, ADeliveredControlRecordsTheFolderItWasReadFrom)
{
    // No user folder is put for this id, so the search has to reach the delivered one.
    put(delivered_kind(definition_kind::control), "shipped", shop_definition);
    const controller_ptr controller = created(L"shipped");
    ASSERT_NE(controller, nullptr);
    const std::wstring delivered = delivered_kind(definition_kind::control).wstring() + L"/shipped/";
    EXPECT_EQ(probing_app()->custom_definition_folder(), delivered);
    EXPECT_EQ(controller->cycles[1]->help_image, delivered + L"images/d1.png");
    // A control made from a definition object records the user's folder.
    controller_ptr preview;
    // The id is that of the delivered control on purpose: the recorded folder must change to the
    // user's path although this test put nothing there.
    cnc_definition_from_json(parse(R"({"type": "control", "id": "shipped"})"), preview);
    EXPECT_EQ(probing_app()->custom_definition_folder(),
              user_kind(definition_kind::control).wstring() + L"/shipped/");
}

TEST_F(CustomControl, IdsAreComparedWholeAndExactly)
{
    put(user_kind(definition_kind::control), "Shop", R"({"name": "Capital"})");
    // "shop_two" starts with "shop", so a comparison by prefix would wrongly find it for the
    // lookup of "shop" below.
    put(user_kind(definition_kind::control), "shop_two", R"({"name": "Two"})");
    EXPECT_EQ(created(L"Shop"), nullptr);  // the registry lower-cases the post's id
    // The message quotes the id in the spelling the caller used, although the lookup ran with the
    // lower-cased one.
    EXPECT_EQ(last_message(), L"Unknown cnc definition id 'Shop'");
    EXPECT_EQ(created(L"shop"), nullptr);
    controller_ptr output;
    // Called directly, the loader takes the id as it stands, so the capitalised folder that the
    // registry could not reach is found.
    EXPECT_TRUE(cnc_definition::custom_cycles::load_custom_control(output, L"Shop"));
    EXPECT_EQ(output->display_name(), L"Capital");
}

TEST_F(CustomControl, TheLoaderCreatesTheCustomCyclesFolderOnceAndTracesIt)
{
    // The output starts with a control in it, because a null one could not show that a failed load
    // leaves its argument alone.
    controller_ptr output = std::make_shared<custom_control>(L"kept", L"", Json::Value());
    const controller_ptr kept = output;
    EXPECT_FALSE(cnc_definition::custom_cycles::load_custom_control(output, L"nothing"));
    EXPECT_EQ(output, kept);
    // A failed lookup still creates the common folder, but not the folder for controls beneath it.
    EXPECT_TRUE(fs::is_directory(shared_folder() / "custom_cycles"));
    EXPECT_FALSE(fs::exists(user_kind(definition_kind::control)));
    EXPECT_NE(win32::debug_output().find(L"Created custom_cycle directory if not existing"), std::wstring::npos);
    // Without this the searches below would also see the trace of the first call.
    win32::clear_debug_output();
    EXPECT_FALSE(cnc_definition::custom_cycles::load_custom_control(output, L"nothing"));
    EXPECT_NE(win32::debug_output().find(L"Already added"), std::wstring::npos);
    // Finding the text but not the text with a line break pins down that this trace does not end
    // its line.
    EXPECT_EQ(win32::debug_output().find(L"Already added\n"), std::wstring::npos);
}

TEST_F(CustomControl, MalformedDefinitionsLoadWithoutAnException)
{
    // Content that is no JSON still yields a control, with empty members and one variable range of
    // 0 to 0, and the failure is traced. A null controller is kept for definitions that cannot be
    // found.
    put(user_kind(definition_kind::control), "garbage", "not json at all");
    controller_ptr controller = created(L"garbage");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->display_name(), L"");
    EXPECT_EQ(controller->variable_prefix, L"");
    EXPECT_EQ(controller->variable_ranges, (std::vector<cnc_definition::variable_range>{{0, 0}}));
    EXPECT_TRUE(controller->cycles.empty());
    EXPECT_NE(win32::debug_output().find(L"load_custom_control() - '"), std::wstring::npos);

    // Each member is judged by itself. The numeric prefix reads as empty, the text "10" as 0 and
    // 20.0 as 20, giving the range 0 to 20. Of the cycles, "d" fails for its numeric name and "t"
    // for its textual flag, so "ok" remains.
    put(user_kind(definition_kind::control), "typed",
        R"({"name": "Typed", "variable": {"prefix": 7, "min": "10", "max": 20.0},)"
        R"( "settings": "none", "cycles": [{"type": "datum", "active": true, "id": "d", "name": 5,)"
        R"( "description": ""}, {"type": "datum", "active": "true", "id": "t", "name": "T", "description": ""},)"
        R"( {"type": "datum", "active": true, "id": "ok", "name": "Ok", "description": ""}]})");
    controller = created(L"typed");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->variable_prefix, L"");
    EXPECT_EQ(controller->variable_ranges, (std::vector<cnc_definition::variable_range>{{0, 20}}));
    EXPECT_EQ(cycle_ids(*controller), std::vector<std::wstring>{L"typed_ok_datum"});
}

TEST_F(CustomControl, AFolderThatCannotBeMadeOrListedFailsWithATraceLine)
{
    fs::create_directories(shared_folder());
    // A plain file now has the name the loader needs for its folder, so the folder cannot be made.
    // The temporary stream closes at the end of the statement, before the loader runs.
    std::ofstream(shared_folder() / "custom_cycles") << "a file";
    put(delivered_kind(definition_kind::control), "shop", R"({"name": "Delivered"})");
    // The delivered definition does not rescue the lookup: trouble with the shared folder ends the
    // whole search.
    EXPECT_EQ(created(L"shop"), nullptr);
    EXPECT_EQ(last_message(), L"Unknown cnc definition id 'shop'");
    EXPECT_NE(win32::debug_output().find(L"load_custom_control() - "), std::wstring::npos);
}

TEST_F(CustomControl, WithoutASharedFolderOnlyTheDeliveredDefinitionsAreSearched)
{
    const CurrentFolder current(folder / "current");
    // Placed where a relative path would lead, so that a search of the current folder would show
    // up as "local" being found.
    put(folder / "current" / "custom_cycles" / "custom_controls", "local", R"({"name": "Local"})");
    put(delivered_kind(definition_kind::control), "shop", R"({"name": "Delivered"})");
    // Taken after the definition is in place and before the lookups, so that a later difference
    // can come from nothing but the lookups.
    const std::vector<std::string> before = tree(folder / "current");
    set_value(L"SharedDirectory", L"");
    EXPECT_EQ(created(L"local"), nullptr);
    EXPECT_EQ(created(L"shop")->display_name(), L"Delivered");
    EXPECT_EQ(tree(folder / "current"), before);
    EXPECT_NE(win32::debug_output().find(
                  L"load_custom_control() - No shared directory, only delivered definitions searched\n"),
              std::wstring::npos);
}

TEST_F(CustomControl, WithoutAnApplicationObjectNoFolderIsRecordedAndCyclesHaveNoPictures)
{
    // Has to come before the control is made, since the folder is recorded in the application
    // object.
    destroy_application();
    // Built by hand and not by the registry, so initialise() must be called here before the cycles
    // can be counted.
    custom_control control(L"shop", L"Shop", parse(shop_definition));
    control.initialise();
    ASSERT_EQ(control.cycles.size(), 4u);
    // The definition does name a picture for this cycle, "d1.png", but with no recorded folder
    // there is no path to build from it.
    EXPECT_EQ(control.cycles[1]->help_image, L"");
}

}  // namespace custom_control_test

namespace custom_control_test {

// The gate makes the control anew on every command: an unchanged definition file is not
// parsed again, and the control and its cycles share that one parsed form.
TEST_F(CustomControl, AnUnchangedDefinitionIsSharedAndAChangedOneIsReadAgain)
{
    const fs::path kind = user_kind(definition_kind::control);
    put(kind, "shop", shop_definition);
    const controller_ptr first = created(L"shop");
    const controller_ptr second = created(L"shop");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto& first_control = dynamic_cast<const custom_control&>(*first);
    const auto& second_control = dynamic_cast<const custom_control&>(*second);
    // Two separate controls can give the same address here only if the member refers to one shared
    // object; equal copies would fail this check.
    EXPECT_EQ(&first_control.definition, &second_control.definition);
    const auto* cycle = dynamic_cast<const cnc_definition::custom_cycles::cycles::custom_cycle*>(
        second_control.cycles.front().get());
    ASSERT_NE(cycle, nullptr);
    // The front cycle is "a1", sorted first as the alignment but fourth in the file after "d1",
    // null and "i1", hence index 3. Its JSON is the very element of the shared definition, so that
    // definition must outlive the cycle.
    EXPECT_EQ(&cycle->cycle_json, &second_control.definition["cycles"][3]);
    EXPECT_EQ(&cycle->settings_json, &second_control.definition["settings"]);
    EXPECT_EQ(cycle_ids(*second), cycle_ids(*first));

    // Same size, other bytes: read again, while the earlier control keeps what it read.
    std::string renamed = shop_definition;
    // The quoted name has 14 characters, 12 and two quotes, and so does its replacement. The file
    // size stays the same, so a check of the size alone would miss the change.
    renamed.replace(renamed.find("\"Shop Control\""), 14, "\"Shop Kontrol\"");
    put(kind, "shop", renamed);
    EXPECT_EQ(created(L"shop")->display_name(), L"Shop Kontrol");
    EXPECT_EQ(first->display_name(), L"Shop Control");

    // A file that no longer parses is reported, not served from before.
    win32::clear_debug_output();
    put(kind, "shop", "{\"name\": ");
    EXPECT_EQ(created(L"shop")->display_name(), L"");
    EXPECT_NE(win32::debug_output().find(L"load_custom_control() - '"), std::wstring::npos);
    // After the failed parse the good content must be read again, so the failure may not stick to
    // the id.
    put(kind, "shop", shop_definition);
    EXPECT_EQ(created(L"shop")->display_name(), L"Shop Control");
}

}  // namespace custom_control_test
