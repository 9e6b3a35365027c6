/*
 * Applies one set of parameter values, measurement results and custom outputs to the marked cycles
 * of a probing operation. OnInitDialog() creates the controls, and RefreshContents() reloads them
 * and takes snapshots of the current cycle's results and outputs. OnOK() writes to the cycles and
 * tells the owner, while OnCancel() puts the snapshots back; both only hide the window, so the
 * same dialog can be shown again after another refresh.
 */
#include "ui/operation_dialog/bundle_edit_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "probing/probe_cycle.h"
#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

namespace bundle_edit_dialog_local {

constexpr int help_topic = 4;
constexpr DWORD list_style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL |
                             LVS_SHOWSELALWAYS | LVS_ALIGNLEFT | LVS_NOSORTHEADER;
constexpr DWORD box_style = WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_VCENTER;

std::shared_ptr<probing::probe_cycle> current_cycle()
{
    // Asks the application anew on each call; null without an application, an operation or a
    // current cycle.
    const ProbingApplication* app = probing_app();
    const auto operation = app ? app->current_probing_operation() : nullptr;
    return operation ? operation->current_cycle() : nullptr;
}

// Tests the window's own style bit. IsWindowVisible would also require visible parents and so fail
// for each control while the dialog is hidden.
bool shown(const CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }

// The registry holds each result of the cycles that writes its line once and none of their
// others.
void hold_selected_results(const std::vector<std::shared_ptr<probing::probe_cycle>>& cycles)
{
    ProbingApplication* app = probing_app();
    if (!app) return;
    // The results of the given cycles go to the registry in a single call, so the list has to name
    // each cycle whose results are to be held. The cycle pointers must not be null.
    std::vector<VariableRegistry::result_ptr> results;
    for (const auto& cycle : cycles)
        results.insert(results.end(), cycle->measurement_results.begin(), cycle->measurement_results.end());
    app->variables.hold_selected(results);
}

// The target's results switched on exactly where the source's are, with the source's values.
void copy_enabled_results(const probing::probe_cycle& source, probing::probe_cycle& target)
{
    // Switching everything off first also clears results that the source lacks. If the source has
    // A on with 5 and B off, and the target has B and C on, the target ends with only A on,
    // holding 5; B and C keep their values.
    for (const auto& result : target.measurement_results) result->enabled = false;
    for (const auto& from : source.measurement_results) {
        if (!from->enabled) continue;
        if (const auto to = target.find_measurement_result(from->key)) {
            to->enabled = true;
            to->value = from->value;
        }
    }
}

}  // namespace bundle_edit_dialog_local

BundleEditDialog::BundleEditDialog() : ResizableHelpDialog(IDD, bundle_edit_dialog_local::help_topic) {}

// Update is mapped to OnOK() through its own id; the other button carries IDCANCEL, which MFC
// already routes to OnCancel().
BEGIN_MESSAGE_MAP(BundleEditDialog, ResizableHelpDialog)
    ON_BN_CLICKED(BundleEditDialog::update_id, &BundleEditDialog::OnOK)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void BundleEditDialog::DoDataExchange(CDataExchange* exchange)
{
    ResizableHelpDialog::DoDataExchange(exchange);
    DDX_Control(exchange, update_id, update_button);
    DDX_Control(exchange, IDCANCEL, cancel_button);
}

BOOL BundleEditDialog::OnInitDialog()
{
    // Runs first because its data exchange attaches the two buttons that are styled below.
    ResizableHelpDialog::OnInitDialog();
    SetWindowTextW(probing::translate(L"Bundle Edit Cycle Parameters"));
    const ProbingApplication* app = probing_app();
    operation = app ? app->current_probing_operation() : nullptr;
    for (const auto& [button, key] : {std::pair{&update_button, L"Update"}, std::pair{&cancel_button, L"Cancel"}}) {
        button->m_nFlatStyle = CMFCButton::BUTTONSTYLE_3D;
        button->SetWindowTextW(probing::translate(key));
    }
    // The controls start with an empty rectangle; UpdateLayout() gives them their places at the
    // end.
    const CRect none(0, 0, 0, 0);
    cycle_list.Create(bundle_edit_dialog_local::list_style, none, this, cycle_list_id);
    cycle_list.Populate();
    results_box.Create(probing::translate(L"Bundle Edit MeasurementResult").c_str(), bundle_edit_dialog_local::box_style, none, this,
                       results_box_id);
    result_list.Create(bundle_edit_dialog_local::list_style, none, this, result_list_id);
    outputs_box.Create(probing::translate(L"Bundle Edit Custom Outputs").c_str(), bundle_edit_dialog_local::box_style, none, this,
                       outputs_box_id);
    output_list.Create(bundle_edit_dialog_local::list_style, none, this, output_list_id);
    parameter_page.Create(BundleEditParamDialog::IDD, this);
    for (CStatic& separator : separators) separator.Create(L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, none, this, separator_id);
    result_list.UpdateItems();
    output_list.UpdateItems();
    results_box.SetCheck(BST_CHECKED);
    outputs_box.SetCheck(BST_CHECKED);
    UpdateLayout();
    // FALSE keeps Windows from setting the focus to the default control.
    return FALSE;
}

void BundleEditDialog::RefreshContents()
{
    cycle_list.UpdateItems();
    parameter_page.RefreshValues();
    // From here on, a cancel returns to the state of this refresh.
    SnapshotResults();
    SnapshotCustomOutputs();
    result_list.UpdateItems();
    output_list.UpdateItems();
    UpdateLayout();
}

void BundleEditDialog::SnapshotResults()
{
    const auto cycle = bundle_edit_dialog_local::current_cycle();
    // An earlier snapshot survives this return. RestoreResults() makes the same test, so the old
    // states are not written to a cycle without results.
    if (!cycle || cycle->measurement_results.empty()) return;
    results_snapshot.clear();
    for (const auto& result : cycle->measurement_results)
        results_snapshot.push_back({result->key, result->enabled, result->value});
}

void BundleEditDialog::RestoreResults()
{
    const auto cycle = bundle_edit_dialog_local::current_cycle();
    if (!cycle || cycle->measurement_results.empty()) return;
    for (const result_state& state : results_snapshot) {
        // Matching by key skips states whose result no longer exists and leaves results without a
        // state as they are.
        if (const auto result = cycle->find_measurement_result(state.key)) {
            result->enabled = state.enabled;
            result->value = state.value;
        }
    }
    // The registry has to follow, since the switches may just have changed.
    bundle_edit_dialog_local::hold_selected_results({cycle});
}

void BundleEditDialog::SnapshotCustomOutputs()
{
    if (const auto cycle = bundle_edit_dialog_local::current_cycle()) custom_outputs_snapshot = cycle->custom_log_ids;
}

void BundleEditDialog::RestoreCustomOutputs()
{
    if (const auto cycle = bundle_edit_dialog_local::current_cycle()) cycle->custom_log_ids = custom_outputs_snapshot;
}

void BundleEditDialog::OnOK()
{
    const bool results = results_box.GetCheck() == BST_CHECKED;
    const bool outputs = outputs_box.GetCheck() == BST_CHECKED;
    // An unticked box means that its section is not applied: the current cycle gets its old state
    // back, and the loop below copies nothing from it.
    if (!results) RestoreResults();
    if (!outputs) RestoreCustomOutputs();
    bool keep = true;
    const auto current = operation ? operation->cycle_at(operation->current_cut) : nullptr;
    std::vector<std::shared_ptr<probing::probe_cycle>> given_results;
    if (operation) {
        for (const auto& [cut, cycle] : operation->cycles) {
            for (const auto& row : parameter_page.rows) {
                // Only rows that have an input and are ticked take part.
                if (!row->input || row->on_off->GetCheck() != BST_CHECKED) continue;
                const utility::variant value = row->GetValue();
                // A value is written only to a marked cycle that accepts it and does not hold it
                // yet; other cycles keep theirs, so one update may reach some cycles and not
                // others.
                if (cycle->parameter_value_differs(row->key, value) && cycle->validate_parameter(row->key, value) &&
                    cycle->bulk_edit_mark) {
                    cycle->set_parameter_enabled(row->key, true);
                    cycle->set_parameter_value(row->key, value);
                }
            }
            // Without a current cycle there is no source for results and outputs, but the
            // parameters above are still written.
            if (!current) continue;
            if (cycle == current) {
                // The current cycle is the source of the copies, so it is not copied to itself;
                // keep only notes whether it is marked.
                keep = keep && cycle->bulk_edit_mark;
                continue;
            }
            if (!cycle->bulk_edit_mark) continue;
            if (results) {
                bundle_edit_dialog_local::copy_enabled_results(*current, *cycle);
                given_results.push_back(cycle);
            }
            if (outputs) cycle->custom_log_ids = current->custom_log_ids;
        }
    }
    // An unmarked current cycle gets its old results and outputs back. This has to wait until the
    // loop is done, because the marked cycles copy from its edited state.
    if (!keep) {
        RestoreResults();
        RestoreCustomOutputs();
    }
    // Added in every case, so that the registry also sees the current cycle's final switches,
    // restored or not.
    if (current) given_results.push_back(current);
    bundle_edit_dialog_local::hold_selected_results(given_results);
    // Posted rather than sent, so the owner handles it after this function has returned.
    if (CWnd* owner = GetOwner()) owner->PostMessage(WM_PAGE_COMMAND, toolkit::code_bulk_edit_applied, 0);
    // The base OnOK() is not called, as it would end the dialog instead of hiding it.
    ShowWindow(SW_HIDE);
}

void BundleEditDialog::OnCancel()
{
    RestoreResults();
    RestoreCustomOutputs();
    ShowWindow(SW_HIDE);
}

void BundleEditDialog::UpdateLayout()
{
    CRect r;
    GetClientRect(&r);
    // Below this width the contents stop shrinking and are cut off at the right edge.
    if (r.Width() < t(300)) r.right = r.left + t(300);
    r.left += t(8);
    r.right -= t(8);
    r.top += t(8);
    const int width = r.Width();
    int y = r.top;
    // The line sits inside the gap; y has to be moved past it separately after each call. If t()
    // returned its argument, the list would end at 108, y would be 116, the line would lie at 120
    // and the next window would start at 129.
    auto separate = [&](CStatic& separator) { separator.MoveWindow(r.left, y + t(4), width, t(1)); };
    cycle_list.MoveWindow(r.left, y, width, t(100));
    y += t(100) + t(8);
    separate(separators[0]);
    y += t(4) + t(1) + t(8);
    const std::pair<CWnd*, int> section[] = {
        {&results_box, t(20)}, {&result_list, t(85)}, {&outputs_box, t(20)}, {&output_list, t(85)}};
    for (const auto& [window, height] : section) {
        // A hidden window takes no space, so those after it move up.
        if (!bundle_edit_dialog_local::shown(*window)) continue;
        window->MoveWindow(r.left, y, width, height);
        y += height + t(4);
    }
    separate(separators[1]);
    y += t(4) + t(1) + t(8);
    // The page takes the height left above the strip that holds the last separator and the
    // buttons.
    const int page_height = r.bottom - t(140) / 2 - y;
    parameter_page.MoveWindow(r.left, y, width, page_height);
    y += page_height;
    separate(separators[2]);
    const int buttons_top = r.bottom - t(36) - t(8);
    update_button.MoveWindow(r.right - 2 * t(60) - t(10), buttons_top, t(60), t(36));
    cancel_button.MoveWindow(r.right - t(60), buttons_top, t(60), t(36));
    // Erases and repaints at once, so nothing of the controls' former places remains visible.
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void BundleEditDialog::OnSize(UINT type, int cx, int cy)
{
    ResizableHelpDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive while the window is being created, before OnInitDialog() has made the
    // list.
    if (cycle_list.m_hWnd) UpdateLayout();
}

