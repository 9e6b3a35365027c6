#include "ui/toolkit/buttons.h"

#include "app/application.h"
#include "app/module.h"
#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/hover_tooltip.h"
#include "ui/toolkit/messages.h"
#include "utility/icons.h"

namespace {

constexpr int icon_arrow_up = 1657;
constexpr int icon_arrow_down = 1658;
constexpr int icon_toggle_on = 3572;
constexpr int icon_toggle_off = 3574;

LRESULT send_to_parent(CWnd& button, int message, WPARAM wparam, LPARAM lparam) {
    return ::SendMessageW(::GetParent(button.m_hWnd), static_cast<UINT>(message), wparam, lparam);
}

// The pop-up on the parent's right side, whatever the monitors say.
void show_on_right(CWnd& button, const RichTooltip& tooltip) {
    if (!info_popup_shown()) show_beside_parent(button, tooltip, true);
}

BOOL create_icon_button(CMFCButton& button, CWnd* parent, int id, int flat_style, int icon_id) {
    if (!button.Create(L"", WS_CHILD | WS_VISIBLE | BS_VCENTER, toolkit::no_rect, parent,
                       static_cast<UINT>(toolkit::control_id(id))))
        return FALSE;
    toolkit::give_shared_font(button);
    button.m_nFlatStyle = flat_style;
    if (HICON icon = probing_app()->get_icon(icon_id)) button.SetImage(icon, FALSE);
    return TRUE;
}

}  // namespace

// Push button.

BEGIN_MESSAGE_MAP(CustomButtonCtrl, CButton)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CustomButtonCtrl::CreateControl(const std::wstring& caption_key, CWnd* parent, int message, int wparam) {
    if (!CreatePushButton(*this, caption_key, parent)) return FALSE;
    notify_message = message;
    notify_wparam = wparam;
    return TRUE;
}

void CustomButtonCtrl::OnLButtonUp(UINT flags, CPoint point) {
    CButton::OnLButtonUp(flags, point);
    send_to_parent(*this, notify_message, static_cast<WPARAM>(notify_wparam), notify_lparam);
}

void CustomButtonCtrl::OnMouseMove(UINT flags, CPoint point) {
    show_on_right(*this, tooltip);
    CButton::OnMouseMove(flags, point);
}

void CustomButtonCtrl::OnMouseLeave() {
    toolkit::close_popup();
    CButton::OnMouseLeave();
}

// Check button.

BEGIN_MESSAGE_MAP(CheckButtonCtrl, CButton)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CheckButtonCtrl::CreateControl(const std::wstring& caption_key, CWnd* parent, int id) {
    return Create(toolkit::caption(caption_key).c_str(), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_VCENTER,
                  toolkit::no_rect, parent, static_cast<UINT>(toolkit::control_id(id)));
}

void CheckButtonCtrl::OnLButtonUp(UINT flags, CPoint point) {
    CButton::OnLButtonUp(flags, point);
    send_to_parent(*this, WM_PAGE_COMMAND, toolkit::code_check_clicked, value);
}

void CheckButtonCtrl::OnMouseMove(UINT flags, CPoint point) {
    show_on_right(*this, tooltip);
    CButton::OnMouseMove(flags, point);
}

void CheckButtonCtrl::OnMouseLeave() {
    toolkit::close_popup();
    CButton::OnMouseLeave();
}

// Hover part of the icon buttons.

BEGIN_MESSAGE_MAP(HoverIconButton, CMFCButton)
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HoverIconButton::~HoverIconButton() {
    tooltip.Clear();
    if (m_hWnd) SendMessage(BM_SETIMAGE, IMAGE_ICON, 0);
}

void HoverIconButton::OnMouseMove(UINT flags, CPoint point) {
    show_hover_tooltip(*this, tooltip, hover_suppress);
    SetTimer(toolkit::hover_timer_id, toolkit::hover_timer_period);
    CMFCButton::OnMouseMove(flags, point);
}

void HoverIconButton::OnTimer(UINT_PTR id) {
    if (id != toolkit::hover_timer_id) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    if (window.PtInRect(cursor)) return;
    toolkit::close_popup();
    KillTimer(toolkit::hover_timer_id);
}

// White, the stock brush every button shares.
HBRUSH HoverIconButton::CtlColor(CDC*, UINT) { return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)); }

// Icon message button.

BEGIN_MESSAGE_MAP(CustomIconMessageButton, HoverIconButton)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CustomIconMessageButton::CreateMoveUpButton(CMFCButton& button, CWnd* parent, int id) {
    return create_icon_button(button, parent, id, CMFCButton::BUTTONSTYLE_NOBORDERS, icon_arrow_up);
}

BOOL CustomIconMessageButton::CreateMoveDownButton(CMFCButton& button, CWnd* parent, int id) {
    return create_icon_button(button, parent, id, CMFCButton::BUTTONSTYLE_NOBORDERS, icon_arrow_down);
}

BOOL CustomIconMessageButton::CreateIconButton(CMFCButton& button, int icon_id, bool bordered, CWnd* parent, int id) {
    return create_icon_button(button, parent, id,
                              bordered ? CMFCButton::BUTTONSTYLE_3D : CMFCButton::BUTTONSTYLE_NOBORDERS, icon_id);
}

void CustomIconMessageButton::OnLButtonUp(UINT flags, CPoint point) {
    send_to_parent(*this, notify_message, static_cast<WPARAM>(notify_wparam), notify_lparam);
    CMFCButton::OnLButtonUp(flags, point);
}

// Expand button.

BEGIN_MESSAGE_MAP(ExpandMenuButton, HoverIconButton)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL ExpandMenuButton::create(const Json::Value& tooltip_runs, CWnd* parent) {
    if (!Create(L"", WS_CHILD | WS_VISIBLE, toolkit::no_rect, parent, static_cast<UINT>(toolkit::control_id())))
        return FALSE;
    m_nFlatStyle = BUTTONSTYLE_NOBORDERS;
    tooltip.SetText(tooltip_runs, 0, false);
    return TRUE;
}

BOOL ExpandMenuButton::CreateControl(const Json::Value& tooltip_runs, CWnd* parent) {
    if (!create(tooltip_runs, parent)) return FALSE;
    expanded = false;
    notify_message = toolkit::WM_EXPAND_MENU;
    show_icon(icon_arrow_down);
    return TRUE;
}

BOOL ExpandMenuButton::CreateToggleControl(bool on, const Json::Value& tooltip_runs, CWnd* parent) {
    if (!create(tooltip_runs, parent)) return FALSE;
    expanded = on;
    notify_message = toolkit::WM_EXPAND_TOGGLE;
    two_icon_mode = true;
    expanded_icon = icon_toggle_on;
    collapsed_icon = icon_toggle_off;
    show_icon(on ? expanded_icon : collapsed_icon);
    return TRUE;
}

ExpandMenuButton::~ExpandMenuButton() {
    if (m_hWnd) show_icon(0);
}

// The button owns its icons: the one it replaces is destroyed. Id 0 leaves it without one.
void ExpandMenuButton::show_icon(int icon_id) {
    const HICON previous = GetIcon();
    HICON icon = nullptr;
    if (icon_id != 0) utility::load_png_icon(module_handle(), static_cast<UINT>(icon_id), icon);
    SetImage(icon, TRUE);
    if (previous && previous != icon) ::DestroyIcon(previous);
}

void ExpandMenuButton::SetExpanded(bool on) {
    expanded = on;
    if (two_icon_mode)
        show_icon(expanded ? expanded_icon : collapsed_icon);
    else
        show_icon(expanded ? icon_arrow_up : icon_arrow_down);
}

void ExpandMenuButton::OnLButtonUp(UINT flags, CPoint point) {
    CMFCButton::OnLButtonUp(flags, point);
    SetExpanded(!expanded);
    send_to_parent(*this, notify_message, static_cast<WPARAM>(value), expanded);
}

// Colour swatch.

BEGIN_MESSAGE_MAP(CustomColoredMessageButton, HoverIconButton)
    ON_WM_LBUTTONUP()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CustomColoredMessageButton::CreateControl(COLORREF colour, CWnd* parent, int id) {
    if (!Create(L"", WS_CHILD | WS_VISIBLE | BS_VCENTER, toolkit::no_rect, parent, static_cast<UINT>(id))) return FALSE;
    toolkit::give_shared_font(*this);
    m_nFlatStyle = BUTTONSTYLE_3D;
    fill_colour = colour;
    return TRUE;
}

void CustomColoredMessageButton::OnLButtonUp(UINT flags, CPoint point) {
    CMFCButton::OnLButtonUp(flags, point);
    send_to_parent(*this, notify_message, static_cast<WPARAM>(notify_wparam), notify_lparam);
}

void CustomColoredMessageButton::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush fill(fill_colour);
    dc.FillRect(&client, &fill);
    CBrush black(0x000000);
    dc.FrameRect(&client, &black);
}

// Information button.

BEGIN_MESSAGE_MAP(InfoButton, HoverIconButton)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

BOOL InfoButton::OnEraseBkgnd(CDC* dc) {
    if (white_background) {
        CRect client;
        GetClientRect(&client);
        CBrush white(0xFFFFFF);
        dc->FillRect(&client, &white);
    }
    return TRUE;
}

HBRUSH InfoButton::CtlColor(CDC* dc, UINT) {
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
