#include "utility/json.h"

#include <afxwin.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

class JsonFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("torvane-json-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::wstring path(const char* name) const { return (folder / name).wstring(); }

    std::string read(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
};

class JsonResource : public ::testing::Test {
protected:
    void SetUp() override {
        win32::reset();
        previous = AfxGetResourceHandle();
    }
    void TearDown() override {
        AfxSetResourceHandle(previous);
        for (HMODULE m : modules) win32::release_module(m);
        win32::reset();
    }

    HMODULE module_with(const std::string& json) {
        texts.push_back(json);
        blobs.push_back({L"JSON", nullptr, 6405, texts.back().data(), texts.back().size()});
        HMODULE m = win32::create_module(L"module" + std::to_wstring(modules.size()));
        win32::register_resources(m, &blobs.back(), 1);
        modules.push_back(m);
        return m;
    }

    HINSTANCE previous = nullptr;
    std::vector<HMODULE> modules;
    std::list<std::string> texts;
    std::list<win32::resource_blob> blobs;
};

}  // namespace

TEST_F(JsonFiles, WrittenValueReadsBackEqualInTheStyledForm) {
    Json::Value value;
    value["name"] = "Größe";
    value["count"] = 3;
    value["ratio"] = 0.5;
    value["list"].append(1);
    value["list"].append("two");
    value["nested"]["flag"] = true;
    ASSERT_TRUE(utility::write_json_file(path("a.json"), value));

    const std::string text = read("a.json");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("\n   \"count\" : 3,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n   \"nested\" : {\n      \"flag\" : true\n   }"), std::string::npos) << text;

    Json::Value back;
    ASSERT_EQ(utility::read_json_file(path("a.json"), back), L"");
    EXPECT_EQ(back, value);
}

// The one reader takes well-formed UTF-8 JSON (a byte order mark dropped, CR LF lines) and
// refuses by the byte a byte outside UTF-8 and a raw control character inside a text or a name,
// leaving the value alone; a control character outside texts and one in a comment are the
// parser's or nobody's business.
TEST_F(JsonFiles, TheReaderTakesUtf8JsonAndRefusesAStrayByteOrARawControlCharacterInsideATextByItsByte) {
    const std::string nul(1, '\0');
    const struct {
        std::string stored;
        std::wstring refusal;
        std::string text;  // the member's text when taken
    } cases[] = {
        {"{\"text\": \"Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80\"}", L"", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xEF\xBB\xBF{\"text\": \"a\"}", L"", "a"},
        {"{\r\n\"text\": \"a\\\"b\"\r\n}\r\n", L"", "a\"b"},
        {"// \"a comment\n{\"text\": /* \" */ \"a\"}", L"", "a"},
        {"{\"text\": \"caf\xE9\"}", L"it is not UTF-8 (byte 13)", ""},
        {"{\"text\": \"x\xE2\x82 y\"}", L"it is not UTF-8 (byte 11)", ""},
        {"{\"text\": \"\xC0\x80\"}", L"it is not UTF-8 (byte 10)", ""},
        {"{\"text\": \"\xED\xA0\x80\"}", L"it is not UTF-8 (byte 10)", ""},
        {"{\"text\": \"\xF4\x90\x80\x80\"}", L"it is not UTF-8 (byte 10)", ""},
        {"{\"text\": \"a" + nul + "b\"}", L"it holds a control character inside a text (byte 11)", ""},
        {"{\"te" + nul + "xt\": \"a\"}", L"it holds a control character inside a text (byte 4)", ""},
        {"{\"text\": \"a\tb\"}", L"it holds a control character inside a text (byte 11)", ""},
        {"{\"text\": \"a\\" "\nb\"}", L"it holds a control character inside a text (byte 12)", ""},
        {"", L"it is not JSON", ""},
        {"{\"text\": " + nul + "}", L"it is not JSON", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::ofstream(folder / "t.json", std::ios::binary | std::ios::trunc) << c.stored;
        Json::Value read = "untouched";
        EXPECT_EQ(utility::read_json_file(path("t.json"), read), c.refusal);
        if (c.refusal.empty()) {
            EXPECT_EQ(read["text"].asString(), c.text);
        } else if (c.refusal != L"it is not JSON") {
            EXPECT_EQ(read, Json::Value("untouched"));
        }
    }
    std::filesystem::create_directories(folder / "folder.json");
    Json::Value read;
    EXPECT_EQ(utility::read_json_file(path("folder.json"), read), L"cannot read the file: Is a directory");
}

// Every control character the files may not hold (U+0000 to U+001F but tab, line feed and
// carriage return, and U+007F) is refused by its byte however it is written, raw or escaped, in
// a text and in a member name; the escapes of tab, line feed and carriage return, a backslash
// before "u0000" and any other escape are taken whole.
TEST_F(JsonFiles, TheReaderRefusesAControlCharacterRawOrEscapedInATextOrANameAndTakesTheRest) {
    const auto hex4 = [](unsigned value, bool upper) {
        char digits[5];
        std::snprintf(digits, sizeof digits, upper ? "%04X" : "%04x", value);
        return std::string(digits);
    };
    std::vector<std::pair<std::string, bool>> forms;  // a written character, whether it is refused
    for (unsigned value = 0; value < 0x80; ++value) {
        const bool refused = (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
        forms.emplace_back("\\u" + hex4(value, value % 2 == 1), refused);
        if (value < 0x20 || value == 0x7F)
            forms.emplace_back(std::string(1, static_cast<char>(value)), true);  // raw: no JSON text holds one
    }
    for (const char* escape : {"\\b", "\\f"})
        forms.emplace_back(escape, true);
    for (const char* escape : {"\\t", "\\n", "\\r", "\\\"", "\\\\", "\\/", "\\\\u0000", "\\u00e9", "\\uD83D\\uDE00"})
        forms.emplace_back(escape, false);
    for (const auto& [written, refused] : forms)
        for (const bool in_name : {false, true}) {
            const std::string stored = in_name ? "{\"te" + written + "xt\": \"a\", \"text\": \"b\"}"
                                               : "{\"text\": \"a" + written + "b\"}";
            SCOPED_TRACE(stored);
            std::ofstream(folder / "t.json", std::ios::binary | std::ios::trunc) << stored;
            Json::Value read = "untouched";
            const std::wstring refusal = utility::read_json_file(path("t.json"), read);
            if (refused) {
                EXPECT_EQ(refusal, L"it holds a control character inside a text (byte " +
                                       std::to_wstring(in_name ? 4 : 11) + L")");
                EXPECT_EQ(read, Json::Value("untouched"));
            } else {
                EXPECT_EQ(refusal, L"");
                EXPECT_EQ(read.size(), in_name ? 2u : 1u);
            }
        }
}

TEST_F(JsonFiles, WritingReplacesTheOldContent) {
    Json::Value big;
    for (int i = 0; i < 50; ++i) big["key" + std::to_string(i)] = i;
    ASSERT_TRUE(utility::write_json_file(path("b.json"), big));
    ASSERT_TRUE(utility::write_json_file(path("b.json"), Json::Value(7)));
    EXPECT_EQ(read("b.json"), "7\n");
}

TEST_F(JsonFiles, LongArraysBreakAtTheMargin) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 30; ++i) list.append(1000 + i);
    ASSERT_TRUE(utility::write_json_file(path("c.json"), list));
    const std::string text = read("c.json");
    EXPECT_EQ(text.substr(0, 8), "[\n   100") << text;
}

TEST_F(JsonFiles, MissingOrBrokenFiles) {
    Json::Value target;
    target["kept"] = 1;
    EXPECT_NE(utility::read_json_file(path("missing.json"), target), L"");
    EXPECT_EQ(target["kept"].asInt(), 1);

    std::ofstream(folder / "broken.json") << "{\"a\": ";
    EXPECT_NE(utility::read_json_file(path("broken.json"), target), L"");

    EXPECT_FALSE(utility::write_json_file(path("no-such-folder/x.json"), Json::Value(1)));
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

TEST(ParseJson, OneValueAndWhiteSpaceOnly) {
    const struct {
        std::string text;
        bool parses;
    } cases[] = {
        {"{\"a\": 1}", true},
        {" {\"a\": 1} \r\n\t", true},
        {"{\"a\": 1} x", false},
        {"{\"a\": 1}{\"b\": 2}", false},
        {"[1] ]", false},
        {std::string(1000, '[') + std::string(1000, ']'), true},
        {std::string(1001, '[') + std::string(1001, ']'), false},
        {std::string(100000, '['), false},
        {"{\"a\": ", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Json::Value value;
        std::string errors;
        EXPECT_EQ(utility::parse_json(c.text, value, &errors), c.parses) << c.text.substr(0, 40);
        EXPECT_EQ(errors.empty(), c.parses) << c.text.substr(0, 40);
    }
    Json::Value value;
    EXPECT_FALSE(utility::parse_json(std::string(1001, '[') + std::string(1001, ']'), value));
}

TEST_F(JsonFiles, FilesWithTrailingTextOrDeepNestingDoNotRead) {
    std::ofstream(folder / "trailing.json") << "{\"a\": 1}\n{\"b\": 2}\n";
    std::ofstream(folder / "deep.json") << std::string(2000, '[') << std::string(2000, ']');
    Json::Value value;
    EXPECT_NE(utility::read_json_file(path("trailing.json"), value), L"");
    EXPECT_NE(utility::read_json_file(path("deep.json"), value), L"");
}

TEST(VariantToJson, FollowsTheTagTable) {
    Json::Value target = "old";
    utility::variant v;
    v = 5u;
    EXPECT_FALSE(utility::variant_to_json(target, v));
    EXPECT_TRUE(target.isNull());

    EXPECT_TRUE(utility::variant_to_json(target, utility::variant(5)));
    EXPECT_TRUE(target.isInt());
    EXPECT_EQ(target.asInt(), 5);

    EXPECT_TRUE(utility::variant_to_json(target, utility::variant(5.0)));
    EXPECT_EQ(target.type(), Json::realValue);
    EXPECT_EQ(target.asDouble(), 5.0);

    EXPECT_TRUE(utility::variant_to_json(target, utility::variant(L"Größe")));
    EXPECT_EQ(target.asString(), "Gr\xC3\xB6\xC3\x9F" "e");

    v = utility::vector_3d(1, 2, 3);
    EXPECT_FALSE(utility::variant_to_json(target, v));
    EXPECT_TRUE(target.isNull());
    target = 1;
    EXPECT_FALSE(utility::variant_to_json(target, utility::variant()));
    EXPECT_TRUE(target.isNull());
}

TEST_F(JsonResource, ParsesTheResourceOfTheCurrentResourceModule) {
    AfxSetResourceHandle(module_with("{\"Hello\": \"Hallo\"}"));
    Json::Value value;
    EXPECT_TRUE(utility::load_json_resource(value));
    EXPECT_EQ(value["Hello"].asString(), "Hallo");
    EXPECT_EQ(win32::debug_output(), L"ResourceParseSucces 1\n");
}

TEST_F(JsonResource, BrokenResourceTracesTheReadersMessages) {
    AfxSetResourceHandle(module_with("{\"Hello\": }"));
    Json::Value value;
    EXPECT_FALSE(utility::load_json_resource(value));
    const std::wstring trace = win32::debug_output();
    EXPECT_EQ(trace.substr(0, 22), L"ResourceParseSucces 0\n");
    EXPECT_NE(trace.find(L"Line 1"), std::wstring::npos) << trace;
    EXPECT_EQ(trace.back(), L'\n');
}

TEST_F(JsonResource, OtherModuleOrNoneFindsNothing) {
    module_with("{\"Hello\": \"Hallo\"}");
    HMODULE other = win32::create_module(L"other");
    modules.push_back(other);
    Json::Value value;
    for (HMODULE current : {other, static_cast<HMODULE>(nullptr)}) {
        AfxSetResourceHandle(current);
        win32::clear_debug_output();
        EXPECT_FALSE(utility::load_json_resource(value));
        EXPECT_EQ(win32::debug_output().substr(0, 22), L"ResourceParseSucces 0\n");
        EXPECT_TRUE(value.isNull());
    }
}
