// The custom cycle builder panel: its wait, the refused tab, OK, Cancel, Help, the layout and
// the wheel.
#include "builder_fixture.h"

#include "app/folders.h"
#include "commands/exports.h"
#include "ui/cycle_builder/run_custom_cycle_builder_panel.h"

namespace builder_panel_test {

using BuilderPanelTest = BuilderTest;

// The checks run as an idle step inside the builder's wait, because the panel exists only while
// the command is running. The step must end with a click that closes the builder, or the command
// would not return.
TEST_F(BuilderPanelTest, OpensOnTheInformationAndRefusesTheCyclesTabWithoutADefinition)
{
    // Set inside the step and tested after the command, so a step that never ran fails the test
    // instead of passing unnoticed.
    bool checked = false;
    drv::host.idle.then([&] {
        CustomCycleBuilderPanel& builder = panel();
        EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Custom Cycle Builder"});
        EXPECT_EQ(builder.tabs.GetItemCount(), 2);
        EXPECT_TRUE(shown(page().headers[0]));
        EXPECT_TRUE(shown(page().information));
        EXPECT_FALSE(page().save_button.IsWindowEnabled());
        for (const auto& row : page().rows)
            EXPECT_FALSE(shown(row.label));
        ui::snapshot(builder, "custom_cycle_builder_information");
        // The refusal shows one box and puts the selection back on the first tab. It leaves no
        // trace line of its own, as the list of traces at the end shows.
        drv::select_tab(builder.tabs, 1);
        EXPECT_EQ(builder.tabs.GetCurSel(), 0);
        checked = true;
        drv::click(builder.cancel_button);
    });
    // The exported command answers 0 although the builder was cancelled;
    // open_custom_cycle_builder, used by the other tests, is the one that returns false for
    // Cancel.
    EXPECT_EQ(m_main_custom_cycle_builder(), 0);
    EXPECT_TRUE(checked);
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].text, L"No custom control / extension created or loaded");
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Torvane Probing");
    EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

// Posts a wake to the test's own thread, with the value in wParam. The call returns at once; the
// wait sees the message later, in the order of posting.
void builder_panel_post_wake(long value)
{
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0);
}

TEST_F(BuilderPanelTest, HowTheWaitEnds)
{
    // One way to end the wait and what it must leave behind: the trace lines, the command's
    // result, and whether the application's list of pending deletions has been emptied.
    struct ending {
        const char* name;
        std::function<void()> step;
        std::vector<std::wstring> traces;
        bool result;
        bool pending_deleted;
    };
    const ending endings[] = {
        {"the host ends the wait", [] { host::events::push_abort(2); }, {L"---> Exit\n"}, false, false},
        {"the wait answers 1", [] { host::events::push_abort(1); }, {}, false, true},
        {"wake 3, an unknown value, then Cancel",
         [] {
             // Neither wake may end the wait. Together they add one update line to the pair a
             // plain Cancel leaves. Cancel is queued as a further idle step so that it comes after
             // both posted wakes.
             builder_panel_post_wake(3);
             builder_panel_post_wake(7);
             drv::host.idle.then([] { drv::click(panel().cancel_button); });
         },
         {L"---> Update default options\n", L"---> Update default options\n", L"---> Cancel\n"},
         false,
         false},
        {"OK without a definition",
         [] { drv::click(panel().ok_button); },
         {L"---> Update default options\n", L"---> Ok\n"},
         true,
         false},
    };
    for (const ending& e : endings) {
        SCOPED_TRACE(e.name);
        // The traces and the count of panel destructions would otherwise add up over the endings,
        // and the expected single destruction would hold for the first one only.
        win32::clear_debug_output();
        host::ui::reset();
        // The list is given an entry before every run, so finding it empty afterwards means that
        // this ending cleared it. Only the wait's answer 1 does so.
        probing_app()->pending_deletions = {12345};
        EXPECT_EQ(run_builder({e.step}), e.result);
        EXPECT_EQ(panel_traces(), e.traces);
        EXPECT_EQ(host::ui::function_panel_destroys(), 1);
        // The host's function panel must have no child window left, whichever way the wait ended.
        EXPECT_EQ(::GetWindow(host::ui::function_panel()->m_hWnd, GW_CHILD), nullptr);
        EXPECT_EQ(probing_app()->pending_deletions.empty(), e.pending_deleted);
    }
    EXPECT_TRUE(drv::boxes.shown().empty());
    // The debug output is cleared at the start of each round, so this looks at the last ending
    // alone. "OK without a definition" must therefore stay last in the table.
    EXPECT_FALSE(traced(L"save_definition()")) << "OK without a definition asks the store for nothing";
}

TEST_F(BuilderPanelTest, ARefusedFunctionPanelShowsNothingAndAThrowInsideTheWaitTearsThePanelDown)
{
    host::ui::set_function_panel_fails(true);
    // This step must not run. When the host refuses the panel, the command returns false without
    // starting a wait, and the step is still in the queue afterwards.
    drv::host.idle.then([] { FAIL() << "no wait without a panel"; });
    EXPECT_FALSE(open_custom_cycle_builder());
    EXPECT_TRUE(host::events::waits().empty());
    EXPECT_EQ(host::ui::function_panel_destroys(), 0);
    // Counting the step also removes it, so it cannot run in the second half of the test.
    EXPECT_EQ(ui::drop_idle_steps(), 1u) << "the step stays unplayed";

    host::ui::reset();
    ui::reset();
    // The exception has to pass through the command to the caller, yet the panel must still be
    // destroyed once and its window removed on the way out.
    drv::host.idle.then([] { throw std::runtime_error("inside the wait"); });
    EXPECT_THROW(open_custom_cycle_builder(), std::runtime_error);
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
    EXPECT_EQ(::GetWindow(host::ui::function_panel()->m_hWnd, GW_CHILD), nullptr);
}

TEST_F(BuilderPanelTest, CancelAsksOnlyAfterANewDefinitionAndStaysOpenOnCancel)
{
    // Right after opening and after a load: no question.
    write_definition(0, "loaded_probe", R"({"name": "Loaded Probe"})");
    EXPECT_FALSE(run_builder({[] { drv::click(panel().cancel_button); }}));
    probing_app()->silent = true;  // the load's boxes of missing keys
    EXPECT_FALSE(run_builder({[] { load(0); },
                              [] {
                                  // Boxes are allowed again before Cancel. If the application
                                  // stayed silent, a wrongly asked question would go unseen and
                                  // the test would prove nothing.
                                  probing_app()->silent = false;
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_TRUE(drv::boxes.shown().empty());

    bool kept_open = false;
    Json::Value kept;
    EXPECT_FALSE(run_builder({[] { create(L"Asked Probe"); },
                              [&] {
                                  // The answer is set before the click, since the question is
                                  // asked and answered while the click is being handled.
                                  drv::boxes.answer(IDCANCEL);
                                  drv::click(panel().cancel_button);
                              },
                              [&] {
                                  // Read in a later step than the refused Cancel: that this step
                                  // runs at all shows that the wait went on. The definition is
                                  // copied here, before the second Cancel closes the builder.
                                  kept_open = panel().IsWindowVisible();
                                  kept = builder_definition();
                                  drv::boxes.answer(IDOK);
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_TRUE(kept_open);
    // The id is made from the typed name in lower case, with the blank turned into an underscore.
    EXPECT_EQ(kept["id"].asString(), "asked_probe");
    ASSERT_EQ(drv::boxes.shown().size(), 2u);
    EXPECT_EQ(drv::boxes.shown()[0].text,
              L"Changes where made, are you sure that you want to continue without saving?");
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Confirmation");
    EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));

    // Silent: the question counts as OK.
    win32::clear_message_boxes();
    // The new definition is unsaved here too, so an empty list of boxes means the question was
    // skipped, not that there was no reason to ask.
    EXPECT_FALSE(run_builder({[] { create(L"Silent Probe"); },
                              [] {
                                  probing_app()->silent = true;
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
}

TEST_F(BuilderPanelTest, EnterInAnEditMovesTheFocusAndHelpFollowsTheTab)
{
    // Help starts the program registered for HTML files. The command is split at its quotes: the
    // program becomes the call's file, and the page's path takes the place of %1 in the
    // parameters.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"",
                              L"\"C:\\b\\browser.exe\" \"%1\"");
    HWND before = nullptr, after = nullptr, edit = nullptr;
    EXPECT_TRUE(run_builder({[] { create(L"Enter Probe"); },
                             [&] {
                                 edit = field(L"Macro Call").m_hWnd;
                                 drv::type(field(L"Macro Call"), L"G65");
                                 before = ::GetFocus();
                                 drv::key(VK_RETURN);
                                 after = ::GetFocus();
                                 drv::click(panel().help_button);
                                 drv::select_tab(panel().tabs, 1);
                                 drv::click(panel().help_button);
                                 // With a definition created, the second tab can be selected. Each
                                 // tab opens its own help page, and the first is selected again
                                 // before OK.
                                 drv::select_tab(panel().tabs, 0);
                                 drv::click(panel().ok_button);
                             }}));
    EXPECT_EQ(before, edit);
    EXPECT_NE(after, before);
    EXPECT_NE(after, nullptr);
    const std::wstring documentation = install_folder().wstring() + L"/documentation/CustomCycleBuilder/";
    ASSERT_EQ(win32::shell_calls().size(), 2u);
    EXPECT_EQ(win32::shell_calls()[0].file, L"C:\\b\\browser.exe");
    EXPECT_EQ(win32::shell_calls()[0].parameters,
              L"\"" + documentation + L"section_creating_custom_extension_or_control_header.html\"");
    EXPECT_EQ(win32::shell_calls()[1].parameters, L"\"" + documentation + L"section_creating_cycles_header.html\"");
    // A single Ok line shows that Enter in the edit was not taken as the OK button; the later
    // click closed the builder.
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Ok\n"}));
}

TEST_F(BuilderPanelTest, OkWithTheFocusElsewhereOnlyMovesTheFocus)
{
    HWND focus = nullptr, tabs = nullptr;
    EXPECT_FALSE(run_builder({[&] {
        tabs = panel().tabs.m_hWnd;
        panel().tabs.SetFocus();
        // Sends the OK command directly, with no button's handle in lParam, while the tabs have
        // the focus. The builder must stay open, so the Cancel that follows is what ends it and no
        // Ok line is traced.
        panel().SendMessage(WM_COMMAND, IDOK, 0);
        focus = ::GetFocus();
        drv::pump();
        drv::click(panel().cancel_button);
    }}));
    EXPECT_NE(tabs, nullptr);
    EXPECT_NE(focus, nullptr);
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

}  // namespace builder_panel_test
