// torvane-host post of a scratch copy of examples/shop_control_point.json over a user definition
// of its control whose Point Check writes text parameters in every place a text can sit: inside
// a comment, inside the delimiters of its value format, inside a call's argument list, a quoted
// text in double or single quotes (in a manual entry, a cycle move and a result's output) and a
// bracketed argument, bare, and switched off in a cycle move, and with value formats whose marks
// close the quote or the comment their template writes them in. The probing operation is
// copied once for each row, each copy storing the row's value, and the whole document posts in
// one run: a text posts where nothing of it closes what it sits in, and any other refuses its
// copy's cycle by name, in the order of the copies.
#include "document_edits.h"
#include "host_run.h"
#include "shop_control_definition.h"
#include "stored_operations.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace custom_string_places_test {

namespace fs = std::filesystem;

const char* const example = "shop_control_point.json";
const int operation = 2;  // the probing operation; its Point Check is cut 1

// A text parameter; one placed by a manual entry only is not written into the call itself.
Json::Value text_parameter(int id, const char* key, const char* formatting, const char* default_value)
{
    Json::Value p = shop_control_definition::parameter_entry(id, key, "string", formatting, default_value);
    p["only_when_formatted"] = std::string(formatting).empty();
    return p;
}

Json::Value line(const char* key, const char* text)
{
    Json::Value entry(Json::objectValue);
    entry["type"] = "pre";
    entry["conditions"] = Json::Value(Json::arrayValue);
    entry[key] = text;
    return entry;
}

// The delivered Point Check with its text parameters and the lines that place them.
void place_texts(Json::Value& definition)
{
    Json::Value& cycle = definition["cycles"][0];
    Json::Value& params = cycle["params"];
    params.append(text_parameter(20, "part", "", "A"));
    Json::Value label = text_parameter(21, "label", "L[{label}]", "A");
    label["custom_value_formatting"] = "'%s'";
    params.append(label);
    params.append(text_parameter(22, "arg", "", "1"));
    params.append(text_parameter(23, "quoted", "", "A"));
    params.append(text_parameter(24, "bracketed", "", "1"));
    params.append(text_parameter(25, "word", "K[{word}]", "A"));
    Json::Value off = text_parameter(26, "off", "Q[{off}]", "5");
    off["state"] = "optional_disabled";
    params.append(off);
    Json::Value list = text_parameter(27, "offlist", "W[{offlist}]", "7");
    list["state"] = "optional_disabled";
    list["valueType"] = "dropdown";
    for (const char* value : {"7", "5 M30"}) {
        Json::Value option(Json::objectValue);
        option["num_id"] = static_cast<int>(list["options"].size() + 1);
        option["name"] = value;
        option["value"] = value;
        option["linked_value_options"] = Json::Value(Json::arrayValue);
        list["options"].append(option);
    }
    params.append(list);
    params.append(text_parameter(28, "single", "", "A"));
    params.append(text_parameter(29, "smove", "", "A"));
    params.append(text_parameter(30, "sresult", "", "A"));
    // Formats whose marks before the text open a place of their own around their closing mark.
    Json::Value nested = text_parameter(31, "nested", "", "A");
    nested["custom_value_formatting"] = "'\"%s\"'";
    params.append(nested);
    Json::Value formatted = text_parameter(32, "formatted", "", "A");
    formatted["custom_value_formatting"] = "[%s]";
    params.append(formatted);
    // Formats whose marks close the quote or the comment their template writes them in: no text
    // is taken, so none is the default.
    const char* const closing[][2] = {{"dformat", "\"%s\""}, {"sformat", "'%s'"}, {"pformat", "(%s)"}};
    for (int i = 0; i < 3; ++i) {
        Json::Value closed = text_parameter(33 + i, closing[i][0], "", "");
        closed["custom_value_formatting"] = closing[i][1];
        params.append(closed);
    }
    for (const char* entry : {"(PART [{part}])", "CALL(1,[{arg}],2)", "MSG \"[{quoted}]\"", "CALL [1\\][[{bracketed}]\\]",
                              "MSG '[{single}]'", "MSG [{nested}]", "CALL(1,[{formatted}],2)", "MSG(\"[{dformat}]\")",
                              "MSG '[{sformat}]'", "(NOTE [{pformat}])"})
        cycle["manualEntries"].append(line("entry", entry));
    cycle["cycleMoves"] = Json::Value(Json::arrayValue);
    cycle["cycleMoves"].append(line("move", "G1 X[{off}]"));
    cycle["cycleMoves"].append(line("move", "G1 Y[{offlist}]"));
    cycle["cycleMoves"].append(line("move", "PRINT '[{smove}]'"));
    cycle["meas_results"][0]["output"] = "'[{sresult}]'";
}

struct place_row {
    const char* key;
    std::string value;
    bool enabled;
    std::string posted;  // the line the copy posts; empty: refused for `reason`
    std::string reason;
    bool read_back = false;  // refused by the finished line, which names the value the cycle holds
};

const std::string comment = "would split its NC block: inside a comment it takes no line breaks or \")\"";
const std::string delimiter =
    "would split its NC block: inside the delimiters of its value format it takes no line breaks or \"'\"";
const std::string arguments = "would split its NC block: inside an argument list it takes no line breaks, \",\", "
                              "\";\", \"~\", \"(\", \")\", \"[\", \"]\", \"\"\" or \"'\"";
const std::string quote = "would split its NC block: inside a quoted text it takes no line breaks or \"\"\"";
const std::string single_quote = "would split its NC block: inside a quoted text it takes no line breaks or \"'\"";
const std::string bracket = "would split its NC block: inside a bracketed argument it takes no line breaks, \"[\", "
                            "\"]\", \";\", \"~\", \"(\", \")\", \"\"\" or \"'\"";
const std::string bare = "would split its NC block";
const std::string bracket_format =
    "would split its NC block: inside the delimiters of its value format inside a bracketed argument inside an "
    "argument list it takes no line breaks, \"]\", \"[\", \";\", \"~\", \"(\", \")\", \"\"\", \"'\" or \",\"";

std::string held(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : c == '"' ? std::string("\\\"")
                                                                                 : std::string(1, c);
    return "\"" + escaped + "\"";
}

// A value format whose mark closes its template's quote or comment refuses every text.
std::string closed_format(const std::string& format, const std::string& mark, const std::string& place)
{
    return "would split its NC block: its value format " + held(format) + " writes \"" + mark +
           "\", which would close the " + place + " its template writes it in";
}

const std::vector<place_row> rows = {
    {"part", "LEFT FACE", true, " (PART LEFT FACE)\n", ""},
    {"part", "A\xC2\xA0" "B;C(D", true, " (PART A\xC2\xA0" "B;C(D)\n", ""},
    {"part", "A)", true, "", comment},
    {"part", "A\nB", true, "", comment},
    {"part", "A\xC2\x85" "B", true, "", comment},
    {"label", "LEFT FACE", true, " T0 L'LEFT FACE' KA (POINT CHECK)\n", ""},
    {"label", "A'B", true, "", delimiter},
    {"arg", "5", true, " CALL(1,5,2)\n", ""},
    {"arg", "1,2", true, "", arguments},
    {"arg", "5)", true, "", arguments},
    {"arg", "5;M30", true, "", arguments},
    {"quoted", "A B", true, " MSG \"A B\"\n", ""},
    {"quoted", "A\"B", true, "", quote},
    {"quoted", "A'B", true, " MSG \"A'B\"\n", ""},
    {"single", "A B", true, " MSG 'A B'\n", ""},
    {"single", "A\"B;C", true, " MSG 'A\"B;C'\n", ""},
    {"single", "A'B", true, "", single_quote},
    {"single", "A\nB", true, "", single_quote},
    {"smove", "A B", true, " PRINT 'A B'\n", ""},
    {"smove", "A'B", true, "", single_quote},
    {"sresult", "A B", true, " #700 = 'A B'\n", ""},
    {"sresult", "A'B", true, "", single_quote},
    {"bracketed", "2.5", true, " CALL [1][2.5]\n", ""},
    {"bracketed", "1][2", true, "", bracket},
    {"word", "T1", true, " L'A' KT1 (POINT CHECK)\n", ""},
    {"word", "LEFT FACE", true, "", bare},
    {"word", "A\tB", true, "", bare},
    {"word", "A\xC2\x85" "B", true, "", bare},
    {"word", "A\xC2\xA0" "B", true, "", bare},
    // A quote or a "," the bare word's marks leave in: the finished line reads it as a mark.
    {"word", "A\"B", true, "", "would split its NC block: its \"\"\" is read as a mark of the finished line", true},
    {"word", "A,B", true, "", "would split its NC block: its \",\" is read as a mark of the finished line", true},
    {"off", "7", false, " G1 X7\n", ""},
    {"off", "5 M30", false, "", bare},
    {"off", "5;M30", false, "", bare},
    {"offlist", "5 M30", false, "", bare},
    {"nested", "A B", true, " MSG '\"A B\"'\n", ""},
    {"nested", "A\"B", true, " MSG '\"A\"B\"'\n", ""},
    {"nested", "A'B", true, "", delimiter},
    {"formatted", "2.5", true, " CALL(1,[2.5],2)\n", ""},
    {"formatted", "A[B", true, "", bracket_format},
    {"formatted", "A,B", true, "", bracket_format},
    {"dformat", "A B", true, "", closed_format("\"%s\"", "\"", "quoted text")},
    {"sformat", "A B", true, "", closed_format("'%s'", "'", "quoted text")},
    {"pformat", "A B", true, "", closed_format("(%s)", ")", "comment")},
};

class CustomStringPlaces : public host_run::folder_test {};

TEST_F(CustomStringPlaces, ATextPostsWhereNothingOfItClosesWhatItSitsInAndIsRefusedByNameElsewhere)
{
    Json::Value document = document_edits::scratch_example(example, folder);
    shop_control_definition::write_user_definition(folder / "shared", place_texts);

    // One copy of the probing operation for each row, then the delivered one left out.
    const std::string name = stored_operations::operation_name(document, operation);
    const Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(operation));
    int id = 3;
    std::string expected_err;
    for (const place_row& row : rows) {
        document_edits::copy_operation(document, operation, id);
        Json::Value changed = data;
        changed["1"]["parameters"][row.key]["value"] = row.value;
        changed["1"]["parameters"][row.key]["enabled"] = row.enabled;
        stored_operations::replace(document, id, stored_operations::written(changed) + "\n");
        if (row.posted.empty())
            expected_err += "Torvane Probing: The cycle 'Point Check' of the operation '" + name +
                            "' writes no NC: the " + (row.read_back ? "" : "stored ") + "value " + held(row.value) +
                            " of the parameter '" + row.key +
                            "' " + row.reason + "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) +
                            ", Misc 1 writes no NC\n";
        ++id;
    }
    document_edits::remove_operation(document, operation);
    document_edits::save(document, folder / example);

    const host_run::host_output result = host_run::post_document(folder / example, "", folder, folder / "shared");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, expected_err);
    for (const place_row& row : rows)
        if (!row.posted.empty()) {
            SCOPED_TRACE(std::string(row.key) + " " + held(row.value));
            EXPECT_NE(result.out.find(row.posted), std::string::npos) << result.out;
        }
    // Every value the rows refuse is nowhere in the program.
    for (const char* refused : {"5 M30", "5;M30", "1,2,2)", "[1][1][2]", "'A'B'", "'\"A'B\"'", "[A[B]", "MSG(\"\"A B\"\")",
                                "MSG ''A B''", "(NOTE (A B))"})
        EXPECT_EQ(result.out.find(refused), std::string::npos) << refused;
}

// A user extension's Kit Check writing its text s1 inside the single quotes of its call,
// "MSG '[{s1}]'", on the controls of the bundled examples: the example's first probing operation
// copied for each text, its first cycle made the Kit Check holding the text. A text with a blank
// or a double quote posts inside the quotes; one with a single quote is refused by name.
TEST_F(CustomStringPlaces, AnExtensionsTextInsideSingleQuotesIsRefusedForItsQuoteOnEveryControl)
{
    const char* const examples[] = {"siemens_point.json", "heidenhain_rotation.json", "kinetic_control_web_point.json",
                                    "okuma_osp.json"};
    struct text_row {
        std::string value;
        std::string posted;  // empty: refused
    };
    const std::vector<text_row> texts = {{"A B", "MSG 'A B'"}, {"A\"B", "MSG 'A\"B'"}, {"A'B", ""}};
    for (const char* example : examples) {
        SCOPED_TRACE(example);
        const fs::path place = folder / example;
        fs::create_directories(place / "shared");
        Json::Value document = document_edits::scratch_example(example, place);
        const std::string control =
            document_edits::post_control(document["groups"][0]["machine"]["post_file"].asString(), place);
        shop_control_definition::write_kit_extension(place, place / "shared", document, control, "", "MSG '[{s1}]'", "");

        const int first = stored_operations::texts(document).begin()->first;
        const std::string operation_name = stored_operations::operation_name(document, first);
        std::string expected_err;
        int id = 90;
        for (const text_row& row : texts) {
            shop_control_definition::store_kit_check_copy(document, first, id, row.value);
            if (row.posted.empty())
                expected_err += "Torvane Probing: The cycle 'Kit Check' of the operation '" + operation_name +
                                "' writes no NC: the stored value " + held(row.value) + " of the parameter 's1' " +
                                single_quote + "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) +
                                ", Misc 1 writes no NC\n";
            ++id;
        }
        const fs::path doc = place / "places.json";
        document_edits::save(document, doc);
        const host_run::host_output result = host_run::post_document(doc, "", folder, place / "shared");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, expected_err);
        for (const text_row& row : texts)
            if (!row.posted.empty()) {
                EXPECT_NE(result.out.find(row.posted), std::string::npos) << result.out;
            }
        EXPECT_EQ(result.out.find("'A'B'"), std::string::npos) << result.out;
    }
}

// The place matrix of nested places: each value format's quotes ("'%s'", "\"%s\"") written by
// each template place that can hold them (a comment where the control's comments are
// parenthesised, a single and a double quoted text, a double quoted text inside a call's
// argument list, the call's argument list itself, a bracketed argument inside a call's argument
// list, a comment inside a call's argument list, a quoted text inside a bracket, a bracket inside
// a bracket and an argument list inside an argument list), on the custom control and as a user
// extension of every control a bundled example posts for. Each combination is a text parameter of
// its own, written by a manual entry line of its own; the operation is copied once for each
// text. Where the template's place is a comment or a quote, the format's quote is text there and
// the text lies in the template's place: its closing mark is refused, the format's quote posts.
// Elsewhere the format's quotes are the text's place, which hides what encloses it: only the
// format's quote is refused, the marks of the lists and brackets around it post. A format whose
// mark is the quote its template writes it in ("'%s'" in "MSG '...'", "\"%s\"" in
// "MSG(\"...\")") would close that quote: every text is refused.
struct format_kind {
    const char* format;
    const char* mark;
};
const format_kind formats[] = {{"'%s'", "'"}, {"\"%s\"", "\""}};

struct template_kind {
    const char* before;              // the entry's text before the placeholder's group (a bracket escaped)
    const char* after;
    const char* name;                // a comment or a quote, as a refusal names it; null: the format's quotes
    const char* mark;                // that place's closing mark
    std::vector<std::string> tried;  // the marks a case tries
    bool comment;                    // only where comments are parenthesised
    const char* fitting = "A B";     // a text that posts inside the place
};
const template_kind templates[] = {
    {"(PART ", ")", "inside a comment", ")", {")"}, true},
    {"MSG '", "'", "inside a quoted text", "'", {"'"}, false},
    {"MSG \"", "\"", "inside a quoted text", "\"", {"\""}, false},
    // A quote inside an argument list hides the list: a "," in it posts.
    {"MSG(\"", "\")", "inside a quoted text", "\"", {"\""}, false, "A, B"},
    // The quotes as an argument of a call, inside a bracket inside a list, inside a bracket
    // inside a bracket, inside a list inside a list: the marks of the lists and brackets post.
    {"CALL(1,", ",2)", nullptr, "", {",", ")", "(", "[", ";", "'", "\""}, false},
    {"CALL(1,\\[", "\\],2)", nullptr, "", {",", ")", "]"}, false},
    // A comment inside an argument list hides the list: a "," in it posts.
    {"CALL(1,(NOTE ", "),2)", "inside a comment", ")", {")"}, true, "A, B"},
    // A quote inside a bracket hides the bracket: a "]" in it posts.
    {"DPRNT\\[\"", "\"\\]", "inside a quoted text", "\"", {"\""}, false, "A] B"},
    {"\\[1+\\[", "\\]\\]", nullptr, "", {"]", "[", "("}, false},
    {"CALL(1,F(", "),2)", nullptr, "", {",", ")"}, false},
};

// Value formats whose mark after the text nothing before it opens: it is text written after the
// value, which the template writes bare, where it is one word.
const char* const literal_formats[] = {"%s=1", "%s-", "%s/2", "%s;", "%s.", "X%s=1"};

struct nested_case {
    std::string key;
    std::string value;
    std::string posted;  // the entry's line as posted; empty: refused for `reason`
    std::string reason;
    std::string absent;  // the line a refused case leaves out of the program
};

std::string nested_key(std::size_t f, std::size_t t) { return "n" + std::to_string(f) + std::to_string(t); }

// The text without the backslashes that escape a template's brackets.
std::string unescaped(const std::string& text)
{
    std::string shown;
    for (const char c : text)
        if (c != '\\')
            shown += c;
    return shown;
}

// The parameters and entries of every combination the control takes, and the cases of each.
std::vector<nested_case> nest_places(Json::Value& cycle, bool parenthesis_comments,
                                     const std::string& comment_opening = "")
{
    std::vector<nested_case> cases;
    for (std::size_t f = 0; f < std::size(formats); ++f)
        for (std::size_t t = 0; t < std::size(templates); ++t) {
            const format_kind& format = formats[f];
            const template_kind& place = templates[t];
            if (place.comment && !parenthesis_comments)
                continue;
            const std::string key = nested_key(f, t);
            const std::string inner = format.mark;
            const auto line_of = [&](const std::string& text) {
                return unescaped(place.before) + inner + text + inner + unescaped(place.after);
            };
            // The format's mark closes a quote of the same mark: no text is taken, none is the
            // default.
            const bool closes = place.name && place.mark == inner;
            Json::Value p = text_parameter(static_cast<int>(40 + 10 * f + t), key.c_str(), "", closes ? "" : "A");
            p["custom_value_formatting"] = format.format;
            cycle["params"].append(p);
            const std::string entry = std::string(place.before) + "[{" + key + "}]" + place.after;
            cycle["manualEntries"].append(line("entry", entry.c_str()));
            if (closes) {
                const std::string reason = "would split its NC block: its value format " + held(format.format) +
                                           " writes \"" + inner + "\", which would close the quoted text its "
                                           "template writes it in";
                cases.push_back({key, place.fitting, "", reason, line_of(place.fitting)});
                cases.push_back({key, "A" + inner + "B", "", reason, line_of("A" + inner + "B")});
                continue;
            }
            cases.push_back({key, place.fitting, line_of(place.fitting), "", ""});
            if (place.name) {
                const std::string reason = "would split its NC block: " + std::string(place.name) +
                                           " it takes no line breaks or \"" + place.mark + "\"";
                cases.push_back({key, "A" + inner + "B", line_of("A" + inner + "B"), "", ""});
                for (const std::string& outer : place.tried)
                    cases.push_back({key, "A" + outer + "B", "", reason, line_of("A" + outer + "B")});
                if (place.comment)
                    cases.push_back({key, "A) G0 B90. (", "", reason, line_of("A) G0 B90. (")});
                continue;
            }
            const std::string reason =
                "would split its NC block: inside the delimiters of its value format it takes no line breaks or \"" +
                inner + "\"";
            cases.push_back({key, "A" + inner + "B", "", reason, line_of("A" + inner + "B")});
            std::vector<std::string> posting = place.tried;
            if (!comment_opening.empty())
                posting.push_back(comment_opening);
            for (const std::string& outer : posting)
                if (outer != inner)
                    cases.push_back({key, "A" + outer + "B", line_of("A" + outer + "B"), "", ""});
        }
    for (std::size_t f = 0; f < std::size(literal_formats); ++f) {
        const std::string key = "l" + std::to_string(f);
        const std::string format = literal_formats[f];
        const auto line_of = [&](const std::string& text) {
            return " S" + format.substr(0, format.find("%s")) + text + format.substr(format.find("%s") + 2) + "\n";
        };
        Json::Value p = text_parameter(static_cast<int>(70 + f), key.c_str(), "", "A");
        p["custom_value_formatting"] = format;
        cycle["params"].append(p);
        cycle["manualEntries"].append(line("entry", ("S[{" + key + "}]").c_str()));
        for (const char* word : {"A", "1.5"})
            cases.push_back({key, word, line_of(word), "", ""});
        for (const char* splitting : {"1) G0 B90. (", "1 M30"})
            cases.push_back({key, splitting, "", "would split its NC block", line_of(splitting)});
    }
    return cases;
}

// The copies of `operation`, its cycle `cut` holding the cases' values: one for all the cases
// that post (each of its own parameter), then one for each refused case; the expected standard
// error of the post.
std::string copy_for_cases(Json::Value& document, int operation, const std::string& cut, const Json::Value& data,
                           const std::vector<nested_case>& cases, const std::string& cycle_name, int first_id)
{
    const std::string name = stored_operations::operation_name(document, operation);
    std::string expected_err;
    int id = first_id;
    const auto copy_holding = [&](const std::vector<const nested_case*>& held_cases) {
        document_edits::copy_operation(document, operation, id);
        Json::Value changed = data;
        for (const nested_case* c : held_cases) {
            changed[cut]["parameters"][c->key]["value"] = c->value;
            changed[cut]["parameters"][c->key]["enabled"] = true;
        }
        stored_operations::replace(document, id, stored_operations::written(changed) + "\n");
        ++id;
    };
    // The texts that post in as few copies as hold each parameter's once.
    std::vector<std::vector<const nested_case*>> posting;
    for (const nested_case& c : cases) {
        if (c.posted.empty())
            continue;
        const auto free = std::find_if(posting.begin(), posting.end(), [&](const auto& copy) {
            return std::none_of(copy.begin(), copy.end(), [&](const nested_case* held) { return held->key == c.key; });
        });
        if (free == posting.end())
            posting.push_back({&c});
        else
            free->push_back(&c);
    }
    for (const auto& copy : posting)
        copy_holding(copy);
    for (const nested_case& c : cases)
        if (c.posted.empty()) {
            expected_err += "Torvane Probing: The cycle '" + cycle_name + "' of the operation '" + name +
                            "' writes no NC: the stored value " + held(c.value) + " of the parameter '" + c.key +
                            "' " + c.reason + "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) +
                            ", Misc 1 writes no NC\n";
            copy_holding({&c});
        }
    return expected_err;
}

void expect_posted(const host_run::host_output& result, const std::vector<nested_case>& cases)
{
    for (const nested_case& c : cases)
        if (!c.posted.empty()) {
            SCOPED_TRACE(c.key + " " + held(c.value));
            EXPECT_NE(result.out.find(c.posted), std::string::npos) << result.out;
        }
    // No refused value is anywhere in the program (nor, where the value posts elsewhere, its line).
    for (const nested_case& c : cases)
        if (c.posted.empty()) {
            EXPECT_EQ(result.out.find(c.absent), std::string::npos) << c.absent;
        }
}

TEST_F(CustomStringPlaces, AValueFormatsDelimitersInsideATemplatesPlaceRefuseTheMarksOfBoth)
{
    std::vector<nested_case> cases;
    {
        SCOPED_TRACE("shop_control");
        const fs::path place = folder / "custom";
        fs::create_directories(place / "shared");
        Json::Value document = document_edits::scratch_example(example, place);
        shop_control_definition::write_user_definition(place / "shared", [&](Json::Value& definition) {
            definition["cycles"][0]["manualEntries"] = Json::Value(Json::arrayValue);
            cases = nest_places(definition["cycles"][0], true);
        });
        const Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(operation));
        const std::string expected_err = copy_for_cases(document, operation, "1", data, cases, "Point Check", 3);
        document_edits::remove_operation(document, operation);
        document_edits::save(document, place / example);
        const host_run::host_output result = host_run::post_document(place / example, "", folder, place / "shared");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, expected_err);
        expect_posted(result, cases);
    }
    struct control_row {
        const char* example;
        bool parenthesis_comments;
        const char* comment_opening = "";  // a comment's opening other than "(", which lists refuse
    };
    const control_row controls[] = {{"renishaw_alignment.json", true}, {"okuma_osp.json", true},
                                    {"kinetic_control_web_point.json", true}, {"siemens_point.json", false},
                                    {"heidenhain_rotation.json", false}, {"makino_bore_web.json", true},
                                    {"millplus_datum_inspection.json", false}, {"roeders_rms6.json", false, "//"},
                                    {"marposs_fanuc_lathe.json", true}, {"blum_fanuc.json", true},
                                    {"dmg_mori_fanuc.json", true}, {"dmg_mori_heidenhain.json", false},
                                    {"renishaw_lathe_siemens_hmi.json", false}, {"gauge_cell_cycles_point.json", true},
                                    {"toolpath_cells_toolpath.json", true}, {"renishaw_fanuc_lathe.json", true}};
    // The rows hold every control a bundled example posts for (the custom control as itself).
    const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
    std::set<std::string> posted_for, in_rows = {"shop_control"};
    // The post file a document's machine group names, read off its text: "post_file": "…".
    const auto post_file = [](const fs::path& file) {
        const std::string text = host_run::slurp(file);
        const std::size_t key = text.find("\"post_file\"");
        const std::size_t open = key == std::string::npos ? key : text.find('"', key + 11);
        return open == std::string::npos ? std::string() : text.substr(open + 1, text.find('"', open + 1) - open - 1);
    };
    for (const fs::directory_entry& file : fs::directory_iterator(examples))
        if (file.path().extension() == ".json")
            if (const std::string control = document_edits::post_control(post_file(file.path()), examples); !control.empty())
                posted_for.insert(control);
    for (const control_row& row : controls)
        in_rows.insert(document_edits::post_control(post_file(examples / row.example), examples));
    EXPECT_EQ(in_rows, posted_for);
    for (const control_row& row : controls) {
        SCOPED_TRACE(row.example);
        const fs::path place = folder / row.example;
        fs::create_directories(place / "shared");
        Json::Value document = document_edits::scratch_example(row.example, place);
        const std::string control = document_edits::post_control(document["groups"][0]["machine"]["post_file"].asString(), place);
        shop_control_definition::write_kit_extension(place, place / "shared", document, control, "", "", "");
        const fs::path kit = place / "shared" / "custom_cycles" / "custom_extensions" / "kit" / "extension_config.json";
        Json::Value definition = host_run::read_json(kit);
        definition["cycles"][0]["manualEntries"] = Json::Value(Json::arrayValue);
        cases = nest_places(definition["cycles"][0], row.parenthesis_comments, row.comment_opening);
        std::ofstream(kit, std::ios::binary) << definition.toStyledString();

        const auto [first, text] = *stored_operations::texts(document).begin();
        Json::Value data = stored_operations::parsed(text);
        const std::string cut = data.getMemberNames().front();
        // The Kit Check alone: the operation's other cycles are not posted.
        for (const std::string& other : data.getMemberNames())
            if (other != cut && !other.empty() &&
                std::all_of(other.begin(), other.end(), [](char c) { return c >= '0' && c <= '9'; }))
                data.removeMember(other);
        shop_control_definition::make_kit_check(data[cut]);
        const std::string expected_err = copy_for_cases(document, first, cut, data, cases, "Kit Check", 90);
        // The example's own probing operations are not posted.
        for (const auto& [id, stored] : stored_operations::texts(document))
            if (id < 90)
                document_edits::remove_operation(document, id);
        const fs::path doc = place / "places.json";
        document_edits::save(document, doc);
        const host_run::host_output result = host_run::post_document(doc, "", folder, place / "shared");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, expected_err);
        expect_posted(result, cases);
    }
}

}  // namespace custom_string_places_test
