// The exports of the probing settings panel and the About box, driven like a user.
#include "commands/exports.h"
#include "operations/cam_operation.h"

#include <algorithm>
#include "ui/settings/about_box.h"
#include "ui/settings/settings_fixture.h"

#include <torvane/machine_groups.h>

namespace settings_commands_test {

using SettingsCommands = SettingsTest;

// An empty place no host operation backs: gone after the next refresh of the operation list.
void add_stale_binding() { probing_app()->operation_manager.operations.push_back(nullptr); }
// Looks for the null entry that add_stale_binding appends, so it tells whether the operation list
// was refreshed since then.
bool stale_binding_listed() {
    const auto& operations = probing_app()->operation_manager.operations;
    return std::find(operations.begin(), operations.end(), nullptr) != operations.end();
}

// The command does not return while its panel is open, so all user actions are queued as an idle
// step beforehand and run from inside the call. The step must end by closing the panel, here with
// OK.
TEST_F(SettingsCommands, APreferenceATranslationAndOk) {
    write_language_file("en", R"({"alpha": "Erstens"})");
    ASSERT_TRUE(reload_translator());
    // The built-in table holds both keys while the file holds only alpha, so the beta that later
    // turns up in en.json can only come from the edit.
    probing::ensure_global_translator().builtin_table = {{L"alpha", L"First"}, {L"beta", L"Second"}};
    // Starts as the opposite of the expected value, so the check after the call also proves that
    // the step ran.
    bool busy = false;
    drv::host.idle.then([&] {
        busy = probing_app()->operation_manager.busy;
        add_stale_binding();
        drv::choose(preferences_page().switches[0], L"True");
        // Read while the panel is still open: the switch writes the preference at once and does
        // not wait for OK.
        EXPECT_TRUE(read_json(preferences_file())["automatic_plane_selection"].asBool());
        drv::select_tab(panel().tabs, 1);
        drv::type(language_page().text_filter, L"beta");
        // The filter is typed and then left before the rows are used; with beta as the filter, row
        // 0 is the beta entry.
        drv::leave(language_page().text_filter);
        drv::type(language_page().rows.at(0)->translation, L"Zweitens");
        drv::click(language_page().rows.at(0)->button);
        // The built-in table is off while the panel is open and on again once the command has
        // returned, as checked at the end.
        EXPECT_FALSE(probing::global_translator()->use_builtin);
        drv::click(panel().ok_button);
    });
    EXPECT_EQ(m_open_probing_settings(), 0);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(probing_app()->operation_manager.busy);
    EXPECT_FALSE(stale_binding_listed()) << "the list was refreshed";
    EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Probing Settings"});
    EXPECT_EQ(read_json(install_folder() / "translation" / "en.json")["beta"].asString(), "Zweitens");
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Ok\n"}));
    EXPECT_TRUE(probing::global_translator()->use_builtin);
    EXPECT_TRUE(drv::boxes.shown().empty());
}

// The edit is committed with the row's button before Cancel is clicked, and it is this edit that
// makes Cancel ask.
TEST_F(SettingsCommands, CancelAfterAnEditAsksFirst) {
    drv::host.idle.then([] {
        drv::select_tab(panel().tabs, 1);
        drv::type(language_page().rows.at(0)->translation, L"edited");
        drv::click(language_page().rows.at(0)->button);
        // The answer has to be queued before the click, because the click itself brings up the
        // box.
        drv::boxes.answer(IDOK);
        drv::click(panel().cancel_button);
    });
    EXPECT_EQ(m_open_probing_settings(), 0);
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));
    EXPECT_EQ(panel_traces().back(), L"---> Cancel\n");
}

TEST_F(SettingsCommands, TheAboutSectionShowsTheBoxWithoutBusyFlagOrRefresh) {
    std::ofstream(install_folder() / "license.htm") << "<html/>";
    // Starts true, so only the step can turn it to the expected false.
    bool busy = true;
    std::wstring version, viewer_caption;
    std::vector<ui::site_call> viewer_calls;
    drv::host.idle.then([&] {
        AboutBox& box = *probing_app()->about_box;
        busy = probing_app()->operation_manager.busy;
        add_stale_binding();
        version = box.version.GetWindowTextW();
        // A second, nested step is needed because the click on the license button does not return
        // until the viewer closes. It is queued before the click, reads the viewer as the active
        // window and then closes it with Escape.
        drv::host.idle.then([&] {
            const HWND viewer = ::GetActiveWindow();
            viewer_caption = text_of(viewer);
            viewer_calls = ui::control_site_calls(::GetDlgItem(viewer, 9002));
            drv::key(VK_ESCAPE);
        });
        drv::click(box.license_button);
        EXPECT_TRUE(box.IsWindowEnabled()) << "back in the About box";
        // Closing the box lets m_open_about_section return.
        close_window(box.m_hWnd);
    });
    EXPECT_EQ(m_open_about_section(), 0);
    EXPECT_FALSE(busy);
    // The null entry survives, in contrast to the settings command, after which it is gone.
    EXPECT_TRUE(stale_binding_listed()) << "no refresh";
    EXPECT_EQ(version, L"Version: 25.7.3.2018");
    EXPECT_EQ(viewer_caption, L"License");
    ASSERT_EQ(viewer_calls.size(), 2u);
    EXPECT_EQ(viewer_calls[0].dispid, 402);
    EXPECT_EQ(viewer_calls[1].args.front(), L"file://" + install_folder().wstring() + L"/license.htm");
    const std::wstring output = win32::debug_output();
    EXPECT_NE(output.find(L"Initializing...\n"), std::wstring::npos);

    // The box is kept and run again on the next call.
    AboutBox* first = probing_app()->about_box.get();
    drv::host.idle.then([] { close_window(probing_app()->about_box->m_hWnd); });
    EXPECT_EQ(m_open_about_section(), 0);
    // The same address means that the second call reused the object and did not build a new box.
    EXPECT_EQ(probing_app()->about_box.get(), first);
}

// With the machine groups cleared, both commands return 0 before any panel or box opens, and no
// application object is left.
TEST_F(SettingsCommands, AFailedGateShowsNothing) {
    host::clear_groups();
    drv::host.idle.then([] { FAIL() << "nothing may wait"; });
    EXPECT_EQ(m_open_probing_settings(), 0);
    EXPECT_EQ(m_open_about_section(), 0);
    EXPECT_TRUE(host::ui::function_panel_titles().empty());
    EXPECT_EQ(probing_app(), nullptr);
    // The count of 1 shows that the queued step never ran. Dropping it also keeps its FAIL from
    // firing in a later wait.
    EXPECT_EQ(ui::drop_idle_steps(), 1u);
}

// The exception is thrown from an idle step, so it arises while the panel or box is open and has
// to pass through the command's own handling. Each export must turn it into a trace with its own
// name and a result of 0.
TEST_F(SettingsCommands, AnExceptionInsideGivesItsTraceAndZero) {
    const std::pair<int (*)(), std::wstring> exports[] = {
        {m_open_probing_settings, L"m_open_probing_settings() - Exception: broken\n"},
        {m_open_about_section, L"m_open_about_section() - Exception: broken\n"},
    };
    for (const auto& [command, trace] : exports) {
        win32::clear_debug_output();
        drv::host.idle.then([] { throw std::runtime_error("broken"); });
        EXPECT_EQ(command(), 0);
        EXPECT_NE(win32::debug_output().find(trace), std::wstring::npos) << win32::debug_output();
        // For the settings panel the flag was up when the exception was thrown, so this shows that
        // it is lowered on the failure path too.
        EXPECT_FALSE(probing_app()->operation_manager.busy);
    }
    EXPECT_EQ(::GetWindow(host::ui::function_panel()->m_hWnd, GW_CHILD), nullptr) << "the panel was torn down";
}

}  // namespace settings_commands_test
