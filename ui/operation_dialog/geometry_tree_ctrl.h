// The geometry tree of the Cycle page: one top-level item per cycle of the current probing
// operation, in ascending cut number, with its tool plane and its picked geometry. Each item's
// data is its cut number. Selection changes and clicks reach the parent as the tree view's own
// notifications; the right button press is swallowed so that it selects nothing.
#pragma once

#include <afxcmn.h>

#include <map>

class GeometryTreeCtrl : public CTreeCtrl {
public:
    static constexpr UINT control_id = 1971;

    // Sets every cycle's item text anew, adding items for new cut numbers, and selects the
    // current cut's item. Nothing without a current probing operation.
    void UpdateItems();
    // Deletes the selected item (or its parent) and removes its cycle from the current probing
    // operation, then refills. False when nothing is selected or the item cannot be deleted.
    bool RemoveSelectedCycle();
    // Up and Down move the selection between sibling items; the key is consumed only when such
    // a sibling exists.
    BOOL PreTranslateMessage(MSG* msg) override;

    // The tree's state images, made by the page.
    CImageList image_list;
    // Cut number to item; kept across refills, so a cycle keeps its item while it exists.
    std::map<int, HTREEITEM> item_map;

protected:
    afx_msg void OnRButtonDown(UINT flags, CPoint point) override;
    DECLARE_MESSAGE_MAP()

private:
    // The selected item, or its parent when it has one; null without a selection.
    HTREEITEM SelectedTopItem() const;
    void ShowAndSelect(HTREEITEM item);
};
