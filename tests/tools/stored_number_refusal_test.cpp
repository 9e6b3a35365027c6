// torvane-host post and run on scratch copies of the bundled examples whose post holds a number
// that is not wholly a number ("54.1", "5abc", "1,5", "5 4", "0x10"): in the probing section
// (the mill's post, the mill-turn machine's Probing.config) it is never read as its leading
// digits but refused by name where the posting reads it, one box, no cycle writes NC and the
// post fails; in the post's control text (a misc value) it is named once and not offered. A
// whole number written with a point and zeros ("54.0") is that number everywhere. The variable
// ranges are read only where the posting asks them for a variable: the examples' results hold
// theirs, so the mill is also posted with its bore's variable stored empty, which the posting
// draws; there a whole range that gives none (reversed, negative) is refused by name too. An
// Okuma program takes its control's own restart-id range, never the section's.
#include "document_edits.h"
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace stored_number_refusal_test {

namespace fs = std::filesystem;

// A bundled example and the file that holds its probing section.
struct posted_example {
    const char* document;
    const char* settings_file;
    std::string without_cycles;  // its program when no cycle writes NC
    std::string refused_calls;   // the host's lines for those calls
    // Which entries its posting reads: the simulation, the variable ranges, the mill-turn ones.
    bool simulation, variables, mill_turn;
    // A text of its operation's stored data replaced before it is posted, if any.
    int stored_operation = 0;
    const char* stored_from = "";
    const char* stored_to = "";
};

const std::string mill_refused_calls = "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n"
                                       "torvane-host: the call mode 1, OP_Id 2, Misc 2 writes no NC\n";
const posted_example mill{"probing_mill.json", "posts/Fanuc Renishaw.pst",
                          "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n" + host_run::face_mill +
                              "T20 M6\nG0 X60. Y15. Z10.\nG0 X90. Y30. Z10.\nM30\n%\n",
                          mill_refused_calls, false, false, false};
// The bore's result without its variable: the posting draws #600 from the ranges; where they give
// none, the result has none and declares nothing, and the bore, which cannot write its result,
// asks for no positioning.
const posted_example drawing_mill{"probing_mill.json", "posts/Fanuc Renishaw.pst",
                                  "%\n(probing_mill)\n" + host_run::face_mill +
                                      "T20 M6\nG0 X60. Y15. Z10.\nM30\n%\n",
                                  mill_refused_calls, false, true, false, 2,
                                  "\"variables\":{\"diameter_actual\":\"#600\"}",
                                  "\"variables\":{\"diameter_actual\":\"\"}"};
const posted_example mill_turn{"probing_mill_turn.json", "machines/Probing.config",
                               "%\n(probing_mill_turn)\n" + host_run::face_mill + "T20 M6\nG0 X60. Y15. Z10.\nM30\n%\n",
                               "torvane-host: the call mode 1, OP_Id 3, Misc 1 writes no NC\n", false, false, true};
const posted_example heidenhain{"heidenhain_measuring.json", "posts/Heidenhain TNC640.pst",
                                "%\n(heidenhain_measuring)\nT20 M6\nG0 X150. Y30. Z20.\nM30\n%\n",
                                "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n", true, false, false};

class StoredNumberRefusal : public host_run::folder_test {
protected:
    // The example posted with `elements` put into its probing section after its post element.
    host_run::host_output post_with(const posted_example& example, const std::string& elements) const
    {
        fs::remove_all(folder / "run");
        fs::create_directories(folder / "run");
        Json::Value document = document_edits::scratch_example(example.document, folder / "run");
        if (example.stored_operation != 0) {
            EXPECT_TRUE(document_edits::replace_stored_text(document, example.stored_operation, example.stored_from,
                                                            example.stored_to));
        }
        document_edits::save(document, folder / "run" / example.document);
        const fs::path settings = folder / "run" / example.settings_file;
        std::string text = host_run::slurp(settings);
        const std::size_t at = text.find("</post>");
        EXPECT_NE(at, std::string::npos) << example.settings_file;
        text.insert(at + 7, elements);
        std::ofstream(settings, std::ios::binary | std::ios::trunc) << text;
        return host_run::post_document(folder / "run" / example.document, "", folder, folder / "shared");
    }
};

// Each number element of the probing section with texts that only start with a number, or are
// none: where the posting reads the element, one box naming the setting and what it holds, no
// cycle writes NC, exit 1; where it does not (the simulation off Heidenhain, tool calibrations
// and axis combinations off a mill-turn machine), the example's own program. The same elements
// holding whole numbers (blanks around them) post the example's own program.
TEST_F(StoredNumberRefusal, ASectionNumberThatIsNotWhollyANumberIsRefusedByNameWhereThePostingReadsIt)
{
    const std::string box = "Torvane Probing: The post's ";
    enum read_by { simulation, variables, mill_turn_entries };
    const struct {
        std::string elements;
        std::string refusal;
        read_by read;
    } cases[] = {
        {"<simulation><mp6140>1.5mm</mp6140></simulation>", "Simulation MP6140 \"1.5mm\" cannot be used: it is no number",
         simulation},
        {"<simulation><mp6140>0,5</mp6140></simulation>", "Simulation MP6140 \"0,5\" cannot be used: it is no number",
         simulation},
        {"<variablerange><min>600</min><max>6 99</max></variablerange>",
         "Variable Range 600 to \"6 99\" cannot be used: its maximum is no whole number", variables},
        {"<variablerange><min>0x10</min><max>699</max></variablerange>",
         "Variable Range \"0x10\" to 699 cannot be used: its minimum is no whole number", variables},
        {"<toolcalibration><tool><toolnumber>5abc</toolnumber><calibration>3</calibration></tool></toolcalibration>",
         "Tool Calibration \"5abc\" to 3 cannot be used: its tool number is no whole number", mill_turn_entries},
        {"<toolcalibration><tool><toolnumber>5</toolnumber><calibration>1,5</calibration></tool></toolcalibration>",
         "Tool Calibration 5 to \"1,5\" cannot be used: its calibration is no whole number", mill_turn_entries},
        {"<axiscombination><combination><name>Main spindle</name><workoffset>54.1</workoffset></combination>"
         "</axiscombination>",
         "Axis Combination \"Main spindle\" to \"54.1\" cannot be used: its work offset is no whole number",
         mill_turn_entries},
        {"<axiscombination><combination><name>Sub</name><workoffset>5 4</workoffset></combination>"
         "</axiscombination>",
         "Axis Combination \"Sub\" to \"5 4\" cannot be used: its work offset is no whole number", mill_turn_entries},
        // A number left out is read as an empty one: kept, and refused by name the same way.
        {"<toolcalibration><tool><toolnumber>5</toolnumber></tool></toolcalibration>",
         "Tool Calibration 5 to \"\" cannot be used: its calibration is no whole number", mill_turn_entries},
        {"<axiscombination><combination><name>Main spindle</name></combination></axiscombination>",
         "Axis Combination \"Main spindle\" to \"\" cannot be used: its work offset is no whole number",
         mill_turn_entries},
    };
    for (const posted_example* example : {&mill, &drawing_mill, &mill_turn, &heidenhain}) {
        const host_run::host_output plain = post_with(*example, "");
        ASSERT_EQ(plain.exit_code, 0) << plain.err;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(example->document) + " " + c.elements);
            const bool read = c.read == simulation  ? example->simulation
                              : c.read == variables ? example->variables
                                                    : example->mill_turn;
            const host_run::host_output posted = post_with(*example, c.elements);
            EXPECT_EQ(posted.exit_code, read ? 1 : 0);
            EXPECT_EQ(posted.err, read ? box + c.refusal + "\n" + example->refused_calls : "");
            EXPECT_EQ(posted.out, read ? example->without_cycles : plain.out);
        }
        if (example == &heidenhain || example == &drawing_mill)
            continue;
        const host_run::host_output whole =
            post_with(*example, "<simulation><mp6140> 0.5 </mp6140></simulation>"
                                "<toolcalibration><tool><toolnumber>5</toolnumber><calibration> 3</calibration></tool>"
                                "</toolcalibration><axiscombination><combination><name>Main spindle</name>"
                                "<workoffset>54 </workoffset></combination></axiscombination>");
        EXPECT_EQ(whole.exit_code, 0) << whole.err;
        EXPECT_EQ(whole.err, "");
        EXPECT_EQ(whole.out, plain.out);
    }
}

// Every whole-number element of the section given "54", "54.0", "54.1" and "54abc" (a variable
// range's maximum "654" and so on) on an example that reads it, the mill-turn example or the mill
// that draws its bore's variable: the first two are the number and post the example's own
// program; the others are refused by name.
TEST_F(StoredNumberRefusal, AWholeNumberWrittenWithAPointAndZerosIsThatNumber)
{
    const std::string box = "Torvane Probing: The post's ";
    const struct {
        const posted_example& example;
        const char* before;
        const char* lead;  // the digits of the number before the value
        const char* after;
        std::string shown_before;
        std::string refusal;  // the box's text after the value
    } elements[] = {
        {drawing_mill, "<variablerange><min>600</min><max>", "6", "</max></variablerange>", "Variable Range 600 to ",
         " cannot be used: its maximum is no whole number"},
        {mill_turn, "<toolcalibration><tool><toolnumber>5</toolnumber><calibration>", "",
         "</calibration></tool></toolcalibration>", "Tool Calibration 5 to ",
         " cannot be used: its calibration is no whole number"},
        {mill_turn, "<toolcalibration><tool><toolnumber>", "",
         "</toolnumber><calibration>1</calibration></tool></toolcalibration>", "Tool Calibration ",
         " to 1 cannot be used: its tool number is no whole number"},
        {mill_turn, "<axiscombination><combination><name>Main spindle</name><workoffset>", "",
         "</workoffset></combination></axiscombination>", "Axis Combination \"Main spindle\" to ",
         " cannot be used: its work offset is no whole number"},
    };
    for (const auto& element : elements) {
        const host_run::host_output plain = post_with(element.example, "");
        ASSERT_EQ(plain.exit_code, 0) << plain.err;
        for (const char* value : {"54", "54.0", "54.1", "54abc"}) {
            const std::string number = element.lead + std::string(value);
            SCOPED_TRACE(element.before + number);
            const bool whole = std::string(value).size() == 2 || std::string(value) == "54.0";
            const host_run::host_output posted = post_with(element.example, element.before + number + element.after);
            EXPECT_EQ(posted.exit_code, whole ? 0 : 1);
            EXPECT_EQ(posted.err, whole ? "" : box + element.shown_before + "\"" + number + "\"" + element.refusal +
                                                    "\n" + element.example.refused_calls);
            EXPECT_EQ(posted.out, whole ? plain.out : element.example.without_cycles);
        }
    }
}

// The post's variable ranges on the examples whose results all hold their variables (the
// features' PCD #600, the Siemens hole's R30; the alignment declares none): a range that is no
// whole number, reversed or negative posts each byte for byte as without it. Where the posting
// draws a variable (the mill's and the Siemens hole's result stored empty), a whole range in
// order gives it and every other range is refused by name, one box, no cycle writes NC, the
// post fails and no variable is declared.
TEST_F(StoredNumberRefusal, AVariableRangeIsReadOnlyWhereThePostingDrawsAVariable)
{
    const std::string box = "Torvane Probing: The post's Variable Range ";
    const auto range = [](const char* min, const char* max) {
        return std::string("<variablerange><min>") + min + "</min><max>" + max + "</max></variablerange>";
    };
    const struct {
        posted_example example;
        // The variable its result holds or draws (none: the alignment declares none), the bounds of
        // its control's own range and another minimum.
        const char* first;
        const char* low;
        const char* high;
        const char* other_low;
    } examples[] = {
        {{"renishaw_features.json", "posts/Fanuc Renishaw.pst", "", "", false, false, false}, "#600", "600", "700", "650"},
        {{"renishaw_alignment.json", "posts/Fanuc Renishaw.pst", "", "", false, false, false}, "", "600", "700", "650"},
        {{"siemens_hole.json", "posts/Siemens.pst", "", "", false, false, false}, "R30", "30", "99", "40"},
        {drawing_mill, "#600", "600", "700", "650"},
        {{"siemens_hole.json", "posts/Siemens.pst",
          "%\n(siemens_hole)\nT20 M6\nG0 X70. Y80. Z20.\nM30\n%\n",
          "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n"
          "torvane-host: the call mode 1, OP_Id 1, Misc 2 writes no NC\n",
          false, true, false, 1, "\"variables\":{\"diameter_actual\":\"R30\"}",
          "\"variables\":{\"diameter_actual\":\"\"}"},
         "R30", "30", "99", "40"},
    };
    for (const auto& e : examples) {
        const posted_example& example = e.example;
        SCOPED_TRACE(std::string(example.document) + (example.variables ? " drawing its variable" : ""));
        const host_run::host_output anchor = post_with(example, "");
        ASSERT_EQ(anchor.exit_code, 0) << anchor.err;
        EXPECT_EQ(anchor.err, "");
        if (*e.first) {
            EXPECT_NE(anchor.out.find(e.first), std::string::npos) << anchor.out;
        }
        const std::string point_five = std::string(e.low) + ".5";
        const struct {
            std::string elements;
            std::string refusal;
        } refused[] = {
            {range(point_five.c_str(), e.high), "\"" + point_five + "\" to " + e.high + " cannot be used: its minimum is no whole number"},
            {range(e.low, "6 99"), std::string(e.low) + " to \"6 99\" cannot be used: its maximum is no whole number"},
            {range(e.high, e.low), std::string(e.high) + " to " + e.low + " cannot be used: its maximum lies below its minimum"},
            {range("-5", e.high), std::string("-5 to ") + e.high + " cannot be used: its minimum lies below 0"},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.elements);
            const host_run::host_output posted = post_with(example, c.elements);
            EXPECT_EQ(posted.exit_code, example.variables ? 1 : 0);
            EXPECT_EQ(posted.err, example.variables ? box + c.refusal + "\n" + example.refused_calls : "");
            EXPECT_EQ(posted.out, example.variables ? example.without_cycles : anchor.out);
        }
        // Whole ranges in order: the same program, or where a variable is drawn, one of the range.
        for (const char* low : {e.low, e.other_low}) {
            SCOPED_TRACE(low);
            const host_run::host_output posted = post_with(example, range(low, e.high));
            EXPECT_EQ(posted.exit_code, 0) << posted.err;
            EXPECT_EQ(posted.err, "");
            std::string expected = anchor.out;
            if (example.variables && low != e.low)
                for (std::size_t at = expected.find(e.first); at != std::string::npos; at = expected.find(e.first, at))
                    expected.replace(at, std::string(e.first).size(), e.first[0] + std::string(low));
            EXPECT_EQ(posted.out, expected);
        }
    }
}

// On an Okuma control the restart-id range in effect is the control's own, 0 to 40000: the
// example with its bore's re-machining sent to the program's end writes the end label 40000
// ("NL7W5"), and a section's range that could give no label at all is never read, so the
// program posts as without it.
TEST_F(StoredNumberRefusal, AnOkumaProgramTakesItsControlsRestartRange)
{
    const posted_example okuma{"okuma_osp.json", "posts/Okuma OSP.pst", "", "", false, false, false, 1,
                               "\"ReMachining\":{\"action\":\"Continue\",\"comment\":\"\",\"goto_id\":-1},"
                               "\"Scrap\":{\"action\":\"Continue\",\"comment\":\"\",\"goto_id\":-1},"
                               "\"WithinTolerance\":{\"action\":\"Continue\",\"comment\":\"\",\"goto_id\":-1},"
                               "\"expanded\":false}",
                               "\"ReMachining\":{\"action\":\"GotoEnd\",\"comment\":\"\",\"goto_id\":-1},"
                               "\"Scrap\":{\"action\":\"Continue\",\"comment\":\"\",\"goto_id\":-1},"
                               "\"WithinTolerance\":{\"action\":\"Continue\",\"comment\":\"\",\"goto_id\":-1},"
                               "\"expanded\":true}"};
    const host_run::host_output anchor = post_with(okuma, "");
    ASSERT_EQ(anchor.exit_code, 0) << anchor.err;
    EXPECT_NE(anchor.out.find("\n NL7W5 (END LABEL)\nM30\n"), std::string::npos) << anchor.out;
    for (const char* range : {"<min>600</min><max>500</max>", "<min>500.5</min><max>600</max>",
                              "<min>-5</min><max>600</max>", "<min>100</min><max>200</max>"}) {
        SCOPED_TRACE(range);
        const host_run::host_output posted =
            post_with(okuma, std::string("<restartidrange>") + range + "</restartidrange>");
        EXPECT_EQ(posted.exit_code, 0);
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.out, anchor.out);
    }
}

// The first misc integer of the probing operation record the example saves (ten from 2692; the
// record's type, 16, at 4).
std::int32_t first_misc_integer(const fs::path& saved)
{
    const Json::Value document = host_run::read_json(saved);
    for (const Json::Value& operation : document["operations"])
        if (operation.isMember("record")) {
            const std::string bytes = document_edits::record(operation);
            if (bytes.size() > 2692 + 4 && (document_edits::field(bytes, 4) & 0xFFFF) == 16)
                return document_edits::field(bytes, 2692);
        }
    ADD_FAILURE() << "no probing operation in " << saved;
    return -1;
}

// The hole example made through the operation panel with the post's control text giving its first
// misc integer: "54" or "54.0" is taken as the operation's value 54; "54abc", "5 4" or "54.1" is
// named in one box, not offered and never taken as 54 or 5.
TEST_F(StoredNumberRefusal, AMiscValueOfThePostThatIsNotWhollyANumberIsNamedAndNotTaken)
{
    const auto run = [&](const std::string& value) {
        fs::remove_all(folder / "run");
        fs::create_directories(folder / "run" / "user" / "Mill" / "NCI");
        Json::Value document = document_edits::scratch_example("heidenhain_hole_command.json", folder / "run");
        document["host"]["user_folder"] = (folder / "run" / "user").string() + "/";
        document_edits::save(document, folder / "run" / "hole.json");
        std::ofstream(folder / "run" / "posts" / "Heidenhain TNC640.pst", std::ios::binary | std::ios::app)
            << "\n[CTRL_MILL|DEFAULT]\n[MISC INTEGERS]\n1. \"Work offset\" // " << value << "\n";
        const host_run::host_output ran = host_run::run_captured(
            "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" + std::string(torvane_test::bin_dir()) +
                "/torvane-host' run '" + (folder / "run" / "hole.json").string() + "' m_main --save '" +
                (folder / "run" / "saved.json").string() + "'",
            folder);
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        return std::pair{ran.err, first_misc_integer(folder / "run" / "saved.json")};
    };
    EXPECT_EQ(run("54"), (std::pair<std::string, std::int32_t>{"", 54}));
    EXPECT_EQ(run("54.0"), (std::pair<std::string, std::int32_t>{"", 54}));
    for (const char* value : {"54abc", "5 4", "54.1"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(run(value), (std::pair<std::string, std::int32_t>{
                                  "Torvane Probing: The post " + (folder / "run" / "posts" / "Heidenhain TNC640.pst").string() +
                                      " cannot give Misc. Integer [1] \"Work offset\": its value \"" + value +
                                      "\" is no number\n",
                                  0}));
    }
}

}  // namespace stored_number_refusal_test
