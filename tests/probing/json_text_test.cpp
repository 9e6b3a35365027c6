// The compact text of a value is byte for byte what jsoncpp's stream writer gives, and a text
// reads into the value jsoncpp's reader gives (or is refused as it refuses it).
#include "probing/json_text.h"

#include "tests/probing/json_test_values.h"
#include "utility/json.h"

#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace json_text_test {

// The stored text as jsoncpp's own writer makes it: no indentation, UTF-8, a final line feed.
std::string jsoncpp_text(const Json::Value& value)
{
    // The builder's other settings stay at jsoncpp's defaults: 17 significant digits, special
    // floats off so that a NaN becomes null, and comments written out. The comment test further
    // down rests on that last default.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

// Gives the bytes as a string so that they can be compared and printed. The final line feed is
// part of them, which is why expected texts end in \n.
std::string compact(const Json::Value& value)
{
    const std::vector<char> text = probing::compact_json_text(value);
    return {text.begin(), text.end()};
}

TEST(CompactJsonText, PinsTheNumberFormatsAndEscapes)
{
    Json::Value value(Json::objectValue);
    // 0.1 needs all 17 digits to read back as the same double, and 1.0 keeps its .0 so that it
    // reads back as a real and not as an integer. The null value and the NaN both come out as
    // null.
    value["b"] = array_of({0.1, -0.0, 1.0, 1e21, 5e-324, 123456789.125, -3, Json::Value(Json::UInt64(18446744073709551615u)),
                           true, Json::Value(), std::numeric_limits<double>::quiet_NaN()});
    value["a\n"] = "\x01\"\\\xc3\xa9/";
    value["c"] = Json::Value(Json::objectValue);
    // The members were set in the order b, a, c but are written a, b, c, because a Json::Value
    // object keeps its keys sorted.
    EXPECT_EQ(compact(value), "{\"a\\n\":\"\\u0001\\\"\\\\\xc3\xa9/\",\"b\":[0.10000000000000001,-0.0,1.0,1e+21,"
                              "4.9406564584124654e-324,123456789.125,-3,18446744073709551615,true,null,null],\"c\":{}}\n");
}

TEST(CompactJsonText, IsTheBytesOfJsoncppsWriter)
{
    // Setting just the indexes 3 and 7 makes an array of size 8 whose six gaps have no stored
    // element. They still have to be written, as null.
    Json::Value sparse(Json::arrayValue);
    sparse[3] = 1;
    sparse[7] = "x";
    // The keys test both sorting and escaping: an empty key, a prefix of another key, upper
    // against lower case, a byte above 0x7f and characters that need a backslash.
    Json::Value keys(Json::objectValue);
    for (const char* key : {"b", "a", "ab", "", "B", "\xc3\xa9", "\x7f", "a\"b", "\t"})
        keys[key] = key;
    // The lengths are given because a string built from the pointer alone would end at the zero
    // byte: 3 + 1 + 3 = 7 for the key and 3 + 1 + 5 = 9 for the value.
    keys[std::string("nul\0key", 7)] = std::string("nul\0value", 9);
    Json::Value nested = array_of({Json::Value(Json::arrayValue), Json::Value(Json::objectValue), keys, sparse});
    // Each round wraps the value in one more array, giving 41 arrays around the innermost
    // containers, well inside the reader's limit of 1000.
    for (int depth = 0; depth < 40; ++depth)
        nested = array_of({nested, depth});
    Json::Value long_array(Json::arrayValue);
    for (int i = 0; i < 60; ++i)
        long_array.append(i % 2 ? Json::Value(i * 1.25) : Json::Value("a long text that runs past any line margin"));
    // These sit where formatting or rounding changes. With 17 digits 1e16 is still written out in
    // full while 1e17 takes an exponent; 9007199254740993 is 2^53 + 1, which no double holds, so
    // it rounds to 9007199254740992; 4e-320 and denorm_min are subnormal.
    const double reals[] = {0.0,     -0.0,     1.0,     -1.0,    0.5,      1.0 / 3,  2.0 / 3, 1e-7,    1e16,
                            1e17,    123456789012345678.0, 9007199254740993.0, 1e-300, 4e-320,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), 100.0,   1e9,     -2.5e-5,
                            9999999999999998.0, -123456789012345.0, 4503599627370497.0, -1e15, 1e16 + 2};
    // The integers are the ends of their types, where a sign or width mistake shows. The texts
    // include malformed UTF-8: every_byte() has lone high bytes, and \xed\xa0\x80 is a surrogate
    // in three bytes, which UTF-8 does not allow.
    std::vector<Json::Value> values = {Json::Value(),
                                       true,
                                       false,
                                       0,
                                       Json::Value(std::numeric_limits<Json::Int64>::min()),
                                       Json::Value(std::numeric_limits<Json::Int64>::max()),
                                       Json::Value(std::numeric_limits<Json::UInt64>::max()),
                                       Json::Value(std::numeric_limits<Json::UInt>::max()),
                                       "",
                                       every_byte(),
                                       "\xff\xfe invalid \xc3 UTF-8 \xed\xa0\x80",
                                       keys,
                                       sparse,
                                       nested,
                                       long_array,
                                       Json::Value(Json::objectValue),
                                       Json::Value(Json::arrayValue)};
    for (const double real : reals)
        values.emplace_back(real);
    for (const Json::Value& value : values) {
        // The trace is cut to 200 bytes, since the nested and long values would otherwise flood
        // the output of a failure.
        SCOPED_TRACE(jsoncpp_text(value).substr(0, 200));
        EXPECT_EQ(compact(value), jsoncpp_text(value));
    }
}

// Reals of every exponent and mantissa, in a document of the stored text's size.
TEST(CompactJsonText, ALargeDocumentOfRandomRealsIsWrittenAndReadAsJsoncppDoes)
{
    const Json::Value document = random_reals_document(20000);
    const std::string text = compact(document);
    // An assertion, because reading back a text that already differs would tell nothing more.
    ASSERT_EQ(text, jsoncpp_text(document));

    Json::Value read;
    Json::Value expected;
    ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, read));
    ASSERT_TRUE(utility::parse_json(text, expected));
    // The value read is held against what the other reader makes of the same text, not against the
    // document. About one random bit pattern in 2048 is a NaN, which is written as null and so
    // cannot come back as the real it was.
    EXPECT_TRUE(read == expected);
    // Writing the value read gives the same bytes again, so 17 digits lose nothing on the way
    // through.
    EXPECT_EQ(compact(read), text);
}

// Runs the callback on a writer over an empty buffer and returns what it appended. The text is
// taken while the writer still exists, so the writer may not hold bytes back until it is
// destroyed.
std::string pieces(const std::function<void(probing::json_text_writer&)>& write)
{
    std::vector<char> text;
    probing::json_text_writer writer(text);
    write(writer);
    return {text.begin(), text.end()};
}

// A document written piece by piece is the compact text of the same value, line feed aside,
// whatever the buffer held before.
TEST(JsonTextWriter, PiecesAreTheBytesOfTheSameValue)
{
    Json::Value value(Json::objectValue);
    value[""] = Json::Value(Json::arrayValue);
    value["a\"\x01"] = array_of({Json::Value(Json::objectValue), Json::Value(), true, -7,
                                  Json::Value(std::numeric_limits<Json::Int64>::min()), 0.1, -0.0, 1e21, every_byte()});
    value["b"]["c"] = array_of({array_of({}), array_of({1.5})});
    value["nan"] = std::numeric_limits<double>::quiet_NaN();
    // The writer puts out keys in the order it is given them, so the callback has to follow the
    // sorted order of the object: the empty key, then a, b and nan.
    const auto write = [&](probing::json_text_writer& out) {
        out.begin_object();
        out.key("");
        out.begin_array();
        out.end_array();
        out.key("a\"\x01");
        out.begin_array();
        out.begin_object();
        out.end_object();
        out.null();
        out.flag(true);
        out.integer(-7);
        // The lowest 64-bit integer has no positive counterpart, so a writer that negates first
        // and then prints the digits would fail here.
        out.integer(std::numeric_limits<std::int64_t>::min());
        out.real(0.1);
        out.real(-0.0);
        out.real(1e21);
        out.text(every_byte());
        out.end_array();
        out.key("b");
        // A whole Json::Value can stand where a single value is due, here as the member after a
        // key.
        out.tree(value["b"]);
        out.key("nan");
        out.real(std::numeric_limits<double>::quiet_NaN());
        out.end_object();
    };
    // The byte already in the buffer must survive, and it must not make the writer put a comma
    // before the first value.
    std::vector<char> text = {'x'};
    probing::json_text_writer writer(text);
    write(writer);
    EXPECT_EQ(std::string(text.begin(), text.end()), "x" + compact(value).substr(0, compact(value).size() - 1));
    // The NaN does not spoil this answer, because it is written as null, which reads.
    EXPECT_TRUE(writer.reads_back());
    EXPECT_FALSE(writer.met_comment());
}

// What would not read back: an infinite real, or any value (a key's included) 1000 deep.
TEST(JsonTextWriter, TellsWhatWouldNotReadBack)
{
    // Builds a callback that opens the given number of arrays, runs the innermost one and closes
    // them again. It captures by copy because the result outlives this call's arguments.
    const auto nested = [](int depth, const std::function<void(probing::json_text_writer&)>& innermost) {
        return [=](probing::json_text_writer& out) {
            for (int i = 0; i < depth; ++i)
                out.begin_array();
            innermost(out);
            for (int i = 0; i < depth; ++i)
                out.end_array();
        };
    };
    const auto nothing = [](probing::json_text_writer&) {};
    // A value may have at most 999 containers around it. Of 1000 empty arrays the innermost has
    // 999 around it and reads; a number inside them has 1000 and does not. In the member case 999
    // arrays and one object make the same 1000 for the key and its text.
    const struct {
        const char* name;
        std::function<void(probing::json_text_writer&)> write;
        bool reads_back;
    } cases[] = {
        {"a NaN", [](probing::json_text_writer& out) { out.real(std::numeric_limits<double>::quiet_NaN()); }, true},
        {"an infinity", [](probing::json_text_writer& out) { out.real(-std::numeric_limits<double>::infinity()); }, false},
        {"the reader's limit", nested(1000, nothing), true},
        {"past it", nested(1001, nothing), false},
        {"a value 1000 deep", nested(1000, [](probing::json_text_writer& out) { out.integer(1); }), false},
        {"a member 1000 deep", nested(999, [](probing::json_text_writer& out) {
             out.begin_object();
             out.key("a");
             out.text("b");
             out.end_object();
         }), false},
        {"a string without storage",
         [](probing::json_text_writer& out) { out.tree(Json::Value(Json::StaticString(nullptr))); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> text;
        probing::json_text_writer writer(text);
        c.write(writer);
        EXPECT_EQ(writer.reads_back(), c.reads_back);
        Json::Value read;
        // The real reader must give the writer's answer, so the flag can stand in for a trial
        // read.
        EXPECT_EQ(probing::parse_json_text(text, read), c.reads_back) << "the reader agrees";
    }
}

// A comment is only noted: compact_json_text then hands the value to jsoncpp's writer.
TEST(JsonTextWriter, NotesAComment)
{
    Json::Value commented(Json::arrayValue);
    commented.append(1.5);
    commented[0].setComment(std::string("// a comment"), Json::commentAfterOnSameLine);
    // The writer drops the comment from the text and just remembers it. The flag is checked inside
    // the callback, as the writer is gone once pieces returns.
    EXPECT_EQ(pieces([&](probing::json_text_writer& out) {
                  out.tree(commented);
                  EXPECT_TRUE(out.met_comment());
              }),
              "[1.5]");
    EXPECT_EQ(compact(commented), jsoncpp_text(commented));
}

TEST(ParseJsonText, ReadsWhatJsoncppsReaderReadsAndRefusesWhatItRefuses)
{
    // 300 levels are read and 1001 are one more than the limit, so the two texts lie on either
    // side of it.
    const std::string deep = std::string(300, '[') + "1" + std::string(300, ']');
    const std::string too_deep = std::string(1001, '[') + std::string(1001, ']');
    // The long integers step over the type limits: 9223372036854775808 still fits an unsigned
    // 64-bit integer, while 18446744073709551616 and -9223372036854775809 fit neither type and
    // become reals. The repeated keys come in both orders, since a scalar has to replace an object
    // and an object a scalar.
    const std::string texts[] = {
        // Plain JSON.
        R"({"1":{"x":[1.5,"t",null,true,false]},"a":-0,"b":-0.0,"c":9223372036854775807,"d":9223372036854775808,)"
        R"("e":-9223372036854775808,"f":-9223372036854775809,"g":18446744073709551616,"h":1E5,"i":2.5e-3,"j":0e0})",
        R"(["\"\\\/\b\f\n\r\t","é","\u0041",""])",
        " \t\r\n[ 1 , 2 ,{ } ,[ ] ]\n\n",
        R"({"a":1,"a":{"b":2}})",
        R"({"a":{"b":2},"a":1})",
        R"("x")",
        "12",
        "null",
        "\"\xff\xc3\"",
        deep,
        // What only jsoncpp's reader decides.
        R"(["\u00e9\ud83d\ude00\u0000x"])",
        R"({"\u0000":1})",
        "{\"a\":1 /* c */}",
        "// c\n[1]",
        "[1,2,]",
        R"({"a":1,})",
        "[1e400,-1e400]",
        "[1e-400]",
        "[4e-320]",
        "[01]",
        "01",
        "\"a\tb\"",
        "[-]",
        "[1.]",
        "[.5]",
        "+1",
        "[1e]",
        "[1.5.3]",
        "",
        "   ",
        "[1,",
        R"({"a"})",
        "tru",
        "[1]x",
        "\"abc",
        R"({"a":1}})",
        R"(["\x"])",
        too_deep,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        Json::Value read;
        Json::Value expected;
        const bool parsed = probing::parse_json_text({text.begin(), text.end()}, read);
        ASSERT_EQ(parsed, utility::parse_json(text, expected));
        // After a refusal just the answer counts; what is left in the two values is not compared.
        if (parsed) {
            EXPECT_TRUE(read == expected) << compact(read) << " against " << compact(expected);
            // The texts are compared as well because -0.0 equals 0.0 for ==, while the written
            // forms differ.
            EXPECT_EQ(compact(read), compact(expected));
        }
    }
    // The text ends at the first zero byte.
    const std::vector<char> buffer = {'[', '1', ']', '\0', 'x'};
    Json::Value read;
    ASSERT_TRUE(probing::parse_json_text(buffer, read));
    EXPECT_EQ(compact(read), "[1]\n");
}

// The reals' bound is checked as the text is read, with the walk's answer.
TEST(ParseJsonText, AnswersWhetherEveryRealIsWithinTheStoredBound)
{
    // The cases lie around 1e9 in size, as reals and as whole numbers, nested, next to a comment,
    // and under a repeated key. The walk sees only the last value of such a key, so an answer
    // formed while reading must forget a real that is replaced later.
    for (const std::string text : {"[1e9,-1e9,0.5]", "[1.5e9]", "[-1000000001.0]", "[2000000000]", R"({"a":2e9,"a":1})",
                                   R"({"a":1,"a":2e9})", R"({"a":[3e9],"a":null})", "[1, /* c */ 2e9]",
                                   "[1, /* c */ 2]", R"({"a":{"b":[1.0,{"c":-7e9}]}})"}) {
        SCOPED_TRACE(text);
        Json::Value expected;
        ASSERT_TRUE(utility::parse_json(text, expected));
        const bool walked = probing::holds_only_sane_reals(expected);
        Json::Value read;
        // Starts as the opposite of the expected answer, so that a parse that never sets it fails
        // the test.
        bool sane = !walked;
        ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, read, sane));
        EXPECT_EQ(sane, walked);
    }
}

}  // namespace json_text_test
