/*
 * Builds the page from constant tables and writes each edit straight into the global preferences,
 * followed by a save. The layout table drives both the creation of the controls in OnInitDialog
 * and their placement in LayoutControls. Both walks count labels in the same way, so a label stays
 * with its row. The control ids in the row tables lead a notification back to the preference it
 * changes.
 */
#include "ui/settings/general_settings_tab.h"

#include "app/preferences.h"
#include "app/translator.h"
#include "ui/settings/settings_grid.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"

#include <torvane/function_panel.h>

#include <cstdint>

namespace {

// The pointer refers to the global preference itself: it is read when the page opens and written
// when the selection changes.
struct switch_row {
    int id;
    const wchar_t* label;
    bool* preference;
};
struct colour_row {
    int id;
    const wchar_t* label;
    std::uint8_t* preference;
};

namespace prefs = probing::preferences;

// Entry i belongs to switches[i], so the order and number of entries must match that array. The
// ids have gaps, which is why handlers search for them and do not calculate an index.
const switch_row switch_rows[] = {
    {6407, L"Use Automatic Plane Selection", &prefs::automatic_plane_selection},
    {6408, L"Show Only Lollipop Mills in tool list", &prefs::show_only_lollipop_mills},
    {6409, L"Use WCS Origin", &prefs::use_wcs_origin},
    {6413, L"Generate test files", &prefs::generate_test_files},
    {6416, L"Load probing settings from operation", &prefs::load_settings_from_op},
};
// Entry i belongs to colours[i]; the pointer is passed on to sel_color_dialog.
const colour_row colour_rows[] = {
    {6410, L"Inactive", &prefs::inactive},
    {6411, L"Measuring", &prefs::measuring},
    {6412, L"Transitioning", &prefs::transitioning},
    {6414, L"Geometry indicator color", &prefs::geometry_line},
};

// The page from top to bottom: a header opens a section, then its rows; a row is a switch
// (index into switch_rows) or a colour button (index into colour_rows).
struct layout_item {
    enum { header, switch_control, colour_button } kind;
    // For a header this is the index into headers; for a row, the index into the table of its
    // kind.
    int index;
    const wchar_t* key;  // headers
};
// Four headers and nine rows, five switches and four colours, matching the sizes of headers,
// labels, switches and colours. A new row needs its table entry, its control and one more label.
const layout_item layout[] = {
    {layout_item::header, 0, L"Preferences"},        {layout_item::switch_control, 0, nullptr},
    {layout_item::switch_control, 1, nullptr},       {layout_item::switch_control, 2, nullptr},
    {layout_item::header, 1, L"Toolpath Colors"},    {layout_item::colour_button, 0, nullptr},
    {layout_item::colour_button, 1, nullptr},        {layout_item::colour_button, 2, nullptr},
    {layout_item::header, 2, L"Probing Inspect"},    {layout_item::colour_button, 3, nullptr},
    {layout_item::header, 3, L"Debugging"},          {layout_item::switch_control, 3, nullptr},
    {layout_item::switch_control, 4, nullptr},
};

constexpr int update_icon = 6295;

}  // namespace

GeneralSettingsTab::GeneralSettingsTab() : TabDialog(template_id, nullptr, true) {
    title = probing::translate(L"Preferences");
}

// The two id ranges overlap, but they listen for different notification codes. Ids inside a range
// that belong to the other kind of control find no match in the handler's table and are ignored.
BEGIN_MESSAGE_MAP(GeneralSettingsTab, TabDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_PAGE_COMMAND, &GeneralSettingsTab::OnPageCommand)
    ON_CONTROL_RANGE(CBN_SELENDOK, 6407, 6416, &GeneralSettingsTab::OnSwitchChanged)
    ON_CONTROL_RANGE(BN_CLICKED, 6410, 6414, &GeneralSettingsTab::OnColourButton)
END_MESSAGE_MAP()

BOOL GeneralSettingsTab::OnInitDialog() {
    TabDialog::OnInitDialog();
    // Counts rows only, not headers, so it runs from 0 to 8 over the table.
    int label = 0;
    for (const layout_item& item : layout) {
        if (item.kind == layout_item::header) {
            StaticHeader& header = headers[static_cast<std::size_t>(item.index)];
            header.CreateControl(item.key, this);
            header.white_background = true;
            header.font_size = 25;
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(item.index);
        const bool is_switch = item.kind == layout_item::switch_control;
        labels[static_cast<std::size_t>(label++)].CreateControl(
            is_switch ? switch_rows[index].label : colour_rows[index].label, 0, this);
        if (is_switch)
            switches[index].CreateControl(this, switch_rows[index].id);
        else
            CreateTextIconButton(colours[index], L"Update", update_icon, this, colour_rows[index].id);
    }
    // The value 0 stands for True and 1 for False, the reverse of the usual reading. A preference
    // that is true therefore selects the first item.
    for (std::size_t i = 0; i < switches.size(); ++i) {
        switches[i].AddItem(probing::translate(L"True"), utility::variant(0));
        switches[i].AddItem(probing::translate(L"False"), utility::variant(1));
        switches[i].SetCurSel(*switch_rows[i].preference ? 0 : 1);
    }
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

// Finds the switch by id and stores whether its value is 0, the value given to True in
// OnInitDialog. An id without a row changes nothing and saves nothing.
void GeneralSettingsTab::OnSwitchChanged(UINT id) {
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (switch_rows[i].id != static_cast<int>(id)) continue;
        *switch_rows[i].preference = switches[i].GetSelectedValue().to_int() == 0;
        prefs::save();
    }
}

// The dialog's result is not read, so the preferences are saved after it either way.
void GeneralSettingsTab::OnColourButton(UINT id) {
    for (const colour_row& row : colour_rows) {
        if (row.id != static_cast<int>(id)) continue;
        sel_color_dialog(row.preference, true);
        prefs::save();
    }
}

LRESULT GeneralSettingsTab::OnPageCommand(WPARAM code, LPARAM) {
    if (code == toolkit::code_refresh_all) changed = true;
    // The panel sends this code when it shows a page, which is then laid out for the current size.
    if (code == toolkit::code_page_shown_other) LayoutControls();
    return 0;
}

void GeneralSettingsTab::OnSize(UINT type, int cx, int cy) {
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void GeneralSettingsTab::LayoutControls() {
    // WM_SIZE can arrive before OnInitDialog has made the controls; this header is the first one
    // it creates.
    if (!headers[0].m_hWnd) return;
    SettingsGrid grid(*this);
    int label = 0;
    // Must walk the table in the same order as OnInitDialog, or labels would land beside the wrong
    // controls.
    for (const layout_item& item : layout) {
        const std::size_t index = static_cast<std::size_t>(item.index);
        if (item.kind == layout_item::header)
            grid.Header(headers[index]);
        else if (item.kind == layout_item::switch_control)
            grid.Row(labels[static_cast<std::size_t>(label++)], switches[index]);
        else
            grid.Row(labels[static_cast<std::size_t>(label++)], colours[index]);
    }
    // After the last row, grid.y is already one row step lower and marks the bottom of the
    // content.
    grid.Finish(*this, grid.y);
}
