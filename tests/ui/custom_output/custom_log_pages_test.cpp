// The pages of the custom output editor: the list's rows and predefined outputs, the new-output
// dialog, the settings page's save rule and the variable menu.
#include "custom_output_fixture.h"

#include "ui/custom_output/custom_log_row.h"
#include "ui/custom_output/custom_log_selection_menu.h"

#include "probing/cnc_definition/base.h"
#include "probing/probe_cycle.h"
#include "support/test_paths.h"

#include <ui_snapshot.h>

namespace {

using custom_output_fixture::CustomOutputTest;
using custom_output_fixture::heidenhain_post;
using custom_output_fixture::two_logs;
namespace drv = ui::driver;
using CustomLogPagesTest = CustomOutputTest;

// Takes the texts of one menu level in their order and leaves submenus out, so comparing the
// result pins wording, order and count of that level at once.
std::vector<std::wstring> custom_log_pages_menu_texts(const std::vector<ui::menu_item>& items)
{
    std::vector<std::wstring> texts;
    for (const ui::menu_item& item : items)
        texts.push_back(item.text);
    return texts;
}

// Returns the first item with that text on the given level, without descending into submenus, or
// null. The pointer points into the caller's vector, so it holds only while that vector lives
// unchanged; the tests assert it non-null before using it.
const ui::menu_item* custom_log_pages_find(const std::vector<ui::menu_item>& items, const std::wstring& text)
{
    for (const ui::menu_item& item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

// Calls the two static text functions directly on records built in memory, so no post or open
// panel is involved.
TEST_F(CustomLogPagesTest, RowTextsUpperCaseTheCategoriesAndDropUnknownStrategies)
{
    // Each case pairs stored keys with the exact joined text. Two keys may end in a single text:
    // circle_id and pcd_id together give just "Diameter Inside". An empty category list gives an
    // empty string.
    const struct {
        std::vector<std::wstring> categories, strategies;
        const wchar_t* categories_text;
        const wchar_t* strategies_text;
    } cases[] = {
        {{L"alignment", L"datum"}, {L"circle_id", L"pcd_id"}, L"ALIGNMENT,DATUM", L"Diameter Inside"},
        {{}, {L"contour", L"undefined", L"ridge_od"}, L"", L"No toolpath,Width Outside"},
    };
    for (const auto& c : cases) {
        probing::custom_log record;
        record.categories = c.categories;
        record.strategies = c.strategies;
        EXPECT_EQ(CustomLogRow::CategoriesText(record), c.categories_text);
        EXPECT_EQ(CustomLogRow::StrategiesText(record), c.strategies_text);
    }
}

// Clicks the button twice within one session and compares the row ids after each click: the first
// click brings eight rows, the second must leave the same eight in the same order.
TEST_F(CustomLogPagesTest, PredefinedOutputsAreAddedOnceWithoutMarkingThePage)
{
    use_machine_with_post(read_file(std::filesystem::path(torvane_test::source_dir()) / "examples/posts/Fanuc Renishaw.pst"));
    std::vector<std::wstring> once, twice;
    EXPECT_EQ(run_export({[&] {
                  // The list has to start empty, otherwise the count of eight would not measure
                  // what the button added.
                  EXPECT_TRUE(list_page().rows.empty());
                  drv::click(list_page().add_predefined_button);
                  once = row_ids();
                  drv::click(list_page().add_predefined_button);
                  twice = row_ids();
                  // The changed flag decides whether Cancel asks before closing. It must still be
                  // false here, as no answer is prepared for the click below and the test expects
                  // no box at all.
                  EXPECT_FALSE(list_page().changed);
                  drv::click(panel().cancel_button);
              }}),
              0);
    EXPECT_EQ(once.size(), 8u);
    EXPECT_EQ(twice, once);
    EXPECT_TRUE(drv::boxes.shown().empty()) << "no question: adding predefined outputs changes nothing";
}

TEST_F(CustomLogPagesTest, FaultyOutputsInThePostFollowTheReadersRuleAndLoseNothingOnCancel)
{
    // The first entry has an empty id plus an unknown category and strategy; the second has no id
    // attribute. The two differ: an empty id still makes a row, a missing one does not.
    const std::string post = heidenhain_post(
        "#    <Log id=\"\" category=\"Bogus\" toolpathstrategy=\"Nothing\"><Output><SubString>; A</SubString></Output></Log>\r\n"
        "#    <Log category=\"WorkpieceInspection\"/>\r\n");
    use_machine_with_post(post);
    // The cell texts are copied out while the panel is open, since the comparison runs after the
    // export has ended.
    std::vector<std::vector<std::wstring>> rows;
    EXPECT_EQ(run_export({[&] {
                  for (const auto& row : list_page().rows)
                      rows.push_back({std::wstring(row->values[0].GetWindowTextW()),
                                      std::wstring(row->values[1].GetWindowTextW()),
                                      std::wstring(row->values[2].GetWindowTextW())});
                  drv::click(panel().cancel_button);
              }}),
              0);
    // The element without an id is no row; the empty id stays, the unknown names show in no
    // row; the box names what the editor cannot take, which it keeps as stored.
    EXPECT_EQ(rows, (std::vector<std::vector<std::wstring>>{{L"", L"", L""}}));
    // All findings arrive in one box, not one box each. The assert stops the test before index 0
    // is read when no box was shown.
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Torvane Probing");
    EXPECT_EQ(drv::boxes.shown()[0].text,
              L"The post's custom outputs hold what this editor cannot take; it is kept as it stands:\n"
              L"an entry <Log> without an id\n"
              L"the category 'Bogus' of the output ''\n"
              L"the strategy 'Nothing' of the output ''");
    // Compares the whole file, so a faulty entry that was dropped, repaired or merely reformatted
    // would show.
    EXPECT_EQ(read_file(post_file()), post);
}

// Each step first records the rows left by the previous step's click, then makes its own. From A,
// B, C: moving row 1 up gives B, A, C; moving the top row up and the bottom row down change
// nothing; deleting row 1 removes A and leaves B, C.
TEST_F(CustomLogPagesTest, DeleteAndMoveOfAMiddleRowAndMovesAtTheEnds)
{
    use_machine_with_post(heidenhain_post("#    <Log id=\"A\"/>\r\n#    <Log id=\"B\"/>\r\n#    <Log id=\"C\"/>\r\n"));
    std::vector<std::vector<std::wstring>> seen;
    EXPECT_EQ(run_export({[] { drv::click(list_page().rows[1]->move_up_button); },
                          [&] {
                              seen.push_back(row_ids());
                              drv::click(list_page().rows[0]->move_up_button);
                          },
                          [&] {
                              seen.push_back(row_ids());
                              drv::click(list_page().rows[2]->move_down_button);
                          },
                          [&] {
                              seen.push_back(row_ids());
                              drv::click(list_page().rows[1]->delete_button);
                          },
                          [&] {
                              seen.push_back(row_ids());
                              EXPECT_TRUE(list_page().changed);
                              // The list was changed, so Cancel asks for confirmation; the answer
                              // has to be in place before the click that raises the box.
                              drv::boxes.answer(IDOK);
                              drv::click(panel().cancel_button);
                          }}),
              0);
    using ids = std::vector<std::wstring>;
    // The three equal lists are the point of the end moves: a wrap-around or a swap past the end
    // would alter the second or third.
    EXPECT_EQ(seen, (std::vector<ids>{{L"B", L"A", L"C"}, {L"B", L"A", L"C"}, {L"B", L"A", L"C"}, {L"B", L"C"}}));
}

// Copies an existing output into a new one and confirms it with the copied id, which collides with
// the output it came from.
TEST_F(CustomLogPagesTest, ADuplicateIdIsRefusedAndTheModalStaysOpen)
{
    bool open_after_refusal = false;
    std::wstring options_state;
    EXPECT_EQ(run_export({[&] {
                  drv::click(list_page().add_button);
                  // The list of existing outputs is disabled until the type "Existing" is chosen,
                  // so the type has to be set before an option can be picked.
                  EXPECT_FALSE(new_dialog().options.IsWindowEnabled());
                  ui::snapshot(new_dialog(), "new_custom_output_dialog");
                  drv::choose(new_dialog().type, L"Existing");
                  EXPECT_TRUE(new_dialog().options.IsWindowEnabled());
                  drv::choose(new_dialog().options, L"Plain");
                  drv::click(new_dialog().ok_button);
                  ui::pump();
                  EXPECT_EQ(std::wstring(settings_page().id_box.GetWindowTextW()), L"Plain");
                  // Index -1 marks a new output although the page is filled from "Plain". Because
                  // of that the id is checked against "Plain" itself instead of being accepted as
                  // an edit of it.
                  EXPECT_EQ(probing_app()->edited_custom_log_index, -1);
                  drv::click(modal().ok_button);
                  // Visibility is read before the modal is cancelled, as the refusal must leave it
                  // open with the input still in place.
                  open_after_refusal = modal().IsWindowVisible();
                  drv::click(modal().cancel_button);
                  drv::click(panel().cancel_button);
              }}),
              0);
    EXPECT_TRUE(open_after_refusal);
    // The count covers the panel's Cancel as well: a refused output leaves the list unchanged, so
    // no second box asks about losing changes.
    ASSERT_EQ(drv::boxes.shown().size(), 1u);
    EXPECT_EQ(drv::boxes.shown()[0].text, L"ID must be unique");
    EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid ID");
    EXPECT_EQ(drv::boxes.shown()[0].style & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(CustomLogPagesTest, ExistingWithAnEmptyListAndCancelOfTheNewDialog)
{
    use_machine_with_post(heidenhain_post(""));
    EXPECT_EQ(run_export({[] {
                  // A marker value in the shared record. If opening and cancelling the dialog
                  // touched that record, the marker would be gone at the check below.
                  probing_app()->edited_custom_log.id = L"kept";
                  drv::click(list_page().add_button);
                  drv::click(new_dialog().cancel_button);
                  EXPECT_EQ(probing_app()->edited_custom_log.id, L"kept");
                  EXPECT_FALSE(modal().IsWindowVisible());
                  drv::click(list_page().add_button);
                  drv::choose(new_dialog().type, L"Existing");
                  drv::click(new_dialog().ok_button);
                  ui::pump();
                  // With no output to copy from, "Existing" still opens the settings page, on a
                  // blank record that replaces the marker.
                  EXPECT_EQ(probing_app()->edited_custom_log.id, L"");
                  EXPECT_TRUE(modal().IsWindowVisible());
                  drv::click(modal().ok_button);  // an empty ID is free once
                  ui::pump();
                  EXPECT_EQ(working_ids(), std::vector<std::wstring>{L""});
                  // The second new output also keeps its empty id, which the first one now holds,
                  // so OK must refuse it and leave the modal open.
                  drv::click(list_page().add_button);
                  drv::click(new_dialog().ok_button);
                  ui::pump();
                  drv::click(modal().ok_button);
                  EXPECT_TRUE(modal().IsWindowVisible()) << "a second empty ID is taken";
                  drv::click(modal().cancel_button);
                  // The first output with the empty id did enter the list, so leaving the panel
                  // asks for confirmation.
                  drv::boxes.answer(IDOK);
                  drv::click(panel().cancel_button);
              }}),
              0);
}

// Opened and left alone, an output keeps every value, its categories' order and what the page
// does not show: the panel's OK finds nothing changed and leaves the post byte for byte.
TEST_F(CustomLogPagesTest, AnOutputReadFromThePostIsSavedUnchangedWithWhatThePageDoesNotShow)
{
    // Read before the session, so that the file can be compared with itself after editing and
    // saving without any input.
    const std::string stored = read_file(post_file());
    std::vector<std::wstring> selected_categories;
    EXPECT_EQ(run_export({[&] {
                              drv::click(list_page().rows[0]->edit_button);
                              // Taken before OK closes the modal. It shows that the stored
                              // category was recognised and checked on the page, not just carried
                              // along.
                              selected_categories = settings_page().categories.selected_keys();
                              drv::click(modal().ok_button);
                          },
                          [] { press_ok(); }}),
              0);
    EXPECT_EQ(selected_categories, std::vector<std::wstring>{L"inspection"});
    EXPECT_EQ(read_file(post_file()), stored);
}

TEST_F(CustomLogPagesTest, CheckingOrdersTheKeysAndLineRowsKeepWhatWasTyped)
{
    std::vector<std::wstring> after_checks, after_uncheck, lines;
    std::wstring id_after_add;
    EXPECT_EQ(run_export({[&] {
                  start_new_output();
                  CustomLogTab& page = settings_page();
                  // Clicking column 1 toggles the check: rows 1 and 2 are switched on, then a
                  // second click on row 1 takes datum out again and leaves alignment alone.
                  drv::click_cell(page.categories, 1, 1);  // datum
                  drv::click_cell(page.categories, 2, 1);  // alignment
                  after_checks = page.categories.selected_keys();
                  drv::click_cell(page.categories, 1, 1);
                  after_uncheck = page.categories.selected_keys();
                  drv::type(page.id_box, L"Two\r\nlines");
                  drv::click(page.add_line_button);
                  // Adding a line must not reset the other fields: the id typed just before, line
                  // break included, is still in its box although nothing has been saved yet.
                  id_after_add = page.id_box.GetWindowTextW();
                  // Row 0 gets text with a line break and two more rows are added empty. Deleting
                  // row 1 leaves the typed row and one empty row, so two entries are stored.
                  drv::type(page.line_rows[0]->text, L"X\r\nY");
                  drv::click(page.add_line_button);
                  drv::click(page.add_line_button);
                  drv::click(page.line_rows[1]->delete_button);
                  ui::pump();
                  EXPECT_EQ(page.line_rows.size(), 2u);
                  drv::click(modal().ok_button);
                  lines = probing_app()->custom_logs.back().output_lines;
                  drv::boxes.answer(IDOK);
                  drv::click(panel().cancel_button);
              }}),
              0);
    EXPECT_EQ(after_checks, (std::vector<std::wstring>{L"datum", L"alignment"}));
    EXPECT_EQ(after_uncheck, std::vector<std::wstring>{L"alignment"});
    EXPECT_EQ(id_after_add, L"Two\r\nlines");
    // A line break inside a row does not split it into two output lines, and an empty row is
    // stored as an empty string instead of being skipped.
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"X\r\nY", L""}));
}

TEST_F(CustomLogPagesTest, TheVariableMenuListsTheMatchingCyclesAndInsertsAtTheCaret)
{
    std::optional<ui::menu_snapshot> menu;
    std::wstring after_parameter, after_escape;
    EXPECT_EQ(run_export({[&] {
                  start_new_output();
                  CustomLogTab& page = settings_page();
                  drv::click_cell(page.categories, 1, 1);  // datum
                  drv::click_cell(page.categories, 0, 1);  // inspection
                  // Row 12 has to be scrolled into view first, because the click is aimed at a
                  // cell on the screen.
                  page.strategies.EnsureVisible(12, FALSE);
                  drv::click_cell(page.strategies, 12, 1);  // circle_id
                  drv::type(page.id_box, L"ab");
                  // Puts the caret between "a" and "b" with nothing selected, so an inserted
                  // placeholder must land there and replace no character: "ab" becomes
                  // "a{op.id}b".
                  page.id_box.SetSel(1, 1);
                  // Menu actions are queued before the right click that opens the menu. Here the
                  // first hovers along the path of submenus and the second closes the menu without
                  // choosing.
                  drv::menus.next(drv::menu::hover({L"Variables", L"Workpiece Inspection"}));
                  drv::menus.next(drv::menu::close());
                  drv::right_click(page.id_box, {3, 3});
                  ui::pump();
                  menu = drv::menus.last();
                  // Entry 0 of these submenus is a heading, so entry 1 is the first real category
                  // or cycle. The names for the second hover are read from the menu itself, and
                  // the size checks keep a shorter menu from being indexed past its end; the
                  // assertions after the run then report it.
                  if (menu && menu->items.size() > 1 && menu->items[1].items.size() > 1 &&
                      menu->items[1].items[1].items.size() > 1) {
                      const std::wstring category = menu->items[1].items[1].text;
                      const std::wstring cycle = menu->items[1].items[1].items[1].text;
                      drv::menus.next(drv::menu::hover({L"Variables", category, cycle, L"Parameters"}));
                      drv::menus.next(drv::menu::close());
                      drv::right_click(page.id_box, {3, 3});
                      ui::pump();
                      ui::snapshot_menu("custom_output_variable_menu");
                  }
                  drv::menus.next(drv::menu::close());
                  drv::right_click(page.id_box, {3, 3});
                  ui::pump();
                  // Three openings have been closed without a choice by now, and the text must
                  // still be "ab".
                  after_escape = page.id_box.GetWindowTextW();
                  drv::menus.next(drv::menu::choose_text(L"Operation ID"));
                  drv::right_click(page.id_box, {3, 3});
                  ui::pump();
                  after_parameter = page.id_box.GetWindowTextW();
                  drv::click(modal().cancel_button);
                  drv::boxes.answer(IDOK);
                  drv::click(panel().cancel_button);
              }}),
              0);
    EXPECT_EQ(after_escape, L"ab");
    EXPECT_EQ(after_parameter, L"a{op.id}b");
    ASSERT_TRUE(menu);
    EXPECT_EQ(custom_log_pages_menu_texts(menu->items),
              (std::vector<std::wstring>{L"Options", L"Variables", L"Generic options"}));
    const ui::menu_item* variables = custom_log_pages_find(menu->items, L"Variables");
    ASSERT_NE(variables, nullptr);
    ASSERT_FALSE(variables->items.empty());
    EXPECT_EQ(variables->items[0].text, L"Categories");
    const ui::menu_item* inspection = custom_log_pages_find(variables->items, L"Workpiece Inspection");
    ASSERT_NE(inspection, nullptr);
    EXPECT_EQ(inspection->items.at(0).text, L"Cycles");
    // Guards the index 1 below, which is the first cycle after the "Cycles" heading.
    ASSERT_GE(inspection->items.size(), 2u);
    EXPECT_EQ(custom_log_pages_menu_texts(inspection->items[1].items),
              (std::vector<std::wstring>{L"Measurement results", L"Mapped Measurement results", L"Parameters"}));
    const ui::menu_item* generic = custom_log_pages_find(menu->items, L"Generic options");
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(custom_log_pages_menu_texts(generic->items),
              (std::vector<std::wstring>{L"Cycle id", L"Cycle number", L"Cycle name", L"Category ID", L"Category name",
                                         L"Tool number", L"Tool name", L"Operation ID", L"Operation number",
                                         L"Operation cut number", L"Operation comment"}));
    // Command ids run on from the variables to the generic options, starting at 1. If the groups
    // held 5 and 7 entries, "Cycle id" would get 1 + 12 = 13. Headings without sub-items add
    // nothing to the count. Numbering the two parts separately would give two entries the same id.
    EXPECT_EQ(generic->items[0].id, 1u + [&] {
        unsigned count = 0;
        for (const auto& category : variables->items)
            for (const auto& cycle : category.items)
                for (const auto& group : cycle.items)
                    count += static_cast<unsigned>(group.items.size());
        return count;
    }());
}

// Checks one category and a strategy that cycles of another category share, so the strategy alone
// must not bring the unchecked category into the menu.
TEST_F(CustomLogPagesTest, AnUncheckedCategoryHidesItsCyclesAndAParameterInsertsItsPlaceholder)
{
    std::optional<ui::menu_snapshot> menu;
    std::wstring typed, expected;
    EXPECT_EQ(run_export({[&] {
                  start_new_output();
                  CustomLogTab& page = settings_page();
                  drv::click_cell(page.categories, 0, 1);  // inspection only
                  page.strategies.EnsureVisible(12, FALSE);
                  drv::click_cell(page.strategies, 12, 1);  // circle_id, which datum cycles measure too
                  drv::menus.next(drv::menu::choose_text(L"Q260 ;CLEARANCE HEIGHT"));
                  drv::right_click(page.id_box, {3, 3});
                  ui::pump();
                  menu = drv::menus.last();
                  typed = page.id_box.GetWindowTextW();
                  // Looks up the placeholder in the application's own choices, taking the first
                  // entry with the chosen label. This happens before the modal is cancelled, while
                  // the choices belong to the open page.
                  for (const auto& [number, pairs] : probing_app()->custom_log_choices[2])
                      for (const auto& [label, placeholder] : pairs)
                          if (expected.empty() && label == L"Q260 ;CLEARANCE HEIGHT")
                              expected = placeholder;
                  drv::click(modal().cancel_button);
                  drv::boxes.answer(IDOK);
                  drv::click(panel().cancel_button);
              }}),
              0);
    ASSERT_TRUE(menu);
    const ui::menu_item* variables = custom_log_pages_find(menu->items, L"Variables");
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(custom_log_pages_menu_texts(variables->items),
              (std::vector<std::wstring>{L"Categories", L"Workpiece Inspection"}));
    // A search from position 0 that returns 0 means the text starts with the prefix. It also fails
    // when the label was not found; without it, an empty expectation would match an untouched id
    // box.
    EXPECT_EQ(expected.rfind(L"{prm.", 0), 0u) << expected;
    // The id box was empty before the choice, so its whole text must equal the placeholder.
    EXPECT_EQ(typed, expected);
}

TEST_F(CustomLogPagesTest, WithoutAControllerTheMenuHoldsOnlyTheGenericOptions)
{
    EXPECT_EQ(run_export({[] {
                  start_new_output();
                  // Cleared after the page is open and before the right click, so it is the
                  // building of the menu that has to cope with a null controller.
                  probing_app()->controller = nullptr;
                  drv::menus.next(drv::menu::close());
                  drv::right_click(settings_page().id_box, {3, 3});
                  ui::pump();
                  drv::click(modal().cancel_button);
                  drv::click(panel().cancel_button);
              }}),
              0);
    ASSERT_TRUE(drv::menus.last());
    const auto& items = drv::menus.last()->items;
    EXPECT_EQ(custom_log_pages_menu_texts(items), (std::vector<std::wstring>{L"Options", L"Variables", L"Generic options"}));
    // "Variables" stays in the menu without a controller but has no entries, so the three
    // top-level positions do not shift.
    EXPECT_TRUE(items[1].items.empty());
    // The first entry is a greyed heading and cannot be chosen.
    EXPECT_EQ(items[0].flags & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
}

}  // namespace
