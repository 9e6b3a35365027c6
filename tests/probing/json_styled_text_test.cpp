// The styled text of a value is byte for byte what jsoncpp's StyledWriter gives, and it says
// truly whether the text reads back as exactly that value.
#include "probing/json_text.h"

#include "tests/probing/json_test_values.h"
#include "utility/json.h"

#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace json_styled_text_test {

// Gives the reference text the tests compare with. jsoncpp marks StyledWriter as deprecated, so
// that one warning is switched off around its use.
std::string jsoncpp_styled(const Json::Value& value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return writer.write(value);
#pragma GCC diagnostic pop
}

// The return value, the answer on reading back and the text of one call, kept together. Both flags
// start false, so a true must come from the call.
struct styled {
    bool written = false;
    bool reads_back = false;
    std::string text;
};

styled styled_of(const Json::Value& value)
{
    styled result;
    // Text already in the string must be replaced and not added to; otherwise each comparison of
    // the text would fail.
    result.text = "left over";
    result.written = probing::styled_json_text(value, result.text, result.reads_back);
    return result;
}

// The same value: equal, and of the same types and signs, which the writer's text shows.
bool identical(const Json::Value& a, const Json::Value& b) { return a == b && jsoncpp_styled(a) == jsoncpp_styled(b); }

// The writer's text, and whether its answer on reading back is what the reader does.
void expect_as_jsoncpp(const Json::Value& value)
{
    const styled result = styled_of(value);
    // This ends only the helper and not the test that called it, so a caller that loops has to
    // look for failures itself.
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.text, jsoncpp_styled(value));
    Json::Value read;
    const bool parsed = utility::parse_json(result.text, read);
    // The parsed value is compared only when parsing succeeded. A text that cannot be parsed must
    // have been reported as not reading back.
    EXPECT_EQ(result.reads_back, parsed && identical(read, value));
}

Json::Value nested_arrays(int depth, const Json::Value& innermost)
{
    // A depth of 0 returns the innermost value itself, and each round puts one more array around
    // it.
    Json::Value value = innermost;
    for (int i = 0; i < depth; ++i)
        value = array_of({value});
    return value;
}

TEST(StyledJsonText, PinsTheLayout)
{
    // An array stays on one line while its elements are scalars or empty containers, as in "a",
    // and is broken up when an element has content, as in "b". The four bytes of the emoji become
    // two escapes: U+1F600 less 0x10000 is 0xF600, which splits into d83d and de00.
    Json::Value value(Json::objectValue);
    value["a"] = array_of({1, "x", Json::Value(Json::objectValue), Json::Value(Json::arrayValue)});
    value["b"] = array_of({array_of({true}), Json::Value()});
    value["c"]["d"] = -0.0;
    value["e"] = "\xc3\xa9\xf0\x9f\x98\x80\x01\t";
    value["f"] = Json::Value(Json::objectValue);
    EXPECT_EQ(styled_of(value).text, "{\n"
                                     "   \"a\" : [ 1, \"x\", {}, [] ],\n"
                                     "   \"b\" : [\n"
                                     "      [ true ],\n"
                                     "      null\n"
                                     "   ],\n"
                                     "   \"c\" : {\n"
                                     "      \"d\" : -0.0\n"
                                     "   },\n"
                                     "   \"e\" : \"\\u00e9\\ud83d\\ude00\\u0001\\t\",\n"
                                     "   \"f\" : {}\n"
                                     "}\n");
}

TEST(StyledJsonText, IsTheBytesOfJsoncppsStyledWriter)
{
    Json::Value sparse(Json::arrayValue);
    // Setting indices 3 and 7 alone gives an array of size 8 with six indices that were never set.
    sparse[3] = 1;
    sparse[7] = "x";
    Json::Value keys(Json::objectValue);
    // The names cover sorting, the empty name, characters that need an escape and bytes that are
    // not UTF-8. Each name is also its own value, so the same text is written in both places.
    for (const char* key : {"b", "a", "ab", "", "B", "\xc3\xa9", "\x7f", "a\"b", "\t", "\xff"})
        keys[key] = key;
    Json::Value objects(Json::arrayValue);
    for (int i = 0; i < 3; ++i)
        objects.append(keys);
    // One line up to 73 characters and 24 elements; 74 characters or 25 elements break it.
    const auto texts = [](int count, std::size_t length) {
        // The brackets with their spaces take 4 characters and the quotes add 2 to each string.
        // One string of 67 therefore gives 4 + 69 = 73 and stays on the line, while one of 68
        // gives 74 and breaks.
        Json::Value array(Json::arrayValue);
        for (int i = 0; i < count; ++i)
            array.append(std::string(length, 'x'));
        return array;
    };
    const auto ones = [](int count) {
        Json::Value array(Json::arrayValue);
        for (int i = 0; i < count; ++i)
            array.append(1);
        return array;
    };
    // Both ends of the double range, subnormals, both zeros and the values that are not finite.
    // 1e16 and 1e17 lie on the two sides of the point where 17 significant digits change from
    // plain digits to an exponent. 9007199254740993 is 2^53 + 1, which a double cannot hold
    // exactly.
    const double reals[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1.0 / 3, 1e-7, 1e16, 1e17, 123456789012345678.0,
                            9007199254740993.0, 1e-300, 4e-320, std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                            1e9, -2.5e-5, 9999999999999998.0, -1e15};
    // The integers sit at the limits of the signed and unsigned types, where the reader's choice
    // of type changes. The string with a zero byte inside is given its length of 10, since it
    // would otherwise end after "nul".
    std::vector<Json::Value> values = {
        Json::Value(),
        true,
        0,
        Json::Value(std::numeric_limits<Json::Int64>::min()),
        Json::Value(std::numeric_limits<Json::Int64>::max()),
        Json::Value(std::numeric_limits<Json::UInt64>::max()),
        Json::Value(Json::UInt64(std::numeric_limits<Json::Int64>::max()) + 1),
        Json::Value(7u),
        "",
        every_byte(),
        std::string("nul\0inside", 10),
        "\xff\xfe invalid \xc3 UTF-8 \xed\xa0\x80 \xc0\x80 \xe0\x80\x80 \xf0\x80\x80\x80",
        "\xf4\x8f\xbf\xbf \xf4\x90\x80\x80 \xf7\xbf\xbf\xbf \xf8\x88\x80\x80\x80 \xc3\x28 \x9f\x41 \xe2\x82",
        "\xef\xbf\xbd \xee\x80\x80 \xed\x9f\xbf \xee\x80\x80",
        keys,
        sparse,
        objects,
        texts(3, 20),  // 4 + 2 * 2 + 3 * 22 = 74
        texts(3, 19),  // 71
        texts(1, 68),
        texts(1, 67),
        ones(24),
        ones(25),
        array_of({Json::Value(Json::arrayValue), Json::Value(Json::objectValue)}),
        array_of({keys, 1, array_of({})}),
        array_of({array_of({array_of({1, 2}), array_of({})}), objects}),
        nested_arrays(40, keys),
        Json::Value(Json::objectValue),
        Json::Value(Json::arrayValue),
    };
    for (const double real : reals)
        values.emplace_back(real);
    // The same reals again inside an array in an object, as the loop above tries them only as the
    // whole document.
    for (const double real : reals) {
        Json::Value member(Json::objectValue);
        member["r"] = array_of({real, real});
        values.push_back(member);
    }
    for (const Json::Value& value : values) {
        // The trace is cut to 300 characters to keep a failure in one of the larger values
        // readable.
        SCOPED_TRACE(jsoncpp_styled(value).substr(0, 300));
        expect_as_jsoncpp(value);
    }
}

// Random byte strings of every lead byte and continuation: the escapes are jsoncpp's, and the
// text reads back as the same bytes exactly when the writer says so.
TEST(StyledJsonText, EscapesAndReadsBackAnyBytesAsJsoncppDoes)
{
    // The fixed seed makes each run try the same strings, so a failure can be repeated.
    std::mt19937 random(11);
    // Bytes at the edges of the classes: the end of the control characters, the quote and
    // backslash, the ends of the continuation range, and lead bytes for each sequence length along
    // with ones that are never valid.
    const unsigned char interesting[] = {0x00, 0x1f, 0x20, 0x22, 0x5c, 0x7f, 0x80, 0x8f, 0x9f, 0xa0, 0xbf,
                                         0xc0, 0xc1, 0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xf7,
                                         0xf8, 0xff, 'a'};
    int read_back = 0;
    for (int round = 0; round < 30000; ++round) {
        std::string text;
        // From 0 to 6 bytes, enough for a four-byte sequence with something beside it.
        const int length = static_cast<int>(random() % 7);
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(random() % 2 ? interesting[random() % sizeof interesting] : random() % 256);
        std::string name = text;
        // Zero bytes are taken out of the name only, because styled_json_text() refuses a member
        // name that has one. The value keeps them.
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
        Json::Value value(Json::objectValue);
        value[name] = text;
        SCOPED_TRACE(jsoncpp_styled(value));
        expect_as_jsoncpp(value);
        read_back += styled_of(value).reads_back ? 1 : 0;
        // Stops at the first bad string, also when the assertion inside the helper failed, instead
        // of reporting up to 30000 of them.
        if (HasFailure())
            return;
    }
    // Purely random bytes could nearly all be invalid, and the test would then say little about
    // text that does read back.
    EXPECT_GT(read_back, 1000) << "valid sequences among them";
}

// Each thing that does not read back as it was, alone in a set that otherwise does.
TEST(StyledJsonText, TellsWhatWouldNotReadBack)
{
    Json::Value sparse(Json::arrayValue);
    // Index 0 is never set, so the array has size 2 and one gap.
    sparse[1] = 1;
    // The unsigned 7 fails because the reader makes a signed integer of it: the number is equal
    // but the type is not. Past the signed maximum the reader has to use the unsigned type, so
    // that one survives. For the depth limit, 996 wrappers, the array around 1 and the set's own
    // two levels make 999 containers around the value, and one more wrapper makes 1000.
    const struct {
        const char* name;
        Json::Value value;
        bool reads_back;
    } cases[] = {
        {"a signed integer", Json::Value(std::numeric_limits<Json::Int64>::min()), true},
        {"an unsigned integer in the signed range", Json::Value(7u), false},
        {"one beyond it", Json::Value(Json::UInt64(std::numeric_limits<Json::Int64>::max()) + 1), true},
        {"the smallest real", std::numeric_limits<double>::denorm_min(), true},
        {"a negative zero", -0.0, true},
        {"a NaN", std::numeric_limits<double>::quiet_NaN(), false},
        {"an infinity", std::numeric_limits<double>::infinity(), false},
        {"every character below 0x80", every_byte().substr(0, 128), true},
        {"every code point's length", "\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true},
        {"a lone continuation byte", "\x80", false},
        {"an encoded surrogate", "\xed\xa0\x80", false},
        {"beyond the last code point", "\xf4\x90\x80\x80", false},
        {"a missing array index", sparse, false},
        {"a string without storage", Json::Value(Json::StaticString(nullptr)), false},
        // The set's elements are 2 deep.
        {"a value 999 deep", nested_arrays(996, array_of({1})), true},
        {"a value 1000 deep", nested_arrays(997, array_of({1})), false},
        {"an empty array 1000 deep", nested_arrays(997, array_of({Json::Value(Json::arrayValue)})), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value set(Json::objectValue);
        set["header"]["name"] = "set";
        // The other members and the 1.5 read back as they were, so the answer for the whole set
        // depends on the tested value alone.
        set["data"] = array_of({c.value, 1.5});
        const styled result = styled_of(set);
        ASSERT_TRUE(result.written);
        EXPECT_EQ(result.reads_back, c.reads_back);
        // The expected answer above is fixed by hand; this compares it with what the reader really
        // does.
        expect_as_jsoncpp(set);
    }
}

// A comment or a member name with a zero byte is left to jsoncpp's writers.
TEST(StyledJsonText, RefusesWhatOnlyJsoncppWrites)
{
    Json::Value commented(Json::objectValue);
    commented["a"] = array_of({1, 2});
    // The comment hangs on an element inside an array, so looking at the outermost value alone
    // would not find it.
    commented["a"][1].setComment(std::string("// two"), Json::commentAfterOnSameLine);
    Json::Value nul_name(Json::objectValue);
    nul_name["a"] = 1;
    // The length of 6 keeps the zero byte and the x after it. Without it the name would be just
    // "data".
    nul_name[std::string("data\0x", 6)] = 2;
    for (const Json::Value& value : {commented, nul_name}) {
        SCOPED_TRACE(jsoncpp_styled(value));
        EXPECT_FALSE(styled_of(value).written);
    }
    Json::Value parsed;
    // No one calls setComment() here, so a document that was merely read from commented text is
    // refused too.
    ASSERT_TRUE(utility::parse_json("{\"a\": 1 // one\n}", parsed));
    EXPECT_FALSE(styled_of(parsed).written) << "the reader keeps comments";
}

// Reals of every exponent and mantissa in a document of a large result set's size.
TEST(StyledJsonText, ALargeDocumentIsWrittenAsJsoncppWritesIt)
{
    const Json::Value document = random_reals_document(5000);
    const styled result = styled_of(document);
    // The texts are asserted equal before the parse, so a difference in writing is reported as
    // such and not as a reading failure.
    ASSERT_EQ(result.text, jsoncpp_styled(document));
    Json::Value read;
    ASSERT_TRUE(utility::parse_json(result.text, read));
    // The answer is held against the real outcome of the parse and not against a fixed true,
    // because the document's reals are random.
    EXPECT_EQ(result.reads_back, identical(read, document));
}

}  // namespace json_styled_text_test
