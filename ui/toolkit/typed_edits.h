// The typed edits of the add-in's pages: integer, real and text, with tooltips and change notices.
#pragma once

#include "ui/toolkit/rich_tooltip.h"

#include <tv_gui_base.h>

#include <string>

class IntEditCtrl : public TvInt {
public:
    // The next id unless `id` is given.
    BOOL CreateControl(CWnd* parent, int id = -1);

    int tag = -1;
    RichTooltip tooltip;
    int hover_suppress = 0;
    CBrush background{0xFFFFFF};

protected:
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnKillFocus(CWnd* next) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    DECLARE_MESSAGE_MAP()
};

class RealEditCtrl : public TvReal {
public:
    // The wheel step follows the document's units: 1.0 metric, 0.1 inch.
    explicit RealEditCtrl(int tag = -1);
    BOOL CreateControl(CWnd* parent, int id = -1);
    BOOL CreateUntabbedControl(CWnd* parent, int id = -1);
    std::wstring GetRoleKey() const { return role_key; }
    std::wstring GetLinkedText() const { return linked_text; }

    int tag;
    RichTooltip tooltip;
    double wheel_step;
    bool right_button_pressed = false;
    int hover_suppress = 0;
    CBrush background{0xFFFFFF};
    std::wstring owner_text;
    std::wstring role_key;     // such as "upper_tolerance"
    std::wstring linked_text;  // a linked control id as decimal text
    bool right_click_enabled = true;
    double nominal_size = 0;  // the nominal size the value is a tolerance of

protected:
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnKillFocus(CWnd* next) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()
};

class TxtEditCtrl : public TvString {
public:
    // Multi-line, tab stop; the tag is the id.
    BOOL CreateControl(CWnd* parent, int id = -1);
    // Multi-line with a vertical scroll bar, no tab stop, next id; the tag is the id.
    BOOL CreateScrollingControl(CWnd* parent);
    void SetTooltip(const Json::Value& runs) { tooltip.SetText(runs, 0, false); }
    // Tab inserts a tab character (undoable) and is consumed.
    BOOL PreTranslateMessage(MSG* msg) override;

    int tag = -1;
    RichTooltip tooltip;
    int hover_suppress = 0;

protected:
    void OnKillFocus(CWnd* next) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()
};

class TxtEditCtrlColored : public TvString {
public:
    int tag = -1;
    RichTooltip tooltip;
    int hover_suppress = 0;
    COLORREF text_colour = 0xFFFFFF;
    COLORREF background_colour = 0x000000;

protected:
    void OnKillFocus(CWnd* next) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    DECLARE_MESSAGE_MAP()
};
