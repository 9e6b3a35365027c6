/*
 * Runs the exported commands through the gate and checks what it leaves behind: the application
 * object, its controller and settings, message boxes, the debug trace and the log file. A test
 * sets up a machine group with a post, or leaves it out, and calls a command. A command that
 * passes keeps the application for the next one, while a failed gate destroys it. m_regen returns
 * 3 either way, so the tests judge the outcome by the state left behind and not by that result.
 */
#include "app/translator.h"
#include "app_fixture.h"
#include "commands/exports.h"
#include "probing/cnc_definition/base.h"

#include <algorithm>

namespace gate_test {

using GateTest = AppFixture;

// Counts occurrences that do not overlap, since each search goes on behind the last match. The
// part must not be empty, or the position would never advance.
int count_of(const std::wstring& text, const std::wstring& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(GateTest, TwoCommandsConstructOnceAndInitialiseTwice)
{
    use_machine_with_post(post_with_section("2.1", "Fanuc_31i"));
    EXPECT_EQ(m_regen(), 3);
    ProbingApplication* first = probing_app();
    ASSERT_NE(first, nullptr);
    // The copied pointer keeps the first controller alive, so the later inequality cannot be upset
    // by a new one at the same address.
    const auto first_controller = first->controller;
    ASSERT_TRUE(first_controller);
    EXPECT_EQ(first_controller->id, L"fanuc");
    EXPECT_FALSE(first->operation_manager.busy);

    use_machine_with_post(post_with_section("2.2", "heidenhain_tnc640"));
    EXPECT_EQ(m_regen(), 3);
    // The second command reuses the application object but replaces its controller and settings,
    // because the post has changed.
    EXPECT_EQ(probing_app(), first);
    EXPECT_NE(first->controller, first_controller);
    EXPECT_EQ(first->controller->id, L"heidenhain");
    EXPECT_DOUBLE_EQ(first->settings.version, 2.2);
    EXPECT_FALSE(first->operation_manager.busy);
    EXPECT_EQ(first->labels.lower, 1999000u);
    // The next label is back at the lower end of the range after the second command.
    EXPECT_EQ(first->labels.next, 1999000u);
    EXPECT_EQ(first->labels.upper, 1999999u);
    EXPECT_EQ(count_of(win32::debug_output(), L"Initializing...\n"), 2);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// With no operation to edit, each of these commands passes the gate, shows one box and returns 0.
// The busy flag and the main window must be back to normal afterwards, or the next command would
// meet a locked state.
TEST_F(GateTest, EditingShowsUnableToLoadWithTheMainWindowDisabled)
{
    use_machine_with_post(post_with_section("2.1", "haas"));
    for (auto command : {m_param, m_param_calibration, m_param_surface, m_param_tool_setter, m_geom}) {
        // Cleared in every round, so that the count of one and index 0 belong to the current
        // command.
        win32::clear_message_boxes();
        EXPECT_EQ(command(), 0);
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        const win32::message_box_call& box = win32::message_boxes()[0];
        EXPECT_EQ(box.caption, L"Torvane Probing");
        EXPECT_EQ(box.text, probing::translate(L"UnableToLoadOperationData"));
        EXPECT_EQ(box.style, MB_OK);
        EXPECT_EQ(box.owner, nullptr);
        // This is the window's state recorded with the box; the next line checks that it is
        // enabled again once the command has returned.
        EXPECT_FALSE(box.main_window_enabled);
        EXPECT_TRUE(main_window.IsWindowEnabled());
        EXPECT_FALSE(probing_app()->operation_manager.busy);
    }
}

// Beyond returning 0, these exports must not enter the gate: no application is made, no box shown
// and nothing traced.
TEST_F(GateTest, ConstantExportsDoNothing)
{
    for (auto constant : {RibbonGroupProbing, is_multi_threadable, is_no_tool, m_geom_calibration, m_geom_surface,
                          m_geom_tool_setter, m_tool_probing})
        EXPECT_EQ(constant(), 0);
    EXPECT_EQ(probing_app(), nullptr);
    EXPECT_TRUE(win32::message_boxes().empty());
    EXPECT_TRUE(win32::debug_output().empty());
}

struct failure_case {
    const char* name;
    // False means that no machine group is added at all, in which case the type and the post are
    // not used.
    bool machine;
    int machine_type;
    std::string post;
    std::wstring box;        // expected box text, empty for none
    // An empty trace means that the trace is not checked, not that it must be empty.
    std::wstring trace;      // expected trace line, empty for none
};

// Each row runs through both tests below, once with message boxes and once in silent mode.
class GateFailureTest : public AppFixture, public ::testing::WithParamInterface<failure_case> {};

TEST_P(GateFailureTest, FailsWithItsBoxAndTraceAndLeavesNoObject)
{
    const failure_case& c = GetParam();
    if (c.machine)
        use_machine_with_post(c.post, c.machine_type);
    EXPECT_EQ(m_regen(), 3);
    EXPECT_EQ(probing_app(), nullptr);
    if (c.box.empty()) {
        EXPECT_TRUE(win32::message_boxes().empty());
    } else {
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text, c.box);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    }
    if (!c.trace.empty()) {
        // Searched as a part of the output, since the gate traces other lines too, such as
        // "Initializing...".
        EXPECT_NE(win32::debug_output().find(c.trace), std::wstring::npos) << win32::debug_output().size();
    }
}

TEST_P(GateFailureTest, SilentModeShowsNothingButStillFails)
{
    const failure_case& c = GetParam();
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    // The silent flag is a member of the application, so a command must first succeed to have an
    // object to set it on. The failing command reuses that object and destroys it afterwards.
    ASSERT_TRUE(acquire_application(false));
    probing_app()->silent = true;
    // The working machine must be replaced or, in the row without a machine, removed; otherwise
    // the command would pass the gate.
    if (c.machine)
        use_machine_with_post(c.post, c.machine_type);
    else
        host::clear_groups();
    EXPECT_EQ(m_regen(), 3);
    EXPECT_EQ(probing_app(), nullptr);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// The section is opened but neither element is closed, so it is found but cannot be read as XML.
const std::string unparsable = "#<torvane_probing version=\"2.1\">\n#  <settings>\n";

// Versions compare as numbers: 2.09 is below 2.1, although 9 is greater than 1 when the parts are
// compared. A missing version ends in the same message. The unknown control passes the reading of
// the post and fails later, hence its different trace.
INSTANTIATE_TEST_SUITE_P(
    Rows, GateFailureTest,
    ::testing::Values(
        failure_case{"NoMachineGroup", false, 0, "", L"Please select a machine", L""},
        failure_case{"WireMachine", true, 4, "", L"Machine type not supported", L""},
        failure_case{"NoSection", true, host::machine_mill, "# no probing here\n",
                     L"The selected post processor does not support probing", L"Failed to read post XML!\n"},
        failure_case{"Unparsable", true, host::machine_router, unparsable,
                     L"The selected post processor does not support probing", L"Failed to read post XML!\n"},
        failure_case{"Outdated", true, host::machine_lathe, AppFixture::post_with_section("2.09", "fanuc"),
                     L"Post section is outdated\nRequired version: 2.1",
                     L"Failed to read post XML!\n"},
        failure_case{"NoVersion", true, host::machine_mill,
                     "#<torvane_probing>\n#<settings><post><controlname>fanuc</controlname></post></settings>\n"
                     "#</torvane_probing>\n",
                     L"Post section is outdated\nRequired version: 2.1",
                     L"Failed to read post XML!\n"},
        failure_case{"UnknownControl", true, host::machine_mill, AppFixture::post_with_section("2.1", "Acme_CNC"),
                     L"Unknown cnc definition id 'Acme_CNC'",
                     L"Failed to initializa cnc control!\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, AFailedGateMakesTheNextObjectWriteANewLogFile)
{
    EXPECT_EQ(m_regen(), 3);  // no machine group
    EXPECT_EQ(probing_app(), nullptr);
    // The log path is empty once the object is gone, but the file itself stays and can still be
    // read by its name.
    EXPECT_TRUE(utility::log_path().empty());
    const auto first_log = log_folder() / L"2026-12-17 09-05-07.log";
    EXPECT_NE(read_file(first_log).find("\nInitializing...\n"), std::string::npos);

    use_machine_with_post(post_with_section("2.1", "siemens_840d"));
    // The third field of SYSTEMTIME is the weekday, so 4 is Thursday and 17 the day. The time must
    // move on because the log name is built from it to the second; at the same time the second
    // object would get the first one's file name.
    win32::set_local_time(SYSTEMTIME{2026, 12, 4, 17, 9, 6, 30, 0});
    EXPECT_EQ(m_regen(), 3);
    ASSERT_NE(probing_app(), nullptr);
    const auto second_log = log_folder() / L"2026-12-17 09-06-30.log";
    EXPECT_EQ(utility::log_path(), second_log.wstring());
    EXPECT_NE(read_file(second_log).find("\nInitializing...\n"), std::string::npos);
    EXPECT_EQ(probing_app()->settings.post.tool_call_type, 1u);
}

TEST_F(GateTest, WithoutATempFolderTheLogFileHasNoFolder)
{
    win32::set_temp_path(std::nullopt);
    const auto previous = std::filesystem::current_path();
    // The log name has no folder here, so the file is made relative to the current directory,
    // which therefore points into the fixture's folder.
    std::filesystem::current_path(folder);  // the log lands in the current folder
    {
        // Constructed directly, without the gate. The inner block destroys it before the current
        // directory, which is shared by the whole process, is restored.
        ProbingApplication app;
        EXPECT_EQ(utility::log_path(), L"2026-12-17 09-05-07.log");
    }
    std::filesystem::current_path(previous);
}

// The range depends on the control: 0 to 40000 here, against 1999000 to 1999999 for Heidenhain
// above.
TEST_F(GateTest, OkumaControlGetsItsRestartRange)
{
    use_machine_with_post(post_with_section("2.1", "OKUMA_OSP"));
    EXPECT_EQ(m_regen(), 3);
    ASSERT_NE(probing_app(), nullptr);
    EXPECT_EQ(probing_app()->labels.lower, 0u);
    EXPECT_EQ(probing_app()->labels.upper, 40000u);
}

// For this group the post file is a text and not a path to a post, so the section is read from
// Probing.config in the folder of the machine definition.
TEST_F(GateTest, MillTurnPostReadsProbingConfigBesideTheMachineDefinition)
{
    const auto machine_folder = folder / "machines";
    std::filesystem::create_directories(machine_folder);
    std::ofstream(machine_folder / "Probing.config", std::ios::binary) << post_with_section("2.1", "mazak");
    host::machine_group_config group;
    group.name = L"MT";
    group.machine_type = host::machine_lathe;
    group.product_number = 4;
    // Only the folder of this path matters here; the test never creates the definition file
    // itself.
    group.machine_definition_path = (machine_folder / "lathe.mmd").wstring();
    group.post_file = L"MTMachine Group uses Extensions";
    ASSERT_EQ(host::add_machine_group(group, 7), 7);
    EXPECT_EQ(m_regen(), 3);
    ASSERT_NE(probing_app(), nullptr);
    EXPECT_TRUE(probing_app()->mill_turn);
    EXPECT_EQ(probing_app()->settings.files.post_name, L"Probing.config");
    EXPECT_EQ(probing_app()->controller->id, L"mazak");
}

}  // namespace gate_test
