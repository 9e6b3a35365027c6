// An owner-drawn drop-down list whose items carry typed values and tooltips.
#pragma once

#include "ui/toolkit/rich_tooltip.h"
#include "utility/variant.h"

#include <afxwin.h>

#include <map>
#include <string>

class ComboBoxCtrl : public CComboBox {
public:
    explicit ComboBoxCtrl(int tag = -1) : tag(tag) {}
    BOOL CreateControl(CWnd* parent, int id = -1);

    // Appends the text and keeps the value under the new item's index.
    void AddItem(const std::wstring& text, const utility::variant& value);
    void SetItemValue(int index, const utility::variant& value);
    // Selects the first item whose value equals `value`; no match leaves the selection alone.
    void SelectValue(const utility::variant& value);
    // Null for an empty list or an item without a value.
    utility::variant GetSelectedValue() const;
    int GetItemCount() const;
    void SetItemTooltip(const Json::Value& runs, int item);
    void ShowItemTooltip(int item);
    void NotifyChange();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    int tag;
    RichTooltip tooltip;
    int tooltip_item = -1;
    std::map<int, utility::variant> item_values;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnSetFocus(CWnd* old) override;
    void OnKillFocus(CWnd* next) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    DECLARE_MESSAGE_MAP()
};

// List items height - 2, selection field height - 6, drop-down as wide as the widest text
// plus two edges and a scroll bar.
void FitComboBoxDropDown(CComboBox& combo, int height);
