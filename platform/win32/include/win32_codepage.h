// Code-page conversion of the Win32 stand-in (reached through <windows.h>).
//
// Wide characters are 32 bits here and hold one code point each (no surrogate pairs).
// Supported code pages: CP_UTF8 (exact both ways; malformed input and lone surrogates
// become U+FFFD) and CP_ACP, which is Windows-1252: its five unassigned bytes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D map to the same code points, and a character it cannot hold becomes
// the default character ("?" unless one is passed; no best-fit mapping). Flags are ignored.
// Lengths follow Win32: -1 reads up to and including the terminator, a zero output size
// asks for the size needed. Failures (other code pages, a zero input length, a buffer
// too small) return 0.
#pragma once

#include <windows.h>

using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPCCH = const char*;
using LPCWCH = const wchar_t*;
using LPBOOL = BOOL*;

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

int MultiByteToWideChar(UINT code_page, DWORD flags, LPCCH text, int text_size, LPWSTR buffer, int buffer_size);
int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWCH text, int text_size, LPSTR buffer, int buffer_size,
                        LPCCH default_char, LPBOOL used_default_char);
