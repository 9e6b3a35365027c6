// CFileDialog and CPrintDialog: scripted answers and the record of calls.
#include <afx_standin.h>
#include <afxdlgs.h>
#include <ui_standin.h>

#include <deque>

namespace {
std::deque<std::optional<std::wstring>> answers;
std::vector<afx::file_dialog_call> calls;
std::deque<std::optional<std::wstring>> printer_answers;
std::vector<afx::print_dialog_call> print_calls;
std::wstring text_of(LPCWSTR text) { return text ? text : L""; }
}  // namespace

namespace afx {
void script_file_dialog(std::optional<std::wstring> answer) { answers.push_back(std::move(answer)); }
const std::vector<file_dialog_call>& file_dialogs() { return calls; }
void reset_file_dialogs() {
    answers.clear();
    calls.clear();
    printer_answers.clear();
    print_calls.clear();
}
void script_print_dialog(std::optional<std::wstring> printer) { printer_answers.push_back(std::move(printer)); }
const std::vector<print_dialog_call>& print_dialogs() { return print_calls; }
}  // namespace afx

CFileDialog::CFileDialog(BOOL open, LPCWSTR default_extension, LPCWSTR file_name, DWORD flags, LPCWSTR filter,
                         CWnd* parent)
    : CDialog(0, parent), m_bOpenFileDialog(open), m_default_extension(text_of(default_extension)),
      m_file_name(text_of(file_name)), m_filter(text_of(filter)), m_flags(flags) {}

INT_PTR CFileDialog::DoModal() {
    calls.push_back({m_bOpenFileDialog != FALSE, m_filter, m_default_extension, m_file_name, m_flags});
    if (answers.empty()) return IDCANCEL;
    auto answer = std::move(answers.front());
    answers.pop_front();
    if (!answer) return IDCANCEL;
    path_ = *answer;
    return IDOK;
}

std::wstring CFileDialog::GetFileName() const {
    const auto slash = path_.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path_ : path_.substr(slash + 1);
}

std::wstring CFileDialog::GetFileExt() const {
    const std::wstring name = GetFileName();
    const auto dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

CPrintDialog::CPrintDialog(BOOL setup_only, DWORD flags, CWnd* parent)
    : CDialog(0, parent), m_pd{setup_only ? flags | PD_PRINTSETUP : flags}, setup_only_(setup_only) {}

INT_PTR CPrintDialog::DoModal() {
    print_calls.push_back({setup_only_ != FALSE, m_pd.Flags});
    device_.clear();
    if (printer_answers.empty()) return IDCANCEL;
    auto answer = std::move(printer_answers.front());
    printer_answers.pop_front();
    if (!answer) return IDCANCEL;
    for (const ui::printer& printer : ui::printers())
        if (printer.name == *answer) {
            device_ = *answer;
            return IDOK;
        }
    return IDCANCEL;
}

HDC CPrintDialog::GetPrinterDC() const { return device_.empty() ? nullptr : ui::create_printer_dc(device_); }
