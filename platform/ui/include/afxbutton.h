// Headless stand-in for MFC's CMFCButton. The flat style is stored; pictures go through
// BM_SETIMAGE; clicks run the Button class's own processing.
#pragma once

#include <afxwin.h>

class CMFCButton : public CButton {
public:
    enum FlatStyle { BUTTONSTYLE_3D = 0, BUTTONSTYLE_FLAT = 1, BUTTONSTYLE_SEMIFLAT = 2, BUTTONSTYLE_NOBORDERS = 3 };
    void SetImage(HICON icon, BOOL auto_destroy = TRUE, HICON hot = nullptr, HICON disabled = nullptr) { SetIcon(icon); }
    void SetImage(HBITMAP bitmap, BOOL auto_destroy = TRUE) {
        ::SendMessageW(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
    void SetTooltip(const std::wstring& text) { m_tooltip = text; }
    void SetFaceColor(COLORREF colour, BOOL redraw = TRUE) { m_face_colour = colour; }
    void SetTextColor(COLORREF colour) { m_text_colour = colour; }

    int m_nFlatStyle = BUTTONSTYLE_3D;
    BOOL m_bDrawFocus = TRUE;
    BOOL m_bTransparent = FALSE;
    std::wstring m_tooltip;
    COLORREF m_face_colour = static_cast<COLORREF>(-1);
    COLORREF m_text_colour = static_cast<COLORREF>(-1);
};
