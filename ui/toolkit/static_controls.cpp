/*
 * Creates and paints the static controls of the panels. StaticBox splits its painting in two:
 * OnEraseBkgnd fills the background and CtlColor sets up the text. StaticHeader paints all of
 * itself in OnPaint and records the size of its text there, so text_width and text_height describe
 * the last paint.
 */
#include "ui/toolkit/static_controls.h"

#include "app/dialog_metrics.h"
#include "ui/toolkit/control_factory.h"

namespace {

void fill_client(CWnd& window, CDC* dc, HBRUSH brush) {
    CRect client;
    window.GetClientRect(&client);
    ::FillRect(dc->m_hDC, &client, brush);
}

// A label's text is data (a name, an Output): an "&" in it is shown, never an accelerator.
constexpr DWORD label_style = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_LEFTNOWORDWRAP | SS_NOPREFIX;

}  // namespace

BEGIN_MESSAGE_MAP(StaticBox, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

BOOL StaticBox::CreateControl(CWnd* parent) {
    if (!Create(L"", WS_CHILD | WS_VISIBLE, toolkit::no_rect, parent, static_cast<UINT>(toolkit::control_id())))
        return FALSE;
    // Set only once the window exists; after a failed Create the box has no brush and does not
    // claim one.
    use_brush = true;
    background.CreateSolidBrush(0x323232);
    return TRUE;
}

BOOL StaticBox::OnEraseBkgnd(CDC* dc) {
    // Leaves the erasing to the control's default handling instead of filling the area.
    if (transparent) return static_cast<BOOL>(Default());
    fill_client(*this, dc, use_brush ? background.m_hObject : GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

HBRUSH StaticBox::CtlColor(CDC* dc, UINT) {
    if (use_text_colour) dc->SetTextColor(text_colour);
    dc->SetBkMode(transparent ? TRANSPARENT : OPAQUE);
    // The null brush is a real handle that paints nothing, so the background from OnEraseBkgnd
    // stays. Returning a null handle would make MFC pass the message on to the parent.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

BOOL WStaticTransparent::CreateControl(const std::wstring& caption_key, COLORREF colour, CWnd* parent, int id) {
    if (!Create(toolkit::caption(caption_key).c_str(), label_style, toolkit::no_rect, parent,
                static_cast<UINT>(toolkit::control_id(id))))
        return FALSE;
    // CtlColor uses text_colour only when this flag is set.
    use_text_colour = true;
    text_colour = colour;
    return TRUE;
}

BEGIN_MESSAGE_MAP(StaticHeader, WStaticContainer)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL StaticHeader::CreateControl(const std::wstring& caption_key, CWnd* parent, int id) {
    return Create(toolkit::caption(caption_key).c_str(), label_style, toolkit::no_rect, parent,
                  static_cast<UINT>(toolkit::control_id(id)));
}

void StaticHeader::OnPaint() {
    CPaintDC dc(this);
    // The control's default painting is not called, so the whole client area has to be filled here
    // before the text.
    fill_client(*this, &dc, white_background ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                             : GetSysColorBrush(COLOR_BTNFACE));
    dc.SetTextColor(text_colour);
    // The height is cut to whole pixels: a font_size of 15 at scale 1.5 gives 22.
    HFONT font = CreateFontW(static_cast<int>(font_size * dialog_metrics().scale), 0, 0, 0, 500, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             FF_MODERN | FIXED_PITCH, L"Segoe UI");
    HGDIOBJ previous = dc.SelectObject(static_cast<HGDIOBJ>(font));
    const std::wstring text = GetWindowTextW();
    dc.TextOut(0, 0, text);
    SIZE extent{};
    // Measured while the new font is still selected; after the restore below the extent would be
    // that of the previous font.
    GetTextExtentPoint32W(dc.m_hDC, text.c_str(), static_cast<int>(text.size()), &extent);
    text_width = extent.cx;
    text_height = extent.cy;
    // A font must not be deleted while it is selected into a device context, so the previous one
    // goes back first.
    dc.SelectObject(previous);
    DeleteObject(font);
}
