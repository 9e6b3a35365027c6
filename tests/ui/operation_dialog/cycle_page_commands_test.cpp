// The Cycle page's commands: typed parameter values and switches, the manual entry of a
// validation comment, and the preview of the cycle's NC text.
#include "cycle_page_fixture.h"

#include "cam/host_folders.h"
#include "probing/nc_word.h"
#include "ui/operation_dialog/cycle_preview_dialog.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/toolkit/buttons.h"

#include <win32_standin.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>

namespace cycle_page_commands_test {

int count_of(const std::vector<long>& codes, long code) { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }

TEST_F(CyclePageTest, ATypedValueThatDiffersAndPassesRefreshesAndAsksForTheDefaultOptionsOnce)
{
    const auto cycle = add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        CWnd& clearance = *page.rows[0]->input;
        drv::type(clearance, L"12.5");
        drv::leave(clearance);
        drv::pump();
        EXPECT_EQ(cycle->find_parameter(L"clearance_height")->value.to_double(), 12.5);
        EXPECT_EQ(count_of(queued_wakes(), 1512), 1);
        EXPECT_EQ(cycle->count(L"on_parameter_input"), 1);

        drv::type(clearance, L"12.5");
        drv::leave(clearance);
        drv::pump();
        EXPECT_EQ(count_of(queued_wakes(), 1512), 1) << "the same value posts nothing more";
        EXPECT_EQ(cycle->count(L"on_parameter_input"), 1);

        CWnd& repeats = *page.rows[3]->input;
        drv::type(repeats, L"7");
        drv::leave(repeats);
        drv::pump();
        EXPECT_EQ(cycle->find_parameter(L"repeats")->value.to_int(), 2) << "refused";
        EXPECT_EQ(repeats.GetWindowTextW(), L"7") << "the typed text stays until the next refresh";
        EXPECT_EQ(count_of(queued_wakes(), 1512), 1);

        drv::choose(*page.rows[2]->input, 1);  // the combo row: "Double"
        drv::pump();
        EXPECT_EQ(cycle->find_parameter(L"probe_mode")->value.to_int(), 2);
        EXPECT_EQ(repeats.GetWindowTextW(), L"2") << "refreshed from the model";
        EXPECT_EQ(count_of(queued_wakes(), 1512), 2);
    }});
}

// A value a row's edit does not take never reaches the cycle: a box says what the edit takes,
// the edit shows the cycle's value again, and nothing is refreshed or asked for.
TEST_F(CyclePageTest, AValueTheRowsEditDoesNotTakeIsRefusedBeforeTheCycleSeesIt)
{
    const auto cycle = add_page_cycle();
    struct refusal {
        int row;
        const wchar_t* typed;
        const wchar_t* shown;
        const wchar_t* box;
    };
    const refusal cases[] = {
        {0, L"123456", L"10", L"Please enter a number between -99999.9999 and 99999.9999."},
        {0, L"1,5", L"10", L"Please enter a number between -99999.9999 and 99999.9999."},
        {3, L"12", L"2", L"Please enter an integer between 1 and 9."},
        {3, L"abc", L"2", L"Please enter an integer between 1 and 9."},
        // An edit emptied by a backspace over its selected text is no number either.
        {0, L"\b", L"10", L"Please enter a number between -99999.9999 and 99999.9999."},
        {3, L"\b", L"2", L"Please enter an integer between 1 and 9."},
    };
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        for (const refusal& c : cases) {
            SCOPED_TRACE(std::to_string(c.row) + ": " + std::string(c.typed, c.typed + std::wcslen(c.typed)));
            win32::clear_message_boxes();
            CWnd& input = *page.rows[static_cast<std::size_t>(c.row)]->input;
            drv::type(input, c.typed);
            drv::leave(input);
            drv::pump();
            EXPECT_EQ(input.GetWindowTextW(), c.shown);
            ASSERT_EQ(win32::message_boxes().size(), 1u);
            EXPECT_EQ(win32::message_boxes()[0].text, c.box);
        }
        EXPECT_EQ(cycle->find_parameter(L"clearance_height")->value.to_double(), 10);
        EXPECT_EQ(cycle->find_parameter(L"repeats")->value.to_int(), 2);
        EXPECT_EQ(cycle->count(L"on_parameter_input"), 0);
        EXPECT_EQ(count_of(queued_wakes(), 1512), 0);
    }});
}

TEST_F(CyclePageTest, TheSwitchOfARowSetsTheEnabledStateThroughTheCycle)
{
    const auto cycle = add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        ParameterField& row = *page.rows[1];
        ASSERT_TRUE(shown(*row.on_off));
        EXPECT_TRUE(row.input->IsWindowEnabled());
        drv::toggle(*row.on_off);
        drv::pump();
        EXPECT_FALSE(cycle->find_parameter(L"safety_distance")->enabled);
        EXPECT_FALSE(row.input->IsWindowEnabled());
        EXPECT_EQ(cycle->count(L"on_parameter_enabled"), 1);
        EXPECT_EQ(cycle->calls.back().find(L"on_parameter_enabled(safety_distance,false)"), 0u) << cycle->calls.back();
        drv::toggle(*row.on_off);
        drv::pump();
        EXPECT_TRUE(cycle->find_parameter(L"safety_distance")->enabled);
        EXPECT_TRUE(row.input->IsWindowEnabled());
    }});
}

// The Scrap row with the "ManualEntry" action, its "Add" button shown.
void open_scrap_manual_entry(CycleParameterTabDialog& page)
{
    drv::toggle(page.validation_sections[CycleParameterTabDialog::section_validation].header);
    drv::choose(page.validation_rows[0].action, 5);
    drv::pump();
    ASSERT_TRUE(page.validation_rows[0].add_button.IsWindowVisible());
    drv::click(page.validation_rows[0].add_button);
    drv::pump();
}

TEST_F(CyclePageTest, TheScrapManualEntryStoresItsTextAsCommentZeroOnly)
{
    const auto cycle = add_page_cycle();
    cycle->goto_option.set_comment(5, L"Goto text");
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        open_scrap_manual_entry(page);
        ManualEntryDialog& dialog = *page.manual_entry;
        ASSERT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(dialog.GetWindowTextW(), L"Scrap Manual Entry");
        EXPECT_EQ(dialog.target_id, 8003);
        drv::type(dialog.edit, L"Check the part");
        drv::key(VK_RETURN);
        for (const wchar_t c : std::wstring(L"and stop"))
            drv::key(c);
        drv::click(dialog.ok_button);
        drv::pump();
        EXPECT_FALSE(dialog.IsWindowVisible());
        EXPECT_EQ(cycle->validation.comment(0), L"Check the part\r\nand stop");
        EXPECT_EQ(page.validation_rows[0].comment.GetWindowTextW(), L"Check the part\r\nand stop");
        EXPECT_EQ(cycle->goto_option.comment(5), L"Goto text");
        EXPECT_EQ(cycle->validation.entries[0].action, 5) << "the section was stored";

        drv::click(page.validation_rows[0].add_button);
        drv::pump();
        drv::type(dialog.edit, L"Thrown away");
        drv::click(dialog.cancel_button);
        drv::pump();
        EXPECT_FALSE(dialog.IsWindowVisible());
        EXPECT_EQ(cycle->validation.comment(0), L"Check the part\r\nand stop");
    }});
}

TEST_F(CyclePageTest, AnySectionHeaderClosesTheManualEntryDialog)
{
    add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        open_scrap_manual_entry(page);
        ASSERT_TRUE(page.manual_entry->IsWindowVisible());
        drv::toggle(page.validation_sections[CycleParameterTabDialog::section_goto_option].header);
        EXPECT_FALSE(page.manual_entry->IsWindowVisible());
    }});
}

TEST_F(CyclePageTest, ThePreviewShowsTheCyclesNcTextAtLeastTenLinesHigh)
{
    const auto cycle = add_page_cycle();
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        CyclePreviewDialog& preview = *page.preview;
        EXPECT_FALSE(preview.IsWindowVisible());
        drv::click(page.preview_button);
        ASSERT_TRUE(preview.IsWindowVisible());
        EXPECT_EQ(preview.text_box.GetWindowTextW(), L"N0 Z+11.\r\nN1 Z+12.\r\nN2 Z+13.\r\n");
        EXPECT_EQ(preview.line_count, 10) << "four lines by the count, at least ten";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(probing::cam::GetNciFolder()) / "Probing.PrbNci"));
        EXPECT_FALSE(std::filesystem::exists("Probing.PrbNci"));

        cycle->output_lines = 25;
        drv::type(*page.rows[0]->input, L"20");
        drv::leave(*page.rows[0]->input);
        drv::pump();
        EXPECT_EQ(preview.line_count, 26) << "every refresh regenerates the shown preview";
        const std::wstring text = preview.text_box.GetWindowTextW();
        EXPECT_EQ(text.substr(0, 10), L"N0 Z+21.\r\n");
        EXPECT_EQ(text.substr(text.size() - 11), L"N24 Z+45.\r\n");

        const int calls = cycle->count(L"on_output_after_coordinates");
        drv::click(page.preview_button);
        EXPECT_FALSE(preview.IsWindowVisible());
        EXPECT_EQ(cycle->count(L"on_output_after_coordinates"), calls) << "hiding generates nothing";
    }});
}

// A result the cycle cannot do without that holds no variable (the pool had none left) would
// post its line without a target: the preview shows why the cycle writes no NC instead.
TEST_F(CyclePageTest, ThePreviewOfACycleWhoseResultHoldsNoVariableSaysWhy)
{
    const auto cycle = add_page_cycle();
    const auto mandatory = cycle->find_measurement_result(L"z_error");
    ASSERT_TRUE(mandatory && !mandatory->optional);
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        mandatory->value = -1;
        drv::click(page.preview_button);
        ASSERT_TRUE(page.preview->IsWindowVisible());
        EXPECT_EQ(page.preview->text_box.GetWindowTextW(),
                  L"The cycle 'Double page' writes no NC: no variable of its variable range 500 to 600 is left for "
                  L"the result 'z_error'");
        EXPECT_EQ(cycle->count(L"on_output_after_coordinates"), 0);
    }});
}

// A word stored switched off is kept as it is; switched on in the window it would split the NC
// block: the preview shows why the cycle writes no NC, and its NC again once it is switched off.
TEST_F(CyclePageTest, ThePreviewOfACycleWhoseWordSwitchedOnSplitsItsBlockSaysWhy)
{
    const auto cycle = add_page_cycle();
    const auto note = cycle->find_parameter(L"note");
    note->nc_word = probing::nc_word_rule::bare_word;
    note->optional = true;
    note->enabled = false;
    note->value = std::wstring(L"CHECK BORE");
    on_cycle_page({[&](CycleParameterTabDialog& page) {
        const auto row = std::find_if(page.rows.begin(), page.rows.end(),
                                      [](const auto& field) { return field->key == L"note"; });
        ASSERT_NE(row, page.rows.end());
        ASSERT_TRUE(shown(*(*row)->on_off));
        drv::click(page.preview_button);
        ASSERT_TRUE(page.preview->IsWindowVisible());
        EXPECT_EQ(page.preview->text_box.GetWindowTextW(), L"N0 Z+11.\r\nN1 Z+12.\r\nN2 Z+13.\r\n");
        const int calls = cycle->count(L"on_output_after_coordinates");

        drv::toggle(*(*row)->on_off);
        drv::pump();
        ASSERT_TRUE(note->enabled);
        EXPECT_EQ(page.preview->text_box.GetWindowTextW(),
                  L"The cycle 'Double page' writes no NC: the value \"CHECK BORE\" of the parameter 'note' would "
                  L"split its NC block");
        EXPECT_EQ(cycle->count(L"on_output_after_coordinates"), calls);

        drv::toggle(*(*row)->on_off);
        drv::pump();
        EXPECT_EQ(page.preview->text_box.GetWindowTextW(), L"N0 Z+11.\r\nN1 Z+12.\r\nN2 Z+13.\r\n");
    }});
}

}  // namespace cycle_page_commands_test
