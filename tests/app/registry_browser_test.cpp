#include "app/browser.h"
#include "app/translator.h"
#include "app_fixture.h"
#include "utility/registry.h"

namespace {

const wchar_t* const browser_key = L"htmlfile\\shell\\open\\command";

using RegistryString = AppFixture;
using OpenInBrowser = AppFixture;

}  // namespace

// The length limit is exact: 510 characters come back whole, while 511 give an empty text and not
// a cut one. A missing value and a missing key give the same empty text, so a caller can't tell
// these cases apart.
TEST_F(RegistryString, ReadsValuesBelow511Characters) {
    const std::wstring key = L"SOFTWARE\\Vandrel\\Torvane Probing 2026";
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Language", L"de");
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Long510", std::wstring(510, L'x'));
    win32::set_registry_value(HKEY_LOCAL_MACHINE, key, L"Long511", std::wstring(511, L'x'));
    EXPECT_EQ(utility::registry_string(key, L"Language"), L"de");
    EXPECT_EQ(utility::registry_string(key, L"Long510"), std::wstring(510, L'x'));
    EXPECT_EQ(utility::registry_string(key, L"Long511"), L"");
    EXPECT_EQ(utility::registry_string(key, L"Missing"), L"");
    EXPECT_EQ(utility::registry_string(L"SOFTWARE\\Nobody", L"Language"), L"");
    // The same key and value name under another root must not change the answer, which still comes
    // from HKEY_LOCAL_MACHINE.
    win32::set_registry_value(HKEY_CLASSES_ROOT, key, L"Language", L"fr");
    EXPECT_EQ(utility::registry_string(key, L"Language"), L"de");
}

TEST_F(OpenInBrowser, DefaultBrowserPathIsTheFirstQuotedText) {
    EXPECT_EQ(utility::default_browser_path(), L"");
    const struct {
        const wchar_t* command;
        const wchar_t* path;
    } rows[] = {
        {L"\"C:\\Program Files\\Browser\\browser.exe\" -- \"%1\"", L"C:\\Program Files\\Browser\\browser.exe"},
        {L"\"C:\\browser.exe", L"C:\\browser.exe"},
        {L"C:\\browser.exe %1", L""},
        {L"x \"\" y", L""},
    };
    // An opening quote without a closing one takes the rest of the command. A command without
    // quotes, or with an empty pair, gives no path at all, even where a program name can be read
    // in it.
    for (const auto& row : rows) {
        win32::set_registry_value(HKEY_CLASSES_ROOT, browser_key, L"", row.command);
        EXPECT_EQ(utility::default_browser_path(), row.path) << row.command;
    }
}

TEST_F(OpenInBrowser, PassesThePathAsOneQuotedArgument) {
    win32::set_registry_value(HKEY_CLASSES_ROOT, browser_key, L"", L"\"C:\\b\\browser.exe\" \"%1\"");
    const struct {
        const wchar_t* path;
        const wchar_t* argument;
    } rows[] = {
        {L"C:\\Torvane Probing\\documentation\\XML Configuration\\page 1.html",
         L"\"C:\\Torvane Probing\\documentation\\XML Configuration\\page 1.html\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"C:\\folder\\", L"\"C:\\folder\\\\\""},
    };
    // A quote inside the path gets a backslash, and backslashes directly before a quote are
    // doubled first, so one backslash and a quote become three and a quote. A trailing backslash
    // is doubled too, or it would escape the closing quote. Other backslashes stay single.
    for (const auto& row : rows) {
        win32::clear_shell_calls();
        EXPECT_TRUE(utility::open_in_browser(row.path));
        ASSERT_EQ(win32::shell_calls().size(), 1u);
        const win32::shell_call& call = win32::shell_calls()[0];
        EXPECT_EQ(call.verb, L"open");
        EXPECT_EQ(call.file, L"C:\\b\\browser.exe");
        EXPECT_EQ(call.parameters, row.argument);
        EXPECT_EQ(call.show, SW_SHOWNORMAL);
    }
}

TEST_F(OpenInBrowser, Failures) {
    // An empty path is refused before the browser is looked up: no browser is registered here
    // either, yet no box appears.
    EXPECT_FALSE(utility::open_in_browser(L""));
    EXPECT_TRUE(win32::message_boxes().empty());

    EXPECT_FALSE(utility::open_in_browser(L"C:\\a.html"));
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].caption, probing::translate(L"No Default browser found"));
    EXPECT_EQ(win32::message_boxes()[0].text,
              probing::translate(L"Default browser not found! Please make sure a default browser is set."));
    EXPECT_EQ(win32::message_boxes()[0].style & MB_ICONERROR, MB_ICONERROR);
    EXPECT_TRUE(win32::shell_calls().empty());

    win32::set_registry_value(HKEY_CLASSES_ROOT, browser_key, L"", L"\"C:\\b.exe\"");
    // ShellExecute reports success with a value above 32, so 32 is the highest failure and 33 the
    // lowest success.
    win32::script_shell_result(32);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(utility::open_in_browser(L"C:\\a.html"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Failed to open the HTML file.\n");
    win32::script_shell_result(33);
    EXPECT_TRUE(utility::open_in_browser(L"C:\\a.html"));
}

TEST_F(OpenInBrowser, NoBoxWhileSilent) {
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ASSERT_TRUE(acquire_application(false));
    probing_app()->silent = true;
    // Drops any box shown while the application was set up, so the last check concerns the
    // launcher alone.
    win32::clear_message_boxes();
    EXPECT_FALSE(utility::open_in_browser(L"C:\\a.html"));
    EXPECT_TRUE(win32::message_boxes().empty());
}
