// The parameter editor driven like a user: a new dropdown parameter with options, linked values
// and a condition saved with its exact members; loading stored parameters; the id operations;
// the rows keeping typed text; the value-type conversions; the previews and Cancel.
#include "cycle_params_fixture.h"

#include "../toolkit_fixture.h"
#include "../window_places.h"

#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

#include <fstream>
#include <set>

namespace param_editor_test {

using ParamEditorTest = CycleParamsTest;

// Everything runs inside params_run's callback, on the fixture's first cycle with its three stored
// parameters. The test goes from an empty page through a type change, row edits and a menu
// insertion to OK, then compares the stored entry as a whole. An extra, missing or differently
// typed member therefore fails it, and a new member in the save must also be added to the expected
// JSON.
TEST_F(ParamEditorTest, ANewDropdownIsSavedWithEveryMemberOfItsType)
{
    params_run(two_cycles_with_params, [&] {
        open_new_parameter();
        ASSERT_TRUE(shown(param_modal()));
        // The cycle editor is disabled while the parameter window is open and must be enabled
        // again when it closes, which is checked after OK.
        EXPECT_FALSE(editor().IsWindowEnabled());
        ParamTab& page = param_page();
        EXPECT_EQ(text_of(page.name_edit), L"");
        EXPECT_EQ(page.auto_id_box.GetCheck(), BST_CHECKED);
        EXPECT_EQ(page.auto_output_box.GetCheck(), BST_CHECKED);
        EXPECT_FALSE(page.id_edit.IsWindowEnabled());
        EXPECT_EQ(page.always_combo.GetCurSel(), 0) << "\"Yes\" after a reset";
        EXPECT_EQ(text_of(page.float_min_edit), L"-99999.9999");
        EXPECT_EQ(text_of(page.float_max_edit), L"99999.9999");
        ui::snapshot(param_modal(), "parameter_editor_float");

        commit(page.name_edit, L"Probe Depth");
        // Both Auto boxes are still checked, so one commit of the name fills two fields in a
        // chain: "Probe Depth" gives the id probe_depth, and that id gives the Output
        // [{probe_depth}].
        EXPECT_EQ(text_of(page.id_edit), L"probe_depth");
        EXPECT_EQ(text_of(page.output_edit), L"[{probe_depth}]");
        param_choose(page.type_combo, L"Dropdown");
        EXPECT_FALSE(shown(page.float_default_edit));
        EXPECT_TRUE(shown(page.dropdown_float_edit));
        param_click(page.dropdown_button);
        param_click(page.dropdown_button);
        ASSERT_EQ(page.option_rows.size(), 2u);
        commit(*page.option_rows[0].name_edit, L"Fast");
        commit(*page.option_rows[0].float_edit, L"1.5");
        commit(*page.option_rows[1].name_edit, L"Slow");
        commit(*page.option_rows[1].float_edit, L"2.5");
        // A click on Add rebuilds the option rows, so each row is looked up again through
        // page.option_rows. A reference to a row or its edits held across such a click could
        // dangle.
        param_click(*page.option_rows[0].add_button);
        param_click(*page.option_rows[1].add_button);
        ASSERT_EQ(page.option_rows[1].lines.size(), 1u);
        EXPECT_EQ(text_of(*page.option_rows[0].name_edit), L"Fast") << "typed text survives the rebuild";
        EXPECT_EQ(text_of(*page.option_rows[1].float_edit), L"2.5");
        // The combo lists parameters by their comment but the save writes the id, so "Mode"
        // becomes "mode". "Hidden Disabled" becomes two members, enabled false and visible false.
        // The line of the second option is left untouched and shows the defaults: an empty id,
        // enabled and visible.
        param_choose(*page.option_rows[0].lines[0].parameter_combo, L"Mode");
        param_choose(*page.option_rows[0].lines[0].state_combo, L"Hidden Disabled");
        param_click(page.conditions_button);
        ASSERT_EQ(page.condition_rows.size(), 1u);
        commit(*page.condition_rows[0].first_edit, L"{x1_axis}");
        param_choose(*page.condition_rows[0].equality_combo, L">=");
        // A parameter value inserted at the start of the Output through the right-click menu.
        page.output_edit.SendMessage(EM_SETSEL, 0, 0);
        // The menu choice is queued before the right click, because the popup opens and is
        // answered while the click is handled. The caret was set to position 0, so the group lands
        // in front of the existing text.
        drv::menus.next(drv::menu::choose_text(L"X1-Axis"));
        reveal(page.output_edit);
        drv::right_click(page.output_edit, {2, 2});
        drv::pump();
        EXPECT_EQ(text_of(page.output_edit), L"[{x1_axis}][{probe_depth}]");
        reveal(page.dropdown_button);
        ui::snapshot(param_modal(), "parameter_editor_dropdown");

        drv::click(param_modal().ok_button);
        drv::pump();
        EXPECT_TRUE(drv::boxes.shown().empty());
        EXPECT_FALSE(shown(param_modal()));
        EXPECT_TRUE(editor().IsWindowEnabled());
        ASSERT_EQ(params().size(), 4u);
        // JsonCpp compares the type before the value, so 0.0 and 0 are not equal and the number
        // literals here matter. Numbering in an empty list starts at 2: the options are 2 and 3,
        // while the linked values of each option and the conditions count on their own, again from
        // 2.
        EXPECT_EQ(params()[3], parse_json_text(R"({
            "num_id": 5, "required": false, "comment": "Probe Depth", "name_id": "probe_depth",
            "formatting": "[{x1_axis}][{probe_depth}]", "info": "", "img": "", "custom_value_formatting": "",
            "common_parameter": false, "always_outputted": true, "only_when_formatted": false,
            "all_conditions_must_be_valid": false, "state": "default",
            "valueType": "dropdown", "valueFormatting": "float", "defaultValue": 0.0,
            "limit": {"min": -99999.9999, "max": 99999.9999},
            "options": [
              {"num_id": 2, "name": "Fast", "value": 1.5, "linked_value_options": [
                {"id": "mode", "num_id": 2, "optional": false, "enabled": false, "visible": false}]},
              {"num_id": 3, "name": "Slow", "value": 2.5, "linked_value_options": [
                {"id": "", "num_id": 2, "optional": false, "enabled": true, "visible": true}]}],
            "conditions": [{"num_id": 2, "expression1": "{x1_axis}", "expression2": "", "equality": ">="}]})"));
        EXPECT_EQ(params_page().cards.size(), 4u);
        // The working copy that the open window edits is cleared by the save.
        EXPECT_TRUE(probing_app()->edited_parameters().isNull());
    });
}

// Each case stores a parameter, opens it, checks what the controls show, presses OK without an
// edit and compares the result. The expected entry is the stored JSON plus the defaults that the
// save fills in, with the case's own differences laid over it last.
TEST_F(ParamEditorTest, StoredParametersLoadIntoTheControlsAndSaveBackWhatTheyHeld)
{
    // Selections follow the combo order. For the type, 0 is float, 1 string, 2 dropdown and 3 int;
    // for the state, 1 is optional, 4 hidden_disabled and 5 disabled. A state that matches no
    // known spelling falls back to selection 0: "Hidden" with a capital H loads as the default and
    // is saved as "default".
    const struct {
        const char* name;
        const char* stored;
        // One box is expected for each of formatting, info and img that is missing or not a
        // string. In the last case formatting is 7, info is absent and img is an array, which
        // gives three boxes. An absent custom_value_formatting or state, and a default or limit of
        // the wrong type, are replaced without a box.
        std::vector<std::wstring> boxes;
        int type, state, value_type;  // selections
        std::wstring value_text;      // the shown default
        const char* saved;            // the members the save writes that differ from `stored`
    } cases[] = {
        {"float", R"({"num_id":9,"comment":"A","name_id":"a","formatting":"A","info":"","img":"","valueType":"float",
           "defaultValue":2.5,"limit":{"min":-1.5,"max":3},"state":"optional"})",
         {}, 0, 1, 0, L"2.5", R"({"limit":{"min":-1.5,"max":3.0},"valueFormatting":"float"})"},
        {"int", R"({"num_id":9,"comment":"A","name_id":"a","formatting":"A","info":"","img":"","valueType":"int",
           "defaultValue":4,"limit":{"min":-2,"max":8},"state":"disabled"})",
         {}, 3, 5, 0, L"4", R"({"valueFormatting":"int"})"},
        {"string", R"({"num_id":9,"comment":"A","name_id":"a","formatting":"A","info":"","img":"","valueType":"string",
           "defaultValue":"txt","state":"Hidden"})",
         {}, 1, 0, 0, L"txt", R"({"valueFormatting":"string","state":"default"})"},
        {"dropdown vector", R"({"num_id":9,"comment":"A","name_id":"a","formatting":"A","info":"","img":"",
           "valueType":"dropdown","valueFormatting":"vector","defaultValue":1,"state":"hidden_disabled","options":[
           {"num_id":4,"name":"P","value":{"x":1,"y":2,"z":3},"linked_value_options":[]}]})",
         {}, 2, 4, 3, L"1", R"({"options":[{"num_id":4,"name":"P","value":{"x":1.0,"y":2.0,"z":3.0},
           "linked_value_options":[]}]})"},
        {"missing and mistyped texts", R"({"num_id":9.5,"comment":"A","name_id":"a","formatting":7,"img":[],
           "valueType":"float","defaultValue":"x","limit":5})",
         {L"[formatting]", L"[info]", L"[img]"}, 0, 0, 0, L"0",
         R"({"num_id":9.5,"formatting":"","info":"","img":"","defaultValue":0.0,"limit":{"min":0.0,"max":0.0},
           "valueFormatting":"float"})"},
    };
    params_run(two_cycles_with_params, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Json::Value cycle = probing_app()->edited_cycle();
            // The parameter is placed in the cycle as well as passed to Open, because OK has to
            // replace entry 2 of the edited cycle. Entries 0 and 1 are compared with the fixture
            // at the end of the loop.
            cycle["params"][2] = parse_json_text(c.stored);
            probing_app()->set_edited_cycle(cycle);
            // Boxes accumulate over the run, so they are cleared here to let box_texts() report
            // this case alone.
            win32::clear_message_boxes();
            param_modal().Open(cycle["params"][2], 0);
            param_modal().ShowWindow(SW_SHOW);
            drv::pump();
            ParamTab& page = param_page();
            EXPECT_EQ(box_texts(), c.boxes);
            for (const auto& box : drv::boxes.shown())
                EXPECT_EQ(box.caption, L"Missing Config Data");
            EXPECT_FALSE(page.new_parameter);
            EXPECT_EQ(page.auto_id_box.GetCheck(), BST_UNCHECKED);
            // After loading, the ID edit is disabled although Auto ID is unchecked. The box state
            // alone does not decide it: for a new parameter, a click that unchecks the box enables
            // the edit.
            EXPECT_FALSE(page.id_edit.IsWindowEnabled());
            EXPECT_EQ(page.type_combo.GetCurSel(), c.type);
            EXPECT_EQ(page.state_combo.GetCurSel(), c.state);
            EXPECT_EQ(page.dropdown_type_combo.GetCurSel(), c.value_type);
            // Indexed by c.type, so the order must match the type combo. The dropdown entry is the
            // int edit because the one dropdown case has vector options, and its default of 1 is
            // shown there.
            const CWnd* shown_value[] = {&page.float_default_edit, &page.string_edit, &page.dropdown_int_edit,
                                         &page.int_default_edit};
            EXPECT_EQ(text_of(*shown_value[c.type]), c.value_text);
            drv::click(param_modal().ok_button);
            drv::pump();
            EXPECT_FALSE(shown(param_modal()));
            Json::Value expected = parse_json_text(c.stored);
            // The non-const operator[] inserts a null for a missing key. Null is not a string, so
            // absent and mistyped members take the same path and both end as "".
            for (const char* key : {"comment", "name_id", "formatting", "info", "img", "custom_value_formatting"})
                if (!expected[key].isString())
                    expected[key] = "";
            expected["common_parameter"] = false;
            expected["always_outputted"] = false;
            expected["only_when_formatted"] = false;
            expected["all_conditions_must_be_valid"] = false;
            expected["conditions"] = Json::Value(Json::arrayValue);
            // Options survive only for a dropdown; the other types are saved with an empty array.
            if (!expected["options"].isArray() || expected["valueType"] != "dropdown")
                expected["options"] = Json::Value(Json::arrayValue);
            // isMember is used because operator[] would add a null "state" to the expected entry.
            // A state that is present but unknown is handled by the case's own "saved" JSON.
            if (!expected.isMember("state"))
                expected["state"] = "default";
            // Applied last so that it wins over the defaults above. Each member is replaced whole,
            // not merged, so a case must give the complete "limit" or "options". The float case
            // needs this because the stored max of 3 is an integer and the save writes 3.0, which
            // JsonCpp treats as different.
            const Json::Value saved = parse_json_text(c.saved);
            for (const auto& key : saved.getMemberNames())
                expected[key] = saved[key];
            // A "num_id" of 9.5 reads as 0 and the save keeps the stored member.
            EXPECT_EQ(probing_app()->edited_cycle()["params"][2], expected);
            const Json::Value before = parse_json_text(two_cycles_with_params)[0]["params"];
            EXPECT_EQ(probing_app()->edited_cycle()["params"][0], before[0]) << "no other entry changes";
            EXPECT_EQ(probing_app()->edited_cycle()["params"][1], before[1]);
        }
    });
}

// One run covers three ways out of the window: OK refused with its error lines, Cancel without
// changes, and Cancel after a change. The box counts are cumulative over the run, so a count that
// stays the same means that the step showed no box.
TEST_F(ParamEditorTest, ErrorLinesInTheirOrderAndARequiredParameterKeepsItsIdAndType)
{
    params_run(two_cycles_with_params, [&] {
        open_new_parameter();
        drv::boxes.answer(IDOK);
        drv::click(param_modal().ok_button);
        ASSERT_EQ(drv::boxes.shown().size(), 1u);
        EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid input options");
        // Problems are collected into one box, a line for each, the name before the id. With Auto
        // ID on, the empty name also leaves the id empty, so both lines appear.
        EXPECT_EQ(drv::boxes.shown()[0].text, L"Parameter name missing \nParameter id missing \n");
        EXPECT_TRUE(shown(param_modal()));
        EXPECT_EQ(params().size(), 3u);
        drv::boxes.answer(IDOK);
        drv::click(param_modal().cancel_button);  // the page was not changed by a commit: no question
        EXPECT_EQ(drv::boxes.shown().size(), 1u);
        EXPECT_FALSE(shown(param_modal()));

        // The required X1-Axis: no Auto lines, no Type line; commits keep the ID.
        drv::click(*params_page().cards[0].edit_button);
        ParamTab& page = param_page();
        EXPECT_TRUE(page.required);
        EXPECT_FALSE(shown(page.auto_id_box));
        EXPECT_FALSE(shown(page.auto_output_box));
        EXPECT_FALSE(shown(page.type_combo));
        EXPECT_FALSE(page.id_edit.IsWindowEnabled());
        // "Mode" is chosen because another parameter already has the id "mode". If a required
        // parameter derived its id from the name, this commit would change the ID or raise the
        // uniqueness box, and the next two checks would fail.
        commit(page.name_edit, L"Mode");
        EXPECT_EQ(text_of(page.id_edit), L"x1_axis");
        EXPECT_TRUE(drv::boxes.shown().size() == 1u) << "no id check for a required parameter";
        EXPECT_TRUE(page.changed);
        // Changed: Cancel asks, and Cancel in the question keeps the editor open.
        drv::boxes.answer(IDCANCEL);
        drv::click(param_modal().cancel_button);
        ASSERT_EQ(drv::boxes.shown().size(), 2u);
        EXPECT_EQ(drv::boxes.shown()[1].caption, L"Confirmation");
        EXPECT_EQ(drv::boxes.shown()[1].text,
                  L"Changes where made, are you sure that you want to continue without saving?");
        EXPECT_TRUE(shown(param_modal()));
        drv::boxes.answer(IDOK);
        drv::click(param_modal().cancel_button);
        EXPECT_FALSE(shown(param_modal()));
        // The name "Mode" was committed on the page but not saved, so the stored comment of the
        // first parameter is still "X1-Axis".
        EXPECT_EQ(comments(), (std::vector<std::string>{"X1-Axis", "Mode", "Label"}));
    });
}

TEST_F(ParamEditorTest, TheIdFollowsTheNameAndTheOutputTheId)
{
    // An empty Output gets a fresh group and one without a group is left alone. Otherwise the
    // stretch from the first "[" to the last "]" is replaced and the text around it stays: "X[{a}]
    // mm" keeps "X" and " mm", while in "[{a}] [x]" the stretch is the whole text, so "[x]" is
    // lost too.
    const struct {
        const wchar_t* output;
        const wchar_t* id;
        const wchar_t* result;
    } outputs[] = {
        {L"", L"b", L"[{b}]"},
        {L"A[{a}]B", L"b", L"A[{b}]B"},
        {L"X[{a}] mm", L"b", L"X[{b}] mm"},
        {L"plain", L"b", L"plain"},
        {L"[{a}] [x]", L"b", L"[{b}]"},
    };
    params_run(two_cycles_with_params, [&] {
        open_new_parameter();
        ParamTab& page = param_page();
        // Both boxes carry the same control ID, so the ID cannot tell which one was clicked. The
        // checks further down, where a click on the Output box must leave the ID edit disabled,
        // guard against mixing them up.
        EXPECT_EQ(page.auto_id_box.GetDlgCtrlID(), 3532);
        EXPECT_EQ(page.auto_output_box.GetDlgCtrlID(), 3532);
        param_click(page.auto_id_box);
        EXPECT_TRUE(page.id_edit.IsWindowEnabled());
        for (const auto& o : outputs) {
            SCOPED_TRACE(std::string(o.output, o.output + wcslen(o.output)));
            // The Output is set directly and the commit of the id triggers the rewrite. The id is
            // "b" in each row, so the rewrite must also run when the committed id equals the
            // previous one.
            page.output_edit.SetWindowTextW(o.output);
            commit(page.id_edit, o.id);
            EXPECT_EQ(text_of(page.output_edit), o.result);
        }
        // A taken id: the box, the texts stay.
        page.output_edit.SetWindowTextW(L"[{b}]");
        commit(page.id_edit, L"mode");
        EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Param id must be unique"}));
        EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid id");
        EXPECT_EQ(text_of(page.output_edit), L"[{b}]");
        // Auto Output Formatting off: the id alone.
        param_click(page.auto_output_box);
        commit(page.id_edit, L"c");
        EXPECT_EQ(text_of(page.output_edit), L"[{b}]");
        // With Auto ID checked again, the name makes the id; the other box does not enable the edit.
        param_click(page.auto_id_box);
        EXPECT_FALSE(page.id_edit.IsWindowEnabled());
        param_click(page.auto_output_box);
        EXPECT_FALSE(page.id_edit.IsWindowEnabled());
        commit(page.name_edit, L"Probe Depth");
        EXPECT_EQ(text_of(page.id_edit), L"probe_depth");
        // "Label" would give the id "label", which is taken. The ID edit keeps its former text,
        // and the second box of the run reports it, the first being the one for "mode".
        commit(page.name_edit, L"Label");
        EXPECT_EQ(text_of(page.id_edit), L"probe_depth") << "\"label\" is another parameter's";
        EXPECT_EQ(box_texts().size(), 2u);
    });
}

// A new row gets the highest number in its list plus one, and a deletion does not renumber the
// others. Options go from {2, 3} to {2, 3, 4}, to {3, 4} once the first is deleted, to {3}, and
// back to {3, 4}. Saved rows are identified by these numbers, so their position must not be used
// instead.
TEST_F(ParamEditorTest, RowsKeepTheirTypedTextAndNumbersFollowTheHighest)
{
    params_run(two_cycles_with_params, [&] {
        drv::click(*params_page().cards[1].edit_button);  // Mode: options 2 and 3, condition 2
        ParamTab& page = param_page();
        ASSERT_EQ(page.option_rows.size(), 2u);
        ASSERT_EQ(page.condition_rows.size(), 1u);
        EXPECT_EQ(page.condition_rows[0].GetEquality(), ">");
        EXPECT_EQ(text_of(*page.option_rows[0].lines[0].parameter_combo), L"X1-Axis");
        EXPECT_EQ(text_of(*page.option_rows[0].lines[0].state_combo), L"Disabled");
        EXPECT_EQ(page.dropdown_type_combo.GetCurSel(), 1);
        EXPECT_TRUE(shown(page.dropdown_int_edit));
        // Typed but not saved. Adding or deleting a row rebuilds the list, and the text in the
        // controls has to be carried over, also when the row moves to another index: "Slower" goes
        // from row 1 to row 0 below.
        param_type(*page.option_rows[1].name_edit, L"Slower");
        param_type(*page.condition_rows[0].second_edit, L"5");
        param_click(page.dropdown_button);
        ASSERT_EQ(page.option_rows.size(), 3u);
        EXPECT_EQ(page.option_rows[2].GetNumId(), 4);
        EXPECT_EQ(text_of(*page.option_rows[1].name_edit), L"Slower");
        EXPECT_EQ(text_of(*page.condition_rows[0].second_edit), L"5") << "the other list is not rebuilt";
        param_click(*page.option_rows[0].delete_button);
        ASSERT_EQ(page.option_rows.size(), 2u);
        EXPECT_EQ(page.option_rows[0].GetNumId(), 3);
        EXPECT_EQ(text_of(*page.option_rows[0].name_edit), L"Slower");
        param_click(*page.option_rows[1].delete_button);
        param_click(page.dropdown_button);
        EXPECT_EQ(page.option_rows[1].GetNumId(), 4) << "the highest deleted number comes back";
        param_click(page.conditions_button);
        ASSERT_EQ(page.condition_rows.size(), 2u);
        EXPECT_EQ(page.condition_rows[1].GetNumId(), 3);
        EXPECT_EQ(page.condition_rows[1].GetEquality(), "=");
        EXPECT_EQ(text_of(*page.condition_rows[0].second_edit), L"5");
        param_click(*page.condition_rows[0].delete_button);
        ASSERT_EQ(page.condition_rows.size(), 1u);
        EXPECT_EQ(page.condition_rows[0].GetNumId(), 3);
        // A linked value of a new parameter's combo: the parameters as stored, by comment.
        param_click(*page.option_rows[0].add_button);
        ASSERT_EQ(page.option_rows[0].lines.size(), 1u);
        EXPECT_EQ(page.option_rows[0].lines[0].num_id, 2);
        // "None" plus the three stored parameters. The parameter being edited is in the list as
        // well.
        EXPECT_EQ(page.option_rows[0].lines[0].parameter_combo->GetCount(), 4);
        EXPECT_EQ(text_of(*page.option_rows[0].lines[0].parameter_combo), L"None");
        EXPECT_EQ(text_of(*page.option_rows[0].lines[0].state_combo), L"Enabled");
        param_click(*page.option_rows[0].lines[0].delete_button);
        EXPECT_TRUE(page.option_rows[0].lines.empty());
    });
}

// Choosing a value type converts the options in the working copy at once, before OK, and rebuilds
// the rows from that copy. Int cuts toward zero, so -2.7 becomes -2 and not -3. A value of another
// kind is reset rather than translated: a number becomes an empty string, and "s" becomes 0.
TEST_F(ParamEditorTest, TheValueTypeConvertsTheStoredOptionValues)
{
    const struct {
        const wchar_t* chosen;
        const char* values;  // of the options 1.5, -2.7, "s", {x,y,z}
    } cases[] = {
        {L"Float", R"([2.7, -2.7, 0.0, 0.0])"},
        {L"Int", R"([2, -2, 0, 0])"},
        {L"String", R"(["", "", "s", ""])"},
        {L"Vector", R"([{"x":0.0,"y":0.0,"z":0.0},{"x":0.0,"y":0.0,"z":0.0},{"x":0.0,"y":0.0,"z":0.0},
                       {"x":0.0,"y":0.0,"z":0.0}])"},
    };
    params_run(two_cycles_with_params, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.chosen, c.chosen + wcslen(c.chosen)));
            Json::Value parameter = parse_json_text(R"({"num_id":3,"comment":"Mode","name_id":"mode",
                "formatting":"","info":"","img":"","valueType":"dropdown","valueFormatting":"float","options":[
                {"num_id":2,"name":"a","value":2.7},{"num_id":3,"name":"b","value":-2.7},
                {"num_id":4,"name":"c","value":"s"},{"num_id":5,"name":"d","value":{"x":1,"y":2,"z":3}}]})");
            param_modal().Open(parameter, 0);
            param_modal().ShowWindow(SW_SHOW);
            // This text is expected to be lost. Unlike adding or deleting a row, a change of value
            // type refills the rows from the stored options, so the name "a" comes back.
            param_type(*param_page().option_rows[0].name_edit, L"typed");
            param_choose(param_page().dropdown_type_combo, c.chosen);
            const Json::Value stored = probing_app()->edited_parameters();
            const Json::Value expected = parse_json_text(c.values);
            for (Json::ArrayIndex i = 0; i < 4; ++i)
                EXPECT_EQ(stored["options"][i]["value"], expected[i]) << i;
            EXPECT_EQ(text_of(*param_page().option_rows[0].name_edit), L"a") << "the stored name comes back";
            // Confirms the question about unsaved changes, so that Cancel can close the window and
            // the next case starts with a new Open.
            drv::boxes.answer(IDOK);
            drv::click(param_modal().cancel_button);
        }
    });
}

TEST_F(ParamEditorTest, ThePicturePreviewComesFromAResourceOrTheImagesFolder)
{
    // The two pictures differ in width, 30 against 12, so the width found in the tooltip tells
    // which source was used. The resource bytes are static because the registered blob refers to
    // them by pointer, which would dangle if they ended with the test.
    static const std::string resource_bytes = png_bytes(30, 20);
    static const std::string file_bytes = png_bytes(12, 8);
    params_run(two_cycles_with_params, [&] {
        {
            // The switch lasts for this block only. AfxGetResourceHandle() must be called while it
            // is in force, so that the picture is registered under the module it selects.
            resource_handle_switch use_addin_module;
            const win32::resource_blob blob{L"PNG", L"PARAM_PICTURE", 0, resource_bytes.data(), resource_bytes.size()};
            win32::register_resources(AfxGetResourceHandle(), &blob, 1);
        }
        const std::filesystem::path images(
            probing::cnc_definition::custom_cycles::images_folder(probing_app()->builder_definition()));
        std::filesystem::create_directories(images);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the page looks for it.
        std::ofstream(images / "pic.png", std::ios::binary) << file_bytes;
        // The file has to exist where "..\outside.png" leads, otherwise that case would pass only
        // because nothing was found. When a path ends in a separator, the first parent_path() only
        // drops it and the second climbs one folder.
        std::ofstream(images.parent_path().parent_path() / "outside.png", std::ios::binary) << file_bytes;
        open_new_parameter();
        const struct {
            const wchar_t* name;
            int width;  // 0: no picture
        } cases[] = {{L"PARAM_PICTURE", 30}, {L"pic.png", 12}, {L"..\\outside.png", 0}, {L"missing.png", 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
            commit(param_page().image_edit, c.name);
            const auto& pictures = param_page().image_edit.tooltip.pictures;
            // The names are committed one after another on the same page, so the last two cases
            // also show that the picture of "pic.png" is removed and not left standing. The lookup
            // with at() below relies on this assertion.
            ASSERT_EQ(pictures.count(0), c.width ? 1u : 0u);
            if (c.width) {
                EXPECT_EQ(pictures.at(0).width, c.width);
            }
        }
        EXPECT_TRUE(drv::boxes.shown().empty());
        // The parameter menu over the Output edit.
        drv::menus.next(drv::menu::close());
        drv::right_click(param_page().output_edit, {2, 2});
        drv::pump();
        ui::snapshot_menu("parameter_menu_output");
    });
}

// A name whose id holds a mark of the template reader, for each mark: the box where it is
// committed, the ID and Output left empty; the same id typed into the ID edit, then OK, refused
// by name and nothing stored. The Float lines take what the Int lines take.
TEST_F(ParamEditorTest, AnIdItsOutputCannotNameIsRefusedWhereItIsTyped)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const std::wstring names[] = {L"Feed.Val", L"Depth [mm]", L"Depth]", L"Hole #", L"Cost $",
                                  L"Z{1}", L"Z}", L"Feed&Rate", L"A\\B"};
    params_run(two_cycles_with_params, [&] {
        open_new_parameter();
        ParamTab& page = param_page();
        std::vector<std::wstring> boxes;
        for (const std::wstring& name : names) {
            SCOPED_TRACE(utility::to_utf8(name));
            drv::boxes.answer(IDOK);
            commit(page.name_edit, name);
            // The expected text comes from the same function the page's check is compared with,
            // fed with the id the name would produce. It ends in a line break for use in the error
            // list of OK; the box at the commit shows it without that last character, hence the
            // substr.
            const std::wstring problem = custom::placeholder_id_problem(utility::to_snake_key(utility::to_utf8(name)));
            ASSERT_NE(problem, L"");
            boxes.push_back(problem.substr(0, problem.size() - 1));
            EXPECT_EQ(text_of(page.id_edit), L"");
            EXPECT_EQ(text_of(page.output_edit), L"");
        }
        EXPECT_EQ(box_texts(), boxes);
        // One message is spelled out, because the comparison above takes its wording from the
        // function itself and would not notice a changed text.
        EXPECT_EQ(boxes[0], L"The id \"feed.val\" holds \".\", which a placeholder does not read as part of a name.");
        for (const auto& box : drv::boxes.shown())
            EXPECT_EQ(box.caption, L"Invalid id");

        param_click(page.auto_id_box);
        drv::boxes.answer(IDOK);
        // Typed by hand, the refused id stays in the ID edit, unlike one derived from a name. OK
        // therefore complains about this id and not about a missing one, and the list holds this
        // line alone.
        commit(page.id_edit, L"hole_#");
        EXPECT_EQ(box_texts().back() + L"\n", custom::placeholder_id_problem("hole_#"));
        EXPECT_EQ(text_of(page.output_edit), L"");
        drv::boxes.answer(IDOK);
        drv::click(param_modal().ok_button);
        EXPECT_EQ(drv::boxes.shown().back().caption, L"Invalid input options");
        EXPECT_EQ(box_texts().back(), custom::placeholder_id_problem("hole_#"));
        EXPECT_TRUE(shown(param_modal()));
        EXPECT_EQ(params().size(), 3u);

        const std::size_t before = drv::boxes.shown().size();
        commit(page.id_edit, L"hole");
        EXPECT_EQ(text_of(page.output_edit), L"[{hole}]");
        // The limits are widened before the default is typed, since 1500000000 lies far above the
        // initial maximum of 99999.9999.
        commit(page.float_min_edit, L"-2000000000");
        commit(page.float_max_edit, L"2000000000");
        commit(page.float_default_edit, L"1500000000");
        drv::click(param_modal().ok_button);
        EXPECT_EQ(drv::boxes.shown().size(), before) << box_texts().back();
        ASSERT_EQ(params().size(), 4u);
        const Json::Value saved = params()[3];
        EXPECT_EQ(saved["name_id"], "hole");
        // The last name of the loop is saved as typed. The marks are refused in the id only, not
        // in the name.
        EXPECT_EQ(saved["comment"], "A\\B");
        EXPECT_EQ(saved["defaultValue"].asDouble(), 1500000000.0);
        EXPECT_EQ(saved["limit"]["min"].asDouble(), -2000000000.0);
        EXPECT_EQ(saved["limit"]["max"].asDouble(), 2000000000.0);
    });
}

// The page's own edits, found among its windows (Float type, both Auto boxes off): a text typed
// into each text edit and one number beyond 1e9 into each real edit, OK. The saved parameter
// holds each text under one member and the number under each real member, the editor opened
// again shows each as typed, and the cycle the store builds reads the parameter back: its
// name, Output, tooltip and default are what was typed, and its block writes them.
TEST_F(ParamEditorTest, EveryEditOfThePageRoundTripsThroughTheStoreAndTheCycle)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const std::wstring number = L"1500000000.5";
    params_run(two_cycles_with_params, [&] {
        open_new_parameter();
        ParamTab& page = param_page();
        // With the Auto boxes on, a commit of the name or the id would overwrite other edits, and
        // the texts typed there would not be the ones saved.
        param_click(page.auto_id_box);
        param_click(page.auto_output_box);
        const std::vector<CWnd*> typed_into = shown_edits(page);
        std::vector<std::wstring> typed;
        std::set<std::string> texts;
        int reals = 0;
        for (CWnd* edit : typed_into) {
            const bool real = dynamic_cast<RealEditCtrl*>(edit) != nullptr;
            reals += real ? 1 : 0;
            // The running index makes each text unique, so a saved text can be traced to one edit.
            // The others carry "&" and braces to test that they are stored unaltered; the id goes
            // without them, since it would be refused.
            typed.push_back(real ? number : L"w" + std::to_wstring(typed.size()) + (edit == &page.id_edit ? L"" : L" & {x}"));
            if (!real)
                texts.insert(utility::to_utf8(typed.back()));
            commit(*edit, typed.back());
        }
        EXPECT_EQ(reals, 3);
        EXPECT_EQ(texts.size(), 6u);
        drv::click(param_modal().ok_button);
        ASSERT_EQ(box_texts(), std::vector<std::wstring>{});
        ASSERT_EQ(params().size(), 4u);
        const Json::Value saved = params()[3];
        std::set<std::string> stored;
        for (const std::string& member : saved.getMemberNames())
            if (saved[member].isString() && texts.count(saved[member].asString())) {
                // A failed insert means that two members hold the same text. Strings that were not
                // typed, such as the state, are skipped, and the comparison after the loop finds a
                // text that was stored nowhere.
                EXPECT_TRUE(stored.insert(saved[member].asString()).second) << member;
            }
        EXPECT_EQ(stored, texts);
        // A double holds 1500000000.5 exactly, so plain equality is right. A detour through a
        // float or an integer would lose the half.
        for (const Json::Value& real : {saved["defaultValue"], saved["limit"]["min"], saved["limit"]["max"]})
            EXPECT_EQ(real.asDouble(), 1500000000.5);

        drv::click(*params_page().cards.back().edit_button);
        ASSERT_TRUE(shown(param_modal()));
        // The same controls must be listed in the same order as when they were typed into, because
        // the loop below pairs edits and texts by index.
        ASSERT_EQ(shown_edits(page, false), typed_into);
        for (std::size_t i = 0; i < typed_into.size(); ++i)
            EXPECT_EQ(text_of(*typed_into[i]), typed[i]) << i;

        // A cycle of the saved parameter alone (the fixture's others lack members the store wants).
        Json::Value edited = parse_json_text(R"({"name": "P", "id": "p", "description": "", "params": []})");
        edited["params"].append(saved);
        const auto cycle = custom::cycles::custom_cycle::create(L"params_control", edited, Json::Value(Json::objectValue));
        ASSERT_TRUE(cycle);
        ASSERT_TRUE(cycle->build_parameters(nullptr, nullptr, 0));
        const auto p = cycle->find_parameter(utility::to_wstring(saved["name_id"].asString(), CP_UTF8));
        ASSERT_TRUE(p);
        EXPECT_EQ(utility::to_utf8(p->label.str()), saved["comment"].asString());
        EXPECT_EQ(utility::to_utf8(p->formatting), saved["formatting"].asString());
        EXPECT_EQ(utility::to_utf8(p->help_text.str()), saved["info"].asString());
        EXPECT_EQ(p->value, utility::variant(1500000000.5));
        // Its Output holds no group, so its block writes it as typed; a group of its id, the value.
        probing::probe_nci_writer writer;
        const std::string output = saved["formatting"].asString();
        EXPECT_EQ(custom::cycles::custom_cycle::expand_output(output, writer, 2, *cycle, 3), output);
        // The value must come out in full, with its half and without an exponent, as this text
        // goes into the written block.
        EXPECT_EQ(custom::cycles::custom_cycle::expand_output("[{" + saved["name_id"].asString() + "}]", writer, 2,
                                                              *cycle, 3),
                  "1500000000.5");
    });
}

}  // namespace param_editor_test
