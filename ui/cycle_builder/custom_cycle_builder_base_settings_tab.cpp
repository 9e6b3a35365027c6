/*
 * Lets the user create, load and save a custom definition and edits its base settings through a
 * table of rows, where rows[i] holds the controls for settings_rows()[i]. A definition from the
 * store goes to the application as the builder definition; the visible controls are filled from
 * it, and what is typed goes back through a copy that replaces it. Visibility decides which rows
 * take part in this, so sections must be shown before rows are filled or written. The New and Load
 * dialogs answer through OnPageMessage, which also sets the active flag that lets edits reach the
 * definition.
 */
#include "ui/cycle_builder/custom_cycle_builder_base_settings_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/cnc_definition/custom_cycles/definition_problems.h"
#include "probing/nc_word.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/cycle_builder/builder_store.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace {

namespace custom = probing::cnc_definition::custom_cycles;
using cycle_builder::row_kind;
using cycle_builder::settings_row;
using cycle_builder::settings_section;

int base_settings_scaled(int n)
{
    return DialogLayout::Scaled(n);
}

// The enumerator's value doubles as the index into headers, separators and section_headers, so the
// order of the enumerators and of those arrays must stay in step.
std::size_t base_settings_section_index(settings_section section)
{
    return static_cast<std::size_t>(section);
}

// Takes the type number of the dialogs, where 1 is an extension and any other value a control. The
// Type row's combo counts differently: 0 Undefined, 1 Control, 2 Extension.
custom::definition_kind base_settings_kind_of_type(int type)
{
    return type == 1 ? custom::definition_kind::extension : custom::definition_kind::control;
}

// The folder a definition of the kind and id gets, as the error box names it.
std::wstring base_settings_folder_text(custom::definition_kind kind, const std::string& id)
{
    const std::wstring kind_folder = custom::user_kind_folder(kind, L"CustomCycleBuilderBaseSettingsTab");
    const std::wstring folder = custom::definition_folder_in(kind_folder, id);
    // When definition_folder_in gives no path, the kind's folder with the id appended stands in,
    // so that the error box still names a place.
    return folder.empty() ? kind_folder + utility::to_wstring(id, CP_UTF8) : folder;
}

// The integer rows of the variables section. WriteRows passes them over and CommitPage writes them
// together, since their values have to be checked against each other.
bool base_settings_is_variable_bound(const cycle_builder::settings_row& spec)
{
    return spec.section == settings_section::variables && spec.kind == row_kind::integer;
}

// A window that has no handle yet is passed over, because MFC's ShowWindow needs a created window.
void base_settings_show(CWnd& window, bool shown)
{
    if (window.m_hWnd)
        window.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// Reads the window's own WS_VISIBLE bit. IsWindowVisible would also ask the parents and answer no
// for each row while the page itself is hidden, and then nothing would be filled, written or laid
// out.
bool base_settings_is_shown(const CWnd& window)
{
    return window.m_hWnd && (window.GetStyle() & WS_VISIBLE) != 0;
}

}  // namespace

// At most one of the three pointers is set, by the row's kind. Before OnInitDialog has filled the
// row all are empty and the result is null.
CWnd* CustomCycleBuilderBaseSettingsTab::Row::control() const
{
    if (text)
        return text.get();
    if (integer)
        return integer.get();
    return combo.get();
}

// The rows are made at full size here because they hold window objects, which cannot be copied,
// and because the index of a row must keep matching its entry in settings_rows().
CustomCycleBuilderBaseSettingsTab::CustomCycleBuilderBaseSettingsTab()
    : TabDialog(cycle_builder::base_settings_template, nullptr, true), rows(cycle_builder::settings_rows().size())
{
    title = probing::translate(L"Base Settings");
}

CustomCycleBuilderBaseSettingsTab::~CustomCycleBuilderBaseSettingsTab()
{
    // The windows are destroyed while their C++ objects still exist. A page whose OnInitDialog
    // never ran has no handles, and both loops then do nothing.
    for (CDialog* modal : {static_cast<CDialog*>(&new_modal), static_cast<CDialog*>(&load_modal)})
        if (modal->m_hWnd)
            modal->DestroyWindow();
    for (Row& row : rows) {
        if (CWnd* control = row.control(); control && control->m_hWnd)
            control->DestroyWindow();
        if (row.label.m_hWnd)
            row.label.DestroyWindow();
    }
}

// The ids must match those OnInitDialog gives to the three buttons and to the parent control
// combo, or the clicks and the selection go unhandled.
BEGIN_MESSAGE_MAP(CustomCycleBuilderBaseSettingsTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &CustomCycleBuilderBaseSettingsTab::OnPageMessage)
    ON_BN_CLICKED(3003, &CustomCycleBuilderBaseSettingsTab::OnNew)
    ON_BN_CLICKED(3004, &CustomCycleBuilderBaseSettingsTab::OnLoad)
    ON_BN_CLICKED(3005, &CustomCycleBuilderBaseSettingsTab::OnSave)
    ON_CBN_SELENDOK(3546, &CustomCycleBuilderBaseSettingsTab::OnParentControlSelected)
END_MESSAGE_MAP()

UINT CustomCycleBuilderBaseSettingsTab::GetTemplateId() const
{
    return cycle_builder::base_settings_template;
}

// Only Min and Max take part in the page's data exchange, by the ids their controls got at run
// time. The other rows are read and set directly through ValueOf and ShowValue. CommitPage starts
// the exchange with UpdateData(TRUE) before it compares the two numbers.
void CustomCycleBuilderBaseSettingsTab::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    for (const wchar_t* caption : {L"Min", L"Max"}) {
        // The edit is dereferenced before its handle is tested, so both rows must be integer rows
        // and must have been created when an exchange runs.
        IntEditCtrl& edit = *RowOf(caption).integer;
        if (edit.m_hWnd)
            DDX_ProcessEditInt(exchange, edit.GetDlgCtrlID(), edit);
    }
}

// Compares the caption keys as the table stores them, before translation, and returns the first
// match. Renaming a caption that is looked up by name, such as Id, Name, Type, Min or Max, would
// turn those lookups into exceptions.
CustomCycleBuilderBaseSettingsTab::Row& CustomCycleBuilderBaseSettingsTab::RowOf(const wchar_t* caption)
{
    const auto& specs = cycle_builder::settings_rows();
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (std::wstring(specs[i].caption) == caption)
            return rows[i];
    throw std::out_of_range("no base settings row");
}

// Creates all windows of both definition types up front and then hides the sections. Until a
// definition is created or loaded, the page shows its buttons, the first header and the
// information text.
BOOL CustomCycleBuilderBaseSettingsTab::OnInitDialog()
{
    CreateFrameStatic(button_separator, true, this);
    const struct {
        CustomIconMessageButton& button;
        int id, icon;
        const wchar_t* info;
    } buttons[] = {{new_button, 3003, 3567, L"base_settings_button_new_info"},
                   {save_button, 3005, 3568, L"base_settings_button_save_info"},
                   {load_button, 3004, 3569, L"base_settings_button_load_info"}};
    for (const auto& b : buttons) {
        CustomIconMessageButton::CreateIconButton(b.button, b.icon, true, this, b.id);
        b.button.SetTooltip(make_tooltip_json(b.info, false));
    }
    headers[0].CreateControl(cycle_builder::section_headers[0], this);
    information.CreateControl(this);
    information.SetWindowTextW(probing::translate(L"startup_display_information_info"));
    information.EnableWindow(FALSE);
    const auto& specs = cycle_builder::settings_rows();
    // Section 0 is the information text made above and has no separator. A settings row assigned
    // to section 0 would get no control here, and code that dereferences control() would fail on
    // it.
    for (std::size_t section = 1; section < cycle_builder::section_count; ++section) {
        CreateFrameStatic(separators[section], true, this);
        headers[section].CreateControl(cycle_builder::section_headers[section], this);
        // The whole table is searched for each section, so the windows are made section by section
        // whatever order the table has.
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const settings_row& spec = specs[i];
            if (base_settings_section_index(spec.section) != section)
                continue;
            Row& row = rows[i];
            row.label.CreateControl(spec.caption, 0, this);
            const Json::Value tip = spec.tooltip ? make_tooltip_json(spec.tooltip, false) : Json::Value();
            switch (spec.kind) {
            case row_kind::text:
                row.text = std::make_unique<TxtEditCtrl>();
                row.text->CreateControl(this);
                if (spec.tooltip)
                    row.text->SetTooltip(tip);
                break;
            case row_kind::integer:
                row.integer = std::make_unique<IntEditCtrl>();
                row.integer->CreateControl(this);
                row.integer->tag = row.integer->GetDlgCtrlID();
                // A single number has no limit of its own; that Min does not exceed Max is checked
                // in CommitPage.
                row.integer->Init(spec.start, INT_MIN, INT_MAX);
                row.integer->tooltip.SetText(tip, 0, false);
                break;
            case row_kind::yes_no:
                row.combo = std::make_unique<ComboBoxCtrl>();
                row.combo->CreateControl(this);
                // Yes is entry 0 and No is entry 1, so spec.start and spec.reset are entry numbers
                // and not truth values: a start of 1 selects No. ValueOf and ShowValue depend on
                // this order.
                row.combo->AddItem(probing::translate(L"Yes"), utility::variant(0));
                row.combo->AddItem(probing::translate(L"No"), utility::variant(1));
                row.combo->SetCurSel(spec.start);
                row.combo->tooltip.SetText(tip, 0, false);
                break;
            case row_kind::type:
                row.combo = std::make_unique<ComboBoxCtrl>();
                row.combo->CreateControl(this);
                // The position of these entries is used as a number elsewhere: ShowSectionsForType
                // takes 1 as Control and 2 as Extension, and shows no section for 0.
                row.combo->AddItem(probing::translate(L"Undefined"), utility::variant(L"undefined"));
                row.combo->AddItem(probing::translate(L"Control"), utility::variant(L"control"));
                row.combo->AddItem(probing::translate(L"Extension"), utility::variant(L"extension"));
                row.combo->SetCurSel(0);
                // The user cannot switch the type of a definition; the entry is set by code when
                // one is created or loaded.
                row.combo->EnableWindow(FALSE);
                break;
            case row_kind::parent_control:
                row.combo = std::make_unique<ComboBoxCtrl>();
                // The fixed id routes a selection in this combo to OnParentControlSelected.
                row.combo->CreateControl(this, 3546);
                // The key is the value of the entry and what ValueOf returns; the text is for
                // display.
                for (const auto& item : cycle_builder::parent_controls)
                    row.combo->AddItem(item.text, utility::variant(utility::to_wstring(item.key, CP_UTF8)));
                row.combo->SetCurSel(0);
                break;
            }
        }
    }
    // The id is worked out from the name at creation, so its field can be read but not typed in.
    // Name stays disabled until there is a definition to hold it.
    RowOf(L"Id").text->SetReadOnly(TRUE);
    RowOf(L"Name").text->EnableWindow(FALSE);
    save_button.EnableWindow(FALSE);
    HideSections();
    // Comes after the rows are made, because the start-up of an MFC dialog runs a data exchange
    // and DoDataExchange dereferences the Min and Max edits.
    TabDialog::OnInitDialog();
    LayoutControls();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    // Both dialogs are created once and reused. They report back to this page, which is why each
    // gets it as its notify window.
    new_modal.Create(NewCustomModal::template_id, this);
    load_modal.Create(LoadCustomModal::template_id, this);
    new_modal.SetNotifyWindow(this);
    load_modal.SetNotifyWindow(this);
    QueryParent(toolkit::code_extent_changed);
    return TRUE;
}

// A changed value is written only once active is set, that is after a first successful create or
// load. Save and Name are unlocked on success alone. A refused create or load leaves active as it
// was, so a definition already under edit stays editable.
LRESULT CustomCycleBuilderBaseSettingsTab::OnPageMessage(WPARAM code, LPARAM)
{
    if (code == toolkit::code_value_changed) {
        if (active)
            WriteDefinition();
    } else if (code == cycle_builder::code_definition_created) {
        if (OnDefinitionCreated()) {
            active = true;
            changed = true;
            save_button.EnableWindow(TRUE);
            RowOf(L"Name").text->EnableWindow(TRUE);
            // Posted and not sent, so the parent takes note of the definition after this handler
            // has returned.
            GetParent()->PostMessage(WM_PANEL_REQUEST, cycle_builder::code_definition_present, -1);
        }
    } else if (code == cycle_builder::code_definition_loaded) {
        if (OnDefinitionLoaded()) {
            save_button.EnableWindow(TRUE);
            active = true;
            RowOf(L"Name").text->EnableWindow(TRUE);
            GetParent()->PostMessage(WM_PANEL_REQUEST, cycle_builder::code_definition_present, -1);
        }
    }
    return 0;
}

// Puts the dialog back to its first type and first option. Selecting an entry by code raises no
// selection notice, so both change handlers are called by hand to bring the dialog's other fields
// in line.
void CustomCycleBuilderBaseSettingsTab::OnNew()
{
    new_modal.type_list.SetCurSel(0);
    new_modal.option_list.SetCurSel(0);
    new_modal.OnOptionChanged();
    new_modal.OnTypeChanged();
    new_modal.ShowModal();
}

// Without an index the dialog does not open. Otherwise it is merely shown and this returns at
// once; the choice arrives later as code_definition_loaded.
void CustomCycleBuilderBaseSettingsTab::OnLoad()
{
    const auto index = cycle_builder::definition_index();
    if (!index)
        return;
    load_modal.Open(*index);
    load_modal.GrowToMinimum();
    load_modal.ShowWindow(SW_SHOW);
}

// The commit comes first because WriteRows leaves out Min and Max, and bounds that were typed but
// not committed would be missing from the save. When CommitPage refuses them, the save still goes
// ahead with the bounds the definition held before.
void CustomCycleBuilderBaseSettingsTab::OnSave()
{
    CommitPage();
    cycle_builder::save_builder_definition();
}

// The store is asked first, and the page is touched only once a definition is in hand. After that
// the order matters: reset and hide, set the Type row, show the sections for it, hand the
// definition to the application, and then fill the visible rows.
bool CustomCycleBuilderBaseSettingsTab::OnDefinitionCreated()
{
    const std::wstring name = new_modal.GetNameText();
    const int type = new_modal.GetSelectedType();
    const int option = new_modal.GetSelectedOption();
    const std::string utf8 = utility::to_utf8(name);
    const std::string id = utility::to_snake_key(utf8);
    const custom::definition_kind kind = base_settings_kind_of_type(type);
    Json::Value definition;
    try {
        // Option 0 makes a new definition and option 1 copies the template chosen in the dialog.
        // Any other number ends here without a box.
        if (option == 0)
            definition = custom::new_definition(kind, utf8);
        else if (option == 1)
            definition = custom::copy_definition(kind, utf8, new_modal.GetSelectedTemplate());
        else
            return false;
    } catch (const std::filesystem::filesystem_error& error) {
        cycle_builder::show_store_error(L"Unable to create the folder", utility::path_text(error.path1()));
        return false;
    }
    // A refusal can also come back as a null value without an exception, so both ways out need
    // their own box.
    if (definition.isNull()) {
        cycle_builder::show_store_error(L"Unable to create the custom definition", base_settings_folder_text(kind, id));
        return false;
    }
    ResetControls();
    HideSections();
    RowOf(L"Name").text->SetWindowTextW(name);
    RowOf(L"Name").text->EnableWindow(TRUE);
    RowOf(L"Id").text->SetWindowTextW(utility::to_wstring(id, CP_UTF8));
    RowOf(L"Id").text->EnableWindow(TRUE);
    // Dialog type 1 becomes combo entry 2, Extension, and any other type entry 1, Control. This
    // has to precede ShowSectionsForType, which reads the combo.
    RowOf(L"Type").combo->SetCurSel(type == 1 ? 2 : 1);
    ShowSectionsForType();
    // Must happen before check_custom_definition_settings, which reads the definition back from
    // the application and would otherwise show the previous one.
    if (ProbingApplication* app = probing_app())
        app->set_builder_definition(definition);
    new_modal.name_edit.SetWindowTextW(L"");
    new_modal.type_list.SetCurSel(0);
    check_custom_definition_settings();
    UpdateData(FALSE);
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
    return true;
}

// Both checks, that the file loads and that its cycles have the expected form, come before any
// control or the builder definition is changed. The id and type chosen in the dialog then replace
// those in the file.
bool CustomCycleBuilderBaseSettingsTab::OnDefinitionLoaded()
{
    const int type = load_modal.GetSelectedType();
    const std::string id = load_modal.GetSelectedId();
    const custom::definition_kind kind = base_settings_kind_of_type(type);
    Json::Value definition = custom::load_definition(kind, id);
    const std::wstring file = base_settings_folder_text(kind, id) + custom::definition_file_name(kind);
    if (definition.isNull()) {
        cycle_builder::show_store_error(L"Unable to load the custom definition", file);
        return false;
    }
    // A cycle member of the wrong type is never edited, nor written back as if it were right.
    if (const std::optional<std::wstring> problem = custom::cycles_form_problem(definition)) {
        custom::show_broken_definition(file, *problem);
        return false;
    }
    // The definition is saved where it came from, whatever its own "id" and "type" say.
    const char* type_text = type == 1 ? "extension" : "control";
    // A member the file lacks reads as null and so counts as a mismatch. For example, a definition
    // picked as an extension whose "type" says "control" is logged and then carries on as
    // "extension".
    const Json::Value stored_id = definition["id"], stored_type = definition["type"];
    if (stored_id != Json::Value(id) || stored_type != Json::Value(type_text))
        utility::write_log(utility::format(
            L"CustomCycleBuilderBaseSettingsTab::OnDefinitionLoaded() - The definition in '%s' names the id '%s' and "
            L"the type '%s'; kept as '%s' and '%s'\n",
            utility::to_wstring(id, CP_UTF8), utility::to_wstring(stored_id.toStyledString(), CP_UTF8),
            utility::to_wstring(stored_type.toStyledString(), CP_UTF8), utility::to_wstring(id, CP_UTF8),
            utility::to_wstring(type_text, CP_UTF8)));
    definition["id"] = id;
    definition["type"] = type_text;
    ResetControls();
    HideSections();
    RowOf(L"Type").combo->SetCurSel(type == 1 ? 2 : 1);
    // Applied before the hand-over, so the builder definition and the rows read from it see the
    // filled-in copy.
    definition = custom::fill_missing_entry_names(definition);
    if (ProbingApplication* app = probing_app())
        app->set_builder_definition(definition);
    ShowSectionsForType();
    check_custom_definition_settings();
    probing::translator& translator = probing::ensure_global_translator();
    // Both tables are emptied even when the new definition has no translations, or the texts of
    // the definition loaded before would stay in use.
    translator.custom_table.clear();
    translator.custom_tables_by_language.clear();
    const std::wstring translations = custom::translations_path(definition);
    if (!translations.empty())
        translator.load_custom_translations(translations);
    load_modal.type_list.SetCurSel(0);
    UpdateData(FALSE);
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
    return true;
}

// The result's type follows the row's kind: a string for text, an int for integer, a bool for yes
// or no. Parent control and Type leave the switch and give the key of the selected entry, such as
// "control", and not its translated caption.
cycle_builder::row_value CustomCycleBuilderBaseSettingsTab::ValueOf(const Row& row, const settings_row& spec) const
{
    switch (spec.kind) {
    case row_kind::text:
        return GetWindowTextUtf8(*row.text);
    case row_kind::integer:
        return row.integer->m_value;
    case row_kind::yes_no:
        return row.combo->GetCurSel() == 0;
    case row_kind::parent_control:
    case row_kind::type:
        break;
    }
    return utility::to_utf8(row.combo->GetSelectedValue().to_wstring());
}

// The counterpart of ValueOf. The value must hold the type that belongs to the row's kind, since
// std::get throws on any other. A Type row is left alone, because creating or loading has already
// set it.
void CustomCycleBuilderBaseSettingsTab::ShowValue(Row& row, const settings_row& spec,
                                                  const cycle_builder::row_value& value)
{
    switch (spec.kind) {
    case row_kind::text:
        row.text->SetWindowTextW(utility::to_wstring(std::get<std::string>(value), CP_UTF8));
        break;
    case row_kind::integer:
        row.integer->setValue(std::get<int>(value));
        row.integer->UpdateData(FALSE);
        break;
    case row_kind::yes_no:
        row.combo->SetCurSel(std::get<bool>(value) ? 0 : 1);
        break;
    case row_kind::parent_control:
        row.combo->SelectValue(utility::variant(utility::to_wstring(std::get<std::string>(value), CP_UTF8)));
        break;
    case row_kind::type:
        break;
    }
}

// Collects the rows in one copy and stores it once at the end, so the application's definition is
// replaced as a whole and not row by row.
void CustomCycleBuilderBaseSettingsTab::WriteRows(bool parent_control_only)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    Json::Value definition = app->builder_definition();
    const auto& specs = cycle_builder::settings_rows();
    // The variable bounds wait for the page's commit, which reads them together.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // A hidden row holds a leftover or reset value that must not reach the definition. An
        // extension, for instance, hides the variables and validation sections, and whatever the
        // definition has there stays untouched. A row with an empty path has no place in the
        // definition. For the parent control alone, neither test applies.
        const bool wanted = parent_control_only ? specs[i].kind == row_kind::parent_control
                                                : !specs[i].path.empty() && base_settings_is_shown(*rows[i].control()) &&
                                                      !base_settings_is_variable_bound(specs[i]);
        // The check has to run before the write, as it compares the typed prefix with the one
        // still in the copy.
        if (wanted && !RefusesPrefix(definition, rows[i], specs[i]))
            cycle_builder::write_row(definition, specs[i], ValueOf(rows[i], specs[i]));
    }
    app->set_builder_definition(definition);
}

// Concerns only the row whose path is [variable][prefix]; any other row passes at once. WriteRows
// skips the write when this returns true.
bool CustomCycleBuilderBaseSettingsTab::RefusesPrefix(const Json::Value& definition, Row& row,
                                                      const settings_row& setting)
{
    if (cycle_builder::bracketed_path(setting) != L"[variable][prefix]")
        return false;
    const cycle_builder::row_value typed = ValueOf(row, setting);
    const auto stored = cycle_builder::read_row(definition, setting);
    const std::wstring text = utility::to_wstring(std::get<std::string>(typed), CP_UTF8);
    // An unchanged prefix passes without being judged, so leaving some other field raises no box
    // over a prefix that came with the definition.
    if ((stored && *stored == typed) || probing::is_variable_prefix(text))
        return false;
    // The prefix the definition holds stays, and shows again.
    if (stored)
        ShowValue(row, setting, *stored);
    // The box comes after the row has been put back, so a write set off while it is open finds the
    // stored prefix and raises no second box.
    show_error_message(probing::translate(L"Torvane Probing"),
                       utility::format(probing::translate_format(L"The prefix \"%s\" is not taken: it is written "
                                                                 L"before each variable number, so it takes no %s, "
                                                                 L"such as \"#\"."),
                                       text, probing::bare_word_marks_text(nullptr)));
    return true;
}

// Does nothing before a definition is active or when the data exchange rejects a typed number. The
// remaining work is on a copy, which is stored only after both bounds have passed.
void CustomCycleBuilderBaseSettingsTab::CommitPage()
{
    ProbingApplication* app = probing_app();
    if (!app || !active || !UpdateData(TRUE))
        return;
    Json::Value definition = app->builder_definition();
    const auto& specs = cycle_builder::settings_rows();
    std::vector<std::size_t> bounds;
    bool changed = false;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!base_settings_is_variable_bound(specs[i]) || !base_settings_is_shown(*rows[i].control()))
            continue;
        bounds.push_back(i);
        const auto stored = cycle_builder::read_row(definition, specs[i]);
        // A bound the definition lacks counts as changed, so it gets stored at the first commit
        // even if the user never touched it.
        changed = changed || !stored || *stored != ValueOf(rows[i], specs[i]);
    }
    if (!changed)
        return;
    // A Min above its Max is never stored: both show what the definition holds again.
    if (RowOf(L"Min").integer->m_value > RowOf(L"Max").integer->m_value) {
        for (const std::size_t i : bounds)
            if (const auto stored = cycle_builder::read_row(definition, specs[i]))
                ShowValue(rows[i], specs[i], *stored);
        show_error_message(probing::translate(L"Torvane Probing"), probing::translate(L"Min must not be greater than Max"));
        return;
    }
    for (const std::size_t i : bounds)
        cycle_builder::write_row(definition, specs[i], ValueOf(rows[i], specs[i]));
    app->set_builder_definition(definition);
}

void CustomCycleBuilderBaseSettingsTab::WriteDefinition()
{
    WriteRows(false);
}

// Writes the new choice at once and by itself; the other fields wait for their own change message.
void CustomCycleBuilderBaseSettingsTab::OnParentControlSelected()
{
    WriteRows(true);
}

// The order of reading_order() is also the order of the error boxes. A row whose value is missing
// keeps what its control already shows, which after ResetControls is the reset value.
void CustomCycleBuilderBaseSettingsTab::check_custom_definition_settings()
{
    ProbingApplication* app = probing_app();
    const Json::Value definition = app ? app->builder_definition() : Json::Value();
    const auto& specs = cycle_builder::settings_rows();
    for (std::size_t i : cycle_builder::reading_order()) {
        if (!base_settings_is_shown(*rows[i].control()))
            continue;
        if (const auto value = cycle_builder::read_row(definition, specs[i]))
            ShowValue(rows[i], specs[i], *value);
        else
            show_error_message(probing::translate(L"Missing Config Data"), cycle_builder::bracketed_path(specs[i]));
    }
}

// RowOf has no const form, hence the cast; the combo is only read.
bool CustomCycleBuilderBaseSettingsTab::extension_shown() const
{
    return const_cast<CustomCycleBuilderBaseSettingsTab*>(this)->RowOf(L"Type").combo->GetCurSel() == 2;
}

// Makes windows visible without placing them, so LayoutControls has to run afterwards. Within the
// section, rows that do not apply to the type stay as they are, which is hidden if HideSections
// ran before.
void CustomCycleBuilderBaseSettingsTab::ShowSection(settings_section section, bool extension)
{
    const std::size_t index = base_settings_section_index(section);
    base_settings_show(separators[index], true);
    base_settings_show(headers[index], true);
    const auto& specs = cycle_builder::settings_rows();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (specs[i].section != section || !cycle_builder::shows_for(specs[i], extension))
            continue;
        base_settings_show(rows[i].label, true);
        base_settings_show(*rows[i].control(), true);
    }
}

// Only ever shows settings sections, so HideSections must come first, or rows of the previous type
// would stay on the page. The header and text of section 0 are hidden here, even when Type is
// still Undefined.
void CustomCycleBuilderBaseSettingsTab::ShowSectionsForType()
{
    base_settings_show(headers[0], false);
    base_settings_show(information, false);
    const int type = RowOf(L"Type").combo->GetCurSel();
    if (type != 1 && type != 2)
        return;
    const bool extension = type == 2;
    // A control gets all five sections, an extension three: naming, nc_output and
    // cycle_generation.
    for (settings_section section : {settings_section::naming, settings_section::variables, settings_section::nc_output,
                                     settings_section::validation, settings_section::cycle_generation})
        if (!extension || (section != settings_section::variables && section != settings_section::validation))
            ShowSection(section, extension);
}

// Starts at 1 because the information text is not a settings section; ShowSectionsForType takes
// care of that one.
void CustomCycleBuilderBaseSettingsTab::HideSections()
{
    for (std::size_t section = 1; section < cycle_builder::section_count; ++section) {
        base_settings_show(separators[section], false);
        base_settings_show(headers[section], false);
    }
    for (Row& row : rows) {
        base_settings_show(row.label, false);
        if (CWnd* control = row.control())
            base_settings_show(*control, false);
    }
}

// Uses spec.reset, which the table keeps apart from the spec.start used when the controls are
// made. The builder definition is not touched.
void CustomCycleBuilderBaseSettingsTab::ResetControls()
{
    const auto& specs = cycle_builder::settings_rows();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        Row& row = rows[i];
        switch (specs[i].kind) {
        case row_kind::text:
            // Id keeps its text through a reset; OnDefinitionCreated sets it right afterwards.
            if (std::wstring(specs[i].caption) != L"Id")
                row.text->SetWindowTextW(L"");
            break;
        case row_kind::integer:
            row.integer->setValue(specs[i].reset);
            break;
        case row_kind::yes_no:
            row.combo->SetCurSel(specs[i].reset);
            break;
        case row_kind::type:
        case row_kind::parent_control:
            row.combo->SetCurSel(0);
            break;
        }
    }
    UpdateData(FALSE);
}

void CustomCycleBuilderBaseSettingsTab::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

// Stacks the visible windows from top to bottom. The position y moves on only for what is shown,
// so hidden sections leave no gap, and the layout has to run again after every change of
// visibility.
void CustomCycleBuilderBaseSettingsTab::LayoutControls()
{
    // A size message can arrive before OnInitDialog has made the controls, and moving a window
    // without a handle would fail.
    if (!load_button.m_hWnd || rows.empty() || !rows.back().control() || !rows.back().control()->m_hWnd)
        return;
    const auto t = base_settings_scaled;
    CRect client;
    GetClientRect(&client);
    const int MW = t(300);
    // The content keeps a width of at least 300 scaled units, however narrow the page gets.
    const int CW = std::max(static_cast<int>(client.Width()), MW);
    const int M = t(8);
    const int x0 = M - horizontal_scroll;
    // At a scale of 1 without scrolling, a client width of 500 gives x0 = 8 and W = 484. At 1200
    // the cap of three times MW applies and W is 900.
    const int W = std::min(CW - M - x0, 3 * MW);
    int y = t(4) + M - vertical_scroll;
    const int BW = t(48), BH = t(36), g = t(4);
    // The buttons are set from the right edge W + M. For W = 484 that edge is 492, which puts Save
    // at 340, New at 392 and Load at 444, each 48 wide with gaps of 4.
    save_button.MoveWindow(W + M - 3 * BW - 2 * g, y, BW, BH);
    new_button.MoveWindow(W + M - 2 * BW - g, y, BW, BH);
    load_button.MoveWindow(W + M - BW, y, BW, BH);
    const int SEP = t(10);
    y += BH + SEP;
    button_separator.MoveWindow(x0, y, W, 1);
    y += SEP;
    const int LW = 2 * t(100), G = t(2);
    // With W = 484 the controls start at 210 and are 280 wide, ending 2 short of the right edge.
    const int control_x = x0 + G + LW, control_w = W - 2 * G - LW;
    const auto& specs = cycle_builder::settings_rows();
    for (std::size_t section = 0; section < cycle_builder::section_count; ++section) {
        if (base_settings_is_shown(headers[section])) {
            headers[section].MoveWindow(x0, y, LW, t(30));
            y += t(30) + t(10);
        }
        if (section == 0 && base_settings_is_shown(information)) {
            information.MoveWindow(x0, y, W, MW);
            y += MW + t(4);
        }
        for (std::size_t i = 0; i < specs.size(); ++i) {
            // The label speaks for the whole row, since a label and its control are shown and
            // hidden together.
            if (base_settings_section_index(specs[i].section) != section || !base_settings_is_shown(rows[i].label))
                continue;
            rows[i].label.MoveWindow(x0, y, LW, t(20));
            rows[i].control()->MoveWindow(control_x, y, control_w, t(20));
            y += t(4) + t(20);
        }
        if (section > 0 && base_settings_is_shown(separators[section])) {
            y += SEP;
            separators[section].MoveWindow(x0, y, W, 1);
            y += SEP;
        }
    }
    content_width = CW;
    // The position started at minus vertical_scroll, so adding it back gives the full height
    // whatever the scroll position.
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
