// The cycle editor: its page protocol, the tab guard, OK and Cancel, the layout and the
// requests of its pages.
#include "../cycle_builder/cycle_fixture.h"

#include "app/folders.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_editor/cycle_editor_messages.h"

#include <map>

namespace cycle_editor_test {

// Drives the cycle editor inside a builder run and checks what its pages receive, store and show.
// To watch the page protocol, spy_on_pages swaps each page's window procedure for spy, which logs
// chosen messages and hands each message on to the procedure it replaced. The log and the table of
// replaced procedures are static, since a window procedure is a plain function with no test object
// to reach. Spying has to start before the act under test, and editor_run puts the procedures back
// once the step has ended.
class CycleEditorTest : public CycleBuilderTest {
protected:
    // The defaulted comparison lets a whole log be compared with an expected list in one check, so
    // order, page and both arguments count.
    struct logged {
        int page;
        UINT message;
        WPARAM code;
        LPARAM argument;
        bool operator==(const logged&) const = default;
    };
    // A function-local static outlives the single test, so spy_on_pages empties it before use.
    static std::vector<logged>& log()
    {
        static std::vector<logged> entries;
        return entries;
    }
    // Maps a page's window to its index and to the procedure it had before spying. An entry has to
    // stay as long as spy is installed on that window.
    static std::map<HWND, std::pair<int, WNDPROC>>& spied()
    {
        static std::map<HWND, std::pair<int, WNDPROC>> pages;
        return pages;
    }
    // Works for all pages at once: the window handle tells which page got the message and which
    // procedure has to run next.
    static LRESULT CALLBACK spy(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
    {
        // at() throws for a window without an entry, so no window may keep spy after the table is
        // cleared.
        const auto& [page, original] = spied().at(window);
        // Other messages, such as painting and focus, pass through unlogged, so they can't upset
        // the comparison of page commands.
        if (message == WM_PAGE_COMMAND || message == cycle_editor::code_manual_entry_retyped ||
            message == cycle_editor::code_move_retyped)
            log().push_back({page, message, wparam, lparam});
        return CallWindowProcW(original, window, message, wparam, lparam);
    }
    // Every page of the editor logs its page commands from now on.
    static void spy_on_pages()
    {
        log().clear();
        spied().clear();
        for (std::size_t i = 0; i < editor().pages.size(); ++i) {
            HWND window = editor().pages[i]->m_hWnd;
            // The old procedure is saved before the new one is set, because spy needs the entry
            // from its first message on and the old address can't be read back afterwards.
            spied()[window] = {static_cast<int>(i),
                               reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC))};
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&spy));
        }
    }
    static void restore_pages()
    {
        // The procedures go back first and the table is emptied last, as spy would find no entry
        // in an empty table. Without earlier spying the loop does nothing.
        for (const auto& [window, entry] : spied())
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.second));
        spied().clear();
    }
    // A failed ASSERT in the step returns from the step's own lambda only, so restore_pages still
    // runs while the windows exist.
    static void editor_run(const std::string& cycles, const std::function<void()>& step)
    {
        run_with_cycles(L"Editor Control", parse_json_text(cycles), [&] {
            step();
            restore_pages();
        });
    }
};

// Both cycles have a "depth" parameter, under num_id 0 with value 5 and under num_id 3 with value
// 1, but only the first marks it as common. "feed" exists in the second alone. The strategies
// differ so that the toolpath tabs are open to one cycle and closed to the other.
constexpr const char* editor_two_cycles = R"([
    {"num_id":50001,"id":"one","type":"inspection","name":"One","strategy":"point_one_axis","description":"",
     "image":"","outputStart":"","outputEnd":"","validation":{"validation_scrap":"","validation_remachining":"",
     "validation_within":""},"params":[{"num_id":0,"name_id":"depth","common_parameter":true,"value":5}]},
    {"num_id":50002,"id":"two","type":"datum","name":"Two","strategy":"custom_geometry","description":"",
     "image":"","outputStart":"","outputEnd":"","validation":{"validation_scrap":"","validation_remachining":"",
     "validation_within":""},"params":[{"num_id":3,"name_id":"depth","value":1},{"num_id":4,"name_id":"feed",
     "value":2}]}])";

TEST_F(CycleEditorTest, OpeningClearsAndLoadsEveryPageThenShowsTheSelectedOne)
{
    editor_run(editor_two_cycles, [&] {
        // Spying starts before the cycle is opened, since opening is what sends the expected
        // commands.
        spy_on_pages();
        open_cycle(50001);
        std::vector<logged> expected;
        // The expected order is 9 clears, then a clear and a refresh for each of the 9 pages, then
        // one notice to the selected page: 9 + 18 + 1 = 28 entries.
        for (int page = 0; page < 9; ++page)
            expected.push_back({page, WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1});
        for (int page = 0; page < 9; ++page) {
            expected.push_back({page, WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1});
            expected.push_back({page, WM_PAGE_COMMAND, toolkit::code_refresh_all, -1});
        }
        expected.push_back({0, WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1});
        // Only the first 28 entries are compared, so later messages don't matter. The minimum
        // keeps the range inside a shorter log, which then fails by its length.
        const std::vector<logged> opened(log().begin(), log().begin() + std::min(log().size(), expected.size()));
        EXPECT_EQ(opened, expected);
        EXPECT_EQ(editor().GetWindowTextW(), L"One");
        EXPECT_EQ(probing_app()->edited_cycle()["id"].asString(), "one");
        EXPECT_EQ(editor().tabs.GetItemCount(), 9);
        std::vector<std::wstring> titles;
        for (const auto& page : editor().pages)
            titles.push_back(page->title);
        EXPECT_EQ(titles, (std::vector<std::wstring>{L"Settings", L"Parameters", L"Custom Actions",
                                                     L"Custom Toolpath Settings", L"Custom Toolpath Moves",
                                                     L"Measurement Results", L"Moves", L"Manual Entries",
                                                     L"Preview"}));
        // Requests of the pages: 33098 and 33138 go on to the selected page, every answer 0.
        log().clear();
        EXPECT_EQ(editor().SendMessage(WM_PANEL_REQUEST, cycle_editor::code_manual_entry_retyped, 77), 0);
        EXPECT_EQ(editor().SendMessage(WM_PANEL_REQUEST, cycle_editor::code_move_retyped, 78), 0);
        EXPECT_EQ(editor().SendMessage(WM_PANEL_REQUEST, 12345, 79), 0);
        // The request's argument reaches the page as its LPARAM while WPARAM is filled with -1.
        // The unknown code 12345 leaves no entry.
        EXPECT_EQ(log(), (std::vector<logged>{{0, cycle_editor::code_manual_entry_retyped, WPARAM(-1), 77},
                                              {0, cycle_editor::code_move_retyped, WPARAM(-1), 78}}));
    });
}

TEST_F(CycleEditorTest, ToolpathTabsOnlyForCustomGeometryAndTheTabSurvives)
{
    editor_run(editor_two_cycles, [&] {
        open_cycle(50002);
        EXPECT_TRUE(shown(settings().icon_list));
        ui::snapshot(editor(), "cycle_editor_settings_custom_geometry");
        drv::select_tab(editor().tabs, 3);
        EXPECT_EQ(editor().tabs.GetCurSel(), 3);
        EXPECT_TRUE(shown(*editor().pages[3]));
        EXPECT_TRUE(drv::boxes.shown().empty());
        drv::boxes.answer(IDOK);
        drv::click(editor().cancel_button);
        drv::pump();
        // The selected tab outlives the closing of a cycle: tab 3 stays selected although this
        // cycle's strategy is not custom geometry. The refusal below thus acts on picking a tab,
        // not on opening.
        open_cycle(50001);
        EXPECT_EQ(editor().tabs.GetCurSel(), 3);
        // Tab 0 is picked first so that the refused pick of tab 4 has a plain tab to fall back to.
        drv::select_tab(editor().tabs, 0);
        drv::select_tab(editor().tabs, 4);
        EXPECT_EQ(editor().tabs.GetCurSel(), 0);
        EXPECT_TRUE(shown(settings()));
        EXPECT_FALSE(shown(*editor().pages[4]));
        ASSERT_FALSE(drv::boxes.shown().empty());
        EXPECT_EQ(drv::boxes.shown().back().caption, L"Torvane Probing");
        EXPECT_FALSE(shown(settings().icon_list));
        ui::snapshot(editor(), "cycle_editor_settings");
    });
}

TEST_F(CycleEditorTest, OkStoresTheCycleAndCarriesCommonParametersOver)
{
    editor_run(editor_two_cycles, [&] {
        open_cycle(50001);
        drv::type(settings().description_edit, L"Edited");
        drv::click(editor().ok_button);
        drv::pump();
        EXPECT_FALSE(shown(editor()));
        const Json::Value definition = probing_app()->builder_definition();
        EXPECT_EQ(definition["cycles"][0]["description"].asString(), "Edited");
        // Parameters are matched by "name_id": the second cycle's "depth" keeps its own num_id 3
        // but takes the value 5 and the common mark from the saved cycle.
        EXPECT_EQ(definition["cycles"][1]["params"][0],
                  parse_json_text(R"({"num_id":3,"name_id":"depth","common_parameter":true,"value":5})"));
        EXPECT_EQ(definition["cycles"][1]["params"][1]["value"].asInt(), 2);
        EXPECT_TRUE(overview().changed);
        // A cycle the definition lacks leaves its cycles as they are.
        Json::Value stray = definition["cycles"][0];
        // No cycle has the number 60000, so OK has nothing to replace; comparing the whole array
        // also shows that nothing is appended.
        stray["num_id"] = 60000;
        editor().Open(stray);
        editor().ShowWindow(SW_SHOW);
        drv::click(editor().ok_button);
        drv::pump();
        EXPECT_EQ(probing_app()->builder_definition()["cycles"], definition["cycles"]);
    });
}

TEST_F(CycleEditorTest, CancelAsksAndAnInvalidSaveKeepsTheEditorOpen)
{
    editor_run(editor_two_cycles, [&] {
        open_cycle(50001);
        const Json::Value before = probing_app()->builder_definition();
        // The operator "*" has no operands here, so OK refuses the expression.
        drv::type(settings().remachining_edit, L"[1+*]");
        // The answer is set before the click, because the box comes up while the click is still
        // being handled.
        drv::boxes.answer(IDOK);
        drv::click(editor().ok_button);
        drv::pump();
        EXPECT_TRUE(shown(editor()));
        EXPECT_EQ(drv::boxes.shown().back().text, L"Invalid remaching input \n");
        EXPECT_EQ(probing_app()->builder_definition(), before);
        // The builder's top window stays disabled as long as the editor is open, after a refused
        // save too, and is enabled again once the editor closes.
        EXPECT_FALSE(panel().GetTopLevelParent()->IsWindowEnabled());
        // IDCANCEL declines to drop the changes and keeps the editor; the later IDOK closes it,
        // empties the edited cycle and leaves the definition as it was.
        drv::boxes.answer(IDCANCEL);
        drv::click(editor().cancel_button);
        EXPECT_TRUE(shown(editor()));
        EXPECT_EQ(drv::boxes.shown().back().text, L"Changes where made, are you sure that you want to continue without saving?");
        drv::boxes.answer(IDOK);
        drv::click(editor().cancel_button);
        EXPECT_FALSE(shown(editor()));
        EXPECT_TRUE(probing_app()->edited_cycle().isNull());
        EXPECT_TRUE(panel().GetTopLevelParent()->IsWindowEnabled());
        EXPECT_EQ(probing_app()->builder_definition(), before);
    });
}

TEST_F(CycleEditorTest, LayoutAtNinetySixDpi)
{
    editor_run(editor_two_cycles, [&] {
        open_cycle(50001);
        drv::resize(editor(), 700, 300);
        CRect client;
        editor().GetClientRect(&client);
        const int W = client.Width(), H = client.Height();
        // Window rectangles come in screen coordinates, so both corners are converted to the
        // editor's client area before they are compared.
        const auto rect_of = [](const CWnd& window) {
            CRect rect;
            window.GetWindowRect(&rect);
            editor().ScreenToClient(&rect);
            return rect;
        };
        EXPECT_EQ(rect_of(editor().ok_button), CRect(0, 0, 34, 34));
        EXPECT_EQ(rect_of(editor().cancel_button), CRect(34, 0, 68, 34));
        // The help button is placed from the right edge: in a client area 600 wide it would span
        // 551 to 585.
        EXPECT_EQ(rect_of(editor().help_button), CRect(W - 15 - 34, 0, W - 15, 34));
        EXPECT_EQ(rect_of(editor().tabs), CRect(1, 34, W - 14, H - 14));
        // The page lies inside the tab control: its right edge comes to W - 21 and its bottom to H
        // - 20, against W - 14 and H - 14 for the tabs.
        EXPECT_EQ(rect_of(settings()), CRect(7, 60, 7 + W - 28, 60 + H - 14 - 32 - 34));
        // The Settings page is taller than the area: the vertical bar scrolls it; the wheel over
        // one of its controls does not.
        ASSERT_GT(settings().content_height, settings().visible_height);
        EXPECT_TRUE(shown(editor().vertical_bar));
        drv::scroll(editor().vertical_bar, SB_THUMBPOSITION, 40);
        const int scrolled = settings().vertical_scroll;
        EXPECT_GT(scrolled, 0);
        EXPECT_EQ(scrolled, editor().vertical_bar.GetScrollPos());
        drv::wheel(settings().name_edit, -120);
        EXPECT_EQ(settings().vertical_scroll, scrolled);
        // Once the page fits, the scroll offset has to return to 0, or its top would stay out of
        // reach with the bar hidden.
        drv::resize(editor(), 700, 1200);
        EXPECT_EQ(settings().vertical_scroll, 0);
        EXPECT_FALSE(shown(editor().vertical_bar));
    });
}

TEST_F(CycleEditorTest, HelpOpensTheSectionOfTheSelectedTab)
{
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"",
                              L"\"C:\\b\\browser.exe\" \"%1\"");
    // Pairs of tab and help topic; tabs 2, 3 and 4 share topic 0.
    const std::pair<int, int> topics[] = {{0, 16}, {1, 17}, {2, 0}, {3, 0}, {4, 0},
                                          {5, 18}, {6, 19}, {7, 20}, {8, 21}};
    editor_run(editor_two_cycles, [&] {
        // The custom geometry cycle is used because tabs 3 and 4 can't be picked for the other
        // one.
        open_cycle(50002);
        drv::resize(editor(), 1600, 600);  // every tab in view
        win32::clear_shell_calls();
        for (const auto& [tab, topic] : topics) {
            drv::select_tab(editor().tabs, tab);
            drv::click(editor().help_button);
        }
        drv::select_tab(editor().tabs, 0);
        // The count is asserted first, as the loop below indexes the recorded calls by topic.
        ASSERT_EQ(win32::shell_calls().size(), std::size(topics));
        for (std::size_t i = 0; i < std::size(topics); ++i)
            EXPECT_EQ(win32::shell_calls()[i].parameters,
                      L"\"" + probing::help_topic_path(topics[i].second) + L"\"")
                << topics[i].first;
    });
}

}  // namespace cycle_editor_test
