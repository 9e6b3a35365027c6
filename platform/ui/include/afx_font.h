// The MFC font object, reduced to holding one font handle.
#pragma once

#include <windows.h>

class CFont {
public:
    CFont() = default;
    // Deletes the font it holds.
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Takes the handle over; FALSE for a null handle. A font held before is not deleted
    // (MFC asserts that there is none).
    BOOL Attach(HFONT font);
    // Gives the handle up without deleting it.
    HFONT Detach();
    // Deletes the held font; FALSE when there is none.
    BOOL DeleteObject();

    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }

    HFONT m_hObject = nullptr;
};
