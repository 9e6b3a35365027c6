/*
 * Fills three text fields from a stored result and turns them back into a JSON entry of the edited
 * cycle. Open settles num_id and new_entry, and OnOK relies on both; a num_id of -1 means that no
 * number has been drawn yet. OnOK works on a copy of the cycle and hands the result back to the
 * application in one step, after the checks have passed.
 */
#include "ui/cycle_editor/meas_result_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

BEGIN_MESSAGE_MAP(MeasResultModal, BuilderModal)
    ON_BN_CLICKED(4, &MeasResultModal::OnOK)
    ON_MESSAGE(WM_PAGE_COMMAND, &MeasResultModal::OnPageCommand)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL MeasResultModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateFrame(L"New Measurement Result");
    name_label.CreateControl(L"Name", 0, this);
    name_edit.CreateControl(this);
    id_label.CreateControl(L"Id", 0, this);
    id_edit.CreateControl(this);
    output_label.CreateControl(L"Output", 0, this);
    output_edit.CreateControl(this);
    name_edit.SetFocus();
    Layout();
    // FALSE keeps the focus set on the name field; with TRUE the dialog manager would move it to
    // its own default control.
    return FALSE;
}

void MeasResultModal::Open(const Json::Value& entry)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    new_entry = true;
    num_id = -1;
    name_edit.SetWindowTextW(stored_wide_text(entry, "name").c_str());
    id_edit.SetWindowTextW(stored_wide_text(entry, "name_id").c_str());
    output_edit.SetWindowTextW(stored_wide_text(entry, "output").c_str());
    ProbingApplication* app = probing_app();
    if (!entry.isNull()) {
        new_entry = false;
        num_id = custom::entry_num_id(entry);
        // A set item_changed marks a copy: the texts stay, but the number is drawn anew from the
        // cycle, so the copy does not carry the num_id of its source. The flag is cleared here, or
        // the next plain edit would be taken for a copy too.
        if (app && app->item_changed) {
            new_entry = true;
            num_id = custom::next_meas_result_num_id(app->edited_cycle());
            app->item_changed = false;
        }
    }
    Layout();
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

void MeasResultModal::OnOK()
{
    namespace custom = probing::cnc_definition::custom_cycles;
    ProbingApplication* app = probing_app();
    Json::Value cycle = app ? app->edited_cycle() : Json::Value();
    const std::string name = GetWindowTextUtf8(name_edit);
    const std::string name_id = GetWindowTextUtf8(id_edit);
    const std::string output = GetWindowTextUtf8(output_edit);
    std::wstring errors;
    if (name.empty())
        errors += L"Measurement Result Name missing \n";
    if (name_id.empty())
        errors += L"Measurement Result ID missing \n";
    errors += custom::placeholder_id_problem(name_id);
    if (output.empty())
        errors += L"Measurement Result Output missing \n";
    // The number has to be known before the id check below, which takes it as an argument. It
    // stays in the member when a check fails, so a second OK does not draw another one.
    if (new_entry && num_id == -1)
        num_id = custom::next_meas_result_num_id(cycle);
    std::wstring taken;
    if (!custom::check_result_name_id(name_id, num_id, cycle, taken))
        errors += taken;
    // The problems were collected first, so an empty form lists the three missing texts at once.
    // The return leaves the cycle untouched and the editor open.
    if (!errors.empty()) {
        show_error_message(probing::translate(L"Invalid input options"), errors);
        return;
    }
    Json::Value entry(Json::objectValue);
    entry["name"] = name;
    entry["name_id"] = name_id;
    entry["output"] = output;
    entry["num_id"] = num_id;
    if (app)
        app->set_edited_cycle(custom::upsert_meas_result(entry, cycle));
    Report(toolkit::code_refresh_all);
}

LRESULT MeasResultModal::OnPageCommand(WPARAM code, LPARAM control_id)
{
    if (code == toolkit::code_right_click && output_edit.tag == static_cast<int>(control_id))
        cycle_editor::insert_parameter_pick(output_edit);
    return 0;
}

void MeasResultModal::Layout()
{
    // WM_SIZE can arrive before OnInitDialog has made the fields; output_edit is the last of them,
    // so its window shows that the others exist. At a scale of 1 the rows start at 12, 52 and 92.
    if (!output_edit.m_hWnd)
        return;
    const int t40 = DialogLayout::Scaled(40);
    const int top = DialogLayout::Scaled(8) + DialogLayout::Scaled(4);
    PlaceRow(name_label, name_edit, top);
    PlaceRow(id_label, id_edit, top + t40);
    PlaceRow(output_label, output_edit, top + 2 * t40);
    PlaceButtons();
}

void MeasResultModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = DialogLayout::Scaled(300) + 2 * DialogLayout::Scaled(8);
    info->ptMinTrackSize.y = DialogLayout::Scaled(210);
}

void MeasResultModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}
