// The selection cascade of the "Post" page: the fills from the catalogue, the visibility of the
// rows, the change handlers and the store into the settings record.
#include "ui/xml_configuration/xml_tab_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "utility/text.h"

namespace {

// Returns a shared null value when the key is missing or the value is no object, so lookups can be
// chained through absent levels without checks in between. Looping over that null runs zero times,
// which is why the fills iterate the result directly. The reference points into the catalogue and
// is valid only while that stays unchanged.
const Json::Value& selection_member(const Json::Value& value, const char* key)
{
    static const Json::Value none;
    return value.isObject() && value.isMember(key) ? value[key] : none;
}

// Accepts the -1 that GetCurSel returns for no selection, as well as a position past the end, and
// answers both with the shared null.
const Json::Value& selection_item(const Json::Value& value, int index)
{
    static const Json::Value none;
    return value.isArray() && index >= 0 && static_cast<Json::ArrayIndex>(index) < value.size()
               ? value[static_cast<Json::ArrayIndex>(index)]
               : none;
}

// A member that is missing or not a string gives an empty text, which several fills take as a
// reason to skip the entry.
std::string selection_text(const Json::Value& value, const char* key)
{
    const Json::Value& member = selection_member(value, key);
    return member.isString() ? member.asString() : std::string();
}

// Only a real JSON true counts; a missing member, the number 1 or the text "true" all read as
// false.
bool selection_flag(const Json::Value& value, const char* key)
{
    const Json::Value& member = selection_member(value, key);
    return member.isBool() && member.asBool();
}

std::wstring selection_wide(const std::string& text) { return utility::to_wstring(text, CP_UTF8); }

// Changes the ASCII letters alone, so UTF-8 sequences survive. The stored names were lowered when
// loaded, and both sides of a comparison need the same treatment.
std::string selection_lowered(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The values kept beside the visible strings are cleared with them, so that a refilled list does
// not start with values of its former rows.
void selection_reset(ComboBoxCtrl& combo)
{
    combo.ResetContent();
    combo.item_values.clear();
}

// Adds `text` with `runs` (when they are an array); its index.
int selection_add(ComboBoxCtrl& combo, const std::string& text, const Json::Value& runs)
{
    // The count before the insertion is the new row's index. This holds only while the combo
    // appends its items and does not sort them.
    const int index = combo.GetCount();
    combo.AddItem(selection_wide(text), utility::variant());
    if (runs.isArray())
        combo.SetItemTooltip(runs, index);
    return index;
}

// Selects the first row only when nothing is selected yet, so a fill can call it last without
// undoing a match with a stored value.
void selection_default(ComboBoxCtrl& combo)
{
    if (combo.GetCount() > 0 && combo.GetCurSel() < 0)
        combo.SetCurSel(0);
}

// `first` followed by the runs of `second` when both are arrays.
Json::Value selection_joined_runs(Json::Value first, const Json::Value& second)
{
    // Takes its own copy of the first list, so the catalogue is not altered. If either side is no
    // array, the first is returned unchanged and the second is ignored.
    if (first.isArray() && second.isArray())
        for (const Json::Value& run : second)
            first.append(run);
    return first;
}

void selection_show(CWnd& caption, CWnd& field, bool shown)
{
    caption.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    field.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

}  // namespace

// The combo's position is used directly as the index into the catalogue array, which ties the
// order of the rows to the order of the entries.
const Json::Value& XMLTabDialog::selected_make() const
{
    return selection_item(selection_member(m_catalogue, "Machines"), m_make_combo.GetCurSel());
}

// Reads through selected_make, so the result changes as soon as another make is selected, even
// before the control combo has been refilled.
const Json::Value& XMLTabDialog::selected_control() const
{
    return selection_item(selection_member(selected_make(), "Controls"), m_control_combo.GetCurSel());
}

// Looks only in the make's SubControlNames. The "Mill" and "Lathe" rows that FillSubControls
// appends have no entry of their own there, and a position past the end of the array gives null.
const Json::Value& XMLTabDialog::selected_sub_control() const
{
    return selection_item(selection_member(selected_make(), "SubControlNames"), m_sub_control_combo.GetCurSel());
}

namespace {

// Gives null when the catalogue has no help for the field, and selection_add then sets no tooltip.
const Json::Value& selection_runs(const Json::Value& catalogue, const char* field)
{
    return selection_member(selection_member(selection_member(catalogue, "description"), field), "descriptions");
}

}  // namespace

// Adds a row for every machine, even one without a DisplayName, because selected_make relies on
// equal positions. The stored make is matched by ProbingCycleName and not by the text shown; if
// several match, the last one wins.
void XMLTabDialog::FillMakes()
{
    selection_reset(m_make_combo);
    for (const Json::Value& make : selection_member(m_catalogue, "Machines")) {
        const int index = selection_add(m_make_combo, selection_text(make, "DisplayName"),
                                        selection_joined_runs(selection_runs(m_catalogue, "image_probing_cycle"),
                                                              selection_member(make, "descriptions")));
        if (selection_lowered(selection_text(make, "ProbingCycleName")) == m_stored_make)
            m_make_combo.SetCurSel(index);
    }
    selection_default(m_make_combo);
}

void XMLTabDialog::FillControls(bool starting)
{
    selection_reset(m_control_combo);
    // Joins what LoadStoredSettings split: control "abc" and make "def" give "abc_def", to be
    // compared with the lowered XmlKey. When nothing was split the control part is empty and the
    // key becomes "_def", and the name comparison below cannot match either, because nameless
    // controls are skipped.
    const std::string stored_key = m_stored_control + "_" + m_stored_make;
    int by_key = -1, by_name = -1;
    for (const Json::Value& control : selection_member(selected_make(), "Controls")) {
        const std::string name = selection_text(control, "ControlName");
        if (name.empty())
            continue;
        const int index = selection_add(m_control_combo, name,
                                        selection_joined_runs(selection_runs(m_catalogue, "image_control"),
                                                              selection_member(control, "descriptions")));
        // After the start the stored values no longer count, and selection_default picks the first
        // control of the new make.
        if (!starting)
            continue;
        if (by_key < 0 && selection_lowered(selection_text(control, "XmlKey")) == stored_key)
            by_key = index;
        if (selection_lowered(name) == m_stored_control)
            by_name = index;
    }
    // The stored key names its control; the control's name is the fallback.
    if (by_key >= 0)
        m_control_combo.SetCurSel(by_key);
    else if (by_name >= 0)
        m_control_combo.SetCurSel(by_name);
    selection_default(m_control_combo);
}

// Lists the make's named sub controls first, then "Mill" and "Lathe" where the selected control
// supports them. Two names and both kinds give rows 0 and 1 for the names, 2 for Mill and 3 for
// Lathe. The control combo must already be filled, since the kinds come from its selection.
void XMLTabDialog::FillSubControls(bool starting)
{
    selection_reset(m_sub_control_combo);
    const Json::Value& make = selected_make();
    // With this flag the names are not shown, and a supported Mill or Lathe starts at row 0.
    // selected_sub_control still reads SubControlNames by row, so it then returns the hidden entry
    // at that position.
    const bool placeholder = selection_flag(make, "SubControlPlaceHolder");
    const Json::Value& runs = selection_runs(m_catalogue, "image_subcontrol");
    for (const Json::Value& sub : selection_member(make, "SubControlNames")) {
        const std::string name = selection_text(sub, "SubControlName");
        if (name.empty() || placeholder)
            continue;
        const int index = selection_add(m_sub_control_combo, name, runs);
        // Row 0 is selected as soon as it is added, and a later match replaces it. The stored name
        // is looked for after the start as well, so a newly chosen make that has the stored sub
        // control gets it selected again.
        if (index == 0 || selection_lowered(name) == m_stored_sub_control)
            m_sub_control_combo.SetCurSel(index);
    }
    if (m_control_combo.GetCurSel() >= 0) {
        const Json::Value& control = selected_control();
        const std::pair<const char*, const char*> kinds[] = {{"Mill", "mill"}, {"Lathe", "lathe"}};
        for (const auto& [kind, stored] : kinds) {
            if (!selection_flag(selection_member(control, kind), "Supported"))
                continue;
            const int index = selection_add(m_sub_control_combo, kind, runs);
            // Unlike the names above, a stored kind is honoured only while the page is starting.
            if ((starting && m_stored_sub_control == stored) || index == 0)
                m_sub_control_combo.SetCurSel(index);
        }
    }
    selection_default(m_sub_control_combo);
}

void XMLTabDialog::FillControlVersions(bool starting)
{
    selection_reset(m_version_combo);
    const Json::Value& runs = selection_runs(m_catalogue, "image_control_version");
    // Appends one owner's versions to the common list. It is called for the make, the selected
    // control and the selected sub control in turn, so the rows stand in that order. Entries
    // without a text get no row, and an owner without versions adds nothing.
    const auto add = [&](const Json::Value& owner) {
        for (const Json::Value& version : selection_member(owner, "Versions")) {
            const std::string text = selection_text(version, "Version");
            if (text.empty())
                continue;
            const int index = selection_add(m_version_combo, text, runs);
            if (starting && selection_lowered(text) == m_stored_version)
                m_version_combo.SetCurSel(index);
        }
    };
    add(selected_make());
    if (m_control_combo.GetCurSel() >= 0)
        add(selected_control());
    if (m_sub_control_combo.GetCurSel() >= 0)
        add(selected_sub_control());
    selection_default(m_version_combo);
}

// Depends on the make alone, which is why only a change of make refills it. Every entry gets a
// row, even one without a text, because StoreSelection uses the row number as the index into
// MacroVersions.
void XMLTabDialog::FillMacroVersions(bool starting)
{
    selection_reset(m_macro_version_combo);
    const Json::Value& runs = selection_runs(m_catalogue, "image_marco_version");
    for (const Json::Value& version : selection_member(selected_make(), "MacroVersions")) {
        const std::string text = selection_text(version, "MacroVersion");
        const int index = selection_add(m_macro_version_combo, text, runs);
        if (starting && selection_lowered(text) == m_stored_macro_version)
            m_macro_version_combo.SetCurSel(index);
    }
    selection_default(m_macro_version_combo);
}

void XMLTabDialog::FillMachineTypes(bool starting)
{
    selection_reset(m_machine_type_combo);
    if (m_control_combo.GetCurSel() >= 0 && m_sub_control_combo.GetCurSel() >= 0) {
        const Json::Value& control = selected_control();
        const bool mill = selection_flag(selection_member(control, "Mill"), "Supported");
        const bool lathe = selection_flag(selection_member(control, "Lathe"), "Supported");
        // The row position decides the kind. With Mill supported, row 0 lists the Mill types; with
        // Lathe supported, row 1 lists the Lathe types. A control without Mill lists its Lathe
        // types at any row. Mill without Lathe at row 1 matches neither test, so the list stays
        // empty and UpdateVisibility hides the field.
        const int sub = m_sub_control_combo.GetCurSel();
        const auto add = [&](const char* kind) {
            for (const Json::Value& type : selection_member(selection_member(control, kind), "MachineTypes")) {
                const std::string text = selection_text(type, "MachineType");
                if (text.empty())
                    continue;
                const int index = selection_add(m_machine_type_combo, text, Json::Value());
                if (starting && selection_lowered(text) == m_stored_machine_type)
                    m_machine_type_combo.SetCurSel(index);
            }
        };
        if (mill && sub == 0)
            add("Mill");
        if ((lathe && sub == 1) || !mill)
            add("Lathe");
    }
    selection_default(m_machine_type_combo);
}

// Languages belong to the whole catalogue and not to a make, so the list is filled once at the
// start and keeps its selection when the make changes.
void XMLTabDialog::FillLanguages()
{
    selection_reset(m_language_combo);
    const Json::Value& runs = selection_runs(m_catalogue, "image_language");
    for (const Json::Value& language : selection_member(m_catalogue, "languages")) {
        const std::string name = selection_text(language, "DisplayName");
        const int index = selection_add(m_language_combo, name, runs);
        if (name == m_stored_language_name)
            m_language_combo.SetCurSel(index);
    }
    selection_default(m_language_combo);
}

// Works through one table of switches in three passes: reset everything, fill what the selected
// make offers, then settle selections and set flags. A new switch needs a line in this table as
// well as its own handling in StoreSelection, OnSwitchSelected, UpdateVisibility and
// LayoutControls.
void XMLTabDialog::FillOptionCombos(bool starting)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    PostSettings& post = app->settings.post;
    struct option_row {
        const char* key;
        bool* offered;
        bool* set;
        ComboBoxCtrl* combo;
        int initial;
        const char* help;
        bool translated;
    };
    // The fifth value is the row to select at the start. For the yes or no switches row 0 means
    // on, so a stored true gives 0 and a stored false gives 1; StoreSelection reads them back with
    // the same rule. Tool call and pre-position store the row number itself, and a number without
    // a row falls back to row 0.
    const option_row rows[] = {
        {"toolCall", &m_offered.tool_call, &post.has_tool_call_type, &m_tool_call_combo, m_stored_tool_call,
         "image_tool_call", true},
        {"planeRelative", &m_offered.plane_relative, &post.has_use_plane_relative, &m_plane_relative_combo,
         m_stored_plane_relative ? 0 : 1, "image_PlaneRelative", true},
        {"useLabelNumbers", &m_offered.label_numbers, &post.has_use_label_numbers, &m_label_numbers_combo,
         m_stored_label_numbers ? 0 : 1, "image_UseLabelNumber", true},
        {"useDprint", &m_offered.dprint, &post.has_dprint_on_probe_commands, &m_dprnt_combo, m_stored_dprnt ? 0 : 1,
         "image_Dprint", true},
        {"toolTipCenterOverride", &m_offered.tooltip_center, &post.has_tooltip_center, &m_tooltip_center_combo,
         m_stored_tooltip_center ? 0 : 1, "image_tool_tip_center", true},
        {"simulation", &m_offered.simulation, &post.has_simulation, nullptr, 0, "image_Simulation", false},
        {"pre_position", &m_offered.pre_position, &post.has_pre_position, &m_pre_position_combo,
         m_stored_pre_position, "image_pre_position", false}};
    // All switches are cleared before any is filled, so a make without customsParams ends up with
    // no switch offered and no rows left from the previous make.
    for (const option_row& row : rows) {
        if (row.combo)
            selection_reset(*row.combo);
        *row.offered = false;
    }
    const Json::Value& offered = selection_member(selected_make(), "customsParams");
    for (const option_row& row : rows) {
        if (!selection_flag(offered, row.key))
            continue;
        *row.offered = true;
        const Json::Value& runs = selection_runs(m_catalogue, row.help);
        // The simulation value is the one entry without a combo: it takes only the help text and,
        // at the start, brings the record's number in line with the one the edit holds.
        if (!row.combo) {
            if (runs.isArray())
                m_simulation_edit.tooltip.SetText(runs, 0, true);
            if (starting)
                app->settings.simulation_value = m_simulation_edit.m_value;
            continue;
        }
        // The make's customsParams only says which switches exist; the texts to choose from are
        // under the same key in the catalogue's own customsParams, shared by all makes.
        const Json::Value& options =
            selection_member(selection_member(selection_member(m_catalogue, "customsParams"), row.key), "options");
        for (const Json::Value& option : options) {
            std::string text = selection_text(option, "option");
            if (row.translated)
                text = utility::to_utf8(probing::translate(selection_wide(text)));
            const int index = selection_add(*row.combo, text, runs);
            if (starting && index == row.initial)
                row.combo->SetCurSel(index);
        }
    }
    // Offering a switch does not raise its set flag. The flag comes from the record or from a
    // choice of the user, so the row selected here as a default is not stored by itself.
    for (const option_row& row : rows) {
        if (row.combo)
            selection_default(*row.combo);
        // A switch the make does not have is not written: the post keeps its own.
        if (!*row.offered)
            *row.set = false;
    }
    // A change of make puts the edit back to 0. The StoreSelection that follows copies this into
    // the record only if has_simulation is still on.
    if (!starting) {
        m_simulation_edit.setValue(0);
        UpdateData(FALSE);
    }
}

// Shows a selection row when its list has entries and a switch row when the make offers it.
// LayoutControls applies the same conditions, so the two have to be changed together, and this has
// to run after the fills.
void XMLTabDialog::UpdateVisibility()
{
    const std::pair<CWnd*, ComboBoxCtrl*> selection_rows[] = {
        {&m_make_caption, &m_make_combo},
        {&m_control_caption, &m_control_combo},
        {&m_sub_control_caption, &m_sub_control_combo},
        {&m_machine_type_caption, &m_machine_type_combo},
        {&m_version_caption, &m_version_combo},
        {&m_macro_version_caption, &m_macro_version_combo},
        {&m_language_caption, &m_language_combo}};
    for (const auto& [caption, field] : selection_rows)
        selection_show(*caption, *field, field->GetCount() > 0);
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    selection_show(m_tool_call_caption, m_tool_call_combo, m_offered.tool_call);
    selection_show(m_tooltip_center_caption, m_tooltip_center_combo, m_offered.tooltip_center);
    selection_show(m_pre_position_caption, m_pre_position_combo, m_offered.pre_position);
    selection_show(m_dprnt_caption, m_dprnt_combo, m_offered.dprint);
    selection_show(m_label_numbers_caption, m_label_numbers_combo, m_offered.label_numbers);
    selection_show(m_plane_relative_caption, m_plane_relative_combo, m_offered.plane_relative);
    selection_show(m_simulation_caption, m_simulation_edit, m_offered.simulation);
}

// Writes only what the user has touched: the list fields through the bits in m_chosen, the
// switches through the record's has_ flags. Because both add up, each call writes all earlier
// choices again from the present state of the combos.
void XMLTabDialog::StoreSelection()
{
    ProbingApplication* app = probing_app();
    // Without a selected make there is nothing to resolve the other choices against, so the record
    // is left as it is.
    if (!app || m_make_combo.GetCurSel() < 0)
        return;
    ProbingAppSettings& settings = app->settings;
    PostSettings& post = settings.post;
    const Json::Value& make = selected_make();
    const bool has_control = m_control_combo.GetCurSel() >= 0;
    const bool has_sub = m_sub_control_combo.GetCurSel() >= 0;
    const Json::Value& control = selected_control();
    const Json::Value& sub = selected_sub_control();
    // Stores a key and not the name shown. The XmlKey is what FillControls looks for at the next
    // start; with no control selected, the make's ProbingCycleName is stored, which is what
    // FillMakes compares.
    if (m_chosen & chosen_control)
        post.control_name = selection_wide(has_control ? selection_text(control, "XmlKey")
                                                       : selection_text(make, "ProbingCycleName"));
    const std::string sub_name = has_sub ? selection_text(sub, "SubControlName") : std::string();
    if (m_chosen & chosen_sub_control)
        post.control_sub_name = selection_wide(sub_name);
    if (m_chosen & chosen_machine_type) {
        post.machine_type.clear();
        if (has_control && has_sub && sub_name != "Mill")
            post.machine_type = selection_wide(selection_text(
                selection_item(selection_member(selection_member(control, "Lathe"), "MachineTypes"),
                               m_machine_type_combo.GetCurSel()),
                "MachineType"));
    }
    if (m_chosen & chosen_version) {
        post.control_version.clear();
        if (const int index = m_version_combo.GetCurSel(); index >= 0) {
            std::string version =
                selection_text(selection_item(selection_member(make, "Versions"), index), "Version");
            if (version.empty() && has_sub)
                version = selection_text(selection_item(selection_member(sub, "Versions"), index), "Version");
            if (version.empty() && has_control)
                version = selection_text(selection_item(selection_member(control, "Versions"), index), "Version");
            post.control_version = selection_wide(version);
        }
    }
    // The row number is the index into the make's MacroVersions. An empty list has the selection
    // -1, which gives null and so stores an empty text.
    if (m_chosen & chosen_macro_version)
        post.macro_version = selection_wide(selection_text(
            selection_item(selection_member(make, "MacroVersions"), m_macro_version_combo.GetCurSel()),
            "MacroVersion"));
    // Stores the language's code and not its display name; LoadStoredSettings turns the code back
    // into a name to find the row.
    if (m_chosen & chosen_language)
        post.control_language = selection_wide(selection_text(
            selection_item(selection_member(m_catalogue, "languages"), m_language_combo.GetCurSel()), "code"));
    // Only the switches the user set: the others keep the values posting reads from the post.
    if (post.has_tool_call_type)
        post.tool_call_type = static_cast<std::uint32_t>(std::max(m_tool_call_combo.GetCurSel(), 0));
    // Row 0 is the "on" row, the same rule by which FillOptionCombos chose the starting row.
    if (post.has_dprint_on_probe_commands)
        post.dprint_on_probe_commands = m_dprnt_combo.GetCurSel() == 0;
    // With no row selected GetCurSel gives -1, which would become a huge number once unsigned, so
    // it is raised to 0 first.
    if (post.has_pre_position)
        post.pre_position = static_cast<std::uint32_t>(std::max(m_pre_position_combo.GetCurSel(), 0));
    if (post.has_use_label_numbers)
        post.use_label_numbers = m_label_numbers_combo.GetCurSel() == 0;
    if (post.has_use_plane_relative)
        post.use_plane_relative = m_plane_relative_combo.GetCurSel() == 0;
    // Kept as 1 or 0 in a variant, which LoadStoredSettings reads back as "not zero".
    if (post.has_tooltip_center)
        post.tooltip_center = utility::variant(m_tooltip_center_combo.GetCurSel() == 0 ? 1 : 0);
    if (post.has_simulation)
        settings.simulation_value = m_simulation_edit.m_value;
}

void XMLTabDialog::OnSwitchSelected(UINT id)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    PostSettings& post = app->settings.post;
    const std::pair<UINT, bool*> switches[] = {
        {1547, &post.has_tool_call_type},     {1549, &post.has_use_plane_relative},
        {1551, &post.has_use_label_numbers},  {1553, &post.has_dprint_on_probe_commands},
        {1555, &post.has_tooltip_center},     {1660, &post.has_pre_position}};
    // The flag has to be on before StoreSelection runs, because that skips every switch whose flag
    // is off. The message range also covers ids that belong to no combo, and those match no entry
    // here.
    for (const auto& [combo, set] : switches)
        if (combo == id)
            *set = true;
    StoreSelection();
}

// Marks every list that is refilled below, since their new selections replace the stored values;
// the language is not among them. Controls come first, then the sub controls that depend on the
// selected control, then the versions and machine types that depend on both. StoreSelection comes
// last so that it reads the final selections.
void XMLTabDialog::OnMakeSelected()
{
    m_chosen |= chosen_control | chosen_sub_control | chosen_machine_type | chosen_version | chosen_macro_version;
    FillControls(false);
    FillSubControls(false);
    FillMacroVersions(false);
    FillControlVersions(false);
    FillMachineTypes(false);
    FillOptionCombos(false);
    UpdateVisibility();
    LayoutControls();
    StoreSelection();
}

// The control stays as it is and is not marked, so a stored control name the user never touched is
// not rewritten.
void XMLTabDialog::OnSubControlSelected()
{
    m_chosen |= chosen_sub_control | chosen_machine_type | chosen_version;
    FillControlVersions(false);
    FillMachineTypes(false);
    UpdateVisibility();
    LayoutControls();
    StoreSelection();
}

// Macro versions and switches belong to the make, so they are neither refilled nor marked here.
void XMLTabDialog::OnControlSelected()
{
    m_chosen |= chosen_control | chosen_sub_control | chosen_machine_type | chosen_version;
    FillControlVersions(false);
    FillSubControls(false);
    FillMachineTypes(false);
    UpdateVisibility();
    LayoutControls();
    StoreSelection();
}

// Nothing else depends on these four fields, so no list is refilled and the layout stays: marking
// the field and storing is enough.
void XMLTabDialog::OnValueSelected(UINT id)
{
    const std::pair<UINT, chosen_field> fields[] = {{1523, chosen_version},
                                                    {1527, chosen_language},
                                                    {1529, chosen_macro_version},
                                                    {1531, chosen_machine_type}};
    for (const auto& [combo, field] : fields)
        if (combo == id)
            m_chosen |= field;
    StoreSelection();
}
