// The custom output editor driven through its export as a user drives it: the panel's wait,
// OK and Cancel, the list page's rows, a new output made and saved, and what OK writes.
#include "custom_output_fixture.h"

#include "probing/post/section_replacement.h"
#include "ui/toolkit/messages.h"

#include <ui_snapshot.h>

namespace {

using custom_output_fixture::CustomOutputTest;
using custom_output_fixture::heidenhain_post;
using custom_output_fixture::two_logs;
namespace drv = ui::driver;
using CustomLogPanelTest = CustomOutputTest;

// Three idle steps carry the flow, because the modal's OK and the move button are each clicked as
// a step's last action and their effect is checked in the next one. Texts read from controls are
// copied into locals, and the file is compared only after the export has returned.
TEST_F(CustomLogPanelTest, ANewOutputMadeLikeAUserIsWrittenIntoThePost)
{
    // Taken before the export runs, so the text ahead of the probing section can be compared with
    // what OK leaves there.
    const std::string before = read_file(post_file());
    std::vector<std::vector<std::wstring>> shown_rows;
    std::wstring inserted;
    EXPECT_EQ(run_export({
                  [&] {
                      EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Custom Probing Output"});
                      // The row texts are copied now because the controls belong to the panel,
                      // which is destroyed by the time the comparison runs.
                      for (const auto& row : list_page().rows)
                          shown_rows.push_back({std::wstring(row->values[0].GetWindowTextW()),
                                                std::wstring(row->values[1].GetWindowTextW()),
                                                std::wstring(row->values[2].GetWindowTextW())});
                      start_new_output();
                      // Inside a lambda a failing ASSERT leaves only this step, not the test, so
                      // the later steps and the checks below still run.
                      ASSERT_TRUE(modal().IsWindowVisible());
                      drv::type(settings_page().id_box, L"Probe");
                      drv::choose(settings_page().sequence, L"No");
                      // Row 1 is clicked before row 0, and the file is expected to hold
                      // "WorkpieceDatum,WorkpieceInspection", so the written order is not the
                      // order of the rows.
                      drv::click_cell(settings_page().categories, 1, 1);  // Workpiece Datum
                      drv::click_cell(settings_page().categories, 0, 1);  // Workpiece Inspection
                      settings_page().strategies.EnsureVisible(12, FALSE);  // the user scrolls the list
                      drv::click_cell(settings_page().strategies, 12, 1);  // Diameter Inside
                      drv::click(settings_page().add_line_button);
                      drv::click(settings_page().add_line_button);
                      // The next lines index rows 0 and 1, so a shorter list has to stop the step
                      // here.
                      ASSERT_EQ(settings_page().line_rows.size(), 2u);
                      drv::type(settings_page().line_rows[0]->text, L"; CUT {op.cut_number}");
                      drv::type(settings_page().line_rows[1]->text, L"; OP ");
                      // The menu's answer is queued before the right click that opens the menu;
                      // queued afterwards it would come too late for it.
                      drv::menus.next(drv::menu::choose_text(L"Operation ID"));
                      drv::right_click(settings_page().line_rows[1]->text, {5, 5});
                      // Lets pending messages run, so that the picked entry has reached the box
                      // before its text is read.
                      ui::pump();
                      inserted = settings_page().line_rows[1]->text.GetWindowTextW();
                      ui::snapshot(modal(), "custom_output_modal");
                      drv::click(modal().ok_button);
                  },
                  [&] {
                      EXPECT_FALSE(modal().IsWindowVisible());
                      // The new output joins at the end of the list, behind the two the post
                      // already held.
                      EXPECT_EQ(row_ids(), (std::vector<std::wstring>{L"Bore", L"Plain", L"Probe"}));
                      ui::snapshot(panel(), "custom_output_panel");
                      // Row 2 is Probe, so one move up swaps it with Plain: Bore, Plain, Probe
                      // becomes Bore, Probe, Plain.
                      drv::click(list_page().rows[2]->move_up_button);
                  },
                  [&] {
                      EXPECT_EQ(row_ids(), (std::vector<std::wstring>{L"Bore", L"Probe", L"Plain"}));
                      press_ok();
                  },
              }),
              0);
    // The list shows labels, not the stored words: WorkpieceDetection appears as DETECTION, and
    // the pair Circular_ID,PCD_ID as the single label Diameter Inside. Plain has neither
    // attribute, so its two cells are empty.
    EXPECT_EQ(shown_rows, (std::vector<std::vector<std::wstring>>{{L"Bore", L"DETECTION,INSPECTION", L"Diameter Inside"},
                                                                  {L"Plain", L"", L""}}));
    EXPECT_EQ(inserted, L"; OP {op.id}");
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Ok\n"}));
    // The comparison is exact, down to tabs and CR LF. The fixture's post indents with blanks and
    // keeps each Log on one line, so the section is laid out anew while its values stay. Bore
    // keeps both Circular_ID and PCD_ID, whereas picking Diameter Inside for Probe writes
    // Circular_ID alone.
    EXPECT_EQ(custom_log_lines(),
              "#\t<Custom_Log>\r\n"
              // The two outputs the user left alone stand as the post held them, in their new order.
              "#\t\t<Log id=\"Bore\" cycle_id=\"TCH_421\" category=\"WorkpieceDetection,WorkpieceInspection\" "
              "toolpathstrategy=\"Circular_ID,PCD_ID\">\r\n"
              "#\t\t\t<Output>\r\n"
              "#\t\t\t\t<SubString>; BORE {result.diameter}</SubString>\r\n"
              "#\t\t\t</Output>\r\n"
              "#\t\t</Log>\r\n"
              "#\t\t<Log id=\"Probe\" use_sequence_number=\"no\" category=\"WorkpieceDatum,WorkpieceInspection\" "
              "toolpathstrategy=\"Circular_ID\">\r\n"
              "#\t\t\t<Output>\r\n"
              "#\t\t\t\t<SubString>; CUT {op.cut_number}</SubString>\r\n"
              "#\t\t\t</Output>\r\n"
              "#\t\t\t<Output>\r\n"
              "#\t\t\t\t<SubString>; OP {op.id}</SubString>\r\n"
              "#\t\t\t</Output>\r\n"
              "#\t\t</Log>\r\n"
              "#\t\t<Log id=\"Plain\" use_sequence_number=\"no\">\r\n"
              "#\t\t\t<Output>\r\n"
              "#\t\t\t\t<SubString>; DONE</SubString>\r\n"
              "#\t\t\t</Output>\r\n"
              "#\t\t</Log>\r\n"
              "#\t</Custom_Log>\r\n");
    const std::string after = read_file(post_file());
    // Cuts both texts at the section's opening tag; with the fixture's post that leaves the "#
    // Post" line, which must come through unchanged.
    EXPECT_EQ(after.substr(0, after.find("#<torvane_probing")), before.substr(0, before.find("#<torvane_probing")));
    EXPECT_EQ(after.substr(after.find("#</torvane_probing>")), "#</torvane_probing>\r\nfprmt\r\n");
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
}

// Each button posts two wake messages to the panel's own thread. The step takes them off the queue
// to record their order, then posts them again so that the wait can still end.
TEST_F(CustomLogPanelTest, OkPostsThreeBeforeFourAndCancelThreeBeforeTwo)
{
    const struct {
        bool ok;
        // The expected wParam values in posting order: 3 then 4 for OK, 3 then 2 for Cancel.
        std::vector<WPARAM> wakes;
        const wchar_t* last;
    } cases[] = {{true, {3, 4}, L"---> Ok\n"}, {false, {3, 2}, L"---> Cancel\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ok);
        // The trace is compared as a whole, so the lines of the previous case must be gone first.
        win32::clear_debug_output();
        std::vector<WPARAM> wakes;
        EXPECT_EQ(run_export({[&] {
                      if (c.ok)
                          press_ok();
                      else
                          drv::click(panel().cancel_button);
                      MSG message{};
                      // The filter names wake_message at both ends, so other messages stay queued.
                      // The first peek only looks; the one in the body removes. The limit of eight
                      // keeps the loop finite should wakes keep arriving.
                      while (::PeekMessageW(&message, nullptr, wake_message, wake_message, PM_NOREMOVE) &&
                             wakes.size() < 8) {
                          ::PeekMessageW(&message, nullptr, wake_message, wake_message, PM_REMOVE);
                          wakes.push_back(message.wParam);
                      }
                      // Put back in the order they were taken; without them the panel would never
                      // learn that a button was pressed and its wait would not end.
                      for (WPARAM wake : wakes)
                          PostThreadMessageW(GetCurrentThreadId(), wake_message, wake, 0);
                  }}),
                  0);
        EXPECT_EQ(wakes, c.wakes);
        EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", c.last}));
    }
}

// Enter must not act as the modal's OK or Cancel: the focus leaves the id box while the modal
// stays visible.
TEST_F(CustomLogPanelTest, EnterInATextBoxOnlyMovesTheFocus)
{
    HWND before = nullptr, after = nullptr, id_box = nullptr;
    EXPECT_EQ(run_export({[&] {
                  start_new_output();
                  id_box = settings_page().id_box.m_hWnd;
                  drv::type(settings_page().id_box, L"X");
                  before = ::GetFocus();
                  drv::key(VK_RETURN);
                  after = ::GetFocus();
                  EXPECT_TRUE(modal().IsWindowVisible());
                  drv::click(modal().cancel_button);
                  // Queued before the click, so that a confirmation, should the panel ask for one,
                  // finds its answer waiting.
                  drv::boxes.answer(IDOK);
                  drv::click(panel().cancel_button);
              }}),
              0);
    // The windows may be gone by now, but only the handle values are compared, so none of them is
    // used as a window.
    EXPECT_EQ(before, id_box);
    EXPECT_NE(after, before);
    EXPECT_EQ(panel_traces().back(), L"---> Cancel\n");
}

// No button is pressed here: the host breaks off the wait from an idle step. The trace then holds
// the Exit line alone, without the "Update default options" line that OK and Cancel write, and the
// panel is still destroyed once.
TEST_F(CustomLogPanelTest, TheWaitEndedByTheHostExits)
{
    drv::host.idle.then([] { drv::host.abort_wait(2); });
    EXPECT_EQ(m_main_custom_log(), 0);
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Exit\n"});
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
}

// When the host refuses the panel, the export still answers 0 but starts no wait and has nothing
// to destroy.
TEST_F(CustomLogPanelTest, ARefusedFunctionPanelShowsNothing)
{
    host::ui::set_function_panel_fails(true);
    // A tripwire: idle steps run during a wait, so this one fails the test if a wait begins after
    // all.
    drv::host.idle.then([] { FAIL() << "no wait without a panel"; });
    EXPECT_EQ(m_main_custom_log(), 0);
    EXPECT_TRUE(host::events::waits().empty());
    EXPECT_EQ(host::ui::function_panel_destroys(), 0);
    // Counts the tripwire as still queued and also drops it, so that it cannot fire in a later
    // test.
    EXPECT_EQ(ui::drop_idle_steps(), 1u) << "the step stays unplayed";
}

// The working list is shortened behind the page's back, from Bore and Plain to Bore. The page can
// show one row only if the wake makes it read the list again.
TEST_F(CustomLogPanelTest, TheChildClosedWakeReinitialisesTheShownPage)
{
    EXPECT_EQ(run_export({[] {
                              probing_app()->custom_logs.pop_back();
                              // Posted rather than handled at once, so the effect can be checked
                              // only in the next step, after the wait has taken the message.
                              PostThreadMessageW(GetCurrentThreadId(), wake_message, toolkit::wake_child_closed, 0);
                          },
                          [] {
                              EXPECT_EQ(row_ids(), std::vector<std::wstring>{L"Bore"});
                              // The page now counts as changed, which is why the Cancel below
                              // needs an answer for its confirmation.
                              EXPECT_TRUE(list_page().changed);
                              drv::boxes.answer(IDOK);
                              drv::click(panel().cancel_button);
                          }}),
              0);
}

// Each case makes one change, refuses the confirmation once and then accepts it. The post must
// stay unwritten throughout, as every case starts from the same two outputs.
TEST_F(CustomLogPanelTest, CancelAsksOnlyAfterADeleteAMoveOrASave)
{
    const struct {
        const char* name;
        std::function<void()> change;
        bool asks;
    } cases[] = {
        {"nothing", [] {}, false},
        {"delete", [] { drv::click(list_page().rows[0]->delete_button); }, true},
        {"move", [] { drv::click(list_page().rows[0]->move_up_button); }, true},
        {"save",
         [] {
             // The modal's OK is pressed without editing anything: saving alone counts as a
             // change.
             drv::click(list_page().rows[1]->edit_button);
             drv::click(modal().ok_button);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win32::clear_message_boxes();
        win32::clear_debug_output();
        bool kept_open = false;
        std::vector<std::function<void()>> steps = {[&] { c.change(); },
                                                     [&] {
                                                         drv::boxes.answer(IDCANCEL);
                                                         drv::click(panel().cancel_button);
                                                     }};
        // Without a question the export ends in the second step, so a third would stay queued.
        // With one, IDCANCEL must have kept the panel open for this step to find.
        if (c.asks)
            steps.push_back([&] {
                kept_open = panel().IsWindowVisible();
                drv::boxes.answer(IDOK);
                drv::click(panel().cancel_button);
            });
        EXPECT_EQ(run_export(steps), 0);
        // One box for the refused Cancel and one for the accepted, or none at all.
        EXPECT_EQ(drv::boxes.shown().size(), c.asks ? 2u : 0u);
        if (c.asks) {
            EXPECT_TRUE(kept_open);
            EXPECT_EQ(drv::boxes.shown()[0].text,
                      L"Changes where made, are you sure that you want to continue without saving?");
            EXPECT_EQ(drv::boxes.shown()[0].caption, L"Confirmation");
            EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));
        }
        EXPECT_EQ(panel_traces().back(), L"---> Cancel\n");
        // This matters most after the delete, which removed Bore from the working list but must
        // not reach the file.
        EXPECT_NE(read_file(post_file()).find("<Log id=\"Bore\""), std::string::npos) << "nothing written";
    }
}

// The post is spoiled only after the panel has opened and a row is deleted, so loading succeeds
// and OK is what fails. The panel must stay open with the deletion still in its list.
TEST_F(CustomLogPanelTest, AFailedWriteKeepsThePanelAndTheWorkingList)
{
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        // The box text expected first, or null where this test does not check one.
        const wchar_t* box;
    } cases[] = {
        {"no section", [](const std::filesystem::path& post) { std::ofstream(post, std::ios::binary) << "G0\n"; },
         L"The selected post processor does not support probing"},
        {"write fails",
         [](const std::filesystem::path&) {
             // The writer is a replaceable function, so a failed write can be played without
             // touching the disk.
             probing::write_post_file = [](const std::wstring&, const std::string&) { return false; };
         },
         nullptr},
    };
    const probing::post_file_writer saved = probing::write_post_file;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh post, since the first one leaves "G0" in place of the whole
        // file.
        use_machine_with_post(heidenhain_post(two_logs));
        win32::clear_message_boxes();
        win32::clear_debug_output();
        std::string spoiled;
        bool kept_open = false;
        std::vector<std::wstring> kept_rows;
        EXPECT_EQ(run_export({[&] {
                                  drv::click(list_page().rows[0]->delete_button);
                                  c.spoil(post_file());
                                  // Read after spoiling: "G0" in the first case, the full post in
                                  // the second. OK must leave either as it is.
                                  spoiled = read_file(post_file());
                                  press_ok();
                              },
                              [&] {
                                  kept_open = panel().IsWindowVisible();
                                  kept_rows = row_ids();
                                  drv::boxes.answer(IDOK);
                                  drv::click(panel().cancel_button);
                              }}),
                  0);
        // Restored before the checks, because the ASSERT below can leave the test early and would
        // hand the failing writer to later tests.
        probing::write_post_file = saved;
        EXPECT_TRUE(kept_open);
        EXPECT_EQ(kept_rows, std::vector<std::wstring>{L"Plain"});
        ASSERT_GE(drv::boxes.shown().size(), 1u);
        if (c.box) {
            EXPECT_EQ(drv::boxes.shown()[0].text, c.box);
        }
        EXPECT_EQ(read_file(post_file()), spoiled);
        EXPECT_EQ(panel_traces().back(), L"---> Cancel\n");
    }
}

// The panel and the modal each open a page of their own. Nothing is saved, so the last Cancel
// needs no queued answer.
TEST_F(CustomLogPanelTest, HelpOpensTheEditorsTopic)
{
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    EXPECT_EQ(run_export({[] {
                  drv::click(panel().help_button);
                  drv::click(list_page().rows[0]->edit_button);
                  drv::click(modal().help_button);
                  drv::click(modal().cancel_button);
                  drv::click(panel().cancel_button);
              }}),
              0);
    const std::wstring documentation = install_folder().wstring() + L"/documentation/CustomOutput/";
    // Guards the two indexed reads below and shows that each Help click made exactly one shell
    // call.
    ASSERT_EQ(win32::shell_calls().size(), 2u);
    EXPECT_EQ(win32::shell_calls()[0].parameters,
              L"\"" + documentation + L"section_create_edit_custom_outputs_header.html\"");
    EXPECT_EQ(win32::shell_calls()[1].parameters,
              L"\"" + documentation + L"section_configuration_of_custom_outputs_header.html\"");
}

}  // namespace
