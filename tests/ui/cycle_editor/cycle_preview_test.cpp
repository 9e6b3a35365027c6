// The cycle editor's Preview page, driven like a user on the builder run: the preview
// operation it makes, the controls its cycle asks for, the NC text the cycle writes (numbered
// from 0; integers "1 0", reals "1.4"), what regenerates it, the "If/Then" rows and the
// operations that stay in the document.
#include "cycle_preview_fixture.h"
#include "../window_places.h"

#include "probing/cnc_definition/base.h"
#include "support/test_paths.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "utility/json.h"
#include "utility/text.h"

#include <fstream>
#include <sstream>

namespace cycle_preview_test {

// The probe-on line, the call line with each written parameter, the probe-off line.
const std::wstring out_text = L"N0 G65 P9832\r\nN1 G65 P9811 X10. R0.05 T1 (END)\r\nN2 G65 P9833\r\n";

// Binary mode keeps the bytes as stored, without line-end translation. A file that cannot be
// opened gives an empty string and no error, so callers check the existence of the file or the
// result of parsing it.
std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Records the operation counts before the page is first shown, then checks what a single showing
// adds: one operation in the host's list and one in the application's own, which are separate
// lists.
TEST_F(CyclePreviewTest, ShowingThePageMakesAPreviewOperationAndShowsItsCycleAndNcText)
{
    preview_run(preview_cycle_text, 50001, [&] {
        const std::vector<int> listed_before = probing_app()->operation_manager.operation_ids();
        const int before = host_operation_count();
        EXPECT_EQ(preview().GetTemplateId(), 3521u);
        EXPECT_EQ(preview().title, L"Preview");
        EXPECT_FALSE(preview().changed);
        show_preview();
        ASSERT_EQ(host_operation_count(), before + 1);
        ASSERT_NE(preview().operation, nullptr);
        EXPECT_EQ(probing_app()->operation_manager.operation_ids().size(), listed_before.size() + 1);
        // The new operation is noted for deletion as soon as it is made; closing the editor later
        // removes what this list names.
        EXPECT_EQ(probing_app()->pending_deletions, std::vector<int>{preview().operation->id});
        EXPECT_TRUE(probing_app()->preview);
        const auto cycle = preview().operation->current_cycle();
        ASSERT_NE(cycle, nullptr);
        // The id joins the definition's id, the cycle's id "out" and its type "inspection" with
        // underscores. The definition's part is read at run time, so the test does not depend on
        // how the builder names it.
        EXPECT_EQ(cycle->id, utility::to_wstring(builder_definition()["id"].asString(), CP_UTF8) + L"_out_inspection");

        // The cycle's parameters, in order, with their values.
        ASSERT_EQ(preview().rows.size(), 3u);
        // Parameter inputs are numbered from 11000 by row. Other tests use this to find them:
        // 11000 is the first input, and 12001 is the switch of the second row.
        EXPECT_EQ(preview().rows[0]->input->GetDlgCtrlID(), 11000);
        // The edit box shows the plain value "10", while the NC text below writes the same value
        // as "X10." through the real format "1.4".
        EXPECT_EQ(preview().rows[0]->input->GetWindowTextW(), L"10");
        EXPECT_EQ(preview().rows[2]->input->GetWindowTextW(), L"1");
        EXPECT_TRUE(shown(*preview().rows[1]->on_off)) << "an optional parameter is switchable";
        EXPECT_FALSE(shown(*preview().rows[0]->on_off));

        // The cycle's flags: tool list with the probes, result list, "If/Then", suppress probe.
        EXPECT_EQ(preview().tool_header.GetWindowTextW(), L"Tool List");
        EXPECT_TRUE(shown(preview().tool_header));
        // The two probes that SetUp added to the library.
        EXPECT_EQ(preview().tool_list.GetItemCount(), 2);
        EXPECT_EQ(preview().result_header.GetWindowTextW(), L"Measurement result");
        EXPECT_TRUE(shown(preview().result_header));
        EXPECT_EQ(preview().result_list.GetItemCount(), 1);
        EXPECT_TRUE(shown(preview().if_then));
        EXPECT_EQ(preview().suppress_probe_label.GetWindowTextW(), L"Suppress Probe On/Off");
        EXPECT_TRUE(shown(preview().suppress_probe));
        EXPECT_EQ(text_of(preview().suppress_probe), L"No");
        EXPECT_FALSE(shown(preview().axis_combination)) << "the machine type is not \"Lathe\"";
        EXPECT_FALSE(shown(preview().update_button));
        EXPECT_EQ(preview().output_header.GetWindowTextW(), L"NC Code Output");

        // The text the cycle's output hook writes, numbered from 0; at least ten lines.
        EXPECT_EQ(output_text(), out_text);
        // The text has three lines, so this is the minimum height and not a count of the text; a
        // longer text raises it, as the test of the edits shows.
        EXPECT_EQ(preview().output_line_count, 10);
        EXPECT_TRUE(preview().changed) << "the page-show ran the action handler";
        const std::filesystem::path record_file = folder / "user" / "Mill" / "NCI" / "Probing.PrbNci";
        // Checked before reading, because file_text would return an empty string for a missing
        // file and hide which of the two went wrong.
        ASSERT_TRUE(std::filesystem::exists(record_file));
        EXPECT_FALSE(file_text(record_file).empty());

        // An update without a change numbers from 0 again.
        preview().SendMessage(WM_COMMAND, MAKEWPARAM(CyclePreviewTab::update_id, BN_CLICKED), 0);
        // If the numbering carried on from the last text, the first line would now be N3.
        EXPECT_EQ(output_text(), out_text);
        EXPECT_EQ(box_texts(), std::vector<std::wstring>{});
    });
}

// The delivered "Bore Depth" cycle of gauge_cell_cycles on a control with no macro-call,
// probe-on or probe-off text: its one line is the line the point example's program holds for
// it ("N1 G65 P9811 M1", tests/tools), numbered from 0.
TEST_F(CyclePreviewTest, ADeliveredCycleShowsTheLineItsPostedProgramHolds)
{
    // The definition is read from the source tree, so the test follows the delivered file and not
    // a copy of it. Even the num_id is taken from there.
    Json::Value delivered;
    ASSERT_TRUE(utility::parse_json(
        file_text(std::filesystem::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" /
                  "custom_controls" / "gauge_cell_cycles" / "control_config.json"),
        delivered));
    // Calls run_with_cycles directly, because preview_run would also set the macro-call, probe-on
    // and probe-off texts. Without them the output is one line, with nothing before or after it.
    run_with_cycles(L"Delivered Control", delivered["cycles"], [&] {
        open_cycle(delivered["cycles"][0]["num_id"].asInt());
        show_preview();
        ASSERT_NE(preview().operation, nullptr);
        EXPECT_EQ(output_text(), L"N0 G65 P9811 M1\r\n");
        EXPECT_EQ(box_texts(), std::vector<std::wstring>{});
    });
}

// Shows that a definition which cannot be written out still gets its preview operation; the reason
// takes the place of the NC text in the output box.
TEST_F(CyclePreviewTest, ACycleWithAMemberOfTheWrongTypeShowsWhyItWritesNoNc)
{
    Json::Value delivered;
    ASSERT_TRUE(utility::parse_json(
        file_text(std::filesystem::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" /
                  "custom_controls" / "gauge_cell_cycles" / "control_config.json"),
        delivered));
    // A number where the output needs a text. The change is made to the parsed copy, so the file
    // itself is untouched.
    delivered["cycles"][0]["outputEnd"] = 1;
    run_with_cycles(L"Delivered Control", delivered["cycles"], [&] {
        open_cycle(delivered["cycles"][0]["num_id"].asInt());
        show_preview();
        ASSERT_NE(preview().operation, nullptr);
        const std::wstring text = output_text();
        // The message is checked from both ends, because the path between them depends on the
        // folder of the test run.
        EXPECT_TRUE(text.starts_with(L"The cycle 'Bore Depth' writes no NC: the member \"outputEnd\" of its "
                                     L"definition "))
            << utility::to_utf8(text);
        EXPECT_TRUE(text.ends_with(L"/control_config.json is not a text")) << utility::to_utf8(text);
        // The only box is the Settings page's own, for the field it cannot show.
        EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"[outputEnd]"});
    });
}

// Runs a chain of user actions on one page and checks two things after each: whether the action
// rewrote the output by itself, and what the text is once an update is forced.
TEST_F(CyclePreviewTest, EditsRegenerateTheTextAndATargetAloneDoesNot)
{
    preview_run(preview_cycle_text, 50001, [&] {
        show_preview();
        CyclePreviewTab& page = preview();
        struct step {
            const char* what;
            std::function<void()> act;
            std::wstring text;
        };
        // Typing 12.5 over 10 changes only the X word; the value loses its trailing zeros but
        // keeps the decimals it needs.
        const std::wstring typed = L"N0 G65 P9832\r\nN1 G65 P9811 X12.5 R0.05 T1 (END)\r\nN2 G65 P9833\r\n";
        // Switching the tolerance off drops R0.05 and nothing else. The branch below builds on
        // these three lines, N0 to N2: labels 3 to 6 are reserved first, so its own lines go on
        // from N7. After N10 and the label line N3 comes N12, because 11 went to the label of the
        // target operation. With a result ticked, its line takes N3 and everything after it moves
        // up by one: labels 4 to 7, lines from N8, target label 12.
        const std::wstring switched_off = L"N0 G65 P9832\r\nN1 G65 P9811 X12.5 T1 (END)\r\nN2 G65 P9833\r\n";
        // The branch: labels 3 to 5 for the three conditions and 6 for its end, then the jump
        // lines; Scrap jumps to the target operation's label 11.
        const std::wstring branch =
            switched_off +
            L"N7 IF #136 GT 1 GOTO 3\r\nN8 IF #136 GT 0.5 GOTO 4\r\nN9 GOTO 5\r\n"
            L"N10 (Scrap)\r\nN3\r\nN12 GOTO 11 (Operation or Group)\r\n"
            L"N13 (Remachining)\r\nN4\r\nN14 GOTO 6 (Continue)\r\n"
            L"N15 (Within tolerance)\r\nN5\r\nN16 GOTO 6 (Continue)\r\nN17 (Continue)\r\nN6\r\n";
        // A ticked result's line comes before the branch, which then numbers from 4.
        const std::wstring ticked =
            switched_off + L"N3 10000 = #140\r\n" +
            L"N8 IF #136 GT 1 GOTO 4\r\nN9 IF #136 GT 0.5 GOTO 5\r\nN10 GOTO 6\r\n"
            L"N11 (Scrap)\r\nN4\r\nN13 GOTO 12 (Operation or Group)\r\n"
            L"N14 (Remachining)\r\nN5\r\nN15 GOTO 7 (Continue)\r\n"
            L"N16 (Within tolerance)\r\nN6\r\nN17 GOTO 7 (Continue)\r\nN18 (Continue)\r\nN7\r\n";
        // The steps share one page and are not independent: each text includes the effect of the
        // steps above it, so they cannot be reordered or removed without changing the texts that
        // follow.
        const struct {
            const char* what;
            std::function<void()> act;
            bool regenerates;
            std::wstring text;
        } steps[] = {
            {"a value typed and left", [] {
                 drv::type(drv::find(preview(), 11000), L"12.5");
                 // Typing alone is not enough; the value is committed when the input loses the
                 // focus.
                 drv::leave(drv::find(preview(), 11000));
             }, true, typed},
            {"a row switched off", [] { drv::toggle(drv::find(preview(), 12001)); }, true, switched_off},
            {"If/Then opened", [] { drv::toggle(preview().if_then); }, false, switched_off},
            {"an action chosen", [] { drv::choose(preview().validation_rows[0].action, 3); }, true, branch},
            {"a target chosen", [] {
                 // The forced update gives the same text as before, because item 0 is the one
                 // operation on offer and the branch already jumped to it.
                 drv::choose(preview().validation_rows[0].target, 0);
             }, false, branch},
            {"a result ticked", [] {
                 // The result list has to be opened before its cell can be clicked.
                 drv::toggle(preview().result_header);
                 drv::click_cell(preview().result_list, 0, 1);
             }, true, ticked},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.what);
            // The marker makes the difference visible: an action that regenerates overwrites it,
            // one that does not leaves "stale" standing. Comparing the texts alone could not tell,
            // as opening If/Then does not change the text.
            page.output_box.SetWindowTextW(L"stale");
            s.act();
            EXPECT_EQ(output_text(), s.regenerates ? s.text : L"stale");
            // Forces an update after every step, so that the ones which did not regenerate are
            // also checked for leaving the right state behind.
            page.UpdateNcOutput();
            EXPECT_EQ(output_text(), s.text);
        }
        // The last text has 18 lines; 19 includes the empty line after its final line break, and
        // is above the minimum of ten.
        EXPECT_EQ(page.output_line_count, 19);
        // The switched-off row reaches both sides: the parameter in the operation is disabled, and
        // its input can no longer be edited.
        EXPECT_FALSE(page.operation->current_cycle()->parameters[1]->enabled);
        EXPECT_FALSE(page.rows[1]->input->IsWindowEnabled());
    });
}

// Shows the page three times. The second showing keeps the cycle's id and takes over the typed
// value; the third follows a change of id and starts from the default.
TEST_F(CyclePreviewTest, TypedValuesStayForTheSameCycleAndANewIdStartsFromItsOwn)
{
    preview_run(preview_cycle_text, 50001, [&] {
        show_preview();
        drv::type(drv::find(preview(), 11000), L"12.5");
        drv::leave(drv::find(preview(), 11000));
        // Remembered by id, since the page moves on to another operation at the next showing.
        const int first = preview().operation->id;
        // Leaving the tab and coming back is what makes the page build a new operation.
        drv::select_tab(editor().tabs, 0);
        show_preview();
        EXPECT_NE(preview().operation->id, first);
        // The operation of the first showing is kept as the previous one; its value 12.5 turns up
        // in the new operation's first row.
        EXPECT_EQ(preview().previous_operation->id, first);
        EXPECT_EQ(preview().rows[0]->input->GetWindowTextW(), L"12.5");
        EXPECT_EQ(output_text(), L"N0 G65 P9832\r\nN1 G65 P9811 X12.5 R0.05 T1 (END)\r\nN2 G65 P9833\r\n");

        drv::select_tab(editor().tabs, 0);
        drv::type(settings().id_edit, L"out2");
        // Leaving the field commits the new id, which has to happen before the page is shown again
        // for the preview to pick it up.
        drv::leave(settings().id_edit);
        drv::type(settings().description_edit, L"Renamed");
        drv::leave(settings().description_edit);
        show_preview();
        EXPECT_EQ(preview().operation->current_cycle()->id,
                  utility::to_wstring(builder_definition()["id"].asString(), CP_UTF8) + L"_out2_inspection");
        // With "out2" the cycle's id no longer matches the previous one, so the typed 12.5 is
        // dropped for the default 10.
        EXPECT_EQ(preview().rows[0]->input->GetWindowTextW(), L"10");
        EXPECT_EQ(output_text(), out_text);
        // One entry for each of the three showings; replaced preview operations stay in the
        // document until the editor closes.
        EXPECT_EQ(probing_app()->pending_deletions.size(), 3u);
    });
}

// Walks the Scrap row through its actions by their index in the list checked first: 0 Continue, 1
// M00, 2 GOTO Group, 3 GOTO Operation, 4 GOTO Program End, 5 Manual Entry.
TEST_F(CyclePreviewTest, TheIfThenRowsListTargetsByActionAndTakeTheManualEntry)
{
    preview_run(preview_cycle_text, 50001, [&] {
        show_preview();
        CyclePreviewTab& page = preview();
        drv::toggle(page.if_then);
        ASSERT_TRUE(shown(page.validation_rows[0].action));
        EXPECT_EQ(items(page.validation_rows[0].action),
                  (std::vector<std::wstring>{L"Continue", L"M00", L"GOTO Group", L"GOTO Operation",
                                             L"GOTO Program End", L"Manual Entry"}));
        std::vector<std::wstring> labels;
        for (const auto& row : page.validation_rows)
            labels.push_back(row.label.GetWindowTextW());
        EXPECT_EQ(labels, (std::vector<std::wstring>{L"Scrap", L"Re-machining", L"Within tolerance"}));

        // Continue, M00, GOTOProgramEnd: "---" once, disabled.
        CyclePreviewTab::ValidationRow& row = page.validation_rows[0];
        // Action 1 comes twice, and each choice refills the target list; if the old item were not
        // removed, "---" would appear more than once.
        for (const int action : {0, 1, 4, 1}) {
            SCOPED_TRACE(action);
            drv::choose(row.action, action);
            EXPECT_EQ(items(row.target), std::vector<std::wstring>{L"---"});
            EXPECT_FALSE(row.target.IsWindowEnabled());
            EXPECT_EQ(row.target.GetItemData(0), 0u);
            EXPECT_FALSE(shown(row.add_button));
        }

        // GOTOOperation: every listed operation, the preview operations included; one whose
        // host record is gone reads 4294967295.
        drv::select_tab(editor().tabs, 0);
        // The second showing adds a second operation, which gives the target list two entries to
        // choose from.
        show_preview();
        drv::toggle(page.if_then);
        drv::choose(row.action, 3);
        const std::vector<int> ids = probing_app()->operation_manager.operation_ids();
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(items(row.target), (std::vector<std::wstring>{L"OP - 1 - Torvane Probing", L"OP - 2 - Torvane Probing"}));
        // The text shows a position such as "OP - 1", while the item data holds the operation's
        // id, which is what identifies the target.
        EXPECT_EQ(static_cast<int>(row.target.GetItemData(0)), ids[0]);
        EXPECT_EQ(row.target.GetCurSel(), 0);
        drv::choose(row.target, 1);
        // The id is stored and not the index, so the choice survives a refill of the list.
        EXPECT_EQ(page.operation->get_validation_goto_id(0), ids[1]);
        TpOpList& host = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        // Removes the record from the host's list only. The application's own list still names the
        // operation, so it remains a target without a name or a position.
        host.remove_at(host.IndexByID(ids[0]));
        // Choosing the same item again refills the list, which is when the missing record shows.
        drv::choose(row.target, 1);
        // 4294967295 is -1 read as an unsigned 32-bit number, the position shown for an operation
        // that is not found.
        EXPECT_EQ(items(row.target), (std::vector<std::wstring>{L"OP - 4294967295 - ", L"OP - 2 - Torvane Probing"}));
        EXPECT_EQ(row.target.GetCurSel(), 1) << "the stored target stays selected";

        // ManualEntry: the "Add" button; the dialog's text reaches the holder and the operation.
        drv::choose(row.action, 5);
        // Manual Entry has no target, so the list gives way to the "Add" button.
        EXPECT_FALSE(shown(row.target));
        ASSERT_TRUE(shown(row.add_button));
        EXPECT_EQ(row.add_button.GetWindowTextW(), L"Add");
        drv::click(row.add_button);
        ASSERT_TRUE(shown(*page.manual_entry));
        // The title begins with the label of the row whose button was clicked.
        EXPECT_EQ(page.manual_entry->GetWindowTextW(), L"Scrap Manual Entry");
        drv::type(page.manual_entry->edit, L"(CHECK PART)");
        drv::click(page.manual_entry->ok_button);
        // The row keeps the text in a control that stays hidden, and the operation gets the same
        // text under the row's index, 0 for Scrap.
        EXPECT_EQ(row.comment.GetWindowTextW(), L"(CHECK PART)");
        EXPECT_EQ(page.operation->get_validation_comment(0), L"(CHECK PART)");
        EXPECT_FALSE(shown(row.comment));
    });
}

TEST_F(CyclePreviewTest, TheCycleFlagsAndTheMachineTypeChooseTheControls)
{
    // The flags of 50001 are all on and those of 50002 all off, so one value, lists, covers the
    // tool list, the result list and If/Then. The last two cases differ only in the case of the
    // first letter: "lathe" does not count as "Lathe".
    const struct {
        int cycle;
        const wchar_t* machine_type;
        bool lists, suppress_probe, axis_combination;
        std::wstring text;
    } cases[] = {
        {50001, L"Mill", true, true, false, out_text},
        {50002, L"Mill", false, false, false, L"N0 G65 P9832\r\nN1 G65 P9810 X2.5 (B)\r\nN2 G65 P9833\r\n"},
        {50002, L"Lathe", false, false, true, L"N0 G65 P9832\r\nN1 G65 P9810 X2.5 (B)\r\nN2 G65 P9833\r\n"},
        {50002, L"lathe", false, false, false, L"N0 G65 P9832\r\nN1 G65 P9810 X2.5 (B)\r\nN2 G65 P9833\r\n"},
    };
    // Each case is a builder run of its own, so no choice made in one reaches the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine_type);
        SCOPED_TRACE(c.cycle);
        preview_run(preview_cycle_text, c.cycle, [&] {
            // Set before the page is shown, because the controls are chosen while it builds.
            probing_app()->settings.post.machine_type = c.machine_type;
            show_preview();
            CyclePreviewTab& page = preview();
            for (CWnd* window : {static_cast<CWnd*>(&page.tool_header), static_cast<CWnd*>(&page.result_header),
                                 static_cast<CWnd*>(&page.if_then)})
                EXPECT_EQ(shown(*window), c.lists) << window->GetDlgCtrlID();
            EXPECT_EQ(shown(page.suppress_probe), c.suppress_probe);
            EXPECT_EQ(shown(page.suppress_probe_label), c.suppress_probe);
            EXPECT_EQ(shown(page.axis_combination), c.axis_combination);
            if (c.axis_combination) {
                EXPECT_EQ(items(page.axis_combination),
                          (std::vector<std::wstring>{L"Left/Upper", L"Right/Upper", L"Left/Lower", L"Right/Lower"}));
                EXPECT_EQ(text_of(page.axis_combination), L"Left/Upper");
                // The four items set (spindle, turret) to (0, 1), (1, 1), (0, 0), (1, 0).
                const std::pair<int, int> pairs[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
                // Counts down because item 0 is selected at the start: each choice is then a real
                // change, and the loop ends on the starting pair, leaving the output check below
                // unaffected.
                for (int item = 3; item >= 0; --item) {
                    drv::choose(page.axis_combination, item);
                    EXPECT_EQ(page.operation->mill_turn.active_spindle, pairs[item].first);
                    EXPECT_EQ(page.operation->mill_turn.active_turret, pairs[item].second);
                }
            }
            if (c.suppress_probe) {
                // The box starts on "No", item 1, so item 0 is tried first. Going back to item 1
                // also restores the probe-on and probe-off lines that the text below expects.
                drv::choose(page.suppress_probe, 0);
                EXPECT_TRUE(page.operation->mill_turn.suppress_probe);
                drv::choose(page.suppress_probe, 1);
                EXPECT_FALSE(page.operation->mill_turn.suppress_probe);
            }
            EXPECT_TRUE(shown(page.parameter_separator));
            EXPECT_FALSE(shown(page.additional_label)) << "no additional inputs";
            // One row per parameter, each with the input of its kind: edits, a combo for a choice.
            std::vector<std::pair<std::wstring, bool>> inputs;
            // Pairs the shown text with whether the input is a combo box. For the choice parameter
            // the default value 2 appears as the name of its option, "Two".
            for (const auto& row : page.rows)
                inputs.push_back({text_of(*row->input), dynamic_cast<CComboBox*>(row->input.get()) != nullptr});
            if (c.cycle == 50002)
                EXPECT_EQ(inputs, (std::vector<std::pair<std::wstring, bool>>{
                                      {L"2.5", false}, {L"0.05", false}, {L"BORE", false}, {L"Two", true}}));
            else
                EXPECT_EQ(inputs.size(), 3u);
            // In the 50002 cases the probe-on and probe-off lines are still written: the cycle's
            // flag hides the suppress control but not the lines. Of the four parameters only X
            // appears.
            EXPECT_EQ(output_text(), c.text);
        });
    }
}

// Runs the same session twice, closing it once with OK (3523) and once with Cancel (3524), and
// compares the document and the application with what was recorded before the page was shown.
TEST_F(CyclePreviewTest, OkAndCancelLeaveNoPreviewOperationAndTheControllerAsItWas)
{
    for (const UINT button : {3523u, 3524u}) {
        SCOPED_TRACE(button);
        preview_run(preview_cycle_text, 50001, [&] {
            // Recorded before the first showing, since the preview puts a controller for the
            // edited definition in its place.
            const auto controller = probing_app()->controller;
            const std::vector<int> listed = probing_app()->operation_manager.operation_ids();
            const int before = host_operation_count();
            // Three showings leave three operations behind, so closing has to remove the replaced
            // ones as well as the last.
            for (int shown_count = 0; shown_count < 3; ++shown_count) {
                drv::select_tab(editor().tabs, 0);
                show_preview();
            }
            EXPECT_EQ(host_operation_count(), before + 3);
            EXPECT_NE(probing_app()->controller, controller);
            EXPECT_EQ(probing_app()->controller->id, utility::to_wstring(builder_definition()["id"].asString(), CP_UTF8));
            // Needed for Cancel, which asks a question; with OK no box is expected and the answer
            // is not used.
            drv::boxes.answer(IDOK);
            // The cast gives both branches the common type CWnd, as the conditional needs one type
            // for the two buttons.
            drv::click(button == 3523u ? static_cast<CWnd&>(editor().ok_button) : editor().cancel_button);
            drv::pump();
            EXPECT_FALSE(shown(editor()));
            EXPECT_EQ(host_operation_count(), before);
            // Compares the ids themselves and not just their count, so removing a wrong operation
            // would show.
            EXPECT_EQ(probing_app()->operation_manager.operation_ids(), listed);
            // The same controller object as before is expected, not merely one with an equal id.
            EXPECT_EQ(probing_app()->controller, controller);
            EXPECT_TRUE(probing_app()->pending_deletions.empty());
            EXPECT_FALSE(probing_app()->preview);
            EXPECT_EQ(box_texts().size(), button == 3523u ? 0u : 1u) << "Cancel asks once the page was used";
        });
    }
}

TEST_F(CyclePreviewTest, APreviewThatMadeNoOperationShowsNothing)
{
    preview_run(preview_cycle_text, 50001, [&] {
        const int before = host_operation_count();
        // Has to come before the page is shown, as the operation is made during the showing.
        host::fail_operation_manager(2);
        show_preview();
        CyclePreviewTab& page = preview();
        EXPECT_EQ(host_operation_count(), before);
        // The operation is null here, so whatever the page does from now on has to check for it
        // first.
        EXPECT_EQ(page.operation, nullptr);
        EXPECT_TRUE(page.rows.empty());
        for (CWnd* window : {static_cast<CWnd*>(&page.tool_header), static_cast<CWnd*>(&page.result_header),
                             static_cast<CWnd*>(&page.if_then), static_cast<CWnd*>(&page.suppress_probe),
                             static_cast<CWnd*>(&page.parameter_separator)})
            EXPECT_FALSE(shown(*window)) << window->GetDlgCtrlID();
        EXPECT_EQ(output_text(), L"");
        // The page's controls act on no operation.
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_value_changed, 0);
        // Sent straight to the page because no rows exist whose controls could be clicked; a
        // handler that used the operation unchecked would crash here.
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_check_clicked, 0);
        page.SendMessage(WM_PAGE_COMMAND, toolkit::code_value_changed, 99);
        EXPECT_EQ(output_text(), L"");
    });
}

// Opens the sections one after another for the snapshot, checking on the way two states the other
// tests do not reach: the automatic tool offset and the section for additional inputs.
TEST_F(CyclePreviewTest, PictureWithEverySectionOpen)
{
    preview_run(preview_cycle_text, 50001, [&] {
        show_preview();
        CyclePreviewTab& page = preview();
        drv::toggle(page.if_then);
        drv::choose(page.validation_rows[0].action, 3);
        // Remachining jumps to an operation from here on, which is what switches the tool offset
        // to automatic.
        drv::choose(page.validation_rows[1].action, 3);
        drv::choose(page.validation_rows[2].action, 5);
        drv::toggle(page.tool_header);
        drv::toggle(page.result_header);
        drv::click_cell(page.result_list, 0, 1);
        EXPECT_TRUE(page.operation->current_cycle()->parameters[2]->automatic)
            << "the tool offset follows a Remachining jump";
        // The automatic value replaces the input: the edit is hidden and a text is shown in its
        // place.
        EXPECT_FALSE(shown(*page.rows[2]->input));
        // Checked first, because the next line dereferences the pointer.
        ASSERT_NE(page.rows[2]->automatic_text, nullptr);
        EXPECT_TRUE(shown(*page.rows[2]->automatic_text));
        // An additional input (which the engine's cycles do not mark) shows the section.
        page.operation->current_cycle()->parameters[0]->additional_input = true;
        page.operation->set_additional_input_expanded(true);
        // The two settings above were made on the operation directly, past the page, so its
        // controls are rebuilt first and then placed; the layout works on the rows the rebuild
        // leaves.
        page.RebuildControls();
        page.LayoutControls();
        EXPECT_TRUE(shown(page.additional_label));
        EXPECT_TRUE(shown(page.additional_toggle));
        // The marked parameter's input is visible because the section was set to expanded.
        EXPECT_TRUE(shown(*page.rows[0]->input));
        // As tall as the screen lets it, scrolled so that the last row shows.
        editor().SetWindowPos(nullptr, 0, 0, 1000, 1900, SWP_NOMOVE | SWP_NOZORDER);
        // Lets the resize take effect before the scroll bar is used, since the reachable positions
        // depend on the new height.
        drv::pump();
        drv::scroll(editor().vertical_bar, SB_THUMBPOSITION, reachable_thumb(editor().vertical_bar, 60));
        ui::snapshot(editor(), "cycle_preview_page");
    });
}

}  // namespace cycle_preview_test
