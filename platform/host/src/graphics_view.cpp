#include <torvane/graphics_view.h>

#include <torvane/function_panel.h>

#include <afxwin.h>

namespace {

bool no_view = false;
GraphicsView current;

}  // namespace

HWND GraphicsView::GetSafeHwnd() const { return host::ui::graphics_view()->GetSafeHwnd(); }

void GraphicsView::GetWindowRect(RECT* rect) const { ::GetWindowRect(GetSafeHwnd(), rect); }

SIZE GraphicsView::GetClientSize() const
{
    RECT client{};
    ::GetClientRect(GetSafeHwnd(), &client);
    return {client.right - client.left, client.bottom - client.top};
}

HDC GraphicsView::GetDC() const { return ::GetDC(GetSafeHwnd()); }

GraphicsView* get_CurrentGraphicsView() { return no_view ? nullptr : &current; }

namespace host::ui {
void set_no_current_view(bool none) { no_view = none; }
COLORREF colour_of(int number)
{
    static constexpr COLORREF table[16] = {
        RGB(0, 0, 0),     RGB(0, 0, 128),     RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),   RGB(128, 0, 128),   RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(55, 55, 55),  RGB(0, 0, 255),     RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 85, 85), RGB(255, 0, 255),   RGB(255, 255, 0), RGB(255, 255, 255)};
    if (number >= 0 && number < 16) return table[number];
    return number == 176 ? RGB(255, 0, 0) : RGB(128, 128, 128);
}
}  // namespace host::ui
