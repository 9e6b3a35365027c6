// The one reader's check of a JSON text's escapes: an escaped surrogate that is no half of a
// pair is refused by name at its backslash, as the raw one is refused as not UTF-8.
#include <torvane/text_file.h>

#include <gtest/gtest.h>

#include <string>

namespace text_reader_test {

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

}  // namespace text_reader_test
