/*
 * Drives the writing of a post's probing section back to disk through
 * ProbingAppSettings::write_to_post and write_custom_logs_to_post. A typical test puts a post down
 * with use_post, reads it with loaded(), changes the record, writes, and then compares the post's
 * bytes, the backups under the shared folder, the recorded message boxes and a second read. Custom
 * outputs take another path: the write takes them from the application's working list, so
 * acquire_application has to run before probing_app() is used. The boxes, the trace output, the
 * local time, probing::write_post_file and backup_limit are shared by the whole process, so tests
 * clear or restore what they changed. The failure rows at the end run one test body over many ways
 * a write can break off.
 */
#include "app/settings.h"
#include "post_fixture.h"
#include "probing/post/section_replacement.h"
#include "support/child_check.h"
#include "support/read_only_refusal.h"
#include "support/file_size_limit.h"
#include "support/whole_file_temporaries.h"

#include <torvane/machine_groups.h>

#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace section_writer_test {

namespace fs = std::filesystem;

// Sets the post's and `file`'s last-write times `after_post` apart around a fixed moment: their
// order holds on any day, and under a clock that shifts every time read back alike.
void stamp_after_post(const fs::path& post, const fs::path& file, std::chrono::seconds after_post)
{
    // The file clock's epoch is left to the library, so the fixed day is given as system time and
    // converted instead of being counted in file clock units.
    const fs::file_time_type moment = std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::December / 17 / 2026}});
    fs::last_write_time(post, moment);
    // The offset is signed: -10 seconds makes the file older than the post, so a dated backup
    // counts as out of date, and +10 makes it newer, so the backup is kept. It works on a folder
    // too, which two failure rows use.
    fs::last_write_time(file, moment + after_post);
}

// The text of the box for a write that breaks off after the post was read and its section found. A
// post that cannot be read and a post without a section have boxes with other texts.
const std::wstring not_written = L"The probing section could not be written to the post processor file";

// The second line ends in a bare LF while the others end in CR LF, and the byte E9 alone is not
// valid UTF-8. A write that evened out the line endings or re-encoded the text outside the section
// would therefore change these bytes and fail the comparisons.
const std::string original_post = "%\r\n"
                                  "O1000 (caf\xE9)\n"
                                  "#<torvane_probing version=\"2.1\">\r\n"
                                  "#<settings>\r\n"
                                  "#<post><controlname>fanuc</controlname><ToolNameQs330>yes</ToolNameQs330></post>\r\n"
                                  "#</settings>\r\n"
                                  "#</torvane_probing>\r\n"
                                  "M30\r\n";

// Puts a fresh post down before each test and knows the paths the writer uses beside the post and
// under the shared folder. The pointer write_post_file is saved when the fixture is constructed,
// before a test can replace it.
class SectionWriter : public PostFixture {
protected:
    void SetUp() override
    {
        PostFixture::SetUp();
        post = use_post(original_post);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an ASSERT ended the test early, so a replaced writer
        // does not reach the next test.
        probing::write_post_file = saved_writer;
        PostFixture::TearDown();
    }

    // Reads the post as it stands on disk now, so a call after a write checks the round trip. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value; after a
    // failed read the caller still gets the record.
    ProbingAppSettings loaded()
    {
        ProbingAppSettings settings;
        EXPECT_TRUE(settings.load_from_post());
        return settings;
    }

    // "machine" is the post's file name without its extension. "2026" is a fixed part of the path
    // and does not follow the clock, unlike the date in the backup's name.
    fs::path backups() const { return shared_folder() / "backups" / "machine" / "2026"; }
    // The date is day, month and year with leading zeros: December 17, 2026 gives
    // machine_backup_17_12_2026.txt.
    fs::path dated(const char* date) const { return backups() / ("machine_backup_" + std::string(date) + ".txt"); }
    // One fixed name beside the post, which is why a test can put something in its place
    // beforehand. The whole-file writer's own temporaries are looked for separately, by
    // post_temporaries().
    fs::path temporary() const { return folder / "machine.pst-temporary"; }
    // The whole-file writer's temporaries of the post left in its folder.
    std::vector<std::string> post_temporaries() const { return torvane_test::whole_file_temporaries(post); }
    // True when exactly one box of `text` was shown, as expect_one_box checks it.
    static bool one_box(const std::wstring& text)
    {
        // Returns a bool instead of asserting because it runs in child processes, where the
        // verdict travels back as bits of the exit code. The size is tested first, so the list is
        // not indexed when no box was shown.
        return win32::message_boxes().size() == 1 && win32::message_boxes()[0].text == text &&
               win32::message_boxes()[0].caption == L"Torvane Probing" && win32::message_boxes()[0].main_window_enabled;
    }

    void expect_one_box(const std::wstring& text)
    {
        // ASSERT leaves this helper, not the calling test; it is needed so that the lines below do
        // not index an empty list.
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text, text);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_OK));
        EXPECT_TRUE(win32::message_boxes()[0].main_window_enabled);
    }

    fs::path post;
    probing::post_file_writer saved_writer = probing::write_post_file;
};

TEST_F(SectionWriter, RewritesOnlyTheSectionAsTabIndentedCommentLines)
{
    // One changed format is enough to have the whole OutputFormat element written, the four other
    // formats with the values the record holds. The tabs after the # are the element's depth below
    // the root: settings has one, post two, controlname three.
    ProbingAppSettings settings = loaded();
    settings.formats.real = L"+0.3";
    ASSERT_TRUE(settings.write_to_post());
    // The line outside the section keeps its LF; the section's lines end as its start line. Only
    // the changed element is written: the control name and the switch the record holds as the
    // post does stay as the post has them.
    EXPECT_EQ(read_file(post), "%\r\n"
                               "O1000 (caf\xE9)\n"
                               "#<torvane_probing version=\"2.1\">\r\n"
                               "#\t<settings>\r\n"
                               "#\t\t<post>\r\n"
                               "#\t\t\t<controlname>fanuc</controlname>\r\n"
                               "#\t\t\t<ToolNameQs330>yes</ToolNameQs330>\r\n"
                               "#\t\t</post>\r\n"
                               "#\t\t<OutputFormat>\r\n"
                               "#\t\t\t<Integer>+1.0</Integer>\r\n"
                               "#\t\t\t<Real>+0.3</Real>\r\n"
                               "#\t\t\t<Coord>+0.4</Coord>\r\n"
                               "#\t\t\t<Angle>+0.4</Angle>\r\n"
                               "#\t\t\t<Vector>+0.8</Vector>\r\n"
                               "#\t\t</OutputFormat>\r\n"
                               "#\t</settings>\r\n"
                               "#</torvane_probing>\r\n"
                               "M30\r\n");
    // The temporary file must not outlive a write that succeeds.
    EXPECT_FALSE(fs::exists(temporary()));
    // The first write makes two copies, the untouched one and the dated one, and both hold the
    // post as it was before that write.
    EXPECT_EQ(read_file(backups() / "machine_original.txt"), original_post);
    EXPECT_EQ(read_file(dated("17_12_2026")), original_post);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(SectionWriter, SetFlagsWriteTheirElementsAndAWriteReadsBack)
{
    // Fills many fields in one go, writes once, checks the exact spelling of a few elements in the
    // post and compares the rest after a second read.
    ProbingAppSettings settings = loaded();
    settings.post.control_sub_name = L"Lathe";
    settings.post.machine_type = L"VMC";
    settings.post.control_version = L"31i";
    settings.post.control_language = L"de";
    settings.post.tool_call_type = 2;
    settings.post.use_plane_relative = true;
    settings.post.use_label_numbers = true;
    settings.post.dprint_on_probe_commands = true;
    settings.post.pre_position = 1;
    settings.post.tooltip_center = 1;
    // A value counts as given only with its flag raised. With the flag clear the post's own
    // element stays, as ToolcallType does in AChangedElementReplacesEverySpellingTheReaderReads.
    for (bool* flag : {&settings.post.has_tool_call_type, &settings.post.has_use_plane_relative,
                       &settings.post.has_use_label_numbers, &settings.post.has_dprint_on_probe_commands,
                       &settings.post.has_tooltip_center, &settings.post.has_simulation, &settings.post.has_pre_position})
        *flag = true;
    settings.simulation_value = 2;
    settings.formats.real = L"+0.3";
    settings.has_restart_id_range = true;
    settings.restart_id_min = 500;
    settings.restart_id_max = 900;
    settings.has_variable_range = true;
    // The ranges cover the largest 32-bit signed number and a negative one. They must come back in
    // this order, since the third is checked by its index.
    settings.variable_ranges = {{100, 199}, {0, 2147483647}, {-5, 5}};
    settings.use_deviation_data_format = false;
    settings.has_probe_on = true;
    // The & and the < and > have to be escaped in the XML; the comparison after the second read
    // shows that they come back as plain characters.
    settings.probe_on = {L"M19", L"G65 P9832 & <x>"};
    settings.has_probe_off = true;
    settings.probe_off = {L"M29"};
    settings.custom_extensions = {L"renishaw", L"blum"};
    // The calibrations are a map sorted by tool number, so tool 3 comes before tool 12 whichever
    // is listed first here.
    settings.tool_calibrations = {{12, 2}, {3, 1}};
    settings.axis_combinations = {{L"B90", 55}, {L"A0C0", 54}};
    ASSERT_TRUE(settings.write_to_post());
    const std::string text = read_file(post);
    // The record holds codes where the post holds words: language de becomes Deutsch, tool call
    // type 2 becomes numberasname, pre-position 1 becomes rapid/rapid. The simulation value 2 is
    // written with a trailing point, as "2.".
    for (const char* line : {"#\t\t<Simulation>\r\n#\t\t\t<MP6140>2.</MP6140>\r\n#\t\t</Simulation>\r\n",
                             "#\t\t\t<ControlLanguage>Deutsch</ControlLanguage>\r\n"
                             "#\t\t\t<ToolCallType>numberasname</ToolCallType>\r\n",
                             "#\t\t\t<PrePosition>rapid/rapid</PrePosition>\r\n",
                             "#\t\t\t<Tool>\r\n#\t\t\t\t<ToolNumber>3</ToolNumber>\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The post said how tools are called through ToolNameQs330. With the tool call type set, that
    // older switch must go, or the post would hold two answers to one question.
    EXPECT_EQ(text.find("ToolNameQs330"), std::string::npos);
    EXPECT_EQ(text.find("MacroVersion"), std::string::npos);

    const ProbingAppSettings back = loaded();
    EXPECT_EQ(back.post.control_name, L"fanuc");
    // The sub control name Lathe is checked through the question other code asks of it, not by its
    // text.
    EXPECT_TRUE(back.is_lathe_sub_control());
    EXPECT_EQ(back.post.machine_type, L"VMC");
    EXPECT_EQ(back.post.control_version, L"31i");
    EXPECT_EQ(back.post.control_language, L"de");
    EXPECT_EQ(back.post.tool_call_type, 2u);
    EXPECT_TRUE(back.post.use_plane_relative && back.post.use_label_numbers && back.post.dprint_on_probe_commands);
    EXPECT_EQ(back.post.pre_position, 1u);
    EXPECT_EQ(back.post.tooltip_center.to_int(), 1);
    EXPECT_DOUBLE_EQ(back.simulation_value, 2);
    EXPECT_EQ(back.formats.real, L"+0.3");
    EXPECT_EQ(back.restart_id_min, 500u);
    EXPECT_EQ(back.restart_id_max, 900u);
    ASSERT_EQ(back.variable_ranges.size(), 3u);
    EXPECT_EQ(back.variable_ranges[2].min, -5);
    EXPECT_EQ(back.variable_ranges[2].max, 5);
    EXPECT_FALSE(back.use_deviation_data_format);
    EXPECT_EQ(back.probe_on, settings.probe_on);
    EXPECT_EQ(back.probe_off, settings.probe_off);
    EXPECT_EQ(back.custom_extensions, settings.custom_extensions);
    EXPECT_EQ(back.tool_calibrations, settings.tool_calibrations);
    EXPECT_EQ(back.axis_combinations, settings.axis_combinations);

    // A second write replaces every element instead of adding to it.
    ProbingAppSettings again = back;
    again.variable_ranges = settings.variable_ranges;
    ASSERT_TRUE(again.write_to_post());
    // A write that added to the list would leave six ranges here.
    EXPECT_EQ(loaded().variable_ranges.size(), 3u);
}

// Entries whose numbers are not wholly numbers go back as their texts stand, and an MP6140 that
// is no number stays while no value is given for it: a write loses nothing and reads back the
// same refusals.
TEST_F(SectionWriter, EntriesWithNumbersThatAreNoNumbersAreWrittenBackAsTheyStand)
{
    // Four values here are not whole numbers: 1.5mm, 1x99, 5abc and 54.1. Tool 7 stands among them
    // as an entry that reads normally.
    use_post("#<torvane_probing version=\"2.1\"><settings><post><controlname>fanuc</controlname></post>"
             "<Simulation><MP6140>1.5mm</MP6140></Simulation>"
             "<VariableRange><min>100</min><max>1x99</max></VariableRange>"
             "<ToolCalibration><Tool><ToolNumber>5abc</ToolNumber><Calibration>3</Calibration></Tool>"
             "<Tool><ToolNumber>7</ToolNumber><Calibration>2</Calibration></Tool></ToolCalibration>"
             "<AxisCombination><Combination><Name>Main</Name><WorkOffset>54.1</WorkOffset></Combination>"
             "</AxisCombination></settings></torvane_probing>\n");
    const ProbingAppSettings settings = loaded();
    // One refusal for each of the four bad values. The three flags are the same in each call here,
    // so the lists of refusals can be compared before and after the write.
    ASSERT_EQ(settings.posting_refusals({true, true, true}).size(), 4u);
    // One entry more in each list: the lists are written again.
    ProbingAppSettings changed = settings;
    // Without a change the lists would equal the post's and keep their elements there, and the
    // kept texts would not pass through the writer at all.
    changed.tool_calibrations[9] = 4;
    changed.variable_ranges.push_back({1, 2});
    changed.axis_combinations[L"Second"] = 55;
    ASSERT_TRUE(changed.write_to_post());
    const std::string text = read_file(post);
    // The searched texts have bare LF endings because the start line of this post ends in LF, and
    // the new lines of the section follow that line.
    for (const char* line : {"<MP6140>1.5mm</MP6140>", "<min>100</min>\n#\t\t\t<max>1x99</max>",
                             "<ToolNumber>5abc</ToolNumber>\n#\t\t\t\t<Calibration>3</Calibration>",
                             "<ToolNumber>7</ToolNumber>", "<Name>Main</Name>\n#\t\t\t\t<WorkOffset>54.1</WorkOffset>"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    const ProbingAppSettings back = loaded();
    EXPECT_EQ(back.posting_refusals({true, true, true}), settings.posting_refusals({true, true, true}));
    // Tool 5abc must not turn up as tool 5, which reading just the leading digits would give. The
    // map holds tool 7 from the post and tool 9 from the change.
    EXPECT_EQ(back.tool_calibrations, (std::map<std::int32_t, std::int32_t>{{7, 2}, {9, 4}}));
}

// Each member of a tool calibration and an axis combination's work offset left out, empty,
// negative, no number or a number with blanks: read, rewritten beside a new entry and read again,
// every entry stands as it was read, in the map or kept as its texts stand; none is lost.
TEST_F(SectionWriter, EveryMillTurnEntryReadSurvivesARewrite)
{
    // A null text leaves the element out altogether, while an empty text gives an element with
    // nothing in it; the two are different inputs for the reader.
    const auto member = [](const char* name, const char* text) {
        return text ? "<" + std::string(name) + ">" + text + "</" + name + ">" : std::string();
    };
    // Seven texts in three places make 21 posts. -2147483648 is the smallest 32-bit signed number,
    // and " 7 " is a number only once its blanks are dropped.
    for (const char* text : {static_cast<const char*>(nullptr), "", "-1", "-2147483648", "x", "54.1", " 7 "}) {
        const std::string shown = text ? text : "(left out)";
        for (int which = 0; which < 3; ++which) {
            SCOPED_TRACE(shown + " " + std::to_string(which));
            // The text under test takes the place of the tool number for 0, of the calibration for
            // 1 and of the work offset for 2. The other member of the entry is well formed, so
            // whatever happens comes from the one text.
            const std::string entry =
                which == 0   ? "<ToolCalibration><Tool>" + member("ToolNumber", text) + member("Calibration", "3") +
                                 "</Tool></ToolCalibration>"
                : which == 1 ? "<ToolCalibration><Tool>" + member("ToolNumber", "5") + member("Calibration", text) +
                                 "</Tool></ToolCalibration>"
                             : "<AxisCombination><Combination>" + member("Name", "Main") + member("WorkOffset", text) +
                                 "</Combination></AxisCombination>";
            use_post("#<torvane_probing version=\"2.1\"><settings><post><controlname>fanuc</controlname></post>" + entry +
                     "</settings></torvane_probing>\n");
            const ProbingAppSettings settings = loaded();
            // The sum over the four lists is one, so the entry landed in exactly one of them,
            // either read as numbers or kept as its texts. The test does not settle which, so it
            // holds for good and bad texts alike.
            EXPECT_EQ(settings.tool_calibrations.size() + settings.unread_tool_calibrations.size() +
                          settings.axis_combinations.size() + settings.unread_axis_combinations.size(),
                      1u);
            ProbingAppSettings changed = settings;
            // The new keys, 9 and Second, do not occur in any entry built above, so they cannot
            // overwrite the one under test.
            changed.tool_calibrations[9] = 4;
            changed.axis_combinations[L"Second"] = 55;
            ASSERT_TRUE(changed.write_to_post());
            ProbingAppSettings back = loaded();
            // Takes the two additions out again, so that what is left can be compared directly
            // with the first read.
            back.tool_calibrations.erase(9);
            back.axis_combinations.erase(L"Second");
            EXPECT_EQ(back.tool_calibrations, settings.tool_calibrations);
            EXPECT_EQ(back.unread_tool_calibrations, settings.unread_tool_calibrations);
            EXPECT_EQ(back.axis_combinations, settings.axis_combinations);
            EXPECT_EQ(back.unread_axis_combinations, settings.unread_axis_combinations);
            EXPECT_EQ(back.posting_refusals({true, true, true}), settings.posting_refusals({true, true, true}));
        }
    }
}

// A changed element replaces every spelling of it the reader reads; an element the record
// holds as the post does keeps its own spelling.
TEST_F(SectionWriter, AChangedElementReplacesEverySpellingTheReaderReads)
{
    // The section has the spelling probe_on with an inner output element, and two post elements of
    // which the second holds the tool call type.
    use_post(post_around("#<settings><probe_on><output>OLD</output></probe_on><post/>"
                         "<post><ToolcallType>name</ToolcallType></post></settings>\r\n"));
    ProbingAppSettings settings = loaded();
    EXPECT_EQ(settings.probe_on, std::vector<std::wstring>{L"OLD"});
    settings.probe_on = {L"NEW"};
    ASSERT_TRUE(settings.write_to_post());
    const std::string text = read_file(post);
    // If the old element stayed beside the new ProbeOn, the post would hold both OLD and NEW for
    // one setting.
    EXPECT_EQ(text.find("<probe_on>"), std::string::npos) << text;
    EXPECT_NE(text.find("<ProbeOn>"), std::string::npos);
    // Its set flag is clear: the post's own spelling and value stay, and posting reads them.
    EXPECT_NE(text.find("<ToolcallType>name</ToolcallType>"), std::string::npos);
    // The search is case-sensitive, so the post's own ToolcallType does not match; a hit would
    // mean that a second element had been added.
    EXPECT_EQ(text.find("ToolCallType"), std::string::npos);
    // The word name reads as type 1, just as numberasname goes with type 2 in the test of the set
    // flags.
    EXPECT_EQ(loaded().post.tool_call_type, 1u);
    EXPECT_EQ(loaded().probe_on, std::vector<std::wstring>{L"NEW"});
}

TEST_F(SectionWriter, CharactersOutsideAsciiSurviveAReadAWriteAndARead)
{
    // E4 and 80 are the Windows-1252 bytes of ä and the euro sign. The reader turns them into
    // U+00E4 and U+20AC, and the unchanged name goes back as the same two bytes.
    use_post(post_around("#<settings><post><controlname>Fr\xE4sen \x80</controlname></post></settings>\r\n"));
    ProbingAppSettings settings = loaded();
    EXPECT_EQ(settings.post.control_name, L"Fr\u00E4sen \u20AC");
    // The Greek omega has no byte in Windows-1252, so the writer uses a character reference with
    // the decimal code: hexadecimal 3A9 is 937.
    settings.post.machine_type = L"\u03A9 5-axis";
    ASSERT_TRUE(settings.write_to_post());
    const std::string text = read_file(post);
    EXPECT_NE(text.find("<controlname>Fr\xE4sen \x80</controlname>"), std::string::npos) << text;
    EXPECT_NE(text.find("<MachineType>&#937; 5-axis</MachineType>"), std::string::npos);
    const ProbingAppSettings back = loaded();
    EXPECT_EQ(back.post.control_name, L"Fr\u00E4sen \u20AC");
    EXPECT_EQ(back.post.machine_type, L"\u03A9 5-axis");
}

TEST_F(SectionWriter, CustomOutputsAreWrittenFromTheWorkingList)
{
    // The application object has to exist before probing_app() is dereferenced on the next line.
    ASSERT_TRUE(acquire_application(false));
    ProbingApplication& app = *probing_app();
    // The values are given by position: id, name, cycle ids, categories, strategies, output lines
    // and whether sequence numbers are used. A member inserted into custom_log would shift the
    // values after it.
    app.custom_logs = {
        {L"Diameter", L"Diameter", {}, {L"inspection"}, {L"circle_id", L"circle_od"}, {L"A\r\nB\r\n"}, true},
        {L"Depth", L"Depth check", {L"TCH_400", L"TCH_401"}, {L"datum", L"calibration"},
         {L"select_3_points", L"point_tool_axis", L"custom_geometry"}, {L"X", L"Y\r\n\r\nZ"}, false},
    };
    EXPECT_TRUE(app.settings.write_custom_logs_to_post());
    const std::string text = read_file(post);
    // The single text "A\r\nB\r\n" becomes one Output with a SubString for each line. There is no
    // name attribute since the name equals the id, and the strategies appear under their XML
    // names, circle_id as Circular_ID.
    EXPECT_NE(text.find("#\t<Custom_Log>\r\n"
                        "#\t\t<Log id=\"Diameter\" use_sequence_number=\"yes\" category=\"WorkpieceInspection\" "
                        "toolpathstrategy=\"Circular_ID,Circular_OD\">\r\n"
                        "#\t\t\t<Output>\r\n"
                        "#\t\t\t\t<SubString>A</SubString>\r\n"
                        "#\t\t\t\t<SubString>B</SubString>\r\n"
                        "#\t\t\t</Output>\r\n"
                        "#\t\t</Log>\r\n"),
              std::string::npos)
        << text;
    // Here the name differs from the id, so it is written too. Of the two categories just datum
    // reaches the attribute, and the read below gives back datum alone. Strategies without an XML
    // name stand under their own.
    EXPECT_NE(text.find("<Log id=\"Depth\" use_sequence_number=\"no\" category=\"WorkpieceDatum\" "
                        "toolpathstrategy=\"select_3_points,PointToolAxis,custom_geometry\" name=\"Depth check\" cycle_id=\"TCH_400,TCH_401\">"),
              std::string::npos);

    // A read fills the settings' custom_logs, not the application's list. Emptying the working
    // list leaves the post as the one source of what is read back, and it is also the list that
    // the last write puts down.
    app.custom_logs.clear();
    const ProbingAppSettings back = loaded();
    ASSERT_EQ(back.custom_logs.size(), 2u);
    EXPECT_EQ(back.custom_logs[0].name, L"Diameter");
    // The two SubStrings come back as one entry, since they share an Output.
    EXPECT_EQ(back.custom_logs[0].output_lines, std::vector<std::wstring>{L"A\r\nB\r\n"});
    const probing::custom_log& depth = back.custom_logs[1];
    EXPECT_EQ(depth.name, L"Depth check");
    EXPECT_EQ(depth.cycle_ids, (std::vector<std::wstring>{L"TCH_400", L"TCH_401"}));
    EXPECT_FALSE(depth.use_sequence_number);
    EXPECT_EQ(depth.categories, std::vector<std::wstring>{L"datum"});
    EXPECT_EQ(depth.strategies,
              (std::vector<std::wstring>{L"select_3_points", L"point_tool_axis", L"custom_geometry"}));
    // Each entry keeps its own Output, so two come back. The lines are joined with CR LF and the
    // last gets one too: X returns as "X\r\n", and the blank line between Y and Z is kept.
    EXPECT_EQ(depth.output_lines, (std::vector<std::wstring>{L"X\r\n", L"Y\r\n\r\nZ\r\n"}));

    // A new write replaces the element.
    EXPECT_TRUE(app.settings.write_custom_logs_to_post());
    // The working list is empty by now, so a write that kept or added to the old element would
    // still show the two outputs.
    EXPECT_TRUE(loaded().custom_logs.empty());
}

TEST_F(SectionWriter, AnOutputWithoutANameGetsNoNameAttribute)
{
    // With an empty name the reader falls back on the id, so Flat comes back as the name. Empty
    // categories and strategies are still written, as empty attributes.
    ASSERT_TRUE(acquire_application(false));
    probing_app()->custom_logs = {{L"Flat", L"", {}, {}, {}, {L"A"}, true}};
    EXPECT_TRUE(probing_app()->settings.write_custom_logs_to_post());
    const std::string text = read_file(post);
    EXPECT_NE(text.find("#\t\t<Log id=\"Flat\" use_sequence_number=\"yes\" category=\"\" toolpathstrategy=\"\">\r\n"),
              std::string::npos)
        << text;
    // The search covers the whole post. The controlname element does not disturb it, because its
    // tag has no equals sign after the name.
    EXPECT_EQ(text.find("name="), std::string::npos) << text;
    probing_app()->custom_logs.clear();
    const ProbingAppSettings back = loaded();
    ASSERT_EQ(back.custom_logs.size(), 1u);
    EXPECT_EQ(back.custom_logs[0].name, L"Flat");
}

TEST_F(SectionWriter, StrategiesWithoutAnXmlNameKeepTheirLimit)
{
    ASSERT_TRUE(acquire_application(false));
    ProbingApplication& app = *probing_app();
    // None of these three strategies is translated: they are written under the names the record
    // uses, and must come back in the same order.
    app.custom_logs = {{L"Free", L"Free", {}, {}, {L"custom_geometry", L"undefined", L"select_3_points"}, {L"F"}, true}};
    EXPECT_TRUE(app.settings.write_custom_logs_to_post());
    EXPECT_NE(read_file(post).find("<Log id=\"Free\" use_sequence_number=\"yes\" category=\"\" "
                                   "toolpathstrategy=\"custom_geometry,undefined,select_3_points\">"),
              std::string::npos)
        << read_file(post);
    app.custom_logs.clear();
    const ProbingAppSettings back = loaded();
    ASSERT_EQ(back.custom_logs.size(), 1u);
    EXPECT_EQ(back.custom_logs[0].strategies,
              (std::vector<std::wstring>{L"custom_geometry", L"undefined", L"select_3_points"}));
}

TEST_F(SectionWriter, CustomOutputsWrittenBeforeReadAsBefore)
{
    // A Log without an Output or a use_sequence_number attribute still reads. Names the reader
    // does not know, Bogus and Other, drop out of their lists without losing the known ones beside
    // them. So does Undefined, although the lower-case undefined is kept in the test above, which
    // means that case counts.
    use_post(post_around("#<settings><post><controlname>Fanuc_31i</controlname></post></settings>\r\n"
                         "#<Custom_Log><Log id=\"Old\" category=\"WorkpieceDatum,Bogus\" "
                         "toolpathstrategy=\"Circular_ID,Undefined,Other\"/></Custom_Log>\r\n"));
    const ProbingAppSettings back = loaded();
    ASSERT_EQ(back.custom_logs.size(), 1u);
    EXPECT_EQ(back.custom_logs[0].categories, std::vector<std::wstring>{L"datum"});
    EXPECT_EQ(back.custom_logs[0].strategies, std::vector<std::wstring>{L"circle_id"});
}

TEST_F(SectionWriter, OneUntouchedCopyAndOneDatedBackupADay)
{
    // Each write first decides what to do with the day's backup and then changes the post, so a
    // backup holds the result of an earlier write, not of the one that made it.
    ProbingAppSettings settings = loaded();
    settings.post.machine_type = L"first";
    ASSERT_TRUE(settings.write_to_post());
    const std::string after_first = read_file(post);
    // Makes the backup ten seconds older than the post, so the second write replaces it. Without
    // set times both files could carry nearly the same time, and the outcome would hang on the
    // clock's resolution.
    stamp_after_post(post, dated("17_12_2026"), -std::chrono::seconds(10));
    settings.post.machine_type = L"second";
    ASSERT_TRUE(settings.write_to_post());
    EXPECT_EQ(read_file(dated("17_12_2026")), after_first);  // the post was newer
    const std::string after_second = read_file(post);

    // A backup newer than the post is kept.
    stamp_after_post(post, dated("17_12_2026"), std::chrono::seconds(10));
    settings.post.machine_type = L"third";
    // The post now holds "second", but the backup is newer and still holds "first", so it is left
    // as it is.
    ASSERT_TRUE(settings.write_to_post());
    EXPECT_EQ(read_file(dated("17_12_2026")), after_first);

    // The members of SYSTEMTIME are year, month, day of the week and day: this is Friday, December
    // 18, 2026.
    win32::set_local_time(SYSTEMTIME{2026, 12, 5, 18, 8, 0, 0, 0});
    settings.post.machine_type = L"next day";
    ASSERT_TRUE(settings.write_to_post());
    // The new day has no backup yet, so one is made from the post as the last write left it, with
    // "third".
    EXPECT_NE(read_file(dated("18_12_2026")).find("<MachineType>third</MachineType>"), std::string::npos);
    EXPECT_EQ(read_file(backups() / "machine_original.txt"), original_post);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(backups()))
        ++files;
    // The untouched copy and the backups of the 17th and the 18th.
    EXPECT_EQ(files, 3u);
    // Were the two posts equal, the check that the backup still equals the first could not tell a
    // kept backup from a replaced one.
    EXPECT_NE(after_second, after_first);
}

// The backup folder keeps its fixed name in every year; only the dated backup takes the day.
TEST_F(SectionWriter, TheBackupFolderKeepsItsNameInAnyYear)
{
    // The days include a February 29 and January 19, 2038 at 03:14:08, one second past what a
    // signed 32-bit count of seconds since 1970 can hold. The third member is the day of the week.
    const struct {
        SYSTEMTIME day;
        const char* date;
    } days[] = {
        {{2027, 1, 5, 1, 0, 0, 30, 0}, "01_01_2027"},
        {{2028, 2, 2, 29, 12, 0, 0, 0}, "29_02_2028"},
        {{2030, 12, 2, 31, 23, 59, 50, 0}, "31_12_2030"},
        {{2038, 1, 2, 19, 3, 14, 8, 0}, "19_01_2038"},
    };
    ProbingAppSettings settings = loaded();
    for (const auto& day : days) {
        win32::set_local_time(day.day);
        // Each write leaves its own date in the post, so a backup shows which write it was taken
        // after. Copying char by char into a wide string is enough for digits and underscores.
        settings.post.machine_type = std::wstring(day.date, day.date + std::strlen(day.date));
        ASSERT_TRUE(settings.write_to_post()) << day.date;
        EXPECT_TRUE(fs::is_regular_file(dated(day.date))) << day.date;
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(shared_folder() / "backups" / "machine"))
        names.insert(entry.path().filename().string());
    // Five years of clock times, or even four writes, must not add a second folder beside this
    // one.
    EXPECT_EQ(names, std::set<std::string>{"2026"});
    names.clear();
    for (const auto& entry : fs::directory_iterator(backups()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"machine_backup_01_01_2027.txt", "machine_backup_19_01_2038.txt",
                                            "machine_backup_29_02_2028.txt", "machine_backup_31_12_2030.txt",
                                            "machine_original.txt"}));
    // The 2038 backup was taken before the 2038 write, so it holds what the 2030 write left in the
    // post.
    EXPECT_NE(read_file(dated("19_01_2038")).find("<MachineType>31_12_2030</MachineType>"), std::string::npos);
}

// Having no place for backups does not stop the write, and the trace output tells of it. A place
// that exists but cannot take the backup is another matter: the failure rows show that such a
// write is refused.
TEST_F(SectionWriter, WithoutASharedDirectoryThePostIsWrittenWithoutBackups)
{
    win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"SharedDirectory", L"");
    ProbingAppSettings settings = loaded();
    settings.post.machine_type = L"VMC";
    ASSERT_TRUE(settings.write_to_post());
    EXPECT_NE(read_file(post).find("#\t<settings>\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(shared_folder() / "backups"));
    EXPECT_NE(win32::debug_output().find(L"No shared directory: the post is written without backups\n"),
              std::wstring::npos);
}

// Anything but a regular file under the temporary's name (planted by anyone who may write the
// posts folder) refuses the write: a link is not followed, a FIFO not waited on. A stale
// temporary file is replaced.
TEST_F(SectionWriter, ALinkOrAFifoUnderTheTemporaryNameRefusesTheWrite)
{
    // The first link points here. Had the writer opened the temporary through the link, this
    // file's text would have changed.
    const fs::path victim = folder / "victim.txt";
    const struct {
        const char* name;
        std::function<void()> plant;
        fs::file_type left;  // what stays under the temporary's name
    } cases[] = {
        {"a link to a file the user may write", [&] { fs::create_symlink(victim, temporary()); },
         fs::file_type::symlink},
        {"a dangling link", [&] { fs::create_symlink(folder / "nowhere", temporary()); }, fs::file_type::symlink},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(temporary().c_str(), 0666), 0); }, fs::file_type::fifo},
        {"a stale temporary", [&] { std::ofstream(temporary(), std::ios::binary) << "stale"; },
         fs::file_type::not_found},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case does change the post, so each case starts from the same bytes again.
        std::ofstream(post, std::ios::binary | std::ios::trunc) << original_post;
        std::ofstream(victim, std::ios::binary | std::ios::trunc) << "victim";
        c.plant();
        // The type expected to remain also tells the outcome: a stale file is the one thing the
        // writer may replace, and after a successful write nothing is left under the name.
        const bool refused = c.left != fs::file_type::not_found;
        // In a child: a write that waits on the FIFO is killed instead of hanging the suite.
        const int result = torvane_test::check_in_child(
            [&] {
                // The child has its own copy of the recorded boxes, so they are cleared and judged
                // inside it; the parent sees the files and the exit code.
                win32::clear_message_boxes();
                ProbingAppSettings settings = loaded();
                settings.post.machine_type = L"changed";
                const bool written = settings.write_to_post();
                const bool box = refused ? one_box(not_written) : win32::message_boxes().empty();
                // Two independent bits, so 3 means that both the result and the box were wrong.
                return (written == !refused ? 0 : 1) | (box ? 0 : 2);
            },
            false);
        EXPECT_EQ(result, 0) << "1: the result, 2: the box, " << torvane_test::child_did_not_end << ": it waited";
        EXPECT_EQ(read_file(victim), "victim");
        // The second link points to a name that does not exist; writing through it would have
        // created the file.
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        // symlink_status looks at the link itself, where status would report on the link's target.
        EXPECT_EQ(fs::symlink_status(temporary()).type(), c.left);
        if (refused) {
            EXPECT_EQ(read_file(post), original_post);
        } else {
            EXPECT_NE(read_file(post).find("#\t\t\t<MachineType>changed</MachineType>\r\n"), std::string::npos);
        }
        EXPECT_TRUE(post_temporaries().empty());
        // create_symlink and mkfifo fail when the name is already taken, so it is freed for the
        // next case. Removing a link does not touch its target.
        fs::remove(temporary());
    }
}

// A post the user may not write (read-only, in a folder the user may write) is refused as an
// in-place write would refuse it; its backups are still made. Run as an ordinary user: root
// writes any file.
TEST_F(SectionWriter, AReadOnlyPostIsRefusedAndKeptByteForByte)
{
    // The ordinary user must be able to create files in both folders. Otherwise the refusal could
    // come from the folder, and the test would say nothing about the post's own permissions.
    for (const fs::path& open : {folder, shared_folder()})
        fs::permissions(open, fs::perms::all);
    if (!torvane_test::ordinary_user_reaches(folder) || !torvane_test::ordinary_user_reaches(shared_folder()))
        GTEST_SKIP() << "an ordinary user cannot reach " << folder;
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(post, read_only);
    const int result = torvane_test::check_in_child(
        [&] {
            ProbingAppSettings settings = loaded();
            settings.post.machine_type = L"changed";
            const bool written = settings.write_to_post();
            // Bit 1 is set when the write wrongly reports success, bit 2 when the one expected box
            // was not shown.
            return (written ? 1 : 0) | (one_box(not_written) ? 0 : 2);
        },
        true);
    EXPECT_EQ(result, 0) << "1: written, 2: not the one box";
    EXPECT_EQ(read_file(post), original_post);
    // In a folder one may write, a read-only file can still be replaced by renaming another over
    // it, so unchanged bytes and unchanged permissions are both checked.
    EXPECT_EQ(fs::status(post).permissions() & fs::perms::all, read_only);
    // The backups are made before the post itself is written, so they are there even though the
    // last step was refused.
    EXPECT_EQ(read_file(backups() / "machine_original.txt"), original_post);
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_TRUE(post_temporaries().empty());
}

// A post with a second name (a team's folder) is written into itself: both names hold the new
// section, and the file keeps its owner.
TEST_F(SectionWriter, AHardLinkedPostGetsTheNewSectionUnderBothNames)
{
    const fs::path team = folder / "team.pst";
    // Replacing the post by a rename would put a new file under one name and leave the old text
    // under the other.
    fs::create_hard_link(post, team);
    // Only root may give a file away. With another owner in place, a new file created by the
    // writer would show, since it would belong to root; an ordinary user's run expects its own id
    // instead.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(post.c_str(), torvane_test::nobody, torvane_test::nobody), 0);
    }
    ProbingAppSettings settings = loaded();
    settings.post.machine_type = L"shared";
    ASSERT_TRUE(settings.write_to_post());
    EXPECT_NE(read_file(post).find("#\t\t\t<MachineType>shared</MachineType>\r\n"), std::string::npos);
    EXPECT_EQ(read_file(team), read_file(post));
    // Equal text alone could come from two separate files; this shows that both names still lead
    // to the same one.
    EXPECT_TRUE(fs::equivalent(post, team));
    struct stat status {};
    ASSERT_EQ(::stat(post.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, ::geteuid() == 0 ? torvane_test::nobody : ::geteuid());
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_TRUE(post_temporaries().empty());
    EXPECT_TRUE(win32::message_boxes().empty());
}

// Two users press OK on one post at once, over and over: whenever the post is read, it is the
// post before, or one writer's result whole (never a section and post code twice).
TEST_F(SectionWriter, OverlappingWritersLeaveOneWritersPostWhole)
{
    ASSERT_TRUE(acquire_application(false));
    const std::string before = original_post;
    // The lengths differ by 200 characters, so the two results differ in size as well as in their
    // letters, and a short text written over a long one would leave a tail.
    const std::wstring types[] = {std::wstring(400, L'a'), std::wstring(200, L'b')};
    // Reads and writes in one go, so in the race a writer may start from the other's post.
    const auto write = [&](const std::wstring& type) {
        ProbingAppSettings settings = loaded();
        settings.post.machine_type = type;
        return settings.write_to_post();
    };
    // Every post a sequence of whole writes can leave.
    std::set<std::string> whole{before};
    for (const auto& order : {std::pair{0, 1}, std::pair{1, 0}}) {
        std::ofstream(post, std::ios::binary | std::ios::trunc) << before;
        // The third write lands on the other writer's result. Over both orders, each writer is
        // seen starting from the first post and from the other's.
        for (const int writer : {order.first, order.second, order.first}) {
            ASSERT_TRUE(write(types[writer]));
            whole.insert(read_file(post));
        }
    }
    // Three posts: the one before and one result for each writer. If results depended on the
    // starting post, the set would be larger and would not bound what the race can leave.
    EXPECT_EQ(whole.size(), 3u) << "each writer's result is the same whatever post it starts from";
    std::ofstream(post, std::ios::binary | std::ios::trunc) << before;
    const auto writer = [&](const std::wstring& type) {
        // The captures are references to write and to an element of types, both of which live
        // until the end of the test.
        return [&write, &type] {
            // The result of a single write is not counted, since the test judges what stands in
            // the post.
            for (int i = 0; i < 150; ++i)
                write(type);
            return 0;
        };
    };
    const pid_t children[] = {torvane_test::start_child(writer(types[0]), false),
                              torvane_test::start_child(writer(types[1]), false)};
    std::set<std::string> cut;
    // The parent reads without pause while either child runs. A text outside the known set is
    // collected instead of failing at once, so the message can tell how many different ones there
    // were.
    while (torvane_test::child_running(children[0]) || torvane_test::child_running(children[1]))
        if (const std::string text = read_file(post); whole.count(text) == 0)
            cut.insert(text);
    EXPECT_EQ(torvane_test::child_result(children[0]), 0);
    EXPECT_EQ(torvane_test::child_result(children[1]), 0);
    // GoogleTest evaluates the streamed message only when the check fails, so begin() is not
    // dereferenced on an empty set.
    EXPECT_TRUE(cut.empty()) << cut.size() << " posts of no whole write, one of " << cut.begin()->size() << " bytes";
    EXPECT_NE(whole.count(read_file(post)), 0u);
    EXPECT_TRUE(post_temporaries().empty());
}

// A post of the same lines with the given endings: two lines before the section, its five
// lines, two after; an empty ending on the last line leaves the post without a final newline.
struct ending_case {
    const char* name;
    std::vector<std::string> endings;  // nine, one a line
    std::string section_feed;          // what the new section's lines end with
};

// Builds the post and reports how many bytes stand before and after the section. With LF endings
// before is 15, from 2 bytes for the first line and 13 for the second, and after is 11, from 7 and
// 4.
std::string post_with_endings(const std::vector<std::string>& endings, std::size_t& before, std::size_t& after)
{
    const char* lines[] = {"%",           "O1000 (caf\xE9)", "#<torvane_probing version=\"2.1\">",
                           "#<settings>", "#<post><controlname>fanuc</controlname></post>",
                           "#</settings>", "#</torvane_probing>", "G0 X1.", "M30"};
    std::string text;
    for (std::size_t i = 0; i < 9; ++i) {
        if (i == 2)
            before = text.size();
        if (i == 7)
            after = text.size();
        text += std::string(lines[i]) + endings[i];
    }
    // Until now this was the offset of the first line past the section; it becomes the number of
    // bytes from there to the end.
    after = text.size() - after;
    return text;
}

TEST_F(SectionWriter, EveryByteOutsideTheSectionStaysAndItsLinesEndAsThePostsLines)
{
    ASSERT_TRUE(acquire_application(false));
    const std::string lf = "\n", crlf = "\r\n";
    const ending_case cases[] = {
        {"LF", {lf, lf, lf, lf, lf, lf, lf, lf, lf}, lf},
        {"CR LF", {crlf, crlf, crlf, crlf, crlf, crlf, crlf, crlf, crlf}, crlf},
        {"mixed, the start line LF", {crlf, lf, lf, crlf, crlf, crlf, crlf, lf, crlf}, lf},
        {"mixed, the start line CR LF", {lf, lf, crlf, lf, lf, lf, lf, crlf, lf}, crlf},
        {"LF without a final newline", {lf, lf, lf, lf, lf, lf, lf, lf, ""}, lf},
        {"CR LF without a final newline", {crlf, crlf, crlf, crlf, crlf, crlf, crlf, crlf, ""}, crlf},
    };
    // Both write functions take no arguments and return bool, so one loop can call either through
    // a member pointer.
    for (const auto write : {&ProbingAppSettings::write_to_post, &ProbingAppSettings::write_custom_logs_to_post}) {
        for (const ending_case& c : cases) {
            SCOPED_TRACE(c.name);
            std::size_t before = 0;
            std::size_t after = 0;
            const std::string original = post_with_endings(c.endings, before, after);
            post = use_post(original);
            ProbingAppSettings settings = loaded();
            // A changed setting and a custom output are both provided, so whichever function is
            // called has something new to write.
            settings.post.machine_type = L"VMC";
            probing_app()->custom_logs = {{L"Flat", L"", {}, {}, {}, {L"A"}, true}};
            (void)(settings.*write)();
            const std::string text = read_file(post);
            // The sizes are unsigned: if the text were shorter than the two outer parts, the
            // subtraction for the section's length would wrap round.
            ASSERT_GT(text.size(), before + after);
            EXPECT_EQ(text.substr(0, before), original.substr(0, before));
            EXPECT_EQ(text.substr(text.size() - after), original.substr(original.size() - after));
            const std::string section = text.substr(before, text.size() - before - after);
            // rfind with position 0 tries a match at the very start, so a result of 0 means that
            // the section begins with this line.
            EXPECT_EQ(section.rfind("#<torvane_probing version=\"2.1\">" + c.section_feed, 0), 0u) << section;
            const std::string end = "#</torvane_probing>" + c.section_feed;
            ASSERT_GE(section.size(), end.size());
            EXPECT_EQ(section.substr(section.size() - end.size()), end);
            // Every line of the section ends with the one feed.
            const std::size_t feeds = static_cast<std::size_t>(std::count(section.begin(), section.end(), '\n'));
            const std::size_t returns = static_cast<std::size_t>(std::count(section.begin(), section.end(), '\r'));
            // In a CR LF section there are as many returns as feeds; in an LF section there is
            // none, although the lines outside may have them.
            EXPECT_EQ(returns, c.section_feed == crlf ? feeds : 0u) << section;
            // The section had five lines, so more than five shows that it was written anew and the
            // checks above did not pass on an untouched post.
            EXPECT_GT(feeds, 5u);
        }
    }

    // A post that ends on the section's end line keeps ending there, without a newline.
    post = use_post("%\nO1000\n#<torvane_probing version=\"2.1\">\n#<settings><post/></settings>\n#</torvane_probing>");
    ProbingAppSettings settings = loaded();
    settings.post.machine_type = L"VMC";
    ASSERT_TRUE(settings.write_to_post());
    const std::string text = read_file(post);
    EXPECT_EQ(text.rfind("%\nO1000\n#<torvane_probing version=\"2.1\">\n#\t<settings>\n", 0), 0u) << text;
    // The end line has 19 characters, and with the feed before it 20, so nothing may follow it.
    EXPECT_EQ(text.substr(text.size() - 20), "\n#</torvane_probing>") << text;
}

// A text the post's reader would refuse (a control character in a setting or a custom output's
// line, whatever let it through) is not written: one box, the trace line naming the post and
// the character, the post byte for byte and no backup made.
TEST_F(SectionWriter, ASectionItsReaderWouldRefuseIsNotWrittenAndThePostIsKept)
{
    ASSERT_TRUE(acquire_application(false));
    // The last column is how the trace line spells the character. The DEL literal is split because
    // F is a hexadecimal digit, and \x7F followed by FN would otherwise be read as one longer
    // escape; the same goes for the ESC below.
    const struct {
        const char* name;
        std::wstring text;
        std::wstring character;
    } rows[] = {
        {"a DEL", L"M19\x7F" L"FN 0", L"U+007F"},
        // The XML writer writes the others as character references.
        {"an ESC", L"M19\x1B" L"FN 0", L"&#27;"},
        {"a U+0001", L"\x01", L"&#01;"},
    };
    for (const auto& row : rows)
        for (const auto write : {&ProbingAppSettings::write_to_post, &ProbingAppSettings::write_custom_logs_to_post}) {
            SCOPED_TRACE(row.name);
            ProbingAppSettings settings = loaded();
            // The same text goes into a setting and into a custom output, so each of the two
            // functions meets the character on its own path.
            settings.post.machine_type = row.text;
            probing_app()->custom_logs = {{L"Hole", L"", {}, {}, {}, {row.text}, true}};
            win32::clear_message_boxes();
            win32::clear_debug_output();
            EXPECT_FALSE((settings.*write)());
            expect_one_box(not_written);
            EXPECT_NE(win32::debug_output().find(L"rewrite_section - Cannot write '" + post.wstring() +
                                                 L"': its probing section holds a control character (" +
                                                 row.character + L")\n"),
                      std::wstring::npos)
                << win32::debug_output();
            EXPECT_EQ(read_file(post), original_post);
            // No backup folder at all means that the text is checked before the first backup is
            // made.
            EXPECT_FALSE(fs::exists(shared_folder() / "backups"));
            EXPECT_FALSE(fs::exists(temporary()));
        }
    probing_app()->custom_logs.clear();
}

TEST_F(SectionWriter, ASectionNestedDeeperThanAThousandLevelsIsNotRewritten)
{
    ASSERT_TRUE(acquire_application(false));
    // The root and a chain of `chain` elements below it.
    const auto nested = [](int chain) {
        std::string line = "#";
        for (int i = 0; i < chain; ++i)
            line += "<a>";
        for (int i = 0; i < chain; ++i)
            line += "</a>";
        return post_around("#<settings><post/></settings>\r\n" + line + "\r\n");
    };
    // 999 elements and the root make exactly 1000 levels, the deepest section that is still
    // written.
    post = use_post(nested(999));
    ProbingAppSettings deepest = loaded();
    deepest.post.machine_type = L"VMC";
    EXPECT_TRUE(deepest.write_to_post());
    EXPECT_TRUE(win32::message_boxes().empty());
    // The innermost element stands 999 levels below the root and so gets 999 tabs. Having no
    // content, it is written as one closed tag.
    EXPECT_NE(read_file(post).find("#" + std::string(999, '\t') + "<a />\r\n"), std::string::npos);

    // 1000 elements and the root are 1001 levels, one too many; 20000 goes far past the limit.
    for (const int chain : {1000, 20000}) {
        SCOPED_TRACE(chain);
        const std::string text = nested(chain);
        post = use_post(text);
        // Reading such a post succeeds. No setting is changed here, so the depth alone is enough
        // to refuse the write.
        ProbingAppSettings settings = loaded();
        for (const auto write : {&ProbingAppSettings::write_to_post, &ProbingAppSettings::write_custom_logs_to_post}) {
            win32::clear_message_boxes();
            ASSERT_FALSE((settings.*write)());
            expect_one_box(not_written);
            EXPECT_EQ(read_file(post), text);
            EXPECT_FALSE(fs::exists(temporary()));
        }
    }
}

TEST_F(SectionWriter, ASectionWithoutAPostElementIsWrittenBackAsParsed)
{
    use_post(post_around("#<settings/>\r\n"));
    ProbingAppSettings settings;
    // The record is not loaded from the post, so the path and the name the writer works with are
    // set by hand.
    settings.files.post_path = post.wstring();
    settings.files.post_name = L"machine";
    settings.formats.real = L"+0.3";
    // False does not mean an untouched post here: the changed format is written into the settings
    // element, and no box is shown.
    EXPECT_FALSE(settings.write_to_post());
    EXPECT_NE(read_file(post).find("#\t<settings>\r\n#\t\t<OutputFormat>"), std::string::npos);
    // Without a settings element nothing differs from the post: it stays byte for byte.
    const std::string other = post_around("#<other/>\r\n");
    use_post(other);
    EXPECT_FALSE(settings.write_to_post());
    EXPECT_EQ(read_file(post), other);
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(SectionWriter, APostWithoutASectionIsNotTouched)
{
    ProbingAppSettings settings = loaded();
    // The section disappears after the settings were read, so it is the write that finds it
    // missing.
    std::ofstream(post, std::ios::binary) << "G0\r\n";
    EXPECT_FALSE(settings.write_to_post());
    EXPECT_FALSE(settings.write_custom_logs_to_post());
    ASSERT_EQ(win32::message_boxes().size(), 2u);
    // A copy, because a reference into the list would dangle once the boxes are cleared on the
    // next line.
    win32::message_box_call box = win32::message_boxes()[1];
    win32::clear_message_boxes();
    EXPECT_EQ(box.text, L"The selected post processor does not support probing");
    EXPECT_TRUE(box.main_window_enabled);
    EXPECT_EQ(read_file(post), "G0\r\n");
    EXPECT_FALSE(fs::exists(shared_folder() / "backups"));
}

// A post that can no longer be read since the settings were: the reader's start-up box names
// the cause (the main window left enabled), nothing is written and no backup is made.
TEST_F(SectionWriter, APostThatCanNoLongerBeReadNamesItsCause)
{
    // Each case reads an intact post first and spoils it afterwards, so the failure falls on the
    // write's own reading of the post.
    ASSERT_TRUE(acquire_application(false));
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::wstring cause;
    } cases[] = {
        {"removed", [&] { fs::remove(post); }, L"it does not exist"},
        {"a folder", [&] { fs::remove(post); fs::create_directories(post / "inside"); }, L"it is not a regular file"},
        {"too large", [&] { fs::resize_file(post, 64ull * 1024 * 1024 + 1); }, L"it is larger than 64 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left a folder with something in it under the post's name, which
        // remove would not delete.
        fs::remove_all(post);
        std::ofstream(post, std::ios::binary) << original_post;
        ProbingAppSettings settings = loaded();
        c.arrange();
        const std::wstring text = L"The post processor file " + post.wstring() + L" cannot be read: " + c.cause;
        for (const auto write : {&ProbingAppSettings::write_to_post, &ProbingAppSettings::write_custom_logs_to_post}) {
            win32::clear_message_boxes();
            EXPECT_FALSE((settings.*write)());
            expect_one_box(text);
        }
        EXPECT_FALSE(fs::exists(shared_folder() / "backups"));
        EXPECT_FALSE(fs::exists(temporary()));
    }
    // The last case leaves a file of over 64 MB under the post's name.
    fs::remove_all(post);
}

// The files a failure is arranged on.
struct writer_files {
    fs::path post;
    fs::path temporary;
    fs::path backups;
    fs::path dated;
};

// The two flags tell how far the writer gets before it breaks off. Both false: it stops before a
// complete copy exists. True and false: the untouched copy, which needs no date, is made but the
// dated one is not. Both true: the write of the post itself fails.
struct failure_case {
    const char* name;
    std::function<void(const writer_files&)> arrange;
    bool original_copy;  // the untouched copy is made
    bool dated_copy;     // the dated backup is made
};

// Joins the fixture with the row, so the common test body can reach both the paths and the
// arrangement.
class SectionWriterFailure : public SectionWriter, public ::testing::WithParamInterface<failure_case> {};

// A file size limit below the post's size while the writer runs: its first backup fails part way.
std::optional<torvane_test::file_size_limit> backup_limit;

TEST_P(SectionWriterFailure, LeavesThePostShowsOneBoxAndReturnsFalse)
{
    ASSERT_TRUE(acquire_application(false));
    // Read before arranging, because some rows spoil the post itself.
    ProbingAppSettings settings = loaded();
    GetParam().arrange({post, temporary(), backups(), dated("17_12_2026")});
    // Taken after arranging, since some rows rewrite or extend the post, and this is the text the
    // writer has to leave alone.
    const std::string before = read_file(post);
    settings.post.machine_type = L"changed";
    EXPECT_FALSE(settings.write_to_post());
    expect_one_box(not_written);
    EXPECT_EQ(read_file(post), before);
    // One row puts a folder under this name, which rightly remains, so the check asks for a
    // regular file instead of mere existence. The backup checks do the same for folders under
    // their names.
    EXPECT_FALSE(fs::is_regular_file(temporary()));
    EXPECT_TRUE(post_temporaries().empty());
    EXPECT_EQ(fs::is_regular_file(backups() / "machine_original.txt"), GetParam().original_copy);
    EXPECT_EQ(fs::is_regular_file(dated("17_12_2026")), GetParam().dated_copy);
    if (GetParam().original_copy) {
        EXPECT_EQ(read_file(backups() / "machine_original.txt"), original_post);
    }

    win32::clear_message_boxes();
    // What was arranged still holds, so the other function fails too. In silent mode the result is
    // still false, but no box appears.
    probing_app()->silent = true;
    probing_app()->custom_logs = {{L"Flat", L"", {}, {}, {}, {L"A"}, true}};
    EXPECT_FALSE(settings.write_custom_logs_to_post());
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_EQ(read_file(post), before);
    EXPECT_TRUE(post_temporaries().empty());
    // The limit holds for the process while the object lives, so it is lifted before the next row
    // writes its files. In rows that set no limit this does nothing.
    backup_limit.reset();
}

using W = const writer_files&;

// The writer the limited one hands the post to.
probing::post_file_writer writer_under_the_limit = nullptr;

// Writes the post under a file size limit of half its size: the write fails part way.
bool write_half_of_the_post(const std::wstring& path, const std::string& bytes)
{
    // The limit lasts just for this call. Half the size lets the write begin and then fail, so the
    // writer has to undo work already started.
    const torvane_test::file_size_limit limit(bytes.size() / 2);
    // The pointer must have been set before this function is installed as the writer; the last row
    // does both in that order.
    return writer_under_the_limit(path, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SectionWriterFailure,
    ::testing::Values(
        failure_case{"SectionDoesNotParse",
                     [](W w) {
                         // The start and end lines are there, so the section is found, but
                         // settings and post are not closed and the XML does not parse.
                         std::ofstream(w.post, std::ios::binary)
                             << "#<torvane_probing version=\"2.1\"><settings><post>\r\n#</torvane_probing>\r\n";
                     },
                     false, false},
        failure_case{"TemporaryFileCannotBeCreated", [](W w) { fs::create_directories(w.temporary); }, false,
                     false},
        failure_case{"TemporaryFileHoldsNoStartTag",
                     [](W w) {
                         // The root element has another name here. The box is the one for a failed
                         // write and not the one for a post without a section, so the writer takes
                         // this for a section and breaks off later, before any backup.
                         std::ofstream(w.post, std::ios::binary)
                             << "#<QuellorProbing version=\"2.1\"><!--_probing-->\r\n#<settings><post/></settings>\r\n"
                                "#</QuellorProbing><!--_probing-->\r\n";
                     },
                     false, false},
        failure_case{"LocalTimeCannotBeRead", [](W) { win32::set_local_time_fails(true); }, true, false},
        failure_case{"BackupFolderCannotBeMade",
                     [](W w) {
                         // Makes the folder that holds the backups of the posts, then puts a file
                         // where this post's own folder should go, so that nothing can be created
                         // below it.
                         fs::create_directories(w.backups.parent_path().parent_path());
                         std::ofstream(w.backups.parent_path(), std::ios::binary) << "a file";
                     },
                     false, false},
        failure_case{"UntouchedCopyCannotBeMade",
                     [](W w) { fs::create_directories(w.backups / "machine_original.txt"); }, false, false},
        failure_case{"UntouchedCopyFailsPartWay",
                     [](W w) {
                         // The long line goes after the section, so the section still parses,
                         // while the post grows to over 8000 bytes.
                         std::ofstream(w.post, std::ios::binary | std::ios::app) << std::string(8000, '(') << "\r\n";
                         // The copy of the post needs more than the 4000 bytes allowed, so it
                         // fails part way, and no partial file may remain under the name of the
                         // untouched copy. The limit stays on for both writes of the test.
                         backup_limit.emplace(4000);
                     },
                     false, false},
        failure_case{"DatedBackupCannotBeMade",
                     [](W w) {
                         // A folder with something in it cannot simply be overwritten by a file.
                         // It is made older than the post, so the writer does try to renew the
                         // backup.
                         fs::create_directories(w.dated / "inside");
                         stamp_after_post(w.post, w.dated, -std::chrono::hours(1));
                     }, true, false},
        // A folder of the dated backup's name, newer than the post, is no backup of it.
        failure_case{"DatedBackupNameIsANewerFolder",
                     [](W w) {
                         // Age alone would suggest a backup that can be kept, so the writer also
                         // has to notice that it is not a file.
                         fs::create_directories(w.dated / "inside");
                         stamp_after_post(w.post, w.dated, std::chrono::hours(1));
                     }, true, false},
        failure_case{"PostCannotBeWritten",
                     [](W) { probing::write_post_file = [](const std::wstring&, const std::string&) { return false; }; },
                     true, true},
        failure_case{"PostWriteFailsPartWay",
                     [](W) {
                         // The current writer is saved before it is replaced; in the reverse order
                         // write_half_of_the_post would call itself without end. TearDown puts the
                         // saved one back.
                         writer_under_the_limit = probing::write_post_file;
                         probing::write_post_file = write_half_of_the_post;
                     },
                     true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace section_writer_test
