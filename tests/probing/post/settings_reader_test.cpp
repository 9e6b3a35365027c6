/*
 * Feeds small XML documents to ProbingAppSettings::read_xml and checks the fields, trace lines and
 * refusal texts that result. The first part is table driven: a row pairs an XML text with a check,
 * and one parameterised test builds settings, reads the text and runs the check on them. The later
 * tests loop over input that is refused, ignored or only partly readable, and there the debug
 * output or the boxes from posting_refusals are compared word for word. Settings are built afresh
 * for a read, except in the closing test, and the trace buffer has to be cleared before a read
 * whose trace is compared.
 */
#include "app/settings.h"
#include "utility/text.h"

#include <win32_standin.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace settings_reader_test {

// Wraps children of the settings element in a full document whose version is 2.1. The second
// argument lands after the closing settings tag, as its sibling, which is where the surface
// probing and custom log rows need their elements. Both texts are pasted in unescaped, so a row
// must write entities such as &amp; itself.
std::string section(const std::string& settings_children, const std::string& rest = "")
{
    return "<torvane_probing version=\"2.1\"><settings>" + settings_children + "</settings>" + rest +
           "</torvane_probing>";
}

// Gives a post element without attributes, which names no machine or control and is therefore read
// whatever names the settings hold. Rows about selection write their post elements out by hand,
// since they need the attributes.
std::string post(const std::string& children) { return "<post>" + children + "</post>"; }

// One row of the table. It holds std::string and std::function members, so the parameters own
// their texts and outlive the temporaries that section() and post() return.
struct reader_case {
    // Ends up as the suffix of the test's name, so it must be unique in the table and made of
    // letters and digits only; GoogleTest rejects blanks and dashes.
    const char* name;
    std::string xml;
    // Called without a test for empty, so a row must supply one: calling an empty std::function
    // throws std::bad_function_call. The table further down that allows nullptr tests for it
    // first.
    std::function<void(const ProbingAppSettings&)> check;
};

// Holds no shared state; the fixture exists only to carry the parameter, and the settings are
// built inside the test body.
class SettingsReader : public ::testing::TestWithParam<reader_case> {};

// Runs once per row: names first, then the read, then the row's own check, then a check that holds
// for the whole table.
TEST_P(SettingsReader, ReadsTheSection)
{
    // The names must be set before the read, because the attributes of a post element are compared
    // with them while reading. The selection rows depend on these exact values: "FANUC" and "three
    // AXIS mill" have to match despite their case, "Haas" and "Mill 3" must not.
    ProbingAppSettings settings;
    settings.files.machine_definition_name = L"Mill 3X";
    settings.files.machine_description = L"Three axis mill";
    settings.files.control_definition_name = L"Fanuc";
    // An ASSERT, so a document that fails to read ends the test here and the row's check does not
    // run on settings that were never filled.
    ASSERT_TRUE(settings.read_xml(GetParam().xml));
    // An ASSERT inside the row's lambda returns from that lambda only, so the flags below are
    // still checked after it.
    GetParam().check(settings);
    // These flags stay false in every row, also in those that read a tool call type, a
    // pre-position or a simulation value. A value read from XML must therefore be looked for in
    // its own field, not by its flag.
    EXPECT_FALSE(settings.post.has_tool_call_type || settings.post.has_use_plane_relative ||
                 settings.post.has_use_label_numbers || settings.post.has_dprint_on_probe_commands ||
                 settings.post.has_tooltip_center || settings.post.has_simulation || settings.post.has_pre_position);
}

using S = const ProbingAppSettings&;

// Some rows differ only in order. Within a post, elements take effect as they come: a Siemens
// control name sets tool call type 1, so "number" after it gives 0, while "number" before it is
// overwritten and gives 1. With several roots the later one's version, 2.4, is what remains. An
// element at the wrong level, directly under the root or in a nested settings, changes nothing.
// The lambda at the end turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsReader,
    ::testing::Values(
        reader_case{"OkumaRangeReplacesTheSectionsRange",
                    section(post("<controlname>OKUMA OSP</controlname>") +
                            "<RestartIdRange><min>100</min><max>200</max></RestartIdRange>"),
                    [](S s) {
                        // The section asks for 100 to 200, yet the Okuma control name puts 0 to
                        // 40000 in its place. The post stands before the range in the document and
                        // still wins, so the post is read after the section's other children;
                        // PostReadAfterTheOtherChildren holds the same rule with 5 to 6.
                        EXPECT_TRUE(s.has_restart_id_range);
                        EXPECT_EQ(s.restart_id_min, 0u);
                        EXPECT_EQ(s.restart_id_max, 40000u);
                    }},
        reader_case{"RestartRangeAlone", section("<restartidrange><min> 100 </min><max>4000000000</max></restartidrange>"),
                    [](S s) {
                        EXPECT_TRUE(s.has_restart_id_range);
                        // Element names match in any case, and blanks around the number are
                        // dropped, so " 100 " reads as 100.
                        EXPECT_EQ(s.restart_id_min, 100u);
                        // 4000000000 lies above 2147483647, the largest signed 32-bit value, so
                        // the bounds must stay unsigned all the way from the text to the field.
                        EXPECT_EQ(s.restart_id_max, 4000000000u);
                    }},
        reader_case{"SiemensNamesTools", section(post("<ControlName>Siemens 840D</ControlName>")),
                    [](S s) { EXPECT_EQ(s.post.tool_call_type, 1u); }},
        reader_case{"ToolCallAfterSiemens",
                    section(post("<controlname>Siemens 840D</controlname><toolcalltype>number</toolcalltype>")),
                    [](S s) { EXPECT_EQ(s.post.tool_call_type, 0u); }},
        reader_case{"ToolCallBeforeSiemens",
                    section(post("<toolcalltype>number</toolcalltype><controlname>Siemens 840D</controlname>")),
                    [](S s) { EXPECT_EQ(s.post.tool_call_type, 1u); }},
        reader_case{"ToolCallNumberAsName", section(post("<ToolCallType>NumberAsName</ToolCallType>")),
                    [](S s) { EXPECT_EQ(s.post.tool_call_type, 2u); }},
        reader_case{"ToolCallUnknownKeepsTheValue",
                    section(post("<toolcalltype>name</toolcalltype><toolcalltype>byname</toolcalltype>")),
                    [](S s) { EXPECT_EQ(s.post.tool_call_type, 1u); }},
        reader_case{"OldToolCallElements",
                    section(post("<ToolNumberQs330>yes</ToolNumberQs330><ToolcallByName>Yes</ToolcallByName>"
                                 "<toolnameqs330>no</toolnameqs330>")),
                    [](S s) { EXPECT_EQ(s.post.tool_call_type, 0u); }},
        reader_case{"YesTests",
                    section("<usedeviationdataformat>YES</usedeviationdataformat>" +
                            post("<UsePlaneRelativ>yes</UsePlaneRelativ><uselabelnumbers> Yes</uselabelnumbers>"
                                 "<DprintOnProbeCommands></DprintOnProbeCommands>"
                                 "<tooltipcenter>Yes</tooltipcenter>")),
                    [](S s) {
                        // A yes is taken in any case but not trimmed: "YES" and "yes" are true,
                        // while " Yes" with its leading blank and an empty element are false.
                        EXPECT_TRUE(s.use_deviation_data_format);
                        EXPECT_TRUE(s.post.use_plane_relative);
                        EXPECT_FALSE(s.post.use_label_numbers);
                        EXPECT_FALSE(s.post.dprint_on_probe_commands);
                        // The tool tip centre is a variant-like value rather than a bool, so its
                        // kind is checked before its content; yes is stored as the integer 1 and
                        // no as 0.
                        EXPECT_TRUE(s.post.tooltip_center.is_int());
                        EXPECT_EQ(s.post.tooltip_center.to_int(), 1);
                    }},
        reader_case{"EmptyYesIsFalse", section("<UseDeviationDataFormat/>" + post("<tooltipcenter>no</tooltipcenter>")),
                    [](S s) {
                        // This flag starts out true, as WrongLevelIgnored shows, so an empty
                        // element does not leave it alone but switches it off.
                        EXPECT_FALSE(s.use_deviation_data_format);
                        EXPECT_EQ(s.post.tooltip_center.to_int(), 0);
                    }},
        reader_case{"PostTexts",
                    section(post("<controlsubname>Lathe</controlsubname><machinetype>VMC</machinetype>"
                                 "<controlversion>8.1</controlversion><macroversion>3</macroversion>"
                                 "<preposition>Rapid/Feed</preposition><preposition>fast</preposition>")),
                    [](S s) {
                        EXPECT_TRUE(s.is_lathe_sub_control());
                        EXPECT_EQ(s.post.machine_type, L"VMC");
                        EXPECT_EQ(s.post.control_version, L"8.1");
                        EXPECT_EQ(s.post.macro_version, L"3");
                        // "Rapid/Feed" gives 2, and the unknown word "fast" after it leaves that 2
                        // in place instead of resetting it, just as an unknown tool call type
                        // does.
                        EXPECT_EQ(s.post.pre_position, 2u);
                    }},
        reader_case{"LanguageName", section(post("<ControlLanguage>Deutsch</ControlLanguage>")),
                    [](S s) { EXPECT_EQ(s.post.control_language, L"de"); }},
        reader_case{"LanguageCodeStays", section(post("<controllanguage>de</controllanguage>")),
                    [](S s) { EXPECT_EQ(s.post.control_language, L"de"); }},
        reader_case{"LanguageInTheFormOfACode", section(post("<controllanguage>pt-BR</controllanguage>")),
                    [](S s) { EXPECT_EQ(s.post.control_language, L"pt-BR"); }},
        reader_case{"VariableRanges",
                    section("<VariableRange><min>100</min><max>199</max></VariableRange>"
                            "<variablerange></variablerange>"
                            "<variablerange><min>-5</min><max>x</max></variablerange>"),
                    [](S s) {
                        EXPECT_TRUE(s.has_variable_range);
                        // Stops the check when the count is wrong, since the lines below index
                        // both entries.
                        ASSERT_EQ(s.variable_ranges.size(), 2u);
                        EXPECT_EQ(s.variable_ranges[0].min, 100);
                        EXPECT_EQ(s.variable_ranges[0].max, 199);
                        // The second element is empty and still counts as a range: an absent
                        // minimum becomes 0 and an absent maximum 2147483647, the largest signed
                        // 32-bit value. The third has "x" as its maximum and so is not in this
                        // list at all.
                        EXPECT_EQ(s.variable_ranges[1].min, 0);
                        EXPECT_EQ(s.variable_ranges[1].max, 2147483647);
                        // A bound that is no number keeps its range as it stands, out of use.
                        EXPECT_EQ(s.unread_variable_ranges, (std::vector<ProbingAppSettings::unread_pair>{{L"-5", L"x"}}));
                    }},
        reader_case{"ToolsStoredWhenCompleteElseKeptAsTheyStand",
                    section("<ToolCalibration><Tool><ToolNumber>5</ToolNumber></Tool>"
                            "<tool><toolnumber>abc</toolnumber><calibration>3</calibration></tool>"
                            "<tool><toolnumber>7</toolnumber><calibration>1</calibration></tool>"
                            "<tool><toolnumber>7</toolnumber><calibration>2</calibration></tool>"
                            "<tool><toolnumber>8</toolnumber><calibration>99999999999</calibration></tool>"
                            "<tool><calibration>4</calibration></tool>"
                            "<tool><toolnumber>-1</toolnumber><calibration>-1</calibration></tool>"
                            "</ToolCalibration><usedeviationdataformat>no</usedeviationdataformat>"),
                    [](S s) {
                        // Tool 7 comes twice and the later calibration wins, so 2 replaces 1.
                        // Negative numbers are stored like others, hence the entry -1 to -1.
                        EXPECT_EQ(s.tool_calibrations, (std::map<std::int32_t, std::int32_t>{{-1, -1}, {7, 2}}));
                        // Entries that cannot be stored keep both texts in document order, with an
                        // empty text for an element that was left out. 99999999999 is a number but
                        // does not fit 32 bits, so tool 8 is kept here and not cut down to some
                        // other value.
                        EXPECT_EQ(s.unread_tool_calibrations,
                                  (std::vector<ProbingAppSettings::unread_pair>{
                                      {L"5", L""}, {L"abc", L"3"}, {L"8", L"99999999999"}, {L"", L"4"}}));
                        EXPECT_FALSE(s.use_deviation_data_format);  // read on after the bad numbers
                    }},
        reader_case{"AxisCombinations",
                    section("<axiscombination><combination><name>A0C0</name><workoffset>54</workoffset></combination>"
                            "<combination><name></name><workoffset>55</workoffset></combination>"
                            "<combination><name>B90</name></combination>"
                            "<combination><workoffset>57</workoffset><name>A0C0</name></combination>"
                            "<combination><name>C-1</name><workoffset>-1</workoffset></combination>"
                            "</axiscombination>"),
                    [](S s) {
                        // The second A0C0 replaces 54 with 57, and it has its work offset before
                        // its name, so the order inside a combination does not matter. The
                        // combination with an empty name and offset 55 appears neither here nor
                        // among the unread ones: without a name it is dropped.
                        EXPECT_EQ(s.axis_combinations,
                                  (std::map<std::wstring, std::int32_t>{{L"A0C0", 57}, {L"C-1", -1}}));
                        // A work offset left out is kept as an empty one, refused when posting.
                        EXPECT_EQ(s.unread_axis_combinations,
                                  (std::vector<ProbingAppSettings::unread_pair>{{L"B90", L""}}));
                    }},
        reader_case{"SimulationAndFormats",
                    section("<Simulation><MP6140>1.25</MP6140></Simulation>"
                            "<outputformat><integer>+4.0</integer><coord>+3.3</coord><vector>+0.6</vector>"
                            "</outputformat>"),
                    [](S s) {
                        EXPECT_DOUBLE_EQ(s.simulation_value, 1.25);
                        EXPECT_EQ(s.formats.integer, L"+4.0");
                        // The section gives no element for real or angle, so both keep "+0.4",
                        // while the three formats that are given change independently of them.
                        EXPECT_EQ(s.formats.real, L"+0.4");
                        EXPECT_EQ(s.formats.coordinate, L"+3.3");
                        EXPECT_EQ(s.formats.angle, L"+0.4");
                        EXPECT_EQ(s.formats.vector, L"+0.6");
                    }},
        reader_case{"OutputLinesOneByOne",
                    section("<probe_on><output>M19</output></probe_on>"
                            "<ProbeOn><Output><SubString>A</SubString><SubString>B</SubString></Output>"
                            "<output><![CDATA[<M27>]]></output></ProbeOn>"
                            "<probeoff><output>M28</output></probeoff>"
                            "<custom_extensions><extension>renishaw</extension>"
                            "<Extension><substring>blum</substring><substring>m&amp;h</substring></Extension>"
                            "</custom_extensions>"),
                    [](S s) {
                        EXPECT_TRUE(s.has_probe_on);
                        // Each SubString becomes a line of its own, and CDATA text is taken
                        // literally, brackets included. The M19 under probe_on, spelled with an
                        // underscore, is not among the lines.
                        EXPECT_EQ(s.probe_on, (std::vector<std::wstring>{L"A", L"B", L"<M27>"}));
                        EXPECT_TRUE(s.has_probe_off);
                        EXPECT_EQ(s.probe_off, (std::vector<std::wstring>{L"M28"}));
                        // Plain extensions and substrings end up in one flat list, and the entity
                        // &amp; arrives decoded as a single character.
                        EXPECT_EQ(s.custom_extensions, (std::vector<std::wstring>{L"renishaw", L"blum", L"m&h"}));
                    }},
        reader_case{"SurfacePrintFormatsJoined",
                    section("", "<Surface_Probing><printformat><output><substring>A</substring>"
                                "<substring>B</substring></output><output></output><output>C</output>"
                                "</printformat></Surface_Probing>"),
                    [](S s) {
                        // Here, unlike in the probe lines, the substrings of one output are joined
                        // into one text, each followed by CR LF. A plain output gets no line end,
                        // and an empty output adds no entry, so three outputs give two.
                        EXPECT_EQ(s.surface_probing.output_lines, (std::vector<std::wstring>{L"A\r\nB\r\n", L"C"}));
                    }},
        reader_case{"CustomLogs",
                    section("", "<CustomLog>"
                                "<log id=\"Diameter\" use_sequence_number=\"yes\" cycle_id=\"TCH_400,,TCH_401\""
                                " category=\"WorkpieceDatum,WorkpieceInspection,Other\""
                                " toolpathstrategy=\"Circular_ID,CornerPoint_OD,select_3_points\">"
                                "<output><substring>A</substring><substring>B</substring></output></log>"
                                "<log id=\"Diameter\" name=\"second\"/>"
                                "<log name=\"no id\"/>"
                                "<log id=\"Depth\" name=\"Depth check\" use_sequence_number=\"Yes\""
                                " category=\"WorkpieceDatum, WorkpieceInspection\" strategy=\"Contour\""
                                " toolpathstrategy=\"Circular_OD\"/>"
                                "</CustomLog>"),
                    [](S s) {
                        // Four log elements give two logs: the second "Diameter" is dropped
                        // because its id is already taken, and the one without an id is dropped
                        // too. The first of a duplicate id wins, the reverse of the tool
                        // calibrations.
                        ASSERT_EQ(s.custom_logs.size(), 2u);
                        const probing::custom_log& first = s.custom_logs[0];
                        EXPECT_EQ(first.id, L"Diameter");
                        // A log without a name takes its id as its name.
                        EXPECT_EQ(first.name, L"Diameter");
                        EXPECT_TRUE(first.use_sequence_number);
                        // The list is split at commas, and the empty part between the two commas
                        // is skipped rather than stored as an empty id.
                        EXPECT_EQ(first.cycle_ids, (std::vector<std::wstring>{L"TCH_400", L"TCH_401"}));
                        // Category words are translated to short keys, and one without a key, here
                        // "Other", is left out.
                        EXPECT_EQ(first.categories, (std::vector<std::wstring>{L"datum", L"inspection"}));
                        // A strategy the XML has no name for stands under its own key.
                        EXPECT_EQ(first.strategies,
                                  (std::vector<std::wstring>{L"circle_id", L"point_tool_axis", L"select_3_points"}));
                        EXPECT_EQ(first.output_lines, (std::vector<std::wstring>{L"A\r\nB\r\n"}));
                        const probing::custom_log& second = s.custom_logs[1];
                        EXPECT_EQ(second.name, L"Depth check");
                        // "Yes" is false here although "yes" in the first log is true: this
                        // attribute is compared with its exact case, unlike the yes elements of
                        // the section.
                        EXPECT_FALSE(second.use_sequence_number);
                        // Parts of the list are not trimmed. " WorkpieceInspection" keeps its
                        // leading blank, matches no category and falls away, which leaves only the
                        // datum.
                        EXPECT_EQ(second.categories, (std::vector<std::wstring>{L"datum"}));
                        // When a log has both attributes, strategy is used and toolpathstrategy is
                        // ignored, so "Circular_OD" leaves no entry.
                        EXPECT_EQ(second.strategies, (std::vector<std::wstring>{L"contour"}));
                    }},
        reader_case{"PostSelectionFallsBackToTheFirst",
                    section("<post ctrldef.filename=\"Heidenhain\"><controlname>a</controlname></post>"
                            "<post ctrldef.filename=\"Haas\"><controlname>b</controlname></post>"
                            "<post ctrldef.filename=\"Okuma\"><controlname>c</controlname></post>"),
                    [](S s) { EXPECT_EQ(s.post.control_name, L"a"); }},
        reader_case{"PostSelectionReadsEveryMatch",
                    section("<post ctrldef.filename=\"Haas\"><controlname>a</controlname></post>"
                            "<post ctrldef.filename=\"FANUC\" machdef.description=\"three AXIS mill\">"
                            "<controlname>b</controlname><machinetype>VMC</machinetype></post>"
                            "<post machdef.filename=\"Mill 3X\" ctrldef.filename=\"Fanuc\">"
                            "<controlname>c</controlname></post>"
                            "<post><controlversion>9</controlversion></post>"
                            "<post machdef.filename=\"Mill 3\"><controlversion>10</controlversion></post>"),
                    [](S s) {
                        // Every matching post is read in document order, and later ones write over
                        // earlier ones. The Haas post is skipped, the second sets "b" and the
                        // third replaces it with "c".
                        EXPECT_EQ(s.post.control_name, L"c");
                        // Comes from the second post; the third match does not mention the machine
                        // type, so an earlier value survives.
                        EXPECT_EQ(s.post.machine_type, L"VMC");
                        // The post without attributes matches as well and sets 9. The last post
                        // names "Mill 3", which is only the beginning of "Mill 3X"; names must
                        // match whole, so its 10 is not read.
                        EXPECT_EQ(s.post.control_version, L"9");
                    }},
        reader_case{"PostReadAfterTheOtherChildren",
                    section(post("<controlname>okuma</controlname>") +
                            "<restartidrange><min>5</min><max>6</max></restartidrange>"),
                    [](S s) { EXPECT_EQ(s.restart_id_max, 40000u); }},
        reader_case{"SeveralRoots",
                    "<torvane_probing version=\"2.0\"><settings/></torvane_probing>"
                    "<QuellorProbing version=\"2.4\"><surfaceprobing/></QuellorProbing>",
                    [](S s) { EXPECT_DOUBLE_EQ(s.version, 2.4); }},
        reader_case{"WrongLevelIgnored",
                    section("<settings><usedeviationdataformat>no</usedeviationdataformat></settings>",
                            "<usedeviationdataformat>no</usedeviationdataformat>"),
                    [](S s) { EXPECT_TRUE(s.use_deviation_data_format); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A range that cannot give labels (reversed, negative, no number) is kept as it stands (what reads of it) with why
// it is refused, for posting to name; a trace line says so.
TEST(SettingsReaderFailure, ARestartRangeThatCannotHoldLabelsIsKeptAndRefusedByName)
{
    // A row holds the content of the range element, the bounds the settings must hold afterwards,
    // the reason for refusal, and the range as the trace shows it.
    const struct {
        const char* range;
        // A reversed range is stored as read, 500 and 100. If one bound is negative or no number,
        // neither is stored: both stay at the starting values 1999000 and 1999999, even where the
        // other bound is fine. With only a maximum of 5 given, the minimum stays 1999000 and the
        // range counts as reversed.
        std::uint32_t min, max;
        const wchar_t* refusal;
        // A bound that reads as a whole number is shown bare, also when negative; one that does
        // not is shown in quotes exactly as written, blanks included.
        const wchar_t* trace;
    } cases[] = {
        {"<min>500</min><max>100</max>", 500, 100, L"its maximum lies below its minimum", L"Range 500 to 100"},
        {"<min>-5</min><max>100</max>", 1999000, 1999999, L"its minimum lies below 0", L"Range -5 to 100"},
        {"<min>x</min><max>100</max>", 1999000, 1999999, L"its minimum is no whole number", L"Range \"x\" to 100"},
        {"<min> 100x</min><max>4000000000</max>", 1999000, 1999999, L"its minimum is no whole number",
         L"Range \" 100x\" to 4000000000"},
        {"<min>500</min><max>5 06</max>", 1999000, 1999999, L"its maximum is no whole number",
         L"Range 500 to \"5 06\""},
        {"<max>5</max>", 1999000, 5, L"its maximum lies below its minimum", L"Range 1999000 to 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        // The whole trace is compared below, so text from the previous pass would make the
        // comparison fail.
        win32::clear_debug_output();
        ProbingAppSettings settings;
        // A range that cannot be used does not fail the read; the refusal is left for posting.
        ASSERT_TRUE(settings.read_xml(section(std::string("<RestartIdRange>") + c.range + "</RestartIdRange>")));
        // The flag says that the section has a range, not that the range is usable. Whoever uses
        // the bounds has to look at the refusal as well.
        EXPECT_TRUE(settings.has_restart_id_range);
        EXPECT_EQ(settings.restart_id_min, c.min);
        EXPECT_EQ(settings.restart_id_max, c.max);
        EXPECT_EQ(settings.restart_id_range_refusal, c.refusal);
        EXPECT_EQ(L"Range " + settings.restart_id_range_text, c.trace) << "as the post holds it";
        // Compares the full output, so a single trace line is allowed and its reason must be the
        // same text as the stored refusal.
        EXPECT_EQ(win32::debug_output(), std::wstring(L"ProbingAppSettings::read_restart_id_range() - ") + c.trace +
                                             L" cannot be posted: " + c.refusal + L"\n");
    }
    // However few labels it gives, a range is taken: posting counts what a block draws.
    for (const auto& [range, min, max] : {std::tuple{"<min>500</min><max>506</max>", 500u, 506u},
                                          {"<min>500</min><max>502</max>", 500u, 502u},
                                          {"<min>0</min><max>0</max>", 0u, 0u},
                                          {"<min>500.0</min><max>505.</max>", 500u, 505u}}) {
        SCOPED_TRACE(range);
        win32::clear_debug_output();
        ProbingAppSettings settings;
        ASSERT_TRUE(settings.read_xml(section(std::string("<RestartIdRange>") + range + "</RestartIdRange>")));
        EXPECT_TRUE(settings.has_restart_id_range);
        EXPECT_EQ(settings.restart_id_min, min);
        EXPECT_EQ(settings.restart_id_max, max);
        // An empty refusal marks a usable range. That covers 0 to 0, a single number, and bounds
        // such as "500.0" and "505.", whose fraction is nothing but zeros. No trace is written for
        // them either.
        EXPECT_EQ(settings.restart_id_range_refusal, L"");
        EXPECT_EQ(win32::debug_output(), L"");
    }
}

// On an Okuma control the range in effect is the control's own, 0 to 40000: a section's range
// that could give no labels is never read there, so nothing refuses it, and a trace line says it
// is not used.
TEST(SettingsReaderFailure, AnOkumaControlNeverReadsTheSectionsRestartRange)
{
    // Three of the four ranges would be refused or unreadable on another control and the last one
    // is fine; all must end alike. The second text is how the trace shows the range, with "500.5"
    // in quotes because it is no whole number.
    for (const auto& [range, shown] : {std::pair{"<min>600</min><max>500</max>", L"600 to 500"},
                                       {"<min>500.5</min><max>600</max>", L"\"500.5\" to 600"},
                                       {"<min>-5</min><max>600</max>", L"-5 to 600"},
                                       {"<min>100</min><max>200</max>", L"100 to 200"}}) {
        SCOPED_TRACE(range);
        win32::clear_debug_output();
        ProbingAppSettings settings;
        ASSERT_TRUE(settings.read_xml(section(post("<controlname>OKUMA OSP</controlname>") +
                                              std::string("<RestartIdRange>") + range + "</RestartIdRange>")));
        EXPECT_EQ(settings.restart_id_min, 0u);
        EXPECT_EQ(settings.restart_id_max, 40000u);
        // Stays empty even for 600 to 500, so an unused range cannot block posting on this
        // control.
        EXPECT_EQ(settings.restart_id_range_refusal, L"");
        const std::wstring trace = win32::debug_output();
        // The comparison starts at this prefix, so whatever was traced before it is left open.
        const std::size_t at = trace.find(L"ProbingAppSettings::read_post_element()");
        // Has to stop the test on failure: substr with npos as its start would throw
        // std::out_of_range.
        ASSERT_NE(at, std::wstring::npos) << trace;
        // The text runs to the end of the output, so this line must also be the last one traced.
        EXPECT_EQ(trace.substr(at),
                  L"ProbingAppSettings::read_post_element() - RestartIdRange " + std::wstring(shown) +
                      L" is not used: the control uses 0 to 40000\n");
    }
}

// A number of the section that is not wholly one is never read as its leading digits: the value
// stays out of use, its entry is kept as its texts stand, and posting names it in a box.
TEST(SettingsReaderFailure, ANumberThatIsNotWhollyANumberIsKeptAsItStandsAndRefusedByName)
{
    // A row holds the children of the settings element, an optional check of the fields, and the
    // one box that posting must show. A nullptr check means that the box alone is enough.
    struct number_case {
        std::string xml;
        std::function<void(const ProbingAppSettings&)> check;
        std::wstring box;
    };
    const std::wstring post = L"The post's ";
    const number_case cases[] = {
        {"<Simulation><MP6140>1.5mm</MP6140></Simulation>",
         [](const ProbingAppSettings& s) {
             // The value stays 0 rather than becoming 1.5; the text is kept beside it. Being
             // optional, that text can tell an empty MP6140, which is refused as "", from a
             // section without one.
             EXPECT_DOUBLE_EQ(s.simulation_value, 0);
             EXPECT_EQ(s.unread_simulation, std::optional<std::wstring>(L"1.5mm"));
         },
         post + L"Simulation MP6140 \"1.5mm\" cannot be used: it is no number"},
        {"<Simulation><MP6140>1,5</MP6140></Simulation>", nullptr,
         post + L"Simulation MP6140 \"1,5\" cannot be used: it is no number"},
        {"<Simulation><MP6140></MP6140></Simulation>", nullptr,
         post + L"Simulation MP6140 \"\" cannot be used: it is no number"},
        {"<VariableRange><min>1700</min><max>17 99</max></VariableRange>",
         [](const ProbingAppSettings& s) {
             // The flag is set although no range was taken, so it must not be read as a promise
             // that the list has entries.
             EXPECT_TRUE(s.has_variable_range);
             EXPECT_TRUE(s.variable_ranges.empty());
         },
         post + L"Variable Range 1700 to \"17 99\" cannot be used: its maximum is no whole number"},
        {"<VariableRange><min>0x10</min></VariableRange>", nullptr,
         post + L"Variable Range \"0x10\" to 2147483647 cannot be used: its minimum is no whole number"},
        // Whole ranges the variables can never come from: kept as they stand, not taken the other way.
        {"<VariableRange><min>700</min><max>600</max></VariableRange>",
         [](const ProbingAppSettings& s) { EXPECT_EQ(s.variable_ranges, (std::vector<variable_range>{{700, 600}})); },
         post + L"Variable Range 700 to 600 cannot be used: its maximum lies below its minimum"},
        {"<VariableRange><min> -5</min><max>+7 </max></VariableRange>", nullptr,
         post + L"Variable Range -5 to 7 cannot be used: its minimum lies below 0"},
        {"<ToolCalibration><Tool><ToolNumber>5abc</ToolNumber><Calibration>3</Calibration></Tool></ToolCalibration>",
         [](const ProbingAppSettings& s) { EXPECT_TRUE(s.tool_calibrations.empty()); },
         post + L"Tool Calibration \"5abc\" to 3 cannot be used: its tool number is no whole number"},
        {"<ToolCalibration><Tool><ToolNumber>5</ToolNumber><Calibration>3.5</Calibration></Tool></ToolCalibration>",
         nullptr, post + L"Tool Calibration 5 to \"3.5\" cannot be used: its calibration is no whole number"},
        {"<AxisCombination><Combination><Name>Main spindle</Name><WorkOffset>54.1</WorkOffset></Combination>"
         "</AxisCombination>",
         [](const ProbingAppSettings& s) {
             // An unreadable offset keeps the combination out of the map, so a lookup by name will
             // not find "Main spindle"; its name and text survive in the unread list for the box.
             EXPECT_TRUE(s.axis_combinations.empty());
             EXPECT_EQ(s.unread_axis_combinations,
                       (std::vector<ProbingAppSettings::unread_pair>{{L"Main spindle", L"54.1"}}));
         },
         post + L"Axis Combination \"Main spindle\" to \"54.1\" cannot be used: its work offset is no whole number"},
        {"<AxisCombination><Combination><Name>C</Name><WorkOffset>5 4</WorkOffset></Combination></AxisCombination>",
         nullptr, post + L"Axis Combination \"C\" to \"5 4\" cannot be used: its work offset is no whole number"},
    };
    for (const number_case& c : cases) {
        SCOPED_TRACE(c.xml);
        ProbingAppSettings settings;
        // The extra element follows the bad number on purpose. The flag starts out true, so
        // finding it false proves that reading went on past the bad entry.
        ASSERT_TRUE(settings.read_xml(section(c.xml + "<usedeviationdataformat>no</usedeviationdataformat>")));
        EXPECT_FALSE(settings.use_deviation_data_format) << "read on after it";
        // Rows may leave the check empty, and calling an empty std::function would throw.
        if (c.check)
            c.check(settings);
        // With all three flags set, every kind of entry is reported, so the comparison also proves
        // that nothing else is refused. The reversed range 700 to 600 sits in the normal list and
        // is refused all the same. Numbers that could be read are printed afresh: " -5" and "+7 "
        // appear as -5 and 7.
        EXPECT_EQ(settings.posting_refusals({true, true, true}), std::vector<std::wstring>{c.box});
    }
    // Wholly numbers, blanks around them allowed, are taken and refuse nothing.
    ProbingAppSettings settings;
    // The counterpart to the rows above: outer blanks, a plus sign and an exponent are all part of
    // a valid number, so " 1.5e1 " is 15 and "+7 " is 7.
    ASSERT_TRUE(settings.read_xml(section(
        "<Simulation><MP6140> 1.5e1 </MP6140></Simulation><VariableRange><min> 5</min><max>+7 </max></VariableRange>"
        "<ToolCalibration><Tool><ToolNumber>5</ToolNumber><Calibration> 3 </Calibration></Tool></ToolCalibration>"
        "<AxisCombination><Combination><Name>C</Name><WorkOffset>54</WorkOffset></Combination></AxisCombination>")));
    EXPECT_DOUBLE_EQ(settings.simulation_value, 15);
    EXPECT_EQ(settings.variable_ranges, (std::vector<variable_range>{{5, 7}}));
    EXPECT_EQ(settings.tool_calibrations, (std::map<std::int32_t, std::int32_t>{{5, 3}}));
    EXPECT_EQ(settings.axis_combinations, (std::map<std::wstring, std::int32_t>{{L"C", 54}}));
    EXPECT_EQ(settings.posting_refusals({true, true, true}), std::vector<std::wstring>{});
}

// A whole number written with a point and only zeros after it is that number in every number
// element of the section; the restart range's bounds too.
TEST(SettingsReaderFailure, AWholeNumberWrittenWithAPointIsThatNumber)
{
    // Only zeros may follow the point: "54.0" is 54 here, whereas "54.1" is refused in the test
    // before. "9999." with nothing after the point counts as whole too.
    ProbingAppSettings settings;
    ASSERT_TRUE(settings.read_xml(section(
        "<RestartIdRange><min>9000.0</min><max>9999.</max></RestartIdRange>"
        "<Simulation><MP6140>2.0</MP6140></Simulation><VariableRange><min>600.0</min><max>699.00</max></VariableRange>"
        "<ToolCalibration><Tool><ToolNumber>5.0</ToolNumber><Calibration>1.0</Calibration></Tool></ToolCalibration>"
        "<AxisCombination><Combination><Name>C</Name><WorkOffset> 54.0 </WorkOffset></Combination></AxisCombination>")));
    EXPECT_EQ(settings.restart_id_min, 9000u);
    EXPECT_EQ(settings.restart_id_max, 9999u);
    EXPECT_DOUBLE_EQ(settings.simulation_value, 2);
    EXPECT_EQ(settings.variable_ranges, (std::vector<variable_range>{{600, 699}}));
    EXPECT_EQ(settings.tool_calibrations, (std::map<std::int32_t, std::int32_t>{{5, 1}}));
    EXPECT_EQ(settings.axis_combinations, (std::map<std::wstring, std::int32_t>{{L"C", 54}}));
    EXPECT_EQ(settings.posting_refusals({true, true, true}), std::vector<std::wstring>{});
}

// Posting is refused only for an unread entry it reads: the simulation on a Heidenhain control,
// the variable ranges where the controller takes them, tool calibrations and axis combinations
// on a mill-turn machine.
TEST(SettingsReaderFailure, OnlyAnUnreadEntryThePostingReadsRefusesIt)
{
    // One document with an unreadable entry of each of the four kinds, so the flags alone decide
    // which boxes appear.
    ProbingAppSettings settings;
    ASSERT_TRUE(settings.read_xml(section(
        "<Simulation><MP6140>1.5mm</MP6140></Simulation><VariableRange><min>600</min><max>6 99</max></VariableRange>"
        "<ToolCalibration><Tool><ToolNumber>5</ToolNumber><Calibration>1.5</Calibration></Tool></ToolCalibration>"
        "<AxisCombination><Combination><Name>C</Name><WorkOffset>54abc</WorkOffset></Combination></AxisCombination>")));
    const std::wstring simulation = L"The post's Simulation MP6140 \"1.5mm\" cannot be used: it is no number";
    const std::wstring range = L"The post's Variable Range 600 to \"6 99\" cannot be used: its maximum is no whole number";
    const std::wstring tool = L"The post's Tool Calibration 5 to \"1.5\" cannot be used: its calibration is no whole number";
    const std::wstring combination =
        L"The post's Axis Combination \"C\" to \"54abc\" cannot be used: its work offset is no whole number";
    using boxes = std::vector<std::wstring>;
    // With no flag set nothing is refused, though four entries are unreadable.
    EXPECT_EQ(settings.posting_refusals({}), boxes{});
    // The flags stand for the simulation, the variable ranges and the mill-turn tables, in that
    // order.
    EXPECT_EQ(settings.posting_refusals({true, false, false}), boxes{simulation});
    EXPECT_EQ(settings.posting_refusals({false, true, false}), boxes{range});
    // The third flag covers two tables, tool calibrations before axis combinations. The
    // parentheses around the list are needed because the preprocessor would otherwise split the
    // macro's arguments at the comma between the braces.
    EXPECT_EQ(settings.posting_refusals({false, false, true}), (boxes{tool, combination}));
    // The boxes come in a fixed order, which this comparison holds in place.
    EXPECT_EQ(settings.posting_refusals({true, true, true}), (boxes{simulation, range, tool, combination}));
}

TEST(SettingsReaderFailure, AControlLanguageThatIsNoLanguageKeepsEnglishAndSaysSo)
{
    // None of these is taken, not even in part: "de/../../etc" does not pass as "de". "EN" shows
    // that a code must have its proper case, and "de-DEU" that a region of three letters does not
    // fit the form in which "pt-BR" is accepted. An empty element is treated as a wrong word, not
    // as one left out.
    for (const char* word : {"../../x", "Klingon", "de/../../etc", "EN", "de-DEU", ""}) {
        SCOPED_TRACE(word);
        win32::clear_debug_output();
        ProbingAppSettings settings;
        // An unknown language does not fail the read; only the value falls back.
        ASSERT_TRUE(settings.read_xml(section(post(std::string("<ControlLanguage>") + word + "</ControlLanguage>"))));
        EXPECT_EQ(settings.post.control_language, L"en");
        // The word is quoted as written, so an empty one shows as two quotes side by side.
        EXPECT_EQ(win32::debug_output(), L"ProbingAppSettings::read_post_element() - ControlLanguage '" +
                                             utility::to_wstring(word, CP_UTF8) + L"' is no language, English kept\n");
    }
}

TEST(SettingsReaderFailure, AVersionThatIsNotANumberReadsAsOutdated)
{
    // "nan" and "inf" are forms that C's number parsing would accept, and 1e400 is too large for a
    // double; all give 0. "2.1abc" is not cut to 2.1, but blanks around a number are allowed. A
    // NaN getting through would fail the comparison, as it equals nothing.
    const std::pair<const char*, double> cases[] = {{"nan", 0}, {"2.1abc", 0}, {"inf", 0}, {"", 0}, {"abc", 0},
                                                    {" 2.1 ", 2.1}, {"2.5", 2.5}, {"1e400", 0}};
    for (const auto& [text, version] : cases) {
        ProbingAppSettings settings;
        // The result of the read is left unchecked, since only the version matters here.
        settings.read_xml(std::string("<torvane_probing version=\"") + text + "\"><settings/></torvane_probing>");
        EXPECT_DOUBLE_EQ(settings.version, version) << text;
    }
}

TEST(SettingsReaderFailure, NotXmlNoRootOrNoSettingsIsFalse)
{
    // In turn: elements left open, a root with an unknown name, a known root without settings, and
    // an empty text.
    for (const char* xml : {"<torvane_probing><settings>", "<probing><settings/></probing>",
                            "<torvane_probing version=\"2.1\"><post/></torvane_probing>", ""}) {
        ProbingAppSettings settings;
        EXPECT_FALSE(settings.read_xml(xml)) << xml;
    }
    ProbingAppSettings settings;
    // The three bytes are the UTF-8 byte order mark, which must not keep the root from being
    // found. The read fails because there are no settings, but it does not undo what it has
    // already stored.
    EXPECT_FALSE(settings.read_xml("\xEF\xBB\xBF<torvane_probing version=\"3\"/>"));
    EXPECT_DOUBLE_EQ(settings.version, 3);  // read before the settings are missed
    // The same object is read again after the failed read and succeeds, so a failure leaves
    // nothing behind that blocks the next read.
    EXPECT_TRUE(settings.read_xml("\xEF\xBB\xBF<torvane_probing><settings/></torvane_probing>"));
}

}  // namespace settings_reader_test
