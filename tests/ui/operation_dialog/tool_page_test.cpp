// The Tool page of the operation panel: the tool and holder lists and what they store in the
// operation, the lollipop filter, the host's tool and holder dialogs, the comment and the
// force-tool-change box.
#include "operation_panel_fixture.h"

#include <torvane/tool_system.h>

#include <json/value.h>

#include <cstring>

namespace tool_page_test {

using ToolPage = OperationPanelTest;

// Reads the first three columns, which suits both lists: number, diameter and name for tools;
// length, diameter and name for holders.
std::vector<std::vector<std::wstring>> rows_of(const CListCtrl& list)
{
    std::vector<std::vector<std::wstring>> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        rows.push_back({list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2)});
    return rows;
}

// The search starts before the first row, and the result is -1 when no row is selected.
int selected_row(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

std::wstring text_of(const CWnd& window) { return window.GetWindowTextW(); }

using rows = std::vector<std::vector<std::wstring>>;

TEST_F(ToolPage, ShowsTheToolsTheirDetailsAndTheHolderLibrary)
{
    // run_panel plays its steps in order while the panel is open and returns whether it was closed
    // with OK. The last step therefore has to press a button, and a cancelled run is expected to
    // be false.
    EXPECT_FALSE(run_panel({[] {
        ToolTabDialog& page = tool_page();
        const ToolListCtrl& tools = page.tool_list;
        // Tools are sorted by number and their diameters carry four decimals, unlike the holder
        // sizes further down, which appear without padding.
        EXPECT_EQ(rows_of(tools), (rows{{L"11", L"6.0000", L"Probe A"}, {L"12", L"4.0000", L"Probe B"}}));
        EXPECT_EQ(selected_row(tools), 0);
        EXPECT_EQ(tools.GetColumnWidth(0), 55);
        EXPECT_EQ(tools.GetColumnWidth(1), 70);
        EXPECT_EQ(tools.GetColumnWidth(2), 175);
        EXPECT_TRUE(tools.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
        const std::pair<const CWnd*, const wchar_t*> texts[] = {
            {&tools.name_label, L"Tool name"},        {&tools.name_edit, L"Probe A"},
            {&tools.tool_number_label, L"Tool #"},    {&tools.tool_number_edit, L"11"},
            {&tools.head_number_label, L"Head #"},    {&tools.head_number_edit, L"111"},
            {&tools.diameter_offset_label, L"Diameter #"}, {&tools.diameter_offset_edit, L"31"},
            {&tools.length_offset_label, L"Length #"}, {&tools.length_offset_edit, L"21"},
            {&page.lollipop_box, L"Show only lollipop mills"}, {&page.force_tool_change_box, L"Force tool change"},
            {&page.comment_label, L"Comment"},
        };
        // The control id goes into the message, since a failing text alone would not tell which of
        // the windows is wrong.
        for (const auto& [window, text] : texts)
            EXPECT_EQ(text_of(*window), text) << ::GetDlgCtrlID(window->m_hWnd);
        EXPECT_EQ(page.lollipop_box.GetCheck(), BST_CHECKED);
        EXPECT_EQ(page.force_tool_change_box.GetCheck(), BST_UNCHECKED);
        // Checks the control's own style bit, which does not depend on whether its parent windows
        // are visible.
        EXPECT_FALSE(page.assembly_label.GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(page.assembly_edit.GetStyle() & WS_VISIBLE);
        EXPECT_EQ(page.comment_edit.GetDlgCtrlID(), 1237);
        EXPECT_EQ(page.comment_edit.tag, 1237);
        EXPECT_EQ(rows_of(page.holder_list), (rows{{L"38", L"44.45", L"Shank SK40"}, {L"100", L"20", L"Extension 100"}}));
        EXPECT_EQ(selected_row(page.holder_list), 0);
        // Opening the page already sets the flag, because it applies a tool and a holder before
        // the user does anything. A test that wants to see a later change has to clear it first.
        EXPECT_TRUE(page.changed);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, TheLayoutPlacesTheRowsDownThePage)
{
    // At 96 dpi in a 400 pixel function panel: the page is 372 wide, a detail column 89.
    struct placed {
        int id;
        RECT rect;
    };
    // Columns start every 89 pixels from a margin of 8, at 8, 97, 186 and 275, and 4 * 89 + 2 * 8
    // gives the page width of 372. The first three are 87 wide, leaving a gap of 2; the last one
    // runs to the margin at 364. The detail rows are 20 high and 24 apart: 8, 32, 56, 80.
    const placed expected[] = {
        {1072, {8, 8, 95, 28}},     {1231, {97, 8, 364, 28}},    {1071, {8, 32, 95, 52}},
        {1224, {97, 32, 184, 52}},  {1227, {186, 32, 273, 52}},  {1228, {275, 32, 364, 52}},
        {1226, {8, 56, 95, 76}},    {1225, {97, 56, 184, 76}},   {1229, {186, 56, 273, 76}},
        {1230, {275, 56, 364, 76}}, {1980, {8, 80, 364, 100}},   {1076, {8, 104, 364, 244}},
        {1977, {8, 252, 364, 272}}, {1077, {8, 276, 364, 416}},  {1235, {8, 424, 364, 425}},
        {1236, {8, 425, 364, 445}}, {1237, {8, 449, 364, 529}},
    };
    EXPECT_FALSE(run_panel({[&] {
        ToolTabDialog& page = tool_page();
        for (const placed& p : expected) {
            // Controls are looked up by id, so a control that was not created ends the step with
            // its id in the message.
            const HWND control = ::GetDlgItem(page.m_hWnd, p.id);
            ASSERT_NE(control, nullptr) << p.id;
            EXPECT_EQ(CRect(rect_in_parent(*CWnd::FromHandle(control))), CRect(p.rect)) << p.id;
        }
        EXPECT_EQ(page.content_width, 372);
        // The comment edit ends at 529, and 4 more pixels below it make 533.
        EXPECT_EQ(page.content_height, 533);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, AnOperationWithoutAToolTakesTheFirstToolAndItsMainHolderOrTheDefaultHolder)
{
    // Both extra tools have numbers below 11, so the sorted list puts them in row 0, where the
    // page looks for the tool an operation lacks.
    const Hvn::Tool::TlID bare(std::wstring(L"{00000001-0000-0000-0000-0000000000AA}"));
    const Hvn::Tool::TlID odd(std::wstring(L"{00000002-0000-0000-0000-0000000000AA}"));
    const Hvn::Tool::TlID odd_holder(std::wstring(L"{00000002-0000-0000-0000-0000000000BB}"));
    struct first_tool {
        const char* name;
        std::function<void()> add;
        Hvn::Tool::TlID tool, holder;
        std::vector<std::wstring> top_row;
    };
    const first_tool cases[] = {
        {"a tool without a main holder: the default holder", [&] { add_probe(bare, 1, L"Bare probe", 3); }, bare,
         Hvn::Tool::TlID::EmptyID, {L"25", L"50", L"Default holder"}},
        {"a main holder the library lacks", [&] { add_probe(odd, 2, L"Odd probe", 5, odd_holder, L"Odd holder", 60, 16); },
         odd, odd_holder, {L"60", L"16", L"Odd holder"}},
    };
    for (const first_tool& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the tool added by the previous case and leaves the two fixture probes; otherwise
        // tool 1 would still be first in the second case.
        Hvn::Tool::GetTlMgr()->assemblies.resize(2);
        c.add();
        // A cam tool made without an id stands for "no tool chosen". The holder is reset as well,
        // so whatever the page stores comes from this opening.
        operation->SetTool(probing_cam_tool());
        operation->holder = probing::cam::HolderEntry{};
        EXPECT_FALSE(run_panel({[&] {
            ToolTabDialog& page = tool_page();
            EXPECT_EQ(page.tool_list.tools.size(), 3u);
            EXPECT_EQ(selected_row(page.tool_list), 0);
            EXPECT_EQ(operation->tool.id, c.tool);
            EXPECT_EQ(operation->holder.id, c.holder);
            // The library has two holders. The one that applies to the tool is not among them and
            // is put on top as a third row, selected.
            ASSERT_EQ(page.holder_list.GetItemCount(), 3);
            EXPECT_EQ(rows_of(page.holder_list)[0], c.top_row);
            EXPECT_EQ(selected_row(page.holder_list), 0);
            drv::click(panel().cancel_button);
        }}));
    }
    // The second case has just stored a holder belonging to the tool, which leaves the flag at 0.
    EXPECT_EQ(operation->holder.flag, 0);
    // SetTool picks the holder by itself, with no page open: a tool without a main holder turns
    // the flag to 1 and brings the default holder, the same 25 by 50 that the first case showed in
    // its top row.
    operation->SetTool(probing_cam_tool(bare));
    EXPECT_EQ(operation->holder.flag, 1);
    EXPECT_EQ(operation->holder.name, L"Default holder");
    EXPECT_EQ(operation->holder.length, 25);
    EXPECT_EQ(operation->holder.diameter, 50);
}

// The link runs one way. Selecting a tool replaces the holder, while selecting a holder leaves the
// tool as it is, so a holder chosen by hand is lost as soon as the tool is applied again.
TEST_F(ToolPage, AChosenToolBringsItsHolderAndAChosenHolderLastsUntilTheToolIsSelectedAgain)
{
    EXPECT_FALSE(run_panel({
        [] {
            ToolTabDialog& page = tool_page();
            // Opening the page has already set the flag; cleared here, it shows that the selection
            // sets it too.
            page.changed = false;
            drv::select_row(page.tool_list, 1);
            EXPECT_TRUE(page.changed);
            EXPECT_EQ(text_of(page.tool_list.name_edit), L"Probe B");
            EXPECT_EQ(text_of(page.tool_list.tool_number_edit), L"12");
            EXPECT_EQ(selected_row(page.holder_list), 1);
        },
        [&] {
            // Looks at the operation in a second step, after the first has returned, and then
            // overrides the holder alone.
            EXPECT_EQ(operation->tool.id, second_probe);
            EXPECT_EQ(operation->holder.id, second_holder);
            drv::select_row(tool_page().holder_list, 0);
            EXPECT_EQ(operation->holder.id, first_holder);
            drv::click(panel().cancel_button);
        },
    }));
    // Opening the page again applies the operation's tool and with it the tool's main holder.
    EXPECT_FALSE(run_panel({[&] {
        // Cancelling did not take the tool back from this operation object: Probe B is still its
        // tool, and the hand-picked first holder gives way to the main holder of Probe B.
        EXPECT_EQ(selected_row(tool_page().tool_list), 1);
        EXPECT_EQ(operation->holder.id, second_holder);
        EXPECT_EQ(selected_row(tool_page().holder_list), 1);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, TheLollipopFilterReloadsTheToolsAndStoresTheFirstProbe)
{
    const Hvn::Tool::TlID end_mill(std::wstring(L"{00000005-0000-0000-0000-0000000000EE}"));
    // The last argument sets this tool apart from the fixture probes: with 1 the lollipop filter
    // leaves it out. Its number, 5, places it above both of them once the filter is off.
    add_probe(end_mill, 5, L"End mill", 10, {}, L"", 0, 0, 1);
    EXPECT_FALSE(run_panel({[&] {
        ToolTabDialog& page = tool_page();
        EXPECT_EQ(page.tool_list.GetItemCount(), 2);
        // The toggle reaches the preference and the list at once, without waiting for OK.
        drv::toggle(page.lollipop_box);
        EXPECT_FALSE(probing::preferences::show_only_lollipop_mills);
        EXPECT_FALSE(page.tool_list.lollipop_filter);
        EXPECT_EQ(rows_of(page.tool_list).size(), 3u);
        // Probe A moves from row 0 to row 1 because tool 5 now comes first, so the selection has
        // to follow the tool and not the row number.
        EXPECT_EQ(selected_row(page.tool_list), 1) << "the selected probe stays selected";
        // Selects the tool that the filter is about to remove. With its row gone, the page falls
        // back to the first one and stores Probe A together with its main holder.
        drv::select_row(page.tool_list, 0);
        EXPECT_EQ(operation->tool.id, end_mill);
        drv::toggle(page.lollipop_box);
        EXPECT_TRUE(probing::preferences::show_only_lollipop_mills);
        EXPECT_EQ(rows_of(page.tool_list), (rows{{L"11", L"6.0000", L"Probe A"}, {L"12", L"4.0000", L"Probe B"}}));
        EXPECT_EQ(selected_row(page.tool_list), 0);
        EXPECT_EQ(operation->tool.id, first_probe);
        EXPECT_EQ(operation->holder.id, first_holder);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, AToolSetterOperationHidesTheFilterAndListsEveryTool)
{
    add_probe(Hvn::Tool::TlID(std::wstring(L"{00000005-0000-0000-0000-0000000000EE}")), 5, L"Setter", 10, {}, L"", 0, 0, 1);
    // The tool setter operation has to exist before the panel opens, and run_panel is told which
    // title belongs to it.
    ASSERT_TRUE(manager().create_operation(3));
    EXPECT_FALSE(run_panel({[] {
        ToolTabDialog& page = tool_page();
        // The box still exists as a control but is hidden and unchecked, so the added tool, which
        // the filter would drop, is listed as the third.
        EXPECT_FALSE(page.lollipop_box.GetStyle() & WS_VISIBLE);
        EXPECT_EQ(page.lollipop_box.GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(page.tool_list.GetItemCount(), 3);
        // Without the filter row the holder list moves up.
        EXPECT_EQ(rect_in_parent(page.holder_list).top, 252);
        // One row of 20 and its gap of 4 are gone: the list starts at 252 instead of 276, and the
        // page ends at 509 instead of 533.
        EXPECT_EQ(page.content_height, 509);
        drv::click(panel().cancel_button);
    }}, L"Tool Setting/Breakage"));
    EXPECT_FALSE(probing::preferences::show_only_lollipop_mills) << "the in-memory preference follows the box";
}

TEST_F(ToolPage, EditToolAndTheToolManagerReloadTheList)
{
    EXPECT_FALSE(run_panel({[&] {
        ToolListCtrl& tools = tool_page().tool_list;
        host::dialog_answer edit{"tool_assembly_edit"};
        edit.text = L"Probe A2";
        edit.number = 21;
        // The answer waits in a queue until the host dialog opens and takes it. A dialog that
        // finds no answer counts as cancelled, which the later steps rely on.
        host::queue_answer(edit);
        // The menu opens and closes within the right click, so its choice has to be scripted
        // beforehand. Choices go by command id, 1 for editing and 3 for the manager, not by
        // position.
        ui::script_menu({ui::menu_step::choose(1)});
        drv::right_click(tools, {20, 30});
        ASSERT_TRUE(ui::last_menu().has_value());
        ASSERT_EQ(ui::last_menu()->items.size(), 2u);
        EXPECT_EQ(ui::last_menu()->items[0].text, L"Edit Tool");
        EXPECT_EQ(ui::last_menu()->items[1].text, L"Tool Manager");
        EXPECT_EQ(ui::last_menu()->items[1].id, 3u);
        // The new number, 21, moves the edited tool below tool 12, and the selection goes with it
        // from row 0 to row 1.
        EXPECT_EQ(rows_of(tools), (rows{{L"12", L"4.0000", L"Probe B"}, {L"21", L"6.0000", L"Probe A2"}}));
        EXPECT_EQ(selected_row(tools), 1) << "the edited tool stays selected";
        EXPECT_EQ(operation->tool.tool_number, 21);

        // A cancelled edit still reloads; a cancelled Tool Manager does not.
        const Hvn::Tool::TlID third(std::wstring(L"{00000013-0000-0000-0000-000000000001}"));
        // Added behind the list's back, so the row count tells whether a reload took place: 2
        // without, 3 with.
        add_probe(third, 13, L"Probe C", 3);
        ui::script_menu({ui::menu_step::choose(3)});
        drv::right_click(tools, {20, 30});
        EXPECT_EQ(tools.GetItemCount(), 2);
        // An answer with no contents is enough for the dialog to count as accepted.
        host::queue_answer(host::dialog_answer{"tool_manager"});
        ui::script_menu({ui::menu_step::choose(3)});
        drv::right_click(tools, {20, 30});
        EXPECT_EQ(tools.GetItemCount(), 3);
        // Removes Probe C again without telling the list; the cancelled edit that follows brings
        // the count back to 2 and so proves its reload.
        Hvn::Tool::GetTlMgr()->assemblies.pop_back();
        ui::script_menu({ui::menu_step::choose(1)});
        drv::right_click(tools, {20, 30});
        EXPECT_EQ(tools.GetItemCount(), 2);
        drv::click(panel().cancel_button);
    }}));
    std::vector<std::string> kinds;
    for (const host::dialog_call& call : host::dialog_calls())
        kinds.push_back(call.kind);
    // Four openings in this order: the cancelled dialogs were really shown and not skipped.
    EXPECT_EQ(kinds, (std::vector<std::string>{"tool_assembly_edit", "tool_manager", "tool_manager", "tool_assembly_edit"}));
}

TEST_F(ToolPage, EditToolIsDisabledWithoutTools)
{
    // The tools go before the panel opens, so the page is built with an empty list. The menu still
    // appears, and the manager stays available as the way to get a tool.
    Hvn::Tool::GetTlMgr()->assemblies.clear();
    EXPECT_FALSE(run_panel({[] {
        ui::script_menu({ui::menu_step::close_menu()});
        drv::right_click(tool_page().tool_list, {20, 30});
        ASSERT_TRUE(ui::last_menu().has_value());
        EXPECT_TRUE(ui::last_menu()->items[0].flags & MF_DISABLED);
        EXPECT_FALSE(ui::last_menu()->items[1].flags & MF_DISABLED);
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, TheHolderMenuMakesOpensAndSavesHolders)
{
    const std::filesystem::path other = folder / "other_holders.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the panel reads it. The holder has no diameter, which the list later shows as 0.
    std::ofstream(other, std::ios::binary) << "{\"holder_library\": 1, \"holders\": [{\"id\": "
                                              "\"{0000000C-0000-0000-0000-000000000001}\", \"name\": \"Short\", "
                                              "\"length\": 12.5}]}";
    const std::filesystem::path saved = folder / "saved_holders.json";
    EXPECT_FALSE(run_panel({[&] {
        HolderListCtrl& holders = tool_page().holder_list;
        // "Edit Holder" on the first row makes a new holder, the second row.
        host::dialog_answer created{"holder_create"};
        created.text = L"Made here";
        // The first two values reach the row as length 55 and diameter 30.
        created.values = {55, 30, 30};
        host::queue_answer(created);
        ui::script_menu({ui::menu_step::choose(1)});
        drv::right_click(holders, {20, 30});
        const auto& items = ui::last_menu()->items;
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[0].text, L"Edit Holder");
        EXPECT_EQ(items[1].text, L"New Holder");
        EXPECT_EQ(items[2].text, L"Open Library");
        EXPECT_EQ(items[3].text, L"Save Library");
        ASSERT_EQ(holders.GetItemCount(), 3);
        // The made holder goes directly below the row the menu was opened on, pushing "Extension
        // 100" to row 2.
        EXPECT_EQ(rows_of(holders)[1], (std::vector<std::wstring>{L"55", L"30", L"Made here"}));
        EXPECT_EQ(selected_row(holders), 1);
        EXPECT_EQ(operation->holder.name, L"Made here");

        // "New Holder" cancelled changes nothing; "Edit Holder" on another row refreshes it.
        ui::script_menu({ui::menu_step::choose(2)});
        drv::right_click(holders, {20, 30});
        EXPECT_EQ(holders.GetItemCount(), 3);
        drv::select_row(holders, 2);
        ui::script_menu({ui::menu_step::choose(1)});
        // The greater height aims at the third row, which was selected just before.
        drv::right_click(holders, {20, 74});
        EXPECT_EQ(rows_of(holders)[2], (std::vector<std::wstring>{L"100", L"20", L"Extension 100"}));
        EXPECT_EQ(selected_row(holders), 2);

        // "Save Library" writes the library's holders to the chosen file.
        host::dialog_answer save_to{"tool_library_save"};
        // For the library dialogs the text of the answer is the path of the chosen file.
        save_to.text = saved.wstring();
        host::queue_answer(save_to);
        ui::script_menu({ui::menu_step::choose(4)});
        drv::right_click(holders, {20, 30});
        // Saving also makes the written file the current library, just as opening one does.
        EXPECT_EQ(holders.library_path.m_value, saved.wstring());

        // "Open Library" reads the chosen library; cancelled, the list is empty.
        host::dialog_answer open{"tool_library_open"};
        open.text = other.wstring();
        host::queue_answer(open);
        ui::script_menu({ui::menu_step::choose(3)});
        drv::right_click(holders, {20, 30});
        EXPECT_EQ(rows_of(holders), (rows{{L"12.5", L"0", L"Short"}}));
        EXPECT_EQ(holders.library_path.m_value, other.wstring());
        ui::script_menu({ui::menu_step::choose(3)});
        drv::right_click(holders, {20, 30});
        EXPECT_EQ(holders.GetItemCount(), 0);
        drv::click(panel().cancel_button);
    }}));
    // The file is searched for names instead of compared as a whole, so the test does not depend
    // on its layout.
    const std::string written = read_file(saved);
    EXPECT_NE(written.find("Shank SK40"), std::string::npos);
    EXPECT_NE(written.find("Extension 100"), std::string::npos);
    EXPECT_EQ(written.find("Made here"), std::string::npos) << "a made holder is in no library";
}

TEST_F(ToolPage, TheCommentTakesAtMost119CharactersAndIsStoredWhenLeft)
{
    // Eleven characters more than the edit accepts: of the 130 typed, 119 remain.
    const std::wstring long_text(130, L'c');
    EXPECT_FALSE(run_panel({[&] {
        ToolTabDialog& page = tool_page();
        EXPECT_EQ(page.comment_edit.GetLimitText(), 119u);
        drv::type(page.comment_edit, long_text);
        // The focus is still in the edit, so the typed text has not reached the operation yet.
        EXPECT_EQ(operation->comment, L"") << "stored when the edit is left";
        drv::leave(page.comment_edit);
        EXPECT_EQ(operation->comment, std::wstring(119, L'c'));
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, ACycleInformationValueReplacesExactlyTheSelectedText)
{
    operation->comment = L"Probe at X here";
    EXPECT_FALSE(run_panel({[&] {
        TxtEditCtrl& comment = tool_page().comment_edit;
        EXPECT_EQ(text_of(comment), L"Probe at X here");
        comment.SetFocus();
        // Selects the "X" alone: it is character 9, counted from 0, and the end position is not
        // included. The spaces around it have to survive the replacement.
        comment.SetSel(9, 10);
        ui::script_menu({ui::menu_step::choose(std::wstring(L"Cycle id"))});
        drv::right_click(comment, {5, 5});
        EXPECT_EQ(text_of(comment), L"Probe at double_point here");
        // Unlike typed text, the inserted value is stored at once, without the edit being left.
        EXPECT_EQ(operation->comment, L"Probe at double_point here");
        // Nothing chosen: nothing changes.
        comment.SetSel(0, 5);
        ui::script_menu({ui::menu_step::close_menu()});
        drv::right_click(comment, {5, 5});
        EXPECT_EQ(text_of(comment), L"Probe at double_point here");
        drv::click(panel().cancel_button);
    }}));
}

TEST_F(ToolPage, TheForceToolChangeBoxIsTheOperationsHostFlag)
{
    EXPECT_TRUE(run_panel({[&] {
        drv::toggle(tool_page().force_tool_change_box);
        // The toggle writes the flag straight away; OK is what makes the run return true and
        // carries it to the operation looked up by live().
        EXPECT_EQ(operation->host_flag, 1);
        drv::click(panel().ok_button);
    }}));
    EXPECT_EQ(live(operation->id)->host_flag, 1);
    // The second round starts from the stored 1: the box opens checked, and the same toggle now
    // clears it, so both directions pass through storage.
    EXPECT_TRUE(run_panel({[] {
        EXPECT_EQ(tool_page().force_tool_change_box.GetCheck(), BST_CHECKED);
        drv::toggle(tool_page().force_tool_change_box);
        drv::click(panel().ok_button);
    }}));
    EXPECT_EQ(live(manager().current_id)->host_flag, 0);
}

TEST_F(ToolPage, PictureOfTheToolPageInANarrowPanel)
{
    operation->comment = L"Check the bore before finishing";
    EXPECT_FALSE(run_panel({[] {
        // At this height the page no longer fits, so the vertical bar has to be visible before the
        // picture is taken.
        host::ui::set_function_panel_size(360, 600);
        EXPECT_TRUE(panel().vertical_bar.GetStyle() & WS_VISIBLE);
        ui::snapshot(panel(), "operation_panel_tool_page");
        drv::click(panel().cancel_button);
    }}));
}

}  // namespace tool_page_test
