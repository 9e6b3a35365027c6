// Printing in the window layer: printers and the print dialog's script and flags, printer DCs
// with their page size, the jobs and pages recorded, the fail switches, and the PDF printer's
// file read back with poppler's tools.
#include "png_reader.h"
#include "support/command_output.h"
#include "ui_fixture.h"

#include <afx_standin.h>
#include <afxdlgs.h>
#include <gdiplus.h>

#include <filesystem>

namespace ui_printing_test {

using PrintingTest = UiTest;

TEST_F(PrintingTest, ThePrintDialogChoosesAListedPrinterAndRecordsItsFlags)
{
    EXPECT_EQ(ui::printers().size(), 1u);
    EXPECT_EQ(ui::printers()[0].name, L"Microsoft Print to PDF");
    // Width, height and resolution of the page for "Office", read back below through
    // GetDeviceCaps. The PDF printer gives only its name and gets the default page.
    ui::set_printers({{L"Microsoft Print to PDF"}, {L"Office", 2000, 3000, 300}});
    // An empty answer that is queued means the user cancels; queued set to false means that no
    // answer was scripted at all. Both must end in IDCANCEL.
    struct dialog_case {
        std::optional<std::wstring> answer;
        bool queued;
        INT_PTR result;
    };
    // "Plotter" is not among the printers set above, so choosing it counts as a cancel.
    const dialog_case cases[] = {
        {L"Office", true, IDOK}, {std::nullopt, true, IDCANCEL}, {L"Plotter", true, IDCANCEL}, {{}, false, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.value_or(L"(none)"));
        // Clears the print dialogs' records and answers too, despite its name; without it the
        // count of one below would fail from the second case on.
        afx::reset_file_dialogs();
        if (c.queued)
            afx::script_print_dialog(c.answer);
        CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_NOPAGENUMS);
        EXPECT_EQ(dialog.DoModal(), c.result);
        ASSERT_EQ(afx::print_dialogs().size(), 1u);
        EXPECT_EQ(afx::print_dialogs()[0].flags, PD_ALLPAGES | PD_NOPAGENUMS);
        EXPECT_EQ(dialog.GetPrinterDC() != nullptr, c.result == IDOK);
    }
    afx::script_print_dialog(L"Office");
    CPrintDialog setup(TRUE);
    ASSERT_EQ(setup.DoModal(), IDOK);
    EXPECT_TRUE(afx::print_dialogs().back().setup_only);
    EXPECT_EQ(afx::print_dialogs().back().flags & PD_PRINTSETUP, PD_PRINTSETUP);
    EXPECT_EQ(setup.GetDeviceName(), L"Office");
    // Each call makes a new DC that the caller owns, so both are deleted below.
    const HDC first = setup.GetPrinterDC(), second = setup.GetPrinterDC();
    EXPECT_NE(first, second);
    EXPECT_EQ(GetDeviceCaps(first, HORZRES), 2000);
    EXPECT_EQ(GetDeviceCaps(first, VERTRES), 3000);
    EXPECT_EQ(GetDeviceCaps(first, LOGPIXELSX), 300);
    const HDC pdf = ui::create_printer_dc(L"Microsoft Print to PDF");
    // At 600 dots per inch, 4960 by 7016 dots are 8.27 by 11.69 inches, an A4 sheet.
    EXPECT_EQ(GetDeviceCaps(pdf, HORZRES), 4960);
    EXPECT_EQ(GetDeviceCaps(pdf, VERTRES), 7016);
    EXPECT_EQ(GetDeviceCaps(pdf, LOGPIXELSY), 600);
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    for (const HDC dc : {first, second, pdf})
        EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(ui::live_dc(first));
    // The screen DC came from GetDC and is released, while the printer DCs are deleted.
    ReleaseDC(nullptr, screen);
}

TEST_F(PrintingTest, EachEndedPageKeepsItsDrawingAndEveryCallCanBeMadeToFail)
{
    ui::set_printers({{L"Office"}});
    const HDC dc = ui::create_printer_dc(L"Office");
    const DOCINFOW info{sizeof(DOCINFOW), L"Job", L"/out.prn", nullptr, 0};
    EXPECT_LE(StartPage(dc), 0);  // no document yet
    // Makes one call fail, the next. The refused StartDocW leaves no job behind, and the same call
    // then succeeds.
    ui::fail_print_call("StartDocW");
    EXPECT_LE(StartDocW(dc, &info), 0);
    EXPECT_TRUE(ui::print_jobs().empty());
    ASSERT_GT(StartDocW(dc, &info), 0);
    EXPECT_GT(StartPage(dc), 0);
    const HPEN pen = CreatePen(PS_SOLID, 7, RGB(1, 2, 3));
    SelectObject(dc, pen);
    MoveToEx(dc, 10, 20, nullptr);
    LineTo(dc, 30, 40);
    // The 2 picks the second EndPage from here: the first succeeds, the second fails and the third
    // succeeds.
    ui::fail_print_call("EndPage", 2);
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_GT(StartPage(dc), 0);
    Ellipse(dc, 1, 2, 3, 4);
    EXPECT_LE(EndPage(dc), 0);
    // Ends the page that the failed call left open; no new StartPage is needed.
    EXPECT_GT(EndPage(dc), 0);
    ui::fail_print_call("EndDoc");
    EXPECT_LE(EndDoc(dc), 0);
    EXPECT_GT(EndDoc(dc), 0);
    ASSERT_EQ(ui::print_jobs().size(), 1u);
    const ui::print_job& job = ui::print_jobs()[0];
    EXPECT_EQ(job.printer, L"Office");
    EXPECT_EQ(job.document, L"Job");
    EXPECT_EQ(job.output, L"/out.prn");
    EXPECT_TRUE(job.ended);
    // Three EndPage calls, one of them failed, give two pages.
    ASSERT_EQ(job.pages.size(), 2u);
    ASSERT_EQ(job.pages[0].size(), 2u);
    EXPECT_EQ(job.pages[0][1].op, "LineTo");
    // The rectangle of a line runs from the current position to its end: left 10 comes from
    // MoveToEx, bottom 40 from LineTo.
    EXPECT_EQ(job.pages[0][1].rect.left, 10);
    EXPECT_EQ(job.pages[0][1].rect.bottom, 40);
    EXPECT_EQ(job.pages[0][1].width, 7);
    EXPECT_EQ(job.pages[0][1].pen, RGB(1, 2, 3));
    // The ellipse is there once: the failed EndPage neither lost nor doubled it.
    ASSERT_EQ(job.pages[1].size(), 1u);
    EXPECT_EQ(job.pages[1][0].op, "Ellipse");
    DeleteObject(pen);
    DeleteDC(dc);
}

TEST_F(PrintingTest, ThePdfPrinterAsksForItsFileAndWritesShapesTextsAndImages)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("torvane-print-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path pdf = folder / "shapes.pdf";
    const HDC dc = ui::create_printer_dc(L"Microsoft Print to PDF");
    // No output name is given, which is what makes the PDF printer ask for a file when the
    // document starts.
    const DOCINFOW info{sizeof(DOCINFOW), L"Shapes", nullptr, nullptr, 0};
    afx::script_file_dialog(std::nullopt);
    EXPECT_LE(StartDocW(dc, &info), 0);
    // The folder "missing" does not exist and is not created for the user, so the document cannot
    // start.
    afx::script_file_dialog((folder / "missing" / "x.pdf").wstring());
    EXPECT_LE(StartDocW(dc, &info), 0);
    afx::script_file_dialog(pdf.wstring());
    ASSERT_GT(StartDocW(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    const HPEN pen = CreatePen(PS_SOLID, 20, RGB(0, 0, 255));
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), green = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc, pen);
    MoveToEx(dc, 600, 600, nullptr);
    LineTo(dc, 3000, 600);
    SelectObject(dc, red);
    Rectangle(dc, 600, 1200, 1800, 2400);
    SelectObject(dc, green);
    Ellipse(dc, 2400, 1200, 3600, 2400);
    const HFONT big = CreateFontW(200, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Segoe UI");
    const HFONT small = CreateFontW(100, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Segoe UI");
    SelectObject(dc, big);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"Heading", 7, &extent);
    // Right-aligned by hand: the extent was measured with the same font selected, so the text ends
    // at 4200 dots. The check of xMax below relies on it.
    TextOutW(dc, 4200 - extent.cx, 3000, L"Heading", 7);
    SelectObject(dc, small);
    TextOutW(dc, 600, 3600, L"small text", 10);
    const HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 300, 200);
    Gdiplus::GpBitmap* image = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image), Gdiplus::Ok);
    Gdiplus::GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Gdiplus::Ok);
    GdipDrawImageRectI(graphics, image, 100, 700, 300, 200);  // hundredths of an inch: 600, 4200 dots
    GdipDeleteGraphics(graphics);
    GdipDisposeImage(image);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    const std::string quoted = "'" + pdf.string() + "'";
    const std::string text = torvane_test::command_output("pdftotext -layout " + quoted + " -");
    EXPECT_NE(text.find("Heading"), std::string::npos) << text;
    EXPECT_NE(text.find("small text"), std::string::npos) << text;
    const std::string boxes = torvane_test::command_output("pdftotext -bbox " + quoted + " -");
    // The word's box stands in the attributes before its text, so the search goes to the word
    // first and then back to the nearest xMax.
    const auto at = boxes.find(">Heading<");
    ASSERT_NE(at, std::string::npos);
    const auto x_max = boxes.rfind("xMax=\"", at);
    // 4200 dots at 600 per inch are 504 points. The 6 skips the attribute's name, equals sign and
    // opening quote; stod stops at the closing one.
    EXPECT_NEAR(std::stod(boxes.substr(x_max + 6)), 4200 * 72.0 / 600, 1.0);
    // 30 dots per inch: one pixel every 20 dots.
    torvane_test::command_output("pdftoppm -r 30 -png " + quoted + " '" + (folder / "page").string() + "'");
    const png_image page = read_png((folder / "page-1.png").string());
    // Pixel (90, 30) is dot (1800, 600), on the line from 600 to 3000. The pen is 20 dots wide,
    // just one pixel here.
    EXPECT_EQ(page.at(90, 30), 0x0000FFu);  // the line
    EXPECT_EQ(page.at(60, 90), 0xFF0000u);  // the rectangle's inside
    EXPECT_EQ(page.at(150, 90), 0x00FF00u);  // the ellipse's centre
    // Dot (2440, 1240), near the corner (2400, 1200) of the box: white here shows that an ellipse
    // was written and not a rectangle.
    EXPECT_EQ(page.at(122, 62), 0xFFFFFFu);  // outside the ellipse, inside its box
    // Dot (900, 4600). The image begins at (600, 4200) and is 1800 by 1200 dots, so this is inside
    // it.
    EXPECT_EQ(page.at(45, 230), 0xABABABu);  // the image without pixels
    std::filesystem::remove_all(folder);
    DeleteObject(pen);
    DeleteObject(red);
    DeleteObject(green);
}

}  // namespace ui_printing_test
