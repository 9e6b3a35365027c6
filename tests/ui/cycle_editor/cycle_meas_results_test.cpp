// The Measurement Results page and its result editor, driven like a user: the popup's lists, the
// additions with their numbers and no key twice, edit, copy, move, reorder and delete, the
// editor's refusals, and stored entries with mistyped members.
#include "cycle_lists_fixture.h"

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

namespace cycle_meas_results_test {

using CycleMeasResultsTest = CycleListsTest;

// Drives the results page through its popup, its result editor and the buttons of its items, then
// compares the edited cycle with what the page shows. New results get the highest num_id plus one
// and are refused or skipped when their "name_id" is already held. In the main test each step
// builds on the cycle the previous one left, so its numbers depend on the order of the steps. The
// data mixes shared names and shared keys on purpose: "Diameter" occurs under two keys, and the
// keys "dia" and "w" each occur twice.
const char* const results_cycles = R"([
    {"num_id":50001,"id":"one","type":"inspection","name":"One","strategy":"point_one_axis",
     "params":[{"comment":"Depth","name_id":"depth","num_id":4}],
     "meas_results":[{"num_id":7,"name":"Diameter","name_id":"dia","output":"{d}"}]},
    {"num_id":50002,"id":"two","type":"datum","name":"Two & Co","strategy":"point_one_axis",
     "meas_results":[{"num_id":1,"name":"Diameter","name_id":"dia2","output":"{x}"},
                     {"num_id":2,"name":"Depth & more","name_id":"depth","output":"{z}"},
                     {"num_id":3,"name":"Dup","name_id":"dia","output":"{y}"},
                     {"num_id":4,"name":"Width","name_id":"w","output":"{w}"},
                     {"num_id":5,"name":"Width again","name_id":"w","output":"{w2}"}]},
    {"num_id":50003,"id":"three","type":"datum","name":"Three","strategy":"point_one_axis","meas_results":[]}])";

// After a change the stored numbers and the items' numbers are compared with the same list, since
// the page keeps its own items beside the cycle.
TEST_F(CycleMeasResultsTest, EveryOperationKeepsTheCycleAndTheItemsInStepWithNoKeyTwice)
{
    lists_run(results_cycles, 5, [&] {
        CycleMeasResultsTab& page = results();
        EXPECT_EQ(page.title, L"Measurement Results");
        EXPECT_TRUE(page.changed);
        EXPECT_EQ(rows(page.items), (std::vector<std::wstring>{L"Diameter|dia|{d}"}));
        EXPECT_EQ(page.items.items[0]->rows[1]->name_label.GetWindowTextW(), L"Id");

        // The popup: predefined results by name not held, the other cycles with results.
        press(page.add_button);
        ASSERT_TRUE(shown(page.popup));
        // The popup acts as a modal dialog: the editor is disabled while it is open, and enabled
        // again once the result editor that follows has closed.
        EXPECT_FALSE(editor().IsWindowEnabled());
        EXPECT_EQ(page.popup.GetWindowTextW(), L"Add measurement result");
        EXPECT_EQ(list_texts(page.popup.option_list),
                  (std::vector<std::wstring>{L"New", L"Add existing measurement result",
                                             L"Add all measurement results from cycle"}));
        EXPECT_EQ(page.popup.predefined_label.GetWindowTextW(), L"Predefined measurement results");
        // The list goes by name, not by key. "Diameter" is left out although its key here is
        // "dia2", while "Dup" is offered although its key "dia" is already held. Equal keys among
        // the offers, as with both "Width" results, are not merged.
        EXPECT_EQ(list_texts(page.popup.predefined_list),
                  (std::vector<std::wstring>{L"Depth & more", L"Dup", L"Width", L"Width again"}));
        // The opened cycle is not offered as a source, and "Three" is left out because it has no
        // results.
        EXPECT_EQ(list_texts(page.popup.group_list), (std::vector<std::wstring>{L"Two & Co"}));

        // New: the result editor, numbered after the highest.
        choose_in_popup(page.popup, 0);
        ASSERT_TRUE(shown(page.result_modal));
        EXPECT_EQ(page.result_modal.GetWindowTextW(), L"New Measurement Result");
        drv::type(page.result_modal.name_edit, L"Length");
        drv::type(page.result_modal.id_edit, L"len");
        drv::type(page.result_modal.output_edit, L"{l}");
        // An id holding a mark its placeholder gives meaning to: refused by name, the editor
        // kept open, nothing added.
        for (const wchar_t mark : std::wstring(L".[]{}#$&\\")) {
            const std::wstring id = L"len" + std::wstring(1, mark);
            drv::type(page.result_modal.id_edit, id);
            // The answer has to be ready before OK is pressed, since the refusal box comes up
            // during the press.
            drv::boxes.answer(IDOK);
            press(page.result_modal.ok_button);
            ASSERT_FALSE(drv::boxes.shown().empty());
            EXPECT_EQ(drv::boxes.shown().back().text, L"The id \"" + id + L"\" holds \"" + std::wstring(1, mark) +
                                                          L"\", which a placeholder does not read as part of a name.\n");
            EXPECT_TRUE(shown(page.result_modal));
        }
        // Nine marks give nine boxes, and none of the refused attempts has stored anything.
        EXPECT_EQ(drv::boxes.shown().size(), 9u);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7}));
        drv::type(page.result_modal.id_edit, L"len");
        press(page.result_modal.ok_button);
        EXPECT_FALSE(shown(page.result_modal));
        EXPECT_TRUE(editor().IsWindowEnabled());
        // The highest number was 7, so the new result gets 8.
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 8}));
        EXPECT_EQ(rows(page.items), (std::vector<std::wstring>{L"Diameter|dia|{d}", L"Length|len|{l}"}));

        // A predefined result: a copy under the next num_id; one whose key is held adds nothing.
        press(page.add_button);
        // Item 0 is "Depth & more". It is stored under 9, not under the num_id 2 it has in its own
        // cycle.
        choose_in_popup(page.popup, 1, 0);
        press(page.add_button);
        EXPECT_EQ(list_texts(page.popup.predefined_list), (std::vector<std::wstring>{L"Dup", L"Width", L"Width again"}));
        // Item 0 is now "Dup", whose name is free but whose key "dia" is held. The pick adds
        // nothing and raises no box.
        choose_in_popup(page.popup, 1, 0);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 8, 9}));
        EXPECT_EQ(edited()["meas_results"][2], parse_json_text(R"({"num_id":9,"name":"Depth & more",
                                                                   "name_id":"depth","output":"{z}"})"));

        // All of a cycle: every key not yet held, once, in source order.
        press(page.add_button);
        // Of the five results "dia2" gets 10 and the first "w" gets 11. "depth" and "dia" are
        // already held, and the second "w" is skipped because the first was added a moment before,
        // which the stored output {w} confirms.
        choose_in_popup(page.popup, 2, 0);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 8, 9, 10, 11}));
        EXPECT_EQ(edited()["meas_results"][3]["name_id"].asString(), "dia2");
        EXPECT_EQ(edited()["meas_results"][4]["output"].asString(), "{w}");
        EXPECT_EQ(rows(page.items).back(), L"Width|w|{w}");
        EXPECT_EQ(row_ids(page.items), (std::vector<int>{7, 8, 9, 10, 11}));

        // Edit in place.
        press(page.items.items[1]->edit_button);
        EXPECT_EQ(page.result_modal.output_edit.GetWindowTextW(), L"{l}");
        drv::type(page.result_modal.output_edit, L"{l} * 2");
        press(page.result_modal.ok_button);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 8, 9, 10, 11}));
        EXPECT_EQ(rows(page.items)[1], L"Length|len|{l} * 2");

        // Copy: its key is refused until it changes; then appended under the next num_id.
        press(page.items.items[0]->new_button);
        EXPECT_EQ(page.result_modal.name_edit.GetWindowTextW(), L"Diameter");
        // The copy is already numbered 11 + 1 = 12 when its editor opens, though nothing is stored
        // until OK.
        EXPECT_EQ(page.result_modal.num_id, 12);
        EXPECT_FALSE(probing_app()->item_changed);
        press(page.result_modal.ok_button);
        EXPECT_EQ(box_texts().back(), L"Measurenment result with given id has already been added\n");
        EXPECT_TRUE(shown(page.result_modal));
        // The key is the only thing that has to change; the copied name may stay, as names can
        // repeat.
        drv::type(page.result_modal.id_edit, L"dia_copy");
        press(page.result_modal.ok_button);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(rows(page.items)[5], L"Diameter|dia_copy|{d}");

        // Move: the first item up and the last down change nothing; else both swap.
        press(page.items.items[0]->move_up_button);
        press(page.items.items[5]->move_down_button);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 8, 9, 10, 11, 12}));
        // From 7, 8, 9, 10 the first press gives 8, 7, 9, 10 and the second 8, 7, 10, 9; 11 and 12
        // stay where they are.
        press(page.items.items[1]->move_up_button);
        press(page.items.items[2]->move_down_button);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{8, 7, 10, 9, 11, 12}));
        EXPECT_EQ(row_ids(page.items), (std::vector<int>{8, 7, 10, 9, 11, 12}));

        // Reorder: the lines with their untranslated captions; a drag, then OK.
        press(page.reorder_button);
        ASSERT_TRUE(shown(page.reorder_modal));
        // The last part of the line is the num_id, which ties it to its entry when the new order
        // is applied.
        EXPECT_EQ(reorder_lines(page.reorder_modal)[0], L"Length|len|{l} * 2|8");
        drv::drag_row(page.reorder_modal.list, 0, line_point(page.reorder_modal, 5));
        press(page.reorder_modal.m_ok_button);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 10, 9, 11, 12, 8}));
        EXPECT_EQ(row_ids(page.items), (std::vector<int>{7, 10, 9, 11, 12, 8}));

        // Delete.
        press(page.items.items[2]->delete_button);
        EXPECT_EQ(num_ids("meas_results"), (std::vector<int>{7, 10, 11, 12, 8}));
        EXPECT_EQ(row_ids(page.items), (std::vector<int>{7, 10, 11, 12, 8}));

        std::set<std::string> keys;
        // edited() returns a copy, so it is kept in a variable; looping over a member of the
        // temporary would read a destroyed value.
        const Json::Value cycle = edited();
        // insert() reports false for a key that is already in the set, so a repeated key fails
        // here by name.
        for (const Json::Value& entry : cycle["meas_results"])
            EXPECT_TRUE(keys.insert(entry["name_id"].asString()).second) << entry["name_id"].asString();
        for (const Json::Value& entry : cycle["meas_results"]) {
            // JsonCpp lists member names in sorted order, so this comparison also fails for a
            // missing or an extra member.
            EXPECT_EQ(entry.getMemberNames(), (std::vector<std::string>{"name", "name_id", "num_id", "output"}));
            EXPECT_TRUE(entry["num_id"].isInt() && entry["name"].isString() && entry["output"].isString());
        }
        // Nine refused marks and one refused copy make ten boxes; every other step ran without
        // one.
        EXPECT_TRUE(drv::boxes.shown().size() == 10u);
    });
}

// Each case gets a builder run of its own. An empty id is reported as missing and, if a stored
// result has an empty key too, also as already added: the checks don't stop at the first error. A
// name of one blank counts as given. Numbering starts at 1 in an empty list and goes from 7 to 8
// otherwise, also when the results are stored as an object instead of an array.
TEST_F(CycleMeasResultsTest, TheResultEditorJoinsItsErrorsAndNumbersNewResults)
{
    const struct {
        const char* results;
        std::wstring name, id, output;
        std::wstring errors;  // empty: saved
        int num_id;
    } cases[] = {
        {"[]", L"", L"", L"", L"Measurement Result Name missing \nMeasurement Result ID missing \nMeasurement Result Output missing \n", 0},
        {R"([{"num_id":3,"name":"x","name_id":"","output":"o"}])", L"", L"", L"",
         L"Measurement Result Name missing \nMeasurement Result ID missing \nMeasurement Result Output missing \n"
         L"Measurenment result with given id has already been added\n", 0},
        {R"([{"num_id":3,"name":"x","name_id":"k","output":"o"}])", L"N", L"k", L"o",
         L"Measurenment result with given id has already been added\n", 0},
        {"[]", L" ", L"k", L"o", L"", 1},
        {R"([{"num_id":7,"name":"x","name_id":"a","output":"o"}])", L"N", L"b", L"o", L"", 8},
        {R"({"x":{"num_id":7,"name":"x","name_id":"a","output":"o"}})", L"N", L"b", L"o", L"", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.results);
        // The results are spliced in as text, so a case can store an object where an array is
        // usual.
        const std::string cycles = std::string(R"([{"num_id":50001,"id":"one","type":"inspection","name":"One",
            "strategy":"point_one_axis","meas_results":)") + c.results + "}]";
        lists_run(cycles, 5, [&] {
            CycleMeasResultsTab& page = results();
            const Json::Value before = edited();
            press(page.add_button);
            choose_in_popup(page.popup, 0);
            // An empty text is not typed, so that edit stays as the new result editor left it.
            for (auto [edit, text] : {std::pair{&page.result_modal.name_edit, c.name}, {&page.result_modal.id_edit, c.id},
                                      {&page.result_modal.output_edit, c.output}})
                if (!text.empty())
                    drv::type(*edit, text);
            press(page.result_modal.ok_button);
            if (!c.errors.empty()) {
                // All errors of one attempt arrive in a single box, one per line.
                ASSERT_EQ(drv::boxes.shown().size(), 1u);
                EXPECT_EQ(drv::boxes.shown()[0].text, c.errors);
                EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid input options");
                EXPECT_EQ(drv::boxes.shown()[0].owner, nullptr);
                EXPECT_TRUE(shown(page.result_modal));
                EXPECT_EQ(edited(), before);
                // The refused editor is still open and has to be cancelled before the cycle editor
                // takes input again.
                press(page.result_modal.cancel_button);
                EXPECT_EQ(edited(), before) << "Cancel writes nothing";
                EXPECT_TRUE(editor().IsWindowEnabled());
                // This leaves the step's lambda only; the loop goes on with the next case.
                return;
            }
            EXPECT_TRUE(drv::boxes.shown().empty());
            const Json::Value cycle = edited();
            const Json::Value& results_array = cycle["meas_results"];
            ASSERT_TRUE(results_array.isArray() || results_array.isObject());
            bool found = false;
            // Iterating works for arrays and objects alike. "b" and "k" are the ids of the saving
            // cases, and the number has to match in the same entry.
            for (const Json::Value& entry : results_array)
                found = found || (entry["num_id"] == c.num_id && entry["name_id"].asString() == "b") ||
                        (entry["num_id"] == c.num_id && entry["name_id"].asString() == "k");
            EXPECT_TRUE(found);
        });
    }
}

// Wrong types must neither stop the page from loading nor be repaired in passing: what the user
// did not edit stays as stored.
TEST_F(CycleMeasResultsTest, MistypedStoredMembersShowEmptyAndAnEditSavesOnlyItsEntry)
{
    lists_run(R"([{"num_id":50001,"id":"one","type":"inspection","name":"One","strategy":"point_one_axis",
                  "meas_results":[{"num_id":"3","name":5,"name_id":["x"],"output":null},
                                  {"num_id":2.0,"name":"A&B","name_id":"ab"},
                                  7,
                                  {"num_id":4,"name":"Kept","name_id":"kept","output":"{k}","extra":true}]}])",
              5, [&] {
                  CycleMeasResultsTab& page = results();
                  // A text "num_id" and a bare number both read as 0: one item, the later texts.
                  EXPECT_EQ(rows(page.items), (std::vector<std::wstring>{L"||", L"A&B|ab|", L"Kept|kept|{k}"}));
                  // Four stored entries give three items, because the first and the bare 7 share
                  // the number 0. The number 2.0 is read as 2.
                  EXPECT_EQ(row_ids(page.items), (std::vector<int>{0, 2, 4}));
                  const Json::Value before = edited();
                  // Item 1 stands for stored entry 1, whose missing output shows as an empty edit.
                  press(page.items.items[1]->edit_button);
                  EXPECT_EQ(page.result_modal.name_edit.GetWindowTextW(), L"A&B");
                  EXPECT_EQ(page.result_modal.output_edit.GetWindowTextW(), L"");
                  drv::type(page.result_modal.output_edit, L"{ab}");
                  press(page.result_modal.ok_button);
                  const Json::Value cycle = edited();
                  const Json::Value& saved = cycle["meas_results"];
                  // The saved entry holds the integer 2 in place of 2.0; JsonCpp treats the two as
                  // unequal, so the comparison would notice the old form.
                  EXPECT_EQ(saved[1], parse_json_text(R"({"num_id":2,"name":"A&B","name_id":"ab","output":"{ab}"})"));
                  // The odd first entry, the bare 7 and the member "extra" all come through the
                  // save of their neighbour unchanged.
                  for (Json::ArrayIndex i : {0u, 2u, 3u})
                      EXPECT_EQ(saved[i], before["meas_results"][i]);
                  EXPECT_EQ(saved.size(), 4u);
              });
}

TEST_F(CycleMeasResultsTest, OnlyTheOutputEditInsertsAParameterPick)
{
    lists_run(results_cycles, 5, [&] {
        MeasResultModal& modal = results().result_modal;
        press(results().add_button);
        choose_in_popup(results().popup, 0);
        for (TxtEditCtrl* edit : {&modal.name_edit, &modal.id_edit, &modal.output_edit}) {
            drv::type(*edit, L"AB");
            // The menu choice is set up before the right click that opens the menu. "Depth" is the
            // parameter's comment, while the text inserted below is built from its name_id
            // "depth".
            drv::menus.next(drv::menu::choose_text(L"Depth"));
            // An empty selection at position 1 puts the caret between "A" and "B", so an insertion
            // there gives A[{depth}]B.
            edit->SendMessage(EM_SETSEL, 1, 1);
            drv::right_click(*edit, {2, 2});
            drv::pump();
        }
        EXPECT_EQ(modal.name_edit.GetWindowTextW(), L"AB");
        EXPECT_EQ(modal.id_edit.GetWindowTextW(), L"AB");
        EXPECT_EQ(modal.output_edit.GetWindowTextW(), L"A[{depth}]B");
        press(modal.cancel_button);
    });
}

// The result editor's own edits, found among its windows: a text holding "&" and "{x}" typed
// into each, then OK. The id alone refuses it, by name, and takes it without the blank and the
// marks. The store's entry holds each taken text under exactly one key, the editor opened again
// on it shows each edit as typed, and the cycle the store builds writes the Output as typed.
TEST_F(CycleMeasResultsTest, EveryEditOfTheResultEditorRoundTripsThroughTheStoreAndTheCycle)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    lists_run(results_cycles, 5, [&] {
        CycleMeasResultsTab& page = results();
        press(page.add_button);
        choose_in_popup(page.popup, 0);
        ASSERT_TRUE(shown(page.result_modal));
        drv::boxes.answer(IDOK);
        // The callback does nothing, as no edit needs extra steps after typing. The result holds
        // the texts typed, in the order of the edits, and those refused on the spot.
        const typed_edits round = type_into_every_edit(page.result_modal, [](CWnd&) {});
        EXPECT_EQ(round.typed.size(), 3u);
        EXPECT_TRUE(round.refused.empty()) << "an edit refuses nothing before OK";
        press(page.result_modal.ok_button);
        ASSERT_EQ(drv::boxes.shown().size(), 1u);
        EXPECT_EQ(drv::boxes.shown()[0].text,
                  L"The id \"w1 & {x}\" holds \"&\", which a placeholder does not read as part of a name.\n");
        drv::type(page.result_modal.id_edit, L"w1");
        press(page.result_modal.ok_button);
        ASSERT_FALSE(shown(page.result_modal)) << utility::to_utf8(box_texts().back());
        std::vector<std::wstring> typed = round.typed;
        // The id is the second edit. Its entry is replaced by the text that was accepted, so that
        // the list matches what is stored.
        typed[1] = L"w1";

        const Json::Value cycle = edited();
        // A new result is appended, so it is the last element.
        const Json::Value saved = cycle["meas_results"][cycle["meas_results"].size() - 1];
        std::map<std::string, int> counts = leaf_counts(saved);
        // A count of 1 rules out a text that was lost, altered or written under a second key. A
        // text that is absent gives 0 here, as the map adds it on lookup.
        for (const std::wstring& value : typed)
            EXPECT_EQ(counts[utility::to_utf8(value)], 1) << utility::to_utf8(value);

        // The editor is opened again from the stored entry, so a text changed on its way in or out
        // would show up here.
        press(page.items.items.back()->edit_button);
        ASSERT_TRUE(shown(page.result_modal));
        std::vector<std::wstring> shown_texts;
        for (CWnd* edit : shown_edits(page.result_modal))
            shown_texts.push_back(edit->GetWindowTextW());
        // Both lists run in the order of the edits, so texts swapped between two edits would fail
        // as well.
        EXPECT_EQ(shown_texts, typed);
        press(page.result_modal.cancel_button);

        // A cycle of the saved result alone (the fixture's others lack members the store wants).
        Json::Value alone = parse_json_text(R"({"name": "R", "id": "r", "description": "", "meas_results": []})");
        alone["meas_results"].append(saved);
        const auto made = custom::cycles::custom_cycle::create(L"lists_control", alone, Json::Value(Json::objectValue));
        ASSERT_TRUE(made);
        // An empty refusal means that the cycle built from the stored result accepts its output.
        EXPECT_EQ(made->output_refusal, L"");
        probing::probe_nci_writer writer;
        // The text holds "&" and "{x}", and the expansion has to hand both back unchanged.
        EXPECT_EQ(custom::cycles::custom_cycle::expand_output(saved["output"].asString(), writer, 2, *made, 3),
                  saved["output"].asString());
    });
}

}  // namespace cycle_meas_results_test
