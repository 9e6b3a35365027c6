// The Cycle page's validation and jump options: four sections of rows, one row per condition,
// each with an action and, by the action, a jump target list or a manual entry button.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/jump_targets.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"


#include <cstdint>

namespace {

// Fixed description of one validation row. Its position in the table is the row index used by the
// sections, while condition is the number under which the model keeps the row's data. The two
// differ: row 5 holds condition 6 and row 7 holds condition 5.
struct row_spec {
    int condition;
    const wchar_t* label_key;
    const wchar_t* manual_entry_title;
    int label_id, action_id, target_id, comment_id, button_id;
};

// In page order: validation, detection, tool breakage, goto option.
constexpr row_spec row_specs[8] = {
    {0, L"Scrap", L"Scrap Manual Entry", 8000, 8002, 8001, 8003, 8012},
    {1, L"Remachining", L"Re-machining Manual Entry", 8000, 8006, 8005, 8007, 8013},
    {2, L"Within tolerance", L"Within Tolerance Manual Entry", 8000, 8010, 8009, 8011, 8014},
    {3, L"Probe Triggered", L"Probe Triggered Manual Entry", 2040, 2042, 2041, 2043, 2048},
    {4, L"Probe Not Triggered", L"Probe Not Triggered Manual Entry", 2044, 2046, 2045, 2047, 2049},
    {6, L"Tool within tolerance", L"Tool Breakage Within Tolerance Manual Entry", 2053, 2055, 2054, 2056, 2050},
    {7, L"Tool outside tolerance", L"Tool Breakage Outside Tolerance Manual Entry", 2057, 2059, 2058, 2060, 2051},
    {5, L"Options", L"Goto Option Manual Entry", 2064, 2066, 2065, 2067, 2068},
};

// One header with the run of rows beneath it, given as a start and a count into row_specs.
struct section_spec {
    int header_id;
    const wchar_t* header_key;
    int first_row, row_count;
};

// The runs cover rows 0 to 2, 3 to 4, 5 to 6 and 7 without gaps. A row inserted in row_specs
// shifts every later first_row, and the order here must match the section constants that index
// validation_sections.
constexpr section_spec section_specs[4] = {
    {1967, L"If/Then", 0, 3},
    {2038, L"If/Then", 3, 2},
    {2052, L"If/Then", 5, 2},
    {2069, L"GOTO", 7, 1},
};

// Leaves out WS_VISIBLE, so a combo first appears when its section is opened.
constexpr DWORD combo_style =
    WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;

// The value belonging to an entry is kept as its item data, not its position in the list. No
// selection gives -1.
int selected_data(const CComboBox& combo)
{
    const int selected = combo.GetCurSel();
    return selected < 0 ? -1 : static_cast<int>(combo.GetItemData(selected));
}

}  // namespace

// Copies the two constant tables into the page's rows and sections by index. It has to run before
// create_validation_sections, which takes the ids, label keys and row runs from there.
void CycleParameterTabDialog::init_validation_table()
{
    for (std::size_t i = 0; i < validation_rows.size(); ++i) {
        const row_spec& spec = row_specs[i];
        ValidationRow& row = validation_rows[i];
        row.condition = spec.condition;
        row.label_key = spec.label_key;
        row.manual_entry_title = spec.manual_entry_title;
        row.label_id = spec.label_id;
        row.action_id = spec.action_id;
        row.target_id = spec.target_id;
        row.comment_id = spec.comment_id;
        row.button_id = spec.button_id;
    }
    for (std::size_t i = 0; i < validation_sections.size(); ++i) {
        const section_spec& spec = section_specs[i];
        ValidationSection& section = validation_sections[i];
        section.header_id = spec.header_id;
        section.header_key = spec.header_key;
        section.first_row = spec.first_row;
        section.row_count = spec.row_count;
    }
}

// Creates the windows without a size; UpdateLayout places them later. Headers start visible and
// Rebuild hides those the cycle does not offer, whereas the rows start hidden until their section
// is opened.
void CycleParameterTabDialog::create_validation_sections()
{
    for (int s = 0; s < static_cast<int>(validation_sections.size()); ++s) {
        ValidationSection& section = validation_sections[static_cast<std::size_t>(s)];
        section.header.Create(probing::translate(section.header_key).c_str(),
                              WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_VCENTER, toolkit::no_rect, this,
                              static_cast<UINT>(section.header_id));
        for (int r = section.first_row; r < section.first_row + section.row_count; ++r) {
            ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            row.label.Create(probing::translate(row.label_key).c_str(), WS_CHILD | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE,
                             toolkit::no_rect, this, static_cast<UINT>(row.label_id));
            toolkit::give_shared_font(row.label);
            // The combos' change notices carry their own ids, which the page's value handler
            // passes over.
            row.action.tag = row.action_id;
            row.action.Create(combo_style, toolkit::no_rect, this, static_cast<UINT>(row.action_id));
            toolkit::give_shared_font(row.action);
            row.target.tag = row.target_id;
            row.target.Create(combo_style | WS_DISABLED, toolkit::no_rect, this, static_cast<UINT>(row.target_id));
            toolkit::give_shared_font(row.target);
            row.comment.tag = row.comment_id;
            row.comment.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, toolkit::no_rect,
                               this, static_cast<UINT>(row.comment_id));
            toolkit::give_shared_font(row.comment);
        }
        // The goto option's comment is left out here; ShowValidationSelections fills it together
        // with the others on a Refresh.
        if (s == section_goto_option || !operation)
            continue;
        for (int r = section.first_row; r < section.first_row + section.row_count; ++r) {
            ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            row.comment.SetWindowTextW(stored_comment(row.condition).c_str());
        }
    }
}

void CycleParameterTabDialog::FillActionLists()
{
    for (ValidationRow& row : validation_rows)
        fill_validation_actions(row.action);
}

// Finds the stored jump target for a condition. Scrap and remachining (0 and 1) and the goto
// option (5) are asked of the operation, the others of the current cycle's blocks. Without a cycle
// the answer is -1 for every condition, including those the operation answers. The default branch
// serves the tool breakage conditions, 6 and 7.
int CycleParameterTabDialog::stored_goto_id(int condition) const
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle)
        return -1;
    switch (condition) {
    case 0:
    case 1: return operation->get_validation_goto_id(condition);
    case 2: return cycle->validation.goto_id(2);
    case 3:
    case 4: return cycle->detection_validation.goto_id(condition);
    case 5: return operation->get_goto_option_goto_id();
    default: return cycle->tool_breakage_validation.goto_id(condition);
    }
}

// Here conditions 0 to 2 go the same way through the operation, unlike in stored_goto_id, where 2
// is read from the cycle. Without an operation the text is empty.
std::wstring CycleParameterTabDialog::stored_comment(int condition) const
{
    if (!operation)
        return {};
    switch (condition) {
    case 0:
    case 1:
    case 2: return operation->get_validation_comment(condition);
    case 3:
    case 4: return operation->get_detection_validation_comment(condition);
    case 5: return operation->get_goto_option_comment();
    default: return operation->get_tool_breakage_validation_comment(condition);
    }
}

// Counterpart of stored_comment with the same split by condition. The two must stay in step, or a
// text would be written to one place and read from another.
void CycleParameterTabDialog::store_comment(int condition, const std::wstring& text)
{
    if (!operation)
        return;
    switch (condition) {
    case 0:
    case 1:
    case 2: operation->set_validation_comment(condition, text); break;
    case 3:
    case 4: operation->set_detection_validation_comment(condition, text); break;
    case 5: operation->set_goto_option_comment(text); break;
    default: operation->set_tool_breakage_validation_comment(condition, text); break;
    }
}

// Refills the targets from the action now shown in the combo and the target id stored in the
// model, so the action combos must be set before the call.
void CycleParameterTabDialog::fill_section_targets(int section)
{
    const ValidationSection& part = validation_sections[static_cast<std::size_t>(section)];
    for (int r = part.first_row; r < part.first_row + part.row_count; ++r) {
        ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
        fill_jump_targets(row.action, row.target, row.add_button, stored_goto_id(row.condition));
    }
}

// Serves both a click on a header and Refresh. The check mark is written to the model, the
// section's rows are shown or hidden to match, and the page is laid out again. It does not store
// actions or targets, so Refresh can call it without being called back.
void CycleParameterTabDialog::on_section_header(int section)
{
    ValidationSection& part = validation_sections[static_cast<std::size_t>(section)];
    const bool checked = part.header.GetCheck() == BST_CHECKED;
    if (operation) {
        if (section == section_validation) {
            operation->set_validation_expanded(checked);
        } else if (const auto cycle = operation->current_cycle()) {
            using flag_hook = void (probing::probe_cycle::*)(bool);
            // Member pointers pair the flag with its hook, so the compare, set and notify step
            // below exists once. They start out for the goto option and are replaced for detection
            // and tool breakage.
            bool probing::probe_cycle::*flag = &probing::probe_cycle::goto_option_expanded;
            flag_hook hook = &probing::probe_cycle::on_goto_option_expanded;
            if (section == section_detection) {
                flag = &probing::probe_cycle::detection_expanded;
                hook = &probing::probe_cycle::on_detection_validation_expanded;
            } else if (section == section_tool_breakage) {
                flag = &probing::probe_cycle::tool_breakage_expanded;
                hook = &probing::probe_cycle::on_tool_breakage_validation_expanded;
            }
            // The hook runs only when the flag changes. When Refresh calls in, the mark was just
            // set from this flag, so nothing is announced.
            if ((*cycle).*flag != checked) {
                (*cycle).*flag = checked;
                ((*cycle).*hook)(checked);
            }
        }
        operation->modified = true;
    }
    if (checked) {
        for (int r = part.first_row; r < part.first_row + part.row_count; ++r) {
            ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            // Opening shows just the label and the action here; target list and entry button are
            // left to fill_section_targets, since they depend on the action. Closing hides all
            // four.
            row.label.ShowWindow(SW_SHOW);
            row.action.ShowWindow(SW_SHOW);
        }
        fill_section_targets(section);
    } else {
        for (int r = part.first_row; r < part.first_row + part.row_count; ++r) {
            ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            for (CWnd* window : {static_cast<CWnd*>(&row.label), static_cast<CWnd*>(&row.action),
                                 static_cast<CWnd*>(&row.target), static_cast<CWnd*>(&row.add_button)})
                window->ShowWindow(SW_HIDE);
        }
    }
    // An open manual entry window is put away whenever a section is opened or closed, since the
    // rows beneath the header appear, vanish or move.
    if (manual_entry->m_hWnd)
        manual_entry->ShowWindow(SW_HIDE);
    UpdateLayout();
    QueryParent(toolkit::code_extent_changed);
}

void CycleParameterTabDialog::OnValidationHeader() { on_section_header(section_validation); }
void CycleParameterTabDialog::OnDetectionHeader() { on_section_header(section_detection); }
void CycleParameterTabDialog::OnToolBreakageHeader() { on_section_header(section_tool_breakage); }
void CycleParameterTabDialog::OnGotoOptionHeader() { on_section_header(section_goto_option); }

// The targets are refilled before storing, because the store reads the selected target from the
// combo. In the reverse order the new action would be saved with a target chosen from the previous
// action's list.
void CycleParameterTabDialog::on_action_changed(int section)
{
    fill_section_targets(section);
    store_section(section);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CycleParameterTabDialog::OnValidationActionChanged() { on_action_changed(section_validation); }
void CycleParameterTabDialog::OnDetectionActionChanged() { on_action_changed(section_detection); }
void CycleParameterTabDialog::OnToolBreakageActionChanged() { on_action_changed(section_tool_breakage); }
void CycleParameterTabDialog::OnGotoOptionActionChanged() { on_action_changed(section_goto_option); }
// A new target leaves the action and the contents of the list as they are, so the section is
// stored without refilling.
void CycleParameterTabDialog::OnValidationTargetChanged() { StoreValidation(); }
void CycleParameterTabDialog::OnDetectionTargetChanged() { StoreDetectionValidation(); }
void CycleParameterTabDialog::OnToolBreakageTargetChanged() { StoreToolBreakageValidation(); }
void CycleParameterTabDialog::OnGotoOptionTargetChanged() { StoreGotoOption(); }

void CycleParameterTabDialog::store_section(int section)
{
    switch (section) {
    case section_validation: StoreValidation(); break;
    case section_detection: StoreDetectionValidation(); break;
    case section_tool_breakage: StoreToolBreakageValidation(); break;
    default: StoreGotoOption(); break;
    }
}

// Searches the rows because condition numbers do not follow page order: condition 5 is found at
// row 7, which belongs to section 3, and condition 6 at row 5 in section 2. An unknown condition
// gives -1, which must not be used as an index.
int CycleParameterTabDialog::section_of_condition(int condition) const
{
    for (int s = 0; s < static_cast<int>(validation_sections.size()); ++s) {
        const ValidationSection& part = validation_sections[static_cast<std::size_t>(s)];
        for (int r = part.first_row; r < part.first_row + part.row_count; ++r)
            if (validation_rows[static_cast<std::size_t>(r)].condition == condition)
                return s;
    }
    return -1;
}

// Stores the first section through the operation, while the other three sections go through
// store_block to the current cycle.
void CycleParameterTabDialog::StoreValidation()
{
    if (operation) {
        const ValidationSection& part = validation_sections[section_validation];
        for (int r = part.first_row; r < part.first_row + part.row_count; ++r) {
            const ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            operation->set_validation_goto_id(row.condition, selected_data(row.target));
        }
        for (int r = part.first_row; r < part.first_row + part.row_count; ++r) {
            const ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            // The position in the action list is itself the stored value, and
            // ShowValidationSelections selects by the same number. Reordering the entries of the
            // list would change the meaning of stored actions.
            operation->set_validation_action(row.condition, row.action.GetCurSel());
        }
    }
    // Comes last because it sets the combos from the model; run earlier, it would overwrite the
    // choices still to be read.
    Refresh();
}

// Shared store for detection, tool breakage and goto option; any section other than the first two
// is treated as the goto option, so the validation section must not be passed in. Without a
// current cycle nothing is stored and the page is just refreshed.
void CycleParameterTabDialog::store_block(int section)
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (cycle) {
        probing::cycle::validation_block& block = section == section_detection ? cycle->detection_validation
                                                  : section == section_tool_breakage ? cycle->tool_breakage_validation
                                                                                     : cycle->goto_option;
        const ValidationSection& part = validation_sections[static_cast<std::size_t>(section)];
        for (int r = part.first_row; r < part.first_row + part.row_count; ++r) {
            const ValidationRow& row = validation_rows[static_cast<std::size_t>(r)];
            const int action = row.action.GetCurSel();
            // Entries are indexed by condition, not by row. The first tool breakage row is row 5
            // but writes entries[6].
            block.entries[static_cast<std::size_t>(row.condition)].action = action;
            // The hook is called when the entry already has its new action but still has its
            // previous goto_id, which is written after it.
            if (section == section_detection)
                cycle->on_detection_validation_changed(row.condition, action);
            else if (section == section_tool_breakage)
                cycle->on_tool_breakage_validation_changed(row.condition, action);
            else
                cycle->on_goto_option_changed(row.condition, action);
            operation->modified = true;
            block.entries[static_cast<std::size_t>(row.condition)].goto_id = selected_data(row.target);
            operation->modified = true;
        }
    }
    Refresh();
}

void CycleParameterTabDialog::StoreDetectionValidation() { store_block(section_detection); }
void CycleParameterTabDialog::StoreToolBreakageValidation() { store_block(section_tool_breakage); }
void CycleParameterTabDialog::StoreGotoOption() { store_block(section_goto_option); }

// Sets actions and comments from the model. Conditions 0 and 1 are asked of the operation; from 2
// on the action comes from the current cycle's block for that condition. Where there is no
// operation or cycle to ask, the first action is selected.
void CycleParameterTabDialog::ShowValidationSelections()
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    for (ValidationRow& row : validation_rows) {
        int action = 0;
        if (row.condition <= 1)
            action = operation ? operation->get_validation_action(row.condition) : 0;
        else if (cycle) {
            // The order of the tests matters: 2 is taken out first, so that <= 4 means just 3 and
            // 4, and after 5 only 6 and 7 remain for tool breakage.
            const probing::cycle::validation_block& block = row.condition == 2 ? cycle->validation
                                                            : row.condition <= 4 ? cycle->detection_validation
                                                            : row.condition == 5 ? cycle->goto_option
                                                                                 : cycle->tool_breakage_validation;
            action = block.entries[static_cast<std::size_t>(row.condition)].action;
        }
        // SetCurSel does not send a selection change notice, so showing the stored action does not
        // trigger another store.
        row.action.SetCurSel(action);
        row.comment.SetWindowTextW(stored_comment(row.condition).c_str());
    }
}
