/*
 * Checks how the probing section, the lines starting with a hash between the root's tags, is found
 * in a post and loaded into ProbingAppSettings, and which message box appears when it is not. Each
 * test first registers a machine group, mostly through use_post, because the loader finds the post
 * through the active group. The table of cases covers root names, versions and incomplete
 * sections. The later tests cover the captured text, its encoding, the file paths, unreadable
 * files and the application object, whose silent flag suppresses the boxes.
 */
#include "app/settings.h"
#include "post_fixture.h"
#include "probing/post/probing_section.h"

#include <torvane/machine_groups.h>

namespace post_section_test {

using PostSection = PostFixture;

const std::wstring not_supported = L"The selected post processor does not support probing";
// Compared with the box character for character, line break included, as is the text above.
const std::wstring outdated = L"Post section is outdated\nRequired version: 2.1";

// One row of the table: the post to write, whether it loads and the box it brings up. The name
// becomes part of the test's name.
struct section_case {
    const char* name;
    std::string post;
    bool loads;
    std::wstring box;  // empty for none
};

class PostSectionCases : public PostFixture, public ::testing::WithParamInterface<section_case> {};

TEST_P(PostSectionCases, LoadsOrShowsItsBox)
{
    const section_case& c = GetParam();
    use_post(c.post);
    ProbingAppSettings settings;
    EXPECT_EQ(settings.load_from_post(), c.loads);
    // A row without a box ends here, since the checks below need exactly one recorded box to look
    // at.
    if (c.box.empty()) {
        EXPECT_TRUE(win32::message_boxes().empty());
        return;
    }
    // ASSERT stops the test when there is no box, because the next line refers to the first one.
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    const win32::message_box_call& box = win32::message_boxes()[0];
    EXPECT_EQ(box.text, c.box);
    EXPECT_EQ(box.caption, L"Torvane Probing");
    EXPECT_EQ(box.style, static_cast<UINT>(MB_OK));
    // Windows disables only the owner of a message box. With no owner, the main window has to be
    // disabled around the call, and enabled again afterwards even though the load failed.
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_FALSE(box.main_window_enabled);
    EXPECT_TRUE(main_window.IsWindowEnabled());
}

// The smallest content the rows need to load. Its leading hash marks it as a line of the section,
// and without the settings element a section counts as not supported.
const std::string settings_element = "#<settings><post><controlname>fanuc</controlname></post></settings>\n";

// The hash has to be the first character of the line, while the root's name may vary in case.
// Versions are compared as numbers, so 2.09 is below 2.1 and counts as outdated. The whole
// attribute has to be a number: "2.5beta" is refused although 2.5 would be enough, whereas blanks
// around 2.5 do no harm. A closing tag without a line break after it still ends the section.
INSTANTIATE_TEST_SUITE_P(
    Rows, PostSectionCases,
    ::testing::Values(
        section_case{"Plain", "#<torvane_probing version=\"2.1\">\n" + settings_element + "#</torvane_probing>\n",
                     true, L""},
        section_case{"CapitalisedRoot",
                     "#<TORVANE_PROBING version=\"2.1\">\n" + settings_element + "#</TORVANE_PROBING>\n", true, L""},
        section_case{"QuellorRoot", "#<Quellor_Probing version=\"3\">\n" + settings_element + "#</Quellor_Probing>\n",
                     true, L""},
        section_case{"BlankBeforeHash",
                     " #<torvane_probing version=\"2.1\">\n" + settings_element + "#</torvane_probing>\n", false,
                     not_supported},
        section_case{"RootWithoutUnderscore",
                     "#<torvaneprobing version=\"2.1\">\n" + settings_element + "#</torvaneprobing>\n", false,
                     not_supported},
        section_case{"NoEndLineRunsToTheEnd", "#<torvane_probing version=\"2.1\">\n" + settings_element +
                                                  "#</torvane_probing>", true, L""},
        section_case{"NoSettingsElement", "#<torvane_probing version=\"2.1\">\n#<other/>\n#</torvane_probing>\n",
                     false, not_supported},
        section_case{"NoSection", "G0 X0\n", false, not_supported},
        section_case{"EmptyFile", "", false, not_supported},
        section_case{"Version2.09", "#<torvane_probing version=\"2.09\">\n" + settings_element +
                                        "#</torvane_probing>\n", false, outdated},
        section_case{"Version2", "#<torvane_probing version=\"2\">\n" + settings_element + "#</torvane_probing>\n",
                     false, outdated},
        section_case{"VersionNotANumber", "#<torvane_probing version=\"new\">\n" + settings_element +
                                              "#</torvane_probing>\n", false, outdated},
        section_case{"VersionLeadingBlanksAndRest", "#<torvane_probing version=\"  2.5beta\">\n" + settings_element +
                                                        "#</torvane_probing>\n", false, outdated},
        section_case{"VersionNaN", "#<torvane_probing version=\"nan\">\n" + settings_element +
                                       "#</torvane_probing>\n", false, outdated},
        section_case{"VersionNumberAndLetters", "#<torvane_probing version=\"2.1abc\">\n" + settings_element +
                                                    "#</torvane_probing>\n", false, outdated},
        section_case{"VersionBlanksAround", "#<torvane_probing version=\" 2.5 \">\n" + settings_element +
                                                "#</torvane_probing>\n", true, L""}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest allows only letters, digits and underscores in these names, so "Version2.09"
        // becomes "Version2_09".
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST_F(PostSection, StartUpAndWritersCaptureTheSameLinesDifferently)
{
    // The lines differ in what follows the hash: nothing, a blank, a tab before a tag, or blanks
    // before plain text. The second section shows that both captures end at the first closing tag.
    use_post("G0\r\n"
             "#<torvane_probing version=\"2.1\">\r\n"
             "#\r\n"
             "# \r\n"
             "#\t<settings>\r\n"
             "#  text without a tag\r\n"
             "#\t</settings>\r\n"
             "#</torvane_probing>\r\n"
             "#<torvane_probing version=\"9\"><second/></torvane_probing>\r\n");
    ProbingAppSettings settings;
    // This fills in the post's path, which both captures below depend on.
    ASSERT_TRUE(settings.files.read());
    // Start-up removes the hash and the line break and joins the rest unchanged, so the tabs
    // before the tags remain.
    EXPECT_EQ(settings.files.read_probing_section(),
              L"<torvane_probing version=\"2.1\"> \t<settings>  text without a tag\t</settings></torvane_probing>");
    // The writers' capture also drops the tabs before a tag. The blanks before plain text stay,
    // and so does the single blank of the otherwise empty line.
    EXPECT_EQ(probing::read_probing_section_from_file(settings.files),
              L"<torvane_probing version=\"2.1\"> <settings>  text without a tag</settings></torvane_probing>");
}

TEST_F(PostSection, OnlyTheFirstOfTwoSectionsIsRead)
{
    // The sections differ in name and version, so a mix of the two would show in one of the checks
    // below.
    use_post(post_around("#<settings><post><controlname>first</controlname></post></settings>\r\n") +
             post_around("#<settings><post><controlname>second</controlname></post></settings>\r\n", "3.0"));
    ProbingAppSettings settings;
    ASSERT_TRUE(settings.load_from_post());
    EXPECT_EQ(settings.post.control_name, L"first");
    EXPECT_DOUBLE_EQ(settings.version, 2.1);
}

TEST_F(PostSection, CharactersOutsideAsciiReachTheReaderAsUtf8)
{
    // Windows-1252: 0xE9 e acute, 0x80 the euro sign.
    use_post(post_around("#<settings><post><controlname>Fr\xE9sage \x80</controlname></post></settings>\r\n"));
    ProbingAppSettings settings;
    ASSERT_TRUE(settings.load_from_post());
    // As Latin-1 the byte 0x80 would be a control character, so the euro sign shows that the
    // Windows code page is used.
    EXPECT_EQ(settings.post.control_name, L"Fr\u00E9sage \u20AC");
}

TEST_F(PostSection, FilesComeFromTheMachineGroupAndItsRecord)
{
    const auto post = use_post(post_around(settings_element), L"Mill_Post.PST", 1, host::machine_router);
    ProbingAppSettings settings;
    ASSERT_TRUE(settings.load_from_post());
    // The kind is the product number given to the group, here 1, and is stored apart from the
    // machine type.
    EXPECT_EQ(settings.files.kind, 1);
    EXPECT_EQ(settings.files.machine_definition_path, L"C:\\machines\\Mill 3X.mmd");
    // The names are cut from the paths, without folder and extension. For the post this also works
    // with the extension in capitals.
    EXPECT_EQ(settings.files.machine_definition_name, L"Mill 3X");
    EXPECT_EQ(settings.files.machine_description, L"Three axis mill");
    EXPECT_EQ(settings.files.control_definition_path, L"C:\\controls\\Fanuc.control");
    EXPECT_EQ(settings.files.control_definition_name, L"Fanuc");
    EXPECT_EQ(settings.files.post_path, post.wstring());
    EXPECT_EQ(settings.files.post_name, L"Mill_Post");
}

TEST_F(PostSection, APostFileThatCannotBeReadIsNamedWithItsCause)
{
    const auto post = use_post(post_around(settings_element));
    // Registers a group for a path without touching the file. use_post would write a post there
    // and so create the missing file.
    const auto point_at = [&](const std::filesystem::path& path) {
        host::clear_groups();
        host::machine_group_config group;
        group.name = L"Machine Group-1";
        group.machine_type = host::machine_mill;
        group.post_file = path.wstring();
        host::set_active_group(host::add_machine_group(group));
    };
    // A folder whose name looks like that of a post, so the name alone does not give it away.
    std::filesystem::create_directories(folder / "folder.pst");
    {
        // Seeking to 67108864 and writing one byte makes the file that long without writing the
        // bytes before it. The inner block closes the stream, so the size is final when the post
        // is read.
        std::ofstream huge(folder / "huge.pst", std::ios::binary);
        huge.seekp(64ll * 1024 * 1024);
        huge.put('\n');  // one byte above 64 MB
    }
    // Reading /dev/zero does not end, so the kind of file has to be checked before its content is
    // read.
    const struct {
        std::filesystem::path path;
        const wchar_t* cause;
    } cases[] = {
        {folder / "missing.pst", L"it does not exist"},
        {folder / "folder.pst", L"it is not a regular file"},
        {"/dev/zero", L"it is not a regular file"},
        {folder / "huge.pst", L"it is larger than 64 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        point_at(c.path);
        // The recorded boxes add up, so they are cleared for each case to make the count of one
        // hold.
        win32::clear_message_boxes();
        ProbingAppSettings settings;
        EXPECT_FALSE(settings.load_from_post());
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].text,
                  L"The post processor file " + c.path.wstring() + L" cannot be read: " + c.cause);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
    }
    // Back to the readable post from the start of the test: the failures before it must not affect
    // a later load.
    point_at(post);
    win32::clear_message_boxes();
    ProbingAppSettings settings;
    EXPECT_TRUE(settings.load_from_post());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(PostSection, NoMachineGroupOrUnsupportedMachineFailsWithoutABox)
{
    ProbingAppSettings settings;
    // No group has been registered yet, so there is no post to look for.
    EXPECT_FALSE(settings.load_from_post());
    // The post holds a section that loads elsewhere, so the failure comes from the machine type 4
    // passed last.
    use_post(post_around(settings_element), L"wire.pst", 3, 4);
    EXPECT_FALSE(settings.load_from_post());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(PostSection, MillTurnExtensionsReadProbingConfigBesideTheMachineDefinition)
{
    const auto machines = folder / "machines";
    std::filesystem::create_directories(machines);
    std::ofstream(machines / "Probing.config", std::ios::binary)
        << post_around("#<settings><post><controlname>mazak</controlname></post></settings>\r\n");
    // Built by hand, because the post entry is a fixed text here and not a path. The folder of the
    // machine definition then decides where Probing.config is looked for.
    host::machine_group_config group;
    group.machine_type = host::machine_lathe;
    group.product_number = 4;
    group.machine_definition_path = (machines / "turn.mmd").wstring();
    group.post_file = L"MTMachine Group uses Extensions";
    host::set_active_group(host::add_machine_group(group));
    ASSERT_TRUE(acquire_application(false));
    EXPECT_TRUE(probing_app()->mill_turn);
    const ProbingAppSettings& settings = probing_app()->settings;
    EXPECT_EQ(settings.files.post_path, (machines / "Probing.config").wstring());
    // The extension stays in the name here, unlike that of an ordinary post.
    EXPECT_EQ(settings.files.post_name, L"Probing.config");
    EXPECT_EQ(settings.post.control_name, L"mazak");
}

TEST_F(PostSection, SilentApplicationShowsNoBox)
{
    // The application is first acquired on a post that loads, so that its silent flag can be set
    // before the failing post takes its place.
    use_post(post_around(settings_element));
    ASSERT_TRUE(acquire_application(false));
    probing_app()->silent = true;
    win32::clear_message_boxes();
    // Version 1.9 is below 2.1 and would bring up the outdated box. The flag sits on the
    // application, yet it also holds for the separate settings object created next.
    use_post(post_around(settings_element, "1.9"));
    ProbingAppSettings settings;
    EXPECT_FALSE(settings.load_from_post());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(PostSection, GatePassesAndFillsTheApplicationsSettings)
{
    // The range 10 to 20 has to arrive in the application's labels, not just in its settings.
    use_post(post_around("#<settings>\r\n#<restartidrange><min>10</min><max>20</max></restartidrange>\r\n"
                         "#<post><controlname>heidenhain</controlname><controlversion>640</controlversion></post>\r\n"
                         "#</settings>\r\n"));
    // Acquiring the application loads the post itself, so the test makes no call to
    // load_from_post.
    ASSERT_TRUE(acquire_application(false));
    EXPECT_EQ(probing_app()->settings.post.control_version, L"640");
    EXPECT_EQ(probing_app()->labels.lower, 10u);
    EXPECT_EQ(probing_app()->labels.upper, 20u);
    EXPECT_TRUE(win32::message_boxes().empty());
}

}  // namespace post_section_test
