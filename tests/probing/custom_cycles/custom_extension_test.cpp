/*
 * Covers extensions that are read from definition files and attached to a controller, be it a
 * built-in or a custom one. The tests put a definition on disk, name its id in the list given to
 * created(), and then inspect the controller's extensions, their cycles, names and the folder
 * recorded in the application. Lookup of missing, hidden and malformed definitions is checked next
 * to the controls' rules. The last test goes on to a cycle instance and asks which texts a
 * parameter may hold, given the place its formatting puts them in.
 */
#include "probing/custom_cycles/json_literal.h"
#include "probing/custom_cycles/store_fixture.h"

#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/store.h"
#include "probing/nc_word.h"
#include "probing/probe_cycle.h"
#include "probing/registry.h"
#include "utility/text.h"
#include "utility/variant.h"

#include <gtest/gtest.h>

namespace custom_extension_test {

using namespace custom_cycles_test;
using namespace probing;
using cnc_definition::custom_cycles::extension;
using controller_ptr = std::shared_ptr<cnc_definition::base>;
namespace fs = std::filesystem;

// The inspection stands before the alignment so that sorting shows: file index 0 becomes index 1
// in the finished cycles. The inactive datum must disappear. The text parameter test below relies
// on this order too.
const char* const kit_definition = R"({
  "name": "Probe Kit", "type": "extension", "corresponding_control": "haas",
  "cycles": [
    {"type": "inspection", "active": true, "id": "i1", "name": "I1", "description": "", "image": "i.png"},
    {"type": "alignment", "active": true, "id": "a1", "name": "A1", "description": ""},
    {"type": "datum", "active": false, "id": "off", "name": "Off", "description": ""}
  ]
})";

class CustomExtension : public RegistryStoreFixture {
protected:
    // Gives null for an index past the end as well as for an extension of another class, so a test
    // needs one check before using the result. The controller itself must not be null.
    static const extension* custom_at(const controller_ptr& controller, std::size_t index)
    {
        return index < controller->extensions.size()
                   ? dynamic_cast<const extension*>(controller->extensions[index].get())
                   : nullptr;
    }
};

TEST_F(CustomExtension, AttachedToABuiltInControllerWithItsActiveCyclesAndTheJoinedName)
{
    put(user_kind(definition_kind::extension), "kit", kit_definition, definition_kind::extension);
    // "missing" has no folder: it adds no extension, shows no message box and does not keep "kit"
    // from being attached.
    const controller_ptr controller = created(L"fanuc", {L"kit", L"missing"});
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->extensions.size(), 1u);
    const extension* kit = custom_at(controller, 0);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->id(), L"kit");
    // The first part is read from the controller, so the test does not depend on how the built-in
    // control is named.
    EXPECT_EQ(kit->display_name(), controller->display_name() + L" Probe Kit");
    ASSERT_EQ(kit->cycles_.size(), 2u);
    EXPECT_EQ(kit->cycles_[0]->id, L"kit_a1_alignment");
    EXPECT_EQ(kit->cycles_[1]->id, L"kit_i1_inspection");
    const std::wstring own_folder = user_kind(definition_kind::extension).wstring() + L"/kit/";
    EXPECT_EQ(probing_app()->custom_definition_folder(), own_folder);
    EXPECT_EQ(kit->cycles_[1]->help_image, own_folder + L"images/i.png");
    // A cycle of an extension has two owners to report, the controller and the extension, and both
    // must be the objects at hand.
    for (const auto& cycle : kit->cycles_) {
        EXPECT_EQ(cycle->cnc_definition(), controller);
        EXPECT_EQ(cycle->extension().get(), kit);
    }
    EXPECT_TRUE(kit->surface_cycles_.empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(CustomExtension, OnACustomControlTheControlsNameComesFirstAndTwiceNamedGivesTwo)
{
    put(user_kind(definition_kind::control), "shop", R"({"name": "Shop Control"})");
    put(delivered_kind(definition_kind::extension), "kit", kit_definition, definition_kind::extension);
    // Naming an id twice is not reduced to one: two extension objects arise, each with cycle
    // objects of its own.
    const controller_ptr controller = created(L"shop", {L"kit", L"kit"});
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->extensions.size(), 2u);
    EXPECT_NE(controller->extensions[0], controller->extensions[1]);
    EXPECT_NE(custom_at(controller, 0)->cycles_[0], custom_at(controller, 1)->cycles_[0]);
    EXPECT_EQ(custom_at(controller, 0)->display_name(), L"Shop Control Probe Kit");
    // Control and extension share one record of the folder in the application; with both loaded,
    // it holds the extension's.
    EXPECT_EQ(probing_app()->custom_definition_folder(),
              delivered_kind(definition_kind::extension).wstring() + L"/kit/");
}

TEST_F(CustomExtension, LookupRulesMatchTheControls)
{
    put(delivered_kind(definition_kind::extension), "Kit", R"({"name": "Delivered"})", definition_kind::extension);
    put(user_kind(definition_kind::extension), "Kit", R"({"name": "Mine"})", definition_kind::extension);
    put(user_kind(definition_kind::extension), "empty", "{}", definition_kind::control);  // wrong file name
    put(user_kind(definition_kind::extension), "garbage", "[1,", definition_kind::extension);
    put(user_kind(definition_kind::extension), "idle",
        R"({"name": "Idle", "cycles": [{"type": "datum", "active": false, "id": "d", "name": "D",)"
        R"( "description": ""}]})",
        definition_kind::extension);
    // Five ids give three extensions. "kit" fails because the folder is "Kit", and "empty" because
    // its file has the name used for controls. "garbage" does attach, nameless and without cycles,
    // and so does "idle", whose one cycle is inactive. The indexes below are therefore 0 for
    // "Kit", 1 for "garbage" and 2 for "idle".
    const controller_ptr controller = created(L"fanuc", {L"kit", L"Kit", L"empty", L"garbage", L"idle"});
    ASSERT_EQ(controller->extensions.size(), 3u);
    EXPECT_EQ(custom_at(controller, 0)->name, L"Mine");
    EXPECT_EQ(custom_at(controller, 1)->name, L"");
    EXPECT_TRUE(custom_at(controller, 1)->cycles_.empty());
    EXPECT_EQ(custom_at(controller, 2)->name, L"Idle");
    EXPECT_TRUE(custom_at(controller, 2)->cycles_.empty());

    // The delivered "Kit" still exists, but the user's folder hides it even without a file. The
    // failed load must leave the controller's list as it was.
    fs::remove(user_kind(definition_kind::extension) / "Kit" / "extension_config.json");
    EXPECT_FALSE(cnc_definition::custom_cycles::load_custom_extension(*controller, controller, L"Kit"));
    EXPECT_EQ(controller->extensions.size(), 3u);
}

TEST_F(CustomExtension, WithoutAControllerTheNameStandsAlone)
{
    // With no controller to ask, the name must come without a leading blank.
    const extension alone(L"kit", L"Probe Kit", Json::Value());
    EXPECT_EQ(alone.display_name(), L"Probe Kit");
}

// An extension's text parameter is checked where its call writes it: inside a Siemens call's
// argument list, inside a quoted text of a Heidenhain extension, inside a bracketed argument of a
// KineticControl extension. There it takes blanks and refuses the marks that would close it.
TEST_F(CustomExtension, AnExtensionsTextIsRefusedForTheMarkThatClosesWhatItSitsIn)
{
    // One control with the output pieces around the text, the values that fit there and those that
    // do not. A single reason serves all refused values of a case, because it describes the place
    // and not the mark that was found.
    struct place_case {
        const wchar_t* control;
        const char* start;
        const char* formatting;
        const char* end;
        std::vector<std::wstring> taken;
        std::vector<std::wstring> refused;
        std::wstring reason;
    };
    const std::wstring arguments = L"would split its NC block: inside an argument list it takes no line breaks, "
                                   L"\",\", \";\", \"~\", \"(\", \")\", \"[\", \"]\", \"\"\" or \"'\"";
    // The same mark can be harmless in one place and not in another: a comma ends a Siemens
    // argument, so "1,2" is refused there, but "A,B" is fine between Heidenhain quotes. The
    // character U+0085 counts as a line break. In the third case the brackets with backslashes are
    // the ones that enclose the value in the call.
    const place_case cases[] = {
        {L"siemens", "CYCLE977(101,60.000,", "[{s1}],", ")", {L"5", L"A B", L"R5"}, {L"1,2", L"5)", L"5;M30", L"A\nB", L"A\"B", L"5]"},
         arguments},
        {L"heidenhain", "", "QS400=\"[{s1}]\"", "", {L"A B", L"5)", L"A,B"}, {L"A\"B", L"A\u0085B"},
         L"would split its NC block: inside a quoted text it takes no line breaks or \"\"\""},
        {L"kineticcontrol", "G65 P9810", "\\[[{s1}]\\]", "", {L"2.5", L"A B"}, {L"1][2", L"1[2", L"1)", L"A'B"},
         L"would split its NC block: inside a bracketed argument it takes no line breaks, \"[\", \"]\", \";\", "
         L"\"~\", \"(\", \")\", \"\"\" or \"'\""},
    };
    for (const place_case& c : cases) {
        SCOPED_TRACE(utility::to_utf8(c.control));
        // Parsed afresh for each case, otherwise the parameters appended below would pile up from
        // one control to the next.
        Json::Value definition = json(kit_definition);
        Json::Value& cycle = definition["cycles"][0];
        cycle["outputStart"] = c.start;
        cycle["outputEnd"] = c.end;
        // The inspection's own tolerance, then the text.
        for (const char* key : {"remachining_tolerance", "s1"}) {
            Json::Value entry(Json::objectValue);
            // The "params" member does not exist at first; reading it creates a null value of size
            // 0, so the two entries get the numbers 1 and 2.
            entry["num_id"] = static_cast<int>(cycle["params"].size() + 1);
            entry["name_id"] = key;
            entry["comment"] = key;
            // The key is a plain character pointer, so it is made a string to compare the text and
            // not the address.
            entry["formatting"] = std::string(key) == "s1" ? c.formatting : "";
            entry["only_when_formatted"] = std::string(key) != "s1";
            entry["valueType"] = std::string(key) == "s1" ? "string" : "float";
            // Both branches are wrapped in Json::Value because a text and a number have no common
            // type for the conditional.
            entry["defaultValue"] = std::string(key) == "s1" ? Json::Value("1") : Json::Value(0.1);
            for (const char* text : {"img", "info", "custom_value_formatting"})
                entry[text] = "";
            cycle["params"].append(entry);
        }
        put(user_kind(definition_kind::extension), "kit", definition.toStyledString(), definition_kind::extension);
        const controller_ptr controller = created(c.control, {L"kit"});
        ASSERT_NE(controller, nullptr);
        const extension* kit = custom_at(controller, 0);
        ASSERT_NE(kit, nullptr);
        // Index 1 is the inspection edited above as file index 0, since the alignment sorts before
        // it.
        const auto instance = kit->cycles_[1]->create_instance();
        ASSERT_TRUE(instance->initialise(controller, controller->extensions[0], 0)) << utility::to_utf8(win32::debug_output());
        const auto s1 = instance->find_parameter(L"s1");
        ASSERT_NE(s1, nullptr);
        // An empty refusal means that the value is accepted.
        for (const std::wstring& value : c.taken)
            EXPECT_EQ(probing::word_refusal(*instance, *s1, utility::variant(value)), L"") << utility::to_utf8(value);
        for (const std::wstring& value : c.refused)
            EXPECT_EQ(probing::word_refusal(*instance, *s1, utility::variant(value)), c.reason) << utility::to_utf8(value);
    }
}

}  // namespace custom_extension_test
