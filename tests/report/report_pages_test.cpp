// The printed report on the recording printer: the page layout, the deviation bar, the rows read
// from a stored set, the page break, and the print command's boxes and report list.
#include "report_fixture.h"

#include "report/report_pages.h"
#include "report/result_sets.h"
#include "utility/text.h"

#include <afx_standin.h>
#include <afxdlgs.h>
#include <json/value.h>
#include <ui_standin.h>

#include <optional>
#include <sstream>

namespace report_pages_test {

namespace report = probing::report;

// The GUID is written into the stored set's header and also given as the report's result_set, so
// both sides must use this one text for the report to find its rows.
constexpr const wchar_t* set_key = L"{00000090-0000-0000-0000-000000000001}";
// The stored list is one text in which each path is followed by a bar, so adding a report appends
// the path and another bar and leaves the earlier part as it was.
constexpr const wchar_t* report_list_key = L"549aecc5-8e6e-4ece-834c-92b2bbd7e938";

// One line per drawing call of interest, in the recorded order.
std::vector<std::string> drawn(const std::vector<ui::draw_call>& calls)
{
    std::vector<std::string> lines;
    for (const ui::draw_call& c : calls) {
        std::ostringstream line;
        // For a line, the rect holds the start in left and top and the end in right and bottom, so
        // the end can lie left of or above the start, as in the closing sides of a frame.
        const RECT& r = c.rect;
        // Colours are written in hex as a COLORREF, with red in the lowest byte: pure green reads
        // ff00 and the colour 1, 2, 3 reads 30201. The switch back to std::dec is needed because
        // the stream would otherwise print the coordinates after it in hex too.
        if (c.op == "TextOutW")
            line << "text " << r.left << "," << r.top << " " << utility::to_utf8(c.text);
        else if (c.op == "LineTo")
            line << "line " << c.width << " " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        else if (c.op == "Rectangle" || c.op == "Ellipse")
            line << (c.op == "Rectangle" ? "rect " : "disc ") << std::hex << c.colour << std::dec << " " << r.left
                 << "," << r.top << " " << r.right << "," << r.bottom;
        else if (c.op == "GdipDrawImageRectI")
            line << "image " << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top;
        else
            continue;
        // Only the five listed calls get here; the others left through continue, so font, pen and
        // similar calls never disturb an exact comparison of the list.
        lines.push_back(line.str());
    }
    return lines;
}

// The lines whose text begins with `prefix`.
std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            kept.push_back(line);
    return kept;
}

// The line of a text the report draws to end at `right`, by the recording printer's measure
// of the report font of that size.
std::string ending(int right, int y, const std::string& text, int size)
{
    const HDC dc = ui::create_printer_dc(L"Office Printer");
    const HFONT font = CreateFontW(size, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | FIXED_PITCH, L"Segoe UI");
    // The extent depends on the selected font, so the font must be in the DC before the text is
    // measured.
    SelectObject(dc, font);
    const std::wstring wide = utility::to_wstring(text, CP_UTF8);
    SIZE extent{0, 0};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    // The DC goes first, so the font is no longer selected anywhere when it is deleted.
    DeleteDC(dc);
    DeleteObject(font);
    // The report passes TextOutW a left edge, so a right-aligned text is expected at its right end
    // less its measured width. A text 100 dots wide that ends at 454 would be recorded at 354.
    return "text " + std::to_string(right - extent.cx) + "," + std::to_string(y) + " " + text;
}

// One measured entry as it stands in a set's data array, with a green result colour. Whether it
// counts as out of tolerance follows the `within` flag, which is independent of the deviation
// given, so a caller must keep the two in step.
Json::Value entry(const char* op, double upper, double lower, double deviation, bool within = true)
{
    Json::Value e(Json::objectValue);
    e["upper_tolerance"] = upper;
    e["lower_tolerance"] = lower;
    e["deviation"] = deviation;
    Json::Value& a = e["attributes"];
    a["op_number_string"] = op;
    a["name"] = "Bore";
    a["coordinate"] = "X10";
    a["measured"] = "X10.05";
    a["with_in_tolerance"] = within;
    a["color"]["r"] = 0;
    a["color"]["g"] = 255;
    a["color"]["b"] = 0;
    return e;
}

class ReportPagesTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since it builds the document and clears the message boxes
        // that the tests here then count.
        ReportFixture::SetUp();
        ui::set_printers({{L"Microsoft Print to PDF"}, {L"Office Printer"}});
        afx::reset_file_dialogs();
    }

    // Each call writes under the same GUID, so a later set takes the place of the earlier one; the
    // tests that loop over several sets rely on this. The assertion only leaves this helper, and
    // the calling test goes on.
    void store_set(const Json::Value& data)
    {
        Json::Value set(Json::objectValue);
        set["header"]["GUID"] = utility::to_utf8(set_key);
        set["header"]["name"] = "Batch A";
        set["data"] = data;
        ASSERT_TRUE(probing::measurement_results::write_result_set(set));
    }

    // The pages drawn onto a printer that only records.
    std::vector<std::vector<std::string>> pages_of(const report::ReportInput& input)
    {
        const HDC dc = ui::create_printer_dc(L"Office Printer");
        const DOCINFOW info{sizeof(DOCINFOW), L"doc", nullptr, nullptr, 0};
        EXPECT_GT(StartDocW(dc, &info), 0);
        // The drawing code expects a document that is already started. It starts its own pages and
        // ends the full ones, but leaves the last page open, which is why EndPage follows here.
        EXPECT_TRUE(report::draw_report_pages(dc, input));
        EndPage(dc);
        EndDoc(dc);
        DeleteDC(dc);
        std::vector<std::vector<std::string>> pages;
        // The recorded job outlives its DC. The one just ended is the last in the list, so no
        // other document may be started between the drawing and this line.
        for (const auto& page : ui::print_jobs().back().pages)
            pages.push_back(drawn(page));
        return pages;
    }

    // The texts come in the order the boxes were shown, so comparing the whole list checks both
    // the order and that no further box appeared.
    static std::vector<std::wstring> box_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : win32::message_boxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ReportPagesTest, APageWithoutASetHoldsTheHeaderCountsHeadingAndAShrunkenFrame)
{
    report::ReportInput input;
    input.settings.header = L"Flange report";
    const auto pages = pages_of(input);
    ASSERT_EQ(pages.size(), 1u);
    // u = (4960 - 250) / 15 = 314; right-aligned texts end at their x by the printer's measure.
    EXPECT_EQ(pages[0], (std::vector<std::string>{
                            "image 41,75 200x66",
                            "text 1800,600 Flange report",
                            "line 10 250,950 4710,950",
                            "text 2950,1300 No. measured values",
                            "text 4250,1300 0",
                            "text 2950,1420 No. values out of tolerance",
                            "text 4250,1420 0",
                            ending(454, 1730, "Op", 60),
                            "text 768,1730 Name",
                            ending(2338, 1730, "Nominal Value", 60),
                            ending(2966, 1730, "Measured Value", 60),
                            ending(3280, 1730, "-Tol", 60),
                            ending(3594, 1730, "+Tol", 60),
                            ending(4030, 1730, "Deviation", 60),
                            ending(4536, 1730, "-|+", 60),
                            "line 2 248,1698 4712,1698",
                            "line 2 4712,1698 4712,1700",
                            "line 2 4712,1700 248,1700",
                            "line 2 248,1700 248,1698",
                        }));
}

TEST_F(ReportPagesTest, OutputsAndThePicturePlaceTheLinesCountsAndTableTop)
{
    // These 24 bytes are a PNG signature and the start of its header chunk, up to the width (0x190
    // = 400) and height (0x64 = 100). The length is passed explicitly because the bytes contain
    // zeros, at which a plain C string would end.
    const std::wstring logo = write_file("logo.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x90\0\0\0\x64", 24));
    // Two of the cases draw the same bitmap, so it must still be valid after the first report;
    // drawing does not take it over.
    const HBITMAP picture = CreateCompatibleBitmap(nullptr, 800, 500);
    struct top_case {
        int outputs;
        bool with_picture;
        int top;
    };
    // Output lines start at 1300 and take 120 each, and the table follows 400 below them: 3 lines
    // give 1300 + 360 + 400 = 2060 and 10 give 2900. With a picture the table starts no higher
    // than 2800, so 3 lines are held at 2800 while 10 lines still push it to 2900.
    for (const top_case c : {top_case{3, true, 2800}, top_case{10, true, 2900}, top_case{3, false, 2060}}) {
        SCOPED_TRACE(testing::Message() << c.outputs << " outputs, picture " << c.with_picture);
        report::ReportInput input;
        input.settings = {L"H", logo, {}};
        for (int i = 0; i < c.outputs; ++i)
            input.settings.outputs.push_back({L"T" + std::to_wstring(i), L"V" + std::to_wstring(i)});
        input.picture = c.with_picture ? picture : nullptr;
        const auto page = pages_of(input).at(0);
        // A 400 x 100 logo fitted into 220 x 110; an 800 x 500 picture into 400 x 300.
        std::vector<std::string> images{"image 41,41 220x55"};
        if (c.with_picture)
            images.push_back("image 41,166 400x250");
        EXPECT_EQ(starting(page, "image"), images);
        // A picture takes the left side, so the output lines move to the right half, where the
        // counts otherwise stand, and the counts move up to 1060.
        const std::string title_x = c.with_picture ? "2950" : "250", value_x = c.with_picture ? "4150" : "1550";
        EXPECT_EQ(starting(page, "text " + title_x + ",1300 T0").size(), 1u);
        EXPECT_EQ(starting(page, "text " + value_x + ",1420 V1").size(), 1u);
        const std::string counts_at = c.with_picture ? "text 4150,1060 0" : "text 4250,1300 0";
        EXPECT_EQ(starting(page, counts_at).size(), 1u);
        EXPECT_EQ(starting(page, "text 768," + std::to_string(c.top + 30) + " Name").size(), 1u);
        EXPECT_EQ(starting(page, "line 2 248," + std::to_string(c.top - 2) + " 4712").size(), 1u);
    }
}

TEST_F(ReportPagesTest, ALogoFileThatDoesNotLoadPrintsNoLogoAtAll)
{
    // The same kind of header with 100 x 50 as its size. Fitting also enlarges: a factor of 2.2
    // fills the 220 x 110 box exactly.
    const std::string header_only("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x64\0\0\0\x32", 24);
    struct logo_case {
        const char* name;
        std::wstring path;
        std::vector<std::string> images;
    };
    // An empty logo path prints the built-in logo, but a path that does not load must not fall
    // back to it, so an empty list here means no image at all. Cutting the header at 20 bytes
    // keeps the width and loses the height.
    const logo_case cases[] = {
        {"a picture's header", write_file("header.png", header_only), {"image 41,41 220x110"}},
        {"a deleted file", (folder / "deleted.png").wstring(), {}},
        {"an empty file", write_file("empty.png", ""), {}},
        {"a text file", write_file("notes.png", "not a picture"), {}},
        {"a truncated header", write_file("cut.png", header_only.substr(0, 20)), {}},
        {"a folder", folder.wstring(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report::ReportInput input;
        input.settings = {L"H", c.path, {}};
        EXPECT_EQ(starting(pages_of(input).at(0), "image"), c.images);
    }
}

TEST_F(ReportPagesTest, TheDeviationBarCoversTheBandInGreenAndTheExcessInTheResultColour)
{
    struct bar_case {
        const char* name;
        double deviation, upper, lower;
        std::vector<std::string> drawn;
    };
    const std::string centre = "line 4 998,500 998,570";
    // The band's middle is the zero point and half its width counts as 100 dots. With limits of
    // 0.1 and -0.1, a deviation of 0.05 gives 50 dots, from 1002 to 1052. A deviation of -0.15
    // gives 150 to the left, from 998 to 848, and the part beyond 898 is the excess. Its colour is
    // drawn over the green, so the order of the two rectangles matters.
    const bar_case cases[] = {
        {"half the band above the middle", 0.05, 0.1, -0.1, {"rect ff00 1002,500 1052,570", centre}},
        {"half a band beyond the lower limit", -0.15, 0.1, -0.1,
         {"rect ff00 848,500 998,570", "rect 30201 848,500 898,570", centre}},
        {"clamped to 200", 0.5, 0.1, -0.1, {"rect ff00 1002,500 1202,570", "rect 30201 1102,500 1202,570", centre}},
        {"both limits 0", 0.5, 0.0, 0.0, {}},
        {"equal limits", 0.1, 0.1, 0.1, {}},
        {"reversed limits", 0.0, -0.1, 0.1, {}},
        {"no number", std::nan(""), 0.1, -0.1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new memory DC for each case keeps its display list down to the calls of this one bar.
        // The list is read before the DC is deleted.
        const HDC dc = CreateCompatibleDC(nullptr);
        report::draw_deviation_bar(dc, 1000, 500, c.deviation, c.upper, c.lower, 1, 2, 3);
        EXPECT_EQ(drawn(ui::display_list(dc)), c.drawn);
        DeleteDC(dc);
    }
}

TEST_F(ReportPagesTest, RowsShowTheSetsTextsTolerancesDeviationDiscAndBar)
{
    Json::Value data(Json::arrayValue);
    data.append(entry("10", 0.1, -0.1, 0.05));
    // This entry has an overall deviation of 0 but also values by axis, and the cell then shows
    // -0.03, the larger of the two in size.
    Json::Value by_axis = entry("20", 0.0, 0.0, 0.0);
    by_axis["deviation_x"] = 0.02;
    by_axis["deviation_y"] = -0.03;
    by_axis["attributes"].removeMember("with_in_tolerance");
    // Values outside a byte must not spoil the colour: 256 + 55 leaves 55, which is 37 in hex, and
    // 1e300, which fits no integer, leaves 0 for green.
    by_axis["attributes"]["color"]["r"] = 256 + 55;
    by_axis["attributes"]["color"]["g"] = 1e300;
    by_axis["attributes"]["geo"]["icon"] = 5035;
    data.append(by_axis);
    Json::Value outside = entry("30", 0.1, -0.1, 0.2, false);
    // 70000 is above 65535, the highest value a 16-bit resource id can have, so this row must
    // print without an icon instead of loading the resource of a wrapped number.
    outside["attributes"]["geo"]["icon"] = 70000;
    data.append(outside);
    store_set(data);
    report::ReportInput input;
    input.settings.header = L"H";
    input.result_set = set_key;
    const auto page = pages_of(input).at(0);
    // Counts: three measured, two not within tolerance (one of them without the flag).
    EXPECT_EQ(starting(page, "text 4250,"), (std::vector<std::string>{"text 4250,1300 3", "text 4250,1420 2"}));
    // The second row at 1730 + 182 + 162.
    const auto row = starting(page, "text");
    const std::vector<std::string> second{ending(454, 2074, "20", 50),     "text 768,2074 Bore",  ending(2338, 2074, "X10", 50),
                                          ending(2966, 2074, "X10.05", 50), ending(3280, 2074, "0", 50),   ending(3594, 2074, "0", 50),
                                          ending(3908, 2074, "-0.03", 50)};
    for (const std::string& cell : second)
        EXPECT_EQ(starting(row, cell).size(), 1u) << cell;
    // Its icon (a resource that exists) at ((u + 240) / 6, (y + 10) / 6), no bar, a disc of the
    // colour's low 8 bits; the third row's icon id is no resource id.
    EXPECT_EQ(starting(page, "image"), (std::vector<std::string>{"image 41,75 200x66", "image 92,347 16x5"}));
    // The third disc is green although its entry is out of tolerance: the disc takes the colour
    // stored in the set and does not work one out from the flag.
    EXPECT_EQ(starting(page, "disc"), (std::vector<std::string>{"disc ff00 3958,1912 4028,1982",
                                                                "disc 37 3958,2074 4028,2144",
                                                                "disc ff00 3958,2236 4028,2306"}));
    // Width 4 is used for a bar's centre line, so two of them mean that the first and third rows
    // have a bar and the second, with both limits 0, has none.
    EXPECT_EQ(starting(page, "line 4").size(), 2u);
    // A line above each row and the frame down to below the last.
    EXPECT_EQ(starting(page, "line 2 250,"),
              (std::vector<std::string>{"line 2 250,1882 4710,1882", "line 2 250,2044 4710,2044",
                                        "line 2 250,2206 4710,2206"}));
    EXPECT_EQ(starting(page, "line 2 4712,1698"), (std::vector<std::string>{"line 2 4712,1698 4712,2368"}));
}

TEST_F(ReportPagesTest, ARowPastTheBottomLimitStartsANewPageWithTheHeadingAgain)
{
    Json::Value data(Json::arrayValue);
    // 32 entries are two more than the first page takes, so the second page has more than one row
    // and the row spacing there is checked as well.
    for (int i = 0; i < 32; ++i)
        data.append(entry(std::to_string(i + 1).c_str(), 0.1, -0.1, 0.0));
    store_set(data);
    report::ReportInput input;
    input.result_set = set_key;
    const auto pages = pages_of(input);
    ASSERT_EQ(pages.size(), 2u);
    // Rows every 162 from 1912: the 30th at 6610 passes 7016 - 500 and closes the page.
    EXPECT_EQ(starting(pages[0], "text 768,").size(), 31u);
    EXPECT_EQ(starting(pages[0], "text 768,6610 Bore").size(), 1u);
    EXPECT_EQ(starting(pages[0], "line 2 4712,1698"), (std::vector<std::string>{"line 2 4712,1698 4712,6742"}));
    // A following page has no title, logo or counts, so its table starts at 250. That puts the
    // heading at 280, the first row at 462 and the frame's end at 624 + 132 = 756.
    EXPECT_EQ(starting(pages[1], "text 768,"),
              (std::vector<std::string>{"text 768,280 Name", "text 768,462 Bore", "text 768,624 Bore"}));
    EXPECT_EQ(starting(pages[1], ending(454, 462, "31", 50)).size(), 1u);
    EXPECT_EQ(starting(pages[1], "line 2 248,"),
              (std::vector<std::string>{"line 2 248,248 4712,248", "line 2 248,756 248,248"}));
    EXPECT_TRUE(starting(pages[1], "image").empty());
}

// 30 rows fill the first page (the 30th passes the bottom limit) and 39 each page after it; a
// page starts only for a row that follows, and each holds its heading and its rows.
TEST_F(ReportPagesTest, APageStartsOnlyForARowThatFollows)
{
    struct rows_case {
        int entries;
        std::vector<std::size_t> rows_per_page;
    };
    // On a following page, rows run from 462 every 162. The 38th at 6456 is within 6516 and the
    // 39th at 6618 passes it, which gives 39 rows. The totals 30 and 69 fill their last page
    // exactly and must not leave a page with only a heading behind them.
    const rows_case cases[] = {{29, {29}}, {30, {30}}, {31, {30, 1}}, {69, {30, 39}}, {70, {30, 39, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        Json::Value data(Json::arrayValue);
        for (int i = 0; i < c.entries; ++i)
            data.append(entry(std::to_string(i + 1).c_str(), 0.1, -0.1, 0.0));
        store_set(data);
        report::ReportInput input;
        input.result_set = set_key;
        std::vector<std::size_t> rows_per_page;
        for (const auto& page : pages_of(input)) {
            const auto names = starting(page, "text 768,");
            ASSERT_FALSE(names.empty());
            EXPECT_TRUE(names.front().ends_with(" Name")) << "the heading first";
            // The heading's Name stands in the same column as the rows' names, so one is taken
            // off. The list must not be empty here, or the subtraction would wrap around.
            rows_per_page.push_back(names.size() - 1);
        }
        EXPECT_EQ(rows_per_page, c.rows_per_page);
    }
}

TEST_F(ReportPagesTest, ThePrintCommandShowsItsBoxesReleasesThePrinterAndAddsOnlyAnAcceptedPdf)
{
    Json::Value data(Json::arrayValue);
    // Two pages are needed: the cases below fail the second StartPage and tell the EndPage of a
    // middle page from that of the last.
    for (int i = 0; i < 32; ++i)
        data.append(entry("1", 0.1, -0.1, 0.0));
    store_set(data);
    const std::wstring pdf = (folder / "report.pdf").wstring(), listed = L"/kept/before.pdf";
    const std::wstring failed = L"Failed to print or save to PDF.", printed = L"Printed successfully or saved to PDF.",
                       question = L"Do you want to load the created report?";
    // A missing printer stands for a cancelled print dialog, and a missing file for a cancelled
    // file dialog. The occurrence says which call of that name fails, counted from 1.
    struct print_case {
        const char* name;
        std::optional<std::wstring> printer;
        std::vector<std::optional<std::wstring>> files;  // the printer's file, then the open-file dialog
        std::string failing_call;
        int occurrence;
        std::vector<int> answers;
        bool silent;
        std::vector<std::wstring> boxes;
        bool appended;
    };
    const std::wstring office = L"Office Printer", to_pdf = L"Microsoft Print to PDF";
    // A failure inside the document shows its own box and then the general one. A failed EndDoc, a
    // cancelled dialog and an unlisted printer show only the general one. What happens after a PDF
    // is written, such as a cancelled question, does not turn the print into a failure.
    const print_case cases[] = {
        {"print dialog cancelled", std::nullopt, {}, "", 0, {}, false, {failed}, false},
        {"a printer not listed", L"Plotter", {}, "", 0, {}, false, {failed}, false},
        {"document not started", office, {}, "StartDocW", 1, {}, false, {L"Failed to start document.", failed}, false},
        {"first page not started", office, {}, "StartPage", 1, {}, false, {L"Failed to start page.", failed}, false},
        {"second page not started", office, {}, "StartPage", 2, {}, false, {L"Failed to start page.", failed}, false},
        {"middle page not ended", office, {}, "EndPage", 1, {}, false, {L"Failed to end page.", failed}, false},
        {"last page not ended", office, {}, "EndPage", 2, {}, false, {L"Failed to end page.", failed}, false},
        {"document not ended", office, {}, "EndDoc", 1, {}, false, {failed}, false},
        {"another printer asks nothing", office, {}, "", 0, {}, false, {printed}, false},
        {"PDF file dialog cancelled", to_pdf, {std::nullopt}, "", 0, {}, false, {L"Failed to start document.", failed},
         false},
        {"PDF file in a missing folder", to_pdf, {(folder / "none" / "r.pdf").wstring()}, "", 0, {}, false,
         {L"Failed to start document.", failed}, false},
        {"PDF loaded", to_pdf, {pdf, pdf}, "", 0, {}, false, {question, printed}, true},
        {"PDF, the question cancelled", to_pdf, {pdf, pdf}, "", 0, {IDCANCEL}, false, {question, printed}, false},
        {"PDF, the open-file dialog cancelled", to_pdf, {pdf, std::nullopt}, "", 0, {}, false, {question, printed},
         false},
        {"PDF while silent: no question, the result box still", to_pdf, {pdf, pdf}, "", 0, {}, true, {printed}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::set_printers({{to_pdf}, {office}});
        // Jobs and DCs are recorded across all cases, so the counts at the start mark which of
        // them belong to this one.
        const std::size_t first_job = ui::print_jobs().size(), first_dc = ui::printer_dcs().size();
        afx::reset_file_dialogs();
        win32::clear_message_boxes();
        // The list is set back to one known path, so the check below shows that an earlier report
        // is kept and that at most one is added.
        store_text(report_list_key, listed + L"|");
        afx::script_print_dialog(c.printer);
        for (const auto& file : c.files)
            afx::script_file_dialog(file);
        if (!c.failing_call.empty())
            ui::fail_print_call(c.failing_call, c.occurrence);
        win32::script_message_box_answers(c.answers);
        app().silent = c.silent;
        report::ReportInput input;
        input.settings.header = L"Batch A report";
        input.result_set = set_key;
        // The command returns true in just those cases whose last box reports success, so the
        // expected result is read from the boxes.
        EXPECT_EQ(report::print_command(input), c.boxes.back() == printed);
        app().silent = false;

        EXPECT_EQ(box_texts(), c.boxes);
        EXPECT_EQ(stored_text(report_list_key), listed + L"|" + (c.appended ? pdf + L"|" : L""));
        // A cancelled dialog or an unlisted printer must not create a DC. In every other case
        // there is exactly one, and it has to be released even when a print call fails.
        EXPECT_EQ(ui::printer_dcs().size(), first_dc + (c.printer == office || c.printer == to_pdf ? 1 : 0));
        for (std::size_t i = first_dc; i < ui::printer_dcs().size(); ++i)
            EXPECT_FALSE(ui::live_dc(ui::printer_dcs()[i]));
        // After a page call has failed, the document must still be ended; only a failing EndDoc
        // itself leaves a job open.
        for (std::size_t i = first_job; i < ui::print_jobs().size(); ++i)
            EXPECT_EQ(ui::print_jobs()[i].ended, c.failing_call != "EndDoc");
        ASSERT_EQ(afx::print_dialogs().size(), 1u);
        EXPECT_FALSE(afx::print_dialogs()[0].setup_only);
        EXPECT_EQ(afx::print_dialogs()[0].flags, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS
                                                     | PD_HIDEPRINTTOFILE | PD_NOSELECTION);
        // The settings are stored before printing, whatever happens.
        EXPECT_NE(utility::to_utf8(stored_text(L"cba6c3d3-f34b-497c-ac8c-825297e68ff4")).find("Batch A report"),
                  std::string::npos);
        // Clearing the stored settings keeps the next case from passing on the text this one left
        // behind.
        store_text(L"cba6c3d3-f34b-497c-ac8c-825297e68ff4", L"");
    }
}

TEST_F(ReportPagesTest, APdfPrintNamesTheDocumentAsksTheQuestionWithoutOwnerAndOpensOnlyPdfs)
{
    // A set without entries still prints one page with the heading.
    store_set(Json::Value(Json::arrayValue));
    const std::wstring pdf = (folder / "report.pdf").wstring();
    const std::size_t first_job = ui::print_jobs().size();
    afx::script_print_dialog(L"Microsoft Print to PDF");
    // The scripted answers are used in order: the first is the file the PDF printer asks for, the
    // second the choice in the open-file dialog that follows the question.
    afx::script_file_dialog(pdf);
    afx::script_file_dialog(pdf);
    report::ReportInput input;
    input.settings.header = L"Batch A report";
    input.result_set = set_key;
    ASSERT_TRUE(report::print_command(input));
    ASSERT_EQ(ui::print_jobs().size(), first_job + 1);
    const ui::print_job& job = ui::print_jobs().back();
    EXPECT_EQ(job.document, L"Batch A report");
    EXPECT_EQ(job.output, pdf);
    EXPECT_EQ(job.pages.size(), 1u);
    ASSERT_EQ(afx::file_dialogs().size(), 2u);
    // The first dialog belongs to the printer, so the command's own one is at index 1.
    const auto& open = afx::file_dialogs()[1];
    EXPECT_TRUE(open.open);
    EXPECT_EQ(open.filter, L"PDF Files (*.pdf)|*.pdf||");
    EXPECT_EQ(open.flags, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    const auto& boxes = win32::message_boxes();
    // This has to be an ASSERT, because the lines below index both boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, L"Load report");
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(boxes[1].caption, L"Torvane");
    EXPECT_EQ(boxes[1].style, static_cast<UINT>(MB_OK));
}

}  // namespace report_pages_test
