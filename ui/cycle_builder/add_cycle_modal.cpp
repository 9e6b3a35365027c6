/*
 * Runs one hidden, reusable dialog. OnInitDialog creates the controls and loads the strategies
 * once, while Open refills the copy-source list from the current builder definition, so it must
 * run before each showing for that list to be up to date. OnOK tests the name and posts only a
 * code and the cycle type. The receiver therefore gets the texts and choices through the getters,
 * which still work because the dialog is hidden, not destroyed.
 */
#include "ui/cycle_builder/add_cycle_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_builder/cycle_strategies.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

namespace add_cycle_modal_detail {

int scaled(int n)
{
    return DialogLayout::Scaled(n);
}

// Returns the value carried by the selected item, not its visible text, so the result does not
// depend on the interface language. No selection gives an empty string.
std::string selected_text(const ComboBoxCtrl& list)
{
    return list.GetCurSel() < 0 ? std::string() : utility::to_utf8(list.GetSelectedValue().to_wstring());
}

}  // namespace add_cycle_modal_detail

BEGIN_MESSAGE_MAP(AddCycleModal, BuilderModal)
    ON_BN_CLICKED(4, &AddCycleModal::OnOK)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL AddCycleModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateFrame(L"New Cycle");
    name_label.CreateControl(L"Name", 0, this);
    name_edit.CreateControl(this);
    description_label.CreateControl(L"Description", 0, this);
    description_edit.CreateControl(this);
    type_label.CreateControl(L"Type", 0, this);
    strategy_list.CreateControl(this);
    for (const auto& item : cycle_builder::cycle_strategies())
        strategy_list.AddItem(probing::translate(item.text), utility::variant(utility::to_wstring(item.key, CP_UTF8)));
    strategy_list.SetCurSel(0);
    copy_label.CreateControl(L"Copy setting from cycle", 0, this);
    copy_list.CreateControl(this);
    // FALSE tells the dialog manager that the focus has been set here; with TRUE it would move the
    // focus to its own default control.
    name_edit.SetFocus();
    Layout();
    return FALSE;
}

void AddCycleModal::Open(int type)
{
    cycle_type = type;
    copy_list.ResetContent();
    // The carried values are kept in item_values beside the window's items, so both are emptied
    // before refilling to keep positions and values in step.
    copy_list.item_values.clear();
    copy_list.AddItem(probing::translate(L"Disable option"), utility::variant(std::wstring(L"null")));
    // The local copy must outlive `cycles`, which refers into it. It is const so that looking up a
    // missing "cycles" yields null instead of inserting a member.
    const Json::Value definition = probing_app() ? probing_app()->builder_definition() : Json::Value();
    const Json::Value& cycles = definition.isObject() ? definition["cycles"] : Json::Value::nullSingleton();
    if (cycles.isArray())
        for (const Json::Value& cycle : cycles) {
            if (!cycle.isObject())
                continue;
            // An object whose name or id is not a string is still listed, with an empty text or
            // value in its place; entries that are not objects are skipped.
            const Json::Value& name = cycle["name"];
            const Json::Value& id = cycle["id"];
            copy_list.AddItem(utility::to_wstring(name.isString() ? name.asString() : "", CP_UTF8),
                              utility::variant(utility::to_wstring(id.isString() ? id.asString() : "", CP_UTF8)));
        }
    copy_list.SetCurSel(0);
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

std::string AddCycleModal::GetName() const
{
    return name_edit.m_hWnd ? GetWindowTextUtf8(name_edit) : std::string();
}

std::string AddCycleModal::GetDescription() const
{
    return description_edit.m_hWnd ? GetWindowTextUtf8(description_edit) : std::string();
}

std::string AddCycleModal::GetStrategy() const
{
    return add_cycle_modal_detail::selected_text(strategy_list);
}

std::string AddCycleModal::GetCopySource() const
{
    return add_cycle_modal_detail::selected_text(copy_list);
}

void AddCycleModal::ClearFields()
{
    // The copy source is left as it is; Open resets that one.
    name_edit.SetWindowTextW(L"");
    description_edit.SetWindowTextW(L"");
    strategy_list.SetCurSel(0);
}

void AddCycleModal::OnOK()
{
    // The test is made on the derived key, so a name that is not blank but reduces to an empty key
    // is also reported as "Name Empty". An empty `message` is what signals success below.
    const std::string key = utility::to_snake_key(GetName());
    std::wstring message;
    if (key.empty())
        message = probing::translate(L"Name Empty");
    else {
        const Json::Value definition = probing_app() ? probing_app()->builder_definition() : Json::Value();
        probing::cnc_definition::custom_cycles::check_new_cycle_id(key, definition, message);
    }
    if (!message.empty()) {
        show_error_message(probing::translate(L"Invalid name"), message);
        name_edit.SetFocus();
        return;
    }
    // Posting lets OnOK finish first, so the handler runs with the owner enabled again. Report is
    // not used because it would send -1 in place of the cycle type.
    CWnd* target = notify_window ? notify_window : GetParent();
    if (target)
        target->PostMessage(WM_PAGE_COMMAND, cycle_builder::code_cycle_added, cycle_type);
    OnCancel();
}

void AddCycleModal::Layout()
{
    // WM_SIZE can arrive while the dialog is still being created. The copy list is created last,
    // so its handle proves that the other controls exist.
    if (!copy_list.m_hWnd)
        return;
    const auto t = add_cycle_modal_detail::scaled;
    PlaceRow(name_label, name_edit, t(12));
    PlaceRow(description_label, description_edit, t(52));
    PlaceRow(type_label, strategy_list, t(92));
    PlaceRow(copy_label, copy_list, t(132));
    PlaceButtons();
}

void AddCycleModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = add_cycle_modal_detail::scaled(300) + 2 * add_cycle_modal_detail::scaled(8);
    // Unscaled, the last row ends at 152 and the buttons take the bottom 44, together 196; the
    // rest of 240 leaves room for the caption and borders.
    info->ptMinTrackSize.y = add_cycle_modal_detail::scaled(240);
}

void AddCycleModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}
