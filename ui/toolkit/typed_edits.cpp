/*
 * Turns wheel steps, focus losses and right clicks in the typed edits into notices and messages
 * for the owning page, each carrying the edit's tag. A wheel step changes the value first, then
 * the edit's window, then the parent's data, and gives the notice last. Mouse moves show the
 * tooltip and leaving closes it; hover_suppress is the state that the wheel, focus and hover
 * handlers share. The coloured edit also paints its own background.
 */
#include "ui/toolkit/typed_edits.h"

#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/hover_tooltip.h"
#include "ui/toolkit/messages.h"

#include <torvane/machine_groups.h>

namespace {

constexpr DWORD single_line = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

BOOL create_edit(CEdit& edit, DWORD style, CWnd* parent, int id) {
    if (!edit.Create(style, toolkit::no_rect, parent, static_cast<UINT>(toolkit::control_id(id)))) return FALSE;
    // The font can only be given once Create has made the window, so a failed creation returns
    // before it.
    toolkit::give_shared_font(edit);
    return TRUE;
}

// Posted rather than sent, so the mouse handler has returned before the page reacts. The tag
// travels as lParam and tells the page which edit was clicked.
void post_right_click(CWnd& edit, int tag) {
    ::PostMessageW(::GetParent(edit.m_hWnd), WM_PAGE_COMMAND, toolkit::code_right_click, tag);
}

}  // namespace

// Integer edit.

BEGIN_MESSAGE_MAP(IntEditCtrl, TvInt)
    ON_WM_MOUSEWHEEL()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL IntEditCtrl::CreateControl(CWnd* parent, int id) { return create_edit(*this, single_line | WS_TABSTOP, parent, id); }

// Only the sign of delta counts, not its size: from 5, a delta of 120 or 240 gives 6, and -120
// gives 4.
BOOL IntEditCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
    toolkit::close_popup();
    // The next mouse move hands this value to show_hover_tooltip; losing the focus sets it back to
    // 0.
    hover_suppress = 2;
    // A step never leaves the edit's range.
    const int stepped = m_value + (delta > 0 ? 1 : -1);
    // An out-of-range step returns before the value, the window or the page has changed.
    if (!InRange(stepped)) return static_cast<BOOL>(Default());
    m_value = stepped;
    UpdateData(FALSE);
    toolkit::update_parent_data(*this, FALSE);
    toolkit::notify_change(*this, tag);
    return static_cast<BOOL>(Default());
}

void IntEditCtrl::OnKillFocus(CWnd* next) {
    hover_suppress = 0;
    // Goes straight to CBCGPEdit, past any kill-focus handling in TvInt. The notice follows once
    // the edit has handled the loss.
    CBCGPEdit::OnKillFocus(next);
    toolkit::notify_change(*this, tag);
}

void IntEditCtrl::OnMouseMove(UINT flags, CPoint point) {
    show_hover_tooltip(*this, tooltip, hover_suppress);
    TvInt::OnMouseMove(flags, point);
}

void IntEditCtrl::OnMouseLeave() {
    toolkit::close_popup();
    Default();
}

// Real edit.

BEGIN_MESSAGE_MAP(RealEditCtrl, TvReal)
    ON_WM_MOUSEWHEEL()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

RealEditCtrl::RealEditCtrl(int tag) : tag(tag), wheel_step(IsMetric() ? 1.0 : 0.1) {
    SetIsRibbonBar(true);
    SetIsModeless(false);
    SetIsSelcue(true);
    SetSelcueSuspendState(0);
}

BOOL RealEditCtrl::CreateControl(CWnd* parent, int id) { return create_edit(*this, single_line | WS_TABSTOP, parent, id); }

BOOL RealEditCtrl::CreateUntabbedControl(CWnd* parent, int id) { return create_edit(*this, single_line, parent, id); }

BOOL RealEditCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
    toolkit::close_popup();
    hover_suppress = 2;
    // The step was chosen at construction: from 12.5, one notch up gives 13.5 in a metric document
    // and 12.6 in an inch one.
    const double stepped = m_value + (delta > 0 ? wheel_step : -wheel_step);
    if (!InRange(stepped)) return static_cast<BOOL>(Default());
    setValue(stepped);
    UpdateData(FALSE);
    toolkit::update_parent_data(*this, FALSE);
    toolkit::notify_change(*this, tag);
    return static_cast<BOOL>(Default());
}

void RealEditCtrl::OnKillFocus(CWnd* next) {
    toolkit::close_popup();
    hover_suppress = 0;
    TvReal::OnKillFocus(next);
    // A right press has already given its notice in OnRButtonDown, so the focus loss that follows
    // it stays silent. The flag is then cleared, and the next focus loss gives a notice again.
    if (!right_button_pressed) toolkit::notify_change(*this, tag);
    right_button_pressed = false;
}

void RealEditCtrl::OnMouseMove(UINT flags, CPoint point) {
    show_hover_tooltip(*this, tooltip, hover_suppress);
    TvReal::OnMouseMove(flags, point);
}

void RealEditCtrl::OnMouseLeave() {
    toolkit::close_popup();
    // Unlike in the integer and text edits, leaving the edit also ends the suppression that a
    // wheel step began.
    hover_suppress = 0;
    Default();
}

void RealEditCtrl::OnRButtonDown(UINT flags, CPoint point) {
    // With right clicks disabled the press ends here: no flag, no base handling and no notice.
    if (!right_click_enabled) return;
    // Set before the base call, so a focus loss during that call already finds the flag.
    right_button_pressed = true;
    TvReal::OnRButtonDown(flags, point);
    toolkit::notify_change(*this, tag);
}

// The base is not called, because the default handling of WM_RBUTTONUP raises WM_CONTEXTMENU,
// which would open the edit's own menu.
void RealEditCtrl::OnRButtonUp(UINT, CPoint) { post_right_click(*this, tag); }

// Text edit.

BEGIN_MESSAGE_MAP(TxtEditCtrl, TvString)
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

BOOL TxtEditCtrl::CreateControl(CWnd* parent, int id) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE;
    if (!create_edit(*this, style, parent, id)) return FALSE;
    // With id -1 the id is picked during creation, so the tag is read back from the window. It is
    // also what a right click reports, which lets the page compare it with its control ids.
    tag = GetDlgCtrlID();
    return TRUE;
}

BOOL TxtEditCtrl::CreateScrollingControl(CWnd* parent) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_WANTRETURN | ES_MULTILINE;
    if (!create_edit(*this, style, parent, -1)) return FALSE;
    tag = GetDlgCtrlID();
    return TRUE;
}

BOOL TxtEditCtrl::PreTranslateMessage(MSG* msg) {
    // MFC offers a message to the focused control before its parents, so Tab is taken here before
    // dialog navigation could move the focus. Shift is not tested, so Shift+Tab inserts a tab as
    // well.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        ReplaceSel(L"\t", TRUE);
        return TRUE;
    }
    return CBCGPEdit::PreTranslateMessage(msg);
}

void TxtEditCtrl::OnKillFocus(CWnd* next) {
    CBCGPEdit::OnKillFocus(next);
    toolkit::notify_change(*this, tag);
}

void TxtEditCtrl::OnMouseMove(UINT flags, CPoint point) {
    show_hover_tooltip(*this, tooltip, hover_suppress);
    TvString::OnMouseMove(flags, point);
}

void TxtEditCtrl::OnMouseLeave() {
    toolkit::close_popup();
    Default();
}

void TxtEditCtrl::OnRButtonUp(UINT, CPoint) { post_right_click(*this, tag); }

// Coloured text edit.

BEGIN_MESSAGE_MAP(TxtEditCtrlColored, TvString)
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_RBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void TxtEditCtrlColored::OnKillFocus(CWnd* next) {
    CBCGPEdit::OnKillFocus(next);
    toolkit::notify_change(*this, tag);
}

void TxtEditCtrlColored::OnMouseMove(UINT flags, CPoint point) {
    show_hover_tooltip(*this, tooltip, hover_suppress);
    TvString::OnMouseMove(flags, point);
}

void TxtEditCtrlColored::OnMouseLeave() {
    toolkit::close_popup();
    Default();
}

void TxtEditCtrlColored::OnRButtonUp(UINT, CPoint) { post_right_click(*this, tag); }

// Fills the whole client area, including the parts no text covers, since CtlColor hands back a
// brush that paints nothing.
BOOL TxtEditCtrlColored::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    CBrush brush(background_colour);
    dc->FillRect(&client, &brush);
    return TRUE;
}

HBRUSH TxtEditCtrlColored::CtlColor(CDC* dc, UINT) {
    // Opaque mode fills the cells behind the characters with the background colour, matching the
    // erased area around them.
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(background_colour);
    dc->SetTextColor(text_colour);
    // A stock object is owned by the system, so no brush has to be kept or deleted here.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
