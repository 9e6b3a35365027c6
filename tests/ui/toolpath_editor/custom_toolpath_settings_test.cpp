// The Custom Toolpath Settings page, its four card lists and their editor panels, driven like a
// user on the builder run: the stored tool plane and display keys, each list through its panel
// with the picks of its menus, the card protocol over the four lists, validation, and mistyped
// members.
#include "../cycle_editor/cycle_lists_fixture.h"
#include "../window_places.h"

#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolpath_editor/custom_tool_path_settings_tab.h"
#include "ui/toolpath_editor/element_editor_tab.h"
#include "ui/toolpath_editor/toolpath_editor_messages.h"

#include <win32_standin.h>

namespace custom_toolpath_settings_test {

// Used both to open the tab and to fetch its page, so the two cannot drift apart.
constexpr int settings_tab = 3;

// The numbers have gaps on purpose to tell "highest plus one" from "count plus one": the first
// list holds 1 and 4, so its next entry must be 5 and not 3. Some tests replace parts of this text
// by exact match, so its spelling and spacing matter to them as well.
const char* const settings_cycles = R"([
    {"num_id":50001,"id":"probe_one","type":"inspection","name":"One","strategy":"custom_geometry",
     "description":"","image":"","outputStart":"","outputEnd":"",
     "validation":{"validation_scrap":"","validation_remachining":"","validation_within":""},
     "params":[{"comment":"Depth","name_id":"depth","num_id":4}],
     "tool_plane":{"alignment":"none","plane_policy":"match_geometry"},
     "geometry_link_geo_to_param":[{"num_id":1,"geometry_id":"P1","geometry_value":"x1","parameter":"depth"},
                                   {"num_id":4,"geometry_id":"C1","geometry_value":"diameter","parameter":"depth"}],
     "geometry_link_param_to_geo":[{"num_id":2,"geometry_id":"P1","geometry_value":"z1","parameter":"depth"}],
     "geometry_selection":[{"num_id":1,"geometry_id":"P1","geometry_type":"point_geometry"},
                           {"num_id":2,"geometry_id":"C1","geometry_type":"circle_geometry","extra":7}],
     "on_selection":[{"num_id":3,"parameter":"depth","value":"[&{P1.z1}]"}]}])";

// The page is fetched through the open editor on each call and is therefore available only while a
// run is going on.
class CustomToolpathSettingsTest : public CycleListsTest {
protected:
    static CustomToolPathSettingsTab& page()
    {
        return dynamic_cast<CustomToolPathSettingsTab&>(*editor().pages.at(settings_tab));
    }
    // A panel holds its form as its first page; a page of another type makes the cast throw.
    static ElementEditorTab& page_of(SingleTabPanel& panel) { return dynamic_cast<ElementEditorTab&>(*panel.pages.at(0)); }
    // Caption and text are joined into one string per box, in the order shown, so a failed
    // comparison prints the full wording.
    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : drv::boxes.shown())
            texts.push_back(box.caption + L": " + box.text);
        return texts;
    }
    // The button pressed after the editor's bar has scrolled it into view (the page is taller
    // than the screen once the lists grow).
    static void reach_and_press(CWnd& button)
    {
        // The button's top is converted from the screen to the page, and the current scroll is
        // added to get its place on the unscrolled page. Taking off 300 keeps the button well
        // below the upper edge: at 500 with the page scrolled by 400, the bar is asked for 500 +
        // 400 - 300 = 600.
        CRect at;
        button.GetWindowRect(&at);
        page().ScreenToClient(&at);
        drv::scroll(editor().vertical_bar, SB_THUMBPOSITION,
                    reachable_thumb(editor().vertical_bar, at.top + page().vertical_scroll - 300));
        drv::pump();
        press(button);
    }
    // A pick from the menu a right click on the edit opens.
    static void pick(CWnd& edit, const std::wstring& item)
    {
        // The answer must be waiting before the right click, since the menu opens during it.
        drv::menus.next(drv::menu::choose_text(item));
        drv::right_click(edit, {2, 2});
        drv::pump();
    }
};

TEST_F(CustomToolpathSettingsTest, TheToolPlaneAndDisplayKeysAreStoredAsTheUserLeavesThem)
{
    lists_run(settings_cycles, settings_tab, [&] {
        CustomToolPathSettingsTab& tab = page();
        EXPECT_EQ(tab.title, L"Custom Toolpath Settings");
        EXPECT_EQ(tab.alignment_edit.GetWindowTextW(), L"none");
        EXPECT_EQ(list_texts(tab.plane_policy_list),
                  (std::vector<std::wstring>{L"Match Any", L"Match Geometry", L"Match Direction", L"Match Parallel",
                                             L"Match Exact", L"Match Core"}));
        // Entry 1 is "Match Geometry", the shown form of the stored "match_geometry".
        EXPECT_EQ(tab.plane_policy_list.GetCurSel(), 1);
        EXPECT_EQ(tab.alignment_label.GetWindowTextW(), L"Geometry Alignment ");
        EXPECT_EQ(tab.display_label.GetWindowTextW(), L"Toolpath display infomation");

        // The alignment picked from the selection's ids (plain), stored when the edit is left.
        drv::type(tab.alignment_edit, L"");
        // The stored "none" was cleared first, so the edit holds nothing but the picked id.
        pick(tab.alignment_edit, L"C1");
        EXPECT_EQ(tab.alignment_edit.GetWindowTextW(), L"C1");
        drv::leave(tab.alignment_edit);
        drv::pump();
        drv::choose(tab.plane_policy_list, L"Match Exact");
        // A value placeholder in the display text: "{" id "." key "}".
        drv::type(tab.display_edit, L"AB");
        // An empty selection at 1 puts the caret between A and B. The placeholder must land there
        // and keep both letters, giving "A{P1.y1}B".
        tab.display_edit.SendMessage(EM_SETSEL, 1, 1);
        pick(tab.display_edit, L"Point Geometry (P1): y1");
        EXPECT_EQ(tab.display_edit.GetWindowTextW(), L"A{P1.y1}B");
        drv::leave(tab.display_edit);
        drv::pump();
        // The policy is expected in its stored spelling, "match_exact", not as the list shows it.
        EXPECT_EQ(edited()["tool_plane"], parse_json_text(R"({"alignment":"C1","plane_policy":"match_exact"})"));
        EXPECT_EQ(edited()["toolpath_info"].asString(), "A{P1.y1}B");
        EXPECT_EQ(box_texts(), std::vector<std::wstring>());
    });
}

TEST_F(CustomToolpathSettingsTest, ATextToolPlaneBecomesAnObjectAndAnUnofferedPolicyIsKept)
{
    // One malformed or unusual tool plane: the text stored at the start, the list entry selected
    // for it, and the object expected after only the alignment was edited.
    struct plane_case {
        const char* name;
        const char* tool_plane;
        int shown;
        const char* after_alignment;
    };
    // All three show entry 0. The text and the array give way to an object with the alignment
    // alone, so the shown policy is not written unless the user picks it. "match_dynamic" is not
    // among the list's entries, yet it survives because the list was not touched.
    const plane_case cases[] = {
        {"a text", R"("flat")", 0, R"({"alignment":"Z"})"},
        {"an array", R"([1,2])", 0, R"({"alignment":"Z"})"},
        {"match_dynamic", R"({"alignment":"a","plane_policy":"match_dynamic"})", 0,
         R"({"alignment":"Z","plane_policy":"match_dynamic"})"},
    };
    for (const plane_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string cycles = settings_cycles;
        // This has to match the shared text character for character; if it is not found, replace
        // throws std::out_of_range.
        const std::string old = R"("tool_plane":{"alignment":"none","plane_policy":"match_geometry"})";
        cycles.replace(cycles.find(old), old.size(), std::string("\"tool_plane\":") + c.tool_plane);
        // Each case gets a run of its own, so no edit carries over to the next.
        lists_run(cycles, settings_tab, [&] {
            EXPECT_EQ(page().plane_policy_list.GetCurSel(), c.shown);
            drv::type(page().alignment_edit, L"Z");
            // Leaving the edit is what stores the typed text; the comparison below depends on it.
            drv::leave(page().alignment_edit);
            drv::pump();
            EXPECT_EQ(edited()["tool_plane"], parse_json_text(c.after_alignment));
            // Repairing the tool plane must not disturb the neighbouring keys, checked here on the
            // selection.
            EXPECT_EQ(edited()["geometry_selection"].size(), 2u);
        });
    }
}

// The steps build on each other: the line added to the selection first is the id that the link
// after it picks from its menu.
TEST_F(CustomToolpathSettingsTest, EachListAddsThroughItsPanelWithThePicksOfItsMenus)
{
    lists_run(settings_cycles, settings_tab, [&] {
        CustomToolPathSettingsTab& tab = page();
        EXPECT_EQ(rows(tab.selection.cards), (std::vector<std::wstring>{L"P1|point_geometry", L"C1|circle_geometry"}));
        EXPECT_EQ(rows(tab.on_selection.cards), (std::vector<std::wstring>{L"depth|[&{P1.z1}]"}));

        // A line selection: the type chosen in its list.
        reach_and_press(tab.selection.add_button);
        ASSERT_TRUE(shown(tab.selection_panel));
        EXPECT_EQ(tab.selection_panel.GetWindowTextW(), L"Geometry Selection");
        ElementEditorTab& selection = page_of(tab.selection_panel);
        EXPECT_EQ(selection.title, L"Link");
        drv::choose(*selection.list_of("geometry_type"), L"Line Geometry");
        // An id holding a mark that "&{" id ".value}" gives meaning to: refused by name, the
        // panel kept open, nothing added.
        for (const wchar_t mark : std::wstring(L".[]{}#$&\\")) {
            // The mark goes into the middle of an otherwise plain id, for example "L.1" or "L[1".
            const std::wstring id = L"L" + std::wstring(1, mark) + L"1";
            drv::type(*selection.edit_of("geometry_id"), id);
            // The answer to the box is set before OK is pressed, because the box opens during the
            // press.
            drv::boxes.answer(IDOK);
            press(tab.selection_panel.ok_button);
            // The check comes before back(), which must not be called on an empty list.
            ASSERT_FALSE(drv::boxes.shown().empty());
            EXPECT_EQ(box_texts().back(), L"Invalid input options: The id \"" + id + L"\" holds \"" +
                                              std::wstring(1, mark) +
                                              L"\", which a placeholder does not read as part of a name.\n");
            EXPECT_TRUE(shown(tab.selection_panel));
        }
        EXPECT_EQ(edited()["geometry_selection"].size(), 2u);
        // A letter outside ASCII is accepted as part of an id and stored as UTF-8, hence the two
        // bytes c3 a4 in the expected text. The panel is still open from the last refusal, so OK
        // now adds the entry, numbered 3.
        drv::type(*selection.edit_of("geometry_id"), L"L\u00e4");
        press(tab.selection_panel.ok_button);
        EXPECT_EQ(edited()["geometry_selection"][2],
                  parse_json_text("{\"num_id\":3,\"geometry_id\":\"L\xc3\xa4\",\"geometry_type\":\"line_geometry\"}"));

        // A geometry-to-parameter link: the id, its value name and the parameter from their menus.
        reach_and_press(tab.geo_to_param.add_button);
        ElementEditorTab& link = page_of(tab.geo_to_param_panel);
        // The id added a moment ago must already be on offer here, which shows that the menu reads
        // the current selection.
        pick(*link.edit_of("geometry_id"), L"L\u00e4");
        pick(*link.edit_of("geometry_value"), L"cz");
        pick(*link.edit_of("parameter"), L"Depth");
        press(tab.geo_to_param_panel.ok_button);
        // Numbered 5, one more than the highest of 1 and 4. The parameter was picked as "Depth"
        // and is stored under its name, "depth".
        EXPECT_EQ(edited()["geometry_link_geo_to_param"][2],
                  parse_json_text("{\"num_id\":5,\"geometry_id\":\"L\xc3\xa4\",\"geometry_value\":\"cz\","
                                  "\"parameter\":\"depth\"}"));
        // The two link lists have the same fields, so this makes sure the entry went into the
        // right one.
        EXPECT_EQ(edited()["geometry_link_param_to_geo"].size(), 1u);

        // A parameter-to-geometry link: the value menu follows the id typed at that moment.
        reach_and_press(tab.param_to_geo.add_button);
        ElementEditorTab& back = page_of(tab.param_to_geo_panel);
        // Typed and not yet stored anywhere: the value menu must go by the text in the edit to
        // offer "diameter" for the circle.
        drv::type(*back.edit_of("geometry_id"), L"C1");
        pick(*back.edit_of("geometry_value"), L"diameter");
        drv::type(*back.edit_of("parameter"), L"depth");
        press(tab.param_to_geo_panel.ok_button);
        EXPECT_EQ(edited()["geometry_link_param_to_geo"][1],
                  parse_json_text(R"({"num_id":3,"geometry_id":"C1","geometry_value":"diameter","parameter":"depth"})"));

        // An on-selection rule whose value comes from the Value menu.
        reach_and_press(tab.on_selection.add_button);
        ElementEditorTab& rule = page_of(tab.on_selection_panel);
        pick(*rule.edit_of("parameter"), L"Depth");
        // The entry "C1: diameter" arrives as "[&{C1.diameter}]", with brackets and an ampersand,
        // unlike the plain "{P1.y1}" placed in the display text.
        pick(*rule.edit_of("value"), L"C1: diameter");
        press(tab.on_selection_panel.ok_button);
        EXPECT_EQ(edited()["on_selection"][1],
                  parse_json_text(R"({"num_id":4,"parameter":"depth","value":"[&{C1.diameter}]"})"));
        EXPECT_EQ(rows(tab.on_selection.cards), (std::vector<std::wstring>{L"depth|[&{P1.z1}]", L"depth|[&{C1.diameter}]"}));
        // Nine marks were tried, each giving one box; the successful adds must not show a box.
        EXPECT_EQ(box_texts().size(), 9u) << "only the refused ids'";
    });
}

TEST_F(CustomToolpathSettingsTest, TheCardProtocolHoldsOnEveryList)
{
    // The list is reached through a function and not a reference, because the table is built
    // before any editor is open and each case opens a new one.
    struct list_case {
        const char* array;
        CardListSection& (*list)();
        std::vector<int> ids;
        std::wstring first_reorder_line;
    };
    // A reorder line has four cells with the number last. The selection and the on-selection rules
    // fill only two of the three text cells, which leaves the empty one between the double bars.
    const list_case cases[] = {
        {"geometry_link_geo_to_param", [] () -> CardListSection& { return page().geo_to_param; }, {1, 4}, L"P1|x1|depth|1"},
        {"geometry_link_param_to_geo", [] () -> CardListSection& { return page().param_to_geo; }, {2}, L"P1|z1|depth|2"},
        {"geometry_selection", [] () -> CardListSection& { return page().selection; }, {1, 2}, L"P1|point_geometry||1"},
        {"on_selection", [] () -> CardListSection& { return page().on_selection; }, {3}, L"depth|[&{P1.z1}]||3"},
    };
    for (const list_case& c : cases) {
        SCOPED_TRACE(c.array);
        lists_run(settings_cycles, settings_tab, [&] {
            CardListSection& list = c.list();
            EXPECT_EQ(row_ids(list.cards), c.ids);
            // Moving the first card up and the last one down has nowhere to go and must leave the
            // order alone. In a list of one, both buttons belong to the same card.
            reach_and_press(list.cards.items.front()->move_up_button);
            reach_and_press(list.cards.items.back()->move_down_button);
            EXPECT_EQ(num_ids(c.array), c.ids);
            reach_and_press(list.reorder_button);
            ASSERT_TRUE(shown(page().reorder_modal));
            EXPECT_EQ(reorder_lines(page().reorder_modal)[0], c.first_reorder_line);
            // Only a list of two has a second row to drag onto the first; in the others the dialog
            // is confirmed unchanged.
            if (c.ids.size() == 2)
                drv::drag_row(page().reorder_modal.list, 1, line_point(page().reorder_modal, 0));
            press(page().reorder_modal.m_ok_button);
            // Two entries are expected swapped, for example 1, 4 as 4, 1.
            std::vector<int> order(c.ids.rbegin(), c.ids.rend());
            if (c.ids.size() != 2)
                order = c.ids;
            EXPECT_EQ(num_ids(c.array), order);
            EXPECT_EQ(row_ids(list.cards), order);
            // Duplicate: the next number, appended; then delete of the copy.
            reach_and_press(list.cards.items.front()->new_button);
            // The loop confirms whichever of the four panels the duplicate opened, so the same
            // steps serve every list.
            SingleTabPanel* panels[] = {&page().geo_to_param_panel, &page().param_to_geo_panel, &page().selection_panel,
                                        &page().on_selection_panel};
            for (SingleTabPanel* panel : panels)
                if (shown(*panel))
                    press(panel->ok_button);
            std::vector<int> with_copy = order;
            // The highest number counts, not the last one: after the swap to 4, 1 the copy must be
            // 5, not 2.
            with_copy.push_back(*std::max_element(order.begin(), order.end()) + 1);
            EXPECT_EQ(num_ids(c.array), with_copy);
            CardListSection& rebuilt = c.list();
            // The copy was appended, so it is the last card, and deleting it must bring back
            // exactly the order from before.
            reach_and_press(rebuilt.cards.items.back()->delete_button);
            EXPECT_EQ(num_ids(c.array), order);
            EXPECT_EQ(box_texts(), std::vector<std::wstring>());
        });
    }
}

// Several empty fields are reported in one box, with the messages run together without a separator
// in the order of the fields.
TEST_F(CustomToolpathSettingsTest, EmptyFieldsAreRefusedWithTheJoinedMessages)
{
    lists_run(settings_cycles, settings_tab, [&] {
        CustomToolPathSettingsTab& tab = page();
        struct refusal_case {
            CardListSection& list;
            SingleTabPanel& panel;
            const wchar_t* text;
        };
        // The entries refer to members of the live page, so the table is built inside the run. The
        // selection expects a single message, because its type gives none when left as it is.
        const refusal_case cases[] = {
            {tab.geo_to_param, tab.geo_to_param_panel, L"Geometry ID is emptyGeometry Value is emptyParameter ID is empty"},
            {tab.param_to_geo, tab.param_to_geo_panel, L"Geometry ID is emptyGeometry Value is emptyParameter ID is empty"},
            {tab.selection, tab.selection_panel, L"Geometry ID is empty"},
            {tab.on_selection, tab.on_selection_panel, L"Parameter ID is emptyValue is empty"},
        };
        const Json::Value before = edited();
        for (const refusal_case& c : cases) {
            SCOPED_TRACE(c.text);
            // Cleared for each case, so the comparison below sees the boxes of this press alone.
            win32::clear_message_boxes();
            reach_and_press(c.list.add_button);
            press(c.panel.ok_button);
            EXPECT_EQ(box_texts(), (std::vector<std::wstring>{std::wstring(L"Invalid input options: ") + c.text}));
            EXPECT_TRUE(shown(c.panel));
            // The editor stays disabled as long as the panel is open, even after a refusal, and is
            // enabled again on cancel.
            EXPECT_FALSE(editor().IsWindowEnabled());
            press(c.panel.cancel_button);
            EXPECT_TRUE(editor().IsWindowEnabled());
        }
        // Neither a refused OK nor the cancel after it may leave a trace in the cycle.
        EXPECT_EQ(edited(), before);
    });
}

TEST_F(CustomToolpathSettingsTest, MistypedElementsShowTheirTextsAndASaveKeepsTheOtherKeys)
{
    std::string cycles = settings_cycles;
    const std::string old = R"({"num_id":3,"parameter":"depth","value":"[&{P1.z1}]"})";
    // The number becomes a text, the parameter a number and the value an array, with one extra key
    // that the form has no field for.
    cycles.replace(cycles.find(old), old.size(), R"({"num_id":"3","parameter":12,"value":[1],"keep":true})");
    lists_run(cycles, settings_tab, [&] {
        CustomToolPathSettingsTab& tab = page();
        // The number 12 is shown as text, whereas the array gives an empty cell after the bar.
        EXPECT_EQ(rows(tab.on_selection.cards), (std::vector<std::wstring>{L"12|"}));
        reach_and_press(tab.on_selection.cards.items[0]->edit_button);
        ElementEditorTab& rule = page_of(tab.on_selection_panel);
        EXPECT_EQ(rule.edit_of("parameter")->GetWindowTextW(), L"12");
        // A value has to be typed before OK, as an empty one would be refused.
        drv::type(*rule.edit_of("value"), L"1");
        press(tab.on_selection_panel.ok_button);
        const Json::Value saved = edited()["on_selection"];
        ASSERT_GE(saved.size(), 1u);
        // The form saves what its edits hold, so the parameter that was the number 12 is now the
        // text "12", although nobody typed in it.
        EXPECT_EQ(saved[saved.size() - 1]["parameter"], Json::Value("12"));
        EXPECT_EQ(saved[saved.size() - 1]["value"], Json::Value("1"));
        // The saved entry is built on the old one: a key unknown to the form comes through
        // unchanged, still a boolean.
        EXPECT_EQ(saved[saved.size() - 1]["keep"], Json::Value(true));
        EXPECT_EQ(box_texts(), std::vector<std::wstring>());
    });
}

}  // namespace custom_toolpath_settings_test
