// The report panel's view page, empty for now: it answers every page message with nothing.
#pragma once

#include "ui/toolkit/tab_dialog.h"

#include <string>

class ReportPlaceholderTab : public TabDialog {
public:
    ReportPlaceholderTab(UINT template_id, const std::wstring& title_key);
    UINT GetTemplateId() const override { return template_id_; }

protected:
    afx_msg LRESULT OnPageMessage(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()

private:
    UINT template_id_;
};

class MeasurementReportViewTab : public ReportPlaceholderTab {
public:
    MeasurementReportViewTab() : ReportPlaceholderTab(5031, L"Report view") {}
};
