// The Moves and Manual Entries pages and their item editors, driven like a user, one table over
// both pages: the pre and post lists, moves and reorders within a type, delete, the popup's
// additions, the editor's conditions, its expression check and the type change round trip.
#include "cycle_lists_fixture.h"

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/output/probe_nci_writer.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

#include <functional>

namespace cycle_moves_test {

// Runs each scenario twice, once per row of a page table, because both pages are the same tab
// class and differ in their JSON keys, tab index and messages. A test turns the shared JSON
// template into that page's cycles, opens the editor through lists_run, presses real controls, and
// then compares two views: the list rows on screen and the JSON that edited() returns. One array
// holds both pre and post items while the page shows two lists, so many checks pin the array order
// as well as each list's order. Items are told apart by num_id, since names may repeat.
class CycleMovesTest : public CycleListsTest {
protected:
    // What differs between the two pages. The page is held as an accessor function, so the table
    // can be built before a run has opened any window; tests call it inside lists_run.
    struct page_case {
        const char* name;
        // Given to lists_run to pick the page, and also compared with 6 where the two pages label
        // a row differently.
        int tab;
        CycleMovesTab& (*page)();
        // JSON key of the item array within a cycle; it replaces ARRAY in the template.
        const char* array;
        // JSON key of an item's text; it replaces TEXT in the template.
        const char* text;
        // The whole text of the refusal box, trailing newline included, because the box texts are
        // compared exactly.
        const wchar_t* invalid;
        UINT retyped;  // what the editor passes on to the page
    };
    static std::vector<page_case> pages()
    {
        // The accessors are static members, so their addresses are plain function pointers.
        return {{"moves", 6, &CycleListsTest::moves, "cycleMoves", "move", L"Invalid Move\n", 33138},
                {"manual entries", 7, &CycleListsTest::entries, "manualEntries", "entry", L"Invalid Entry\n", 33098}};
    }
    // The edited cycle's items: name and type, in array order.
    static std::vector<std::string> items(const char* array)
    {
        std::vector<std::string> names;
        // Held in a local so that the array iterated below outlives the loop. The const lookup of
        // a missing key gives null, which iterates as empty and adds no key.
        const Json::Value cycle = edited();
        for (const Json::Value& item : cycle[array])
            names.push_back(item["name"].asString() + ":" + item["type"].asString());
        return names;
    }
    static std::vector<std::wstring> names(const EntryItemList& list)
    {
        std::vector<std::wstring> texts;
        for (const auto& item : list.items)
            texts.push_back(item->rows[0]->value_label.GetWindowTextW());
        return texts;
    }
    // Both arrays interleave pre and post items; "two" offers more.
    static std::string cycles()
    {
        // The items of "One" cover four shapes of "conditions": a filled array, an empty array, no
        // key at all, and an object. "Two" repeats the name A to test the popup's filter, and
        // "Three" has no items, so it must not be offered as a group. Numbers in "One" run from 2
        // to 5, so the next item added is expected to get 6.
        std::string text = R"([
    {"num_id":50001,"id":"one","type":"inspection","name":"One","strategy":"point_one_axis",
     "params":[{"comment":"Depth","name_id":"depth","num_id":4}],
     "ARRAY":[{"num_id":2,"name":"A","TEXT":"G0 Z[{depth} + 1]","type":"pre",
               "conditions":[{"num_id":1,"expression1":"{depth}","expression2":"0","equality":">"}]},
              {"num_id":3,"name":"B","TEXT":"B1","type":"post","conditions":[]},
              {"num_id":4,"name":"C","TEXT":"C1","type":"pre"},
              {"num_id":5,"name":"D","TEXT":"D1","type":"post","conditions":{"x":1}}]},
    {"num_id":50002,"id":"two","type":"datum","name":"Two","strategy":"point_one_axis",
     "ARRAY":[{"num_id":1,"name":"A","TEXT":"other A","type":"post","conditions":[]},
              {"num_id":2,"name":"X","TEXT":"X1","type":"post",
               "conditions":[{"num_id":1,"expression1":"1","expression2":"1","equality":"="}]},
              {"num_id":3,"name":"Y","TEXT":"Y1","type":"pre","conditions":[]}]},
    {"num_id":50003,"id":"three","type":"datum","name":"Three","strategy":"point_one_axis","ARRAY":[]}])";
        return text;
    }
    static std::string cycles_for(const page_case& c)
    {
        std::string text = cycles();
        // Only the first pair spells out its type; the list's element type is deduced from it. The
        // search resumes behind the inserted text, so a replacement is never scanned again. For
        // the moves page "ARRAY":[ becomes "cycleMoves":[ and "TEXT":"B1" becomes "move":"B1".
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"ARRAY", c.array}, {"TEXT", c.text}})
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        return text;
    }
};

TEST_F(CycleMovesTest, RowsFollowTheArrayThroughMovesReordersAndDeletesWithinTheirType)
{
    for (const page_case& c : pages()) {
        SCOPED_TRACE(c.name);
        lists_run(cycles_for(c), c.tab, [&] {
            CycleMovesTab& page = c.page();
            EXPECT_TRUE(page.changed);
            // Each row reads name, condition count, text. C has no "conditions" key and D has an
            // object there, and both must count as 0 just like B's empty array.
            EXPECT_EQ(rows(page.pre_rows), (std::vector<std::wstring>{L"A|1|G0 Z[{depth} + 1]", L"C|0|C1"}));
            EXPECT_EQ(rows(page.post_rows), (std::vector<std::wstring>{L"B|0|B1", L"D|0|D1"}));
            EXPECT_EQ(page.pre_rows.items[0]->rows[2]->name_label.GetWindowTextW(), c.tab == 6 ? L"Move" : L"Value");
            EXPECT_EQ(page.pre_rows.items[0]->rows[1]->name_label.GetWindowTextW(), L"Conditions");

            press(page.pre_rows.items[1]->move_up_button);  // C over A: B stays between
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"C:pre", "B:post", "A:pre", "D:post"}));
            EXPECT_EQ(names(page.pre_rows), (std::vector<std::wstring>{L"C", L"A"}));
            // The first pre row moved up and the last post row moved down have no neighbour of
            // their type in that direction, so the array must stay as it was.
            press(page.pre_rows.items[0]->move_up_button);
            press(page.post_rows.items[1]->move_down_button);
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"C:pre", "B:post", "A:pre", "D:post"}));
            EXPECT_EQ(names(page.post_rows), (std::vector<std::wstring>{L"B", L"D"}));

            // The post list reordered to D, B: the listed items first, the others after them.
            press(page.post_reorder_button);
            ASSERT_TRUE(shown(page.reorder_modal));
            // The fourth column is the item's num_id, which still identifies it after the lines
            // are dragged.
            EXPECT_EQ(reorder_lines(page.reorder_modal), (std::vector<std::wstring>{L"B|0|B1|3", L"D|0|D1|5"}));
            drv::drag_row(page.reorder_modal.list, 1, line_point(page.reorder_modal, 0));
            press(page.reorder_modal.m_ok_button);
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"D:post", "B:post", "C:pre", "A:pre"}));
            EXPECT_EQ(names(page.post_rows), (std::vector<std::wstring>{L"D", L"B"}));
            EXPECT_EQ(names(page.pre_rows), (std::vector<std::wstring>{L"C", L"A"}));

            // OK without a drag still rewrites the array: the listed pre items go to the front in
            // their present order, so D, B, C, A becomes C, A, D, B.
            press(page.pre_reorder_button);
            EXPECT_EQ(reorder_lines(page.reorder_modal)[1], L"A|1|G0 Z[{depth} + 1]|2");
            press(page.reorder_modal.m_ok_button);
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"C:pre", "A:pre", "D:post", "B:post"}));

            press(page.pre_rows.items[0]->delete_button);
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"A:pre", "D:post", "B:post"}));
            EXPECT_EQ(names(page.pre_rows), (std::vector<std::wstring>{L"A"}));
            // The last argument is a num_id, not a row: 3 is B, so D is the post item that stays.
            page.SendMessage(page.kind.row_messages[0], static_cast<WPARAM>(-1), 3);  // the editor's delete
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"A:pre", "D:post"}));
            EXPECT_EQ(names(page.post_rows), (std::vector<std::wstring>{L"D"}));
            // Neither way of deleting may ask for confirmation.
            EXPECT_TRUE(drv::boxes.shown().empty());
        });
    }
}

TEST_F(CycleMovesTest, ThePopupAddsNewPredefinedAndAllItemsWithTheirTypesAndConditions)
{
    for (const page_case& c : pages()) {
        SCOPED_TRACE(c.name);
        lists_run(cycles_for(c), c.tab, [&] {
            CycleMovesTab& page = c.page();
            press(page.add_button);
            ASSERT_TRUE(shown(page.popup));
            EXPECT_EQ(list_texts(page.popup.predefined_list), (std::vector<std::wstring>{L"X", L"Y"}))
                << "a name the cycle holds is not offered";
            // Neither the edited cycle itself nor the empty "Three" is listed.
            EXPECT_EQ(list_texts(page.popup.group_list), (std::vector<std::wstring>{L"Two"}));
            // Choice 1 takes one predefined item, here row 0, which is X. Its number 2 in "Two" is
            // already taken by A here, so the copy must be appended as 6.
            choose_in_popup(page.popup, 1, 0);
            EXPECT_EQ(num_ids(c.array), (std::vector<int>{2, 3, 4, 5, 6}));
            const Json::Value cycle = edited();
            // The condition must come along with the item, not just its name and text.
            EXPECT_EQ(cycle[c.array][4]["conditions"].size(), 1u);
            EXPECT_EQ(rows(page.post_rows).back(), L"X|1|X1");

            press(page.add_button);
            choose_in_popup(page.popup, 2, 0);  // all of "Two", names held or not
            // The three items of "Two" get 7, 8 and 9 in their array order A, X, Y, so the cycle
            // now holds A twice and X twice under distinct numbers.
            EXPECT_EQ(num_ids(c.array), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
            EXPECT_EQ(items(c.array).back(), "Y:pre");
            EXPECT_EQ(names(page.pre_rows), (std::vector<std::wstring>{L"A", L"C", L"Y"}));
            EXPECT_EQ(names(page.post_rows), (std::vector<std::wstring>{L"B", L"D", L"X", L"A", L"X"}));

            // New: the editor on an empty item; saved into the cycle with its number.
            press(page.add_button);
            choose_in_popup(page.popup, 0);
            ASSERT_TRUE(shown(page.editor));
            MoveTab& editor_page = item_page(page);
            EXPECT_EQ(editor_page.name_edit.GetWindowTextW(), L"");
            EXPECT_EQ(text_of(editor_page.type_list), L"Pre");
            drv::type(editor_page.name_edit, L"New one");
            drv::type(editor_page.value_edit, L"N[{depth} * 2]");
            // Index 0 of the type list is Pre, the default checked above, and index 1 is Post.
            drv::choose(editor_page.type_list, 1);
            press(page.editor.ok_button);
            EXPECT_FALSE(shown(page.editor));
            drv::pump();
            const Json::Value saved = edited();
            // A reference into saved, which therefore has to stay alive for the checks below.
            const Json::Value& added = saved[c.array][saved[c.array].size() - 1];
            EXPECT_EQ(added["num_id"].asInt(), 10);
            EXPECT_EQ(added["name"].asString(), "New one");
            EXPECT_EQ(added[c.text].asString(), "N[{depth} * 2]");
            EXPECT_EQ(added["type"].asString(), "post");
            // A null value would also report empty(), so the array type is checked separately: a
            // new item has to store [] even with no conditions.
            EXPECT_TRUE(added["conditions"].isArray() && added["conditions"].empty());
            EXPECT_EQ(names(page.post_rows).back(), L"New one");
        });
    }
}

TEST_F(CycleMovesTest, TheEditorRefusesABadBracketAndItsCancelDropsConditionChanges)
{
    for (const page_case& c : pages()) {
        SCOPED_TRACE(c.name);
        lists_run(cycles_for(c), c.tab, [&] {
            CycleMovesTab& page = c.page();
            MoveTab& editor_page = item_page(page);
            // Snapshot for comparing the whole cycle after the refused OK and again after Cancel.
            const Json::Value before = edited();
            press(page.pre_rows.items[0]->edit_button);
            ASSERT_TRUE(shown(page.editor));
            // The cycle editor is disabled while the item editor is open, and Cancel must enable
            // it again.
            EXPECT_FALSE(editor().IsWindowEnabled());
            EXPECT_EQ(editor_page.value_edit.GetWindowTextW(), L"G0 Z[{depth} + 1]");
            ASSERT_EQ(editor_page.condition_rows.items.size(), 1u);
            // The multiplication inside the bracket has no right operand, so the expression cannot
            // be parsed.
            drv::type(editor_page.value_edit, L"G0 Z[{depth} *]");
            press(page.editor.ok_button);
            EXPECT_EQ(box_texts(), (std::vector<std::wstring>{c.invalid}));
            EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid input options");
            EXPECT_TRUE(shown(page.editor));
            EXPECT_EQ(edited(), before);
            // Removes the condition from the item under edit only; the cycle must still hold it
            // after Cancel.
            press(editor_page.condition_rows.items[0]->delete_button);
            EXPECT_TRUE(editor_page.condition_rows.items.empty());
            // Drops the refusal box, so that the next check sees only boxes raised by Cancel.
            win32::clear_message_boxes();
            press(page.editor.cancel_button);
            EXPECT_TRUE(drv::boxes.shown().empty()) << "Cancel asks nothing";
            EXPECT_FALSE(shown(page.editor));
            EXPECT_TRUE(editor().IsWindowEnabled());
            EXPECT_EQ(edited(), before);
            // kind.edited is a pointer to a member function of the app that yields the item under
            // edit. It must be null after Cancel, or the abandoned changes would still be held.
            EXPECT_TRUE((probing_app()->*page.kind.edited)().isNull());
        });
    }
}

TEST_F(CycleMovesTest, TheEditorsConditionsAreAddedEditedCopiedMovedAndReordered)
{
    for (const page_case& c : pages()) {
        SCOPED_TRACE(c.name);
        lists_run(cycles_for(c), c.tab, [&] {
            CycleMovesTab& page = c.page();
            MoveTab& item = item_page(page);
            AddConditionModal& condition = item.condition_modal;
            press(page.pre_rows.items[0]->edit_button);
            // ASSERT_TRUE needs a function returning void, and a failure leaves only this lambda,
            // not the test. Windows nest here: the condition popup disables the item editor, and
            // its OK must enable it again.
            const auto add = [&](const std::wstring& first, const std::wstring& second, int equality) {
                press(item.add_button);
                ASSERT_TRUE(shown(condition));
                EXPECT_FALSE(page.editor.IsWindowEnabled());
                drv::type(condition.first_edit, first);
                drv::type(condition.second_edit, second);
                drv::choose(condition.equality_list, equality);
                press(condition.ok_button);
                EXPECT_TRUE(page.editor.IsWindowEnabled());
            };
            // In the equality list index 4 is "<=" and index 0 is "=". The item already has
            // condition 1, so these two become 2 and 3.
            add(L"{a}", L"1", 4);
            add(L"{b}", L"2", 0);
            const auto conditions = [&] {
                std::vector<std::string> texts;
                // Reads the item under edit from the app rather than from the cycle, which gets
                // these changes only on the editor's OK.
                const Json::Value held = std::invoke(page.kind.edited, *probing_app());
                for (const Json::Value& entry : held["conditions"])
                    texts.push_back(std::to_string(entry["num_id"].asInt()) + " " + entry["expression1"].asString() +
                                    entry["equality"].asString() + entry["expression2"].asString());
                return texts;
            };
            EXPECT_EQ(conditions(), (std::vector<std::string>{"1 {depth}>0", "2 {a}<=1", "3 {b}=2"}));
            // A condition row puts the equality last, unlike the texts built by conditions().
            EXPECT_EQ(rows(item.condition_rows)[1], L"{a}|1|<=");
            EXPECT_EQ(item.condition_rows.items[0]->rows[0]->name_label.GetWindowTextW(), L"First expression");

            // Editing keeps the condition's number and place: 2 stays second and only its second
            // expression changes to 10.
            press(item.condition_rows.items[1]->edit_button);
            EXPECT_EQ(condition.GetEqualityText(), "<=");
            drv::type(condition.second_edit, L"10");
            press(condition.ok_button);
            press(item.condition_rows.items[0]->new_button);
            // A copy has its new number as soon as the popup opens, one above the highest held, 3.
            // OK then appends it unchanged as "4 {depth}>0".
            EXPECT_EQ(condition.num_id, 4);
            press(condition.ok_button);
            EXPECT_EQ(conditions(), (std::vector<std::string>{"1 {depth}>0", "2 {a}<=10", "3 {b}=2", "4 {depth}>0"}));

            // Moving row 3 up swaps conditions 3 and 4. Moving row 0 up changes nothing, as there
            // is no row above it.
            press(item.condition_rows.items[3]->move_up_button);
            press(item.condition_rows.items[0]->move_up_button);
            EXPECT_EQ(conditions(), (std::vector<std::string>{"1 {depth}>0", "2 {a}<=10", "4 {depth}>0", "3 {b}=2"}));
            press(item.reorder_button);
            ASSERT_TRUE(shown(item.reorder_modal));
            EXPECT_EQ(reorder_lines(item.reorder_modal)[1], L"{a}|10|<=|2");
            drv::drag_row(item.reorder_modal.list, 3, line_point(item.reorder_modal, 0));
            press(item.reorder_modal.m_ok_button);
            EXPECT_EQ(conditions(), (std::vector<std::string>{"3 {b}=2", "1 {depth}>0", "2 {a}<=10", "4 {depth}>0"}));
            EXPECT_EQ(rows(item.condition_rows)[0], L"{b}|2|=");

            press(page.editor.ok_button);
            drv::pump();
            const Json::Value cycle = edited();
            EXPECT_EQ(cycle[c.array][0]["conditions"].size(), 4u);
            // The whole object is compared, so an extra or missing key would fail too. The number
            // stays 3 in first place: reordering moves conditions without renumbering them.
            EXPECT_EQ(cycle[c.array][0]["conditions"][0],
                      parse_json_text(R"({"num_id":3,"expression1":"{b}","expression2":"2","equality":"="})"));
            EXPECT_EQ(rows(page.pre_rows)[0], L"A|4|G0 Z[{depth} + 1]");
        });
    }
}

TEST_F(CycleMovesTest, ATypeChangeReloadsThenRemovesTheOldNumberAndMovesTheRowToTheOtherList)
{
    for (const page_case& c : pages()) {
        SCOPED_TRACE(c.name);
        lists_run(cycles_for(c), c.tab, [&] {
            CycleMovesTab& page = c.page();
            // What the cycle editor is told, in order.
            static std::vector<std::pair<WPARAM, LPARAM>> told;
            // Static, like the list of messages, because a window procedure has to be a lambda
            // without captures and can reach only statics. Statics outlive one pass over the
            // table, so the list is cleared before each use.
            static WNDPROC original = nullptr;
            told.clear();
            original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(editor().m_hWnd, GWLP_WNDPROC));
            // Subclasses the cycle editor's window to record its messages. The unary plus turns
            // the lambda into a function pointer, which the cast needs.
            SetWindowLongPtrW(editor().m_hWnd, GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(+[](HWND window, UINT message, WPARAM code, LPARAM argument) {
                                  // Requests about a changed extent are left out, so that the
                                  // exact comparison below covers only the notices that matter
                                  // here.
                                  if (message == WM_PANEL_REQUEST && code != toolkit::code_extent_changed)
                                      told.push_back({code, argument});
                                  // Each message is passed on, recorded or not; otherwise the
                                  // editor would not act on it and the checks of the cycle would
                                  // fail.
                                  return CallWindowProcW(original, window, message, code, argument);
                              }));
            press(page.pre_rows.items[1]->edit_button);  // C, pre, num_id 4
            drv::choose(item_page(page).type_list, 1);
            press(page.editor.ok_button);
            drv::pump();
            // The original procedure is put back before the checks, so later edits in this run are
            // no longer recorded.
            SetWindowLongPtrW(editor().m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            EXPECT_EQ(told, (std::vector<std::pair<WPARAM, LPARAM>>{{toolkit::code_refresh_all, -1}, {c.retyped, 4}}))
                << "the reload before the removal of the old number";
            // A changed type makes a new item: C is appended as 6 and its old number 4 is removed,
            // leaving 2, 3, 5, 6. In the post list C therefore comes last, after D.
            EXPECT_EQ(num_ids(c.array), (std::vector<int>{2, 3, 5, 6}));
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"A:pre", "B:post", "D:post", "C:post"}));
            EXPECT_EQ(names(page.pre_rows), (std::vector<std::wstring>{L"A"}));
            EXPECT_EQ(names(page.post_rows), (std::vector<std::wstring>{L"B", L"D", L"C"}));

            // Saved with the same type: in place. A copy: a new number, no notice.
            told.clear();
            press(page.post_rows.items[0]->edit_button);
            drv::type(item_page(page).name_edit, L"B2");
            press(page.editor.ok_button);
            // Copies B2, then makes the copy Pre. Unlike a type change on an existing item, this
            // must leave the source in place: B2 stays post with number 3 and the copy is appended
            // as 7.
            press(page.post_rows.items[0]->new_button);
            drv::choose(item_page(page).type_list, 0);
            press(page.editor.ok_button);
            drv::pump();
            EXPECT_EQ(items(c.array), (std::vector<std::string>{"A:pre", "B2:post", "D:post", "C:post", "B2:pre"}));
            EXPECT_EQ(num_ids(c.array), (std::vector<int>{2, 3, 5, 6, 7}));
        });
    }
}

// The item editor's own edits, found among its windows, on a new item of each page: a text
// holding "&" and "{x}" typed into each, then OK. The store's entry holds each text under exactly
// one key, the editor opened again on the item shows each edit as typed, and the cycle the store
// builds from the entry writes its text as typed.
TEST_F(CycleMovesTest, EveryEditOfTheItemEditorRoundTripsThroughTheStoreAndTheCycle)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    for (const page_case& c : pages()) {
        SCOPED_TRACE(c.name);
        lists_run(cycles_for(c), c.tab, [&] {
            CycleMovesTab& page = c.page();
            press(page.add_button);
            choose_in_popup(page.popup, 0);
            ASSERT_TRUE(shown(page.editor));
            const typed_edits round = type_into_every_edit(item_page(page), [](CWnd&) {});
            // The two edits are the name and the text; the count also guards against a search that
            // finds no edits and so checks nothing.
            EXPECT_EQ(round.typed.size(), 2u);
            EXPECT_TRUE(round.refused.empty());
            press(page.editor.ok_button);
            ASSERT_FALSE(shown(page.editor)) << utility::to_utf8(box_texts().back());
            const Json::Value cycle = edited();
            const Json::Value saved = cycle[c.array][cycle[c.array].size() - 1];
            // Not const, because operator[] inserts 0 for a text that is absent, so a lost text
            // fails the comparison with 1 just as a duplicated one does.
            std::map<std::string, int> counts = leaf_counts(saved);
            for (const std::wstring& value : round.typed)
                EXPECT_EQ(counts[utility::to_utf8(value)], 1) << utility::to_utf8(value);

            // The type was left at its default, Pre, so the new item is the last row of the pre
            // list.
            press(page.pre_rows.items.back()->edit_button);
            ASSERT_TRUE(shown(page.editor));
            std::vector<std::wstring> shown_texts;
            for (CWnd* edit : shown_edits(item_page(page)))
                shown_texts.push_back(edit->GetWindowTextW());
            // Compares order as well as content, so two edits that swapped their texts would fail.
            EXPECT_EQ(shown_texts, round.typed);
            press(page.editor.cancel_button);

            // A cycle of the saved item alone (the fixture's others lack members the store wants).
            Json::Value alone = parse_json_text(R"({"name": "M", "id": "m", "description": ""})");
            alone[c.array].append(saved);
            const auto made = custom::cycles::custom_cycle::create(L"lists_control", alone, Json::Value(Json::objectValue));
            ASSERT_TRUE(made);
            EXPECT_EQ(made->output_refusal, L"");
            probing::probe_nci_writer writer;
            // The cycle has no parameters, so "{x}" names nothing that could be filled in, and the
            // text must come out exactly as it was saved.
            EXPECT_EQ(custom::cycles::custom_cycle::expand_output(saved[c.text].asString(), writer, 2, *made, 3),
                      saved[c.text].asString());
        });
    }
}

}  // namespace cycle_moves_test
