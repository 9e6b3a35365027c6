// The file viewer: the file URL, what the browser control is told, the size rules and the
// modeless viewer's DocumentComplete handling.
#include "settings_fixture.h"
#include "../toolkit_fixture.h"

#include "ui/settings/file_viewer.h"
#include "utility/icons.h"

namespace file_viewer_test {

using ViewerTest = SettingsTest;

// Checks the viewer through the calls its browser control records, so no real page has to be
// rendered. expect_shown holds the exact pair of calls that showing a file makes. ViewerParent
// supplies a visible parent with an icon, from which the viewer takes its own icon and its
// position. Modal viewers are examined from an idle step inside DoModal; modeless ones are
// created, driven and examined directly.
std::vector<ui::site_call> browser_calls(const FileViewer& viewer) {
    return ui::control_site_calls(::GetDlgItem(viewer.m_hWnd, FileViewer::browser_id));
}

// Order counts: 402 is put to true before the method 104 gets the URL and four empty arguments.
// The first assertion guards the indexing; when it fails it leaves this helper only, and the
// calling test goes on.
void expect_shown(const std::vector<ui::site_call>& calls, const std::wstring& url) {
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].dispid, 402);
    EXPECT_EQ(calls[0].flags, ui::dispatch_property_put);
    EXPECT_EQ(calls[0].args, std::vector<std::wstring>{L"true"});
    EXPECT_EQ(calls[1].dispid, 104);
    EXPECT_EQ(calls[1].flags, ui::dispatch_method);
    EXPECT_EQ(calls[1].args, (std::vector<std::wstring>{url, L"", L"", L"", L""}));
}

TEST(FileUrl, DrivePathsGetThreeSlashesAndNativePathsTwo) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Reports\\My report.pdf", L"file:///C:/Reports/My report.pdf"},
        {L"D:/Torvane Probing/license.htm", L"file:///D:/Torvane Probing/license.htm"},
        {L"/opt/torvane probing/CopyRight.txt", L"file:///opt/torvane probing/CopyRight.txt"},
    };
    for (const auto& [path, url] : cases) EXPECT_EQ(file_url(path), url) << path;
}

class ViewerParent : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        const std::string png = png_bytes(16, 16);
        // The member keeps the bytes that the blob points at alive beyond SetUp.
        png_storage = png;
        const win32::resource_blob blob{L"PNG", nullptr, 7001, png_storage.data(), png_storage.size()};
        win32::register_resources(module, &blob, 1);
        ASSERT_TRUE(utility::load_png_icon(module, 7001, icon));
        parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, 200, 100, 900, 700, nullptr, nullptr);
        // The parent needs its icon before a viewer opens, because the tests expect the viewer to
        // show this very handle.
        parent.SendMessage(WM_SETICON, icon_big, reinterpret_cast<LPARAM>(icon));
        // These tests open viewers without a resource_handle_switch, so MFC has to be pointed at
        // the module for the whole test.
        AfxSetResourceHandle(module);
    }
    void TearDown() override {
        AfxSetResourceHandle(nullptr);
        parent.DestroyWindow();
        ViewerTest::TearDown();
    }
    std::string png_storage;
    HICON icon = nullptr;
    CWnd parent;
};

TEST_F(ViewerParent, AModalViewerShowsAnExistingFileWithTheParentsIconCentred) {
    const auto file = folder / "my report.htm";
    std::ofstream(file) << "<html/>";
    FileViewer viewer(&parent, true);
    viewer.path = file.wstring();
    viewer.caption = L"License";
    drv::host.idle.then([&] {
        expect_shown(browser_calls(viewer), L"file://" + file.wstring());
        EXPECT_EQ(text_of(viewer.m_hWnd), L"License");
        EXPECT_EQ(viewer.SendMessage(WM_GETICON, icon_big, 0), reinterpret_cast<LRESULT>(icon));
        CRect shown, over;
        viewer.GetWindowRect(&shown);
        parent.GetWindowRect(&over);
        // One pixel is allowed because halving an odd difference in size rounds.
        EXPECT_LE(std::abs(shown.CenterPoint().x - over.CenterPoint().x), 1);
        EXPECT_LE(std::abs(shown.CenterPoint().y - over.CenterPoint().y), 1);
        ui::snapshot(viewer, "file_viewer");
        drv::key(VK_ESCAPE);
    });
    EXPECT_EQ(viewer.DoModal(), IDCANCEL);
    EXPECT_EQ(drv::boxes.shown().size(), 0u);
}

TEST_F(ViewerParent, AMissingFileGivesOnlyTheCaption) {
    FileViewer viewer(&parent, true);
    viewer.path = (folder / "missing.htm").wstring();
    viewer.caption = L"Copyrights";
    drv::host.idle.then([&] {
        // With no file at the path the browser is never called and no icon is set, yet the caption
        // appears and no message box comes up.
        EXPECT_TRUE(browser_calls(viewer).empty());
        EXPECT_EQ(text_of(viewer.m_hWnd), L"Copyrights");
        EXPECT_EQ(viewer.SendMessage(WM_GETICON, icon_big, 0), 0);
        drv::key(VK_ESCAPE);
    });
    viewer.DoModal();
    EXPECT_TRUE(drv::boxes.shown().empty());
}

TEST_F(ViewerParent, TheViewerKeepsItsMinimumSizeAndItsBrowserMargins) {
    FileViewerNonModal viewer;
    ASSERT_TRUE(viewer.Create(FileViewer::template_id, &parent));
    viewer.ShowWindow(SW_SHOW);
    CWnd& browser = viewer.browser;
    const struct {
        // One size above the minimum, one below it in both directions, and the minimum itself.
        int width, height;
    } sizes[] = {{900, 600}, {200, 150}, {316, 316}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        ui::user_resize(viewer.m_hWnd, size.width, size.height);
        ui::pump();
        CRect window, client;
        viewer.GetWindowRect(&window);
        viewer.GetClientRect(&client);
        EXPECT_GE(window.Width(), 316);
        EXPECT_GE(window.Height(), 316);
        // The browser keeps 8 pixels free at the left and right and reaches down to the client's
        // bottom edge. The width is reckoned from at least 300: a client 284 wide still gives 300
        // - 16 = 284, while one 500 wide gives 484.
        const int width = std::max(300, static_cast<int>(client.right)) - 16;
        EXPECT_EQ(CRect(rect_in_parent(browser)), CRect(8, 8, 8 + width, client.bottom));
    }
}

TEST_F(ViewerParent, TheModelessViewerHidesOnBlankAndDropsAnythingButAPdfReport) {
    const struct {
        const wchar_t* url;
        bool report;
        bool hidden;
        // A URL that is exactly about:blank hides the viewer with no further call. With report
        // set, a URL without the ending .pdf, in either case, is sent to about:blank and hidden.
        // The comparison with about:blank heeds case, so About:Blank falls under the second rule,
        // and the bare word pdf does not pass as an ending. Without report, other URLs stay shown.
        bool navigated_blank;
    } cases[] = {
        {L"about:blank", false, true, false},
        {L"about:blank", true, true, false},
        {L"file:///C:/Reports/r.pdf", true, false, false},
        {L"file:///C:/Reports/r.PDF", true, false, false},
        {L"file:///C:/Reports/r.htm", true, true, true},
        {L"About:Blank", true, true, true},
        {L"file:///C:/Reports/r.htm", false, false, false},
        {L"pdf", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::string(c.url, c.url + std::wcslen(c.url)) << " report " << c.report);
        FileViewerNonModal viewer;
        ASSERT_TRUE(viewer.Create(FileViewer::template_id, &parent));
        viewer.report = c.report;
        // The parent is disabled by hand, as an owner is while a viewer is open, so that its being
        // enabled again can be seen.
        parent.EnableWindow(FALSE);
        viewer.ShowWindow(SW_SHOW);
        drv::fire(viewer.browser, 259, c.url);
        EXPECT_EQ(!(viewer.GetStyle() & WS_VISIBLE), c.hidden);
        EXPECT_EQ(parent.IsWindowEnabled() != FALSE, c.hidden);
        // Neither a path nor Navigate was used here, so a recorded call can only come from the
        // handling of the fired event.
        const auto calls = browser_calls(viewer);
        EXPECT_EQ(!calls.empty(), c.navigated_blank);
        if (!calls.empty()) {
            EXPECT_EQ(calls.back().dispid, 104);
            EXPECT_EQ(calls.back().args.front(), L"about:blank");
        }
        // The viewer goes before the next case, which starts with a new window and an empty list
        // of calls.
        viewer.DestroyWindow();
        parent.EnableWindow(TRUE);
    }
}

TEST_F(ViewerParent, CancellingTheModelessViewerBlanksAndHidesIt) {
    const auto file = folder / "report.pdf";
    std::ofstream(file) << "%PDF";
    FileViewerNonModal viewer;
    ASSERT_TRUE(viewer.Create(FileViewer::template_id, &parent));
    viewer.report = true;
    viewer.path = file.wstring();
    viewer.caption = L"Report";
    parent.EnableWindow(FALSE);
    // Path and caption are set beforehand because Navigate is what passes them on to the browser
    // and the window.
    viewer.Navigate();
    viewer.ShowWindow(SW_SHOW);
    expect_shown(browser_calls(viewer), L"file://" + file.wstring());
    EXPECT_EQ(viewer.SendMessage(WM_GETICON, icon_big, 0), reinterpret_cast<LRESULT>(icon));
    // The focus is put in the browser so that Escape has to reach the dialog from a child control.
    viewer.browser.SetFocus();
    drv::key(VK_ESCAPE);
    EXPECT_FALSE(viewer.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(::IsWindow(viewer.m_hWnd)) << "hidden, not destroyed";
    EXPECT_TRUE(parent.IsWindowEnabled());
    // The last call is the one that counts, as showing the report already made two.
    EXPECT_EQ(browser_calls(viewer).back().args.front(), L"about:blank");
}

}  // namespace file_viewer_test
