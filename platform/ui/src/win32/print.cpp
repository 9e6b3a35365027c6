// Printers, printer DCs and print documents: every ended page keeps its display list.
#include "internal.h"

#include <afxdlgs.h>

#include <filesystem>
#include <map>
#include <system_error>

#include <unistd.h>

namespace {

const std::vector<ui::printer> default_printers{{L"Microsoft Print to PDF"}};
std::vector<ui::printer> listed = default_printers;
std::map<HDC, ui::printer> printer_of_dc;
std::vector<HDC> made;
std::vector<ui::print_job> jobs;
std::map<std::string, int> failures;  // call -> calls left before the failing one

bool fails(const std::string& call) {
    auto found = failures.find(call);
    if (found == failures.end()) return false;
    if (--found->second > 0) return false;
    failures.erase(found);
    return true;
}

// The open document of a printer DC.
ui::print_job* open_job(HDC dc) {
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job)
        if (job->dc == dc) return job->ended ? nullptr : &*job;
    return nullptr;
}

// The file the PDF printer asks for when the document names none; empty when cancelled or
// the file could not be made (its folder missing or not writable, the file not writable). The
// file itself is left as it is until the document is written whole at its end.
std::wstring asked_output() {
    CFileDialog dialog(FALSE, L"pdf", nullptr, OFN_OVERWRITEPROMPT, L"PDF Document (*.pdf)|*.pdf||");
    if (dialog.DoModal() != IDOK) return {};
    const std::wstring path = dialog.GetPathName();
    std::filesystem::path file(ui::detail::utf8_of(path));
    std::error_code error;
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const bool writable = there ? std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) ||
                                      ::access(file.c_str(), W_OK) == 0
                                : std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
    return writable ? path : std::wstring();
}

}  // namespace

namespace ui {

void set_printers(std::vector<printer> printers) { listed = std::move(printers); }
const std::vector<printer>& printers() { return listed; }

HDC create_printer_dc(const std::wstring& name) {
    for (const printer& known : listed)
        if (known.name == name) {
            HDC dc = detail::make_dc(nullptr);
            printer_of_dc[dc] = known;
            made.push_back(dc);
            return dc;
        }
    return nullptr;
}

const std::vector<HDC>& printer_dcs() { return made; }
const std::vector<print_job>& print_jobs() { return jobs; }
void fail_print_call(const std::string& call, int occurrence) { failures[call] = occurrence; }

namespace detail {

const printer* printer_of(HDC dc) {
    auto found = printer_of_dc.find(dc);
    return found == printer_of_dc.end() || !live_dc(dc) ? nullptr : &found->second;
}

void reset_printing() {
    listed = default_printers;
    printer_of_dc.clear();
    made.clear();
    jobs.clear();
    failures.clear();
}

}  // namespace detail
}  // namespace ui

int StartDocW(HDC dc, const DOCINFOW* info) {
    const ui::printer* printer = ui::detail::printer_of(dc);
    if (!printer || !info || open_job(dc) || fails("StartDocW")) return 0;
    ui::print_job job{dc, printer->name, info->lpszDocName ? info->lpszDocName : L"",
                      info->lpszOutput ? info->lpszOutput : L"", {}, false, false};
    if (job.output.empty() && printer->name == L"Microsoft Print to PDF") {
        job.output = asked_output();
        if (job.output.empty()) return 0;
    }
    jobs.push_back(std::move(job));
    return static_cast<int>(jobs.size());
}

int StartPage(HDC dc) {
    ui::print_job* job = open_job(dc);
    if (!job || job->page_open || fails("StartPage")) return 0;
    ui::detail::take_list(dc);
    job->page_open = true;
    return 1;
}

int EndPage(HDC dc) {
    ui::print_job* job = open_job(dc);
    if (!job || !job->page_open || fails("EndPage")) return 0;
    job->pages.push_back(ui::detail::take_list(dc));
    job->page_open = false;
    return 1;
}

int EndDoc(HDC dc) {
    ui::print_job* job = open_job(dc);
    if (!job || fails("EndDoc")) return 0;
    job->page_open = false;
    const ui::printer* printer = ui::detail::printer_of(dc);
    if (printer && printer->name == L"Microsoft Print to PDF" && !ui::detail::write_pdf(*job, *printer)) return 0;
    job->ended = true;
    return 1;
}
