// torvane-host run on the bundled tolerance class example: on the display page of the result
// annotations document the script expands the operation row, hides the hole and sets the
// operation's tolerances from the ISO class H7 (millimetres) through the upper tolerance edit's
// menu. The saved set holds H7's deviations for the operation's mean nominal size, (20 + 0 +
// 40 + 0) / 4 = 15 mm, over 10 up to 18 mm: +18 / 0 µm, in the operation's record and in every
// entry, each evaluated again (the hole, the pocket and the point above 0.018, the edge below
// 0), and the hole's "highlighted" false. Then the operation row's edits played otherwise: what
// the user did not change stores nothing, a changed value or a chosen class every result.
#include "host_run.h"
#include "script_steps.h"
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

namespace tolerance_class_example_test {

using script_steps::on_control;

// The data store entry under this guid is passed over wherever the tests look for the saved result
// set.
constexpr const char* list_key = "{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}";

// Compared as text, not as parsed JSON, so key order, indentation and the digits of each number
// count: 0.018 has to come out as 0.018000000000000002. The three results above the band carry
// index 176 with r 255, the edge at -0.07 carries index 9 with b 255. All four entries have op_id
// 1, as does the one record under "global", and share its limits. The header's date and time are
// literal too and must come out the same on each run.
const char* const tolerance_class_set =
    "{\n"
    "   \"data\" : [\n"
    "      {\n"
    "         \"GUID\" : \"{GUID}\",\n"
    "         \"attributes\" : {\n"
    "            \"color\" : {\n"
    "               \"b\" : 0.0,\n"
    "               \"g\" : 0.0,\n"
    "               \"index\" : 176,\n"
    "               \"r\" : 255.0\n"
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
    "            \"highlighted\" : false,\n"
    "            \"measured\" : \"D: 20.042\",\n"
    "            \"measured_extended\" : \"D: 20.042 X: 50.0125 Y: 29.992\",\n"
    "            \"measured_value\" : 20.042000000000002,\n"
    "            \"name\" : \"TCH PROBE 421 MEASURE HOLE\",\n"
    "            \"nominal_value\" : 20.0,\n"
    "            \"op_number\" : 1,\n"
    "            \"op_number_string\" : \"01.01\",\n"
    "            \"over_tolerance\" : false,\n"
    "            \"with_in_tolerance\" : false\n"
    "         },\n"
    "         \"coordinate_deviation_x\" : 0.012500000000000001,\n"
    "         \"coordinate_deviation_y\" : -0.0080000000000000002,\n"
    "         \"cut_id\" : 1,\n"
    "         \"deviation\" : 0.042000000000000003,\n"
    "         \"lower_tolerance\" : 0.0,\n"
    "         \"op_id\" : 1,\n"
    "         \"popup\" : {\n"
    "            \"height\" : 150,\n"
    "            \"left\" : 455,\n"
    "            \"top\" : 78,\n"
    "            \"width\" : 240\n"
    "         },\n"
    "         \"strategy\" : 15,\n"
    "         \"upper_tolerance\" : 0.018000000000000002\n"
    "      },\n"
    "      {\n"
    "         \"GUID\" : \"{GUID}\",\n"
    "         \"attributes\" : {\n"
    "            \"color\" : {\n"
    "               \"b\" : 255.0,\n"
    "               \"g\" : 0.0,\n"
    "               \"index\" : 9,\n"
    "               \"r\" : 0.0\n"
    "            },\n"
    "            \"coordinate\" : \" X: 50. Y: 60. Z: -5.\",\n"
    "            \"coordinate_extended\" : \"\",\n"
    "            \"deviation\" : \"-0.07\",\n"
    "            \"geo\" : {\n"
    "               \"icon\" : 2011,\n"
    "               \"line\" : {\n"
    "                  \"p1\" : {\n"
    "                     \"x\" : 10.0,\n"
    "                     \"y\" : 59.93,\n"
    "                     \"z\" : -5.0\n"
    "                  },\n"
    "                  \"p2\" : {\n"
    "                     \"x\" : 90.0,\n"
    "                     \"y\" : 59.93,\n"
    "                     \"z\" : -5.0\n"
    "                  }\n"
    "               },\n"
    "               \"plane\" : 1,\n"
    "               \"strategy\" : 4,\n"
    "               \"type\" : 2\n"
    "            },\n"
    "            \"has_set_tolerance\" : true,\n"
    "            \"has_visual_display\" : true,\n"
    "            \"highlighted\" : true,\n"
    "            \"measured\" : \" X: 50. Y: 59.93 Z: -5.\",\n"
    "            \"measured_extended\" : \"\",\n"
    "            \"measured_value\" : 0.0,\n"
    "            \"name\" : \"TCH PROBE 420 MEASURE ANGLE\",\n"
    "            \"nominal_value\" : 0.0,\n"
    "            \"op_number\" : 1,\n"
    "            \"op_number_string\" : \"01.02\",\n"
    "            \"over_tolerance\" : true,\n"
    "            \"with_in_tolerance\" : false\n"
    "         },\n"
    "         \"axis\" : 2.0,\n"
    "         \"cut_id\" : 2,\n"
    "         \"deviation\" : -0.070000000000000007,\n"
    "         \"direction\" : 1.0,\n"
    "         \"lower_tolerance\" : 0.0,\n"
    "         \"op_id\" : 1,\n"
    "         \"popup\" : {\n"
    "            \"height\" : 150,\n"
    "            \"left\" : 745,\n"
    "            \"top\" : 78,\n"
    "            \"width\" : 240\n"
    "         },\n"
    "         \"strategy\" : 4,\n"
    "         \"upper_tolerance\" : 0.018000000000000002\n"
    "      },\n"
    "      {\n"
    "         \"GUID\" : \"{GUID}\",\n"
    "         \"attributes\" : {\n"
    "            \"color\" : {\n"
    "               \"b\" : 0.0,\n"
    "               \"g\" : 0.0,\n"
    "               \"index\" : 176,\n"
    "               \"r\" : 255.0\n"
    "            },\n"
    "            \"coordinate\" : \"W: 40 H: 30\",\n"
    "            \"coordinate_extended\" : \"W: 40 H: 30 X: 50 Y: -15\",\n"
    "            \"deviation\" : \"W: 0.048 H: 0.015\",\n"
    "            \"deviation_extended\" : \"W: 0.048 H: 0.015 X: 0.01 Y: -0.02\",\n"
    "            \"geo\" : {\n"
    "               \"axis\" : 0,\n"
    "               \"direction\" : 0,\n"
    "               \"icon\" : 2013,\n"
    "               \"line_1\" : {\n"
    "                  \"p1\" : {\n"
    "                     \"x\" : 70.024000000000001,\n"
    "                     \"y\" : -30.0075,\n"
    "                     \"z\" : -5.0\n"
    "                  },\n"
    "                  \"p2\" : {\n"
    "                     \"x\" : 70.024000000000001,\n"
    "                     \"y\" : 0.0075000000000002842,\n"
    "                     \"z\" : -5.0\n"
    "                  }\n"
    "               },\n"
    "               \"line_2\" : {\n"
    "                  \"p1\" : {\n"
    "                     \"x\" : 70.024000000000001,\n"
    "                     \"y\" : 0.0075000000000002842,\n"
    "                     \"z\" : -5.0\n"
    "                  },\n"
    "                  \"p2\" : {\n"
    "                     \"x\" : 29.975999999999999,\n"
    "                     \"y\" : 0.0075000000000002842,\n"
    "                     \"z\" : -5.0\n"
    "                  }\n"
    "               },\n"
    "               \"line_3\" : {\n"
    "                  \"p1\" : {\n"
    "                     \"x\" : 29.975999999999999,\n"
    "                     \"y\" : 0.0075000000000002842,\n"
    "                     \"z\" : -5.0\n"
    "                  },\n"
    "                  \"p2\" : {\n"
    "                     \"x\" : 29.975999999999999,\n"
    "                     \"y\" : -30.0075,\n"
    "                     \"z\" : -5.0\n"
    "                  }\n"
    "               },\n"
    "               \"line_4\" : {\n"
    "                  \"p1\" : {\n"
    "                     \"x\" : 29.975999999999999,\n"
    "                     \"y\" : -30.0075,\n"
    "                     \"z\" : -5.0\n"
    "                  },\n"
    "                  \"p2\" : {\n"
    "                     \"x\" : 70.024000000000001,\n"
    "                     \"y\" : -30.0075,\n"
    "                     \"z\" : -5.0\n"
    "                  }\n"
    "               },\n"
    "               \"plane\" : 1,\n"
    "               \"strategy\" : 11,\n"
    "               \"type\" : 6,\n"
    "               \"width\" : -5.0\n"
    "            },\n"
    "            \"has_set_tolerance\" : true,\n"
    "            \"has_visual_display\" : true,\n"
    "            \"highlighted\" : true,\n"
    "            \"measured\" : \"W: 40.048 H: 30.015\",\n"
    "            \"measured_extended\" : \"W: 40.048 H: 30.015 X: 50.01 Y: -15.02\",\n"
    "            \"measured_value\" : 0.0,\n"
    "            \"name\" : \"TCH PROBE 423 MEAS. RECTAN. INSIDE\",\n"
    "            \"nominal_value\" : 40.0,\n"
    "            \"op_number\" : 1,\n"
    "            \"op_number_string\" : \"01.03\",\n"
    "            \"over_tolerance\" : false,\n"
    "            \"with_in_tolerance\" : false\n"
    "         },\n"
    "         \"coordinate_deviation_x\" : 0.01,\n"
    "         \"coordinate_deviation_y\" : -0.02,\n"
    "         \"cut_id\" : 3,\n"
    "         \"deviation_x\" : 0.048000000000000001,\n"
    "         \"deviation_y\" : 0.014999999999999999,\n"
    "         \"lower_tolerance\" : 0.0,\n"
    "         \"op_id\" : 1,\n"
    "         \"popup\" : {\n"
    "            \"height\" : 150,\n"
    "            \"left\" : 1035,\n"
    "            \"top\" : 78,\n"
    "            \"width\" : 240\n"
    "         },\n"
    "         \"strategy\" : 11,\n"
    "         \"upper_tolerance\" : 0.018000000000000002\n"
    "      },\n"
    "      {\n"
    "         \"GUID\" : \"{GUID}\",\n"
    "         \"attributes\" : {\n"
    "            \"color\" : {\n"
    "               \"b\" : 0.0,\n"
    "               \"g\" : 0.0,\n"
    "               \"index\" : 176,\n"
    "               \"r\" : 255.0\n"
    "            },\n"
    "            \"coordinate\" : \"Z: 0\",\n"
    "            \"coordinate_extended\" : \"X: 120 Y: 70 Z: 0\",\n"
    "            \"deviation\" : \"Z: 0.08\",\n"
    "            \"deviation_extended\" : \"Z: 0.08\",\n"
    "            \"geo\" : {\n"
    "               \"icon\" : 1993,\n"
    "               \"plane\" : 1,\n"
    "               \"strategy\" : 2,\n"
    "               \"type\" : 1,\n"
    "               \"x\" : 120.0,\n"
    "               \"y\" : 70.0,\n"
    "               \"z\" : 0.080000000000000002\n"
    "            },\n"
    "            \"has_set_tolerance\" : true,\n"
    "            \"has_visual_display\" : true,\n"
    "            \"highlighted\" : true,\n"
    "            \"measured\" : \"Z: 0.08\",\n"
    "            \"measured_extended\" : \"X: 120 Y: 70 Z: 0.08\",\n"
    "            \"measured_value\" : 0.0,\n"
    "            \"name\" : \"TCH PROBE 427 MEASURE COORDINATE\",\n"
    "            \"nominal_value\" : 0.0,\n"
    "            \"op_number\" : 1,\n"
    "            \"op_number_string\" : \"01.04\",\n"
    "            \"over_tolerance\" : false,\n"
    "            \"with_in_tolerance\" : false\n"
    "         },\n"
    "         \"axis\" : 3.0,\n"
    "         \"cut_id\" : 4,\n"
    "         \"deviation\" : 0.080000000000000002,\n"
    "         \"direction\" : 1.0,\n"
    "         \"lower_tolerance\" : 0.0,\n"
    "         \"op_id\" : 1,\n"
    "         \"popup\" : {\n"
    "            \"height\" : 150,\n"
    "            \"left\" : 1035,\n"
    "            \"top\" : 278,\n"
    "            \"width\" : 240\n"
    "         },\n"
    "         \"strategy\" : 2,\n"
    "         \"upper_tolerance\" : 0.018000000000000002\n"
    "      }\n"
    "   ],\n"
    "   \"global\" : [\n"
    "      {\n"
    "         \"highlighted\" : true,\n"
    "         \"lower_tolerance\" : 0.0,\n"
    "         \"op_id\" : 1,\n"
    "         \"upper_tolerance\" : 0.018000000000000002\n"
    "      }\n"
    "   ],\n"
    "   \"header\" : {\n"
    "      \"GUID\" : \"{GUID}\",\n"
    "      \"date\" : \"04-03-2026\",\n"
    "      \"name\" : \"Block check\",\n"
    "      \"time\" : \"05:06:07\"\n"
    "   }\n"
    "}\n";

// Gives each test its own working copy of the example and of what it needs beside it, so that a
// run reads and writes in folder and the bundled examples stay as they are. OperationRowEdits
// builds on the same setup.
class ToleranceClassExample : public host_run::folder_test {
protected:
    void SetUp() override
    {
        // The base goes first, as the copies below are put into its folder.
        host_run::folder_test::SetUp();
        const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
        // The directories keep their names and their place beside the document, as in examples.
        // Neither this copy nor the one below overwrites: a file already there makes it throw, so
        // the folder has to start without them.
        for (const char* part : {"posts", "machines"})
            std::filesystem::copy(examples / part, folder / part, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(examples / "heidenhain_tolerance_class.json", document());
    }
    std::filesystem::path document() const { return folder / "heidenhain_tolerance_class.json"; }
};

// Plays the script bundled with the example just as it stands, then takes the result set out of
// the saved document and compares the whole of it. The tests further down write scripts of their
// own instead.
TEST_F(ToleranceClassExample, TheRunLeavesTheClassDeviationsTheirColoursAndTheHiddenHole)
{
    const std::filesystem::path saved = folder / "saved.json";
    // The command is a shell line: the leading assignment holds for this one process and puts its
    // shared directory inside the test's folder, and the single quotes keep a path with spaces in
    // one piece.
    const host_run::host_output ran = host_run::run_captured(
        "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" + std::string(torvane_test::bin_dir()) +
            "/torvane-host' run '" + document().string() + "' m_main_measurement_report --save '" + saved.string() +
            "'",
        folder);
    // Fatal on failure, since everything below reads the document which only a completed run can
    // be counted on to save; the error output is shown with it.
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_measurement_report"));
    EXPECT_EQ(ran.err, "");
    const Json::Value after = host_run::read_json(saved);
    EXPECT_FALSE(after.isMember("script")) << "every step was used";
    // The loop below takes whichever entry is not under list_key and would keep the last of
    // several, so the count of two is what makes its choice unambiguous.
    ASSERT_EQ(after["data_store"].size(), 2u);
    std::string set;
    for (const Json::Value& entry : after["data_store"])
        if (entry["guid"].asString() != list_key)
            set = host_run::data_store_text(entry["bytes"].asString());
    // The expected text has {GUID} in place of each identifier, so the saved text is masked the
    // same way before the two are compared.
    EXPECT_EQ(host_run::masked_guids(set), tolerance_class_set);
}

// The operation row's edits of the result annotations example (the results of operation 1:
// the hole, the edge, the pocket and the point) and of the measurement display example (its
// second operation, the edge, has the nominal size 0), ids as the display page makes them.
constexpr int upper_edit = 294960229, lower_edit = 294960231;
// In each pair the lower edit's id is the upper one's plus 2, as 294960185 and 294960187; the
// reversed band test derives the hole's lower edit by the same step. These two belong to the
// measurement display example and do not fit the page of the annotations example.
constexpr int edge_upper_edit = 294960185, edge_lower_edit = 294960187;
// After a stored change the page makes its rows anew, each time 85 controls further on.
constexpr int rebuilt = 85;
// The hole's edit is reached after a click on expand_button and needs no offset for that click,
// since expanding stores nothing. Once a value is stored its id moves on: 294960170 + 85 =
// 294960255.
constexpr int expand_button = 294960157, hole_upper_edit = 294960170;

// What a run of an example with a script of its own left: `steps` played on the display
// page, then the report printed through "Microsoft Print to PDF" (the question to load it
// answered Cancel) and OK.
struct edited_run {
    // The tests assert this exit code before they look at the other members, which mean little
    // after a failed run.
    host_run::host_output ran;
    // The same result set twice: parsed here for checks of single limits, and below as the exact
    // text for checks that nothing at all changed. Both stay empty when no data store entry holds
    // a set.
    Json::Value set;
    std::string set_text;
    std::string printed;
};

// Runs an example with steps chosen by the test. run_edited writes the script and starts the host;
// run_steps calls it and collects the saved set and the report's text into an edited_run. Every
// run of a test uses the same file names in folder, so a result has to be read into memory before
// the next run, which run_steps does.
class OperationRowEdits : public ToleranceClassExample {
protected:
    // torvane-host run of the example with `steps` on the display page, saving into saved();
    // `boxes` the boxes the steps show (each answered OK) before the report's question.
    host_run::host_output run_edited(const std::string& example, const Json::Value& user_steps, int boxes = 0) const
    {
        // Read from the source tree and written back only under folder, so each run starts from
        // the unchanged example, whatever the runs before it stored.
        Json::Value doc = host_run::read_json(std::filesystem::path(torvane_test::source_dir()) / "examples" / example);
        Json::Value script(Json::arrayValue);
        // One object serves for all the answers: append stores a copy, so changing a field
        // afterwards leaves the answers already in the script as they were. The answers stand
        // ahead of the control steps whose dialogs they meet.
        Json::Value answer(Json::objectValue);
        answer["kind"] = "print_dialog";
        answer["text"] = "Microsoft Print to PDF";
        script.append(answer);
        answer["kind"] = "file_dialog";
        answer["text"] = "report.pdf";
        script.append(answer);
        // The message box answers carry a button number and no text; without this they would still
        // hold the file name of the dialog before.
        answer.removeMember("text");
        answer["kind"] = "message_box";
        // Boxes raised by the steps come up before the report's question, so their OK answers have
        // to stand before its Cancel. With boxes = 1 the two answers are 1, then 2; with the
        // default 0 only the Cancel is there.
        for (int box = 0; box < boxes; ++box) {
            answer["number"] = 1;  // OK
            script.append(answer);
        }
        answer["number"] = 2;  // Cancel
        script.append(answer);
        // The edits under test are on this page, so it is opened before the caller's steps, and
        // the report page is opened again after them. The printed report therefore shows what the
        // steps left behind.
        script.append(on_control("tab", 1599, "Measurement Display"));
        for (const Json::Value& user_step : user_steps)
            script.append(user_step);
        script.append(on_control("tab", 1599, "Measurement Report Generation"));
        script.append(on_control("click", 5026));
        script.append(on_control("click", 4));
        // Replaces a script the example may bring along, so that none of its own steps is played.
        doc["script"] = script;
        const std::filesystem::path edited = folder / "edited.json";
        // A report of an earlier run in the same test would otherwise be taken for this one's if
        // the run stopped before printing. A file that is not there is no error.
        std::filesystem::remove(folder / "report.pdf");
        // The stream is a temporary, closed at the end of this statement, so the document is
        // completely written before the host opens it.
        std::ofstream(edited) << doc.toStyledString();
        // The dialog answer names report.pdf without a directory; the run is given folder as its
        // second argument, and the report is looked for there afterwards.
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          edited.string() + "' m_main_measurement_report --save '" + saved().string() +
                                          "'",
                                      folder);
    }
    // One path for all runs of a test: each successful run replaces the document of the one
    // before, and a run that stops early leaves the old one in place.
    std::filesystem::path saved() const { return folder / "saved.json"; }
    // Does not judge the run itself; the exit code goes back in ran for the caller to assert. It
    // is meant for runs that reach their end, as it reads both the saved document and the report;
    // the test of a run that stops calls run_edited directly.
    edited_run run_steps(const std::string& example, const Json::Value& user_steps, int boxes = 0) const
    {
        edited_run result;
        result.ran = run_edited(example, user_steps, boxes);
        const Json::Value after = host_run::read_json(saved());
        for (const Json::Value& entry : after["data_store"])
            if (entry["guid"].asString() != list_key) {
                // Not every other entry has to be a result set, so the content decides: it must
                // parse, be an object and have "data". The object check comes before isMember,
                // which is not meant for other kinds of value. Should several entries qualify, the
                // last is kept.
                const std::string text = host_run::data_store_text(entry["bytes"].asString());
                Json::Value set;
                if (Json::Reader().parse(text, set) && set.isObject() && set.isMember("data")) {
                    result.set_text = text;
                    result.set = set;
                }
            }
        // The dash sends the text to standard output, and -layout keeps each table row on one line
        // with its columns apart, which printed_bands relies on.
        result.printed = torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -");
        return result;
    }
    // The "-Tol" and "+Tol" columns of the printed rows, as printed.
    static std::vector<std::string> printed_bands(const std::string& printed)
    {
        std::vector<std::string> bands;
        // A row starts with a number such as 01.03, at the start of the text or after a line
        // break. The greedy middle takes in the name and the leading columns, so the last three
        // columns are left and the first two of them are captured: a row ending in "-0.1 0.1
        // 0.042" gives "-0.1 0.1". The closing line break is only looked at, not consumed, because
        // the next row's match needs it as its start.
        const std::regex row("(^|\n)0\\d\\.0\\d .* (\\S+) +(\\S+) +\\S+ *(?=\n)");
        // Group 1 is the start of the line, so the limits are groups 2 and 3, lower before upper.
        // The rows stay in printed order, and a report without a matching row gives an empty list,
        // which the comparisons with expected bands then reject.
        for (auto it = std::sregex_iterator(printed.begin(), printed.end(), row); it != std::sregex_iterator(); ++it)
            bands.push_back((*it)[2].str() + " " + (*it)[3].str());
        return bands;
    }
    // Belongs after a right_click step on an edit, which opens the menu. The call is qualified
    // because the plain name would find this function itself, which takes other arguments.
    static Json::Value menu_choice(const char* unit, const char* grade)
    {
        return script_steps::menu_choice(grade, {"ISO Tolerances", unit});
    }
    // Keeps the steps in the order they are to be played. An empty list gives an empty array, and
    // steps({}) is how the tests ask for the run without user steps that the others are compared
    // with.
    static Json::Value steps(std::initializer_list<Json::Value> list)
    {
        Json::Value all(Json::arrayValue);
        for (const Json::Value& one : list)
            all.append(one);
        return all;
    }
};

// Also compared by value below, to pick the reference run that belongs to a case's example.
constexpr const char* annotations = "heidenhain_result_annotations.json";
constexpr const char* display = "heidenhain_measurement_display.json";
// The whole line that the box adds to the run's error output, line break included, so that it can
// be put directly in front of the output of the run without it.
constexpr const char* refused = "Torvane: Please enter a number between -2147483648 and 2147483647.\n";

// A click into an operation row's tolerance edit, a text it refuses, its class menu dismissed,
// and a row of nominal size 0 (no menu) store nothing: the set and the printed report stay as
// the run without them leaves them.
TEST_F(OperationRowEdits, AnEditTheUserDidNotChangeStoresNothing)
{
    // The box text is empty for steps that raise none, and that also decides whether run_steps
    // adds an OK answer to the script.
    struct unchanged_case {
        const char* name;
        const char* example;
        Json::Value steps;
        std::string box;
    };
    // A right_click with no menu_choice after it stands for a menu opened and dismissed. The last
    // case does this on both edits of the edge's row in one run; its nominal size 0 gives a class
    // nothing to be looked up by. It needs the display example, whose page has those ids.
    const unchanged_case cases[] = {
        {"a click into the upper edit", annotations, steps({on_control("click", upper_edit)}), ""},
        {"a click into the lower edit", annotations, steps({on_control("click", lower_edit)}), ""},
        {"a text the upper edit refuses", annotations, steps({on_control("type", upper_edit, "abc")}), refused},
        {"a text the lower edit refuses", annotations, steps({on_control("type", lower_edit, "abc")}), refused},
        {"the upper edit's menu dismissed", annotations, steps({on_control("right_click", upper_edit)}), ""},
        {"the lower edit's menu dismissed", annotations, steps({on_control("right_click", lower_edit)}), ""},
        {"a row of nominal size 0", display,
         steps({on_control("right_click", edge_upper_edit), on_control("right_click", edge_lower_edit)}), ""},
    };
    // One reference run for each example is enough for all the cases: its set and report are held
    // in memory, so later runs may overwrite the files.
    const edited_run annotated = run_steps(annotations, steps({})), displayed = run_steps(display, steps({}));
    ASSERT_EQ(annotated.ran.exit_code, 0) << annotated.ran.err;
    ASSERT_EQ(displayed.ran.exit_code, 0) << displayed.ran.err;
    // Pins the reference itself down first. Without it two runs that both printed no rows would
    // agree with each other and the comparisons below would show nothing.
    EXPECT_EQ(printed_bands(annotated.printed),
              (std::vector<std::string>{"-0.1 0.1", "-0.05 0.05", "-0.05 0.05", "-0.05 0.05"}));
    // The line break after the 2 keeps a longer count such as 20 from matching.
    EXPECT_TRUE(std::regex_search(annotated.printed, std::regex("No. values out of tolerance +2\n")));
    EXPECT_EQ(printed_bands(displayed.printed), (std::vector<std::string>{"-0.1 0.1", "-0.05 0.05"}));
    // Each case is a complete run on a fresh copy of its example, so the cases do not build on
    // each other and their order does not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const edited_run& before = std::string(c.example) == annotations ? annotated : displayed;
        // Exactly one OK answer is supplied where a box is expected. One too few would leave the
        // report's Cancel as the next message box answer.
        const edited_run after = run_steps(c.example, c.steps, c.box.empty() ? 0 : 1);
        ASSERT_EQ(after.ran.exit_code, 0) << after.ran.err;
        // The box belongs to a step on the display page and the report is printed after it, so its
        // line comes ahead of whatever the reference run wrote.
        EXPECT_EQ(after.ran.err, c.box + before.ran.err);
        // The texts are compared as they are, with no masking of identifiers, so even a set
        // written anew with equal limits but another GUID or number format would be noticed.
        EXPECT_EQ(after.set_text, before.set_text);
        EXPECT_EQ(after.printed, before.printed);
    }
}

// A class the Metric submenu does not offer cannot be chosen: the run stops at that step with
// the classes the submenu offers, and saves nothing.
TEST_F(OperationRowEdits, AClassTheMenuLacksStopsTheRunWithTheClassesItOffers)
{
    // Makes the check for the file at the end conclusive: if a saved document is there then, this
    // run wrote it.
    std::filesystem::remove(saved());
    // E8 falls in the gap between E7 and E11 in the offered list. The step number in the message
    // counts control steps only: the tab is 1, the right click 2 and the choice 3, although three
    // dialog answers stand before them in the script array.
    const host_run::host_output ran =
        run_edited(annotations, steps({on_control("right_click", upper_edit), menu_choice("Metric", "E8")}));
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_EQ(ran.out, "");
    // The submenu offers every class of the ISO table, in its order.
    EXPECT_EQ(ran.err, "torvane-host: step 3 (menu_choice \"E8\"): the menu has no such entry; it offers \"E6\", "
                       "\"E7\", \"E11\", \"E12\", \"E13\", \"F6\", \"F7\", \"F8\", \"G6\", \"G7\", \"G8\", \"H6\", "
                       "\"H7\", \"H8\", \"H9\", \"H10\", \"H11\", \"J6\", \"J7\", \"J8\", \"JS6\", \"JS7\", \"JS8\", "
                       "\"K6\", \"K7\", \"K8\", \"M6\", \"M7\", \"M8\", \"N6\", \"N7\", \"N8\", \"P6\", \"P7\", "
                       "\"P8\", \"R6\", \"R7\"\n");
    // The document is saved only by a run that gets through its script, so a stopped run leaves no
    // half-edited result behind.
    EXPECT_FALSE(std::filesystem::exists(saved()));
    EXPECT_FALSE(std::filesystem::exists(folder / "report.pdf")) << "no later step was played";
}

// A value the user typed into an operation row's edit, or a class chosen from its menu, is
// stored in the operation's record and every result of it, each evaluated again: a typed value
// under its own key only, a class under both, also where the record or a result held one of
// its limits already. The rest of the set stays as it was, and the report prints the bands.
TEST_F(OperationRowEdits, AChangedValueOrAChosenClassIsStoredInEveryResultOfTheOperation)
{
    // The upper limit comes first here, while the printed strings have the lower one first: {0.02,
    // -0.1} is printed as "-0.1 0.02".
    struct band {
        double upper, lower;
    };
    // What one run should leave in three places: record is the operation's entry under "global",
    // entries the results under "data" in stored order (hole, edge, pocket, point), and printed
    // the report's rows in the same order.
    struct changed_case {
        const char* name;
        Json::Value steps;
        band record;
        std::vector<band> entries;
        std::vector<std::string> printed;
    };
    const band h7{0.018, 0.0};  // H7 at the mean nominal size, 15 mm: +18 / 0 um
    // Several stored changes in one script need shifted ids. In the fourth case the lower edit is
    // typed into at 294960231 + 85 = 294960316 and the menu opened at 294960229 + 170 = 294960399;
    // the -0.01 typed between shows that the class writes the lower limit although the upper one
    // is 0.018 already. The last case edits the hole's row alone: its own size of 20 mm gives H7
    // as +21 / 0 µm, not the mean's +18, and neither the record nor the other results follow.
    const changed_case cases[] = {
        {"0.02 typed into the upper edit", steps({on_control("type", upper_edit, "0.02")}), {0.02, 0.0},
         {{0.02, -0.1}, {0.02, -0.05}, {0.02, -0.05}, {0.02, -0.05}},
         {"-0.1 0.02", "-0.05 0.02", "-0.05 0.02", "-0.05 0.02"}},
        {"-0.02 typed into the lower edit", steps({on_control("type", lower_edit, "-0.02")}), {0.0, -0.02},
         {{0.1, -0.02}, {0.05, -0.02}, {0.05, -0.02}, {0.05, -0.02}},
         {"-0.02 0.1", "-0.02 0.05", "-0.02 0.05", "-0.02 0.05"}},
        {"H7 from the lower edit's menu",
         steps({on_control("right_click", lower_edit), menu_choice("Metric", "H7")}), h7, {h7, h7, h7, h7},
         {"0 0.018", "0 0.018", "0 0.018", "0 0.018"}},
        {"H7 where the record holds its upper limit already",
         steps({on_control("type", upper_edit, "0.018"), on_control("type", lower_edit + rebuilt, "-0.01"),
                on_control("right_click", upper_edit + 2 * rebuilt), menu_choice("Metric", "H7")}),
         h7, {h7, h7, h7, h7}, {"0 0.018", "0 0.018", "0 0.018", "0 0.018"}},
        {"H7 on the hole's row where it holds its upper limit already",
         steps({on_control("click", expand_button), on_control("type", hole_upper_edit, "0.021"),
                on_control("right_click", hole_upper_edit + rebuilt), menu_choice("Metric", "H7")}),
         {0.0, 0.0}, {{0.021, 0.0}, {0.05, -0.05}, {0.05, -0.05}, {0.05, -0.05}},
         {"0 0.021", "-0.05 0.05", "-0.05 0.05", "-0.05 0.05"}},
    };
    // The same example without user steps; it supplies everything in the set that the edits must
    // leave alone.
    const edited_run before = run_steps(annotations, steps({}));
    ASSERT_EQ(before.ran.exit_code, 0) << before.ran.err;
    // The set without its tolerances and the states evaluated from them.
    const auto without_bands = [](Json::Value set) {
        // The set is passed by value, so the keys are taken out of a copy and the caller's set
        // keeps them. Removing a key that is not there does nothing, which suits a record that
        // holds one limit or none.
        for (Json::Value& record : set["global"]) {
            record.removeMember("upper_tolerance");
            record.removeMember("lower_tolerance");
        }
        for (Json::Value& entry : set["data"]) {
            entry.removeMember("upper_tolerance");
            entry.removeMember("lower_tolerance");
            // These four depend on the limits and may rightly differ after an edit. Everything
            // else in the attributes, such as geometry, texts, names and the highlighted flag,
            // stays in the comparison.
            for (const char* state : {"color", "with_in_tolerance", "over_tolerance", "has_set_tolerance"})
                entry["attributes"].removeMember(state);
        }
        return set;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No box count is passed: these edits are all accepted, and the script has only the answer
        // to the report's question.
        const edited_run after = run_steps(annotations, c.steps);
        ASSERT_EQ(after.ran.exit_code, 0) << after.ran.err;
        // The set is const here, so a key that is missing reads as null and asDouble turns that
        // into 0. The 0.0 expected for a limit the user did not type therefore holds for a record
        // without that key as well.
        const Json::Value& record = after.set["global"][0];
        EXPECT_NEAR(record["upper_tolerance"].asDouble(), c.record.upper, 1e-12);
        EXPECT_NEAR(record["lower_tolerance"].asDouble(), c.record.lower, 1e-12);
        // Has to be fatal: past the end of the array an entry would read as null and its limits as
        // 0, which could pass for an expected 0.0.
        ASSERT_EQ(after.set["data"].size(), c.entries.size());
        for (unsigned i = 0; i < c.entries.size(); ++i) {
            const Json::Value& entry = after.set["data"][i];
            // The small margin allows for the last digits of a stored double, as in
            // 0.018000000000000002, and is far below any difference between the expected bands.
            EXPECT_NEAR(entry["upper_tolerance"].asDouble(), c.entries[i].upper, 1e-12) << i;
            EXPECT_NEAR(entry["lower_tolerance"].asDouble(), c.entries[i].lower, 1e-12) << i;
        }
        // Compares the printed form, where a zero limit appears as "0" and the rows show their own
        // limits. With 0.02 typed into the operation's upper edit the hole keeps its -0.1 and the
        // others their -0.05.
        EXPECT_EQ(printed_bands(after.printed), c.printed);
        // Both sides are stripped alike, so what is left must agree member by member, GUIDs
        // included. The states taken out here are compared in full by the test of the bundled
        // script.
        EXPECT_EQ(without_bands(after.set), without_bands(before.set));
    }
}

// A value typed into a row's edit that puts its upper tolerance below its lower one is refused
// with one box, as the operation panel refuses a reversed band: the edit shows the row's value
// again, and the set and the printed report stay as the run without it leaves them (the hole,
// measured 0.042 within -0.1 to 0.1, stays green: 2 values out of tolerance).
TEST_F(OperationRowEdits, AReversedBandTypedIntoARowIsRefusedAndStoresNothing)
{
    // 294960172, by the same step of 2 as between the operation row's edits. Nothing has been
    // stored when it is used, so no rebuilt offset is added.
    constexpr int hole_lower_edit = hole_upper_edit + 2;
    // The part common to all four messages; each case adds the upper value, the lower value and
    // the line break. The upper value is named first, whichever edit was typed into.
    const std::string box = "Torvane Probing: The tolerance band cannot be used: the upper tolerance ";
    // The typed limit is held against the other limit of the same row. For the hole that is its
    // own -0.1 or 0.1. For the operation row it is the record's 0, not a limit of the results:
    // -0.1 in the upper edit is below 0 and refused, while 0.02 there, or -0.02 in the lower edit,
    // is accepted in the test above.
    const struct {
        const char* name;
        Json::Value steps;
        std::string box;
    } cases[] = {
        {"-0.2 into the hole's upper edit",
         steps({on_control("click", expand_button), on_control("type", hole_upper_edit, "-0.2")}),
         box + "-0.2 lies below the lower tolerance -0.1.\n"},
        {"0.2 into the hole's lower edit",
         steps({on_control("click", expand_button), on_control("type", hole_lower_edit, "0.2")}),
         box + "0.1 lies below the lower tolerance 0.2.\n"},
        {"-0.1 into the operation row's upper edit", steps({on_control("type", upper_edit, "-0.1")}),
         box + "-0.1 lies below the lower tolerance 0.\n"},
        {"0.1 into the operation row's lower edit", steps({on_control("type", lower_edit, "0.1")}),
         box + "0 lies below the lower tolerance 0.1.\n"},
    };
    const edited_run before = run_steps(annotations, steps({}));
    ASSERT_EQ(before.ran.exit_code, 0) << before.ran.err;
    // Fixes the count that the equal reports below must also show. Had -0.2 been stored as the
    // hole's upper limit, its 0.042 would lie outside and the count would change.
    EXPECT_TRUE(std::regex_search(before.printed, std::regex("No. values out of tolerance +2\n")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One OK answer for the one box expected; the error output below shows that no second box
        // followed it.
        const edited_run after = run_steps(annotations, c.steps, 1);
        ASSERT_EQ(after.ran.exit_code, 0) << after.ran.err;
        EXPECT_EQ(after.ran.err, c.box + before.ran.err);
        // Together with the printed report this covers both sides of the refusal: the typed value
        // reached neither the stored set, compared here to the last character, nor the rows the
        // report is made from.
        EXPECT_EQ(after.set_text, before.set_text);
        EXPECT_EQ(after.printed, before.printed);
    }
}

}  // namespace tolerance_class_example_test
