// torvane-host run of the bundled examples with one more typed step: a value a typed edit does
// not take (no number, or a number outside its range) is refused with a box, and the run leaves
// the document, its post and every file it writes byte for byte as the example alone does.
#include "document_edits.h"
#include "host_run.h"
#include "script_steps.h"
#include "support/test_paths.h"
#include "utility/json.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace typed_edit_refusal_test {

namespace fs = std::filesystem;

using script_steps::on_control;

// What one run leaves: its exit code and box lines, the saved document, its post, and every
// file under the run's folder (the post files it rewrote, the shared folder's definitions, the
// preview's record file).
struct run_outcome {
    int exit_code = -1;
    std::string err, saved, posted;
    std::map<std::string, std::string> files;
};

class TypedEditRefusal : public host_run::folder_test {
protected:
    // The example with `extra` typed before its step `before` (counted from 0), run in a fresh
    // folder of its own (the same path every time, so that paths in the document agree).
    // `post_text` is added to the end of the scratch copy of the example's post.
    run_outcome run(const std::string& example, const std::string& command, std::size_t before,
                    const std::vector<Json::Value>& extra, const std::string& post_text = "") const
    {
        const fs::path place = folder / "run";
        fs::remove_all(place);
        fs::create_directories(place / "user" / "Mill" / "NCI");
        fs::create_directories(place / "shared");
        Json::Value document = document_edits::scratch_example(example + ".json", place);
        if (!post_text.empty())
            std::ofstream(place / document["groups"][0]["machine"]["post_file"].asString(),
                          std::ios::binary | std::ios::app)
                << post_text;
        document["host"]["user_folder"] = (place / "user").string() + "/";
        document["script"] = script_steps::with_steps_before(document["script"], before, extra);
        const fs::path doc = place / (example + ".json");
        document_edits::save(document, doc);

        const fs::path saved = folder / "saved" / (example + ".json");
        fs::remove_all(folder / "saved");
        fs::create_directories(folder / "saved");
        const host_run::host_output ran = host_run::run_captured(
            "TORVANE_SHARED_DIRECTORY='" + (place / "shared").string() + "' '" + torvane_test::bin_dir() +
                "/torvane-host' run '" + doc.string() + "' " + command + " --save '" + saved.string() + "'",
            folder);
        run_outcome outcome;
        outcome.exit_code = ran.exit_code;
        outcome.err = ran.err;
        outcome.saved = host_run::slurp(saved);
        outcome.posted = host_run::post_document(saved, "", folder, place / "shared").out;
        for (const auto& entry : fs::recursive_directory_iterator(place))
            if (entry.is_regular_file() && entry.path() != doc)
                outcome.files[fs::relative(entry.path(), place).string()] = host_run::slurp(entry.path());
        return outcome;
    }
};

struct refusal_case {
    const char* example;
    const char* command;
    const char* edit;     // what the user types into
    int control;
    std::size_t before;   // the example's step the bad one goes in front of
    const char* no_number;
    const char* outside;  // a number outside the edit's range
    const char* box;
};

// Each typed edit the examples' scripts reach, once with a text that is no number and once with
// a number outside its range, typed after the example's own value (or before OK): one box that
// says what the edit takes, and everything as the example leaves it.
TEST_F(TypedEditRefusal, AValueTheEditDoesNotTakeIsRefusedAndChangesNothing)
{
    const char* const hole_box = "Torvane: Please enter a number between -99999.9999 and 99999.9999.\n";
    const char* const integer_box = "Torvane: Please enter an integer between -2147483648 and 2147483647.\n";
    const char* const real_box = "Torvane: Please enter a number between -1000000000 and 1000000000.\n";
    const refusal_case cases[] = {
        {"heidenhain_hole_command", "m_main", "Q260", 11007, 8, "1,5", "123456", hole_box},
        {"heidenhain_hole_command", "m_main", "Q320", 11006, 8, "abc", "-5",
         "Torvane: Please enter a number between 0 and 99999.9999.\n"},
        {"heidenhain_hole_command", "m_main", "Q247", 11004, 8, "\b", "200",
         "Torvane: Please enter a number between -120 and 120.\n"},
        {"heidenhain_hole_command", "m_main", "Q260", 11007, 8, "1e400", "-100000", hole_box},
        {"xml_configuration", "m_main_xml_configuration", "Coord decimals", 1573, 6, "1.5", "-1",
         "Torvane: Please enter an integer between 0 and 6.\n"},
        {"xml_configuration", "m_main_xml_configuration", "Variable ID first", 1584, 6, "abc", "-1",
         "Torvane: Please enter an integer between 0 and 2147483647.\n"},
        {"xml_configuration", "m_main_xml_configuration", "Variable ID last", 1585, 6, "1,5", "2147483648",
         "Torvane: Please enter an integer between 0 and 2147483647.\n"},
        {"custom_control_builder", "m_main_custom_cycle_builder", "Base Settings Min", 294960018, 9, "abc",
         "2147483648", integer_box},
        {"custom_control_builder", "m_main_custom_cycle_builder", "Base Settings Max", 294960020, 9, "5.5",
         "-2147483649", integer_box},
        {"custom_cycle_preview_command", "m_main_custom_cycle_builder", "Preview row 0", 11000, 14, "1,5", "100000",
         "Torvane: Please enter a number between -99999.9999 and 99999.9999.\n"},
        // The parameter editor's dropdown of Float values: its default and its options' values
        // take what a stored real may hold, as its other real fields do.
        {"custom_cycle_parameters_command", "m_main_custom_cycle_builder", "Dropdown default", 294960146, 14, "abc",
         "2000000000", real_box},
        {"custom_cycle_parameters_command", "m_main_custom_cycle_builder", "Dropdown option 1 value", 294960616, 17,
         "1,5", "-2000000000", real_box},
        {"custom_cycle_parameters_command", "m_main_custom_cycle_builder", "Dropdown option 2 value", 294960624, 17,
         "\b", "1000000001", real_box},
    };
    std::map<std::string, run_outcome> plain;
    for (const refusal_case& c : cases) {
        if (!plain.count(c.example)) {
            plain[c.example] = run(c.example, c.command, 0, {});
            ASSERT_EQ(plain[c.example].exit_code, 0) << c.example << ": " << plain[c.example].err;
            ASSERT_EQ(plain[c.example].err, "") << c.example;
        }
        const run_outcome& expected = plain[c.example];
        for (const char* text : {c.no_number, c.outside}) {
            SCOPED_TRACE(std::string(c.example) + ", " + c.edit + " given \"" + text + "\"");
            const run_outcome bad = run(c.example, c.command, c.before, {on_control("type", c.control, text)});
            ASSERT_EQ(bad.exit_code, 0) << bad.err;
            EXPECT_EQ(bad.err, c.box);
            EXPECT_EQ(bad.saved, expected.saved);
            EXPECT_EQ(bad.posted, expected.posted);
            EXPECT_EQ(bad.files, expected.files);
        }
    }
}

// A number edit of the operation panel or one of its windows, with what the user does before
// and after emptying it.
struct emptied_case {
    const char* edit;
    std::vector<Json::Value> earlier;
    int control;
    std::vector<Json::Value> later;
    const char* box;
    std::string post_text;  // added to the post's scratch copy
};

// Every kind of number edit the operation panel and its windows show, emptied (a Backspace over
// the whole text) or left holding blanks after the example's own values are typed: the edit's
// box, as for any text that is no number, and the document, its post and every file as the same
// run without it leaves them (the stored +2. of Q320 stays, and the edit shows it again).
TEST_F(TypedEditRefusal, AnEmptiedNumberEditIsRefusedAndTheStoredValueStays)
{
    const char* const example = "heidenhain_hole_command";
    const std::size_t before = 8;  // the panel's OK
    Json::Value first_cycle = on_control("click_cell", 1515);
    first_cycle["row"] = 0;
    first_cycle["column"] = 1;
    // The Misc Values page offers a slot the post's control text names; the box "Automatically
    // set to post values when posting" switched off opens its edits.
    const std::string misc_slots = "\n[CTRL_MILL|DEFAULT]\n[MISC INTEGERS]\n1. \"Work offset\" // 54\n[MISC REALS]\n"
                                   "1. \"Stock\" // 2.5 // 0.1\n";
    const std::vector<Json::Value> misc_page = {on_control("tab", 1272, "MiscValues"), on_control("click", 1310)};
    const emptied_case cases[] = {
        {"Q320, a real row", {}, 11006, {}, "Torvane: Please enter a number between 0 and 99999.9999.\n", ""},
        {"Q330, a number row", {}, 11015, {}, "Torvane: Please enter a number between 0 and 99999999.\n", ""},
        {"Q275, a tolerance row", {}, 11009, {}, "Torvane: Please enter a number between 0 and 99999.9999.\n", ""},
        {"Q320 in the bulk edit",
         {on_control("right_click", 1971), script_steps::menu_choice("Bundle Edit"), first_cycle,
          on_control("click", 12006)},
         11006,
         {on_control("click", 4)},
         "Torvane: Please enter a number between 0 and 99999.9999.\n", ""},
        {"Misc. Integer [1]", misc_page, 1323, {}, "Torvane: Please enter an integer.\n", misc_slots},
        {"Misc. Real [1]", misc_page, 1346, {}, "Torvane: Please enter a number.\n", misc_slots},
    };
    for (const emptied_case& c : cases) {
        std::vector<Json::Value> around = c.earlier;
        around.insert(around.end(), c.later.begin(), c.later.end());
        const run_outcome without = run(example, "m_main", before, around, c.post_text);
        ASSERT_EQ(without.exit_code, 0) << c.edit << ": " << without.err;
        ASSERT_EQ(without.err, "") << c.edit;
        for (const char* text : {"\b", "   "}) {
            SCOPED_TRACE(std::string(c.edit) + " given \"" + text + "\"");
            std::vector<Json::Value> steps = c.earlier;
            steps.push_back(on_control("type", c.control, text));
            steps.insert(steps.end(), c.later.begin(), c.later.end());
            const run_outcome emptied = run(example, "m_main", before, steps, c.post_text);
            ASSERT_EQ(emptied.exit_code, 0) << emptied.err;
            EXPECT_EQ(emptied.err, c.box);
            EXPECT_EQ(emptied.saved, without.saved);
            EXPECT_EQ(emptied.posted, without.posted);
            EXPECT_EQ(emptied.files, without.files);
        }
    }
}

// The Variable ID Range read as a pair: a first id above the last is refused as a whole, the
// settings and the post as the example leaves them; the same ids in order are taken and, with
// the range switched on, written.
TEST_F(TypedEditRefusal, AVariableRangeWhoseFirstIdIsAboveItsLastIsRefused)
{
    const run_outcome expected = run("xml_configuration", "m_main_xml_configuration", 0, {});
    ASSERT_EQ(expected.exit_code, 0) << expected.err;
    const run_outcome reversed = run("xml_configuration", "m_main_xml_configuration", 6,
                                     {on_control("type", 1585, "1700"), on_control("type", 1584, "1799")});
    ASSERT_EQ(reversed.exit_code, 0) << reversed.err;
    EXPECT_EQ(reversed.err, "Torvane Probing: The first variable ID must not be above the last.\n");
    EXPECT_EQ(reversed.saved, expected.saved);
    EXPECT_EQ(reversed.posted, expected.posted);
    EXPECT_EQ(reversed.files, expected.files);

    const run_outcome ordered =
        run("xml_configuration", "m_main_xml_configuration", 6,
            {on_control("type", 1585, "1799"), on_control("type", 1584, "1700"), on_control("choose", 1586, "Yes")});
    ASSERT_EQ(ordered.exit_code, 0) << ordered.err;
    EXPECT_EQ(ordered.err, "");
    const std::string post = ordered.files.at("posts/Heidenhain TNC640 XML.pst");
    EXPECT_NE(post.find("#\t\t<VariableRange>\n#\t\t\t<min>1700</min>\n#\t\t\t<max>1799</max>\n"), std::string::npos)
        << post;
}

// The files that one run leaves otherwise than the other (added, removed or changed).
std::vector<std::string> differing_files(const std::map<std::string, std::string>& one,
                                         const std::map<std::string, std::string>& other)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : one)
        if (!other.count(name) || other.at(name) != bytes)
            names.push_back(name);
    for (const auto& [name, bytes] : other)
        if (!one.count(name))
            names.push_back(name);
    return names;
}

// Two edits read as one range or band.
struct pair_case {
    const char* pair;
    const char* example;
    const char* command;
    std::size_t before;                // the example's step the typed ones go in front of
    std::vector<Json::Value> earlier;  // steps before the pair
    int first, second;                 // the edits, the range's lower (or band's upper) end first
    const char* first_text;
    const char* second_text;           // a pair in order
    std::vector<Json::Value> later;    // steps after the pair
    const char* file;                  // where the pair is written, "" for the post
    std::string written;               // what the pair in order writes there
    std::vector<Json::Value> page_switch;  // a look at another page and back; none: no such pages
    // Pairs the page refuses, each with its box.
    std::vector<std::pair<std::pair<const char*, const char*>, std::string>> refused;
};

// Every pair of edits that forms a range or a band, checked when the panel commits (OK, Apply):
// the pair in order is stored and written, typed first-then-second, second-then-first or across
// a look at another page, also where the first end typed stands reversed against the other's
// old value; the pair reversed gets one box and the run leaves everything as the same run
// without the pair.
TEST_F(TypedEditRefusal, ARangeOrBandIsReadAsAPairWhenItsPageCommits)
{
    const std::string probing = "Torvane Probing: ";
    const std::string restart = probing + "The Restart ID Range ";
    const pair_case cases[] = {
        {"Variable ID Range", "xml_configuration", "m_main_xml_configuration", 6, {}, 1584, 1585, "1700", "1799",
         {on_control("choose", 1586, "Yes")}, "posts/Heidenhain TNC640 XML.pst",
         "#\t\t<VariableRange>\n#\t\t\t<min>1700</min>\n#\t\t\t<max>1799</max>\n#\t\t</VariableRange>\n",
         {on_control("tab", 1599, "Post"), on_control("tab", 1599, "Additional Settings")}, {{{"1799", "1700"}, probing + "The first variable ID must not be above the last.\n"}}},
        {"Restart ID Range", "xml_configuration", "m_main_xml_configuration", 6, {}, 1581, 1582, "500", "506",
         {on_control("choose", 1587, "Yes")}, "posts/Heidenhain TNC640 XML.pst",
         "#\t\t<RestartIdRange>\n#\t\t\t<min>500</min>\n#\t\t\t<max>506</max>\n#\t\t</RestartIdRange>\n",
         {on_control("tab", 1599, "Post"), on_control("tab", 1599, "Additional Settings")}, {{{"506", "500"}, restart + "506 to 500 cannot be used: its maximum lies below its minimum\n"},
          {{"1", "0"}, restart + "1 to 0 cannot be used: its maximum lies below its minimum\n"}}},
        // However few labels a range gives, the page takes it: posting counts what a block draws.
        {"Restart ID Range giving 1 label", "xml_configuration", "m_main_xml_configuration", 6, {}, 1581, 1582, "500",
         "502", {on_control("choose", 1587, "Yes")}, "posts/Heidenhain TNC640 XML.pst",
         "#\t\t<RestartIdRange>\n#\t\t\t<min>500</min>\n#\t\t\t<max>502</max>\n#\t\t</RestartIdRange>\n",
         {on_control("tab", 1599, "Post"), on_control("tab", 1599, "Additional Settings")}, {{{"502", "500"}, restart + "502 to 500 cannot be used: its maximum lies below its minimum\n"}}},
        {"Restart ID Range 0 to 0", "xml_configuration", "m_main_xml_configuration", 6, {}, 1581, 1582, "0", "0",
         {on_control("choose", 1587, "Yes")}, "posts/Heidenhain TNC640 XML.pst",
         "#\t\t<RestartIdRange>\n#\t\t\t<min>0</min>\n#\t\t\t<max>0</max>\n#\t\t</RestartIdRange>\n",
         {on_control("tab", 1599, "Post"), on_control("tab", 1599, "Additional Settings")}, {}},
        // Saving stores the example's 500 to 599 first.
        {"Base Settings Min and Max", "custom_control_builder", "m_main_custom_cycle_builder", 9,
         {on_control("click", 3005)}, 294960018, 294960020, "20000",
         "21000", {},
         "shared/custom_cycles/custom_controls/cell_probe_macros/control_config.json",
         "      \"max\" : 21000,\n      \"min\" : 20000,\n", {on_control("tab", 1599, "Cycles"), on_control("tab", 1599, "Base Settings")},
         {{{"21000", "20000"}, probing + "Min must not be greater than Max\n"}}},
        {"Q275 and Q276", "heidenhain_hole_command", "m_main", 8, {}, 11009, 11010, "20.1", "19.9", {}, "",
         " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n Q276  =      +19.9 ;MINIMUM DIMENSION ~\n",
         {on_control("tab", 1272, "Tool"), on_control("tab", 1272, "Cycle")},
         {{{"19.9", "20.1"},
           probing + "The tolerance band cannot be used: the upper limit \"Q275 ;MAXIMUM DIMENSION\" 19.9 lies "
                     "below the lower limit \"Q276 ;MINIMUM DIMENSION\" 20.1.\n"}}},
        // Both ends 20 after the pick: Q276 25 typed first stands above Q275 until Q275 30 is in.
        {"Q275 and Q276 above the picked 20", "heidenhain_hole_command", "m_main", 8, {}, 11009, 11010, "30", "25", {},
         "", " Q275  =       +30. ;MAXIMUM DIMENSION ~\n Q276  =       +25. ;MINIMUM DIMENSION ~\n",
         {on_control("tab", 1272, "MiscValues"), on_control("tab", 1272, "Cycle")},
         {{{"25", "30"},
           probing + "The tolerance band cannot be used: the upper limit \"Q275 ;MAXIMUM DIMENSION\" 25 lies "
                     "below the lower limit \"Q276 ;MINIMUM DIMENSION\" 30.\n"}}},
    };
    for (const pair_case& c : cases) {
        SCOPED_TRACE(c.pair);
        const auto steps = [&](const std::vector<Json::Value>& pair) {
            std::vector<Json::Value> all = c.earlier;
            all.insert(all.end(), pair.begin(), pair.end());
            all.insert(all.end(), c.later.begin(), c.later.end());
            return all;
        };
        const Json::Value first_in_order = on_control("type", c.first, c.first_text);
        const Json::Value second_in_order = on_control("type", c.second, c.second_text);
        const run_outcome in_order = run(c.example, c.command, c.before, steps({first_in_order, second_in_order}));
        ASSERT_EQ(in_order.exit_code, 0) << in_order.err;
        EXPECT_EQ(in_order.err, "");
        const std::string& written = *c.file ? in_order.files.at(c.file) : in_order.posted;
        EXPECT_NE(written.find(c.written), std::string::npos) << written;

        // The pair across a page switch: read when the panel commits, on the values it ends with.
        const auto across = [&](const Json::Value& first, const Json::Value& second) {
            std::vector<Json::Value> pair{first};
            pair.insert(pair.end(), c.page_switch.begin(), c.page_switch.end());
            pair.push_back(second);
            return pair;
        };
        std::vector<std::vector<Json::Value>> in_order_forms{{second_in_order, first_in_order}};
        if (!c.page_switch.empty())
            for (const auto& [one, other] : {std::pair{first_in_order, second_in_order}, {second_in_order, first_in_order}})
                in_order_forms.push_back(across(one, other));
        for (const std::vector<Json::Value>& form : in_order_forms) {
            SCOPED_TRACE(form.size() == 2 ? "typed second end first" : "typed across a page switch");
            const run_outcome other_form = run(c.example, c.command, c.before, steps(form));
            EXPECT_EQ(other_form.err, "");
            EXPECT_EQ(other_form.saved, in_order.saved);
            EXPECT_EQ(other_form.posted, in_order.posted);
            EXPECT_EQ(differing_files(other_form.files, in_order.files), std::vector<std::string>{});
        }

        const run_outcome without = run(c.example, c.command, c.before, steps({}));
        ASSERT_EQ(without.exit_code, 0) << without.err;
        for (const auto& [texts, box] : c.refused) {
            SCOPED_TRACE(std::string(texts.first) + " and " + texts.second);
            const Json::Value first = on_control("type", c.first, texts.first),
                              second = on_control("type", c.second, texts.second);
            std::vector<std::vector<Json::Value>> forms{{first, second}, {second, first}};
            if (!c.page_switch.empty())
                forms.push_back(across(first, second));
            for (const std::vector<Json::Value>& form : forms) {
                const run_outcome bad = run(c.example, c.command, c.before, steps(form));
                ASSERT_EQ(bad.exit_code, 0) << bad.err;
                EXPECT_EQ(bad.err, box);
                EXPECT_EQ(bad.saved, without.saved);
                EXPECT_EQ(bad.posted, without.posted);
                EXPECT_EQ(differing_files(bad.files, without.files), std::vector<std::string>{});
            }
        }
    }
}

// The parameter `name_id` of the control the cycle editor example writes; null when absent.
Json::Value saved_parameter(const run_outcome& outcome, const std::string& name_id)
{
    const auto file = outcome.files.find("shared/custom_cycles/custom_controls/probe_cell_parameters/control_config.json");
    Json::Value definition;
    if (file == outcome.files.end() || !utility::parse_json(file->second, definition))
        return {};
    for (const Json::Value& cycle : definition["cycles"])
        for (const Json::Value& parameter : cycle["params"])
            if (parameter["name_id"] == name_id)
                return parameter;
    return {};
}

// The cycle editor's parameter editor, on a new Float or Int parameter of the example's cycle:
// a minimum above the maximum, or a default outside them, is refused when the parameter is
// saved, in the fields' own captions; a text on a Float field gets the box of a real field.
// Cancel then leaves everything as Cancel alone does. Limits in order are saved as typed.
TEST_F(TypedEditRefusal, TheParameterEditorRefusesALimitInItsFieldsTerms)
{
    const char* const example = "custom_cycle_parameters_command";
    const char* const command = "m_main_custom_cycle_builder";
    const std::size_t before = 28;  // after the example's parameters are saved
    struct field {
        int default_value, min, max;
    };
    const field real_fields{294960134, 294960136, 294960138}, int_fields{294960140, 294960142, 294960144};
    const int editor_ok = 3523, editor_cancel = 3524;  // its Cancel is answered with OK
    const auto parameter_steps = [&](const char* type, const field& f, const char* default_text, const char* min_text,
                                     const char* max_text, bool save) {
        std::vector<Json::Value> steps = {on_control("click", 3522), on_control("click", 4),
                                          on_control("type", 294960153, "Probe Limit"),
                                          on_control("choose", 3533, type)};
        for (const auto& [control, text] : {std::pair{f.default_value, default_text}, {f.min, min_text}, {f.max, max_text}})
            if (*text)
                steps.push_back(on_control("type", control, text));
        steps.push_back(on_control("click", save ? editor_ok : editor_cancel));
        return steps;
    };
    const std::string confirmation = "Confirmation: Changes where made, are you sure that you want to continue "
                                     "without saving?\n";
    const std::string invalid = "Invalid input options: ";

    const struct {
        const char* type;
        const field& fields;
        const char* default_text;
        const char* min_text;
        const char* max_text;
        std::string box;
    } refused[] = {
        {"Float", real_fields, "", "10", "5", invalid + "Float min value 10 lies above Float max value 5 \n\n"},
        {"Float", real_fields, "1000000000", "-10", "10",
         invalid + "Default value 1000000000 lies outside -10 to 10 \n\n"},
        // Refused as it is typed: the field keeps its value, and nothing is saved.
        {"Float", real_fields, "", "abc", "", "Torvane: Please enter a number between -2147483648 and 2147483647.\n"},
        {"Int", int_fields, "", "10", "5", invalid + "Int min value 10 lies above Int max value 5 \n\n"},
        {"Int", int_fields, "1000000", "-10", "10", invalid + "Default value 1000000 lies outside -10 to 10 \n\n"},
    };
    for (const char* type : {"Float", "Int"}) {
        const field& f = *type == 'F' ? real_fields : int_fields;
        const run_outcome cancelled = run(example, command, before, parameter_steps(type, f, "", "", "", false));
        ASSERT_EQ(cancelled.exit_code, 0) << cancelled.err;
        ASSERT_EQ(cancelled.err, confirmation);
        for (const auto& c : refused) {
            if (std::string(c.type) != type)
                continue;
            SCOPED_TRACE(std::string(type) + " " + c.default_text + " in " + c.min_text + " to " + c.max_text);
            // Saved where the typed values are taken, then cancelled.
            const bool typed_in = c.box.rfind(invalid, 0) == 0;
            std::vector<Json::Value> steps = parameter_steps(type, f, c.default_text, c.min_text, c.max_text, typed_in);
            if (typed_in)
                steps.push_back(on_control("click", editor_cancel));
            const run_outcome bad = run(example, command, before, steps);
            ASSERT_EQ(bad.exit_code, 0) << bad.err;
            EXPECT_EQ(bad.err, c.box + confirmation);
            EXPECT_EQ(bad.saved, cancelled.saved);
            EXPECT_EQ(bad.posted, cancelled.posted);
            EXPECT_EQ(differing_files(bad.files, cancelled.files), std::vector<std::string>{});
        }
        SCOPED_TRACE(std::string(type) + " in order");
        const run_outcome ordered = run(example, command, before, parameter_steps(type, f, "7", "5", "10", true));
        ASSERT_EQ(ordered.exit_code, 0) << ordered.err;
        EXPECT_EQ(ordered.err, "");
        const Json::Value parameter = saved_parameter(ordered, "probe_limit");
        EXPECT_EQ(parameter["valueType"], *type == 'F' ? "float" : "int");
        EXPECT_EQ(parameter["defaultValue"].asDouble(), 7);
        EXPECT_EQ(parameter["limit"]["min"].asDouble(), 5);
        EXPECT_EQ(parameter["limit"]["max"].asDouble(), 10);
    }
}

}  // namespace typed_edit_refusal_test
