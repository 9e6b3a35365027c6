// The measurement report panel through its export: the data page's rows, loading a machine
// result file through the load dialog, deleting, OK, Cancel, help and the wait's endings.
#include "report_panel_fixture.h"

#include "app/folders.h"
#include "utility/text.h"

#include <afxdlgs.h>

#include <torvane/data_store.h>

namespace {

using drv_report = ReportPanelTest;

// The first step ends by accepting a loaded set, which closes this opening and makes the export
// open a second panel; the second step then plays on that new panel. Both openings happen inside
// the one run_export() call.
TEST_F(drv_report, LoadingAFileStoresTheNamedSetAndReopensThePanelWithTwoRows)
{
    const std::wstring first = store_set("First", std::to_string(cycle_op) + " 1 2 1 0.5\n");
    // The tool line stands between two lines of cycle_op, so a count of 2 and the order of the
    // data entries show that it is skipped without ending the read.
    const std::wstring results = write_file("machine.txt", std::to_string(cycle_op) + " 1 2 1 -0.0125 0.05 -0.05\n" +
                                                               std::to_string(tool_op) + " 1 0.3\n" +
                                                               std::to_string(cycle_op) + " 2 0.01 -0.02 0.03 0.1 -0.1\n");
    // File times count 100 ns units from 1601, Unix time counts seconds from 1970. Adding
    // 11644473600 s bridges the two epochs and the factor 10000000 turns seconds into units;
    // 1772600767 is 4 March 2026, 05:06:07 UTC, the date expected in the second row.
    win32::set_file_times(results, win32::file_times{0, (1772600767ull + 11644473600ull) * 10000000ull});
    win32::set_local_time(std::nullopt);
    // The expected date text is in UTC, so another zone would shift it by its offset. tzset()
    // makes the C library take up the changed variable, here and again after the unsetenv().
    setenv("TZ", "UTC", 1);
    tzset();
    // The steps write into these locals by reference. That holds because they are played while
    // run_export() is still on the stack, and the results can be checked after it returns.
    std::vector<std::vector<std::wstring>> first_rows, second_rows;
    std::vector<std::wstring> boxes_after_empty_ok, boxes_after_cue_ok;
    win32::set_deterministic_guids(true);
    run_export({
        [&] {
            EXPECT_EQ(panel().tabs.GetCurSel(), 0);
            EXPECT_TRUE(data_page().IsWindowVisible());
            first_rows = row_texts();
            report_drv::click(data_page().load_button);
            EXPECT_TRUE(load_dialog().IsWindowVisible());
            EXPECT_EQ(load_dialog().name_edit.GetWindowTextW(), L"File name");
            // Neither a file nor a name has been given yet, and the single box expected is the one
            // about the file, so the file is checked before the name.
            report_drv::click(load_dialog().ok_button);
            boxes_after_empty_ok = box_texts();
            // The answer for the file dialog has to be queued before the click that opens it, as
            // the dialog runs within that click.
            report_drv::files.next(results);
            report_drv::click(load_dialog().file_button);
            ui::snapshot(load_dialog(), "load_measurement_results_dialog");
            // OK and Cancel stand below the name edit: the template's 81 units in its own font.
            CRect edit, ok, cancel;
            load_dialog().name_edit.GetWindowRect(&edit);
            load_dialog().ok_button.GetWindowRect(&ok);
            load_dialog().cancel_button.GetWindowRect(&cancel);
            EXPECT_GE(ok.top, edit.bottom);
            EXPECT_GE(cancel.top, edit.bottom);
            // Drops the missing file box, so that boxes_after_cue_ok holds just what the next OK
            // raises.
            win32::clear_message_boxes();
            // The name edit still shows its cue text "File name". OK has to take that as no name,
            // although the edit isn't empty.
            report_drv::click(load_dialog().ok_button);
            boxes_after_cue_ok = box_texts();
            report_drv::type(load_dialog().name_edit, L"Bore check");
            report_drv::click(load_dialog().ok_button);
        },
        [&] {
            second_rows = row_texts();
            ui::snapshot(panel(), "measurement_report_data_page");
            report_drv::click(panel().ok_button);
        },
    });
    unsetenv("TZ");
    tzset();
    ASSERT_EQ(first_rows.size(), 1u);
    EXPECT_EQ(first_rows[0][0], L"First");
    EXPECT_EQ(first_rows[0][2], L"1");
    EXPECT_EQ(boxes_after_empty_ok, std::vector<std::wstring>{L"Missing file: No file loaded"});
    EXPECT_EQ(boxes_after_cue_ok, std::vector<std::wstring>{L"Missing name: No file name added"});
    // One title per opening: the same title twice shows that the panel was opened again after the
    // set was accepted.
    EXPECT_EQ(host::ui::function_panel_titles(), (std::vector<std::wstring>{L"Probing Inspect", L"Probing Inspect"}));
    // An ASSERT, because the next check indexes the second row and would read past the end of a
    // shorter list.
    ASSERT_EQ(second_rows.size(), 2u);
    EXPECT_EQ(second_rows[1], (std::vector<std::wstring>{L"Bore check", L"04-03-2026 05:06:07", L"2"}))
        << "the tool-setting line is no result of a probing operation";
    // "Ok" comes from the first opening, ended by the accepted set; the other two lines come from
    // OK in the second. The Cancel test expects the same pair, so these traces don't tell OK and
    // Cancel apart.
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Ok\n", L"---> Update default options\n",
                                                         L"---> Cancel\n"}));
    ASSERT_EQ(afx::file_dialogs().size(), 1u);
    EXPECT_EQ(afx::file_dialogs()[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST));
    EXPECT_EQ(afx::file_dialogs()[0].filter,
              L"Text Files (*.txt)|*.TXT|Header Files (*.h)|*.H|Out Files (*.out)|*.OUT|CSV Files (*.csv)|*.CSV|"
              L"DAT Files (*.dat)|*.DAT|All File Types (*.txt;*.h;*.out;*.csv;*.dat)|*.TXT;*.H;*.OUT;*.CSV;*.DAT|");

    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], first);
    // The list is one text in which each key is followed by a bar, the last one included. A new
    // key goes to the end, after those already listed.
    EXPECT_EQ(stored_text(list_key), first + L"|" + keys[1] + L"|");
    Json::Value set;
    ASSERT_TRUE(probing::measurement_results::read_result_set(keys[1], set));
    EXPECT_EQ(set["header"]["name"].asString(), "Bore check");
    EXPECT_EQ(set["header"]["GUID"].asString(), utility::to_utf8(keys[1]));
    ASSERT_EQ(set["data"].size(), 2u);
    EXPECT_EQ(set["data"][0]["strategy"], 2);
    EXPECT_EQ(set["data"][1]["strategy"], 15);
    // Both result lines belong to cycle_op, so two data entries share a single global entry.
    ASSERT_EQ(set["global"].size(), 1u);
    EXPECT_EQ(set["global"][0]["op_id"], cycle_op);
    // The stored text must be exactly what styled_text() makes of the set read back from it, so
    // reading and writing again changes nothing.
    EXPECT_EQ(utility::to_utf8(stored_text(keys[1])), probing::measurement_results::styled_text(set));
}

// Deleting takes the key out of the list and leaves the set's own text under its key, so the two
// are checked separately.
TEST_F(drv_report, DeletingARowAndOkLeavesTheListWithoutItAndTheTextStored)
{
    const std::wstring first = store_set("First", "1 1\n");
    const std::wstring second = store_set("Second", "1 1\n");
    std::wstring second_text;
    std::size_t rows_after_delete = 0;
    run_export({
        [&] {
            second_text = stored_text(second);  // as annotated when the panel opened
            // The click is the last act of this step; the rows are counted in the next one, once
            // the handling of the delete is over.
            report_drv::click(data_page().rows.at(1)->delete_button);
        },
        [&] {
            rows_after_delete = data_page().rows.size();
            report_drv::click(panel().ok_button);
        },
    });
    EXPECT_EQ(rows_after_delete, 1u);
    EXPECT_EQ(stored_text(list_key), first + L"|");
    EXPECT_EQ(stored_text(second), second_text);
    // OK keeps the changes and therefore asks nothing, unlike Cancel after a change.
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(drv_report, CancelAsksAndWritesBackTheListAsItWasWhenThePanelOpened)
{
    const std::wstring first = store_set("First", "1 1\n");
    const std::wstring second = store_set("Second", "1 1\n");
    // Taken before the panel opens, since opening may touch the document. Bytes are compared, not
    // text, so the list has to come back unchanged in its stored form too.
    const auto list_before = stored_bytes(list_key);
    // One answer for each click on Cancel below: the first refuses and keeps the panel, the second
    // confirms and closes it.
    win32::script_message_box_answers({IDCANCEL, IDOK});
    std::size_t rows_after_refused_cancel = 0;
    run_export({
        [&] { report_drv::click(data_page().rows.at(0)->delete_button); },
        [&] {
            report_drv::click(panel().cancel_button);
            // Read between the two clicks: the refused Cancel must neither close the panel nor
            // bring the deleted row back.
            rows_after_refused_cancel = data_page().rows.size();
            report_drv::click(panel().cancel_button);
        },
    });
    EXPECT_EQ(rows_after_refused_cancel, 1u) << "the question answered Cancel keeps the panel";
    const std::wstring question =
        L"Confirmation: Changes where made, are you sure that you want to continue without saving?";
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{question, question}));
    EXPECT_EQ(stored_bytes(list_key), list_before);
    // Two clicks on Cancel but one pair of lines: the refused one leaves no trace.
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

// The first opening sees a listed set, then the list is emptied behind the panel's back. If the
// list kept for Cancel survived from one opening to the next, the second run would write the
// earlier key back.
TEST_F(drv_report, CancelOnAnEmptyListWritesBackWhatThisDocumentHeldNotAnEarlierOpening)
{
    store_set("Earlier", "1 1\n");
    run_export({[&] { report_drv::click(panel().ok_button); }});
    store_text(list_key, L"");
    run_export({[&] { report_drv::click(panel().cancel_button); }});
    EXPECT_EQ(stored_text(list_key), L"") << "the earlier opening's set stays deleted";
}

TEST_F(drv_report, TheWaitEndingOtherwiseClosesThePagesAndWritesBack)
{
    const std::wstring first = store_set("First", "1 1\n");
    run_export({[&] {
        report_drv::click(data_page().rows.at(0)->delete_button);
        // Ends the wait without a button of the panel. The deletion made just before must be
        // undone as with Cancel, but without a question, and the trace is a single "Exit".
        report_drv::host.abort_wait(5);
    }});
    EXPECT_EQ(stored_text(list_key), first + L"|");
    EXPECT_EQ(panel_traces(), std::vector<std::wstring>{L"---> Exit\n"});
    // Exactly one destroy, so the closing path must not take the panel down twice.
    EXPECT_EQ(host::ui::function_panel_destroys(), 1);
}

TEST_F(drv_report, OkWithTheFocusInAFieldMovesTheFocusAndKeepsThePanelOpen)
{
    bool open_after = false;
    run_export({[&] {
        report_drv::click(data_page().load_button);
        report_drv::click(load_dialog().cancel_button);
        EXPECT_FALSE(load_dialog().IsWindowVisible());
        // Puts the focus on a control of the data page before the command is sent. The command
        // goes straight to the panel, so the focus is still there when it arrives.
        data_page().load_button.SetFocus();
        panel().SendMessage(WM_COMMAND, 4, 0);
        // Checks the window and the closed flag, since a panel could be marked as closed while its
        // window still shows.
        open_after = panel().IsWindowVisible() && !panel().closed;
        report_drv::click(panel().ok_button);
    }});
    EXPECT_TRUE(open_after);
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

TEST_F(drv_report, HelpOpensTheTopicOfTheSelectedPageAsOneArgument)
{
    // The open command registered for HTML files. Its quoted %1 is the place of the topic path, so
    // a path with blanks stays one argument; the program's own path is not part of the expected
    // parameters.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    std::vector<std::wstring> opened;
    run_export({[&] {
        host::ui::set_function_panel_size(900, 600);  // every tab in view
        const char* const titles[] = {"Measurement Results", "Measurement Display", "Measurement Report Generation",
                                      "Report view"};
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(panel().pages[static_cast<std::size_t>(index)]->title,
                      utility::to_wstring(titles[index], CP_UTF8));
            report_drv::select_tab(panel().tabs, index);
            // Cleared for each page, so that exactly one call must come from this click.
            win32::clear_shell_calls();
            report_drv::click(panel().help_button);
            // A failed ASSERT leaves this lambda and not the test; the size check after
            // run_export() stops the test before opened is indexed.
            ASSERT_EQ(win32::shell_calls().size(), 1u);
            opened.push_back(win32::shell_calls()[0].parameters);
        }
        report_drv::click(panel().ok_button);
    }});
    ASSERT_EQ(opened.size(), 4u);
    // The pages and topics run in step: page 0 opens topic 25 and page 3 topic 28, hence the index
    // topic - 25.
    for (int topic = 25; topic <= 28; ++topic)
        EXPECT_EQ(opened[static_cast<std::size_t>(topic - 25)], L"\"" + probing::help_topic_path(topic) + L"\"");
    EXPECT_NE(opened[3].find(L"/documentation/Inspect/section_report_view_header.html"), std::wstring::npos);
}

TEST_F(drv_report, WithoutADataHandlerAnAcceptedSetIsNotStoredAndSaysSo)
{
    const std::wstring first = store_set("First", "1 1\n");
    // Gives the variable its type; the value compared at the end is the one taken inside the step.
    auto before = host::data_store();
    const std::wstring results = write_file("machine.txt", "1 1\n");
    bool reopened = false;
    run_export({[&] {
        before = host::data_store();  // the sets as annotated when the panel opened
        report_drv::click(data_page().load_button);
        report_drv::files.next(results);
        report_drv::click(load_dialog().file_button);
        report_drv::type(load_dialog().name_edit, L"Named");
        // The refusal spans just this click, so the panel opens and later closes with the data
        // handler available.
        host::refuse_data_handler(true);
        report_drv::click(load_dialog().ok_button);
        host::refuse_data_handler(false);
        EXPECT_FALSE(load_dialog().loaded_set().isNull()) << "the set stays loaded";
        report_drv::click(panel().ok_button);
    }, [&] { reopened = true; }});
    EXPECT_FALSE(reopened);
    // The failed store doesn't reopen the panel, so the second step is never reached and is still
    // in the queue.
    EXPECT_EQ(ui::drop_idle_steps(), 1u) << "the second step stays unplayed";
    EXPECT_EQ(host::ui::function_panel_titles().size(), 1u);
    // Compares the whole store, which covers the list as well as the texts of the sets.
    EXPECT_EQ(host::data_store(), before);
    EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Torvane Probing: The result set could not be stored in the document."});
}

TEST_F(drv_report, OverwriteListsOnlyTheNewSetAndKeepsTheEarlierTexts)
{
    const std::wstring first = store_set("First", "1 1\n");
    std::wstring first_text;
    const std::wstring results = write_file("machine.txt", "");
    std::size_t rows = 0;
    std::wstring count;
    run_export({[&] {
        first_text = stored_text(first);  // as annotated when the panel opened
        report_drv::click(data_page().load_button);
        report_drv::files.next(results);
        report_drv::click(load_dialog().file_button);
        // Entry 1 makes the new set replace the listed ones, where the untouched choice in the
        // first test appended it.
        report_drv::choose(load_dialog().option_choice, 1);
        // A single blank is accepted as a name: it differs from the cue text, and the second step
        // is reached.
        report_drv::type(load_dialog().name_edit, L" ");
        report_drv::click(load_dialog().ok_button);
    }, [&] {
        rows = data_page().rows.size();
        count = data_page().rows.at(0)->count_value.GetWindowTextW();
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(count, L"0") << "an empty file";
    // Overwriting replaces the list, not the sets: the first set drops out of it while its text
    // stays under its own key.
    EXPECT_EQ(stored_text(first), first_text);
    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(keys[0], first);
}

}  // namespace
