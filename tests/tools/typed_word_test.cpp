// torvane-host run --save on scratch copies of the bundled examples, the texts typed as a user
// types them (a click into the edit, then the text): every window that takes a text the NC takes
// as one word refuses a text of another form with a box that says the form, and keeps what it
// had; the word typed before stays, is saved and posts. The operation panel's Cycle page on a new
// Renishaw diameter cycle (custom tool number, If/Then variable, on a Fanuc and on a Milltronics
// control), on a new Renishaw lathe diameter cycle of a mill-turn machine (tool update type) and
// on a user definition's Point Check with a "string" parameter and on a user extension's Point
// Check of Siemens, Heidenhain and KineticControl; the custom cycle builder's variable prefix; the
// cycle editor's default of a "string" parameter. A user definition's float typed above 1e9 is
// saved and posts.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "shop_control_definition.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace typed_word_test {

namespace fs = std::filesystem;

using script_steps::on_control;

const std::string bare_box_end = " is not taken: it is written bare into the NC block, so it takes one word "
                                 "without blanks, line breaks, \";\", \"~\", \"(\" or \")\".\n";

// The boxes of texts refused for a parameter that takes a bare word.
std::string bare_boxes(const std::string& key, const std::vector<std::string>& texts)
{
    std::string boxes;
    for (const std::string& text : texts)
        boxes += "Torvane Probing: The value \"" + text + "\" of " + key + bare_box_end;
    return boxes;
}

std::string variable_boxes(const std::string& key, const std::vector<std::string>& texts, const std::string& form)
{
    std::string boxes;
    for (const std::string& text : texts)
        boxes += "Torvane Probing: The value \"" + text + "\" of " + key +
                 " is not taken: a variable of this control is " + form + ".\n";
    return boxes;
}

// A click into the edit, then the text.
void type_into(Json::Value& steps, int control, const std::string& text)
{
    steps.append(on_control("click", control));
    steps.append(on_control("type", control, text.c_str()));
}

// The word typed into the row's input, then each refused text, then the panel's OK.
void type_then_ok(Json::Value& steps, int control, const std::string& word, const std::vector<std::string>& refused)
{
    type_into(steps, control, word);
    for (const std::string& text : refused)
        type_into(steps, control, text);
    steps.append(on_control("click", 4));
}

struct run_outcome {
    int exit_code = -1;
    std::string err;
    Json::Value saved;
    std::string posted;
};

class TypedWord : public host_run::folder_test {
protected:
    fs::path place() const { return folder / "run"; }

    // The example copied into the run's folder (with a user folder), changed by `change`.
    Json::Value scratch(const std::string& example, const std::function<void(Json::Value&)>& change = nullptr) const
    {
        fs::remove_all(place());
        fs::create_directories(place() / "user" / "Mill" / "NCI");
        fs::create_directories(place() / "shared");
        Json::Value document = document_edits::scratch_example(example, place());
        document["host"]["user_folder"] = (place() / "user").string() + "/";
        if (change)
            change(document);
        return document;
    }
    // The file of the run's folder rewritten with its first `from` replaced by `to`.
    void replace_in(const std::string& file, const std::string& from, const std::string& to) const
    {
        std::string text = host_run::slurp(place() / file);
        ASSERT_NE(text.find(from), std::string::npos) << file;
        text.replace(text.find(from), from.size(), to);
        std::ofstream(place() / file, std::ios::binary) << text;
    }
    // The document with its script `steps`, run with `command` and saved, then the saved
    // document posted.
    run_outcome run(Json::Value document, const Json::Value& steps, const std::string& command = "m_main") const
    {
        document["script"] = steps;
        const fs::path doc = place() / "typed.json";
        document_edits::save(document, doc);
        const fs::path saved = place() / "saved.json";
        const host_run::host_output ran = host_run::run_captured(
            "TORVANE_SHARED_DIRECTORY='" + (place() / "shared").string() + "' '" + torvane_test::bin_dir() +
                "/torvane-host' run '" + doc.string() + "' " + command + " --save '" + saved.string() + "'",
            folder);
        run_outcome outcome{ran.exit_code, ran.err, host_run::read_json(saved), {}};
        outcome.posted = host_run::post_document(saved, "", folder, place() / "shared").out;
        return outcome;
    }
    // One box for each refused text of the bare word `key`, which keeps `word`, saved and posted
    // in `posted`.
    static void expect_word_kept(const run_outcome& outcome, const std::string& key, const std::string& word,
                                 const std::vector<std::string>& refused, const std::string& posted)
    {
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(outcome.err, bare_boxes(key, refused));
        EXPECT_EQ(stored_parameter(outcome.saved, key)["value"], word);
        EXPECT_NE(outcome.posted.find(posted), std::string::npos) << outcome.posted;
    }
    // A user definition of the shop control whose Point Check writes the "string" parameter tname
    // (its row 9 on a new cycle) by `formatting`.
    void write_text_parameter(const char* formatting, const char* default_value) const
    {
        shop_control_definition::write_user_definition(place() / "shared", [&](Json::Value& definition) {
            definition["cycles"][0]["params"].append(
                shop_control_definition::parameter_entry(20, "tname", "string", formatting, default_value));
        });
    }
    // The example with a point at X40 Y30 Z-5 to measure, its entity id `point`.
    Json::Value scratch_with_point(const std::string& example, int& point) const
    {
        return scratch(example, [&](Json::Value& edited) {
            point = document_edits::next_entity_id(edited);
            Json::Value entity = document_edits::line_entity(point, 40, 30, 40, 30, -5);
            entity.removeMember("start");
            entity.removeMember("end");
            entity["type"] = "point";
            for (const double value : {40.0, 30.0, -5.0})
                entity["position"].append(value);
            edited["entities"].append(entity);
        });
    }
    // The stored entry of parameter `key` in the saved document's new operation (the one with
    // the highest id).
    static Json::Value stored_parameter(const Json::Value& saved, const std::string& key)
    {
        const auto texts = stored_operations::texts(saved);
        const Json::Value data = stored_operations::parsed(texts.rbegin()->second);
        return data["1"]["parameters"][key];
    }
};

// A new cycle from the menu's `submenu`, its Cycle tab and the geometry tree's pick `pick_menu`
// of the entity (ended with Escape where the pick loop waits for more).
Json::Value new_cycle_steps(const char* cycle, const char* submenu, const char* pick_menu, int entity, bool escape)
{
    Json::Value steps(Json::arrayValue);
    steps.append(script_steps::menu_choice(cycle, {submenu}));
    steps.append(on_control("tab", 1272, "Cycle"));
    steps.append(on_control("right_click", 1971));
    steps.append(script_steps::menu_choice(pick_menu));
    Json::Value pick(Json::objectValue);
    pick["kind"] = "pick_entity";
    pick["entity"] = entity;
    steps.append(pick);
    if (escape) {
        Json::Value key(Json::objectValue);
        key["kind"] = "pick_key";
        key["key"] = 27;
        steps.append(key);
    }
    return steps;
}

// The Renishaw diameter inspection (O9814) on the mill example's bore: the page's rows 17 and 18,
// in its Additional Inputs (1656), switched on and typed.
Json::Value renishaw_steps(const std::vector<std::string>& tool_texts, const std::vector<std::string>& variable_texts)
{
    Json::Value steps =
        new_cycle_steps("Diameter Inside 4-Points (O9814)", "Workpiece Inspection", "Select arcs", 3, true);
    type_into(steps, 11006, "10");  // the clearance height above the measuring height
    Json::Value scroll = on_control("scroll", 1273);
    scroll["thumb"] = 78;  // the bar's end before the group opens
    steps.append(scroll);
    steps.append(on_control("click", 1656));
    scroll["thumb"] = 366;  // and once it is open
    steps.append(scroll);
    steps.append(on_control("click", 12017));
    for (const std::string& text : tool_texts)
        type_into(steps, 11017, text);
    steps.append(on_control("click", 12018));
    for (const std::string& text : variable_texts)
        type_into(steps, 11018, text);
    steps.append(on_control("click", 4));
    return steps;
}

TEST_F(TypedWord, TheRenishawCustomToolNumberAndIfThenVariableTakeTheirWordOnly)
{
    const std::vector<std::string> tools = {"T1 M30", "T#150) M30 (", "(T1", "T1;", "  "};
    const std::vector<std::string> variables = {"150", "#150 M30", "#150)", "abc", "P150", "  "};
    std::vector<std::string> tool_texts = {"T#150"}, variable_texts = {"#150"};
    tool_texts.insert(tool_texts.end(), tools.begin(), tools.end());
    variable_texts.insert(variable_texts.end(), variables.begin(), variables.end());
    const run_outcome fanuc = run(scratch("probing_mill.json"), renishaw_steps(tool_texts, variable_texts));
    EXPECT_EQ(fanuc.exit_code, 0);
    EXPECT_EQ(fanuc.err, bare_boxes("custom_tool_number", tools) +
                             variable_boxes("custom_if_then_variable", variables,
                                            "# followed by a whole number, such as #600"));
    EXPECT_EQ(stored_parameter(fanuc.saved, "custom_tool_number")["value"], "T#150");
    EXPECT_EQ(stored_parameter(fanuc.saved, "custom_if_then_variable")["value"], "#150");
    EXPECT_NE(fanuc.posted.find(" G65 P9814 D20. T#150\n"), std::string::npos) << fanuc.posted;

    // A Milltronics control's variables are "#" and "P" ones.
    Json::Value milltronics = scratch("probing_mill.json");
    document_edits::rename_post_control(milltronics, place(), "fanuc_renishaw", "milltronics_renishaw");
    const run_outcome p_variable = run(milltronics, renishaw_steps({}, {"P150", "150", "VS150"}));
    EXPECT_EQ(p_variable.exit_code, 0);
    EXPECT_EQ(p_variable.err, variable_boxes("custom_if_then_variable", {"150", "VS150"},
                                             "# or P followed by a whole number, such as #600"));
    EXPECT_EQ(stored_parameter(p_variable.saved, "custom_if_then_variable")["value"], "P150");
}

// The mill-turn example's machine with the Renishaw lathe macros (its probing settings name the
// sub-control "Lathe" and an axis combination the document holds): a new boss datum (O9614) on
// the bore, its axis combination chosen, its tool update type (row 13) switched on and typed.
TEST_F(TypedWord, TheLatheToolUpdateTypeTakesOneWord)
{
    Json::Value document = scratch("probing_mill_turn.json", [](Json::Value& d) {
        Json::Value combination(Json::objectValue);
        combination["id"] = 9;
        combination["name"] = "Table A/C";
        d["axis_combinations"].append(combination);
    });
    replace_in("machines/Probing.config", "#      <controlname>fanuc_renishaw</controlname>\n",
               "#      <controlname>fanuc_renishaw</controlname>\n#      <controlsubname>Lathe</controlsubname>\n");
    replace_in("machines/Probing.config", "#    <restartidrange>",
               "#    <axiscombination><combination><name>Table A/C</name><workoffset>1</workoffset></combination>"
               "</axiscombination>\n#    <restartidrange>");
    const std::vector<std::string> refused = {"1 M30", "(1", "1)", "1;M30", "  "};
    // The pick ends with the axis combination chosen.
    Json::Value steps =
        new_cycle_steps("Diameter Outside 4-points (O9614/O9814)", "Workpiece Datum", "Select arcs", 3, false);
    Json::Value combination = on_control("click_cell", 8051);
    combination["row"] = 0;
    combination["column"] = 0;
    steps.append(combination);
    steps.append(on_control("click", 1));
    type_into(steps, 11005, "20");  // the clearance height above the measuring height
    steps.append(on_control("click", 1656));
    steps.append(on_control("click", 12013));
    type_then_ok(steps, 11013, "J1", refused);
    expect_word_kept(run(document, steps), "tool_update_type", "J1", refused, " G65 P9614 D20. X-13. R0. S1. J1\n");
}

// A user definition of the shop control whose Point Check fills the "string" parameter tname
// into its block as "K[{tname}]" (row 9 of a new cycle on the point).
TEST_F(TypedWord, ACustomStringParameterTakesOneWord)
{
    Json::Value document = scratch("shop_control_point.json");
    write_text_parameter("K[{tname}]", "T1");

    const std::vector<std::string> refused = {"T5 M30", "(T5", "T5)", "T5;M30", "  "};
    Json::Value steps = new_cycle_steps("Point Check", "Workpiece Inspection", "Select points", 1, true);
    type_then_ok(steps, 11009, "T5", refused);
    expect_word_kept(run(document, steps), "tname", "T5", refused, " T0 KT5 (POINT CHECK)\n");
}

// The same bare text holding a quote or a ",", which no bare word's mark names: its finished
// line would read it as a mark of the block, and the box says so.
TEST_F(TypedWord, ACustomStringParameterIsRefusedWhereItsFinishedLineReadsAMark)
{
    Json::Value document = scratch("shop_control_point.json");
    write_text_parameter("K[{tname}]", "T1");

    const std::vector<std::string> refused = {"T5\"M30", "T5,M30", "T5'M30"};
    Json::Value steps = new_cycle_steps("Point Check", "Workpiece Inspection", "Select points", 1, true);
    type_then_ok(steps, 11009, "T5", refused);
    const run_outcome outcome = run(document, steps);
    EXPECT_EQ(outcome.exit_code, 0);
    std::string boxes;
    for (const std::string& text : refused)
        boxes += "Torvane Probing: The value \"" + text + "\" of tname is not taken: its \"" + text.substr(2, 1) +
                 "\" is read as a mark of the finished line.\n";
    EXPECT_EQ(outcome.err, boxes);
    EXPECT_EQ(stored_parameter(outcome.saved, "tname")["value"], "T5");
    EXPECT_NE(outcome.posted.find(" T0 KT5 (POINT CHECK)\n"), std::string::npos) << outcome.posted;
}

// A "float" parameter of the same Point Check, "B[{big}]", without a limit: a value above 1e9
// typed on the Cycle page lies past the coordinates' range its word is written in, so the OK
// refuses the cycle by its row and saves nothing.
TEST_F(TypedWord, ACustomFloatAboveABillionIsRefusedByItsRowAtOk)
{
    Json::Value document = scratch("shop_control_point.json");
    shop_control_definition::write_user_definition(place() / "shared", [](Json::Value& definition) {
        definition["cycles"][0]["params"].append(
            shop_control_definition::parameter_entry(20, "big", "float", "B[{big}]", 0.0));
    });
    Json::Value steps = new_cycle_steps("Point Check", "Workpiece Inspection", "Select points", 1, true);
    type_then_ok(steps, 11009, "2500000000", {});
    const run_outcome outcome = run(document, steps);
    EXPECT_EQ(outcome.err, "Error: Operation can\xC2\xB4t be saved.\nThe cycle 'Point Check' (cut 1) writes no NC: it "
                           "writes a value of 2500000000, past the coordinates' range of 99999.9999 either side of 0; "
                           "type \"big\" anew.\n");
    EXPECT_TRUE(stored_parameter(outcome.saved, "big")["value"].isNull());
    EXPECT_EQ(outcome.posted.find("B2500000000."), std::string::npos) << outcome.posted;
}

// The same parameter written inside a comment of the call, "(PART [{tname}])": a text with blanks
// is taken there, and one that would close the comment or break the line is refused with the box
// that names what the comment takes no part of.
TEST_F(TypedWord, ACustomStringInACommentTakesBlanks)
{
    Json::Value document = scratch("shop_control_point.json");
    write_text_parameter("(PART [{tname}])", "A");

    const std::vector<std::string> refused = {"A)", "A) M30 ("};
    Json::Value steps = new_cycle_steps("Point Check", "Workpiece Inspection", "Select points", 1, true);
    type_then_ok(steps, 11009, "LEFT FACE", refused);
    const run_outcome outcome = run(document, steps);
    EXPECT_EQ(outcome.exit_code, 0);
    std::string boxes;
    for (const std::string& text : refused)
        boxes += "Torvane Probing: The value \"" + text + "\" of tname is not taken: it is written into the NC block "
                 "inside a comment, so it takes no line breaks or \")\".\n";
    EXPECT_EQ(outcome.err, boxes);
    EXPECT_EQ(stored_parameter(outcome.saved, "tname")["value"], "LEFT FACE");
    EXPECT_NE(outcome.posted.find(" T0 (PART LEFT FACE) (POINT CHECK)\n"), std::string::npos) << outcome.posted;
}

// The extension's text where its call writes it: inside a Siemens argument list, a Heidenhain
// quoted text, a KineticControl bracketed argument. Typed on the Cycle page, a text with a blank is
// taken and posts, one that would close what it sits in is refused with its box; stored, such a
// text refuses the cycle by name at post.
TEST_F(TypedWord, AnExtensionsTextIsRefusedForTheMarkThatClosesWhatItSitsIn)
{
    struct row {
        const char* example;
        const char* control;
        const char* start;
        const char* formatting;
        const char* end;
        std::vector<std::string> refused;
        std::string stored;  // the first refused text as the operation stores it
        std::string where;
        std::string marks;
        std::string posted;
    };
    const std::string splitting = "\";\", \"~\", \"(\", \")\", ";
    const row rows[] = {
        {"siemens_point.json", "siemens", "CYCLE977(101,60.000,", "[{s1}],", ")", {"1,2", "5)", "A\"B"}, R"("1,2")",
         "inside an argument list", "line breaks, \",\", " + splitting + "\"[\", \"]\", \"\"\" or \"'\"",
         "\nN8 CYCLE977(101,60.000, X40.000 Y30.000 Z-5.000 A3 D-1 S5.000 H45.000 R0.000 T0 A B, )\n"},
        {"heidenhain_rotation.json", "heidenhain", "", "QS400=\"[{s1}]\"", "", {"A\"B"}, R"("A\"B")",
         "inside a quoted text", "line breaks or \"\"\"",
         "\nN6  X+40. Y+30. Z-5. A+3. D-1. S+5. H+45. R+0. T+0. QS400=\"A B\" \n"},
        {"kinetic_control_web_point.json", "KineticControl", "G65 P9810", "\\[[{s1}]\\]", "", {"1][2", "A'B"}, R"("1][2")",
         "inside a bracketed argument", "line breaks, \"[\", \"]\", " + splitting + "\"\"\" or \"'\"",
         "\nN23 G65 P9810 X40. Y30. Z-5. A3 D-1 S5. H45. R0. T0 [A B] \n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.example);
        int point = 0;
        Json::Value document = scratch_with_point(r.example, point);
        shop_control_definition::write_kit_extension(place(), place() / "shared", document, r.control, r.start,
                                                     r.formatting, r.end);
        Json::Value steps = new_cycle_steps("Kit Check", "Workpiece Inspection", "Select points", point, true);
        type_then_ok(steps, 11009, "A B", r.refused);
        const run_outcome outcome = run(document, steps);
        EXPECT_EQ(outcome.exit_code, 0);
        std::string boxes;
        for (const std::string& text : r.refused)
            boxes += "Torvane Probing: The value \"" + text + "\" of s1 is not taken: it is written into the NC block " +
                     r.where + ", so it takes no " + r.marks + ".\n";
        EXPECT_EQ(outcome.err, boxes);
        EXPECT_EQ(stored_parameter(outcome.saved, "s1")["value"], "A B");
        EXPECT_NE(outcome.posted.find(r.posted), std::string::npos) << outcome.posted;

        Json::Value stored = outcome.saved;
        ASSERT_TRUE(document_edits::replace_stored_text(stored, stored_operations::texts(stored).rbegin()->first,
                                                        R"("A B")", r.stored));
        const fs::path edited = place() / "stored.json";
        document_edits::save(stored, edited);
        const host_run::host_output posted = host_run::post_document(edited, "", folder, place() / "shared");
        EXPECT_EQ(posted.exit_code, 1);
        EXPECT_NE(posted.err.find("writes no NC: the stored value " + r.stored + " of the parameter 's1' would split its NC "
                                  "block: " + r.where + " it takes no " + r.marks + "\n"),
                  std::string::npos)
            << posted.err;
        EXPECT_EQ(posted.out.find("A B"), std::string::npos) << posted.out;
    }
}

// The extension's text written bare, "S[{s1}]", with the value format "%s=1" on the Fanuc
// control of the Renishaw macros: the "=1" after the text opens nothing, so the text is one word
// there, and a text with a blank or a comment mark typed on the Cycle page is refused with the
// bare word's box.
TEST_F(TypedWord, AValueFormatsMarkAfterTheTextKeepsABareTextOneWord)
{
    int point = 0;
    Json::Value document = scratch_with_point("renishaw_alignment.json", point);
    shop_control_definition::write_kit_extension(place(), place() / "shared", document, "fanuc", "G65 P9811",
                                                 "S[{s1}]", "");
    const fs::path kit = place() / "shared" / "custom_cycles" / "custom_extensions" / "kit" / "extension_config.json";
    Json::Value definition = host_run::read_json(kit);
    for (Json::Value& parameter : definition["cycles"][0]["params"])
        if (parameter["name_id"] == "s1")
            parameter["custom_value_formatting"] = "%s=1";
    std::ofstream(kit, std::ios::binary) << definition.toStyledString();

    const std::vector<std::string> refused = {"1) G0 B90. (", "1 M30", "1;M30"};
    Json::Value steps = new_cycle_steps("Kit Check", "Workpiece Inspection", "Select points", point, true);
    type_then_ok(steps, 11009, "T5", refused);
    expect_word_kept(run(document, steps), "s1", "T5", refused, " G65 P9811 X40. Y30. Z-5. A3 D-1 S5. H45. R0. T0 ST5=1 \n");
}

// examples/custom_control_builder.json with more texts typed into the Base Settings' Prefix
// (294960016) after its "#": each refused with the builder's box, the control written with "#".
TEST_F(TypedWord, TheBuilderRefusesAPrefixThatMakesNoVariable)
{
    Json::Value document = scratch("custom_control_builder.json");
    const std::vector<std::string> refused = {"#1 M30 (", "# ", "#;", "(", "R)"};
    Json::Value steps(Json::arrayValue);
    for (const Json::Value& step : document["script"]) {
        const bool prefix = step["control"] == 294960016;
        steps.append(prefix ? on_control("click", 294960016) : step);
        if (prefix) {
            steps.append(step);
            for (const std::string& text : refused)
                type_into(steps, 294960016, text);
        }
    }
    const run_outcome builder = run(document, steps, "m_main_custom_cycle_builder");
    EXPECT_EQ(builder.exit_code, 0);
    std::string boxes;
    for (const std::string& text : refused)
        boxes += "Torvane Probing: The prefix \"" + text +
                 "\" is not taken: it is written before each variable number, so it takes no blanks, line breaks, "
                 "\";\", \"~\", \"(\" or \")\", such as \"#\".\n";
    EXPECT_EQ(builder.err, boxes);
    const Json::Value written = host_run::read_json(place() / "shared/custom_cycles/custom_controls/cell_probe_macros/control_config.json");
    EXPECT_EQ(written["variable"]["prefix"], "#");
}

// examples/custom_cycle_parameters_command.json up to the new parameter, made a "String"
// parameter whose default is typed: a default its formatting cannot write as it stands keeps the
// editor open with its box, checked where the formatting writes it (bare by the automatic
// formatting, inside a comment by "(PART [{part_name}])"); the one typed after it is saved.
TEST_F(TypedWord, TheCycleEditorRefusesAStringDefaultThatIsNotOneWord)
{
    struct row {
        const char* name;
        const char* id;
        const char* formatting;  // typed, or none for the automatic "[{id}]"
        const char* refused;
        const char* taken;
        std::string box;
    };
    const row rows[] = {
        {"Tool name", "tool_name", nullptr, "T1 M30", "T1",
         "Default value \"T1 M30\" is not one word: it takes no blanks, line breaks, \";\", \"~\", \"(\" or \")\""},
        {"Part name", "part_name", "(PART [{part_name}])", "A)", "LEFT FACE",
         "Default value \"A)\" is not taken: it is written into the NC block inside a comment, so it takes no line "
         "breaks or \")\""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        Json::Value document = scratch("custom_cycle_parameters_command.json");
        const Json::Value& script = document["script"];
        Json::Value steps(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < 12; ++i)  // up to the new parameter's editor
            steps.append(script[i]);
        type_into(steps, 294960153, r.name);
        if (r.formatting)
            type_into(steps, 294960157, r.formatting);
        steps.append(on_control("choose", 3533, "String"));
        type_into(steps, 294960183, r.refused);
        steps.append(on_control("click", 3523));
        type_into(steps, 294960183, r.taken);
        steps.append(on_control("click", 3523));
        steps.append(on_control("click", 3523));  // the cycle editor's OK
        steps.append(on_control("click", 4));     // the builder's OK
        const run_outcome editor = run(document, steps, "m_main_custom_cycle_builder");
        EXPECT_EQ(editor.exit_code, 0);
        EXPECT_EQ(editor.err, "Invalid input options: " + r.box + " \n\n");
        const Json::Value written = host_run::read_json(
            place() / "shared/custom_cycles/custom_controls/probe_cell_parameters/control_config.json");
        const Json::Value& params = written["cycles"][0]["params"];
        ASSERT_GT(params.size(), 0u);
        EXPECT_EQ(params[params.size() - 1]["name_id"], r.id);
        EXPECT_EQ(params[params.size() - 1]["formatting"], r.formatting ? r.formatting : "[{" + std::string(r.id) + "}]");
        EXPECT_EQ(params[params.size() - 1]["defaultValue"], r.taken);
    }
}

}  // namespace typed_word_test
