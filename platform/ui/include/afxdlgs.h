// Headless stand-in for MFC's file dialog. DoModal answers the next scripted answer
// (afx::script_file_dialog): IDOK with a path, or IDCANCEL; IDCANCEL when the script is empty.
// The kind, filter, flags and default extension of each call are recorded (afx::file_dialogs).
// The print dialog likewise answers the next scripted printer name (afx::script_print_dialog):
// IDOK when that printer is listed (ui::set_printers), else IDCANCEL, also when the script is
// empty; each call's setup switch and m_pd.Flags as shown are recorded (afx::print_dialogs).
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

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLGW {
    DWORD Flags;
};

class CPrintDialog : public CDialog {
public:
    // A setup dialog adds PD_PRINTSETUP to the flags.
    explicit CPrintDialog(BOOL setup_only,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE
                                        | PD_NOSELECTION,
                          CWnd* parent = nullptr);
    INT_PTR DoModal() override;
    // A new DC of the chosen printer, which the caller deletes; null before IDOK.
    HDC GetPrinterDC() const;
    std::wstring GetDeviceName() const { return device_; }

    PRINTDLGW m_pd;

private:
    BOOL setup_only_;
    std::wstring device_;
};
