// torvane-host run on the result annotations example with its operation copied as the host
// copies one: a machine result file whose lines name both operations, interleaved and repeated,
// beside lines of an operation or a cut the document does not hold, loaded through the data page
// and printed; then the first operation deleted as the host deletes it and the report printed
// again. Each result stays with its own operation, the lines of none are named on loading and are
// no measured value, and a result whose operation is gone prints as that.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/command_output.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace report_operations_example_test {

using host_run::host_output;

class ReportOperationsExample : public host_run::folder_test {
protected:
    // An entity of the document's JSON form with the id given.
    static Json::Value entity_json(const char* text, int id)
    {
        Json::Value entity;
        EXPECT_TRUE(Json::Reader().parse(text, entity)) << text;
        entity["id"] = id;
        return entity;
    }
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        std::filesystem::create_directories(folder / "results");
    }
    host_output run(const Json::Value& document, const std::string& name,
                    const std::string& command = "m_main_measurement_report") const
    {
        const std::filesystem::path file = folder / (name + ".json");
        document_edits::save(document, file);
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          file.string() + "' " + command + " --save '" +
                                          (folder / (name + "_saved.json")).string() + "'",
                                      folder);
    }
    Json::Value saved(const std::string& name) const { return host_run::read_json(folder / (name + "_saved.json")); }
    std::string printed() const
    {
        return torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -");
    }
    static Json::Value steps(std::initializer_list<const char*> texts)
    {
        Json::Value script(Json::arrayValue);
        for (const char* text : texts) {
            Json::Value step;
            EXPECT_TRUE(Json::Reader().parse(text, step)) << text;
            script.append(step);
        }
        return script;
    }
    // The steps that load results/`file` through the data page as the set `name` (the panel
    // opens again), then `after`.
    static Json::Value load_steps(const std::string& file, const std::string& name, const Json::Value& after)
    {
        Json::Value script = steps({R"({"kind": "click", "control": 5005})", R"({"kind": "click", "control": 5023})"});
        Json::Value answer(Json::objectValue);
        answer["kind"] = "file_dialog";
        answer["text"] = "results/" + file;
        script.insert(0, answer);
        Json::Value typed = steps({R"({"kind": "type", "control": 5027})"})[0];
        typed["text"] = name;
        script.append(typed);
        script.append(steps({R"({"kind": "click", "control": 4})"})[0]);
        for (const Json::Value& step : after)
            script.append(step);
        return script;
    }
    // The steps that show the display page and print the report of the first set into
    // report.pdf (the question to load it answered Cancel), then close the panel.
    static Json::Value print_steps()
    {
        return steps({R"({"kind": "print_dialog", "text": "Microsoft Print to PDF"})",
                      R"({"kind": "file_dialog", "text": "report.pdf"})", R"({"kind": "message_box", "number": 2})",
                      R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
                      R"({"kind": "tab", "control": 1599, "text": "Measurement Report Generation"})",
                      R"({"kind": "click", "control": 5026})", R"({"kind": "click", "control": 4})"});
    }
    // The listed result sets of a saved document, in list order.
    static std::vector<Json::Value> result_sets(const Json::Value& document)
    {
        std::map<std::string, std::string> texts;
        for (const Json::Value& entry : document["data_store"])
            texts[entry["guid"].asString()] = host_run::data_store_text(entry["bytes"].asString());
        std::vector<Json::Value> sets;
        const std::string list = texts["{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}"];
        for (std::size_t at = 0, bar; (bar = list.find('|', at)) != std::string::npos; at = bar + 1) {
            Json::Value set;
            EXPECT_TRUE(Json::Reader().parse(texts[list.substr(at, bar - at)], set));
            sets.push_back(set);
        }
        return sets;
    }
    // The table rows of the printed text, their columns joined by " | ": every line that ends
    // in a number but the counts.
    static std::vector<std::string> rows(const std::string& text)
    {
        static const std::regex row("\n *([^\n]* -?[0-9.]+)(?=\n)");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
            if ((*it)[1].str().find("No. ") == std::string::npos)
                found.push_back(std::regex_replace((*it)[1].str(), std::regex(" {2,}"), " | "));
        return found;
    }
};

// Operation 1 is the example's (a hole, an edge, a pocket, a point at cuts 1 to 4), operation 2
// its copy.
const char* const result_lines =
    "1 1 0.0125 -0.0080 0.0420 0.1 -0.1\n"   // 1: operation 1's hole
    "2 4 3 1 0.0800 0.05 -0.05\n"            // 2: operation 2's point
    "2 5 3 1 0.0244 0.05 -0.05\n"            // 3: no cut 5
    "3 1 0.0125 -0.0080 0.0420 0.1 -0.1\n"   // 4: no operation 3
    "1 0 0.0125 -0.0080 0.0420 0.1 -0.1\n"   // 5: no cut 0
    "1 -1 0.0125 -0.0080 0.0420 0.1 -0.1\n"  // 6: no cut -1
    "1 1000 3 1 0.0244 0.05 -0.05\n"         // 7: no cut 1000
    "2 0 3 1 0.0244 0.05 -0.05\n"            // 8: no cut 0
    "2 1 0.0125 -0.0080 0.2231 0.1 -0.1\n"   // 9: operation 2's hole
    "1 1 0.0125 -0.0080 0.0130 0.1 -0.1\n";  // 10: operation 1's hole again

TEST_F(ReportOperationsExample, EachResultPrintsUnderItsOwnOperationAndAGoneOneAsGone)
{
    Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
    document_edits::copy_operation(document, 1, 2);
    document["data_store"] = Json::Value(Json::arrayValue);
    std::ofstream(folder / "results" / "two_operations.txt", std::ios::binary) << result_lines;
    document["script"] = steps({R"({"kind": "file_dialog", "text": "results/two_operations.txt"})",
                                R"({"kind": "print_dialog", "text": "Microsoft Print to PDF"})",
                                R"({"kind": "file_dialog", "text": "report.pdf"})",
                                R"({"kind": "message_box", "number": 1})",
                                R"({"kind": "message_box", "number": 2})",
                                R"({"kind": "click", "control": 5005})", R"({"kind": "click", "control": 5023})",
                                R"({"kind": "type", "control": 5027, "text": "Two operations"})",
                                R"({"kind": "click", "control": 4})",
                                R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
                                R"({"kind": "tab", "control": 1599, "text": "Measurement Report Generation"})",
                                R"({"kind": "click", "control": 5026})", R"({"kind": "click", "control": 4})"});
    const host_output loaded = run(document, "loaded");
    ASSERT_EQ(loaded.exit_code, 0) << loaded.err;
    const std::string file = (folder / "results" / "two_operations.txt").string();
    EXPECT_EQ(loaded.err, "Torvane Probing: Lines of the measurement result file '" + file +
                              "' whose operation is not in the document were left out (1): 4.\n"
                              "Lines of the measurement result file '" + file +
                              "' whose cut is not in its operation in the document were left out (5): 3, 5, 6, 7, 8.\n"
                              "Load report: Do you want to load the created report?\n"
                              "Torvane: Printed successfully or saved to PDF.\n");
    const std::string first = printed();
    EXPECT_TRUE(std::regex_search(first, std::regex("No. measured values +4\n"))) << first;
    EXPECT_TRUE(std::regex_search(first, std::regex("No. values out of tolerance +2\n"))) << first;
    EXPECT_EQ(rows(first), (std::vector<std::string>{
                               "01.01 | TCH PROBE 421 MEASURE HOLE | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
                               "02.04 | TCH PROBE 427 MEASURE COORDINATE | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08",
                               "02.01 | TCH PROBE 421 MEASURE HOLE | D: 20 | D: 20.2231 | -0.1 | 0.1 | 0.2231",
                               "01.01 | TCH PROBE 421 MEASURE HOLE | D: 20 | D: 20.013 | -0.1 | 0.1 | 0.013"}))
        << first;

    // Operation 1 deleted: operation 2 becomes the first of the list, and the results of
    // operation 1 name no operation.
    Json::Value after = host_run::read_json(folder / "loaded_saved.json");
    document_edits::remove_operation(after, 1);
    std::filesystem::remove(folder / "report.pdf");
    after["script"] = steps({R"({"kind": "print_dialog", "text": "Microsoft Print to PDF"})",
                             R"({"kind": "file_dialog", "text": "report.pdf"})",
                             R"({"kind": "message_box", "number": 2})",
                             R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
                             R"({"kind": "tab", "control": 1599, "text": "Measurement Report Generation"})",
                             R"({"kind": "click", "control": 5026})", R"({"kind": "click", "control": 4})"});
    const host_output deleted = run(after, "deleted");
    ASSERT_EQ(deleted.exit_code, 0) << deleted.err;
    const std::string second = printed();
    EXPECT_TRUE(std::regex_search(second, std::regex("No. measured values +4\n"))) << second;
    EXPECT_TRUE(std::regex_search(second, std::regex("No. values out of tolerance +2\n"))) << second;
    EXPECT_EQ(rows(second), (std::vector<std::string>{
                                "- | Operation deleted | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
                                "01.04 | TCH PROBE 427 MEASURE COORDINATE | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08",
                                "01.01 | TCH PROBE 421 MEASURE HOLE | D: 20 | D: 20.2231 | -0.1 | 0.1 | 0.2231",
                                "- | Operation deleted | D: 20 | D: 20.013 | -0.1 | 0.1 | 0.013"}))
        << second;
}

// The example's results shown and printed once, so that each entry holds the nominal it was
// shown at; then its hole, edge and point given to other features at the same cuts (cycles of the
// same strategies: the stored data of cuts 1, 2 and 4 moved, as a cycle deleted and a new one
// picked elsewhere leaves them) and the report printed again: those three results print as
// deleted, keeping the measured texts they were shown with, and are drawn nowhere; the pocket's
// stays its cycle's.
TEST_F(ReportOperationsExample, AResultOfACycleGivenItsCutAgainPrintsAsDeleted)
{
    const Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
    Json::Value first_run = document;
    first_run["script"] = print_steps();
    const host_output shown = run(first_run, "shown");
    ASSERT_EQ(shown.exit_code, 0) << shown.err;
    const std::vector<std::string> first = rows(printed());
    ASSERT_EQ(first.size(), 4u);

    // New features beside the old: a point at Z-7, a hole 10 further in Y, an edge 5 further.
    Json::Value moved = saved("shown");
    const int point = document_edits::next_entity_id(moved);
    const auto feature = [&](Json::Value entity) {
        entity["attributes"]["point_style"] = 0;
        entity["attributes"]["style"] = 0;
        entity["attributes"]["width"] = 0.0;
        entity["color"] = 0;
        entity["level"] = 0;
        moved["entities"].append(entity);
    };
    feature(entity_json(R"({"id": 0, "type": "point", "position": [200.0, 70.0, -7.0]})", point));
    feature(entity_json(R"({"id": 0, "type": "arc", "centre": [50.0, 40.0, -10.0], "radius": 10.0,
                            "start_angle": 0.0, "sweep": 360.0, "view": 1})", point + 1));
    feature(entity_json(R"({"id": 0, "type": "line", "start": [10.0, 65.0, -5.0], "end": [90.0, 65.0, -5.0]})",
                        point + 2));
    const std::string id = std::to_string(point);
    const struct {
        std::string from, to;
    } cycles[] = {
        {R"("cam_id":8,"cam_tag":-1,"detection":null,"type":"point_geometry","x_axis_actual":120.0,"x_axis_relative":0.0,"y_axis_actual":70.0,"y_axis_relative":0.0,"z_axis_actual":0.0,)",
         R"("cam_id":)" + id + R"(,"cam_tag":-1,"detection":null,"type":"point_geometry","x_axis_actual":200.0,"x_axis_relative":0.0,"y_axis_actual":70.0,"y_axis_relative":0.0,"z_axis_actual":-7.0,)"},
        {R"("circle_geometry":{"cam_id":2,)", R"("circle_geometry":{"cam_id":)" + std::to_string(point + 1) + ","},
        {R"("x_axis_actual":50.0,"x_axis_relative":0.0,"y_axis_actual":30.0,)",
         R"("x_axis_actual":50.0,"x_axis_relative":0.0,"y_axis_actual":40.0,)"},
        {R"("line_geometry":{"cam_id":1,)", R"("line_geometry":{"cam_id":)" + std::to_string(point + 2) + ","},
        {R"("y_axis_actual":60.0,"y_axis_relative":0.0,"z_axis_actual":-5.0,"z_axis_relative":0.0},"point_2")",
         R"("y_axis_actual":65.0,"y_axis_relative":0.0,"z_axis_actual":-5.0,"z_axis_relative":0.0},"point_2")"},
        {R"("y_axis_actual":60.0,"y_axis_relative":0.0,"z_axis_actual":-5.0,"z_axis_relative":0.0},"type":"line_geometry")",
         R"("y_axis_actual":65.0,"y_axis_relative":0.0,"z_axis_actual":-5.0,"z_axis_relative":0.0},"type":"line_geometry")"},
    };
    for (const auto& c : cycles)
        ASSERT_TRUE(document_edits::replace_stored_text(moved, 1, c.from, c.to)) << c.from;
    std::filesystem::remove(folder / "report.pdf");
    moved["script"] = print_steps();
    const host_output again = run(moved, "again");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    const std::string text = printed();
    EXPECT_EQ(rows(text), (std::vector<std::string>{
                              "- | Cycle deleted | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
                              "- | Cycle deleted | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07",
                              first[2],
                              "- | Cycle deleted | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08"}))
        << text;
    const std::vector<Json::Value> sets = result_sets(saved("again"));
    ASSERT_EQ(sets.size(), 1u);
    const Json::Value& data = sets[0]["data"];
    ASSERT_EQ(data.size(), 4u);
    for (const Json::ArrayIndex deleted : {0u, 1u, 3u}) {
        SCOPED_TRACE(deleted);
        EXPECT_EQ(data[deleted]["attributes"]["has_visual_display"], false);
    }
    EXPECT_EQ(data[3]["attributes"]["measured"], "Z: 0.08");
    EXPECT_EQ(data[3]["attributes"]["measured_extended"], "X: 120 Y: 70 Z: 0.08");
    EXPECT_EQ(data[2]["attributes"]["has_visual_display"], true);
}

// The single operation example with its row expanded: its second result's Display check lies
// below the panel's visible part; a click there ends the run by name and stores nothing, and
// with the panel scrolled down first, as a user scrolls, the click unchecks it.
TEST_F(ReportOperationsExample, ADisplayCheckBelowThePanelIsClickedOnlyScrolledIntoView)
{
    Json::Value document = document_edits::scratch_example("heidenhain_tolerance_class.json", folder);
    const auto script = [](bool scrolled) {
        Json::Value steps = ReportOperationsExample::steps(
            {R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
             R"({"kind": "click", "control": 294960157})"});
        if (scrolled)
            steps.append(ReportOperationsExample::steps({R"({"kind": "scroll", "control": 1273, "thumb": 200})"})[0]);
        for (const Json::Value& step :
             ReportOperationsExample::steps({R"({"kind": "click", "control": 294960191})", R"({"kind": "click", "control": 4})"}))
            steps.append(step);
        return steps;
    };
    document["script"] = script(false);
    const host_output below = run(document, "below");
    EXPECT_EQ(below.exit_code, 1);
    EXPECT_EQ(below.err, "torvane-host: step 3 (click on control 294960191): check boxes cannot be pressed where no "
                         "visible part of them lies (the point is on AfxWnd 0 \"Torvane\"): Button 294960191\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "below_saved.json"));

    document["script"] = script(true);
    const host_output scrolled = run(document, "scrolled");
    ASSERT_EQ(scrolled.exit_code, 0) << scrolled.err;
    std::vector<bool> highlighted;
    const Json::Value saved = host_run::read_json(folder / "scrolled_saved.json");
    for (const Json::Value& entry : saved["data_store"]) {
        Json::Value set;
        if (Json::Reader().parse(host_run::data_store_text(entry["bytes"].asString()), set) && set.isObject())
            for (const Json::Value& result : set["data"])
                highlighted.push_back(result["attributes"]["highlighted"].asBool());
    }
    EXPECT_EQ(highlighted, (std::vector<bool>{true, false, true, true}));
}

// The result annotations example with its row expanded: the edge's Lower Tolerance edit lies
// below the panel's visible part, so a value typed there ends the run by name; scrolled into
// view, a value is stored in the edge's band and a value above its upper tolerance is refused
// with the band's box, the band kept.
TEST_F(ReportOperationsExample, TheEdgesLowerToleranceIsTypedOnlyScrolledIntoView)
{
    Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
    const auto typed = [&](bool scrolled, const std::string& text, const std::string& name) {
        document["script"] = steps({R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
                                    R"({"kind": "click", "control": 294960157})"});
        if (scrolled)
            document["script"].append(steps({R"({"kind": "scroll", "control": 1273, "thumb": 200})"})[0]);
        Json::Value type = steps({R"({"kind": "type", "control": 294960189})"})[0];
        type["text"] = text;
        document["script"].append(type);
        document["script"].append(steps({R"({"kind": "click", "control": 4})"})[0]);
        return run(document, name);
    };
    const auto bands = [&](const std::string& name) {
        std::vector<std::pair<double, double>> found;
        const Json::Value saved = host_run::read_json(folder / (name + "_saved.json"));
        for (const Json::Value& entry : saved["data_store"]) {
            Json::Value set;
            if (Json::Reader().parse(host_run::data_store_text(entry["bytes"].asString()), set) && set.isObject())
                for (const Json::Value& result : set["data"])
                    found.emplace_back(result["upper_tolerance"].asDouble(), result["lower_tolerance"].asDouble());
        }
        return found;
    };
    const host_output below = typed(false, "-0.03", "below");
    EXPECT_EQ(below.exit_code, 1);
    EXPECT_EQ(below.err, "torvane-host: step 3 (type \"-0.03\" into control 294960189): edits cannot be typed into "
                         "where no visible part of them lies (the point is on #32770 0): Edit 294960189 \"-0.05\"\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "below_saved.json"));

    const host_output stored = typed(true, "-0.03", "stored");
    ASSERT_EQ(stored.exit_code, 0) << stored.err;
    EXPECT_EQ(stored.err, "");
    using band = std::vector<std::pair<double, double>>;
    EXPECT_EQ(bands("stored"), (band{{0.1, -0.1}, {0.05, -0.03}, {0.05, -0.05}, {0.05, -0.05}}));

    const host_output reversed = typed(true, "0.1", "reversed");
    ASSERT_EQ(reversed.exit_code, 0) << reversed.err;
    EXPECT_EQ(reversed.err, "Torvane Probing: The tolerance band cannot be used: the upper tolerance 0.05 lies below "
                            "the lower tolerance 0.1.\n");
    EXPECT_EQ(bands("reversed"), (band{{0.1, -0.1}, {0.05, -0.05}, {0.05, -0.05}, {0.05, -0.05}}));
}


// Result sets read before the document changed as a user changes it, printed again after the
// change: a result prints and counts only as the cycle that measured it, and one whose cycle or
// operation is gone as deleted, as a gone cut's does.
TEST_F(ReportOperationsExample, AResultPrintsOnlyAsTheCycleThatMeasuredIt)
{
    struct change_case {
        const char* name;
        const char* lines;  // the machine's result file; none: the example's own set
        bool copied;        // operation 1 copied as operation 2 first
        std::function<void(Json::Value&)> change;
        std::vector<std::string> before, after;
        int out_of_tolerance;
    };
    const std::string hole = "TCH PROBE 421 MEASURE HOLE", edge = "TCH PROBE 420 MEASURE ANGLE";
    const std::string pocket = "TCH PROBE 423 MEAS. RECTAN. INSIDE", point = "TCH PROBE 427 MEASURE COORDINATE";
    const change_case cases[] = {
        // The point at cut 4 taken out and, after a reload, a hole measurement added: it takes
        // cut 4 (the highest left plus one).
        {"a cut given again", nullptr, false,
         [](Json::Value& document) {
             Json::Value cycles = stored_operations::parsed(stored_operations::texts(document)[1]);
             ASSERT_TRUE(cycles.isMember("4"));
             cycles["4"] = cycles["1"];
             stored_operations::replace(document, 1, stored_operations::written(cycles));
         },
         {"01.01 | " + hole + " | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
          "01.02 | " + edge + " | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07",
          "01.03 | " + pocket + " | W: 40 H: 30 | W: 40.048 H: 30.015 | -0.05 | 0.05 | 0.048",
          "01.04 | " + point + " | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08"},
         {"01.01 | " + hole + " | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
          "01.02 | " + edge + " | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07",
          "01.03 | " + pocket + " | W: 40 H: 30 | W: 40.048 H: 30.015 | -0.05 | 0.05 | 0.048",
          "- | Cycle deleted | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08"},
         2},
        // The point at cut 4, the first line of the file, taken out.
        {"the first result's cut taken out",
         "1 4 3 1 0.0800 0.05 -0.05\n1 1 0.0125 -0.0080 0.0420 0.1 -0.1\n1 2 2 1 -0.07 0.05 -0.05\n", false,
         [](Json::Value& document) {
             Json::Value cycles = stored_operations::parsed(stored_operations::texts(document)[1]);
             ASSERT_TRUE(cycles.isMember("4"));
             cycles.removeMember("4");
             stored_operations::replace(document, 1, stored_operations::written(cycles));
         },
         {"01.04 | " + point + " | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08",
          "01.01 | " + hole + " | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
          "01.02 | " + edge + " | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07"},
         {"- | Cycle deleted | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08",
          "01.01 | " + hole + " | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
          "01.02 | " + edge + " | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07"},
         2},
        // Operation 2 deleted as the host deletes it, then a hole measurement made as a user
        // makes it (the steps of examples/heidenhain_hole_command.json): the host gives it an
        // id of its own.
        {"an operation id given again",
         "1 1 0.0125 -0.0080 0.0420 0.1 -0.1\n2 1 0.0125 -0.0080 0.2231 0.1 -0.1\n2 2 2 1 -0.07 0.05 -0.05\n", true,
         [this](Json::Value& document) {
             document_edits::remove_operation(document, 2);
             document["script"] = host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" /
                                                     "heidenhain_hole_command.json")["script"];
             const host_output made = run(document, "made", "m_main");
             ASSERT_EQ(made.exit_code, 0) << made.err;
             document = saved("made");
             std::vector<int> ids;
             for (const Json::Value& operation : document["operations"])
                 ids.push_back(document_edits::record_field(operation, 0));
             EXPECT_EQ(ids, (std::vector<int>{1, 3}));
         },
         {"01.01 | " + hole + " | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
          "02.01 | " + hole + " | D: 20 | D: 20.2231 | -0.1 | 0.1 | 0.2231",
          "02.02 | " + edge + " | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07"},
         {"01.01 | " + hole + " | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042",
          "- | Operation deleted | D: 20 | D: 20.2231 | -0.1 | 0.1 | 0.2231",
          "- | Operation deleted | X: 50. Y: 60. Z: -5. | X: 50. Y: 59.93 Z: -5. | -0.05 | 0.05 | -0.07"},
         2},
    };
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder / "report.pdf");
        Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
        if (c.copied)
            document_edits::copy_operation(document, 1, 2);
        if (c.lines) {
            document["data_store"] = Json::Value(Json::arrayValue);
            std::ofstream(folder / "results" / "run.txt", std::ios::binary) << c.lines;
            document["script"] = load_steps("run.txt", "Run", print_steps());
        } else {
            document["script"] = print_steps();
        }
        const host_output first = run(document, "first");
        ASSERT_EQ(first.exit_code, 0) << first.err;
        const std::string printed_first = printed();
        EXPECT_EQ(rows(printed_first), c.before) << printed_first;

        Json::Value changed = saved("first");
        c.change(changed);
        std::filesystem::remove(folder / "report.pdf");
        changed["script"] = print_steps();
        const host_output second = run(changed, "second");
        ASSERT_EQ(second.exit_code, 0) << second.err;
        EXPECT_EQ(second.err, "Load report: Do you want to load the created report?\n"
                              "Torvane: Printed successfully or saved to PDF.\n");
        const std::string printed_second = printed();
        EXPECT_EQ(rows(printed_second), c.after) << printed_second;
        const std::string measured = std::to_string(c.after.size());
        EXPECT_TRUE(std::regex_search(printed_second, std::regex("No. measured values +" + measured + "\n")))
            << printed_second;
        EXPECT_TRUE(std::regex_search(printed_second, std::regex("No. values out of tolerance +" +
                                                                  std::to_string(c.out_of_tolerance) + "\n")))
            << printed_second;
    }
}

// A second run of the operation after its point at cut 4 gave way to a hole measurement: the
// second run's line of cut 4 is the hole's, the first run's stays deleted; the first run's
// deleted point takes nothing of the hole's pop-up (its stored place stays as it was).
TEST_F(ReportOperationsExample, ASecondRunOfTheOperationIsTheNewCyclesAndTheFirstRunsStaysDeleted)
{
    Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
    document["script"] = print_steps();
    ASSERT_EQ(run(document, "first").exit_code, 0);
    Json::Value changed = saved("first");
    const Json::Value first_point = result_sets(changed).at(0)["data"][3];
    Json::Value cycles = stored_operations::parsed(stored_operations::texts(changed)[1]);
    cycles["4"] = cycles["1"];
    stored_operations::replace(changed, 1, stored_operations::written(cycles));
    std::ofstream(folder / "results" / "second.txt", std::ios::binary) << "1 4 0.0100 -0.0200 0.0500 0.1 -0.1\n";
    changed["script"] = load_steps("second.txt", "Second run", print_steps());
    const host_output second = run(changed, "second");
    ASSERT_EQ(second.exit_code, 0) << second.err;

    const std::vector<Json::Value> sets = result_sets(saved("second"));
    ASSERT_EQ(sets.size(), 2u);
    const Json::Value& point = sets[0]["data"][3];
    const Json::Value& hole = sets[1]["data"][0];
    EXPECT_EQ(point["strategy"], 2);
    EXPECT_EQ(point["attributes"]["name"], "Cycle deleted");
    EXPECT_EQ(point["attributes"]["op_number_string"], "-");
    EXPECT_EQ(point["popup"], first_point["popup"]);
    EXPECT_EQ(hole["strategy"], 15);
    EXPECT_EQ(hole["attributes"]["name"], "TCH PROBE 421 MEASURE HOLE");
    EXPECT_EQ(hole["attributes"]["op_number_string"], "01.04");
    EXPECT_EQ(hole["attributes"]["measured"], "D: 20.05");
    EXPECT_NE(hole["popup"], point["popup"]);
    EXPECT_EQ(rows(printed()).back(), "- | Cycle deleted | Z: 0 | Z: 0.08 | -0.05 | 0.05 | 0.08");
}

// The result annotations example's row expanded, tolerances typed as a user types them (each
// stored change makes the rows anew, 85 controls further on): an operation row's value that
// would leave a result's upper tolerance below its lower is refused with the band's box, as the
// same pair typed on the result's own row is, and nothing is stored of it.
TEST_F(ReportOperationsExample, AnOperationRowsValueThatTurnsAResultsBandUpsideDownIsRefused)
{
    // The operation row's edits, then the hole's and the edge's, as the page first makes them.
    constexpr int rebuilt = 85, row_upper = 294960229, row_lower = 294960231;
    constexpr int hole_upper = 294960170, hole_lower = 294960172, edge_upper = 294960187;
    struct typed {
        int control;
        const char* text;
    };
    using band = std::vector<std::pair<double, double>>;
    struct band_case {
        const char* name;
        std::vector<typed> steps;
        std::string box;
        band stored;
    };
    const std::string box = "Torvane Probing: The tolerance band cannot be used: the upper tolerance ";
    const band_case cases[] = {
        {"the hole's lower 0.05, then its upper 0.02",
         {{hole_lower, "0.05"}, {hole_upper + rebuilt, "0.02"}},
         box + "0.02 lies below the lower tolerance 0.05.\n",
         {{0.1, 0.05}, {0.05, -0.05}, {0.05, -0.05}, {0.05, -0.05}}},
        {"the hole's lower 0.05, then the operation's upper 0.02",
         {{hole_lower, "0.05"}, {row_upper + rebuilt, "0.02"}},
         box + "0.02 lies below the lower tolerance 0.05.\n",
         {{0.1, 0.05}, {0.05, -0.05}, {0.05, -0.05}, {0.05, -0.05}}},
        {"the operation's upper 0.5, the edge's upper -0.03, then the operation's lower 0.01",
         {{row_upper, "0.5"}, {edge_upper + rebuilt, "-0.03"}, {row_lower + 2 * rebuilt, "0.01"}},
         box + "-0.03 lies below the lower tolerance 0.01.\n",
         {{0.5, -0.1}, {-0.03, -0.05}, {0.5, -0.05}, {0.5, -0.05}}},
        {"the operation's upper 0.5, then its lower 0.01",
         {{row_upper, "0.5"}, {row_lower + rebuilt, "0.01"}},
         "",
         {{0.5, 0.01}, {0.5, 0.01}, {0.5, 0.01}, {0.5, 0.01}}},
    };
    for (const band_case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
        document["script"] = steps({R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
                                    R"({"kind": "click", "control": 294960157})"});
        for (const typed& t : c.steps) {
            Json::Value type = steps({R"({"kind": "type"})"})[0];
            type["control"] = t.control;
            type["text"] = t.text;
            document["script"].append(type);
        }
        document["script"].append(steps({R"({"kind": "click", "control": 4})"})[0]);
        const host_output ran = run(document, "typed");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, c.box);
        band stored;
        for (const Json::Value& set : result_sets(saved("typed")))
            for (const Json::Value& result : set["data"])
                stored.emplace_back(result["upper_tolerance"].asDouble(), result["lower_tolerance"].asDouble());
        EXPECT_EQ(stored, c.stored);
    }
}

// The example's stored set, never shown: its hole at cut 1 given another nominal diameter through
// m_param, then the report: the entry does not bind to the cycle now at its cut, whose nominal
// is not the one it was read with, and prints as deleted with the values the reader kept.
TEST_F(ReportOperationsExample, ANeverShownSetBindsOnlyToTheCycleThatMeasuredIt)
{
    Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
    document["script"] = steps({R"({"kind": "tab", "control": 1272, "text": "Cycle"})",
                                R"({"kind": "click", "control": 11002})",
                                R"({"kind": "type", "control": 11002, "text": "30"})",
                                R"({"kind": "click", "control": 4})"});
    const host_output edited = run(document, "edited", "m_param --operation 1");
    ASSERT_EQ(edited.exit_code, 0) << edited.err;
    ASSERT_EQ(edited.err, "");
    Json::Value changed = saved("edited");
    changed["script"] = print_steps();
    const host_output printing = run(changed, "printed");
    ASSERT_EQ(printing.exit_code, 0) << printing.err;
    const std::vector<std::string> printed_rows = rows(printed());
    ASSERT_FALSE(printed_rows.empty()) << printed();
    EXPECT_EQ(printed_rows[0], "- | Cycle deleted | D: 20 | D: 20.042 | -0.1 | 0.1 | 0.042") << printed();
}

}  // namespace report_operations_example_test
