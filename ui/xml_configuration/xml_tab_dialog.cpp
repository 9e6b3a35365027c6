/*
 * Creates the page's child windows by hand, fills them from the control catalogue and the settings
 * record, places them, and passes committed edits on to the record. OnInitDialog drives the start:
 * windows first, then the catalogue, then the stored values in the m_stored_ members, then the
 * fills that look for those values in the new lists. The fills leave their result in the combos'
 * row counts and in m_offered, from which LayoutControls decides what takes up space. Later
 * changes arrive through the message map and end in StoreSelection or extensions_changed. Most
 * steps read what an earlier one left in members, so their order matters.
 */
#include "ui/xml_configuration/xml_tab_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/post/xml_names.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

#include <algorithm>

namespace {

int post_page_scaled(int n) { return DialogLayout::Scaled(n); }

// The letters A to Z lowered, as UTF-8.
std::string post_page_lowered(const std::wstring& text) { return utility::to_utf8(utility::to_lower(text)); }

}  // namespace

// CBN_SELENDOK reports a choice made by the user; SetCurSel sends no notification, so the fills
// can select rows without re-entering these handlers. The ranges that span a single id are there
// because ON_CONTROL_RANGE hands the id to its handler, which OnValueSelected and OnSwitchSelected
// need to tell their combos apart.
BEGIN_MESSAGE_MAP(XMLTabDialog, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &XMLTabDialog::OnValueCommitted)
    ON_CBN_SELENDOK(1519, &XMLTabDialog::OnMakeSelected)
    ON_CBN_SELENDOK(1521, &XMLTabDialog::OnSubControlSelected)
    ON_CBN_SELENDOK(1525, &XMLTabDialog::OnControlSelected)
    ON_CONTROL_RANGE(CBN_SELENDOK, 1523, 1523, &XMLTabDialog::OnValueSelected)
    ON_CONTROL_RANGE(CBN_SELENDOK, 1527, 1527, &XMLTabDialog::OnValueSelected)
    ON_CONTROL_RANGE(CBN_SELENDOK, 1529, 1529, &XMLTabDialog::OnValueSelected)
    ON_CONTROL_RANGE(CBN_SELENDOK, 1531, 1531, &XMLTabDialog::OnValueSelected)
    ON_CONTROL_RANGE(CBN_SELENDOK, 1547, 1555, &XMLTabDialog::OnSwitchSelected)
    ON_CONTROL_RANGE(CBN_SELENDOK, 1660, 1660, &XMLTabDialog::OnSwitchSelected)
    ON_BN_CLICKED(1600, &XMLTabDialog::OnShowCycleProbingInfo)
    ON_BN_CLICKED(1601, &XMLTabDialog::OnShowSurfaceInfo)
    ON_BN_CLICKED(1602, &XMLTabDialog::OnShowCalibrationInfo)
    ON_BN_CLICKED(5037, &XMLTabDialog::OnAddCustomExtension)
    ON_MESSAGE(32997, &XMLTabDialog::OnRemoveCustomExtension)
    ON_MESSAGE(32998, &XMLTabDialog::OnCustomExtensionChosen)
    ON_WM_SIZE()
END_MESSAGE_MAP()

XMLTabDialog::XMLTabDialog() : TabDialog(template_id, nullptr, false)
{
    title = probing::translate(L"Post");
    changed = true;
}

XMLTabDialog::~XMLTabDialog() = default;

void XMLTabDialog::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    // Skipped until OnInitDialog has created the edit, since an exchange cannot work on a control
    // that has no window yet.
    if (m_simulation_edit.m_hWnd)
        DDX_ProcessEditReal(exchange, 1652, m_simulation_edit);
}

// Runs in three stages: create every window, load the catalogue and the stored values, then fill,
// show and place. A new control has to be created before LayoutControls runs, and anything that
// depends on the selected make has to come after FillMakes.
BOOL XMLTabDialog::OnInitDialog()
{
    const auto label = [this](WStaticTransparent& caption, const wchar_t* key, int id) {
        caption.CreateControl(key, 0, this, id);
        toolkit::give_shared_font(caption);
    };
    const auto combo = [this](ComboBoxCtrl& field, int id) {
        field.CreateControl(this, id);
        toolkit::give_shared_font(field);
    };
    label(m_current_post_caption, L"Current Post", 1544);
    label(m_current_post_value, L"", 1545);
    const std::tuple<WStaticTransparent*, const wchar_t*, int, ComboBoxCtrl*> rows[] = {
        {&m_make_caption, L"Probe/Machine Make", 1518, &m_make_combo},
        {&m_control_caption, L"Control", 1524, &m_control_combo},
        {&m_sub_control_caption, L"Sub Control", 1520, &m_sub_control_combo},
        {&m_machine_type_caption, L"Machine Type", 1530, &m_machine_type_combo},
        {&m_version_caption, L"Control Version", 1522, &m_version_combo},
        {&m_macro_version_caption, L"Macro Version", 1528, &m_macro_version_combo},
        {&m_language_caption, L"Language", 1526, &m_language_combo},
        {&m_tool_call_caption, L"Tool Call", 1546, &m_tool_call_combo},
        {&m_tooltip_center_caption, L"Use ToolTip Center", 1554, &m_tooltip_center_combo},
        {&m_pre_position_caption, L"Use Rapid Move For Preposition", 1659, &m_pre_position_combo},
        {&m_plane_relative_caption, L"Use Plane Relative", 1548, &m_plane_relative_combo},
        {&m_label_numbers_caption, L"Use Label Numbers", 1550, &m_label_numbers_combo},
        {&m_dprnt_caption, L"Use DPRNT", 1552, &m_dprnt_combo}};
    // A field's id is its caption's id plus one, so caption 1518 belongs to combo 1519. The
    // message map and the switch table in OnSwitchSelected use the field ids, so a new row has to
    // keep this pairing.
    for (const auto& [caption, key, id, field] : rows) {
        label(*caption, key, id);
        combo(*field, id + 1);
    }
    label(m_simulation_caption, L"Simulation MP6140", 1651);
    m_simulation_edit.CreateControl(this, 1652);
    m_simulation_edit.Init(0, -99999.9999, 99999.9999, 4);
    toolkit::give_shared_font(m_simulation_edit);
    ProbingApplication* app = probing_app();
    const int icons[3] = {6251, 6255, 6275};
    // Button i gets id 1600 + i, which the message map ties to the three information handlers:
    // 1600 probing, 1601 surface, 1602 calibration.
    for (int i = 0; i < 3; ++i) {
        CMFCButton& button = m_cycle_info_buttons[i];
        button.Create(probing::translate(L"").c_str(), WS_CHILD | WS_VISIBLE, toolkit::no_rect, this,
                      static_cast<UINT>(1600 + i));
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        button.SetImage(app ? app->get_icon(icons[i]) : nullptr);
    }
    CreateSeparatorLine(m_separator, this);
    m_extensions_header.CreateControl(L"Add Custom Extension", this);
    CustomIconMessageButton::CreateIconButton(m_add_extension_button, 1244, true, this, 5037);
    // Created once and kept hidden; OnAddCustomExtension gives it the current offer and shows it.
    m_add_extension_modal.Create(AddCustomExtensionModal::IDD, this);
    m_add_extension_modal.SetOwner(this);
    m_add_extension_modal.ShowWindow(SW_HIDE);
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    // Has to precede LoadStoredSettings, which looks up the stored control name among the custom
    // control ids and the stored extension ids among the available extensions that this call
    // delivers.
    BuildControlCatalogue();
    LoadStoredSettings();
    RebuildExtensionRows();
    // The fills go from the make downwards, because controls, sub controls, versions, machine
    // types and switches are all read from the entries selected so far. Passing true lets each one
    // select the stored value instead of its first row.
    FillMakes();
    FillControls(true);
    FillSubControls(true);
    FillMacroVersions(true);
    FillControlVersions(true);
    FillMachineTypes(true);
    FillLanguages();
    FillOptionCombos(true);
    for (ComboBoxCtrl* field : {&m_make_combo, &m_sub_control_combo, &m_version_combo, &m_control_combo,
                                &m_machine_type_combo, &m_macro_version_combo, &m_language_combo, &m_tool_call_combo,
                                &m_plane_relative_combo, &m_label_numbers_combo, &m_dprnt_combo,
                                &m_tooltip_center_combo, &m_pre_position_combo})
        FitComboBoxDropDown(*field, post_page_scaled(20));
    // Both calls depend on the fills: a selection row counts as present when its combo has
    // entries, a switch row when m_offered says so.
    UpdateVisibility();
    LayoutControls();
    // Comes after LayoutControls, which has just set content_width and content_height.
    QueryParent(toolkit::code_extent_changed);
    // The exchange further up ran before the stored simulation value was loaded, so it is repeated
    // to bring that value into the edit.
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

// The extension list is moved into the builder's in-and-out argument and moved back afterwards, so
// m_available_extensions is empty while the catalogue is being built. The custom control ids come
// back the same way.
void XMLTabDialog::BuildControlCatalogue()
{
    probing::control_catalogue_lists lists{{}, std::move(m_available_extensions)};
    m_catalogue = probing::build_control_catalogue(lists);
    m_custom_control_ids = std::move(lists.custom_control_ids);
    m_available_extensions = std::move(lists.available_extensions);
}

// Names are lowered here because the fills compare them with lowered catalogue texts. The
// extensions are appended to m_selected_extensions without clearing it, so a second call would
// list them twice.
void XMLTabDialog::LoadStoredSettings()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    const ProbingAppSettings& settings = app->settings;
    const PostSettings& post = settings.post;
    m_stored_post_name = post_page_lowered(settings.files.post_name);
    m_stored_make = post_page_lowered(post.control_name);
    m_stored_sub_control = post_page_lowered(post.control_sub_name);
    m_stored_machine_type = post_page_lowered(post.machine_type);
    m_stored_version = post_page_lowered(post.control_version);
    m_stored_macro_version = post_page_lowered(post.macro_version);
    m_stored_tool_call = static_cast<int>(post.tool_call_type);
    m_stored_plane_relative = post.use_plane_relative;
    m_stored_label_numbers = post.use_label_numbers;
    m_stored_dprnt = post.dprint_on_probe_commands;
    m_stored_pre_position = static_cast<int>(post.pre_position);
    // A null leaves m_stored_tooltip_center at its initial false, which makes FillOptionCombos ask
    // for row 1.
    if (!post.tooltip_center.is_null())
        m_stored_tooltip_center = post.tooltip_center.to_int() != 0;
    m_simulation_edit.setValue(settings.simulation_value);
    // Not lowered like the other names: FillLanguages compares it with the catalogue's DisplayName
    // exactly as written.
    m_stored_language_name =
        utility::to_utf8(probing::language_name(utility::to_lower(post.control_language)));
    // A custom control's key may itself contain an underscore and must stay whole, or the split
    // below would take its first part for a control. The search is an exact match on the lowered
    // key, so only ids held in lower case are found.
    const std::wstring lowered_key = utility::to_lower(post.control_name);
    const bool custom = std::find(m_custom_control_ids.begin(), m_custom_control_ids.end(), lowered_key) !=
                        m_custom_control_ids.end();
    // The record keeps control and make in one key, cut at the first underscore: "abc_def_g" gives
    // control "abc" and make "def_g". A key without an underscore, or with one only at its start,
    // is left whole as the make. FillControls joins the two parts again to find the control.
    const std::size_t split = m_stored_make.find('_');
    if (!custom && split != std::string::npos && split >= 1) {
        m_stored_control = m_stored_make.substr(0, split);
        m_stored_make = m_stored_make.substr(split + 1);
    }
    // Holds pointers into m_available_extensions, which must not change while the map is in use.
    // If two entries share an id, emplace keeps the first.
    std::map<std::wstring, const probing::extension_entry*> available;
    for (const probing::extension_entry& entry : m_available_extensions)
        available.emplace(entry.second, &entry);
    // Follows the order of the stored ids, so the rows appear as they were saved. An id that is
    // not among the available extensions gets no row.
    for (const std::wstring& id : settings.custom_extensions)
        if (const auto found = available.find(id); found != available.end())
            m_selected_extensions.push_back(*found->second);
    // Only the bytes a to z are raised, which leaves multi-byte UTF-8 characters intact: a stored
    // "Post7" was lowered to "post7" and is shown as "POST7".
    std::string shown = m_stored_post_name;
    for (char& c : shown)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    m_current_post_value.SetWindowTextW(utility::to_wstring(shown, CP_UTF8).c_str());
}

void XMLTabDialog::LayoutControls()
{
    // A size message can arrive before OnInitDialog has made the controls. The add button is the
    // last of the fixed controls placed here to be created, so its window stands for all of them.
    if (!m_add_extension_button.m_hWnd)
        return;
    const auto s = post_page_scaled;
    CRect client;
    GetClientRect(&client);
    // A client narrower than 300 scaled units is laid out as if it were 300 wide, and the panel
    // can scroll to the rest.
    const int right = (client.Width() < s(300) ? client.left + s(300) : client.right) - s(8);
    const int left = client.left + s(8) - horizontal_scroll;
    int y = client.top + s(4) + s(8) - vertical_scroll;
    // Three 34 pixel buttons set from the right edge with a scaled gap of 10. At a scale of 1 and
    // right = 292 they start at 170, 214 and 258.
    m_cycle_info_buttons[0].MoveWindow(right - 2 * s(10) - 102, y, 34, 34);
    m_cycle_info_buttons[1].MoveWindow(right - s(10) - 68, y, 34, 34);
    m_cycle_info_buttons[2].MoveWindow(right - 34, y, 34, 34);
    // Each line uses up 24 scaled units, 4 of gap and 20 of height. At a scale of 1 with y = 12,
    // the window goes to 16 and y becomes 36.
    const auto place_line = [&](CWnd& window, int width) {
        window.MoveWindow(left, y + s(4), width, s(20));
        y += s(4) + s(20);
    };
    place_line(m_current_post_caption, right);
    place_line(m_current_post_value, right);
    const std::pair<CWnd*, ComboBoxCtrl*> selection_rows[] = {
        {&m_make_caption, &m_make_combo},          {&m_control_caption, &m_control_combo},
        {&m_sub_control_caption, &m_sub_control_combo}, {&m_machine_type_caption, &m_machine_type_combo},
        {&m_version_caption, &m_version_combo},    {&m_macro_version_caption, &m_macro_version_combo},
        {&m_language_caption, &m_language_combo}};
    // An empty combo takes no space. The test has to stay the same as in UpdateVisibility, or a
    // shown control would not be placed or a hidden one would leave a gap.
    for (const auto& [caption, field] : selection_rows)
        if (field->GetCount() > 0) {
            place_line(*caption, right);
            place_line(*field, right - s(10));
        }
    const std::tuple<bool, CWnd*, CWnd*> option_rows[] = {
        {m_offered.tool_call, &m_tool_call_caption, &m_tool_call_combo},
        {m_offered.tooltip_center, &m_tooltip_center_caption, &m_tooltip_center_combo},
        {m_offered.pre_position, &m_pre_position_caption, &m_pre_position_combo},
        {m_offered.plane_relative, &m_plane_relative_caption, &m_plane_relative_combo},
        {m_offered.label_numbers, &m_label_numbers_caption, &m_label_numbers_combo},
        {m_offered.dprint, &m_dprnt_caption, &m_dprnt_combo},
        {m_offered.simulation, &m_simulation_caption, &m_simulation_edit}};
    for (const auto& [offered, caption, field] : option_rows)
        if (offered) {
            place_line(*caption, right);
            place_line(*field, right - s(10));
        }
    y += s(10);
    m_separator.MoveWindow(left, y, right, 1);
    y += s(10);
    const CRect none(0, 0, 0, 0);
    const CRect at(left, y, right, client.bottom);
    MoveToSlot(m_extensions_header, DialogLayout::GetControlRect(at, none, 47));
    MoveToSlot(m_add_extension_button, DialogLayout::GetControlRect(at, none, 48));
    y += s(36) + s(20);
    // Layout returns the height a row took, so rows of different heights stack without
    // overlapping.
    for (auto& row : m_extension_rows)
        y += row->Layout(CRect(left, y, right, client.bottom)) + s(8);
    content_width = right + s(8);
    // y started out reduced by the scroll offset, so adding it back gives a height that does not
    // change with scrolling: y = 350 at an offset of 50 means 400.
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// Serves two codes: the rebuild that OnRemoveCustomExtension puts off until later, and a committed
// value. A value is taken only if UpdateData accepts it. With an id of zero or more,
// StoreSelection then writes the record, whichever edit was committed; the simulation value goes
// along only if its set flag is on, hence the flag is raised first.
LRESULT XMLTabDialog::OnValueCommitted(WPARAM code, LPARAM id)
{
    if (code == toolkit::code_rebuild_rows) {
        extensions_changed();
        return 0;
    }
    if (code != toolkit::code_value_changed || !UpdateData(TRUE))
        return 0;
    if (id >= 0) {
        // A stored MP6140 that is no number is replaced only by a value the user gives.
        if (id == m_simulation_edit.GetDlgCtrlID() && m_offered.simulation)
            if (ProbingApplication* app = probing_app();
                app && (!app->settings.unread_simulation || m_simulation_edit.m_value != app->settings.simulation_value)) {
                app->settings.post.has_simulation = true;
                app->settings.unread_simulation.reset();
            }
        StoreSelection();
        changed = true;
    }
    return 0;
}

void XMLTabDialog::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}
