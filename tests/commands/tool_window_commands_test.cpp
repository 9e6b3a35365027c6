// The exports of the tool windows: the command frame around each launcher, the titles their
// panels receive and the custom definition folders the builder's command makes.
#include "app/app_fixture.h"
#include "app/translator.h"
#include "commands/exports.h"

#include <torvane/function_panel.h>

#include <json/value.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>

namespace tool_window_commands_test {

// Supplies a machine with a post, a translation file and a live application object, so that each
// test can call the exports directly. The helpers use the debug trace and a null operation entry
// to tell which stages of a command were reached.
class ToolWindowCommands : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        host::ui::reset();
        reset_preferences();
        use_machine_with_post(post_with_section("2.1", "Fanuc_31i"));
        std::ofstream(install_folder() / "translation" / "en.json", std::ios::binary)
            << R"({"XML Configuration": "Konfiguration", "Custom Probing Output": "Ausgabe",)"
               R"( "Probing Inspect": "Inspektion", "Custom Cycle Builder": "Zyklusbau"})";
        // Any translator from before is dropped after the file is written and before the
        // application is acquired, so the captions come from this en.json.
        probing::delete_global_translator();
        ASSERT_TRUE(acquire_application(false));
        win32::clear_message_boxes();
        // Acquiring the application may leave traces of its own; they are cleared so that the
        // tests see only those of the command.
        win32::clear_debug_output();
    }

    // An empty place no host operation backs: gone after the next refresh of the operation list.
    static void add_stale_binding() { probing_app()->operation_manager.operations.push_back(nullptr); }
    static bool stale_binding_listed()
    {
        const auto& operations = probing_app()->operation_manager.operations;
        return std::find(operations.begin(), operations.end(), nullptr) != operations.end();
    }
    // Looks for the text anywhere in the output, so it can match a part of a line or run across
    // several traces.
    static bool traced(const std::wstring& text) { return win32::debug_output().find(text) != std::wstring::npos; }

    std::filesystem::path cycles_folder() const { return shared_folder() / "custom_cycles"; }
};

// All three commands share one frame: the gate, the busy flag, the panel, the list refresh and the
// restored resource handle. The builder is expected under its English title although en.json has a
// translation for it, whereas the other two show theirs.
TEST_F(ToolWindowCommands, EachExportRunsItsPanelUnderItsTitleInTheCommandFrame)
{
    const struct {
        int (*command)();
        const wchar_t* panel_title;
    } cases[] = {
        {m_main_custom_log, L"Ausgabe"},                       // the custom output panel
        {m_main_measurement_report, L"Inspektion"},            // the report panel
        {m_main_custom_cycle_builder, L"Custom Cycle Builder"},  // the builder, below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Clears the titles and destroy counts of the previous case, so that each case can expect
        // exactly one of both.
        host::ui::reset();
        win32::clear_debug_output();
        // Added anew for each case, because the refresh of the previous command has removed it.
        add_stale_binding();
        EXPECT_EQ(c.command(), 0);
        EXPECT_NE(win32::debug_output().find(L"Initializing...\n"), std::wstring::npos) << "through the gate";
        // No step queued: the wait answers 1 and the panel in the function panel is gone again.
        EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{c.panel_title});
        EXPECT_EQ(host::ui::function_panel_destroys(), 1);
        EXPECT_FALSE(stale_binding_listed()) << "the list was refreshed";
        EXPECT_FALSE(probing_app()->operation_manager.busy);
        EXPECT_EQ(AfxGetResourceHandle(), nullptr) << "the resource module is restored";
    }
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(ToolWindowCommands, AFailedGateReachesNoPanel)
{
    // Without machine groups the gate fails, so no command may get as far as a panel or, in the
    // case of the builder, its folders.
    host::clear_groups();
    const std::vector<int (*)()> commands = {m_main_xml_configuration, m_main_custom_log, m_main_measurement_report,
                                             m_main_custom_cycle_builder};
    for (const auto command : commands) {
        EXPECT_EQ(command(), 0);
        EXPECT_EQ(probing_app(), nullptr);
    }
    // Looks for the part of a trace that would name a panel function, so one search covers all
    // four commands.
    EXPECT_FALSE(traced(L"_panel() - "));
    EXPECT_FALSE(std::filesystem::exists(cycles_folder()));
}

TEST_F(ToolWindowCommands, TheBuilderEmptiesItsDefinitionAndMakesTheThreeFoldersOnce)
{
    Json::Value definition(Json::objectValue);
    // Any content will do: the command has to replace it with null before the builder opens.
    definition["id"] = "left over";
    probing_app()->set_builder_definition(definition);
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    EXPECT_TRUE(probing_app()->builder_definition().isNull());
    EXPECT_TRUE(std::filesystem::is_directory(cycles_folder() / "custom_controls"));
    EXPECT_TRUE(std::filesystem::is_directory(cycles_folder() / "custom_extensions"));
    // The three messages carry no line feed, so one search over the joined text proves that all
    // were traced, in this order and with nothing between.
    EXPECT_TRUE(traced(L"Created custom_cycle directory if not existing"
                       L"Created custom_control directory if not existing"
                       L"Created custom extension directory if not existing"))
        << win32::debug_output();
    EXPECT_EQ(host::ui::function_panel_titles().size(), 1u) << "then the builder";

    win32::clear_debug_output();
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    EXPECT_TRUE(traced(L"Already addedAlready addedAlready added")) << win32::debug_output();
    // The host was not reset between the calls, so the count grows from 1 to 2 and the builder
    // opens although nothing had to be made.
    EXPECT_EQ(host::ui::function_panel_titles().size(), 2u);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The folders are made in the order cycles, controls, extensions, and the first failure ends the
// command. In the second case the cycles folder exists already and the controls folder is made, so
// the trace reads "Already added", then the control message, then the failure.
TEST_F(ToolWindowCommands, AFolderThatCannotBeMadeStopsTheBuilderWithItsMessage)
{
    const std::wstring shared = shared_folder().wstring();
    const struct {
        const char* blocked;  // a file in place of this folder below the shared folder
        const wchar_t* created_before;
        std::wstring folder;  // as the message names it
    } cases[] = {
        {"custom_cycles", L"", shared + L"/custom_cycles/"},
        {"custom_cycles/custom_extensions", L"Already addedCreated custom_control directory if not existing",
         shared + L"/custom_cycles/custom_extensions/"},
    };
    bool busy_at_box = false;
    // The flag is down again once the command has returned, so it has to be sampled while the box
    // is being shown.
    win32::set_message_box_listener(
        [&busy_at_box](const win32::message_box_call&) { busy_at_box = probing_app()->operation_manager.busy; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        busy_at_box = false;
        // Also removes the plain file that the first case leaves under this name, which would
        // otherwise block the second.
        std::filesystem::remove_all(cycles_folder());
        // For the first case the parent is the shared folder itself; for the second this makes
        // custom_cycles, so that only the last folder is blocked.
        std::filesystem::create_directories((shared_folder() / c.blocked).parent_path());
        std::ofstream(shared_folder() / c.blocked) << "not a folder";
        win32::clear_debug_output();
        win32::clear_message_boxes();
        EXPECT_EQ(m_main_custom_cycle_builder(), 0);
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to create the folder '" + c.folder + L"'");
        // The search ends at the colon, because the text after it is the reason for the failure
        // and is not fixed here.
        EXPECT_TRUE(traced(std::wstring(c.created_before) + L"open_custom_cycle_builder() - Cannot create '" +
                           c.folder + L"': "))
            << win32::debug_output();
        EXPECT_TRUE(host::ui::function_panel_titles().empty()) << "no builder";
        EXPECT_TRUE(busy_at_box) << "inside the command frame";
        EXPECT_FALSE(probing_app()->operation_manager.busy);
    }

    // Silent: the trace only.
    win32::clear_message_boxes();
    // The file of the last case still blocks the extensions folder, so this call fails as before
    // but may show no box.
    probing_app()->silent = true;
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(ToolWindowCommands, WithoutASharedFolderNothingIsMadeAnywhere)
{
    const std::filesystem::path working = std::filesystem::current_path();
    // Needed for the last checks: a folder left here by something else would look as if the
    // command had made it.
    ASSERT_FALSE(std::filesystem::exists(working / "custom_cycles"));
    // With an empty shared folder the path shrinks to the relative custom_cycles/, which would
    // resolve against the working directory. The command has to stop before it makes that.
    win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"SharedDirectory",
                              L"");
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to create the folder 'custom_cycles/'");
    EXPECT_TRUE(traced(L"open_custom_cycle_builder() - Cannot create 'custom_cycles/': no shared directory\n"))
        << win32::debug_output();
    EXPECT_FALSE(traced(L"Created custom"));
    EXPECT_TRUE(host::ui::function_panel_titles().empty());
    EXPECT_FALSE(std::filesystem::exists(working / "custom_cycles"));
    EXPECT_FALSE(std::filesystem::exists(cycles_folder()));
}

}  // namespace tool_window_commands_test
