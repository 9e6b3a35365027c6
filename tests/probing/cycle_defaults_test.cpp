/*
 * Saves and loads the defaults of cycle parameters in a JSON file named after the controller. The
 * fixture puts a controller with one prototype into the application object; make() has the
 * registry create a working cycle, which reads the file, and save_cycle_defaults writes a cycle's
 * entry back. The file is the state the steps share, so a cycle sees what was written or saved
 * before make() was called. The results are read from the cycle's parameters, its refusal text,
 * the recorded message boxes or the file itself.
 */
#include "probing/cycle_defaults.h"

#include "app/app_fixture.h"
#include "doubles/definition_doubles.h"
#include "probing/cycle_json.h"
#include "probing/registry.h"
#include "utility/files.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <stdexcept>

namespace cycle_defaults_test {

using namespace probing;
using cycle::parameter;
using utility::variant;

// A text that does not parse is recorded as a failure together with the text, but the caller goes
// on with whatever root holds. An ASSERT cannot stand here, because the function returns a value.
Json::Value parsed(const std::string& text)
{
    Json::Value root;
    EXPECT_TRUE(Json::Reader().parse(text, root)) << text;
    return root;
}

// A cycle with an optional count, a depth, a direction vector and an unsigned mask.
class defaults_cycle : public probe_cycle {
public:
    int parameters_updated = 0;
    // The values set here are the built-in ones that a cycle falls back to when the file offers
    // nothing it can take: count 1, depth 1.5, direction (0, 0, 1) and mask 7.
    bool build_parameters(const cnc_definition_ptr&, const extension_ptr&, int) override
    {
        id = L"defaults_cycle";
        // While the tool list is shown, a saved entry carries a "tool_list" member with the
        // expanded flag.
        tool_list_shown = true;
        add_parameter(std::make_shared<parameter>(1, L"count", L"", 1, cycle::limits::unbounded(), 1,
                                                  cycle::state_optional, L"", L"", false));
        add_parameter(std::make_shared<parameter>(2, L"depth", L"", 1.5, cycle::limits::unbounded(), 4,
                                                  cycle::state_default, L"", L"", false));
        variant direction;
        direction = utility::vector_3d(0, 0, 1);
        add_parameter(std::make_shared<parameter>(3, L"dir", L"", direction, std::vector<cycle::parameter_option>{},
                                                  5, cycle::state_default, L"", L"", false));
        variant mask;
        mask = 7u;
        add_parameter(std::make_shared<parameter>(4, L"mask", L"", mask, std::vector<cycle::parameter_option>{}, 1,
                                                  cycle::state_optional, L"", L"", false));
        return true;
    }
    std::shared_ptr<probe_cycle> create_instance() const override { return std::make_shared<defaults_cycle>(); }
    void on_parameters_updated() override { ++parameters_updated; }

    // Keys are compared exactly, and an unknown key throws, so a mistyped key ends the test
    // instead of giving a null pointer. The reference points into the cycle and must not outlive
    // it.
    parameter& at(const std::wstring& key)
    {
        for (const auto& p : parameters)
            if (p->key == key)
                return *p;
        throw std::out_of_range("no parameter");
    }
};

class CycleDefaults : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        // The controller is stored in the application object at the end of the set-up, so there is
        // no point in going on without one.
        ASSERT_TRUE(acquire_application(false));
        // The id also names the defaults file: L"defaults_control" leads to
        // defaults/defaults_control.json in the shared folder.
        auto controller = std::make_shared<probing::testing::test_controller>(L"defaults_control");
        auto prototype = std::make_shared<defaults_cycle>();
        prototype->set_owners(controller, {});
        // The registry finds a prototype by its id. build_parameters would set the same id, but it
        // has not run on the prototype, so the id is given here.
        prototype->id = L"defaults_cycle";
        controller->cycles.push_back(prototype);
        probing_app()->controller = controller;
    }
    // A working cycle made by the registry, which applies the stored defaults.
    static std::shared_ptr<defaults_cycle> make()
    {
        std::shared_ptr<probe_cycle> made;
        // The empty definition id makes the registry search the controller's own lists, where the
        // prototype stands. If nothing is made, the cast passes the null on and the caller has to
        // check it.
        create_cycle(probing_app()->controller, made, L"", L"defaults_cycle", 0);
        return std::dynamic_pointer_cast<defaults_cycle>(made);
    }
    std::filesystem::path defaults_file() const { return shared_folder() / "defaults" / "defaults_control.json"; }
    // The folder is made first because a file stream creates no directories. An earlier file is
    // replaced, and the temporary stream closes at the end of its statement, so the text is on
    // disk before the function returns.
    void write_defaults(const std::string& text) const
    {
        std::filesystem::create_directories(defaults_file().parent_path());
        std::ofstream(defaults_file(), std::ios::binary) << text;
    }
};

TEST_F(CycleDefaults, PathIsTheSharedDefaultsFolderAndTheControllerId)
{
    EXPECT_EQ(std::filesystem::path(cycle_defaults_path()), defaults_file());
}

TEST_F(CycleDefaults, SavingRewritesOnlyThisCyclesEntryInTheStyledForm)
{
    // The entry of the other cycle and the note must survive the save, while the stale parameter,
    // which defaults_cycle does not have, must go: the cycle's own entry is replaced, not merged.
    write_defaults(R"({"cycles":{"other":{"parameters":{"x":{"saved_as_default":true,"value":3}}},
                                 "defaults_cycle":{"parameters":{"stale":{"saved_as_default":true}}}},
                       "note":"kept"})");
    const auto cycle = make();
    ASSERT_TRUE(cycle);
    cycle->tool_list_expanded = true;
    cycle->at(L"count").value = 7;
    cycle->at(L"count").enabled = false;
    // With the flag cleared, the file gets the flag alone and no value for depth.
    cycle->at(L"depth").saved_as_default = false;
    save_cycle_defaults(cycle.get());

    const std::string text = read_file(defaults_file());
    // The vector and the unsigned mask are written as null values. Of the four parameters, count
    // is the one switched off, and it is the one with an "enabled" member.
    const Json::Value expected = parsed(R"({
        "cycles": {
            "other": {"parameters": {"x": {"saved_as_default": true, "value": 3}}},
            "defaults_cycle": {
                "tool_list": {"expanded": true},
                "parameters": {
                    "count": {"value": 7, "enabled": false, "saved_as_default": true},
                    "depth": {"saved_as_default": false},
                    "dir": {"value": null, "saved_as_default": true},
                    "mask": {"value": null, "saved_as_default": true}
                }
            }
        },
        "note": "kept"
    })");
    EXPECT_EQ(parsed(text), expected);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_EQ(text, Json::StyledWriter().write(expected));
#pragma GCC diagnostic pop

    // Without a shown tool list the entry has no "tool_list".
    cycle->tool_list_shown = false;
    // Saving again over the file of the first save shows that a "tool_list" already there is
    // dropped.
    save_cycle_defaults(cycle.get());
    EXPECT_FALSE(parsed(read_file(defaults_file()))["cycles"]["defaults_cycle"].isMember("tool_list"));
}

TEST_F(CycleDefaults, NewCyclesTakeTheSavedValuesAndFlags)
{
    const auto first = make();
    first->tool_list_expanded = true;
    first->at(L"count").value = 9;
    first->at(L"count").enabled = false;
    first->at(L"depth").value = 4.25;
    first->at(L"depth").saved_as_default = false;
    // The 9 of count goes into the file. The 4.25 of depth does not, but its cleared flag does, so
    // the next cycle has depth 1.5 with the flag still cleared.
    save_cycle_defaults(first.get());

    const auto second = make();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->tool_list_expanded);
    EXPECT_EQ(second->at(L"count").value, variant(9));
    EXPECT_FALSE(second->at(L"count").enabled);
    EXPECT_EQ(second->at(L"depth").value, variant(1.5));  // not saved as default: built-in value
    EXPECT_FALSE(second->at(L"depth").saved_as_default);
    EXPECT_GE(second->parameters_updated, 1);
}

TEST_F(CycleDefaults, ADefaultOutsideItsLimitIsNotTakenAndStopsNoOutput)
{
    // count is declared without bounds of its own, yet 1000000 is not accepted for it, so it stays
    // at 1. The cycle can still be output, since the built-in value stands in.
    write_defaults(R"({"cycles":{"defaults_cycle":{"parameters":{"count":{"value":1000000}}}}})");
    const auto cycle = make();
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->at(L"count").value, variant(1));
    EXPECT_EQ(cycle->output_refusal, L"");
}

// A default the cycle does not take keeps the built-in value and is named once for each state
// of the file; it stops the output of a cycle only where stored data read over it leaves that
// member out, as a post of an older document would use the default there.
TEST_F(CycleDefaults, ADefaultOfTheWrongKindIsNamedAndStopsOnlyAPostThatWouldUseIt)
{
    write_defaults(R"({"cycles":{"defaults_cycle":{"parameters":{"count":{"value":"many"},"depth":{"value":2.5}}}}})");
    // The boxes are counted below, so those recorded earlier have to go first.
    win32::clear_message_boxes();
    const auto made = make();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->at(L"count").value, variant(1));
    EXPECT_EQ(made->at(L"depth").value, variant(2.5));
    // A refused default alone blocks nothing; it takes stored data read over the cycle, as in the
    // table further down.
    EXPECT_EQ(made->output_refusal, L"");
    const std::wstring reason = L"the default value \"many\" of the parameter 'count' is not a number";
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"The cycle defaults of 'defaults_cycle' in " +
                                                  defaults_file().wstring() + L" are not taken: " + reason);
    // The file has not changed since the first cycle read it, so a second cycle adds no second
    // box.
    make();
    EXPECT_EQ(win32::message_boxes().size(), 1u);

    // The first row brings its own count of 3, so the bad default does not matter. The second
    // mentions count but gives no value, the third leaves it out and the fourth has no parameters
    // at all; in those three the default would be used, and the output is refused with the reason.
    const std::pair<const char*, std::wstring> stored[] = {
        {R"({"parameters":{"count":{"value":3},"depth":{"value":1.0}}})", L""},
        {R"({"parameters":{"count":{"enabled":false},"depth":{"value":1.0}}})", reason},
        {R"({"parameters":{"depth":{"value":1.0}}})", reason},
        {R"({"plane_id":1})", reason},
    };
    for (const auto& [text, refusal] : stored) {
        SCOPED_TRACE(text);
        const auto cycle = make();
        read_cycle_json(parsed(text), cycle.get());
        EXPECT_EQ(cycle->output_refusal, refusal);
    }
}

// A default not taken stands in a copy of the cycle; typing its parameter takes it away.
TEST_F(CycleDefaults, ADefaultNotTakenStandsInACopyUntilItsParameterIsTyped)
{
    write_defaults(R"({"cycles":{"defaults_cycle":{"parameters":{"count":{"value":"many"}}}}})");
    const std::wstring reason = L"the default value \"many\" of the parameter 'count' is not a number";
    const auto cycle = make();
    ASSERT_TRUE(cycle);
    // The stored data has no value for count, so the refused default now blocks the output. The
    // copy below is taken in that state.
    read_cycle_json(parsed(R"({"plane_id":1})"), cycle.get());
    ASSERT_EQ(cycle->output_refusal, reason);
    const auto copy = cycle->clone();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->refused_defaults.size(), 1u);
    EXPECT_EQ(copy->refused_defaults.front().reason, reason);
    EXPECT_EQ(copy->output_refusal, reason);
    // Setting count removes its entry from refused_defaults and clears the refusal text of this
    // cycle. The earlier copy has a list of its own and keeps its entry.
    ASSERT_TRUE(cycle->set_parameter_value(L"count", variant(3)));
    EXPECT_TRUE(cycle->refused_defaults.empty());
    EXPECT_EQ(cycle->output_refusal, L"");
    EXPECT_TRUE(cycle->clone()->refused_defaults.empty());
    EXPECT_EQ(copy->refused_defaults.size(), 1u) << "the copy's own stands";
}

TEST_F(CycleDefaults, SharedDirectoryWithNonAsciiName)
{
    const std::wstring shared = folder.wstring() + L"/Gemeinsame Dateien ü€";
    win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"SharedDirectory", shared);
    const auto first = make();
    first->at(L"count").value = 5;
    // The test does not create the new shared directory, so the save has to make it along with the
    // defaults folder. The euro sign in its name lies outside Latin-1, so a path narrowed to that
    // set would miss the file.
    save_cycle_defaults(first.get());
    EXPECT_TRUE(std::filesystem::exists(utility::file_system_path(shared + L"/defaults/defaults_control.json")));
    // The temporary cycle lives until the end of the full expression, so the reference from at()
    // is still valid during the comparison.
    EXPECT_EQ(make()->at(L"count").value, variant(5));
}

TEST_F(CycleDefaults, MissingFileEntryOrCyclesKeepTheBuiltInDefaults)
{
    // The cases are no file, text that is not JSON, a document without "cycles", an entry for
    // another cycle, and "cycles" as an array where an object is expected. A loader that indexes
    // the array by name would raise an error from the JSON library.
    for (const char* text : {"", "not json", R"({"other":{}})", R"({"cycles":{"other":{"parameters":{"count":{"value":5}}}}})",
                             R"({"cycles":[1,2]})"}) {
        // The entry without characters means that there is no file at all. remove() returns false
        // and does not throw when there is nothing to delete.
        if (*text == '\0')
            std::filesystem::remove(defaults_file());
        else
            write_defaults(text);
        const auto cycle = make();
        ASSERT_TRUE(cycle) << text;
        EXPECT_EQ(cycle->at(L"count").value, variant(1)) << text;
        EXPECT_TRUE(cycle->at(L"count").enabled) << text;
        EXPECT_FALSE(cycle->tool_list_expanded) << text;
    }
    load_cycle_defaults(nullptr);
    save_cycle_defaults(nullptr);
    // The file still holds the last text of the loop, so neither call with a null cycle has
    // touched it.
    EXPECT_EQ(read_file(defaults_file()), R"({"cycles":[1,2]})");
}

TEST_F(CycleDefaults, WithoutASharedDirectoryBothSkipWithATraceLine)
{
    win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"SharedDirectory", L"");
    EXPECT_TRUE(cycle_defaults_path().empty());
    win32::clear_debug_output();
    const auto cycle = make();
    ASSERT_TRUE(cycle);
    save_cycle_defaults(cycle.get());
    const std::wstring log = win32::debug_output();
    EXPECT_NE(log.find(L"load_cycle_defaults - No shared directory!\n"), std::wstring::npos);
    EXPECT_NE(log.find(L"save_cycle_defaults - No shared directory!\n"), std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(shared_folder() / "defaults"));
    // A path joined onto an empty directory could end up relative to the working directory or at
    // the root, so both places are checked besides the shared folder.
    EXPECT_FALSE(std::filesystem::exists("defaults"));
    EXPECT_FALSE(std::filesystem::exists("/defaults"));
}

TEST_F(CycleDefaults, AFolderThatCannotBeMadeRaisesTheFileSystemError)
{
    // A plain file takes the name that the folder needs. Loading gets past this, as make() must
    // still give a cycle, whereas saving cannot create the folder and has to throw.
    std::ofstream(shared_folder() / "defaults", std::ios::binary) << "a file";
    const auto cycle = make();
    ASSERT_TRUE(cycle);
    try {
        save_cycle_defaults(cycle.get());
        ADD_FAILURE() << "no exception";
    } catch (const std::filesystem::filesystem_error& error) {
        // The error must come from making the folder and not from a later attempt to write into
        // it.
        EXPECT_NE(std::string(error.what()).find("create_directories"), std::string::npos) << error.what();
    }
}

}  // namespace cycle_defaults_test
