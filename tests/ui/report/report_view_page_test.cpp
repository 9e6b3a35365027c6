// The report view page in the measurement report panel, driven as a user: the listed reports
// with their stems and creation dates, opening one in the viewer, removing and adding reports.
#include "report_panel_fixture.h"

#include "utility/text.h"
#include "report/report_settings.h"
#include "ui/settings/file_viewer.h"
#include "ui/report/measurement_report_view_tab.h"

#include <afxdlgs.h>

#include <cstdlib>
#include <ctime>

namespace report_view_page_test {

// Stores a report list, opens the panel with run_export and lets queued steps click through the
// page as a user would. The fixture fixes the panel size and the time zone first, so the row texts
// do not depend on the machine's zone. Values are copied into locals inside the steps, because the
// last step closes the panel, and are compared afterwards together with the text stored under this
// key.
constexpr const wchar_t* report_list_key = L"549aecc5-8e6e-4ece-834c-92b2bbd7e938";

class ViewPageTest : public ReportPanelTest {
protected:
    void SetUp() override
    {
        ReportPanelTest::SetUp();
        host::ui::set_function_panel_size(900, 800);  // every tab in view
        win32::set_local_time(std::nullopt);
        // The expected rows show 14:07:09, which is the UTC time of the files, so the local zone
        // has to be UTC. tzset makes the C library take up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        win32::clear_file_times();
        unsetenv("TZ");
        tzset();
        ReportPanelTest::TearDown();
    }
    // The index must agree with the tab chosen in show_page. The reference cast throws
    // std::bad_cast when another page type sits there, so a reordered panel fails loudly.
    static MeasurementReportViewTab& page() { return dynamic_cast<MeasurementReportViewTab&>(*panel().pages.at(3)); }
    static void show_page() { report_drv::select_tab(panel().tabs, 3); }
    static std::vector<std::wstring> rows()
    {
        std::vector<std::wstring> texts;
        for (const auto& row : page().rows)
            texts.push_back(row->name_value.GetWindowTextW() + L" " + row->date_value.GetWindowTextW());
        return texts;
    }
    // A PDF whose creation time is 5 March 2026 14:07:09 UTC.
    std::wstring pdf(const std::string& name)
    {
        const std::wstring path = write_file(name, "%PDF-1.4\n");
        // File times count units of 100 nanoseconds from 1601: the Unix seconds plus the
        // 11644473600 seconds between 1601 and 1970, times ten million.
        win32::set_file_times(path, win32::file_times{(1772719629ull + 11644473600ull) * 10000000ull, 0});
        return path;
    }
};

TEST_F(ViewPageTest, ReportsAreListedSortedOnceWithStemAndDateAndOpenInTheViewer)
{
    const std::wstring b = pdf("Batch B.pdf"), a = pdf("Batch A.pdf");
    const std::wstring share = L"\\\\server\\reports\\Shared.pdf";
    // The list holds a duplicate, a path with no file behind it, a relative path and a network
    // share. Only Batch A, Batch B and the share get a row.
    probing::report::store_report_list({b, a, b, (folder / "gone.pdf").wstring(), L"relative.pdf", share});
    std::vector<std::wstring> listed;
    bool owner_disabled = false, viewer_shown = false, owner_enabled_after = false, viewer_report = false;
    std::wstring viewer_path, viewer_caption;
    run_export({[&] {
        show_page();
        listed = rows();
        ui::snapshot(panel(), "report_view_page");
        // Rows are sorted, so row 0 is Batch A although Batch B comes first in the stored list.
        report_drv::click(page().rows[0]->open_button);
        CWnd* owner = page().viewer.GetParent();
        owner_disabled = owner && !owner->IsWindowEnabled();
        viewer_shown = page().viewer.IsWindowVisible();
        viewer_path = page().viewer.path;
        viewer_caption = page().viewer.caption;
        viewer_report = page().viewer.report;
        page().viewer.OnCancel();
        owner_enabled_after = owner && owner->IsWindowEnabled();
        report_drv::click(panel().ok_button);
    }});
    // The share's text ends in a space because rows() joins stem and date with one and the date is
    // empty.
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"Batch A 05/03/2026 14:07:09", L"Batch B 05/03/2026 14:07:09",
                                                 L"Shared "}));
    EXPECT_TRUE(owner_disabled);
    EXPECT_TRUE(viewer_shown);
    EXPECT_EQ(viewer_path, a);
    EXPECT_EQ(viewer_caption, L"Report");
    EXPECT_TRUE(viewer_report);
    EXPECT_TRUE(owner_enabled_after);
    // OK leaves the stored list as it was: same order, the duplicate, and the paths that got no
    // row. A bar follows each path, the last one too.
    EXPECT_EQ(stored_text(report_list_key), b + L"|" + a + L"|" + b + L"|" + (folder / "gone.pdf").wstring()
                                                + L"|relative.pdf|" + share + L"|");
}

TEST_F(ViewPageTest, RemovingDropsEveryEqualPathAndAddingRefusesAListedOne)
{
    const std::wstring a = pdf("a.pdf"), b = pdf("b.pdf"), c = pdf("c.pdf");
    probing::report::store_report_list({a, b, a});
    std::vector<std::wstring> after_remove, after_add;
    std::vector<std::wstring> boxes;
    run_export({
        [&] {
            show_page();
            // Row 0 is a, which is stored twice; this one click has to drop both entries.
            report_drv::click(page().rows[0]->remove_button);
        },
        [&] {
            after_remove = rows();
            // The dialog's answer is queued before the click, because the click itself opens the
            // dialog.
            report_drv::files.next(b);
            report_drv::click(page().add_button);
            boxes = box_texts();
            report_drv::files.next(c);
            report_drv::click(page().add_button);
            after_add = rows();
            report_drv::click(panel().ok_button);
        },
    });
    EXPECT_EQ(after_remove, (std::vector<std::wstring>{L"b 05/03/2026 14:07:09"}));
    EXPECT_EQ(boxes, (std::vector<std::wstring>{L"Report already added: The selected report has already been loaded"}));
    EXPECT_EQ(after_add, (std::vector<std::wstring>{L"b 05/03/2026 14:07:09", L"c 05/03/2026 14:07:09"}));
    // Both entries of a are gone, the refused b is still there once, and c stands at the end.
    EXPECT_EQ(stored_text(report_list_key), b + L"|" + c + L"|");
    ASSERT_FALSE(afx::file_dialogs().empty());
    EXPECT_EQ(afx::file_dialogs()[0].filter, L"PDF Files (*.pdf)|*.pdf||");
}

}  // namespace report_view_page_test
