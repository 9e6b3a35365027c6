// Fonts and icons of the Win32 stand-in (reached through <windows.h>). Nothing is drawn:
// a font is a handle that remembers the arguments it was made with, an icon one that
// remembers its size (see win32_gdi_standin.h).
#pragma once

#include <windows.h>

struct HFONT__;
using HFONT = HFONT__*;
using HGDIOBJ = void*;

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_BOLD = 700;
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD FIXED_PITCH = 1;
constexpr DWORD FF_MODERN = 0x30;

// Records the fourteen arguments and returns a new font handle; null while font creation
// is made to fail (win32::set_font_creation_fails).
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strike_out, DWORD char_set, DWORD out_precision, DWORD clip_precision,
                  DWORD quality, DWORD pitch_and_family, LPCWSTR face);
// Records the deletion; TRUE for a live font, FALSE for anything else.
BOOL DeleteObject(HGDIOBJ object);
// TRUE for a live icon, which is then gone; FALSE otherwise.
BOOL DestroyIcon(HICON icon);
