/*
 * Answers two window messages for the derived popups: one bounds the size, the other turns the
 * caption's help button into a browser page.
 */
#include "ui/operation_dialog/resizable_help_dialog.h"

#include "app/browser.h"
#include "app/folders.h"
#include "ui/toolkit/dialog_layout.h"

ResizableHelpDialog::ResizableHelpDialog(UINT template_id, int help_topic)
    : CDialog(template_id, nullptr), help_topic_(help_topic)
{
}

BEGIN_MESSAGE_MAP(ResizableHelpDialog, CDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

void ResizableHelpDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = DialogLayout::Scaled(300);
    info->ptMinTrackSize.y = 4 * DialogLayout::Scaled(140);
}

void ResizableHelpDialog::OnSysCommand(UINT id, LPARAM lparam)
{
    // Windows uses the low four bits of the command itself, so they are masked off before the
    // comparison. Returning here skips the default handling, which would start the question-mark
    // cursor mode.
    if ((id & 0xFFF0) == SC_CONTEXTHELP) {
        utility::open_in_browser(probing::help_topic_path(help_topic_));
        return;
    }
    CDialog::OnSysCommand(id, lparam);
}
