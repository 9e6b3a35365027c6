/*
 * Lets the user start a new cycle parameter or take over an existing one. Open fills the choices,
 * OnTypeChanged applies the selected type to the options field, and OnOK ends in one of two ways:
 * New leaves the cycle alone and posts WM_NEW_PARAMETER to the target, while Existing adds a copy
 * of the chosen parameter to the edited cycle and posts a refresh. The target is the notified
 * window if set, else the parent.
 */
#include "ui/cycle_editor/new_param_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_references.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/small_modal.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>

NewParamModal::NewParamModal() : WhiteModal(cycle_editor::new_parameter_template, 160, 4) {}

BEGIN_MESSAGE_MAP(NewParamModal, WhiteModal)
    ON_BN_CLICKED(4, &NewParamModal::OnOK)
    ON_CBN_SELENDOK(NewParamModal::type_id, &NewParamModal::OnTypeCommand)
END_MESSAGE_MAP()

BOOL NewParamModal::OnInitDialog()
{
    WhiteModal::OnInitDialog();
    SetWindowTextW(probing::translate(L"New Param"));
    CreateButtons();
    type_label.CreateControl(L"Type", 0, this);
    type.CreateControl(this, type_id);
    options_label.CreateControl(L"Options", 0, this);
    options.CreateControl(this);
    // The positions matter: OnOK and GetSelectedExistingId test for index 1, not for the value.
    type.AddItem(probing::translate(L"New"), utility::variant(0));
    type.AddItem(probing::translate(L"Existing"), utility::variant(1));
    type.SetCurSel(0);
    return FALSE;
}

void NewParamModal::Open(const Json::Value& parameters)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    options.ResetContent();
    options.item_values.clear();
    for (const Json::Value* parameter : custom::elements(parameters)) {
        // The list shows comments and keeps name_ids as values; a parameter without a comment
        // would be a blank line and is left out.
        const std::wstring comment = custom::member_wide_text(*parameter, "comment");
        if (!comment.empty())
            options.AddItem(comment, utility::variant(custom::member_wide_text(*parameter, "name_id")));
    }
    // On an empty list this selects nothing, and GetCurSel stays negative, which OnOK tests for.
    options.SetCurSel(0);
    type.SetCurSel(0);
    // Selecting from code sends no combo box notification, so the type rule is applied by hand.
    OnTypeChanged();
    if (CWnd* owner = GetParent())
        owner->EnableWindow(FALSE);
}

std::wstring NewParamModal::GetSelectedExistingId() const
{
    if (type.GetCurSel() != 1 || options.GetCurSel() < 0)
        return {};
    return options.GetSelectedValue().to_wstring();
}

void NewParamModal::OnTypeChanged()
{
    toolkit::apply_type_rule(type, options);
    LayoutControls();
}

void NewParamModal::OnOK()
{
    namespace custom = probing::cnc_definition::custom_cycles;
    const std::string id = utility::to_utf8(GetSelectedExistingId());
    CWnd* target = notified ? notified : GetParent();
    if (type.GetCurSel() != 1) {
        toolkit::close_small_modal(*this);
        // Posted rather than sent, so the target acts after this handler has returned.
        if (target)
            target->PostMessage(cycle_editor::WM_NEW_PARAMETER, static_cast<WPARAM>(-1), -1);
        return;
    }
    if (options.GetCurSel() < 0) {
        show_error_message(probing::translate(L"Invalid option selected"), probing::translate(L"The selected list is empty"));
        return;
    }
    if (ProbingApplication* app = probing_app()) {
        const Json::Value cycle = app->edited_cycle();
        // The search below works on pointers into the candidates, which therefore need to be a
        // named local.
        const Json::Value candidates = custom::existing_params(app->builder_definition(), cycle);
        const auto listed = custom::elements(candidates);
        const auto found = std::find_if(listed.begin(), listed.end(), [&](const Json::Value* candidate) {
            return custom::member_text(*candidate, "name_id") == id;
        });
        if (found != listed.end()) {
            Json::Value added = **found;
            // The copied num_id belongs to the parameter's source, so it is replaced by a number
            // drawn for this cycle before the insertion.
            added["num_id"] = custom::next_param_num_id(cycle);
            app->set_edited_cycle(custom::upsert_param(added, cycle));
        }
    }
    toolkit::close_small_modal(*this);
    if (target)
        target->PostMessage(WM_PAGE_COMMAND, toolkit::code_refresh_all, -1);
}

void NewParamModal::OnCancel() { toolkit::close_small_modal(*this); }

void NewParamModal::LayoutControls()
{
    if (!options.m_hWnd || !m_ok_button.m_hWnd)
        return;
    const auto s = DialogLayout::Scaled;
    CRect client;
    GetClientRect(&client);
    // At a scale of 1 a client 400 wide gives right 392, x 210 and width 392 - 8 - 4 - 200 = 180;
    // below 300 the width stays at 80.
    const int right = std::max<int>(client.right, client.left + s(300)) - s(8);
    const int left = client.left + s(8);
    const int caption_width = 2 * s(100);
    const int x = left + s(2) + caption_width;
    const int width = right - left - 2 * s(2) - caption_width;
    int y = client.top + s(8) + s(4);
    type_label.MoveWindow(left, y, caption_width, s(20));
    type.MoveWindow(x, y, width, s(20));
    y += 2 * s(20);
    options_label.MoveWindow(left, y, caption_width, s(20));
    options.MoveWindow(x, y, width, s(20));
    PlaceButtons(client, right);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
