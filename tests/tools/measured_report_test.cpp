// torvane-host run m_main_measurement_report on scratch copies of the bundled examples: machine
// result files loaded through the data page and printed, each result read as its cycle prints
// it. The Renishaw point at an angle (probing_mill.json's operation 2, cut 1, given the
// predefined "Report Point At Angle") is judged on its X and Y deviations; a Heidenhain hole
// printed as measured values (the post's UseDeviationDataFormat No) shows and prints its
// diameter's deviation; a value at a limit, as the file prints it, is within. The display page's
// head and rows, read from its windows, count and show what the PDF prints.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/command_output.h"
#include "support/test_paths.h"

#include "probing/extensions/renishaw/default_custom_logs.h"
#include "report/result_file.h"
#include "utility/text.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace measured_report_test {

using host_run::host_output;

constexpr const char* list_key = "{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}";

// The Renishaw extension's predefined "Report Point At Angle", as the editor adds it.
constexpr const char* point_at_angle_report =
    "<Log id=\"Report Point At Angle\" use_sequence_number=\"no\"><Output><SubString>POPEN</SubString></Output>"
    "<Output><SubString>DPRNT[{op.id}*{op.cut_number}*{prm.meas_angle}*{result.x_deviation}[14]*"
    "{result.y_deviation}[14]*{prm.dimension_tolerance}*-{prm.dimension_tolerance}]</SubString></Output>"
    "<Output><SubString>PCLOS</SubString></Output></Log>";

// One result as the set stores it and the report prints it.
struct read_result {
    int strategy;
    std::vector<std::string> keys;  // its measurement keys, in name order
    bool within;
    int colour;
    std::string deviation;  // the display's text
    std::string row;        // the printed row: nominal, measured, band and deviation
};

class MeasuredReport : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        std::filesystem::create_directories(folder / "results");
    }
    // `settings`: NAME='VALUE' and a space each, before the host.
    host_output run(const Json::Value& document, const std::string& name, const std::string& command,
                    const std::string& settings = "") const
    {
        const std::filesystem::path file = folder / (name + ".json");
        document_edits::save(document, file);
        const std::string saved = command == "post" ? "" : " --save '" + (folder / (name + "_saved.json")).string() + "'";
        return host_run::run_captured(settings + "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " +
                                          (command == "post" ? "post '" + file.string() + "'"
                                                             : "run '" + file.string() + "' " + command) +
                                          saved,
                                      folder);
    }
    static Json::Value step(const char* text)
    {
        Json::Value parsed;
        EXPECT_TRUE(Json::Reader().parse(text, parsed)) << text;
        return parsed;
    }
    // The steps that load results/`file` through the data page, show the display page and play
    // `on_display` there.
    static Json::Value load_and_show(const std::string& file, const Json::Value& on_display)
    {
        Json::Value script(Json::arrayValue);
        Json::Value answer = step(R"({"kind": "file_dialog"})");
        answer["text"] = "results/" + file;
        script.append(answer);
        for (const char* text :
             {R"({"kind": "click", "control": 5005})", R"({"kind": "click", "control": 5023})",
              R"({"kind": "type", "control": 5027, "text": "Measured"})", R"({"kind": "click", "control": 4})",
              R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})"})
            script.append(step(text));
        for (const Json::Value& user_step : on_display)
            script.append(user_step);
        return script;
    }
    // load_and_show, then the set printed into report.pdf (the question to load it answered
    // Cancel) and the panel closed.
    static Json::Value load_and_print(const std::string& file, const Json::Value& on_display = Json::Value())
    {
        Json::Value script = load_and_show(file, on_display);
        for (const char* text :
             {R"({"kind": "print_dialog", "text": "Microsoft Print to PDF"})",
              R"({"kind": "file_dialog", "text": "report.pdf"})", R"({"kind": "message_box", "number": 2})",
              R"({"kind": "tab", "control": 1599, "text": "Measurement Report Generation"})",
              R"({"kind": "click", "control": 5026})", R"({"kind": "click", "control": 4})"})
            script.append(step(text));
        return script;
    }
    // What the display page shows after `script`: its head's counts ("measured | out"), each
    // operation row's ("measurements | out") and each result row's deviation and band
    // ("deviation | upper | lower"). A last step the host refuses (typing into the tabs) leaves
    // the panel's windows in its snapshot.
    struct display_texts {
        std::string head;
        std::vector<std::string> operations, results;
    };
    display_texts shown_display(const Json::Value& document, const std::string& name, Json::Value script) const
    {
        const std::filesystem::path shots = folder / "shots";
        std::filesystem::remove_all(shots);
        script.append(step(R"({"kind": "type", "control": 1599, "text": "x"})"));
        Json::Value scripted = document;
        scripted["data_store"] = Json::Value(Json::arrayValue);
        scripted["script"] = script;
        const host_output ran =
            run(scripted, name, "m_main_measurement_report", "TORVANE_UI_SNAPSHOTS='" + shots.string() + "' ");
        EXPECT_NE(ran.err.find("tab controls cannot be typed into"), std::string::npos) << ran.err;
        Json::Value panel;
        if (std::filesystem::exists(shots))
            for (const auto& file : std::filesystem::directory_iterator(shots))
                if (file.path().extension() == ".json")
                    panel = host_run::read_json(file.path());
        display_texts shown;
        const auto page = [](const Json::Value& window) {
            for (const Json::Value& child : window["children"])
                if (child["shown"] == "Display Settings")
                    return true;
            return false;
        };
        std::vector<const Json::Value*> pending = {&panel};
        while (!pending.empty() && !page(*pending.back())) {
            const Json::Value* window = pending.back();
            pending.pop_back();
            for (const Json::Value& child : (*window)["children"])
                pending.push_back(&child);
        }
        if (pending.empty()) {
            ADD_FAILURE() << "no display page in the snapshot: " << ran.err;
            return shown;
        }
        // Each label is followed by the window that shows its value; a result row runs from its
        // "Operation" to its "Display".
        const Json::Value& children = (*pending.back())["children"];
        bool in_result = false;
        for (Json::ArrayIndex i = 0; i + 1 < children.size(); ++i) {
            const std::string label = children[i]["shown"].asString(), value = children[i + 1]["shown"].asString();
            if (label == "No. measured values" || label == "No. values out of tolerance")
                shown.head += (shown.head.empty() ? "" : " | ") + value;
            else if (label == "Measurements")
                shown.operations.push_back(value);
            else if (label == "Out of tolerance" && !shown.operations.empty())
                shown.operations.back() += " | " + value;
            else if (label == "Operation") {
                shown.results.emplace_back();
                in_result = true;
            } else if (label == "Display")
                in_result = false;
            else if (in_result && (label == "Deviation" || label == "Lower Tolerance" || label == "Upper Tolerance"))
                shown.results.back() += (shown.results.back().empty() ? "" : " | ") + value;
        }
        return shown;
    }
    // The document's one listed set after the run `name`.
    Json::Value stored_set(const std::string& name) const
    {
        const Json::Value saved = host_run::read_json(folder / (name + "_saved.json"));
        std::map<std::string, std::string> texts;
        for (const Json::Value& entry : saved["data_store"])
            texts[entry["guid"].asString()] = host_run::data_store_text(entry["bytes"].asString());
        const std::string list = texts[list_key];
        Json::Value set;
        EXPECT_TRUE(Json::Reader().parse(texts[list.substr(0, list.find('|'))], set)) << list;
        return set;
    }
    std::string printed() const
    {
        return torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -");
    }
    // The printed table's rows from the nominal on, columns joined by " | ".
    static std::vector<std::string> rows(const std::string& text, const std::string& name)
    {
        const std::regex row("\n *[0-9]{2}\\.[0-9]{2} +" + name + " {2,}([^\n]*[0-9])(?=\n)");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
            found.push_back(std::regex_replace((*it)[1].str(), std::regex(" {2,}"), " | "));
        return found;
    }
    static std::vector<std::string> columns(const std::string& row)
    {
        std::vector<std::string> found;
        for (std::size_t at = 0;;) {
            const std::size_t bar = row.find(" | ", at);
            found.push_back(row.substr(at, bar - at));
            if (bar == std::string::npos)
                return found;
            at = bar + 3;
        }
    }
    static std::string out_of_tolerance(const std::string& text)
    {
        std::smatch count;
        return std::regex_search(text, count, std::regex("No. values out of tolerance +([0-9]+)\n")) ? count[1].str()
                                                                                                      : "none";
    }
    // The run `name` of `document` loading and printing a file of these lines: each result as
    // stored and printed, and the count of those out of tolerance, on the PDF and in the set.
    void expect_read(const Json::Value& document, const std::string& name, const std::string& lines,
                     const std::string& cycle_name, const std::vector<read_result>& expected,
                     const std::string& out, const Json::Value& on_display = Json::Value()) const
    {
        std::ofstream(folder / "results" / (name + ".txt"), std::ios::binary) << lines;
        Json::Value scripted = document;
        scripted["data_store"] = Json::Value(Json::arrayValue);
        scripted["script"] = load_and_print(name + ".txt", on_display);
        const host_output ran = run(scripted, name, "m_main_measurement_report");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "Load report: Do you want to load the created report?\n"
                           "Torvane: Printed successfully or saved to PDF.\n");
        const Json::Value set = stored_set(name);
        const std::string text = printed();
        const std::vector<std::string> printed_rows = rows(text, cycle_name);
        ASSERT_EQ(set["data"].size(), expected.size()) << set.toStyledString();
        ASSERT_EQ(printed_rows.size(), expected.size()) << text;
        // The display counts as the PDF does and shows each result's deviation as the set holds it
        // and its band as printed.
        const display_texts shown = shown_display(document, name + "_shown", load_and_show(name + ".txt", on_display));
        EXPECT_EQ(shown.head, std::to_string(expected.size()) + " | " + out);
        EXPECT_EQ(shown.operations, std::vector<std::string>{std::to_string(expected.size()) + " | " + out});
        ASSERT_EQ(shown.results.size(), expected.size());
        int counted = 0;
        for (Json::ArrayIndex i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const Json::Value& entry = set["data"][i];
            const Json::Value& a = entry["attributes"];
            EXPECT_EQ(entry["strategy"].asInt(), expected[i].strategy);
            std::vector<std::string> keys;
            for (const std::string& key : entry.getMemberNames())
                if (key != "GUID" && key != "attributes" && key != "op_id" && key != "cut_id" && key != "strategy" &&
                    key != "popup" && key != "upper_tolerance" && key != "lower_tolerance")
                    keys.push_back(key);
            EXPECT_EQ(keys, expected[i].keys);
            EXPECT_EQ(a["with_in_tolerance"].asBool(), expected[i].within);
            EXPECT_EQ(a["color"]["index"].asInt(), expected[i].colour);
            EXPECT_EQ(a["deviation"].asString(), expected[i].deviation);
            EXPECT_EQ(printed_rows[i], expected[i].row);
            const std::vector<std::string> printed_columns = columns(printed_rows[i]);
            ASSERT_EQ(printed_columns.size(), 5u) << printed_rows[i];
            EXPECT_EQ(shown.results[i],
                      a["deviation_extended"].asString() + " | " + printed_columns[3] + " | " + printed_columns[2]);
            counted += a["with_in_tolerance"].asBool() ? 0 : 1;
        }
        EXPECT_EQ(out_of_tolerance(text), out) << text;
        EXPECT_EQ(std::to_string(counted), out);
    }
};

// The post's probing setting that its machine prints measured values, not deviations.
constexpr const char* measured_values = "#    <UseDeviationDataFormat>No</UseDeviationDataFormat>\n";

// The bundled example's operation `operation` with the cycle at `cut` stored as the Renishaw
// inspection cycle `id` (the point at an angle at 45 degrees), its tolerance 0.05, enabling the
// custom output `log`; the post of the example's machine holds `outputs` (their XML) and
// `settings`.
Json::Value inspected_document(const std::filesystem::path& folder, const char* example, int operation,
                               const char* cut, const std::string& id, const std::string& outputs,
                               const std::string& log, const std::string& settings = "")
{
    Json::Value document = document_edits::scratch_example(example, folder);
    document.removeMember("script");
    const std::filesystem::path post = folder / "posts" / "Fanuc Renishaw.pst";
    std::filesystem::remove(post);
    std::filesystem::copy_file(std::filesystem::path(torvane_test::source_dir()) / "examples" / "posts" /
                                   "Fanuc Renishaw.pst",
                               post);
    document_edits::add_to_probing_section(post, settings, outputs);
    stored_operations::change(document, operation, [&](Json::Value& data) {
        Json::Value& cycle = data[cut];
        cycle["id"] = id;
        cycle["category"] = "inspection";
        Json::Value& parameters = cycle["parameters"];
        if (id == "renishaw_point_at_angle_inspection") {
            parameters.removeMember("meas_axis_3d");
            parameters.removeMember("meas_direction");
            parameters["meas_angle"]["auto"] = false;
            parameters["meas_angle"]["enabled"] = true;
            parameters["meas_angle"]["value"] = 45.0;
        }
        for (const char* band : {"dimension_tolerance", "width_tolerance"})
            if (parameters.isMember(band)) {
                parameters[band]["enabled"] = true;
                parameters[band]["value"] = 0.05;
            }
        Json::Value enabled(Json::objectValue);
        enabled["id"] = log;
        cycle["custom_log_ids"].append(enabled);
    });
    return document;
}

// examples/probing_mill.json's operation 2 with its cut 1, the point on the top face at X60 Y15,
// stored as the Renishaw point at an angle inspection (45 degrees, tolerance 0.05) that enables
// the predefined "Report Point At Angle"; its post holds that output.
Json::Value point_at_angle_document(const std::filesystem::path& folder)
{
    return inspected_document(folder, "probing_mill.json", 2, "1", "renishaw_point_at_angle_inspection",
                              point_at_angle_report, "Report Point At Angle");
}

// The post prints the angle, the X and Y deviations and the band; the lines that print are read
// with those keys and judged on both deviations: 0.2 out along X or Y is out, at a limit within.
TEST_F(MeasuredReport, APointAtAnAngleIsJudgedOnItsXAndYDeviations)
{
    const Json::Value document = point_at_angle_document(folder);
    const host_output posted = run(document, "posted", "post");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_NE(posted.out.find("\nPOPEN\nDPRNT[2*1*45.*#140[14]*#141[14]*0.05*-0.05]\nPCLOS\n"), std::string::npos)
        << posted.out;

    const std::vector<std::string> keys = {"angle", "coordinate_deviation_x", "coordinate_deviation_y"};
    expect_read(document, "point_at_angle",
                "2 1 45. -0.2000 0.0000 0.05 -0.05\n"
                "2 1 45. 0.0000 0.2000 0.05 -0.05\n"
                "2 1 45. 0.0100 0.0100 0.05 -0.05\n"
                "2 1 45. 0.0500 -0.05 0.05 -0.05\n"
                "2 1 45. 0.0501 0.0000 0.05 -0.05\n",
                "Point At Angle \\(O9821\\)",
                {{3, keys, false, 9, "X: -0.2 Y: 0", "X: 60 Y: 15 | X: 59.8 Y: 15 | -0.05 | 0.05 | -0.2"},
                 {3, keys, false, 176, "X: 0 Y: 0.2", "X: 60 Y: 15 | X: 60 Y: 15.2 | -0.05 | 0.05 | 0.2"},
                 {3, keys, true, 10, "X: 0.01 Y: 0.01", "X: 60 Y: 15 | X: 60.01 Y: 15.01 | -0.05 | 0.05 | 0.01"},
                 {3, keys, true, 14, "X: 0.05 Y: -0.05", "X: 60 Y: 15 | X: 60.05 Y: 14.95 | -0.05 | 0.05 | -0.05"},
                 {3, keys, false, 176, "X: 0.0501 Y: 0", "X: 60 Y: 15 | X: 60.0501 Y: 15 | -0.05 | 0.05 | 0.0501"}},
                "3");
}

// examples/heidenhain_result_annotations.json (the 421 hole of diameter 20 at X50 Y30, cut 1),
// its post printing measured values or deviations.
Json::Value hole_document(const std::filesystem::path& folder, bool deviations)
{
    Json::Value document = document_edits::scratch_example("heidenhain_result_annotations.json", folder);
    if (!deviations)
        document_edits::add_to_probing_section(folder / "posts" / "Heidenhain TNC640.pst", measured_values);
    return document;
}

// The same results printed as measured values and as deviations read alike: the display's
// deviation and the PDF's Deviation column are the diameter's deviation, a value at a limit
// (with trailing zeros or without) is within, one step past it out.
TEST_F(MeasuredReport, AHoleReadsAlikeAsMeasuredValuesAndAsDeviations)
{
    const std::vector<std::string> keys = {"coordinate_deviation_x", "coordinate_deviation_y", "deviation"};
    const std::vector<read_result> expected = {
        {15, keys, true, 14, "D: 0.05", "D: 20 | D: 20.05 | -0.05 | 0.05 | 0.05"},
        {15, keys, true, 14, "D: 0.05", "D: 20 | D: 20.05 | -0.05 | 0.05 | 0.05"},
        {15, keys, true, 14, "D: -0.05", "D: 20 | D: 19.95 | -0.05 | 0.05 | -0.05"},
        {15, keys, true, 10, "D: 0.03", "D: 20 | D: 20.03 | -0.05 | 0.05 | 0.03"},
        {15, keys, false, 176, "D: 0.0501", "D: 20 | D: 20.0501 | -0.05 | 0.05 | 0.0501"},
        {15, keys, false, 9, "D: -0.0501", "D: 20 | D: 19.9499 | -0.05 | 0.05 | -0.0501"}};
    const char* const hole = "TCH PROBE 421 MEASURE HOLE";
    {
        SCOPED_TRACE("measured values");
        expect_read(hole_document(folder, false), "measured",
                    "1 1 50.0 30.0 20.05 0.05 -0.05\n"
                    "1 1 50.0000 30.0000 20.0500 0.0500 -0.0500\n"
                    "1 1 50.0 30.0 19.95 0.05 -0.05\n"
                    "1 1 50.0 30.0 20.03 0.05 -0.05\n"
                    "1 1 50.0 30.0 20.0501 0.05 -0.05\n"
                    "1 1 50.0 30.0 19.9499 0.05 -0.05\n",
                    hole, expected, "2");
    }
    std::filesystem::remove_all(folder / "posts");
    {
        SCOPED_TRACE("deviations");
        expect_read(hole_document(folder, true), "deviations",
                    "1 1 0 0 0.05 0.05 -0.05\n"
                    "1 1 0.0000 0.0000 0.0500 0.0500 -0.0500\n"
                    "1 1 0 0 -0.05 0.05 -0.05\n"
                    "1 1 0 0 0.03 0.05 -0.05\n"
                    "1 1 0 0 0.0501 0.05 -0.05\n"
                    "1 1 0 0 -0.0501 0.05 -0.05\n",
                    hole, expected, "2");
    }
}

// The operation row's tolerance edits given the band the file printed wider: each result is
// evaluated again, a value at the typed limit within.
TEST_F(MeasuredReport, AToleranceTypedOnTheDisplayHoldsAValueAtItsLimit)
{
    // The operation row's edits after its four result rows, as the page makes them after the load.
    constexpr int upper_edit = 294960263, lower_edit = 294960265, rebuilt = 85;
    Json::Value typed(Json::arrayValue);
    typed.append(step(R"({"kind": "type", "text": "0.05"})"));
    typed[0]["control"] = upper_edit;
    typed.append(step(R"({"kind": "type", "text": "-0.05"})"));
    typed[1]["control"] = lower_edit + rebuilt;
    const std::vector<std::string> keys = {"coordinate_deviation_x", "coordinate_deviation_y", "deviation"};
    expect_read(hole_document(folder, false), "typed",
                "1 1 50.0 30.0 20.05 0.1 -0.1\n"
                "1 1 50.0 30.0 19.95 0.1 -0.1\n"
                "1 1 50.0 30.0 20.0501 0.1 -0.1\n"
                "1 1 50.0 30.0 19.9499 0.1 -0.1\n",
                "TCH PROBE 421 MEASURE HOLE",
                {{15, keys, true, 14, "D: 0.05", "D: 20 | D: 20.05 | -0.05 | 0.05 | 0.05"},
                 {15, keys, true, 14, "D: -0.05", "D: 20 | D: 19.95 | -0.05 | 0.05 | -0.05"},
                 {15, keys, false, 176, "D: 0.0501", "D: 20 | D: 20.0501 | -0.05 | 0.05 | 0.0501"},
                 {15, keys, false, 9, "D: -0.0501", "D: 20 | D: 19.9499 | -0.05 | 0.05 | -0.0501"}},
                "2", typed);
}

// A custom output as the post's probing section holds it.
std::string output_xml(const probing::custom_log& log)
{
    std::string xml = "<Log id=\"" + utility::to_utf8(log.id) + "\" use_sequence_number=\"no\">";
    for (const std::wstring& line : log.output_lines) {
        std::string text = utility::to_utf8(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        xml += "<Output><SubString>" + text + "</SubString></Output>";
    }
    return xml + "</Log>";
}

// What a DPRNT line of the NC prints on the machine: its words between "*", each variable
// ("#140", "#141[14]") the next of `values`.
std::string machine_line(const std::string& dprnt, const std::vector<std::string>& values)
{
    const std::string inner = dprnt.substr(6, dprnt.size() - 7);
    std::string out;
    std::size_t next = 0;
    for (std::size_t at = 0; at <= inner.size();) {
        const std::size_t star = std::min(inner.find('*', at), inner.size());
        const std::string word = inner.substr(at, star - at);
        if (!word.empty())
            out += (out.empty() ? "" : " ") + (word[0] == '#' ? values.at(next++) : word);
        at = star + 1;
    }
    return out + "\n";
}

// What the machine prints as measured for a deviation it would print as `deviation`: `nominal`
// plus it, with as many decimals.
std::string measured_value(double nominal, const std::string& deviation)
{
    const std::size_t point = deviation.find('.');
    std::ostringstream text;
    text << std::fixed << std::setprecision(point == std::string::npos ? 0 : static_cast<int>(deviation.size() - point - 1))
         << nominal + std::strtod(deviation.c_str(), nullptr);
    return text.str();
}

// Every report the Renishaw extension predefines, posted for each inspecting cycle of the
// examples it is offered to (by its strategies' keys), printed by the machine with its
// deviations at the limit (written without and with trailing zeros) and one step past, loaded
// and printed: the set holds the printed values under the keys of the cycle's own strategy,
// the one at the limit within and the one past out where the report prints a band (none set
// where it prints none), and the PDF's Deviation column the deviation put in. A circle and a
// 3-D point are printed again as measured values (the post's UseDeviationDataFormat No), each
// the nominal plus its deviation: they read so too, and everything shown and printed of them
// reads as under deviations.
TEST_F(MeasuredReport, EachPredefinedReportReadsBackWhatItsCyclePrints)
{
    struct inspecting {
        const char* name;
        const char* example;
        int operation;
        const char* cut;
        const char* id;  // the inspection cycle stored there
        const char* strategy_key;
        int strategy;  // the strategy its results are read with
        std::string cycle;
        // The nominals of the values its report prints, where the machine prints them as
        // measured values.
        std::vector<double> nominals = {};
    };
    // The inspecting cycles of the examples the tests edit: probing_mill.json's point and bore,
    // renishaw_features.json's web, pocket, half boss and corner (operation 2, cuts 1, 2, 4, 5),
    // renishaw_surface.json's surface point (operation 2) and point on the chamfer (operation 3).
    const inspecting cycles[] = {
        {"point", "probing_mill.json", 2, "1", "renishaw_point_inspection", "point_one_axis", 2,
         "Point One Axis \\(O9811\\)"},
        {"point at an angle", "probing_mill.json", 2, "1", "renishaw_point_at_angle_inspection", "point_one_axis", 3,
         "Point At Angle \\(O9821\\)"},
        // D20 at X90 Y30: the centre, then the diameter.
        {"bore", "probing_mill.json", 2, "2", "renishaw_diameter_inside_inspection", "circle_id", 15,
         "Diameter Inside 4-Points \\(O9814\\)", {90, 30, 20}},
        {"web", "renishaw_features.json", 2, "1", "renishaw_width_outside_inspection", "ridge_od", 6,
         "Width Outside \\(O9812\\)"},
        {"pocket", "renishaw_features.json", 2, "2", "renishaw_rectangle_inside_inspection", "rectangle_id", 11,
         "Rectangle Inside \\(O9812\\)"},
        // D30 at X60 Y110.
        {"half boss", "renishaw_features.json", 2, "4", "renishaw_circle_segment_outside_inspection", "circle_od", 16,
         "Diameter Outside 3-Points \\(O9823\\)", {60, 110, 30}},
        {"corner", "renishaw_features.json", 2, "5", "renishaw_corner_outside_inspection", "corner_od", 10,
         "Corner Outside \\(O9816\\)"},
        {"web at an angle", "renishaw_features.json", 2, "1", "renishaw_angled_width_outside_inspection",
         "ridge_od_at_angle", 8, "Angled Width Outside \\(O9822\\)"},
        {"surface point", "renishaw_surface.json", 2, "1", "renishaw_surface_point_inspection", "surface_point", 23,
         "Point One Axis \\(O9811\\)"},
        // X100 Y40 Z-6.
        {"3-D point", "renishaw_surface.json", 3, "1", "renishaw_angled_surface_point_inspection", "point_3d", 27,
         "Angled surface point \\(O9821\\)", {100, 40, -6}},
    };
    // The values each point's own report prints: the other point report does not fit it.
    const std::map<std::string, std::string> not_its_own = {{"point", "Report Point At Angle"},
                                                            {"point at an angle", "Report Point"}};
    const std::vector<probing::custom_log> logs = probing::third_party::renishaw::default_custom_logs(1);
    ASSERT_FALSE(logs.empty());
    int offered = 0, measured = 0;
    for (const probing::custom_log& log : logs)
        for (const inspecting& c : cycles) {
            if (std::find(log.strategies.begin(), log.strategies.end(), utility::to_wstring(c.strategy_key, CP_UTF8)) ==
                log.strategies.end())
                continue;
            ++offered;
            const std::string id = utility::to_utf8(log.id);
            SCOPED_TRACE(id + " on the " + c.name);
            const auto other = not_its_own.find(c.name);
            if (other != not_its_own.end() && other->second == id)
                continue;
            const Json::Value document =
                inspected_document(folder, c.example, c.operation, c.cut, c.id, output_xml(log), id);
            const host_output posted = run(document, "round_trip_post", "post");
            ASSERT_EQ(posted.exit_code, 0) << posted.err;
            std::smatch dprnt;
            ASSERT_TRUE(std::regex_search(posted.out, dprnt, std::regex("\nDPRNT\\[[^\n]*\\]\n"))) << posted.out;
            const std::string nc = dprnt[0].str().substr(1, dprnt[0].length() - 2);
            // Every deviation the same, but the 3-D point's: along X alone, its length compared.
            const bool length = c.strategy == 27;
            // The lines printed for each deviation put in, as deviations or, given the nominals,
            // as measured values.
            const auto lines = [&](const std::vector<double>& nominals) {
                std::string text;
                for (const char* value : {"0.05", "-0.0500", "0.0501"}) {
                    std::vector<std::string> put(std::count(nc.begin(), nc.end(), '#'), length ? "0.0000" : value);
                    put.at(0) = value;
                    for (std::size_t k = 0; k < nominals.size(); ++k)
                        put.at(k) = measured_value(nominals[k], put.at(k));
                    text += machine_line(nc, put);
                }
                return text;
            };
            const char* const deviations[] = {"0.05", length ? "0.05" : "-0.05", "0.0501"};
            // The set and the printed rows of `lines` loaded into `loaded`.
            Json::Value set;
            std::vector<std::string> printed_rows;
            const auto read_back = [&](const Json::Value& loaded, const std::string& lines) {
                std::ofstream(folder / "results" / "round_trip.txt", std::ios::binary) << lines;
                Json::Value loading = loaded;
                loading["data_store"] = Json::Value(Json::arrayValue);
                loading["script"] = load_and_print("round_trip.txt");
                const host_output ran = run(loading, "round_trip", "m_main_measurement_report");
                ASSERT_EQ(ran.exit_code, 0) << ran.err;
                set = stored_set("round_trip");
                ASSERT_EQ(set["data"].size(), 3u) << lines;
                printed_rows = rows(printed(), c.cycle);
                ASSERT_EQ(printed_rows.size(), 3u) << printed();
                std::istringstream text(lines);
                for (Json::ArrayIndex i = 0; i < 3; ++i) {
                    SCOPED_TRACE(i);
                    std::string line;
                    std::getline(text, line);
                    const std::vector<std::string> tokens = probing::measurement_results::split_fields(line);
                    const Json::Value& entry = set["data"][i];
                    EXPECT_EQ(entry["strategy"].asInt(), c.strategy);
                    const auto& keys = probing::measurement_results::measurement_keys(c.strategy);
                    ASSERT_LE(tokens.size(), keys.size() + 2) << line;
                    // A report that prints no band leaves the tolerances 0: no band is set.
                    const bool banded = tokens.size() == keys.size() + 2;
                    for (std::size_t k = 0; k < keys.size(); ++k)
                        EXPECT_EQ(entry[keys[k]].asDouble(),
                                  k + 2 < tokens.size() ? std::strtod(tokens[k + 2].c_str(), nullptr) : 0.0)
                            << keys[k];
                    EXPECT_EQ(entry["attributes"]["with_in_tolerance"].asBool(), banded && i < 2);
                    EXPECT_EQ(entry["attributes"]["has_set_tolerance"].asBool(), banded);
                    const std::string& row = printed_rows[i];
                    EXPECT_EQ(row.substr(row.rfind(" | ") + 3), deviations[i]) << row;
                }
            };
            read_back(document, lines({}));
            if (HasFatalFailure() || c.nominals.empty())
                continue;
            SCOPED_TRACE("measured values");
            ++measured;
            const Json::Value as_deviations = set;
            const std::vector<std::string> rows_as_deviations = printed_rows;
            read_back(inspected_document(folder, c.example, c.operation, c.cut, c.id, output_xml(log), id,
                                         measured_values),
                      lines(c.nominals));
            EXPECT_EQ(printed_rows, rows_as_deviations);
            for (Json::ArrayIndex i = 0; i < set["data"].size(); ++i)
                EXPECT_EQ(set["data"][i]["attributes"], as_deviations["data"][i]["attributes"]) << i;
        }
    // Report Diameter on the bore and the half boss, Report Corner, Report Point on the surface
    // point and both point reports on either point, Report Point 3D, Report Width and Report
    // Width At Angle on the web, Report Rectangle on the pocket; the bore, the half boss and the
    // 3-D point as measured values too.
    EXPECT_EQ(offered, 12);
    EXPECT_EQ(measured, 3);
}

}  // namespace measured_report_test
