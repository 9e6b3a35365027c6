// The report generation page in the measurement report panel, driven as a user: the capture
// defaults, the output rows, the logo, the capture switch, the result set list and printing.
#include "report_panel_fixture.h"

#include "report/report_settings.h"
#include "ui/report/measurement_report_generation_tab.h"
#include "utility/text.h"

#include <afxdlgs.h>
#include <torvane/graphics_view.h>
#include <ui_standin.h>

namespace report_generation_page_test {

// Adds access to the report generation page to the panel fixture. The helpers look the page up on
// each call, so they also work after the panel has been opened again.
class GenerationPageTest : public ReportPanelTest {
protected:
    void SetUp() override
    {
        ReportPanelTest::SetUp();
        host::ui::set_function_panel_size(900, 800);  // every tab in view
    }

    // The page sits at index 2 of the panel, the same index show_page() selects. If the pages are
    // reordered, at() or the cast of the reference throws instead of handing out a wrong page.
    static MeasurementReportGenerationTab& page()
    {
        return dynamic_cast<MeasurementReportGenerationTab&>(*panel().pages.at(2));
    }
    static void show_page() { report_drv::select_tab(panel().tabs, 2); }
    static std::vector<int> capture_values()
    {
        std::vector<int> values;
        // stoi() throws on a field that doesn't start with a number, so an empty field fails the
        // test rather than counting as 0.
        for (const IntEditCtrl& edit : page().capture_edits)
            values.push_back(std::stoi(edit.GetWindowTextW()));
        return values;
    }
    // Hides the base fixture's row_texts(), which reads the data page. A row reads as index, title
    // and output, for example "1:B=2"; an added row without texts reads "2:=".
    static std::vector<std::wstring> row_texts()
    {
        std::vector<std::wstring> texts;
        for (const auto& row : page().rows)
            texts.push_back(std::to_wstring(row->index) + L":" + row->title_edit.GetWindowTextW() + L"="
                            + row->output_edit.GetWindowTextW());
        return texts;
    }
    // A listed set of `lines` point results of the fixture's cycle operation.
    std::wstring store_points(const std::string& name, int lines)
    {
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += std::to_string(cycle_op) + " 1 2 1 0.0" + std::to_string(i % 10) + "\n";
        // store_set() uses its name as a file name too, so a plain numbered one is passed and the
        // wanted name is put into the stored set afterwards. The key stays the same.
        const std::wstring key = store_set("set" + std::to_string(++stored_sets), text);
        Json::Value set;
        probing::measurement_results::read_result_set(key, set);
        set["header"]["name"] = name;
        probing::measurement_results::write_result_set(set);
        return key;
    }
    // Counts within one test, as each test gets a fixture object of its own.
    int stored_sets = 0;
    // Gives screen coordinates, so windows with different parents can be compared.
    static CRect window_rect(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
};

TEST_F(GenerationPageTest, CaptureDefaultsFollowTheGraphicsViewAndNeverGoBelowZero)
{
    struct view_case {
        RECT view;
        bool none;
        std::vector<int> values;
    };
    // The offsets stay 200 and 100, and the view less twice the offsets gives the size: 1000 - 400
    // = 600 and 700 - 200 = 500. At 1600 wide that would be 1200, but 750 is expected, so the
    // width is limited. At 300 x 150 both differences are negative and become 0; without a view
    // the size is 0 as well.
    const view_case cases[] = {
        {{0, 0, 1000, 700}, false, {200, 100, 600, 500}},
        {{0, 0, 1600, 700}, false, {200, 100, 750, 500}},
        {{0, 0, 300, 150}, false, {200, 100, 0, 0}},
        {{0, 0, 1000, 700}, true, {200, 100, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.right << " x " << c.view.bottom << (c.none ? ", no view" : ""));
        // Set before the panel opens, because the page takes its capture defaults from the view.
        host::ui::set_graphics_rect(c.view);
        host::ui::set_no_current_view(c.none);
        std::vector<int> values;
        // Starts at 1, so the 0 expected for an empty capture area has to come from the step.
        std::size_t pictures_after_capture = 1;
        run_export({[&] {
            show_page();
            values = capture_values();
            report_drv::click(page().capture_button);
            pictures_after_capture = page().picture ? 1 : 0;
            report_drv::click(panel().ok_button);
        }});
        // Reset here so that the missing view doesn't carry over into later runs.
        host::ui::set_no_current_view(false);
        EXPECT_EQ(values, c.values);
        // A capture area of width 0 must leave the page without a picture.
        EXPECT_EQ(pictures_after_capture, c.values[2] > 0 ? 1u : 0u);
    }
}

TEST_F(GenerationPageTest, RowsAreDeletedAndAddedKeepingTheTypedTexts)
{
    probing::report::store_report_settings({L"Stored", L"", {{L"A", L"1"}, {L"B", L"2"}, {L"C", L"3"}}});
    std::vector<std::wstring> loaded, after_delete, after_add;
    std::vector<CRect> frames;
    run_export({
        [&] {
            show_page();
            loaded = row_texts();
            // Typed into the last row before the middle one is deleted. The text exists just in
            // the edit, so the delete has to carry it along when the row moves from index 2 to 1.
            report_drv::type(page().rows[2]->output_edit, L"3 typed");
            report_drv::click(page().rows[1]->delete_button);
        },
        [&] {
            after_delete = row_texts();
            report_drv::click(page().add_output_button);
            // Read right after the click, so the added row must exist when the click returns; the
            // deleted row is looked for a step later.
            after_add = row_texts();
            frames = {window_rect(page().add_output_button)};
            for (const auto& row : page().rows)
                frames.push_back(window_rect(row->frame));
            report_drv::click(panel().ok_button);
        },
    });
    // The add button stands above the first row's frame, each row a line gap below the one before.
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        // The gap is 8 pixels at the 96 dpi set by the fixture. Entry 0 is the add button, so the
        // same check covers its distance to the first row.
        EXPECT_EQ(frames[i].top, frames[i - 1].bottom + 8);
    }
    EXPECT_EQ(loaded, (std::vector<std::wstring>{L"0:A=1", L"1:B=2", L"2:C=3"}));
    EXPECT_EQ(after_delete, (std::vector<std::wstring>{L"0:A=1", L"1:C=3 typed"}));
    EXPECT_EQ(after_add, (std::vector<std::wstring>{L"0:A=1", L"1:C=3 typed", L"2:="}));
    // Nothing is stored until printing.
    probing::report::ReportSettings stored;
    probing::report::load_report_settings(stored);
    EXPECT_EQ(stored.outputs.size(), 3u);
}

TEST_F(GenerationPageTest, TheReportListNamesEverySetOnceAndTheLogoDialogSetsOrClearsTheLogo)
{
    store_points("Batch A", 1);
    store_points("Batch \u00c4", 1);
    // The length is passed because the literal contains zero bytes, at which a string built from
    // the bare pointer would end.
    const std::wstring png = write_file("brand.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24));
    std::vector<std::wstring> items;
    int selected = -1;
    std::wstring chosen_caption, cleared_caption, logo_after_cancel;
    run_export({[&] {
        show_page();
        // The list must still hold two entries after this refresh, so filling it again has to
        // replace the items, not append to them.
        page().SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, 0);
        for (int i = 0; i < page().report_list.GetCount(); ++i) {
            std::wstring text;
            page().report_list.GetLBText(i, text);
            // Cuts off what follows the name. The search starts at position 6, behind the blank of
            // "Batch ", so in "Batch A ..." it finds the blank at 7. Without another blank the
            // whole text is kept.
            items.push_back(text.substr(0, text.find(L' ', 6)));
        }
        selected = page().report_list.GetCurSel();
        report_drv::files.next(png);
        report_drv::click(page().logo_button);
        chosen_caption = page().logo_button.GetWindowTextW();
        // Cancelling the file dialog is the way to remove a logo: the path becomes empty and the
        // button gets its first caption back.
        report_drv::files.next(report_drv::cancel);
        report_drv::click(page().logo_button);
        cleared_caption = page().logo_button.GetWindowTextW();
        logo_after_cancel = page().logo;
        report_drv::click(panel().ok_button);
    }});
    EXPECT_EQ(items, (std::vector<std::wstring>{L"Batch A", L"Batch \u00c4"}));
    EXPECT_EQ(selected, 0);
    // The button shows the file name without folder and extension, while the page keeps the path.
    EXPECT_EQ(chosen_caption, L"brand");
    EXPECT_EQ(cleared_caption, L"Add Logo");
    EXPECT_EQ(logo_after_cancel, L"");
    ASSERT_GE(afx::file_dialogs().size(), 1u);
    EXPECT_EQ(afx::file_dialogs()[0].filter, L"PNG (*.png)|*.png||");
    EXPECT_EQ(afx::file_dialogs()[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST));
}

TEST_F(GenerationPageTest, PrintingFromThePageStoresTheSettingsPrintsTwoPagesAndListsThePdf)
{
    host::ui::set_graphics_rect({0, 0, 1000, 700});
    // Forty points are enough to run the report on to the second page expected below.
    store_points("Batch A", 40);
    const std::wstring png = write_file("brand.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24));
    const std::wstring pdf = (folder / "report.pdf").wstring();
    bool picture = false;
    run_export({[&] {
        show_page();
        report_drv::type(page().header_edit, L"Flange check");
        report_drv::click(page().add_output_button);
        report_drv::click(page().add_output_button);
        report_drv::type(page().rows[0]->title_edit, L"Part");
        report_drv::type(page().rows[0]->output_edit, L"F-7");
        report_drv::type(page().rows[1]->title_edit, L"Machine");
        report_drv::type(page().rows[1]->output_edit, L"DMU 50");
        report_drv::files.next(png);
        report_drv::click(page().logo_button);
        report_drv::click(page().capture_button);
        picture = page().picture != nullptr;
        win32::clear_message_boxes();
        // Everything printing will ask for is queued ahead, since its dialogs and the question run
        // inside the one click on the print button.
        afx::script_print_dialog(L"Microsoft Print to PDF");
        report_drv::files.next(pdf);
        report_drv::boxes.answers({IDOK});
        report_drv::files.next(pdf);
        report_drv::click(page().print_button);
        ui::snapshot(panel(), "report_generation_page");
        report_drv::click(panel().ok_button);
    }});
    EXPECT_TRUE(picture);
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Load report: Do you want to load the created report?",
                                                      L"Torvane: Printed successfully or saved to PDF."}));
    // back() on an empty list is undefined, so the test stops here if nothing was printed.
    ASSERT_FALSE(ui::print_jobs().empty());
    const ui::print_job& job = ui::print_jobs().back();
    EXPECT_EQ(job.document, L"Flange check");
    EXPECT_EQ(job.pages.size(), 2u);
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(probing::report::load_report_list(), std::vector<std::wstring>{pdf});
    probing::report::ReportSettings stored;
    probing::report::load_report_settings(stored);
    // Printing is what stores the settings. The logo is kept as its full path, and the two outputs
    // in the order of their rows.
    EXPECT_EQ(stored, (probing::report::ReportSettings{L"Flange check", png, {{L"Part", L"F-7"}, {L"Machine", L"DMU 50"}}}));
}

}  // namespace report_generation_page_test
