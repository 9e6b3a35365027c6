/*
 * Checks the table of English texts that load_builtin_translations reads from a JSON resource, and
 * what the translator and the commands make of it. The loader takes no argument and finds its
 * resource through the MFC resource handle, so that handle is the state these tests share. Some
 * tests aim it at the module from module_handle() and compare the table with fixed lists; others
 * aim it at a small module with JSON of their own. The handle has to be set before loading, and it
 * is cleared again afterwards. The last test takes away the language file and reads the message
 * boxes that the commands show.
 */
#include "app/translator.h"
#include "app_fixture.h"
#include "commands/exports.h"

namespace builtin_translations_test {

// Message keys and older wordings with their English texts, byte for byte.
const std::pair<const wchar_t*, const wchar_t*> given_texts[] = {
    {L"Cycle10", L"ROTATION"},
    {L"CyclePlaneAlignment", L"Probe cycle movements were modified due to tool plane alignment."},
    {L"CyclePlaneInvalid", L"Probe cycle invalid due to tool plane alignment."},
    {L"EndLabel", L"End label"},
    {L"ForceToolChange", L"Force tool change"},
    {L"GeometryTreeRightClick", L"Geometry - Right-click for selection"},
    {L"GOTOGroup", L"GOTO Group"},
    {L"GOTOOperation", L"GOTO Operation"},
    {L"GOTOProgramEnd", L"GOTO Program End"},
    {L"GroupNotPosted%d", L"No operations in group '%d' selected for posting"},
    {L"Holdername", L"Holder name"},
    {L"MachineTypeNotSupported", L"Machine type not supported"},
    {L"MeasurementResult", L"Measurement result"},
    {L"OperationNotPosted%d", L"Operation %d not selected for posting, restart position ignored"},
    {L"PleaseSelectMachine", L"Please select a machine"},
    {L"PostDoesNotSupportProbing", L"The selected post processor does not support probing"},
    {L"PostSectionOutdated", L"Post section is outdated"},
    {L"Remachining", L"Re-machining"},
    {L"RequiredVersion", L"Required version:"},
    {L"RestartLabel", L"Restart label"},
    {L"SelectPCD", L"Select PCD center point and start bore/boss"},
    {L"SelectPointArc", L"Select point and arc"},
    {L"SelectArcs", L"Select arcs"},
    {L"SelectChain", L"Select chain"},
    {L"SelectLines", L"Select lines"},
    {L"SelectMeasZ", L"Probe TS point"},
    {L"Select3Points", L"Select 3 Points"},
    {L"SelectPoints", L"Select points"},
    {L"SelectSingleSurfacePoints", L"Select single surface points"},
    {L"SelectStock", L"From Stock"},
    {L"SelectSurfacePoints", L"Select surface points, then press enter"},
    {L"SelectSurfaces", L"Select surface"},
    {L"SelectTool", L"Tool List"},
    {L"ShowOnlyLollipopMill", L"Show only lollipop mills"},
    {L"ToolManager", L"Tool Manager"},
    {L"Toolname", L"Tool name"},
    {L"UnableToLoadOperationData", L"Unable to load operation data"},
    {L"SafetyDistanceAdjusted", L"Safety distance value has been adjusted to be consistent with the circle radius"},
    {L"SelectProfileArcPoints", L"Select Profile Arc Points"},
    {L"SelectProfilePoints", L"Select Profile Points"},
    {L"SelectProfilePoint", L"Select Profile Point"},
    {L"SelectProfileArcs", L"Select Profile Arcs"},
    {L"ManualEntry", L"Manual Entry"},
    {L"Centre point", L"Center point"},
    {L"Coord. Rotation", L"Coordinate Rotation"},
    {L"Coord. system rotation", L"Coordinate system rotation"},
    {L"Datum setpoint X-Axis", L"Datum set point X-Axis"},
    {L"Datum setpoint Y-Axis", L"Datum set point Y-Axis"},
    {L"Datum setpoint Z-Axis", L"Datum set point Z-Axis"},
    {L"Height dimension tolerance", L"Height: Dimension tolerance"},
    {L"Height metal condition", L"Height: Metal condition"},
    {L"Height out of tolerance flag", L"Height: Out of tolerance flag"},
    {L"Height probe error flag", L"Height: Probe error flag"},
    {L"Height true pos. error", L"Height: True position error"},
    {L"Height upper tolerance limit", L"Height: Upper tolerance limit"},
    {L"Hole Segment", L"Hole segment"},
    {L"Inactive color", L"Inactive tool path"},
    {L"Suppress Probe", L"Suppress Probe On/Off"},
    {L"Toolpath color settings", L"Tool path color settings"},
    {L"True pos. error", L"True position error"},
    {L"Angle + Distance(XY)", L"Angle + Distance (XY)"},
    {L"Distance(XY) + Incremental Z", L"Distance (XY) + Incremental Z"},
    {L"The number of PCD features", L"The number of bore/boss features on the PCD"},
    {L"The pitch circle diameter", L"The pitch circle diameter of the bore/boss feature"},
    {L"Feature-to-feature Actual: Angle", L"Feature to feature Actual: Angle"},
    {L"Feature-to-feature Actual: Incremental X", L"Feature to feature Actual: Incremental X"},
    {L"Feature-to-feature Actual: Incremental Y", L"Feature to feature Actual: Incremental Y"},
    {L"Feature-to-feature Actual: Incremental Z", L"Feature to feature Actual: Incremental Z"},
    {L"Feature-to-feature Actual: Min distance", L"Feature to feature Actual: Min distance"},
    {L"Feature-to-feature Deviation: Angle", L"Feature to feature Deviation: Angle"},
    {L"Feature-to-feature Deviation: Min distance", L"Feature to feature Deviation: Min distance"},
    {L"Feature-to-feature Deviation: X", L"Feature to feature Deviation: X"},
    {L"Feature-to-feature Deviation: Y", L"Feature to feature Deviation: Y"},
    {L"Feature-to-feature Deviation: Z", L"Feature to feature Deviation: Z"},
    {L"Feature-to-feature mode", L"Feature to feature mode"},
    {L"Feature-to-feature: Metal condition", L"Feature to feature: Metal condition"},
    {L"Feature-to-feature: Out of tolerance flag", L"Feature to feature: Out of tolerance flag"},
    {L"Feature-to-feature: Probe error flag", L"Feature to feature: Probe error flag"},
    {L"Feature-to-feature: True pos. error", L"Feature to feature: True pos. error"},
    {L"Remachining tolerance", L"GT-LT; Remachining tolerance"},
    {L"TCH PROBE 408 SLOT CENTER REF PT", L"TCH PROBE 408 SLOT CENTER REF PT "},
    {L"Measured position 1 in the principal axes", L"Measured position 1 in the principal axes "},
    {L"Cycle Width Inside (O9812)", L"Width Inside measures a Pocket feature by using two probing moves along the X or Y Axis"},
    {L"Cycle Width Outside (O9812)", L"Width Outside measures a Web feature by using two probing moves along the X or Y Axis"},
    {L"Cycle Angled Width Inside (O9822)", L"Angled Width Inside measures a Pocket feature by using two probing moves along the X & Y Axis"},
    {L"Cycle Angled Width Outside (O9822)", L"Angled Width Outside measures a Web feature by using two probing moves along the X & Y Axis"},
    {L"Cycle Rectangle Inside (O9812)", L"Rectangle Inside combines two Width Inside (Pocket) cycles in the X & Y Axis"},
    {L"Cycle Rectangle Outside (O9812)", L"Rectangle Outside combines two Width Outside (Web) cycles in the X & Y Axis"},
    {L"Cycle Diameter Inside 4-Points (O9814)", L"Diameter Inside 4-Points measures a Bore feature by probing each quadrant point in the X & Y Axis (0°, 90°, 180°, 270°)"},
    {L"Cycle Diameter Outside 4-Points (O9814)", L"Diameter Outside 4-Points measures a Boss feature by probing each quadrant point in the X & Y Axis (0°, 90°, 180°, 270°)"},
    {L"Cycle Diameter Inside 3-Points (O9823)", L"Diameter Inside 3-Points measures a Bore by probing 3 user-defined angled locations in the X & Y Axis. *Requires vector stylus ball radius calibration"},
    {L"Cycle Diameter Outside 3-Points (O9823)", L"Diameter Outside 3-Points measures a Boss by probing 3 user-defined angled locations in the X & Y Axis. *Requires vector stylus ball radius calibration"},
    {L"Cycle Corner Inside (O9815)", L"Corner Inside measures an internal corner feature"},
    {L"Cycle Corner Outside (O9816)", L"Corner Outside measures an external corner feature"},
    {L"Cycle Contour (O9810)", L"Contour runs the 9810 cycle on a selected chain following the geometry"},
    {L"Cycle Point One Axis (O9811)", L"Point One Axis measures a feature in the X, Y, or Z axis to find its location in the appropriate axis"},
    {L"Cycle Point At Angle (O9821)", L"Point At Angle measures an angled feature in the X & Y axis to find its location. *Requires vector stylus ball radius calibration"},
    {L"Cycle Two Points One Axis (O9811)", L"Two Points One Axis measures two features in the X, Y, or Z axis to find the difference between points"},
    {L"Cycle PCD Bore (O9819)", L"This cycle measures a series of Bores on a Pitch Circle Diameter (PCD) by probing 4 internal locations on each feature along the X & Y Axis"},
    {L"Cycle PCD Boss (O9819)", L"PCD Boss measures a series of Bosses on a Pitch Circle Diameter (PCD) by probing 4 external locations on each feature along the X & Y Axis"},
    {L"Cycle Angle Measurement in the XY Plane (O9818)", L"Angle Measurement in the X/Y Plane measures at two positions in the X or Y axis to find the angular position of the feature"},
    {L"Cycle Angle Measurement in the XY Plane (O9843)", L"Angle Measurement in the X/Y Plane measures at two positions in the X or Y axis to find the angular position of the feature"},
    {L"Cycle 4th Axis X Measurement (O9817)", L"4th Axis X Measurement measures at two Z-axis positions along the X-axis to find the angular position of the feature for a B-axis rotary"},
    {L"Cycle 4th Axis Y Measurement (O9818)", L"4th Axis Y Measurement measures at two Z-axis positions along the Y-axis to find the angular position of the feature for a A-axis rotary"},
    {L"O9812-inside-measuring-axis-x ", L"Axis of which the probe will measure"},
    {L"Calibration (O9801)", L"The probe is positioned adjacent to a Z axis reference surface for calibration. When the cycle is completed, the active probe tool offset is adjusted to the reference surface."},
    {L"Calibration (O9802)", L"The probe is positioned inside/outside a pre-machined hole at a suitable height for calibration.  When this cycle is completed, the stylus offset amounts in the X and Y axes are stored."},
    {L"Calibration (O9803)", L"The probe is positioned inside/outside a calibrated ring gauge at a suitable height for calibration. When this cycle is completed, the stylus ball radius values are stored. "},
    {L"Calibration (O9804)", L"The probe is positioned inside/outside a calibrated ring gauge at a suitable height for calibration.  When the cycle is completed, the stylus ball radius values are stored. A total of twelve calibration radii at 30 degree intervals are established. "},
    {L"Select parameters", L"Select parameters you wish to set as default for this cycle"},
    {L"If determined actual coordinate indicate, that the workpiece is scrap, the control displays a message and interrupt the program", L"If determined actual coordinate indicated that the workpiece is scrap, the control displays a message and interrupt the program"},
    {L"No toolpath", L"No tool path"},
    {L"Name Empty", L"Name empty"},
    {L"Spindle centre-line XY and Z height adjustment", L"Spindle center line adjustment. This is used for stylus XY calibration offset error correction and Z height adjustment by the ball radius value(i.e.the centre of the ball)."},
    {L"Spindle centre-line XY correction", L"Spindle center line adjust. This is used for stylus XY calibration offset error correction only."},
    {L"Surface contact point approach vector adjustment", L"Surface contact point adjust along the approach vector. This is used for stylus XY calibration offset error correction and radius correction along the XYZ approach vector"},
    {L"Rotary offset in preset table", L"Perform rotation of the rotary table: The control will make an entry in the corresponding Offset column of the preset table"},
    {L"Ignore tolerance exceeded", L"If the tolerance is exceeded, do not interrupt program run, do not display an error message"},
    {L"Interrupt on tolerance exceeded", L"If the tolerance is exceeded, interrupt program run and display an error message"},
    {L"Toolpath Colors", L"Tool Path Colors"},
    {L"Pre position options", L"Preposition options"},
    {L"Auto Tooloffset", L"Auto Tool offset"},
    {L"Nc Code Output", L"NC Code Output"},
    {L"Nc Output Formatting", L"NC Output Formatting"},
    {L"Use sequence number on goto label", L"Use sequence number on GOTO label"},
    {L"Validation goto op / group", L"Validation GOTO op / group"},
    {L"Validation goto op / group comment", L"Validation GOTO op / group comment"},
    {L"Lef / Lower", L"Left / Lower"},
    {L"Goto Option Manual Entry", L"GOTO Option Manual Entry"},
    {L"Parameter will only be outputted if used in another parameter, moves, manual entry etc.", L"Parameter will only be output if used in another parameter, moves, manual entry etc."},
    {L"All conditions must be valid for outputting", L"Output requires all conditions to be valid"},
    {L"G408 SLOT CENTER REF PT", L"G408 SLOT CENTER REF PT "},
    {L"Failed to start document. ", L"Failed to start document."},
    {L"Worktype issue", L"Work type issue"},
    {L"Fast pre positioning", L"Fast prepositioning"},
    {L"Toolpath Type", L"Tool path Type"},
};

// Keys that must stay out of the table: the translator gives them back unchanged.
const wchar_t* const absent_keys[] = {L"point_horizontal_z1_texte", L"remaching_tolerance_value_generic_text", L"Probe triggered", L"Probe Not triggered", L"Goto Option", L"generic_corner_corners_text", L"generic_position_tolerance_text", L"A; Measuring face", L"H; Position of points P2 and P4", L"V; Position of points P1 and P3", L"T; Distance between the two measure points", L"A11 = right face", L"A12 = top face", L"A13 = left face", L"A14 = default face", L"X", L"Y", L"Z", L"A", L"B", L"C", L"Selected plane has no custom work offset, defaults to G54.", L"B; Tolerance on the angular position"};

// Owns what a replaced resource needs: the JSON bytes and the module that refers to them. Tests
// that read the table through addin_table() use no module of their own, so other_module stays null
// for them and TearDown has nothing to release.
class BuiltinTranslationsTest : public AppFixture {
protected:
    // A module carrying `json` as its resource "JSON" 6405, made the resource module.
    void use_resource_module(const std::string& json)
    {
        // The bytes go into a member before the blob is built, because the blob takes a pointer
        // and a length. The argument is a temporary string in these tests and is gone once the
        // calling statement ends, while the member lives as long as the fixture.
        resource_text = json;
        // The length is in bytes without a terminating zero, not in characters: the key "Maß" used
        // further down takes four bytes, since ß is two in UTF-8.
        const win32::resource_blob blob{L"JSON", nullptr, 6405, resource_text.data(), resource_text.size()};
        other_module = win32::create_module(L"Resources");
        win32::register_resources(other_module, &blob, 1);
        // The loader has no parameter for a module, so setting the handle is what makes the next
        // load read this JSON. Both the module and its resource exist by now, so the handle never
        // names a module without the text.
        AfxSetResourceHandle(other_module);
    }
    // Undoes the set-up in reverse: first the handle, then the module, then the base fixture. The
    // string member is destroyed only after this has run, so the bytes are still there while the
    // module is being released.
    void TearDown() override
    {
        // Cleared before the release, so the handle never refers to a module that is already gone.
        // It also runs for tests that set nothing, which gives the next test a null handle to
        // start from; the case without a resource module depends on that.
        AfxSetResourceHandle(nullptr);
        // Null unless use_resource_module() ran in this test.
        if (other_module)
            win32::release_module(other_module);
        AppFixture::TearDown();
    }
    // Backs the pointer in the registered blob, so it has to outlive every load from that module.
    std::string resource_text;
    HMODULE other_module = nullptr;
};

// Loads the table through the add-in's own module and leaves the handle null afterwards. The table
// is returned by value, so a test can go on searching it when the handle no longer points
// anywhere.
probing::text_table addin_table()
{
    // The handle is set just for the one load. Left in place, it would still be in force for
    // whatever the test does next, such as load_translator() in the test of the absent keys.
    AfxSetResourceHandle(module_handle());
    probing::text_table table = probing::load_builtin_translations();
    AfxSetResourceHandle(nullptr);
    return table;
}

// Walks the whole list and compares whole strings, so blanks count as much as letters. "TCH PROBE
// 408 SLOT CENTER REF PT", for example, has a text that is the same words plus one blank at the
// end, and some calibration texts contain two blanks in a row. A loader that trimmed or merged
// blanks would fail here, and so would one that damaged the degree signs in the diameter texts.
TEST_F(BuiltinTranslationsTest, TheAddinCarriesTheGivenTextsExactly)
{
    const probing::text_table table = addin_table();
    for (const auto& [key, text] : given_texts) {
        const auto found = table.find(key);
        // An assertion that ends the test, because the next line dereferences the iterator and
        // end() may not be dereferenced. A wrong text is merely recorded, so one run reports all
        // differing texts up to the first key that is not found. The key is streamed to tell which
        // row failed.
        ASSERT_NE(found, table.end()) << key;
        EXPECT_EQ(found->second, text) << key;
    }
    // The list has this key with its final blank, and the loop has just found it that way. A count
    // of zero for the shorter spelling shows that keys are not trimmed on the way in and that the
    // entry is not stored under both spellings.
    EXPECT_EQ(table.count(L"O9812-inside-measuring-axis-x"), 0u);  // the key ends with a blank
}

// Samples keys of different styles: with underscores, with hyphens and with plain words.
// Punctuation and blanks are part of the expected text: "Version: " ends with a blank while
// "Reseller:" does not. The long texts are written as adjacent literals, which the language joins
// into one string, so the blank at the end of a piece is the one between two words and must stay
// when the text is wrapped differently.
TEST_F(BuiltinTranslationsTest, TheAddinCarriesTextsStatedForWindowsAndCycles)
{
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"Continue_Without_Saving", L"Changes where made, are you sure that you want to continue without saving?"},
        {L"About_Section_Version", L"Version: "},
        {L"About_Section_Reseller", L"Reseller:"},
        {L"About_Section_License", L"License"},
        {L"xml_additional_settings_probe_off", L"Define custom probe off command "},
        {L"Incremental(XY)", L"Incremental (XY)"},
        {L"generic_point_x_text", L"X-axis position of point"},
        {L"clearance-height-generic",
         L"Sets the absolute Z position at which the probe moves to and from the part or between cycles"},
        {L"millplus_628_629_target_y1",
         L"Y1=  Target center point -  If the measured coordinate is saved in the active zero-point shift (I5>0), "
         L"it is used to calculate the target value. The measured coordinate is assigned the target value for "
         L"further programming"},
        {L"generic_line_display_text", L"Measuring edge using two points"},
    };
    const probing::text_table table = addin_table();
    for (const auto& [key, text] : texts) {
        const auto found = table.find(key);
        ASSERT_NE(found, table.end()) << key;
        EXPECT_EQ(found->second, text) << key;
    }
}

// These entries have a text that can be worked out from the key: underscores and hyphens become
// blanks and the first letter becomes a capital, while the other letters keep their case. So
// "bore_vertical_x1_text" gives "Bore vertical x1 text", and "xml_control_R_Fanuc" keeps its R and
// F. The lookup goes to the loaded table itself, not through translate(), so the entries have to
// be present there.
TEST_F(BuiltinTranslationsTest, KeysWithoutAStatedTextReadAsTheirWords)
{
    const probing::text_table table = addin_table();
    const std::pair<const wchar_t*, const wchar_t*> texts[] = {
        {L"xml_control_R_Fanuc", L"Xml control R Fanuc"},
        {L"O9812-outside-measuring-axis-x", L"O9812 outside measuring axis x"},
        {L"bore_vertical_x1_text", L"Bore vertical x1 text"},
    };
    for (const auto& [key, text] : texts) {
        const auto found = table.find(key);
        ASSERT_NE(found, table.end()) << key;
        EXPECT_EQ(found->second, text) << key;
    }
}

// Checks two stages: the key has no entry in the table, and translate() then hands back the key
// itself. Some keys are close to real ones: "Goto Option" is absent although "Goto Option Manual
// Entry" has an entry, so a lookup has to match the whole key and not just its beginning. An entry
// added for one of these keys makes the first loop fail, even if its text equals the key.
TEST_F(BuiltinTranslationsTest, KeysWithoutAnEntryStayAbsentAndComeBackUnchanged)
{
    const probing::text_table table = addin_table();
    for (const wchar_t* key : absent_keys)
        EXPECT_EQ(table.count(key), 0u) << key;
    // Asserted, because an unchanged key proves something only when the translator has loaded its
    // texts; after a failed load the loop below would say nothing about the table.
    ASSERT_TRUE(probing::load_translator());
    for (const wchar_t* key : absent_keys)
        EXPECT_EQ(probing::translate(key), key);
}

// Feeds eight members, of which three have a string as value. The number, object, list, boolean
// and null are dropped without spoiling the rest, and the string inside the nested object is not
// lifted to the top level either. The JSON is given as UTF-8 bytes and the expectation as wide
// text, so the conversion is tested for characters of two, three and four bytes: ß, € and the
// emoji. The last does not fit into one 16-bit wchar_t on Windows and needs a surrogate pair.
TEST_F(BuiltinTranslationsTest, OnlyStringMembersAreTakenAndTextsStayIntact)
{
    // The literal is broken after \x9f on purpose: a hex escape takes in every hex digit that
    // follows, so the letter e of the word would otherwise be read as part of the number.
    use_resource_module("{\"Select points\": \"Select points\", \"Ma\xc3\x9f\": \"Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac\","
                        " \"\xe6\x97\xa5\xe6\x9c\xac\": \"\xf0\x9f\x98\x80\", \"n\": 1, \"o\": {\"a\": \"b\"},"
                        " \"l\": [\"x\"], \"t\": true, \"z\": null}");
    // Compares the whole table, so an extra entry fails as well as a lost one. "Select points"
    // maps to itself, which shows that an entry is kept even when its text equals its key.
    EXPECT_EQ(probing::load_builtin_translations(),
              (probing::text_table{{L"Select points", L"Select points"}, {L"Maß", L"Größe €"}, {L"日本", L"😀"}}));
}

// Three ways to have no usable texts: no module to read from, JSON that breaks off after a colon,
// and valid JSON whose root is a list. Each has to end in an empty table; an exception leaving the
// loader would fail the test too.
TEST_F(BuiltinTranslationsTest, AMissingOrBrokenResourceGivesAnEmptyTable)
{
    // Has to come first, while the handle is still null; the calls below set it for the rest of
    // the test.
    EXPECT_TRUE(probing::load_builtin_translations().empty());  // no resource module
    use_resource_module("{\"a\": ");
    EXPECT_TRUE(probing::load_builtin_translations().empty());
    // This text parses without error, so the loader also has to check the kind of the root: a list
    // has no member names that could serve as keys.
    use_resource_module("[\"a\", \"b\"]");
    EXPECT_TRUE(probing::load_builtin_translations().empty());
}

// Runs three commands without the language file. Each one first reports that the language could
// not be loaded and then still shows its own message in English, which makes six boxes in three
// pairs. The first m_regen stops at the machine, the second at the post version, and m_param gets
// past the version check and stops at the operation data.
TEST_F(BuiltinTranslationsTest, WithoutALanguageFileTheCoreSpeaksEnglish)
{
    // Removed before the first command, since every command is expected to report the failed load.
    // This form of remove() returns false when there is no such file, but throws on other errors.
    std::filesystem::remove(install_folder() / "translation" / "en.json");
    EXPECT_EQ(m_regen(), 3);  // no machine group
    // Version 2.0 is below the required 2.1, so the command returns 3 again, this time with the
    // outdated message. The same section name with 2.1 passes the check below.
    use_machine_with_post(post_with_section("2.0", "fanuc"));
    EXPECT_EQ(m_regen(), 3);
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    // The result is 0 although a box is shown, so the return value alone does not tell that the
    // operation data could not be loaded.
    EXPECT_EQ(m_param(), 0);
    // The boxes of all three commands are gathered in the order shown and compared in one go,
    // which also proves that no further box appeared. The outdated message joins two texts of the
    // table: "Post section is outdated", a line break, then "Required version:" followed by a
    // blank and the number.
    std::vector<std::wstring> texts;
    for (const auto& box : win32::message_boxes())
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Failed to load language en", L"Please select a machine",
                                                L"Failed to load language en",
                                                L"Post section is outdated\nRequired version: 2.1",
                                                L"Failed to load language en", L"Unable to load operation data"}));
}

}  // namespace builtin_translations_test
