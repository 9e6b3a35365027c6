// The window-tree dump and picture of a sample dialog.
#include "png_reader.h"
#include "support/test_paths.h"
#include "ui_fixture.h"

#include <afxcmn.h>
#include <ui_driver.h>
#include <ui_snapshot.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace drv = ui::driver;
namespace fs = std::filesystem;

constexpr COLORREF button_face = 0xF0F0F0;

class WhitePage : public CDialog {
public:
    WhitePage() : CDialog(201) {}
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override {
        // Whitens only the page's own background; its controls keep the colours of the base class.
        if (kind == CTLCOLOR_DLG) return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        return CDialog::OnCtlColor(dc, window, kind);
    }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(WhitePage, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(200) {}
    BOOL OnInitDialog() override {
        // Comes before the controls are attached, since the pages below need a tab control whose
        // area is known.
        CDialog::OnInitDialog();
        tab_.SubclassDlgItem(100, this);
        tab_.InsertItem(0, L"White");
        tab_.InsertItem(1, L"Grey");
        CRect area;
        tab_.GetWindowRect(&area);
        // The pages are children of the dialog, not of the tab control, so their place is given in
        // the dialog's client coordinates.
        ScreenToClient(&area);
        // FALSE turns the control's whole rectangle into the part left for a page. The tabs must
        // already be inserted, because their row takes up the height that is cut off.
        tab_.AdjustRect(FALSE, &area);
        white_.Create(201, this);
        grey_.Create(202, this);
        for (CDialog* page : {static_cast<CDialog*>(&white_), &grey_}) page->MoveWindow(&area);
        // Both pages lie on the same area; the one left visible has to match the tab selected at
        // the start, index 0.
        grey_.ShowWindow(SW_HIDE);
        combo_.SubclassDlgItem(101, this);
        for (const wchar_t* item : {L"Fast", L"Slow", L"Off"}) combo_.AddString(item);
        combo_.SetCurSel(1);
        // The list and the tree are controls of the grey page, so they can be attached only after
        // that page is created.
        list_.SubclassDlgItem(120, &grey_);
        list_.InsertColumn(0, L"Name", LVCFMT_LEFT, 70);
        list_.InsertColumn(1, L"Depth", LVCFMT_LEFT, 50);
        list_.InsertItem(0, L"Hole");
        // Fills the second column of a row that must exist already, so it follows InsertItem.
        list_.SetItemText(0, 1, L"5.0");
        list_.InsertItem(1, L"Slot");
        list_.SetItemText(1, 1, L"2.5");
        tree_.SubclassDlgItem(121, &grey_);
        const HTREEITEM root = tree_.InsertItem(L"Part");
        tree_.InsertItem(L"Top", root);
        // Expanding needs a child to show, hence after "Top" is inserted.
        tree_.Expand(root, TVE_EXPAND);
        return TRUE;
    }
    // Shows one page and hides the other, so that exactly one of the two is visible after each
    // change of tab.
    void OnTabChange(NMHDR*, LRESULT* result) {
        const bool white = tab_.GetCurSel() == 0;
        white_.ShowWindow(white ? SW_SHOW : SW_HIDE);
        grey_.ShowWindow(white ? SW_HIDE : SW_SHOW);
        *result = 0;
    }

    CTabCtrl tab_;
    WhitePage white_;
    CDialog grey_{202};
    CComboBox combo_;
    CListCtrl list_;
    CTreeCtrl tree_;

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SampleDialog, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, 100, &SampleDialog::OnTabChange)
END_MESSAGE_MAP()

class SnapshotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AfxSetResourceHandle(module_);
        // All three templates are needed before Create: the dialog makes its two pages from 201
        // and 202 while it is being initialised.
        add_template(200, "DIALOG 0 0 200 160\nSTYLE 0x90000040\nFONT 8 \"MS Shell Dlg\"\n"
                          "CONTROL \"SysTabControl32\" 100 \"\" 4 4 192 110 0x50010000\n"
                          "CONTROL \"Button\" 1 \"&Apply\" 4 122 50 14 0x50010001\n"
                          "CONTROL \"ComboBox\" 101 \"\" 60 122 80 12 0x50210003\n");
        add_template(201, "DIALOG 0 0 180 80\nSTYLE 0x50000440\nFONT 8 \"MS Shell Dlg\"\n"
                          "CONTROL \"Static\" 110 \"A&&B\" 8 8 60 10 0x50000000\n"
                          "CONTROL \"Button\" 111 \"&Check\" 8 24 80 10 0x50010003\n"
                          "CONTROL \"Edit\" 112 \"12.5\" 8 40 80 12 0x50810080\n");
        add_template(202, "DIALOG 0 0 180 80\nSTYLE 0x50000440\nFONT 8 \"MS Shell Dlg\"\n"
                          "CONTROL \"SysListView32\" 120 \"\" 4 4 100 60 0x50810001\n"
                          "CONTROL \"SysTreeView32\" 121 \"\" 110 4 66 60 0x50810000\n");
        ASSERT_TRUE(dialog_.Create(200, nullptr));
        SendDlgItemMessageW(dialog_.white_.m_hWnd, 111, BM_SETCHECK, BST_CHECKED, 0);
        ui::pump();
        folder_ = fs::temp_directory_path() / ("ui-snapshot-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The window goes first, while the resources it was made from are still set.
        dialog_.DestroyWindow();
        AfxSetResourceHandle(nullptr);
        fs::remove_all(folder_);
        UiTest::TearDown();
    }

    png_image picture(const std::string& name) {
        const std::string path = (folder_ / (name + ".png")).string();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(ui::write_png(dialog_, path));
        return read_png(path);
    }

    // A point of the white page's background, in the dialog's client coordinates.
    POINT page_background() {
        CRect page;
        dialog_.white_.GetWindowRect(&page);
        dialog_.ScreenToClient(&page);
        // The template's controls end at 88 by 52 dialog units, well short of this corner, so no
        // control covers the point.
        return {page.right - 10, page.bottom - 10};
    }

    SampleDialog dialog_;
    fs::path folder_;
};

TEST_F(SnapshotTest, TheDumpOfTheSampleDialogEqualsTheGoldenFile) {
    ui::snapshot(dialog_, "sample_dialog");  // kept for review when TORVANE_UI_SNAPSHOTS is set
    // A golden file that cannot be read gives an empty text, and the comparison fails. A change to
    // the sample dialog's templates or contents needs the golden file updated with it.
    std::ifstream golden(fs::path(torvane_test::source_dir()) / "tests" / "platform" / "golden" / "ui_sample_dialog.json");
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(ui::dump_json(dialog_), expected.str());
}

TEST_F(SnapshotTest, ThePictureShowsThePagesBackgroundsAndTheButtonsCaption) {
    const png_image white = picture("white");
    CRect client;
    dialog_.GetClientRect(&client);
    // The picture has the size of the client area, so client coordinates can be used directly as
    // pixels in this test.
    ASSERT_EQ(white.width, client.Width());
    ASSERT_EQ(white.height, client.Height());
    const POINT background = page_background();
    EXPECT_EQ(white.at(background.x, background.y), 0xFFFFFFu);

    CRect button;
    dialog_.GetDlgItem(IDOK)->GetWindowRect(&button);
    dialog_.ScreenToClient(&button);
    int dark = 0;
    // Two pixels are left out on each side to keep the button's border from counting as text.
    for (int y = button.top + 2; y < button.bottom - 2; ++y)
        for (int x = button.left + 2; x < button.right - 2; ++x) {
            const std::uint32_t p = white.at(x, y);
            // Dark means an average below 100 over the three channels. The button face adds up to
            // 720, far above the 300.
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 100) ++dark;
        }
    EXPECT_GT(dark, 10);

    // The change must reach OnTabChange, which swaps the pages; the assertion below stops the test
    // if it did not.
    drv::select_tab(dialog_.tab_, 1);
    ASSERT_FALSE(dialog_.white_.IsWindowVisible());
    ui::snapshot(dialog_, "sample_dialog_grey");
    const png_image grey = picture("grey");
    // COLORREF keeps red in its lowest byte and the picture in its highest, so the channels are
    // put together anew.
    const std::uint32_t face = (GetRValue(button_face) << 16) | (GetGValue(button_face) << 8) | GetBValue(button_face);
    // The same point serves for both pages because they share one rectangle.
    EXPECT_EQ(grey.at(background.x, background.y), face);
}

// A tree one row high, asked to show its second row first and with that row selected and
// focused: the picture draws the rows from the one the tree shows at the top, so its top row is
// the selected one.
TEST_F(SnapshotTest, ATreeIsDrawnFromTheRowItShowsAtTheTop) {
    drv::select_tab(dialog_.tab_, 1);
    CRect frame;
    dialog_.tree_.GetWindowRect(&frame);
    // Moving a window takes coordinates of its parent, here the grey page; for the picture further
    // down the dialog's are needed.
    dialog_.grey_.ScreenToClient(&frame);
    dialog_.tree_.MoveWindow(frame.left, frame.top, frame.Width(), 18 + 2);  // a row and the border
    // The root's only child, "Top", is the second row of the expanded tree.
    const HTREEITEM top = dialog_.tree_.GetChildItem(dialog_.tree_.GetRootItem());
    dialog_.tree_.SelectItem(top);
    dialog_.tree_.SelectSetFirstVisible(top);
    dialog_.tree_.SetFocus();
    ui::pump();
    ASSERT_EQ(dialog_.tree_.GetFirstVisibleItem(), top);
    CRect shown;
    dialog_.tree_.GetWindowRect(&shown);
    dialog_.ScreenToClient(&shown);
    const std::uint32_t highlight = (GetRValue(GetSysColor(COLOR_HIGHLIGHT)) << 16) |
                                    (GetGValue(GetSysColor(COLOR_HIGHLIGHT)) << 8) | GetBValue(GetSysColor(COLOR_HIGHLIGHT));
    // Right of the indent of the child row, above the text's baseline.
    EXPECT_EQ(picture("tree").at(shown.left + 1 + 19 + 2, shown.top + 1 + 3), highlight);
}

TEST_F(SnapshotTest, HiddenWindowsStayInTheDumpAndSnapshotsGoToTheNamedFolder) {
    dialog_.white_.ShowWindow(SW_HIDE);
    const std::string dump = ui::dump_json(dialog_);
    // The page is hidden, yet its label is found, both as written and as displayed: the doubled
    // ampersand stands for a single one.
    EXPECT_NE(dump.find("\"shown\" : \"A&B\""), std::string::npos);
    EXPECT_NE(dump.find("\"text\" : \"A&&B\""), std::string::npos);

    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    // Copied, because the pointer from getenv may no longer be valid once the environment is
    // changed.
    const std::string saved = given ? given : "";
    unsetenv("TORVANE_UI_SNAPSHOTS");
    ui::snapshot(dialog_, "nowhere");
    EXPECT_FALSE(fs::exists("nowhere.json"));
    const fs::path shots = folder_ / "shots";
    // The test does not create this folder itself; the snapshot has to.
    setenv("TORVANE_UI_SNAPSHOTS", shots.c_str(), 1);
    ui::snapshot(dialog_, "sample");
    // Put back before the checks, so that later tests find the environment as it was, unset
    // included.
    if (given) setenv("TORVANE_UI_SNAPSHOTS", saved.c_str(), 1);
    else unsetenv("TORVANE_UI_SNAPSHOTS");
    EXPECT_TRUE(fs::exists(shots / "sample.json"));
    // The dialog is 200 dialog units wide, and at 1.5 pixels a unit that is 300.
    EXPECT_EQ(read_png((shots / "sample.png").string()).width, 300);
}

}  // namespace
