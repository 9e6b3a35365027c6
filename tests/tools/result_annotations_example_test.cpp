// torvane-host run on the bundled result annotations example: the script opens the display page
// of the measurement report on a document whose one stored set holds a hole, an edge, a pocket
// and a point as the machine printed them, and closes the panel. The saved document holds the
// set annotated (a hole within its band, an edge below its lower limit, a pocket in its warning
// band, a point above its upper limit), each entry with its pop-up's place at its slot (stored
// when the page is hidden as the panel closes), and its operations as they were.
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

namespace result_annotations_example_test {

using host_run::host_output;

// Key of the data store entry whose text names the stored sets, with "|" after a GUID.
// stored_texts tells the two entries apart by this key alone: the entry with it is the list, and
// one with a different key is taken as a set.
constexpr const char* list_key = "{3A6550C5-328D-4DE7-BDBC-8D61DD1A7920}";

// Compared character for character with the stored text once its GUIDs are masked, so key order,
// indentation and the 17-digit doubles count too. The pocket shows most: 0.048 lies inside its
// ±0.05 but gets colour 14 and still has with_in_tolerance true, while over_tolerance is false
// just for the point, 0.08 against 0.05. The pocket's lines put the measured size around the
// nominal centre: 50 ± 40.048 / 2 gives x 70.024 and 29.976. Pop-ups stand 290 apart (width 240
// plus 50): left 455, 745, 1035; the fourth goes under the third, at top 78 + 150 + 50 = 278.
const char* const annotated_set =
        "{\n"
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
        "         \"popup\" : {\n"
        "            \"height\" : 150,\n"
        "            \"left\" : 455,\n"
        "            \"top\" : 78,\n"
        "            \"width\" : 240\n"
        "         },\n"
        "         \"strategy\" : 15,\n"
        "         \"upper_tolerance\" : 0.10000000000000001\n"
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
        "         \"lower_tolerance\" : -0.050000000000000003,\n"
        "         \"op_id\" : 1,\n"
        "         \"popup\" : {\n"
        "            \"height\" : 150,\n"
        "            \"left\" : 745,\n"
        "            \"top\" : 78,\n"
        "            \"width\" : 240\n"
        "         },\n"
        "         \"strategy\" : 4,\n"
        "         \"upper_tolerance\" : 0.050000000000000003\n"
        "      },\n"
        "      {\n"
        "         \"GUID\" : \"{GUID}\",\n"
        "         \"attributes\" : {\n"
        "            \"color\" : {\n"
        "               \"b\" : 0.0,\n"
        "               \"g\" : 255.0,\n"
        "               \"index\" : 14,\n"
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
        "            \"over_tolerance\" : true,\n"
        "            \"with_in_tolerance\" : true\n"
        "         },\n"
        "         \"coordinate_deviation_x\" : 0.01,\n"
        "         \"coordinate_deviation_y\" : -0.02,\n"
        "         \"cut_id\" : 3,\n"
        "         \"deviation_x\" : 0.048000000000000001,\n"
        "         \"deviation_y\" : 0.014999999999999999,\n"
        "         \"lower_tolerance\" : -0.050000000000000003,\n"
        "         \"op_id\" : 1,\n"
        "         \"popup\" : {\n"
        "            \"height\" : 150,\n"
        "            \"left\" : 1035,\n"
        "            \"top\" : 78,\n"
        "            \"width\" : 240\n"
        "         },\n"
        "         \"strategy\" : 11,\n"
        "         \"upper_tolerance\" : 0.050000000000000003\n"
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
        "         \"lower_tolerance\" : -0.050000000000000003,\n"
        "         \"op_id\" : 1,\n"
        "         \"popup\" : {\n"
        "            \"height\" : 150,\n"
        "            \"left\" : 1035,\n"
        "            \"top\" : 278,\n"
        "            \"width\" : 240\n"
        "         },\n"
        "         \"strategy\" : 2,\n"
        "         \"upper_tolerance\" : 0.050000000000000003\n"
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
        "      \"name\" : \"Block check\",\n"
        "      \"time\" : \"05:06:07\"\n"
        "   }\n"
        "}\n";

// Gives both tests their own copy of the example and its supporting folders, so a run, or a test
// that rewrites the document, leaves the source tree as it was.
class ResultAnnotationsExample : public host_run::folder_test {
protected:
    // A failed copy throws std::filesystem::filesystem_error, which GoogleTest reports as a
    // failure of the test, so the body does not run on a half-filled folder.
    void SetUp() override
    {
        // Goes first because the copies below write into the base fixture's folder.
        host_run::folder_test::SetUp();
        const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
        // The recursive option is needed for the subfolders: without it std::filesystem::copy
        // takes just the files directly inside a directory. The three keep their names under
        // folder, next to the document.
        for (const char* part : {"posts", "machines", "results"})
            std::filesystem::copy(examples / part, folder / part, std::filesystem::copy_options::recursive);
        // copy_file without options fails when the target exists, so the folder must not hold a
        // document of this name yet.
        std::filesystem::copy_file(examples / "heidenhain_result_annotations.json", document());
    }
    // The working copy, not the one in the source tree. run() passes it as input, and the second
    // test overwrites it before its run.
    std::filesystem::path document() const { return folder / "heidenhain_result_annotations.json"; }
    // Runs the host once on document() and has it write the result to saved. The input path and
    // the saved path differ in both tests, so the starting state can still be compared with the
    // outcome.
    host_output run(const std::filesystem::path& saved) const
    {
        // The variable is set in front of the command, so it holds for this one process and not
        // for the test program or later runs. Paths stand in single quotes, which keeps spaces and
        // shell characters literal; a path that itself holds a single quote would end the quoting
        // early.
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' run '" +
                                          document().string() + "' m_main_measurement_report --save '" +
                                          saved.string() + "'",
                                      folder);
    }
    // The stored texts of the list and of the one set, and the set's GUID.
    static void stored_texts(const Json::Value& document, std::string& list, std::string& set, std::string& guid)
    {
        // Goes by key and not by position, so the order of the entries does not matter. An output
        // whose entry is not found keeps what the caller put in it, here an empty string.
        for (const Json::Value& entry : document["data_store"]) {
            if (entry["guid"].asString() == list_key) {
                list = host_run::data_store_text(entry["bytes"].asString());
            } else {
                // With several sets the last one would win, so the results mean something only for
                // a store of exactly two entries, the list and one set. The first test therefore
                // asserts a size of 2 for both documents.
                set = host_run::data_store_text(entry["bytes"].asString());
                guid = entry["guid"].asString();
            }
        }
    }
};

// Runs the example as it is bundled and compares three things with the state before: the set's
// text, the list with the set's GUID, and the operation records byte by byte.
TEST_F(ResultAnnotationsExample, OpeningTheDisplayPageAnnotatesTheStoredSetAndKeepsTheOperations)
{
    // Read before the run to serve as the baseline for the GUID and the records further down.
    const Json::Value original = host_run::read_json(document());
    std::string list_before, set_before, guid_before;
    stored_texts(original, list_before, set_before, guid_before);
    ASSERT_EQ(original["data_store"].size(), 2u);
    // Without this check, an example that was saved already annotated could match annotated_set
    // even if the run had added nothing.
    EXPECT_EQ(set_before.find("\"has_visual_display\""), std::string::npos) << "the example's set is not annotated yet";

    const std::filesystem::path saved = folder / "saved.json";
    const host_output ran = run(saved);
    // An ASSERT, since what follows reads the file the run should have saved; after a failed run
    // that would just add misleading failures. The host's error text goes into the message.
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_measurement_report"));
    EXPECT_EQ(ran.err, "");
    const Json::Value after = host_run::read_json(saved);
    EXPECT_FALSE(after.isMember("script")) << "every step was used";
    ASSERT_EQ(after["data_store"].size(), 2u);
    std::string list, set, guid;
    stored_texts(after, list, set, guid);
    // The annotated set has to replace the old entry under the same key. A new GUID together with
    // the unchanged count of 2 would mean that the old set was dropped.
    EXPECT_EQ(guid, guid_before);
    // One set gives its GUID and a closing "|". A second GUID, a repeated one or a missing
    // separator makes the texts differ.
    EXPECT_EQ(list, guid + "|");
    // GUIDs are masked as they differ from the fixed text; the rest has to match exactly, down to
    // the final newline.
    EXPECT_EQ(host_run::masked_guids(set), annotated_set);
    // Masking has hidden which GUID was written, so the unmasked text is searched for the entry's
    // own key. The spaces around the colon belong to the styled JSON layout and must match it.
    EXPECT_NE(set.find("\"GUID\" : \"" + guid + "\""), std::string::npos) << "stored under its header's GUID";
    // The builder moves the measured geometry in the operations it loads, but never stores them.
    // The display page clears and restores their state bytes, which stores each record again:
    // only the change stamp (offset 4288, 8 bytes) may differ.
    ASSERT_EQ(after["operations"].size(), original["operations"].size());
    // Pairs the records by index, so a changed order shows up as a difference as well. The size
    // check before the loop keeps the index valid in both arrays.
    for (Json::ArrayIndex i = 0; i < original["operations"].size(); ++i) {
        // The records are decoded first because the offset of the stamp counts raw bytes; in
        // base64 text, 3 bytes become 4 characters and the position would not fit.
        std::string was = host_run::base64_bytes(original["operations"][i]["record"].asString());
        std::string now = host_run::base64_bytes(after["operations"][i]["record"].asString());
        ASSERT_EQ(now.size(), was.size()) << i;
        // 4288 + 8 = 4296, so the stamp lies wholly inside the record. On a shorter one, replace
        // would throw or lengthen the string with zeros instead of masking 8 bytes.
        ASSERT_GE(was.size(), 4296u) << i;
        // The arguments are position, count to remove, count to insert and the character: 8 bytes
        // out, 8 zero bytes in. The length stays the same and the bytes behind the stamp keep
        // their offsets.
        was.replace(4288, 8, 8, '\0');
        now.replace(4288, 8, 8, '\0');
        // Comparing inside EXPECT_TRUE keeps thousands of binary bytes out of the failure message,
        // which EXPECT_EQ would print.
        EXPECT_TRUE(now == was) << "operation " << i << " changed beyond its change stamp";
    }
}

// The example with its measured values replaced by what a hand-edited or damaged document
// holds (stars, a boolean, an object, a text of digits, an empty text), its display page
// opened and its report printed: no result passes. Each reads as not measured: red, out of
// tolerance, "-" for the value in the stored texts the rows and pop-ups show, and out of
// tolerance in the printed counts, its deviation printed "-".
TEST_F(ResultAnnotationsExample, StoredValuesThatAreNoNumbersAreNotMeasuredAnywhere)
{
    Json::Value doc = host_run::read_json(document());
    // A reference into doc, so the new bytes assigned further down land in the document that is
    // written out. Entry 0 has to be the set and not the list; the parse and the count of 4 below
    // stop the test otherwise.
    Json::Value& stored = doc["data_store"][0];
    Json::Value set;
    ASSERT_TRUE(Json::Reader().parse(host_run::data_store_text(stored["bytes"].asString()), set));
    // Also a reference: the changes to data alter set, which is then encoded again as a whole.
    Json::Value& data = set["data"];
    ASSERT_EQ(data.size(), 4u);
    // The hole, the edge, the pocket (both its deviations) and the point.
    data[0]["deviation"] = "*******";
    // JsonCpp converts true to 1.0 when asked for a double, so a plain conversion would show a
    // number here instead of "-".
    data[1]["deviation"] = true;
    // An object has no conversion to a double in JsonCpp, and asking for one throws. This entry
    // therefore also covers that the run gets through such a value.
    data[2]["deviation_x"] = Json::Value(Json::objectValue);
    // The text spells 0.015, which as a number would be inside the pocket's ±0.05. It must still
    // count as not measured, so the type decides and not the digits.
    data[2]["deviation_y"] = "0.015";
    data[3]["deviation"] = "";
    // Encodes the edited text the way data_store_text expects to decode it. Until this assignment
    // the changes exist only in set, not in doc.
    stored["bytes"] = host_run::data_store_bytes(set.toStyledString());
    Json::Value script(Json::arrayValue);
    // The display page is selected before the report page, so the set is annotated by the time the
    // report is made. The file name given here, report.pdf, is the one read back from folder at
    // the end.
    for (const char* step : {R"({"kind": "print_dialog", "text": "Microsoft Print to PDF"})",
                             R"({"kind": "file_dialog", "text": "report.pdf"})", R"({"kind": "message_box", "number": 2})",
                             R"({"kind": "tab", "control": 1599, "text": "Measurement Display"})",
                             R"({"kind": "tab", "control": 1599, "text": "Measurement Report Generation"})",
                             R"({"kind": "click", "control": 5026})", R"({"kind": "click", "control": 4})"}) {
        Json::Value parsed;
        // A mistyped step stops the test here, with the parse as the visible cause, before the
        // host is started.
        ASSERT_TRUE(Json::Reader().parse(step, parsed));
        script.append(parsed);
    }
    // Takes the place of the script that came with the example, which does not print.
    doc["script"] = script;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file; the host started below therefore finds the complete document.
    std::ofstream(document()) << doc.toStyledString();

    const std::filesystem::path saved = folder / "saved.json";
    const host_output ran = run(saved);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const Json::Value after = host_run::read_json(saved);
    // A leftover step would mean that a dialog or click of the script did not take place, and the
    // checks below would then judge a shorter run.
    EXPECT_FALSE(after.isMember("script")) << "every step was used";
    Json::Value annotated;
    // Looks the set up by its GUID, so the saved order may differ from the original one. If it is
    // not there, annotated stays null, its fields read as 0, false or empty, and the expectations
    // below fail without a crash.
    for (const Json::Value& entry : after["data_store"]) {
        if (entry["guid"] == doc["data_store"][0]["guid"]) {
            ASSERT_TRUE(Json::Reader().parse(host_run::data_store_text(entry["bytes"].asString()), annotated));
        }
    }
    // In the order of data: hole, edge, pocket, point. The axis letters stay and "-" takes the
    // number's place, so "W: 0.048 H: 0.015" becomes "W: - H: -"; the edge's text has no letter
    // even with a number.
    const char* const deviations[] = {"D: -", "-", "W: - H: -", "Z: -"};
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        // Adds the index to the message of a failing check, which otherwise would not tell the
        // four entries apart.
        SCOPED_TRACE(i);
        const Json::Value& a = annotated["data"][i]["attributes"];
        // The same index as the point above its limit has in annotated_set, so an unmeasured value
        // looks like one that is out of tolerance and not like a neutral state.
        EXPECT_EQ(a["color"]["index"].asInt(), 176);
        EXPECT_FALSE(a["with_in_tolerance"].asBool());
        // The limits were left as they were; just the deviations are damaged, so the entry still
        // counts as having a tolerance to fail.
        EXPECT_TRUE(a["has_set_tolerance"].asBool());
        EXPECT_EQ(a["deviation"].asString(), deviations[i]);
        // The popup member is stored for pop-ups that were shown, with width 240 as in
        // annotated_set; a missing one would read as 0.
        EXPECT_EQ(annotated["data"][i]["popup"]["width"].asInt(), 240) << "its pop-up was shown";
    }
    // The -layout option keeps the cells of a table row on one text line, which the row pattern
    // below depends on, and the final "-" sends the text to standard output.
    const std::string pdf = torvane_test::command_output("pdftotext -layout '" + (folder / "report.pdf").string() + "' -");
    // The spaces before the 4 and the newline behind it pin the whole number, so 14 or 40 would
    // not match. Unmeasured entries still count among the measured values.
    EXPECT_TRUE(std::regex_search(pdf, std::regex("No. measured values +4\n"))) << pdf;
    EXPECT_TRUE(std::regex_search(pdf, std::regex("No. values out of tolerance +4\n"))) << pdf;
    // Each row's deviation, its last column, is no number.
    const std::regex row("\n01\\.0[1-4] [^\n]* -\n");
    // The space before the last "-" rules out a negative number such as -0.07, and [^\n]* keeps a
    // match on one line. A match uses up the newline at both its ends, so rows are counted
    // separately only if another line stands between them; directly adjoining rows would give
    // fewer than 4.
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), row), std::sregex_iterator()), 4) << pdf;
}

}  // namespace result_annotations_example_test
