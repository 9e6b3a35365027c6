// torvane-host run on the result annotations example with its operation copied as the host
// copies one: a machine result file whose lines name both operations, interleaved and repeated,
// beside lines of an operation or a cut the document does not hold, loaded through the data page
// and printed; then the first operation deleted as the host deletes it and the report printed
// again. Each result stays with its own operation, the lines of none are named on loading and are
// no measured value, and a result whose operation is gone prints as that.
#include "document_edits.h"
#include "host_run.h"
#include "support/command_output.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace report_operations_example_test {

using host_run::host_output;

class ReportOperationsExample : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        std::filesystem::create_directories(folder / "results");
    }
    host_output run(const Json::Value& document, const std::string& name) const
    {
        const std::filesystem::path file = folder / (name + ".json");
        document_edits::save(document, file);
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          file.string() + "' m_main_measurement_report --save '" +
                                          (folder / (name + "_saved.json")).string() + "'",
                                      folder);
    }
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

}  // namespace report_operations_example_test
