/*
 * Gives the builder's dialogs their shared life cycle and layout. A dialog is shown by disabling
 * its owner window and closed by enabling that window and hiding, so it behaves as modal without a
 * modal loop and keeps its controls between uses. Derived classes call CreateFrame once, then
 * PlaceRow and PlaceButtons whenever the size changes. Report and OnCancel both end in the same
 * enable-and-hide step.
 */
#include "ui/cycle_builder/builder_modal.h"

#include "app/translator.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

namespace {

int builder_modal_scaled(int n)
{
    return DialogLayout::Scaled(n);
}

}  // namespace

BEGIN_MESSAGE_MAP(BuilderModal, CDialog)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CWnd* BuilderModal::OwnerWindow() const
{
    CWnd* parent = GetParent();
    return parent ? parent->GetTopLevelParent() : nullptr;
}

void BuilderModal::ShowModal()
{
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
    GrowToMinimum();
    ShowWindow(SW_SHOW);
}

void BuilderModal::GrowToMinimum()
{
    // Asks the dialog itself, so a derived class's OnGetMinMaxInfo supplies the limits; the zeroed
    // structure means that an unset limit causes no growth. Each side is treated separately: 400
    // by 100 with a minimum of 316 by 240 becomes 400 by 240.
    MINMAXINFO info{};
    SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    CRect window;
    GetWindowRect(&window);
    if (window.Width() < info.ptMinTrackSize.x || window.Height() < info.ptMinTrackSize.y)
        SetWindowPos(nullptr, 0, 0, std::max<int>(window.Width(), info.ptMinTrackSize.x),
                     std::max<int>(window.Height(), info.ptMinTrackSize.y), SWP_NOMOVE | SWP_NOZORDER);
}

void BuilderModal::OnCancel()
{
    // The owner is enabled before the dialog hides; otherwise Windows could not activate it and
    // might bring another application's window forward.
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
}

void BuilderModal::CreateFrame(const std::wstring& caption_key)
{
    SetWindowTextW(probing::translate(caption_key).c_str());
    // OK has the id 4, not IDOK, so a derived class must map 4 to its OnOK, as AddCycleModal does.
    // IDCANCEL already reaches OnCancel through CDialog.
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, true, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, true, this, IDCANCEL);
}

void BuilderModal::PlaceRow(CWnd& label, CWnd& field, int top) const
{
    const auto t = builder_modal_scaled;
    CRect client;
    GetClientRect(&client);
    // Below a client width of 300 the layout stops shrinking and runs past the edge, which keeps
    // the field's width positive. Unscaled, a width of 400 puts the label at 8 to 208 and the
    // field at 210 to 390. `top` must arrive already scaled.
    const int right = (client.Width() < t(300) ? client.left + t(300) : client.right) - t(8);
    const int left = client.left + t(8);
    label.MoveWindow(left, client.top + top, t(200), t(20));
    const int field_left = left + t(2) + t(200);
    field.MoveWindow(field_left, client.top + top, right - t(2) - field_left, t(20));
}

void BuilderModal::PlaceButtons() const
{
    const auto t = builder_modal_scaled;
    CRect client;
    GetClientRect(&client);
    const int right = (client.Width() < t(300) ? client.left + t(300) : client.right) - t(8);
    const int top = client.bottom - t(8) - t(36);
    // Unscaled, with a client width of 400, OK spans 292 to 340 and Cancel 344 to 392.
    if (ok_button.m_hWnd)
        const_cast<CustomIconMessageButton&>(ok_button).MoveWindow(right - 2 * t(48) - t(4), top, t(48), t(36));
    if (cancel_button.m_hWnd)
        const_cast<CustomIconMessageButton&>(cancel_button).MoveWindow(right - t(48), top, t(48), t(36));
    const_cast<BuilderModal*>(this)->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void BuilderModal::Report(UINT code)
{
    CWnd* target = notify_window ? notify_window : GetParent();
    if (target)
        target->PostMessage(WM_PAGE_COMMAND, code, -1);
    OnCancel();
}

void BuilderModal::SelectFirst(ComboBoxCtrl& list)
{
    list.SetCurSel(list.GetCount() > 0 ? 0 : -1);
}

void BuilderModal::FillIds(ComboBoxCtrl& list, const Json::Value& entries)
{
    // Leaves nothing selected, so a caller that wants a selection must make it afterwards, for
    // example with SelectFirst. Repeated ids are each added.
    list.ResetContent();
    list.item_values.clear();
    if (!entries.isArray())
        return;
    for (const Json::Value& entry : entries) {
        const std::string id = entry.isObject() && entry["id"].isString() ? entry["id"].asString() : "";
        if (!id.empty())
            list.AddItem(utility::to_wstring(id, CP_UTF8), utility::variant(utility::to_wstring(id, CP_UTF8)));
    }
}

BOOL BuilderModal::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, 0xFFFFFF);
    // TRUE reports the background as erased, so Windows does not paint it again.
    return TRUE;
}
