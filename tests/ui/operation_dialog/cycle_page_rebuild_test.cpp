// The Cycle page in the operation panel: what a cycle shows, typing a value and OK, switching
// cycles in the tree, the list sections, the additional inputs and the set-up choices.
#include "cycle_page_fixture.h"

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/static_controls.h"

#include <json/reader.h>
#include <json/value.h>

namespace cycle_page_rebuild_test {

// Opens the Cycle page on operations that the tests prepare and checks how it builds its rows and
// sections, follows the tree and passes changes on. The page works on the same operation object
// the tests hold, so what is set before on_cycle_page decides what it first shows, and a click or
// key inside a step can be checked on the operation straight away. Rows are addressed by index.
// What OK stored is checked by loading the operation by id or by opening the page again.
TEST_F(CyclePageTest, AValueTypedIntoARowAndOkReachTheHostDocument)
{
    EXPECT_TRUE(on_cycle_page({[](CycleParameterTabDialog& page) {
        ASSERT_EQ(page.rows.size(), 2u);
        // Input ids count up from the base by row, so + 0 is the first row, which holds
        // clearance_height as the stored value below shows.
        CWnd* input = page.GetDlgItem(ParameterField::input_id_base + 0);
        ASSERT_NE(input, nullptr);
        drv::type(*input, L"12.5");
        // The field is left and the messages are pumped before OK, so the typed value is taken
        // over as an edit of its own, with its own trace.
        drv::leave(*input);
        drv::pump();
        drv::click(panel().ok_button);
    }}));
    const std::vector<std::wstring> traces = panel_traces();
    // At least two entries, so that the first and the last are different ones. What lies between
    // them is left open.
    ASSERT_GE(traces.size(), 2u);
    EXPECT_EQ(traces.front(), L"---> Update default options\n");
    EXPECT_EQ(traces.back(), L"---> Ok\n");

    probing::operation stored(operation->id);
    ASSERT_TRUE(stored.Load());
    ASSERT_NE(stored.current_cycle(), nullptr);
    // 12.5 has an exact binary form, so plain equality holds even after the value has been written
    // out and read back.
    EXPECT_EQ(stored.current_cycle()->find_parameter(L"clearance_height")->value.to_double(), 12.5);
    std::vector<char> data;
    // A second look at the same save, below the operation's own loading: the raw data must parse
    // as JSON and contain the typed number.
    ASSERT_TRUE(stored.LoadOperationData(data));
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(std::string(data.begin(), data.end()), root));
    EXPECT_NE(std::string(data.begin(), data.end()).find("12.5"), std::string::npos);
}

TEST_F(CyclePageTest, APageCycleShowsItsSectionsSetUpChoiceAndRows)
{
    add_page_cycle();
    on_cycle_page({[](CycleParameterTabDialog& page) {
        for (CWnd* header : std::initializer_list<CWnd*>{&page.tool_header, &page.result_header,
                                                         &page.custom_output_header})
            EXPECT_TRUE(shown(*header));
        for (const auto& section : page.validation_sections)
            EXPECT_TRUE(shown(section.header)) << section.header_id;
        EXPECT_TRUE(shown(page.suppress_probe_label));
        EXPECT_EQ(selected_text(page.suppress_probe), L"No");
        EXPECT_FALSE(shown(page.spindle_turret)) << "not a lathe";
        EXPECT_FALSE(shown(page.work_type)) << "not mill-turn";
        EXPECT_FALSE(shown(page.axis_combination)) << "no axis combinations in the document";
        EXPECT_TRUE(shown(page.parameter_separator));
        // Every parameter has a row, including hidden and collapsed ones, which keeps the indices
        // below fixed.
        ASSERT_EQ(page.rows.size(), std::size_t{page_cycle::parameter_count});
        const auto& rows = page.rows;
        EXPECT_EQ(rows[2]->value_kind, ParameterField::combo_box);
        EXPECT_EQ(rows[3]->value_kind, ParameterField::integer_edit);
        EXPECT_EQ(rows[4]->value_kind, ParameterField::string_edit);
        EXPECT_TRUE(shown(*rows[1]->on_off)) << "switchable";
        EXPECT_FALSE(shown(*rows[0]->on_off));
        // An automatic parameter shows a text in place of its input, so exactly one of the two is
        // visible.
        EXPECT_FALSE(shown(*rows[5]->input)) << "automatic";
        EXPECT_TRUE(shown(*rows[5]->automatic_text));
        EXPECT_EQ(rows[5]->automatic_text->GetWindowTextW(), L"Automatic");
        EXPECT_FALSE(shown(*rows[6]->label)) << "not visible, but the row keeps its index";
        EXPECT_FALSE(shown(*rows[6]->input));
        // Rows 7 and 8 are the additional inputs. They exist from the start and are only hidden,
        // so the toggle further down reveals them under the same indices.
        for (std::size_t additional : {7u, 8u}) {
            EXPECT_FALSE(shown(*rows[additional]->label)) << "collapsed";
            EXPECT_FALSE(shown(*rows[additional]->input));
        }
        EXPECT_TRUE(shown(page.additional_label));
        EXPECT_TRUE(shown(page.additional_toggle));
        EXPECT_TRUE(shown(page.additional_top_separator));
        EXPECT_TRUE(shown(page.additional_bottom_separator));

        drv::click(page.additional_toggle);
        for (std::size_t additional : {7u, 8u}) {
            EXPECT_TRUE(shown(*rows[additional]->label)) << "expanded";
            EXPECT_TRUE(shown(*rows[additional]->input));
        }
        EXPECT_TRUE(shown(*rows[8]->on_off));
        CRect top, bottom, extra;
        page.additional_top_separator.GetWindowRect(&top);
        page.additional_bottom_separator.GetWindowRect(&bottom);
        rows[7]->label->GetWindowRect(&extra);
        // Screen coordinates grow downwards, so the smaller top is the higher control: upper
        // separator, row 7, lower separator.
        EXPECT_LT(top.top, extra.top);
        EXPECT_GT(bottom.top, extra.top) << "between the two separators";
    }});
}

TEST_F(CyclePageTest, TheToggleFlipsTheCurrentCyclesFlagAndItsHook)
{
    const auto cycle = add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        drv::click(page.additional_toggle);
        EXPECT_TRUE(cycle->additional_expanded);
        drv::click(page.additional_toggle);
        EXPECT_FALSE(cycle->additional_expanded);
        // Two clicks, two calls: the hook runs on collapsing as well as on expanding.
        EXPECT_EQ(cycle->count(L"additional_input_expanded"), 2);
    }});
}

TEST_F(CyclePageTest, ACycleWithoutParametersShowsNeitherSeparatorNorAdditionalInputs)
{
    auto setup = probing::testing::double_control::make_cycle(L"double_setup");
    // Emptied before the page opens, so the page is built without rows from the start.
    setup->parameters.clear();
    operation->insert_cycle(setup);
    on_cycle_page({[](CycleParameterTabDialog& page) {
        EXPECT_TRUE(page.rows.empty());
        EXPECT_FALSE(shown(page.parameter_separator));
        EXPECT_FALSE(shown(page.additional_label));
        EXPECT_FALSE(shown(page.additional_toggle));
    }});
}

TEST_F(CyclePageTest, TheTreeSwitchesCyclesRebuildingOnlyForAnotherKind)
{
    add_page_cycle();  // cut 2
    operation->insert_cycle(page_cycle::make());  // cut 3, same kind
    // Starting on cut 2 puts a cycle of the same kind on one side, cut 3, and one of another kind
    // on the other, cut 1.
    operation->set_current_cut(2);
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        GeometryTreeCtrl& tree = *page.tree;
        const auto listed = tree_items(tree);
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_EQ(listed[0].second, 1);
        EXPECT_EQ(listed[2].second, 3);
        EXPECT_EQ(listed[1].first, L"2 - Double page - [  ] [  ]");
        // An item's data is its cut number, which links the tree to the operation's cycles.
        EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 2u);
        // Kept only as an identity: an equal address later means the row object was not built
        // anew. It is never dereferenced, and it is not used after the move to cut 1, which
        // replaces the rows.
        const ParameterField* before = page.rows[0].get();
        drv::select_item(tree, tree_item_of_cut(tree, 3));
        EXPECT_EQ(operation->current_cut, 3);
        EXPECT_EQ(page.rows[0].get(), before) << "same kind: the rows stay";
        // Cut 1 now lies above the first visible item: the arrow keys reach it.
        drv::key(VK_UP);
        EXPECT_EQ(operation->current_cut, 2);
        EXPECT_EQ(page.rows[0].get(), before);
        drv::key(VK_UP);
        EXPECT_EQ(operation->current_cut, 1);
        // Back to the first cycle's two rows from the larger set of the page cycle.
        EXPECT_EQ(page.rows.size(), 2u) << "another kind: rebuilt";
        EXPECT_FALSE(shown(page.additional_label));
    }});
}

TEST_F(CyclePageTest, CollapsingTheToolListCollapsesItInEveryCycle)
{
    const auto second = add_page_cycle();
    // Set in every cycle before the page opens, so the list starts expanded and the toggle has to
    // collapse it.
    for (const auto& [cut, cycle] : operation->cycles)
        cycle->tool_list_expanded = true;
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        EXPECT_TRUE(shown(page.tool_list));
        drv::toggle(page.tool_header);
        EXPECT_FALSE(shown(page.tool_list));
        EXPECT_FALSE(page.tool_list.IsWindowEnabled());
        for (const auto& [cut, cycle] : operation->cycles)
            EXPECT_FALSE(cycle->tool_list_expanded) << cut;
        // The flag changes in both cycles, and the hook has run exactly once on this one.
        EXPECT_EQ(second->count(L"on_tool_list_expanded"), 1);

        // The test does not fix this section's starting state, so the flags are compared with the
        // header's own check state after the click instead of a constant.
        drv::toggle(page.custom_output_header);
        for (const auto& [cut, cycle] : operation->cycles)
            EXPECT_EQ(cycle->custom_log_list_expanded, page.custom_output_header.GetCheck() == BST_CHECKED) << cut;
        EXPECT_TRUE(operation->modified);
    }});
}

TEST_F(CyclePageTest, ASavedLeftLowerPairStaysWhenThePageOpens)
{
    EXPECT_TRUE(on_cycle_page({[&](CycleParameterTabDialog&) {
        operation->mill_turn.active_spindle = 0;
        operation->mill_turn.active_turret = 0;
        drv::click(panel().ok_button);
    }}));
    // The save has cleared the new mark. The pair 0 and 0 must now be kept on reopening, whereas
    // the test below shows a new operation's turret going from 0 to 1.
    ASSERT_EQ(live(operation->id)->new_mark, 0);
    on_cycle_page({[&](CycleParameterTabDialog&) {
        EXPECT_EQ(operation->mill_turn.active_spindle, 0);
        EXPECT_EQ(operation->mill_turn.active_turret, 0);
    }});
}

TEST_F(CyclePageTest, ANewOperationTakesTheFirstSpindleChoice)
{
    // Preset to 0, so that the 1 found later can only have come from opening the page.
    operation->mill_turn.active_turret = 0;
    on_cycle_page({[&](CycleParameterTabDialog&) {
        EXPECT_EQ(operation->mill_turn.active_spindle, 0);
        EXPECT_EQ(operation->mill_turn.active_turret, 1) << "Left / Upper";
    }});
}

}  // namespace cycle_page_rebuild_test
