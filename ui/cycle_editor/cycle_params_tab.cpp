/*
 * Shows the edited cycle's parameters as cards and turns each card's messages into changes of that
 * cycle. The page holds no cycle of its own: an action fetches a fresh copy from the application,
 * and delete, move and reorder pass that copy through a list function and store the result with
 * StoreAndRebuild. The rebuild is posted and comes back as a page command, on which
 * RefreshFromCycle makes the cards anew. Copy, edit and new only open the parameter editor.
 * Parameters are named by num_id throughout, not by their position.
 */
#include "ui/cycle_editor/cycle_params_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_references.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"

#include <json/value.h>

#include <algorithm>

namespace cycle_params_tab_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// Returns a copy, so callers may alter it freely; nothing reaches the application until
// set_edited_cycle. Without an application the result is a null value, which RefreshFromCycle
// takes as "no cycle".
Json::Value edited_cycle() { return probing_app() ? probing_app()->edited_cycle() : Json::Value(); }

}  // namespace cycle_params_tab_detail

CycleParamsTab::CycleParamsTab() : TabDialog(cycle_editor::parameters_template, nullptr, true)
{
    title = probing::translate(L"Parameters");
    changed = true;
}

CycleParamsTab::~CycleParamsTab()
{
    // The cards go first, while the page they were created on still exists. The other windows have
    // a handle only if OnInitDialog ran, hence the test before DestroyWindow.
    cards.clear();
    for (CWnd* window : std::initializer_list<CWnd*>{&param_modal, &new_param_modal, &reorder_modal, &header,
                                                     &add_button, &reorder_button})
        if (window->m_hWnd)
            window->DestroyWindow();
}

UINT CycleParamsTab::GetTemplateId() const { return cycle_editor::parameters_template; }

BEGIN_MESSAGE_MAP(CycleParamsTab, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &CycleParamsTab::OnPageMessage)
    ON_BN_CLICKED(3522, &CycleParamsTab::OnAddCommand)
    ON_BN_CLICKED(3582, &CycleParamsTab::OnReorderCommand)
    ON_MESSAGE(cycle_editor::WM_COPY_PARAMETER, &CycleParamsTab::OnCopyMessage)
    ON_MESSAGE(cycle_editor::WM_EDIT_PARAMETER, &CycleParamsTab::OnEditMessage)
    ON_MESSAGE(cycle_editor::WM_DELETE_PARAMETER, &CycleParamsTab::OnDeleteMessage)
    ON_MESSAGE(toolkit::WM_MOVE_CUSTOM_LOG, &CycleParamsTab::OnMoveMessage)
    ON_MESSAGE(cycle_editor::WM_NEW_PARAMETER, &CycleParamsTab::OnNewMessage)
    ON_MESSAGE(cycle_editor::WM_PARAMETERS_REORDERED, &CycleParamsTab::OnReorderedMessage)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CycleParamsTab::OnInitDialog()
{
    TabDialog::OnInitDialog();
    header.CreateControl(L"Add Parameter", this);
    header.white_background = true;
    // The ids 3522 and 3582 passed here must agree with the ON_BN_CLICKED entries, or the clicks
    // reach no handler.
    CustomIconMessageButton::CreateIconButton(add_button, 1244, true, this, 3522);
    CustomIconMessageButton::CreateIconButton(reorder_button, 9600, true, this, 3582);
    param_modal.Create(cycle_editor::parameter_modal_template, this);
    new_param_modal.Create(cycle_editor::new_parameter_template, this);
    new_param_modal.notified = this;
    reorder_modal.Create(ReorderListModal::template_id, this);
    // Needs the page's own window handle, so it cannot be set in the constructor.
    reorder_modal.result_receiver = m_hWnd;
    LayoutControls();
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CycleParamsTab::OnPageMessage(WPARAM code, LPARAM)
{
    if (code == toolkit::code_page_shown_other || code == toolkit::code_refresh_all ||
        code == toolkit::code_rebuild_rows)
        RefreshFromCycle();
    return 0;
}

void CycleParamsTab::RefreshFromCycle()
{
    namespace d = cycle_params_tab_detail;
    const Json::Value cycle = d::edited_cycle();
    // With no edited cycle the cards already shown are left as they are.
    if (cycle.isNull())
        return;
    cards.clear();
    // The pointers refer into the local copy of the cycle, which therefore has to outlive the
    // loop.
    for (const Json::Value* parameter : d::custom::elements(d::custom::member(cycle, "params"))) {
        // The vector may relocate earlier cards as it grows, after their Create has run, so a
        // ParamListRow must remain valid when it is moved.
        cards.emplace_back();
        cards.back().Create(this, *parameter);
    }
    // Laid out before the parent is told, because LayoutControls computes the content width and
    // height that the new extent consists of.
    LayoutControls();
    UpdateData(FALSE);
    QueryParent(toolkit::code_extent_changed);
}

void CycleParamsTab::StoreAndRebuild(const Json::Value& cycle)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_cycle(cycle);
    // Posted rather than called: the request usually starts in a card's own click, and the rebuild
    // destroys that card. It is posted even when there was no application to store the cycle in.
    PostRebuild();
}

void CycleParamsTab::OnAddParameter()
{
    const ProbingApplication* app = probing_app();
    if (!app)
        return;
    new_param_modal.Open(cycle_params_tab_detail::custom::existing_params(app->builder_definition(), app->edited_cycle()));
    new_param_modal.ShowWindow(SW_SHOW);
}

void CycleParamsTab::OnReorderParameters()
{
    namespace d = cycle_params_tab_detail;
    Json::Value header_texts(Json::objectValue);
    header_texts["column_1"] = "Parameters";
    header_texts["column_2"] = "Value Type";
    header_texts["column_3"] = "Output";
    Json::Value items(Json::arrayValue);
    const Json::Value cycle = d::edited_cycle();
    for (const Json::Value* parameter : d::custom::elements(d::custom::member(cycle, "params"))) {
        Json::Value item(Json::objectValue);
        item["column_1"] = d::custom::member(*parameter, "comment");
        item["column_2"] = d::custom::member(*parameter, "valueType");
        item["column_3"] = d::custom::member(*parameter, "formatting");
        // The num_id is not a column; it travels with the item so that OnReorderDone can tell
        // which parameter stands where.
        item["num_id"] = d::custom::member(*parameter, "num_id");
        items.append(item);
    }
    reorder_modal.LoadItems(items, header_texts, cycle_editor::WM_PARAMETERS_REORDERED);
    reorder_modal.ShowWindow(SW_SHOW);
}

void CycleParamsTab::OnCopyRow(int num_id)
{
    // The second argument tells the editor's two uses apart: 1 for a copy, 0 for an edit or a new
    // parameter.
    param_modal.Open(cycle_params_tab_detail::custom::find_param(cycle_params_tab_detail::edited_cycle(), num_id), 1);
    param_modal.ShowWindow(SW_SHOW);
}

void CycleParamsTab::OnEditRow(int num_id)
{
    param_modal.Open(cycle_params_tab_detail::custom::find_param(cycle_params_tab_detail::edited_cycle(), num_id), 0);
    param_modal.ShowWindow(SW_SHOW);
}

void CycleParamsTab::OnDeleteRow(int num_id)
{
    StoreAndRebuild(cycle_params_tab_detail::custom::remove_param(num_id, cycle_params_tab_detail::edited_cycle()));
}

void CycleParamsTab::OnMoveRow(int direction, int num_id)
{
    namespace d = cycle_params_tab_detail;
    // Takes the focus away from the card's button before the rebuild destroys that card.
    SetFocus();
    Json::Value cycle = d::edited_cycle();
    // Direction 1 passes true (up) and 0 passes false (down). Any other value stores the cycle
    // unchanged and still rebuilds the cards.
    if (direction == 1 || direction == 0)
        cycle = d::custom::move_param(num_id, cycle, direction == 1);
    StoreAndRebuild(cycle);
}

void CycleParamsTab::OnNewParameter()
{
    // A null value stands for "no existing parameter", with the same mode 0 as an edit.
    param_modal.Open(Json::Value(), 0);
    param_modal.ShowWindow(SW_SHOW);
}

void CycleParamsTab::OnReorderDone()
{
    namespace d = cycle_params_tab_detail;
    std::vector<int> ids;
    for (const ReorderListItem& item : reorder_modal.GetItems())
        ids.push_back(item.num_id);
    // The order is applied to the cycle as it is now, not to the one the list was filled from.
    StoreAndRebuild(d::custom::reorder_params(ids, d::edited_cycle()));
}

void CycleParamsTab::LayoutControls()
{
    // WM_SIZE can arrive before OnInitDialog has made the controls. The reorder button is created
    // after the header and the add button, so its handle vouches for all three.
    if (!reorder_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    // The layout never gets narrower than 300 units. At a scale of 1, a client 200 wide gives
    // right = 300 - 8 = 292, and one 500 wide gives 492.
    const int right = std::max<int>(client.right, client.left + s(300)) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    const int top = client.top + s(4) + s(8) - vertical_scroll;
    const CRect area(left, top, right, top), none(0, 0, 0, 0);
    MoveToSlot(header, DialogLayout::GetControlRect(area, none, 47));
    MoveToSlot(add_button, DialogLayout::GetControlRect(area, none, 48));
    MoveToSlot(reorder_button, DialogLayout::GetControlRect(area, none, 46));
    // At a scale of 1 and unscrolled, top is 12 and the first card starts at 12 + 20 + 36 = 68.
    // Two cards of height 40 bring y to 68 + 48 + 48 = 164.
    int y = top + s(20) + s(36);
    for (ParamListRow& card : cards)
        y += card.Layout(CRect(left, y, right, y)) + s(8);
    content_width = right + s(8);
    // Adding the scroll offset back keeps the height independent of scrolling: scrolled by 50, the
    // 164 of the example above ends at y = 114, and 114 + 50 is 164 again.
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CycleParamsTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

// The card messages carry the parameter's num_id in lParam; wParam is used by the move message
// alone, for the direction.
LRESULT CycleParamsTab::OnCopyMessage(WPARAM, LPARAM num_id)
{
    OnCopyRow(static_cast<int>(num_id));
    return 0;
}

LRESULT CycleParamsTab::OnEditMessage(WPARAM, LPARAM num_id)
{
    OnEditRow(static_cast<int>(num_id));
    return 0;
}

LRESULT CycleParamsTab::OnDeleteMessage(WPARAM, LPARAM num_id)
{
    OnDeleteRow(static_cast<int>(num_id));
    return 0;
}

LRESULT CycleParamsTab::OnMoveMessage(WPARAM direction, LPARAM num_id)
{
    OnMoveRow(static_cast<int>(direction), static_cast<int>(num_id));
    return 0;
}

LRESULT CycleParamsTab::OnNewMessage(WPARAM, LPARAM)
{
    OnNewParameter();
    return 0;
}

LRESULT CycleParamsTab::OnReorderedMessage(WPARAM, LPARAM)
{
    OnReorderDone();
    return 0;
}
