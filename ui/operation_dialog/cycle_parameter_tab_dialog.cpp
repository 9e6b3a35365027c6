/*
 * Builds the window of the Cycle page, ties its controls' notices to the handlers and lays the
 * page out again on each size change. OnInitDialog is the main path: it creates controls without a
 * position, lets the data exchange attach those the dialog template supplies, writes defaults into
 * the current operation where it has none, then calls Rebuild. The helper dialogs get their
 * windows last. The page and its controls share numeric ids: the same number appears in the create
 * call, the data exchange and the message map, so it has to change in all of them together.
 */
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/application.h"
#include "app/dialog_metrics.h"
#include "app/translator.h"
#include "cam/axis_combinations.h"
#include "cam/operation_groups.h"
#include "operations/probing_operation.h"
#include "ui/operation_dialog/bundle_edit_dialog.h"
#include "ui/operation_dialog/cycle_preview_dialog.h"
#include "ui/operation_dialog/geometry_tree_ctrl.h"
#include "ui/operation_dialog/manual_entry_dialog.h"
#include "ui/operation_dialog/selectable_list_dialog.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/parameter_field.h"

#include <torvane/entities.h>
#include <torvane/records.h>

namespace cycle_parameter_tab_dialog_local {

// CBS_HASSTRINGS makes the owner-drawn combo keep its texts. Without it GetLBText would return
// item data, and the search for equal names in fill_setup_combos could not work.
constexpr DWORD combo_style =
    WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST;
// WS_VISIBLE is left out here, as in the combo and slider styles, because the caller decides
// whether the control starts visible.
constexpr DWORD label_style = WS_CHILD | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE;
// An automatic check box changes its own state before it sends BN_CLICKED, so a header's handler
// can read the new state straight from the button.
constexpr DWORD header_style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_VCENTER;
// LVS_SHOWSELALWAYS keeps the selected row marked while the focus is in another control of the
// page.
constexpr DWORD list_style =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
constexpr DWORD slider_style = WS_CHILD | WS_TABSTOP | TBS_NOTICKS;

int combo_height() { return DialogLayout::Scaled(20); }

void create_label(CStatic& label, const std::wstring& key, bool visible, CWnd* parent, int id)
{
    label.Create(probing::translate(key).c_str(), label_style | (visible ? WS_VISIBLE : 0), toolkit::no_rect, parent,
                 static_cast<UINT>(id));
    toolkit::give_shared_font(label);
}

// A set-up or grid combo: hidden until a pass shows it. Its tag is its own id, which no
// parameter row, comment edit or grid notice uses, so its change notice does nothing.
void create_combo(ComboBoxCtrl& combo, bool visible, CWnd* parent, int id)
{
    combo.tag = id;
    combo.Create(combo_style | (visible ? WS_VISIBLE : 0), toolkit::no_rect, parent, static_cast<UINT>(id));
    toolkit::give_shared_font(combo);
}

// The slider starts hidden and runs from `low` to 100. The range is set before the position, since
// a trackbar clamps its position to the range in force.
void create_slider(CSliderCtrl& slider, CWnd* parent, int id, int low, int position)
{
    slider.Create(slider_style, toolkit::no_rect, parent, static_cast<UINT>(id));
    slider.SetRange(low, 100);
    slider.SetPos(position);
}

}  // namespace cycle_parameter_tab_dialog_local

// CBN_SELENDOK comes only from a choice the user makes; SetCurSel in code does not raise it. Lists
// can therefore be filled and preselected without running these handlers, and code that wants a
// handler's effect calls it directly, as OnInitDialog does. The ON_CONTROL_RANGE entries each
// cover one id because that macro passes the id to the handler, which lets a single method serve
// all eight "Add" buttons.
BEGIN_MESSAGE_MAP(CycleParameterTabDialog, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &CycleParameterTabDialog::OnPageCommand)
    ON_NOTIFY(NM_CLICK, 1971, &CycleParameterTabDialog::OnGeometryTreeClick)
    ON_NOTIFY(TVN_SELCHANGED, 1971, &CycleParameterTabDialog::OnGeometryTreeSelChanged)
    ON_BN_CLICKED(1969, &CycleParameterTabDialog::OnToolListHeader)
    ON_BN_CLICKED(1656, &CycleParameterTabDialog::OnAdditionalInputsToggle)
    ON_NOTIFY(LVN_ITEMCHANGED, 1987, &CycleParameterTabDialog::OnToolListItemChanged)
    ON_BN_CLICKED(1079, &CycleParameterTabDialog::OnResultListHeader)
    ON_BN_CLICKED(2080, &CycleParameterTabDialog::OnCustomOutputHeader)
    ON_BN_CLICKED(1967, &CycleParameterTabDialog::OnValidationHeader)
    ON_BN_CLICKED(2038, &CycleParameterTabDialog::OnDetectionHeader)
    ON_BN_CLICKED(2052, &CycleParameterTabDialog::OnToolBreakageHeader)
    ON_BN_CLICKED(2069, &CycleParameterTabDialog::OnGotoOptionHeader)
    ON_CBN_SELENDOK(1513, &CycleParameterTabDialog::OnSuppressProbeChanged)
    ON_CBN_SELENDOK(1605, &CycleParameterTabDialog::OnSpindleTurretChanged)
    ON_CBN_SELENDOK(1607, &CycleParameterTabDialog::OnWorkTypeChanged)
    ON_CBN_SELENDOK(1609, &CycleParameterTabDialog::OnAxisCombinationChanged)
    ON_CBN_SELENDOK(8002, &CycleParameterTabDialog::OnValidationActionChanged)
    ON_CBN_SELENDOK(8006, &CycleParameterTabDialog::OnValidationActionChanged)
    ON_CBN_SELENDOK(8010, &CycleParameterTabDialog::OnValidationActionChanged)
    ON_CBN_SELENDOK(8001, &CycleParameterTabDialog::OnValidationTargetChanged)
    ON_CBN_SELENDOK(8005, &CycleParameterTabDialog::OnValidationTargetChanged)
    ON_CBN_SELENDOK(8009, &CycleParameterTabDialog::OnValidationTargetChanged)
    ON_CBN_SELENDOK(2042, &CycleParameterTabDialog::OnDetectionActionChanged)
    ON_CBN_SELENDOK(2046, &CycleParameterTabDialog::OnDetectionActionChanged)
    ON_CBN_SELENDOK(2041, &CycleParameterTabDialog::OnDetectionTargetChanged)
    ON_CBN_SELENDOK(2045, &CycleParameterTabDialog::OnDetectionTargetChanged)
    ON_CBN_SELENDOK(2055, &CycleParameterTabDialog::OnToolBreakageActionChanged)
    ON_CBN_SELENDOK(2059, &CycleParameterTabDialog::OnToolBreakageActionChanged)
    ON_CBN_SELENDOK(2054, &CycleParameterTabDialog::OnToolBreakageTargetChanged)
    ON_CBN_SELENDOK(2058, &CycleParameterTabDialog::OnToolBreakageTargetChanged)
    ON_CBN_SELENDOK(2066, &CycleParameterTabDialog::OnGotoOptionActionChanged)
    ON_CBN_SELENDOK(2065, &CycleParameterTabDialog::OnGotoOptionTargetChanged)
    ON_CONTROL_RANGE(BN_CLICKED, 8012, 8012, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 8013, 8013, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 8014, 8014, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 2048, 2048, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 2049, 2049, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 2050, 2050, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 2051, 2051, &CycleParameterTabDialog::OnManualEntryButton)
    ON_CONTROL_RANGE(BN_CLICKED, 2068, 2068, &CycleParameterTabDialog::OnManualEntryButton)
    ON_BN_CLICKED(3602, &CycleParameterTabDialog::OnPreview)
    ON_WM_CONTEXTMENU()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CycleParameterTabDialog::CycleParameterTabDialog()
    : TabDialog(1271, nullptr, false), tree(std::make_unique<GeometryTreeCtrl>()),
      bulk_edit(std::make_unique<BundleEditDialog>()), manual_entry(std::make_unique<ManualEntryDialog>()),
      axis_picker(std::make_unique<SelectableListDialog>()), preview(std::make_unique<CyclePreviewDialog>())
{
    // Runs before any window exists, because DoDataExchange finds each row's "Add" button by the
    // id held in validation_rows.
    init_validation_table();
    title = probing::translate(L"Cycle");
}

// Defined here and not in the header, since the unique_ptr members need the complete types of the
// tree, dialogs and rows, which the header only forward declares.
CycleParameterTabDialog::~CycleParameterTabDialog()
{
    // The rows' windows go before the page's.
    rows.clear();
}

// DDX_Control attaches an object to the template's control only if the object has no window yet.
// Those already made with Create in OnInitDialog pass through unchanged, so the exchange can run
// repeatedly.
void CycleParameterTabDialog::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1500, grid_label);
    DDX_Control(exchange, 1501, u_label);
    DDX_Control(exchange, 1502, v_label);
    DDX_ProcessEditInt(exchange, 1503, u_count_edit);
    DDX_ProcessEditInt(exchange, 1504, v_count_edit);
    DDX_Control(exchange, 1505, u_offset_slider);
    DDX_Control(exchange, 1506, u_length_slider);
    DDX_Control(exchange, 1507, v_offset_slider);
    DDX_Control(exchange, 1508, v_length_slider);
    DDX_Control(exchange, 1509, measuring_axis_label);
    DDX_Control(exchange, 1510, measuring_axis);
    DDX_Control(exchange, 1969, tool_header);
    DDX_Control(exchange, 1987, tool_list);
    DDX_Control(exchange, 1079, result_header);
    DDX_Control(exchange, 1078, result_list);
    DDX_Control(exchange, 2080, custom_output_header);
    DDX_Control(exchange, 2081, custom_output_list);
    DDX_Control(exchange, 1967, validation_sections[section_validation].header);
    DDX_Control(exchange, 2038, validation_sections[section_detection].header);
    DDX_Control(exchange, 2069, validation_sections[section_goto_option].header);
    // The rows' button ids come from the table, so a row added there needs a button with that id
    // in the template.
    for (ValidationRow& row : validation_rows)
        DDX_Control(exchange, row.button_id, row.add_button);
    DDX_Control(exchange, 3602, preview_button);
    for (const auto& row : rows)
        row->DoDataExchange(exchange);
}

// The order matters: the controls come first, then the exchange, then the defaults, then Rebuild,
// which relies on all of them. The helper dialogs follow once the page itself is complete.
BOOL CycleParameterTabDialog::OnInitDialog()
{
    ProbingApplication* app = probing_app();
    // Stays empty when there is no application object or no current operation; the defaults
    // further down are then skipped.
    operation = app ? app->current_probing_operation() : nullptr;

    tree_hint.Create(probing::translate(L"GeometryTreeRightClick").c_str(), cycle_parameter_tab_dialog_local::label_style | WS_VISIBLE, toolkit::no_rect,
                     this, 8000);
    toolkit::give_shared_font(tree_hint);
    tree->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP | TVS_FULLROWSELECT |
                     TVS_NOTOOLTIPS | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
                 toolkit::no_rect, this, GeometryTreeCtrl::control_id);
    toolkit::give_shared_font(*tree);

    cycle_parameter_tab_dialog_local::create_label(grid_label, L"U/V Grid", false, this, 1500);
    cycle_parameter_tab_dialog_local::create_label(u_label, L"U Length/Offset", false, this, 1501);
    cycle_parameter_tab_dialog_local::create_label(v_label, L"V Length/Offset", false, this, 1502);
    cycle_parameter_tab_dialog_local::create_label(measuring_axis_label, L"Measuring axis", false, this, 1509);
    cycle_parameter_tab_dialog_local::create_label(suppress_probe_label, L"Suppress Probe", true, this, 1514);
    cycle_parameter_tab_dialog_local::create_label(spindle_turret_label, L"Axis Combination", true, this, 1606);
    cycle_parameter_tab_dialog_local::create_label(work_type_label, L"Work type", true, this, 1608);
    cycle_parameter_tab_dialog_local::create_label(axis_combination_label, L"Axis Combination", true, this, 1610);

    // The pairs hold pointers because window objects cannot be copied; each edit is set up in
    // place. Both counts have a lower bound of 1.
    for (auto [edit, id] : {std::pair{&u_count_edit, 1503}, std::pair{&v_count_edit, 1504}}) {
        edit->tag = -1;
        edit->Create(WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, toolkit::no_rect, this, static_cast<UINT>(id));
        edit->Init(10, 1, 2147483647);
    }
    // Offsets may go down to 0, but the lengths below start at 1, so a length slider cannot reach
    // zero.
    cycle_parameter_tab_dialog_local::create_slider(u_offset_slider, this, 1505, 0, 50);
    cycle_parameter_tab_dialog_local::create_slider(v_offset_slider, this, 1507, 0, 50);
    cycle_parameter_tab_dialog_local::create_slider(u_length_slider, this, 1506, 1, 90);
    cycle_parameter_tab_dialog_local::create_slider(v_length_slider, this, 1508, 1, 90);

    fill_setup_combos();

    tool_header.Create(probing::translate(L"SelectTool").c_str(), cycle_parameter_tab_dialog_local::header_style, toolkit::no_rect, this, 1969);
    tool_list.Create(cycle_parameter_tab_dialog_local::list_style, toolkit::no_rect, this, 1987);
    result_header.Create(probing::translate(L"MeasurementResult").c_str(), cycle_parameter_tab_dialog_local::header_style, toolkit::no_rect, this, 1079);
    result_list.Create(cycle_parameter_tab_dialog_local::list_style, toolkit::no_rect, this, 1078);
    custom_output_header.Create(probing::translate(L"Custom Output").c_str(), cycle_parameter_tab_dialog_local::header_style, toolkit::no_rect, this,
                                2080);
    custom_output_list.Create(cycle_parameter_tab_dialog_local::list_style, toolkit::no_rect, this, 2081);

    create_validation_sections();
    FillActionLists();

    for (auto [line, id] : {std::pair{&parameter_separator, 1966}, std::pair{&additional_top_separator, 1654},
                            std::pair{&additional_bottom_separator, 1655}})
        line->Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, toolkit::no_rect, this, static_cast<UINT>(id));
    CustomIconMessageButton::CreateIconButton(additional_toggle, 1657, false, this, 1656);
    cycle_parameter_tab_dialog_local::create_label(additional_label, L"Additional Inputs", true, this, 1653);

    // The controls created above must exist by now, as the base class may already exchange data
    // with them.
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);

    // The preview button has no Create call in this method. It gets its window from the exchange
    // just above, so its text can be set only after that.
    preview_button.SetWindowTextW(probing::translate(L"Preview").c_str());
    for (ValidationRow& row : validation_rows)
        row.add_button.SetWindowTextW(probing::translate(L"Add").c_str());

    InitAdditionalInputsTooltip();
    tree->UpdateItems();
    HighlightCurrentGeometry();

    // SetCheck sends no BN_CLICKED, so the header handlers do not run here; Rebuild finds the
    // three lists' headers already checked.
    for (CButton* header : {&tool_header, &result_header, &custom_output_header})
        header->SetCheck(BST_CHECKED);
    tool_list.InitList();

    // In the record's type the leading :: selects the host's global struct, because the plain name
    // means this page's member.
    if (operation) {
        // Only a new operation takes the spindle default: a saved one keeps its own pair.
        const ::operation* record = probing::cam::FindHostOperation(operation->id);
        // All three conditions are needed: a spindle still at 0, a host record that was found, and
        // its new mark at 1. A saved operation with spindle 0 and mark 0 is left as it is.
        if (operation->mill_turn.active_spindle == 0 && record != nullptr && record->new_mark == 1)
            OnSpindleTurretChanged();
        // Choosing by default makes sense only with more than one entry. On a lathe or mill-turn
        // set-up the list was never filled, so the operation keeps 0.
        if (operation->mill_turn.axis_combo == 0 && axis_combination.GetItemCount() > 1)
            OnAxisCombinationChanged();
    }

    // Follows the defaults so that the page shows what they stored. The exchange after it is a
    // second one because the parameter rows take part in DoDataExchange and exist only once
    // Rebuild has made them.
    Rebuild();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);

    create_modeless_dialogs();
    pick_in_progress = false;
    // TRUE leaves it to the dialog manager to set the first focus.
    return TRUE;
}

// Fills the set-up combos according to the machine kind. Without an application object both flags
// are false, so the axis combinations are listed and the work types are not.
void CycleParameterTabDialog::fill_setup_combos()
{
    const ProbingApplication* app = probing_app();
    const bool mill_turn = app && app->mill_turn;
    const bool lathe = app && app->settings.is_lathe_sub_control();

    cycle_parameter_tab_dialog_local::create_combo(measuring_axis, false, this, 1510);
    for (const wchar_t* axis : {L"X", L"Y", L"Z"})
        measuring_axis.AddString(axis);
    // Index 2 is Z, the last of the three.
    measuring_axis.SetCurSel(2);

    cycle_parameter_tab_dialog_local::create_combo(suppress_probe, true, this, 1513);
    suppress_probe.AddString(probing::translate(L"Yes"));
    suppress_probe.AddString(probing::translate(L"No"));
    // Index 1 is "No", so the probe is not suppressed until the user says so.
    suppress_probe.SetCurSel(1);

    cycle_parameter_tab_dialog_local::create_combo(spindle_turret, true, this, 1605);
    int value = 0;
    // The values count up with the list, 0 for "Left / Upper" to 3 for "Right / Lower". Reordering
    // the keys would change the value stored behind each text.
    for (const wchar_t* key : {L"Left / Upper", L"Right / Upper", L"Left / Lower", L"Right / Lower"})
        spindle_turret.AddItem(probing::translate(key), utility::variant(value++));
    spindle_turret.SetCurSel(0);

    cycle_parameter_tab_dialog_local::create_combo(axis_combination, true, this, 1609);
    if (!lathe && !mill_turn) {
        // Texts and their values are kept side by side by index, so both are emptied together.
        axis_combination.ResetContent();
        axis_combination.item_values.clear();
        // Walks the host's linked entity list to its null end; an empty list adds nothing.
        for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
            // Entities of other kinds share this list and are passed over.
            if (entry->e.h.association != host::association_axis_combination)
                continue;
            const std::wstring name = probing::cam::axis_combination_name(entry->e);
            const utility::variant id(static_cast<int>(entry->e.h.id));
            // Searches backwards for an entry of the same name and ends at -1 if there is none,
            // which is also where an empty list starts.
            int listed = axis_combination.GetCount() - 1;
            for (std::wstring text; listed >= 0; --listed) {
                axis_combination.GetLBText(listed, text);
                if (text == name)
                    break;
            }
            // Each name is listed once and the last entity wins: if two entities named "A" have
            // ids 12 and 15, the combo shows one "A" with the value 15.
            if (listed >= 0)
                axis_combination.SetItemValue(listed, id);
            else
                axis_combination.AddItem(name, id);
        }
        // If no axis combination was found the list is empty, and this call simply selects
        // nothing.
        axis_combination.SetCurSel(0);
    }

    cycle_parameter_tab_dialog_local::create_combo(work_type, true, this, 1607);
    // Other machines get an empty work type list, which the sizing loop at the end skips.
    if (mill_turn) {
        for (auto [text, type] : {std::pair{L"CAXIS FACE", 1}, std::pair{L"YAXIS FACE", 3},
                                  std::pair{L"YAXIS CROSS", 4}, std::pair{L"PLANE ROTATION", 5}})
            work_type.AddItem(text, utility::variant(type));
        // This is an index, not a work type: index 3 is "PLANE ROTATION" with the value 5, while
        // the value 3 belongs to "YAXIS FACE" at index 1.
        work_type.SetCurSel(3);
    }

    for (ComboBoxCtrl* combo : {&measuring_axis, &suppress_probe, &spindle_turret, &axis_combination, &work_type})
        if (combo->GetCount() > 0)
            FitComboBoxDropDown(*combo, cycle_parameter_tab_dialog_local::combo_height());
}

// Gives the four helper dialogs, constructed with the page, their windows. They are then hidden
// until a command shows them, and are reused rather than created again.
void CycleParameterTabDialog::create_modeless_dialogs()
{
    bulk_edit->Create(BundleEditDialog::IDD, this);
    manual_entry->Create(ManualEntryDialog::IDD, this);
    axis_picker->Create(SelectableListDialog::template_id, this);
    preview->Create(CyclePreviewDialog::IDD, this);
    // The list type is spelled out because the four pointers have different classes and no common
    // type could be deduced. The raw pointers are only borrowed; the unique_ptr members keep
    // ownership.
    for (CWnd* dialog : std::initializer_list<CWnd*>{bulk_edit.get(), manual_entry.get(), axis_picker.get(),
                                                     preview.get()}) {
        dialog->SetOwner(this);
        dialog->ShowWindow(SW_HIDE);
    }
}

// WM_SIZE can arrive while the window is still being created, before OnInitDialog has run, so
// UpdateLayout may be called when the page's controls have no windows yet.
void CycleParameterTabDialog::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    UpdateLayout();
}
