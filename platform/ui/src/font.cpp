#include <afx_font.h>

CFont::~CFont() { DeleteObject(); }

BOOL CFont::Attach(HFONT font) {
    if (!font) return FALSE;
    m_hObject = font;
    return TRUE;
}

HFONT CFont::Detach() {
    HFONT font = m_hObject;
    m_hObject = nullptr;
    return font;
}

BOOL CFont::DeleteObject() {
    if (!m_hObject) return FALSE;
    return ::DeleteObject(Detach());
}
