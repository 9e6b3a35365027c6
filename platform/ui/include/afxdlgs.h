// Headless stand-in for MFC's file dialog. DoModal answers the next scripted answer
// (afx::script_file_dialog): IDOK with a path, or IDCANCEL; IDCANCEL when the script is empty.
// The kind, filter, flags and default extension of each call are recorded (afx::file_dialogs).
#pragma once

#include <afxwin.h>

#include <string>

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

class CFileDialog : public CDialog {
public:
    CFileDialog(BOOL open, LPCWSTR default_extension = nullptr, LPCWSTR file_name = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr, CWnd* parent = nullptr);
    INT_PTR DoModal() override;
    std::wstring GetPathName() const { return path_; }
    std::wstring GetFileName() const;
    std::wstring GetFileExt() const;  // without the dot

    BOOL m_bOpenFileDialog;
    std::wstring m_default_extension, m_file_name, m_filter;
    DWORD m_flags;

private:
    std::wstring path_;
};
