/*
 * Shows a list in a small dialog and lets the user change its order by dragging lines. LoadItems
 * copies the rows into items and fills the list from them, so items is the model and the list only
 * its picture. A drag runs through OnBeginDrag, OnMouseMove and OnLButtonUp, which share
 * drag_index and drag_image; the drop reorders items and FillList draws the lines again. OnOK
 * sends the result message while items still holds the new order. The dialog must have been
 * initialised before LoadItems, since the captions go to columns made there.
 */
#include "ui/toolpath_editor/reorder_list_modal.h"

#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/small_modal.h"

#include <json/value.h>

#include <algorithm>

namespace reorder_list_modal_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// Takes the text by value because LVCOLUMNW wants a writable pointer, which a const string cannot
// give.
void set_caption(CListCtrl& list, int column, std::wstring text)
{
    LVCOLUMNW info{};
    // With only LVCF_TEXT in the mask, the widths and alignment set in OnInitDialog stay as they
    // are.
    info.mask = LVCF_TEXT;
    info.pszText = text.data();
    ::SendMessageW(list.m_hWnd, LVM_SETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
}

}  // namespace reorder_list_modal_detail

// The OK button has id 4, not IDOK, so its click needs its own entry. Mouse moves and the button
// release reach the dialog, not the list, because OnBeginDrag captures the mouse.
BEGIN_MESSAGE_MAP(ReorderListModal, WhiteModal)
    ON_BN_CLICKED(4, &ReorderListModal::OnOK)
    ON_NOTIFY(LVN_BEGINDRAG, ReorderListModal::list_id, &ReorderListModal::OnBeginDrag)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void ReorderListModal::DoDataExchange(CDataExchange* exchange)
{
    WhiteModal::DoDataExchange(exchange);
    // Binds the list member to its control; until this has run, the member has no window and no
    // column can be inserted.
    DDX_Control(exchange, list_id, list);
}

BOOL ReorderListModal::OnInitDialog()
{
    WhiteModal::OnInitDialog();
    list.InsertColumn(0, L"", LVCFMT_LEFT, 250);
    list.InsertColumn(1, L"", LVCFMT_LEFT, 100);
    list.InsertColumn(2, L"", LVCFMT_LEFT, 300);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    SetWindowTextW(probing::translate(L"Reorder List"));
    CreateButtons();
    return TRUE;
}

void ReorderListModal::LoadItems(const Json::Value& rows, const Json::Value& header, UINT message)
{
    namespace detail = reorder_list_modal_detail;
    items.clear();
    list.DeleteAllItems();
    result_message = message;
    detail::set_caption(list, 0, detail::custom::member_wide_text(header, "column_1"));
    detail::set_caption(list, 1, detail::custom::member_wide_text(header, "column_2"));
    detail::set_caption(list, 2, detail::custom::member_wide_text(header, "column_3"));
    for (const Json::Value* row : detail::custom::elements(rows))
        items.push_back({detail::custom::member_wide_text(*row, "column_1"),
                         detail::custom::member_wide_text(*row, "column_2"),
                         detail::custom::member_wide_text(*row, "column_3"), detail::custom::entry_num_id(*row)});
    FillList();
    if (CWnd* parent = GetParent())
        parent->EnableWindow(FALSE);
    LayoutControls();
}

// Rebuilds all lines from items, so after each change line i shows items[i]; the drag code relies
// on this to use line numbers as indexes.
void ReorderListModal::FillList()
{
    list.DeleteAllItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int line = list.InsertItem(static_cast<int>(i), items[i].column_1);
        list.SetItemText(line, 1, items[i].column_2);
        list.SetItemText(line, 2, items[i].column_3);
        // The cast through unsigned keeps a negative id from being sign-extended in a 64-bit
        // DWORD_PTR: -1 is stored as 0xFFFFFFFF.
        list.SetItemData(line, static_cast<DWORD_PTR>(static_cast<unsigned>(items[i].num_id)));
    }
}

void ReorderListModal::OnOK()
{
    const HWND receiver = result_receiver ? result_receiver : (GetParent() ? GetParent()->m_hWnd : nullptr);
    // Sent, not posted: the receiver has read the new order by the time the window closes.
    if (receiver)
        ::SendMessageW(receiver, result_message, 0, 0);
    toolkit::close_small_modal(*this);
}

void ReorderListModal::OnCancel() { toolkit::close_small_modal(*this); }

void ReorderListModal::OnBeginDrag(NMHDR* header, LRESULT* result)
{
    const auto* notice = reinterpret_cast<const NMLISTVIEW*>(header);
    drag_index = notice->iItem;
    CRect label;
    list.GetItemRect(notice->iItem, &label, LVIR_LABEL);
    const HDC dc = ::GetDC(list.m_hWnd);
    // Both sides are kept at one pixel or more, as an image list cannot be created with a zero
    // size.
    const HBITMAP picture = ::CreateCompatibleBitmap(dc, std::max(1, label.Width()), std::max(1, label.Height()));
    ::ReleaseDC(list.m_hWnd, dc);
    drag_image.reset();
    drag_image.emplace();
    drag_image->Create(std::max(1, label.Width()), std::max(1, label.Height()), ILC_COLOR32 | ILC_MASK, 1, 1);
    drag_image->Add(picture, static_cast<COLORREF>(0xFFFFFF));
    ::DeleteObject(picture);
    drag_image->BeginDrag(0, CPoint(0, 0));
    ::ImageList_DragEnter(::GetDesktopWindow(), notice->ptAction.x, notice->ptAction.y);
    SetCapture();
    *result = 0;
}

void ReorderListModal::OnMouseMove(UINT flags, CPoint point)
{
    if (drag_image) {
        // The drag image was entered on the desktop window, so it is moved in screen coordinates.
        ClientToScreen(&point);
        CImageList::DragMove(point);
    }
    WhiteModal::OnMouseMove(flags, point);
}

void ReorderListModal::OnLButtonUp(UINT flags, CPoint point)
{
    if (drag_image) {
        ::ImageList_DragLeave(::GetDesktopWindow());
        CImageList::EndDrag();
        drag_image.reset();
    }
    ::ReleaseCapture();
    CPoint in_list = point;
    ClientToScreen(&in_list);
    list.ScreenToClient(&in_list);
    // HitTest gives -1 when the button is released off the lines, and the order then stays
    // unchanged.
    drop_index = list.HitTest(in_list);
    if (drag_index && drop_index != -1 && drop_index != *drag_index &&
        *drag_index < static_cast<int>(items.size()) && drop_index < static_cast<int>(items.size())) {
        const ReorderListItem moved = items[static_cast<std::size_t>(*drag_index)];
        items.erase(items.begin() + *drag_index);
        // The moved item ends at the index of the line it was dropped on. With A B C D, dragging 0
        // to 2 gives B C A D, and dragging 3 to 1 gives A D B C. The index stays valid after the
        // erase, because it is at most the new size, where insert appends.
        items.insert(items.begin() + drop_index, moved);
        FillList();
    }
    drag_index.reset();
    WhiteModal::OnLButtonUp(flags, point);
}

void ReorderListModal::LayoutControls()
{
    if (!list.m_hWnd || !m_ok_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    if (client.Width() < s(300))
        client.right = client.left + s(300);
    // At scale 1 a client area of 300 by 400 gives a list from 8 to 292 across and from 12 to 348
    // down, leaving 52 below it for the buttons.
    list.MoveWindow(s(8), s(12), client.right - s(16), client.bottom - s(16) - s(12) - s(36), FALSE);
    PlaceButtons(client, client.right - s(8));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
