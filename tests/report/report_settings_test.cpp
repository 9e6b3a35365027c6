// Report settings in the document (the stored text, reading back, text that does not read) and
// the report list (appending, adding, removing, listing for display, paths from the document).
#include "report_fixture.h"

#include "report/report_settings.h"
#include "utility/text.h"

#include <sys/stat.h>

namespace report_settings_test {

namespace report = probing::report;

// The tests read and write the raw document text under these two keys, past the report functions,
// so both must equal the keys that the report code uses itself.
constexpr const wchar_t* report_settings_key = L"cba6c3d3-f34b-497c-ac8c-825297e68ff4";
constexpr const wchar_t* report_list_key = L"549aecc5-8e6e-4ece-834c-92b2bbd7e938";

using ReportSettingsTest = ReportFixture;

TEST_F(ReportSettingsTest, SettingsAreStoredAsStyledTextAndReadBack)
{
    // The logo has to be a real file: loading takes over a local path only if the file exists, and
    // otherwise `read` would keep its empty logo and differ from `settings`.
    const std::wstring logo = write_file("logo.png", "png");
    const report::ReportSettings settings{L"Pr\u00fcfbericht", logo, {{L"Part", L"Flange 7"}, {L"", L""}}};
    ASSERT_TRUE(report::store_report_settings(settings));
    const std::string logo_text = utility::to_utf8(logo);
    // The comparison is exact, down to the three-space indent and the final newline. The u-umlaut
    // is stored as an escape, and the output with empty title and value is stored like any other.
    EXPECT_EQ(utility::to_utf8(stored_text(report_settings_key)),
              "{\n   \"header\" : \"Pr\\u00fcfbericht\",\n   \"logo\" : \"" + logo_text
                  + "\",\n   \"outputs\" : [\n      {\n         \"title\" : \"Part\",\n         \"value\" : \"Flange 7\"\n"
                    "      },\n      {\n         \"title\" : \"\",\n         \"value\" : \"\"\n      }\n   ]\n}\n");
    report::ReportSettings read;
    report::load_report_settings(read);
    EXPECT_EQ(read, settings);
}

// Loading fills a struct that already holds values. The header falls back to the default title and
// the outputs are replaced, but the logo stays as it was unless a usable path is read.
TEST_F(ReportSettingsTest, StoredSettingsAreReadAsFarAsTheyRead)
{
    const std::wstring logo = write_file("logo.png", "png");
    const std::string logo_json = "\"" + utility::to_utf8(logo) + "\"";
    const std::wstring kept = L"kept logo";
    struct settings_case {
        const char* name;
        std::string text;
        std::wstring header;
        std::wstring logo;
        std::vector<report::ReportOutput> outputs;
    };
    // In the object case "b" is stored before "a" and still comes second, since members are read
    // in key order. In the case that breaks off after "logo", the header and outputs before the
    // break are still taken.
    const settings_case cases[] = {
        {"nothing stored", "", L"Measurement Report", kept, {}},
        {"outputs an object, in key order",
         "{\"header\":\"H\",\"logo\":" + logo_json
             + ",\"outputs\":{\"b\":{\"title\":\"B\",\"value\":\"2\"},\"a\":{\"title\":\"A\",\"value\":\"1\"}}}",
         L"H", logo, {{L"A", L"1"}, {L"B", L"2"}}},
        {"elements without a title or value, or with null, skipped",
         R"({"outputs":[{"title":"T"},{"value":"V"},{"title":null,"value":"V"},7,{"title":"K","value":"W"}]})",
         L"Measurement Report", kept, {{L"K", L"W"}}},
        {"wrongly typed members read as empty",
         R"({"header":["H"],"logo":5,"outputs":[{"title":{"x":1},"value":3.5}]})", L"Measurement Report", kept,
         {{L"", L""}}},
        {"text that does not parse keeps what was read",
         "{\"header\":\"Kept\",\"outputs\":[{\"title\":\"A\",\"value\":\"1\"}],\"logo\":", L"Kept", kept,
         {{L"A", L"1"}}},
        {"a missing logo file is not taken over", R"({"logo":"/no/such/folder/logo.png"})", L"Measurement Report",
         kept, {}},
        {"a relative logo path is not taken over", R"({"logo":"logo.png"})", L"Measurement Report", kept, {}},
        {"a share logo path is taken over untested", R"({"logo":"\\\\server\\share\\logo.png"})",
         L"Measurement Report", L"\\\\server\\share\\logo.png", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store_text(report_settings_key, utility::to_wstring(c.text, CP_UTF8));
        // Every member starts with a value that differs from the defaults, so a member that
        // loading leaves alone can be told from one it resets: "old" must vanish, `kept` may stay.
        report::ReportSettings read{L"old", kept, {{L"old", L"old"}}};
        report::load_report_settings(read);
        EXPECT_EQ(read.header, c.header);
        EXPECT_EQ(read.outputs, c.outputs);
        EXPECT_EQ(read.logo, c.logo);
    }
    // The text of the last case is still stored exactly as written, so loading does not write its
    // result back to the document.
    EXPECT_EQ(stored_text(report_settings_key), L"{\"logo\":\"\\\\\\\\server\\\\share\\\\logo.png\"}");
}

TEST_F(ReportSettingsTest, TheListIsAppendedAddedToAndRemovedFromByEqualPath)
{
    const std::wstring a = write_file("a.pdf", "%PDF"), b = write_file("b.pdf", "%PDF");
    ASSERT_TRUE(report::append_report(b));
    ASSERT_TRUE(report::append_report(a));
    ASSERT_TRUE(report::append_report(b));
    // Each path is followed by a bar, the last one too. Appending does not look for duplicates, so
    // b stands twice, while the list for display is sorted and names b once, without changing the
    // stored text.
    EXPECT_EQ(stored_text(report_list_key), b + L"|" + a + L"|" + b + L"|");
    EXPECT_EQ(report::listed_reports(), (std::vector<std::wstring>{a, b}));
    EXPECT_EQ(stored_text(report_list_key), b + L"|" + a + L"|" + b + L"|");

    EXPECT_FALSE(report::add_report(a));
    std::wstring upper = a;
    // The fifth character from the end is the "a" before ".pdf". The path with "A" counts as a new
    // one because paths are compared case-sensitively, and adding it does not require the file to
    // exist.
    upper.replace(upper.size() - 5, 1, L"A");
    EXPECT_TRUE(report::add_report(upper));
    EXPECT_EQ(report::load_report_list(), (std::vector<std::wstring>{b, a, b, upper}));

    // One call removes both entries of b, not just the first.
    ASSERT_TRUE(report::remove_report(b));
    EXPECT_EQ(stored_text(report_list_key), a + L"|" + upper + L"|");
}

TEST_F(ReportSettingsTest, ListingShowsOnlyRegularFilesAtAbsolutePathsAndSharesUntested)
{
    const std::wstring pdf = write_file("kept.pdf", "%PDF"), text = write_file("notes.txt", "no pdf");
    const std::string fifo = (folder / "pipe.pdf").string();
    // A fifo exists at an absolute path but is no regular file, so a mere test for existence would
    // let it through.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::wstring share = L"\\\\server\\reports\\r.pdf", slashes = L"//server/reports/s.pdf";
    const std::vector<std::wstring> stored{L"kept.pdf",  folder.wstring(), utility::to_wstring(fifo, CP_UTF8),
                                           (folder / "gone.pdf").wstring(), text, pdf, share, slashes};
    ASSERT_TRUE(report::store_report_list(stored));
    // The relative path, the folder, the fifo and the missing file drop out; the text file stays,
    // as the extension does not count. The order is by character code: "//" sorts before "/" and a
    // letter, and a backslash after both.
    EXPECT_EQ(report::listed_reports(), (std::vector<std::wstring>{slashes, pdf, text, share}));
    // The filter works for display only; all eight stored paths are still in the list, in their
    // stored order.
    EXPECT_EQ(report::load_report_list(), stored);
}

}  // namespace report_settings_test
