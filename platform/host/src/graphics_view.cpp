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
}  // namespace host::ui
