// torvane-host run of the bundled examples with one more typed step: a value a typed edit does
// not take (no number, or a number outside its range) is refused with a box, and the run leaves
// the document, its post and every file it writes byte for byte as the example alone does.
#include "host_run.h"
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

Json::Value refusal_parse(const fs::path& file)
{
    Json::Value value;
    EXPECT_TRUE(utility::read_json_file(file.wstring(), value)) << file;
    return value;
}

Json::Value type_step(int control, const std::string& text)
{
    Json::Value step(Json::objectValue);
    step["control"] = control;
    step["kind"] = "type";
    step["text"] = text;
    return step;
}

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
    run_outcome run(const std::string& example, const std::string& command, std::size_t before,
                    const std::vector<Json::Value>& extra) const
    {
        const fs::path source = fs::path(torvane_test::source_dir()) / "examples";
        const fs::path place = folder / "run";
        fs::remove_all(place);
        fs::create_directories(place / "user" / "Mill" / "NCI");
        fs::create_directories(place / "shared");
        for (const char* sub : {"posts", "machines"})
            fs::copy(source / sub, place / sub, fs::copy_options::recursive);
        Json::Value document = refusal_parse(source / (example + ".json"));
        document["host"]["user_folder"] = (place / "user").string() + "/";
        Json::Value steps(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i <= document["script"].size(); ++i) {
            if (i == before)
                for (const Json::Value& step : extra)
                    steps.append(step);
            if (i < document["script"].size())
                steps.append(document["script"][i]);
        }
        document["script"] = steps;
        const fs::path doc = place / (example + ".json");
        std::ofstream(doc, std::ios::binary) << document;

        const fs::path saved = folder / "saved" / (example + ".json");
        fs::remove_all(folder / "saved");
        fs::create_directories(folder / "saved");
        const std::string host = "TORVANE_SHARED_DIRECTORY='" + (place / "shared").string() + "' '" +
                                 std::string(torvane_test::bin_dir()) + "/torvane-host' ";
        const host_run::host_output ran =
            host_run::run_captured(host + "run '" + doc.string() + "' " + command + " --save '" + saved.string() + "'", folder);
        run_outcome outcome;
        outcome.exit_code = ran.exit_code;
        outcome.err = ran.err;
        outcome.saved = host_run::slurp(saved);
        outcome.posted = host_run::run_captured(host + "post '" + saved.string() + "'", folder).out;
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
            const run_outcome bad = run(c.example, c.command, c.before, {type_step(c.control, text)});
            ASSERT_EQ(bad.exit_code, 0) << bad.err;
            EXPECT_EQ(bad.err, c.box);
            EXPECT_EQ(bad.saved, expected.saved);
            EXPECT_EQ(bad.posted, expected.posted);
            EXPECT_EQ(bad.files, expected.files);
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
                                     {type_step(1585, "1700"), type_step(1584, "1799")});
    ASSERT_EQ(reversed.exit_code, 0) << reversed.err;
    EXPECT_EQ(reversed.err, "Torvane Probing: The first variable ID must not be above the last.\n");
    EXPECT_EQ(reversed.saved, expected.saved);
    EXPECT_EQ(reversed.posted, expected.posted);
    EXPECT_EQ(reversed.files, expected.files);

    Json::Value yes(Json::objectValue);
    yes["control"] = 1586;
    yes["kind"] = "choose";
    yes["text"] = "Yes";
    const run_outcome ordered = run("xml_configuration", "m_main_xml_configuration", 6,
                                    {type_step(1585, "1799"), type_step(1584, "1700"), yes});
    ASSERT_EQ(ordered.exit_code, 0) << ordered.err;
    EXPECT_EQ(ordered.err, "");
    const std::string post = ordered.files.at("posts/Heidenhain TNC640 XML.pst");
    EXPECT_NE(post.find("#\t\t<VariableRange>\n#\t\t\t<min>1700</min>\n#\t\t\t<max>1799</max>\n"), std::string::npos)
        << post;
}

}  // namespace typed_edit_refusal_test
