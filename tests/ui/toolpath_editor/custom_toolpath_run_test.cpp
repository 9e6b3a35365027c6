// A custom-geometry cycle's toolpath built on the builder run only through the driver: a new
// group made in the group editor with its values, a condition and three moves, groups copied
// from a second cycle with the parameters they refer to, the groups duplicated, moved, reordered
// and deleted, then the editor's and the builder's OK: the definition file holds the toolpath.
#include "../cycle_builder/cycle_fixture.h"
#include "../window_places.h"

#include "ui/toolpath_editor/custom_toolpath_build_move_tab.h"
#include "ui/toolpath_editor/custom_toolpath_build_moves_tab.h"
#include "ui/toolpath_editor/custom_toolpath_moves_tab.h"

namespace custom_toolpath_run_test {

// The edited cycle, picked point P1 and circle C1, without a toolpath; the second cycle's groups
// refer to its parameters "clear", "radius" and (as the loop variable) "angle".
const char* const run_cycles = R"json([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"comment":"Depth","name_id":"depth","num_id":1},{"comment":"Feed","name_id":"feed","num_id":4}],
     "geometry_selection":[{"num_id":1,"geometry_id":"P1","geometry_type":"point_geometry"},
                           {"num_id":2,"geometry_id":"C1","geometry_type":"circle_geometry"}]},
    {"num_id":50002,"id":"probe_two","type":"inspection","name":"Two","strategy":"custom_geometry",
     "params":[{"comment":"Clearance","name_id":"clear","num_id":2},{"comment":"Radius","name_id":"radius","num_id":3},
               {"comment":"Angle","name_id":"angle","num_id":5},{"comment":"Depth","name_id":"depth","num_id":6}],
     "toolpath":[
       {"num_id":3,"name":"Approach","loop_type":"none",
        "moves":[{"num_id":1,"move_type":"rapid","position":{"x":"0","y":"0","z":"{clear}"}}]},
       {"num_id":6,"name":"Circle","loop_type":"iterator","constant":"angle","initialization":"0",
        "condition":{"operator":"<","expression1":"{angle}","expression2":"360"},
        "increment":{"operator":"+=","value":"90"},
        "moves":[{"num_id":1,"move_type":"measure","position":{"x":"{radius}","y":"0","z":"-{depth}"}}]}]}])json";

// The helpers are static and look their page up again on every call, so no reference to a page
// outlives the editor that owns it. The casts are to references: a page of another type throws
// std::bad_cast at once instead of yielding a null pointer.
class CustomToolpathRunTest : public CycleBuilderTest {
protected:
    // Position 4 has to agree with the tab the test selects by the same number.
    static CustomToolpathMovesTab& moves_page() { return dynamic_cast<CustomToolpathMovesTab&>(*editor().pages.at(4)); }
    static CustomToolpathBuildMovesPanel& group_panel() { return moves_page().group_panel; }
    static CustomToolpathBuildMovesTab& group_page()
    {
        return dynamic_cast<CustomToolpathBuildMovesTab&>(*group_panel().pages.at(0));
    }
    static CustomToolpathBuildMoveTab& move_page()
    {
        return dynamic_cast<CustomToolpathBuildMoveTab&>(*group_page().move_panel.pages.at(0));
    }
    // The pump after the click lets the work it set off finish, so the next line can check the
    // result.
    static void press(CWnd& button)
    {
        drv::click(button);
        drv::pump();
    }
    // The group panel's bar dragged so that the control lies near the top of its page.
    static void reveal_in_group(const CWnd& control)
    {
        // The rectangle comes in screen coordinates and is turned into the page's own, which move
        // with the scrolling. Adding the current scroll gives the place on the unscrolled page,
        // and 8 is taken off as a margin: a control at 300 while the page is scrolled by 200 gives
        // 300 + 200 - 8 = 492.
        CRect rect;
        control.GetWindowRect(&rect);
        group_page().ScreenToClient(&rect);
        drv::scroll(group_panel().vertical_bar, SB_THUMBPOSITION,
                    reachable_thumb(group_panel().vertical_bar, rect.top + group_page().vertical_scroll - 8));
        drv::pump();
    }
    // Option 0 starts an empty group and ignores the item, option 1 takes the item from the
    // predefined list and option 2 from the group list. Only the list that belongs to the option
    // is touched before OK.
    static void in_popup(int option, int item = 0)
    {
        press(moves_page().add_button);
        GenericPopupModal& popup = moves_page().popup;
        drv::choose(popup.option_list, option);
        if (option == 1)
            drv::choose(popup.predefined_list, item);
        else if (option == 2)
            drv::choose(popup.group_list, item);
        press(popup.ok_button);
    }
    // A failed ASSERT in here returns from this helper alone; the calling test carries on with its
    // next step.
    static void add_value(const std::wstring& value)
    {
        press(group_page().values_header.add_button);
        ASSERT_TRUE(shown(group_page().value_modal));
        drv::type(group_page().value_modal.value_edit, value);
        press(group_page().value_modal.ok_button);
    }
    using row = CustomToolpathBuildMoveTab::row;
    // The move panel's rows typed as the user types them (empty texts left alone), the type chosen.
    static void fill_move(const std::wstring& type, const std::vector<std::pair<row, std::wstring>>& texts)
    {
        // Without an open panel the typing below has no sensible target, so the helper leaves
        // early. Rows that are missing from the texts keep what the panel put there, which is how
        // a test leaves one to be filled from a menu.
        ASSERT_TRUE(shown(group_page().move_panel));
        drv::choose(move_page().move_type_list, type);
        for (const auto& [r, text] : texts)
            drv::type(*move_page().edit(r), text);
    }
    static void pick_parameter(row r, const wchar_t* entry)
    {
        // The choice is registered before the right click, because the menu opens during the click
        // and has to find its answer waiting.
        drv::menus.next(drv::menu::choose_text(entry));
        drv::right_click(*move_page().edit(r), {2, 2});
        drv::pump();
    }
    // The numbers come back in array order, so one comparison checks both the numbering and the
    // order of the entries.
    static std::vector<int> ids_of(const Json::Value& list)
    {
        std::vector<int> ids;
        for (const Json::Value& entry : list)
            ids.push_back(entry["num_id"].asInt());
        return ids;
    }
    // Returns a copy, so a value taken before the editor closes keeps its content for comparisons
    // made later.
    static Json::Value edited() { return probing_app()->edited_cycle(); }
};

// Every key of a move, as the move editor writes it.
std::string move_json(int num_id, const char* name, const char* type, const char* position, bool automatic,
                      const char* direction, const char* center, const char* angle)
{
    // Position, direction and center are pasted in as they are and must be complete JSON objects.
    // Name, type and angle are set between quotes without escaping, so they must not hold a quote
    // or a backslash.
    return std::string(R"({"num_id":)") + std::to_string(num_id) + R"(,"name":")" + name + R"(","move_type":")" + type +
           R"(","position":)" + position + R"(,"auto_direction":)" + (automatic ? "true" : "false") +
           R"(,"direction":)" + direction + R"(,"center":)" + center + R"(,"angle":{"target":")" + angle + R"("}})";
}

// The stored form of a direction or center nobody filled in: the three keys are present with empty
// texts, not left out.
const char* const empty_point = R"({"x":"","y":"","z":""})";

TEST_F(CustomToolpathRunTest, AToolpathBuiltThroughTheDriverReachesTheDefinitionFile)
{
    // Declared outside the run because they are filled inside the lambda and compared once the
    // builder has closed.
    std::string control_id;
    Json::Value toolpath_at_ok, params_at_ok;
    std::vector<std::wstring> boxes;
    // An ASSERT that fails inside the lambda ends only the lambda. The comparisons after the run
    // are still carried out, then with whatever had been captured up to that point.
    EXPECT_TRUE(run_builder({[&] {
        create_and_show_cycles(L"Toolpath Run");
        Json::Value definition = probing_app()->builder_definition();
        // The id is kept because it is needed after the run to find the definition file.
        control_id = definition["id"].asString();
        definition["cycles"] = parse_json_text(run_cycles);
        probing_app()->set_builder_definition(definition);
        // The cycles were replaced directly in the application, not through the page, so the
        // overview is told that it is shown again before a cycle is opened from it.
        overview().SendMessage(WM_PAGE_COMMAND, toolkit::code_page_shown, -1);
        open_cycle(50001);
        drv::resize(editor(), 1200, 1900);
        drv::select_tab(editor().tabs, 4);
        drv::pump();
        // Boxes from the setup are dropped here, so the later check for no boxes covers the
        // editing steps alone.
        win32::clear_message_boxes();
        ASSERT_TRUE(moves_page().rows.empty());

        // A new group: its name, "Array" with two values, a condition, then three moves.
        in_popup(0);
        ASSERT_TRUE(shown(group_panel()));
        drv::resize(group_panel(), 1200, 1900);  // room for every section without scrolling
        drv::pump();
        // The group's name is typed first and the loop type chosen next; the values added below
        // belong to the "Array" loop.
        drv::type(*group_page().edit(CustomToolpathBuildMovesTab::name_line), L"Ring");
        drv::choose(group_page().loop_type_list, L"Array");
        add_value(L"0");
        add_value(L"[{depth} / 2]");
        press(group_page().conditions.add_button);
        ASSERT_TRUE(shown(group_page().condition_modal));
        // The operands are typed and the comparison chosen separately; together they are expected
        // in the "conditions" list as "[{depth}]" > "0".
        drv::type(group_page().condition_modal.first_edit, L"[{depth}]");
        drv::type(group_page().condition_modal.second_edit, L"0");
        drv::choose(group_page().condition_modal.equality_list, L">");
        press(group_page().condition_modal.ok_button);

        press(group_page().moves_header.add_button);
        // The z row is left out on purpose: the next line fills it from the parameter menu. The
        // entry is picked by its comment "Depth", while the text that arrives is the bracketed
        // name, "[{depth}]".
        fill_move(L"Rapid", {{row::name_row, L"Lift"}, {row::position_x_row, L"[&{P1.x1}]"}, {row::position_y_row, L"[&{P1.y1}]"}});
        pick_parameter(row::position_z_row, L"Depth");
        press(group_page().move_panel.ok_button);
        press(group_page().moves_header.add_button);
        fill_move(L"Measure", {{row::name_row, L"Touch"}, {row::position_x_row, L"[&{P1.x1} + 5]"},
                               {row::position_y_row, L"[&{P1.y1}]"}, {row::position_z_row, L"-2"}});
        // Switching the automatic direction off is what makes this the one move expected with
        // "auto_direction" false and a direction of its own.
        drv::choose(move_page().auto_direction_list, L"False");
        drv::type(*move_page().edit(row::direction_x_row), L"1");
        drv::type(*move_page().edit(row::direction_y_row), L"0");
        drv::type(*move_page().edit(row::direction_z_row), L"0");
        press(group_page().move_panel.ok_button);
        press(group_page().moves_header.add_button);
        // The arc is the move that uses the center and angle rows; in the other two they stay
        // empty, and the expected texts say so.
        fill_move(L"Arc", {{row::name_row, L"Around"}, {row::position_x_row, L"[&{C1.x1}]"}, {row::position_y_row, L"[&{C1.y1}]"},
                           {row::position_z_row, L"-2"}, {row::center_x_row, L"[&{C1.x1}]"}, {row::center_y_row, L"[&{C1.y1}]"},
                           {row::center_z_row, L"-2"}, {row::angle_row, L"360"}});
        press(group_page().move_panel.ok_button);
        // The row indexes used from here on rest on this count, so the run stops if a move is
        // missing.
        ASSERT_EQ(group_page().move_rows.size(), 3u);

        // The measure move edited, the rapid one duplicated (4), the copy moved up, the arc
        // dragged to the top of the reorder list: 3, 1, 2, 4.
        press(*group_page().move_rows.at(1).edit_button);
        // Only x is changed, from 1 to -1. The expected direction of -1, 0, 0 shows that an edit
        // replaces the typed row and keeps the other two.
        drv::type(*move_page().edit(row::direction_x_row), L"-1");
        press(group_page().move_panel.ok_button);
        // Duplicating opens the move panel on the copy, and its OK adds the copy at the end. The
        // order then goes from 1, 2, 3 to 1, 2, 3, 4, by the move up to 1, 2, 4, 3, and by the
        // drag to 3, 1, 2, 4.
        press(*group_page().move_rows.at(0).duplicate_button);
        press(group_page().move_panel.ok_button);
        reveal_in_group(*group_page().move_rows.at(3).move_up_button);
        press(*group_page().move_rows.at(3).move_up_button);
        // The bar goes back to the top because the reorder button sits in the header of the moves,
        // away from the fourth row just revealed.
        drv::scroll(group_panel().vertical_bar, SB_THUMBPOSITION, 0);
        press(group_page().moves_header.reorder_button);
        ASSERT_TRUE(shown(group_page().reorder_modal));
        CRect line;
        // The drop point is the middle of the first line, 20 pixels in from its left edge. Row 3
        // is the arc at this moment, since the move up put the copy ahead of it.
        group_page().reorder_modal.list.GetItemRect(0, &line, LVIR_BOUNDS);
        drv::drag_row(group_page().reorder_modal.list, 3, {line.left + 20, (line.top + line.bottom) / 2});
        press(group_page().reorder_modal.m_ok_button);
        press(group_panel().ok_button);
        EXPECT_FALSE(shown(group_panel()));

        // The lift move was never given a direction, a center or an angle, so it is expected with
        // the automatic direction on and those members empty.
        const std::string lift = move_json(1, "Lift", "rapid", R"({"x":"[&{P1.x1}]","y":"[&{P1.y1}]","z":"[{depth}]"})", true,
                                           empty_point, empty_point, "");
        // The duplicate differs from its source in the number alone. It is changed as a parsed
        // value and turned back into text to fit into the expected group.
        Json::Value lift_copy = parse_json_text(lift);
        lift_copy["num_id"] = 4;
        // The array loop leaves "constant", "initialization", "condition" and "increment" at their
        // defaults, but they are still written. The condition typed by the user goes into the
        // separate "conditions" list, with its comparison under "equality".
        const std::string expected_group = R"({"num_id":1,"name":"Ring","loop_type":"array","constant":"","initialization":"",
            "condition":{"operator":"=","expression1":"","expression2":""},"increment":{"operator":"+=","value":""},
            "values":[{"num_id":1,"value":"0"},{"num_id":2,"value":"[{depth} / 2]"}],
            "conditions":[{"num_id":2,"expression1":"[{depth}]","expression2":"0","equality":">"}],
            "moves":[)" + move_json(3, "Around", "arc", R"({"x":"[&{C1.x1}]","y":"[&{C1.y1}]","z":"-2"})", true, empty_point,
                                    R"({"x":"[&{C1.x1}]","y":"[&{C1.y1}]","z":"-2"})", "360") +
                                           "," + lift + "," +
                                           move_json(2, "Touch", "measure", R"({"x":"[&{P1.x1} + 5]","y":"[&{P1.y1}]","z":"-2"})",
                                                     false, R"({"x":"-1","y":"0","z":"0"})", empty_point, "") +
                                           "," + lift_copy.toStyledString() + "]}";
        // Both sides are parsed values, so the order of keys does not matter, while the order of
        // values and moves does.
        EXPECT_EQ(edited()["toolpath"], parse_json_text("[" + expected_group + "]"));
        EXPECT_EQ(moves_page().rows.size(), 1u);
        // The second line of a group's row shows the number of its moves: three added and one
        // duplicated make 4.
        EXPECT_EQ(moves_page().rows.at(0).lines.at(1).value->GetWindowTextW(), L"4");
        EXPECT_TRUE(drv::boxes.shown().empty());

        // One group copied, then all of the second cycle: the next numbers, the parameters the
        // cycle lacked appended after 4 in name order, one box per add.
        in_popup(1, 0);  // Approach: "clear"
        in_popup(2, 0);  // Approach again and Circle: "angle" and "radius"; "depth" present
        EXPECT_EQ(ids_of(edited()["toolpath"]), (std::vector<int>{1, 2, 3, 4}));
        const Json::Value source = parse_json_text(run_cycles)[1];
        // Each triple reads as position in the edited toolpath, position in the source and
        // expected number: {3, 1, 4} says that the fourth group is the source's second, "Circle",
        // renumbered from 6 to 4. Apart from the number, a copy must equal its source.
        for (const auto& [at, from, num_id] : {std::tuple{1, 0, 2}, {2, 0, 3}, {3, 1, 4}}) {
            Json::Value copy = source["toolpath"][from];
            copy["num_id"] = num_id;
            EXPECT_EQ(edited()["toolpath"][at], copy) << at;
        }
        // The source numbers 2, 3 and 5 are not carried over: numbering goes on from the highest
        // present, 4, to 5 for the first add and 6 and 7 for the second. "angle" comes before
        // "radius" although the source lists them the other way round.
        EXPECT_EQ(edited()["params"], parse_json_text(R"([{"comment":"Depth","name_id":"depth","num_id":1},
            {"comment":"Feed","name_id":"feed","num_id":4},{"comment":"Clearance","name_id":"clear","num_id":5},
            {"comment":"Angle","name_id":"angle","num_id":6},{"comment":"Radius","name_id":"radius","num_id":7}])"));
        // The texts are collected here, while the run is going on, and compared after it.
        for (const auto& box : drv::boxes.shown())
            boxes.push_back(box.caption + L": " + box.text);

        // Ring duplicated (5), the copy moved up, the order reversed by dragging, one Approach deleted.
        press(*moves_page().rows.at(0).duplicate_button);
        drv::type(*group_page().edit(CustomToolpathBuildMovesTab::name_line), L"Ring 2");
        press(group_panel().ok_button);
        EXPECT_EQ(ids_of(edited()["toolpath"]), (std::vector<int>{1, 2, 3, 4, 5}));
        Json::Value ring_copy = edited()["toolpath"][0];
        ring_copy["num_id"] = 5;
        ring_copy["name"] = "Ring 2";
        EXPECT_EQ(edited()["toolpath"][4], ring_copy);
        // The last row moves one place up, which swaps 4 and 5.
        press(*moves_page().rows.at(4).move_up_button);
        EXPECT_EQ(ids_of(edited()["toolpath"]), (std::vector<int>{1, 2, 3, 5, 4}));
        press(moves_page().reorder_button);
        ReorderListModal& reorder = moves_page().reorder_modal;
        // Dragging each row in turn to the top reverses the list: 1 2 3 5 4 becomes 2 1 3 5 4,
        // then 3 2 1 5 4, then 5 3 2 1 4 and finally 4 5 3 2 1. The first line's rectangle is read
        // anew before every drag.
        for (int from = 1; from < 5; ++from) {
            CRect top;
            reorder.list.GetItemRect(0, &top, LVIR_BOUNDS);
            drv::drag_row(reorder.list, from, {top.left + 20, (top.top + top.bottom) / 2});
        }
        press(reorder.m_ok_button);
        EXPECT_EQ(ids_of(edited()["toolpath"]), (std::vector<int>{4, 5, 3, 2, 1}));
        // Row 3 holds group 2 after the reversal. The remaining groups keep their numbers, so a
        // gap stays where 2 was.
        press(*moves_page().rows.at(3).delete_button);
        EXPECT_EQ(ids_of(edited()["toolpath"]), (std::vector<int>{4, 5, 3, 1}));
        std::vector<std::wstring> names;
        for (const EditableListRow& group_row : moves_page().rows)
            names.push_back(group_row.lines.at(0).value->GetWindowTextW());
        EXPECT_EQ(names, (std::vector<std::wstring>{L"Circle", L"Ring 2", L"Approach", L"Ring"}));

        // Taken just before OK, as the state that the file has to hold in the end.
        toolpath_at_ok = edited()["toolpath"];
        params_at_ok = edited()["params"];
        // Two confirmations in this order: the cycle editor closes first, then the builder panel
        // is confirmed. The file is read only after both.
        press(editor().ok_button);
        EXPECT_FALSE(shown(editor()));
        press(panel().ok_button);
    }}));
    // The wording tells the two adds apart: "toolpath" for the single group and "toolpaths" for
    // the whole cycle.
    EXPECT_EQ(boxes, (std::vector<std::wstring>{
                         L"Missing parameters: Added toolpath references missing parameter, missing parameters have been "
                         L"added to the cycle.",
                         L"Missing parameters: Added toolpaths references missing parameter, missing parameters have been "
                         L"added to the cycle."}));
    const Json::Value stored = read_json(definition_file(0, control_id));
    ASSERT_TRUE(stored["cycles"].isArray());
    EXPECT_EQ(stored["cycles"][0]["toolpath"], toolpath_at_ok);
    EXPECT_EQ(stored["cycles"][0]["params"], params_at_ok);
    // Copying must leave the source cycle alone: its groups still have the numbers 3 and 6.
    EXPECT_EQ(stored["cycles"][1]["toolpath"], parse_json_text(run_cycles)[1]["toolpath"]);
}

}  // namespace custom_toolpath_run_test
