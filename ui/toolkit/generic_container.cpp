#include "ui/toolkit/generic_container.h"

#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"

namespace {

constexpr int icon_delete = 3564;
constexpr int icon_edit = 3563;
constexpr int icon_new = 3567;
constexpr COLORREF value_colour = 0xAE8E3D;

}  // namespace

BEGIN_MESSAGE_MAP(GenericContainer, CWnd)
    ON_COMMAND(GenericContainer::delete_button_id, &GenericContainer::OnDelete)
    ON_COMMAND(GenericContainer::edit_button_id, &GenericContainer::OnEdit)
    ON_COMMAND(GenericContainer::new_button_id, &GenericContainer::OnNew)
    ON_COMMAND(GenericContainer::move_up_button_id, &GenericContainer::OnMoveUp)
    ON_COMMAND(GenericContainer::move_down_button_id, &GenericContainer::OnMoveDown)
END_MESSAGE_MAP()

int GenericContainer::Create(CWnd* parent, int id, const CRect& rect, const GenericContainerOptions& given) {
    options = given;
    CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, parent, static_cast<UINT>(id));
    CreateFrameStatic(frame, true, this);
    separator.CreateControl(this);
    CustomIconMessageButton::CreateMoveUpButton(move_up_button, this, move_up_button_id);
    CustomIconMessageButton::CreateMoveDownButton(move_down_button, this, move_down_button_id);
    for (int i = 0; i < options.row_count; ++i) {
        auto row = std::make_unique<GenericRowContainer>();
        row->CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), this,
                          static_cast<UINT>(toolkit::control_id()));
        row->name_label.CreateControl(L"", 0x000000, this);
        row->value_label.CreateControl(L"", value_colour, this);
        rows.push_back(std::move(row));
    }
    CustomIconMessageButton::CreateIconButton(delete_button, icon_delete, false, this, delete_button_id);
    CustomIconMessageButton::CreateIconButton(edit_button, icon_edit, false, this, edit_button_id);
    CustomIconMessageButton::CreateIconButton(new_button, icon_new, false, this, new_button_id);
    return 0;
}

void GenericContainer::SetRowName(int row, const std::wstring& text) {
    if (row >= 0 && row < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(row)]->name_label.SetWindowTextW(text);
}

void GenericContainer::SetRowValue(int row, const std::wstring& text) {
    if (row >= 0 && row < static_cast<int>(rows.size())) rows[static_cast<std::size_t>(row)]->value_label.SetWindowTextW(text);
}

int GenericContainer::Layout(const CRect& rect) {
    if (!m_hWnd) return 0;
    const int u = DialogLayout::RowPitch();
    const int z = DialogLayout::BlockHeight();
    const int count = static_cast<int>(rows.size());
    const int extra = count >= 4 ? u * (count - 3) : 0;
    MoveWindow(rect.left, rect.top, rect.Width(), z + extra, FALSE);
    CRect client;
    GetClientRect(&client);
    frame.MoveWindow(client.left, client.top, client.Width(), z + extra, FALSE);
    const CRect none;
    MoveToSlot(separator, DialogLayout::GetControlRect(client, CRect(0, 0, 0, extra), 2), FALSE);
    MoveToSlot(move_up_button, DialogLayout::GetControlRect(client, none, 0), FALSE);
    MoveToSlot(move_down_button, DialogLayout::GetControlRect(client, none, 1), FALSE);
    const CRect lowered(0, extra, 0, 0);
    MoveToSlot(new_button, DialogLayout::GetControlRect(client, lowered, 31), FALSE);
    MoveToSlot(edit_button, DialogLayout::GetControlRect(client, lowered, 32), FALSE);
    MoveToSlot(delete_button, DialogLayout::GetControlRect(client, lowered, 33), FALSE);
    CRect row_rect = client;
    for (auto& row : rows) {
        if (!row->m_hWnd) continue;
        MoveToSlot(row->name_label, DialogLayout::GetControlRect(row_rect, none, 4), FALSE);
        MoveToSlot(row->value_label, DialogLayout::GetControlRect(row_rect, none, 13), FALSE);
        row_rect.top += u;
    }
    return z + extra;
}

void GenericContainer::post(int command) {
    ::PostMessageW(::GetParent(m_hWnd), options.messages[static_cast<std::size_t>(command)],
                   static_cast<WPARAM>(GetDlgCtrlID()), num_id);
}
