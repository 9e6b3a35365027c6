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
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "shared" / "preferences.json", std::ios::binary) << R"({"generate_test_files": true})";
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.example) + (r.pasted ? " pasted" : ""));
        fs::remove_all(folder / "copies");
        fs::create_directories(folder / "copies");
        Json::Value document = document_edits::scratch_example(r.example, folder);
        for (Json::Value& group : document["groups"])
            if (group.isMember("machine"))
                group["machine"]["post_prefix"] = "copies/";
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
        const fs::path doc = folder / "posted.json";
        document_edits::save(document, doc);
        const host_run::host_output posted = host("post '" + doc.string() + "'");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        const std::string program = "\n" + unnumbered(posted.out);
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(folder / "copies")) {
            if (entry.path().extension() != ".json")
                continue;
            ++copies;
            SCOPED_TRACE(entry.path().filename().string());
            const host_run::host_output replay = host("test-operation '" + entry.path().string() + "'");
            EXPECT_EQ(replay.out, "status 0 flags 1 1 1\n") << replay.err;
            const Json::Value copy = host_run::read_json(entry.path());
            const std::string stored = unnumbered(copy["probing_nc_output"].asString());
            EXPECT_FALSE(stored.empty());
            EXPECT_TRUE(lines_in_order(stored, program)) << stored << "\nnot in\n" << program;
        }
        EXPECT_EQ(copies, r.pasted ? 2 : 1);
    }
}

// The first probing operation copied by the host as operation 9 and its cycles' goto option set
// to jump to that copy: the first operation's copy records the copy's position, and every copy
// replays as the post wrote it.
TEST_F(TestCopyReplay, ACopyNamesTheOperationItsGotoOptionJumpsTo)
{
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "shared" / "preferences.json", std::ios::binary) << R"({"generate_test_files": true})";
    for (const char* example : {"probing_mill_turn.json", "probing_mill.json"}) {
        SCOPED_TRACE(example);
        fs::remove_all(folder / "copies");
        fs::create_directories(folder / "copies");
        Json::Value document = document_edits::scratch_example(example, folder);
        for (Json::Value& group : document["groups"])
            if (group.isMember("machine"))
                group["machine"]["post_prefix"] = "copies/";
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
        const fs::path doc = folder / "posted.json";
        document_edits::save(document, doc);
        const host_run::host_output posted = host("post '" + doc.string() + "'");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_NE(posted.out.find(" GOTO "), std::string::npos) << posted.out;
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(folder / "copies")) {
            if (entry.path().extension() != ".json")
                continue;
            ++copies;
            SCOPED_TRACE(entry.path().filename().string());
            const Json::Value copy = host_run::read_json(entry.path());
            if (copy["operation_id"] == first) {
                EXPECT_TRUE(copy["operation_positions"].isMember("9")) << copy["operation_positions"];
            }
            const host_run::host_output replay = host("test-operation '" + entry.path().string() + "'");
            EXPECT_EQ(replay.out, "status 0 flags 1 1 1\n") << replay.err;
        }
        EXPECT_EQ(copies, 2);
    }
}

// A new operation on the mill-turn machine gets a plane of its own (for its axis combination's
// work offset, id 9), which the replay's empty document does not hold: its copy replays with
// status 5, no toolpath built, and not as one whose NC changed.
TEST_F(TestCopyReplay, ACopyWhosePlaneTheReplayLacksSaysSo)
{
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "shared" / "preferences.json", std::ios::binary) << R"({"generate_test_files": true})";
    fs::create_directories(folder / "copies");
    Json::Value document = document_edits::scratch_example("mill_turn_axis_combination.json", folder);
    for (Json::Value& group : document["groups"])
        if (group.isMember("machine"))
            group["machine"]["post_prefix"] = "copies/";
    const host_run::host_output made =
        window_run::run(folder, "made.json", document, document["script"], "m_main", folder / "shared");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    const host_run::host_output posted = host("post '" + (folder / "OUT.json").string() + "'");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder / "copies")) {
        if (entry.path().extension() != ".json")
            continue;
        ++copies;
        EXPECT_EQ(host_run::read_json(entry.path())["probing_toolpath"]["sections"][0]["plane_id"], 9);
        const host_run::host_output replay = host("test-operation '" + entry.path().string() + "'");
        EXPECT_EQ(replay.out, "status 5 flags 0 0 0\n") << replay.err;
        EXPECT_EQ(replay.exit_code, 1);
    }
    EXPECT_EQ(copies, 1);
}

}  // namespace test_copy_replay_test
