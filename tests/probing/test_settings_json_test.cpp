/*
 * The tests write probing settings to a JSON document and read such documents back into a fresh
 * record. The fixture first puts a post file on disk, since the written xml text comes from the
 * post that post_path names, not from the record. The document helper wraps the written object
 * under the record's name, which is the member reading looks for. Reading then goes in stages:
 * documents without a usable member or its xml are refused untouched, the plain fields are
 * assigned next, and the section decides the result last.
 */
#include "app/settings.h"

#include "app/app_fixture.h"
#include "probing/json_text.h"
#include "utility/files.h"

#include <json/reader.h>
#include <json/value.h>

namespace test_settings_json_test {

// Adds no closing zero byte, so reading must also stop at the vector's size.
std::vector<char> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The probing section of AppFixture::post_with_section("2.1", "fanuc"), as the post reader joins its lines.
const std::string section = "<torvane_probing version=\"2.1\">  <settings>    <post>      "
                            "<controlname>fanuc</controlname>    </post>  </settings></torvane_probing>";

class TestSettingsJson : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The umlauts, the space and the euro sign make a wrong conversion between wide text and
        // UTF-8 show up in the path comparisons.
        post = folder.wstring() + L"/Pöstprozessor ü/Fräse 5 €.pst";
        // An ofstream creates no directories; without this step the post would silently not be
        // written.
        std::filesystem::create_directories(utility::file_system_path(post).parent_path());
        // The temporary stream closes at the end of the statement, so the post is complete on disk
        // before a test body runs.
        std::ofstream(utility::file_system_path(post), std::ios::binary) << post_with_section("2.1", "fanuc");
    }
    // The document holding the record's member.
    static std::vector<char> document(const ProbingAppSettings& settings)
    {
        Json::Value root(Json::objectValue);
        // Indexing root creates the member and hands out a reference, so it is filled in place.
        // ASSERT_TRUE can't stand here, as it needs a function returning void.
        EXPECT_TRUE(settings.write_test_json(root[settings.name]));
        return probing::compact_json_text(root);
    }
    std::wstring post;
};

TEST_F(TestSettingsJson, WrittenMemberHoldsTheControlTypePathAndSectionAndReadsBack)
{
    ProbingAppSettings written;
    written.files.kind = -1;
    written.files.post_path = post;
    Json::Value object;
    ASSERT_TRUE(written.write_test_json(object));
    // Json::Value equality compares the stored type too, so the number must be written as a signed
    // integer.
    EXPECT_EQ(object["control_type"], Json::Value(-1));
    EXPECT_EQ(object["postProcessorPath"].asString(), folder.string() + "/Pöstprozessor ü/Fräse 5 €.pst");
    EXPECT_EQ(object["xml"].asString(), section);
    // Member names come back in key order, and comparing the whole list also rules out extra
    // members.
    EXPECT_EQ(object.getMemberNames(), (std::vector<std::string>{"control_type", "postProcessorPath", "xml"}));

    ProbingAppSettings read;
    // Differs from the written -1, so a kind that was not read can't pass.
    read.files.kind = 3;
    ASSERT_TRUE(read.read_test_json(document(written)));
    EXPECT_EQ(read.files.kind, -1);
    EXPECT_EQ(read.files.post_path, post);
    // The document has no member for the name; it is the path's file name without folder and
    // extension.
    EXPECT_EQ(read.files.post_name, L"Fräse 5 €");
    EXPECT_EQ(read.post.control_name, L"fanuc");
    EXPECT_DOUBLE_EQ(read.version, 2.1);
}

TEST_F(TestSettingsJson, RefusedDocumentsLeaveTheRecordUnchanged)
{
    // In order: empty text, a cut-off object, an array as root, no member, a foreign member, and a
    // member without xml. The last holds control_type 2, yet kind must stay 4, so xml is checked
    // before any field is assigned.
    for (const std::string& text : {std::string(), std::string("{\"probing_app_settings\":"), std::string("[1]"),
                                   std::string("{}"), std::string("{\"other\":{\"xml\":\"<a/>\"}}"),
                                   std::string("{\"probing_app_settings\":{\"control_type\":2,\"postProcessorPath\":\"x\"}}")}) {
        ProbingAppSettings settings;
        settings.files.kind = 4;
        settings.files.post_path = L"/posts/kept.pst";
        settings.files.post_name = L"kept";
        settings.post.control_name = L"kept";
        EXPECT_FALSE(settings.read_test_json(bytes(text))) << text;
        EXPECT_EQ(settings.files.kind, 4) << text;
        EXPECT_EQ(settings.files.post_path, L"/posts/kept.pst") << text;
        EXPECT_EQ(settings.files.post_name, L"kept") << text;
        EXPECT_EQ(settings.post.control_name, L"kept") << text;
    }
}

TEST_F(TestSettingsJson, FieldsAreSetBeforeTheSectionIsJudged)
{
    struct row {
        std::string member;
        std::int16_t kind;
        std::wstring path;
        std::wstring name;
    };
    const std::string xml = "\"xml\":\"<not_probing/>\"";
    // Kinds are cut to 16 bits: 65535 becomes -1 and 70000 becomes 70000 - 65536 = 4464. Absent
    // members and ones of the wrong type give 0 and empty text, which also clears the old name.
    for (const row& c : {row{"{\"control_type\":4,\"postProcessorPath\":\"/p/Mill ü.pst\"," + xml + "}", 4,
                             L"/p/Mill ü.pst", L"Mill ü"},
                         row{"{" + xml + "}", 0, L"", L""},
                         row{"{\"control_type\":65535," + xml + "}", -1, L"", L""},
                         row{"{\"control_type\":70000," + xml + "}", 4464, L"", L""},
                         row{"{\"control_type\":\"2\",\"postProcessorPath\":7," + xml + "}", 0, L"", L""}}) {
        ProbingAppSettings settings;
        settings.files.post_name = L"old";
        EXPECT_FALSE(settings.read_test_json(bytes("{\"probing_app_settings\":" + c.member + "}"))) << c.member;
        EXPECT_EQ(settings.files.kind, c.kind) << c.member;
        EXPECT_EQ(settings.files.post_path, c.path) << c.member;
        EXPECT_EQ(settings.files.post_name, c.name) << c.member;
    }
}

TEST_F(TestSettingsJson, TextEndsAtTheFirstZeroByte)
{
    ProbingAppSettings written;
    written.files.kind = 2;
    written.files.post_path = post;
    std::vector<char> buffer = document(written);
    // A zero byte inside the buffer ends the document, so the unbalanced brace after it must not
    // make the read fail.
    buffer.push_back('\0');
    for (const char c : std::string("garbage{"))
        buffer.push_back(c);
    ProbingAppSettings read;
    EXPECT_TRUE(read.read_test_json(buffer));
    EXPECT_EQ(read.files.kind, 2);
    EXPECT_EQ(read.post.control_name, L"fanuc");
}

}  // namespace test_settings_json_test
