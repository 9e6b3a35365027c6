// The Heidenhain Q305 ";NO IN TABLE", a text the TCH PROBE block writes bare: every one-word text
// posts as it stands ("P12", "12A"), and a text that would split its block (a blank, a line
// break, ";" that starts the line's comment, "~" that ends the line) is refused where it is
// typed (a box, the field back to the value it had) and by name where it is stored, in current
// and in old documents (the cycle writes no NC, the rest of the program posts); a number stored
// for it posts its own text.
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
#include <string>
#include <vector>

namespace bare_text_parameter_test {

namespace fs = std::filesystem;

// The texts that would split the block, and the one-word texts that post.
const std::vector<std::string> splitting = {"1\nM30", "1;M30", "1 M30", "1~", "1\tM30", " "};
const std::vector<std::string> words = {"P12", "12A", "12", "T-1"};

std::string held(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return "\"" + escaped + "\"";
}

// The Q305 line of a text, as the block writer pads it; `last` in its block, without "~".
std::string q305_line(const std::string& text, bool last = false)
{
    return " Q305  =" + std::string(text.size() < 10 ? 10 - text.size() : 0, ' ') + " " + text + " ;NO IN TABLE" +
           (last ? "\n" : " ~\n");
}

std::string refusal(const std::string& cycle, const std::string& operation, const std::string& stored, int id,
                    const std::string& cut)
{
    return "Torvane Probing: The cycle '" + cycle + "' of the operation '" + operation +
           "' writes no NC: the stored value " + held(stored) +
           " of the parameter 'Q305' would split its NC block\ntorvane-host: the call mode 1, OP_Id " +
           std::to_string(id) + ", Misc " + cut + " writes no NC\n";
}

class BareTextParameter : public host_run::folder_test {
protected:
    host_run::host_output post(const std::string& example, const Json::Value& document) const
    {
        std::ofstream(folder / example, std::ios::binary) << document.toStyledString();
        fs::create_directories(folder / "shared");
        return host_run::post_document(folder / example, "", folder, folder / "shared");
    }
};

// examples/heidenhain_rotation.json: its TCH PROBE 400 (cut 1) ends with Q305, empty (written 0).
TEST_F(BareTextParameter, AStoredTextThatWouldSplitTheBlockRefusesItsCycleAndAWordPosts)
{
    const std::string example = "heidenhain_rotation.json";
    const Json::Value delivered = document_edits::scratch_example(example, folder);
    const std::string stored_text = stored_operations::texts(delivered).at(1);
    const auto with = [&](const std::function<void(Json::Value&)>& change) {
        Json::Value document = delivered;
        Json::Value data = stored_operations::parsed(stored_text);
        change(data);
        stored_operations::replace(document, 1, stored_operations::written(data) + "\n");
        return document;
    };
    const host_run::host_output as_delivered = post(example, delivered);
    ASSERT_EQ(as_delivered.exit_code, 0);
    const std::string delivered_line = q305_line("0", true);
    ASSERT_NE(as_delivered.out.find(delivered_line), std::string::npos) << as_delivered.out;
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        const host_run::host_output result =
            post(example, with([&](Json::Value& data) { data["1"]["parameters"]["Q305"]["value"] = word; }));
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        std::string expected = as_delivered.out;
        expected.replace(expected.find(delivered_line), delivered_line.size(), q305_line(word, true));
        EXPECT_EQ(result.out, expected);
    }
    const host_run::host_output without = post(example, with([](Json::Value& data) { data.removeMember("1"); }));
    ASSERT_EQ(without.exit_code, 0);
    const std::string operation = stored_operations::operation_name(delivered, 1);
    for (const std::string& text : splitting) {
        SCOPED_TRACE(held(text));
        const host_run::host_output result =
            post(example, with([&](Json::Value& data) { data["1"]["parameters"]["Q305"]["value"] = text; }));
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, refusal("TCH PROBE 400 BASIC ROTATION", operation, text, 1, "1"));
        EXPECT_EQ(result.out, without.out);
    }
}

// examples/legacy_heidenhain.json: its old TCH PROBE 412 holds Q305 {"Value": "1"}.
TEST_F(BareTextParameter, AnOldTextThatWouldSplitTheBlockRefusesItsCycle)
{
    legacy_documents::old_operation old = legacy_documents::read_example();
    const int id = old.id;
    std::vector<std::string>& texts = old.texts;
    ASSERT_EQ(texts.size(), 2u);
    const std::string q305 = R"({"Value": "1"})";
    ASSERT_NE(texts[0].find(q305), std::string::npos) << texts[0];
    const auto post_old = [&](const std::vector<std::string>& files) {
        return legacy_documents::post_with(id, files, folder);
    };
    const host_run::host_output without = post_old({texts[1]});
    ASSERT_EQ(without.exit_code, 0) << without.err;
    for (const std::string& text : {std::string("1\nM30"), std::string("1;M30")}) {
        SCOPED_TRACE(held(text));
        std::string changed = texts[0];
        changed.replace(changed.find(q305), q305.size(), "{\"Value\": " + held(text) + "}");
        const host_run::host_output result = post_old({changed, texts[1]});
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err,
                  refusal("TCH PROBE 412 DATUM INSIDE CIRCLE", "TCH PROBE 412 DATUM INSIDE CIRCLE", text, id, "1"));
        EXPECT_EQ(result.out, without.out);
    }
}

// A text stored as a JSON number posts the number's own text, as the text would: its line and
// the table number of the datum records that its trailing digits give (examples/heidenhain_datum.json:
// its TCH PROBE 412, cut 1, holds Q305 "1"); an old document's number converts the same.
TEST_F(BareTextParameter, ANumberStoredForTheTextPostsItsOwnText)
{
    const std::string example = "heidenhain_datum.json";
    const Json::Value delivered = document_edits::scratch_example(example, folder);
    const std::string stored_text = stored_operations::texts(delivered).at(1);
    const auto post_records = [&](const Json::Value& number, const std::string& options) {
        Json::Value document = delivered;
        Json::Value data = stored_operations::parsed(stored_text);
        data["1"]["parameters"]["Q305"]["value"] = number;
        stored_operations::replace(document, 1, stored_operations::written(data) + "\n");
        std::ofstream(folder / example, std::ios::binary) << document.toStyledString();
        fs::create_directories(folder / "shared");
        return host_run::post_document(folder / example, options, folder, folder / "shared");
    };
    const std::string records = "9500 output_set_datum_updated\n1\n9504 output_set_work_offset_updated\n1\n";
    const host_run::host_output as_delivered = post_records("1", "");
    const host_run::host_output delivered_records = post_records("1", "--records");
    ASSERT_NE(as_delivered.out.find(q305_line("1")), std::string::npos) << as_delivered.out;
    ASSERT_NE(delivered_records.out.find(records), std::string::npos);
    const struct {
        Json::Value number;
        std::string text;
        std::string table;
    } cases[] = {{3.0, "3", "3"}, {12.5, "12.5", "5"}, {7, "7", "7"}, {0.25, "0.25", "25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const host_run::host_output text = post_records(c.number, "");
        EXPECT_EQ(text.exit_code, 0);
        EXPECT_EQ(text.err, "");
        std::string expected = as_delivered.out;
        expected.replace(expected.find(q305_line("1")), q305_line("1").size(), q305_line(c.text));
        EXPECT_EQ(text.out, expected);
        const host_run::host_output with_records = post_records(c.number, "--records");
        EXPECT_NE(with_records.out.find("9500 output_set_datum_updated\n" + c.table +
                                        "\n9504 output_set_work_offset_updated\n" + c.table + "\n"),
                  std::string::npos);
    }

    legacy_documents::old_operation old = legacy_documents::read_example();
    std::string& texts = old.texts[0];
    const std::string q305 = R"({"Value": "1"})";
    ASSERT_NE(texts.find(q305), std::string::npos) << texts;
    const host_run::host_output old_text = legacy_documents::post_with(old.id, old.texts, folder);
    ASSERT_EQ(old_text.exit_code, 0) << old_text.err;
    for (const auto& [number, text] : {std::pair{"3.0", "3"}, std::pair{"12.5", "12.5"}}) {
        std::vector<std::string> changed = old.texts;
        changed[0].replace(changed[0].find(q305), q305.size(), std::string("{\"Value\": ") + number + "}");
        const host_run::host_output result = legacy_documents::post_with(old.id, changed, folder);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.err, "");
        std::string expected = old_text.out;
        expected.replace(expected.find(q305_line("1")), q305_line("1").size(), q305_line(text));
        EXPECT_EQ(result.out, expected) << number;
    }
}

// A new TCH PROBE 412 on the hole command example's panel: its Q305 (row 9, input 11009) typed.
TEST_F(BareTextParameter, ATypedTextThatWouldSplitTheBlockIsRefusedWithABox)
{
    const auto run = [&](const std::vector<std::string>& typed, std::string& posted) {
        const fs::path place = folder / "run";
        fs::remove_all(place);
        fs::create_directories(place / "user" / "Mill" / "NCI");
        fs::create_directories(place / "shared");
        Json::Value document = document_edits::scratch_example("heidenhain_hole_command.json", place);
        document["host"]["user_folder"] = (place / "user").string() + "/";
        Json::Value steps(Json::arrayValue);
        steps.append(script_steps::menu_choice("TCH PROBE 412 DATUM INSIDE CIRCLE", {"Workpiece Datum"}));
        // The example's steps from the Cycle tab on: the bore picked, Q260 and Q320 typed.
        const Json::Value& script = document["script"];
        for (Json::ArrayIndex i = 1; i + 1 < script.size(); ++i)
            steps.append(script[i]);
        for (const std::string& text : typed) {
            steps.append(script_steps::on_control("click", 11009));
            steps.append(script_steps::on_control("type", 11009, text.c_str()));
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
        posted = host_run::post_document(saved, "", folder, place / "shared").out;
        return ran;
    };
    std::string word;
    const host_run::host_output typed_word = run({"P12"}, word);
    ASSERT_EQ(typed_word.exit_code, 0) << typed_word.err;
    EXPECT_EQ(typed_word.err, "");
    EXPECT_NE(word.find(q305_line("P12")), std::string::npos) << word;

    // Typed after P12, each refused with a box; P12 stays.
    const std::vector<std::string> refused = {"1;M30", "1 M30", "1~", " "};
    std::vector<std::string> typed = {"P12"};
    typed.insert(typed.end(), refused.begin(), refused.end());
    std::string posted;
    const host_run::host_output result = run(typed, posted);
    EXPECT_EQ(result.exit_code, 0);
    std::string boxes;
    for (const std::string& text : refused)
        boxes += "Torvane Probing: The value \"" + text +
                 "\" of Q305 is not taken: it is written bare into the NC block, so it takes one word without "
                 "blanks, line breaks, \";\" or \"~\".\n";
    EXPECT_EQ(result.err, boxes);
    EXPECT_EQ(posted, word);
}

}  // namespace bare_text_parameter_test
