// The Cycle page's context menu and grid slider handlers: for now the default handling.
#include "ui/cycle_parameter_tab_dialog.h"

void CycleParameterTabDialog::OnContextMenu(CWnd* window, CPoint point) { TabDialog::OnContextMenu(window, point); }

void CycleParameterTabDialog::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    TabDialog::OnHScroll(code, position, bar);
}

void CycleParameterTabDialog::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    TabDialog::OnVScroll(code, position, bar);
}
