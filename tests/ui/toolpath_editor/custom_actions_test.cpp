// The Custom Actions page, its card list and the action panel with the rule editor, driven like
// a user on the builder run: the cards and "actions" after every list operation, the rule
// editor's lines, validation, numbering and pick menus, the panel's closing paths, and stored
// rules with mistyped members.
#include "../cycle_editor/cycle_lists_fixture.h"

#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolpath_editor/custom_action_tab.h"
#include "ui/toolpath_editor/cycle_action_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <win32_standin.h>

namespace custom_actions_test {

// Index of the Custom Actions page among the editor's pages. page() casts what it finds there to a
// reference, so a page of another type throws instead of being misread.
constexpr int actions_tab = 2;

// The numbers 1, 2 and 5 leave a gap, so the next new rule must get 6 and not 3 or 4. The "note"
// key is one the rule editor has no field for, and "a & b" would lose its ampersand if a label
// took it as a shortcut mark. "actions" has to stay the last member, because the test of mistyped
// rules cuts the text there.
const char* const action_cycles = R"([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"comment":"Depth","name_id":"depth","num_id":4},{"comment":"Feed","name_id":"feed","num_id":5}],
     "actions":[
       {"num_id":1,"parameter":"depth","target":"feed","trigger":"parameter_updated","trigger_state":"disable",
        "type":"update_parameter","type_state":"default","value":"[{depth}]","note":"kept"},
       {"num_id":2,"parameter":"feed","target":"depth","trigger":"state_updated","trigger_state":"enable",
        "type":"update_state","type_state":"hidden","value":""},
       {"num_id":5,"parameter":"a & b","target":"x","trigger":"parameter_updated","trigger_state":"enable",
        "type":"update_parameter","type_state":"default","value":"1"}]}])";

class CustomActionsTest : public CycleListsTest {
protected:
    static CycleActionTab& page() { return dynamic_cast<CycleActionTab&>(*editor().pages.at(actions_tab)); }
    static CustomActionPanel& panel_of() { return page().action_panel; }
    static CustomActionTab& rule() { return dynamic_cast<CustomActionTab&>(*panel_of().pages.at(0)); }
    static std::vector<int> ids() { return num_ids("actions"); }
    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : drv::boxes.shown())
            texts.push_back(box.caption + L": " + box.text);
        return texts;
    }
    // Reads the control's own style bit. IsWindowVisible would also ask the parents, and so would
    // report a hidden panel as a hidden line.
    static bool line_shown(const CWnd& control) { return (control.GetStyle() & WS_VISIBLE) != 0; }
};

// One long session in which each step starts from the list the step before it left, so the
// expected numbers and indexes depend on the order of the steps.
TEST_F(CustomActionsTest, EveryListOperationKeepsTheActionsAndTheCardsInStep)
{
    lists_run(action_cycles, actions_tab, [&] {
        CycleActionTab& tab = page();
        EXPECT_EQ(tab.title, L"Custom Actions");
        EXPECT_TRUE(tab.changed);
        // Stored values as they stand, an ampersand literal.
        EXPECT_EQ(rows(tab.actions.cards),
                  (std::vector<std::wstring>{L"depth|feed|parameter_updated|update_parameter|[{depth}]",
                                             L"feed|depth|state_updated|update_state|", L"a & b|x|parameter_updated|update_parameter|1"}));
        std::vector<std::wstring> captions;
        for (const auto& row : tab.actions.cards.items[0]->rows)
            captions.push_back(ui::shown_text(row->name_label));
        EXPECT_EQ(captions, (std::vector<std::wstring>{L"Parameter", L"Target", L"Trigger", L"type", L"Value"}));

        // Add: numbered after the highest.
        press(tab.actions.add_button);
        ASSERT_TRUE(shown(panel_of()));
        EXPECT_FALSE(editor().IsWindowEnabled());
        drv::type(rule().parameter_edit, L"feed");
        drv::type(rule().target_edit, L"depth");
        drv::type(rule().value_edit, L"[{feed}] * 2");
        press(panel_of().ok_button);
        EXPECT_FALSE(shown(panel_of()));
        EXPECT_TRUE(editor().IsWindowEnabled());
        // The rule under edit is held in the application only while the panel is open. Null here
        // means that closing cleared it.
        EXPECT_TRUE(probing_app()->edited_actions().isNull());
        // Only three fields were typed. The trigger, both states and the effect come from the
        // empty state of the panel, which is written in full.
        EXPECT_EQ(edited()["actions"][3], parse_json_text(R"({"num_id":6,"parameter":"feed","target":"depth",
            "trigger":"parameter_updated","trigger_state":"enable","type":"update_parameter","type_state":"default",
            "value":"[{feed}] * 2"})"));
        EXPECT_EQ(row_ids(tab.actions.cards), (std::vector<int>{1, 2, 5, 6}));

        // Duplicate of 2: appended with the next number and the same fields; 2 stays.
        press(tab.actions.cards.items[1]->new_button);
        // The highest number is 6 after the add, so the copy already shows 7 on opening. The copy
        // flag is used up by then.
        EXPECT_EQ(rule().num_id, 7);
        EXPECT_FALSE(probing_app()->item_changed);
        press(panel_of().ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5, 6, 7}));
        // The expected copy is made from the stored original with only the number changed, so a
        // field lost on the way shows up as a difference.
        Json::Value copy = edited()["actions"][1];
        copy["num_id"] = 7;
        EXPECT_EQ(edited()["actions"][4], copy);

        // Edit of 1 in place: the unknown key kept, the hidden trigger state written as loaded.
        press(tab.actions.cards.items[0]->edit_button);
        EXPECT_EQ(rule().parameter_edit.GetWindowTextW(), L"depth");
        // The trigger and the effect are chosen before the states they govern: the trigger state
        // has a line only under "State changed", the target state only under "Update state".
        drv::choose(rule().trigger_list, L"State changed");
        drv::choose(rule().trigger_state_list, L"Disable");
        drv::choose(rule().effect_list, L"Update state");
        drv::choose(rule().target_state_list, L"Optional Disabled");
        press(panel_of().ok_button);
        // The value line is hidden once the effect is "Update state", yet its loaded text is still
        // written and not blanked.
        EXPECT_EQ(edited()["actions"][0], parse_json_text(R"({"num_id":1,"parameter":"depth","target":"feed",
            "trigger":"state_updated","trigger_state":"disable","type":"update_state","type_state":"optional_disabled",
            "value":"[{depth}]","note":"kept"})"));
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5, 6, 7}));

        // Moves: at the ends nothing changes; the first card of the rebuild goes down.
        CycleActionTab& same = page();
        // The control id identifies the card's window. Finding it at index 1 after the move shows
        // that the card itself changed places.
        const int first_card = same.actions.cards.items[0]->GetDlgCtrlID();
        press(same.actions.cards.items[0]->move_up_button);
        press(same.actions.cards.items.back()->move_down_button);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5, 6, 7}));
        press(same.actions.cards.items[0]->move_down_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 1, 5, 6, 7}));
        EXPECT_EQ(row_ids(same.actions.cards), (std::vector<int>{2, 1, 5, 6, 7}));
        EXPECT_EQ(same.actions.cards.items[1]->GetDlgCtrlID(), first_card);

        // Reorder: the columns as stored, a line dragged to the top.
        press(same.actions.reorder_button);
        ASSERT_TRUE(shown(same.reorder_modal));
        // A line reads trigger, parameter, target and then the number. The list has three columns,
        // so the number is no column of its own.
        EXPECT_EQ(reorder_lines(same.reorder_modal)[0], L"state_updated|feed|depth|2");
        EXPECT_EQ(same.reorder_modal.list.GetColumnCount(), 3);
        drv::drag_row(same.reorder_modal.list, 4, line_point(same.reorder_modal, 0));
        press(same.reorder_modal.m_ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{7, 2, 1, 5, 6}));
        EXPECT_EQ(row_ids(same.actions.cards), (std::vector<int>{7, 2, 1, 5, 6}));

        // Delete of the highest frees its number; a new rule takes it again.
        press(same.actions.cards.items[0]->delete_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 1, 5, 6}));
        EXPECT_EQ(row_ids(same.actions.cards), (std::vector<int>{2, 1, 5, 6}));
        press(same.actions.add_button);
        // With this effect no value is asked for, so parameter and target are enough for OK.
        drv::choose(rule().effect_list, L"Update state");
        drv::type(rule().parameter_edit, L"p");
        drv::type(rule().target_edit, L"t");
        press(panel_of().ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 1, 5, 6, 7}));
        EXPECT_EQ(box_texts(), std::vector<std::wstring>());
    });
}

TEST_F(CustomActionsTest, ABuildAddsCardsOnlyForNewActionsAndAReorderOfAnotherCountLeavesTheCards)
{
    lists_run(action_cycles, actions_tab, [&] {
        CycleActionTab& tab = page();
        Json::Value cycle = edited();
        // Number 1 already has a card, so the build below leaves its text at "depth" although the
        // stored rule now says "changed".
        cycle["actions"][0]["parameter"] = "changed";
        cycle["actions"].append(parse_json_text(R"({"num_id":9,"parameter":"n","target":"m"})"));
        // The second 9 gets no card: the first one has already taken the number, and cards are
        // matched by number.
        cycle["actions"].append(parse_json_text(R"({"num_id":9,"parameter":"twin"})"));
        probing_app()->set_edited_cycle(cycle);
        tab.SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown_other, -1);
        EXPECT_EQ(row_ids(tab.actions.cards), (std::vector<int>{1, 2, 5, 9}));
        EXPECT_EQ(rows(tab.actions.cards)[0], L"depth|feed|parameter_updated|update_parameter|[{depth}]");
        // Members missing from the rule show as empty columns: "n" and "m" are there, while
        // trigger, type and value are not.
        EXPECT_EQ(rows(tab.actions.cards)[3], L"n|m|||");

        // A full rebuild shows the changed text; one delete removes both elements of 9.
        tab.SendMessage(WM_PAGE_COMMAND, cycle_editor::code_clear_page, -1);
        // With no card left, the refresh that follows has to build each one from the stored cycle,
        // and only so does the new parameter text appear.
        EXPECT_TRUE(tab.actions.cards.items.empty());
        tab.SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
        EXPECT_EQ(rows(tab.actions.cards)[0], L"changed|feed|parameter_updated|update_parameter|[{depth}]");
        press(tab.actions.cards.items[3]->delete_button);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5}));

        // The reorder list's answer with fewer lines: the array follows, the cards stay.
        tab.actions.OpenReorder(tab.reorder_modal);
        // Takes a line out of the answer directly, which gives two lines for three cards. With
        // unequal counts the cards cannot be put in the new order one by one, so 5 keeps its card
        // though its rule is gone.
        tab.reorder_modal.items.pop_back();
        press(tab.reorder_modal.m_ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
        EXPECT_EQ(row_ids(tab.actions.cards), (std::vector<int>{1, 2, 5}));
    });
}

TEST_F(CustomActionsTest, TheRuleEditorShowsItsLinesByTriggerAndEffect)
{
    lists_run(action_cycles, actions_tab, [&] {
        press(page().actions.add_button);
        // This reference is used again after the panel has been closed and reopened, so the test
        // relies on the panel keeping the same page object.
        CustomActionTab& editor_page = rule();
        EXPECT_EQ(editor_page.title, L"Action");
        EXPECT_TRUE(editor_page.new_action);
        EXPECT_EQ(list_texts(editor_page.trigger_list), (std::vector<std::wstring>{L"Parameter updated", L"State changed"}));
        EXPECT_EQ(list_texts(editor_page.target_state_list),
                  (std::vector<std::wstring>{L"Default", L"Optional Enabled", L"Optional Disabled", L"Hidden",
                                             L"Hidden Disabled", L"Disabled"}));
        struct line_case {
            const wchar_t* trigger;
            const wchar_t* effect;
            bool trigger_state, target_state, value;
        };
        // Each row changes one list against the row before it, so a line that fails to follow can
        // be traced to that list. The trigger alone decides on the trigger state. The effect shows
        // either the target state or the value, never both.
        const line_case cases[] = {
            {L"Parameter updated", L"Update parameter", false, false, true},
            {L"State changed", L"Update parameter", true, false, true},
            {L"State changed", L"Update state", true, true, false},
            {L"Parameter updated", L"Update state", false, true, false},
        };
        for (const line_case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.trigger << " " << c.effect);
            drv::choose(editor_page.trigger_list, c.trigger);
            drv::choose(editor_page.effect_list, c.effect);
            EXPECT_EQ(line_shown(editor_page.trigger_state_list), c.trigger_state);
            EXPECT_EQ(line_shown(editor_page.trigger_state_label), c.trigger_state);
            EXPECT_EQ(line_shown(editor_page.target_state_list), c.target_state);
            EXPECT_EQ(line_shown(editor_page.value_edit), c.value);
            EXPECT_EQ(line_shown(editor_page.value_label), c.value);
        }
        // A hidden line takes no room: the target state follows the effect line directly.
        CRect effect, state;
        // The last case is still set, "Parameter updated" with "Update state", so the value line
        // is hidden and must leave no gap. One line's height is 28, scaled like the dialog.
        editor_page.effect_list.GetWindowRect(&effect);
        editor_page.target_state_list.GetWindowRect(&state);
        EXPECT_EQ(state.top - effect.top, DialogLayout::Scaled(28));

        // The panel opened again on a new rule shows the empty state.
        press(panel_of().cancel_button);
        press(page().actions.add_button);
        // The cancelled rule had the first trigger but the second effect, so it is the effect list
        // that proves the reset, together with the value line being back.
        EXPECT_EQ(editor_page.trigger_list.GetCurSel(), 0);
        EXPECT_EQ(editor_page.effect_list.GetCurSel(), 0);
        EXPECT_FALSE(line_shown(editor_page.trigger_state_list));
        EXPECT_TRUE(line_shown(editor_page.value_edit));
        press(panel_of().cancel_button);
    });
}

// A value that can give no number (not wholly one, and no bracketed expression) is refused with
// its box and the panel stays open; a number or a bracketed expression is saved.
TEST_F(CustomActionsTest, AValueThatCanGiveNoNumberIsRefused)
{
    lists_run(action_cycles, actions_tab, [&] {
        // Taken before the panel opens, so that a refused OK can be compared with the whole cycle
        // and not just with its actions.
        const Json::Value before = edited();
        press(page().actions.add_button);
        drv::type(rule().parameter_edit, L"feed");
        drv::type(rule().target_edit, L"depth");
        // Three of these start with a number but do not end with it, and the fourth is a parameter
        // without the square brackets that make it an expression.
        for (const wchar_t* value : {L"45abc", L"1,5", L"5 4", L"{depth}"}) {
            SCOPED_TRACE(std::wstring(value));
            // Emptied for each value, since the check below compares the whole list of boxes and
            // expects exactly one.
            win32::clear_message_boxes();
            drv::type(rule().value_edit, value);
            press(panel_of().ok_button);
            EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Invalid: Value: \"" + std::wstring(value) +
                                                             L"\" is neither a number nor a bracketed expression"});
            EXPECT_TRUE(shown(panel_of()));
            EXPECT_EQ(edited(), before);
        }
        for (const wchar_t* value : {L" 2.5 ", L"[{depth}*2]"}) {
            SCOPED_TRACE(std::wstring(value));
            win32::clear_message_boxes();
            // The first value goes into the panel the refusals left open. Saving it closes the
            // panel, so the second value needs a new rule with its fields typed again.
            if (!shown(panel_of())) {
                press(page().actions.add_button);
                drv::type(rule().parameter_edit, L"feed");
                drv::type(rule().target_edit, L"depth");
            }
            drv::type(rule().value_edit, value);
            press(panel_of().ok_button);
            EXPECT_EQ(box_texts(), std::vector<std::wstring>());
            EXPECT_FALSE(shown(panel_of()));
            const Json::Value actions = edited()["actions"];
            // A new rule is appended, so the last element is the saved one. The blanks in " 2.5 "
            // are stored as typed. Copying character by character to a narrow string works because
            // these texts are plain ASCII.
            EXPECT_EQ(actions[actions.size() - 1]["value"].asString(),
                      std::string(value, value + std::wcslen(value)));
        }
    });
}

TEST_F(CustomActionsTest, OkWithEmptyFieldsShowsTheJoinedMessagesAndKeepsThePanelOpen)
{
    lists_run(action_cycles, actions_tab, [&] {
        const Json::Value before = edited();
        press(page().actions.add_button);
        press(panel_of().ok_button);
        ASSERT_EQ(drv::boxes.shown().size(), 1u);
        EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid input options");
        // The messages follow one another without a separator, in the order parameter, target,
        // value. A filled field drops only its own part, as the next OK shows.
        EXPECT_EQ(drv::boxes.shown()[0].text, L"Parameter ID is emptyTarget ID is emptyValue is empty");
        EXPECT_TRUE(shown(panel_of()));
        EXPECT_FALSE(editor().IsWindowEnabled());
        EXPECT_EQ(edited(), before);

        // Blanks count; "Update state" needs no value.
        win32::clear_message_boxes();
        // A single blank counts as filled, so only target and value are reported, and the blank is
        // later saved as the parameter.
        drv::type(rule().parameter_edit, L" ");
        press(panel_of().ok_button);
        EXPECT_EQ(drv::boxes.shown().at(0).text, L"Target ID is emptyValue is empty");
        win32::clear_message_boxes();
        drv::type(rule().target_edit, L"t");
        drv::choose(rule().effect_list, L"Update state");
        press(panel_of().ok_button);
        EXPECT_EQ(box_texts(), std::vector<std::wstring>());
        EXPECT_FALSE(shown(panel_of()));
        EXPECT_EQ(edited()["actions"][3]["parameter"].asString(), " ");
        // The highest number was 5, so the rule gets 6: the two refused attempts before it used up
        // no number.
        EXPECT_EQ(edited()["actions"][3]["num_id"].asInt(), 6);

        // Silent: no box, the panel still open.
        probing_app()->silent = true;
        press(page().actions.add_button);
        press(panel_of().ok_button);
        EXPECT_EQ(box_texts(), std::vector<std::wstring>());
        EXPECT_TRUE(shown(panel_of()));
        // The flag belongs to the application and not to the panel, so it would outlast the panel
        // if it were not put back.
        probing_app()->silent = false;
        press(panel_of().cancel_button);
    });
}

TEST_F(CustomActionsTest, CancelEscAndTheCloseBoxCloseThePanelWithoutChangesAndInfoOpensTheIntroduction)
{
    // Registered before the Info button is pressed, because the help page opens through this
    // command. The page's path takes the place of %1, so the parameters checked at the end are
    // just the quoted path.
    win32::set_registry_value(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"",
                              L"\"C:\\b\\browser.exe\" \"%1\"");
    lists_run(action_cycles, actions_tab, [&] {
        const Json::Value before = edited();
        // Each way of closing has to leave the same state, since the next pass opens the same card
        // and compares with the same stored cycle.
        const std::function<void()> closings[] = {
            [] { press(panel_of().cancel_button); },
            [] { panel_of().SendMessage(WM_COMMAND, IDCANCEL, 0); },
            [] {
                // A key goes to the control with the focus, so the edit is clicked first and
                // Escape is tried from inside a field.
                drv::click(rule().parameter_edit);
                drv::key(VK_ESCAPE);
                drv::pump();
            },
            [] { press(panel_of().cancel_button); },
        };
        for (std::size_t i = 0; i < std::size(closings); ++i) {
            SCOPED_TRACE(i);
            press(page().actions.cards.items[0]->edit_button);
            // While the panel is open the application holds a copy of the rule. It equals the
            // stored one here and is null again after closing.
            EXPECT_EQ(probing_app()->edited_actions(), before["actions"][0]);
            // An unsaved change is made on purpose: without it, a close that wrote the fields back
            // would go unnoticed.
            drv::type(rule().parameter_edit, L"changed");
            closings[i]();
            EXPECT_FALSE(shown(panel_of()));
            EXPECT_TRUE(editor().IsWindowEnabled());
            EXPECT_TRUE(probing_app()->edited_actions().isNull());
            EXPECT_EQ(edited(), before);
        }
        press(page().actions.add_button);
        press(panel_of().help_button);
        press(panel_of().cancel_button);
    });
    // Exactly one call is expected, from the Info button, so none of the closings may have opened
    // a page.
    ASSERT_EQ(win32::shell_calls().size(), 1u);
    EXPECT_EQ(win32::shell_calls()[0].parameters,
              L"\"" + install_folder().wstring() + L"/documentation/introduction/index.html\"");
}

TEST_F(CustomActionsTest, AMissingElementOpensAsNewAndLeavesNoCopyFlag)
{
    lists_run(action_cycles, actions_tab, [&] {
        CycleActionTab& tab = page();
        // Copy comes before edit, so a flag left behind by the copy request would still be there
        // for the edit that follows.
        for (UINT message : {toolpath_editor::WM_COPY_ACTION, toolpath_editor::WM_EDIT_ACTION}) {
            // No action has the number 42 and so no card could ask for it. The message is sent
            // straight to the page to reach that case.
            tab.SendMessage(message, 0, 42);
            drv::pump();
            EXPECT_TRUE(rule().new_action);
            EXPECT_EQ(rule().num_id, -1);
            EXPECT_FALSE(probing_app()->item_changed);
            press(panel_of().cancel_button);
        }
        // The next edit is saved in place, not as a copy.
        press(tab.actions.cards.items[2]->edit_button);
        press(panel_of().ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5}));
    });
}

TEST_F(CustomActionsTest, TheEditsTakeThePickOfTheParameterMenu)
{
    lists_run(action_cycles, actions_tab, [&] {
        press(page().actions.add_button);
        CustomActionTab& editor_page = rule();
        struct pick_case {
            TxtEditCtrl* edit;
            const wchar_t* pick;
            const wchar_t* result;
        };
        // The menu lists the comments, "Depth" and "Feed", but inserts the name_id. Parameter and
        // target take it bare, while the value gets "[{depth}]", the form its check accepts as an
        // expression.
        const pick_case cases[] = {
            {&editor_page.parameter_edit, L"Depth", L"AdepthB"},
            {&editor_page.target_edit, L"Feed", L"AfeedB"},
            {&editor_page.value_edit, L"Depth", L"A[{depth}]B"},
        };
        for (const pick_case& c : cases) {
            SCOPED_TRACE(c.result);
            drv::type(*c.edit, L"AB");
            // The answer is queued before the right click, because that click opens the menu which
            // takes it.
            drv::menus.next(drv::menu::choose_text(c.pick));
            // Sets the caret between A and B, so the result shows that the pick goes in at the
            // caret and neither replaces the text nor lands at its end.
            c.edit->SendMessage(EM_SETSEL, 1, 1);
            drv::right_click(*c.edit, {2, 2});
            drv::pump();
            EXPECT_EQ(c.edit->GetWindowTextW(), c.result);
        }
        // Dismissed: the text stays.
        drv::menus.next(drv::menu::close());
        drv::right_click(editor_page.value_edit, {2, 2});
        drv::pump();
        EXPECT_EQ(editor_page.value_edit.GetWindowTextW(), L"A[{depth}]B");
        press(panel_of().cancel_button);
    });
}

TEST_F(CustomActionsTest, MistypedRulesLoadAsTextAndASaveWritesTextsAndKeepsTheOtherKeys)
{
    struct mistyped_case {
        const char* name;
        const char* actions;
        std::vector<std::wstring> card;
        const wchar_t* parameter;
    };
    // Numbers and booleans turn into their text, while null, arrays and objects show as empty. A
    // list stored as an object is read through its members, and a rule without a number still gets
    // a card that can be edited.
    const mistyped_case cases[] = {
        {"numbers and booleans", R"([{"num_id":1,"parameter":12,"target":true,"trigger":1.5,"type":null,"value":[1]}])",
         {L"12|true|1.5||"}, L"12"},
        {"arrays and objects", R"([{"num_id":1,"parameter":{"a":1},"target":[2],"trigger":{},"type":[],"value":{}}])",
         {L"||||"}, L""},
        {"a list that is an object", R"({"first":{"num_id":1,"parameter":"p","target":"t"}})", {L"p|t|||"}, L"p"},
        {"no num_id", R"([{"parameter":"p","target":"t"}])", {L"p|t|||"}, L"p"},
    };
    for (const mistyped_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string cycles = action_cycles;
        // Cuts the text at the opening of "actions" and adds the case's own list, a further key
        // and the closing brackets. The search needs the exact spelling, with no blank before the
        // bracket.
        const std::size_t at = cycles.find("\"actions\":[");
        cycles = cycles.substr(0, at) + "\"actions\":" + c.actions + ",\"extra\":1}])";
        lists_run(cycles, actions_tab, [&] {
            EXPECT_EQ(rows(page().actions.cards), c.card);
            press(page().actions.cards.items.at(0)->edit_button);
            EXPECT_EQ(rule().parameter_edit.GetWindowTextW(), c.parameter);
            // All three fields are typed because some cases load them empty, and OK refuses a rule
            // with an empty field.
            drv::type(rule().parameter_edit, L"p2");
            drv::type(rule().target_edit, L"t2");
            drv::type(rule().value_edit, L"5");
            press(panel_of().ok_button);
            EXPECT_FALSE(shown(panel_of()));
            EXPECT_EQ(edited()["extra"], 1);
            bool found = false;
            // Given a name so that the array the loop walks lives as long as the loop does.
            const Json::Value saved = edited();
            // The rule is found by its new parameter text, since one case keeps its list under
            // names and another has no number to look for.
            for (const Json::Value& action : saved["actions"])
                if (action.isMember("parameter") && action["parameter"].asString() == "p2") {
                    found = true;
                    EXPECT_TRUE(action["target"].isString());
                    // The type was null, an array or absent in these cases. Each is loaded as the
                    // first effect and saved under that effect's name.
                    EXPECT_EQ(action["type"].asString(), "update_parameter");
                }
            EXPECT_TRUE(found);
            EXPECT_EQ(box_texts(), std::vector<std::wstring>());
        });
    }
}

}  // namespace custom_actions_test
