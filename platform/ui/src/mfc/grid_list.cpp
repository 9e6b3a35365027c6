// The grid list kit subset: column traits, picture toggling, the cell text editor and the end of
// a cell edit.
#include <CGridListCtrlEx.h>

#include <algorithm>
#include <map>

namespace {

std::optional<CGridListCtrlEx::notice> end_edit_notice;
std::map<HIMAGELIST, int> check_box_images;  // image list -> its unchecked picture
constexpr int picture_width = 16;

}  // namespace

// The text editor over a cell; it ends the edit on Enter, Escape or losing the focus.
class grid_cell_editor : public CEdit {
public:
    explicit grid_cell_editor(CGridListCtrlEx& list) : list_(list) {}
    afx_msg LRESULT OnDialogCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS; }
    afx_msg LRESULT OnKeyDown(WPARAM key, LPARAM) {
        if (key == VK_RETURN || key == VK_ESCAPE) {
            finish(key == VK_RETURN);
            return 0;
        }
        return Default();
    }
    afx_msg void OnKillFocus(CWnd* next) override {
        CEdit::OnKillFocus(next);
        finish(true);
    }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void finish(bool apply) {
        if (ending_) return;
        ending_ = true;
        list_.end_text_edit(apply);
    }
    CGridListCtrlEx& list_;
    bool ending_ = false;
};

BEGIN_MESSAGE_MAP(grid_cell_editor, CEdit)
    ON_MESSAGE(WM_GETDLGCODE, &grid_cell_editor::OnDialogCode)
    ON_MESSAGE(WM_KEYDOWN, &grid_cell_editor::OnKeyDown)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

int CGridColumnTraitImage::next_picture(int current) const {
    if (pictures_.empty()) return current;
    auto at = std::find_if(pictures_.begin(), pictures_.end(), [current](const picture& p) { return p.index == current; });
    if (at == pictures_.end() || at + 1 == pictures_.end()) return pictures_.front().index;
    return (at + 1)->index;
}

bool CGridColumnTraitImage::editable(int picture_index) const {
    auto at = std::find_if(pictures_.begin(), pictures_.end(), [picture_index](const picture& p) { return p.index == picture_index; });
    return at == pictures_.end() || at->editable;
}

BEGIN_MESSAGE_MAP(CGridListCtrlEx, CListCtrl)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, &CGridListCtrlEx::OnClickCell)
END_MESSAGE_MAP()

CGridListCtrlEx::~CGridListCtrlEx() {
    if (m_editor) m_editor->Detach();
}

void CGridListCtrlEx::set_end_edit_notice(std::optional<notice> value) { end_edit_notice = value; }

int CGridListCtrlEx::InsertHiddenLabelColumn() { return InsertColumnTrait(0, L"", LVCFMT_LEFT, 0, -1, new CGridColumnTraitText); }

int CGridListCtrlEx::InsertColumnTrait(int column, const std::wstring& heading, int format, int width, int sub_item,
                                       CGridColumnTrait* trait) {
    std::unique_ptr<CGridColumnTrait> owned(trait ? trait : new CGridColumnTraitText);
    const int at = InsertColumn(column, heading, format, width, sub_item);
    if (at < 0) return at;
    if (static_cast<std::size_t>(at) > m_traits.size()) m_traits.resize(static_cast<std::size_t>(at));
    m_traits.insert(m_traits.begin() + at, std::move(owned));
    return at;
}

CGridColumnTrait* CGridListCtrlEx::GetColumnTrait(int column) const {
    return column >= 0 && static_cast<std::size_t>(column) < m_traits.size() ? m_traits[static_cast<std::size_t>(column)].get() : nullptr;
}

int CGridListCtrlEx::AddCheckBoxImages(CImageList& list) {
    int cx = 16, cy = 16;
    ImageList_GetIconSize(list, &cx, &cy);
    const int first = list.Add(CreateCompatibleBitmap(nullptr, cx, cy), nullptr);
    list.Add(CreateCompatibleBitmap(nullptr, cx, cy), nullptr);
    if (first >= 0) check_box_images[list.m_hImageList] = first;
    return first;
}

int CGridListCtrlEx::check_box_images_of(HIMAGELIST list) {
    const auto found = check_box_images.find(list);
    return found == check_box_images.end() ? -1 : found->second;
}

RECT CGridListCtrlEx::cell_rect(int row, int column) const {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    int left = 0;
    for (int c = 0; c < column; ++c) left += GetColumnWidth(c);
    return {left, bounds.top, left + GetColumnWidth(column), bounds.bottom};
}

BOOL CGridListCtrlEx::OnClickCell(NMHDR* header, LRESULT*) {
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
    const int row = click->iItem, column = click->iSubItem;
    auto* image = dynamic_cast<CGridColumnTraitImage*>(GetColumnTrait(column));
    if (row < 0 || !image) return FALSE;
    const int current = GetItemImage(row, column);
    const RECT cell = cell_rect(row, column);
    const bool on_picture = !GetImageList(LVSIL_SMALL) || click->ptAction.x < cell.left + picture_width;
    if (dynamic_cast<CGridColumnTraitEdit*>(image) && !on_picture) {
        if (image->editable(current)) begin_text_edit(row, column);
        return FALSE;
    }
    LV_DISPINFO info{};
    info.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), LVN_ENDLABELEDITW};
    info.item.mask = LVIF_IMAGE;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.iImage = image->next_picture(current);
    OnEditComplete(row, column, nullptr, &info);
    return FALSE;
}

void CGridListCtrlEx::begin_text_edit(int row, int column) {
    end_text_edit(false);
    RECT cell = cell_rect(row, column);
    if (GetImageList(LVSIL_SMALL)) cell.left += picture_width;
    m_edit_row = row;
    m_edit_column = column;
    m_editor = std::make_unique<grid_cell_editor>(*this);
    m_editor->Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell, this, 0xFFFF);
    m_editor->SetFont(GetFont(), FALSE);
    m_editor->SetWindowTextW(GetItemText(row, column));
    m_editor->SetFocus();
    m_editor->SetSel(0, -1);
}

void CGridListCtrlEx::end_text_edit(bool apply) {
    if (!m_editor) return;
    std::unique_ptr<CEdit> editor = std::move(m_editor);
    std::wstring text = editor->GetWindowTextW();
    const int row = m_edit_row, column = m_edit_column;
    m_edit_row = m_edit_column = -1;
    if (apply) {
        LV_DISPINFO info{};
        info.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), LVN_ENDLABELEDITW};
        info.item.mask = LVIF_TEXT;
        info.item.iItem = row;
        info.item.iSubItem = column;
        info.item.pszText = text.data();
        OnEditComplete(row, column, editor.get(), &info);
    }
    const HWND window = editor->m_hWnd;
    editor.reset();  // destroys the editor's window
    if (IsWindow(window)) ::DestroyWindow(window);
}

void CGridListCtrlEx::OnEditComplete(int row, int column, CWnd*, LV_DISPINFO* info) {
    if (row >= 0 && info) {
        if (info->item.mask & LVIF_IMAGE) SetItemImage(row, column, info->item.iImage);
        if ((info->item.mask & LVIF_TEXT) && info->item.pszText) SetItemText(row, column, info->item.pszText);
        ::SendMessageW(::GetParent(m_hWnd), WM_NOTIFY, info->hdr.idFrom, reinterpret_cast<LPARAM>(info));
    }
    if (end_edit_notice) ::PostMessageW(::GetParent(m_hWnd), end_edit_notice->message, end_edit_notice->wparam, end_edit_notice->lparam);
}
