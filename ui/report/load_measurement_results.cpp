/*
 * Lets the user pick a result file, name the set and choose between appending and overwriting,
 * then tells another window that the set was accepted. OnSelectFile replaces the loaded set and
 * its guid after a successful read, so a failed or cancelled one leaves the earlier set in place.
 * OnOK checks the set and the name, hides the dialog and posts a message; the set, name and choice
 * stay in the object until Reset or a new entry. The name edit holds a cue text in place of an
 * empty name, so code reading the edit has to compare with it.
 */
#include "ui/report/load_measurement_results.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/translator.h"
#include "report/result_file.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/small_modal.h"
#include "utility/format.h"
#include "utility/text.h"

#include <afxdlgs.h>

#include <json/value.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

int load_dialog_scaled(int n) { return DialogLayout::Scaled(n); }

constexpr const wchar_t* load_dialog_filter =
    L"Text Files (*.txt)|*.TXT|Header Files (*.h)|*.H|Out Files (*.out)|*.OUT|CSV Files (*.csv)|*.CSV|DAT Files "
    L"(*.dat)|*.DAT|All File Types (*.txt;*.h;*.out;*.csv;*.dat)|*.TXT;*.H;*.OUT;*.CSV;*.DAT|";

void show_load_error(const std::wstring& caption, const std::wstring& text)
{
    show_message_box(probing::translate(caption), probing::translate(text), MB_OKCANCEL | MB_ICONERROR);
}

// "3, 7, 12": the first twenty line numbers, then "..." when there are more.
std::wstring load_dialog_line_list(const std::vector<std::size_t>& lines)
{
    // With 23 lines the first twenty numbers are followed by ", ..."; with exactly twenty nothing
    // is added.
    constexpr std::size_t named = 20;
    std::wstring list;
    for (std::size_t i = 0; i < std::min(lines.size(), named); ++i)
        list += (i ? L", " : L"") + std::to_wstring(lines[i]);
    return lines.size() > named ? list + L", ..." : list;
}

// What of the file the set does not hold, in one box; none when it holds every line.
void show_lines_not_read(const std::wstring& path, const probing::measurement_results::loaded_set& loaded)
{
    std::wstring text;
    // The translated formats get the path, the line count and the line list in this order, so a
    // translation has to keep the order of %s, %d and %s. The count is the full one even where the
    // list is cut short.
    const std::pair<const wchar_t*, const std::vector<std::size_t>*> parts[] = {
        {L"ResultFileLinesLeftOut%s%d%s", &loaded.lines_without_result},
        {L"ResultFileNoOperation%s%d%s", &loaded.lines_of_no_operation},
        {L"ResultFileNoCut%s%d%s", &loaded.lines_of_no_cut},
        {L"ResultFileTokensIgnored%s%d%s", &loaded.lines_with_ignored_tokens}};
    for (const auto& [key, lines] : parts)
        if (!lines->empty())
            text += (text.empty() ? L"" : L"\n") + utility::format(probing::translate_format(key), path,
                                                                   static_cast<int>(lines->size()),
                                                                   load_dialog_line_list(*lines));
    if (!text.empty())
        show_message_box(L"Torvane Probing", text, MB_OK | MB_ICONWARNING);
}

}  // namespace

// The OK button has id 4 and not IDOK, so its click has to be mapped to OnOK here. The cancel
// button has id 2, which is IDCANCEL, and reaches OnCancel through CDialog.
BEGIN_MESSAGE_MAP(LoadMeasurementResults, CDialog)
    ON_BN_CLICKED(4, &LoadMeasurementResults::OnOK)
    ON_BN_CLICKED(LoadMeasurementResults::file_button_id, &LoadMeasurementResults::OnSelectFile)
    ON_EN_SETFOCUS(LoadMeasurementResults::name_edit_id, &LoadMeasurementResults::OnNameSetFocus)
    ON_EN_KILLFOCUS(LoadMeasurementResults::name_edit_id, &LoadMeasurementResults::OnNameKillFocus)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

LoadMeasurementResults::LoadMeasurementResults() : CDialog(IDD, nullptr), loaded_set_(std::make_unique<Json::Value>()) {}

// Defined where json/value.h is included, because unique_ptr needs the complete type to delete the
// value.
LoadMeasurementResults::~LoadMeasurementResults() = default;

BOOL LoadMeasurementResults::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"Load Measurement Results"));
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, false, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, false, this, 2);
    name_edit.CreateControl(this, name_edit_id);
    CreateTextIconButton(file_button, L"Select file", 3561, this, file_button_id);
    option_label.CreateControl(L"Option", 0, this);
    option_choice.CreateControl(this, option_id);
    option_choice.AddItem(toolkit::caption(L"Append"), 0);
    option_choice.AddItem(toolkit::caption(L"Overwrite"), 1);
    // Append is preselected, and Reset returns to the same entry.
    option_choice.SetCurSel(0);
    LayoutControls();
    return TRUE;
}

void LoadMeasurementResults::LayoutControls()
{
    // Size messages can arrive before OnInitDialog has made the controls; this one is created
    // last, so its window shows that the others exist.
    if (!option_choice.m_hWnd)
        return;
    const auto t = load_dialog_scaled;
    CRect client;
    GetClientRect(&client);
    // Lays out for at least 300 scaled units. At scale 1 a client width of 250 gives right = 292
    // and a line width of 284, and a client width of 400 gives 392 and 384.
    const int left = t(8), right = std::max(static_cast<int>(client.Width()), t(300)) - t(8);
    const int line = t(20), width = right - left;
    int y = t(8) + t(4);
    option_label.MoveWindow(left, y, 2 * t(100), line);
    y += line + t(4);
    option_choice.MoveWindow(left, y, width, line);
    y += line + t(4);
    file_button.MoveWindow(left, y, width, line);
    y += line + t(8);
    name_edit.MoveWindow(left, y, width, line);
    // The buttons hang from the bottom edge while the rows above are counted from the top, so
    // extra height opens up between them. At scale 1 a client height of 300 puts them at 260.
    const int buttons_top = client.bottom - t(36) - t(4);
    cancel_button.MoveWindow(right - t(48), buttons_top, t(48), t(36));
    ok_button.MoveWindow(right - 2 * t(48) - t(4), buttons_top, t(48), t(36));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void LoadMeasurementResults::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = load_dialog_scaled(300) + 2 * load_dialog_scaled(8);
    info->ptMinTrackSize.y = static_cast<int>(200 * dialog_metrics().scale);
}

void LoadMeasurementResults::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void LoadMeasurementResults::OnSelectFile()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, load_dialog_filter, this);
    if (dialog.DoModal() == IDOK) {
        const std::wstring path = dialog.GetPathName();
        probing::measurement_results::file_read outcome{};
        // A file with skipped lines still counts as loaded: the user is told which lines were left
        // out, and the set is taken over all the same.
        if (auto loaded = probing::measurement_results::read_result_file(path, dialog.GetFileExt(), &outcome)) {
            show_lines_not_read(path, *loaded);
            *loaded_set_ = std::move(loaded->set);
            set_guid = loaded->guid;
        } else {
            // `outcome` matters just for a failed read, where it separates a file that could not
            // be read from one that could not be opened.
            const wchar_t* key = outcome == probing::measurement_results::file_read::not_read
                                     ? L"ResultFileNotRead%s"
                                     : L"ResultFileNotOpened%s";
            show_message_box(L"Torvane Probing", utility::format(probing::translate_format(key), path), MB_OK | MB_ICONERROR);
        }
    }
    LayoutControls();
}

void LoadMeasurementResults::OnOK()
{
    const Json::Value& set = *loaded_set_;
    // A null value, as the constructor and Reset leave it, counts as no file, and so does an empty
    // array or object.
    if (set.isNull() || ((set.isArray() || set.isObject()) && set.empty())) {
        show_load_error(L"Missing file", L"No file loaded");
        return;
    }
    const std::wstring name = name_edit.GetWindowTextW();
    // The cue text counts as no name, so it cannot itself be used as one.
    if (utility::to_utf8(name).empty() || name == cue_text) {
        show_load_error(L"Missing name", L"No file name added");
        return;
    }
    // The owner is enabled before the dialog is hidden, because Windows cannot activate a disabled
    // window and would bring another one to the front.
    if (CWnd* owner = GetParent())
        owner->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    // An explicitly set window goes before the parent. The message is posted, so it is handled
    // after this method has returned.
    CWnd* target = notify ? notify : GetParent();
    if (target)
        target->PostMessage(toolkit::WM_RESULT_SET_ACCEPTED, static_cast<WPARAM>(-1), -1);
}

void LoadMeasurementResults::OnCancel() { toolkit::close_small_modal(*this); }

// Works on the windows of the controls, so the dialog has to have been created first.
void LoadMeasurementResults::Reset()
{
    option_choice.SetCurSel(0);
    *loaded_set_ = Json::Value();
    name_edit.SetWindowTextW(cue_text);
}

// The cue is real text in the edit, so it is taken out on entry; otherwise typing would add to it.
void LoadMeasurementResults::OnNameSetFocus()
{
    if (name_edit.GetWindowTextW() == cue_text)
        name_edit.SetWindowTextW(L"");
}

// Puts the cue back when nothing was entered. A name of spaces is not empty and stays.
void LoadMeasurementResults::OnNameKillFocus()
{
    if (name_edit.GetWindowTextW().empty())
        name_edit.SetWindowTextW(cue_text);
}
