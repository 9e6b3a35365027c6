// The builder's Cycles page: for now an empty page under its tab.
#pragma once

#include "ui/toolkit/tab_dialog.h"

class CustomCycleBuilderOverviewTab : public TabDialog {
public:
    CustomCycleBuilderOverviewTab();
    UINT GetTemplateId() const override;

protected:
    // Every page command is answered 0.
    afx_msg LRESULT OnPageMessage(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()
};
