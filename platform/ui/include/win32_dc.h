// Device contexts, brushes, bitmaps and text measuring of the headless window layer (reached
// through <windows.h>). Nothing is drawn: every DC keeps a display list of the calls made on it
// (ui::display_list; a window's last erase and paint lists through ui::erase_list and
// ui::paint_list). Fonts are those of CreateFontW (win32_gdi.h).
//
// The text metric is fixed: each character is ceil(|height| / 2) pixels wide and |height| pixels
// high, for the height the font was made with; a DC without a font, a font of height 0 or an
// unknown font measure as height 16. Texts are measured as shown (the prefix rule, unless
// DT_NOPREFIX).
#pragma once

#include <winuser.h>

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int DEFAULT_GUI_FONT = 17;
// Stock objects keep their colour (brushes: 0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0, none;
// pens: white, black, none); DEFAULT_GUI_FONT is a font of height -11 "Segoe UI".
HGDIOBJ GetStockObject(int object);
HBRUSH CreateSolidBrush(COLORREF colour);
constexpr int PS_SOLID = 0;
HPEN CreatePen(int style, int width, COLORREF colour);
// Answers the object of the same kind selected before (the DC starts with none).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// DCs: of a window (GetDC; a null window means the desktop), memory DCs, and the DCs BeginPaint
// gives. Releasing or deleting one drops its display list.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HWND WindowFromDC(HDC dc);
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
// LOGPIXELSX / LOGPIXELSY: the dpi (ui::set_dpi); HORZRES / VERTRES: the primary monitor; 32 bits.
// On a printer DC: its page width and height in dots and its dots per inch (ui::printer).
int GetDeviceCaps(HDC dc, int index);

// Bitmaps are handles with a size; nothing is ever stored in them.
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
// A solid brush's description.
struct LOGBRUSH {
    UINT lbStyle;  // BS_SOLID
    COLORREF lbColor;
    ULONG_PTR lbHatch;
};
constexpr UINT BS_SOLID = 0;
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// BITMAP of a bitmap, LOGBRUSH of a brush; 0 otherwise.
int GetObjectW(HANDLE object, int size, LPVOID buffer);

// Colours and modes, recorded; each answers the previous value (text black, background white,
// OPAQUE at start).
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
COLORREF GetTextColor(HDC dc);
COLORREF GetBkColor(HDC dc);

// Drawing, recorded. Lines, rectangles and ellipses record the selected pen's colour and width
// (draw_call::pen, draw_call::width); rectangles and ellipses also the selected brush's colour.
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);  // rect: from (left, top) to (right, bottom)
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, LPCRECT rect, HBRUSH brush);
int FrameRect(HDC dc, LPCRECT rect, HBRUSH brush);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
// Records the text as shown with the rectangle and flags; with DT_CALCRECT it records nothing and
// sets the rectangle's right and bottom from the metric (lines split at '\n'). Answers the height.
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
constexpr UINT DST_ICON = 0x0003;
constexpr UINT DST_BITMAP = 0x0004;
constexpr UINT DSS_NORMAL = 0x0000;
constexpr UINT DSS_DISABLED = 0x0020;
using DRAWSTATEPROC = BOOL(CALLBACK*)(HDC, LPARAM, WPARAM, int, int);
// Records the icon or bitmap (lparam) at (x, y, cx, cy) with the flags.
BOOL DrawStateW(HDC dc, HBRUSH brush, DRAWSTATEPROC callback, LPARAM data, WPARAM wparam, int x, int y, int cx,
                int cy, UINT flags);
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCAND = 0x008800C6;
// A DC of the whole screen (the desktop window's) for the driver "DISPLAY"; null otherwise.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* mode);
// Record the target rectangle, the source DC's selected bitmap and the raster operation.
BOOL BitBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int x1, int y1, DWORD rop);
BOOL StretchBlt(HDC dc, int x, int y, int cx, int cy, HDC source, int x1, int y1, int cx1, int cy1, DWORD rop);

// Printing on a printer DC (from the print dialog, afxdlgs.h; printers in ui_standin.h). A
// document is started, then pages; each ended page keeps the DC's display list since the page
// started (ui::print_jobs). StartDocW answers a job id above 0 and the others a value above 0;
// 0 or below when the call is made to fail (ui::fail_print_call) or out of order. For the
// printer "Microsoft Print to PDF", a document without an output file asks for the file as that
// printer does, through the file dialog's script (afx::script_file_dialog): a cancelled answer
// or a file that cannot be created fails StartDocW.
struct DOCINFOW {
    int cbSize;
    LPCWSTR lpszDocName;
    LPCWSTR lpszOutput;
    LPCWSTR lpszDatatype;
    DWORD fwType;
};
int StartDocW(HDC dc, const DOCINFOW* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);

// Text measuring with the fixed metric.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
struct TEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);  // ascent 4/5 of the height, descent the rest
