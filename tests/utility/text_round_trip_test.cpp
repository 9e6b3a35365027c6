// What the writers write, the one reader reads. The reader refuses an escaped surrogate that is
// no half of a pair by name, as it refuses the raw one; and a text holding any control
// character, a lone surrogate half, a pair, a character beyond the first plane or Latin-1
// letters, in a text or a member name, written over a file by each of the JSON writers, is
// either refused by name with the old file kept byte for byte, or read back as it was saved.
#include "utility/json.h"
#include "utility/text_file.h"
#include "utility/whole_file.h"

#include <torvane/text_file.h>
#include <win32_standin.h>

#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace text_round_trip_test {

namespace fs = std::filesystem;

std::string lone_surrogate(const std::string& text, const std::string& escape)
{
    return "it holds a lone surrogate inside a text (byte " + std::to_string(text.find(escape)) + ")";
}

TEST(TextReader, AnEscapedLoneSurrogateIsRefusedByNameAndAPairIsTaken)
{
    const struct {
        const char* name;
        std::string json;
        std::string at;  // the escape refused; none: the text is taken
    } rows[] = {
        {"a lone low half in a text", R"({"group": "a\udc00b"})", "\\udc00"},
        {"the last low half", R"({"group": "a\uDFFFb"})", "\\uDFFF"},
        {"a lone high half before a letter", R"({"group": "a\ud800b"})", "\\ud800"},
        {"a high half ending the text", R"({"group": "a\ud800"})", "\\ud800"},
        {"a high half before an escape of no low half", R"({"group": "a\udbff\u0041"})", "\\udbff"},
        {"a low half before a high one", R"({"group": "\udc00\ud800"})", "\\udc00"},
        {"a high half before a pair", R"({"group": "\ud800\ud800\udc00"})", "\\ud800"},
        {"a lone half in a member name", R"({"site\udc00note": 1})", "\\udc00"},
        {"a pair", R"({"group": "a\ud800\udc00b", "\uDBFF\uDFFF": 1})", ""},
        {"an escaped backslash before the letters", R"({"group": "a\\udc00b"})", ""},
        {"a half in a comment", "{\"group\": 1 // \\udc00\n}", ""},
        {"a half outside a text", R"({"group": 1} \udc00)", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string refusal = row.at.empty() ? std::string() : lone_surrogate(row.json, row.at);
        EXPECT_EQ(host::text_refusal(row.json, true), refusal);
        // The document's reader, which looks at the escaped controls in the parsed texts itself.
        EXPECT_EQ(host::text_refusal(row.json, true, false), refusal);
    }
}

class TextRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("torvane-text-round-trip-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path folder;
};

TEST_F(TextRoundTrip, EachJsonWriterRefusesWhatTheReaderWouldRefuseAndWritesWhatReadsBack)
{
    struct text_case {
        std::string name;
        std::string text;
        bool refused;
    };
    std::vector<text_case> texts;
    for (int c = 0; c < 0x20; ++c)
        texts.push_back({"U+" + std::to_string(c), std::string("a") + static_cast<char>(c) + "b",
                         c != '\t' && c != '\n' && c != '\r'});
    texts.push_back({"DEL", "a\x7F" "b", true});
    texts.push_back({"a lone high half", "a\xED\xA0\x80" "b", true});
    texts.push_back({"a lone low half", "a\xED\xB0\x80" "b", true});
    texts.push_back({"the last lone low half", "a\xED\xBF\xBF" "b", true});
    texts.push_back({"a pair's character", "a\xF0\x90\x80\x80" "b", false});
    texts.push_back({"a character beyond the first plane", "a\xF0\x9F\x98\x80" "b", false});
    texts.push_back({"Latin-1 letters", "caf\xC3\xA9 \xC3\x96l \xC3\x9F", false});

    const struct {
        const char* name;
        const wchar_t* caller;  // the trace line's
        std::function<bool(const fs::path&, const Json::Value&)> write;
    } writers[] = {
        {"write_json_file", L"write_json_file", [](const fs::path& file, const Json::Value& value) {
             return utility::write_json_file(file.wstring(), value);
         }},
        {"write_json_file_utf8", L"write_json_file_utf8", [](const fs::path& file, const Json::Value& value) {
             return utility::write_json_file_utf8(file.wstring(), value);
         }},
        {"write_whole_json_file", L"compact", [](const fs::path& file, const Json::Value& value) {
             Json::StreamWriterBuilder builder;
             builder["indentation"] = "";
             builder["emitUTF8"] = true;
             return utility::write_whole_json_file(file.wstring(), Json::writeString(builder, value), L"compact");
         }},
    };
    const fs::path file = folder / "kept.json";
    const std::string old_bytes = "{\"old\": true}\n";
    for (const auto& writer : writers)
        for (const text_case& c : texts)
            for (const bool in_name : {false, true}) {
                SCOPED_TRACE(std::string(writer.name) + ", " + c.name + (in_name ? " in a member name" : " in a text"));
                Json::Value value(Json::objectValue);
                if (in_name)
                    value[c.text] = 1;
                else
                    value["note"] = c.text;
                std::ofstream(file, std::ios::binary | std::ios::trunc) << old_bytes;
                win32::clear_debug_output();
                const bool written = writer.write(file, value);
                EXPECT_EQ(written, !c.refused);
                if (!written) {
                    EXPECT_EQ(read(file), old_bytes);
                    const std::wstring line = win32::debug_output();
                    // The reader's reason: a control character or a lone surrogate inside a
                    // text, or a byte outside UTF-8, each at its byte; what the styled writer
                    // would change: a NUL it cuts a member name at, a text outside UTF-8.
                    const std::wstring start = std::wstring(writer.caller) + L" - Cannot write '" +
                                               file.wstring() + L"': it ";
                    EXPECT_EQ(line.substr(0, start.size()), start) << line;
                    EXPECT_TRUE(line.ends_with(L")\n") ? line.find(L" (byte ") != std::wstring::npos
                                                       : line.ends_with(L"inside a member name\n") ||
                                                             line.ends_with(L"a text that is not UTF-8\n"))
                        << line;
                    continue;
                }
                Json::Value back;
                EXPECT_EQ(utility::read_json_file(file.wstring(), back), L"");
                EXPECT_EQ(back, value);
            }
}

}  // namespace text_round_trip_test
