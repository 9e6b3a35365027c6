// The machine result file reader: tokens, lines against the entries they give, files against
// the sets they give, file times and files that cannot be read.
#include "report_fixture.h"
#include "support/utf16_file.h"

#include "report/result_file.h"
#include "report/result_sets.h"
#include "utility/json.h"

#include <json/value.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

namespace {

namespace results = probing::measurement_results;

// Sends single lines through `parse_result_line` and whole files through `read_result_file`, then
// compares the JSON they give with expected values. `entry` fills in operation numbers and parses
// one line, `load` writes bytes to a file and reads it back with its lists of line numbers, and
// `read` keeps only the set. The low-level reader `read_result_file_bytes` is a replaceable
// global, so the fixture saves it on construction and restores it in `TearDown`.
class ResultFileTest : public ReportFixture {
protected:
    void TearDown() override
    {
        // Without this, the reader that one test swaps in would stay for later tests in the same
        // process, and their files would come back as `not_read`.
        results::read_result_file_bytes = saved_input;
        ReportFixture::TearDown();
    }
    // The entry of `line` with operation and cut numbers replaced: "{op}" the cycle probing
    // operation, "{tool}" the tool-setting one.
    Json::Value entry(std::string line, const std::string& extension = "txt") const
    {
        // Replaces the first occurrence of each mark only, and a line without marks passes
        // unchanged. A line naming the operation twice needs a loop of its own, as in
        // LinesAgainstTheValuesTheyGive.
        for (const auto& [mark, id] : {std::pair<std::string, int>{"{op}", cycle_op}, {"{tool}", tool_op}})
            if (const auto at = line.find(mark); at != std::string::npos)
                line.replace(at, mark.size(), std::to_string(id));
        return results::parse_result_line(line, extension, utility::guid_from_string(L""));
    }
    results::loaded_set load(const std::string& bytes, const std::string& name = "results.txt",
                             const std::wstring& extension = L"txt") const
    {
        // The kind of file comes from the `extension` argument, not from the name: a file called
        // "upper" is still parsed when L"TXT" is passed.
        auto loaded = results::read_result_file(write_file(name, bytes), extension);
        // A fatal assertion cannot be used in a function that returns a value, so a failed read is
        // recorded here and an empty set is returned. Callers then fail on their own checks
        // instead of dereferencing an empty result.
        EXPECT_TRUE(loaded);
        return loaded ? std::move(*loaded) : results::loaded_set{};
    }
    Json::Value read(const std::string& bytes, const std::string& name = "results.txt",
                     const std::wstring& extension = L"txt") const
    {
        return load(bytes, name, extension).set;
    }
    // Keeps the order and any repeats of the records, so comparing with a one-element vector also
    // shows that an operation is listed once.
    static std::vector<int> global_ids(const Json::Value& set)
    {
        std::vector<int> ids;
        for (const Json::Value& record : set["global"])
            ids.push_back(record["op_id"].asInt());
        return ids;
    }
    results::result_file_input saved_input = results::read_result_file_bytes;
};

TEST(ResultFileTokens, IntegersAndNumbersAsTheTokenKindsSay)
{
    struct token_case {
        const char* token;
        bool integer, number;
    };
    // An integer must fit 32 signed bits: 2147483647 passes, while 2147483648 is a number only. A
    // number must be consumed to its end, so "12a" fails, and must fit a double, so 1e999 and
    // 1e-400 fail. Infinity and nan written as words still count as numbers; the line parser deals
    // with them later.
    const token_case cases[] = {
        {"12", true, true},          {"-3", true, true},         {"+7", true, true},
        {"12.0", false, true},       {"12a", false, false},      {"0x1F", false, true},
        {"2147483647", true, true},  {"-2147483648", true, true}, {"2147483648", false, true},
        {"-2147483649", false, true}, {"99999999999999999999", false, true}, {"1e-3", false, true},
        {"12abc", false, false},     {"inf", false, true},       {"-INF", false, true},
        {"nan", false, true},        {"1e999", false, false},    {"1e-400", false, false},
        {"0x1P4", false, true},      {"-", false, false},        {"+", false, false},
        {"12,3", false, false},      {".", false, false},        {"1.", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(results::is_integer(c.token), c.integer);
        EXPECT_EQ(results::is_number(c.token), c.number);
    }
    EXPECT_FALSE(results::is_integer(""));
    EXPECT_FALSE(results::is_number(""));
    // The length 3 keeps the zero byte in the string, which a plain literal would end at, leaving
    // a valid "1". The literal is split so that the digit 2 does not become part of the octal
    // escape.
    EXPECT_FALSE(results::is_number(std::string("1\0" "2", 3)));
}

TEST(ResultFileTokens, RunsOfWhiteSpaceSeparateAndNothingElseDoes)
{
    // Carriage return, vertical tab and form feed separate like blanks and tabs, and leading or
    // trailing runs give no empty tokens. Comma and semicolon stay inside their token.
    EXPECT_EQ(results::split_fields(" \t12 3,4;5\r\v\f 6  \r"), (std::vector<std::string>{"12", "3,4;5", "6"}));
    EXPECT_TRUE(results::split_fields(" \t\r").empty());
    // A zero byte is no separator either: the five bytes give a three-byte token and "3".
    EXPECT_EQ(results::split_fields(std::string("1\0" "2 3", 5)), (std::vector<std::string>{std::string("1\0" "2", 3), "3"}));
}

// The first two tokens are operation and cut; the cut then decides what the rest mean. Cut 1 gives
// strategy 2, whose values start with axis and direction, and cut 2 gives strategy 15, whose
// values start with the x and y deviations.
TEST_F(ResultFileTest, APointLineGivesTheKeysOfItsStrategyInLineOrder)
{
    const Json::Value point = entry("{op} 1 2 1 -0.0125 0.05 -0.05");
    EXPECT_EQ(point["op_id"], cycle_op);
    EXPECT_EQ(point["cut_id"], 1);
    EXPECT_EQ(point["strategy"], 2);
    EXPECT_TRUE(point["axis"].isDouble());
    EXPECT_EQ(point["axis"].asDouble(), 2.0);
    EXPECT_EQ(point["direction"].asDouble(), 1.0);
    EXPECT_EQ(point["deviation"].asDouble(), -0.0125);
    EXPECT_EQ(point["upper_tolerance"].asDouble(), 0.05);
    EXPECT_EQ(point["lower_tolerance"].asDouble(), -0.05);
    // 32 hexadecimal digits, four hyphens and two braces make 38 characters.
    EXPECT_EQ(point["GUID"].asString().size(), 38u);
    const Json::Value& attributes = point["attributes"];
    EXPECT_EQ(attributes["highlighted"], true);
    EXPECT_EQ(attributes["op_number"], 0);
    EXPECT_EQ(attributes["name"], "");
    // What binds the entry to its cycle: the point's kind and plane, its nominal.
    EXPECT_EQ(attributes["geo"]["type"], 1);
    EXPECT_EQ(attributes["geo"]["plane"], 1);
    EXPECT_TRUE(attributes.isMember("coordinate"));
    EXPECT_EQ(attributes["color"]["index"], 0);
    for (const char* channel : {"r", "g", "b"})
        EXPECT_TRUE(attributes["color"][channel].isDouble());
    // The exact count catches an additional key, which the checks by name above would miss.
    EXPECT_EQ(point.size(), 10u) << "GUID, op_id, cut_id, strategy, five keys, attributes";

    // The same positions now fill other keys: the first value, 0.01, is the x deviation here,
    // where it was the axis for cut 1.
    const Json::Value bore = entry("{op} 2 0.01 -0.02 0.03 0.1 -0.1");
    EXPECT_EQ(bore["strategy"], 15);
    EXPECT_EQ(bore["coordinate_deviation_x"].asDouble(), 0.01);
    EXPECT_EQ(bore["coordinate_deviation_y"].asDouble(), -0.02);
    EXPECT_EQ(bore["deviation"].asDouble(), 0.03);
}

TEST_F(ResultFileTest, LinesAgainstTheValuesTheyGive)
{
    // Values of the point row: axis, direction, deviation, upper and lower tolerance; "null"
    // for a null key.
    // and the number of tokens after the row's values.
    struct line_case {
        const char* line;
        std::vector<std::string> values;
        std::size_t ignored;
    };
    // A missing tolerance becomes 0, but a missing or unusable axis, direction or deviation
    // becomes null. So "inf nan" in the tolerance places gives 0 and 0, while -INF as the axis
    // gives null. In "2,1 -0.0125" the joined pair is one token that is no number: the axis is
    // null, -0.0125 moves up to the direction, and no token is left for the deviation.
    const line_case cases[] = {
        {"{op} 1 2 1 -0.0125", {"2", "1", "-0.0125", "0", "0"}, 0},
        {"{op} 1 2 1 -0.0125 0.05 -0.05 7 8 9", {"2", "1", "-0.0125", "0.05", "-0.05"}, 3},
        {"{op} 1 2 1 -0.0125 0.05 -0.05 {op} 1 2 1 0.5 0.05 -0.05", {"2", "1", "-0.0125", "0.05", "-0.05"}, 7},
        {"{op} 1 1e-3 12abc 0x1P4 inf nan", {"0.001", "null", "16", "0", "0"}, 0},
        {"{op} 1 -INF 1e999 1e-400", {"null", "null", "null", "0", "0"}, 0},
        {"{op} 1 2 1 -0.0125 0.05 -0.05\r", {"2", "1", "-0.0125", "0.05", "-0.05"}, 0},
        {"{op} 1 2,1 -0.0125", {"null", "-0.0125", "null", "0", "0"}, 0},
    };
    const char* const keys[] = {"axis", "direction", "deviation", "upper_tolerance", "lower_tolerance"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        // Replaces every mark, since one row names the operation twice. The loop ends because the
        // inserted digits never contain the mark.
        for (std::size_t at; (at = line.find("{op}")) != std::string::npos;)
            line.replace(at, 4, std::to_string(cycle_op));
        // Starts at a count that no row expects, so a parser that left it unset would fail the
        // comparison.
        std::size_t ignored = 99;
        const Json::Value value = results::parse_result_line(line, "txt", utility::guid_from_string(L""), &ignored);
        EXPECT_EQ(ignored, c.ignored);
        ASSERT_EQ(value["strategy"], 2);
        for (std::size_t k = 0; k < 5; ++k) {
            const Json::Value& got = value[keys[k]];
            // Reading an absent key from a constant JSON value also yields null, so presence has
            // to be checked apart from the null test below.
            ASSERT_TRUE(value.isMember(keys[k])) << keys[k];
            // Null has its own branch because `asDouble` turns null into 0, which would hide the
            // difference between the two. Numbers are compared exactly, as both sides come from
            // the same decimal text.
            if (c.values[k] == "null")
                EXPECT_TRUE(got.isNull()) << keys[k];
            else
                EXPECT_EQ(got.asDouble(), std::strtod(c.values[k].c_str(), nullptr)) << keys[k];
        }
    }
}

TEST_F(ResultFileTest, LinesWithoutAStrategyKeepTheirNumbersOnly)
{
    struct line_case {
        std::string line;
        Json::Value op_id, cut_id;
    };
    // A default-constructed JSON value is null, which stands for an operation or cut token that is
    // no integer.
    const Json::Value null;
    // The two leading tokens are judged separately, so a bad operation does not discard a good
    // cut: "12,3 2 1 -0.0125" gives null and 2. The number 4294967297 is 2^32 + 1 and would turn
    // into 1 if it were cut to 32 bits; it must give null instead.
    const line_case cases[] = {
        {"12 3", 12, 3},                          // no operation 12
        {"{tool} 1 2 1 -0.0125 0.05 -0.05", tool_op, 1},  // tool setting
        {"{op} 9 2 1", cycle_op, 9},              // no cycle at cut 9
        {"12,3 2 1 -0.0125", null, 2},            // the joined pair is one token
        {"4294967297 1 2", null, 1},              // beyond 32 bits
        {"", null, null},
        {" \t \r", null, null},
        {std::string("\0" "1 2", 4), null, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Json::Value value = entry(c.line);
        EXPECT_EQ(value["op_id"], c.op_id);
        EXPECT_EQ(value["cut_id"], c.cut_id);
        EXPECT_FALSE(value.isMember("strategy"));
        // Both number keys are present even when null. JsonCpp returns member names in sorted
        // order, with capitals first, so the expected list is written that way.
        EXPECT_EQ(value.getMemberNames(), (std::vector<std::string>{"GUID", "attributes", "cut_id", "op_id"}));
    }
    // Without a strategy every value is ignored.
    std::size_t ignored = 0;
    results::parse_result_line("12 3 0.5 0.1", "txt", utility::guid_from_string(L""), &ignored);
    // Four tokens less the operation and the cut leave 0.5 and 0.1.
    EXPECT_EQ(ignored, 2u);
}

TEST_F(ResultFileTest, OnlyTheFiveKindsAreParsedWithoutRegardToCase)
{
    for (const char* kind : {"txt", "h", "out", "csv", "dat"})
        EXPECT_EQ(entry("{op} 1 2", kind)["strategy"], 2) << kind;
    const Json::Value other = entry("{op} 1 2", "log");
    // Another kind does not even get the operation and cut keys that an unmatched line of a known
    // kind has.
    EXPECT_EQ(other.getMemberNames(), std::vector<std::string>{"GUID"});

    const std::string line = std::to_string(cycle_op) + " 1 2 1 0.5\n";
    for (const wchar_t* extension : {L"TXT", L"Dat", L"CSV"})
        EXPECT_EQ(read(line, "upper", extension)["data"][0]["strategy"], 2);
    // The lines of another kind are not parsed, so they hold no result.
    const results::loaded_set log = load(line + line, "run.log", L"log");
    EXPECT_EQ(log.set["data"].size(), 0u);
    EXPECT_EQ(global_ids(log.set), std::vector<int>{});
    // Line numbers start at 1.
    EXPECT_EQ(log.lines_without_result, (std::vector<std::size_t>{1, 2}));
}

TEST_F(ResultFileTest, FilesAgainstTheEntriesTheyGive)
{
    const std::string op = std::to_string(cycle_op);
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit length of 12 is needed because appending the bare literal would stop at its
    // first zero byte and add nothing.
    png += std::string("\0\0\0\rIHDR\0\0\0\x01", 12);
    // The entries, the operations of "global", the lines left out and those with values ignored,
    // and the lines of no probing operation and of no cut of their operation, left out too.
    struct file_case {
        const char* name;
        std::string bytes;
        std::size_t entries;
        // An operation appears here once however many entries it has: the row with mixed line ends
        // has four entries and one operation.
        std::vector<int> global;
        // A line lands in `left_out` when its operation or cut is no integer, in `no_operation`
        // when the number names no probing operation, and in `no_cut` when the operation is known
        // but has no such cut. A line in `ignored` still gives an entry. The last two lists
        // default to empty so that rows may omit them.
        std::vector<std::size_t> left_out, ignored, no_operation = {}, no_cut = {};
    };
    const file_case cases[] = {
        {"empty", "", 0, {}, {}, {}},
        {"one line feed", "\n", 0, {}, {}, {}},
        {"final line feed adds none", op + " 1 2\n", 1, {cycle_op}, {}, {}},
        {"without final line feed", op + " 1 2", 1, {cycle_op}, {}, {}},
        {"an empty line is no entry", op + " 1 2\n\n" + op + " 2 0\n", 2, {cycle_op}, {}, {}},
        {"carriage returns only", op + " 1 2\r" + op + " 2 0\r", 2, {cycle_op}, {}, {}},
        {"a carriage return and a line feed end one line", op + " 1 2\r\n" + op + " 2 0\r\n", 2, {cycle_op}, {}, {}},
        {"two carriage returns enclose an empty line", op + " 1 2\r\r" + op + " 2 0", 2, {cycle_op}, {}, {}},
        {"a line feed before a carriage return encloses one", op + " 1 2\n\r" + op + " 2 0", 2, {cycle_op}, {}, {}},
        {"line ends mixed", op + " 1 2\n" + op + " 2 0\r" + op + " 1 0\r\n" + op + " 2 0", 4, {cycle_op}, {}, {}},
        {"one carriage return", "\r", 0, {}, {}, {}},
        {"blanks only", "   \n\t\n", 0, {}, {}, {}},
        {"a header line, counted among the lines", "\r\nOP CUT AX DIR DEV UT LT\r\n" + op + " 1 2 1 0.5\r\n", 1,
         {cycle_op}, {2}, {}},
        {"no cut number", op + " 1 2\n" + op + "\n" + op + " x 2\n", 1, {cycle_op}, {2, 3}, {}},
        {"the pair joined by a comma", op + ",1 2 1 0.5\n", 0, {}, {1}, {}},
        {"two results on a line", op + " 1 2 1 -0.5 0.1 -0.1 " + op + " 1 2 1 0.5 0.1 -0.1\n" + op + " 2 0\n", 2,
         {cycle_op}, {}, {1}},
        {"an operation the document lacks", "12 3 0.5\n", 0, {}, {}, {}, {1}},
        {"a tool-setting operation", std::to_string(tool_op) + " 1 0.5\n", 0, {}, {}, {}, {1}},
        {"cuts the operation lacks", op + " 9 2 1 0.5\n" + op + " 0\n" + op + " -1 2\n" + op + " 1 2 1 0.5\n", 1,
         {cycle_op}, {}, {}, {}, {1, 2, 3}},
        {"bytes 0", std::string("\0\0\n", 3) + op + std::string(" 1\0 2\n", 6), 0, {}, {1, 2}, {}},
        {"a picture", png, 0, {}, {1, 2, 3, 4}, {}},
        {"operations the document lacks among its own", "9 1\n" + op + " 1\n4 1\n\n", 1, {cycle_op}, {}, {}, {1, 3}},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + op + " 1 2\n" + op + " 2 0\n", 2, {cycle_op}, {}, {}},
        {"UTF-16, little-endian", torvane_test::utf16_file_bytes(op + " 1 2\r\n\r\n" + op + " 2 0\r\n", true), 2, {cycle_op}, {}, {}},
        {"UTF-16, big-endian", torvane_test::utf16_file_bytes(op + " 1 2\r\n" + op + " 2 0", false), 2, {cycle_op}, {}, {}},
        {"UTF-16 without its mark", torvane_test::utf16_file_bytes(op + " 1 2\n", true).substr(2), 0, {}, {1, 2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const results::loaded_set loaded = load(c.bytes);
        const Json::Value& set = loaded.set;
        // The three top-level keys are there even for an empty file.
        EXPECT_EQ(set.getMemberNames(), (std::vector<std::string>{"data", "global", "header"}));
        EXPECT_EQ(set["data"].size(), c.entries);
        EXPECT_EQ(global_ids(set), c.global);
        EXPECT_EQ(loaded.lines_without_result, c.left_out);
        EXPECT_EQ(loaded.lines_with_ignored_tokens, c.ignored);
        EXPECT_EQ(loaded.lines_of_no_operation, c.no_operation);
        EXPECT_EQ(loaded.lines_of_no_cut, c.no_cut);
        // These values do not come from the lines: the row with two results on a line carries
        // tolerances of 0.1 and -0.1, and its record still holds zeros.
        for (const Json::Value& record : set["global"]) {
            EXPECT_EQ(record["upper_tolerance"], 0.0);
            EXPECT_EQ(record["lower_tolerance"], 0.0);
            EXPECT_EQ(record["highlighted"], true);
        }
    }
    // A file with a mark reads as the same text without it; of two results on a line the first.
    const std::string text = op + " 1 2 1 -0.5\r\n" + op + " 2 2 -1 0.25 0.1 -0.1\r\n";
    // The last candidate joins a second result, with deviation 0.7, to the first line. Its tokens
    // are surplus, so -0.5 remains.
    for (const std::string& bytes : {"\xEF\xBB\xBF" + text, torvane_test::utf16_file_bytes(text, true), torvane_test::utf16_file_bytes(text, false),
                                     text.substr(0, text.find('\r')) + " " + op + " 1 2 1 0.7\r\n"})
        EXPECT_EQ(read(bytes)["data"][0]["deviation"].asDouble(), -0.5);
    EXPECT_EQ(read(torvane_test::utf16_file_bytes(text, false))["data"][1]["lower_tolerance"].asDouble(), -0.1);
    // Each line of a file of carriage returns reads as the same line ending in a line feed.
    for (const char* end : {"\r", "\r\n", "\n"}) {
        // Prints the line end in escaped form, as a raw carriage return would be unreadable in a
        // failure message.
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        const Json::Value lines = read(op + " 1 2 1 -0.5" + end + op + " 2 2 -1 0.25 0.1 -0.1" + end);
        ASSERT_EQ(lines["data"].size(), 2u);
        EXPECT_EQ(lines["data"][0]["deviation"].asDouble(), -0.5);
        EXPECT_EQ(lines["data"][1]["cut_id"].asInt(), 2);
        EXPECT_EQ(lines["data"][1]["coordinate_deviation_y"].asDouble(), -1.0);  // the bore of cut 2
        EXPECT_EQ(lines["data"][1]["deviation"].asDouble(), 0.25);
        EXPECT_EQ(lines["data"][1]["lower_tolerance"].asDouble(), -0.1);
    }
}

TEST_F(ResultFileTest, TheHeaderCarriesTheSetGuidAndTheFilesLastWriteInLocalTime)
{
    // Numbered GUIDs reveal the order of creation: the set takes 1 before its entries take 2 and 3
    // in line order. Creating the set's GUID later would change the values expected below.
    win32::set_deterministic_guids(true);
    const std::wstring path = write_file("timed.txt", std::to_string(cycle_op) + " 1\n" + std::to_string(cycle_op) + " 2\n");
    // 2026-03-04 05:06:07 UTC, in ticks since 1601.
    const std::uint64_t ticks = (1772600767ull + 11644473600ull) * 10000000ull + 1234567;
    win32::set_file_times(path, win32::file_times{0, ticks});
    win32::set_local_time(std::nullopt);  // the clock of the file's time, not a pinned "now"
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ, so local time equals UTC and the expected text
    // does not depend on the machine's zone.
    tzset();
    auto loaded = results::read_result_file(path, L"txt");
    ASSERT_TRUE(loaded);
    const Json::Value& header = loaded->set["header"];
    EXPECT_EQ(header["GUID"].asString(), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(utility::guid_to_string(loaded->guid), L"{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(loaded->set["data"][0]["GUID"], "{00000000-0000-0000-0000-000000000002}");
    EXPECT_EQ(loaded->set["data"][1]["GUID"], "{00000000-0000-0000-0000-000000000003}");
    EXPECT_EQ(header["name"].asString(), "");
    // Day comes before month: 4 March is written 04-03.
    EXPECT_EQ(header["date"].asString(), "04-03-2026");
    EXPECT_EQ(header["time"].asString(), "05:06:07");

    // Two separate causes of a missing time, the file's times being unavailable and the conversion
    // to local time failing, must both leave date and time empty. The explicit `std::function`
    // gives the two lambdas the common type that a braced list needs.
    for (const auto& without_time : {std::function<void()>([] { win32::set_file_times_unavailable(true); }),
                                     std::function<void()>([] { win32::set_local_time_fails(true); })}) {
        without_time();
        loaded = results::read_result_file(path, L"txt");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->set["header"]["date"].asString(), "");
        EXPECT_EQ(loaded->set["header"]["time"].asString(), "");
        EXPECT_EQ(loaded->set["data"].size(), 2u) << "the lines are read all the same";
        // Both resets run after each pass, so the loop need not know which failure it had set.
        win32::clear_file_times();
        win32::set_local_time_fails(false);
    }
    unsetenv("TZ");
    tzset();
}

TEST_F(ResultFileTest, AFileThatCannotBeReadGivesNoSetAndSaysWhy)
{
    // Starts as `done`, the one value a failed read must not report, so an outcome left unwritten
    // is noticed.
    results::file_read outcome = results::file_read::done;
    EXPECT_FALSE(results::read_result_file((folder / "gone.txt").wstring(), L"txt", &outcome));
    EXPECT_EQ(outcome, results::file_read::not_opened);
    // A directory whose name ends like a result file exists but still counts as not opened.
    std::filesystem::create_directories(folder / "folder.txt");
    EXPECT_FALSE(results::read_result_file((folder / "folder.txt").wstring(), L"txt", &outcome));
    EXPECT_EQ(outcome, results::file_read::not_opened);
    // Delivers a well-formed line and yet reports failure, as a read broken off midway would. The
    // bytes must be dropped rather than turned into a set. `TearDown` puts the saved reader back.
    results::read_result_file_bytes = [](const std::wstring&, std::string& bytes) {
        bytes = "1 2\n";
        return results::file_read::not_read;
    };
    EXPECT_FALSE(results::read_result_file(write_file("cut.txt", "1 2\n"), L"txt", &outcome));
    EXPECT_EQ(outcome, results::file_read::not_read);
}

TEST_F(ResultFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
    namespace fs = std::filesystem;
    results::file_read outcome = results::file_read::done;
    // A device; then a sparse file one byte above the limit (each a stop before the links
    // and FIFOs that a reader without the checks would never finish).
    ASSERT_FALSE(results::read_result_file(L"/dev/null", L"txt", &outcome));
    EXPECT_EQ(outcome, results::file_read::not_opened);
    const fs::path large = folder / "large.txt";
    std::ofstream(large, std::ios::binary) << "1 2\n";
    // Growing the file by its size alone writes no data, so the test stays quick even at the
    // limit. Too large a file reports `not_read`, whereas a wrong type of file reports
    // `not_opened`.
    fs::resize_file(large, results::result_file_size_limit + 1);
    ASSERT_FALSE(results::read_result_file(large.wstring(), L"txt", &outcome));
    EXPECT_EQ(outcome, results::file_read::not_read);

    fs::create_symlink("/dev/zero", folder / "zero.txt");
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so a reader that did not refuse them would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    for (const fs::path& path : {folder / "zero.txt", folder / "fifo.txt"}) {
        SCOPED_TRACE(path.string());
        // Reset in each pass, because the `not_opened` left by the previous one would otherwise
        // satisfy the check.
        outcome = results::file_read::done;
        EXPECT_FALSE(results::read_result_file(path.wstring(), L"txt", &outcome));
        EXPECT_EQ(outcome, results::file_read::not_opened);
    }
    // A link to a small file is read.
    fs::create_symlink(write_file("small.txt", "1 2\n"), folder / "link.txt");
    EXPECT_TRUE(results::read_result_file((folder / "link.txt").wstring(), L"txt", &outcome));
    EXPECT_EQ(outcome, results::file_read::done);
}

TEST_F(ResultFileTest, ReadingSetsTheOperationsCutAndPreviewAndWritesNothing)
{
    const auto before = host::data_store();
    // The first line selects cut 2 and the second has "x" as its cut, so the state left behind
    // shows that the last line decides.
    read(std::to_string(cycle_op) + " 2 0\n" + std::to_string(cycle_op) + " x\n");
    const auto binding = manager().find_probing(cycle_op);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->current_cut, -1) << "the last line had no cut number";
    // Loading changes the operation in memory only; the host's stored data must equal the copy
    // taken before.
    EXPECT_EQ(host::data_store(), before);
}

TEST_F(ResultFileTest, ThousandsOfLinesLoadWithEveryEntry)
{
    std::string bytes;
    // Even `i` gives cut 1 and odd `i` cut 2, so the two strategies alternate. Entry 2999 is
    // therefore a bore with strategy 15 and entry 2998 a point with strategy 2, which also shows
    // that the order of lines is kept.
    for (int i = 0; i < 3000; ++i)
        bytes += std::to_string(cycle_op) + " " + std::to_string(1 + i % 2) + " 2 1 0.001 0.05 -0.05\n";
    const Json::Value set = read(bytes);
    ASSERT_EQ(set["data"].size(), 3000u);
    EXPECT_EQ(set["data"][2999]["strategy"], 15);
    EXPECT_EQ(set["data"][2998]["strategy"], 2);
}

TEST_F(ResultFileTest, NonFiniteValuesRoundTripThroughTheStoredText)
{
    // The first three values become null and the two tolerances 0, so no infinity or nan reaches
    // the set. JSON has no notation for those, while null and 0 come back from the text unchanged.
    const Json::Value set = read(std::to_string(cycle_op) + " 1 inf -INF nan 1e999 1e-400\n");
    Json::Value back;
    ASSERT_TRUE(utility::parse_json(results::styled_text(set), back));
    EXPECT_EQ(back, set);
    EXPECT_TRUE(back["data"][0]["axis"].isNull());
    EXPECT_EQ(back["data"][0]["upper_tolerance"], 0.0);
}

}  // namespace
