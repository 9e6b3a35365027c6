#include "ui/toolkit/modal_tab_host.h"

#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/tab_dialog.h"

#include <initializer_list>

ModalTabHost::~ModalTabHost()
{
    for (CWnd* window :
         std::initializer_list<CWnd*>{&ok_button, &cancel_button, &help_button, &vertical_bar, &horizontal_bar})
        if (window->m_hWnd)
            window->DestroyWindow();
    for (auto& page : pages)
        if (page->m_hWnd)
            page->DestroyWindow();
    pages.clear();
    if (tabs.m_hWnd)
        tabs.DestroyWindow();
}

BEGIN_MESSAGE_MAP(ModalTabHost, CDialog)
    ON_BN_CLICKED(ModalTabHost::ok_id, &ModalTabHost::OnOKButton)
    ON_BN_CLICKED(ModalTabHost::cancel_id, &ModalTabHost::OnCancelButton)
    ON_BN_CLICKED(ModalTabHost::help_id, &ModalTabHost::OnHelpButton)
    ON_NOTIFY(TCN_SELCHANGING, 1272, &ModalTabHost::OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, 1272, &ModalTabHost::OnTabChanged)
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void ModalTabHost::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1272, tabs);
    DDX_Control(exchange, 3516, vertical_bar);
    DDX_Control(exchange, 3517, horizontal_bar);
}

void ModalTabHost::CreateHost()
{
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, ok_id);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, cancel_id);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, help_id);
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
    ShowSelectedPage();
}

TabDialog* ModalTabHost::SelectedPage() const { return toolkit::selected_page(tabs, pages); }

void ModalTabHost::ShowSelectedPage()
{
    toolkit::show_selected_page(tabs, pages, toolkit::code_refresh_all);
    LayoutControls();
}

void ModalTabHost::LayoutControls()
{
    if (laying_out_ || !tabs.m_hWnd || !ok_button.m_hWnd)
        return;
    laying_out_ = true;
    const auto t = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    const int b = t(34);
    ok_button.MoveWindow(0, 0, b, b);
    cancel_button.MoveWindow(b + t(4), 0, b, b);
    help_button.MoveWindow(client.right - t(15) - b, 0, b, b);
    toolkit::layout_paged_area(client.Width(), client.Height(), b, tabs, SelectedPage(), horizontal_bar, vertical_bar);
    laying_out_ = false;
}

void ModalTabHost::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowSelectedPage();
    *result = 0;
}

void ModalTabHost::OnSize(UINT type, int cx, int cy)
{
    LayoutControls();
    CDialog::OnSize(type, cx, cy);
}

void ModalTabHost::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    CDialog::OnHScroll(code, position, bar);
}

void ModalTabHost::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    CDialog::OnVScroll(code, position, bar);
}

BOOL ModalTabHost::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}
