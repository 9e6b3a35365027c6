#include "ui/custom_output/custom_log_modal.h"

#include "app/application.h"
#include "app/browser.h"
#include "app/folders.h"
#include "app/translator.h"
#include "ui/custom_output/custom_log_tab.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/small_modal.h"

#include <torvane/event.h>


CustomLogModal::~CustomLogModal() { pages.clear(); }

BEGIN_MESSAGE_MAP(CustomLogModal, CDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomLogModal::OnPanelRequest)
    ON_NOTIFY(TCN_SELCHANGING, 1272, &CustomLogModal::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1272, &CustomLogModal::OnTabChanged)
    ON_BN_CLICKED(CustomLogModal::ok_id, &CustomLogModal::OnOkButton)
    ON_BN_CLICKED(CustomLogModal::cancel_id, &CustomLogModal::OnCancelButton)
    ON_BN_CLICKED(5, &CustomLogModal::OnHelp)
END_MESSAGE_MAP()

void CustomLogModal::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1272, tabs);
    DDX_Control(exchange, 3516, vertical_bar);
    DDX_Control(exchange, 3517, horizontal_bar);
}

BOOL CustomLogModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, ok_id);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, cancel_id);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    pages.push_back(std::make_unique<CustomLogTab>());
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedPage();
    return TRUE;
}

TabDialog* CustomLogModal::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void CustomLogModal::ShowSelectedPage()
{
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
    LayoutControls();
}

void CustomLogModal::ShowEditor()
{
    ShowSelectedPage();
    ShowWindow(SW_SHOW);
}

void CustomLogModal::LayoutControls()
{
    if (laying_out_ || !tabs.m_hWnd || !ok_button.m_hWnd)
        return;
    laying_out_ = true;
    const auto t = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int W = client.Width(), H = client.Height(), b = t(34);
    ok_button.MoveWindow(0, 0, b, b);
    cancel_button.MoveWindow(b + t(4), 0, b, b);
    help_button.MoveWindow(client.right - t(15) - b, 0, b, b);
    toolkit::layout_paged_area(W, H, b, tabs, SelectedPage(), horizontal_bar, vertical_bar);
    laying_out_ = false;
}

void CustomLogModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void CustomLogModal::OnHScroll(UINT code, UINT position, CScrollBar*)
{
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
}

void CustomLogModal::OnVScroll(UINT code, UINT position, CScrollBar*)
{
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
}

BOOL CustomLogModal::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}

LRESULT CustomLogModal::OnPanelRequest(WPARAM code, LPARAM)
{
    if (code == toolkit::code_extent_changed) {
        LayoutControls();
    } else if (code == toolkit::code_custom_log_saved) {
        toolkit::close_small_modal(*this);
        PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(toolkit::wake_child_closed), 0);
    }
    return 0;
}

void CustomLogModal::OnTabChanging(NMHDR*, LRESULT* result) { *result = 0; }

void CustomLogModal::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowSelectedPage();
    *result = 0;
}

void CustomLogModal::OnOK()
{
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, toolkit::code_save_custom_log, -1);
}

void CustomLogModal::OnCancel()
{
    if (toolkit::may_drop_changes(pages))
        toolkit::close_small_modal(*this);
}

void CustomLogModal::OnHelp()
{
    if (tabs.GetCurSel() == 0)
        utility::open_in_browser(probing::help_topic_path(13));
}
