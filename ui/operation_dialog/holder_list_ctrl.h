// The tool holders of one host holder library as a report list (length, diameter, name), with
// the operation's own holder listed at the top when the library lacks it.
#pragma once

#include "cam/holders.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <vector>

class HolderListCtrl : public CListCtrl {
public:
    // The library label's text; with a window the columns "Length", "Diameter", "Holdername",
    // full-row select, the library at the path read and the rows filled.
    void InitList();
    // The holders of the library at the path, after the user chose one when `browse` is set;
    // none when that fails.
    void LoadLibrary(bool browse);
    // Refills the rows ("%g", "%g", the name) keeping the selected holder by id, else row 0;
    // then the owner's UpdateData(TRUE).
    void UpdateItems();
    // Selects the row of the holder's id; a holder the list lacks becomes its first row.
    void SelectHolder(const probing::cam::HolderEntry& holder);

    int selected_index = -1;
    std::vector<probing::cam::HolderEntry> holders;
    CStatic library_label;  // never bound to a window
    // The library's path; only its text is used.
    TvString library_path;

protected:
    // "Edit Holder", "New Holder", "Open Library", "Save Library".
    void OnContextMenu(CWnd* window, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    bool valid_row(int index) const { return index >= 0 && index < static_cast<int>(holders.size()); }
    void select_row(int index);
};
