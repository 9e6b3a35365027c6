// A page of the cycle editor without controls yet: its template and title, every page command
// answered 0.
#pragma once

#include "ui/toolkit/tab_dialog.h"

#include <string>

class EditorPlaceholderTab : public TabDialog {
public:
    EditorPlaceholderTab(UINT template_id, const wchar_t* title_key);
    UINT GetTemplateId() const override { return template_id; }

protected:
    afx_msg LRESULT OnPageMessage(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()

private:
    UINT template_id;
};
