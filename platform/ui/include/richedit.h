// Headless stand-in for the rich edit control ("RichEdit20W").
//
// The text is paragraphs separated by "\r"; positions count each "\r" as one character.
// WM_SETTEXT and EM_REPLACESEL take "\r\n" and "\n" as "\r"; WM_GETTEXT (and WM_GETTEXTLENGTH)
// give "\r\n" for each "\r". EM_SETSEL, EM_GETSEL and EM_REPLACESEL work as on an edit (the caret
// after the insert); inserted text takes the format of the character before it (the first
// character's format at the start, the default format when empty). EM_SETCHARFORMAT with
// SCF_SELECTION sets the masked fields (CFM_BOLD, CFM_SIZE, CFM_FACE, CFM_COLOR) on the selection,
// with SCF_ALL on every character, with SCF_DEFAULT on the default format {not bold, 200 twips,
// face "", colour 0}. Runs are read back with ui::rich_edit_runs. The size field of CHARFORMATW is
// taken as given.
//
// EM_POSFROMCHAR (wParam a POINTL to fill, lParam the position) answers from a fixed line model:
// each character is ceil(h / 2) pixels wide for its height h in pixels (twips x dpi / 1440,
// rounded); a line ends after a "\r" or before a character that would pass the client width
// (never before the line's first character); a line is as high as its highest character; lines
// stack from y 0 and characters from x 0. The position of the text's end is where one more
// character would go.
#pragma once

#include <windows.h>

constexpr WCHAR RICHEDIT_CLASSW[] = L"RichEdit20W";
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
constexpr WPARAM SCF_DEFAULT = 0x0000;
constexpr WPARAM SCF_SELECTION = 0x0001;
constexpr WPARAM SCF_ALL = 0x0004;
constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;
constexpr int LF_FACESIZE = 32;
struct CHARFORMATW {
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight;
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    WCHAR szFaceName[LF_FACESIZE];
};
