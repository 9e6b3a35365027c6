// torvane-host post on scratch copies of the bundled examples, one control family each, with the
// variable of one ticked result changed in its stored data, and of the old Heidenhain document
// with the variable of its old 421 result changed: a variable of the control's form posts in
// the result line and the (VAR ...) line; any other text (a blank, a line break, a comment
// delimiter, ";", "~", a word, a number without the control's prefix, only blanks) refuses its
// cycle by name, and the program is the one the document gives without that cycle. An empty
// variable takes one from the pool.
#include "document_edits.h"
#include "host_run.h"
#include "legacy_documents.h"
#include "script_steps.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace result_variable_test {

namespace fs = std::filesystem;

// One ticked result of an example, the variable of its control's form the cases give it, the
// same number without its prefix, and the form the refusal names.
struct family {
    const char* example;
    int operation;
    const char* cut;
    const char* key;
    const char* cycle;  // the name the refusal shows
    const char* valid;
    const char* bare;
    const char* form;
    const char* pool;    // the variable the pool gives an empty one
    const char* stored;  // the example's own variable (ticked results), else one the test stores
    std::vector<std::string> others = {};  // variables of the control's other forms, which post too
    const char* control = nullptr;  // the control the copy's post names instead of its own
    const char* misc = nullptr;     // the call's Misc where it is not the cut number
    const char* lacked = nullptr;   // the cut of a cycle the control lacks, left out of the copy
};

const family families[] = {
    {"blum_fanuc.json", 1, "3", "coordinate_actual", "Point One Axis", "#650", "650",
     "# followed by a whole number, such as #600", "#600", "#600"},
    {"renishaw_features.json", 2, "6", "pcd_actual", "PCD Bore (O9819)", "#650", "650",
     "# followed by a whole number, such as #600", "#600", "#600"},
    {"heidenhain_rotation.json", 1, "2", "diameter_actual", "TCH PROBE 421 MEASURE HOLE", "Q1650", "1650",
     "Q, QL or QR followed by a whole number, such as Q1600", "Q1600", "Q1600", {"QL5", "QR5"}},
    {"siemens_hole.json", 1, "1", "diameter_actual", "Hole", "R100", "100",
     "R followed by a whole number, or _OVR[ or _RENC[, a whole number and ], or a name of up to 31 letters, digits "
     "and underscores whose first two are letters or underscores, with whole numbers in brackets after it or without, "
     "such as R30",
     "R30", "R30", {"_RENC[43]", "GUD1"}},
    {"okuma_osp.json", 1, "2", "diameter_actual", "Diameter Inside", "VC60", "60",
     "VC, VS or V followed by a whole number, such as VC50", "VC50", "VC50", {"VS83"}},
    {"makino_bore_web.json", 1, "2", "width_actual", "Width Outside", "#650", "650",
     "# followed by a whole number, such as #600", "#600", "#600"},
    {"kinetic_control_web_point.json", 1, "1", "width_actual", "Width Outside", "#650", "650",
     "# followed by a whole number, such as #600", "#600", "#600"},
    {"shop_control_point.json", 2, "1", "z_actual", "Point Check", "#710", "710",
     "# followed by a whole number, such as #700", "#700", "#700"},
    {"millplus_datum_inspection.json", 1, "3", "diameter_actual", "G629 Circle Measurement Inside", "389", "#389",
     "a whole number or E followed by a whole number, such as 1", "1", "377", {"E389"}},
    {"renishaw_features.json", 2, "6", "pcd_actual", "PCD Bore (O9819)", "#650", "650",
     "# or P followed by a whole number, such as #600", "#600", "#600", {"P701"}, "milltronics_renishaw", "5", "3"},
};

// The stored variable as the refusal shows it: a JSON text.
std::string held(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + escaped + "\"";
}

// Every text of a variable that is none of its control: its valid variable with a blank and
// more, a line break, each comment delimiter of the controls, ";" and "~" after it, then a
// word, the number without its prefix and only blanks.
std::vector<std::string> refused_texts(const family& f)
{
    const std::string v = f.valid;
    std::vector<std::string> texts = {v + " M30", v + "\nM30", v + ") M30 (", v + ")", v + "(", v + ";", v + "~", "M30",
                                      f.bare, "   "};
    // A word is a variable's name where the control names its variables.
    if (std::string(f.form).find("a name") == std::string::npos)
        texts.push_back("abc");
    return texts;
}

class ResultVariable : public host_run::folder_test {
protected:
    // The example as it stands, with its posts and machines in the test's folder.
    Json::Value scratch(const std::string& example) const { return document_edits::scratch_example(example, folder); }
    // The family's example, its post naming the family's control where it names one.
    Json::Value scratch(const family& f) const
    {
        Json::Value document = scratch(f.example);
        if (f.control)
            document_edits::rename_post_control(document, folder, "fanuc_renishaw", f.control);
        if (f.lacked) {
            Json::Value data = stored_operations::parsed(stored_operations::texts(document)[f.operation]);
            data.removeMember(f.lacked);
            stored_operations::replace(document, f.operation, stored_operations::written(data) + "\n");
        }
        return document;
    }

    host_run::host_output post(const std::string& example, const Json::Value& document) const
    {
        std::ofstream(folder / example, std::ios::binary) << document.toStyledString();
        fs::create_directories(folder / "shared");
        return host_run::post_document(folder / example, "", folder, folder / "shared");
    }

    // The example with the stored data of the family's operation changed by `change`.
    Json::Value changed(const family& f, const std::function<void(Json::Value& cycle)>& change) const
    {
        Json::Value document = scratch(f);
        Json::Value data = stored_operations::parsed(stored_operations::texts(document)[f.operation]);
        change(data[f.cut]);
        stored_operations::replace(document, f.operation, stored_operations::written(data) + "\n");
        return document;
    }
    // The program of the example without the family's cycle: the cycle left out of its
    // operation, or, where it is the operation's only cycle, refused for a parameter value of
    // the wrong kind.
    std::string without_cycle(const family& f) const
    {
        Json::Value document = scratch(f);
        Json::Value data = stored_operations::parsed(stored_operations::texts(document)[f.operation]);
        const auto cycles = std::count_if(data.begin(), data.end(), [](const Json::Value& c) { return c.isMember("id"); });
        if (cycles > 1)
            data.removeMember(f.cut);
        else
            data[f.cut]["parameters"][data[f.cut]["parameters"].getMemberNames().front()]["value"] = Json::arrayValue;
        stored_operations::replace(document, f.operation, stored_operations::written(data) + "\n");
        const host_run::host_output result = post(f.example, document);
        EXPECT_EQ(result.exit_code, cycles > 1 ? 0 : 1) << result.err;
        EXPECT_EQ(result.out.find("(VAR " + std::string(f.key) + " = "), std::string::npos);
        return result.out;
    }
    Json::Value with_variable(const family& f, const std::string& variable) const
    {
        return changed(f, [&](Json::Value& cycle) { cycle["meas_result"]["variables"][f.key] = variable; });
    }
};

std::string replaced_all(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The refusal box of a cycle and the host's line for its call.
std::string refusal(const std::string& cycle, const std::string& operation, const std::string& reason, int id,
                    const std::string& cut)
{
    return "Torvane Probing: The cycle '" + cycle + "' of the operation '" + operation + "' writes no NC: " + reason +
           "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc " + cut + " writes no NC\n";
}

class ResultVariableOfFamily : public ResultVariable, public ::testing::WithParamInterface<family> {};

TEST_P(ResultVariableOfFamily, AVariableOfTheControlsFormPostsAndAnyOtherRefusesItsCycleByName)
{
    const family& f = GetParam();
    SCOPED_TRACE(f.control ? f.control : f.example);
    const Json::Value delivered = scratch(f);
    const std::string operation = stored_operations::operation_name(delivered, f.operation);
    ASSERT_FALSE(operation.empty());

    // An empty variable takes the pool's first one, in its declaration and in every line that
    // assigns or reads it, however often the post reads the operation.
    const host_run::host_output pooled = post(f.example, with_variable(f, ""));
    EXPECT_EQ(pooled.exit_code, 0);
    EXPECT_EQ(pooled.err, "");
    const std::string declared = "(VAR " + std::string(f.key) + " = ";
    EXPECT_NE(pooled.out.find(declared + f.pool + " \""), std::string::npos) << pooled.out;

    // A variable of the control's form stands where the stored one stood, in every line.
    const host_run::host_output stored = post(f.example, with_variable(f, f.stored));
    ASSERT_EQ(stored.exit_code, 0) << stored.err;
    ASSERT_NE(stored.out.find(declared + f.stored + " \""), std::string::npos) << stored.out;
    const std::string named =
        std::string(f.pool) == f.stored ? stored.out : post(f.example, with_variable(f, f.pool)).out;
    EXPECT_EQ(pooled.out, named);
    ASSERT_EQ(stored.out.find(f.valid), std::string::npos);
    const host_run::host_output valid = post(f.example, with_variable(f, f.valid));
    EXPECT_EQ(valid.exit_code, 0);
    EXPECT_EQ(valid.err, "");
    EXPECT_EQ(valid.out, replaced_all(stored.out, f.stored, f.valid));
    for (const std::string& form : f.others) {
        SCOPED_TRACE(form);
        const host_run::host_output other = post(f.example, with_variable(f, form));
        EXPECT_EQ(other.exit_code, 0);
        EXPECT_EQ(other.err, "");
        EXPECT_EQ(other.out, replaced_all(stored.out, f.stored, form));
    }

    const std::string without = without_cycle(f);
    for (const std::string& text : refused_texts(f)) {
        SCOPED_TRACE(held(text));
        const host_run::host_output result = post(f.example, with_variable(f, text));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, refusal(f.cycle, operation,
                                      "the stored variable " + held(text) + " of the result '" + f.key +
                                          "' is not a variable of its control (" + f.form + ")",
                                      f.operation, f.misc ? f.misc : f.cut));
        EXPECT_EQ(result.out, without);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ResultVariableOfFamily, ::testing::ValuesIn(families));

// A variable stored as another JSON kind than a text is refused by name too; null is left out.
TEST_F(ResultVariable, AVariableThatIsNoTextRefusesItsCycleAndNullIsLeftOut)
{
    const family& f = families[0];
    const Json::Value delivered = scratch(f.example);
    const std::string operation = stored_operations::operation_name(delivered, f.operation);
    const host_run::host_output unticked = post(f.example, changed(f, [&](Json::Value& cycle) {
        cycle["meas_result"].removeMember("variables");
    }));
    ASSERT_EQ(unticked.exit_code, 0);
    const std::string without = without_cycle(f);
    const host_run::host_output nulled =
        post(f.example, changed(f, [&](Json::Value& cycle) { cycle["meas_result"]["variables"][f.key] = Json::Value(); }));
    EXPECT_EQ(nulled.exit_code, 0);
    EXPECT_EQ(nulled.err, "");
    EXPECT_EQ(nulled.out, unticked.out);
    const struct {
        Json::Value stored;
        std::string reason;
    } cases[] = {
        {600, "the stored variable 600 of the result 'coordinate_actual' is not a text"},
        {Json::Value(Json::arrayValue), "the stored variable [] of the result 'coordinate_actual' is not a text"},
    };
    for (const auto& c : cases) {
        const host_run::host_output result = post(
            f.example, changed(f, [&](Json::Value& cycle) { cycle["meas_result"]["variables"][f.key] = c.stored; }));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, refusal(f.cycle, operation, c.reason, f.operation, f.cut));
        EXPECT_EQ(result.out, without);
    }
    const host_run::host_output listed =
        post(f.example, changed(f, [&](Json::Value& cycle) { cycle["meas_result"]["variables"] = "#600"; }));
    EXPECT_EQ(listed.exit_code, 1);
    EXPECT_EQ(listed.err, refusal(f.cycle, operation, "the stored member \"variables\" holds \"#600\", not an object",
                                  f.operation, f.cut));
    EXPECT_EQ(listed.out, without);
}

// The user's cycle defaults give a variable too: one that is no variable of the control is
// named once and not taken; the cycle whose stored data gives its own variable posts, one whose
// stored data leaves the result out would post without it and is refused.
TEST_F(ResultVariable, ADefaultVariableThatIsNoVariableOfTheControlIsNamedAndNotTaken)
{
    const family& f = families[5];  // makino_bore_web.json, the width's result
    ASSERT_STREQ(f.example, "makino_bore_web.json");
    const Json::Value delivered = scratch(f.example);
    const host_run::host_output sound = post(f.example, delivered);
    ASSERT_EQ(sound.exit_code, 0);
    const fs::path defaults = folder / "shared" / "defaults" / "makino.json";
    fs::create_directories(defaults.parent_path());
    std::ofstream(defaults, std::ios::binary)
        << R"({"cycles": {"makino_width_outside_inspection": {"meas_result": {"variables": {"width_actual": "#600 M30"}}}}})";
    const std::string box = "Torvane Probing: The cycle defaults of 'makino_width_outside_inspection' in " +
                            defaults.string() +
                            " are not taken: the default variable \"#600 M30\" of the result 'width_actual' is not a "
                            "variable of its control (# followed by a whole number, such as #600)\n";
    const host_run::host_output stored = post(f.example, delivered);
    EXPECT_EQ(stored.exit_code, 0);
    EXPECT_EQ(stored.err, box);
    EXPECT_EQ(stored.out, sound.out);

    const host_run::host_output older = post(f.example, changed(f, [&](Json::Value& cycle) {
        cycle["meas_result"].removeMember("variables");
    }));
    EXPECT_EQ(older.exit_code, 1);
    ASSERT_EQ(older.err.substr(0, box.size()), box);
    EXPECT_EQ(older.err.substr(box.size()),
              refusal(f.cycle, stored_operations::operation_name(delivered, f.operation),
                      "the default variable \"#600 M30\" of the result 'width_actual' is not a variable of its "
                      "control (# followed by a whole number, such as #600)",
                      f.operation, f.cut));
    EXPECT_EQ(older.out, without_cycle(f));
}

// The old document's 421 result "Aktuell: Durchmesser" converted with another variable.
TEST_F(ResultVariable, AConvertedVariableIsReadAsAStoredOne)
{
    legacy_documents::old_operation old = legacy_documents::read_example();
    const int id = old.id;
    std::vector<std::string>& texts = old.texts;
    ASSERT_EQ(texts.size(), 2u);
    const std::string variable = R"("Variable": "Q1600")";
    ASSERT_NE(texts[1].find(variable), std::string::npos) << texts[1];
    const host_run::host_output delivered = host_run::post_example("legacy_heidenhain.json", "", folder);
    ASSERT_EQ(delivered.exit_code, 0);

    // Posts the old document with its old data files `files`.
    const auto post_old = [&](const std::vector<std::string>& files) {
        return legacy_documents::post_with(id, files, folder);
    };
    // ... with the 421's variable `stored` (a JSON text).
    const auto post_variable = [&](const std::string& stored) {
        std::string changed = texts[1];
        changed.replace(changed.find(variable), variable.size(), "\"Variable\": " + stored);
        return post_old({texts[0], changed});
    };
    const host_run::host_output valid = post_variable("\"Q1650\"");
    EXPECT_EQ(valid.exit_code, 0);
    EXPECT_EQ(valid.err, "");
    EXPECT_EQ(valid.out, replaced_all(delivered.out, "Q1600", "Q1650"));
    EXPECT_NE(valid.out.find("(VAR diameter_actual = Q1650 \"Actual: Diameter\")\n"), std::string::npos);
    EXPECT_NE(valid.out.find("\nN3 Q1650 = Q153 ; Actual: Diameter\n"), std::string::npos);

    // The program without the 421.
    const host_run::host_output without = post_old({texts[0]});
    ASSERT_EQ(without.exit_code, 0);
    for (const std::string& text : {std::string("1600"), std::string("abc"), std::string("Q1600\\nM30"),
                                    std::string("Q1600 M30"), std::string("Q1600;")}) {
        SCOPED_TRACE(text);
        const host_run::host_output result = post_variable("\"" + text + "\"");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, refusal("TCH PROBE 421 MEASURE HOLE", "TCH PROBE 412 DATUM INSIDE CIRCLE",
                                      "the stored variable \"" + text +
                                          "\" of the result 'diameter_actual' is not a variable of its control (Q, "
                                          "QL or QR followed by a whole number, such as Q1600)",
                                      id, "2"));
        EXPECT_EQ(result.out, without.out);
    }
}

// The results list of the hole command example's new TCH PROBE 421, through the panel as a
// user types into it: the example's steps up to OK, the list's header (1079) opened, its first
// row ticked, its cell (1078) clicked and typed into (the cell's editor, 65535), then the
// example's OK. A typed text that is no Q variable is refused with a box that says the form,
// and the variable the row had stays, in the list and in the saved document; a Q variable is
// stored. (The results lists of the other families take the same check: the cycle page's list
// asks the operation, which asks the cycle's control.)
class TypedResultVariable : public ResultVariable {
protected:
    // The example run with each of `typed` typed into the ticked row's cell, saved.
    host_run::host_output run(const std::vector<std::string>& typed)
    {
        const fs::path place = folder / "run";
        fs::remove_all(place);
        fs::create_directories(place / "user" / "Mill" / "NCI");
        fs::create_directories(place / "shared");
        Json::Value document = document_edits::scratch_example("heidenhain_hole_command.json", place);
        document["host"]["user_folder"] = (place / "user").string() + "/";
        const Json::Value script = document["script"];
        Json::Value steps(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i + 1 < script.size(); ++i)
            steps.append(script[i]);
        steps.append(script_steps::on_control("click", 1079));
        Json::Value tick = script_steps::on_control("click_cell", 1078);
        tick["row"] = 0;
        tick["column"] = 1;
        steps.append(tick);
        for (const std::string& text : typed) {
            Json::Value cell = script_steps::on_control("click", 1078);
            cell["point"].append(40);
            cell["point"].append(30);
            steps.append(cell);
            steps.append(script_steps::on_control("type", 65535, text.c_str()));
        }
        steps.append(script[script.size() - 1]);
        document["script"] = steps;
        const fs::path doc = place / "typed.json";
        document_edits::save(document, doc);
        const fs::path saved = place / "saved.json";
        const host_run::host_output ran = host_run::run_captured(
            "TORVANE_SHARED_DIRECTORY='" + (place / "shared").string() + "' '" + torvane_test::bin_dir() +
                "/torvane-host' run '" + doc.string() + "' m_main --save '" + saved.string() + "'",
            folder);
        saved_text = host_run::slurp(saved);
        saved_document = host_run::read_json(saved);
        return ran;
    }
    // The stored variables of the saved document's probing operation.
    Json::Value stored_variables() const
    {
        Json::Value variables(Json::objectValue);
        for (const auto& [operation, text] : stored_operations::texts(saved_document))
            for (const Json::Value& cycle : stored_operations::parsed(text))
                if (cycle.isObject() && cycle["meas_result"]["variables"].isObject())
                    variables = cycle["meas_result"]["variables"];
        return variables;
    }

    std::string saved_text;
    Json::Value saved_document;
};

TEST_F(TypedResultVariable, ATypedTextThatIsNoVariableOfTheControlIsRefusedWithItsForm)
{
    const std::string answer = host_run::run_answer("m_main");
    const host_run::host_output plain = run({});
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    ASSERT_EQ(plain.out, answer);
    const std::string ticked = saved_text;
    EXPECT_EQ(stored_variables(), stored_operations::parsed(R"({"x_axis_setpoint": "Q1600"})"));

    const std::vector<std::string> refused = {"Q1650 M30", "Q1650) M30 (", "Q1650)", "Q1650(", "Q1650;",
                                              "Q1650~",    "M30",          "abc",    "1650",   "   "};
    const host_run::host_output result = run(refused);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, answer);
    std::string boxes;
    for (const std::string& text : refused)
        boxes += "Torvane Probing: The variable \"" + text +
                 "\" is not taken: a variable of this control is Q, QL or QR followed by a whole number, such as "
                 "Q1600.\n";
    EXPECT_EQ(result.err, boxes);
    EXPECT_EQ(saved_text, ticked);

    const host_run::host_output valid = run({"Q1650"});
    EXPECT_EQ(valid.exit_code, 0);
    EXPECT_EQ(valid.err, "");
    EXPECT_EQ(stored_variables(), stored_operations::parsed(R"({"x_axis_setpoint": "Q1650"})"));
    const host_run::host_output posted = host_run::post_document(folder / "run" / "saved.json", "", folder,
                                                                 folder / "run" / "shared");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_NE(posted.out.find("\n(VAR x_axis_setpoint = Q1650 \"Nominal: Center X-Axis\")\n"), std::string::npos);
    EXPECT_NE(posted.out.find("\nN2 Q1650 = (Q151 - Q161) ; Nominal: Center X-Axis\n"), std::string::npos);
}

}  // namespace result_variable_test
