// The probe tools of the current machine group as a report list (tool number, diameter, name),
// with the selected tool kept by its id across reloads and an optional set of detail fields.
//
// An owner window uses one like this: a member ToolListCtrl; its window made with LVS_REPORT |
// LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER (Create, or DDX_Control on a template
// list); InitList() once the window exists (columns, then the tools and their rows); on the
// list's LVN_ITEMCHANGED with LVIS_SELECTED in the new state, SelectIndex(item) and then the
// owner's use of tools[selected_index]; SelectTool(record) to show a tool, EnsureSelection() to
// select the first row when none is. The detail pairs show the selected tool only where the
// owner binds them to windows of its own (DDX_Control and DDX_ProcessEditString / Int); every
// operation passes over a pair without a window. The owner is the list's parent dialog: the
// operations that say so run its UpdateData.
#pragma once

#include "cam/probing_cam_tool.h"

#include <afxcmn.h>
#include <tv_gui_base.h>

#include <vector>

class ToolListCtrl : public CListCtrl {
public:
    // Loads the tools once, before any window exists.
    ToolListCtrl();

    // The detail labels' texts; with a window the columns "Tool #", "Diameter", "Toolname",
    // full-row select, no selection, the tools reloaded and the rows filled.
    void InitList();
    // The probe tools of the machine group: only host type 18 under the lollipop filter.
    void ReloadTools();
    // Refills the rows ("%d", "%.4f", the name); the selected index follows the selected tool id.
    void UpdateItems();
    // The record of the selected tool id, at the selected row or elsewhere in the list; false
    // (`record` left alone without a selection, emptied when the id is gone) when none.
    bool FindSelectedTool(probing_cam_tool& record) const;
    // Selects, focuses and shows the row of the record's tool id; none when no row has it.
    void SelectTool(const probing_cam_tool& record);
    // Selects row `index` (from the owner's item-changed handler).
    void SelectIndex(int index);
    // Selects row 0 when nothing is selected; then the owner's UpdateData(TRUE).
    void EnsureSelection();
    // The selected record (or the empty values) into the detail fields; then the owner's
    // UpdateData(FALSE).
    void ShowDetails();

    bool lollipop_filter = false;
    int selected_index = -1;
    Hvn::Tool::TlID selected_tool_id;
    std::vector<probing_cam_tool> tools;
    // The detail pairs: name, tool number, head number, diameter and length offset numbers.
    CStatic name_label;
    TvString name_edit;
    CStatic tool_number_label;
    TvInt tool_number_edit;
    CStatic head_number_label;
    TvInt head_number_edit;
    CStatic diameter_offset_label;
    TvInt diameter_offset_edit;
    CStatic length_offset_label;
    TvInt length_offset_edit;

protected:
    // "Edit Tool" (the selected tool's assembly in the host's editor) and "ToolManager".
    void OnContextMenu(CWnd* window, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    bool valid_row(int index) const { return index >= 0 && index < static_cast<int>(tools.size()); }
    // Selected and focused, made visible, the list focused, the details shown.
    void show_row(int index);
};
