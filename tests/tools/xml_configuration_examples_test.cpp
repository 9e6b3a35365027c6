// The XML configuration examples run as a user runs them, on copies in the test's folder:
// `torvane-host run ... m_main_xml_configuration --save` rewrites the copy's probing section,
// and the saved document posts with the new settings.
#include "host_run.h"
#include "script_steps.h"
#include "support/child_check.h"
#include "support/test_paths.h"
#include "support/write_kill.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace xml_configuration_examples_test {

namespace fs = std::filesystem;
using script_steps::on_control;

// The XML configuration example with its post given a second name (a team's folder), and the
// post the example's OK writes.
struct linked_post {
    fs::path example, post, team;
    std::string written;  // the post's own head, then the section written
};

class XmlConfigurationExamples : public host_run::folder_test {
protected:
    linked_post hard_linked_post();
    // The example and the files it names, copied into `root` (the test's folder when empty) as
    // they lie in examples/.
    fs::path copy_example(const std::string& name, const std::string& settings_file, fs::path root = {})
    {
        if (root.empty())
            root = folder;
        const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
        for (const std::string& file : {name, settings_file}) {
            fs::create_directories((root / "examples" / file).parent_path());
            fs::copy_file(examples / file, root / "examples" / file);
        }
        return root / "examples" / name;
    }
    host_run::host_output host(const std::string& arguments) const { return host(arguments, folder / "shared"); }
    // torvane-host with `shared` as its shared folder, in at most 30 seconds.
    host_run::host_output host(const std::string& arguments, const fs::path& shared) const
    {
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + shared.string() + "' timeout 30 '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' " + arguments,
                                      folder);
    }
    static std::string source_file(const std::string& file)
    {
        return host_run::slurp(fs::path(torvane_test::source_dir()) / "examples" / file);
    }
};

// A switch the user did not set is not written: the section ends the post element with the
// post's own elements.
const std::string heidenhain_switch_lines = "#\t\t</post>\n";

// The written section: the post's own elements as they stood (re-indented), then the elements
// the user changed, each in the writer's spelling after the elements it stands beside.
const std::string heidenhain_section =
    "#<torvane_probing version=\"2.1\">\n"
    "#\t<settings>\n"
    "#\t\t<post>\n"
    "#\t\t\t<ControlName>heidenhain</ControlName>\n"
    "#\t\t\t<ControlSubname>TNC640</ControlSubname>\n"
    "#\t\t\t<ControlVersion>2018</ControlVersion>\n"
    "#\t\t\t<ControlLanguage>en</ControlLanguage>\n" +
    heidenhain_switch_lines +
    "#\t\t<ProbeOn>\n"
    "#\t\t\t<Output>\n"
    "#\t\t\t\t<SubString>M19</SubString>\n"
    "#\t\t\t\t<SubString>FN 0: Q1900 = +1</SubString>\n"
    "#\t\t\t</Output>\n"
    "#\t\t</ProbeOn>\n"
    "#\t\t<OutputFormat>\n"
    "#\t\t\t<Integer>+1.0</Integer>\n"
    "#\t\t\t<Real>+0.4</Real>\n"
    "#\t\t\t<Coord>+0.2t</Coord>\n"
    "#\t\t\t<Angle>+0.4</Angle>\n"
    "#\t\t\t<Vector>+0.8</Vector>\n"
    "#\t\t</OutputFormat>\n"
    "#\t</settings>\n"
    "#</torvane_probing>\n";

TEST_F(XmlConfigurationExamples, TheHeidenhainExampleAddsProbeOnLinesAndTwoCoordinateDecimals)
{
    const std::string post_file = "posts/Heidenhain TNC640 XML.pst";
    const fs::path example = copy_example("xml_configuration.json", post_file);
    const std::string before = source_file(post_file);
    const std::string saved = (folder / "configured.json").string();
    const host_run::host_output ran = host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_xml_configuration"));
    EXPECT_EQ(ran.err, "");
    const std::string head = before.substr(0, before.find("#<torvane_probing"));
    EXPECT_EQ(host_run::slurp(folder / "examples" / post_file), head + heidenhain_section + "fprmt\n");
    EXPECT_EQ(source_file(post_file), before) << "the source tree stays as it was";

    // The probe-on lines before each block; the coordinates (Q263 to Q266, the centres, the
    // measuring and clearance heights, the centre tolerances) with two decimals kept, a zero
    // without its integer digit (no integer digits); the other formats as they were.
    const std::string program =
        "%\n(configured)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X10. Y65. Z20.\n"
        "N1 M19\nN2 FN 0: Q1900 = +1\n"
        "N3 TCH PROBE 400 BASIC ROTATION ~\n"
        " Q263  =     +10.00 ;1ST POINT 1ST AXIS ~\n"
        " Q264  =     +60.00 ;1ST POINT 2ND AXIS ~\n"
        " Q265  =     +90.00 ;2ND POINT 1ST AXIS ~\n"
        " Q266  =     +60.00 ;2ND POINT 2ND AXIS ~\n"
        " Q272  =        +2. ;MEASURING AXIS ~\n"
        " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
        " Q261  =      -5.00 ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =     +20.00 ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
        " Q305  =          0 ;NO IN TABLE\n"
        "G0 X55. Y30. Z20.\n"
        "N4 M19\nN5 FN 0: Q1900 = +1\n"
        "N6 TCH PROBE 421 MEASURE HOLE ~\n"
        " Q273  =     +50.00 ;CENTER IN 1ST AXIS ~\n"
        " Q274  =     +30.00 ;CENTER IN 2ND AXIS ~\n"
        " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
        " Q325  =        +0. ;STARTING ANGLE ~\n"
        " Q247  =       +90. ;STEPPING ANGLE ~\n"
        " Q261  =     -10.00 ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =     +20.00 ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
        " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
        " Q279  =       +.00 ;TOLERANCE 1ST CENTER ~\n"
        " Q280  =       +.00 ;TOLERANCE 2ND CENTER ~\n"
        " Q281  =        +0. ;MEASURING LOG ~\n"
        " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
        " Q330  =        +0. ;TOOL NUMBER ~\n"
        " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
        " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
        " Q498  =        +0. ;REVERSE TOOL ~\n"
        " Q531  =        +0. ;INCLINED ANGLE\n"
        "N7 Q1600 = Q153 ; Actual: Diameter\nM30\n%\n";
    const host_run::host_output posted = host("post '" + saved + "'");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, program);
}

TEST_F(XmlConfigurationExamples, ThePostPageExampleSwitchesToTheIsoDialect)
{
    const std::string post_file = "posts/Heidenhain TNC640 ISO XML.pst";
    const fs::path example = copy_example("xml_configuration_post.json", post_file);
    const std::string before = source_file(post_file);
    const std::string saved = (folder / "iso.json").string();
    const host_run::host_output ran = host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_xml_configuration"));
    EXPECT_EQ(ran.err, "");
    const std::string head = before.substr(0, before.find("#<torvane_probing"));
    EXPECT_EQ(host_run::slurp(folder / "examples" / post_file),
              head +
                  "#<torvane_probing version=\"2.1\">\n"
                  "#\t<settings>\n"
                  "#\t\t<post>\n"
                  "#\t\t\t<ControlName>heidenhain</ControlName>\n"
                  "#\t\t\t<ControlVersion>2018</ControlVersion>\n"
                  "#\t\t\t<ControlLanguage>en</ControlLanguage>\n"
                  "#\t\t\t<ControlSubname>TNC640_ISO</ControlSubname>\n" +
                  heidenhain_switch_lines +
                  "#\t\t<OutputFormat>\n"
                  "#\t\t\t<Integer>+1.0</Integer>\n"
                  "#\t\t\t<Real>+0.4</Real>\n"
                  "#\t\t\t<Coord>+0.4t</Coord>\n"
                  "#\t\t\t<Angle>+0.4</Angle>\n"
                  "#\t\t\t<Vector>+0.8</Vector>\n"
                  "#\t\t</OutputFormat>\n"
                  "#\t</settings>\n"
                  "#</torvane_probing>\n"
                  "fprmt\n");
    EXPECT_EQ(source_file(post_file), before) << "the source tree stays as it was";

    // The TNC640's ISO dialect: G400 and G421 in place of TCH PROBE, four decimals and a
    // trailing point for whole numbers.
    const std::string program =
        "%\n(iso)\n(VAR diameter_actual = Q1600 \"Actual: Diameter\")\nT20 M6\nG0 X10. Y65. Z20.\n"
        "N1 G400 BASIC ROTATION ~\n"
        " Q263  =   +10.0000 ;1ST POINT 1ST AXIS ~\n"
        " Q264  =   +60.0000 ;1ST POINT 2ND AXIS ~\n"
        " Q265  =   +90.0000 ;2ND POINT 1ST AXIS ~\n"
        " Q266  =   +60.0000 ;2ND POINT 2ND AXIS ~\n"
        " Q272  =        +2. ;MEASURING AXIS ~\n"
        " Q267  =        -1. ;TRAVERSE DIRECTION ~\n"
        " Q261  =    -5.0000 ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =   +20.0000 ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q307  =        +0. ;PRESET BASIC ROTATION ~\n"
        " Q305  =          0 ;NO IN TABLE\n"
        "G0 X55. Y30. Z20.\n"
        "N2 G421 MEASURE HOLE ~\n"
        " Q273  =   +50.0000 ;CENTER IN 1ST AXIS ~\n"
        " Q274  =   +30.0000 ;CENTER IN 2ND AXIS ~\n"
        " Q262  =       +20. ;NOMINAL DIAMETER ~\n"
        " Q325  =        +0. ;STARTING ANGLE ~\n"
        " Q247  =       +90. ;STEPPING ANGLE ~\n"
        " Q261  =   -10.0000 ;MEASURING HEIGHT ~\n"
        " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
        " Q260  =   +20.0000 ;CLEARANCE HEIGHT ~\n"
        " Q301  =        +1. ;MOVE TO CLEARANCE ~\n"
        " Q275  =      +20.1 ;MAXIMUM DIMENSION ~\n"
        " Q276  =      +19.9 ;MINIMUM DIMENSION ~\n"
        " Q279  =     +.0000 ;TOLERANCE 1ST CENTER ~\n"
        " Q280  =     +.0000 ;TOLERANCE 2ND CENTER ~\n"
        " Q281  =        +0. ;MEASURING LOG ~\n"
        " Q309  =        +1. ;PGM-STOP IF ERROR ~\n"
        " Q330  =        +0. ;TOOL NUMBER ~\n"
        " Q423  =        +4. ;NO. OF MEAS. POINTS ~\n"
        " Q365  =        +1. ;TYPE OF TRAVERSE ~\n"
        " Q498  =        +0. ;REVERSE TOOL ~\n"
        " Q531  =        +0. ;INCLINED ANGLE\n"
        "N3 Q1600 = Q153 ; Actual: Diameter\nM30\n%\n";
    const host_run::host_output posted = host("post '" + saved + "'");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, program);
}

TEST_F(XmlConfigurationExamples, TheMillTurnExampleWritesAnAxisCombinationAndAToolCalibration)
{
    const std::string config = "machines/xml_configuration/Probing.config";
    const fs::path example = copy_example("xml_configuration_mill_turn.json", config);
    const std::string before = source_file(config);
    const std::string saved = (folder / "mill_turn.json").string();
    const host_run::host_output ran =
        host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_xml_configuration"));
    EXPECT_EQ(ran.err, "");
    const std::string head = before.substr(0, before.find("#<torvane_probing"));
    EXPECT_EQ(host_run::slurp(folder / "examples" / config),
              head +
                  "#<torvane_probing version=\"2.1\">\n"
                  "#\t<settings>\n"
                  "#\t\t<post>\n"
                  "#\t\t\t<ControlName>fanuc_renishaw</ControlName>\n"
                  "#\t\t\t<ControlLanguage>en</ControlLanguage>\n"
                  "#\t\t</post>\n"
                  "#\t\t<OutputFormat>\n"
                  "#\t\t\t<Integer>1 0</Integer>\n"
                  "#\t\t\t<Real>1.4</Real>\n"
                  "#\t\t\t<Coord>1.4</Coord>\n"
                  "#\t\t\t<Angle>1.4</Angle>\n"
                  "#\t\t\t<Vector>1.8</Vector>\n"
                  "#\t\t</OutputFormat>\n"
                  "#\t\t<RestartIdRange>\n"
                  "#\t\t\t<min>9000</min>\n"
                  "#\t\t\t<max>9999</max>\n"
                  "#\t\t</RestartIdRange>\n"
                  "#\t\t<ToolCalibration>\n"
                  "#\t\t\t<Tool>\n"
                  "#\t\t\t\t<ToolNumber>5</ToolNumber>\n"
                  "#\t\t\t\t<Calibration>2</Calibration>\n"
                  "#\t\t\t</Tool>\n"
                  "#\t\t</ToolCalibration>\n"
                  "#\t\t<AxisCombination>\n"
                  "#\t\t\t<Combination>\n"
                  "#\t\t\t\t<Name>Main spindle</Name>\n"
                  "#\t\t\t\t<WorkOffset>54</WorkOffset>\n"
                  "#\t\t\t</Combination>\n"
                  "#\t\t</AxisCombination>\n"
                  "#\t</settings>\n"
                  "#</torvane_probing>\n"
                  "fprmt\n");
    EXPECT_EQ(source_file(config), before);
    const host_run::host_output posted = host("post '" + saved + "'");
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_EQ(posted.out, "%\n(mill_turn)\n" + host_run::face_mill + "M30\n%\n");
}

// A stored tool calibration or axis combination whose number is not wholly a number, or that
// holds none, is never read as its leading digits nor dropped: the Mill-Turn Settings page lists
// it as it stands, and the run writes it back so beside the example's new entries. A signed
// number is a number.
TEST_F(XmlConfigurationExamples, TheMillTurnPageWritesBackAnEntryWhoseNumberIsNoNumberAsItStands)
{
    const struct {
        const char* stored;
        int rows;  // the rows the page lists before the example's entries
        std::vector<std::string> written;
    } cases[] = {
        {"<ToolCalibration><Tool><ToolNumber>7x</ToolNumber><Calibration>1</Calibration></Tool>"
         "</ToolCalibration><AxisCombination><Combination><Name>Sub spindle</Name>"
         "<WorkOffset>55.1</WorkOffset></Combination></AxisCombination>",
         2,
         {"#\t\t<ToolCalibration>\n"
          "#\t\t\t<Tool>\n#\t\t\t\t<ToolNumber>5</ToolNumber>\n#\t\t\t\t<Calibration>2</Calibration>\n"
          "#\t\t\t</Tool>\n"
          "#\t\t\t<Tool>\n#\t\t\t\t<ToolNumber>7x</ToolNumber>\n#\t\t\t\t<Calibration>1</Calibration>\n"
          "#\t\t\t</Tool>\n#\t\t</ToolCalibration>\n",
          "#\t\t<AxisCombination>\n"
          "#\t\t\t<Combination>\n#\t\t\t\t<Name>Main spindle</Name>\n#\t\t\t\t<WorkOffset>54</WorkOffset>\n"
          "#\t\t\t</Combination>\n"
          "#\t\t\t<Combination>\n#\t\t\t\t<Name>Sub spindle</Name>\n"
          "#\t\t\t\t<WorkOffset>55.1</WorkOffset>\n#\t\t\t</Combination>\n#\t\t</AxisCombination>\n"}},
        // A number left out is kept as an empty one; -1 is the work offset -1.
        {"<ToolCalibration><Tool><ToolNumber>7</ToolNumber></Tool></ToolCalibration>"
         "<AxisCombination><Combination><Name>Sub spindle</Name></Combination>"
         "<Combination><Name>Back</Name><WorkOffset>-1</WorkOffset></Combination></AxisCombination>",
         3,
         {"#\t\t\t<Tool>\n#\t\t\t\t<ToolNumber>7</ToolNumber>\n#\t\t\t\t<Calibration></Calibration>\n",
          "#\t\t<AxisCombination>\n"
          "#\t\t\t<Combination>\n#\t\t\t\t<Name>Back</Name>\n#\t\t\t\t<WorkOffset>-1</WorkOffset>\n"
          "#\t\t\t</Combination>\n"
          "#\t\t\t<Combination>\n#\t\t\t\t<Name>Main spindle</Name>\n#\t\t\t\t<WorkOffset>54</WorkOffset>\n"
          "#\t\t\t</Combination>\n"
          "#\t\t\t<Combination>\n#\t\t\t\t<Name>Sub spindle</Name>\n"
          "#\t\t\t\t<WorkOffset></WorkOffset>\n#\t\t\t</Combination>\n#\t\t</AxisCombination>\n"}},
    };
    const std::string config = "machines/xml_configuration/Probing.config";
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const fs::path root = folder / ("run" + std::to_string(++run));
        const fs::path example = copy_example("xml_configuration_mill_turn.json", config, root);
        std::string text = host_run::slurp(root / "examples" / config);
        const std::string range = "<RestartIdRange><min>9000</min><max>9999</max></RestartIdRange>";
        ASSERT_NE(text.find(range), std::string::npos);
        text.insert(text.find(range) + range.size(), c.stored);
        std::ofstream(root / "examples" / config, std::ios::binary | std::ios::trunc) << text;
        // The listed rows take eight control ids each before the name-and-value dialog's edits.
        Json::Value document = host_run::read_json(example);
        for (Json::Value& step : document["script"])
            if (step["control"] == 294960009 || step["control"] == 294960011)
                step["control"] = step["control"].asInt() + 8 * c.rows;
        std::ofstream(example, std::ios::trunc) << document;
        const host_run::host_output ran = host("run '" + example.string() + "' m_main_xml_configuration --save '" +
                                               (root / "saved.json").string() + "'");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const std::string written = host_run::slurp(root / "examples" / config);
        for (const std::string& lines : c.written)
            EXPECT_NE(written.find(lines), std::string::npos) << lines << "\n" << written;
    }
}

// A name typed with a line break, which the settings file could not read back, is refused by the
// name-and-value dialog; the user types it on one line and the file holds it as typed.
TEST_F(XmlConfigurationExamples, TheMillTurnNameWithALineBreakIsRefusedAndTheRetypedNameIsWritten)
{
    const std::string config = "machines/xml_configuration/Probing.config";
    const fs::path example = copy_example("xml_configuration_mill_turn.json", config);
    Json::Value document = host_run::read_json(example);
    Json::Value steps(Json::arrayValue);
    bool refused = false;
    for (Json::Value step : document["script"]) {
        const bool first_name = !refused && step["kind"] == "type" && step["text"] == "Main spindle";
        if (first_name)
            step["text"] = "Main\r\nspindle";
        steps.append(step);
        if (!refused && step["kind"] == "click" && step["control"] == 1) {
            steps.append(on_control("type", 294960009, "Main spindle"));
            steps.append(step);
            refused = true;
        }
    }
    document["script"] = steps;
    std::ofstream(example) << document;
    const std::string saved = (folder / "mill_turn.json").string();
    const host_run::host_output ran =
        host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "Invalid name: The name must be one line\n");
    const std::string written = host_run::slurp(folder / "examples" / config);
    EXPECT_NE(written.find("#\t\t\t\t<Name>Main spindle</Name>\n#\t\t\t\t<WorkOffset>54</WorkOffset>\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(written.find("Main\r"), std::string::npos);
}

// Each number field of the Mill-Turn Settings page's name-and-value dialog (the axis
// combination's work offset, the tool calibration's tool number and calibration) given a text
// that is not wholly a whole number: the dialog's OK is refused with its box, the example's
// number typed back, and the run writes the example's configuration byte for byte.
TEST_F(XmlConfigurationExamples, AMillTurnNumberThatIsNotWhollyANumberIsRefused)
{
    const std::string config = "machines/xml_configuration/Probing.config";
    const Json::Value document =
        host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / "xml_configuration_mill_turn.json");
    const Json::Value script = document["script"];
    ASSERT_EQ(script[4]["control"].asInt(), 1) << "the axis combination's OK";
    ASSERT_EQ(script[8]["control"].asInt(), 1) << "the tool calibration's OK";
    const auto run = [&](const fs::path& root, Json::ArrayIndex before, int control, const char* text,
                         const char* typed_back) {
        const fs::path example = copy_example("xml_configuration_mill_turn.json", config, root);
        Json::Value changed = document;
        changed["script"] = Json::Value(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < script.size(); ++i) {
            if (i == before && control != 0)
                for (const Json::Value& step : {on_control("type", control, text), on_control("click", 1),
                                                on_control("type", control, typed_back)})
                    changed["script"].append(step);
            changed["script"].append(script[i]);
        }
        std::ofstream(example, std::ios::binary | std::ios::trunc) << changed.toStyledString();
        const host_run::host_output ran = host("run '" + example.string() + "' m_main_xml_configuration --save '" +
                                               (root / "saved.json").string() + "'",
                                               root / "shared");
        EXPECT_EQ(ran.exit_code, 0) << ran.err;
        return std::pair{ran.err, host_run::slurp(root / "examples" / config)};
    };
    const auto [plain_err, plain_config] = run(folder / "plain", 0, 0, "", "");
    ASSERT_EQ(plain_err, "");
    const struct {
        const char* field;
        Json::ArrayIndex before;
        int control;
        const char* number;  // the example's
    } fields[] = {
        {"work offset", 4, 294960011, "54"}, {"tool number", 8, 294960009, "5"}, {"calibration", 8, 294960011, "2"}};
    int runs = 0;
    for (const auto& f : fields) {
        for (const char* text : {"1,5", "5 4", "45abc", "54.1", "0x10"}) {
            SCOPED_TRACE(std::string(f.field) + " \"" + text + "\"");
            const auto [err, written] = run(folder / std::to_string(++runs), f.before, f.control, text, f.number);
            EXPECT_EQ(err, "Invalid: Invalid Input\n");
            EXPECT_EQ(written, plain_config);
        }
    }
}

// The panel's OK on a post whose temporary's name holds a link or a FIFO (planted by anyone who
// may write the posts folder): the writer's box, the post and the link's target as they were,
// no wait.
TEST_F(XmlConfigurationExamples, ThePanelsTemporaryFollowsNoLinkAndWaitsOnNoFifo)
{
    const std::string post_file = "posts/Heidenhain TNC640 XML.pst";
    const fs::path victim = folder / "victim.txt";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
        fs::file_type type;
    } cases[] = {
        {"a link", [&](const fs::path& at) { fs::create_symlink(victim, at); }, fs::file_type::symlink},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); }, fs::file_type::fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = folder / c.name;
        const fs::path example = copy_example("xml_configuration.json", post_file, root);
        const fs::path temporary = root / "examples" / (post_file + "-temporary");
        std::ofstream(victim, std::ios::binary | std::ios::trunc) << "victim";
        c.plant(temporary);
        const host_run::host_output ran = host("run '" + example.string() + "' m_main_xml_configuration --save '" +
                                               (root / "saved.json").string() + "'");
        EXPECT_EQ(ran.exit_code, 0) << "124: it waited";
        EXPECT_EQ(ran.out, host_run::run_answer("m_main_xml_configuration"));
        EXPECT_EQ(ran.err, "Torvane Probing: The probing section could not be written to the post processor file\n");
        EXPECT_EQ(host_run::slurp(root / "examples" / post_file), source_file(post_file));
        EXPECT_EQ(host_run::slurp(victim), "victim");
        EXPECT_EQ(fs::symlink_status(temporary).type(), c.type);
    }
}

// A read-only post in a folder the user may write, confirmed by an ordinary user (root writes
// any file): the box, and the post byte for byte.
TEST_F(XmlConfigurationExamples, APostTheUserMayNotWriteIsRefusedWithTheBox)
{
    const std::string post_file = "posts/Heidenhain TNC640 XML.pst";
    const fs::path example = copy_example("xml_configuration.json", post_file);
    const fs::path post = folder / "examples" / post_file;
    fs::create_directories(folder / "shared");
    for (const fs::path& open : {folder, folder / "examples", post.parent_path(), folder / "shared"})
        fs::permissions(open, fs::perms::all);
    // An ordinary user can run the host only where the build and source folders are open to
    // everyone (a clone under a private temporary folder is not).
    const int reachable = torvane_test::check_in_child(
        [] {
            const fs::path host_binary = fs::path(torvane_test::bin_dir()) / "torvane-host";
            return ::access(host_binary.c_str(), X_OK) == 0 && ::access(torvane_test::source_dir(), R_OK | X_OK) == 0
                       ? 0
                       : 1;
        },
        true);
    if (reachable != 0)
        GTEST_SKIP() << "an ordinary user cannot reach " << torvane_test::bin_dir();
    fs::permissions(post, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int result = torvane_test::check_in_child(
        [&] { return host("run '" + example.string() + "' m_main_xml_configuration").exit_code; }, true, 40);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host_run::slurp(folder / "out.txt"), host_run::run_answer("m_main_xml_configuration"));
    EXPECT_EQ(host_run::slurp(folder / "err.txt"),
              "Torvane Probing: The probing section could not be written to the post processor file\n");
    EXPECT_EQ(host_run::slurp(post), source_file(post_file));
    EXPECT_FALSE(fs::exists(post.string() + "-temporary"));
}

// A post with a second name (a team's folder) is written into itself: both names hold it.
linked_post XmlConfigurationExamples::hard_linked_post()
{
    const std::string post_file = "posts/Heidenhain TNC640 XML.pst";
    linked_post made{copy_example("xml_configuration.json", post_file), folder / "examples" / post_file,
                     folder / "team.pst", {}};
    fs::create_hard_link(made.post, made.team);
    const std::string before = source_file(post_file);
    made.written = before.substr(0, before.find("#<torvane_probing")) + heidenhain_section + "fprmt\n";
    return made;
}

TEST_F(XmlConfigurationExamples, AHardLinkedPostGetsTheNewSectionUnderBothNames)
{
    const linked_post linked = hard_linked_post();
    const host_run::host_output ran = host("run '" + linked.example.string() + "' m_main_xml_configuration");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(host_run::slurp(linked.post), linked.written);
    EXPECT_EQ(host_run::slurp(linked.team), host_run::slurp(linked.post));
    EXPECT_TRUE(fs::equivalent(linked.post, linked.team));
}

// A kill part way through the hard-linked post's write in place leaves the post cut and the
// whole new post in its copy beside it; the post's next read (a post of the example, which
// reads its settings from it) writes the copy into the post, whole under both names, and posts
// with the new section, where the post stayed cut.
TEST_F(XmlConfigurationExamples, AKillDuringAHardLinkedPostsWriteIsFinishedByItsNextRead)
{
    const linked_post linked = hard_linked_post();
    const host_run::host_output killed = host_run::run_alone(
        torvane_test::killed_in_write(linked.post) + "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() +
            "' exec '" + torvane_test::bin_dir() + "/torvane-host' run '" + linked.example.string() +
            "' m_main_xml_configuration",
        folder);
    EXPECT_EQ(killed.exit_code, -1) << killed.err;  // killed by its signal
    const fs::path copy = linked.post.string() + ".writing-whole";
    EXPECT_EQ(host_run::slurp(copy), linked.written);
    EXPECT_NE(host_run::slurp(linked.post), linked.written);

    const host_run::host_output posted = host("post '" + linked.example.string() + "'");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(host_run::slurp(linked.post), linked.written);
    EXPECT_TRUE(fs::equivalent(linked.post, linked.team));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_NE(posted.out.find("N1 M19\nN2 FN 0: Q1900 = +1\nN3 TCH PROBE 400 BASIC ROTATION ~\n"), std::string::npos)
        << posted.out;
}

// Paths are UTF-8 whatever the locale: a shared folder and a document folder with letters
// outside ASCII run and post; a path that is not UTF-8 ends with a message, not an abort.
TEST_F(XmlConfigurationExamples, FoldersNamedOutsideAsciiRunAndPost)
{
    const std::string post_file = "posts/Heidenhain TNC640 XML.pst";
    const fs::path documents = folder / "Dokumente \u00fc";
    const fs::path shared = folder / "geteilt \u00fc";
    const fs::path example = copy_example("xml_configuration.json", post_file, documents);
    const host_run::host_output posted_before = host("post '" + example.string() + "'", shared);
    ASSERT_EQ(posted_before.exit_code, 0) << posted_before.err;
    EXPECT_EQ(posted_before.err, "");
    const fs::path saved = documents / "configured.json";
    const host_run::host_output ran =
        host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved.string() + "'", shared);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, host_run::run_answer("m_main_xml_configuration"));
    EXPECT_EQ(ran.err, "");
    const std::string before = source_file(post_file);
    const std::string head = before.substr(0, before.find("#<torvane_probing"));
    EXPECT_EQ(host_run::slurp(documents / "examples" / post_file), head + heidenhain_section + "fprmt\n");
    EXPECT_EQ(host_run::slurp(shared / "backups" / "Heidenhain TNC640 XML" / "2026" /
                              "Heidenhain TNC640 XML_original.txt"),
              before);
    const host_run::host_output posted = host("post '" + saved.string() + "'", shared);
    EXPECT_EQ(posted.exit_code, 0);
    EXPECT_EQ(posted.err, "");
    EXPECT_NE(posted.out.find("\nN1 M19\nN2 FN 0: Q1900 = +1\n"), std::string::npos) << posted.out;

    const fs::path not_utf8 = folder / "geteilt \xfc";
    const host_run::host_output refused = host("post '" + example.string() + "'", not_utf8);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "torvane-host: the path '" + not_utf8.string() + "' is not UTF-8\n");
}

// The document with its steps replaced: each page's tab chosen in turn, then OK.
void xml_configuration_bare_script(const fs::path& document, const std::vector<std::string>& tabs,
                                   const Json::Value& last_steps)
{
    Json::Value value = host_run::read_json(document);
    Json::Value script(Json::arrayValue);
    for (const std::string& tab : tabs)
        script.append(on_control("tab", 1599, tab.c_str()));
    for (const Json::Value& step : last_steps)
        script.append(step);
    script.append(on_control("click", 4));
    value["script"] = script;
    std::ofstream(document, std::ios::binary) << Json::writeString(Json::StreamWriterBuilder(), value);
}

// The post's text with `elements` put into its post element, before its end.
void xml_configuration_add_switches(const fs::path& post, const std::string& elements)
{
    std::string text = host_run::slurp(post);
    const std::size_t end = text.find("#    </post>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, elements);
    std::ofstream(post, std::ios::binary) << text;
}

TEST_F(XmlConfigurationExamples, ABareOkOnEveryPageLeavesTheNcAsItWas)
{
    struct bare_case {
        const char* example;
        const char* settings_file;
        std::vector<std::string> tabs;
        std::string switches;  // written into the post before the run
    };
    const std::string all_switches =
        "#      <ToolCallType>name</ToolCallType><UsePlaneRelativ>Yes</UsePlaneRelativ>\r\n"
        "#      <UseLabelNumbers>Yes</UseLabelNumbers><TooltipCenter>Yes</TooltipCenter>\r\n"
        "#      <DprintOnProbeCommands>Yes</DprintOnProbeCommands><PrePosition>rapid/feed</PrePosition>\r\n";
    const bare_case cases[] = {
        {"xml_configuration.json", "posts/Heidenhain TNC640 XML.pst", {"Additional Settings", "Post"}, ""},
        {"xml_configuration_post.json", "posts/Heidenhain TNC640 ISO XML.pst", {"Additional Settings"}, ""},
        {"xml_configuration_mill_turn.json", "machines/xml_configuration/Probing.config",
         {"Additional Settings", "Mill-Turn Settings", "Post"}, ""},
        {"xml_configuration.json", "posts/Heidenhain TNC640 XML.pst", {"Additional Settings"}, all_switches},
    };
    for (const bare_case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + (c.switches.empty() ? "" : " with every switch"));
        fs::remove_all(folder / "examples");
        fs::remove_all(folder / "saved");
        const fs::path example = copy_example(c.example, c.settings_file);
        if (!c.switches.empty())
            xml_configuration_add_switches(folder / "examples" / c.settings_file, c.switches);
        const host_run::host_output before = host("post '" + example.string() + "'");
        ASSERT_EQ(before.exit_code, 0) << before.err;
        xml_configuration_bare_script(example, c.tabs, Json::Value(Json::arrayValue));
        // Saved under the example's own name, so that the program keeps its name.
        fs::create_directories(folder / "saved");
        const std::string saved = (folder / "saved" / c.example).string();
        const host_run::host_output ran =
            host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved + "'");
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const std::string section = host_run::slurp(folder / "examples" / c.settings_file);
        if (c.switches.empty()) {
            for (const char* name : {"ToolCallType", "UsePlaneRelativ", "UseLabelNumbers", "TooltipCenter",
                                     "DprintOnProbeCommands", "PrePosition", "Simulation"})
                EXPECT_EQ(section.find(name), std::string::npos) << name << " written without the user";
        }
        const host_run::host_output after = host("post '" + saved + "'");
        EXPECT_EQ(after.exit_code, 0);
        EXPECT_EQ(after.out, before.out);
    }
}

// A language the machine's Probing.config stores that the panel's list does not show (a code
// without a name, a name the reader takes for English): the example's run, which changes other
// settings, leaves it as stored, and a bare OK leaves the whole file byte for byte.
TEST_F(XmlConfigurationExamples, AStoredLanguageTheListDoesNotShowStaysAsStored)
{
    const std::string config = "machines/xml_configuration/Probing.config";
    for (const std::string language : {"en-US", "xx", "German"}) {
        SCOPED_TRACE(language);
        fs::remove_all(folder / "examples");
        const fs::path example = copy_example("xml_configuration_mill_turn.json", config);
        std::string text = host_run::slurp(folder / "examples" / config);
        const std::string stored = "<ControlLanguage>en</ControlLanguage>";
        ASSERT_NE(text.find(stored), std::string::npos);
        text.replace(text.find(stored), stored.size(), "<ControlLanguage>" + language + "</ControlLanguage>");
        std::ofstream(folder / "examples" / config, std::ios::binary | std::ios::trunc) << text;
        ASSERT_EQ(host("run '" + example.string() + "' m_main_xml_configuration").exit_code, 0);
        const std::string written = host_run::slurp(folder / "examples" / config);
        EXPECT_NE(written.find("#\t\t\t<ControlLanguage>" + language + "</ControlLanguage>\n"), std::string::npos)
            << written;
        EXPECT_NE(written.find("<Name>Main spindle</Name>"), std::string::npos) << "the run's change is written";
        xml_configuration_bare_script(example, {"Additional Settings", "Mill-Turn Settings"}, Json::Value(Json::arrayValue));
        ASSERT_EQ(host("run '" + example.string() + "' m_main_xml_configuration").exit_code, 0);
        EXPECT_EQ(host_run::slurp(folder / "examples" / config), written);
    }
}

TEST_F(XmlConfigurationExamples, ASwitchTheUserChoosesIsWrittenAndPosted)
{
    const std::string post_file = "posts/Heidenhain TNC640 XML.pst";
    const fs::path example = copy_example("xml_configuration.json", post_file);
    const host_run::host_output before = host("post '" + example.string() + "'");
    ASSERT_EQ(before.exit_code, 0) << before.err;
    Json::Value steps(Json::arrayValue);
    steps.append(on_control("choose", 1555, "No"));
    xml_configuration_bare_script(example, {}, steps);
    fs::create_directories(folder / "saved");
    const std::string saved = (folder / "saved" / "xml_configuration.json").string();
    const host_run::host_output ran = host("run '" + example.string() + "' m_main_xml_configuration --save '" + saved + "'");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const std::string section = host_run::slurp(folder / "examples" / post_file);
    EXPECT_NE(section.find("#\t\t\t<ControlLanguage>en</ControlLanguage>\n"
                           "#\t\t\t<TooltipCenter>No</TooltipCenter>\n"
                           "#\t\t</post>\n"),
              std::string::npos)
        << section;
    EXPECT_EQ(section.find("ToolCallType"), std::string::npos) << "the switches left alone stay absent";
    // The tip flag on: every probe position lower by the stylus radius 3.
    const host_run::host_output after = host("post '" + saved + "'");
    EXPECT_EQ(after.exit_code, 0);
    std::string expected = before.out;
    for (const std::string from : {"G0 X10. Y65. Z20.\n", "G0 X55. Y30. Z20.\n"}) {
        const std::size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in\n" << before.out;
        expected.replace(at + from.size() - 5, 4, "Z17.");
    }
    EXPECT_EQ(after.out, expected);
}

}  // namespace xml_configuration_examples_test
