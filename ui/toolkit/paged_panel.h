// What the panels in the host's function panel share: their pages under a tab control, the
// page of the selected tab, and the two scroll bars that move it.
#pragma once

#include <afxwin.h>

#include <functional>
#include <memory>
#include <vector>

class CTabCtrl;
class TabDialog;

namespace toolkit {

using page_list = std::vector<std::unique_ptr<TabDialog>>;

// For each page in order: a tab item at its index with its title, its tab index, its window
// from its template as a child of `panel`, the shared font, then `made` when given; hidden.
void create_pages(CTabCtrl& tabs, const page_list& pages, CWnd& panel,
                  const std::function<void(TabDialog&)>& made = nullptr);
// The page whose tab index is the tab control's selection; null when there is none.
TabDialog* selected_page(const CTabCtrl& tabs, const page_list& pages);
// Shows the page of the selected tab and hides the others; the shown page, or null. With a
// `code_before_shown`, the page of the selected tab receives WM_PAGE_COMMAND (code, -1) just
// before it is shown.
TabDialog* show_selected_page(const CTabCtrl& tabs, const page_list& pages, UINT code_before_shown = 0);

// Places, in a panel of `width` × `height` whose buttons are `button_size` high, the tab control
// below the buttons, the selected page inside it (its visible size stored; scrolled back where
// its content no longer reaches the visible edge) and the two bars (range, page and position
// set together, each shown only while the page has something to scroll that way).
void layout_paged_area(int width, int height, int button_size, CTabCtrl& tabs, TabDialog* page,
                       CScrollBar& horizontal, CScrollBar& vertical);
// The top buttons of a paged panel: OK, Cancel and Help, and an Apply button where it has one.
struct panel_buttons {
    CWnd& ok;
    CWnd& cancel;
    CWnd& help;
    CWnd* apply = nullptr;
};
// In a window of `width` × `height`: OK, Cancel and Apply (when given) at the left and Help at
// the right (each t(34) square), then layout_paged_area.
void layout_button_frame(int width, int height, const panel_buttons& buttons, CTabCtrl& tabs, TabDialog* page,
                         CScrollBar& horizontal, CScrollBar& vertical);
// The frame of a panel with three top buttons over its pages: the panel over its parent's
// window rectangle, then layout_button_frame. Nothing before the windows exist, nor inside its
// own moves.
void layout_button_panel(CWnd& panel, const panel_buttons& buttons, CTabCtrl& tabs, TabDialog* page,
                         CScrollBar& horizontal, CScrollBar& vertical);
// WM_HSCROLL / WM_VSCROLL of a bar: the page's content and the bar move to the target of the
// code (panel_scrolling.h); nothing without a page.
void scroll_page_by_bar(TabDialog* page, CScrollBar& bar, bool vertical, UINT code, UINT thumb_position);
// WM_MOUSEWHEEL: 50 pixels up or down by the delta's sign, within the bar's range, only while
// the vertical bar is shown and the window under `point` is a page or another host dialog
// (not one of its controls).
void scroll_page_by_wheel(TabDialog* page, CScrollBar& vertical, short delta, CPoint point);

// Posts the function-panel wait's wake message with `value` to this thread (no window, lParam 0).
void post_wake(long value);
// The question before changes are dropped ("Continue_Without_Saving" / "Confirmation", OK and
// Cancel), asked only while a page is changed; true to go on (also when the application is
// silent and no box is shown).
bool may_drop_changes(const page_list& pages);

}  // namespace toolkit
