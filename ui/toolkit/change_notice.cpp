#include "ui/toolkit/change_notice.h"

#include "app/application.h"
#include "ui/toolkit/messages.h"

namespace toolkit {

void update_parent_data(CWnd& control, BOOL save) {
    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(::GetParent(control.m_hWnd))))
        dialog->UpdateData(save);
}

void notify_change(CWnd& control, int tag) {
    update_parent_data(control, TRUE);
    ::PostMessageW(::GetParent(control.m_hWnd), WM_PAGE_COMMAND, code_value_changed, tag);
}

void close_popup() {
    if (ProbingApplication* app = probing_app()) app->close_info_popup();
}

}  // namespace toolkit
