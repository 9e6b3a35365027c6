#include "ui/toolkit/button_panel.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/paged_panel.h"

#include <initializer_list>

ButtonPanel::~ButtonPanel()
{
    if (ProbingApplication* app = probing_app())
        app->close_info_popup();
    for (CWnd* window :
         std::initializer_list<CWnd*>{&ok_button, &cancel_button, &help_button, &vertical_bar, &horizontal_bar})
        if (window->m_hWnd)
            window->DestroyWindow();
    pages.clear();
    if (tabs.m_hWnd)
        tabs.DestroyWindow();
}

BEGIN_MESSAGE_MAP(ButtonPanel, TvDialog)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void ButtonPanel::DoDataExchange(CDataExchange* exchange)
{
    TvDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1599, tabs);
    DDX_Control(exchange, 1273, vertical_bar);
    DDX_Control(exchange, 1274, horizontal_bar);
}

void ButtonPanel::InitPanel(std::vector<std::unique_ptr<TabDialog>> new_pages)
{
    TvDialog::OnInitDialog();
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    CustomIconMessageButton::CreateIconButton(help_button, 1598, false, this, 5);
    {
        CClientDC dc(this);
        dialog_metrics().set_dpi(dc.GetDeviceCaps(LOGPIXELSX));
    }
    toolkit::give_shared_font(*this);
    pages = std::move(new_pages);
    toolkit::give_shared_font(tabs);
    toolkit::create_pages(tabs, pages, *this);
}

TabDialog* ButtonPanel::SelectedPage() const
{
    return toolkit::selected_page(tabs, pages);
}

void ButtonPanel::ShowSelectedPage(UINT shown_code)
{
    if (TabDialog* shown = toolkit::show_selected_page(tabs, pages))
        shown->SendMessage(WM_PAGE_COMMAND, shown_code, -1);
    LayoutControls();
}

void ButtonPanel::SendToPages(UINT code)
{
    for (const auto& page : pages)
        if (page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, code, -1);
}

void ButtonPanel::LayoutControls()
{
    toolkit::layout_button_panel(*this, {ok_button, cancel_button, help_button}, tabs, SelectedPage(), horizontal_bar,
                                 vertical_bar);
}

void ButtonPanel::OnSize(UINT type, int cx, int cy)
{
    LayoutControls();
    TvDialog::OnSize(type, cx, cy);
}

void ButtonPanel::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), horizontal_bar, false, code, position);
    TvDialog::OnHScroll(code, position, bar);
}

void ButtonPanel::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    toolkit::scroll_page_by_bar(SelectedPage(), vertical_bar, true, code, position);
    TvDialog::OnVScroll(code, position, bar);
}

BOOL ButtonPanel::OnMouseWheel(UINT, short delta, CPoint point)
{
    toolkit::scroll_page_by_wheel(SelectedPage(), vertical_bar, delta, point);
    return TRUE;
}
