/*
 * Lets the user try the edited cycle on an operation: the controls' values are written to it and
 * the NC output is brought up to date from it. OnInitDialog creates most controls in code before
 * the base class initialises, then leaves the operation null until the page is shown, so handlers
 * test it before use. Edits and check clicks arrive as page commands whose value identifies the
 * control; a change that is accepted goes into the operation first, then the rows are refreshed
 * from it, then the output is updated. Opening or closing a section ends in a new layout and a
 * notice to the parent about the extent.
 */
#include "ui/cycle_editor/cycle_preview_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/jump_targets.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/operation_dialog/mill_turn_choices.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/typed_word.h"

#include <json/value.h>

namespace {

constexpr DWORD preview_combo_style =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
constexpr DWORD preview_label_style = WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE;
constexpr DWORD preview_check_style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_VCENTER;
constexpr DWORD preview_list_style =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;

struct preview_row_ids {
    const wchar_t* label_key;
    int action_id, target_id, comment_id, button_id;
};
// The position in this table is also the index of the row in validation_rows and the index handed
// to set_validation_comment, so the order matters. The ids must match those written out in the
// message map.
constexpr preview_row_ids preview_rows[3] = {
    {L"Scrap", 8002, 8001, 8003, 8012},
    {L"Remachining", 8006, 8005, 8007, 8013},
    {L"Within tolerance", 8010, 8009, 8011, 8014},
};

// Created with an empty rectangle; the label gets its place only when the page is laid out.
void create_preview_label(CStatic& label, const wchar_t* key, DWORD style, CWnd* parent, int id)
{
    label.Create(probing::translate(key).c_str(), style, toolkit::no_rect, parent, static_cast<UINT>(id));
    toolkit::give_shared_font(label);
}

// A combo of the page: its notices carry the tag -1, which the committed-edit steps ignore.
void create_preview_combo(ComboBoxCtrl& combo, DWORD style, CWnd* parent, int id)
{
    combo.Create(style, toolkit::no_rect, parent, static_cast<UINT>(id));
    toolkit::give_shared_font(combo);
}

void create_preview_check(CButton& check, const wchar_t* key, CWnd* parent, int id)
{
    check.Create(probing::translate(key).c_str(), preview_check_style, toolkit::no_rect, parent,
                 static_cast<UINT>(id));
    toolkit::give_shared_font(check);
}

}  // namespace

// CBN_SELENDOK is sent when the user accepts a choice, not when code calls SetCurSel, so filling
// the combos does not run these handlers. The action and target combos of the three validation
// rows share one handler each, while every manual entry button has its own.
BEGIN_MESSAGE_MAP(CyclePreviewTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &CyclePreviewTab::OnPageCommand)
    ON_BN_CLICKED(1969, &CyclePreviewTab::OnSelectToolClicked)
    ON_BN_CLICKED(3539, &CyclePreviewTab::UpdateNcOutput)
    ON_BN_CLICKED(1656, &CyclePreviewTab::OnAdditionalInputsClicked)
    ON_NOTIFY(LVN_ITEMCHANGED, 1987, &CyclePreviewTab::OnToolListItemChanged)
    ON_BN_CLICKED(1079, &CyclePreviewTab::OnMeasurementResultClicked)
    ON_BN_CLICKED(1967, &CyclePreviewTab::OnIfThenClicked)
    ON_CBN_SELENDOK(1513, &CyclePreviewTab::OnSuppressProbeChanged)
    ON_CBN_SELENDOK(1605, &CyclePreviewTab::OnAxisCombinationChanged)
    ON_CBN_SELENDOK(8002, &CyclePreviewTab::OnValidationActionChanged)
    ON_CBN_SELENDOK(8006, &CyclePreviewTab::OnValidationActionChanged)
    ON_CBN_SELENDOK(8010, &CyclePreviewTab::OnValidationActionChanged)
    ON_CBN_SELENDOK(8001, &CyclePreviewTab::OnValidationTargetChanged)
    ON_CBN_SELENDOK(8005, &CyclePreviewTab::OnValidationTargetChanged)
    ON_CBN_SELENDOK(8009, &CyclePreviewTab::OnValidationTargetChanged)
    ON_BN_CLICKED(8012, &CyclePreviewTab::OnScrapManualEntry)
    ON_BN_CLICKED(8013, &CyclePreviewTab::OnRemachiningManualEntry)
    ON_BN_CLICKED(8014, &CyclePreviewTab::OnWithinTolManualEntry)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CyclePreviewTab::CyclePreviewTab()
    : TabDialog(template_id, nullptr, true), manual_entry(std::make_unique<ManualEntryDialog>())
{
    title = probing::translate(L"Preview");
    // The ids are set here because both the creation of the controls and the data exchange rely on
    // them.
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        ValidationRow& row = validation_rows[i];
        row.action_id = preview_rows[i].action_id;
        row.target_id = preview_rows[i].target_id;
        row.comment_id = preview_rows[i].comment_id;
        row.button_id = preview_rows[i].button_id;
    }
}

CyclePreviewTab::~CyclePreviewTab()
{
    // The rows' windows go before the page's.
    rows.clear();
}

void CyclePreviewTab::DoDataExchange(CDataExchange* exchange)
{
    // DDX_Control leaves a control alone that already has a window, so the ones created in
    // OnInitDialog are not attached a second time. The add buttons are not created there and are
    // taken from the dialog template.
    TabDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1969, tool_header);
    DDX_Control(exchange, 1987, tool_list);
    DDX_Control(exchange, 1079, result_header);
    DDX_Control(exchange, 1078, result_list);
    DDX_Control(exchange, 1967, if_then);
    for (ValidationRow& row : validation_rows)
        DDX_Control(exchange, row.button_id, row.add_button);
    for (const auto& row : rows)
        row->DoDataExchange(exchange);
}

BOOL CyclePreviewTab::OnInitDialog()
{
    // No operation until a page-show made one: the current operation is the user's.
    operation = nullptr;

    CreatePushButton(update_button, L"Update", this, update_id);
    update_button.ShowWindow(SW_HIDE);
    output_header.CreateControl(L"Nc Code Output", this);
    output_box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                      toolkit::no_rect, this, static_cast<UINT>(toolkit::control_id(-1)));
    // The id is read back from the window, and on_committed_edit compares against it so that an
    // edit in the output box is not taken for a parameter row.
    output_box.tag = output_box.GetDlgCtrlID();
    toolkit::give_shared_font(output_box);
    parameter_header.CreateControl(L"Cycle Parameter Preview", this);

    const int item_height = DialogLayout::Scaled(20);
    create_preview_label(suppress_probe_label, L"Suppress Probe", preview_label_style, this, 1514);
    create_preview_combo(suppress_probe, preview_combo_style, this, 1513);
    // The order is part of the meaning: the selected index goes to store_suppress_probe as it is,
    // 0 for Yes and 1 for No. The same holds for the four axis combinations below and
    // store_spindle_turret.
    suppress_probe.AddString(probing::translate(L"Yes"));
    suppress_probe.AddString(probing::translate(L"No"));
    suppress_probe.SetCurSel(1);
    FitComboBoxDropDown(suppress_probe, item_height);
    create_preview_label(axis_combination_label, L"Axis Combination", preview_label_style, this, 1606);
    create_preview_combo(axis_combination, preview_combo_style, this, 1605);
    for (const wchar_t* key : {L"Left/Upper", L"Right/Upper", L"Left/Lower", L"Right/Lower"})
        axis_combination.AddString(probing::translate(key));
    axis_combination.SetCurSel(0);
    FitComboBoxDropDown(axis_combination, item_height);

    create_preview_check(tool_header, L"SelectTool", this, 1969);
    tool_list.Create(preview_list_style, toolkit::no_rect, this, 1987);
    create_preview_check(result_header, L"MeasurementResult", this, 1079);
    result_list.Create(preview_list_style, toolkit::no_rect, this, 1078);
    create_preview_check(if_then, L"If/Then", this, 1967);
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        ValidationRow& row = validation_rows[i];
        // The validation rows start hidden, so WS_VISIBLE is left out or masked away here; the
        // target combo also starts disabled.
        create_preview_label(row.label, preview_rows[i].label_key, WS_CHILD | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, this,
                             8000);
        create_preview_combo(row.action, preview_combo_style & ~WS_VISIBLE, this, row.action_id);
        create_preview_combo(row.target, (preview_combo_style & ~WS_VISIBLE) | WS_DISABLED, this, row.target_id);
        // The tag equals the control id (8003, 8007 or 8011), by which on_committed_edit
        // recognises a comment box.
        row.comment.tag = row.comment_id;
        row.comment.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, toolkit::no_rect, this,
                           static_cast<UINT>(row.comment_id));
        toolkit::give_shared_font(row.comment);
        fill_validation_actions(row.action);
    }

    for (auto [line, id] : {std::pair{&parameter_separator, 1966}, std::pair{&additional_top_separator, 1654},
                            std::pair{&additional_bottom_separator, 1655}})
        line->Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, toolkit::no_rect, this, static_cast<UINT>(id));
    CustomIconMessageButton::CreateIconButton(additional_toggle, 1657, false, this, 1656);
    create_preview_label(additional_label, L"Additional Inputs", preview_label_style, this, 1653);

    // Comes after the creation above, so that the data exchange finds those controls with windows
    // and attaches only the add buttons.
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    // Hidden until ManualEntry is chosen; left enabled, else nothing could press it.
    for (ValidationRow& row : validation_rows)
        row.add_button.ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOW);
    SetAdditionalInputsTooltip();

    // SetCheck sends no click notice, so neither the section handlers nor the operation hear of
    // these initial states.
    tool_header.SetCheck(BST_CHECKED);
    tool_list.InitList();
    result_header.SetCheck(BST_CHECKED);
    ShowWindow(SW_SHOW);

    // Created once and kept hidden; an accepted entry comes back as code_manual_entry_accepted.
    manual_entry->Create(ManualEntryDialog::IDD, this);
    manual_entry->SetOwner(this);
    manual_entry->ShowWindow(SW_HIDE);
    // Set last, when all the controls above have their windows.
    initialised = true;
    return TRUE;
}

void CyclePreviewTab::SetAdditionalInputsTooltip()
{
    additional_toggle.SetTooltip(make_tooltip_json(L"Show additional inputs", true, L"\n\n"));
}

// The meaning of value depends on the code: a committed edit brings a comment id, the output box's
// tag or a row index, and a check click brings a row index.
LRESULT CyclePreviewTab::OnPageCommand(WPARAM code, LPARAM value)
{
    switch (code) {
    case toolkit::code_value_changed: on_committed_edit(value); break;
    case toolkit::code_check_clicked: on_row_check(value); break;
    case toolkit::code_manual_entry_accepted: on_manual_entry_accepted(value); break;
    case toolkit::code_page_shown_other: OnPageShown(); break;
    case toolkit::code_results_changed: UpdateNcOutput(); break;
    default: break;
    }
    return 0;
}

// Stores one finished edit. With five rows, 2 means rows[2], 8007 the Remachining comment, and 7
// is dropped as out of range; negative values, such as the combos' -1, are dropped at once, as is
// everything when the data exchange fails.
void CyclePreviewTab::on_committed_edit(LPARAM value)
{
    if (!UpdateData(TRUE) || value < 0)
        return;
    // The comment ids are tested before the row range, since they lie far above any ordinary row
    // index and would be discarded there. A match ends the handling even when there is no
    // operation to store the comment in.
    for (std::size_t i = 0; i < validation_rows.size(); ++i)
        if (value == validation_rows[i].comment_id) {
            if (operation)
                operation->set_validation_comment(static_cast<int>(i), validation_rows[i].comment.GetWindowTextW());
            return;
        }
    if (value == output_box.tag || !operation || value >= static_cast<LPARAM>(rows.size()))
        return;
    ParameterField& field = *rows[static_cast<std::size_t>(value)];
    // A refused word returns before anything is stored, so the operation keeps its former value.
    if (refuses_typed_word(operation->current_cycle().get(), field))
        return;
    // Refresh and output follow only when the operation reports true. The field reference is not
    // used after the refresh, which leaves the refresh free to remake the rows.
    if (operation->set_parameter_value(field.key, field.GetValue())) {
        RefreshFromOperation();
        UpdateNcOutput();
    }
}

void CyclePreviewTab::on_row_check(LPARAM value)
{
    UpdateData(TRUE);
    if (value < 0 || value >= static_cast<LPARAM>(rows.size()))
        return;
    ParameterField& field = *rows[static_cast<std::size_t>(value)];
    const bool checked = field.on_off && field.on_off->GetCheck() == BST_CHECKED;
    // Done before the operation is tested, so the input follows its check box even while there is
    // no operation.
    if (field.input)
        field.input->EnableWindow(checked);
    // A row with a check box takes its state from the box, a row without one from whether its
    // input is enabled; a row with neither counts as disabled.
    const bool enabled = field.on_off ? checked : field.input && field.input->IsWindowEnabled();
    if (!operation)
        return;
    operation->set_parameter_enabled(field.key, enabled);
    RefreshFromOperation();
    UpdateNcOutput();
}

// The layout has to come first, so that the parent reacts to the new extent and not to the old
// one.
void CyclePreviewTab::relayout_and_notify()
{
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

// Makes the list follow its header's check box, both in visibility and in being enabled. It does
// not move anything; the callers lay the page out afterwards.
void CyclePreviewTab::set_list_section(CButton& header, CListCtrl& list)
{
    const bool checked = header.GetCheck() == BST_CHECKED;
    list.ShowWindow(checked ? SW_SHOW : SW_HIDE);
    list.EnableWindow(checked);
}

void CyclePreviewTab::OnSelectToolClicked()
{
    changed = true;
    set_list_section(tool_header, tool_list);
    // The open or closed state is kept in the operation, not only in the check box, so it belongs
    // to that operation.
    if (operation)
        operation->set_tool_list_expanded(tool_header.GetCheck() == BST_CHECKED);
    UpdateData(FALSE);
    relayout_and_notify();
}

void CyclePreviewTab::OnMeasurementResultClicked()
{
    changed = true;
    set_list_section(result_header, result_list);
    if (operation)
        operation->set_meas_result_list_expanded(result_header.GetCheck() == BST_CHECKED);
    UpdateData(FALSE);
    relayout_and_notify();
}

void CyclePreviewTab::OnAdditionalInputsClicked()
{
    // The flag is flipped before ShowAdditionalInputs runs, so that the controls are shown for the
    // new state. Without an operation there is no flag to flip.
    if (operation)
        operation->set_additional_input_expanded(!operation->is_additional_input_expanded());
    ShowAdditionalInputs();
    UpdateData(FALSE);
    relayout_and_notify();
    // Moves the focus off the toggle that was just pressed.
    if (CWnd* parent = GetParent())
        parent->SetFocus();
}

void CyclePreviewTab::OnToolListItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // The list sends this notice for every change of an item's state, so picking another tool
    // yields one for the row that loses the selection and one for the row that gains it. Only the
    // latter goes on.
    if (!(change->uNewState & LVIS_SELECTED))
        return;
    tool_list.SelectIndex(change->iItem);
    // The index is read back from the list and checked against its tools, not taken from the
    // notice.
    const int index = tool_list.selected_index;
    if (operation && index >= 0 && index < static_cast<int>(tool_list.tools.size())) {
        const probing_cam_tool& chosen = tool_list.tools[static_cast<std::size_t>(index)];
        // Choosing the tool the operation already has changes nothing. This also ends the chain if
        // the refresh selects a row and so raises the same notice again.
        if (chosen.id != operation->get_tool().id) {
            operation->set_tool(chosen);
            RefreshFromOperation();
        }
    }
    changed = true;
}

void CyclePreviewTab::OnSuppressProbeChanged()
{
    if (operation)
        store_suppress_probe(*operation, suppress_probe.GetCurSel());
    changed = true;
}

// Passes on the plain index in the order the strings were added, so Left/Upper is 0 and
// Right/Lower is 3.
void CyclePreviewTab::OnAxisCombinationChanged()
{
    if (operation)
        store_spindle_turret(*operation, axis_combination.GetCurSel());
    changed = true;
}

void CyclePreviewTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}
