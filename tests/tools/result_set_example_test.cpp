// torvane-host run on the bundled result set example: the data page of the measurement report
// loads the machine result file beside the document, named as the user types it, and the saved
// document holds the list and the set's styled text, annotated by the display page when the
// panel reopened (a hole within its band: green) with its pop-up's place, stored as the
// display page was hidden at that opening; the file dialog answers of the script.
#include "host_run.h"
#include "platform/png_reader.h"
#include "support/command_output.h"
#include "support/test_paths.h"
#include "support/utf16_file.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

using host_run::host_output;

class ResultSetExample : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
        for (const char* part : {"posts", "machines", "results"})
            std::filesystem::copy(examples / part, folder / part, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(examples / "heidenhain_result_set.json", document());
        // 2026-03-04 05:06:07 UTC as the result file's last write.
        const utimbuf times{1772600767, 1772600767};
        ASSERT_EQ(::utime((folder / "results" / "heidenhain_hole.txt").c_str(), &times), 0);
    }
    std::filesystem::path document() const { return folder / "heidenhain_result_set.json"; }
    host_output run(const std::filesystem::path& doc, const std::filesystem::path& saved) const
    {
        return host_run::run_captured("TZ=UTC TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          doc.string() + "' m_main_measurement_report --save '" + saved.string() + "'",
                                      folder);
    }
    // The report example with its header left as it stands: the header edit's id depends on how
    // many rows the display made.
    static Json::Value report_example_without_header()
    {
        Json::Value doc =
            host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" / "heidenhain_report.json");
        Json::Value script(Json::arrayValue);
        for (const Json::Value& step : doc["script"])
            if (step["kind"].asString() != "type" || step["control"].asInt() == 5027)
                script.append(step);
        doc["script"] = script;
        return doc;
    }
    static std::string stored_text(const Json::Value& entry) { return host_run::data_store_text(entry["bytes"].asString()); }
    // The report example run on a result file of these bytes: the run and the printed text.
    std::pair<host_output, std::string> printed(const std::string& bytes, const std::string& name) const
    {
        std::ofstream(folder / "results" / "heidenhain_hole.txt", std::ios::binary) << bytes;
        const std::filesystem::path report_document = folder / (name + ".json");
        std::ofstream(report_document) << report_example_without_header().toStyledString();
        const host_output ran = run(report_document, folder / (name + "_saved.json"));
        return {ran, torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -")};
    }
    static std::string masked(const std::string& text) { return host_run::masked_guids(text); }
};

TEST_F(ResultSetExample, TheScriptLoadsTheResultFileAndTheSavedDocumentHoldsTheSet)
{
    const std::filesystem::path saved = folder / "saved.json";
    const host_output ran = run(document(), saved);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_measurement_report"));
    EXPECT_EQ(ran.err, "");
    const Json::Value document_json = host_run::read_json(saved);
    EXPECT_FALSE(document_json.isMember("script")) << "every step and answer was used";
    const Json::Value& store = document_json["data_store"];
    ASSERT_EQ(store.size(), 2u);
    std::string list, set, list_guid;
    for (const Json::Value& entry : store) {
        if (entry["guid"].asString() == "{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}")
            list = stored_text(entry);
        else {
            set = stored_text(entry);
            list_guid = entry["guid"].asString();
        }
    }
    EXPECT_EQ(list, list_guid + "|");
    EXPECT_EQ(masked(set), "{\n"
                           "   \"data\" : [\n"
                           "      {\n"
                           "         \"GUID\" : \"{GUID}\",\n"
                           "         \"attributes\" : {\n"
                           "            \"color\" : {\n"
                           "               \"b\" : 0.0,\n"
                           "               \"g\" : 255.0,\n"
                           "               \"index\" : 10,\n"
                           "               \"r\" : 0.0\n"
                           "            },\n"
                           "            \"coordinate\" : \"D: 20\",\n"
                           "            \"coordinate_extended\" : \"D: 20 X: 50 Y: 30\",\n"
                           "            \"deviation\" : \"D: 0.042\",\n"
                           "            \"deviation_extended\" : \"D: 0.042 X: 0.0125 Y: -0.008\",\n"
                           "            \"geo\" : {\n"
                           "               \"diameter\" : 20.0,\n"
                           "               \"icon\" : 2007,\n"
                           "               \"plane\" : 1,\n"
                           "               \"strategy\" : 15,\n"
                           "               \"type\" : 8,\n"
                           "               \"x\" : 50.0,\n"
                           "               \"y\" : 30.0,\n"
                           "               \"z\" : -10.0\n"
                           "            },\n"
                           "            \"has_set_tolerance\" : true,\n"
                           "            \"has_visual_display\" : true,\n"
                           "            \"highlighted\" : true,\n"
                           "            \"measured\" : \"D: 20.042\",\n"
                           "            \"measured_extended\" : \"D: 20.042 X: 50.0125 Y: 29.992\",\n"
                           "            \"measured_value\" : 20.042000000000002,\n"
                           "            \"name\" : \"TCH PROBE 421 MEASURE HOLE\",\n"
                           "            \"nominal_value\" : 20.0,\n"
                           "            \"op_number\" : 1,\n"
                           "            \"op_number_string\" : \"01.01\",\n"
                           "            \"over_tolerance\" : true,\n"
                           "            \"with_in_tolerance\" : true\n"
                           "         },\n"
                           "         \"coordinate_deviation_x\" : 0.012500000000000001,\n"
                           "         \"coordinate_deviation_y\" : -0.0080000000000000002,\n"
                           "         \"cut_id\" : 1,\n"
                           "         \"deviation\" : 0.042000000000000003,\n"
                           "         \"lower_tolerance\" : -0.10000000000000001,\n"
                           "         \"op_id\" : 1,\n"
                           // The first pop-up slot: 50 pixels inside the graphics view's
                           // top-left corner (405, 28 on the screen), 240 x 150.
                           "         \"popup\" : {\n"
                           "            \"height\" : 150,\n"
                           "            \"left\" : 455,\n"
                           "            \"top\" : 78,\n"
                           "            \"width\" : 240\n"
                           "         },\n"
                           "         \"strategy\" : 15,\n"
                           "         \"upper_tolerance\" : 0.10000000000000001\n"
                           "      }\n"
                           "   ],\n"
                           "   \"global\" : [\n"
                           "      {\n"
                           "         \"highlighted\" : true,\n"
                           "         \"lower_tolerance\" : 0.0,\n"
                           "         \"op_id\" : 1,\n"
                           "         \"upper_tolerance\" : 0.0\n"
                           "      }\n"
                           "   ],\n"
                           "   \"header\" : {\n"
                           "      \"GUID\" : \"{GUID}\",\n"
                           "      \"date\" : \"04-03-2026\",\n"
                           "      \"name\" : \"Bore check\",\n"
                           "      \"time\" : \"05:06:07\"\n"
                           "   }\n"
                           "}\n");
    EXPECT_NE(set.find("\"GUID\" : \"" + list_guid + "\""), std::string::npos) << "stored under its header's GUID";
}

TEST_F(ResultSetExample, ACancelledFileDialogLoadsNothingAndTheUnusedAnswersStay)
{
    Json::Value doc = host_run::read_json(document());
    Json::Value script(Json::arrayValue);
    const auto add = [&](Json::Value step) { script.append(step); };
    Json::Value cancelled;
    cancelled["kind"] = "file_dialog";
    cancelled["accepted"] = false;
    add(cancelled);
    for (const auto& [kind, control] : std::vector<std::pair<const char*, int>>{
             {"click", 5005}, {"click", 5023}, {"click", 4}, {"click", 2}, {"click", 4}}) {
        Json::Value step;
        step["kind"] = kind;
        step["control"] = control;
        add(step);
    }
    doc["script"] = script;
    const std::filesystem::path edited = folder / "cancelled.json";
    std::ofstream(edited) << doc.toStyledString();
    const std::filesystem::path saved = folder / "saved.json";
    const host_output ran = run(edited, saved);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_NE(ran.err.find("No file loaded"), std::string::npos) << ran.err;
    const Json::Value saved_json = host_run::read_json(saved);
    EXPECT_FALSE(saved_json.isMember("data_store") && saved_json["data_store"].size() > 1);
    EXPECT_FALSE(saved_json.isMember("script"));
}

// The bundled report example: the same result file loaded, then the generation page prints the
// set through "Microsoft Print to PDF" into report.pdf beside the document, the PDF is added to
// the report list, and the saved document holds the list and the settings.
TEST_F(ResultSetExample, TheReportExamplePrintsAPdfAndListsIt)
{
    const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
    const std::filesystem::path report_document = folder / "heidenhain_report.json";
    std::filesystem::copy_file(examples / "heidenhain_report.json", report_document);
    const std::filesystem::path saved = folder / "saved_report.json";
    const host_output ran = run(report_document, saved);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "Load report: Do you want to load the created report?\n"
                       "Torvane: Printed successfully or saved to PDF.\n");
    const std::filesystem::path pdf = folder / "report.pdf";
    const std::string quoted = "'" + pdf.string() + "'";
    EXPECT_TRUE(std::regex_search(torvane_test::command_output("pdfinfo " + quoted),
                                  std::regex("Title: +Bore check report\n(.|\n)*Pages: +1\n")));
    const std::string text = torvane_test::command_output("pdftotext -layout " + quoted + " -");
    for (const char* expected : {"Bore check report", "No. measured values", "No. values out of tolerance", "Op",
                                 "Name", "Nominal Value", "Measured Value", "-Tol", "+Tol", "Deviation", "-|+",
                                 "01.01", "TCH PROBE 421 MEASURE HOLE", "D: 20", "D: 20.042", "-0.1", "0.1", "0.042"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_TRUE(std::regex_search(text, std::regex("No. measured values +1\n")));
    EXPECT_TRUE(std::regex_search(text, std::regex("No. values out of tolerance +0\n")));
    // The rule across the page at 950 dots: row 79 of the page rendered at 50 dots per inch.
    torvane_test::command_output("pdftoppm -r 50 -png " + quoted + " '" + (folder / "page").string() + "'");
    const png_image page = read_png((folder / "page-1.png").string());
    EXPECT_EQ(page.at(200, 79), 0x000000u);

    std::string list, settings;
    const Json::Value saved_json = host_run::read_json(saved);
    for (const Json::Value& entry : saved_json["data_store"]) {
        if (entry["guid"].asString() == "{549AECC5-8E6E-4ECE-834C-92B2BBD7E938}")
            list = stored_text(entry);
        else if (entry["guid"].asString() == "{CBA6C3D3-F34B-497C-AC8C-825297E68FF4}")
            settings = stored_text(entry);
    }
    EXPECT_EQ(list, pdf.string() + "|");
    EXPECT_EQ(settings, "{\n   \"header\" : \"Bore check report\",\n   \"logo\" : \"\",\n   \"outputs\" : []\n}\n");
}

// A result file with every value the machine did not measure (a number out of range, "nan",
// stars, a line cut short) and a huge one, loaded through the data page and printed: the
// display's annotations stored with the set mark each unmeasured entry out of tolerance with
// no number for its value, and the PDF shows the same, counts them out of tolerance and prints
// the huge value short.
TEST_F(ResultSetExample, UnmeasuredValuesAreNeverWithinAndHugeOnesPrintShort)
{
    std::ofstream(folder / "results" / "heidenhain_hole.txt", std::ios::binary)
        << "1 1 0 0 1e400 0.1 -0.1\n1 1 0 0 nan 0.1 -0.1\n1 1 0 0 ******* 0.1 -0.1\n1 1 0 0\n"
           "1 1 0 0 1e308 0.1 -0.1\n1 1 0 0 0.0125 0.1 -0.1\n";
    Json::Value doc = report_example_without_header();
    const std::filesystem::path report_document = folder / "unmeasured.json";
    std::ofstream(report_document) << doc.toStyledString();
    const std::filesystem::path saved = folder / "saved_unmeasured.json";
    const host_output ran = run(report_document, saved);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;

    Json::Value set;
    const Json::Value saved_json = host_run::read_json(saved);
    for (const Json::Value& entry : saved_json["data_store"]) {
        Json::Value parsed;
        if (Json::Reader().parse(stored_text(entry), parsed) && parsed.isObject() && parsed.isMember("data"))
            set = parsed;
    }
    ASSERT_EQ(set["data"].size(), 6u);
    struct expected_entry {
        int index;  // colour
        bool within;
        const char* measured;
        const char* deviation;
    };
    const expected_entry expected[] = {
        {176, false, "D: -", "D: -"},          {176, false, "D: -", "D: -"},
        {176, false, "D: -", "D: -"},          {8, false, "D: -", "D: -"},  // no band: grey
        {176, false, "D: 1e+308", "D: 1e+308"}, {10, true, "D: 20.0125", "D: 0.0125"},
    };
    for (unsigned i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Json::Value& a = set["data"][i]["attributes"];
        EXPECT_EQ(a["color"]["index"].asInt(), expected[i].index);
        EXPECT_EQ(a["with_in_tolerance"].asBool(), expected[i].within);
        EXPECT_EQ(a["measured"].asString(), expected[i].measured);
        EXPECT_EQ(a["deviation"].asString(), expected[i].deviation);
        EXPECT_EQ(a["measured_extended"].asString(), std::string(expected[i].measured) + " X: 50 Y: 30");
    }

    const std::string text = torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -");
    EXPECT_TRUE(std::regex_search(text, std::regex("No. measured values +6\n"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("No. values out of tolerance +5\n"))) << text;
    // Each row: nominal, measured, the band, the deviation.
    const std::regex row("01\\.01 +TCH PROBE 421 MEASURE HOLE +D: 20 +(D: [^ ]+) +(-?[0-9.]+) +(-?[0-9.]+) +([^ \n]+)\n");
    std::vector<std::string> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
        rows.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str());
    EXPECT_EQ(rows, (std::vector<std::string>{"D: - -0.1 0.1 -", "D: - -0.1 0.1 -", "D: - -0.1 0.1 -", "D: - 0 0 -",
                                              "D: 1e+308 -0.1 0.1 1e+308", "D: 20.0125 -0.1 0.1 0.0125"}))
        << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]{20}"))) << "no value runs to hundreds of digits";
}

// A machine result file whose lines end in carriage returns alone, loaded through the data page
// and printed: every line is a result, and the second one, out of its band, is counted so.
TEST_F(ResultSetExample, AResultFileOfCarriageReturnsKeepsEveryResult)
{
    std::ofstream(folder / "results" / "heidenhain_hole.txt", std::ios::binary)
        << "1 1 0 0 0.042 0.1 -0.1\r1 1 0 0 0.15 0.1 -0.1\r1 1 0.01 0 0.05 0.1 -0.1\r";
    const std::filesystem::path report_document = folder / "carriage_returns.json";
    std::ofstream(report_document) << report_example_without_header().toStyledString();
    const host_output ran = run(report_document, folder / "saved_carriage_returns.json");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;

    Json::Value set;
    const Json::Value saved = host_run::read_json(folder / "saved_carriage_returns.json");
    for (const Json::Value& entry : saved["data_store"]) {
        Json::Value parsed;
        if (Json::Reader().parse(stored_text(entry), parsed) && parsed.isObject() && parsed.isMember("data"))
            set = parsed;
    }
    ASSERT_EQ(set["data"].size(), 3u);
    EXPECT_EQ(set["data"][1]["deviation"].asDouble(), 0.15);
    EXPECT_EQ(set["data"][2]["coordinate_deviation_x"].asDouble(), 0.01);
    EXPECT_EQ(set["data"][1]["attributes"]["with_in_tolerance"].asBool(), false);
    const std::string text = torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -");
    EXPECT_TRUE(std::regex_search(text, std::regex("No. measured values +3\n"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("No. values out of tolerance +1\n"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("D: 20.15 +-0.1 +0.1 +0.15\n"))) << text;
}

// Result files as machines write them, loaded through the data page and printed: a byte-order
// mark or UTF-16 loses no result, an empty line and a header line are none, and of two results
// on one line the first is read; a box on loading names every line left out or read in part.
TEST_F(ResultSetExample, AResultFileAsMachinesWriteItPrintsEveryResultAndNoOtherLine)
{
    const std::string pass = "1 1 0 0 0.042 0.1 -0.1", fail = "1 1 0 0 0.15 0.1 -0.1";
    const std::string file = (folder / "results" / "heidenhain_hole.txt").string();
    const std::string left_out = "Torvane Probing: Lines of the measurement result file '" + file +
                                 "' that hold no result (no operation id and cut number) were left out (1): 1.\n";
    const std::string ignored = "Torvane Probing: Lines of the measurement result file '" + file +
                                "' whose values beyond their cycle's result were ignored (1): 1.\n";
    struct file_case {
        const char* name;
        std::string bytes;
        int measured, out;
        std::vector<std::string> deviations;
        std::string box;
    };
    const file_case cases[] = {
        {"utf8_mark", "\xEF\xBB\xBF" + pass + "\r\n" + fail + "\r\n", 2, 1, {"0.042", "0.15"}, ""},
        {"utf16_little_endian", torvane_test::utf16_file_bytes(pass + "\r\n" + fail + "\r\n", true), 2, 1, {"0.042", "0.15"}, ""},
        {"utf16_big_endian", torvane_test::utf16_file_bytes(pass + "\r\n" + fail + "\r\n", false), 2, 1, {"0.042", "0.15"}, ""},
        {"two_results_on_a_line", pass + " " + fail + "\r\n", 1, 0, {"0.042"}, ignored},
        {"header_line", "OP CUT AX DIR DEV UT LT\r\n" + pass + "\r\n" + fail + "\r\n", 2, 1, {"0.042", "0.15"},
         left_out},
        {"final_blank_line", pass + "\r\n\r\n", 1, 0, {"0.042"}, ""},
        {"blank_lines_between", "\r\n \t\r\n" + fail + "\n\n" + pass + "\n", 2, 1, {"0.15", "0.042"}, ""},
    };
    const std::regex row("01\\.01 +TCH PROBE 421 MEASURE HOLE +D: 20 +D: [^ ]+ +-0\\.1 +0\\.1 +([^ \n]+)\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [ran, text] = printed(c.bytes, c.name);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, c.box + "Load report: Do you want to load the created report?\n"
                                   "Torvane: Printed successfully or saved to PDF.\n");
        EXPECT_TRUE(std::regex_search(text, std::regex("No. measured values +" + std::to_string(c.measured) + "\n")))
            << text;
        EXPECT_TRUE(std::regex_search(text, std::regex("No. values out of tolerance +" + std::to_string(c.out) + "\n")))
            << text;
        std::vector<std::string> deviations;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
            deviations.push_back((*it)[1].str());
        EXPECT_EQ(deviations, c.deviations) << text;
    }
}

// A report whose last row passes the bottom limit of its page (the 30th on the first page, the
// 39th on each after it) ends with that page; a page starts only for a row that follows.
TEST_F(ResultSetExample, TheLastRowOnAPageBottomEndsTheReport)
{
    struct rows_case {
        int entries, pages;
    };
    for (const rows_case c : {rows_case{30, 1}, rows_case{31, 2}, rows_case{69, 2}, rows_case{70, 3}}) {
        SCOPED_TRACE(c.entries);
        std::string bytes;
        for (int i = 0; i < c.entries; ++i)
            bytes += "1 1 0 0 0.042 0.1 -0.1\r\n";
        const auto [ran, text] = printed(bytes, "rows_" + std::to_string(c.entries));
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        const std::string info = torvane_test::command_output("pdfinfo '" + (folder / "report.pdf").string() + "'");
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(c.pages) + "\n"))) << info;
        const std::string& report = text;  // clang 14 captures no structured binding
        const auto count = [&report](const std::string& word) {
            int n = 0;
            for (std::size_t at = report.find(word); at != std::string::npos; at = report.find(word, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(count("Nominal Value"), c.pages) << "one heading a page";
        EXPECT_EQ(count("TCH PROBE 421 MEASURE HOLE"), c.entries);
    }
}

// The report example with 60 output lines in its report settings and a result file of 120
// lines: the output lines go on over a second page, the rows over the pages after it, the
// heading repeated; every line and every entry is printed once.
TEST_F(ResultSetExample, AReportOfManyOutputLinesAndRowsLosesNone)
{
    {
        std::ofstream lines(folder / "results" / "heidenhain_hole.txt", std::ios::binary);
        for (int i = 0; i < 120; ++i)
            lines << "1 1 0 0 0.0" << (i % 9) << " 0.1 -0.1\n";
    }
    Json::Value doc = report_example_without_header();
    Json::Value settings(Json::objectValue);
    settings["header"] = "Long report";
    settings["logo"] = "";
    for (int i = 0; i < 60; ++i) {
        Json::Value output(Json::objectValue);
        output["title"] = "Line" + std::to_string(1000 + i);
        output["value"] = "value";
        settings["outputs"].append(output);
    }
    Json::Value stored(Json::objectValue);
    stored["guid"] = "{CBA6C3D3-F34B-497C-AC8C-825297E68FF4}";
    stored["bytes"] = host_run::data_store_bytes(Json::writeString(Json::StreamWriterBuilder(), settings));
    doc["data_store"].append(stored);
    const std::filesystem::path report_document = folder / "long_report.json";
    std::ofstream(report_document) << doc.toStyledString();
    const host_output ran = run(report_document, folder / "saved_long.json");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;

    const std::string pdf = "'" + (folder / "report.pdf").string() + "'";
    const std::string text = torvane_test::command_output("pdftotext -layout " + pdf + " -");
    const auto count = [&text](const std::string& word) {
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    };
    EXPECT_TRUE(std::regex_search(text, std::regex("No. measured values +120\n"))) << text;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(count("Line" + std::to_string(1000 + i)), 1) << "output line " << i;
    EXPECT_EQ(count("TCH PROBE 421 MEASURE HOLE"), 120);
    const int pages = std::stoi(std::regex_replace(torvane_test::command_output("pdfinfo " + pdf),
                                                   std::regex("(.|\n)*Pages: +([0-9]+)(.|\n)*"), "$2"));
    EXPECT_EQ(pages, 5) << "the lines over two pages, 28, 38 and 38 rows, then the last 16";
    EXPECT_EQ(count("Nominal Value"), 4) << "the heading on every page with rows";
}

}  // namespace
