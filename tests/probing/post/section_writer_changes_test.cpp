// The section writers write what differs from the post and nothing else: a write of the record
// as the post holds it leaves the post byte for byte, a language no name stands for stays as
// it is, and the custom output writer replaces the outputs the post reads, in whatever spelling
// and however many elements, writing back as it stands every output the editor left alone.
#include "app/application.h"
#include "app/settings.h"
#include "post_fixture.h"
#include "utility/text.h"

#include <functional>
#include <string>
#include <vector>

namespace section_writer_changes_test {

namespace fs = std::filesystem;

class SectionWriterChanges : public PostFixture {
protected:
    ProbingAppSettings loaded()
    {
        ProbingAppSettings settings;
        EXPECT_TRUE(settings.load_from_post());
        return settings;
    }
    // The application's working list of custom outputs, as the editor opens it on the post.
    std::vector<probing::custom_log>& opened_outputs()
    {
        EXPECT_TRUE(acquire_application(false));
        ProbingApplication& app = *probing_app();
        app.custom_logs = app.settings.custom_logs;
        return app.custom_logs;
    }
    probing::custom_log& output(std::vector<probing::custom_log>& logs, const std::wstring& id)
    {
        for (probing::custom_log& log : logs)
            if (log.id == id)
                return log;
        ADD_FAILURE() << utility::to_utf8(id);
        return logs.front();
    }
};

TEST_F(SectionWriterChanges, TheRecordAsThePostHoldsItWritesNothing)
{
    const std::string text = post_around(
        "#  <settings><post><controlname>fanuc</controlname><ToolNameQs330>yes</ToolNameQs330></post>\r\n"
        "#    <variablerange><min>1700</min><max>1800</max></variablerange><VariableRange><min>1</min><max>2</max>"
        "</VariableRange><probe_on><output>M19</output></probe_on></settings>\r\n"
        "#  <custom_log><log id=\"HOLE\"><output><substring>; A</substring></output></log></custom_log>\r\n");
    const fs::path post = use_post(text);
    ProbingAppSettings settings = loaded();
    EXPECT_TRUE(settings.write_to_post());
    ASSERT_TRUE(acquire_application(false));
    probing_app()->custom_logs = probing_app()->settings.custom_logs;
    EXPECT_TRUE(probing_app()->settings.write_custom_logs_to_post());
    EXPECT_EQ(read_file(post), text);
    EXPECT_FALSE(fs::exists(shared_folder() / "backups")) << "no backup of a post that was not written";
    EXPECT_TRUE(win32::message_boxes().empty());
}

// A language the table has no name for, or a name it does not know (read as English), stays as
// the post holds it when another value is written; a chosen code is written by its name, or as
// it stands when it has none.
TEST_F(SectionWriterChanges, ALanguageStaysAsStoredUnlessItIsChosen)
{
    for (const std::string language : {"en-US", "fr-CA", "xx", "German", "Klingon"}) {
        SCOPED_TRACE(language);
        const fs::path post = use_post(post_around("#<settings><post><controlname>fanuc</controlname><ControlLanguage>" +
                                                   language + "</ControlLanguage></post></settings>\r\n"));
        ProbingAppSettings settings = loaded();
        settings.post.machine_type = L"VMC";
        ASSERT_TRUE(settings.write_to_post());
        EXPECT_NE(read_file(post).find("<ControlLanguage>" + language + "</ControlLanguage>"), std::string::npos)
            << read_file(post);
    }
    const std::pair<const wchar_t*, const char*> chosen[] = {{L"de", "Deutsch"}, {L"fr-CA", "fr-CA"}};
    for (const auto& [code, written] : chosen) {
        const fs::path post = use_post(post_around(
            "#<settings><post><controlname>fanuc</controlname><controllanguage>en</controllanguage></post></settings>\r\n"));
        ProbingAppSettings settings = loaded();
        settings.post.control_language = code;
        ASSERT_TRUE(settings.write_to_post());
        const std::string text = read_file(post);
        EXPECT_NE(text.find(std::string("<ControlLanguage>") + written + "</ControlLanguage>"), std::string::npos) << text;
        EXPECT_EQ(text.find("<controllanguage>"), std::string::npos) << "the element the reader read is replaced";
        EXPECT_EQ(loaded().post.control_language, code);
    }
}

// The outputs of two elements, the second "HOLE" hidden behind the first: an edit replaces the
// one the post reads and keeps the hidden one hidden; a delete takes both, so no cycle posts
// lines the editor never showed; an output the editor left alone goes back as it stands.
TEST_F(SectionWriterChanges, TheCustomOutputWriterReplacesWhatThePostReadsInEverySpelling)
{
    const std::string two_elements =
        "#<settings><post><controlname>fanuc</controlname></post></settings>\r\n"
        "#<Custom_Log><Log id=\"HOLE\" use_sequence_number=\"no\"><Output><SubString>; FIRST</SubString></Output></Log>"
        "<Log strategy=\"Circular_ID\" id=\"KEPT\" extra=\"x\"><Foo/><Output>; KEPT</Output></Log></Custom_Log>\r\n"
        "#<Custom_Log><Log id=\"HOLE\"><Output><SubString>; SECOND</SubString></Output></Log></Custom_Log>\r\n";
    const std::string lower_case =
        "#<settings><post><controlname>fanuc</controlname></post></settings>\r\n"
        "#<custom_log><log id=\"HOLE\"><output><substring>; FIRST</substring></output></log>"
        "<Log strategy=\"Circular_ID\" id=\"KEPT\" extra=\"x\"><Foo/><Output>; KEPT</Output></Log></custom_log>\r\n";
    const struct {
        const char* name;
        const std::string& section;
        std::function<void(std::vector<probing::custom_log>&)> edit;
        std::vector<std::wstring> hole;  // the lines HOLE posts afterwards; none: no HOLE
        bool hidden;                     // the second "HOLE" stays behind the first
    } cases[] = {
        {"an edit over two elements", two_elements,
         [this](auto& logs) { output(logs, L"HOLE").output_lines = {L"; EDITED\r\n"}; }, {L"; EDITED\r\n"}, true},
        {"a delete over two elements", two_elements,
         [](auto& logs) { std::erase_if(logs, [](const auto& log) { return log.id == L"HOLE"; }); }, {}, false},
        {"a rename over two elements", two_elements, [this](auto& logs) { output(logs, L"HOLE").id = L"BORE"; }, {}, false},
        {"an edit in lower case", lower_case,
         [this](auto& logs) { output(logs, L"HOLE").output_lines = {L"; EDITED\r\n"}; }, {L"; EDITED\r\n"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path post = use_post(post_around(c.section));
        std::vector<probing::custom_log>& logs = opened_outputs();
        c.edit(logs);
        ASSERT_TRUE(probing_app()->settings.write_custom_logs_to_post());
        const std::string text = read_file(post);
        EXPECT_NE(text.find("#\t\t<Log strategy=\"Circular_ID\" id=\"KEPT\" extra=\"x\">\r\n#\t\t\t<Foo />\r\n"
                            "#\t\t\t<Output>; KEPT</Output>\r\n"),
                  std::string::npos)
            << "the output left alone stands as it stood\n"
            << text;
        const auto elements = [&text](const std::string& name) {
            std::size_t count = 0;
            for (std::size_t at = text.find("<" + name + ">"); at != std::string::npos; at = text.find("<" + name + ">", at + 1))
                ++count;
            return count;
        };
        EXPECT_EQ(elements("Custom_Log") + elements("custom_log"), 1u) << text;
        const ProbingAppSettings back = loaded();
        std::vector<std::wstring> hole;
        for (const probing::custom_log& log : back.custom_logs)
            if (log.id == L"HOLE")
                hole = log.output_lines;
        EXPECT_EQ(hole, c.hole);
        // The second "HOLE" stays hidden behind the edited one, and goes with a deleted one.
        std::vector<std::wstring> unread;
        for (const auto& entry : back.unread_custom_logs)
            unread.push_back(entry.what);
        EXPECT_EQ(unread, c.hidden ? std::vector<std::wstring>{L"a second output 'HOLE'"} : std::vector<std::wstring>{});
    }
}

// A line of blanks and a line starting with blanks read back as written.
TEST_F(SectionWriterChanges, BlankTextsReadBackAsWritten)
{
    use_post(post_around("#<settings><post><controlname>fanuc</controlname></post></settings>\r\n"));
    opened_outputs() = {{L"BLANK", L"BLANK", {}, {}, {}, {L"   \r\n", L"\t \r\n", L"  X\r\n"}, true}};
    ASSERT_TRUE(probing_app()->settings.write_custom_logs_to_post());
    ProbingAppSettings settings = loaded();
    ASSERT_EQ(settings.custom_logs.size(), 1u);
    EXPECT_EQ(settings.custom_logs[0].output_lines, (std::vector<std::wstring>{L"   \r\n", L"\t \r\n", L"  X\r\n"}));
    settings.has_probe_on = true;
    settings.probe_on = {L"  ", L"M19"};
    ASSERT_TRUE(settings.write_to_post());
    EXPECT_EQ(loaded().probe_on, (std::vector<std::wstring>{L"  ", L"M19"}));
}

}  // namespace section_writer_changes_test
