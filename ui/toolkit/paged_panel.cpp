#include "ui/toolkit/paged_panel.h"

#include "app/application.h"
#include "app/translator.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/panel_scrolling.h"
#include "ui/toolkit/tab_dialog.h"

#include <afxcmn.h>
#include <felwick.h>
#include <torvane/event.h>

#include <algorithm>

namespace toolkit {

namespace {

// The bar's range and page for a visible length and its scrollable excess; a page below t(12)
// is widened to t(12) with the range grown to match.
void set_bar(CScrollBar& bar, int length, int excess, int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    if (length - excess < t(12)) {
        info.nMax = excess + t(12);
        info.nPage = static_cast<UINT>(t(12));
    } else {
        info.nMax = length;
        info.nPage = static_cast<UINT>(length - excess);
    }
    info.nPos = position;
    bar.SetScrollInfo(&info, TRUE);
    bar.ShowWindow(excess > 0 ? SW_SHOW : SW_HIDE);
}

// Moves the page's content to `position` along one axis and the bar with it.
void scroll_page_to(TabDialog& page, CScrollBar& bar, bool vertical, int position)
{
    int& stored = vertical ? page.vertical_scroll : page.horizontal_scroll;
    bar.SetScrollPos(position);
    if (vertical)
        page.ScrollWindow(0, stored - position);
    else
        page.ScrollWindow(stored - position, 0);
    stored = position;
}

}  // namespace

void create_pages(CTabCtrl& tabs, const page_list& pages, CWnd& panel, const std::function<void(TabDialog&)>& made)
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        TabDialog& page = *pages[i];
        tabs.InsertItem(static_cast<int>(i), page.title);
        page.tab_index = static_cast<int>(i);
        page.Create(page.GetTemplateId(), &panel);
        give_shared_font(page);
        if (made)
            made(page);
        page.ShowWindow(SW_HIDE);
    }
}

TabDialog* selected_page(const CTabCtrl& tabs, const page_list& pages)
{
    const int selected = tabs.m_hWnd ? tabs.GetCurSel() : -1;
    for (const auto& page : pages)
        if (page->tab_index == selected && page->m_hWnd)
            return page.get();
    return nullptr;
}

TabDialog* show_selected_page(const CTabCtrl& tabs, const page_list& pages, UINT code_before_shown)
{
    const int selected = tabs.GetCurSel();
    TabDialog* shown = nullptr;
    for (const auto& page : pages) {
        const bool show = page->tab_index == selected;
        if (show && code_before_shown != 0 && page->m_hWnd)
            page->SendMessage(WM_PAGE_COMMAND, code_before_shown, -1);
        page->ShowWindow(show ? SW_SHOW : SW_HIDE);
        if (show)
            shown = page.get();
    }
    return shown;
}

void layout_paged_area(int width, int height, int button_size, CTabCtrl& tabs, TabDialog* page,
                       CScrollBar& horizontal, CScrollBar& vertical)
{
    const int W = width, H = height, b = button_size;
    tabs.MoveWindow(t(1), b, W - t(1) - t(14), H - b - t(14));
    int hx = 0, vx = 0, horizontal_position = 0, vertical_position = 0;
    if (page) {
        page->visible_width = W - t(1) - t(14) - t(13);
        page->visible_height = H - b - t(14) - t(32);
        page->MoveWindow(t(1) + t(6), b + t(26), page->visible_width, page->visible_height);
        hx = std::max(0, page->content_width - page->visible_width);
        vx = std::max(0, page->content_height - page->visible_height);
        if (page->horizontal_scroll > hx) {
            page->ScrollWindow(page->horizontal_scroll - hx, 0);
            page->horizontal_scroll = hx;
        }
        if (page->vertical_scroll > vx) {
            page->ScrollWindow(0, page->vertical_scroll - vx);
            page->vertical_scroll = vx;
        }
        horizontal_position = page->horizontal_scroll;
        vertical_position = page->vertical_scroll;
    }
    horizontal.MoveWindow(t(1), H - t(16), W - t(17), t(16));
    set_bar(horizontal, W - t(17), hx, horizontal_position);
    const int vertical_length = H - b - t(14) - t(20);
    vertical.MoveWindow(W - t(16), b + t(20), t(16), vertical_length);
    set_bar(vertical, vertical_length, vx, vertical_position);
}

void layout_button_panel(CWnd& panel, const panel_buttons& buttons, CTabCtrl& tabs, TabDialog* page,
                         CScrollBar& horizontal, CScrollBar& vertical)
{
    static bool laying_out = false;
    CWnd* parent = panel.GetParent();
    if (laying_out || !parent || !tabs.m_hWnd || !buttons.ok.m_hWnd)
        return;
    laying_out = true;
    CRect outer;
    parent->GetWindowRect(&outer);
    panel.MoveWindow(0, 0, outer.Width(), outer.Height());
    layout_button_frame(outer.Width(), outer.Height(), buttons, tabs, page, horizontal, vertical);
    laying_out = false;
}

void layout_button_frame(int width, int height, const panel_buttons& buttons, CTabCtrl& tabs, TabDialog* page,
                         CScrollBar& horizontal, CScrollBar& vertical)
{
    const int B = t(34);
    buttons.ok.MoveWindow(0, 0, B, B);
    buttons.cancel.MoveWindow(B, 0, B, B);
    if (buttons.apply)
        buttons.apply->MoveWindow(2 * B, 0, B, B);
    buttons.help.MoveWindow(width - t(15) - B, 0, B, B);
    layout_paged_area(width, height, B, tabs, page, horizontal, vertical);
}

void scroll_page_by_bar(TabDialog* page, CScrollBar& bar, bool vertical, UINT code, UINT thumb_position)
{
    if (!page)
        return;
    if (const auto target = scroll_target(bar, code, static_cast<int>(thumb_position)))
        scroll_page_to(*page, bar, vertical, *target);
}

void scroll_page_by_wheel(TabDialog* page, CScrollBar& vertical, short delta, CPoint point)
{
    const CWnd* under = CWnd::FromHandlePermanent(::WindowFromPoint(point));
    if (!page || !vertical.IsWindowVisible() || !dynamic_cast<const UIDialog*>(under))
        return;
    scroll_page_to(*page, vertical, true, clamp_to_bar(vertical, vertical.GetScrollPos() + (delta < 0 ? 50 : -50)));
}

void post_wake(long value)
{
    PostThreadMessageW(GetCurrentThreadId(), wake_message, static_cast<WPARAM>(value), 0);
}

bool may_drop_changes(const page_list& pages)
{
    const bool changed = std::any_of(pages.begin(), pages.end(), [](const auto& page) { return page->changed; });
    return !changed || show_message_box(probing::translate(L"Confirmation"), probing::translate(L"Continue_Without_Saving"),
                                        MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

}  // namespace toolkit
