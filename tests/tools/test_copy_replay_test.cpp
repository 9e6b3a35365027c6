// torvane-host post of scratch copies of the bundled examples with "Generate test files" on and a
// post folder, then torvane-host test-operation of every test copy the post wrote: each replays
// with flags 1 1 1, and its stored NC text is the NC the post wrote for that operation. Every
// example of the examples folder as bundled, and some with their probing operation copied and
// pasted as a second one, whose results without a variable share the first one's.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"
#include "window_run.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_copy_replay_test {

namespace fs = std::filesystem;

// The text with each label number of the restart range (1999000 to 1999999) as "L": a copy
// draws them anew from the range's start, as its replay does, and the post in posting order.
std::string masked_labels(std::string line)
{
    for (std::size_t at = line.find("1999"); at != std::string::npos; at = line.find("1999", at + 1))
        if (at + 7 <= line.size() && std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at),
                                                 line.begin() + static_cast<std::ptrdiff_t>(at + 7),
                                                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            line.replace(at, 7, "L");
    return line;
}

// The program's lines without their sequence numbers and with their label numbers masked,
// joined by line feeds: the post numbers its blocks from 1, a test copy from the restart range.
std::string unnumbered(const std::string& text)
{
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 1 && line[0] == 'N' && std::isdigit(static_cast<unsigned char>(line[1])))
            line = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
        if (!line.empty())
            lines += masked_labels(line) + "\n";
    }
    return lines;
}

// Whether each line of `lines` stands in `program`, in order (the post writes the host's moves
// between the cycles).
bool lines_in_order(const std::string& lines, const std::string& program)
{
    std::size_t at = 0;
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        const std::string line = "\n" + lines.substr(start, end - start + 1);
        at = program.find(line, at);
        if (at == std::string::npos)
            return false;
        at += line.size() - 1;
        start = end + 1;
    }
    return true;
}

class TestCopyReplay : public host_run::folder_test {
protected:
    host_run::host_output host(const std::string& arguments) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          torvane_test::bin_dir() + "/torvane-host' " + arguments,
                                      folder);
    }
    // "Generate test files" on in the shared folder.
    void generate_test_files() const
    {
        fs::create_directories(folder / "shared");
        std::ofstream(folder / "shared" / "preferences.json", std::ios::binary) << R"({"generate_test_files": true})";
    }
    // A scratch copy of the example whose machine groups write their test copies into
    // folder/copies/, emptied.
    Json::Value copying_example(const std::string& name) const
    {
        fs::remove_all(folder / "copies");
        fs::create_directories(folder / "copies");
        Json::Value document = document_edits::scratch_example(name, folder);
        for (Json::Value& group : document["groups"])
            if (group.isMember("machine"))
                group["machine"]["post_prefix"] = "copies/";
        return document;
    }
    // The test copies the post of folder/`document` wrote; its program in `program`.
    std::vector<fs::path> posted_copies(const fs::path& document, std::string& program) const
    {
        const host_run::host_output posted = host("post '" + document.string() + "'");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        program = posted.out;
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(folder / "copies"))
            if (entry.path().extension() == ".json")
                copies.push_back(entry.path());
        return copies;
    }
    std::vector<fs::path> posted_copies(const Json::Value& document, std::string& program) const
    {
        const fs::path doc = folder / "posted.json";
        document_edits::save(document, doc);
        return posted_copies(doc, program);
    }
    // The replay's answer for the copy.
    std::string replayed(const fs::path& copy) const { return host("test-operation '" + copy.string() + "'").out; }
};

// Every example of the examples folder posted as bundled, each into a copies folder of its own,
// and every copy replayed: the labels the branches number by their operation, the operations
// their jumps name and a contour's chain, which a replay reads without the host's entities,
// replay as the post wrote them, and so does a hole pattern's, whose holes its replay places from
// the start circle it stored, the host holding none of the document's entities. Then each
// example again with its first probing operation pasted (its results stored without a variable,
// so that the pool gives them one; one stored in the old form as it is) and the copy moved to
// the head of the list, before every other operation: one copy more, and every copy replays.
TEST_F(TestCopyReplay, EveryCopyOfEveryBundledExampleReplaysAsThePostWroteIt)
{
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "shared" / "preferences.json", std::ios::binary) << R"({"generate_test_files": true})";
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(fs::path(torvane_test::source_dir()) / "examples"))
        if (entry.path().extension() == ".json")
            examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    ASSERT_GT(examples.size(), 50u);
    // The document posted with its copies in copies/`name`/, each copy replayed; how many.
    const auto post_and_replay = [&](Json::Value document, const std::string& name) {
        SCOPED_TRACE(name);
        fs::create_directories(folder / "copies" / name);
        for (Json::Value& group : document["groups"])
            if (group.isMember("machine"))
                group["machine"]["post_prefix"] = "copies/" + name + "/";
        const fs::path doc = folder / (name + ".json");
        document_edits::save(document, doc);
        const host_run::host_output posted = host("post '" + doc.string() + "'");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(folder / "copies" / name)) {
            if (entry.path().extension() != ".json")
                continue;
            ++copies;
            SCOPED_TRACE(entry.path().filename().string());
            const host_run::host_output replay = host("test-operation '" + entry.path().string() + "'");
            EXPECT_EQ(replay.out, "status 0 flags 1 1 1\n") << replay.err;
        }
        return copies;
    };
    int replayed = 0;
    int pasted = 0;
    int old_forms = 0;
    for (const fs::path& example : examples) {
        const std::string stem = example.stem().string();
        Json::Value document = document_edits::scratch_example(example.filename().string(), folder);
        const int bundled = post_and_replay(document, stem);
        replayed += bundled;
        const auto stored = stored_operations::texts(document);
        if (bundled == 0 || stored.empty())
            continue;
        const auto [first, text] = *stored.begin();
        // Data of the current form (its cycles with their ids) pasted with its results' variables
        // left to the pool; an operation stored in the old form (no current data) as it is.
        Json::Value data = stored_operations::parsed(text);
        const std::vector<std::string> cuts = data.isObject() ? data.getMemberNames() : std::vector<std::string>{};
        if (std::any_of(cuts.begin(), cuts.end(), [&](const std::string& cut) { return data[cut].isMember("id"); })) {
            for (const std::string& cut : cuts)
                if (data[cut].isMember("meas_result"))
                    for (const std::string& key : data[cut]["meas_result"]["variables"].getMemberNames())
                        data[cut]["meas_result"]["variables"][key] = "";
            stored_operations::replace(document, first, stored_operations::written(data) + "\n");
        } else {
            ++old_forms;
        }
        const int pasted_id = 1000;
        document_edits::copy_operation(document, first, pasted_id);
        Json::Value reordered(Json::arrayValue);
        for (const Json::Value& operation : document["operations"])
            if (operation.isMember("record") &&
                document_edits::record_field(operation, 0) == pasted_id)
                reordered.append(operation);
        ASSERT_EQ(reordered.size(), 1u) << stem;
        for (const Json::Value& operation : document["operations"])
            if (!operation.isMember("record") ||
                document_edits::record_field(operation, 0) != pasted_id)
                reordered.append(operation);
        document["operations"] = reordered;
        EXPECT_EQ(post_and_replay(document, stem + " pasted first"), bundled + 1) << stem;
        ++pasted;
    }
    // The examples that write no copy are those without a probing operation of their own.
    EXPECT_GT(replayed, 50);
    EXPECT_GT(pasted, 40);
    EXPECT_GT(old_forms, 0);
}

TEST_F(TestCopyReplay, EveryCopyThePostWritesReplaysAsThePostWroteIt)
{
    struct row {
        const char* example;
        bool pasted;  // its first probing operation copied as a second one
    };
    const row rows[] = {
        {"heidenhain_test_copy.json", false}, {"heidenhain_test_copy.json", true},
        {"makino_bore_web.json", true},       {"okuma_osp.json", true},
        {"kinetic_control_web_point.json", true}, {"siemens_hole.json", false},
    };
    generate_test_files();
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.example) + (r.pasted ? " pasted" : ""));
        Json::Value document = copying_example(r.example);
        if (r.pasted) {
            // The results stored without a variable: the pool gives them one, one to a key.
            const auto [first, text] = *stored_operations::texts(document).begin();
            Json::Value data = stored_operations::parsed(text);
            for (const std::string& cut : data.getMemberNames())
                for (const std::string& key : data[cut]["meas_result"]["variables"].getMemberNames())
                    data[cut]["meas_result"]["variables"][key] = "";
            stored_operations::replace(document, first, stored_operations::written(data) + "\n");
            document_edits::copy_operation(document, first, 90);
        }
        std::string posted;
        const std::vector<fs::path> copies = posted_copies(document, posted);
        const std::string program = "\n" + unnumbered(posted);
        for (const fs::path& path : copies) {
            SCOPED_TRACE(path.filename().string());
            EXPECT_EQ(replayed(path), "status 0 flags 1 1 1\n");
            const Json::Value copy = host_run::read_json(path);
            const std::string stored = unnumbered(copy["probing_nc_output"].asString());
            EXPECT_FALSE(stored.empty());
            EXPECT_TRUE(lines_in_order(stored, program)) << stored << "\nnot in\n" << program;
        }
        EXPECT_EQ(copies.size(), r.pasted ? 2u : 1u);
    }
}

// The first probing operation copied by the host as operation 9 and its cycles' goto option set
// to jump to that copy: the first operation's copy records the copy's position, and every copy
// replays as the post wrote it.
TEST_F(TestCopyReplay, ACopyNamesTheOperationItsGotoOptionJumpsTo)
{
    generate_test_files();
    for (const char* example : {"probing_mill_turn.json", "probing_mill.json"}) {
        SCOPED_TRACE(example);
        Json::Value document = copying_example(example);
        const int first = stored_operations::texts(document).begin()->first;
        document_edits::copy_operation(document, first, 9);
        stored_operations::change(document, first, [](Json::Value& data) {
            for (const std::string& cut : data.getMemberNames()) {
                Json::Value& jump = data[cut]["goto_option"]["GotoOption"];
                jump["action"] = "GotoOperation";
                jump["goto_id"] = 9;
                jump["comment"] = "";
            }
        });
        std::string program;
        const std::vector<fs::path> copies = posted_copies(document, program);
        EXPECT_NE(program.find(" GOTO "), std::string::npos) << program;
        for (const fs::path& path : copies) {
            SCOPED_TRACE(path.filename().string());
            const Json::Value copy = host_run::read_json(path);
            if (copy["operation_id"] == first) {
                EXPECT_TRUE(copy["operation_positions"].isMember("9")) << copy["operation_positions"];
            }
            EXPECT_EQ(replayed(path), "status 0 flags 1 1 1\n");
        }
        EXPECT_EQ(copies.size(), 2u);
    }
}

// A new operation on the mill-turn machine gets a plane of its own (for its axis combination's
// work offset, id 9), which the replay's empty document does not hold: its copy replays with
// status 5, no toolpath built, and not as one whose NC changed.
TEST_F(TestCopyReplay, ACopyWhosePlaneTheReplayLacksSaysSo)
{
    generate_test_files();
    const Json::Value document = copying_example("mill_turn_axis_combination.json");
    const host_run::host_output made =
        window_run::run(folder, "made.json", document, document["script"], "m_main", folder / "shared");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    std::string program;
    const std::vector<fs::path> copies = posted_copies(folder / "OUT.json", program);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(host_run::read_json(copies[0])["probing_toolpath"]["sections"][0]["plane_id"], 9);
    EXPECT_EQ(replayed(copies[0]), "status 5 flags 0 0 0\n");
}

}  // namespace test_copy_replay_test
