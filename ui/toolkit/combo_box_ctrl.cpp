#include "ui/toolkit/combo_box_ctrl.h"

#include "ui/toolkit/change_notice.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/hover_tooltip.h"
#include "utility/debug_log.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(ComboBoxCtrl, CComboBox)
    ON_WM_CTLCOLOR()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL ComboBoxCtrl::CreateControl(CWnd* parent, int id) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_OEMCONVERT |
                        CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
    if (!Create(style, toolkit::no_rect, parent, static_cast<UINT>(toolkit::control_id(id)))) return FALSE;
    toolkit::give_shared_font(*this);
    return TRUE;
}

void ComboBoxCtrl::AddItem(const std::wstring& text, const utility::variant& value) {
    item_values[GetCount()] = value;
    AddString(text);
}

void ComboBoxCtrl::SetItemValue(int index, const utility::variant& value) { item_values[index] = value; }

void ComboBoxCtrl::SelectValue(const utility::variant& value) {
    for (const auto& [index, stored] : item_values) {
        if (stored == value) {
            SetCurSel(index);
            return;
        }
    }
}

utility::variant ComboBoxCtrl::GetSelectedValue() const {
    if (GetCount() == 0) return {};
    const auto found = item_values.find(GetCurSel());
    return found == item_values.end() ? utility::variant() : found->second;
}

int ComboBoxCtrl::GetItemCount() const { return GetCount(); }

void ComboBoxCtrl::SetItemTooltip(const Json::Value& runs, int item) { tooltip.SetText(runs, item, true); }

void ComboBoxCtrl::ShowItemTooltip(int item) {
    if (info_popup_shown()) return;
    tooltip.SelectItem(item);
    tooltip.current_item = tooltip.pictures.count(item) ? item : 0;
    show_beside_parent(*this, tooltip, false);
}

void ComboBoxCtrl::NotifyChange() { toolkit::notify_change(*this, tag); }

void ComboBoxCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const COLORREF old_text = dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const COLORREF old_background = ::GetBkColor(item->hDC);
    if (selected) {
        ::FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_HIGHLIGHT));
    } else {
        CBrush white(0xFFFFFF);
        dc->FillRect(&item->rcItem, &white);
    }
    const int index = static_cast<int>(item->itemID);
    if (GetCount() > 0 && index >= 0 && index < GetCount()) {
        std::wstring text;
        GetLBText(index, text);
        if (!text.empty()) {
            CRect place(item->rcItem);
            place.OffsetRect(3, -1);
            dc->DrawText(text, &place, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    dc->SetTextColor(old_text);
    dc->SetBkColor(old_background);
}

BOOL ComboBoxCtrl::PreTranslateMessage(MSG* msg) {
    if (tooltip_item >= 0) {
        toolkit::close_popup();
        tooltip_item = -1;
        if (msg->message == WM_TIMER) NotifyChange();
    }
    return CComboBox::PreTranslateMessage(msg);
}

HBRUSH ComboBoxCtrl::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    if (kind == CTLCOLOR_LISTBOX) {
        const int selection = GetCurSel();
        if (selection != tooltip_item) {
            toolkit::close_popup();
            ShowItemTooltip(selection);
            tooltip_item = selection;
        }
    }
    return CComboBox::OnCtlColor(dc, window, kind);
}

BOOL ComboBoxCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
    toolkit::close_popup();
    NotifyChange();
    return CComboBox::OnMouseWheel(flags, delta, point);
}

void ComboBoxCtrl::OnSetFocus(CWnd* old) {
    tooltip_item = -1;
    CComboBox::OnSetFocus(old);
}

void ComboBoxCtrl::OnKillFocus(CWnd* next) {
    CComboBox::OnKillFocus(next);
    tooltip_item = -1;
    toolkit::close_popup();
    NotifyChange();
    utility::write_log(L"ComboBoxCtrl::OnKillFocus\n");
}

void ComboBoxCtrl::OnMouseMove(UINT flags, CPoint point) {
    ShowItemTooltip(GetCurSel());
    CComboBox::OnMouseMove(flags, point);
}

void ComboBoxCtrl::OnMouseLeave() {
    toolkit::close_popup();
    CComboBox::OnMouseLeave();
}

void FitComboBoxDropDown(CComboBox& combo, int height) {
    combo.SetItemHeight(0, static_cast<UINT>(height - 2));
    combo.SetItemHeight(-1, static_cast<UINT>(height - 6));
    CClientDC dc(&combo);
    HGDIOBJ previous = dc.SelectObject(reinterpret_cast<HGDIOBJ>(combo.SendMessage(WM_GETFONT)));
    int widest = 0;
    for (int i = 0; i < combo.GetCount(); ++i) {
        std::wstring text;
        combo.GetLBText(i, text);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    }
    dc.SelectObject(previous);
    combo.SetDroppedWidth(static_cast<UINT>(widest + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL)));
}
