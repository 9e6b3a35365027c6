// The operation panel: opening, the wait and its endings, OK and Cancel with their focus rules,
// failed saves, the tear-down, the exports that open it, help, the bars and the wheel.
#include "operation_panel_fixture.h"

#include "commands/exports.h"
#include "commands/operation_dialog.h"
#include "operations/operation_link.h"
#include "probing/cycle_json.h"
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"
#include "ui/operation_dialog/default_options_dialog.h"
#include "ui/toolkit/messages.h"

#include <torvane/entities.h>
#include <torvane/tool_system.h>
#include <win32_standin.h>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <cstring>

namespace operation_panel_test {

// Posts to the thread queue with no window handle, so only the loop that reads this thread's
// messages sees the value, carried in wParam. Posting returns at once: several wakes can be queued
// in one step and are taken in that order after the step has returned.
void post_wake(long value) { PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0); }

// Copies the GUID's 16 bytes out of the host record instead of casting the field's address, so
// neither the field's type nor its alignment matters. The field must hold at least those 16 bytes.
Hvn::Tool::TlID record_assembly(const ::operation& record)
{
    GUID guid{};
    std::memcpy(&guid, record.tool_assembly, sizeof guid);
    return Hvn::Tool::TlID(guid);
}

// The checks run inside a step that is played while run_panel waits, because the windows exist
// only between its opening and its return. The step has to end the wait itself, here with Cancel,
// which makes run_panel return false.
TEST_F(OperationPanelTest, OpensOnTheToolPageWithTheFirstToolAndItsHolderStored)
{
    // A failed ASSERT returns from the lambda only, not from the test. The flag is set after the
    // last check, so it stays false if the step stopped early or was never played.
    bool checked = false;
    EXPECT_FALSE(run_panel({[&] {
        PanelDialog& shown = panel();
        EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Cycle Probing"});
        ASSERT_EQ(shown.pages.size(), 3u);
        EXPECT_EQ(shown.tabs.GetItemCount(), 3);
        EXPECT_EQ(shown.tabs.GetCurSel(), 0);
        const wchar_t* titles[] = {L"Tool", L"Cycle", L"MiscValues"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown.pages[static_cast<std::size_t>(i)]->title, titles[i]);
            EXPECT_EQ(shown.pages[static_cast<std::size_t>(i)]->tab_index, i);
            EXPECT_EQ(shown.pages[static_cast<std::size_t>(i)]->IsWindowVisible(), i == 0) << i;
        }
        // The title alone would not show which class was built for the middle page; the cast does.
        EXPECT_NE(dynamic_cast<CycleParameterTabDialog*>(shown.pages[1].get()), nullptr);
        for (CMFCButton* button : {&shown.ok_button, &shown.cancel_button, &shown.default_options_button, &shown.help_button}) {
            EXPECT_EQ(button->m_nFlatStyle, CMFCButton::BUTTONSTYLE_FLAT);
            EXPECT_EQ(button->GetIcon(), nullptr) << "no picture is invented";
        }
        // Fatal, because the next lines dereference the pointer. The dialog's window already
        // exists when the panel opens and is merely hidden, so the button has only to show it.
        ASSERT_NE(shown.default_options, nullptr);
        EXPECT_TRUE(::IsWindow(shown.default_options->m_hWnd));
        EXPECT_FALSE(shown.default_options->IsWindowVisible());
        EXPECT_EQ(operation->tool.id, first_probe);
        EXPECT_EQ(operation->tool.name, L"Probe A");
        EXPECT_EQ(operation->holder.id, first_holder);
        EXPECT_FALSE(operation->modified) << "cleared when the panel opens";
        // Guards the calls to back() below, which are undefined on an empty list.
        ASSERT_FALSE(host::events::waits().empty());
        EXPECT_EQ(host::events::waits().back().prompt, L"");
        EXPECT_EQ(host::events::waits().back().mask, event_wake);
        EXPECT_FALSE(host::events::waits().back().callback);
        checked = true;
        drv::click(panel().cancel_button);
    }}));
    EXPECT_TRUE(checked);
    // A step that stopped before its Cancel click would leave the Exit trace here instead, as a
    // wait with no more events does.
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Cancel\n"});
}

// Follows one edit through three places: the wakes that OK posts, the raw record in the host, and
// a second operation object loaded from that record.
TEST_F(OperationPanelTest, AnEditedOperationConfirmedWithOkReachesTheHostDocument)
{
    std::vector<long> wakes;
    EXPECT_TRUE(run_panel({
        [] {
            // Row 1 is the second tool. Selecting it has to change the holder as well, which the
            // binding checks below confirm with the second holder.
            drv::select_row(tool_page().tool_list, 1);
            drv::type(tool_page().comment_edit, L"Check the bore");
            drv::leave(tool_page().comment_edit);
            drv::select_tab(panel().tabs, 2);
        },
        [&] {
            drv::toggle(misc_page().post_values_box);
            drv::type(misc_page().integer_edits[0], L"7");
            drv::leave(misc_page().integer_edits[0]);
            wakes = click_and_take_wakes(panel().ok_button);
        },
    }));
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Ok\n"});
    // OK posts 3 and then 4. The 3 only lets the wait go round again, and the 4 ends it with true.
    // The extra parentheses keep the preprocessor from splitting the list at its comma.
    EXPECT_EQ(wakes, (std::vector<long>{3, 4}));
    EXPECT_TRUE(win32::message_boxes().empty());

    const int id = operation->id;
    const ::operation& record = *live(id);
    // The mark is 1 while the operation has never been saved and 0 after a save, so the other
    // tests use it to tell whether OK really stored something.
    EXPECT_EQ(record.new_mark, 0);
    EXPECT_EQ(record_assembly(record), second_probe);
    EXPECT_EQ(host::tool_bindings().at(id).assembly, second_probe);
    EXPECT_EQ(host::tool_bindings().at(id).holder, second_holder);
    EXPECT_EQ(host::get_text(record.comment), L"Check the bore");
    EXPECT_EQ(record.misc_values_manual, 1) << "the post-values flag is written inverted";
    // Only the first integer was typed. The 2, 1 and 0 after it show that storing one edited value
    // leaves its neighbours as they were.
    EXPECT_EQ(std::vector<std::int32_t>(std::begin(record.misc_integers), std::begin(record.misc_integers) + 4),
              (std::vector<std::int32_t>{7, 2, 1, 0}));
    // Exact comparison works here because 25 and 0.5 both have an exact binary form.
    EXPECT_EQ(record.misc_reals[0], 25);
    EXPECT_EQ(record.misc_reals[1], 0.5);

    // A new object filled by Load holds only what the host kept. Checking the fixture's own
    // operation would pass even if nothing had been written.
    probing::operation stored(id);
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.tool.id, second_probe);
    EXPECT_EQ(stored.tool.name, L"Probe B");
    EXPECT_EQ(stored.holder.id, second_holder);
    EXPECT_EQ(stored.holder.name, L"Extension 100");
    EXPECT_EQ(stored.comment, L"Check the bore");
    // The same choice as misc_values_manual 1 in the record, turned back on loading: manual 1
    // becomes automatic 0.
    EXPECT_EQ(stored.automatic_misc_values, 0);
    EXPECT_EQ(stored.misc_integers[0], 7);
    ASSERT_NE(stored.current_cycle(), nullptr);
    EXPECT_EQ(stored.current_cycle()->id, L"double_point");
    EXPECT_NE(manager().find(id), nullptr) << "listed again from the host document";
}

// The record already exists in the host before the first save, so Cancel is judged by its
// unchanged content: the mark is still 1 and the comment still empty.
TEST_F(OperationPanelTest, CancelStoresNothingAndPostsThreeThenTwo)
{
    std::vector<long> wakes;
    EXPECT_FALSE(run_panel({[&] {
        drv::type(tool_page().comment_edit, L"never stored");
        drv::leave(tool_page().comment_edit);
        wakes = click_and_take_wakes(panel().cancel_button);
    }}));
    // Both buttons post 3 first; the second value decides. A 2 gives false and the Cancel trace, a
    // 4 gives true and the Ok trace.
    EXPECT_EQ(wakes, (std::vector<long>{3, 2}));
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Cancel\n"});
    EXPECT_EQ(live(operation->id)->new_mark, 1);
    EXPECT_EQ(host::get_text(live(operation->id)->comment), L"");
}

TEST_F(OperationPanelTest, OnlyAClickOnOkSavesAndOnlyAClickOnCancelCancels)
{
    // Window handles are collected during the steps and compared after the panel has gone. They
    // serve as plain values then and must not be used as windows.
    std::vector<HWND> before, after, edits;
    EXPECT_TRUE(run_panel({
        [&] {
            // Enter in the comment and in a misc edit moves on; Escape in an edit does nothing.
            edits = {tool_page().comment_edit.m_hWnd, misc_page().integer_edits[1].m_hWnd};
            drv::click(tool_page().comment_edit);
            before.push_back(::GetFocus());
            drv::key(VK_RETURN);
            // Read before Escape is sent, so the entry shows the effect of Enter alone.
            after.push_back(::GetFocus());
            drv::key(VK_ESCAPE);
        },
        [&] {
            drv::select_tab(panel().tabs, 2);
            drv::toggle(misc_page().post_values_box);
            drv::click(misc_page().integer_edits[1]);
            before.push_back(::GetFocus());
            drv::key(VK_RETURN);
            after.push_back(::GetFocus());
            drv::key(VK_ESCAPE);
        },
        [&] {
            EXPECT_TRUE(panel().IsWindowVisible());
            EXPECT_EQ(live(operation->id)->new_mark, 1) << "nothing saved yet";
            // Command 1 (what Enter on the panel gives) with the focus elsewhere only moves it.
            panel().tabs.SetFocus();
            // A zero lParam means that no control sent the command, which is how it differs from a
            // real click on the OK button. It must neither save nor end the wait.
            panel().SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_NE(::GetFocus(), panel().tabs.m_hWnd);
            EXPECT_EQ(live(operation->id)->new_mark, 1);
        },
        [] { drv::click(panel().ok_button); },
    }));
    // The loop below indexes both lists, so a step that was cut short has to stop the test here.
    ASSERT_EQ(after.size(), 2u);
    // Proves that the focus really was in the intended edit before Enter. Otherwise a changed
    // focus would say nothing about that edit.
    EXPECT_EQ(before, edits);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(after[i], before[i]);
        // Losing the focus altogether would also count as a change, so null is ruled out
        // separately.
        EXPECT_NE(after[i], nullptr);
    }
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Ok\n"});
    EXPECT_EQ(live(operation->id)->new_mark, 0);
}

// Runs the panel with an empty tool manager. The base set-up comes first, so whatever assemblies
// it put there are removed too. The vector of shared pointers keeps them alive, and a test can put
// the same objects back later.
class OperationPanelWithoutTools : public OperationPanelTest {
protected:
    void SetUp() override
    {
        OperationPanelTest::SetUp();
        saved_assemblies = Hvn::Tool::GetTlMgr()->assemblies;
        Hvn::Tool::GetTlMgr()->assemblies.clear();
    }
    std::vector<std::shared_ptr<Hvn::Tool::TlAssembly>> saved_assemblies;
};

// A failed save must leave the wait running. The second step can only be played because the first
// OK did not end the panel, and its Cancel supplies the only trace.
TEST_F(OperationPanelWithoutTools, AFailedSaveSaysTheToolIsMissingAndKeepsThePanel)
{
    std::vector<long> wakes;
    EXPECT_FALSE(run_panel({
        [&] {
            EXPECT_EQ(tool_page().tool_list.GetItemCount(), 0);
            wakes = click_and_take_wakes(panel().ok_button);
        },
        [] {
            EXPECT_TRUE(panel().IsWindowVisible());
            drv::click(panel().cancel_button);
        },
    }));
    // A failed save posts nothing at all, not even the 3 that otherwise comes first.
    EXPECT_TRUE(wakes.empty());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    const win32::message_box_call& box = win32::message_boxes()[0];
    // The character is an acute accent, not an apostrophe. Writing it as an escape makes the
    // comparison independent of the encoding of the source file.
    EXPECT_EQ(box.text, L"Operation can\u00B4t be saved. Tool is missing.");
    EXPECT_EQ(box.caption, L"Error");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    // The box has no owner window, and the main window is disabled at the moment it appears.
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_FALSE(box.main_window_enabled);
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Cancel\n"});
}

// The panel must recover from a failed save without being reopened: the first OK fails, a tool
// then arrives through the list's menu, and the second OK stores it.
TEST_F(OperationPanelWithoutTools, AToolFromTheToolManagerLetsALaterOkClose)
{
    EXPECT_TRUE(run_panel({
        [] { drv::click(panel().ok_button); },
        [&] {
            Hvn::Tool::GetTlMgr()->assemblies = saved_assemblies;
            // The dialog's answer and the menu choice are both queued before the right click,
            // because that click opens the menu and the dialog and returns only when they are
            // done.
            host::queue_answer(host::dialog_answer{"tool_manager"});
            ui::script_menu({ui::menu_step::choose(std::wstring(L"Tool Manager"))});
            drv::right_click(tool_page().tool_list, {20, 40});
            EXPECT_EQ(operation->tool.id, first_probe);
            drv::click(panel().ok_button);
        },
    }));
    // The one box comes from the first OK; the second adds none.
    EXPECT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(live(operation->id)->new_mark, 0);
}

// Silent mode removes the message but not the refusal: the panel stays open just as it does with
// the box.
TEST_F(OperationPanelWithoutTools, SilentlyAFailedSaveShowsNothingAndStillKeepsThePanel)
{
    EXPECT_FALSE(run_panel({
        [] {
            // Set inside the step, so the flag is read when the save fails and not when the panel
            // opens.
            probing_app()->silent = true;
            drv::click(panel().ok_button);
        },
        [] {
            EXPECT_TRUE(panel().IsWindowVisible());
            drv::click(panel().cancel_button);
        },
    }));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Cancel\n"});
}

// The wording depends on the cause. Tools exist here, so the sentence about the missing tool is
// left out. The failure does not last, and the second OK on the same panel succeeds.
TEST_F(OperationPanelTest, AFailedStoreWithProbeToolsSaysOnlyThatItCannotBeSaved)
{
    std::vector<long> wakes;
    EXPECT_TRUE(run_panel({
        [&] {
            host::fail_operation_manager(2);
            wakes = click_and_take_wakes(panel().ok_button);
        },
        [] {
            EXPECT_TRUE(panel().IsWindowVisible());
            drv::click(panel().ok_button);
        },
    }));
    EXPECT_TRUE(wakes.empty());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Operation can\u00B4t be saved.");
    EXPECT_EQ(win32::message_boxes()[0].caption, L"Error");
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Ok\n"});
    EXPECT_EQ(live(operation->id)->new_mark, 0) << "the second OK saved";
}

// A true result means that OK ended the panel, not that something was stored. With the current id
// at -1 there is nothing to save, so no box appears and the record keeps its mark of 1.
TEST_F(OperationPanelTest, WithoutACurrentOperationOkClosesWithoutSaving)
{
    EXPECT_TRUE(run_panel({[] {
        probing_app()->operation_manager.current_id = -1;
        drv::click(panel().ok_button);
    }}));
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(live(operation->id)->new_mark, 1);
}

TEST_F(OperationPanelTest, HowTheWaitEnds)
{
    // One way for the wait to end: the step that causes it, the traces it must leave in order, and
    // what run_panel returns. The name appears in failure messages through SCOPED_TRACE.
    struct ending {
        const char* name;
        std::function<void()> step;
        std::vector<std::wstring> traces;
        bool result;
    };
    const ending endings[] = {
        {"the host aborts the wait", [] { drv::host.abort_wait(2); }, {L"---> Exit\n"}, false},
        {"no event will come", [] {}, {L"---> Exit\n"}, false},
        {"wake 3 and an unknown value only wait on; 1512 traces and waits on",
         [] {
             // Three wakes are queued at once. Only 1512 leaves a trace, so the first of the two
             // update traces stands for all three; the second comes from the post further down.
             post_wake(3);
             post_wake(7);
             post_wake(1512);
             // The idle step is played after the queued wakes have been handled. A panel still
             // visible at that point has survived all of them.
             drv::host.idle.then([] {
                 EXPECT_TRUE(panel().IsWindowVisible());
                 drv::click(panel().default_options_button);
                 EXPECT_TRUE(panel().default_options->IsWindowVisible());
                 post_wake(1512);
                 drv::host.idle.then([] {
                     // Cancel in the default options dialog hides that dialog only. The panel is
                     // still there for the OK click that follows.
                     drv::click(drv::find(*panel().default_options, IDCANCEL));
                     EXPECT_FALSE(panel().default_options->IsWindowVisible());
                     drv::click(panel().ok_button);
                 });
             });
         },
         {L"---> Update default options\n", L"---> Update default options\n", L"---> Ok\n"},
         true},
    };
    for (const ending& e : endings) {
        SCOPED_TRACE(e.name);
        // The debug output, the destroy count and the list of unselected entities grow from run to
        // run. Without these resets the second case would see the first one's traces and a count
        // of 2.
        win32::clear_debug_output();
        host::ui::reset();
        host::selection::reset();
        EXPECT_EQ(run_panel({e.step}), e.result);
        EXPECT_EQ(panel_traces(), e.traces);
        EXPECT_EQ(host::ui::function_panel_destroys(), 1);
        // Asks for the first child of the host's function panel. Null means that the tear-down
        // removed the panel's own window, whichever way the wait ended.
        EXPECT_EQ(::GetWindow(host::ui::function_panel()->m_hWnd, GW_CHILD), nullptr);
        EXPECT_FALSE(host::selection::unselected().empty()) << "every entity unselected";
    }
}

// When the host refuses the function panel, neither a wait nor a tear-down may follow: nothing was
// created, so nothing is destroyed.
TEST_F(OperationPanelTest, ARefusedFunctionPanelShowsNothing)
{
    host::ui::set_function_panel_fails(true);
    drv::host.idle.then([] { FAIL() << "no wait without a panel"; });
    EXPECT_FALSE(run_panel({}));
    EXPECT_TRUE(host::events::waits().empty());
    EXPECT_EQ(host::ui::function_panel_destroys(), 0);
    // The count of 1 proves that the failing step above was never played. Dropping it also keeps
    // it from running in a later wait.
    EXPECT_EQ(ui::drop_idle_steps(), 1u) << "the step stays unplayed";
    EXPECT_TRUE(panel_traces().empty());
}

TEST_F(OperationPanelTest, TheTearDownUnselectsEveryEntityAndClearsThePickedGeometrysMarks)
{
    // Gathered before the panel opens by walking the host's linked list, so the order of the ids
    // is the order expected from the tear-down.
    std::vector<long> every_entity;
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        every_entity.push_back(entry->e.h.id);
    const long point_id = operation->current_cycle()->geometry()->entity.cam_id;
    EXPECT_FALSE(run_panel({[&] {
        // The click clears the point's marks at once, while the wait still runs, so the log holds
        // exactly one id here.
        drv::click(panel().cancel_button);
        // Cancel cleared the marks of the cycle's point before the wait ended.
        EXPECT_EQ(host::selection::unselected(), std::vector<long>{point_id});
    }}));
    std::vector<long> unselected = host::selection::unselected();
    // The log is the point's id from Cancel followed by one id for each entity, so 10 entities
    // would give 11 entries. The check also makes sure that there is a first entry to erase.
    ASSERT_GE(unselected.size(), every_entity.size() + 1);
    unselected.erase(unselected.begin());
    EXPECT_EQ(unselected, every_entity) << "in database order";
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
}

TEST_F(OperationPanelTest, HelpOpensThePageOfTheSelectedTab)
{
    // The command template supplies both parts of the call: the quoted program becomes the file,
    // without its quotes, and the page's path takes the place of %1 inside its quotes.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    EXPECT_FALSE(run_panel({[] {
        // One run covers the three tabs, and Help leaves the panel open each time. The page names
        // below stand in tab order.
        for (int tab : {0, 1, 2}) {
            drv::select_tab(panel().tabs, tab);
            drv::click(panel().help_button);
        }
        drv::click(panel().cancel_button);
    }}));
    const std::wstring documentation = install_folder().wstring() + L"/documentation/Primary/";
    ASSERT_EQ(win32::shell_calls().size(), 3u);
    const wchar_t* pages[] = {L"section_tool_header.html", L"section_operation_panel_header.html",
                              L"section_mics_values_header.html"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(win32::shell_calls()[i].file, L"C:\\b\\browser.exe");
        EXPECT_EQ(win32::shell_calls()[i].parameters, L"\"" + documentation + pages[i] + L"\"");
    }
}

TEST_F(OperationPanelTest, ATabChangeWakesTheWaitAndShowsOnlyTheSelectedPage)
{
    std::vector<long> wakes;
    EXPECT_FALSE(run_panel({[&] {
        drv::select_tab(panel().tabs, 1);
        // Read inside the step, before the wait gets a chance to take the wake off the queue.
        wakes = queued_wakes();
        EXPECT_FALSE(tool_page().IsWindowVisible());
        EXPECT_TRUE(panel().pages[1]->IsWindowVisible());
        EXPECT_FALSE(misc_page().IsWindowVisible());
        EXPECT_EQ(panel().SendMessage(WM_PANEL_REQUEST, 32941, 0), 0);
        drv::click(panel().cancel_button);
    }}));
    EXPECT_EQ(wakes, std::vector<long>{3});
}

// The four values travel together so that one EXPECT_EQ compares them and a failure prints them
// side by side.
struct bar_state {
    bool shown;
    int max, page, position;
    bool operator==(const bar_state&) const = default;
};

// Lets the test framework print the fields instead of raw bytes. It has to be in the same
// namespace as the type to be found.
std::ostream& operator<<(std::ostream& out, const bar_state& b)
{
    return out << "{" << b.shown << ", " << b.max << ", " << b.page << ", " << b.position << "}";
}

// Reads the bar's own WS_VISIBLE bit, which does not depend on whether the parent windows are
// shown. The minimum is checked here, since bar_state has no field for it.
bar_state state_of(CScrollBar& bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    bar.GetScrollInfo(&info, SIF_ALL);
    EXPECT_EQ(info.nMin, 0);
    return {(bar.GetStyle() & WS_VISIBLE) != 0, info.nMax, static_cast<int>(info.nPage), info.nPos};
}

// A bar's max is its length in pixels, and max minus page is the part of the page that does not
// fit. At 400 x 500 the vertical bar is 500 - 68 = 432 long and the Tool page shows 420 of 533, so
// 113 are missing and the page value is 432 - 113 = 319.
TEST_F(OperationPanelTest, TheBarsFollowTheFunctionPanelAndThePageExtent)
{
    // At 96 dpi the Tool page needs 533 pixels down and the MiscValues page 300 across and 590 down.
    struct size_case {
        int width, height, tab;
        bar_state horizontal, vertical;
    };
    // The height of 120 is the exception: the bar is 52 long but 493 pixels are missing, so the
    // page value stops at 12 and max becomes 12 + 493 = 505. The last case returns to a large
    // panel to show that both bars are hidden again.
    const size_case cases[] = {
        {400, 800, 0, {false, 383, 383, 0}, {false, 732, 732, 0}},
        {400, 500, 0, {false, 383, 383, 0}, {true, 432, 319, 0}},
        {400, 120, 0, {false, 383, 383, 0}, {true, 505, 12, 0}},
        {300, 800, 2, {true, 283, 255, 0}, {false, 732, 732, 0}},
        {250, 500, 2, {true, 233, 155, 0}, {true, 432, 262, 0}},
        {400, 800, 2, {false, 383, 383, 0}, {false, 732, 732, 0}},
    };
    EXPECT_FALSE(run_panel({[&] {
        PanelDialog& shown = panel();
        for (const size_case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " tab " << c.tab);
            drv::select_tab(shown.tabs, c.tab);
            host::ui::set_function_panel_size(c.width, c.height);
            EXPECT_EQ(state_of(shown.horizontal_bar), c.horizontal);
            EXPECT_EQ(state_of(shown.vertical_bar), c.vertical);
            TabDialog& page = *shown.pages[static_cast<std::size_t>(c.tab)];
            EXPECT_EQ(CRect(rect_in_parent(page)), CRect(7, 60, c.width - 21, c.height - 20));
            // These follow from the rectangle above: 400 wide gives 379 - 7 = 372, which is 400 -
            // 28.
            EXPECT_EQ(page.visible_width, c.width - 28);
            EXPECT_EQ(page.visible_height, c.height - 80);
            EXPECT_EQ(CRect(rect_in_parent(shown.tabs)), CRect(1, 34, c.width - 14, c.height - 14));
            EXPECT_EQ(CRect(rect_in_parent(shown.vertical_bar)), CRect(c.width - 16, 54, c.width, c.height - 14));
            EXPECT_EQ(CRect(rect_in_parent(shown.horizontal_bar)), CRect(1, c.height - 16, c.width - 16, c.height));
            // The first three buttons keep their place from the left edge; only the help button
            // moves with the panel's width.
            const RECT buttons[] = {{0, 0, 34, 34}, {34, 0, 68, 34}, {68, 0, 102, 34}, {c.width - 49, 0, c.width - 15, 34}};
            const CMFCButton* shown_buttons[] = {&shown.ok_button, &shown.cancel_button, &shown.default_options_button,
                                                 &shown.help_button};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(CRect(rect_in_parent(*shown_buttons[i])), CRect(buttons[i])) << i;
        }
        // Checked after all the sizes: the space a page needs must not shrink with the panel, or
        // the missing part would be computed too small.
        EXPECT_EQ(tool_page().content_height, 533);
        EXPECT_EQ(misc_page().content_height, 590);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(OperationPanelTest, BarsScrollThePageAndAnEnlargedPanelScrollsItBack)
{
    EXPECT_FALSE(run_panel({[] {
        // The visible part is 222 x 420, so of 300 x 590 there remain 78 across and 170 down as
        // the furthest scroll positions.
        host::ui::set_function_panel_size(250, 500);  // the MiscValues page: 78 across, 170 down
        drv::select_tab(panel().tabs, 2);
        MiscValueTabDialog& page = misc_page();
        CScrollBar& vertical = panel().vertical_bar;
        // Each move starts from the position the previous one left. A line is 20 pixels, and
        // positions are held between 0 and 170: a page down from 20 stops at 170, a line up gives
        // 150, a page up from there stops at 0.
        const struct {
            int code, thumb, position;
        } moves[] = {
            {SB_LINEDOWN, 0, 20}, {SB_PAGEDOWN, 0, 170},   {SB_LINEUP, 0, 150},
            {SB_PAGEUP, 0, 0},    {SB_LINEUP, 0, 0},       {SB_THUMBTRACK, 30, 30},
            {SB_THUMBPOSITION, 170, 170}, {SB_LINEDOWN, 0, 170},
        };
        for (const auto& move : moves) {
            drv::scroll(vertical, move.code, move.thumb);
            EXPECT_EQ(page.vertical_scroll, move.position) << move.code;
            EXPECT_EQ(vertical.GetScrollPos(), move.position) << move.code;
        }
        // The codes of the bar's keyboard interface for the top, the bottom and the end move nothing.
        for (const int code : {SB_TOP, SB_BOTTOM, SB_ENDSCROLL}) {
            // Sent straight to the panel in the form a scroll bar uses, with the code in the low
            // word and the bar's handle in lParam.
            panel().SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(vertical.m_hWnd));
            EXPECT_EQ(page.vertical_scroll, 170) << code;
        }
        // The box sits at 8 on an unscrolled page, so its top is now -162: scrolling moves the
        // child windows themselves.
        EXPECT_EQ(rect_in_parent(page.post_values_box).top, 8 - 170);
        // SB_PAGEDOWN and SB_PAGERIGHT have the same value, so the vertical name works for the
        // horizontal bar.
        drv::scroll(panel().horizontal_bar, SB_PAGEDOWN);
        EXPECT_EQ(page.horizontal_scroll, 78);
        EXPECT_EQ(rect_in_parent(page.post_values_box).left, 8 - 78);

        // Now the whole page fits and the bars vanish. The offsets must return to 0 as well, since
        // the user would have no bar left to bring the hidden part back.
        host::ui::set_function_panel_size(400, 800);
        EXPECT_EQ(page.vertical_scroll, 0);
        EXPECT_EQ(page.horizontal_scroll, 0);
        EXPECT_EQ(rect_in_parent(page.post_values_box).top, 8);
        EXPECT_EQ(rect_in_parent(page.post_values_box).left, 8);
        EXPECT_FALSE(vertical.GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(panel().horizontal_bar.GetStyle() & WS_VISIBLE);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(OperationPanelTest, TheWheelScrollsOverThePageBackgroundOnly)
{
    std::vector<int> positions;
    EXPECT_FALSE(run_panel({[&] {
        host::ui::set_function_panel_size(400, 500);  // the Tool page: 113 down
        ToolTabDialog& page = tool_page();
        // Right of the detail rows' last column there is only the page.
        const POINT over_page = [&] {
            // The page is 372 wide here, so the point is at x 369, then converted to screen
            // coordinates as wheel messages need.
            POINT p{page.visible_width - 3, 60};
            ::ClientToScreen(page.m_hWnd, &p);
            return p;
        }();
        // If a child window lay under the point, the wheel would test that control and not the
        // page.
        ASSERT_EQ(::WindowFromPoint(over_page), page.m_hWnd);
        // Only the sign counts: -1 moves the page 50 down just as -120 does. The positions stop at
        // 113 and at 0, so the third step adds 13 and the seventh takes away 13.
        for (int delta : {-120, -1, -120, -120, 120, 120, 1, 120}) {
            ui::wheel(over_page, delta);
            ui::pump();
            positions.push_back(page.vertical_scroll);
        }
        // The page is at 0 by now. Had it taken the wheel from the list or the check box, it would
        // stand at 50.
        drv::wheel(page.tool_list, -120);
        positions.push_back(page.vertical_scroll);
        drv::wheel(page.force_tool_change_box, -120);
        positions.push_back(page.vertical_scroll);
        EXPECT_EQ(panel().vertical_bar.GetScrollPos(), page.vertical_scroll);
        drv::click(panel().cancel_button);
    }}));
    EXPECT_EQ(positions, (std::vector<int>{50, 100, 113, 113, 63, 13, 0, 0, 0, 0}));
}

// At the fixture's own panel size the Tool page fits, so the downward step that moves it by 50
// elsewhere must leave it at 0.
TEST_F(OperationPanelTest, TheWheelDoesNothingWhileNothingScrolls)
{
    EXPECT_FALSE(run_panel({[] {
        ToolTabDialog& page = tool_page();
        POINT p{page.visible_width - 3, 60};
        ::ClientToScreen(page.m_hWnd, &p);
        ui::wheel(p, -120);
        ui::pump();
        EXPECT_EQ(page.vertical_scroll, 0);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(OperationPanelTest, TheKindGivesTheTitleThroughOpenOperationDialog)
{
    const struct {
        // Kinds outside 0 to 3 still open a working panel, with an empty title.
        int kind;
        const wchar_t* title;
    } kinds[] = {{0, L"Cycle Probing"}, {1, L"Surface Probing"}, {2, L"Probe Setup"}, {3, L"Tool Setting/Breakage"},
                 {4, L""},             {-1, L""}};
    for (const auto& k : kinds) {
        host::ui::reset();
        // Queued before the call, because open_operation_dialog does not return until the wait has
        // ended.
        drv::host.idle.then([] { drv::click(panel().cancel_button); });
        EXPECT_FALSE(open_operation_dialog(k.kind, [] {}));
        EXPECT_EQ(probing_app()->kind, k.kind);
        EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{k.title}) << k.kind;
    }
}

TEST_F(OperationPanelTest, TheExportedParamOpensASavedOperationAndOkStoresItsEdit)
{
    operation->SetTool(probing_cam_tool(first_probe));
    ASSERT_TRUE(operation->Save());
    // The id is kept on its own, since the fixture's operation is released before the panel opens.
    const int id = operation->id;
    // m_param takes no arguments, so the operation to open is handed over in cur_op.
    cur_op = *live(id);
    host::ui::reset();
    operation.reset();

    // Cancel stores nothing.
    drv::host.idle.then([] {
        drv::type(tool_page().comment_edit, L"not kept");
        drv::leave(tool_page().comment_edit);
        drv::click(panel().cancel_button);
    });
    // The result is 0 after Cancel and after OK alike. Only the host record shows whether the edit
    // was stored.
    EXPECT_EQ(m_param(), 0);
    EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Cycle Probing"});
    EXPECT_EQ(host::get_text(live(id)->comment), L"");

    // OK stores the edit.
    drv::host.idle.then([] {
        // The second opening reads the comment afresh: the text typed before Cancel is gone.
        EXPECT_EQ(tool_page().comment_edit.GetWindowTextW(), L"");
        drv::select_row(tool_page().tool_list, 1);
        drv::type(tool_page().comment_edit, L"kept");
        drv::leave(tool_page().comment_edit);
        drv::click(panel().ok_button);
    });
    EXPECT_EQ(m_param(), 0);
    // The titles were not reset between the two openings, so the second one adds to the first.
    EXPECT_EQ(host::ui::function_panel_titles().size(), 2u);
    EXPECT_EQ(host::get_text(live(id)->comment), L"kept");
    EXPECT_EQ(record_assembly(*live(id)), second_probe);
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Cancel\n", L"---> Ok\n"}));
}

// A stored cycle whose id the control does not know is the operation's current cycle: the
// panel opens on it (it has no parameters), and OK stores it again exactly as it was stored.
TEST_F(OperationPanelTest, ACycleTheControlDoesNotKnowIsStoredAgainAsItWasThroughOk)
{
    operation->SetTool(probing_cam_tool(first_probe));
    Json::Value stored = probing::cycles_json(operation->cycles);
    const std::string unknown = R"({"id":"gone","parameters":{"x":{"value":2.5}},"plane_id":1})";
    Json::Value kept;
    ASSERT_TRUE(Json::Reader().parse(unknown, kept));
    // The known cycle moves to key 2 before key 1 is overwritten; the other order would lose it.
    stored["2"] = stored["1"];
    stored["1"] = kept;
    const std::string text = Json::FastWriter().write(stored);
    ASSERT_TRUE(operation->ReadOperationData({text.begin(), text.end()}));
    operation->modified = true;
    ASSERT_TRUE(operation->Save());
    const int id = operation->id;
    cur_op = *live(id);
    host::ui::reset();
    operation.reset();

    // The Cycle page is shown first, so OK is tested after that page has had to deal with a cycle
    // it cannot describe.
    drv::host.idle.then([] { drv::select_tab(panel().tabs, 1); });
    drv::host.idle.then([] { drv::click(panel().ok_button); });
    EXPECT_EQ(m_param(), 0);
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Ok\n"});
    probing::operation reloaded(id);
    ASSERT_TRUE(reloaded.Load());
    ASSERT_EQ(reloaded.cycles.size(), 2u);
    // Compares the whole JSON value, so the parameter x with 2.5 and the plane id must both
    // survive, although the control knows neither the cycle nor its parameters.
    EXPECT_EQ(probing::cycles_json(reloaded.cycles)["1"], kept);
    // Loading keeps the unknown cycle and records on it why it gives no output. The known cycle
    // beside it stays usable under its own key.
    EXPECT_EQ(reloaded.cycles.at(1)->output_refusal, L"the control 'Double control' has no cycle 'gone'");
    EXPECT_EQ(reloaded.cycles.at(2)->id, L"double_point");
}

// Sets up a pair of linked records, the operation and its companion. The mill_turn flag is set
// before create_operation so that the new operation is made as a pair, and the fixture's pointer
// is then moved to it. The companion's id comes from the link stored with the operation. A failed
// ASSERT in SetUp keeps the test body from running.
class MillTurnPanel : public OperationPanelTest {
protected:
    void SetUp() override
    {
        OperationPanelTest::SetUp();
        app().mill_turn = true;
        ASSERT_TRUE(manager().create_operation(0));
        operation = app().current_probing_operation();
        operation->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));
        int plane_id = -1, wcs_id = -1;
        operation->set_geometry(probing::testing::picked_point(4, 5, 6), plane_id, wcs_id);
        companion_id = probing::cam::OperationLinkId(probing::cam::ReadOperationLinkJson(operation->id), "dummy_id");
        ASSERT_NE(live(companion_id), nullptr);
    }
    int companion_id = -1;
};

TEST_F(MillTurnPanel, AnUnsavedPairIsDeletedWhenThePanelEnds)
{
    // Read before the run, because afterwards the record it names is gone.
    const int id = operation->id;
    EXPECT_FALSE(run_panel({[] { drv::click(panel().cancel_button); }}));
    EXPECT_EQ(live(id), nullptr);
    EXPECT_EQ(live(companion_id), nullptr);
    // The operation is deleted first and its companion last, so the companion's id is what remains
    // in cur_op.
    EXPECT_EQ(cur_op.op_id, companion_id) << "each record passes through cur_op";
}

// Saving the operation once is enough to keep both records. Cancel then discards only the panel's
// edits, not the pair.
TEST_F(MillTurnPanel, ASavedPairStays)
{
    operation->SetTool(probing_cam_tool(first_probe));
    ASSERT_TRUE(operation->Save());
    const int id = operation->id;
    EXPECT_FALSE(run_panel({[] { drv::click(panel().cancel_button); }}));
    EXPECT_NE(live(id), nullptr);
    EXPECT_NE(live(companion_id), nullptr);
}

}  // namespace operation_panel_test
