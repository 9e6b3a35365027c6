// CDC, CPaintDC, CClientDC, CBrush and the temporary font objects.
#include "afx_internal.h"

#include <memory>
#include <unordered_map>

namespace {

struct temporary_dc : CDC {};

std::unordered_map<HDC, std::unique_ptr<CDC>>& temporary_dcs() {
    static auto* map = new std::unordered_map<HDC, std::unique_ptr<CDC>>;  // never destroyed
    return *map;
}

}  // namespace

namespace afx::detail {

CFont* font_object(HFONT font) {
    if (!font) return nullptr;
    static auto* fonts = new std::unordered_map<HFONT, std::unique_ptr<CFont>>;  // never destroyed
    auto& slot = (*fonts)[font];
    if (!slot) {
        slot = std::make_unique<CFont>();
        slot->m_hObject = font;
    }
    return slot.get();
}

void forget_dc(HDC dc) {
    auto& temps = temporary_dcs();
    if (auto found = temps.find(dc); found != temps.end()) {
        found->second->m_hDC = nullptr;
        temps.erase(found);
    }
}

}  // namespace afx::detail

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    if (m_hObject) return FALSE;
    m_hObject = ::CreateSolidBrush(colour);
    return m_hObject != nullptr;
}

BOOL CBrush::DeleteObject() {
    if (!m_hObject) return FALSE;
    ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return TRUE;
}

CDC::~CDC() { DeleteDC(); }

CDC* CDC::FromHandle(HDC dc) {
    if (!dc) return nullptr;
    auto& slot = temporary_dcs()[dc];
    if (!slot) {
        slot = std::make_unique<temporary_dc>();
        slot->m_hDC = dc;
    }
    return slot.get();
}

BOOL CDC::Attach(HDC dc) {
    if (!dc || m_hDC) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() {
    const HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr)); }

// Only memory DCs of this object are deleted; window DCs are released by their owners.
BOOL CDC::DeleteDC() {
    if (!m_hDC || ::WindowFromDC(m_hDC)) return FALSE;
    return ::DeleteDC(Detach());
}

CFont* CDC::SelectObject(CFont* font) {
    return afx::detail::font_object(static_cast<HFONT>(::SelectObject(m_hDC, font ? font->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* brush) {
    ::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr);
    return nullptr;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
    const HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    const RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, colour);
}

int CDC::DrawText(const std::wstring& text, LPRECT rect, UINT format) {
    return ::DrawTextW(m_hDC, text.c_str(), static_cast<int>(text.size()), rect, format);
}

BOOL CDC::TextOut(int x, int y, const std::wstring& text) {
    return ::TextOutW(m_hDC, x, y, text.c_str(), static_cast<int>(text.size()));
}

CSize CDC::GetTextExtent(const std::wstring& text) const {
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* source, int x1, int y1, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, cx, cy, source ? source->m_hDC : nullptr, x1, y1, rop);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window->m_hWnd) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    m_hDC = nullptr;
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) { m_hDC = ::GetDC(m_hWnd); }

CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}
