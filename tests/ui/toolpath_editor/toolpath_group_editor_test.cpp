// The group editor panel and its Build Group page, driven like a user: load and save of each loop
// type with the lines it shows, the numbering of new, edited and copied groups, Cancel, the value
// and move lists through their editors and their rows' own buttons, the condition cards, the
// parameter pick in every edit, and mistyped groups.
#include "../list_dialog_fixture.h"
#include "../window_places.h"

#include "app/application.h"
#include "ui/toolpath_editor/custom_toolpath_build_move_tab.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_panel.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"
#include "utility/text.h"

#include <ui_snapshot.h>

namespace toolpath_group_editor_test {

namespace drv = ui::driver;
using tab = CustomToolpathBuildMovesTab;

Json::Value parse(const std::string& text)
{
    // The text "null" gives a null value, which is how the tests ask the panel for a new group.
    Json::Value value;
    utility::parse_json(text, value);
    return value;
}

using tab_row = CustomToolpathBuildMoveTab;

// Two stores in the application matter here. edited_cycle holds the cycle with its saved groups,
// and toolpath_moves holds the working group that the open panel changes. List edits go to the
// working group, OK writes it into the cycle, and Cancel drops it.
class GroupEditorTest : public ListDialogTest {
protected:
    void SetUp() override
    {
        ListDialogTest::SetUp();
        panel.ShowWindow(SW_HIDE);  // the fixture's panel would lie over the editor
        owner.CreateEx(0, nullptr, L"cycle editor", WS_POPUP | WS_VISIBLE, 20, 20, 1000, 900, nullptr, nullptr);
        ASSERT_TRUE(group_panel.Create(toolpath_editor::group_panel_template, &owner));
        group_panel.ShowWindow(SW_HIDE);
    }
    // The texts of the move editor's rows, as typed: a move its type cannot read is refused.
    void move_texts(std::initializer_list<std::pair<CustomToolpathBuildMoveTab::row, const wchar_t*>> texts)
    {
        // The reference cast throws when the first page is of another type, and at(0) throws when
        // there is no page, so a changed panel fails here and not at a stray pointer.
        auto& move_page = dynamic_cast<CustomToolpathBuildMoveTab&>(*page().move_panel.pages.at(0));
        for (const auto& [r, text] : texts)
            move_page.edit(r)->SetWindowTextW(text);
    }
    void TearDown() override
    {
        group_panel.DestroyWindow();
        owner.DestroyWindow();
        ListDialogTest::TearDown();
    }
    tab& page() { return dynamic_cast<tab&>(*group_panel.pages.at(0)); }
    // As the moves page opens the panel: the cycle stored, the copy flag, the load, then shown.
    void open(const std::string& cycle, const std::string& group, bool copy = false) { open_on(cycle, parse(group), copy); }
    void open_on(const std::string& cycle, const Json::Value& group, bool copy = false)
    {
        // The cycle and the copy flag must be in place before LoadGroup: a copy draws its number
        // at load from the groups already stored, and the load takes the flag back.
        probing_app()->set_edited_cycle(parse(cycle));
        probing_app()->item_changed = copy;
        group_panel.LoadGroup(group);
        group_panel.ShowWindow(SW_SHOW);
        drv::pump();
    }
    // Returns a copy of the saved groups as they are now, so it has to be called again after OK to
    // see the change. The same holds for working below.
    static Json::Value toolpath() { return probing_app()->edited_cycle()["toolpath"]; }
    static Json::Value working() { return probing_app()->toolpath_moves(); }
    std::vector<std::wstring> shown_lines()
    {
        // Goes by the labels, in the order of the page's lines, and skips hidden ones. The result
        // can be compared with the lines expected for a loop type.
        std::vector<std::wstring> shown;
        for (auto& label : page().labels)
            if (label.IsWindowVisible())
                shown.push_back(label.GetWindowTextW());
        return shown;
    }
    // Each row's shown value texts joined by "|", the rows by "; ".
    template <class Row>
    static std::wstring row_texts(const std::vector<Row>& rows)
    {
        std::wstring text;
        for (const Row& row : rows) {
            text += text.empty() ? L"" : L"; ";
            for (std::size_t i = 0; i < row.lines.size(); ++i)
                if (row.lines[i].value->IsWindowVisible())
                    text += (i == 0 ? L"" : L"|") + row.lines[i].value->GetWindowTextW();
        }
        return text;
    }
    std::wstring card_texts()
    {
        // Writes each card as its num_id, a colon and its values, so a card with id 1 and the
        // values [{a}], 1 and < reads "1:[{a}]|1|<". The number is included because cards with
        // equal texts would otherwise look the same after a move or copy.
        std::wstring text;
        for (const auto& card : page().conditions.cards.items) {
            text += text.empty() ? L"" : L"; ";
            text += std::to_wstring(card->num_id) + L":";
            for (std::size_t i = 0; i < card->rows.size(); ++i)
                text += (i == 0 ? L"" : L"|") + ui::shown_text(card->rows[i]->value_label);
        }
        return text;
    }
    // The button pressed as a user does; one on the page after the panel's bar has scrolled it
    // into view (the page grows taller than the panel with its rows).
    void press(CWnd& button)
    {
        // Climbs from the button to the page. For a button that does not lie on the page, such as
        // the panel's own OK, the climb ends at null and nothing is scrolled.
        CWnd* above = button.GetParent();
        while (above && above != &page())
            above = above->GetParent();
        if (above && group_panel.vertical_bar.IsWindowVisible()) {
            CRect at;
            button.GetWindowRect(&at);
            page().ScreenToClient(&at);
            // The button's place in the whole page is its top in the client area plus the current
            // scroll; less 200 it ends up 200 below the panel's top edge. A top of 900 at scroll
            // 100 asks for 800. A top of 50 at scroll 0 asks for -150, so the wanted position goes
            // through reachable_thumb first.
            drv::scroll(group_panel.vertical_bar, SB_THUMBPOSITION,
                        reachable_thumb(group_panel.vertical_bar, at.top + page().vertical_scroll - 200));
            drv::pump();
        }
        drv::click(button);
        // The rows' buttons act after the click itself, when the page handles what they sent.
        // Without this pump the checks would read the rows from before the change.
        drv::pump();
    }
    std::vector<std::pair<UINT, std::pair<WPARAM, LPARAM>>> take_owner()
    {
        // Handles posted messages first, then empties the list, so the next call returns just what
        // came in between.
        drv::pump();
        return std::exchange(owner.received, {});
    }
    void ok()
    {
        // Usable only where OK is expected to succeed, since it checks that the panel closed. The
        // saved group must then be read through toolpath, because the working group is gone.
        press(group_panel.ok_button);
        EXPECT_FALSE(group_panel.IsWindowVisible());
        EXPECT_TRUE(working().isNull()) << "the slot is cleared when the panel closes";
    }
    // The reorder list's first line dragged below its last, then its OK.
    void reorder_first_to_last()
    {
        ReorderListModal& modal = page().reorder_modal;
        // ASSERT leaves this helper but not the calling test, which goes on to its own
        // comparisons.
        ASSERT_TRUE(modal.IsWindowVisible());
        CRect last;
        modal.list.GetItemRect(modal.list.GetItemCount() - 1, &last, LVIR_BOUNDS);
        // The drop point lies 2 pixels above the lower edge of the last line, so it is still on
        // that line. A drop below the last line would change nothing.
        drv::drag_row(modal.list, 0, {last.left + 20, last.bottom - 2});
        press(modal.m_ok_button);
    }

    // Owns the panel as the cycle editor does and records the request the panel sends it after OK.
    MessageReceiver owner;  // the cycle editor
    CustomToolpathBuildMovesPanel group_panel;
};

// The group numbers 3 and 5 leave a gap on purpose of the checks below: the next number is 6, one
// above the highest, and neither the count plus one nor the free 4. The parameter depth is what
// the menu and the expressions refer to.
const char* const two_groups = R"({"num_id":1,"id":"c","params":[{"comment":"Depth","name_id":"depth","num_id":4}],
    "toolpath":[{"num_id":3,"name":"first","loop_type":"none","moves":[]},{"num_id":5,"name":"second","loop_type":"none"}]})";

const std::vector<std::wstring> always = {L"Name", L"Loop Type"};
const std::vector<std::wstring> iterator_lines = {L"Name", L"Loop Type", L"Iterator", L"Initialization", L"Operator",
                                                  L"First Expression", L"Second Expression", L"Operator", L"Value"};

TEST_F(GroupEditorTest, EachLoopTypeLoadsShowsItsLinesAndSavesEveryKey)
{
    open(two_groups, "null");
    EXPECT_EQ(group_panel.GetWindowTextW(), L"Toolpath Group");
    EXPECT_EQ(page().title, L"Build Group");
    EXPECT_EQ(page().GetTemplateId(), 10043u);
    // The control numbers are written out here as the values expected, so a renumbered resource
    // shows up as a failure.
    EXPECT_EQ(page().loop_type_list.GetDlgCtrlID(), 9700);
    for (auto [button, id] : {std::pair{&page().values_header.add_button, 10044}, {&page().values_header.reorder_button, 10045},
                              {&page().conditions.add_button, 10154}, {&page().conditions.reorder_button, 10155},
                              {&page().moves_header.add_button, 10046}, {&page().moves_header.reorder_button, 10047}})
        EXPECT_EQ(button->GetDlgCtrlID(), id);
    EXPECT_EQ(page().values_header.title.GetWindowTextW(), L"Add Array Value");
    EXPECT_EQ(page().conditions.title.GetWindowTextW(), L"Add Condition");
    EXPECT_EQ(page().moves_header.title.GetWindowTextW(), L"Add Move");

    // Holds the keys of all loop types at once, plus "extra", which the editor does not know. That
    // lets the cases check that keys of hidden lines are written and unknown ones kept.
    const std::string full = R"({"num_id":5,"name":"second","loop_type":"LT","constant":"i","initialization":"0",
        "condition":{"operator":"<","expression1":"{i}","expression2":"[{depth}]"},"increment":{"operator":"-=","value":"2"},
        "values":[{"num_id":1,"value":"1.5"}],"conditions":[],"moves":[{"num_id":1,"move_type":"rapid","name":"m"}],"extra":7})";
    const auto with_loop = [&](const std::string& loop) {
        std::string text = full;
        // Replaces the four characters "LT" with their quotes, so a case can also put in the bare
        // number 2.
        text.replace(text.find("\"LT\""), 4, loop);
        return text;
    };
    // An unknown text, an empty text and a number all fall back to None and are saved as "none".
    // The number 2 is not taken as a list index, although index 2 is the iterator.
    const struct {
        std::string group;
        int loop_index;
        std::vector<std::wstring> lines;
        bool values_shown;
        std::string saved_loop;
    } cases[] = {
        {with_loop(R"("none")"), 0, always, false, "none"},
        {with_loop(R"("array")"), 1, always, true, "array"},
        {with_loop(R"("iterator")"), 2, iterator_lines, false, "iterator"},
        {with_loop(R"("spiral")"), 0, always, false, "none"},
        {with_loop(R"("")"), 0, always, false, "none"},
        {with_loop("2"), 0, always, false, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group.substr(c.group.find("loop_type"), 22));
        open(two_groups, c.group);
        EXPECT_EQ(page().loop_type_list.GetCurSel(), c.loop_index);
        EXPECT_EQ(shown_lines(), c.lines);
        EXPECT_EQ(page().values_header.title.IsWindowVisible() != FALSE, c.values_shown);
        // The value row is created for all loop types and merely hidden unless the type is array,
        // so its count stays 1 while its buttons' visibility changes.
        ASSERT_EQ(page().value_rows.size(), 1u);
        EXPECT_EQ(page().value_rows[0].edit_button->IsWindowVisible() != FALSE, c.values_shown);
        EXPECT_EQ(page().value_rows[0].move_up_button->IsWindowVisible() != FALSE, c.values_shown)
            << "value rows show their move buttons with the section";
        // The iterator line is filled for each loop type, hidden or not. OK writes the hidden
        // lines too, so an unfilled one would wipe its key.
        EXPECT_EQ(page().edit(tab::iterator_line)->GetWindowTextW(), L"i");
        EXPECT_EQ(page().condition_operator_list.GetCurSel(), 1);
        EXPECT_EQ(page().increment_operator_list.GetCurSel(), 1);
        ok();
        Json::Value expected = parse(two_groups)["toolpath"];
        // Group 5 is the second element of the toolpath, so it has to come back at index 1 with
        // group 3 untouched before it.
        expected[1] = parse(with_loop("\"" + c.saved_loop + "\""));
        EXPECT_EQ(toolpath(), expected) << "replaced at its place, every key written, the other keys kept";
    }

    // Throws away the requests from the saves above, so the last check sees the single one from
    // the next OK.
    take_owner();
    // The loop type switched by the user: the lines follow, the hidden texts are written all the same.
    open(two_groups, with_loop(R"("iterator")"));
    drv::choose(page().loop_type_list, L"None");
    EXPECT_EQ(shown_lines(), always);
    drv::choose(page().loop_type_list, L"Array");
    EXPECT_EQ(shown_lines(), always);
    EXPECT_TRUE(page().value_rows[0].move_down_button->IsWindowVisible());
    CRect name_at, header_at;
    page().edit(tab::name_line)->GetWindowRect(&name_at);
    page().values_header.title.GetWindowRect(&header_at);
    // The values section has to start more than 48 pixels below the top of the name edit, which
    // leaves room for the loop type line in between.
    EXPECT_GT(header_at.top, name_at.top + 2 * 24);
    drv::choose(page().loop_type_list, L"None");
    ok();
    // The group was loaded as an iterator and saved as none, yet constant, initialization,
    // condition and increment are still in it.
    EXPECT_EQ(toolpath()[1], parse(with_loop(R"("none")")));
    EXPECT_EQ(take_owner(), (decltype(take_owner()){{WM_PANEL_REQUEST, {32941, static_cast<LPARAM>(-1)}}}))
        << "the cycle editor reloads its pages";
}

TEST_F(GroupEditorTest, NewCopiedAndCancelledGroupsAreNumberedOrLeftAlone)
{
    // What OK writes for a group where only the name was typed: the first entry of each operator
    // list, empty texts and three empty lists.
    const std::string blank_group = R"({"name":"N","loop_type":"none","constant":"","initialization":"",
        "condition":{"operator":"=","expression1":"","expression2":""},"increment":{"operator":"+=","value":""},
        "values":[],"conditions":[],"moves":[]})";
    const auto numbered = [&](int num_id) {
        Json::Value group = parse(blank_group);
        group["num_id"] = num_id;
        return group;
    };
    // A cycle without groups numbers the first one 1, whether the key is absent or holds an empty
    // list. With groups 3 and 5 the next is 6.
    const struct {
        const char* name;
        std::string cycle;
        int num_id;
    } news[] = {
        {"no toolpath", R"({"num_id":1,"id":"c"})", 1},
        {"an empty toolpath", R"({"num_id":1,"id":"c","toolpath":[]})", 1},
        {"after the highest group", two_groups, 6},
    };
    for (const auto& c : news) {
        SCOPED_TRACE(c.name);
        open(c.cycle, "null");
        EXPECT_TRUE(page().is_new);
        // The working group carries -1 until OK. The real number is drawn when it is saved, which
        // is why it can be compared only in the toolpath.
        EXPECT_EQ(working()["num_id"].asInt(), -1) << "a new group starts from the template";
        EXPECT_EQ(shown_lines(), always);
        drv::type(*page().edit(tab::name_line), L"N");
        ok();
        EXPECT_EQ(toolpath()[toolpath().size() - 1], numbered(c.num_id));
    }

    // A copy: the source's texts and lists, the next number drawn at load, appended on OK.
    const std::string source = R"({"num_id":3,"name":"first","loop_type":"array","values":[{"num_id":1,"value":"4"}],"moves":[]})";
    std::string cycle = two_groups;
    // The search text has to match the first group of two_groups character for character. If it is
    // not found, replace throws std::out_of_range and the test ends here.
    cycle.replace(cycle.find(R"({"num_id":3,"name":"first","loop_type":"none","moves":[]})"),
                  std::string(R"({"num_id":3,"name":"first","loop_type":"none","moves":[]})").size(), source);
    open(cycle, source, true);
    EXPECT_EQ(page().copy_num_id, 6);
    // The load has used up the copy flag. Were it left set, the next element opened would be taken
    // for a copy as well.
    EXPECT_FALSE(probing_app()->item_changed);
    EXPECT_EQ(page().edit(tab::name_line)->GetWindowTextW(), L"first");
    ok();
    ASSERT_EQ(toolpath().size(), 3u);
    EXPECT_EQ(toolpath()[0], parse(source)) << "the source stays";
    // The copy goes to the end as the third group, with the number drawn at load and the values of
    // its source.
    EXPECT_EQ(toolpath()[2]["num_id"], 6);
    EXPECT_EQ(toolpath()[2]["values"], parse(source)["values"]);

    // Cancel after list edits leaves the cycle's group as it was.
    open(cycle, source);
    press(page().values_header.add_button);
    drv::type(page().value_modal.value_edit, L"9");
    press(page().value_modal.ok_button);
    press(page().moves_header.add_button);
    // The three coordinates are filled in because the move editor refuses a move whose position it
    // cannot read, and the panel would then stay open.
    move_texts({{tab_row::position_x_row, L"0"}, {tab_row::position_y_row, L"0"}, {tab_row::position_z_row, L"0"}});
    press(page().move_panel.ok_button);
    press(page().conditions.add_button);
    drv::type(page().condition_modal.first_edit, L"1");
    drv::type(page().condition_modal.second_edit, L"2");
    press(page().condition_modal.ok_button);
    // One value came with the source and one was added; the moves and conditions started empty and
    // hold the one added.
    EXPECT_EQ(working()["values"].size(), 2u);
    EXPECT_EQ(working()["moves"].size(), 1u);
    EXPECT_EQ(working()["conditions"].size(), 1u);
    // Taken right before Cancel, so the comparison covers what Cancel does to the stored cycle.
    // The owner's list is emptied for the same reason: Cancel must send it no request.
    const Json::Value before = probing_app()->edited_cycle();
    take_owner();
    press(group_panel.cancel_button);
    EXPECT_FALSE(group_panel.IsWindowVisible());
    EXPECT_TRUE(working().isNull());
    EXPECT_EQ(probing_app()->edited_cycle(), before);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(take_owner().empty());
}

TEST_F(GroupEditorTest, ValuesGoThroughTheArrayValueDialogAndTheirRows)
{
    open(two_groups, R"({"num_id":3,"name":"first","loop_type":"array","moves":[]})");
    EXPECT_TRUE(page().value_rows.empty());
    // The three values get the numbers 1, 2 and 3 in this order. Each round also checks that the
    // group panel is disabled while the dialog is open.
    for (const wchar_t* value : {L"1.5", L"[{depth}]", L"-2"}) {
        press(page().values_header.add_button);
        ASSERT_TRUE(page().value_modal.IsWindowVisible());
        EXPECT_FALSE(group_panel.IsWindowEnabled()) << "the dialog disables the group panel";
        drv::type(page().value_modal.value_edit, value);
        press(page().value_modal.ok_button);
    }
    EXPECT_TRUE(group_panel.IsWindowEnabled());
    EXPECT_EQ(row_texts(page().value_rows), L"1.5; [{depth}]; -2");
    EXPECT_EQ(page().value_rows[1].lines[0].caption->GetWindowTextW(), L"Value");

    press(*page().value_rows[1].edit_button);
    EXPECT_EQ(page().value_modal.value_edit.GetWindowTextW(), L"[{depth}]");
    drv::type(page().value_modal.value_edit, L"[{depth}/2]");
    press(page().value_modal.ok_button);
    press(*page().value_rows[0].duplicate_button);
    // A copy of value 1 gets 4, one above the highest number in the list, and is appended at the
    // end when the dialog is confirmed.
    EXPECT_EQ(page().value_modal.num_id, 4);
    press(page().value_modal.ok_button);
    EXPECT_EQ(row_texts(page().value_rows), L"1.5; [{depth}/2]; -2; 1.5");

    // The rows' own buttons: each rebuilds every row, its own included, after its click.
    press(*page().value_rows[3].move_up_button);
    // From the numbers 1, 2, 3, 4 the first press gives 1, 2, 4, 3. The next two change nothing,
    // since the first row cannot go up and the last cannot go down.
    press(*page().value_rows[0].move_up_button);
    press(*page().value_rows[3].move_down_button);
    // Sent by hand because the buttons send just 1 or 0 as direction. A direction of 7 for value 3
    // must leave the order alone.
    page().SendMessage(toolpath_editor::WM_MOVE_ARRAY_VALUE, 7, 3);
    drv::pump();
    EXPECT_EQ(row_texts(page().value_rows), L"1.5; [{depth}/2]; 1.5; -2") << "the ends, and a direction neither up nor down";
    press(*page().value_rows[1].delete_button);
    EXPECT_EQ(row_texts(page().value_rows), L"1.5; 1.5; -2");
    // Rows rebuilt after a deletion must be shown with their buttons, as the section is still
    // visible.
    EXPECT_TRUE(page().value_rows[2].move_up_button->IsWindowVisible());

    press(page().values_header.reorder_button);
    EXPECT_EQ(page().reorder_modal.GetItems().size(), 3u);
    EXPECT_EQ(page().reorder_modal.GetItems()[0].column_1, L"1.5");
    reorder_first_to_last();
    EXPECT_EQ(row_texts(page().value_rows), L"1.5; -2; 1.5");
    ok();
    // The numbers tell the two rows reading 1.5 apart. Deleting value 2 left 1, 4, 3, and moving
    // the first to the end gives 4, 3, 1: an element keeps its number when it is moved.
    EXPECT_EQ(toolpath()[0]["values"],
              parse(R"([{"num_id":4,"value":"1.5"},{"num_id":3,"value":"-2"},{"num_id":1,"value":"1.5"}])"));
}

TEST_F(GroupEditorTest, MovesGoThroughTheMovePanelAndTheirRows)
{
    open(two_groups, R"({"num_id":3,"name":"first","loop_type":"none"})");
    const struct {
        const wchar_t* name;
        const wchar_t* type;
        const wchar_t* x;
    } added[] = {{L"", L"Rapid", L"[&{P1.x1}]"}, {L"touch", L"Measure", L"[{depth}]"}, {L"around", L"Arc", L"0"}};
    for (const auto& move : added) {
        press(page().moves_header.add_button);
        auto& move_page = dynamic_cast<CustomToolpathBuildMoveTab&>(*page().move_panel.pages.at(0));
        ASSERT_TRUE(page().move_panel.IsWindowVisible());
        EXPECT_FALSE(group_panel.IsWindowEnabled());
        // The name row is typed for the first move as well, with an empty text, to get the row
        // that shows Empty.
        drv::type(*move_page.edit(CustomToolpathBuildMoveTab::name_row), move.name);
        drv::type(*move_page.edit(CustomToolpathBuildMoveTab::position_x_row), move.x);
        drv::choose(move_page.move_type_list, move.type);
        // The centre and angle texts are set for all three types, so one line serves the arc,
        // which is among the moves added, and the others.
        move_texts({{tab_row::position_y_row, L"1"}, {tab_row::position_z_row, L"2"}, {tab_row::center_x_row, L"0"},
                    {tab_row::center_y_row, L"0"}, {tab_row::center_z_row, L"0"}, {tab_row::angle_row, L"90"}});
        press(page().move_panel.ok_button);
        EXPECT_TRUE(group_panel.IsWindowEnabled());
    }
    // The list shows the types as Rapid, Measure and Arc, but the stored and shown text is in
    // lower case.
    EXPECT_EQ(row_texts(page().move_rows), L"rapid|Empty|[&{P1.x1}]|1|2; measure|touch|[{depth}]|1|2; arc|around|0|1|2");
    EXPECT_EQ(page().move_rows[0].lines[4].caption->GetWindowTextW(), L"Position Z");
    EXPECT_EQ(working()["moves"][0]["name"], "") << "the row shows Empty, the JSON keeps the empty text";

    press(*page().move_rows[1].edit_button);
    // Looked up again at this point because the reference in the loop above ended with its block.
    auto& move_page = dynamic_cast<CustomToolpathBuildMoveTab&>(*page().move_panel.pages.at(0));
    EXPECT_EQ(move_page.edit(CustomToolpathBuildMoveTab::name_row)->GetWindowTextW(), L"touch");
    drv::type(*move_page.edit(CustomToolpathBuildMoveTab::position_y_row), L"[&{P1.y1}]");
    press(page().move_panel.ok_button);
    press(*page().move_rows[1].duplicate_button);
    press(page().move_panel.ok_button);
    EXPECT_EQ(row_texts(page().move_rows),
              L"rapid|Empty|[&{P1.x1}]|1|2; measure|touch|[{depth}]|[&{P1.y1}]|2; arc|around|0|1|2; measure|touch|[{depth}]|[&{P1.y1}]|2");
    // The copy of move 2 is appended as number 4, after the highest, 3.
    EXPECT_EQ(working()["moves"][3]["num_id"], 4);

    // The order of the numbers goes from 1, 2, 3, 4 to 1, 2, 4, 3 and then to 2, 1, 4, 3. Moves 2
    // and 4 have equal texts, so the row texts cannot tell them apart; the ids checked at the end
    // can.
    press(*page().move_rows[3].move_up_button);
    press(*page().move_rows[0].move_down_button);
    EXPECT_EQ(row_texts(page().move_rows),
              L"measure|touch|[{depth}]|[&{P1.y1}]|2; rapid|Empty|[&{P1.x1}]|1|2; measure|touch|[{depth}]|[&{P1.y1}]|2; arc|around|0|1|2");
    // Takes out the copy, number 4, and leaves 2, 1, 3. After the reorder the numbers are 1, 3, 2.
    press(*page().move_rows[2].delete_button);
    press(page().moves_header.reorder_button);
    EXPECT_EQ(page().reorder_modal.GetItems()[0].column_2, L"[&{P1.y1}]");
    reorder_first_to_last();
    EXPECT_EQ(row_texts(page().move_rows), L"rapid|Empty|[&{P1.x1}]|1|2; arc|around|0|1|2; measure|touch|[{depth}]|[&{P1.y1}]|2");
    CRect first_at, second_at;
    page().move_rows[0].frame->GetWindowRect(&first_at);
    page().move_rows[1].frame->GetWindowRect(&second_at);
    EXPECT_EQ(second_at.top - first_at.top, 133 + 8) << "move rows are 133 high, 8 apart";
    ok();
    std::vector<int> ids;
    // Copied into a local value first. toolpath returns a temporary, and looping over a member of
    // it directly would leave the loop with a reference into a destroyed value.
    const Json::Value moves = toolpath()[0]["moves"];
    for (const Json::Value& move : moves)
        ids.push_back(move["num_id"].asInt());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2}));
    // The edited move is now last and carries its new Y text along, stored as it was typed.
    EXPECT_EQ(toolpath()[0]["moves"][2]["position"], parse(R"({"x":"[{depth}]","y":"[&{P1.y1}]","z":"2"})"));
}

TEST_F(GroupEditorTest, ConditionCardsAreNumberedAndUpdatedOneByOne)
{
    open(two_groups, R"({"num_id":3,"name":"first","loop_type":"none","conditions":[{"num_id":1,"expression1":"[{a}]","expression2":"1","equality":"<"}]})");
    EXPECT_EQ(card_texts(), L"1:[{a}]|1|<");
    for (const wchar_t* first : {L"[{b}]", L"[{c} & {d}]"}) {
        // The stored condition has number 1, so the two added ones become 2 and 3.
        press(page().conditions.add_button);
        ASSERT_TRUE(page().condition_modal.IsWindowVisible());
        drv::type(page().condition_modal.first_edit, first);
        drv::type(page().condition_modal.second_edit, L"0");
        drv::choose(page().condition_modal.equality_list, L"!=");
        press(page().condition_modal.ok_button);
    }
    EXPECT_EQ(card_texts(), L"1:[{a}]|1|<; 2:[{b}]|0|!=; 3:[{c} & {d}]|0|!=") << "an ampersand shown as itself";
    // Keeps the address of the card object, so the check after the edit can tell an updated card
    // from a new one. It must not be used after a step that rebuilds the cards.
    GenericContainer* first_card = page().conditions.cards.items[0].get();
    press(first_card->edit_button);
    drv::type(page().condition_modal.second_edit, L"2");
    press(page().condition_modal.ok_button);
    EXPECT_EQ(page().conditions.cards.items[0].get(), first_card) << "a saved edit updates its card in place";
    press(page().conditions.cards.items[1]->new_button);
    // new_button on a card makes a copy. The copy of card 2 gets number 4 and goes to the end, so
    // cards 2 and 4 read alike and differ by number.
    EXPECT_EQ(page().condition_modal.num_id, 4);
    press(page().condition_modal.ok_button);
    // The numbers go from 1, 2, 3, 4 to 1, 2, 4, 3, and deleting the first card leaves 2, 4, 3.
    // Moving the first to the end then gives 4, 3, 2, the order saved.
    press(page().conditions.cards.items[3]->move_up_button);
    press(page().conditions.cards.items[0]->delete_button);
    EXPECT_EQ(card_texts(), L"2:[{b}]|0|!=; 4:[{b}]|0|!=; 3:[{c} & {d}]|0|!=");

    press(page().conditions.reorder_button);
    EXPECT_EQ(page().reorder_modal.GetItems()[2].column_3, L"!=");
    reorder_first_to_last();
    EXPECT_EQ(card_texts(), L"4:[{b}]|0|!=; 3:[{c} & {d}]|0|!=; 2:[{b}]|0|!=");
    ok();
    EXPECT_EQ(toolpath()[0]["conditions"], parse(R"([{"num_id":4,"expression1":"[{b}]","expression2":"0","equality":"!="},
        {"num_id":3,"expression1":"[{c} & {d}]","expression2":"0","equality":"!="},
        {"num_id":2,"expression1":"[{b}]","expression2":"0","equality":"!="}])"));
}

// A side that yields no number or only starts with one ("1,5", "16,5", "10abc", a sign before no
// number, a group the evaluator refuses) is refused with its box and the condition dialog stays
// open; a number, an expression or a bracketed expression is taken, signs included.
TEST_F(GroupEditorTest, AConditionSideThatYieldsNoNumberIsRefused)
{
    open(two_groups, R"({"num_id":3,"name":"first","loop_type":"none"})");
    press(page().conditions.add_button);
    // In the pairs the good side of a faulty first expression is "0", and the faulty second
    // expressions come with another text. first_refused relies on that, so a new pair has to keep
    // to it.
    for (const auto& [first, second] : {std::pair{L"1,5", L"0"}, {L"16,5", L"0"}, {L"1", L"10abc"}, {L"{b}", L"0"},
                                        {L"5-", L"0"}, {L"[-]", L"0"}, {L"1", L"[5*]"}}) {
        SCOPED_TRACE(std::wstring(first) + L" " + second);
        win32::clear_message_boxes();
        // The dialog was opened once before the loop and stays open after each refusal, so the
        // next pair is typed over the last one.
        drv::type(page().condition_modal.first_edit, first);
        drv::type(page().condition_modal.second_edit, second);
        press(page().condition_modal.ok_button);
        const bool first_refused = std::wstring(second) == L"0";
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text,
                  std::wstring(first_refused ? L"First Expression" : L"Second Expression") + L": \"" +
                      (first_refused ? first : second) + L"\" is neither an expression nor a bracketed expression");
        EXPECT_TRUE(page().condition_modal.IsWindowVisible());
        // Nothing of a refused pair may reach the working group, not even the side that was fine.
        EXPECT_TRUE(working()["conditions"].empty());
    }
    win32::clear_message_boxes();
    drv::type(page().condition_modal.first_edit, L"[{b}]");
    drv::type(page().condition_modal.second_edit, L"2*5");
    press(page().condition_modal.ok_button);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_FALSE(page().condition_modal.IsWindowVisible());
    // The first condition of an empty list gets number 2, while the first value and the first move
    // get 1. The expression 2*5 is checked but stored as typed, not as 10.
    EXPECT_EQ(working()["conditions"], parse(R"([{"num_id":2,"expression1":"[{b}]","expression2":"2*5","equality":"="}])"));
    for (const wchar_t* side : {L"+10", L"-5", L"-5*2", L"[0-5]", L"[&{P1.z1}]", L"(0-5)", L"-(5)", L"[-30]", L"[+30]",
                                L"[2*-15]", L"[0+-30]", L"[-&{P1.z1}]"}) {
        SCOPED_TRACE(side);
        press(page().conditions.add_button);
        drv::type(page().condition_modal.first_edit, L"[{b}]");
        drv::type(page().condition_modal.second_edit, side);
        press(page().condition_modal.ok_button);
        EXPECT_TRUE(win32::message_boxes().empty());
        EXPECT_FALSE(page().condition_modal.IsWindowVisible());
        // Each round adds another condition to the same group, so the one just saved is the last.
        // Its text must be what was typed, sign and brackets included.
        EXPECT_EQ(working()["conditions"][working()["conditions"].size() - 1]["expression2"].asString(),
                  utility::to_utf8(side));
    }
}

TEST_F(GroupEditorTest, ACopyOfAnElementNoLongerListedOpensAsNew)
{
    // The elements carry number 2, so a new value or move numbered 1 below cannot be mistaken for
    // the old one.
    open(two_groups, R"({"num_id":3,"name":"first","loop_type":"array","values":[{"num_id":2,"value":"a"}],
        "moves":[{"num_id":2,"move_type":"rapid"}],"conditions":[{"num_id":2,"expression1":"x","expression2":"y","equality":"="}]})");
    // The elements vanish from the working group behind the rows' backs.
    Json::Value emptied = working();
    emptied["values"] = Json::Value(Json::arrayValue);
    emptied["moves"] = Json::Value(Json::arrayValue);
    emptied["conditions"] = Json::Value(Json::arrayValue);
    probing_app()->set_toolpath_moves(emptied);
    press(*page().value_rows[0].duplicate_button);
    // The copy flag has to be down when the source is not found. If it stayed up, the dialog would
    // be treated as a copy of nothing and the next opening would inherit the flag.
    EXPECT_FALSE(probing_app()->item_changed);
    EXPECT_TRUE(page().value_modal.new_value);
    drv::type(page().value_modal.value_edit, L"2");
    press(page().value_modal.ok_button);
    EXPECT_FALSE(page().value_modal.IsWindowVisible());
    EXPECT_TRUE(group_panel.IsWindowEnabled());
    press(*page().move_rows[0].duplicate_button);
    EXPECT_FALSE(probing_app()->item_changed);
    EXPECT_TRUE(page().move_panel.IsWindowVisible());
    move_texts({{tab_row::position_x_row, L"0"}, {tab_row::position_y_row, L"0"}, {tab_row::position_z_row, L"0"}});
    press(page().move_panel.ok_button);
    press(page().conditions.cards.items[0]->new_button);
    EXPECT_FALSE(probing_app()->item_changed);
    EXPECT_TRUE(page().condition_modal.new_entry);
    drv::type(page().condition_modal.first_edit, L"[{p}]");
    drv::type(page().condition_modal.second_edit, L"2*3");
    press(page().condition_modal.ok_button);
    // Numbers are drawn afresh from the emptied lists: 1 for the value and the move, 2 for the
    // condition, which is where conditions start.
    EXPECT_EQ(working()["values"], parse(R"([{"num_id":1,"value":"2"}])"));
    EXPECT_EQ(working()["moves"][0]["num_id"], 1);
    EXPECT_EQ(working()["conditions"], parse(R"([{"num_id":2,"expression1":"[{p}]","expression2":"2*3","equality":"="}])"));
}

TEST_F(GroupEditorTest, TheParameterMenuInsertsItsPickInAllSixEdits)
{
    // The iterator loop type is loaded because it shows all nine lines; with another type four of
    // these six edits would be hidden and could not be clicked.
    open(two_groups, R"({"num_id":3,"loop_type":"iterator"})");
    // A parameter goes in as a bracketed reference, so Depth becomes [{depth}]. The function entry
    // sin goes in as the letter S.
    for (auto [l, entry, result] : {std::tuple{tab::name_line, L"Depth", L"[{depth}]"}, {tab::iterator_line, L"sin", L"S"},
                                    {tab::initialization_line, L"Depth", L"[{depth}]"},
                                    {tab::first_expression_line, L"Depth", L"[{depth}]"},
                                    {tab::second_expression_line, L"Depth", L"[{depth}]"},
                                    {tab::increment_value_line, L"Depth", L"[{depth}]"}}) {
        SCOPED_TRACE(static_cast<int>(l));
        TxtEditCtrl& edit = *page().edit(l);
        edit.SetWindowTextW(L"");
        // The answer is queued before the click, since the menu opens and waits inside the right
        // click.
        drv::menus.next(drv::menu::choose_text(entry));
        drv::right_click(edit, {2, 2});
        drv::pump();
        EXPECT_EQ(edit.GetWindowTextW(), result);
    }
    const std::wstring name = page().edit(tab::name_line)->GetWindowTextW();
    // The LPARAM names the control that should get the pick. No control has the number 99999, so
    // the page must ignore the command.
    page().SendMessage(WM_PAGE_COMMAND, 32961, 99999);
    EXPECT_EQ(page().edit(tab::name_line)->GetWindowTextW(), name) << "no control of that id: nothing";
}

// All keys are of the right type here, and the tests below swap in one wrong value at a time. That
// way a difference in what is shown or saved points to that one key.
const char* const mistyped_base = R"({"num_id":3,"name":"g","loop_type":"iterator","constant":"i","initialization":"0",
    "condition":{"operator":"<","expression1":"{i}","expression2":"3"},"increment":{"operator":"-=","value":"1"},
    "values":[{"num_id":1,"value":"v"}],"conditions":[{"num_id":2,"expression1":"a","expression2":"b","equality":"="}],
    "moves":[{"num_id":1,"move_type":"rapid","name":"m","position":{"x":"1","y":"2","z":"3"}}]})";

// A wrong value and how a text field shows it: numbers and booleans in their text form, the rest empty.
const std::pair<const char*, const wchar_t*> wrong_values[] = {
    {"5", L"5"}, {"true", L"true"}, {R"(["x"])", L""}, {R"({"x":1})", L""}, {"null", L""}};

// What the page shows: the six edits and the three lists, then the value rows, the move rows and the cards.
std::wstring shown_group(tab& page)
{
    // Reads hidden lines and rows too, unlike shown_lines, so values can be checked although an
    // iterator hides them. The base group gives "g,2,i,0,1,{i},3,1,1,": the name, list index 2 for
    // iterator, the constant, the initialization, index 1 for <, both expressions, index 1 for -=
    // and the value.
    std::wstring shown;
    for (std::size_t l = 0; l < tab::line_count; ++l) {
        // edit returns null for the three lines that hold a list; their selected index is written
        // instead.
        if (const TxtEditCtrl* edit = page.edit(static_cast<tab::line>(l)))
            shown += edit->GetWindowTextW();
        else
            shown += std::to_wstring(page.list(static_cast<tab::line>(l)).GetCurSel());
        shown += L",";
    }
    for (const EditableListRow& row : page.value_rows)
        shown += L" value:" + row.lines[0].value->GetWindowTextW();
    for (const EditableMoveListRow& row : page.move_rows)
        for (std::size_t i = 0; i < row.lines.size(); ++i)
            shown += (i == 0 ? L" move:" : L"|") + row.lines[i].value->GetWindowTextW();
    for (const auto& card : page.conditions.cards.items) {
        shown += L" card:" + std::to_wstring(card->num_id);
        for (const auto& line : card->rows)
            shown += L"|" + line->value_label.GetWindowTextW();
    }
    return shown;
}

TEST_F(GroupEditorTest, MistypedGroupKeysShowEmptyAndSaveAsTheEditorWritesThem)
{
    const std::wstring base_shown = L"g,2,i,0,1,{i},3,1,1, value:v move:rapid|m|1|2|3 card:2|a|b|=";
    open(two_groups, mistyped_base);
    // Confirms the starting text first, since all expected texts below are derived from it by a
    // replacement.
    EXPECT_EQ(shown_group(page()), base_shown);
    // Each key of the group: what the page shows in place of the base's, and what OK writes.
    const auto replaced = [&](std::wstring text, const std::wstring& from, const std::wstring& to) {
        // Changes the first match only, so the search texts carry enough commas to be unique:
        // ",0,1," finds the initialization together with the operator index after it.
        return text.replace(text.find(from), from.size(), to);
    };
    for (const auto& [wrong, form] : wrong_values) {
        const Json::Value value = parse(wrong);
        const bool listed = value.isArray() || value.isObject();  // read as a list of one element
        const std::string text = utility::to_utf8(form);
        // Texts take the form shown. A wrong condition or increment becomes an object with default
        // members, and an object like {"x":1} keeps its x. Values and moves that are no list are
        // saved as an empty one. Conditions stand out: a wrong value there, even the number 5, is
        // written back unchanged.
        const struct {
            const char* key;
            std::wstring shown;
            Json::Value saved;
        } cases[] = {
            {"name", replaced(base_shown, L"g,", std::wstring(form) + L","), Json::Value(text)},
            {"loop_type", replaced(base_shown, L",2,", L",0,"), Json::Value("none")},
            {"constant", replaced(base_shown, L",i,", L"," + std::wstring(form) + L","), Json::Value(text)},
            {"initialization", replaced(base_shown, L",0,1,", L"," + std::wstring(form) + L",1,"), Json::Value(text)},
            {"condition", replaced(base_shown, L",1,{i},3,", L",0,,,"),
             parse(value.isObject() ? R"({"x":1,"operator":"=","expression1":"","expression2":""})"
                                    : R"({"operator":"=","expression1":"","expression2":""})")},
            {"increment", replaced(base_shown, L",1,1,", L",0,,"),
             parse(value.isObject() ? R"({"x":1,"operator":"+=","value":""})" : R"({"operator":"+=","value":""})")},
            {"values", replaced(base_shown, L" value:v", listed ? L" value:" : L""), listed ? value : parse("[]")},
            {"moves", replaced(base_shown, L" move:rapid|m|1|2|3", listed ? L" move:|Empty|||" : L""),
             listed ? value : parse("[]")},
            {"conditions", replaced(base_shown, L" card:2|a|b|=", value.isObject() ? L" card:0|||" : listed ? L" card:0|||" : L""),
             value},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " " + wrong);
            Json::Value group = parse(mistyped_base);
            group[c.key] = value;
            // JsonCpp throws when a value is read as a type it cannot be converted to, so opening
            // and saving are both guarded. The ASSERT form ends the test before a half-loaded page
            // is compared.
            ASSERT_NO_THROW(open_on(two_groups, group));
            EXPECT_EQ(shown_group(page()), c.shown);
            ASSERT_NO_THROW(ok());
            Json::Value expected = parse(mistyped_base);
            expected[c.key] = c.saved;
            // Group 3 is the first of the toolpath, so it is replaced at index 0.
            EXPECT_EQ(toolpath()[0], expected) << "the other keys kept";
        }
    }
    // Texts where the nested members are: replaced by the members OK writes.
    for (const char* key : {"condition", "increment"}) {
        SCOPED_TRACE(key);
        Json::Value group = parse(mistyped_base);
        group[key] = "x < 3";
        ASSERT_NO_THROW(open_on(two_groups, group));
        ASSERT_NO_THROW(ok());
        EXPECT_TRUE(toolpath()[0][key].isObject());
        // The condition gets operator, expression1 and expression2, the increment operator and
        // value. None of the old text is left over.
        EXPECT_EQ(toolpath()[0][key].size(), std::string(key) == "condition" ? 3u : 2u);
    }
}

TEST_F(GroupEditorTest, MistypedElementKeysShowEmptyAndAreKeptAsStored)
{
    const struct {
        const char* list;
        const char* key;
        std::wstring base_part;  // the element's part of the shown text
        // Builds the element's part of the shown text from the form of the wrong value. A plain
        // function pointer is enough because the lambdas capture nothing.
        std::wstring (*part)(const std::wstring& form, const Json::Value& wrong);
    } cases[] = {
        {"values", "value", L" value:v", [](const std::wstring& f, const Json::Value&) { return L" value:" + f; }},
        {"moves", "move_type", L" move:rapid|m|", [](const std::wstring& f, const Json::Value&) { return L" move:" + f + L"|m|"; }},
        {"moves", "name", L" move:rapid|m|", [](const std::wstring& f, const Json::Value&) { return L" move:rapid|" + (f.empty() ? L"Empty" : f) + L"|"; }},
        {"moves", "position", L"|m|1|2|3", [](const std::wstring&, const Json::Value& w) {
             return std::wstring(w.isObject() ? L"|m|1||" : L"|m|||");  // {"x":1} holds an x
         }},
        {"conditions", "expression1", L"|a|b|=", [](const std::wstring& f, const Json::Value&) { return L"|" + f + L"|b|="; }},
        {"conditions", "equality", L"|a|b|=", [](const std::wstring& f, const Json::Value&) { return L"|a|b|" + f; }},
    };
    const std::wstring base_shown = L"g,2,i,0,1,{i},3,1,1, value:v move:rapid|m|1|2|3 card:2|a|b|=";
    for (const auto& c : cases)
        for (const auto& [wrong, form] : wrong_values) {
            SCOPED_TRACE(std::string(c.list) + "." + c.key + " " + wrong);
            Json::Value group = parse(mistyped_base);
            // Here the list itself is sound and one key of its first element is wrong, where the
            // test before replaced the whole key of the group.
            group[c.list][0][c.key] = parse(wrong);
            ASSERT_NO_THROW(open_on(two_groups, group));
            std::wstring shown = base_shown;
            // Only the element's own part is exchanged. For a move named 5 " move:rapid|m|"
            // becomes " move:rapid|5|", and for a name that is an array it becomes "
            // move:rapid|Empty|".
            shown.replace(shown.find(c.base_part), c.base_part.size(), c.part(form, parse(wrong)));
            EXPECT_EQ(shown_group(page()), shown);
            ASSERT_NO_THROW(ok());
            EXPECT_EQ(toolpath()[0][c.list], group[c.list]) << "the page never rewrites an element it did not edit";
        }
    // A text position: the row shows no coordinate; the move panel's save makes it an object.
    Json::Value group = parse(mistyped_base);
    // A text is not among the wrong values above, so the position is set to one here. Unlike those
    // elements this one is edited, and saving it from the move panel replaces the text.
    group["moves"][0]["position"] = "p";
    open_on(two_groups, group);
    press(*page().move_rows[0].edit_button);
    move_texts({{tab_row::position_x_row, L"1"}, {tab_row::position_y_row, L"2"}, {tab_row::position_z_row, L"3"}});
    ASSERT_NO_THROW(press(page().move_panel.ok_button));
    EXPECT_EQ(working()["moves"][0]["position"], parse(R"({"x":"1","y":"2","z":"3"})"));
    EXPECT_EQ(row_texts(page().move_rows), L"rapid|m|1|2|3");
}

TEST_F(GroupEditorTest, Snapshots)
{
    // One picture per layout: the array type shows the value rows above conditions and moves, the
    // iterator type the additional lines.
    open(two_groups, R"({"num_id":3,"name":"Around the bore","loop_type":"array",
        "values":[{"num_id":1,"value":"0"},{"num_id":2,"value":"120"},{"num_id":3,"value":"240"}],
        "conditions":[{"num_id":2,"expression1":"[{depth}]","expression2":"0","equality":">"}],
        "moves":[{"num_id":1,"move_type":"rapid","name":"Approach","position":{"x":"{C1.x1}","y":"{C1.y1}","z":"5"}},
                 {"num_id":2,"move_type":"measure","name":"Touch","position":{"x":"{C1.x1}","y":"{C1.y1}","z":"-[{depth}]"}}]})");
    ui::snapshot(group_panel, "toolpath_group_panel_array");
    // The single move has an empty name, so its row is pictured with Empty in place of the name.
    open(two_groups, R"({"num_id":5,"name":"Steps down","loop_type":"iterator","constant":"step","initialization":"1",
        "condition":{"operator":"<=","expression1":"{step}","expression2":"[{depth}]"},"increment":{"operator":"+=","value":"1"},
        "moves":[{"num_id":1,"move_type":"linear","name":"","position":{"x":"{P1.x1}","y":"{P1.y1}","z":"-{step}"}}]})");
    ui::snapshot(group_panel, "toolpath_group_panel_iterator");
}

}  // namespace toolpath_group_editor_test
