#include "ui/toolkit/change_notice.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"

namespace toolkit {

bool update_parent_data(CWnd& control, BOOL save) {
    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(::GetParent(control.m_hWnd))))
        return dialog->UpdateData(save) != FALSE;
    return true;
}

void notify_change(CWnd& control, int tag) {
    if (!update_parent_data(control, TRUE)) return;
    ::PostMessageW(::GetParent(control.m_hWnd), WM_PAGE_COMMAND, code_value_changed, tag);
}

void close_popup() {
    if (ProbingApplication* app = probing_app()) app->close_info_popup();
}

}  // namespace toolkit
