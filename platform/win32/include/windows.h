// Linux stand-in for the subset of the Win32 API the add-in and its host use.
// Types and constants are our own definitions; behaviour notes sit beside each call.
// Test controls (scripted answers, recorders, roots) are in win32_standin.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

using BOOL = int;
using BYTE = unsigned char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using LSTATUS = LONG;
using HRESULT = std::int32_t;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using REGSAM = DWORD;

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HWND__;
using HWND = HWND__*;
struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;
struct HICON__;
using HICON = HICON__*;
using FARPROC = void (*)();

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define CALLBACK
#define WINAPI
#define APIENTRY

// Loader
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

constexpr DWORD MAX_PATH = 260;

// Errors
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3u);

// Message boxes
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_CANCELTRYCONTINUE = 0x00000006;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// Registry
#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Resources: types and names are texts or small integers made with MAKEINTRESOURCEW.
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_RCDATA MAKEINTRESOURCEW(10)

// Shell
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using CLSID = GUID;
using LPCLSID = GUID*;

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// Libraries. LoadLibraryW opens the file (dlopen, path as UTF-8), gives it a module handle,
// registers the resources it announced while loading (win32::announce_module) and calls its
// entry point with process attach; a false answer unloads it and returns null, as does a file
// that cannot be opened. A library that announces nothing is loaded with no entry called.
// Loading a file that is already loaded gives its handle again and counts the load.
// Module handles are distinct non-null values, never reused in a run.
// GetProcAddress binds by name (dlsym); null for an unknown module or name and for modules
// made with win32::create_module.
// FreeLibrary undoes one load; the last one calls the entry with process detach, drops the
// resources and unloads. While that detach runs, FreeLibrary of the same module does nothing
// and answers TRUE. FALSE for an unknown module or one made with win32::create_module.
// GetModuleFileNameW gives the path as LoadLibraryW got it (the name given to create_module;
// the executable for a null module), truncated to size - 1 characters (then answering size).
HMODULE LoadLibraryW(LPCWSTR file);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

// Resources, keyed by (module, type, id or name). Names compare without case.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// A type or name "#123" means the number 123, so a string table's type "#6" is RT_STRING.
// LoadResource gives the resource's bytes; LockResource gives back what LoadResource gave.
// Copies string resource `id` (type RT_STRING) truncated to size - 1 characters, always
// zero-terminated; answers the number of characters copied, 0 when missing or size <= 0.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int size);

// Registry. Byte counts of string data are UTF-16 byte counts, terminator included: a value
// of n characters counts 2 * (n + 1) bytes, so a 1,023-byte buffer holds at most 510 characters.
// The data itself is wchar_t text: a buffer announced as `data_size` bytes must have room for
// data_size / 2 wchar_t elements (twice the bytes the count says, wchar_t being 4 bytes here).
// Sub-keys split at backslashes and compare without case (ASCII); the empty value name is the
// default value; only REG_SZ exists.
// RegOpenKeyExW opens an existing key only (ERROR_FILE_NOT_FOUND otherwise, never creating
// it); asking for KEY_SET_VALUE or KEY_CREATE_SUB_KEY answers ERROR_ACCESS_DENIED while
// win32::set_registry_write_denied(true). RegCreateKeyExW opens or creates the key (and its
// parents); it is refused with ERROR_ACCESS_DENIED whatever the access while writes are denied.
// RegQueryValueExW: a null `data` asks for the size only; a buffer too small answers
// ERROR_MORE_DATA with the required size in *data_size; a missing value ERROR_FILE_NOT_FOUND.
// RegSetValueExW takes REG_SZ only, reading up to data_size / 2 wchar_t up to the first zero;
// it needs a key opened with KEY_SET_VALUE (ERROR_ACCESS_DENIED otherwise); on a hive handle
// it is refused while writes are denied. A value or a new key whose hive file cannot be written
// answers ERROR_WRITE_FAULT and is not set or made.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR sub_key, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR sub_key, DWORD reserved, LPWSTR cls, DWORD options,
                        REGSAM access, void* security, PHKEY result, LPDWORD disposition);
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR value_name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD data_size);
LSTATUS RegSetValueExW(HKEY key, LPCWSTR value_name, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD data_size);
LSTATUS RegCloseKey(HKEY key);

// Temp folder (ends with '/'). Sizes are in characters: answers the length without the
// terminator when it fits, the required size with the terminator when the buffer is too small
// (or null), 0 when no temp folder is available (win32::set_temp_path).
DWORD GetTempPathW(DWORD size, LPWSTR buffer);
void GetLocalTime(SYSTEMTIME* time);
// The C runtime's localtime_s: the local time of `*time` into `*result`; 0 on success, EINVAL
// (every field of `*result` set to -1) for a null argument or while
// win32::set_local_time_fails(true). While win32::set_local_time pins a time, that time is the
// answer for every `*time` (the stand-in has one clock; callers ask for "now").
int localtime_s(std::tm* result, const std::time_t* time);
// High-resolution ticks in 100-nanosecond units (frequency 10^7).
union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    std::int64_t QuadPart;
};
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);

// Debug output: appended to a capture (win32::debug_output()), then handed to the listener.
void OutputDebugStringW(LPCWSTR text);

// Message boxes: recorded (null texts as empty); the answer is the next scripted one (IDOK when none).
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style);

// GUIDs: CoCreateGuid gives random version-4 GUIDs, or the counted sequence of
// win32::set_deterministic_guids.
HRESULT CoCreateGuid(GUID* guid);
// "{8-4-4-4-12}" with hex digits in either case; anything else gives CO_E_CLASSSTRING and the zero GUID.
HRESULT CLSIDFromString(LPCWSTR text, LPCLSID guid);

// GUIDs: the registry form "{8-4-4-4-12}", upper-case, 38 characters and the terminator into
// `text`; answers 39, or 0 (nothing written) when `size` is below 39.
int StringFromGUID2(const GUID& guid, LPWSTR text, int size);

// Files, for their times only. CreateFileW opens an existing file for reading (GENERIC_READ,
// OPEN_EXISTING; other access or dispositions, a folder or a missing file answer
// INVALID_HANDLE_VALUE). GetFileTime gives 100-nanosecond ticks since 1 January 1601: the
// last write is the file system's modification time; the creation time is its birth time
// where the file system reports one (statx), else its status change time. A null pointer asks
// for nothing. Both fail while win32::set_file_times_unavailable is on; win32::set_file_times
// gives a path fixed times. CloseHandle closes a handle of CreateFileW.
using HANDLE = void*;
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE template_file);
BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* last_access, FILETIME* last_write);
BOOL CloseHandle(HANDLE handle);

// Shell: recorded (null texts as empty), nothing is started; the result is scripted
// (42 by default, a value above 32 meaning success) and handed back cast to HINSTANCE.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder,
                        int show);

#include <win32_codepage.h>
#include <win32_memory.h>
#include <win32_gdi.h>
#include <winuser.h>
