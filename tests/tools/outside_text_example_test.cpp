// Texts the add-in did not make itself, posted through torvane-host on scratch copies of the
// bundled examples: translations read from the shared folder, an operation comment and a tool
// name in a custom output, a document's file name. Each stays text: it opens no NC line, and
// inside a comment it neither ends the comment nor opens another, in the control's comment
// syntax ("( … )" or ";").
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace outside_text_example_test {

namespace fs = std::filesystem;
using host_run::host_output;

fs::path examples() { return fs::path(torvane_test::source_dir()) / "examples"; }

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

Json::Value parse(const std::string& text)
{
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

void write_json(const fs::path& file, const Json::Value& value)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << Json::writeString(Json::StreamWriterBuilder(), value);
}

class OutsideTextExample : public host_run::folder_test {
protected:
    // torvane-host in the test's folder, with its own shared folder.
    host_output host(const std::string& arguments) const
    {
        return host_run::run_captured("cd '" + folder.string() + "' && TORVANE_SHARED_DIRECTORY='" +
                                          (folder / "shared").string() + "' '" + std::string(torvane_test::bin_dir()) +
                                          "/torvane-host' " + arguments,
                                      folder);
    }

    // The example and every post, copied into the test's folder; the posts write the language
    // "xx", whose file `translations` is in the shared folder (the add-in's own folder has none).
    fs::path copy_in_language(const std::string& example, const Json::Value& translations)
    {
        fs::copy(examples() / "posts", folder / "posts");
        for (const auto& entry : fs::directory_iterator(folder / "posts")) {
            std::string text = host_run::slurp(entry.path());
            text = replaced(text, "<controllanguage>en<", "<controllanguage>xx<");
            text = replaced(text, "<ControlLanguage>en<", "<ControlLanguage>xx<");
            std::ofstream(entry.path(), std::ios::binary) << text;
        }
        write_json(folder / "shared" / "translation" / "xx.json", translations);
        fs::copy_file(examples() / example, folder / example);
        return folder / example;
    }
};

// The text every translation ends with: a blank, "(A)", a blank, ";B", CR LF, "C", a lone CR
// and "D"; capitals, so that a raised comment holds it as it stands.
const std::string appended = " (A) ;B\r\nC\rD";
// How it stands in a "( … )" comment, in a ";" comment, and in the words of a Heidenhain
// block (its header's cycle name).
const std::string in_parentheses = " [A] ;B  C D";
const std::string in_semicolon_comment = " (A) ;B  C D";
const std::string in_block_words = " (A) ,B  C D";

// Every key the output writer may translate: the built-in table's, and the cycle names,
// parameter labels and result labels that the English program's records name.
Json::Value every_translation(const std::string& english_records)
{
    const Json::Value builtin =
        host_run::read_json(fs::path(torvane_test::source_dir()) / "resources" / "JSON" / "6405.json");
    Json::Value translations(Json::objectValue);
    for (const std::string& key : builtin.getMemberNames())
        translations[key] = builtin[key].asString() + appended;
    const std::vector<std::string> lines = lines_of(english_records);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (const char* code : {"6004 ", "7005 ", "10505 "})
            if (lines[i].rfind(code, 0) == 0 && !translations.isMember(lines[i + 1]))
                translations[lines[i + 1]] = lines[i + 1] + appended;
    return translations;
}

enum class comments { parentheses, semicolon };

// The line's comment, when it has one, runs from its one "(" to its one ")" at the line's end.
bool comment_closes_once_at_the_end(const std::string& line)
{
    const std::size_t open = line.find('(');
    return open == std::string::npos ||
           (line.back() == ')' && line.find_first_of("()", open + 1) == line.size() - 1);
}

TEST_F(OutsideTextExample, TranslationsLeaveEveryBlockAsItWasAndStayInsideTheirComments)
{
    const struct {
        const char* example;
        comments syntax;
    } cases[] = {
        // Renishaw on Fanuc: result line, restart and end labels, the jump to an operation and
        // the tolerance branch's labels; probe-triggered and tool-tolerance labels.
        {"probing_mill.json", comments::parentheses},
        {"renishaw_surface.json", comments::parentheses},
        {"renishaw_calibration.json", comments::parentheses},
        {"blum_fanuc.json", comments::parentheses},
        {"dmg_mori_fanuc.json", comments::parentheses},
        {"marposs_fanuc_lathe.json", comments::parentheses},
        {"renishaw_lathe_fanuc.json", comments::parentheses},
        {"kinetic_control_boss_corner_bore.json", comments::parentheses},
        {"makino_bore_web.json", comments::parentheses},
        {"okuma_osp.json", comments::parentheses},
        // Heidenhain: the cycle's name in its header, the Q-parameter labels, the result line;
        // an earlier version's German result label; the DMG MORI Heidenhain cycle.
        {"heidenhain_rotation.json", comments::semicolon},
        {"legacy_heidenhain.json", comments::semicolon},
        {"dmg_mori_heidenhain.json", comments::semicolon},
        {"siemens_hole.json", comments::semicolon},
        {"millplus_pattern.json", comments::semicolon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const host_output english = host_run::post_example(c.example, "", folder);
        const host_output records = host_run::post_example(c.example, "--records", folder);
        ASSERT_EQ(english.exit_code, 0) << english.err;
        ASSERT_EQ(records.exit_code, 0) << records.err;
        const fs::path copy = copy_in_language(c.example, every_translation(records.out));
        const host_output translated = host("post '" + copy.string() + "'");
        ASSERT_EQ(translated.exit_code, 0) << translated.err;
        EXPECT_EQ(translated.err, "");

        const std::vector<std::string> before = lines_of(english.out), after = lines_of(translated.out);
        ASSERT_EQ(after.size(), before.size()) << translated.out;
        int texts = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            std::string taken = after[i];
            if (c.syntax == comments::parentheses) {
                taken = replaced(taken, in_parentheses, "");
                EXPECT_TRUE(comment_closes_once_at_the_end(after[i])) << after[i];
            } else {
                taken = replaced(replaced(taken, in_semicolon_comment, ""), in_block_words, "");
                // The words before the comment are the English line's.
                const std::string words = after[i].substr(0, after[i].find(';'));
                EXPECT_EQ(replaced(words, in_block_words, ""), before[i].substr(0, before[i].find(';'))) << after[i];
            }
            EXPECT_EQ(taken, before[i]) << "line " << i + 1 << ": " << after[i];
            texts += taken != after[i];
        }
        EXPECT_GT(texts, 0) << "no translated text reached the program";
    }
}

// The translations a user's language file may hold, on the Fanuc control with the Renishaw
// macros: every outside text in a comment keeps its words, with "[" and "]" for its
// parentheses and a blank for each CR and LF.
TEST_F(OutsideTextExample, TheFanucProgramKeepsItsBlocksWhateverTheTranslationsHold)
{
    Json::Value translations(Json::objectValue);
    translations["Actual: Diameter"] = "Ist) M30 (Durchmesser";
    translations["Operation"] = "Op) G0 Z-100 (";
    translations["Scrap"] = "Ausschuss (Teil)";
    translations["Remachining"] = "Nacharbeit\nM30";
    translations["EndLabel"] = "Ende\r\nM30";
    translations["RestartLabel"] = "Neu;start\rX";
    const fs::path copy = copy_in_language("probing_mill.json", translations);
    const host_output posted = host("post '" + copy.string() + "'");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n"
                          " N9000 (NEU;START X - OP] G0 Z-100 [ 1)\n" +
                              host_run::face_mill +
                              "T20 M6\nG0 X60. Y15. Z10.\n"
                              "N1 G65 P9832\nN2 G65 P9810 X60. Y15. Z10. F2000.\nN3 G65 P9810 Z2.\n"
                              "N4 G65 P9811 Z-5. S1.\nN5 G65 P9810 Z10.\nN6 G65 P9833\n"
                              "G0 X90. Y30. Z10.\n"
                              "N7 G65 P9832\nN8 G65 P9810 X90. Y30. Z10. F2000.\nN9 G65 P9810 Z-13.\n"
                              "N10 G65 P9814 D20.\nN11 G65 P9810 Z10.\nN12 G65 P9833\n"
                              "N13 #600 = #138 (IST] M30 [DURCHMESSER)\n"
                              "N14 IF [#143 GT 0.05] GOTO 9001\nN15 IF [#143 LT -0.05] GOTO 9002\nN16 GOTO 9003\n"
                              "N9001 (AUSSCHUSS [TEIL])\nN17 GOTO 9000 (OP] G0 Z-100 [ 1)\n"
                              "N9002 (NACHARBEIT M30)\nN18 GOTO 9999 (ENDE  M30)\n"
                              "N9003 (WITHIN TOLERANCE)\nN19 GOTO 9004\nN9004 (CONTINUE)\n"
                              " N9999 (ENDE  M30)\nM30\n%\n");
}

// A Heidenhain parameter's comment always begins with ";", also when its translation holds
// none; the cycle's translated name stays in the header's words, before its "~".
TEST_F(OutsideTextExample, HeidenhainLabelsStayCommentsAndTheCycleNameKeepsTheBlockOpen)
{
    Json::Value translations(Json::objectValue);
    translations["Q261 ;MEASURING HEIGHT"] = "MESSHOEHE";
    translations["Q260 ;CLEARANCE HEIGHT"] = "Q260 ;SICHERE HOEHE (Z)\r\n";
    translations["TCH PROBE 400 BASIC ROTATION"] = "TCH PROBE 400 GRUNDDREHUNG; (A)\r\nB";
    translations["Actual: Diameter"] = "Ist) M30 (Durchmesser";
    const fs::path copy = copy_in_language("heidenhain_rotation.json", translations);
    const host_output posted = host("post '" + copy.string() + "'");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, "%\n(heidenhain_rotation)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\n"
                          "T20 M6\nG0 X10. Y65. Z20.\n"
                          "N1 TCH PROBE 400 GRUNDDREHUNG, (A)  B ~\n"
                          " Q263  =       +10. ;1ST POINT 1ST AXIS ~\n"
                          " Q264  =       +60. ;1ST POINT 2ND AXIS ~\n"
                          " Q265  =       +90. ;2ND POINT 1ST AXIS ~\n"
                          " Q266  =       +60. ;2ND POINT 2ND AXIS ~\n"
                          " Q272  =        +2. ;MEASURING AXIS ~\n"
                          " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
                          " Q261  =        -5. ;MESSHOEHE ~\n"
                          " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                          " Q260  =       +20. ;SICHERE HOEHE (Z)   ~\n"
                          " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
                          " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
                          " Q305  =          0 ;NO IN TABLE\n"
                          "G0 X55. Y30. Z20.\n"
                          "N2 TCH PROBE 421 MEASURE HOLE ~\n"
                          " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                          " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
                          " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
                          " Q325  =        +0. ;STARTING ANGLE ~\n"
                          " Q247  =       +90. ;STEPPING ANGLE ~\n"
                          " Q261  =       -10. ;MESSHOEHE ~\n"
                          " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                          " Q260  =       +20. ;SICHERE HOEHE (Z)   ~\n"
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
                          " Q531  =        +0. ;INCLINED ANGLE\n"
                          "N3 Q1600 = Q153 ; Ist) M30 (Durchmesser\n"
                          "M30\n%\n");
}

// The custom output editor's line box holds the user's own line break; the operation panel's
// comment and the probe's name hold CR LF. The output's lines are the user's two, each value
// on its line; the test copy's file name keeps no control character.
TEST_F(OutsideTextExample, APlaceholdersValueOpensNoLineAndTheTestCopysNameHoldsNoLineBreak)
{
    const std::string post = "posts/Heidenhain TNC640 custom output.pst";
    fs::create_directories(folder / "posts");
    fs::copy_file(examples() / post, folder / post);
    Json::Value custom_output = host_run::read_json(examples() / "heidenhain_custom_output.json");
    for (Json::Value& step : custom_output["script"])
        if (step["kind"] == "type" && step["control"] == 294960020)
            step["text"] = "; C={op.comment} T={tool.name} END\r\n; AGAIN {op.id}";
    write_json(folder / "custom_output.json", custom_output);
    const host_output edited = host("run custom_output.json m_main_custom_log --save edited.json");
    ASSERT_EQ(edited.exit_code, 0) << edited.err;
    EXPECT_EQ(edited.err, "");

    // The hole measurement made on the operation panel, on the post that now holds "HOLE": the
    // comment typed on the Tool page, the output ticked on the Cycle page; test copies on.
    Json::Value hole = host_run::read_json(examples() / "heidenhain_hole_command.json");
    Json::Value& machine = hole["groups"][0]["machine"];
    machine["post_file"] = post;
    machine["post_prefix"] = "posts/";
    hole["tools"]["assemblies"][0]["mill_tool"]["name"] = "TS\r\nG0 Z-100";
    Json::Value steps(Json::arrayValue);
    for (const Json::Value& step : hole["script"]) {
        if (step["kind"] == "click" && step["control"] == 4) {
            steps.append(parse(R"({"kind": "tab", "control": 1272, "text": "Tool"})"));
            steps.append(parse(R"({"kind": "type", "control": 1237, "text": "A\r\nM30\r\nG0 Z-100"})"));
            steps.append(parse(R"({"kind": "tab", "control": 1272, "text": "Cycle"})"));
            steps.append(parse(R"({"kind": "click", "control": 2080})"));
            steps.append(parse(R"({"kind": "click_cell", "control": 2081, "row": 0, "column": 1})"));
        }
        steps.append(step);
    }
    hole["script"] = steps;
    write_json(folder / "hole.json", hole);
    Json::Value preferences(Json::objectValue);
    preferences["generate_test_files"] = true;
    write_json(folder / "shared" / "preferences.json", preferences);
    const host_output made = host("run hole.json m_main --save made.json");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    EXPECT_EQ(made.err, "");

    const host_output posted = host("post made.json");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, "%\n(made)\nT20 M6\nG0 X55. Y30. Z20.\n"
                          "N1 TCH PROBE 421 MEASURE HOLE ~\n"
                          " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                          " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n"
                          " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
                          " Q325  =        +0. ;STARTING ANGLE ~\n"
                          " Q247  =       +90. ;STEPPING ANGLE ~\n"
                          " Q261  =       -10. ;MEASURING HEIGHT ~\n"
                          " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                          " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                          " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
                          " Q275  =       +20. ;MAXIMUM DIMENSION ~\n"
                          " Q276  =       +20. ;MINIMUM DIMENSION ~\n"
                          " Q279  =        +0. ;TOLERANCE 1ST CENTER ~\n"
                          " Q280  =        +0. ;TOLERANCE 2ND CENTER ~\n"
                          " Q281  =        +0. ;MEASURING LOG ~\n"
                          " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
                          " Q330  =        +0. ;TOOL NUMBER ~\n"
                          " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
                          " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
                          " Q498  =        +0. ;REVERSE TOOL ~\n"
                          " Q531  =        +0. ;INCLINED ANGLE\n"
                          "; C=A  M30  G0 Z-100 T=TS  G0 Z-100 END\n"
                          "; AGAIN 1\n"
                          "; OPERATION 1\n"
                          "M30\n%\n");

    // The copy is named by the NC file name (none), the operation id and the comment.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "posts"))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Heidenhain TNC640 custom output.pst", "_1_AM30G0 Z-100.json"}));
}

// On the Fanuc control with the Renishaw macros, whose comments are "( … )", a custom output's
// comment holds the operation's comment and the probe's name as text: their parentheses are
// brackets, their line breaks blanks, and the comment ends where the user ended it.
TEST_F(OutsideTextExample, OnAParenthesesControlAPlaceholdersValueStaysInsideTheUsersComment)
{
    const std::string post = "posts/Fanuc Renishaw.pst";
    fs::create_directories(folder / "posts");
    std::ofstream(folder / post, std::ios::binary)
        << replaced(host_run::slurp(examples() / post), "#  </settings>\n",
                    "#  </settings>\n#  <Custom_Log>\n"
                    "#    <Log id=\"NOTE\" use_sequence_number=\"no\" category=\"\" toolpathstrategy=\"\">\n"
                    "#      <Output><SubString>(C={op.comment} T={tool.name})</SubString></Output>\n"
                    "#    </Log>\n#  </Custom_Log>\n");

    // The bore measured as the Heidenhain hole command measures it, with the Renishaw inside
    // diameter cycle and the clearance height 10 (its row 6), the comment typed on the Tool page.
    Json::Value hole = host_run::read_json(examples() / "heidenhain_hole_command.json");
    hole["groups"][0]["machine"]["post_file"] = post;
    hole["tools"]["assemblies"][0]["mill_tool"]["name"] = "Probe (6)\r\nM30";
    hole["script"] = parse(R"steps([
        {"kind": "menu_choice", "text": "Diameter Inside 4-Points (O9814)"},
        {"kind": "tab", "control": 1272, "text": "Cycle"},
        {"kind": "right_click", "control": 1971},
        {"kind": "menu_choice", "text": "Select arcs"},
        {"kind": "pick_entity", "entity": 2},
        {"kind": "pick_key", "key": 27},
        {"kind": "type", "control": 11006, "text": "10"},
        {"kind": "tab", "control": 1272, "text": "Tool"},
        {"kind": "type", "control": 1237, "text": "Bore) M30 (check\r\nG0 Z-100"},
        {"kind": "tab", "control": 1272, "text": "Cycle"},
        {"kind": "click", "control": 2080},
        {"kind": "click_cell", "control": 2081, "row": 0, "column": 1},
        {"kind": "click", "control": 4}])steps");
    write_json(folder / "hole.json", hole);
    const host_output made = host("run hole.json m_main --save made.json");
    ASSERT_EQ(made.exit_code, 0) << made.err;
    EXPECT_EQ(made.err, "");

    const host_output posted = host("post made.json");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, "%\n(made)\nT20 M6\nG0 X50. Y30. Z10.\n"
                          "N1 G65 P9832\nN2 G65 P9810 X50. Y30. Z10. F2000.\nN3 G65 P9810 Z-13.\n"
                          "N4 G65 P9814 D20. S1.\nN5 G65 P9810 Z10.\nN6 G65 P9833\n"
                          "(C=Bore] M30 [check  G0 Z-100 T=Probe [6]  M30)\n"
                          "M30\n%\n");
}

// torvane-host's own header comment holds the document's file name with "[" and "]".
TEST_F(OutsideTextExample, TheDocumentsNameStaysInsideTheProgramsHeaderComment)
{
    fs::copy(examples() / "posts", folder / "posts");
    fs::copy_file(examples() / "heidenhain_datum.json", folder / "x) M30 (y.json");
    const host_output posted = host("post 'x) M30 (y.json'");
    ASSERT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.out.substr(0, posted.out.find("T20")), "%\n(x] M30 [y)\n");
}

// A translation that the control would read as a mark of its line, where its line's rewriting
// leaves the mark (a "~" in a ";" comment continues the block), leaves its call's NC out, naming
// the label, the text and the mark; inside a "( … )" comment the same text is taken.
TEST_F(OutsideTextExample, ATranslationReadAsAMarkOfItsLineIsRefusedByNameWhereItsCommentHoldsIt)
{
    const struct {
        const char* example;
        const char* key;
        const char* text;
        std::string err;  // empty: posted, with `posted` in the program
        const char* posted;
    } rows[] = {
        {"heidenhain_rotation.json", "Q261 ;MEASURING HEIGHT", "MESS~HOEHE",
         "Torvane Probing: The NC of the cycle 'TCH PROBE 400 BASIC ROTATION' of the operation 'TCH PROBE 400 "
         "BASIC ROTATION' is left out: the label 'Q261 ;MEASURING HEIGHT' \"MESS~HOEHE\" would split its NC "
         "block: its \"~\" is read as a mark of the finished line\n"
         "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n"
         "Torvane Probing: The NC of the cycle 'TCH PROBE 421 MEASURE HOLE' of the operation 'TCH PROBE 400 "
         "BASIC ROTATION' is left out: the label 'Q261 ;MEASURING HEIGHT' \"MESS~HOEHE\" would split its NC "
         "block: its \"~\" is read as a mark of the finished line\n"
         "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
         ""},
        {"siemens_hole.json", "Scrap", "Aus~schuss",
         "Torvane Probing: The NC of the cycle 'Hole' of the operation 'Work offset: Hole' is left out: the label "
         "'Scrap' \"Aus~schuss\" would split its NC block: its \"~\" is read as a mark of the finished line\n"
         "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
         ""},
        {"siemens_hole.json", "Scrap", "Aus (Teil), \"B\"", "", "PRB_SCRAP_1_2: ; Aus (Teil), \"B\"\n"},
        {"probing_mill.json", "Scrap", "Aus~schuss", "", "N9001 (AUS~SCHUSS)\n"},
        // A header's cycle name stands in its block's words up to the block's end.
        {"heidenhain_rotation.json", "TCH PROBE 400 BASIC ROTATION", "TCH PROBE 400 GRUND~DREHUNG",
         "Torvane Probing: The NC of the cycle 'TCH PROBE 400 BASIC ROTATION' of the operation 'TCH PROBE 400 "
         "BASIC ROTATION' is left out: the label 'TCH PROBE 400 BASIC ROTATION' \"TCH PROBE 400 GRUND~DREHUNG\" "
         "would split its NC block: its \"~\" is read as a mark of the finished line\n"
         "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n",
         ""},
        {"heidenhain_rotation.json", "TCH PROBE 400 BASIC ROTATION", "TCH PROBE 400 DREHUNG (2 PUNKTE)", "",
         "TCH PROBE 400 DREHUNG (2 PUNKTE) ~\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.example) + " " + row.text);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Json::Value translations(Json::objectValue);
        translations[row.key] = row.text;
        const fs::path copy = copy_in_language(row.example, translations);
        const host_output posted = host("post '" + copy.string() + "'");
        EXPECT_EQ(posted.err, row.err);
        EXPECT_EQ(posted.exit_code, row.err.empty() ? 0 : 1);
        if (row.err.empty())
            EXPECT_NE(posted.out.find(row.posted), std::string::npos) << posted.out;
        else
            EXPECT_EQ(posted.out.find(row.text), std::string::npos) << posted.out;
    }
}

}  // namespace outside_text_example_test
