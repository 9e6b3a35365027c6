// Headless stand-in for MFC's common-control wrappers: list, tree, slider, tab and rich edit
// controls and image lists. Each is a thin layer on the messages of the window layer.
#pragma once

#include <afxwin.h>
#include <richedit.h>

#include <string>

// Wraps common-control windows and image lists so that typed arguments become a window message or
// an ImageList call and the answer is cast back. The controls derive from CWnd: they have a window
// only after Create or an attach, and their rows, items and positions live in that window, not in
// the object. An image list object instead owns its handle and destroys it in its destructor. The
// two meet in SetImageList, which passes the raw handle and leaves ownership with the CImageList,
// so that object has to outlive the control's use of the pictures.
class CImageList {
public:
    CImageList() = default;
    virtual ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    // Refuses while a list is held, since overwriting the handle would leak it; call
    // DeleteImageList first. A failed creation leaves the handle null, so Create can be tried
    // again.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow) {
        if (m_hImageList) return FALSE;
        m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
        return m_hImageList != nullptr;
    }
    // On TRUE the object owns the list and will destroy it. On FALSE (a list already held, or a
    // null argument) ownership stays with the caller.
    BOOL Attach(HIMAGELIST list) {
        if (m_hImageList || !list) return FALSE;
        m_hImageList = list;
        return TRUE;
    }
    // Ends ownership without destroying: the caller must destroy the returned list. Null when none
    // was held.
    HIMAGELIST Detach() {
        HIMAGELIST list = m_hImageList;
        m_hImageList = nullptr;
        return list;
    }
    // Detach clears the member before the list is destroyed, so a second call, or the destructor
    // after an explicit call, finds null and answers FALSE instead of destroying twice.
    BOOL DeleteImageList() { return m_hImageList ? ImageList_Destroy(Detach()) : FALSE; }
    int Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
    int Add(HBITMAP bitmap, HBITMAP mask) { return ImageList_Add(m_hImageList, bitmap, mask); }
    // The type of the second argument picks the overload: a COLORREF names the colour to treat as
    // transparent, an HBITMAP (nullptr included) is a separate mask picture.
    int Add(HBITMAP bitmap, COLORREF mask) { return ImageList_AddMasked(m_hImageList, bitmap, mask); }
    int Replace(int index, HICON icon) { return ImageList_ReplaceIcon(m_hImageList, index, icon); }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    // Starts a drag; the order is BeginDrag, DragEnter, DragMove for each mouse move, DragLeave,
    // EndDrag. The later steps are static because the drag in progress belongs to the process, not
    // to one list. The hotspot is relative to the picture's top left corner.
    BOOL BeginDrag(int index, CPoint hotspot) { return ImageList_BeginDrag(m_hImageList, index, hotspot.x, hotspot.y); }
    // The point is relative to the top left of the lock window, not of its client area; with a
    // null lock it is in screen coordinates.
    static BOOL DragEnter(CWnd* lock, CPoint point) { return ImageList_DragEnter(lock ? lock->m_hWnd : nullptr, point.x, point.y); }
    static BOOL DragMove(CPoint point) { return ImageList_DragMove(point.x, point.y); }
    static BOOL DragLeave(CWnd* lock) { return ImageList_DragLeave(lock ? lock->m_hWnd : nullptr); }
    static void EndDrag() { ImageList_EndDrag(); }
    // Hide the drag picture before repainting what lies under it and show it again afterwards, or
    // the repaint leaves traces.
    static BOOL DragShowNolock(BOOL show) { return ImageList_DragShowNolock(show); }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST m_hImageList = nullptr;
};

class CListCtrl : public CWnd {
public:
    using CWnd::Create;
    // The using declaration above keeps CWnd's Create overloads visible, which this one would
    // otherwise hide. WS_CHILD is added whatever style is passed, so a parent is needed.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateEx(0, WC_LISTVIEWW, L"", style | WS_CHILD, rect, parent, id);
    }
    int InsertColumn(int column, const std::wstring& heading, int format = LVCFMT_LEFT, int width = -1, int sub_item = -1);
    BOOL DeleteColumn(int column) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column))); }
    // Const members call ::SendMessageW directly because CWnd::SendMessage is not const.
    int GetColumnWidth(int column) const { return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)); }
    BOOL SetColumnWidth(int column, int width) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width)); }
    int InsertItem(int item, const std::wstring& text, int image = -1);
    int InsertItem(const LVITEMW* item) { return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item))); }
    // Later rows move up by one, so delete from the highest index down when removing several.
    BOOL DeleteItem(int item) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item))); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }
    BOOL SetItemText(int item, int sub_item, const std::wstring& text);
    std::wstring GetItemText(int item, int sub_item) const;
    BOOL SetItem(const LVITEMW* item) { return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
    // The caller fills in mask, iItem and iSubItem first; to read text it also supplies the buffer
    // and its size.
    BOOL GetItem(LVITEMW* item) const { return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
    int GetItemImage(int item, int sub_item) const;
    BOOL SetItemImage(int item, int sub_item, int image);
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const {
        return static_cast<UINT>(::SendMessageW(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
    }
    // The check box is state image 2 when checked, 1 when not.
    BOOL SetCheck(int item, BOOL check = TRUE) { return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK); }
    // The state image number sits in bits 12 to 15. Checked: 0x2000 >> 12 is 2, minus 1 gives 1,
    // so TRUE. Unchecked: 0x1000 gives 0. With no state image, the unsigned 0 - 1 wraps to
    // 0xFFFFFFFF, which is still not 1, so FALSE.
    BOOL GetCheck(int item) const { return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
    // The search begins after `item`, which is itself left out; -1 starts at the top, and -1 comes
    // back when nothing matches. To walk the selection, start with -1 and LVNI_SELECTED and feed
    // each result back in.
    int GetNextItem(int item, UINT flags) const {
        return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(item), flags));
    }
    UINT GetSelectedCount() const { return static_cast<UINT>(::SendMessageW(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0)); }
    // The mark is the anchor of a multiple selection, which need not be a selected row.
    int GetSelectionMark() const { return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETSELECTIONMARK, 0, 0)); }
    int SetSelectionMark(int item) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, item)); }
    BOOL EnsureVisible(int item, BOOL partial) { return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partial)); }
    // The zero mask in wParam makes this replace the whole extended style; combine with
    // GetExtendedStyle to keep the bits already set.
    DWORD SetExtendedStyle(DWORD style) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style))); }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }
    HIMAGELIST SetImageList(CImageList* list, int kind) {
        return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr)));
    }
    HIMAGELIST GetImageList(int kind) const {
        return reinterpret_cast<HIMAGELIST>(::SendMessageW(m_hWnd, LVM_GETIMAGELIST, static_cast<WPARAM>(kind), 0));
    }
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    // The caller sets info->pt in client coordinates; the row and column hit are written back into
    // the same record.
    int SubItemHitTest(LVHITTESTINFO* info) const {
        return static_cast<int>(::SendMessageW(m_hWnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    int GetCountPerPage() const { return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0)); }
    int GetColumnCount() const;  // LVM_GETCOLUMNW until it fails
};

// Items are named by handles, not indexes; null means no item, and a handle is dead once its item
// is deleted.
class CTreeCtrl : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateEx(0, WC_TREEVIEWW, L"", style | WS_CHILD, rect, parent, id);
    }
    HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert) {
        return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(insert)));
    }
    HTREEITEM InsertItem(const std::wstring& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const std::wstring& text, int image, int selected_image, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // Deletes the whole branch, so handles to its descendants become invalid too.
    BOOL DeleteItem(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item))); }
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    // Base of the navigation members below: `code` picks the relation, and `item` is null where
    // the relation needs no starting item (root, selection, first visible). To visit a level, take
    // GetChildItem and then GetNextSiblingItem until null.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
        return reinterpret_cast<HTREEITEM>(::SendMessageW(m_hWnd, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    BOOL SelectItem(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item))); }
    // Same message as SelectItem, but this code scrolls the item to the top and leaves the
    // selection alone.
    BOOL SelectSetFirstVisible(HTREEITEM item) {
        return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(item)));
    }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    BOOL Expand(HTREEITEM item, UINT code) { return static_cast<BOOL>(SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item))); }
    UINT GetCount() const { return static_cast<UINT>(::SendMessageW(m_hWnd, TVM_GETCOUNT, 0, 0)); }
    BOOL GetItem(TVITEMW* item) const { return static_cast<BOOL>(::SendMessageW(m_hWnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
    BOOL SetItem(TVITEMW* item) { return static_cast<BOOL>(SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item))); }
    std::wstring GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const std::wstring& text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL text_only) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    HIMAGELIST SetImageList(CImageList* list, int kind) {
        return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr)));
    }
};

// Movements reach the parent as WM_HSCROLL or WM_VSCROLL, where the handler receives this object
// typed as CScrollBar* and must cast it back.
class CSliderCtrl : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateEx(0, TRACKBAR_CLASSW, L"", style | WS_CHILD, rect, parent, id);
    }
    int GetPos() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETPOS, 0, 0)); }
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
    // Both ends are packed into 16-bit halves: a maximum of 70000 would arrive as 4464. Wider
    // ranges go through SetRangeMin and SetRangeMax, which pass the full value.
    void SetRange(int min, int max, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGE, redraw, MAKELPARAM(min, max)); }
    void SetRangeMin(int min, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMIN, redraw, min); }
    void SetRangeMax(int max, BOOL redraw = FALSE) { SendMessage(TBM_SETRANGEMAX, redraw, max); }
    int GetRangeMin() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETRANGEMIN, 0, 0)); }
    int GetRangeMax() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETRANGEMAX, 0, 0)); }
    int SetPageSize(int size) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, size)); }
};

class CTabCtrl : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateEx(0, WC_TABCONTROLW, L"", style | WS_CHILD, rect, parent, id);
    }
    LONG InsertItem(int item, const std::wstring& text);
    BOOL DeleteItem(int item) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(item))); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(::SendMessageW(m_hWnd, TCM_GETITEMCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(::SendMessageW(m_hWnd, TCM_GETCURSEL, 0, 0)); }
    // Answers the previously selected index. Win32 sends no TCN_SELCHANGE for this call, so the
    // caller switches the visible page itself.
    int SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item))); }
    BOOL GetItemRect(int item, LPRECT rect) const {
        return static_cast<BOOL>(::SendMessageW(m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
    }
    // Converts in place: FALSE turns the control's rectangle into the area left for a page, TRUE
    // turns a page area into the control size it needs.
    void AdjustRect(BOOL larger, LPRECT rect) { SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect)); }
};

class CRichEditCtrl : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CreateEx(0, RICHEDIT_CLASSW, L"", style | WS_CHILD, rect, parent, id);
    }
    // Equal ends only place the caret; 0 and -1 select everything.
    void SetSel(long start, long end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
    // With an empty selection this inserts at the caret, so text is appended by first setting both
    // ends of SetSel to GetTextLength().
    void ReplaceSel(const std::wstring& text, BOOL undo = FALSE) { SendMessage(EM_REPLACESEL, undo, reinterpret_cast<LPARAM>(text.c_str())); }
    // The caller sets cbSize and dwMask; only attributes named in the mask are applied.
    BOOL SetSelectionCharFormat(CHARFORMATW& format) {
        return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
    }
    BOOL SetDefaultCharFormat(CHARFORMATW& format) {
        return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
    }
    BOOL SetReadOnly(BOOL read_only = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, read_only)); }
    long GetTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
    // A rich edit writes the position through the pointer in wParam and takes the character index
    // in lParam, unlike a plain edit, which packs the position into the result.
    CPoint GetCharPos(long position) const {
        POINTL point{};
        ::SendMessageW(m_hWnd, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
        return CPoint(point.x, point.y);
    }
};
