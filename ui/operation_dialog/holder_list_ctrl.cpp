/*
 * Keeps row i of the list matched to holders[i] and tracks the choice in selected_index, which is
 * -1 when there is none. LoadLibrary changes only the vector, so UpdateItems has to follow it to
 * rebuild the rows and settle the selection. Nothing here reads the highlighted row back; the
 * methods go by selected_index.
 */
#include "ui/operation_dialog/holder_list_ctrl.h"

#include "app/translator.h"
#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/report_columns.h"
#include "utility/format.h"

namespace {

void fill_row(CListCtrl& list, int row, const probing::cam::HolderEntry& holder)
{
    list.InsertItem(row, utility::format(L"%g", holder.length));
    list.SetItemText(row, 1, utility::format(L"%g", holder.diameter));
    list.SetItemText(row, 2, holder.name);
}

}  // namespace

BEGIN_MESSAGE_MAP(HolderListCtrl, CListCtrl)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void HolderListCtrl::InitList()
{
    if (library_label.m_hWnd)
        library_label.SetWindowTextW(probing::translate(L"Holder library").c_str());
    if (!m_hWnd)
        return;
    // The columns have to exist before UpdateItems fills the rows, which set texts in columns 1
    // and 2.
    toolkit::insert_report_columns(*this, {{L"Length", 55}, {L"Diameter", 70}, {L"Holdername", 175}});
    LoadLibrary(false);
    UpdateItems();
}

void HolderListCtrl::LoadLibrary(bool browse)
{
    holders.clear();
    probing::cam::LoadHolderLibrary(holders, library_path.m_value, browse);
}

void HolderListCtrl::UpdateItems()
{
    if (!m_hWnd)
        return;
    DeleteAllItems();
    // The entry is copied before selected_index is reset, so that its id can be looked up among
    // the new rows. The first holder with that id wins; without a match row 0 is taken, and an
    // empty list leaves -1.
    const probing::cam::HolderEntry remembered =
        valid_row(selected_index) ? holders[static_cast<std::size_t>(selected_index)] : probing::cam::HolderEntry{};
    selected_index = -1;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        fill_row(*this, static_cast<int>(i), holders[i]);
        if (holders[i].id == remembered.id && selected_index < 0)
            selected_index = static_cast<int>(i);
    }
    if (!holders.empty() && selected_index < 0)
        selected_index = 0;
    if (valid_row(selected_index))
        select_row(selected_index);
    toolkit::update_parent_data(*this, TRUE);
}

void HolderListCtrl::SelectHolder(const probing::cam::HolderEntry& holder)
{
    if (!m_hWnd)
        return;
    for (std::size_t i = 0; i < holders.size(); ++i)
        if (holders[i].id == holder.id) {
            selected_index = static_cast<int>(i);
            select_row(selected_index);
            return;
        }
    // The vector and the rows both take the new holder at index 0, so the older ones move down by
    // one in each and stay matched.
    holders.insert(holders.begin(), holder);
    fill_row(*this, 0, holder);
    selected_index = 0;
    select_row(0);
}

void HolderListCtrl::select_row(int index)
{
    SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
    EnsureVisible(index, FALSE);
}

void HolderListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenuW(MF_STRING | (holders.empty() ? MF_DISABLED : MF_ENABLED), 1,
                     probing::translate(L"Edit Holder").c_str());
    menu.AppendMenuW(MF_STRING, 2, probing::translate(L"New Holder").c_str());
    menu.AppendMenuW(MF_STRING, 3, probing::translate(L"Open Library").c_str());
    menu.AppendMenuW(MF_STRING, 4, probing::translate(L"Save Library").c_str());
    int command = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, this);
    menu.DestroyMenu();
    // Edit on row 0 runs New Holder instead, so this menu does not refresh the top entry in place.
    if (command == 1 && selected_index == 0)
        command = 2;
    switch (command) {
    case 1:
        if (valid_row(selected_index) && probing::cam::RefreshHolderEntry(holders[static_cast<std::size_t>(selected_index)]))
            UpdateItems();
        break;
    case 2: {
        probing::cam::HolderEntry created;
        if (!probing::cam::NewHolderEntry(created))
            break;
        // With holders present the new one goes to index 1, below the top entry. In an empty list
        // it lands at index 0; selected_index 1 is then out of range and UpdateItems falls back to
        // row 0.
        holders.insert(holders.empty() ? holders.end() : holders.begin() + 1, created);
        selected_index = 1;
        UpdateItems();
        break;
    }
    case 3:
        LoadLibrary(true);
        // This comes before UpdateItems, whose closing UpdateData(TRUE) reads the controls back
        // and could replace members with older control text.
        toolkit::update_parent_data(*this, FALSE);
        UpdateItems();
        break;
    case 4:
        probing::cam::SaveHolderLibrary(library_path.m_value);
        toolkit::update_parent_data(*this, FALSE);
        break;
    default: break;
    }
}
