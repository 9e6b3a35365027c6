// The Parameters page: its cards, their copy, delete and move buttons, the chooser's "Existing"
// and the reorder list, each changing the edited cycle.
#include "cycle_params_fixture.h"

namespace cycle_params_page_test {

using CycleParamsPageTest = CycleParamsTest;

// Reads the page as it stands right after params_run opens it, without a click, so the
// expectations describe the starting state that the later tests change: three cards, with X1-Axis
// first.
TEST_F(CycleParamsPageTest, OneCardPerParameterAndTheRequiredOneCannotBeDeleted)
{
    params_run(two_cycles_with_params, [&] {
        CycleParamsTab& page = params_page();
        // Stops the test on a wrong count, because the lines below index cards 0 and 1 directly.
        ASSERT_EQ(page.cards.size(), 3u);
        EXPECT_EQ(text_of(*page.cards[0].lines[0].value), L"X1-Axis");
        EXPECT_EQ(text_of(*page.cards[0].lines[1].value), L"X[{x1_axis}]");
        EXPECT_EQ(text_of(*page.cards[0].lines[2].value), L"float");
        EXPECT_EQ(text_of(*page.cards[1].lines[0].caption), L"Name");
        EXPECT_FALSE(page.cards[0].delete_button->IsWindowEnabled());
        EXPECT_TRUE(page.cards[0].duplicate_button->IsWindowEnabled());
        // The first card's move-up button stays enabled although there is nowhere to go; the next
        // test clicks it and expects the order to stay the same.
        EXPECT_TRUE(page.cards[0].move_up_button->IsWindowEnabled());
        EXPECT_TRUE(page.cards[1].delete_button->IsWindowEnabled());
        // The notification carries a number that belongs to the parameter, not the card's
        // position: Mode sits at index 1 and sends 3, and still sends 3 after the moves and the
        // deletion in the next test.
        EXPECT_EQ(page.cards[1].delete_button->notify_lparam, 3);
        EXPECT_EQ(page.cards[1].delete_button->notify_message, 32933);
        EXPECT_EQ(page.cards[1].edit_button->notify_message, 32934);
        EXPECT_EQ(page.cards[1].duplicate_button->notify_message, 32999);
        EXPECT_EQ(page.cards[1].move_down_button->notify_wparam, 0);
        // Card height 88 at 96 dpi, 8 between cards, the first at 12 + 20 + 36.
        EXPECT_EQ(page.content_height, 12 + 56 + 3 * (88 + 8));
        ui::snapshot(editor(), "cycle_parameters_page");
    });
}

// The order of the clicks matters, since each one starts from the parameters the previous one
// left. Cards are looked up through page.cards every time, because a move or a deletion changes
// which parameter an index stands for.
TEST_F(CycleParamsPageTest, MovesAtTheEndsChangeNothingAndDeleteRebuildsAfterTheClick)
{
    params_run(two_cycles_with_params, [&] {
        CycleParamsTab& page = params_page();
        drv::click(*page.cards[0].move_up_button);
        EXPECT_EQ(comments(), (std::vector<std::string>{"X1-Axis", "Mode", "Label"}));
        drv::click(*page.cards[2].move_down_button);
        EXPECT_EQ(comments(), (std::vector<std::string>{"X1-Axis", "Mode", "Label"}));
        // Moving index 2 up swaps it with index 1, so X1-Axis, Mode, Label becomes X1-Axis, Label,
        // Mode.
        drv::click(*page.cards[2].move_up_button);
        EXPECT_EQ(comments(), (std::vector<std::string>{"X1-Axis", "Label", "Mode"}));
        EXPECT_EQ(text_of(*page.cards[1].lines[0].value), L"Label") << "the cards follow";
        // Index 1 holds Label after the move, so Label goes and Mode drops back from index 2 to
        // index 1.
        drv::click(*page.cards[1].delete_button);
        EXPECT_EQ(comments(), (std::vector<std::string>{"X1-Axis", "Mode"}));
        ASSERT_EQ(page.cards.size(), 2u);
        EXPECT_EQ(page.cards[1].delete_button->notify_lparam, 3);
    });
}

// Works through both outcomes of the chooser in one run: the first OK uses up the only parameter
// on offer, which is what leaves the list empty for the second.
TEST_F(CycleParamsPageTest, ExistingAddsAParameterOfAnotherCycleWithTheNextNumber)
{
    params_run(two_cycles_with_params, [&] {
        drv::click(params_page().add_button);
        ASSERT_TRUE(shown(chooser()));
        EXPECT_FALSE(editor().IsWindowEnabled());
        EXPECT_EQ(chooser().GetWindowTextW(), L"New Param");
        ASSERT_EQ(chooser().options.GetCount(), 1) << "the edited cycle has \"label\" already";
        // The list is already filled but stays disabled until the type is set to "Existing".
        EXPECT_FALSE(chooser().options.IsWindowEnabled());
        drv::choose(chooser().type, L"Existing");
        EXPECT_TRUE(chooser().options.IsWindowEnabled());
        EXPECT_EQ(chooser().GetSelectedExistingId(), L"feed");
        ui::snapshot(chooser(), "new_parameter_chooser");
        drv::click(chooser().m_ok_button);
        drv::pump();
        EXPECT_FALSE(shown(chooser()));
        EXPECT_TRUE(editor().IsWindowEnabled());
        ASSERT_EQ(params().size(), 4u);
        // The expected entry comes from the source text: the first parameter of the second cycle.
        // Only num_id may differ, so a member lost or altered while copying fails the comparison.
        Json::Value expected = parse_json_text(two_cycles_with_params)[1]["params"][0];
        expected["num_id"] = 5;
        EXPECT_EQ(params()[3], expected);
        EXPECT_EQ(params_page().cards.size(), 4u);

        // Nothing left to reuse: the box, and the chooser stays open.
        drv::click(params_page().add_button);
        drv::choose(chooser().type, L"Existing");
        EXPECT_EQ(chooser().options.GetCount(), 0);
        // The answer has to be set before the click, because the box opens while the click is
        // being handled.
        drv::boxes.answer(IDOK);
        drv::click(chooser().m_ok_button);
        // Guards the back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(drv::boxes.shown().empty());
        EXPECT_EQ(drv::boxes.shown().back().caption, L"Invalid option selected");
        EXPECT_EQ(drv::boxes.shown().back().text, L"The selected list is empty");
        EXPECT_TRUE(shown(chooser()));
        drv::click(chooser().m_cancel_button);
        EXPECT_FALSE(shown(chooser()));
        EXPECT_TRUE(editor().IsWindowEnabled());
        // Still the four from the first addition: neither the refused OK nor Cancel added an
        // entry.
        EXPECT_EQ(params().size(), 4u);
    });
}

TEST_F(CycleParamsPageTest, TheReorderListShowsTheParametersAndADragReordersTheCycle)
{
    params_run(two_cycles_with_params, [&] {
        drv::click(params_page().reorder_button);
        ReorderListModal& list = reorder_list();
        ASSERT_TRUE(shown(list));
        EXPECT_FALSE(editor().IsWindowEnabled());
        ASSERT_EQ(list.list.GetItemCount(), 3);
        EXPECT_EQ(list.list.GetItemText(1, 0), L"Mode");
        EXPECT_EQ(list.list.GetItemText(1, 1), L"dropdown");
        EXPECT_EQ(list.list.GetItemText(1, 2), L"M[{mode}]");
        CRect last;
        // The row's rectangle gives the drop point: the vertical middle of the last row. It is
        // kept for the second drag too, where the list again has three rows.
        list.list.GetItemRect(2, &last, LVIR_BOUNDS);
        // Dropping row 0 on row 2 puts it last, turning X1-Axis, Mode, Label into Mode, Label,
        // X1-Axis.
        drv::drag_row(list.list, 0, {20, (last.top + last.bottom) / 2});
        drv::click(list.m_ok_button);
        drv::pump();
        EXPECT_FALSE(shown(list));
        EXPECT_TRUE(editor().IsWindowEnabled());
        EXPECT_EQ(comments(), (std::vector<std::string>{"Mode", "Label", "X1-Axis"}));
        EXPECT_EQ(text_of(*params_page().cards[0].lines[0].value), L"Mode");
        // Cancel leaves the cycle.
        drv::click(params_page().reorder_button);
        // If this drag took effect, the order would become Label, X1-Axis, Mode; the expectation
        // below therefore tells a discarded drag from an applied one.
        drv::drag_row(reorder_list().list, 0, {20, (last.top + last.bottom) / 2});
        drv::click(reorder_list().m_cancel_button);
        drv::pump();
        EXPECT_EQ(comments(), (std::vector<std::string>{"Mode", "Label", "X1-Axis"}));
    });
}

// Goes through OK twice: refused while the copy still has the id of its source, accepted once the
// id is changed.
TEST_F(CycleParamsPageTest, ACopyIsAppendedWithANewNumberOnceItHasAnIdOfItsOwn)
{
    params_run(two_cycles_with_params, [&] {
        drv::click(*params_page().cards[2].duplicate_button);
        ASSERT_TRUE(shown(param_modal()));
        EXPECT_EQ(text_of(param_page().id_edit), L"label") << "the copied id is shown";
        drv::boxes.answer(IDOK);
        drv::click(param_modal().ok_button);
        ASSERT_FALSE(drv::boxes.shown().empty());
        EXPECT_EQ(drv::boxes.shown().back().caption, L"Invalid input options");
        EXPECT_EQ(drv::boxes.shown().back().text, L"Parameter with given id has already been added to the cycle \n");
        EXPECT_TRUE(shown(param_modal()));
        drv::click(param_page().auto_id_box);  // unchecked: the ID can be typed
        drv::type(param_page().id_edit, L"label_2");
        drv::click(param_modal().ok_button);
        drv::pump();
        EXPECT_FALSE(shown(param_modal()));
        // Appended at the end, index 3, and not placed beside its source at index 2.
        ASSERT_EQ(params().size(), 4u);
        Json::Value copied = params()[3];
        EXPECT_EQ(copied["num_id"], 5);
        EXPECT_EQ(copied["name_id"], "label_2");
        EXPECT_EQ(copied["required"], false);
        EXPECT_EQ(copied["defaultValue"], "abc");
        EXPECT_EQ(copied["comment"], "Label");
        EXPECT_EQ(params_page().cards.size(), 4u) << "the editor refreshed its pages";
        // The parameter under edit is cleared after OK, so no leftover state remains for the next
        // time the dialog opens.
        EXPECT_TRUE(probing_app()->edited_parameters().isNull());
    });
}

// An entry of "params" that is no object still gets a card with empty texts; its copy opens
// on an empty parameter and is appended once named, every stored entry left as it was.
TEST_F(CycleParamsPageTest, AnEntryThatIsNoObjectShowsEmptyAndCopiesIntoANewParameter)
{
    // The string comes first, so the object's position and its num_id differ, and 4 is the only
    // number in use.
    const char* const cycles = R"([{"num_id":50001,"id":"probe","type":"inspection","name":"Probe",
      "strategy":"point_one_axis","params":["stray text",
        {"num_id":4,"name_id":"label","comment":"Label","valueType":"string","defaultValue":"abc"}]}])";
    params_run(cycles, [&] {
        // Taken by value before the click, so later changes to the cycle cannot reach the entries
        // it is compared with.
        const Json::Value stored = params();
        ASSERT_EQ(params_page().cards.size(), 2u);
        EXPECT_EQ(text_of(*params_page().cards[0].lines[0].value), L"");
        drv::click(*params_page().cards[0].duplicate_button);
        ASSERT_TRUE(shown(param_modal()));
        EXPECT_EQ(text_of(param_page().name_edit), L"");
        // Only the name is entered; the id "stray_copy" expected below is derived from it.
        commit(param_page().name_edit, L"Stray Copy");
        drv::click(param_modal().ok_button);
        drv::pump();
        EXPECT_FALSE(shown(param_modal()));
        ASSERT_EQ(params().size(), 3u);
        EXPECT_TRUE(params()[0] == stored[0]);
        EXPECT_TRUE(params()[1] == stored[1]);
        // One above the highest number present, 4. Counting entries would give 3 instead, as the
        // string has no number.
        EXPECT_EQ(params()[2]["num_id"], 5);
        EXPECT_EQ(params()[2]["name_id"], "stray_copy");
        EXPECT_EQ(params()[2]["comment"], "Stray Copy");
    });
}

}  // namespace cycle_params_page_test
