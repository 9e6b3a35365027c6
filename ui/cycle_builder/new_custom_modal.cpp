/*
 * Collects the name, type and option of a new definition, and the template when it starts from an
 * existing one. CheckName returns an empty text for an acceptable name and otherwise the message
 * to show. OnOK reports to the builder only after the name and, where needed, the template have
 * passed; each refusal leaves the dialog open for another try.
 */
#include "ui/cycle_builder/new_custom_modal.h"

#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/measure_type.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_builder/builder_store.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/window_text.h"
#include "utility/files.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace custom = probing::cnc_definition::custom_cycles;

int new_custom_scaled(int n)
{
    return DialogLayout::Scaled(n);
}

bool new_custom_holds_builtin_key(const std::string& key)
{
    const auto& names = probing::builtin_control_names();
    // A built-in name counts wherever it stands in the key: if "abc" were one, "my_abc_2" would
    // match.
    return std::any_of(names.begin(), names.end(),
                       [&key](const std::string& name) { return key.find(name) != std::string::npos; });
}

}  // namespace

BEGIN_MESSAGE_MAP(NewCustomModal, BuilderModal)
    ON_BN_CLICKED(4, &NewCustomModal::OnOK)
    ON_CBN_SELENDOK(3529, &NewCustomModal::OnOptionChanged)
    ON_CBN_SELENDOK(3530, &NewCustomModal::OnTypeChanged)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL NewCustomModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateFrame(L"New Custom");
    name_label.CreateControl(L"Name", 0, this);
    name_edit.CreateControl(this);
    type_label.CreateControl(L"Type", 0, this);
    type_list.CreateControl(this, 3530);
    type_list.AddItem(probing::translate(L"Control"), utility::variant(0));
    type_list.AddItem(probing::translate(L"Extension"), utility::variant(1));
    type_list.SetCurSel(0);
    option_label.CreateControl(L"Option", 0, this);
    option_list.CreateControl(this, 3529);
    option_list.AddItem(probing::translate(L"New"), utility::variant(0));
    option_list.AddItem(probing::translate(L"Existing"), utility::variant(1));
    option_list.SetCurSel(0);
    template_label.CreateControl(L"Template", 0, this);
    template_list.CreateControl(this);
    name_edit.SetFocus();
    Layout();
    // FALSE tells the dialog manager to leave the focus on the name field; TRUE would let it
    // choose a control itself.
    return FALSE;
}

std::wstring NewCustomModal::GetNameText() const
{
    // Before the field is created the name reads as empty.
    return name_edit.m_hWnd ? name_edit.GetWindowTextW() : L"";
}

int NewCustomModal::GetSelectedType() const
{
    return type_list.GetSelectedValue().to_int();
}

int NewCustomModal::GetSelectedOption() const
{
    return option_list.GetSelectedValue().to_int();
}

std::string NewCustomModal::GetSelectedTemplate() const
{
    return template_list.GetCurSel() < 0 ? std::string()
                                         : utility::to_utf8(template_list.GetSelectedValue().to_wstring());
}

void NewCustomModal::OnOptionChanged()
{
    // The template matters only for Existing, so New leaves its list disabled.
    template_list.EnableWindow(GetSelectedOption() == 1);
    Layout();
}

void NewCustomModal::OnTypeChanged()
{
    // The index is fetched again at each change of type. When there is none, a null value takes
    // its place and the lookup below yields null.
    const Json::Value index = cycle_builder::definition_index().value_or(Json::Value());
    FillIds(template_list, index[GetSelectedType() == 1 ? "extensions" : "controls"]);
    SelectFirst(template_list);
}

std::wstring NewCustomModal::CheckName() const
{
    const std::wstring name = GetNameText();
    // Only ASCII passes, tested before a key is made from the name: "é" is 0xE9 and is refused.
    if (std::any_of(name.begin(), name.end(), [](wchar_t c) { return static_cast<unsigned>(c) >= 0x80; }))
        return probing::translate(L"Contains invalid characters");
    const std::string utf8 = utility::to_utf8(name);
    const std::string key = utility::to_snake_key(utf8);
    // The key is tested and not the typed text, so a name that leaves nothing in its key is
    // refused as well.
    if (key.empty())
        return probing::translate(L"Name Empty");
    // The comparison below uses the untranslated text of the refusal, so a change to that wording
    // in the id check has to be repeated here.
    std::wstring refusal;
    const bool free = custom::check_new_definition_id(
        key, GetSelectedType() == 1 ? custom::definition_kind::extension : custom::definition_kind::control, refusal);
    // A refusal of a key without a built-in key is the folder-name rule, told by the next check.
    if (!free && (refusal != L"Name is restricted" || new_custom_holds_builtin_key(key)))
        return refusal;
    if (!utility::is_valid_name(utf8))
        return probing::translate(L"The follow characters are not allowed") + L"\r\n" + L" <, >, :, \",/,\\,|,?,*";
    // A refusal passed over above is still returned here when the character check found nothing to
    // explain it, so the name is never accepted by mistake.
    return free ? std::wstring() : refusal;
}

void NewCustomModal::OnOK()
{
    std::wstring message;
    // The name check can throw when a folder cannot be read. Catching it here shows the path and
    // keeps the dialog open, where otherwise the exception would leave the message handler.
    try {
        message = CheckName();
    } catch (const std::filesystem::filesystem_error& error) {
        cycle_builder::show_store_error(L"Unable to read the folder", utility::path_text(error.path1()));
        name_edit.SetFocus();
        return;
    }
    if (!message.empty()) {
        show_error_message(probing::translate(L"Invalid name"), message);
        name_edit.SetFocus();
        return;
    }
    // With New selected an empty template list is no obstacle.
    if (GetSelectedOption() == 1 && GetSelectedTemplate().empty()) {
        show_error_message(probing::translate(L"Invalid option selected"),
                           probing::translate(L"The selected list is empty"));
        return;
    }
    Report(cycle_builder::code_definition_created);
}

void NewCustomModal::Layout()
{
    // The template list is the last control created, so an earlier WM_SIZE ends here before any
    // missing window is moved.
    if (!template_list.m_hWnd)
        return;
    const auto t = new_custom_scaled;
    // The rows stand 40 units apart, so a row added below would start at 172 and needs the minimum
    // height checked against it.
    PlaceRow(name_label, name_edit, t(12));
    PlaceRow(type_label, type_list, t(52));
    PlaceRow(option_label, option_list, t(92));
    PlaceRow(template_label, template_list, t(132));
    PlaceButtons();
}

void NewCustomModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = new_custom_scaled(300) + new_custom_scaled(8);
    info->ptMinTrackSize.y = new_custom_scaled(260);
}

void NewCustomModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}
