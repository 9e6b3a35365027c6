// torvane-host post on the bundled legacy example through the production add-in: its probing
// operation is stored the old way (header lines 2.1 and 321, zipped data files of an old
// TCH PROBE 412 and 421 in associated records) and converted when it is loaded. The TNC640
// post (version 2018) writes integers as "+1." and coordinates and reals with up to four
// decimals; the German label "Aktuell: Durchmesser" of the old 421 gives its diameter result
// the variable Q1600.
#include "host_run.h"
#include "legacy_documents.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace legacy_example_test {

class LegacyExample : public host_run::folder_test {};

// The bore of the base document (centre X50 Y30, diameter 20, measured at Z-10), four touches
// from 0 at 90 degrees, the clearances 2 and 20, preset row 1 as text; 421 with the limits
// 20.1 and 19.9 and a stop on error.
const std::string bore_lines = " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
                               " Q325  =        +0. ;STARTING ANGLE ~\n"
                               " Q247  =       +90. ;STEPPING ANGLE ~\n"
                               " Q261  =       -10. ;MEASURING HEIGHT ~\n"
                               " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                               " Q260  =       +20. ;CLEARANCE HEIGHT ~\n"
                               " Q301  =        +1. ;MOVE TO CLEARANCE ~\n";

const std::string program = "%\n(legacy_heidenhain)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\n"
                            "G0 X55. Y30. Z20.\n"
                            "N1 TCH PROBE 412 DATUM INSIDE CIRCLE ~\n"
                            " Q321  =       +50. ;CENTER IN 1ST AXIS ~\n"
                            " Q322  =       +30. ;CENTER IN 2ND AXIS ~\n" +
                            bore_lines +
                            " Q305  =          1 ;NO IN TABLE ~\n"
                            " Q331  =        +0. ;DATUM ~\n"
                            " Q332  =        +0. ;DATUM ~\n"
                            " Q303  =        +0. ;MEAS. VALUE TRANSFER ~\n"
                            " Q381  =        +0. ;PROBE IN TS AXIS ~\n"
                            " Q382  =        +0. ;1ST CO. FOR TS AXIS ~\n"
                            " Q383  =        +0. ;2ND CO. FOR TS AXIS ~\n"
                            " Q384  =        +0. ;3RD CO. FOR TS AXIS ~\n"
                            " Q333  =        +0. ;DATUM ~\n"
                            " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
                            " Q365  =        +1. ;TYPE OF TRAVERSE\n"
                            "G0 X55. Y30. Z20.\n"
                            "N2 TCH PROBE 421 MEASURE HOLE ~\n"
                            " Q273  =       +50. ;CENTER IN 1ST AXIS ~\n"
                            " Q274  =       +30. ;CENTER IN 2ND AXIS ~\n" +
                            bore_lines +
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
                            "N3 Q1600 = Q153 ; Actual: Diameter\n"
                            "M30\n%\n";

TEST_F(LegacyExample, TheOldOperationIsConvertedOnLoadingAndTheDocumentKeepsItsOldForm)
{
    const std::filesystem::path document =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "legacy_heidenhain.json";
    const std::string before = host_run::slurp(document);
    ASSERT_FALSE(before.empty());
    const host_run::host_output result = host_run::post_example("legacy_heidenhain.json", "", folder);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");  // no message box
    EXPECT_EQ(result.out, program);
    EXPECT_EQ(host_run::slurp(document), before);
}

// The converter's output is read as stored data is: the old 421 holding a text where its
// nominal diameter belongs is refused by name, and the 412 posts alone.
TEST_F(LegacyExample, AnOldValueOfTheWrongKindRefusesItsCycleByName)
{
    legacy_documents::old_operation old = legacy_documents::read_example();
    const int id = old.id;
    std::vector<std::string>& texts = old.texts;
    ASSERT_EQ(texts.size(), 2u);
    // The 421's third old parameter, its nominal diameter (Q262).
    const std::string diameter = R"({"Value": 50.0}, {"Value": 30.0}, {"Value": 20.0})";
    ASSERT_NE(texts[1].find(diameter), std::string::npos) << texts[1];
    texts[1].replace(texts[1].find(diameter), diameter.size(), R"({"Value": 50.0}, {"Value": 30.0}, {"Value": "wide"})");

    const host_run::host_output result = legacy_documents::post_with(id, texts, folder);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, "Torvane Probing: The cycle 'TCH PROBE 421 MEASURE HOLE' of the operation 'TCH PROBE 412 "
                          "DATUM INSIDE CIRCLE' writes no NC: the stored value \"wide\" of the parameter 'Q262' is not "
                          "a number\n"
                          "torvane-host: the call mode 1, OP_Id " + std::to_string(id) + ", Misc 2 writes no NC\n");
    // Neither the 421's result variable nor its positioning and block.
    const std::size_t second = program.find("G0 X55. Y30. Z20.\nN2 TCH PROBE 421");
    ASSERT_NE(second, std::string::npos);
    std::string expected = program.substr(0, second) + "M30\n%\n";
    const std::string variable = "(VAR diameter_actual = Q1600 \"Actual: Diameter\")\n";
    expected.erase(expected.find(variable), variable.size());
    EXPECT_EQ(result.out, expected);
}

}  // namespace legacy_example_test
