/*
 * Builds, places and tears down the windows of one list row. Create comes first; Layout and
 * Destroy pass over a window that has no handle, so a second Destroy does nothing. The controls
 * are children of the given parent, not of the frame, so destroying the frame alone would leave
 * the others on the page.
 */
#include "ui/xml_configuration/custom_extension_row.h"

#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr COLORREF extension_row_name_colour = RGB(61, 142, 174);

}  // namespace

bool CustomExtensionRow::Create(CWnd* parent, const std::wstring& name, const std::wstring& extension_id, int index)
{
    id = extension_id;
    // The index is fixed here, so a row whose place in the list changes must be created anew to
    // report the right one.
    remove_button.notify_message = 32997;
    remove_button.notify_wparam = 1;
    remove_button.notify_lparam = index;
    frame.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, toolkit::no_rect, parent,
                 static_cast<UINT>(toolkit::control_id()));
    CustomIconMessageButton::CreateIconButton(remove_button, 3564, false, parent);
    name_caption.CreateControl(L"Name", 0, parent);
    name_label.CreateControl(name, extension_row_name_colour, parent);
    toolkit::give_shared_font(name_caption);
    toolkit::give_shared_font(name_label);
    return true;
}

int CustomExtensionRow::Layout(const CRect& origin)
{
    const auto place = [&](CWnd& window, int kind, const CRect& second) {
        if (window.m_hWnd)
            MoveToSlot(window, DialogLayout::GetControlRect(origin, second, kind));
    };
    place(remove_button, 33, CRect(0, -65, 0, 0));
    place(name_caption, 4, CRect(-56, 0, 0, 0));
    place(name_label, 13, CRect(-56, 0, -100, 0));
    place(frame, 38, CRect(0, 0, 0, -65));
    const auto s = DialogLayout::Scaled;
    // With Scaled giving n back unchanged: max(8 + 72, 3 × 24) = 80, then 80 + 8 - 65 = 23.
    return std::max(s(8) + 2 * s(36), 3 * (s(20) + s(4))) + 2 * s(4) - 65;
}

void CustomExtensionRow::Destroy()
{
    for (CWnd* window : std::initializer_list<CWnd*>{&remove_button, &frame, &name_caption, &name_label})
        if (window->m_hWnd)
            window->DestroyWindow();
}
