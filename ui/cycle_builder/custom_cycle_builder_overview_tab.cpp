/*
 * Lists the cycles of the builder definition in three groups and carries out the commands on them.
 * The application's definition is the one source: a command changes a copy, stores it, and the
 * rows are then rebuilt from it. Commands that come from a row store at once but post the rebuild,
 * because it destroys the very row that is still handling its click. Toggling a row open is the
 * exception and updates the existing rows in place. The editor and the add dialog are created
 * once, hidden, and report back to this page.
 */
#include "ui/cycle_builder/custom_cycle_builder_overview_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"
#include "probing/cnc_definition/custom_cycles/definition_cycles.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <json/value.h>

#include <algorithm>

namespace custom_cycle_builder_overview_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// The three arrays run in parallel, indexed by group. Their order must also match the category
// numbers of cycles_of_category, the button ids counted from 3510, and the add dialog's type less
// one.
constexpr const char* category_keys[] = {"alignment", "datum", "inspection"};
constexpr const wchar_t* header_keys[] = {L"Alignment Cycles", L"Datum Cycles", L"Inspection Cycles"};
constexpr const wchar_t* tooltip_keys[] = {L"cycle_overview_alignment_cycles", L"cycle_overview_datum_cycles",
                                           L"cycle_overview_inspection_cycles"};

int scaled(int n)
{
    return DialogLayout::Scaled(n);
}

// Null when there is no application, which RefreshRows and AddCycleFromModal test for before they
// go on.
Json::Value definition()
{
    return probing_app() ? probing_app()->builder_definition() : Json::Value();
}

void store(const Json::Value& value)
{
    if (ProbingApplication* app = probing_app())
        app->set_builder_definition(value);
}

// The definition with the cycle's "open" flipped; the new value in `open`.
Json::Value flip_open(int num_id, bool& open)
{
    Json::Value copy = definition();
    Json::Value cycle = custom::find_cycle(copy, num_id);
    // A missing or non-boolean "open" counts as closed, so the first flip sets it to true.
    open = !(cycle.isObject() && cycle["open"].isBool() && cycle["open"].asBool());
    if (!cycle.isObject())
        return copy;
    // The cycle found is a copy, so the change reaches the definition only through replace_cycle.
    cycle["open"] = open;
    return custom::replace_cycle(copy, cycle);
}

// The page's own rebuild, posted to itself after a row command.
constexpr UINT code_rebuild_rows = toolkit::code_page_shown;

}  // namespace custom_cycle_builder_overview_tab_detail

CustomCycleBuilderOverviewTab::CustomCycleBuilderOverviewTab()
    : TabDialog(cycle_builder::overview_template, nullptr, true)
{
    title = probing::translate(L"Cycles");
    changed = false;
}

// The two dialogs go first, since they belong to this page and report to it, then the rows, then
// the controls of each group. The handle test passes over whatever was never created.
CustomCycleBuilderOverviewTab::~CustomCycleBuilderOverviewTab()
{
    for (CDialog* modal : {static_cast<CDialog*>(&add_modal), static_cast<CDialog*>(&editor)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
    for (auto& group : rows)
        for (CycleOverviewRow& row : group)
            row.Destroy();
    for (int i = 0; i < group_count; ++i)
        for (CWnd* window : {static_cast<CWnd*>(&separators[i]), static_cast<CWnd*>(&headers[i]),
                             static_cast<CWnd*>(&add_buttons[i])})
            if (window->m_hWnd)
                window->DestroyWindow();
}

UINT CustomCycleBuilderOverviewTab::GetTemplateId() const
{
    return cycle_builder::overview_template;
}

// The row commands come as messages of their own with the cycle's num_id in the LPARAM.
// WM_PANEL_REQUEST brings the reports of the editor.
BEGIN_MESSAGE_MAP(CustomCycleBuilderOverviewTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomCycleBuilderOverviewTab::OnPanelNotify)
    ON_MESSAGE(WM_PANEL_REQUEST, &CustomCycleBuilderOverviewTab::OnEditorReport)
    ON_MESSAGE(cycle_builder::code_delete_cycle, &CustomCycleBuilderOverviewTab::OnDeleteCycle)
    ON_MESSAGE(cycle_builder::code_edit_cycle, &CustomCycleBuilderOverviewTab::OnEditCycle)
    ON_MESSAGE(cycle_builder::code_move_cycle, &CustomCycleBuilderOverviewTab::OnMoveCycle)
    ON_MESSAGE(cycle_builder::code_collapse_cycle, &CustomCycleBuilderOverviewTab::OnCollapse)
    ON_MESSAGE(cycle_builder::code_toggle_cycle, &CustomCycleBuilderOverviewTab::OnToggleOpen)
    ON_BN_CLICKED(3510, &CustomCycleBuilderOverviewTab::OnAddAlignmentCycle)
    ON_BN_CLICKED(3511, &CustomCycleBuilderOverviewTab::OnAddDatumCycle)
    ON_BN_CLICKED(3512, &CustomCycleBuilderOverviewTab::OnAddInspectionCycle)
END_MESSAGE_MAP()

BOOL CustomCycleBuilderOverviewTab::OnInitDialog()
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    for (int i = 0; i < group_count; ++i) {
        // Gives the ids 3510, 3511 and 3512, which the message map ties to the alignment, datum
        // and inspection handlers.
        CustomIconMessageButton::CreateIconButton(add_buttons[i], 3570, true, this, 3510 + i);
        add_buttons[i].SetTooltip(make_tooltip_json(d::tooltip_keys[i], true));
    }
    for (int i = 0; i < group_count; ++i) {
        headers[i].CreateControl(d::header_keys[i], this);
        headers[i].white_background = true;
    }
    for (CStatic& separator : separators)
        CreateSeparatorLine(separator, this);
    toolkit::give_shared_font(*this);
    TabDialog::OnInitDialog();
    editor.Create(cycle_editor::editor_template, this);
    editor.SetNotifyWindow(this);
    editor.ShowWindow(SW_HIDE);
    add_modal.Create(AddCycleModal::template_id, this);
    add_modal.SetNotifyWindow(this);
    add_modal.ShowWindow(SW_HIDE);
    // No rows exist yet at this point; they are built when code_page_shown arrives.
    Layout();
    return TRUE;
}

// The posted rebuild has the same code as the page being shown, so both take the first branch. The
// flag is cleared before the refresh, so that a later command can post again.
LRESULT CustomCycleBuilderOverviewTab::OnPanelNotify(WPARAM code, LPARAM)
{
    if (code == toolkit::code_page_shown) {
        rebuild_posted = false;
        RefreshRows();
    } else if (code == cycle_builder::code_cycle_added) {
        AddCycleFromModal();
    } else if (code == toolkit::code_refresh_all) {
        changed = true;
        RefreshRows();
    }
    return 0;
}

// Hands the editor's report on to the parent unchanged. It is sent and not posted, so the parent
// has dealt with it when this returns.
LRESULT CustomCycleBuilderOverviewTab::OnEditorReport(WPARAM code, LPARAM argument)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_PANEL_REQUEST, code, argument);
    return 0;
}

// Discards all rows and builds them again from the definition. It must not run inside a row's own
// command, as that row's windows are destroyed here. Without a definition the present rows stay.
void CustomCycleBuilderOverviewTab::RefreshRows()
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    const Json::Value copy = d::definition();
    if (copy.isNull())
        return;
    for (auto& group : rows) {
        for (CycleOverviewRow& row : group)
            row.Destroy();
        group.clear();
    }
    for (int category = 0; category < group_count; ++category) {
        const Json::Value cycles = d::custom::cycles_of_category(category, copy);
        // Reserving the full count keeps emplace_back from reallocating, which would move rows
        // whose windows are already built.
        rows[category].reserve(cycles.size());
        for (const Json::Value& cycle : cycles) {
            rows[category].emplace_back();
            rows[category].back().Build(cycle, this);
        }
    }
    Layout();
    QueryParent(static_cast<int>(toolkit::code_extent_changed));
}

void CustomCycleBuilderOverviewTab::Layout()
{
    // A size message can come before the buttons exist.
    if (!add_buttons[0].m_hWnd)
        return;
    const auto t = custom_cycle_builder_overview_tab_detail::scaled;
    CRect client;
    GetClientRect(&client);
    // At a scale of 1 without scrolling, a client width of 500 gives x1 = 492. Below 300 the width
    // is taken as 300, so x1 stays at 292 and content_width at 300.
    const int x1 = (client.Width() < t(300) ? client.left + t(300) : client.right) - t(8);
    const int x0 = client.left + t(8) - horizontal_scroll;
    int y = client.top + t(8) - vertical_scroll;
    for (int i = 0; i < group_count; ++i) {
        headers[i].MoveWindow(x0, y, t(200), t(44), FALSE);
        add_buttons[i].MoveWindow(x1 - t(48), y, t(48), t(36), FALSE);
        // At a scale of 1 this is 36 + 8 = 44, the height of the header.
        y += std::max(t(36), t(4) + t(20)) + 2 * t(4);
        // Each row reports the height it took, so rows of different heights stack without overlap.
        for (CycleOverviewRow& row : rows[i])
            y += row.Layout(x0, y, x1) + t(8);
        y += t(25);
        separators[i].MoveWindow(x0, y, x1 - x0, t(1), FALSE);
        y += t(25) + t(1);
    }
    content_width = x1 + t(8);
    // Adding the scroll offset back makes the height independent of the scroll position.
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CustomCycleBuilderOverviewTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    Layout();
}

void CustomCycleBuilderOverviewTab::OpenAddModal(int type)
{
    add_modal.Open(type);
    add_modal.GrowToMinimum();
    add_modal.ShowWindow(SW_SHOW);
}

// The dialog's type counts from 1, so type 2 picks category_keys[1], "datum". A type outside the
// groups, or a definition that is not an object, ends the command with nothing added.
void CustomCycleBuilderOverviewTab::AddCycleFromModal()
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    changed = true;
    const int type = add_modal.cycle_type;
    if (type < 1 || type > group_count)
        return;
    Json::Value copy = d::definition();
    if (!copy.isObject())
        return;
    Json::Value cycle = d::custom::make_cycle_from_template(add_modal.GetName(), add_modal.GetDescription(),
                                                            add_modal.GetStrategy(), d::category_keys[type - 1], copy);
    // Done before the append, so the definition searched for the copy source does not yet hold the
    // new cycle.
    cycle = d::custom::copy_cycle_settings(copy, cycle, add_modal.GetCopySource());
    // The append needs an array, so a "cycles" member that is absent or of another type is
    // replaced by an empty one.
    if (!copy["cycles"].isArray())
        copy["cycles"] = Json::Value(Json::arrayValue);
    copy["cycles"].append(cycle);
    d::store(copy);
    add_modal.ClearFields();
    // The add dialog gave this command and no row is in the middle of a call, so the rows can be
    // rebuilt at once.
    RefreshRows();
}

// The editor works on a copy of the cycle, and nothing is stored here. The page already counts as
// changed once the editor opens.
LRESULT CustomCycleBuilderOverviewTab::OnEditCycle(WPARAM, LPARAM num_id)
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    changed = true;
    const Json::Value cycle = d::custom::find_cycle(d::definition(), static_cast<int>(num_id));
    editor.Open(cycle);
    editor.ShowWindow(SW_SHOW);
    return 0;
}

LRESULT CustomCycleBuilderOverviewTab::OnDeleteCycle(WPARAM, LPARAM num_id)
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    changed = true;
    StoreAndRebuildLater(d::custom::remove_cycle(static_cast<int>(num_id), d::definition()));
    return 0;
}

LRESULT CustomCycleBuilderOverviewTab::OnMoveCycle(WPARAM up, LPARAM num_id)
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    changed = true;
    // The focus goes to the page because the row that sent the command, and any control in it that
    // has the focus, is about to be destroyed.
    SetFocus();
    Json::Value copy = d::definition();
    // 1 moves the cycle up and 0 down. With any other value the definition is stored as it was and
    // the rows are still rebuilt.
    if (up == 1 || up == 0)
        copy = d::custom::move_cycle(static_cast<int>(num_id), copy, up == 1);
    StoreAndRebuildLater(copy);
    return 0;
}

// Flips the same "open" member as OnToggleOpen but has the rows rebuilt, so the new value reaches
// them from the definition and the local result is not needed.
LRESULT CustomCycleBuilderOverviewTab::OnCollapse(WPARAM, LPARAM num_id)
{
    changed = true;
    bool open = false;
    StoreAndRebuildLater(custom_cycle_builder_overview_tab_detail::flip_open(static_cast<int>(num_id), open));
    return 0;
}

// Keeps the row windows alive: the flipped value is stored, copied into the matching row, and the
// page is laid out anew for the row's changed height.
LRESULT CustomCycleBuilderOverviewTab::OnToggleOpen(WPARAM, LPARAM num_id)
{
    namespace d = custom_cycle_builder_overview_tab_detail;
    bool open = false;
    d::store(d::flip_open(static_cast<int>(num_id), open));
    for (auto& group : rows)
        for (CycleOverviewRow& row : group)
            if (row.num_id == static_cast<int>(num_id))
                row.open = open;
    Layout();
    QueryParent(static_cast<int>(toolkit::code_extent_changed));
    return 0;
}

// The definition is stored at once, while the rebuild waits in the message queue until the calling
// row has finished. Further commands given before it runs share that one message, and the rebuild
// then reads the latest definition.
void CustomCycleBuilderOverviewTab::StoreAndRebuildLater(const Json::Value& definition)
{
    custom_cycle_builder_overview_tab_detail::store(definition);
    if (rebuild_posted)
        return;
    rebuild_posted = true;
    PostMessage(WM_PAGE_COMMAND, custom_cycle_builder_overview_tab_detail::code_rebuild_rows, -1);
}
