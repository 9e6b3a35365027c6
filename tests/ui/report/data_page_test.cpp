// The data page and its load dialog: stored sets that do not read, files the dialog refuses,
// rows and their positions, the dialog's name edit, choice and sizes.
#include "report_panel_fixture.h"

#include "utility/text.h"

#include <torvane/data_store.h>

namespace {

using data_page_test = ReportPanelTest;

// Placed in the key list with nothing stored under it, so it occupies a position there without
// getting a row.
const std::wstring unread_key = L"{000000AA-0000-0000-0000-000000000001}";

TEST_F(data_page_test, StoredTextsThatDoNotReadAreListedNowhereAndStayAsTheyAre)
{
    // The brackets balance, so nothing but the depth can make this text fail.
    const std::wstring nested = L"{\"a\":" + std::wstring(1100, L'[') + std::wstring(1100, L']') + L"}";
    const std::vector<std::wstring> texts = {
        L"[{\"header\": {}}]",                       // an array
        L"{\"header\": {\"name\": \"cut",            // truncated
        L"{\"header\": {}} and more",                // followed by other text
        nested,                                      // nested beyond the parser's limit
        L"{\"header\": 7, \"data\": {\"a\": 1}}",    // reads: "data" an object
        L"{\"data\": [7, {\"op_id\": \"12\", \"attributes\": []}]}",  // reads: no header, odd entries
        L"{\"header\": {\"name\": \"M\u00fcller \u6e2c\u5b9a\", \"date\": 5}}",  // reads: a name outside ASCII
    };
    // These two come first, which shifts the texts by two: keys[i + 2] holds texts[i]. The array
    // is keys[2], the truncated text keys[3], the object "data" keys[6], the odd entries keys[7]
    // and the name outside ASCII keys[8].
    std::vector<std::wstring> keys = {L"", L"{000000AB-0000-0000-0000-000000000001}"};  // empty, nothing stored
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Pads the index to two digits, so that the last group has the twelve digits a GUID needs.
        keys.push_back(L"{000000AC-0000-0000-0000-0000000000" + std::wstring(i < 10 ? L"0" : L"") + std::to_wstring(i) + L"}");
        store_text(keys.back(), texts[i]);
    }
    probing::measurement_results::store_result_set_keys(keys);
    // Taken after the keys and texts are stored. It lives outside the loop, so the second pass is
    // measured against the same starting state as the first.
    auto expected = host::data_store();
    // The Cancel pass works on what the OK pass left behind, so sets that were already rewritten
    // have to read and count the same once more.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        std::vector<std::vector<std::wstring>> rows;
        run_export({[&] {
            rows = row_texts();
            // The two buttons need a common type for the conditional expression, which the cast to
            // CWnd provides.
            report_drv::click(cancel ? static_cast<CWnd&>(panel().cancel_button) : panel().ok_button);
        }});
        // The display page reads the array and the text followed by other text from the part
        // between their first "{" and last "}" and writes them back as sets of no entries, and
        // writes back the sets that read in its styled form, losing nothing; every other text
        // stays as it was.
        ASSERT_EQ(rows.size(), 5u);
        // Nine keys give five rows, in key order: keys 2, 4, 6, 7 and 8. The array and the text
        // with a tail count 0 entries, the object "data" counts its one member, and the odd
        // entries count 2.
        EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"", L" ", L"0"}));
        EXPECT_EQ(rows[1], (std::vector<std::wstring>{L"", L" ", L"0"}));
        EXPECT_EQ(rows[2], (std::vector<std::wstring>{L"", L" ", L"1"})) << "\"data\" an object counts its members";
        EXPECT_EQ(rows[3], (std::vector<std::wstring>{L"", L" ", L"2"}));
        EXPECT_EQ(rows[4], (std::vector<std::wstring>{L"M\u00fcller \u6e2c\u5b9a", L" ", L"0"}));
        EXPECT_NE(win32::debug_output().find(L"listed result sets cannot be read; they stay unchanged in the document\n"),
                  std::wstring::npos);
        auto now = host::data_store();
        Json::Value odd;
        ASSERT_TRUE(probing::measurement_results::read_result_set(keys[7], odd));
        // The bare 7 is no proper entry, yet it is kept in its place instead of being dropped, so
        // the count stays at 2.
        EXPECT_EQ(odd["data"].size(), 2u);
        EXPECT_EQ(odd["data"][0], 7);
        EXPECT_EQ(odd["data"][1]["op_id"], "12");
        // Its operation is no longer in the document: named so in attributes of its own.
        EXPECT_EQ(odd["data"][1]["attributes"]["name"], "Operation deleted");
        // The display page, hidden at the opening, stores every set that reads back with its
        // pop-up places: the set whose "data" is an object comes back in the styled form.
        Json::Value object_data;
        ASSERT_TRUE(probing::measurement_results::read_result_set(keys[6], object_data));
        EXPECT_EQ(object_data["data"]["a"], 1);
        EXPECT_EQ(object_data["header"], 7);
        // The rewritten sets are taken out of both maps, and the rest has to match exactly. In the
        // second pass they are already gone from the expected map, where erasing again does
        // nothing.
        for (const std::size_t rewritten :
             {std::size_t{2}, std::size_t{4}, std::size_t{6}, std::size_t{7}, std::size_t{8}}) {
            now.erase(host::key_of(utility::guid_from_string(keys[rewritten])));
            expected.erase(host::key_of(utility::guid_from_string(keys[rewritten])));
        }
        EXPECT_EQ(now, expected) << "the list and every other stored text as they were";
        EXPECT_FALSE(stored(keys[1]));
        // Cleared so that the second pass has to write the message itself.
        win32::clear_debug_output();
    }
}

// Three failures in a row follow one good file: a file that is gone, a folder with a file's name,
// and a file whose reading breaks off. Each should bring its own box and leave the two loaded
// entries alone.
TEST_F(data_page_test, TheDialogRefusesFilesItCannotReadAndKeepsTheSetLoadedBefore)
{
    const std::string op = std::to_string(cycle_op);
    const std::wstring good = write_file("good.txt", op + " 1\n" + op + " 2\n");
    const std::wstring gone = write_file("gone.txt", "1 1\n");
    std::filesystem::create_directories(folder / "folder.txt");
    const std::wstring folder_path = (folder / "folder.txt").wstring();
    const std::wstring cut = write_file("cut.txt", "1 1\n");
    const auto before = host::data_store();
    std::vector<std::wstring> boxes;
    std::vector<std::size_t> entries;
    run_export({[&] {
        report_drv::click(data_page().load_button);
        report_drv::files.next(good);
        report_drv::click(load_dialog().file_button);
        // Removed just before the dialog is given its path, so opening it fails.
        std::filesystem::remove(gone);
        for (const std::wstring& path : {gone, folder_path, cut}) {
            win32::clear_message_boxes();
            // The reader is replaced for the last path alone; the first two fail in the real one.
            // The file itself exists, so the box speaks of reading and not of opening.
            if (path == cut)
                probing::measurement_results::read_result_file_bytes = [](const std::wstring&, std::string&) {
                    return probing::measurement_results::file_read::not_read;
                };
            report_drv::files.next(path);
            report_drv::click(load_dialog().file_button);
            for (const auto& box : win32::message_boxes())
                boxes.push_back(box.text);
            // Counted after each refusal: 2, 2, 2 means the good set was still loaded every time.
            entries.push_back(load_dialog().loaded_set()["data"].size());
        }
        report_drv::click(load_dialog().cancel_button);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(boxes, (std::vector<std::wstring>{L"The measurement result file '" + gone + L"' cannot be opened.",
                                                L"The measurement result file '" + folder_path + L"' cannot be opened.",
                                                L"The measurement result file '" + cut + L"' cannot be read to its end."}));
    EXPECT_EQ(entries, (std::vector<std::size_t>{2, 2, 2}));
    EXPECT_EQ(host::data_store(), before);
}

// A row's number and its position in the key list differ once a key has no row. The list holds
// First at 0, the unread key at 1 and Third at 2, so row 1 carries position 2; deleting by row
// number would remove the unread key instead.
TEST_F(data_page_test, ARowDeletesTheGuidAtItsListPosition)
{
    const std::wstring first = store_set("First", "1 1\n");
    std::vector<std::wstring> keys;
    probing::measurement_results::load_result_set_keys(keys);
    keys.push_back(unread_key);
    probing::measurement_results::store_result_set_keys(keys);
    const std::wstring third = store_set("Third", "1 1\n");
    std::vector<int> positions;
    run_export({[&] {
        for (const auto& row : data_page().rows)
            positions.push_back(row->position);
        report_drv::click(data_page().rows.at(1)->delete_button);
    }, [&] { report_drv::click(panel().ok_button); }});
    EXPECT_EQ(positions, (std::vector<int>{0, 2}));
    // Each key in the stored list is followed by a bar, the last one too.
    EXPECT_EQ(stored_text(list_key), first + L"|" + unread_key + L"|");
}

TEST_F(data_page_test, ADeletePositionOutsideTheListRemovesNothing)
{
    const std::wstring first = store_set("First", "1 1\n");
    run_export({[&] {
        // The list has position 0 alone. 5 lies past its end, and -1 checks that the position is
        // treated as signed and tested against both ends.
        data_page().SendMessage(toolkit::WM_DELETE_RESULT_SET, 1, 5);
        data_page().SendMessage(toolkit::WM_DELETE_RESULT_SET, 1, -1);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(stored_text(list_key), first + L"|");
}

TEST_F(data_page_test, TheNameEditShowsItsCueTextOnlyWhileEmptyAndUnfocused)
{
    std::vector<std::wstring> texts;
    run_export({[&] {
        report_drv::click(data_page().load_button);
        texts.push_back(load_dialog().name_edit.GetWindowTextW());
        // The click gives the edit the focus, which takes the cue text away; leaving it empty
        // brings the cue back.
        report_drv::click(load_dialog().name_edit);
        texts.push_back(load_dialog().name_edit.GetWindowTextW());
        report_drv::leave(load_dialog().name_edit);
        texts.push_back(load_dialog().name_edit.GetWindowTextW());
        report_drv::type(load_dialog().name_edit, L"kept");
        texts.push_back(load_dialog().name_edit.GetWindowTextW());
        report_drv::click(load_dialog().cancel_button);
        report_drv::click(data_page().load_button);
        // The dialog was cancelled with "kept" in the edit, and a new opening starts with the cue
        // again.
        texts.push_back(load_dialog().name_edit.GetWindowTextW());
        report_drv::click(load_dialog().cancel_button);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"File name", L"", L"File name", L"kept", L"File name"}));
}

TEST_F(data_page_test, ASecondFileReplacesTheFirstAndACancelledDialogKeepsIt)
{
    const std::string op = std::to_string(cycle_op);
    const std::wstring one = write_file("one.txt", op + " 1\n");
    // The ending in capitals has to be accepted as well. The first and last lines are the same and
    // still count as two entries, so the file gives 3.
    const std::wstring three = write_file("three.TXT", op + " 1\n" + op + " 2\n" + op + " 1\n");
    std::vector<std::size_t> counts;
    std::wstring option_texts;
    run_export({[&] {
        report_drv::click(data_page().load_button);
        EXPECT_EQ(::GetFocus(), load_dialog().file_button.m_hWnd);
        EXPECT_EQ(load_dialog().option_choice.GetCount(), 2);
        for (int i = 0; i < 2; ++i) {
            std::wstring text;
            load_dialog().option_choice.GetLBText(i, text);
            option_texts += text + L";";
        }
        report_drv::files.next(one);
        report_drv::click(load_dialog().file_button);
        counts.push_back(load_dialog().loaded_set()["data"].size());
        report_drv::files.next(three);
        report_drv::click(load_dialog().file_button);
        counts.push_back(load_dialog().loaded_set()["data"].size());
        // Closing the file chooser without a file leaves the loaded set alone, hence the second 3.
        report_drv::files.next(report_drv::cancel);
        report_drv::click(load_dialog().file_button);
        counts.push_back(load_dialog().loaded_set()["data"].size());
        report_drv::click(load_dialog().cancel_button);
        report_drv::click(data_page().load_button);
        // A reopened dialog has no set at all. The 99 makes a set that is present but empty differ
        // from that, where its size would also be 0.
        counts.push_back(load_dialog().loaded_set().isNull() ? 0 : 99);
        report_drv::click(load_dialog().cancel_button);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 3, 3, 0}));
    EXPECT_EQ(option_texts, L"Append;Overwrite;");
}

TEST_F(data_page_test, TheDialogKeepsItsSmallestSizeAndPlacesItsControls)
{
    MINMAXINFO limits{};
    std::wstring title;
    CRect ok, cancel, name;
    run_export({[&] {
        report_drv::click(data_page().load_button);
        title = load_dialog().GetWindowTextW();
        // Asks the dialog directly for its limits; the structure starts zeroed, so the sizes
        // checked below were filled in by the dialog.
        load_dialog().SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        // Larger than the smallest size of 316 by 200, so the dialog takes the size and has to
        // move its buttons.
        report_drv::resize(load_dialog(), 500, 300);
        CRect client;
        load_dialog().GetClientRect(&client);
        load_dialog().ok_button.GetWindowRect(&ok);
        load_dialog().cancel_button.GetWindowRect(&cancel);
        load_dialog().name_edit.GetWindowRect(&name);
        // Window rectangles come in screen coordinates and are converted here, so the checks do
        // not depend on where the dialog stands.
        load_dialog().ScreenToClient(&ok);
        load_dialog().ScreenToClient(&cancel);
        load_dialog().ScreenToClient(&name);
        EXPECT_EQ(cancel.right, client.right - 8);
        EXPECT_EQ(cancel.bottom, client.bottom - 4);
        report_drv::click(load_dialog().cancel_button);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(title, L"Load Measurement Results");
    EXPECT_EQ(limits.ptMinTrackSize.x, 316);
    EXPECT_EQ(limits.ptMinTrackSize.y, 200);
    EXPECT_EQ(cancel.Width(), 48);
    EXPECT_EQ(ok.right, cancel.left - 4);
    EXPECT_EQ(name.left, 8);
    // Works out to 12 + 60 + 8 + 8 = 88.
    EXPECT_EQ(name.top, 12 + 3 * 20 + 2 * 4 + 8);
}

}  // namespace

namespace {

TEST_F(data_page_test, TheSameGuidListedTwiceShowsTwoRowsAndTheButtonsSitAtTheTop)
{
    const std::wstring first = store_set("First", "1 1\n");
    // Stores one key at two positions; the page makes a row for each position and does not merge
    // them.
    probing::measurement_results::store_result_set_keys({first, first});
    std::size_t rows = 0;
    CRect ok, cancel, help, outer;
    run_export({[&] {
        rows = data_page().rows.size();
        host::ui::function_panel()->GetWindowRect(&outer);
        // Puts a button's rectangle into the panel's client coordinates, so the three can be
        // compared with each other and with the edges.
        const auto place = [](CWnd& button, CRect& rect) {
            button.GetWindowRect(&rect);
            panel().ScreenToClient(&rect);
        };
        place(panel().ok_button, ok);
        place(panel().cancel_button, cancel);
        place(panel().help_button, help);
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(ok, CRect(0, 0, 34, 34));
    EXPECT_EQ(cancel, CRect(34, 0, 68, 34));
    // OK and Cancel stand side by side from the left, while Help is placed from the right edge
    // with 15 pixels to spare. In a panel 400 wide it would run from 351 to 385.
    EXPECT_EQ(help, CRect(outer.Width() - 15 - 34, 0, outer.Width() - 15, 34));
}

}  // namespace
