// The passive controls: filled boxes and labels, the bare static base and section headers.
#pragma once

#include "ui/toolkit/pooled.h"

#include <afxwin.h>

#include <string>

class StaticBox : public CStatic, public toolkit::pooled {
public:
    // The filled box: dark grey (0x323232) brush, next id.
    BOOL CreateControl(CWnd* parent);

    bool use_text_colour = false;
    COLORREF text_colour = 0;
    bool use_brush = false;
    CBrush background;
    bool transparent = false;
    std::wstring owner_text;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    DECLARE_MESSAGE_MAP()
};

// The label class of the add-in.
class WStaticTransparent : public StaticBox {
public:
    WStaticTransparent() { transparent = true; }
    BOOL CreateControl(const std::wstring& caption_key, COLORREF colour, CWnd* parent, int id = -1);
};

class WStaticContainer : public CStatic {};

class StaticHeader : public WStaticContainer {
public:
    BOOL CreateControl(const std::wstring& caption_key, CWnd* parent, int id = -1);

    bool white_background = false;
    int text_width = 0, text_height = 0;
    int font_size = 30;
    COLORREF text_colour = 0;

protected:
    void OnPaint() override;
    DECLARE_MESSAGE_MAP()
};
