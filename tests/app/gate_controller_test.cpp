/*
 * Checks when the gate hands out the controller it kept from an earlier command and when it makes
 * a new one. A test writes definition files and a machine post, calls gate(), changes one input
 * and calls it again, comparing the pointers and what the controller shows. The kept controller
 * outlives the application object, so the fixture makes the gate forget it before each test. The
 * change_rows table feeds a single parameterized test, where each row supplies its own
 * preparation, change and check.
 */
#include "app/gate_controller.h"
#include "app_fixture.h"
#include "probing/cnc_definition/base.h"
#include "probing/probing_extension/base.h"

#include <chrono>

namespace gate_controller_test {

namespace fs = std::filesystem;
using controller_ptr = std::shared_ptr<probing::cnc_definition::base>;

// A post whose probing section names `control`, with `post_lines` inside its post element
// and `settings_lines` after it (each line starting with the comment mark).
std::string post_of(const std::string& control, const std::string& post_lines = "",
                    const std::string& settings_lines = "")
{
    // Extra lines need their own trailing newline, or the closing tag that follows would be joined
    // to them. The last line stands outside the section, as ordinary post text.
    return "# Post\n"
           "#<torvane_probing version=\"2.1\">\n"
           "#  <settings>\n"
           "#    <post>\n"
           "#      <controlname>" + control + "</controlname>\n" + post_lines +
           "#    </post>\n" + settings_lines +
           "#  </settings>\n"
           "#</torvane_probing>\n"
           "fprmt\n";
}

// With this version the first Siemens work offset is the text "Active WO"; with v2_6 it is another
// one, which is how a row sees that the version was taken up.
const std::string siemens_v47 = "#      <controlversion>v4_7</controlversion>\n";
// Belongs in settings_lines, after the post element. The id "kit" must match the folder and the id
// of kit_extension.
const std::string with_kit = "#    <customextensions><extension>kit</extension></customextensions>\n";
// The prefix "#" is what the rows read back as variable_prefix. Replacing it by another single
// character keeps the file size the same.
const char* const shop_control =
    R"({"id": "shop", "name": "Shop", "type": "control", "variable": {"prefix": "#", "min": 1, "max": 9}, "cycles": []})";
const char* const kit_extension = R"({"id": "kit", "name": "Kit A", "type": "extension", "cycles": []})";

// The using declarations make the inherited helpers public, because the lambdas in change_rows are
// not members and reach them through a GateController reference.
class GateController : public AppFixture {
public:
    using AppFixture::install_folder;
    using AppFixture::shared_folder;
    using AppFixture::use_machine_with_post;

    void SetUp() override
    {
        AppFixture::SetUp();
        // The kept controller survives destroy_application, so without this a test could be handed
        // the one made by the test before it.
        forget_gate_controller();
    }

    // The controller one command's gate hands out; null when the gate refused.
    static controller_ptr gate() { return acquire_application(false) ? probing_app()->controller : nullptr; }

    // The kind is used in the singular and gets its plural "s" here: control and shop give
    // custom_cycles/custom_controls/shop/control_config.json. That sits under the shared folder,
    // or under content in the installation folder when delivered is true.
    fs::path definition_file(const std::string& kind, const std::string& id, bool delivered = false) const
    {
        const fs::path root = delivered ? install_folder() / "content" : shared_folder();
        return root / "custom_cycles" / ("custom_" + kind + "s") / id / (kind + "_config.json");
    }
    fs::path control_file(bool delivered = false) const { return definition_file("control", "shop", delivered); }
    fs::path kit_file() const { return definition_file("extension", "kit"); }

    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The same bytes with `from` replaced by `to` (of the same length): a file of the same size.
    static void rewrite(const fs::path& file, const std::string& from, const std::string& to)
    {
        // The text to replace must occur in the file: otherwise find gives npos and replace
        // throws. Only the first occurrence is changed.
        std::string text = read_file(file);
        text.replace(text.find(from), from.size(), to);
        write(file, text);
    }
    // Written an hour ago, as a definition file of a later command is.
    static void settle(const fs::path& file)
    {
        // Sets the time back after writing, so it must be called after write; a later rewrite
        // gives the file a fresh time again.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // A null controller and one without offsets both give an empty text, so a check fails with a
    // readable value instead of a crash.
    static std::wstring first_work_offset(const controller_ptr& controller)
    {
        return controller && !controller->work_offsets.empty() ? controller->work_offsets.front().name : L"";
    }
    static std::wstring kit_name(const controller_ptr& controller)
    {
        if (controller)
            for (const auto& extension : controller->extensions)
                if (extension->id() == L"kit")
                    return extension->name;
        return L"";
    }
};

// Holding first keeps that controller alive, so an equal pointer means the same object and not a
// new one at a reused address. The custom definition folder is stored on the application, so it
// must be set again on a new one even though no definition is read anew.
TEST_F(GateController, UnchangedInputsHandOutTheKeptControllerAlsoToANewApplication)
{
    write(control_file(), shop_control);
    write(kit_file(), kit_extension);
    use_machine_with_post(post_of("shop", "", with_kit));
    const controller_ptr first = gate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->variable_prefix, L"#");
    EXPECT_EQ(kit_name(first), L"Kit A");
    const std::wstring folder = probing_app()->custom_definition_folder();
    EXPECT_EQ(folder, shared_folder().wstring() + L"/custom_cycles/custom_extensions/kit/");

    EXPECT_EQ(gate(), first);
    // A new application object (a file opened, a post begun) gets it too, with the folder the
    // definitions set when it was made.
    destroy_application();
    EXPECT_EQ(gate(), first);
    EXPECT_EQ(probing_app()->custom_definition_folder(), folder);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// One input changed between two commands.
struct change_row {
    const char* name;
    // These are plain function pointers, so the lambdas cannot capture and get the fixture as an
    // argument. prepare runs before the first command, change between the two.
    void (*prepare)(GateController&);
    void (*change)(GateController&);
    // What the second command's controller must show of the change.
    void (*check)(GateController&, const controller_ptr&);
};

const change_row change_rows[] = {
    {"PostSetting", [](GateController& t) { t.use_machine_with_post(post_of("siemens", siemens_v47)); },
     [](GateController& t) {
         t.use_machine_with_post(post_of("siemens", "#      <controlversion>v2_6</controlversion>\n"));
     },
     [](GateController& t, const controller_ptr& made) {
         EXPECT_EQ(t.first_work_offset(made), L"No automatic ZO correction");
     }},
    {"NcLanguage", [](GateController& t) { t.use_machine_with_post(post_of("siemens", siemens_v47)); },
     [](GateController& t) {
         t.use_machine_with_post(
             post_of("siemens", siemens_v47 + "#      <controllanguage>de</controllanguage>\n"));
     },
     [](GateController&, const controller_ptr&) {
         // The language shows in the application's settings, not in the controller; that the
         // controller is a new one is checked by the shared test body.
         EXPECT_EQ(probing_app()->settings.post.control_language, L"de");
     }},
    {"AddinLanguage",
     [](GateController& t) {
         // Written before the first command, so that the registry value is the only thing that
         // changes between the two.
         t.write(t.install_folder() / "translation" / "de.json", R"({"Active WO": "Aktiver NP"})");
         t.use_machine_with_post(post_of("siemens", siemens_v47));
     },
     [](GateController&) {
         win32::set_registry_value(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vandrel\\Torvane Probing 2026", L"Language",
                                   L"de");
     },
     [](GateController& t, const controller_ptr& made) { EXPECT_EQ(t.first_work_offset(made), L"Aktiver NP"); }},
    {"ControlFileOfTheSameSize",
     [](GateController& t) {
         // The file was written just before, so the rewrite may fall within the same time stamp.
         // With the size equal too, size and time alone could not show this change.
         t.write(t.control_file(), shop_control);
         t.use_machine_with_post(post_of("shop"));
     },
     [](GateController& t) { t.rewrite(t.control_file(), "\"#\"", "\"R\""); },
     [](GateController&, const controller_ptr& made) { EXPECT_EQ(made->variable_prefix, L"R"); }},
    {"SettledControlFileOfTheSameSize",
     [](GateController& t) {
         t.write(t.control_file(), shop_control);
         t.settle(t.control_file());
         t.use_machine_with_post(post_of("shop"));
         // Two commands first confirm that the settled file lets the controller be kept. The
         // rewrite then leaves the size alone but moves the time from an hour ago to now.
         EXPECT_EQ(t.gate(), t.gate());  // the file's size and time trusted
     },
     [](GateController& t) { t.rewrite(t.control_file(), "\"#\"", "\"R\""); },
     [](GateController&, const controller_ptr& made) { EXPECT_EQ(made->variable_prefix, L"R"); }},
    {"ExtensionFile",
     [](GateController& t) {
         t.write(t.kit_file(), kit_extension);
         t.use_machine_with_post(post_of("siemens", siemens_v47, with_kit));
     },
     [](GateController& t) { t.rewrite(t.kit_file(), "Kit A", "Kit B"); },
     [](GateController& t, const controller_ptr& made) { EXPECT_EQ(t.kit_name(made), L"Kit B"); }},
    {"MissingExtensionWritten", [](GateController& t) { t.use_machine_with_post(post_of("siemens", siemens_v47, with_kit)); },
     [](GateController& t) { t.write(t.kit_file(), kit_extension); },
     [](GateController& t, const controller_ptr& made) { EXPECT_EQ(t.kit_name(made), L"Kit A"); }},
    {"UserFolderOverTheDeliveredOne",
     [](GateController& t) {
         // Only the delivered file exists at the first command. The second finds a file of the
         // same id in the shared folder, which wins although the delivered one is unchanged.
         t.write(t.control_file(true), shop_control);
         t.use_machine_with_post(post_of("shop"));
     },
     [](GateController& t) {
         std::string mine = shop_control;
         mine.replace(mine.find("\"#\""), 3, "\"Q\"");
         t.write(t.control_file(), mine);
     },
     [](GateController&, const controller_ptr& made) { EXPECT_EQ(made->variable_prefix, L"Q"); }},
};

class GateControllerChange : public GateController, public ::testing::WithParamInterface<change_row> {};

TEST_P(GateControllerChange, MakesANewControllerFromTheChangedInput)
{
    const change_row& row = GetParam();
    row.prepare(*this);
    const controller_ptr before = gate();
    ASSERT_NE(before, nullptr);
    row.change(*this);
    const controller_ptr after = gate();
    // Must stop the test on null, because some of the row checks dereference the controller
    // directly.
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    row.check(*this, after);
    // The new one is kept in turn.
    EXPECT_EQ(gate(), after);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GateControllerChange, ::testing::ValuesIn(change_rows),
                         [](const ::testing::TestParamInfo<change_row>& info) { return info.param.name; });

// A kept controller must not hide that its definition is gone: the second command is refused, the
// application is destroyed, and exactly one message box appears over both commands.
TEST_F(GateController, ARemovedDefinitionStopsTheCommandWithItsMessage)
{
    write(control_file(), shop_control);
    use_machine_with_post(post_of("shop"));
    ASSERT_NE(gate(), nullptr);
    fs::remove(control_file());
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(probing_app(), nullptr);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes().back().text, L"Unknown cnc definition id 'shop'");
}

// The name is a number instead of a text, yet the gate still gives a controller. Since first stays
// alive, a different pointer proves that the second command made its own.
TEST_F(GateController, ABrokenDefinitionIsMadeAnewOnEveryCommand)
{
    // Its problem is reported by the registry: a kept controller would never report it.
    write(control_file(), R"({"id": "shop", "name": 5, "type": "control"})");
    use_machine_with_post(post_of("shop"));
    const controller_ptr first = gate();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(gate(), first);
}

}  // namespace gate_controller_test
