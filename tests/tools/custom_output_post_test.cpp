// torvane-host post on scratch copies of the custom output examples: a custom output's
// "{mapped.KEY}" placeholder prints a variable that holds its own result when the line runs,
// assigned by a line of the cycle before it, and a cycle whose ranges leave none is refused by
// name; so is a cycle whose stored reference to its custom output has another form.
#include "document_edits.h"
#include "host_run.h"
#include "shop_control_definition.h"
#include "stored_operations.h"

#include "support/test_paths.h"

#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace custom_output_post_test {

namespace fs = std::filesystem;
using host_run::host_output;

const char* const heidenhain_post = "posts/Heidenhain TNC640 custom output.pst";
const char* const renishaw_post = "posts/Fanuc Renishaw.pst";

// Cycle 421 on the bore, its diameter ticked with Q1600 (stored) and its centre unticked.
const std::string heidenhain_block = "N1 TCH PROBE 421 MEASURE HOLE ~\n"
                                     " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                                     " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
                                     " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
                                     " Q325  =        +0. ;STARTING ANGLE ~\n"
                                     " Q247  =       +90. ;STEPPING ANGLE ~\n"
                                     " Q261  =       -10. ;MEASURING HEIGHT ~\n"
                                     " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                                     " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                                     " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
                                     " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
                                     " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
                                     " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
                                     " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
                                     " Q281  =        +0. ;MEASURING LOG ~\n"
                                     " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
                                     " Q330  =        +0. ;TOOL NUMBER ~\n"
                                     " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
                                     " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
                                     " Q498  =        +0. ;REVERSE TOOL ~\n"
                                     " Q531  =        +0. ;INCLINED ANGLE\n";
// The program's start, named after the document posted.
std::string head_of(const std::string& program_name)
{
    return "%\n(" + program_name + ")\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X55. Y30. Z20.\n";
}
const std::string heidenhain_head = head_of("heidenhain_custom_output");
const std::string saved_head = head_of("OUT");

// The post's custom output `output` writing `line`.
std::string output_log(const std::string& output, const std::string& line)
{
    return "<Log id=\"" + output + "\" use_sequence_number=\"no\"><Output><SubString>" + line +
           "</SubString></Output></Log>";
}

class CustomOutputPost : public host_run::folder_test {
protected:
    // torvane-host run of the export on the example with `steps` as its script, saved to OUT.json.
    host_output run(Json::Value document, const Json::Value& steps, const std::string& export_name)
    {
        document["script"] = steps;
        document_edits::save(document, folder / "heidenhain_custom_output.json");
        return host_run::run_captured("cd '" + folder.string() + "' && TORVANE_SHARED_DIRECTORY='" +
                                          (folder / "shared").string() + "' '" + std::string(torvane_test::bin_dir()) +
                                          "/torvane-host' run heidenhain_custom_output.json " + export_name +
                                          " --save OUT.json",
                                      folder);
    }
    static Json::Value step(const char* kind, int control)
    {
        Json::Value made;
        made["kind"] = kind;
        made["control"] = control;
        return made;
    }
    static Json::Value typed(int control, const char* text)
    {
        Json::Value made = step("type", control);
        made["text"] = text;
        return made;
    }
    host_output post(const Json::Value& document, const std::string& name)
    {
        document_edits::save(document, folder / name);
        return host_run::post_document(folder / name, "", folder);
    }
    // siemens_point.json with the user extension "kit" of its control in the shared folder, whose
    // Point Check writes its string parameter s1 as "MSG '[{s1}]'".
    Json::Value kit_document() const
    {
        fs::create_directories(folder / "shared");
        Json::Value document = document_edits::scratch_example("siemens_point.json", folder);
        const std::string post_file = document["groups"][0]["machine"]["post_file"].asString();
        shop_control_definition::write_kit_extension(folder, folder / "shared", document,
                                                     document_edits::post_control(post_file, folder), "",
                                                     "MSG '[{s1}]'", "");
        return document;
    }
};

TEST_F(CustomOutputPost, AHeidenhainMappedResultPrintsItsOwnVariableAssignedBeforeTheLine)
{
    struct heidenhain_case {
        const char* name;
        std::string settings;
        std::function<void(Json::Value&)> edit;
        std::string program;
        int exit_code;
        std::string err;
    };
    const std::string hole = "<Log id=\"HOLE\" use_sequence_number=\"no\"><Output><SubString>; XA={mapped.x_axis_actual} "
                             "DD={mapped.diameter_actual} YA={mapped.y_axis_actual}</SubString></Output></Log>";
    const std::vector<heidenhain_case> cases = {
        // The ticked diameter keeps Q1600 and its own line; the unticked centre takes the next
        // variables of the range (1600, 2000) that no result holds, each assigned in the
        // cycle's result lines, in the cycle's order of results.
        {"a range with room", "", [](Json::Value&) {},
         heidenhain_head + heidenhain_block +
             "N2 Q1601 = Q151 ; Actual: Center X-Axis\n"
             "N3 Q1602 = Q152 ; Actual: Center Y-Axis\n"
             "N4 Q1600 = Q153 ; Actual: Diameter\n"
             "; XA=Q1601 DD=Q1600 YA=Q1602\n"
             "M30\n%\n",
         0, ""},
        // The range (1600, 1600) gives nothing: the cycle writes no NC and says why.
        {"a range without room", "#    <VariableRange><Min>1600</Min><Max>1600</Max></VariableRange>\n",
         [](Json::Value&) {}, heidenhain_head + "M30\n%\n", 1,
         "Torvane Probing: The cycle 'TCH PROBE 421 MEASURE HOLE' of the operation 'TCH PROBE 421 MEASURE HOLE' "
         "writes no NC: no variable of its variable range 1600 to 1600 is left for the result 'x_axis_actual' its custom "
         "output 'HOLE' names\n"
         "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n"},
        // A second range that is no whole number: the first cycle's mapped results ask the
        // ranges, so the section is refused at that cycle and neither cycle writes NC.
        {"a second range that is no whole number",
         "#    <VariableRange><Min>1600</Min><Max>2000</Max></VariableRange>\n"
         "#    <VariableRange><Min>2100</Min><Max>21 99</Max></VariableRange>\n",
         [](Json::Value& document) { document_edits::copy_operation(document, 1, 4); },
         "%\n(heidenhain_custom_output)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\n"
         "(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X55. Y30. Z20.\nG0 X55. Y30. Z20.\n"
         "M30\n%\n",
         1,
         "Torvane Probing: The post's Variable Range 2100 to \"21 99\" cannot be used: its maximum is no whole number\n"
         "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n"
         "torvane-host: the call mode 1, OP_Id 4, Misc 1 writes no NC\n"},
        // A copy of the operation: its centre gets variables of its own, never the first
        // cycle's of the same key; both diameters share Q1600, each assigned by its own line.
        {"a second cycle with the same keys", "",
         [](Json::Value& document) { document_edits::copy_operation(document, 1, 4); },
         "%\n(heidenhain_custom_output)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\n"
         "(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X55. Y30. Z20.\n" + heidenhain_block +
             "N2 Q1601 = Q151 ; Actual: Center X-Axis\n"
             "N3 Q1602 = Q152 ; Actual: Center Y-Axis\n"
             "N4 Q1600 = Q153 ; Actual: Diameter\n"
             "; XA=Q1601 DD=Q1600 YA=Q1602\n"
             "G0 X55. Y30. Z20.\n" +
             "N5" + heidenhain_block.substr(2) +
             "N6 Q1603 = Q151 ; Actual: Center X-Axis\n"
             "N7 Q1604 = Q152 ; Actual: Center Y-Axis\n"
             "N8 Q1600 = Q153 ; Actual: Diameter\n"
             "; XA=Q1603 DD=Q1600 YA=Q1604\n"
             "M30\n%\n",
         0, ""},
    };
    for (const heidenhain_case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
        document_edits::add_to_probing_section(folder / heidenhain_post, c.settings, hole);
        c.edit(document);
        const host_output posted = post(document, "heidenhain_custom_output.json");
        EXPECT_EQ(posted.exit_code, c.exit_code);
        EXPECT_EQ(posted.err, c.err);
        EXPECT_EQ(posted.out, c.program);
    }
}

// A control character the XML of the post's probing section holds as a character reference
// (XML 1.0 allows none of them) is refused by name: the post processor file cannot be read and
// no probing NC is written, where the reader cut the output line at a NUL or passed the raw
// byte on into the NC. Tab, line feed and carriage return stay the characters they stand for. A
// comment or a CDATA section inside the line leaves the rest of the line, where it was cut there.
TEST_F(CustomOutputPost, AControlCharacterReferenceInTheProbingSectionIsRefusedByName)
{
    const auto hole = [](const std::string& line) { return output_log("HOLE", line); };
    const fs::path post_file = folder / heidenhain_post;
    const std::string refused_head =
        "Torvane Probing: The post processor file " + post_file.string() + " cannot be read: its probing section "
        "holds a control character (";
    const struct {
        const char* reference;
        bool refused;
        std::string line;  // the output line posted when not refused
    } cases[] = {
        {"&#0;", true, ""}, {"&#x0;", true, ""}, {"&#1;", true, ""}, {"&#27;", true, ""}, {"&#x7F;", true, ""},
        {"\x01", true, ""},  // a raw one: named by its code point
        // Leading zeros past eight digits, and a value the XML reader takes modulo 2^32 (as 1).
        {"&#0000000001;", true, ""}, {"&#x00000001B;", true, ""}, {"&#4294967297;", true, ""},
        {"<![CDATA[\x01]]>", true, ""},  // a raw one inside a CDATA section, whose text is taken
        // A comment's text is not taken; a CDATA section's is, as it stands.
        {"<!--\x01-->", false, "; OPRATION 1"}, {"<![CDATA[&#1;]]>", false, "; OP&#1;RATION 1"},
        {"&#9;", false, "; OP\tRATION 1"}, {"&#69;", false, "; OPERATION 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
        document_edits::add_to_probing_section(post_file, "", hole(std::string("; OP") + c.reference + "RATION {op.id}"));
        const std::string post_bytes = host_run::slurp(post_file);
        const host_output posted = post(document, "heidenhain_custom_output.json");
        if (c.refused) {
            EXPECT_EQ(posted.exit_code, 1);
            // Named by each reading of the settings, the regeneration's and the post's.
            const std::string box =
                refused_head + (c.reference[0] == '&' ? std::string(c.reference) : std::string("U+0001")) + ")\n";
            EXPECT_EQ(posted.err, box + box + "torvane-host: operation 1 does not regenerate; posted without it\n");
            EXPECT_EQ(posted.out, "%\n(heidenhain_custom_output)\nM30\n%\n");
        } else {
            EXPECT_EQ(posted.exit_code, 0) << posted.err;
            EXPECT_EQ(posted.out, heidenhain_head + heidenhain_block + "N2 Q1600 = Q153 ; Actual: Diameter\n" + c.line +
                                      "\nM30\n%\n");
        }
        EXPECT_EQ(host_run::slurp(post_file), post_bytes);
    }
}

// The Renishaw predefined "Report Rectangle" on the pocket of renishaw_features.json (operation
// 2, cut 2), measured by two P9812 calls: #143 holds the width deviation only until the second
// call, so its variable is assigned between them; #600 is the PCD's (operation 2, cut 6), so the
// two deviations take #601 and #602.
TEST_F(CustomOutputPost, TheRenishawRectangleReportPrintsTheDeviationsOfItsOwnPocket)
{
    Json::Value document = document_edits::scratch_example("renishaw_features.json", folder);
    document_edits::add_to_probing_section(folder / renishaw_post, "",
                   "<Log id=\"Report Rectangle\" use_sequence_number=\"no\"><Output><SubString>POPEN</SubString></Output>"
                   "<Output><SubString>DPRNT[{op.id}*{op.cut_number}*{result.center_x_deviation}*"
                   "{result.center_y_deviation}[14]*{mapped.width_deviation}[14]*{mapped.height_deviation}[14]]"
                   "</SubString></Output><Output><SubString>PCLOS</SubString></Output></Log>");
    const std::string pocket_members = "\"custom_log_list\":{\"expanded\":false},\"extension\":\"renishaw\","
                                       "\"geometry\":{\"rectangle_geometry\"";
    ASSERT_TRUE(document_edits::replace_stored_text(document, 2, pocket_members,
                                                    "\"custom_log_ids\":[{\"id\":\"Report Rectangle\"}]," + pocket_members));
    const host_output posted = post(document, "renishaw_features.json");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    const std::string pocket = "G0 X40. Y70. Z10.\n"
                               "N6 G65 P9832\n"
                               "N7 G65 P9810 X40. Y70. Z10. F2000.\n"
                               "N8 G65 P9810 Z-11.\n"
                               "N9 G65 P9812 X40. S1.\n"
                               "N10 #601 = #143 (DEVIATION: WIDTH)\n"
                               "N11 G65 P9810 X#135\n"
                               "N12 G65 P9812 Y20. S1.\n"
                               "N13 G65 P9810 Z10.\n"
                               "N14 G65 P9833\n"
                               "N15 #602 = #143 (DEVIATION: HEIGHT)\n"
                               "POPEN\n"
                               "DPRNT[2*2*#140*#141[14]*#601[14]*#602[14]]\n"
                               "PCLOS\n"
                               "G0 X170. Y25. Z10.\n"
                               "N16 G65 P9832\n";
    EXPECT_NE(posted.out.find(pocket), std::string::npos) << posted.out;
    // The PCD's own line keeps #600 and the numbers after the report's two lines.
    EXPECT_NE(posted.out.find("N36 G65 P9833\nN37 #600 = #137 (ACTUAL: PCD)\n"), std::string::npos) << posted.out;
}

// The stored references of the example's cycle in forms the reader cannot take: the cycle writes
// no NC and says which, never posts without its output.
TEST_F(CustomOutputPost, AStoredReferenceOfAnotherFormIsRefusedByName)
{
    struct reference_case {
        const char* stored;
        const char* reason;
    };
    const reference_case cases[] = {
        {"[\"HOLE\",\"HOLE\"]", "the stored custom output reference \"HOLE\" is not an object with a text \"id\""},
        {"[{\"id\":5}]", "the stored custom output reference {\"id\":5} is not an object with a text \"id\""},
        {"\"HOLE\"", "the stored member \"custom_log_ids\" holds \"HOLE\", not a list"},
    };
    for (const reference_case& c : cases) {
        SCOPED_TRACE(c.stored);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
        document_edits::add_to_probing_section(folder / heidenhain_post, "",
                       "<Log id=\"HOLE\" use_sequence_number=\"no\"><Output><SubString>; HOLE</SubString></Output></Log>");
        ASSERT_TRUE(document_edits::replace_stored_text(document, 1, "\"custom_log_ids\":[{\"id\":\"HOLE\"}]",
                                                        std::string("\"custom_log_ids\":") + c.stored));
        const host_output posted = post(document, "heidenhain_custom_output.json");
        EXPECT_EQ(posted.exit_code, 1);
        EXPECT_EQ(posted.err, "Torvane Probing: The cycle 'TCH PROBE 421 MEASURE HOLE' of the operation 'TCH PROBE 421 "
                              "MEASURE HOLE' writes no NC: " +
                                  std::string(c.reason) +
                                  "\ntorvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n");
        // Refused as it is read: no declaration of its variable and no move to it either.
        EXPECT_EQ(posted.out, "%\n(heidenhain_custom_output)\nT20 M6\nM30\n%\n");
    }
}

// Stored lines whose texts hold line feeds and a lone CR: an untouched OK of the custom output
// editor or of the XML configuration panel leaves the post byte for byte, and the post prints
// them as before.
TEST_F(CustomOutputPost, ABareOkOfEitherWindowKeepsTheStoredLineBreaks)
{
    const std::string hole = "<Log id=\"HOLE\" use_sequence_number=\"no\"><Output><SubString>; A&#10;x&#10;; B"
                             "</SubString></Output><Output><SubString>; C&#13;; D</SubString></Output></Log>";
    // The line feeds and the CR print as blanks: a value never opens a block.
    const std::string program =
        saved_head + heidenhain_block + "N2 Q1600 = Q153 ; Actual: Diameter\n; A x ; B\n; C ; D\nM30\n%\n";
    for (const char* export_name : {"m_main_custom_log", "m_main_xml_configuration"}) {
        SCOPED_TRACE(export_name);
        fs::remove_all(folder / "posts");
        const Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
        document_edits::add_to_probing_section(folder / heidenhain_post, "", hole);
        const std::string stored = host_run::slurp(folder / heidenhain_post);
        Json::Value ok(Json::arrayValue);
        ok.append(step("click", 4));
        const host_output ran = run(document, ok, export_name);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(host_run::slurp(folder / heidenhain_post), stored);
        const host_output posted = host_run::post_document(folder / "OUT.json", "", folder);
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.out, program);
    }
}

// Three line boxes, the middle one left empty: the empty line is stored, read back as a box of
// its own (an untouched OK then keeps all three) and posted as an empty line.
TEST_F(CustomOutputPost, AnEmptyLineIsStoredReadAndPostedAsOne)
{
    const Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
    Json::Value steps(Json::arrayValue);
    // The example's own steps up to its first line box, then three boxes: each add rebuilds
    // the rows, whose text boxes are then 294960028, 294960032 and 294960036.
    for (Json::ArrayIndex i = 0; i < 7; ++i)
        steps.append(document["script"][i]);
    for (int i = 0; i < 3; ++i)
        steps.append(step("click", 5008));
    steps.append(typed(294960028, "; A"));
    steps.append(typed(294960036, "; B"));
    steps.append(step("click", 3523));
    steps.append(step("click", 4));
    const host_output made = run(document, steps, "m_main_custom_log");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    const std::string lines = "#\t\t\t<Output>\n#\t\t\t\t<SubString>; A</SubString>\n#\t\t\t</Output>\n"
                              "#\t\t\t<Output />\n"
                              "#\t\t\t<Output>\n#\t\t\t\t<SubString>; B</SubString>\n#\t\t\t</Output>\n#\t\t</Log>\n";
    const std::string section = host_run::slurp(folder / heidenhain_post);
    EXPECT_NE(section.find(lines), std::string::npos) << section;
    const std::string program =
        saved_head + heidenhain_block + "N2 Q1600 = Q153 ; Actual: Diameter\n; A\n\n; B\nM30\n%\n";
    EXPECT_EQ(host_run::post_document(folder / "OUT.json", "", folder).out, program);

    Json::Value ok(Json::arrayValue);
    ok.append(step("click", 4));
    ASSERT_EQ(run(document, ok, "m_main_custom_log").exit_code, 0);
    EXPECT_EQ(host_run::slurp(folder / heidenhain_post), section);
    EXPECT_EQ(host_run::post_document(folder / "OUT.json", "", folder).out, program);
}

// A second log of an id, a log without an id, an unknown category, strategy, attribute and
// child: the editor names each in a box when it opens, and its untouched OK, as the XML
// configuration panel's, leaves the post byte for byte, so it prints what it printed before.
TEST_F(CustomOutputPost, WhatTheEditorCannotTakeIsNamedAndKeptAsStored)
{
    const Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
    document_edits::add_to_probing_section(folder / heidenhain_post, "",
                   "<Log id=\"HOLE\" use_sequence_number=\"no\" color=\"red\" category=\"WorkpieceFoo,WorkpieceInspection\" "
                   "toolpathstrategy=\"Bar\"><Output><SubString>; FIRST</SubString></Output><Note>keep</Note></Log>"
                   "<Log id=\"HOLE\"><Output><SubString>; SECOND</SubString></Output></Log><Log name=\"x\"/>");
    const std::string program = saved_head + heidenhain_block + "N2 Q1600 = Q153 ; Actual: Diameter\n; FIRST\nM30\n%\n";
    const std::string box = "Torvane Probing: The post's custom outputs hold what this editor cannot take; it is kept "
                            "as it stands:\n"
                            "a second output 'HOLE'\n"
                            "an entry <Log> without an id\n"
                            "the category 'WorkpieceFoo' of the output 'HOLE'\n"
                            "the strategy 'Bar' of the output 'HOLE'\n"
                            "the attribute color of the output 'HOLE'\n"
                            "an entry <Note> of the output 'HOLE'\n";
    const std::string stored = host_run::slurp(folder / heidenhain_post);
    Json::Value ok(Json::arrayValue);
    ok.append(step("click", 4));
    for (const char* export_name : {"m_main_custom_log", "m_main_xml_configuration"}) {
        SCOPED_TRACE(export_name);
        const host_output ran = run(document, ok, export_name);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, std::string(export_name) == "m_main_custom_log" ? box : "");
        EXPECT_EQ(host_run::slurp(folder / heidenhain_post), stored);
        EXPECT_EQ(host_run::post_document(folder / "OUT.json", "", folder).out, program);
    }
}

// A variable range stored in lower case, retyped on the XML configuration panel's Additional
// Settings page: the typed range replaces the one the post read, so the mapped results take its
// variables, and a bare OK then writes nothing.
TEST_F(CustomOutputPost, ARetypedRangeGivesTheMappedResultsItsVariables)
{
    const Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
    document_edits::add_to_probing_section(folder / heidenhain_post, "#    <variablerange><min>1700</min><max>1800</max></variablerange>\n",
                   "<Log id=\"HOLE\" use_sequence_number=\"no\"><Output><SubString>; XA={mapped.x_axis_actual} "
                   "DD={mapped.diameter_actual} YA={mapped.y_axis_actual}</SubString></Output></Log>");
    Json::Value steps(Json::arrayValue);
    Json::Value tab = step("tab", 1599);
    tab["text"] = "Additional Settings";
    steps.append(tab);
    steps.append(typed(1584, "1900"));
    steps.append(typed(1585, "2000"));
    steps.append(step("click", 4));
    ASSERT_EQ(run(document, steps, "m_main_xml_configuration").exit_code, 0);
    EXPECT_EQ(host_run::post_document(folder / "OUT.json", "", folder).out,
              saved_head + heidenhain_block +
                  "N2 Q1900 = Q151 ; Actual: Center X-Axis\n"
                  "N3 Q1901 = Q152 ; Actual: Center Y-Axis\n"
                  "N4 Q1600 = Q153 ; Actual: Diameter\n"
                  "; XA=Q1900 DD=Q1600 YA=Q1901\n"
                  "M30\n%\n");
    const std::string written = host_run::slurp(folder / heidenhain_post);
    Json::Value ok(Json::arrayValue);
    ok.append(step("click", 4));
    ASSERT_EQ(run(document, ok, "m_main_xml_configuration").exit_code, 0);
    EXPECT_EQ(host_run::slurp(folder / heidenhain_post), written);
}

// The custom outputs as a user edits them in the editor (the first row's edit button 294960015,
// its delete button 294960016, the modal's first line 294960028): the output the post reads is
// replaced in the element that holds it, whatever its spelling and however many elements hold
// outputs; a second "HOLE" stays hidden behind the edited one and goes with a deleted one; an
// output opened and left alone, and a line of blanks, stay as they stand.
TEST_F(CustomOutputPost, AnEditReplacesTheOutputThePostReadsAndNothingElse)
{
    const std::string hole = "id=\"HOLE\" use_sequence_number=\"no\" category=\"WorkpieceInspection\" "
                             "toolpathstrategy=\"Circular_ID\"";
    const std::string two_elements = "#  <Custom_Log><Log " + hole +
                                     "><Output><SubString>; FIRST</SubString></Output></Log></Custom_Log>\n"
                                     "#  <Custom_Log><Log " + hole +
                                     "><Output><SubString>; SECOND</SubString></Output></Log></Custom_Log>\n";
    const std::string lower_case =
        "#  <custom_log><log " + hole + "><output><substring>; LOWER</substring></output></log></custom_log>\n";
    const std::string limited = "#  <Custom_Log><Log id=\"HOLE\" use_sequence_number=\"no\" category=\"WorkpieceFoo\" "
                                "toolpathstrategy=\"Circular_ID,Bar\" extra=\"x\"><Foo/><Output><SubString>; LIMITED"
                                "</SubString></Output></Log></Custom_Log>\n";
    const auto edit = [](const char* line) {
        Json::Value steps(Json::arrayValue);
        steps.append(step("click", 294960015));
        steps.append(typed(294960028, line));
        steps.append(step("click", 3523));
        steps.append(step("click", 4));
        return steps;
    };
    Json::Value removed(Json::arrayValue);
    removed.append(step("click", 294960016));
    removed.append(step("click", 4));
    Json::Value opened(Json::arrayValue);
    opened.append(step("click", 294960015));
    opened.append(step("click", 3523));
    opened.append(step("click", 4));
    const std::string diameter = saved_head + heidenhain_block + "N2 Q1600 = Q153 ; Actual: Diameter\n";
    const struct {
        const char* name;
        const std::string& section;
        Json::Value steps;
        std::string program;  // with the block's result line
        bool untouched;       // the post stays byte for byte
    } cases[] = {
        {"two elements, HOLE edited", two_elements, edit("; EDITED"), diameter + "; EDITED\nM30\n%\n", false},
        {"two elements, HOLE deleted", two_elements, removed, diameter + "M30\n%\n", false},
        {"lower case, HOLE edited", lower_case, edit("; EDITED"), diameter + "; EDITED\nM30\n%\n", false},
        {"a line of blanks", lower_case, edit("   "), diameter + "   \nM30\n%\n", false},
        {"an output of names the editor does not take, opened and left", limited, opened,
         diameter + "; LIMITED\nM30\n%\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "posts");
        const Json::Value document = document_edits::scratch_example("heidenhain_custom_output.json", folder);
        std::string text = host_run::slurp(folder / heidenhain_post);
        text.insert(text.find("#</torvane_probing>"), c.section);
        std::ofstream(folder / heidenhain_post, std::ios::binary | std::ios::trunc) << text;
        const host_output ran = run(document, c.steps, "m_main_custom_log");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        const std::string written = host_run::slurp(folder / heidenhain_post);
        if (c.untouched) {
            EXPECT_EQ(written, text);
        }
        std::size_t elements = 0;
        for (const char* name : {"<Custom_Log", "<custom_log"})
            for (std::size_t at = written.find(name); at != std::string::npos; at = written.find(name, at + 1))
                ++elements;
        EXPECT_EQ(elements, 1u) << written;
        EXPECT_EQ(host_run::post_document(folder / "OUT.json", "", folder).out, c.program);
        // Another bare OK leaves what the first wrote.
        Json::Value ok(Json::arrayValue);
        ok.append(step("click", 4));
        ASSERT_EQ(run(document, ok, "m_main_custom_log").exit_code, 0);
        EXPECT_EQ(host_run::slurp(folder / heidenhain_post), written);
    }
}

// Each family with a custom output on the first cycle of its example naming four keys: a key
// the cycle has prints its ticked variable, or a variable of its own (the ranges' first one no
// result holds) that the cycle's result lines assign before the output; a key it lacks stays.
TEST_F(CustomOutputPost, EveryFamilyAssignsTheMappedVariableBeforeTheOutput)
{
    struct family_case {
        const char* example;
        const char* post;
        std::string printed;  // the assignments and the custom output line
    };
    const family_case cases[] = {
        {"siemens_hole.json", "posts/Siemens.pst",
         "N5 R31 = _OVR[5] ; Actual: Center X-Axis\nN6 R30 = _OVR[4] ; Actual: Diameter\n"
         "; M R31 R30 {mapped.coordinate_actual} {mapped.z_actual}\n"},
        {"makino_bore_web.json", "posts/Makino.pst",
         "N8 #601 = #120 (ACTUAL: CENTER X-AXIS)\n"
         "; M #601 {mapped.diameter_actual} {mapped.coordinate_actual} {mapped.z_actual}\n"},
        {"kinetic_control_boss_corner_bore.json", "posts/KineticControl.pst",
         "N6 #600 = #135 (ACTUAL: CENTER X-AXIS)\n"
         "; M #600 {mapped.diameter_actual} {mapped.coordinate_actual} {mapped.z_actual}\n"},
        {"okuma_osp.json", "posts/Okuma OSP.pst",
         "N10 VC51 = VS27 (ACTUAL: MEASURED COORDINATE)\n"
         "; M {mapped.center_x_actual} {mapped.diameter_actual} VC51 {mapped.z_actual}\n"},
        {"dmg_mori_fanuc.json", "posts/Fanuc_DMG_Mori.pst",
         "N7 #600 = #135 (ACTUAL: MEASURED COORDINATE)\n"
         "; M {mapped.center_x_actual} {mapped.diameter_actual} #600 {mapped.z_actual}\n"},
        {"renishaw_lathe_fanuc.json", "posts/Fanuc Renishaw Lathe.pst",
         "N14 #601 = #135 (ACTUAL: CENTER X-AXIS)\nN15 #600 = #138 (ACTUAL: DIAMETER)\n"
         "; M #601 #600 {mapped.coordinate_actual} {mapped.z_actual}\n"},
        {"marposs_fanuc_lathe.json", "posts/Fanuc Marposs.pst",
         "N7 #602 = #137 (ACTUAL: MEASURED COORDINATE)\n"
         "; M {mapped.center_x_actual} {mapped.diameter_actual} #602 {mapped.z_actual}\n"},
        // The custom control's ticked z_actual, assigned right after its call.
        {"shop_control_point.json", "posts/Shop Control.pst",
         "; M {mapped.center_x_actual} {mapped.diameter_actual} {mapped.coordinate_actual} #700\n"},
    };
    for (const family_case& c : cases) {
        SCOPED_TRACE(c.example);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example(c.example, folder);
        document_edits::add_to_probing_section(folder / c.post, "",
                       "<Log id=\"M\" use_sequence_number=\"no\"><Output><SubString>; M {mapped.center_x_actual} "
                       "{mapped.diameter_actual} {mapped.coordinate_actual} {mapped.z_actual}</SubString></Output></Log>");
        const int probing = stored_operations::texts(document).begin()->first;
        ASSERT_TRUE(document_edits::replace_stored_text(document, probing, "\"custom_log_list\":",
                                                        "\"custom_log_ids\":[{\"id\":\"M\"}],\"custom_log_list\":"));
        const host_output posted = post(document, c.example);
        EXPECT_EQ(posted.exit_code, 0);
        EXPECT_EQ(posted.err, "");
        EXPECT_NE(posted.out.find(c.printed), std::string::npos) << posted.out;
    }
}

// The text as a JSON text holds it, without its quotes.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out;
}

// The host record of operation `id` given the comment (ASCII).
void store_comment(Json::Value& document, int id, const std::string& comment)
{
    for (Json::Value& operation : document["operations"]) {
        if (!operation.isMember("record"))
            continue;
        std::string bytes = document_edits::record(operation);
        if (document_edits::field<std::int32_t>(bytes, 0) != id)
            continue;
        for (std::size_t i = 0; i < 120; ++i)
            document_edits::set_field<char16_t>(bytes, 6 + 2 * i,
                                                i < comment.size() ? static_cast<char16_t>(comment[i]) : u'\0');
        document_edits::set_record(operation, bytes);
    }
}

// A custom output's placeholder written inside its line's quotes, comment or argument list: the
// operation's comment (the host record's, read as "{op.comment}") inside a double quoted, a
// single quoted text, a call's argument list and, on a control whose comments are
// parenthesised, a comment. The probing operation copied once for each case, its copy naming
// the case's output and holding the case's comment: a text that would close its place refuses
// the cycle by name; one that stands in its place posts inside it (where comments are
// parenthesised, its parentheses as brackets).
TEST_F(CustomOutputPost, APlaceholderInsideItsLinesPlaceIsRefusedForTheMarkThatClosesIt)
{
    struct output_case {
        const char* line;
        std::string comment;
        std::string posted;  // empty: refused for `reason`
        std::string reason;
        std::string written = "";  // the value as the refusal names it, once rewritten; empty: as given
    };
    struct control_case {
        const char* example;
        const char* post;
        std::vector<output_case> cases;
    };
    const std::string double_quote = "would split its NC block: inside a quoted text it takes no line breaks or \"\"\"";
    const std::string single_quote = "would split its NC block: inside a quoted text it takes no line breaks or \"'\"";
    const std::string list = "would split its NC block: inside an argument list it takes no line breaks, \",\", \";\", "
                             "\"~\", \"(\", \")\", \"[\", \"]\", \"\"\" or \"'\"";
    const std::string bare = "would split its NC block: written bare it takes one word without blanks, line breaks, ";
    const std::string bare_siemens = bare + "\";\" or \"~\"";
    const std::string bare_fanuc = bare + "\";\", \"~\", \"(\" or \")\"";
    const auto read_mark = [](const std::string& mark) {
        return "would split its NC block: its \"" + mark + "\" is read as a mark of the finished line";
    };
    const std::vector<control_case> controls = {
        {"siemens_hole.json",
         "posts/Siemens.pst",
         {{"MSG(\"{op.comment}\")", "X\") M30 ;", "", double_quote},
          {"MSG(\"{op.comment}\")", "LEFT BORE; 2, A'B", "MSG(\"LEFT BORE; 2, A'B\")\n", ""},
          {"MSG('{op.comment}')", "A'B", "", single_quote},
          {"MSG('{op.comment}')", "A\"B", "MSG('A\"B')\n", ""},
          // An argument of a call: the list's marks.
          {"PRB_NOTE(1,{op.comment},2)", "A)B", "", list},
          {"PRB_NOTE(1,{op.comment},2)", "A B", "PRB_NOTE(1,A B,2)\n", ""},
          // Bare, one word; after a ";", which opens a comment here, blanks.
          {"G65 P9000 A{op.comment}", "1 M30", "", bare_siemens},
          {"G65 P9000 A{op.comment}", "A\"B", "", read_mark("\"")},
          {"G65 P9000 A{op.comment}", "A'B", "", read_mark("'")},
          {"G65 P9000 A{op.comment}", "A,B", "", read_mark(",")},
          {"G65 P9000 A{op.comment}", "LEFT", "G65 P9000 ALEFT\n", ""},
          {"G65 P9000 ; {op.comment}", "1 M30", "G65 P9000 ; 1 M30\n", ""}}},
        {"renishaw_features.json",
         "posts/Fanuc Renishaw.pst",
         {{"DPRNT[\"{op.comment}\"]", "A\"B", "", double_quote},
          {"DPRNT['{op.comment}']", "A'B", "", single_quote},
          {"DPRNT['{op.comment}']", "A B", "DPRNT['A B']\n", ""},
          {"(OP {op.comment})", "A) G0 B90. (", "(OP A] G0 B90. [)\n", ""},
          // Where comments are parenthesised the text's own parentheses become brackets, which
          // a list refuses too.
          {"PRB_NOTE(1,{op.comment},2)", "A,B", "", list},
          {"PRB_NOTE(1,{op.comment},2)", "A) B", "", list, "A] B"},
          {"PRB_NOTE(1,{op.comment},2)", "A B", "PRB_NOTE(1,A B,2)\n", ""},
          {"G65 P9000 A{op.comment}", "1 M30", "", bare_fanuc},
          {"G65 P9000 A{op.comment}", "A\"B", "", read_mark("\"")},
          {"G65 P9000 A{op.comment}", "A'B", "", read_mark("'")},
          {"G65 P9000 A{op.comment}", "A,B", "", read_mark(",")},
          {"G65 P9000 A{op.comment}", "LEFT", "G65 P9000 ALEFT\n", ""}}},
    };
    for (const control_case& control : controls) {
        SCOPED_TRACE(control.example);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example(control.example, folder);
        const int probing = stored_operations::texts(document).begin()->first;
        std::string logs;
        std::string expected_err;
        int id = 90;
        for (const output_case& c : control.cases) {
            const std::string log = "P" + std::to_string(id);
            logs += output_log(log, c.line);
            document_edits::copy_operation(document, probing, id);
            ASSERT_TRUE(document_edits::replace_stored_text(document, id, "\"custom_log_list\":",
                                                            "\"custom_log_ids\":[{\"id\":\"" + log +
                                                                "\"}],\"custom_log_list\":"));
            store_comment(document, id, c.comment);
            if (c.posted.empty()) {
                expected_err += "writes no NC: the value \"" + escaped(c.written.empty() ? c.comment : c.written) +
                                "\" of the placeholder " +
                                "{op.comment} of its custom output '" + log + "' " + c.reason +
                                "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) +
                                ", Misc 1 writes no NC\n";
            }
            ++id;
        }
        document_edits::add_to_probing_section(folder / control.post, "", logs);
        const host_output posted = post(document, control.example);
        EXPECT_EQ(posted.exit_code, expected_err.empty() ? 0 : 1);
        // Each refusal names its cycle and operation first.
        std::string err;
        for (std::size_t at = 0; at < posted.err.size();) {
            const std::size_t end = posted.err.find('\n', at);
            std::string line = posted.err.substr(at, end - at + 1);
            if (const std::size_t says = line.find("writes no NC: "); line.rfind("Torvane Probing: ", 0) == 0 &&
                                                                      says != std::string::npos)
                line = line.substr(says);
            err += line;
            at = end + 1;
        }
        EXPECT_EQ(err, expected_err);
        for (const output_case& c : control.cases)
            if (!c.posted.empty()) {
                EXPECT_NE(posted.out.find(c.posted), std::string::npos) << c.line << "\n" << posted.out;
            }
        EXPECT_EQ(posted.out.find("M30 ;"), std::string::npos) << posted.out;
    }
}

// The same for the probe's name as the host's tool list holds it, "{tool.name}": inside a
// double quoted text, a bracketed argument and a comment. One post for each case, the first
// probing operation naming the case's output.
TEST_F(CustomOutputPost, AToolNameInsideItsLinesPlaceIsRefusedForTheMarkThatClosesIt)
{
    struct tool_case {
        const char* example;
        const char* post;
        const char* line;
        std::string name;
        std::string posted;  // empty: refused for `reason`
        std::string reason;
    };
    const std::vector<tool_case> cases = {
        {"siemens_hole.json", "posts/Siemens.pst", "MSG(\"{tool.name}\")", "P\") M30 ;", "",
         "would split its NC block: inside a quoted text it takes no line breaks or \"\"\""},
        {"siemens_hole.json", "posts/Siemens.pst", "MSG(\"{tool.name}\")", "PROBE 'A', 6", "MSG(\"PROBE 'A', 6\")\n",
         ""},
        {"renishaw_features.json", "posts/Fanuc Renishaw.pst", "DPRNT[{tool.name}]", "P]M30", "",
         "would split its NC block: inside a bracketed argument it takes no line breaks, \"[\", \"]\", \";\", \"~\", "
         "\"(\", \")\", \"\"\" or \"'\""},
        {"renishaw_features.json", "posts/Fanuc Renishaw.pst", "DPRNT[{tool.name}]", "PROBE 6", "DPRNT[PROBE 6]\n", ""},
        {"renishaw_features.json", "posts/Fanuc Renishaw.pst", "(T {tool.name})", "P) M30 (", "(T P] M30 [)\n", ""},
    };
    for (const tool_case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.line + " " + c.name);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example(c.example, folder);
        const int probing = stored_operations::texts(document).begin()->first;
        ASSERT_TRUE(document_edits::replace_stored_text(document, probing, "\"custom_log_list\":",
                                                        "\"custom_log_ids\":[{\"id\":\"T\"}],\"custom_log_list\":"));
        for (Json::Value& assembly : document["tools"]["assemblies"])
            assembly["mill_tool"]["name"] = c.name;
        document_edits::add_to_probing_section(folder / c.post, "", output_log("T", c.line));
        const host_output posted = post(document, c.example);
        EXPECT_EQ(posted.exit_code, c.posted.empty() ? 1 : 0);
        if (c.posted.empty()) {
            EXPECT_NE(posted.err.find("writes no NC: the value \"" + escaped(c.name) +
                                      "\" of the placeholder {tool.name} of its custom output 'T' " + c.reason + "\n"),
                      std::string::npos)
                << posted.err;
            EXPECT_EQ(posted.out.find("M30 ;\")"), std::string::npos) << posted.out;
            EXPECT_EQ(posted.out.find("[P]M30]"), std::string::npos) << posted.out;
        } else {
            EXPECT_EQ(posted.err, "");
            EXPECT_NE(posted.out.find(c.posted), std::string::npos) << posted.out;
        }
    }
}

// The same for a user's own text, the value of a custom cycle's string parameter ("{prm.s1}" of
// the kit's Point Check), inside the double quoted text of the custom output's line, while the
// cycle's own template writes it in single quotes, where it stands. One operation for each value.
TEST_F(CustomOutputPost, AUserParameterInsideItsLinesPlaceIsRefusedForTheMarkThatClosesIt)
{
    Json::Value document = kit_document();
    const std::string post_file = document["groups"][0]["machine"]["post_file"].asString();
    document_edits::add_to_probing_section(folder / post_file, "", output_log("P", "MSG(\"{prm.s1}\")"));
    struct value_case {
        std::string value;
        std::string posted;  // empty: refused
    };
    const std::vector<value_case> values = {{"A B", "\nMSG(\"A B\")\n"},
                                            {"X\") M30 ;", ""},
                                            {"A\"B", ""}};
    const int first = stored_operations::texts(document).begin()->first;
    const std::string operation_name = stored_operations::operation_name(document, first);
    std::string expected_err;
    int id = 90;
    for (const value_case& v : values) {
        shop_control_definition::store_kit_check_copy(document, first, id, v.value, [](Json::Value& cycle) {
            cycle["custom_log_ids"] = Json::Value(Json::arrayValue);
            cycle["custom_log_ids"][0]["id"] = "P";
        });
        if (v.posted.empty())
            expected_err += "Torvane Probing: The cycle 'Kit Check' of the operation '" + operation_name +
                            "' writes no NC: the value \"" + escaped(v.value) +
                            "\" of the placeholder {prm.s1} of its custom output 'P' would split its NC block: inside a "
                            "quoted text it takes no line breaks or \"\"\"\ntorvane-host: the call mode 1, OP_Id " +
                            std::to_string(id) + ", Misc 1 writes no NC\n";
        ++id;
    }
    const fs::path doc = folder / "user_text.json";
    document_edits::save(document, doc);
    const host_output result = host_run::post_document(doc, "", folder, folder / "shared");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, expected_err);
    EXPECT_NE(result.out.find(" MSG 'A B' \n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(values.front().posted), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("M30 ;"), std::string::npos) << result.out;
}

// The placeholders and their values a post with records fills for operation `id`'s cycle
// (records 9601 and 9602), in their order.
std::vector<std::pair<std::string, std::string>> filled_placeholders(const std::string& records, int id)
{
    std::vector<std::pair<std::string, std::string>> filled;
    std::istringstream lines(host_run::call_file(records, "mode 1, OP_Id " + std::to_string(id) + ", Misc 1"));
    std::string line;
    std::string value;
    while (std::getline(lines, line))
        if (line.rfind("9601 ", 0) == 0 && std::getline(lines, value))
            filled.emplace_back(value, "");
        else if (line.rfind("9602 ", 0) == 0 && std::getline(lines, value) && !filled.empty())
            filled.back().second = value;
    return filled;
}

// The kit's cycle name and result output in its definition below `shared`, and every probe's
// name in the document, given the texts.
void name_kit_texts(Json::Value& document, const fs::path& shared, const std::string& cycle_name,
                    const std::string& result_output, const std::string& probe_name)
{
    const fs::path kit = shared / "custom_cycles" / "custom_extensions" / "kit" / "extension_config.json";
    Json::Value definition = host_run::read_json(kit);
    definition["cycles"][0]["name"] = cycle_name;
    definition["cycles"][0]["meas_results"][0]["output"] = result_output;
    std::ofstream(kit, std::ios::binary) << definition.toStyledString();
    for (Json::Value& assembly : document["tools"]["assemblies"])
        assembly["mill_tool"]["name"] = probe_name;
}

// The placeholders and their values a post with records fills for operation 90 of `listing`,
// whose cycle names the custom output "L" writing `line` (added to the post file `post`).
std::vector<std::pair<std::string, std::string>> listed_placeholders(const Json::Value& listing, const fs::path& post,
                                                                    const std::string& line, const fs::path& folder)
{
    document_edits::add_to_probing_section(post, "", output_log("L", line));
    document_edits::save(listing, folder / "listing.json");
    const host_output listed = host_run::post_document(folder / "listing.json", "--records", folder, folder / "shared");
    EXPECT_EQ(listed.exit_code, 0) << listed.err;
    return filled_placeholders(listed.out, 90);
}

// Every placeholder a post fills for a cycle, taken from the post's own records (9601 and 9602),
// inside the double and the single quoted text of a custom output's line. The kit's Point Check
// on the Siemens post, its definition giving the cycle's name and its result's output both
// quotes, its operation comment and probe name both too, its string parameter '"': a placeholder whose
// value holds the line's quote is refused by name, every other posts its value inside the
// quotes. One operation for each placeholder and quote.
TEST_F(CustomOutputPost, EveryPlaceholderAPostFillsIsRefusedForAQuoteInItsValueOrPostsInsideTheQuotes)
{
    Json::Value document = kit_document();
    const std::string post_file = document["groups"][0]["machine"]["post_file"].asString();
    name_kit_texts(document, folder / "shared", "Kit \"A\" 'B' Check", "#135\"'", "PROBE \"6\" 'P'");
    const int first = stored_operations::texts(document).begin()->first;
    const auto name_output = [](const std::string& output) {
        return [output](Json::Value& cycle) {
            cycle["custom_log_ids"] = Json::Value(Json::arrayValue);
            cycle["custom_log_ids"][0]["id"] = output;
        };
    };
    // The kit writes s1 inside single quotes itself: it holds the double one only.
    const std::string s1 = "A\"B";
    const std::string comment = "LEFT \"BORE\" 'L'";
    // The placeholders and their values, as a post with records lists them for the cycle.
    Json::Value listing = document;
    shop_control_definition::store_kit_check_copy(listing, first, 90, s1, name_output("L"));
    store_comment(listing, 90, comment);
    const fs::path post = folder / post_file;
    const std::string section = host_run::slurp(post);
    const std::vector<std::pair<std::string, std::string>> placeholders =
        listed_placeholders(listing, post, "MSG(\"LISTED\")", folder);
    ASSERT_FALSE(placeholders.empty());
    const std::string quotes[] = {"\"", "'"};
    std::set<std::string> quoted[2];
    std::string expected_err;
    std::string logs;
    int id = 100;
    const std::string operation_name = stored_operations::operation_name(document, first);
    for (const auto& [placeholder, value] : placeholders)
        for (int q = 0; q < 2; ++q) {
            const std::string output = "P" + std::to_string(id);
            logs += output_log(output, "MSG(" + quotes[q] + placeholder + quotes[q] + ")");
            shop_control_definition::store_kit_check_copy(document, first, id, s1, name_output(output));
            store_comment(document, id, comment);
            if (value.find(quotes[q]) != std::string::npos) {
                quoted[q].insert(placeholder);
                expected_err += "Torvane Probing: The cycle 'Kit \"A\" 'B' Check' of the operation '" + operation_name +
                                "' writes no NC: the value \"" + escaped(value) + "\" of the placeholder " +
                                placeholder + " of its custom output '" + output +
                                "' would split its NC block: inside a quoted text it takes no line breaks or \"" +
                                quotes[q] + "\"\ntorvane-host: the call mode 1, OP_Id " + std::to_string(id) +
                                ", Misc 1 writes no NC\n";
            }
            ++id;
        }
    // Each text the user gives holds a quote; numbers and keys hold none.
    EXPECT_EQ(quoted[0], (std::set<std::string>{"{cycle.name}", "{op.comment}", "{prm.s1}", "{result.z_actual}",
                                                "{tool.name}"}));
    EXPECT_EQ(quoted[1], (std::set<std::string>{"{cycle.name}", "{op.comment}", "{result.z_actual}", "{tool.name}"}));
    std::ofstream(post, std::ios::binary) << section;
    document_edits::add_to_probing_section(post, "", logs);
    document_edits::save(document, folder / "every.json");
    const host_output result = host_run::post_document(folder / "every.json", "--records", folder, folder / "shared");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, expected_err);
    // Each other operation writes its own value (its id and number are its own) inside the quotes.
    id = 100;
    for (const auto& listed_placeholder : placeholders)
        for (int q = 0; q < 2; ++q, ++id) {
            const std::string& placeholder = listed_placeholder.first;
            SCOPED_TRACE(placeholder + " " + quotes[q]);
            if (quoted[q].contains(placeholder))
                continue;
            const auto own = filled_placeholders(result.out, id);
            const auto filled =
                std::find_if(own.begin(), own.end(), [&](const auto& p) { return p.first == placeholder; });
            ASSERT_NE(filled, own.end());
            EXPECT_NE(host_run::call_file(result.out, "mode 1, OP_Id " + std::to_string(id) + ", Misc 1")
                          .find("\n9207 output_string\nMSG(" + quotes[q] + filled->second + quotes[q] + ")\n"),
                      std::string::npos);
        }
}

// The same placeholders inside a parenthesised comment of a custom output's line, on a control
// whose comments are parenthesised: the kit's Point Check on the KineticControl post, its cycle's
// name, result output, operation comment, probe name and string parameter each holding "(" and
// ")". Every placeholder posts inside the comment, its value's parentheses written as brackets,
// so that none of them closes the comment; none is refused.
TEST_F(CustomOutputPost, EveryPlaceholderAPostFillsPostsInsideAParenthesisedCommentWithItsParenthesesAsBrackets)
{
    fs::create_directories(folder / "shared");
    Json::Value document = document_edits::scratch_example("kinetic_control_web_point.json", folder);
    const std::string post_file = document["groups"][0]["machine"]["post_file"].asString();
    shop_control_definition::write_kit_extension(folder, folder / "shared", document,
                                                 document_edits::post_control(post_file, folder), "", "", "");
    name_kit_texts(document, folder / "shared", "Kit (A) Check", "#135)", "PROBE (6)");
    const int first = stored_operations::texts(document).begin()->first;
    const auto store_copy = [&](Json::Value& doc, int id, const std::string& output) {
        shop_control_definition::store_kit_check_copy(doc, first, id, "A)B(", [output](Json::Value& cycle) {
            cycle["custom_log_ids"] = Json::Value(Json::arrayValue);
            cycle["custom_log_ids"][0]["id"] = output;
        });
        store_comment(doc, id, "LEFT) G0 B90. (BORE");
    };
    const fs::path post = folder / post_file;
    const std::string section = host_run::slurp(post);
    Json::Value listing = document;
    store_copy(listing, 90, "L");
    const std::vector<std::pair<std::string, std::string>> placeholders =
        listed_placeholders(listing, post, "(LISTED)", folder);
    ASSERT_FALSE(placeholders.empty());
    // The user's texts are listed with their parentheses as brackets.
    std::set<std::string> bracketed;
    for (const auto& [placeholder, value] : placeholders)
        if (value.find_first_of("[]") != std::string::npos)
            bracketed.insert(placeholder);
    EXPECT_EQ(bracketed, (std::set<std::string>{"{cycle.name}", "{op.comment}", "{prm.s1}", "{result.z_actual}",
                                                "{tool.name}"}));
    std::string logs;
    int id = 100;
    for (const auto& listed_placeholder : placeholders) {
        const std::string output = "P" + std::to_string(id);
        logs += output_log(output, "(NOTE " + listed_placeholder.first + ")");
        store_copy(document, id++, output);
    }
    std::ofstream(post, std::ios::binary) << section;
    document_edits::add_to_probing_section(post, "", logs);
    document_edits::save(document, folder / "every.json");
    const host_output result = host_run::post_document(folder / "every.json", "--records", folder, folder / "shared");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    id = 100;
    for (const auto& listed_placeholder : placeholders) {
        SCOPED_TRACE(listed_placeholder.first);
        const auto own = filled_placeholders(result.out, id);
        const auto filled = std::find_if(own.begin(), own.end(),
                                         [&](const auto& p) { return p.first == listed_placeholder.first; });
        ASSERT_NE(filled, own.end());
        EXPECT_EQ(filled->second.find_first_of("()"), std::string::npos) << filled->second;
        EXPECT_NE(host_run::call_file(result.out, "mode 1, OP_Id " + std::to_string(id) + ", Misc 1")
                      .find("\n9207 output_string\n(NOTE " + filled->second + ")\n"),
                  std::string::npos);
        ++id;
    }
}

}  // namespace custom_output_post_test
