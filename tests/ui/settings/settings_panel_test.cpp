// The probing settings panel: its wait, OK and Cancel, the pages' scroll bars, the wheel and
// the help pages.
#include "settings_fixture.h"

#include "ui/toolkit/messages.h"

#include <win32_standin.h>

namespace settings_panel_test {

using PanelTest = SettingsTest;

// Runs the settings panel inside the host's function panel and checks how its wait loop reacts to
// buttons, posted wake messages and an ending forced by the host. This helper posts a wake to the
// current thread, which is the one the panel waits on. The outcome is read from the result of Run,
// the trace lines, the message boxes and the translator's use_builtin flag. The later tests resize
// the function panel and follow the scroll bars, the wheel and the help button.
void post_wake(long value) { PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0); }

TEST_F(PanelTest, OpensInTheFunctionPanelOnThePreferencesPage) {
    // Proves that the step really ran; otherwise the expectations inside it would be skipped
    // without notice.
    bool checked = false;
    EXPECT_FALSE(run_panel({[&] {
        ProbingSettingsPanel& shown = panel();
        EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Probing Settings"});
        EXPECT_EQ(shown.tabs.GetItemCount(), 2);
        EXPECT_EQ(shown.tabs.GetCurSel(), 0);
        EXPECT_TRUE(preferences_page().IsWindowVisible());
        EXPECT_FALSE(language_page().IsWindowVisible());
        EXPECT_EQ(preferences_page().tab_index, 0);
        EXPECT_EQ(language_page().tab_index, 1);
        for (int id : {4, 2, 5}) EXPECT_NE(drv::find(shown, id), nullptr) << id;
        EXPECT_EQ(host::events::waits().back().prompt, L"*");
        EXPECT_EQ(host::events::waits().back().mask, event_wake);
        ui::snapshot(shown, "settings_panel_preferences");
        // A snapshot shows only the selected page, so the tab is switched between the two.
        drv::select_tab(shown.tabs, 1);
        ui::snapshot(shown, "settings_panel_language");
        checked = true;
    }}));
    EXPECT_TRUE(checked);
    // Run has to give the function panel back exactly once and leave no child window in it.
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
    EXPECT_EQ(::GetWindow(host::ui::function_panel()->m_hWnd, GW_CHILD), nullptr);
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{}) << "the idle steps ran out: the wait answered 1";
}

TEST_F(PanelTest, ARefusedFunctionPanelShowsNothing) {
    host::ui::set_function_panel_fails(true);
    // Queued as a trap: the step would run only if the panel went into its wait.
    drv::host.idle.then([] { FAIL() << "no wait without a panel"; });
    resource_handle_switch resources;
    EXPECT_FALSE(ProbingSettingsPanel::Run(L"Probing Settings"));
    EXPECT_TRUE(host::events::waits().empty());
    EXPECT_EQ(host::ui::function_panel_destroys(), 0);
    // Besides counting, this takes the trap out of the queue, so it cannot go off later.
    EXPECT_EQ(ui::drop_idle_steps(), 1u) << "the step stays unplayed";
}

TEST_F(PanelTest, EnterInsideEitherPageMovesTheFocusAndKeepsThePanelOpen) {
    std::vector<HWND> before, after, expected;
    EXPECT_FALSE(run_panel({
        [&] {
            // Handles are noted while the windows exist, since the comparison comes after the
            // panel has closed.
            expected = {preferences_page().switches[0].m_hWnd, language_page().text_filter.m_hWnd};
            // Working the control also gives it the focus; before is compared with expected below
            // to make sure of that.
            drv::choose(preferences_page().switches[0], 1);
            before.push_back(::GetFocus());
            drv::key(VK_RETURN);
            after.push_back(::GetFocus());
        },
        [&] {

            drv::select_tab(panel().tabs, 1);
            drv::type(language_page().text_filter, L"x");
            before.push_back(::GetFocus());
            drv::key(VK_RETURN);
            after.push_back(::GetFocus());
        },
        [&] { drv::click(panel().cancel_button); },
    }));
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(before, expected);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(after[i], before[i]);
        EXPECT_NE(after[i], nullptr);
    }
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

TEST_F(PanelTest, EnterOnThePanelItselfDoesNotCloseIt) {
    HWND focus_before = nullptr, focus_after = nullptr, tabs = nullptr;
    EXPECT_TRUE(run_panel({
        [&] {
            // The handle is copied because the tab control is gone by the time it is compared.
            tabs = panel().tabs.m_hWnd;
            panel().tabs.SetFocus();
            focus_before = ::GetFocus();
            drv::key(VK_RETURN);
            focus_after = ::GetFocus();
        },
        [&] { drv::click(panel().ok_button); },
    }));
    EXPECT_EQ(focus_before, tabs);
    EXPECT_NE(focus_after, nullptr);
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Ok\n"}));
}

TEST_F(PanelTest, CancelAsksOnlyAfterAPageChanged) {
    // Texts unlike the usual ones show that the question takes its caption and wording from the
    // translator.
    write_language_file("en", R"({"Confirmation": "Please confirm", "Continue_Without_Saving": "Leave unsaved?"})");
    ASSERT_TRUE(reload_translator());
    // Right after opening: no question.
    EXPECT_FALSE(run_panel({[] { drv::click(panel().cancel_button); }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
    EXPECT_TRUE(probing::global_translator()->use_builtin);

    // A row edited on the Language page: the question, and Cancel in it keeps the panel.
    win32::clear_debug_output();
    bool kept_open = false;
    EXPECT_FALSE(run_panel({
        [] {
            drv::select_tab(panel().tabs, 1);
            drv::type(language_page().rows.at(0)->translation, L"edited");
            // The edit is taken over when the focus leaves the field, and that sets the page's
            // changed flag.
            drv::leave(language_page().rows.at(0)->translation);
            EXPECT_TRUE(language_page().changed);
            EXPECT_FALSE(preferences_page().changed);
            // The question appears inside the click, so its answer has to be waiting already.
            // IDCANCEL here means staying in the panel.
            drv::boxes.answer(IDCANCEL);
            drv::click(panel().cancel_button);
        },
        [&] {
            kept_open = panel().IsWindowVisible();
            // While the user has not confirmed, the translator must stay as the Language page left
            // it; the flag returns to true only after the second question is answered with OK.
            EXPECT_FALSE(probing::global_translator()->use_builtin) << "no 32986 reached the pages";
            drv::boxes.answer(IDOK);
            drv::click(panel().cancel_button);
        },
    }));
    EXPECT_TRUE(kept_open);
    // One question for each click on Cancel, as the refused one does not clear the changed flag.
    ASSERT_EQ(drv::boxes.shown().size(), 2u);
    const win32::message_box_call& box = drv::boxes.shown()[0];
    EXPECT_EQ(box.caption, L"Please confirm");
    EXPECT_EQ(box.text, L"Leave unsaved?");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));
    EXPECT_TRUE(probing::global_translator()->use_builtin);
    // The refused cancel leaves no line, so there is a single pair for two clicks.
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

TEST_F(PanelTest, SilentCancelCountsAsConfirmed) {
    EXPECT_FALSE(run_panel({[] {
        // The flag is set directly; without it Cancel would ask nothing anyway and the silent case
        // would not be tested.
        language_page().changed = true;
        probing_app()->silent = true;
        drv::click(panel().cancel_button);
    }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
    EXPECT_EQ(panel_traces().back(), L"---> Cancel\n");
}

TEST_F(PanelTest, SwitchingTabsAndChoosingAPreferenceSetNoChangedFlag) {
    EXPECT_FALSE(run_panel({[] {
        drv::select_tab(panel().tabs, 1);
        drv::select_tab(panel().tabs, 0);
        // A preference is saved as soon as it is chosen, so there is nothing left to ask about
        // when the panel is cancelled.
        drv::choose(preferences_page().switches[1], 1);
        EXPECT_FALSE(preferences_page().changed);
        EXPECT_FALSE(language_page().changed);
        drv::click(panel().cancel_button);
    }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
}

TEST_F(PanelTest, HowTheWaitEnds) {
    // Each case holds the action that ends the wait, the trace lines it should leave and what Run
    // should return.
    struct ending {
        const char* name;
        std::function<void()> step;
        std::vector<std::wstring> traces;
        bool result;
    };
    const ending endings[] = {
        {"the host ends the wait", [] { drv::host.abort_wait(2); }, {L"---> Exit\n"}, false},
        {"the wait answers 1", [] { drv::host.abort_wait(); }, {}, false},
        {"wake 3, an unknown value, then OK",
         [] {
             post_wake(3);
             post_wake(7);
             drv::host.idle.then([] { drv::click(panel().ok_button); });
         },
         {L"---> Update default options\n", L"---> Update default options\n", L"---> Ok\n"}, true},
    };
    for (const ending& e : endings) {
        SCOPED_TRACE(e.name);
        win32::clear_debug_output();
        // Resetting the host's records makes the destroy count below start from zero in every
        // case.
        host::ui::reset();
        // The answer is there in case a question does come up, although none is expected; the
        // check after the loop looks at the boxes shown.
        drv::boxes.answer(IDCANCEL);
        EXPECT_EQ(run_panel({[&] {
                      // With unsaved changes marked, Cancel would ask. These endings must not.
                      language_page().changed = true;
                      e.step();
                  }}),
                  e.result);
        EXPECT_EQ(panel_traces(), e.traces);
        EXPECT_EQ(host::ui::function_panel_destroys(), 1);
        // The flag goes back to true only when the panel ends through OK here; when the wait is
        // ended from outside it stays false, like the result.
        EXPECT_EQ(probing::global_translator()->use_builtin, e.result) << "32986 only after OK or Cancel";
        // The unused answer and the translator flag would otherwise carry over into the next case.
        drv::boxes.answers({});
        probing::set_use_builtin_translations(true);
    }
    EXPECT_TRUE(drv::boxes.shown().empty()) << "no question when the host ends the wait";
}

TEST_F(PanelTest, AChildWindowClosedRefreshesTheShownPage) {
    EXPECT_FALSE(run_panel({
        [] {
            drv::select_tab(panel().tabs, 1);
            // Hiding the page by hand gives the wake something to repair. The message is handled
            // after this step returns, so the result is checked in the next one.
            language_page().ShowWindow(SW_HIDE);
            post_wake(toolkit::wake_child_closed);
        },
        [] {
            EXPECT_TRUE(language_page().IsWindowVisible());
            EXPECT_FALSE(preferences_page().IsWindowVisible());
            EXPECT_TRUE(language_page().changed) << "32941 sets the Language page's flag";
            EXPECT_FALSE(preferences_page().changed);
        },
    }));
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{});
}

// The maximum and the page size are kept as the bar reports them. Their difference is the distance
// the page can scroll, and it is zero when the bar is hidden.
struct bar_state {
    bool shown;
    int max, page;
};

bar_state state_of(CScrollBar& bar) {
    SCROLLINFO info{};
    // Windows requires the structure's size to be filled in before the call.
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    bar.GetScrollInfo(&info, SIF_ALL);
    EXPECT_EQ(info.nMin, 0);
    // The style bit tells whether the bar itself is switched on, whereas IsWindowVisible would
    // also depend on its parents.
    return {(bar.GetStyle() & WS_VISIBLE) != 0, info.nMax, static_cast<int>(info.nPage)};
}

TEST_F(PanelTest, TheBarsFollowTheFunctionPanelAndThePageExtent) {
    // The Preferences page needs 388 pixels down and at least 300 across at 96 dpi.
    struct size_case {
        int width, height;
        bar_state horizontal, vertical;
    };
    // At height 400 the page area is 320 high, from 60 to 380, and 388 are needed, so 68 are
    // missing: 332 - 264. At width 300 the area is 272 wide against 300, so 28 are missing: 283 -
    // 255. At height 150 the missing 318 exceed the bar's length of 82; the page size then stays
    // at 12 and the maximum grows to 318 + 12 = 330.
    const size_case cases[] = {
        {400, 800, {false, 383, 383}, {false, 732, 732}},
        {400, 400, {false, 383, 383}, {true, 332, 264}},
        {300, 800, {true, 283, 255}, {false, 732, 732}},
        {400, 150, {false, 383, 383}, {true, 330, 12}},
    };
    EXPECT_FALSE(run_panel({[&] {
        ProbingSettingsPanel& shown = panel();
        for (const size_case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
            // The panel is resized while open, so each case also tests moving on from the size
            // before it.
            host::ui::set_function_panel_size(c.width, c.height);
            const bar_state horizontal = state_of(shown.horizontal_bar), vertical = state_of(shown.vertical_bar);
            EXPECT_EQ(horizontal.shown, c.horizontal.shown);
            EXPECT_EQ(horizontal.max, c.horizontal.max);
            EXPECT_EQ(horizontal.page, c.horizontal.page);
            EXPECT_EQ(vertical.shown, c.vertical.shown);
            EXPECT_EQ(vertical.max, c.vertical.max);
            EXPECT_EQ(vertical.page, c.vertical.page);
            EXPECT_EQ(preferences_page().content_height, 388);
            // The page area is 28 narrower than the panel, but the content never gets narrower
            // than 300: a panel of 300 gives 272, and the content stays at 300.
            EXPECT_EQ(preferences_page().content_width, std::max(300, c.width - 28));
            EXPECT_EQ(CRect(rect_in_parent(preferences_page())), CRect(7, 60, c.width - 21, c.height - 20));
            EXPECT_EQ(CRect(rect_in_parent(shown.vertical_bar)), CRect(c.width - 16, 54, c.width, c.height - 14));
            EXPECT_EQ(CRect(rect_in_parent(shown.horizontal_bar)), CRect(1, c.height - 16, c.width - 16, c.height));
            EXPECT_EQ(CRect(rect_in_parent(shown.tabs)), CRect(1, 34, c.width - 14, c.height - 14));
            EXPECT_EQ(CRect(rect_in_parent(shown.help_button)), CRect(c.width - 49, 0, c.width - 15, 34));
        }
    }}));
}

TEST_F(PanelTest, BarsScrollThePageAndAnEnlargedPageScrollsBack) {
    EXPECT_FALSE(run_panel({[] {
        host::ui::set_function_panel_size(400, 400);  // 68 pixels to scroll
        GeneralSettingsTab& page = preferences_page();
        CScrollBar& bar = panel().vertical_bar;
        // The moves build on each other, so their order matters. A line is 20 pixels; a page down
        // from 20 is cut off at the limit of 68, a line up gives 48, and a page up stops at 0. The
        // thumb codes set the position directly.
        const struct {
            int code, thumb, position;
        } moves[] = {
            {SB_LINEDOWN, 0, 20}, {SB_PAGEDOWN, 0, 68}, {SB_LINEUP, 0, 48},
            {SB_PAGEUP, 0, 0},    {SB_THUMBTRACK, 30, 30}, {SB_THUMBPOSITION, 68, 68},
        };
        for (const auto& move : moves) {
            drv::scroll(bar, move.code, move.thumb);
            EXPECT_EQ(page.vertical_scroll, move.position) << move.code;
            EXPECT_EQ(bar.GetScrollPos(), move.position) << move.code;
        }
        RECT header;
        page.headers[0].GetWindowRect(&header);
        page.ScreenToClient(&header);
        // Scrolled to the end, the header has moved up by 68 and lies above the visible area.
        EXPECT_EQ(header.top, 12 - 68);
        // At this height the 388 pixels of content fit into an area of 720, so the scroll position
        // has to fall back to 0; otherwise the top of the page would be out of reach with the bar
        // hidden.
        host::ui::set_function_panel_size(400, 800);
        EXPECT_EQ(page.vertical_scroll, 0);
        page.headers[0].GetWindowRect(&header);
        page.ScreenToClient(&header);
        EXPECT_EQ(header.top, 12);
        EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    }}));
}

TEST_F(PanelTest, TheWheelScrollsOnlyOverAPage) {
    std::vector<int> positions;
    EXPECT_FALSE(run_panel({[&] {
        // Leaves 68 pixels to scroll, the upper limit for the positions collected below.
        host::ui::set_function_panel_size(400, 400);
        GeneralSettingsTab& page = preferences_page();
        // Over the page between two sections (no control there), over the tab strip, over OK.
        const POINT over_page = [&] {
            // The point is given in the page's client coordinates and converted, because wheel
            // messages carry screen coordinates.
            POINT p{186, 150};
            ::ClientToScreen(page.m_hWnd, &p);
            return p;
        }();
        POINT over_tabs{20, 10};
        ::ClientToScreen(panel().tabs.m_hWnd, &over_tabs);
        // The smallest possible delta is included to show that the direction counts and not the
        // amount.
        for (int delta : {-120, -1, 120}) {
            ui::wheel(over_page, delta);
            ui::pump();
            positions.push_back(page.vertical_scroll);
        }
        ui::wheel(over_tabs, -120);
        ui::pump();
        positions.push_back(page.vertical_scroll);
        // The wheel over a button outside the page must leave the position as it is, like the one
        // over the tab strip.
        drv::wheel(panel().ok_button, -120);
        positions.push_back(page.vertical_scroll);
        EXPECT_EQ(panel().vertical_bar.GetScrollPos(), page.vertical_scroll);
    }}));
    // A step is 50: the first gives 50, the second would reach 100 and is cut off at 68, the third
    // goes back to 18. The last two stay there because the pointer is not over the page.
    EXPECT_EQ(positions, (std::vector<int>{50, 68, 18, 18, 18}));
}

TEST_F(PanelTest, HelpOpensTheTopicOfTheSelectedTab) {
    // Help looks up the command registered for HTML files. The quoted program in it becomes the
    // file to start, and the documentation page, quoted because its path may hold spaces, becomes
    // the parameter.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    EXPECT_FALSE(run_panel({[] {
        drv::click(panel().help_button);
        drv::select_tab(panel().tabs, 1);
        // The same button is clicked again; only the selected tab has changed, and that alone
        // decides the topic.
        drv::click(panel().help_button);
    }}));
    const std::wstring documentation = install_folder().wstring() + L"/documentation/Settings/";
    // Guards the indexing below and shows that each click opens exactly one page.
    ASSERT_EQ(win32::shell_calls().size(), 2u);
    EXPECT_EQ(win32::shell_calls()[0].file, L"C:\\b\\browser.exe");
    EXPECT_EQ(win32::shell_calls()[0].parameters, L"\"" + documentation + L"section_preference_header.html\"");
    EXPECT_EQ(win32::shell_calls()[1].parameters, L"\"" + documentation + L"section_lauguage_header.html\"");
}

}  // namespace settings_panel_test
