// The base of the operation dialog's resizable popups with a help page: they are at least
// t(300) wide and 4·t(140) high, and the caption's help button opens their help topic.
#pragma once

#include <afxwin.h>

class ResizableHelpDialog : public CDialog {
public:
    ResizableHelpDialog(UINT template_id, int help_topic);

protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    // SC_CONTEXTHELP opens the help topic's page; every other command as by default.
    void OnSysCommand(UINT id, LPARAM lparam) override;
    DECLARE_MESSAGE_MAP()

private:
    int help_topic_;
};
