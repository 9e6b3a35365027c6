// The thin control wrappers.
#include "afx_internal.h"

namespace {
BOOL create_control(CWnd& control, LPCWSTR class_name, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id) {
    return control.CreateEx(0, class_name, text, style | WS_CHILD, rect, parent, id);
}
}  // namespace

BOOL CButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return create_control(*this, L"Button", caption, style, rect, parent, id);
}

BOOL CStatic::Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return create_control(*this, L"Static", text, style, rect, parent, id);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return create_control(*this, L"Edit", L"", style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD first = 0, last = 0;
    ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return create_control(*this, L"ComboBox", L"", style, rect, parent, id);
}

void CComboBox::GetLBText(int index, std::wstring& text) const {
    const LRESULT length = ::SendMessageW(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) {
        text.clear();
        return;
    }
    text.assign(static_cast<std::size_t>(length) + 1, L'\0');
    ::SendMessageW(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lparam));
    } else if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lparam));
    } else {
        return CWnd::OnChildNotify(message, wparam, lparam, result);
    }
    if (result) *result = TRUE;
    return TRUE;
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return create_control(*this, L"ScrollBar", L"", style, rect, parent, id);
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) {
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}
