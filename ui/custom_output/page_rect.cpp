#include "ui/custom_output/page_rect.h"

#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/tab_dialog.h"

namespace custom_output {

CRect page_rect(const TabDialog& page, CRect& client)
{
    const auto t = DialogLayout::Scaled;
    page.GetClientRect(&client);
    CRect rect = client;
    if (rect.Width() < t(300))
        rect.right = rect.left + t(300);
    rect.left += t(8);
    rect.right -= t(8);
    rect.OffsetRect(-page.horizontal_scroll, -page.vertical_scroll);
    rect.top = client.top - page.vertical_scroll + t(4) + t(8);
    return rect;
}

}  // namespace custom_output
