// The array value dialog on its own: the numbering of new, edited and copied values, the value
// written into the group under edit, its refusal of an empty value and of one that can give no
// number, and its report.
#include "../list_dialog_fixture.h"

#include "app/application.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_add_array_value_modal.h"
#include "utility/json.h"

#include <json/value.h>
#include <ui_snapshot.h>

namespace array_value_modal_test {

namespace drv = ui::driver;

class ArrayValueTest : public SmallDialogTest<CustomToolpathBuildMoveAddArrayValueModal> {
protected:
    // As the group editor opens the dialog: the group stored, the flag, the open, then shown.
    void open(const std::string& group, const std::string& value, bool copy = false)
    {
        // The group has to be stored before Open, because a copy takes its number there: with 2
        // and 7 in the group it already reads 8 when Open returns.
        probing_app()->set_toolpath_moves(parse(group));
        probing_app()->item_changed = copy;
        modal.Open(parse(value));
        modal.ShowWindow(SW_SHOW);
        drv::pump();
    }
    static Json::Value values() { return probing_app()->toolpath_moves()["values"]; }
    // What one accepted OK leaves with the owner: a single message with both parameters zero, so
    // the owner has to fetch the value from the stored group.
    static std::pair<UINT, std::pair<WPARAM, LPARAM>> saved() { return {33070, {0, 0}}; }
};

// The numbers 2 and 7 leave a gap, so the next number, 8, can be told from a count plus one or a
// filled gap, which would both give 3. The extra key shows what an edit drops.
const char* const group = R"({"name":"g","loop_type":"array","values":[{"num_id":2,"value":"5"},{"num_id":7,"value":"{depth}","extra":1}]})";

TEST_F(ArrayValueTest, NewEditedAndCopiedValuesAreNumberedAndWrittenIntoTheGroup)
{
    EXPECT_EQ(modal.GetWindowTextW(), L"Array Value");
    EXPECT_EQ(modal.value_label.GetWindowTextW(), L"Value");
    const struct {
        const char* name;
        std::string group, value;
        bool copy;
        bool new_value;
        // A new value stays at -1 while the dialog is open and gets its real number only on OK,
        // whereas a copy has its number from the start.
        int num_id;  // after Open
        std::wstring shown;
        std::wstring typed;
        std::string values;  // after OK
    } cases[] = {
        {"the first value of an empty list", R"({"name":"g","values":[]})", "null", false, true, -1, L"", L"1.5",
         R"([{"num_id":1,"value":"1.5"}])"},
        {"a group without values", R"({"name":"g"})", "null", true, true, -1, L"", L"[{a}]",
         R"([{"num_id":1,"value":"[{a}]"}])"},
        {"new, after the highest number", group, "null", false, true, -1, L"", L"[{x}] \u00e4",
         R"([{"num_id":2,"value":"5"},{"num_id":7,"value":"{depth}","extra":1},{"num_id":8,"value":"[{x}] \u00e4"}])"},
        {"an edit keeps its number and place and drops other keys", group, R"({"num_id":7,"value":"{depth}","extra":1})",
         false, false, 7, L"{depth}", L"  2 ",
         R"([{"num_id":2,"value":"5"},{"num_id":7,"value":"  2 "}])"},
        {"a copy gets the next number at open and is appended", group, R"({"num_id":2,"value":"5"})", true, false, 8,
         L"5", L"0", R"([{"num_id":2,"value":"5"},{"num_id":7,"value":"{depth}","extra":1},{"num_id":8,"value":"0"}])"},
        {"a mistyped value shows empty and its number reads 0", group, R"({"num_id":"3","value":4})", false, false, 0, L"", L"2",
         R"([{"num_id":2,"value":"5"},{"num_id":7,"value":"{depth}","extra":1},{"num_id":0,"value":"2"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Old text is planted so that a case expecting an empty edit fails if Open leaves the
        // control as it was.
        modal.value_edit.SetWindowTextW(L"left over");
        open(c.group, c.value, c.copy);
        EXPECT_EQ(modal.new_value, c.new_value);
        EXPECT_EQ(modal.num_id, c.num_id);
        EXPECT_EQ(modal.value_edit.GetWindowTextW(), c.shown);
        // Only the second case expects the flag to stay set: it has the flag but a null value, so
        // there is nothing to copy. The copy of 2 has to clear it, or the next edit would be taken
        // for a copy too.
        EXPECT_EQ(probing_app()->item_changed, c.copy && c.value == "null") << "a copy clears the flag";
        EXPECT_FALSE(panel.IsWindowEnabled()) << "the owner is disabled while shown";
        // Typing replaces the loaded text: the edit of 7 turns "{depth}" into "  2 ", and the
        // blanks are stored as typed.
        drv::type(modal.value_edit, c.typed);
        drv::click(modal.ok_button);
        EXPECT_TRUE(drv::boxes.shown().empty());
        EXPECT_FALSE(shown());
        EXPECT_TRUE(panel.IsWindowEnabled());
        EXPECT_EQ(values(), parse(c.values));
        EXPECT_EQ(probing_app()->toolpath_moves()["name"].asString(), "g") << "the group's other keys stay";
        EXPECT_EQ(take_received(), (decltype(take_received()){saved()})) << "one report per OK";
    }
}

TEST_F(ArrayValueTest, AnEmptyValueIsRefusedAndCancelWritesNothing)
{
    open(group, R"({"num_id":2,"value":"5"})");
    modal.value_edit.SetWindowTextW(L"");
    drv::click(modal.ok_button);
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].text, L"Value Empty");
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid");
    EXPECT_EQ(drv::boxes.shown()[0].owner, nullptr);
    // The focus goes back to the edit so that the user can correct the value straight away.
    EXPECT_EQ(::GetFocus(), modal.value_edit.m_hWnd);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(panel.IsWindowEnabled());
    EXPECT_TRUE(take_received().empty());
    EXPECT_EQ(probing_app()->toolpath_moves(), parse(group));

    // The first refusal's box is removed so that the empty list below speaks for the silent click
    // alone. The refusal itself still holds while silent: the dialog stays open.
    win32::clear_message_boxes();
    probing_app()->silent = true;
    drv::click(modal.ok_button);
    probing_app()->silent = false;
    EXPECT_TRUE(drv::boxes.shown().empty()) << "no box while silent";
    EXPECT_TRUE(shown());

    // Escape and the Cancel button have to end alike: dialog hidden, owner enabled again, no
    // report and the group unchanged even though a 9 was typed.
    for (bool escape : {false, true}) {
        open(group, "null");
        drv::type(modal.value_edit, L"9");
        if (escape)
            drv::key(VK_ESCAPE);
        else
            drv::click(modal.cancel_button);
        EXPECT_FALSE(shown());
        EXPECT_TRUE(panel.IsWindowEnabled());
        EXPECT_TRUE(take_received().empty());
        EXPECT_EQ(probing_app()->toolpath_moves(), parse(group));
    }
}

// A text the toolpath could read no number from, or one that only starts with a number, is
// refused like an empty one, with a box naming the field; the group under edit stays as it was.
TEST_F(ArrayValueTest, AValueThatCanGiveNoNumberIsRefused)
{
    // Each text fails in its own way: "1e400" is beyond a double, "nan" is no usable number,
    // "{depth}" lacks the square brackets, "[1" and "[2*(]" are not closed, and "1,5", "5 4",
    // "45abc" and "2mm" only start with a number.
    for (const wchar_t* text :
         {L"abc", L"  ", L"nan", L"1e400", L"{depth}", L"[1", L"[2*(]", L"{d}]", L"1,5", L"5 4", L"45abc", L"2mm"}) {
        SCOPED_TRACE(text);
        win32::clear_message_boxes();
        open(group, R"({"num_id":2,"value":"5"})");
        modal.value_edit.SetWindowTextW(text);
        drv::click(modal.ok_button);
        ASSERT_EQ(drv::boxes.shown().size(), 1u);
        EXPECT_EQ(drv::boxes.shown()[0].text,
                  L"Value: \"" + std::wstring(text) + L"\" is neither a number nor a bracketed expression");
        EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid");
        EXPECT_EQ(::GetFocus(), modal.value_edit.m_hWnd);
        EXPECT_TRUE(shown());
        EXPECT_TRUE(take_received().empty());
        EXPECT_EQ(probing_app()->toolpath_moves(), parse(group));
        // A refusal leaves the dialog open, so it is closed by hand and the next text starts from
        // a fresh open.
        modal.OnCancel();
    }
}

TEST_F(ArrayValueTest, LayoutFollowsTheSizeAboveTheMinimum)
{
    open(group, "null");
    modal.GrowToMinimum();
    MINMAXINFO info{};
    modal.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 316);
    EXPECT_EQ(info.ptMinTrackSize.y, 240);
    // 500 by 300 lies above the minimum of 316 by 240, so the size is taken as given. It is the
    // outer size, which is why the expected places below are counted from the client area's right
    // and bottom edges.
    modal.SetWindowPos(nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    CRect client, label, edit, ok, cancel;
    modal.GetClientRect(&client);
    const auto rect_of = [&](CWnd& w, CRect& r) {
        w.GetWindowRect(&r);
        modal.ScreenToClient(&r);
    };
    rect_of(modal.value_label, label);
    rect_of(modal.value_edit, edit);
    rect_of(modal.ok_button, ok);
    rect_of(modal.cancel_button, cancel);
    EXPECT_EQ(label, CRect(8, 12, 208, 32));
    EXPECT_EQ(edit, CRect(210, 12, client.right - 10, 32));
    // Both buttons are 48 by 36 and keep to the bottom right corner with 4 pixels between them: OK
    // ends at right - 60 and Cancel starts at right - 56. The label stays put and the edit takes
    // up the extra width.
    EXPECT_EQ(cancel, CRect(client.right - 56, client.bottom - 44, client.right - 8, client.bottom - 8));
    EXPECT_EQ(ok, CRect(client.right - 108, client.bottom - 44, client.right - 60, client.bottom - 8));
}

TEST_F(ArrayValueTest, Snapshot)
{
    open(group, R"({"num_id":7,"value":"{depth}"})");
    modal.GrowToMinimum();
    drv::pump();
    ui::snapshot(modal, "array_value_dialog");
}

}  // namespace array_value_modal_test
