// torvane-host post on scratch copies of the bundled examples with one text the cycle writes as a
// word of its NC block changed in its stored data (the parameter switched on): the Renishaw
// If/Then variable (a variable of its control, on a Fanuc and on a Milltronics control) and
// custom tool number, and the Renishaw lathe tool update type (bare words). A text of its rule
// posts in its block; any other (a blank, a line break, ";", a comment delimiter, a second word,
// a number where a variable belongs, only blanks) refuses its cycle by name, and the program is
// the one the document gives without that cycle. An empty If/Then variable switched on is not set:
// the branch tests the macro's own variable, as delivered. Switched off, the text is not written
// and refuses nothing.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace stored_word_test {

namespace fs = std::filesystem;

struct word_row {
    const char* example;
    const char* cut;  // the cycle's member in its operation's stored data
    const char* misc;
    const char* key;
    const char* cycle;  // the cycle's name in the refusal
    const char* control;  // the control the copy's post names instead of its own; null: its own
    const char* valid;
    const char* posted;  // the text of the program that the valid one writes
    std::vector<std::string> refused;
    const char* reason;
    std::vector<std::string> unset;  // texts switched on that post the program as delivered
};

const char* const fanuc_variable = "is not a variable of its control (# followed by a whole number, such as #600)";
const char* const split = "would split its NC block";

const word_row rows[] = {
    {"probing_mill.json", "2", "2", "custom_if_then_variable", "Diameter Inside 4-Points (O9814)", nullptr, "#150",
     "\nN14 IF [#150 GT 0.05] GOTO 9001\nN15 IF [#150 LT -0.05] GOTO 9002\n",
     {"#150) M30 (", "#150 M30", "#150\nM30", "#150;", "#150~", "(#150", "abc", "150", "P150", "   "},
     fanuc_variable, {""}},
    {"probing_mill.json", "2", "2", "custom_if_then_variable", "Diameter Inside 4-Points (O9814)",
     "milltronics_renishaw", "P150", "\nN14 IF [P150 GT 0.05] GOTO 9001\n",
     {"P150) M30 (", "P150 M30", "150", "VS150"},
     "is not a variable of its control (# or P followed by a whole number, such as #600)", {""}},
    {"probing_mill.json", "2", "2", "custom_tool_number", "Diameter Inside 4-Points (O9814)", nullptr, "T#150",
     "\nN10 G65 P9814 D20. T#150\n",
     {"T#150) M30 (", "T1 M30", "T1\nM30", "T1;M30", "(T1", "T1)", "T1~", "   "}, split, {}},
    {"renishaw_lathe_fanuc.json", "2", "2", "tool_update_type", "Diameter Outside 4-points (O9614)", nullptr, "J1",
     "\nN17 G65 P9614 D30. X-6. R2. S1. J1\n", {"1 M30", "(1", "1)", "1;", "1\nM30", "  "}, split, {}},
};

std::string held(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + escaped + "\"";
}

std::string refusal(const std::string& cycle, const std::string& operation, const std::string& reason, int id,
                    const std::string& misc)
{
    return "Torvane Probing: The cycle '" + cycle + "' of the operation '" + operation + "' writes no NC: " + reason +
           "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc " + misc + " writes no NC\n";
}

class StoredWord : public host_run::folder_test, public ::testing::WithParamInterface<word_row> {
protected:
    // The row's example, its post naming the row's control where it names one.
    Json::Value scratch() const
    {
        const word_row& row = GetParam();
        Json::Value document = document_edits::scratch_example(row.example, folder);
        if (row.control)
            document_edits::rename_post_control(document, folder, "fanuc_renishaw", row.control);
        return document;
    }
    // The operation whose stored data holds the row's cycle.
    int operation_of(const Json::Value& document) const
    {
        for (const auto& [id, text] : stored_operations::texts(document))
            if (stored_operations::parsed(text)[GetParam().cut].isMember("id"))
                return id;
        ADD_FAILURE() << "no operation holds the cycle " << GetParam().cut;
        return 0;
    }
    host_run::host_output post(const Json::Value& document) const
    {
        const word_row& row = GetParam();
        std::ofstream(folder / row.example, std::ios::binary) << document.toStyledString();
        fs::create_directories(folder / "shared");
        return host_run::post_document(folder / row.example, "", folder, folder / "shared");
    }
    // The example with the row's cycle changed by `change` (null: left out of its operation).
    Json::Value changed(const std::function<void(Json::Value& cycle)>& change) const
    {
        Json::Value document = scratch();
        const int operation = operation_of(document);
        Json::Value data = stored_operations::parsed(stored_operations::texts(document)[operation]);
        if (change)
            change(data[GetParam().cut]);
        else
            data.removeMember(GetParam().cut);
        stored_operations::replace(document, operation, stored_operations::written(data) + "\n");
        return document;
    }
    Json::Value with_text(const std::string& text, bool enabled = true) const
    {
        return changed([&](Json::Value& cycle) {
            Json::Value& entry = cycle["parameters"][GetParam().key];
            entry["value"] = text;
            entry["enabled"] = enabled;
        });
    }
};

TEST_P(StoredWord, AWordOfItsRulePostsAndAnyOtherRefusesItsCycleByName)
{
    const word_row& row = GetParam();
    SCOPED_TRACE(std::string(row.key) + " " + (row.control ? row.control : row.example));
    const Json::Value delivered = scratch();
    const int operation = operation_of(delivered);
    const std::string name = stored_operations::operation_name(delivered, operation);
    const host_run::host_output as_delivered = post(delivered);
    ASSERT_EQ(as_delivered.exit_code, 0) << as_delivered.err;

    const host_run::host_output valid = post(with_text(row.valid));
    EXPECT_EQ(valid.exit_code, 0);
    EXPECT_EQ(valid.err, "");
    EXPECT_NE(valid.out.find(row.posted), std::string::npos) << valid.out;
    for (const std::string& text : row.unset) {
        SCOPED_TRACE(held(text));
        const host_run::host_output result = post(with_text(text));
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, as_delivered.out);
    }

    const host_run::host_output without = post(changed(nullptr));
    ASSERT_EQ(without.exit_code, 0) << without.err;
    for (const std::string& text : row.refused) {
        SCOPED_TRACE(held(text));
        const host_run::host_output result = post(with_text(text));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, refusal(row.cycle, name,
                                      "the stored value " + held(text) + " of the parameter '" + row.key + "' " +
                                          row.reason,
                                      operation, row.misc));
        EXPECT_EQ(result.out, without.out);
        // Switched off, it is not written.
        const host_run::host_output off = post(with_text(text, false));
        EXPECT_EQ(off.exit_code, 0);
        EXPECT_EQ(off.err, "");
        EXPECT_EQ(off.out, as_delivered.out);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, StoredWord, ::testing::ValuesIn(rows));

// The user's cycle defaults give the words too: one not of its rule is named once and not taken;
// the cycle whose stored data gives its own word posts, one whose stored data leaves it out
// would post with the refused default and is refused (examples/probing_mill.json's Renishaw
// diameter, cut 2).
class DefaultWord : public host_run::folder_test {};

TEST_F(DefaultWord, ADefaultWordNotOfItsRuleIsNamedAndNotTaken)
{
    const Json::Value delivered = document_edits::scratch_example("probing_mill.json", folder);
    const auto post = [&](const Json::Value& document) {
        std::ofstream(folder / "probing_mill.json", std::ios::binary) << document.toStyledString();
        return host_run::post_document(folder / "probing_mill.json", "", folder, folder / "shared");
    };
    fs::create_directories(folder / "shared");
    const host_run::host_output sound = post(delivered);
    ASSERT_EQ(sound.exit_code, 0);
    const fs::path defaults = folder / "shared" / "defaults" / "fanuc.json";
    fs::create_directories(defaults.parent_path());
    std::ofstream(defaults, std::ios::binary) << R"({"cycles": {"renishaw_diameter_inside_inspection": {"parameters": )"
                                                 R"({"custom_tool_number": {"value": "T1 M30", "enabled": true}}}}})";
    const std::string reason =
        "the default value \"T1 M30\" of the parameter 'custom_tool_number' would split its NC block";
    const std::string box = "Torvane Probing: The cycle defaults of 'renishaw_diameter_inside_inspection' in " +
                            defaults.string() + " are not taken: " + reason + "\n";
    const host_run::host_output stored = post(delivered);
    EXPECT_EQ(stored.exit_code, 0);
    EXPECT_EQ(stored.err, box);
    EXPECT_EQ(stored.out, sound.out);

    Json::Value older = delivered;
    Json::Value data = stored_operations::parsed(stored_operations::texts(older).at(2));
    data["2"]["parameters"].removeMember("custom_tool_number");
    stored_operations::replace(older, 2, stored_operations::written(data) + "\n");
    const host_run::host_output without = post(older);
    EXPECT_EQ(without.exit_code, 1);
    EXPECT_EQ(without.err, box + refusal("Diameter Inside 4-Points (O9814)",
                                         stored_operations::operation_name(delivered, 2), reason, 2, "2"));
}

// A text stored as a JSON number posts the number's own text, as the text would: the Siemens
// correction tool name of examples/siemens_hole.json's inspection (cut 2), written quoted.
class StoredNumberText : public host_run::folder_test {};

TEST_F(StoredNumberText, ANumberStoredForAQuotedTextPostsItsOwnText)
{
    const Json::Value delivered = document_edits::scratch_example("siemens_hole.json", folder);
    const auto post_name = [&](const Json::Value& name) {
        Json::Value document = delivered;
        Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(1));
        data["2"]["parameters"]["correction_tool_name"]["value"] = name;
        stored_operations::replace(document, 1, stored_operations::written(data) + "\n");
        std::ofstream(folder / "siemens_hole.json", std::ios::binary) << document.toStyledString();
        fs::create_directories(folder / "shared");
        return host_run::post_document(folder / "siemens_hole.json", "", folder, folder / "shared");
    };
    const host_run::host_output named = post_name("CUTTER");
    ASSERT_EQ(named.exit_code, 0) << named.err;
    const std::size_t at = named.out.find("\"CUTTER\"");
    ASSERT_NE(at, std::string::npos) << named.out;
    for (const auto& [number, text] : {std::pair{Json::Value(5.5), "5.5"}, std::pair{Json::Value(12.0), "12"},
                                       std::pair{Json::Value(7), "7"}}) {
        const host_run::host_output result = post_name(number);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        std::string expected = named.out;
        expected.replace(at, std::string("\"CUTTER\"").size(), "\"" + std::string(text) + "\"");
        EXPECT_EQ(result.out, expected) << text;
    }
}

}  // namespace stored_word_test
