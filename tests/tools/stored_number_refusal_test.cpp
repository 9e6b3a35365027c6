// torvane-host post and run on scratch copies of the bundled examples whose post holds a number
// that is not wholly a number ("54.1", "5abc", "1,5", "5 4", "0x10"): in the probing section
// (the mill's post, the mill-turn machine's Probing.config) it is never read as its leading
// digits but refused by name where the posting reads it, one box, no cycle writes NC and the
// post fails; in the post's control text (a misc value) it is named once and not offered. A
// whole number written with a point and zeros ("54.0") is that number everywhere.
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
};

const posted_example mill{"probing_mill.json", "posts/Fanuc Renishaw.pst",
                          "%\n(probing_mill)\n(VAR diameter_actual = #600 \"Actual: Diameter\")\n" + host_run::face_mill +
                              "T20 M6\nG0 X60. Y15. Z10.\nG0 X90. Y30. Z10.\nM30\n%\n",
                          "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n"
                          "torvane-host: the call mode 1, OP_Id 2, Misc 2 writes no NC\n",
                          false, true, false};
const posted_example mill_turn{"probing_mill_turn.json", "machines/Probing.config",
                               "%\n(probing_mill_turn)\n" + host_run::face_mill + "T20 M6\nG0 X60. Y15. Z10.\nM30\n%\n",
                               "torvane-host: the call mode 1, OP_Id 3, Misc 1 writes no NC\n", false, true, true};
const posted_example heidenhain{"heidenhain_measuring.json", "posts/Heidenhain TNC640.pst",
                                "%\n(heidenhain_measuring)\nT20 M6\nG0 X150. Y30. Z20.\nM30\n%\n",
                                "torvane-host: the call mode 1, OP_Id 1, Misc 1 writes no NC\n", true, true, false};

class StoredNumberRefusal : public host_run::folder_test {
protected:
    // The example posted with `elements` put into its probing section after its post element.
    host_run::host_output post_with(const posted_example& example, const std::string& elements) const
    {
        fs::remove_all(folder / "run");
        fs::create_directories(folder / "run");
        document_edits::save(document_edits::scratch_example(example.document, folder / "run"),
                             folder / "run" / example.document);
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
    };
    for (const posted_example* example : {&mill, &mill_turn, &heidenhain}) {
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
        if (example == &heidenhain)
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

// Every whole-number element of the section given "54", "54.0", "54.1" and "54abc" on the
// mill-turn example, which reads them all: the first two are the number 54 and post its own
// program; the others are refused by name.
TEST_F(StoredNumberRefusal, AWholeNumberWrittenWithAPointAndZerosIsThatNumber)
{
    const std::string box = "Torvane Probing: The post's ";
    const struct {
        const char* before;
        const char* after;
        std::string refusal;  // the box's text after the value
    } elements[] = {
        {"<variablerange><min>1</min><max>", "</max></variablerange>",
         " cannot be used: its maximum is no whole number"},
        {"<toolcalibration><tool><toolnumber>5</toolnumber><calibration>", "</calibration></tool></toolcalibration>",
         " cannot be used: its calibration is no whole number"},
        {"<toolcalibration><tool><toolnumber>", "</toolnumber><calibration>1</calibration></tool></toolcalibration>",
         " to 1 cannot be used: its tool number is no whole number"},
        {"<axiscombination><combination><name>Main spindle</name><workoffset>", "</workoffset></combination>"
                                                                                "</axiscombination>",
         " cannot be used: its work offset is no whole number"},
    };
    const std::string shown_before[] = {"Variable Range 1 to ", "Tool Calibration 5 to ", "Tool Calibration ",
                                        "Axis Combination \"Main spindle\" to "};
    const host_run::host_output plain = post_with(mill_turn, "");
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    for (std::size_t i = 0; i < std::size(elements); ++i)
        for (const char* value : {"54", "54.0", "54.1", "54abc"}) {
            SCOPED_TRACE(std::string(elements[i].before) + value);
            const bool whole = std::string(value).size() == 2 || std::string(value) == "54.0";
            const host_run::host_output posted =
                post_with(mill_turn, elements[i].before + std::string(value) + elements[i].after);
            EXPECT_EQ(posted.exit_code, whole ? 0 : 1);
            EXPECT_EQ(posted.err, whole ? "" : box + shown_before[i] + "\"" + value + "\"" + elements[i].refusal +
                                                    "\n" + mill_turn.refused_calls);
            EXPECT_EQ(posted.out, whole ? plain.out : mill_turn.without_cycles);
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
