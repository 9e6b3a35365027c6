// The toolkit's buttons: each shows a rich tooltip and reports its click to its owner.
#pragma once

#include "ui/toolkit/pooled.h"
#include "ui/toolkit/rich_tooltip.h"

#include <afxbutton.h>
#include <afxwin.h>

#include <string>

// A push button that sends (message, wParam, lParam) to its parent after its click.
class CustomButtonCtrl : public CButton {
public:
    BOOL CreateControl(const std::wstring& caption_key, CWnd* parent, int message, int wparam);

    int notify_lparam = -1;
    int notify_message = 0;
    int notify_wparam = 0;
    RichTooltip tooltip;

protected:
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    DECLARE_MESSAGE_MAP()
};

// An auto check box that sends WM_PAGE_COMMAND / 32922 with its value after the check toggled.
class CheckButtonCtrl : public CButton {
public:
    BOOL CreateControl(const std::wstring& caption_key, CWnd* parent, int id = -1);

    int value = 0;
    RichTooltip tooltip;
    std::wstring owner_text;

protected:
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    DECLARE_MESSAGE_MAP()
};

// The hover part shared by the icon-capable buttons: the hover rule and the 10 ms timer that
// closes the pop-up once the cursor is outside.
class HoverIconButton : public CMFCButton, public toolkit::pooled {
public:
    ~HoverIconButton() override;

    RichTooltip tooltip;
    int hover_suppress = 0;

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    DECLARE_MESSAGE_MAP()
};

class CustomIconMessageButton : public HoverIconButton {
public:
    CustomIconMessageButton(int message = 0, int wparam = 0, int lparam = 0)
        : notify_lparam(lparam), notify_message(message), notify_wparam(wparam) {}
    static BOOL CreateMoveUpButton(CMFCButton& button, CWnd* parent, int id = -1);
    static BOOL CreateMoveDownButton(CMFCButton& button, CWnd* parent, int id = -1);
    static BOOL CreateIconButton(CMFCButton& button, int icon_id, bool bordered, CWnd* parent, int id = -1);
    void SetTooltip(const Json::Value& runs) { tooltip.SetText(runs, 0, false); }

    int notify_lparam;
    int notify_message;
    int notify_wparam;

protected:
    void OnLButtonUp(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()
};

// Toggles between expanded and collapsed and sends (message, value, expanded).
class ExpandMenuButton : public HoverIconButton {
public:
    ~ExpandMenuButton() override;
    // One-icon mode: collapsed, message 32989, arrow down.
    BOOL CreateControl(const Json::Value& tooltip_runs, CWnd* parent);
    // Two-icon mode: message 32990, icons 3572 (on) and 3574 (off).
    BOOL CreateToggleControl(bool on, const Json::Value& tooltip_runs, CWnd* parent);
    // Sets the state and shows its icon, sending nothing.
    void SetExpanded(bool on);

    int value = -1;
    int notify_message = 0;
    bool expanded = false;
    bool two_icon_mode = false;
    int expanded_icon = 0;
    int collapsed_icon = 0;

protected:
    void OnLButtonUp(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    BOOL create(const Json::Value& tooltip_runs, CWnd* parent);
    void show_icon(int icon_id);
};

// A colour swatch: its fill colour framed in black; sends its message after the click.
class CustomColoredMessageButton : public HoverIconButton {
public:
    BOOL CreateControl(COLORREF colour, CWnd* parent, int id);

    int notify_lparam = 0;
    int notify_message = 0;
    int notify_wparam = 0;
    COLORREF fill_colour = 0;

protected:
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnPaint() override;
    DECLARE_MESSAGE_MAP()
};

// An information icon that only shows its tooltip.
class InfoButton : public HoverIconButton {
public:
    int notify_lparam = -1;
    bool white_background = false;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    DECLARE_MESSAGE_MAP()
};
