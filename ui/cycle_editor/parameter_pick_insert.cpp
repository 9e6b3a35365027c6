#include "ui/cycle_editor/parameter_pick_insert.h"

#include "ui/parameter_id_selection_menu.h"

#include <afxwin.h>

#include <string>

bool InsertParameterPick(CEdit& edit)
{
    int start = 0, end = 0;
    edit.GetSel(start, end);
    probing::ParameterIdPick pick;
    if (!probing::ParameterIdSelectionMenu::PickAtCursor(pick, false))
        return false;
    const std::wstring text = pick.symbol ? pick.text : pick.contained ? L"[{" + pick.text + L"}]" : L"{" + pick.text + L"}";
    edit.SetSel(start, end);
    edit.SendMessage(EM_SCROLLCARET, 0, 0);
    edit.ReplaceSel(text.c_str(), FALSE);
    return true;
}
