// The Custom Toolpath Moves page, driven like a user on the builder run: the rows, the add
// popup's lists, groups copied one by one and from a whole cycle with the numbers of the copied
// groups and parameters, the information box once per add, and delete, move and reorder through
// the rows' and the header's buttons.
#include "../cycle_editor/cycle_lists_fixture.h"

#include "ui/toolpath_editor/custom_toolpath_build_moves_tab.h"
#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <win32_standin.h>

namespace custom_toolpath_moves_test {

constexpr int moves_tab = 4;

// The edited cycle (params `params`, toolpath `toolpath`), a second cycle holding three groups
// whose moves, condition and constant refer to its parameters, and a third with no group.
std::string moves_cycles(const std::string& params, const std::string& toolpath)
{
    return R"([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":)" + params + (toolpath.empty() ? std::string() : R"(,"toolpath":)" + toolpath) + R"(},
    {"num_id":50002,"id":"probe_two","type":"inspection","name":"Two","strategy":"custom_geometry",
     "params":[{"comment":"Radius","name_id":"radius","num_id":3},{"comment":"Depth","name_id":"depth","num_id":5},
               {"comment":"Angle","name_id":"angle","num_id":6,"valueType":"double"}],
     "toolpath":[
       {"num_id":1,"name":"Approach","loop_type":"none","moves":[{"num_id":1,"position":{"x":"0","y":"0","z":"{depth}"}}]},
       {"num_id":3,"name":"Circle","loop_type":"iterator","constant":"angle","start":"0","step":"90",
        "condition":{"expression1":"{angle}","operator":"<","expression2":"360"},
        "moves":[{"num_id":1,"move_type":"measure","position":{"x":"{radius}","y":"0","z":"-{depth}"}},
                 {"num_id":2,"move_type":"rapid","position":{"x":"0","y":"0","z":"10"}}]},
       {"num_id":4,"name":"Grid","loop_type":"array","values":[{"num_id":1,"value":"1"}],
        "conditions":[{"num_id":1,"expression1":"{pitch}","expression2":"0"}],"moves":[]}]},
    {"num_id":50003,"id":"probe_three","type":"inspection","name":"Three","strategy":"custom_geometry",
     "params":[],"toolpath":[]}])";
}

const std::string own_params = R"([{"comment":"Depth","name_id":"depth","num_id":1},{"comment":"Feed","name_id":"feed","num_id":4}])";
const std::string own_toolpath = R"([{"num_id":2,"name":"Approach","loop_type":"none","moves":[{"num_id":1},{"num_id":2}]},
    {"num_id":7,"name":"Ring","loop_type":"array","moves":[]}])";

class CustomToolpathMovesTest : public CycleListsTest {
protected:
    static CustomToolpathMovesTab& page() { return dynamic_cast<CustomToolpathMovesTab&>(*editor().pages.at(moves_tab)); }
    static CustomToolpathBuildMovesTab& group_page()
    {
        return dynamic_cast<CustomToolpathBuildMovesTab&>(*page().group_panel.pages.at(0));
    }
    static std::wstring group_name() { return group_page().edit(CustomToolpathBuildMovesTab::name_line)->GetWindowTextW(); }
    static std::vector<int> ids() { return num_ids("toolpath"); }
    static std::vector<int> param_ids() { return num_ids("params"); }
    static std::vector<std::string> param_names()
    {
        std::vector<std::string> names;
        const Json::Value cycle = edited();
        for (const Json::Value& param : cycle["params"])
            names.push_back(param["name_id"].asString());
        return names;
    }
    // Each row as its three values joined by "|".
    static std::vector<std::wstring> row_texts()
    {
        std::vector<std::wstring> texts;
        for (const EditableListRow& row : page().rows)
            texts.push_back(row.lines.at(0).value->GetWindowTextW() + L"|" + row.lines.at(1).value->GetWindowTextW() +
                            L"|" + row.lines.at(2).value->GetWindowTextW());
        return texts;
    }
    static std::vector<int> row_ids()
    {
        std::vector<int> numbers;
        for (const EditableListRow& row : page().rows)
            numbers.push_back(row.edit_button->notify_lparam);
        return numbers;
    }
    static std::vector<std::wstring> boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : drv::boxes.shown())
            texts.push_back(box.caption + L": " + box.text);
        return texts;
    }
    static std::vector<std::wstring> columns(ReorderListModal& modal)
    {
        std::vector<std::wstring> captions;
        for (int i = 0; i < modal.list.GetColumnCount(); ++i) {
            wchar_t caption[32] = {};
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT;
            column.pszText = caption;
            column.cchTextMax = 32;
            ::SendMessageW(modal.list.m_hWnd, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
            captions.emplace_back(caption);
        }
        return captions;
    }
    static void open_popup()
    {
        press(page().add_button);
        ASSERT_TRUE(shown(page().popup));
    }
    // The popup opened from the add button, the option (and item) chosen, OK.
    static void add(int option, int item = 0)
    {
        open_popup();
        choose_in_popup(page().popup, option, item);
        EXPECT_FALSE(shown(page().popup));
    }
};

const std::wstring box_one = L"Missing parameters: Added toolpath references missing parameter, missing parameters "
                             L"have been added to the cycle.";
const std::wstring box_all = L"Missing parameters: Added toolpaths references missing parameter, missing parameters "
                             L"have been added to the cycle.";

TEST_F(CustomToolpathMovesTest, ThePageShowsARowPerGroupAndThePopupOffersWhatCanBeCopied)
{
    lists_run(moves_cycles(own_params, own_toolpath), moves_tab, [&] {
        CustomToolpathMovesTab& tab = page();
        EXPECT_EQ(tab.title, L"Custom Toolpath Moves");
        EXPECT_EQ(tab.GetTemplateId(), 9501u);
        EXPECT_EQ(tab.header.GetWindowTextW(), L"Add Toolpath Group");
        EXPECT_EQ(tab.add_button.GetDlgCtrlID(), 10040);
        EXPECT_EQ(tab.reorder_button.GetDlgCtrlID(), 10041);
        EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Approach|2|none", L"Ring|0|array"}));
        EXPECT_EQ(row_ids(), (std::vector<int>{2, 7}));
        std::vector<std::wstring> captions;
        for (const auto& line : tab.rows.at(0).lines)
            captions.push_back(line.caption->GetWindowTextW());
        EXPECT_EQ(captions, (std::vector<std::wstring>{L"Name", L"Number of moves", L"Loop Type"}));

        open_popup();
        GenericPopupModal& popup = tab.popup;
        EXPECT_EQ(popup.GetWindowTextW(), L"Add Toolpath Group");
        EXPECT_FALSE(editor().IsWindowEnabled());
        EXPECT_EQ(popup.option_label.GetWindowTextW(), L"Options");
        EXPECT_EQ(popup.predefined_label.GetWindowTextW(), L"Existing Toolpath groups");
        EXPECT_EQ(popup.group_label.GetWindowTextW(), L"Cycles with toolpaths groups");
        EXPECT_EQ(list_texts(popup.option_list),
                  (std::vector<std::wstring>{L"New", L"Add Existing", L"Add all toolpaths groups from cycle"}));
        // No name the edited cycle holds; neither the edited cycle nor the one without groups.
        EXPECT_EQ(list_texts(popup.predefined_list), (std::vector<std::wstring>{L"Circle", L"Grid"}));
        EXPECT_EQ(list_texts(popup.group_list), (std::vector<std::wstring>{L"Two"}));
        drv::click(popup.cancel_button);
        drv::pump();
        EXPECT_TRUE(editor().IsWindowEnabled());

        // A group deleted while the editor is open is offered again from the stored cycle; a
        // copied name is offered no more.
        press(*tab.rows.at(1).delete_button);
        EXPECT_EQ(ids(), (std::vector<int>{2}));
        add(1, 2);  // Grid: its "{pitch}" names no parameter anywhere, so no box
        open_popup();
        EXPECT_EQ(list_texts(tab.popup.predefined_list), (std::vector<std::wstring>{L"Ring", L"Circle"}));
        drv::click(tab.popup.cancel_button);
        drv::pump();
        EXPECT_EQ(boxes(), std::vector<std::wstring>());
    });
}

TEST_F(CustomToolpathMovesTest, AddExistingCopiesOneGroupWithTheParametersItNeedsAndSaysSoOnce)
{
    lists_run(moves_cycles(own_params, own_toolpath), moves_tab, [&] {
        add(1, 0);  // Circle
        // The next number after 2 and 7; every other key as stored.
        Json::Value expected = parse_json_text(moves_cycles("[]", ""))[1]["toolpath"][1];
        expected["num_id"] = 8;
        EXPECT_EQ(edited()["toolpath"][2], expected);
        // "angle" (constant and condition) and "radius" (a move) in name order after 4; "depth" kept.
        EXPECT_EQ(param_names(), (std::vector<std::string>{"depth", "feed", "angle", "radius"}));
        EXPECT_EQ(param_ids(), (std::vector<int>{1, 4, 5, 6}));
        EXPECT_EQ(edited()["params"][2],
                  parse_json_text(R"({"comment":"Angle","name_id":"angle","num_id":5,"valueType":"double"})"));
        ASSERT_EQ(boxes(), std::vector<std::wstring>{box_one});
        const win32::message_box_call& box = drv::boxes.shown().at(0);
        EXPECT_EQ(box.style, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_FALSE(box.main_window_enabled);  // the builder's host window stays disabled
        EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Approach|2|none", L"Ring|0|array", L"Circle|2|iterator"}));
        EXPECT_EQ(row_ids(), (std::vector<int>{2, 7, 8}));

        // Every parameter present now: the next copy adds none and says nothing.
        win32::clear_message_boxes();
        add(2, 0);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 8, 9, 10, 11}));
        EXPECT_EQ(param_ids(), (std::vector<int>{1, 4, 5, 6}));
        EXPECT_EQ(boxes(), std::vector<std::wstring>());
    });
}

TEST_F(CustomToolpathMovesTest, AddAllCopiesEveryGroupEvenOfANameTheCycleHoldsWithOneBox)
{
    // The groups in turn, each group's missing names in name order: "depth" of the first, then
    // "angle" and "radius" of the second; the third's "{pitch}" names no parameter anywhere.
    const struct {
        const char* name;
        std::string params, toolpath;
        std::size_t rows_before;
        std::vector<int> groups;
        std::vector<std::string> names_after;
        std::vector<int> params_after;
    } cases[] = {
        {"groups 2 and 7, params 1 and 4", own_params, own_toolpath, 2, {2, 7, 8, 9, 10},
         {"depth", "feed", "angle", "radius"}, {1, 4, 5, 6}},
        {"no toolpath, no params", "[]", "", 0, {1, 2, 3}, {"depth", "angle", "radius"}, {2, 3, 4}},
        {"an empty toolpath", "[]", "[]", 0, {1, 2, 3}, {"depth", "angle", "radius"}, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lists_run(moves_cycles(c.params, c.toolpath), moves_tab, [&] {
            ASSERT_EQ(page().rows.size(), c.rows_before);
            add(2, 0);
            EXPECT_EQ(ids(), c.groups);
            EXPECT_EQ(param_names(), c.names_after);
            EXPECT_EQ(param_ids(), c.params_after);
            EXPECT_EQ(boxes(), std::vector<std::wstring>{box_all});
            // Copies of every key but the number, the name "Approach" twice in the first case.
            const Json::Value source = parse_json_text(moves_cycles("[]", ""))[1]["toolpath"];
            for (Json::ArrayIndex i = 0; i < 3; ++i) {
                Json::Value expected = source[i];
                expected["num_id"] = c.groups[c.rows_before + i];
                EXPECT_EQ(edited()["toolpath"][static_cast<Json::ArrayIndex>(c.rows_before + i)], expected);
            }
            EXPECT_EQ(row_ids(), c.groups);
        });
    }
}

const std::string three_groups = R"([{"num_id":2,"name":"Approach","loop_type":"none","moves":[{"num_id":1}]},
    {"num_id":7,"name":"Über","loop_type":"array","moves":[]},
    {"num_id":3,"name":"Ring","loop_type":"iterator"}])";

TEST_F(CustomToolpathMovesTest, RowButtonsDeleteAndMoveTheirGroupAndTheRowsAreRebuiltEachTime)
{
    lists_run(moves_cycles(own_params, three_groups), moves_tab, [&] {
        CustomToolpathMovesTab& tab = page();
        // Text beyond ASCII as stored; a group without "moves" counts none.
        EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Approach|1|none", L"\u00dcber|0|array", L"Ring|0|iterator"}));
        // At the ends nothing changes, yet the rows are made anew.
        const int first_button = tab.rows.at(0).move_up_button->GetDlgCtrlID();
        press(*tab.rows.at(0).move_up_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 3}));
        EXPECT_NE(tab.rows.at(0).move_up_button->GetDlgCtrlID(), first_button);
        press(*tab.rows.at(2).move_down_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 3}));
        press(*tab.rows.at(0).move_down_button);
        EXPECT_EQ(ids(), (std::vector<int>{7, 2, 3}));
        EXPECT_EQ(row_ids(), (std::vector<int>{7, 2, 3}));
        press(*tab.rows.at(2).move_up_button);
        EXPECT_EQ(ids(), (std::vector<int>{7, 3, 2}));
        EXPECT_EQ(row_texts().at(1), L"Ring|0|iterator");
        // An unknown direction changes nothing; the rows are still rebuilt.
        tab.SendMessage(toolpath_editor::WM_MOVE_GROUP, 5, 7);
        drv::pump();
        EXPECT_EQ(ids(), (std::vector<int>{7, 3, 2}));

        // Reorder: the columns untranslated, a line per group with its count and number.
        press(tab.reorder_button);
        ASSERT_TRUE(shown(tab.reorder_modal));
        EXPECT_EQ(reorder_lines(tab.reorder_modal),
                  (std::vector<std::wstring>{L"\u00dcber|0|array|7", L"Ring|0|iterator|3", L"Approach|1|none|2"}));
        EXPECT_EQ(columns(tab.reorder_modal), (std::vector<std::wstring>{L"Name", L"Moves", L"Loop Type"}));
        drv::drag_row(tab.reorder_modal.list, 2, line_point(tab.reorder_modal, 0));
        press(tab.reorder_modal.m_ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 3}));
        EXPECT_EQ(row_ids(), (std::vector<int>{2, 7, 3}));

        // Delete without a question; the last one leaves an empty list and no rows.
        press(*tab.rows.at(1).delete_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 3}));
        EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Approach|1|none", L"Ring|0|iterator"}));
        press(*tab.rows.at(0).delete_button);
        press(*tab.rows.at(0).delete_button);
        EXPECT_EQ(edited()["toolpath"], Json::Value(Json::arrayValue));
        EXPECT_TRUE(tab.rows.empty());
        EXPECT_EQ(boxes(), std::vector<std::wstring>());
    });
}

TEST_F(CustomToolpathMovesTest, AReorderOfASingleGroupLeavesItAsItIs)
{
    lists_run(moves_cycles(own_params, R"([{"num_id":4,"name":"Only","loop_type":"none","moves":[],"extra":1}])"), moves_tab, [&] {
        const Json::Value before = edited()["toolpath"];
        press(page().reorder_button);
        EXPECT_EQ(reorder_lines(page().reorder_modal), (std::vector<std::wstring>{L"Only|0|none|4"}));
        press(page().reorder_modal.m_ok_button);
        EXPECT_EQ(edited()["toolpath"], before);
        EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Only|0|none"}));
    });
}

TEST_F(CustomToolpathMovesTest, NewEditAndDuplicateGoThroughTheGroupEditorAndTheRowsFollowItsSave)
{
    lists_run(moves_cycles(own_params, own_toolpath), moves_tab, [&] {
        CustomToolpathMovesTab& tab = page();
        CustomToolpathBuildMovesPanel& panel_window = tab.group_panel;
        // New: the editor on an empty group; the cycle unchanged until its OK.
        add(0);
        ASSERT_TRUE(shown(panel_window));
        EXPECT_FALSE(editor().IsWindowEnabled());
        EXPECT_EQ(group_name(), L"");
        EXPECT_EQ(ids(), (std::vector<int>{2, 7}));
        drv::type(*group_page().edit(CustomToolpathBuildMovesTab::name_line), L"Probe \u00d8");
        press(panel_window.ok_button);
        EXPECT_FALSE(shown(panel_window));
        EXPECT_TRUE(editor().IsWindowEnabled());
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 8}));
        EXPECT_EQ(edited()["toolpath"][2]["name"], "Probe \xc3\x98");
        EXPECT_EQ(row_texts().back(), L"Probe \u00d8|0|none");

        // Edit in place: the same number, the rows follow.
        press(*tab.rows.at(1).edit_button);
        ASSERT_TRUE(shown(panel_window));
        EXPECT_EQ(group_name(), L"Ring");
        drv::type(*group_page().edit(CustomToolpathBuildMovesTab::name_line), L"Ring 2");
        press(panel_window.ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 8}));
        EXPECT_EQ(row_texts().at(1), L"Ring 2|0|array");

        // Duplicate: the next number, the original as it was, the flag used up.
        const Json::Value original = edited()["toolpath"][0];
        press(*tab.rows.at(0).duplicate_button);
        EXPECT_FALSE(probing_app()->item_changed);
        EXPECT_EQ(group_name(), L"Approach");
        press(panel_window.ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 8, 9}));
        EXPECT_EQ(edited()["toolpath"][0], original);
        EXPECT_EQ(edited()["toolpath"][3]["name"], "Approach");
        EXPECT_EQ(edited()["toolpath"][3]["moves"], original["moves"]);
        EXPECT_EQ(row_texts().back(), L"Approach|2|none");

        // A duplicate of a group no longer listed opens as a new one with the flag clear, so the
        // next edit stays an edit.
        tab.SendMessage(toolpath_editor::WM_COPY_GROUP, 1, 42);
        EXPECT_FALSE(probing_app()->item_changed);
        EXPECT_EQ(group_name(), L"");
        press(panel_window.cancel_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 8, 9}));
        press(*tab.rows.at(1).edit_button);
        press(panel_window.ok_button);
        EXPECT_EQ(ids(), (std::vector<int>{2, 7, 8, 9}));
        // An edit of a number no longer listed opens the editor as for a new group.
        tab.SendMessage(toolpath_editor::WM_EDIT_GROUP, 1, 42);
        EXPECT_EQ(group_name(), L"");
        press(panel_window.cancel_button);
        EXPECT_EQ(boxes(), std::vector<std::wstring>());
    });
}

TEST_F(CustomToolpathMovesTest, MistypedEntriesOfTheSourceCycleAreSkippedAndNothingThrows)
{
    // The edited cycle's "toolpath" a text; the source's toolpath holds a text and a number
    // beside its group, and its only "parameter" (a number) is what the group's empty
    // "constant" names.
    const std::string cycles = R"([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"name_id":"depth","num_id":1}],"toolpath":"oops"},
    {"num_id":50002,"id":"probe_two","name":"Two","params":[7],
     "toolpath":["text",{"num_id":4,"name":"Kept","constant":"","moves":[]},5]}])";
    lists_run(cycles, moves_tab, [&] {
        EXPECT_TRUE(page().rows.empty());
        add(2, 0);
        EXPECT_EQ(edited()["toolpath"], parse_json_text(R"([{"num_id":1,"name":"Kept","constant":"","moves":[]}])"));
        EXPECT_EQ(row_texts(), (std::vector<std::wstring>{L"Kept|0|"}));
        EXPECT_EQ(param_ids(), (std::vector<int>{1}));
        EXPECT_EQ(boxes(), std::vector<std::wstring>());
    });
}

}  // namespace custom_toolpath_moves_test
