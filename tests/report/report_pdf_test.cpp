// The printed report as a PDF file through "Microsoft Print to PDF", read back with poppler's
// tools: the pages and title, the texts, a right-aligned cell's end, and the rendered pages.
#include "report_fixture.h"
#include "support/command_output.h"

#include "platform/png_reader.h"
#include "report/report_pages.h"
#include "report/result_sets.h"
#include "utility/text.h"

#include <afx_standin.h>
#include <json/value.h>
#include <ui_standin.h>

#include <cstdlib>
#include <regex>

namespace report_pdf_test {

namespace report = probing::report;

// The commands are passed as one line of text, so the quotes keep a path with spaces together as a
// single argument.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

using ReportPdfTest = ReportFixture;

TEST_F(ReportPdfTest, ThePdfHoldsThePagesTitleTextsAndRightAlignedCells)
{
    Json::Value set(Json::objectValue);
    set["header"]["GUID"] = "{00000090-0000-0000-0000-0000000000F0}";
    Json::Value& data = set["data"];
    // With one output line the table starts at 1820 and the first row at 2032. The 29th row at
    // 6568 passes the limit of 6516, so 29 rows go on the first page and 3 on the second.
    for (int i = 0; i < 32; ++i) {
        Json::Value entry(Json::objectValue);
        entry["upper_tolerance"] = 0.1;
        entry["lower_tolerance"] = -0.1;
        // Only the first entry is within tolerance, in its deviation and in its flag, which gives
        // the count of 31 expected in the text below.
        entry["deviation"] = i == 0 ? 0.05 : -0.15;
        Json::Value& a = entry["attributes"];
        a["op_number_string"] = std::to_string(i + 1);
        a["name"] = "Bore" + std::to_string(i + 1);
        a["coordinate"] = "X10";
        a["measured"] = "X10.05";
        a["with_in_tolerance"] = i == 0;
        // Green and blue are left out on purpose of the check further down: a missing channel
        // counts as 0, so the disc comes out as pure red.
        a["color"]["r"] = 255;
        data.append(entry);
    }
    ASSERT_TRUE(probing::measurement_results::write_result_set(set));
    const std::filesystem::path pdf = folder / "report.pdf";
    afx::reset_file_dialogs();
    afx::script_print_dialog(L"Microsoft Print to PDF");
    // This answers the file name the PDF printer asks for. Silent mode then leaves out the
    // question about loading the report.
    afx::script_file_dialog(pdf.wstring());
    app().silent = true;
    report::ReportInput input;
    input.settings = {L"Flange check", L"", {{L"Part", L"F-7"}}};
    input.result_set = L"{00000090-0000-0000-0000-0000000000F0}";
    ASSERT_TRUE(report::print_command(input));
    app().silent = false;

    const std::string info = torvane_test::command_output("pdfinfo " + quoted(pdf));
    // The title is the report's header, passed on as the document name. The page size follows from
    // 4960 x 7016 dots at 600 per inch: 4960 * 72 / 600 = 595.2 points.
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Title: +Flange check\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +595.2 x 841.92 pts \\(A4\\)"))) << info;

    const std::string text = torvane_test::command_output("pdftotext -layout " + quoted(pdf) + " -");
    // "Bore1 " has a blank at its end because Bore10 to Bore19 begin with the same letters.
    for (const char* expected : {"Flange check", "Part", "F-7", "No. measured values", "32",
                                 "No. values out of tolerance", "31", "Nominal Value", "Measured Value", "Deviation",
                                 "Bore1 ", "Bore32", "X10.05", "-0.15", "0.05", "-0.1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    // "Op" ends at u + 140 = 454 dots: 54.48 points.
    const std::string boxes = torvane_test::command_output("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
    // The raw string needs its own delimiter, because the pattern itself contains a closing
    // bracket followed by a quote, which would end a plain one.
    const std::regex op_word(R"re(xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">Op<)re");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(boxes, match, op_word)) << boxes;
    EXPECT_NEAR(std::stod(match[1]), 54.48, 1.0);

    // At 50 dots per inch: the built-in logo's picture with its pixels (its dark blue band), the
    // rule, and a row's red disc.
    torvane_test::command_output("pdftoppm -r 50 -png " + quoted(pdf) + " " + quoted(folder / "page"));
    // The tool adds the page number to the given name, padded to the digits of the page count.
    // With two pages that is a single digit, hence page-1.
    const png_image page = read_png((folder / "page-1.png").string());
    // Compares the three colour channels one by one and allows each to be off by up to 12, since a
    // rendered picture need not keep its exact values.
    const auto near = [](std::uint32_t pixel, std::uint32_t colour) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((colour >> shift) & 0xFF)) > 12)
                return false;
        return true;
    };
    // One pixel here covers 600 / 50 = 12 dots, so (40, 45) is dot (480, 540), inside the logo.
    // Row 79 starts at dot 948 and meets the rule at 950.
    EXPECT_TRUE(near(page.at(40, 45), 0x1F4E79u)) << std::hex << page.at(40, 45);
    EXPECT_EQ(page.at(200, 79), 0x000000u);
    // The first row's disc (one output line: the table at 1820, the row at 2032).
    EXPECT_EQ(page.at((12 * 314 + 225) * 50 / 600, (2032 + 35) * 50 / 600), 0xFF0000u);

    // Setting this variable to a folder keeps the rendered pages there for viewing; unset or
    // empty, nothing is written outside the test's folder.
    if (const char* snapshots = std::getenv("TORVANE_UI_SNAPSHOTS"); snapshots && *snapshots) {
        std::filesystem::create_directories(snapshots);
        torvane_test::command_output("pdftoppm -r 50 -png " + quoted(pdf) + " " + quoted(std::filesystem::path(snapshots) / "report_pdf"));
    }
}

// How often `word` stands in `text` (the names below all have four digits: none is part of another).
int report_pdf_count(const std::string& text, const std::string& word)
{
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Many output lines push the table down: lines and rows that do not fit go on over the next
// pages, the heading repeated; every output line and every entry is printed once, nothing
// below a page's bottom, and every page with a table closes its frame.
TEST_F(ReportPdfTest, OutputLinesAndRowsThatDoNotFitGoOnOverTheNextPages)
{
    // The line counts cover different layouts: 10 lines put the table at 2900, 45 would put it at
    // 1300 + 45 * 120 + 400 = 7100, past the page's 7016, and 200 lines alone need several pages.
    for (const int lines : {0, 10, 45, 200}) {
        for (const int entries : {3, 300}) {
            SCOPED_TRACE(std::to_string(lines) + " lines, " + std::to_string(entries) + " entries");
            Json::Value set(Json::objectValue);
            set["header"]["GUID"] = "{00000091-0000-0000-0000-0000000000F1}";
            Json::Value& data = set["data"] = Json::Value(Json::arrayValue);
            for (int i = 0; i < entries; ++i) {
                Json::Value entry(Json::objectValue);
                entry["upper_tolerance"] = 0.1;
                entry["lower_tolerance"] = -0.1;
                entry["deviation"] = 0.01;
                // Starting at 1000 keeps each number at four digits up to Row1299, which the exact
                // count of each name below depends on.
                entry["attributes"]["name"] = "Row" + std::to_string(1000 + i);
                entry["attributes"]["with_in_tolerance"] = true;
                data.append(entry);
            }
            ASSERT_TRUE(probing::measurement_results::write_result_set(set));
            report::ReportInput input;
            input.settings.header = L"Long report";
            for (int i = 0; i < lines; ++i)
                input.settings.outputs.push_back({L"Line" + std::to_wstring(1000 + i), L"value"});
            input.result_set = L"{00000091-0000-0000-0000-0000000000F1}";
            const std::filesystem::path pdf = folder / ("long-" + std::to_string(lines) + "-" + std::to_string(entries) + ".pdf");
            afx::reset_file_dialogs();
            afx::script_print_dialog(L"Microsoft Print to PDF");
            afx::script_file_dialog(pdf.wstring());
            app().silent = true;
            // This calls the printing step directly, without the command around it, so one
            // scripted file is enough.
            ASSERT_TRUE(report::print_report(input));
            app().silent = false;

            const ui::print_job& job = ui::print_jobs().back();
            EXPECT_TRUE(job.ended);
            int headings = 0, frames = 0;
            for (const auto& page : job.pages) {
                // A page can hold output lines only. It then has neither heading nor frame, so
                // frames are counted just on pages where the heading was seen.
                bool heading = false, frame = false;
                for (const ui::draw_call& call : page) {
                    if (call.op == "TextOutW") {
                        EXPECT_LT(call.rect.top, 7016 - 200) << "drawn below the page: " << utility::to_utf8(call.text);
                        heading = heading || call.text == L"Op";
                    }
                    // The frame's right side: from the table's top down at W - 248.
                    frame = frame || (call.op == "LineTo" && call.width == 2 && call.rect.left == 4960 - 248 &&
                                      call.rect.right == 4960 - 248);
                }
                headings += heading;
                frames += heading && frame;
            }
            EXPECT_GT(headings, 0);
            int counts_on_first = 0;
            // The counts belong beside the first output lines and must stay there, once each, even
            // when the lines run on over several pages.
            for (const ui::draw_call& call : job.pages.front())
                counts_on_first += call.op == "TextOutW" && (call.text == L"No. measured values" ||
                                                             call.text == L"No. values out of tolerance");
            EXPECT_EQ(counts_on_first, 2) << "the counts stand on the first page";
            EXPECT_EQ(frames, headings) << "a page with a table closes it";

            const std::string text = torvane_test::command_output("pdftotext -layout " + quoted(pdf) + " -");
            const std::string info = torvane_test::command_output("pdfinfo " + quoted(pdf));
            // The file must have as many pages as the recorded job, so the checks made on the
            // drawing calls also speak for the PDF.
            EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(job.pages.size()) + "\n")))
                << info;
            for (int i = 0; i < lines; ++i)
                EXPECT_EQ(report_pdf_count(text, "Line" + std::to_string(1000 + i)), 1) << "output line " << i;
            for (int i = 0; i < entries; ++i)
                EXPECT_EQ(report_pdf_count(text, "Row" + std::to_string(1000 + i)), 1) << "entry " << i;
            // Each heading prints this text once, so its number in the file has to match the pages
            // with a heading found in the recording.
            EXPECT_EQ(report_pdf_count(text, "Nominal Value"), headings);
        }
    }
}

}  // namespace report_pdf_test
