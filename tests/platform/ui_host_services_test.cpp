// The host's function panel and event wait, and the grid kit's cell edits.
#include "png_reader.h"
#include "ui_fixture.h"

#include <CGridListCtrlEx.h>
#include <tv_gui_base.h>
#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <torvane/host_standin.h>
#include <ui_driver.h>
#include <ui_snapshot.h>

#include <cstdio>
#include <unistd.h>

namespace ui_host_services_test {

namespace drv = ui::driver;

class PanelTest : public UiTest {
protected:
    // The base set-up must run first because it creates module_. Making that module the resource
    // handle lets a dialog built with id 200 find the template registered here: edit 10 and button
    // 4.
    void SetUp() override {
        UiTest::SetUp();
        host::events::reset();
        host::ui::reset();
        AfxSetResourceHandle(module_);
        add_template(200, "DIALOG 0 0 100 60\nSTYLE 0x50000400\n"
                          "CONTROL \"Edit\" 10 \"\" 5 5 60 12 0x50010080\n"
                          "CONTROL \"Button\" 4 \"OK\" 5 25 40 14 0x50010000\n");
    }
    void TearDown() override {
        // Cleared before the base fixture releases the module, so the resource handle does not
        // outlive it.
        AfxSetResourceHandle(nullptr);
        host::events::reset();
        host::ui::reset();
        UiTest::TearDown();
    }
};

// Dialog on template 200 whose OK button (control 4) posts two wake messages to its own thread.
// Posting only queues them; the values 3 and 4 surface later, one per get_event call, as
// event.value.
class InFunctionDialog : public TvDialog {
public:
    InFunctionDialog() : TvDialog(200, nullptr, -1, false, 1, true) {}
    void OnOkButton() {
        PostThreadMessageW(GetCurrentThreadId(), wake_message, 3, 0);
        PostThreadMessageW(GetCurrentThreadId(), wake_message, 4, 0);
    }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(InFunctionDialog, TvDialog)
    ON_BN_CLICKED(4, &InFunctionDialog::OnOkButton)
END_MESSAGE_MAP()

TEST_F(PanelTest, TheWaitSeesTheWakeValuesOfAnInFunctionDialogInOrder) {
    InFunctionDialog dialog;
    ASSERT_TRUE(CreateInFunctionPnl(&dialog, L"Title"));
    EXPECT_EQ(host::ui::function_panel_titles(), std::vector<std::wstring>{L"Title"});
    EXPECT_EQ(GetParent(dialog.m_hWnd), host::ui::function_panel()->m_hWnd);
    const HWND edit = GetDlgItem(dialog.m_hWnd, 10);
    // Both steps are only queued here and run when the wait below goes idle. The typing comes
    // first, then the click that posts the wake messages the wait returns with.
    drv::host.idle.then([&] { drv::type(drv::find(dialog, 10), L"12.5"); });
    drv::host.idle.then([&] { drv::click(drv::find(dialog, L"button", L"OK")); });
    drv::host.events.push_position(1, 2, 3);  // held back: the mask admits only 512
    TvEvent event;
    // Starts true so that the false below shows the wait wrote it.
    bool picked = true;
    ASSERT_EQ(get_event(L"", &event, event_wake, 0, 0, &picked, nullptr), 0);
    EXPECT_EQ(event.type, event_wake);
    EXPECT_EQ(event.value, 3);
    EXPECT_FALSE(picked);
    // No further click is needed: the second message was queued by the same one and comes out in
    // posting order.
    ASSERT_EQ(get_event(L"", &event, event_wake, 0, 0, &picked, nullptr), 0);
    EXPECT_EQ(event.value, 4);
    wchar_t text[16];
    GetWindowTextW(edit, text, 16);
    EXPECT_EQ(std::wstring(text), L"12.5");
    // A result of 1 means the wait ended without an event. The position is still pending, because
    // an event outside the mask is kept rather than dropped.
    EXPECT_EQ(get_event(L"", &event, event_wake, 0, 0, &picked, nullptr), 1);  // nothing left
    EXPECT_EQ(host::events::pending(), 1u);

    // With positions in the mask, the event held back since the start is delivered, and picked
    // turns true for it.
    ASSERT_EQ(get_event(L"pick", &event, event_position | event_wake, 1, 1, &picked, nullptr), 0);
    EXPECT_EQ(event.type, event_position);
    EXPECT_EQ(event.position.z, 3);
    EXPECT_TRUE(picked);

    // Resizing the panel must resize the dialog inside it, whose client area then fills the whole
    // 300 x 500.
    host::ui::set_function_panel_size(300, 500);
    RECT client;
    GetClientRect(dialog.m_hWnd, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 500);
}

// A failure must leave neither a window on the dialog object nor a child in the panel.
TEST_F(PanelTest, AFailingFunctionPanelCreatesNothing) {
    host::ui::set_function_panel_fails(true);
    InFunctionDialog dialog;
    EXPECT_FALSE(CreateInFunctionPnl(&dialog, L"Title"));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(GetWindow(host::ui::function_panel()->m_hWnd, GW_CHILD), nullptr);
}

// Notes the item mask of each completed edit before the base class handles it: LVIF_IMAGE for a
// toggled picture, LVIF_TEXT for typed text.
class GridList : public CGridListCtrlEx {
public:
    std::vector<UINT> masks;
    void OnEditComplete(int row, int column, CWnd* editor, LV_DISPINFO* info) override {
        masks.push_back(info->item.mask);
        CGridListCtrlEx::OnEditComplete(row, column, editor, info);
    }
};

TEST_F(PanelTest, GridCellClicksToggleThePictureEditOnlyWhenEditableAndPostTheNotice) {
    // The handler counts the notice but returns nothing, so the parent still treats every message
    // in the default way.
    std::vector<UINT> parent_messages;
    const HWND parent = make_window(WS_POPUP | WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0,
                                    [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                                        if (message == WM_APP + 1) parent_messages.push_back(message);
                                        return std::nullopt;
                                    });
    CWnd owner;  // reflection needs the parent's object
    ASSERT_TRUE(owner.SubclassWindow(parent));
    GridList list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, {0, 0, 300, 200}, &owner, 50));
    CImageList images;
    images.Create(16, 16, ILC_COLOR16 | ILC_MASK, 1, 0);
    // The result is the index of the unchecked picture; the checked one follows at unchecked + 1.
    const int unchecked = CGridListCtrlEx::AddCheckBoxImages(images);
    list.SetImageList(&images, LVSIL_SMALL);
    // The hidden label takes column 0, so the cell under test is in column 1.
    list.InsertHiddenLabelColumn();
    // The list takes over the trait with InsertColumnTrait and deletes it, so the test must not.
    auto* trait = new CGridColumnTraitEdit;
    // The last argument says whether a cell showing this picture may be edited: no for unchecked,
    // yes for checked.
    trait->AddImageIndex(unchecked, L"", false);
    trait->AddImageIndex(unchecked + 1, L"", true);
    trait->SetToggleSelection(true);
    list.InsertColumnTrait(1, L"Enabled", LVCFMT_LEFT, 100, 1, trait);
    list.InsertItem(0, L"row");
    list.SetItemImage(0, 1, unchecked);
    list.SetItemText(0, 1, L"old");
    CGridListCtrlEx::set_end_edit_notice(CGridListCtrlEx::notice{WM_APP + 1, 0, 0});

    // Unchecked picture: not editable, so the text click opens no editor.
    EXPECT_EQ(drv::refusal([&] { drv::edit_cell(list, 0, 1, L"new"); }).rfind("cells that open no editor cannot be edited", 0), 0u);
    // The refused click still moves the focus to the list, but no edit completes, so no mask is
    // recorded.
    EXPECT_EQ(GetFocus(), list.m_hWnd);
    EXPECT_TRUE(list.masks.empty());

    // The window picture draws the kit's check pictures as check boxes: the box's inside
    // (the row's top at 24, the box from x 2 to 15) is white, the checked one has its mark.
    const std::string path = ::testing::TempDir() + "grid-check-" + std::to_string(getpid()) + ".png";
    // Takes a new picture on each call and counts the black pixels inside the box, x 4 to 13 and y
    // 28 to 38. The corner at (4, 37) must stay white whether or not the mark is there.
    auto mark_pixels = [&] {
        EXPECT_TRUE(ui::write_png(list, path));
        const png_image image = read_png(path);
        int dark = 0;
        for (int y = 28; y < 39; ++y)
            for (int x = 4; x < 14; ++x) dark += image.at(x, y) == 0 ? 1 : 0;
        EXPECT_EQ(image.at(4, 37), 0xFFFFFFu);
        return dark;
    };
    EXPECT_EQ(mark_pixels(), 0);

    // One click gives one completed edit, recorded with LVIF_IMAGE, and one notice to the parent.
    drv::click_cell(list, 0, 1);  // the picture moves on
    EXPECT_EQ(list.GetItemImage(0, 1), unchecked + 1);
    EXPECT_EQ(list.masks, std::vector<UINT>{LVIF_IMAGE});
    EXPECT_EQ(parent_messages.size(), 1u);
    // A lower bound is enough to tell the mark from the empty box, which had no black pixel,
    // without fixing its exact shape.
    EXPECT_GT(mark_pixels(), 5);
    std::remove(path.c_str());

    // The same call was refused above; it works now because the cell shows unchecked + 1, the
    // picture registered as editable. It adds a second mask and a second notice.
    drv::edit_cell(list, 0, 1, L"new");  // checked picture: editable
    EXPECT_EQ(list.GetItemText(0, 1), L"new");
    EXPECT_EQ(list.masks, (std::vector<UINT>{LVIF_IMAGE, LVIF_TEXT}));
    EXPECT_EQ(parent_messages.size(), 2u);
    // The notice is set on the class, not on this list, so it would stay in force for later grids.
    CGridListCtrlEx::set_end_edit_notice(std::nullopt);
}

}  // namespace ui_host_services_test
