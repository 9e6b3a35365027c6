// torvane-host post of a scratch copy of examples/shop_control_point.json over a user definition
// of its control (the delivered "shop_control" copied into the shared folder and changed): a
// "string" parameter of the Point Check cycle filled into its block by "K[{tname}]" posts a word
// as it stands, and refuses its cycle by name for a text that would split the block, whether
// the text is stored, the definition's default or one of its drop-down options; a variable
// prefix that makes no variable refuses the cycle that takes a variable from it.
#include "document_edits.h"
#include "host_run.h"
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

namespace custom_word_test {

namespace fs = std::filesystem;

const char* const example = "shop_control_point.json";
const int operation = 2;  // the probing operation; its Point Check is cut 1

std::string held(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + escaped + "\"";
}

// The Point Check cycle's "string" parameter, or a drop-down of texts with `options`.
Json::Value text_parameter(const std::string& default_value, const std::vector<std::string>& options = {})
{
    Json::Value p = shop_control_definition::parameter_entry(20, "tname", "string", "K[{tname}]", default_value);
    p["comment"] = "Tool name";
    if (!options.empty())
        p["valueType"] = "dropdown";
    for (std::size_t i = 0; i < options.size(); ++i) {
        Json::Value option(Json::objectValue);
        option["num_id"] = static_cast<int>(i + 1);
        option["name"] = options[i];
        option["value"] = options[i];
        option["linked_value_options"] = Json::Value(Json::arrayValue);
        p["options"].append(option);
    }
    return p;
}

class CustomWord : public host_run::folder_test {
protected:
    void SetUp() override
    {
        folder_test::SetUp();
        delivered = document_edits::scratch_example(example, folder);
        const fs::path source = fs::path(torvane_test::source_dir()) / "data/content/custom_cycles/custom_controls/shop_control";
        definition_folder = folder / "shared/custom_cycles/custom_controls/shop_control";
        fs::create_directories(definition_folder);
        fs::copy(source, definition_folder, fs::copy_options::recursive);
        definition = host_run::read_json(definition_folder / "control_config.json");
    }

    // The user definition changed by `change`, then the example with its Point Check changed by
    // `stored` (nothing: as delivered), posted.
    host_run::host_output post(const std::function<void(Json::Value&)>& change,
                               const std::function<void(Json::Value&)>& stored = nullptr) const
    {
        Json::Value changed = definition;
        if (change)
            change(changed);
        std::ofstream(definition_folder / "control_config.json", std::ios::binary) << changed.toStyledString();
        Json::Value document = delivered;
        if (stored) {
            Json::Value data = stored_operations::parsed(stored_operations::texts(document).at(operation));
            stored(data["1"]);
            stored_operations::replace(document, operation, stored_operations::written(data) + "\n");
        }
        std::ofstream(folder / example, std::ios::binary) << document.toStyledString();
        return host_run::post_document(folder / example, "", folder, folder / "shared");
    }
    static std::function<void(Json::Value&)> with_parameter(const Json::Value& parameter)
    {
        return [parameter](Json::Value& d) { d["cycles"][0]["params"].append(parameter); };
    }
    static std::function<void(Json::Value&)> storing(const std::string& text)
    {
        return [text](Json::Value& cycle) {
            cycle["parameters"]["tname"]["value"] = text;
            cycle["parameters"]["tname"]["enabled"] = true;
        };
    }
    std::string refusal(const std::string& reason) const
    {
        return "Torvane Probing: The cycle 'Point Check' of the operation '" +
               stored_operations::operation_name(delivered, operation) + "' writes no NC: " + reason +
               "\ntorvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n";
    }
    // The program without the Point Check.
    std::string without() const
    {
        const host_run::host_output result = post(nullptr, [](Json::Value& cycle) {
            cycle["parameters"]["x1_axis"]["value"] = Json::Value(Json::arrayValue);
        });
        EXPECT_EQ(result.exit_code, 1);
        return result.out;
    }

    Json::Value delivered;
    Json::Value definition;
    fs::path definition_folder;
};

const std::vector<std::string> splitting = {"T1 M30", "(T1", "T1)", "T1;M30", "T1\nM30", "T1~", "   "};

TEST_F(CustomWord, AStringParameterPostsOneWordAndRefusesAnyOtherByName)
{
    const std::string call = "N4 G65 P9811 X60. Y15. Z-5. A3 D-1 S2. H20. R0.1 T0";
    const host_run::host_output plain = post(nullptr);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    ASSERT_NE(plain.out.find(call + " (POINT CHECK)\n"), std::string::npos) << plain.out;
    const auto posted_with = [&](const std::string& word) {
        std::string expected = plain.out;
        expected.replace(expected.find(call), call.size(), call + " K" + word);
        return expected;
    };

    // The definition's default, then a stored word.
    const host_run::host_output by_default = post(with_parameter(text_parameter("T1")));
    EXPECT_EQ(by_default.exit_code, 0);
    EXPECT_EQ(by_default.err, "");
    EXPECT_EQ(by_default.out, posted_with("T1"));
    const host_run::host_output stored = post(with_parameter(text_parameter("T1")), storing("T5"));
    EXPECT_EQ(stored.exit_code, 0);
    EXPECT_EQ(stored.err, "");
    EXPECT_EQ(stored.out, posted_with("T5"));

    const std::string without_cycle = without();
    for (const std::string& text : splitting) {
        SCOPED_TRACE(held(text));
        const host_run::host_output stored_text = post(with_parameter(text_parameter("T1")), storing(text));
        EXPECT_EQ(stored_text.exit_code, 1);
        EXPECT_EQ(stored_text.err,
                  refusal("the stored value " + held(text) + " of the parameter 'tname' would split its NC block"));
        EXPECT_EQ(stored_text.out, without_cycle);
        const host_run::host_output defaulted = post(with_parameter(text_parameter(text)));
        EXPECT_EQ(defaulted.exit_code, 1);
        EXPECT_EQ(defaulted.err, refusal("the value " + held(text) + " of the parameter 'tname' would split its NC block"));
        EXPECT_EQ(defaulted.out, without_cycle);
        // A drop-down's option: the one its default names, and the one the stored data chose.
        const host_run::host_output option = post(with_parameter(text_parameter(text, {"T1", text})));
        EXPECT_EQ(option.exit_code, 1);
        EXPECT_EQ(option.err, refusal("the value " + held(text) + " of the parameter 'tname' would split its NC block"));
        EXPECT_EQ(option.out, without_cycle);
        const host_run::host_output chosen = post(with_parameter(text_parameter("T1", {"T1", text})), storing(text));
        EXPECT_EQ(chosen.exit_code, 1);
        EXPECT_EQ(chosen.err,
                  refusal("the stored value " + held(text) + " of the parameter 'tname' would split its NC block"));
        EXPECT_EQ(chosen.out, without_cycle);
    }
    const host_run::host_output word_option = post(with_parameter(text_parameter("T1", {"T1", "T2"})), storing("T2"));
    EXPECT_EQ(word_option.exit_code, 0);
    EXPECT_EQ(word_option.out, posted_with("T2"));
}

// The control's prefix makes the variables of its results: "#1 M30 (" makes none, so the cycle
// whose result is ticked (its stored "#700", or an empty one the pool would fill) writes no NC.
TEST_F(CustomWord, AVariablePrefixThatMakesNoVariableRefusesTheCycleThatTakesOne)
{
    const auto prefixed = [](const std::string& prefix) {
        return [prefix](Json::Value& d) { d["variable"]["prefix"] = prefix; };
    };
    const host_run::host_output plain = post(prefixed("#"));
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    const std::string without_cycle = without();
    const std::string form =
        "its variable prefix \"#1 M30 (\" makes no variable: a prefix takes no blanks, line breaks, \";\", \"~\", "
        "\"(\" or \")\"";
    const host_run::host_output stored = post(prefixed("#1 M30 ("));
    EXPECT_EQ(stored.exit_code, 1);
    EXPECT_EQ(stored.err, refusal("the stored variable \"#700\" of the result 'z_actual' is not a variable of its "
                                  "control (" + form + ")"));
    EXPECT_EQ(stored.out, without_cycle);
    const host_run::host_output pooled = post(prefixed("#1 M30 ("), [](Json::Value& cycle) {
        cycle["meas_result"]["variables"]["z_actual"] = "";
    });
    EXPECT_EQ(pooled.exit_code, 1);
    EXPECT_EQ(pooled.err, refusal("the result 'z_actual' takes its variable from its control, and " + form));
    EXPECT_EQ(pooled.out, without_cycle);
    // Unticked, no variable is made.
    const host_run::host_output unticked = post(prefixed("#1 M30 ("), [](Json::Value& cycle) {
        cycle["meas_result"].removeMember("variables");
    });
    EXPECT_EQ(unticked.exit_code, 0);
    EXPECT_EQ(unticked.err, "");
    EXPECT_EQ(unticked.out.find("#1 M30"), std::string::npos);
    // Nor may a custom output's mapped placeholder take one from it.
    document_edits::add_to_probing_section(folder / "posts/Shop Control.pst", "",
                                           "<Log id=\"M\" use_sequence_number=\"no\"><Output><SubString>; M "
                                           "{mapped.z_actual}</SubString></Output></Log>");
    const auto mapped = [](Json::Value& cycle) {
        cycle["meas_result"].removeMember("variables");
        cycle["custom_log_ids"].append(Json::Value(Json::objectValue))["id"] = "M";
    };
    const host_run::host_output one_word = post(prefixed("#"), mapped);
    EXPECT_EQ(one_word.exit_code, 0);
    EXPECT_EQ(one_word.err, "");
    EXPECT_NE(one_word.out.find("\n; M #700\n"), std::string::npos) << one_word.out;
    const host_run::host_output unmade = post(prefixed("#1 M30 ("), mapped);
    EXPECT_EQ(unmade.exit_code, 1);
    EXPECT_EQ(unmade.err, refusal("the result 'z_actual' its custom output 'M' names takes its variable from its "
                                  "control, and " + form));
    EXPECT_EQ(unmade.out.find("#1 M30"), std::string::npos);
    // A prefix of one word is taken as it stands.
    const host_run::host_output other = post(prefixed("V"), [](Json::Value& cycle) {
        cycle["meas_result"]["variables"]["z_actual"] = "";
    });
    EXPECT_EQ(other.exit_code, 0);
    EXPECT_NE(other.out.find("(VAR z_actual = V700 \"Z actual\")"), std::string::npos) << other.out;
}

}  // namespace custom_word_test
