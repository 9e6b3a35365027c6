/*
 * Checks how the mode, operation id and misc of a post call are read, first from single texts and
 * then from the lines of a command file. Both halves judge a call by the same three results: the
 * returned bool, the out values and the message box it recorded. The out values are preset before
 * each call in the tables, so a value the parser left alone can be told from one it stored.
 * Recorded boxes pile up between calls, which is why they are cleared before a call whose message
 * is read.
 */
#include "probing/output/post_arguments.h"
#include "probing/output/post_command_file.h"

#include "app/app_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace post_arguments_test {

using PostArguments = AppFixture;

// The one message box shown, as "caption|text"; empty when none; fails on more than one.
std::wstring shown_message()
{
    const auto& boxes = win32::message_boxes();
    EXPECT_LE(boxes.size(), 1u);
    if (boxes.empty())
        return L"";
    // Owner and style are checked here for each box read, so the tables below need to give only
    // caption and text.
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK));
    return boxes[0].caption + L"|" + boxes[0].text;
}

TEST_F(PostArguments, ChecksShowTheirExactMessages)
{
    using check = std::function<bool(const std::wstring&, int&)>;
    // Case holds a reference to one of these three objects, so they have to outlive the table.
    const check mode = probing::parse_post_mode;
    const check id = probing::parse_post_operation_id;
    const check misc = probing::parse_post_misc;
    struct Case {
        const char* name;
        const check& parse;
        const wchar_t* text;
        bool result;
        int value;  // the out argument afterwards (it starts at -7)
        const wchar_t* message;
    };
    // A text that gives a number stores it even when its range is then refused: "8" returns false
    // and leaves 8, while "x" gives no number and leaves -7. Reading stops at the first character
    // that can't continue the integer, so "1.5" gives 1, but ".5" has no digit to start with.
    // 2147483648 is one past INT_MAX and counts as no number; it is not wrapped or clamped.
    const Case cases[] = {
        {"mode 0", mode, L"0", true, 0, L""},
        {"mode 7", mode, L"7", true, 7, L""},
        {"mode 8", mode, L"8", false, 8, L"Torvane Probing|Invalid mode '8'"},
        {"mode -1", mode, L"-1", false, -1, L"Torvane Probing|Invalid mode '-1'"},
        {"mode x", mode, L"x", false, -7, L"Torvane Probing|Invalid designation of mode 'x'"},
        {"mode with text after it", mode, L"3 and more", true, 3, L""},
        {"mode with white space and sign", mode, L" \t+5", true, 5, L""},
        {"mode empty", mode, L"", false, -7, L"Torvane Probing|Invalid designation of mode ''"},
        {"mode sign only", mode, L"- 2", false, -7, L"Torvane Probing|Invalid designation of mode '- 2'"},
        {"mode too large", mode, L"2147483648", false, -7,
         L"Torvane Probing|Invalid designation of mode '2147483648'"},
        {"id 101", id, L"101", true, 101, L""},
        {"id 0", id, L"0", false, 0, L"Torvane Probing|Operation id must be greater than zero '0'"},
        {"id -3", id, L"-3", false, -3, L"Torvane Probing|Operation id must be greater than zero '-3'"},
        {"id abc", id, L"abc", false, -7, L"Torvane Probing|Invalid designation of op id 'abc'"},
        {"id largest", id, L"2147483647", true, INT_MAX, L""},
        {"misc -2147483648", misc, L"-2147483648", true, INT_MIN, L""},
        {"misc -2147483649", misc, L"-2147483649", false, -7,
         L"Torvane Probing|Invalid designation of misc '-2147483649'"},
        {"misc 0", misc, L"0", true, 0, L""},
        {"misc 99999999999999999999", misc, L"99999999999999999999", false, -7,
         L"Torvane Probing|Invalid designation of misc '99999999999999999999'"},
        {"misc 1.5", misc, L"1.5", true, 1, L""},
        {"misc .5", misc, L".5", false, -7, L"Torvane Probing|Invalid designation of misc '.5'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win32::clear_message_boxes();
        // No row expects a parsed -7, so finding it afterwards proves the argument was not
        // written.
        int value = -7;
        EXPECT_EQ(c.parse(c.text, value), c.result);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(shown_message(), c.message);
    }
}

TEST_F(PostArguments, SilentApplicationShowsNoMessage)
{
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ASSERT_TRUE(acquire_application(false));
    // The flag sits on the application object, so it can be set only once that has been acquired.
    probing_app()->silent = true;
    win32::clear_message_boxes();
    int value = 0;
    // One failure of each sort: a number out of range, a text without a number and an empty text.
    // Silence drops the box but not the false result.
    EXPECT_FALSE(probing::parse_post_mode(L"9", value));
    EXPECT_FALSE(probing::parse_post_operation_id(L"x", value));
    EXPECT_FALSE(probing::parse_post_misc(L"", value));
    EXPECT_TRUE(win32::message_boxes().empty());
}

class PostCommandFile : public AppFixture {
protected:
    struct outcome {
        bool result;
        int mode, op_id, misc;
        std::vector<int> operations;
        std::wstring message;
    };

    // Binary mode keeps the line ends exactly as the row gives them, which the LF and CR LF cases
    // rely on. The temporary stream closes at the end of its statement, so the bytes are on disk
    // before they are read.
    outcome read(const std::string& bytes)
    {
        const auto path = folder / "Probing.PrbCmd";
        std::ofstream(path, std::ios::binary) << bytes;
        return read_path(path.wstring());
    }

    outcome read_path(const std::wstring& path)
    {
        win32::clear_message_boxes();
        // The reader gets -1 in each number, which is what a row expects where no line set it.
        outcome o{false, -1, -1, -1, {}, L""};
        o.result = probing::read_post_command_file(path, o.mode, o.op_id, o.misc, o.operations);
        o.message = shown_message();
        return o;
    }
};

TEST_F(PostCommandFile, ReadsTheLinesOfEachKindOfCall)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool result;
        int mode, op_id, misc;
        std::vector<int> operations;
        const wchar_t* message;
    };
    // Lines take effect in order and the first failure ends the reading: "OP_Id = 0" before "Mode
    // = 6" leaves the mode at -1. Once mode 6 is set, id and misc lines are skipped unchecked, but
    // an id read earlier stays. Operation numbers come from lines of digits and white space alone,
    // so the comma in "101, 102" discards that whole line. "Mode =1" lacks the blank that belongs
    // to the label, so it is ignored without an error.
    const Case cases[] = {
        {"cycle output", "Mode = 1\r\nOP_Id = 101\r\nMisc = 2\r\n", true, 1, 101, 2, {}, L""},
        {"lines ended by LF alone", "Mode = 1\nOP_Id = 101\nMisc = 2", true, 1, 101, 2, {}, L""},
        {"program start", "Mode = 6\r\n101 102 105\r\n", true, 6, -1, -1, {101, 102, 105}, L""},
        {"mode 6 skips id and misc lines", "Mode = 6\r\nOP_Id = abc\r\nMisc = x\r\n12 13\r\n\t7\r\n", true, 6, -1, -1,
         {12, 13, 7}, L""},
        {"id before mode 6 is checked", "OP_Id = 5\r\nMode = 6\r\nOP_Id = 0\r\n", true, 6, 5, -1, {}, L""},
        {"id before mode 6 fails", "OP_Id = 0\r\nMode = 6\r\n", false, -1, 0, -1, {},
         L"Torvane Probing|Operation id must be greater than zero '0'"},
        {"mode 8", "Mode = 8\r\nOP_Id = 101\r\n", false, 8, -1, -1, {}, L"Torvane Probing|Invalid mode '8'"},
        {"mode -1", "Mode = -1\r\n", false, -1, -1, -1, {}, L"Torvane Probing|Invalid mode '-1'"},
        {"mode x", "Mode = x\r\n", false, -1, -1, -1, {}, L"Torvane Probing|Invalid designation of mode 'x'"},
        {"mode with text after it", "Mode = 3 for the cycle\r\n", true, 3, -1, -1, {}, L""},
        {"empty lines", "\r\n\r\nMode = 2\r\n\n", true, 2, -1, -1, {}, L""},
        {"labels anywhere in the line", "call: Mode = 1, OP_Id = 7, Misc = -4\r\n", true, 1, 7, -4, {}, L""},
        {"first occurrence counts", "Mode = 2 Mode = 9\r\n", true, 2, -1, -1, {}, L""},
        {"misc designation", "Mode = 1\r\nMisc = 1e\r\nMisc = e1\r\n", false, 1, -1, 1, {},
         L"Torvane Probing|Invalid designation of misc 'e1'"},
        {"no blank after the equals sign", "Mode =1\r\n", true, -1, -1, -1, {}, L""},
        {"digits in other modes too", "Mode = 0\r\n  4 5  \r\n", true, 0, -1, -1, {4, 5}, L""},
        {"a line with other characters adds nothing", "Mode = 6\r\n101, 102\r\n", true, 6, -1, -1, {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const outcome o = read(c.bytes);
        EXPECT_EQ(o.result, c.result);
        EXPECT_EQ(o.mode, c.mode);
        EXPECT_EQ(o.op_id, c.op_id);
        EXPECT_EQ(o.misc, c.misc);
        EXPECT_EQ(o.operations, c.operations);
        EXPECT_EQ(o.message, c.message);
    }
}

TEST_F(PostCommandFile, ValuesAreTheTextAfterTheLabelAsReceived)
{
    // Each byte E9 arrives as the single character U+00E9, and the line's end is not part of the
    // quoted value.
    const outcome o = read("Mode = \xE9t\xE9\r\n");
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.message, L"Torvane Probing|Invalid designation of mode '\u00e9t\u00e9'");
}

TEST_F(PostCommandFile, AMissingFileLeavesTheValuesAndSucceeds)
{
    // The folder itself doesn't exist either. A true result therefore doesn't prove that a mode
    // was read; the caller has to look at the values.
    const outcome o = read_path((folder / "missing" / "Probing.PrbCmd").wstring());
    EXPECT_TRUE(o.result);
    EXPECT_EQ(o.mode, -1);
    EXPECT_EQ(o.op_id, -1);
    EXPECT_EQ(o.misc, -1);
    EXPECT_TRUE(o.operations.empty());
    EXPECT_EQ(o.message, L"");
}

TEST_F(PostCommandFile, ASilentApplicationStopsWithoutAMessage)
{
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ASSERT_TRUE(acquire_application(false));
    probing_app()->silent = true;
    // 12 is stored before its range is refused, 101 was already collected, and 102 is never
    // reached because reading stops at the failure.
    const outcome o = read("Mode = 6\r\n101\r\nMode = 12\r\n102\r\n");
    EXPECT_FALSE(o.result);
    EXPECT_EQ(o.mode, 12);
    EXPECT_EQ(o.operations, std::vector<int>{101});
    EXPECT_EQ(o.message, L"");
}

}  // namespace post_arguments_test
