// The common-control wrappers' calls that take more than one message.
#include <afxcmn.h>

int CListCtrl::InsertColumn(int column, const std::wstring& heading, int format, int width, int sub_item) {
    LVCOLUMNW info{};
    info.mask = LVCF_FMT | LVCF_TEXT | (width >= 0 ? LVCF_WIDTH : 0u) | (sub_item >= 0 ? LVCF_SUBITEM : 0u);
    info.fmt = format;
    info.cx = width;
    info.pszText = const_cast<LPWSTR>(heading.c_str());
    info.iSubItem = sub_item;
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
}

int CListCtrl::InsertItem(int item, const std::wstring& text, int image) {
    LVITEMW info{};
    info.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0u);
    info.iItem = item;
    info.pszText = const_cast<LPWSTR>(text.c_str());
    info.iImage = image;
    return InsertItem(&info);
}

BOOL CListCtrl::SetItemText(int item, int sub_item, const std::wstring& text) {
    LVITEMW info{};
    info.iSubItem = sub_item;
    info.pszText = const_cast<LPWSTR>(text.c_str());
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

std::wstring CListCtrl::GetItemText(int item, int sub_item) const {
    std::wstring text(1024, L'\0');
    LVITEMW info{};
    info.iSubItem = sub_item;
    info.pszText = text.data();
    info.cchTextMax = static_cast<int>(text.size());
    const auto length = ::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

int CListCtrl::GetItemImage(int item, int sub_item) const {
    LVITEMW info{};
    info.mask = LVIF_IMAGE;
    info.iItem = item;
    info.iSubItem = sub_item;
    return GetItem(&info) ? info.iImage : -1;
}

BOOL CListCtrl::SetItemImage(int item, int sub_item, int image) {
    LVITEMW info{};
    info.mask = LVIF_IMAGE;
    info.iItem = item;
    info.iSubItem = sub_item;
    info.iImage = image;
    return SetItem(&info);
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    LVITEMW info{};
    info.mask = LVIF_PARAM;
    info.iItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return SetItem(&info);
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    LVITEMW info{};
    info.mask = LVIF_PARAM;
    info.iItem = item;
    return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEMW info{};
    info.state = state;
    info.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info{point, 0, -1, 0};
    const int item = static_cast<int>(::SendMessageW(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags) *flags = info.flags;
    return item;
}

int CListCtrl::GetColumnCount() const {
    int count = 0;
    for (;; ++count) {
        LVCOLUMNW info{};
        info.mask = LVCF_WIDTH;
        if (!::SendMessageW(m_hWnd, LVM_GETCOLUMNW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&info))) break;
    }
    return count;
}

HTREEITEM CTreeCtrl::InsertItem(const std::wstring& text, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text.c_str());
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(const std::wstring& text, int image, int selected_image, HTREEITEM parent,
                                HTREEITEM after) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(text.c_str());
    insert.item.iImage = image;
    insert.item.iSelectedImage = selected_image;
    return InsertItem(&insert);
}

std::wstring CTreeCtrl::GetItemText(HTREEITEM item) const {
    std::wstring text(1024, L'\0');
    TVITEMW info{};
    info.mask = TVIF_TEXT | TVIF_HANDLE;
    info.hItem = item;
    info.pszText = text.data();
    info.cchTextMax = static_cast<int>(text.size());
    if (!GetItem(&info)) return {};
    text.resize(std::wcslen(text.c_str()));
    return text;
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const std::wstring& text) {
    TVITEMW info{};
    info.mask = TVIF_TEXT | TVIF_HANDLE;
    info.hItem = item;
    info.pszText = const_cast<LPWSTR>(text.c_str());
    return SetItem(&info);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMW info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMW info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return SetItem(&info);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TVITEMW info{};
    info.mask = TVIF_STATE | TVIF_HANDLE;
    info.hItem = item;
    info.stateMask = mask;
    return GetItem(&info) ? (info.state & mask) : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEMW info{};
    info.mask = TVIF_STATE | TVIF_HANDLE;
    info.hItem = item;
    info.state = state;
    info.stateMask = mask;
    return SetItem(&info);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL text_only) const {
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return static_cast<BOOL>(::SendMessageW(m_hWnd, TVM_GETITEMRECT, text_only, reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info{point, 0, nullptr};
    const auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(m_hWnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags) *flags = info.flags;
    return item;
}

LONG CTabCtrl::InsertItem(int item, const std::wstring& text) {
    TCITEMW info{};
    info.mask = TCIF_TEXT;
    info.pszText = const_cast<LPWSTR>(text.c_str());
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}
