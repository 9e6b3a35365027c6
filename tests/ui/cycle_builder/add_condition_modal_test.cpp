// The condition dialog on its own: what it loads and the numbering it gives, its refusals, its
// reply, and the parameter pick at the caret of an expression.
#include "../list_dialog_fixture.h"

#include "app/application.h"
#include "ui/cycle_builder/add_condition_modal.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "utility/json.h"

#include <json/value.h>

namespace add_condition_modal_test {

namespace drv = ui::driver;

// Drives the dialog without the cycle builder around it. What it opens with comes from three
// places: the edited item and the changed flag in the application object, and the holder passed to
// the load.
class AddConditionTest : public SmallDialogTest<AddConditionModal> {
protected:
    // As an owner opens the dialog: the item set, the flag, the load, then shown.
    void load(const std::string& item, const std::string& holder, bool copy = false)
    {
        // The item and the flag must be set before LoadCondition, whose result depends on both.
        // For item 3 a false flag means an edit that keeps its number, and a true flag means a
        // copy that gets a new one.
        probing_app()->set_edited_item(parse(item));
        probing_app()->item_changed = copy;
        modal.LoadCondition(parse(holder));
        modal.ShowWindow(SW_SHOW);
        drv::pump();
    }
};

// The numbers 2 and 3 are taken, so a copy of condition 3 has to become 4.
const char* const holder = R"({"name":"m","conditions":[{"num_id":2,"expression1":"a","expression2":"b","equality":"<"},
                                                     {"num_id":3,"expression1":"c","expression2":"d","equality":">"}]})";

TEST_F(AddConditionTest, LoadsTheConditionAndNumbersNewEditedAndCopiedOnes)
{
    EXPECT_EQ(modal.GetWindowTextW(), L"Condition");
    // The order of the entries matters below, where the list is set by index: 3 is "!=" and 5 is
    // ">=".
    ASSERT_EQ(modal.equality_list.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        std::wstring text;
        modal.equality_list.GetLBText(i, text);
        EXPECT_EQ(text, (std::vector<std::wstring>{L"=", L"<", L">", L"!=", L"<=", L">="}[i]));
    }
    EXPECT_EQ(::GetFocus(), modal.first_edit.m_hWnd);
    // A null item means a new condition with number -1, whatever the flag says. Members of the
    // wrong type load as empty text, 0 or "=", an unknown equality also falls back to "=", and
    // 4294967296 is 2 to the power 32, too large for a 32-bit int, so it loads as 0.
    const struct {
        const char* name;
        std::string item;
        bool copy;
        bool new_entry;
        int num_id;
        std::wstring first, second;
        std::string equality;
    } cases[] = {
        {"new", "null", false, true, -1, L"", L"", "="},
        {"new with the copy flag", "null", true, true, -1, L"", L"", "="},
        {"edit", R"({"num_id":3,"expression1":"{depth} \u00e4","expression2":"5","equality":"<="})", false, false, 3,
         L"{depth} \u00e4", L"5", "<="},
        {"copy", R"({"num_id":3,"expression1":"c","expression2":"d","equality":">="})", true, false, 4, L"c", L"d", ">="},
        {"an unknown equality", R"({"num_id":7,"expression1":"x","expression2":"y","equality":"=="})", false, false, 7,
         L"x", L"y", "="},
        {"mistyped members", R"({"num_id":"9","expression1":5,"expression2":["a"],"equality":true})", false, false, 0,
         L"", L"", "="},
        {"a number past the int range", R"({"num_id":4294967296,"expression1":"x","expression2":"y"})", false, false, 0,
         L"x", L"y", "="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stale input is planted before each load, so a field that the load fails to reset shows
        // up in the checks.
        modal.first_edit.SetWindowTextW(L"left over");
        modal.equality_list.SetCurSel(5);
        load(c.item, holder, c.copy);
        EXPECT_EQ(modal.new_entry, c.new_entry);
        EXPECT_EQ(modal.num_id, c.num_id);
        EXPECT_EQ(modal.first_edit.GetWindowTextW(), c.first);
        EXPECT_EQ(modal.second_edit.GetWindowTextW(), c.second);
        EXPECT_EQ(modal.GetEqualityText(), c.equality);
        // The flag survives only in the case of a null item loaded with the flag set.
        EXPECT_EQ(probing_app()->item_changed, c.copy && c.item == "null") << "a copy clears the flag";
        // The owner panel is disabled while the dialog is open and must be usable again once it
        // closes.
        EXPECT_FALSE(panel.IsWindowEnabled());
        drv::click(modal.cancel_button);
        EXPECT_FALSE(shown());
        EXPECT_TRUE(panel.IsWindowEnabled());
        EXPECT_TRUE(take_received().empty()) << "Cancel tells nobody";
    }
}

// A refusal shows one box, puts the focus on the empty field and keeps the dialog open with its
// input. When both fields are empty, only the first is reported.
TEST_F(AddConditionTest, AnEmptyExpressionIsRefusedFirstBeforeSecond)
{
    const struct {
        std::wstring first, second;
        std::wstring message;
        int focus;  // 1 or 2
    } cases[] = {
        {L"", L"", L"Expression 1 Empty", 1},
        {L"", L"b", L"Expression 1 Empty", 1},
        {L"a", L"", L"Expression 2 Empty", 2},
    };
    for (const auto& c : cases) {
        // Narrowing character by character is enough, as these messages are plain ASCII.
        SCOPED_TRACE(std::string(c.message.begin(), c.message.end()));
        load("null", holder);
        win32::clear_message_boxes();
        if (!c.first.empty())
            drv::type(modal.first_edit, c.first);
        if (!c.second.empty())
            drv::type(modal.second_edit, c.second);
        drv::click(modal.ok_button);
        ASSERT_EQ(drv::boxes.shown().size(), 1u);
        EXPECT_EQ(drv::boxes.shown()[0].text, c.message);
        EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid expression");
        EXPECT_EQ(drv::boxes.shown()[0].owner, nullptr);
        EXPECT_EQ(::GetFocus(), (c.focus == 1 ? modal.first_edit : modal.second_edit).m_hWnd);
        EXPECT_TRUE(shown());
        EXPECT_EQ(modal.first_edit.GetWindowTextW(), c.first) << "the input stays";
        EXPECT_TRUE(take_received().empty());
        // The refusal left the dialog open, so it is closed before the next case loads it again.
        drv::click(modal.cancel_button);
    }
    // A single blank is not empty: OK accepts it, closes the dialog and sends its owner exactly
    // one reply.
    load("null", holder);
    win32::clear_message_boxes();
    drv::type(modal.first_edit, L" ");
    drv::type(modal.second_edit, L"{depth}");
    drv::choose(modal.equality_list, 3);
    drv::click(modal.ok_button);
    EXPECT_TRUE(drv::boxes.shown().empty()) << "blanks count as content";
    EXPECT_FALSE(shown());
    EXPECT_TRUE(panel.IsWindowEnabled());
    EXPECT_EQ(take_received(), (decltype(take_received()){reply(cycle_editor::code_condition_saved)}));
    // The texts can still be read after the dialog has closed, and the blank comes back untrimmed.
    EXPECT_EQ(modal.GetFirstEditText(), " ");
    EXPECT_EQ(modal.GetSecondEditText(), "{depth}");
    EXPECT_EQ(modal.GetEqualityText(), "!=");
}

// The pick replaces the selection, or goes in at the caret when start equals end. In "ABC", 1 to 1
// gives A[{depth}]BC, while 1 to 2 replaces the B and gives A[{depth}]C.
TEST_F(AddConditionTest, TheParameterMenuInsertsItsPickAtTheCaretOfEitherExpression)
{
    // The menu lists the parameter by its comment, "Depth", but what goes into the text is its
    // name_id, as [{depth}].
    Json::Value cycle = parse(R"({"num_id":1,"id":"c","params":[{"comment":"Depth","name_id":"depth","num_id":4}]})");
    probing_app()->set_edited_cycle(cycle);
    load("null", holder);
    const struct {
        TxtEditCtrl& edit;
        int start, end;
        const wchar_t* entry;
        const wchar_t* result;
    } cases[] = {
        {modal.first_edit, 1, 1, L"Depth", L"A[{depth}]BC"},
        {modal.second_edit, 1, 2, L"Depth", L"A[{depth}]C"},
        {modal.second_edit, 3, 3, L"sin", L"ABCS"},
    };
    for (const auto& c : cases) {
        drv::type(c.edit, L"ABC");
        drv::menus.next(drv::menu::choose_text(c.entry));
        // Set after typing, which moves the caret itself, and before the right click that opens
        // the menu.
        c.edit.SendMessage(EM_SETSEL, c.start, c.end);
        drv::right_click(c.edit, {2, 2});
        drv::pump();
        EXPECT_EQ(c.edit.GetWindowTextW(), c.result);
    }
    drv::type(modal.first_edit, L"AB");
    // Closing the menu without a choice must leave the text alone.
    drv::menus.next(drv::menu::close());
    drv::right_click(modal.first_edit, {2, 2});
    drv::pump();
    EXPECT_EQ(modal.first_edit.GetWindowTextW(), L"AB") << "nothing picked, nothing changed";
}

}  // namespace add_condition_modal_test
