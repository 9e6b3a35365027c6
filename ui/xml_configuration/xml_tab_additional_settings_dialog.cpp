/*
 * Shows the probe texts, number formats, id ranges and deviation switch of the application's
 * settings record and stores changes back into it. OnInitDialog creates the controls, LoadSettings
 * fills them and LayoutControls places them. Changes then return by three routes: combos and probe
 * texts through StoreSettings, a format count through StoreFormatCount as soon as it changes, and
 * the two id ranges through CommitPage, where both ends of a pair can be checked together. Several
 * tables are matched by index alone, so their orders must stay in step.
 */
#include "ui/xml_configuration/xml_tab_additional_settings_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/output/format_counts.h"
#include "probing/output/label_pool.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/format.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <climits>

namespace {

int additional_scaled(int n) { return DialogLayout::Scaled(n); }

// One number format: its caption, the ids of its label and two edits, the upper bound given to
// both edits, and the separator StoreFormatCount hands to replace_format_count. The rows must
// stand in the order of additional_format_texts, because index i picks both the row and the text
// it edits.
struct additional_format_row {
    const wchar_t* caption;
    int label_id, digits_id, decimals_id, max;
    wchar_t separator;
};

// Integer, Real, Coord, Angle, Vector.
constexpr additional_format_row additional_format_rows[XMLTabAdditionalSettingsDialog::format_count] = {
    {L"Integer", 1565, 1566, 1567, 6, L' '}, {L"Real", 1568, 1569, 1570, 6, L'.'},
    {L"Coord", 1571, 1572, 1573, 6, L'.'},   {L"Angle", 1574, 1575, 1576, 9, L'.'},
    {L"Vector", 1577, 1578, 1579, 9, L'.'}};

// Index i joins a button id here, a tooltip key below and a caption row in LayoutControls. The
// shared order is probe on, probe off, the five formats, restart range, variable range; a new
// entry has to go into the same place in all three.
constexpr int additional_info_button_ids[9] = {1589, 1590, 1591, 1592, 1593, 1594, 1595, 1596, 1597};

constexpr const wchar_t* additional_info_keys[9] = {
    L"xml_additional_settings_probe_on",      L"xml_additional_settings_probe_off",
    L"xml_additional_settings_output_integer", L"xml_additional_settings_output_real",
    L"xml_additional_settings_output_coord",   L"xml_additional_settings_output_angle",
    L"xml_additional_settings_output_vector",  L"xml_additional_settings_restart_range",
    L"xml_additional_settings_variable_range"};

// The pointers lead into the given record, so an assignment through one changes the settings
// directly. They must not outlive that record.
std::array<std::wstring*, XMLTabAdditionalSettingsDialog::format_count> additional_format_texts(OutputFormats& formats)
{
    return {&formats.integer, &formats.real, &formats.coordinate, &formats.angle, &formats.vector};
}

void create_additional_label(WStaticTransparent& label, const wchar_t* key, CWnd* parent, int id = -1)
{
    label.CreateControl(key, 0, parent, id);
    toolkit::give_shared_font(label);
}

// Yes is index 0 and No is index 1. LoadSettings and StoreSettings work with these indexes and not
// with the captions, so the order must not change.
void add_additional_yes_no(ComboBoxCtrl& combo)
{
    combo.AddItem(probing::translate(L"Yes"), utility::variant());
    combo.AddItem(probing::translate(L"No"), utility::variant());
}

void create_additional_combo(ComboBoxCtrl& combo, CWnd* parent, int id)
{
    combo.CreateControl(parent, id);
    combo.tag = id;
}

// The id is also kept as the tag. StoreFormatCount finds the edited count by comparing the id of a
// change message with the ids in the format table.
void create_additional_int_edit(IntEditCtrl& edit, CWnd* parent, int id, int max)
{
    edit.CreateControl(parent, id);
    edit.tag = id;
    edit.Init(0, 0, max);
}

// The edit stays hidden and serves as the holder of the text: StoreSettings reads it, and the
// manual entry dialog is where the user changes it.
void create_additional_lines_edit(TxtEditCtrl& edit, CWnd* parent, int id)
{
    edit.CreateControl(parent, id);
    edit.ShowWindow(SW_HIDE);
    edit.EnableWindow(TRUE);
}

// Every line gets a line end, the last one too: the lines G1 and G2 become "G1\r\nG2\r\n". An
// empty list gives an empty text. StoreSettings splits the text into lines again.
std::wstring additional_joined_lines(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\r\n";
    return text;
}

// Brings an unsigned id into the range of an int edit: 5000 stays 5000, while 4294967295 is shown
// as 2147483647. CommitPage compares against the same bounded value, so a large id that nobody
// touched does not count as a change.
int additional_shown_bound(std::uint32_t value) { return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX)); }

}  // namespace

BEGIN_MESSAGE_MAP(XMLTabAdditionalSettingsDialog, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &XMLTabAdditionalSettingsDialog::OnPageMessage)
    ON_BN_CLICKED(1560, &XMLTabAdditionalSettingsDialog::OnAddProbeOnOutput)
    ON_BN_CLICKED(1564, &XMLTabAdditionalSettingsDialog::OnAddProbeOffOutput)
    ON_CBN_SELENDOK(1558, &XMLTabAdditionalSettingsDialog::OnComboChanged)
    ON_CBN_SELENDOK(1562, &XMLTabAdditionalSettingsDialog::OnComboChanged)
    ON_CBN_SELENDOK(1587, &XMLTabAdditionalSettingsDialog::OnComboChanged)
    ON_CBN_SELENDOK(1586, &XMLTabAdditionalSettingsDialog::OnComboChanged)
    ON_CBN_SELENDOK(6415, &XMLTabAdditionalSettingsDialog::OnComboChanged)
    ON_WM_SIZE()
END_MESSAGE_MAP()

XMLTabAdditionalSettingsDialog::XMLTabAdditionalSettingsDialog() : TabDialog(template_id, nullptr, true)
{
    m_inspect_header.white_background = false;
    m_inspect_header.font_size = 30;
    m_inspect_header.text_colour = 0;
    title = probing::translate(L"Additional Settings");
    changed = true;
}

void XMLTabAdditionalSettingsDialog::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1560, m_probe_on_add);
    DDX_Control(exchange, 1564, m_probe_off_add);
    for (int i = 0; i < format_count; ++i) {
        DDX_ProcessEditInt(exchange, additional_format_rows[i].digits_id, m_format_digits[i]);
        DDX_ProcessEditInt(exchange, additional_format_rows[i].decimals_id, m_format_decimals[i]);
    }
    DDX_ProcessEditInt(exchange, 1581, m_restart_min);
    DDX_ProcessEditInt(exchange, 1582, m_restart_max);
    DDX_ProcessEditInt(exchange, 1584, m_variable_first);
    DDX_ProcessEditInt(exchange, 1585, m_variable_last);
}

BOOL XMLTabAdditionalSettingsDialog::OnInitDialog()
{
    // The controls are created before TabDialog::OnInitDialog and the first UpdateData, because
    // DoDataExchange refers to the edits by the ids they get here.
    create_additional_label(m_probe_on_label, L"Custom Probe on", this, 1557);
    create_additional_combo(m_probe_on_combo, this, 1558);
    add_additional_yes_no(m_probe_on_combo);
    create_additional_lines_edit(m_probe_on_text, this, 1559);
    create_additional_label(m_probe_off_label, L"Custom Probe off", this, 1561);
    create_additional_combo(m_probe_off_combo, this, 1562);
    add_additional_yes_no(m_probe_off_combo);
    create_additional_lines_edit(m_probe_off_text, this, 1563);
    for (int i = 0; i < format_count; ++i) {
        create_additional_label(m_format_labels[i], additional_format_rows[i].caption, this, additional_format_rows[i].label_id);
        create_additional_int_edit(m_format_digits[i], this, additional_format_rows[i].digits_id, additional_format_rows[i].max);
        create_additional_int_edit(m_format_decimals[i], this, additional_format_rows[i].decimals_id, additional_format_rows[i].max);
    }
    create_additional_label(m_restart_label, L"Restart ID Range", this, 1580);
    create_additional_combo(m_restart_combo, this, 1587);
    add_additional_yes_no(m_restart_combo);
    create_additional_int_edit(m_restart_min, this, 1581, INT_MAX);
    create_additional_int_edit(m_restart_max, this, 1582, INT_MAX);
    create_additional_label(m_variable_label, L"Variable ID Range", this, 1583);
    create_additional_combo(m_variable_combo, this, 1586);
    add_additional_yes_no(m_variable_combo);
    create_additional_int_edit(m_variable_first, this, 1584, INT_MAX);
    create_additional_int_edit(m_variable_last, this, 1585, INT_MAX);
    ProbingApplication* app = probing_app();
    HICON info_icon = app ? app->get_icon(1588) : nullptr;
    for (int i = 0; i < 9; ++i) {
        InfoButton& button = m_info_buttons[i];
        button.Create(L"", WS_CHILD | WS_VISIBLE, toolkit::no_rect, this, static_cast<UINT>(additional_info_button_ids[i]));
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        button.SetImage(info_icon);
    }
    m_manual_entry.Create(ManualEntryDialog::IDD, this);
    m_manual_entry.SetOwner(this);
    m_manual_entry.ShowWindow(SW_HIDE);
    m_inspect_header.CreateControl(L"Probing Inspect", this);
    m_inspect_header.white_background = true;
    m_inspect_header.font_size = 25;
    create_additional_label(m_deviation_label, L"Use Deviation Format", this);
    create_additional_combo(m_deviation_combo, this, 6415);
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    m_probe_on_add.SetWindowTextW(probing::translate(L"Add"));
    m_probe_off_add.SetWindowTextW(probing::translate(L"Add"));
    SetInfoTooltips();
    // The values are loaded once all controls exist; the UpdateData(FALSE) after the layout then
    // brings them to the screen.
    LoadSettings();
    LayoutControls();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void XMLTabAdditionalSettingsDialog::SetInfoTooltips()
{
    for (int i = 0; i < 9; ++i)
        m_info_buttons[i].tooltip.SetText(make_tooltip_json(additional_info_keys[i], true, L"\n\n"), 0, false);
}

void XMLTabAdditionalSettingsDialog::LoadSettings()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    ProbingAppSettings& settings = app->settings;
    m_probe_on_text.SetWindowTextW(additional_joined_lines(settings.probe_on));
    m_probe_on_combo.SetCurSel(settings.has_probe_on ? 0 : 1);
    m_probe_off_text.SetWindowTextW(additional_joined_lines(settings.probe_off));
    m_probe_off_combo.SetCurSel(settings.has_probe_off ? 0 : 1);
    const auto texts = additional_format_texts(settings.formats);
    for (int i = 0; i < format_count; ++i) {
        const probing::format_counts counts = probing::read_format_counts(*texts[i]);
        // A format text may lack either count. The edit then keeps the value it already has
        // instead of being given an invented one.
        if (counts.digits)
            m_format_digits[i].setValue(*counts.digits);
        if (counts.decimals)
            m_format_decimals[i].setValue(*counts.decimals);
        // Read back from the edits after setValue, so this is what the edits hold.
        // StoreFormatCount compares with it where the text has no count of its own, so that an
        // untouched edit does not add one.
        shown_counts_[i] = {m_format_digits[i].m_value, m_format_decimals[i].m_value};
    }
    // Only the first range is shown here, and CommitPage replaces only that one; further ranges in
    // the list are left alone.
    if (!settings.variable_ranges.empty()) {
        m_variable_first.setValue(settings.variable_ranges.front().min);
        m_variable_last.setValue(settings.variable_ranges.front().max);
    }
    m_variable_combo.SetCurSel(settings.has_variable_range ? 0 : 1);
    m_restart_min.setValue(additional_shown_bound(settings.restart_id_min));
    m_restart_max.setValue(additional_shown_bound(settings.restart_id_max));
    m_restart_combo.SetCurSel(settings.has_restart_id_range ? 0 : 1);
    // This combo is filled here and not in OnInitDialog, so items and values are emptied first; a
    // second load would otherwise list True and False twice.
    m_deviation_combo.ResetContent();
    m_deviation_combo.item_values.clear();
    m_deviation_combo.AddItem(probing::translate(L"True"), utility::variant(0));
    m_deviation_combo.AddItem(probing::translate(L"False"), utility::variant(1));
    m_deviation_combo.SetCurSel(settings.use_deviation_data_format ? 0 : 1);
}

// Stores the switches and the probe texts, but none of the number edits. Index 0 means on, so a
// combo without a selection (-1) is stored as off. The id ranges are left to CommitPage, since a
// pair is often invalid while only one of its ends has been retyped.
void XMLTabAdditionalSettingsDialog::StoreSettings()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    ProbingAppSettings& settings = app->settings;
    settings.probe_on = utility::split_lines(m_probe_on_text.GetWindowTextW());
    settings.has_probe_on = m_probe_on_combo.GetCurSel() == 0;
    settings.probe_off = utility::split_lines(m_probe_off_text.GetWindowTextW());
    settings.has_probe_off = m_probe_off_combo.GetCurSel() == 0;
    settings.has_variable_range = m_variable_combo.GetCurSel() == 0;
    settings.has_restart_id_range = m_restart_combo.GetCurSel() == 0;
    settings.use_deviation_data_format = m_deviation_combo.GetCurSel() == 0;
}

void XMLTabAdditionalSettingsDialog::CommitPage()
{
    ProbingApplication* app = probing_app();
    // A page whose controls were never created has nothing to commit, and a failed UpdateData
    // leaves the settings as they were.
    if (!app || !m_restart_min.m_hWnd || !UpdateData(TRUE))
        return;
    ProbingAppSettings& settings = app->settings;
    // Puts the stored pair back into both edits before the message appears, so the page already
    // shows the valid state while the box is open. Both ends are reset even if only one was
    // changed.
    const auto refuse = [](IntEditCtrl& first, int stored_first, IntEditCtrl& second, int stored_second,
                           const std::wstring& text) {
        for (auto [edit, value] : {std::pair{&first, stored_first}, std::pair{&second, stored_second}}) {
            edit->setValue(value);
            edit->UpdateData(FALSE);
        }
        show_message_box(L"Torvane Probing", text, MB_OK | MB_ICONWARNING);
    };
    const int restart_min = m_restart_min.m_value, restart_max = m_restart_max.m_value;
    const int stored_min = additional_shown_bound(settings.restart_id_min);
    const int stored_max = additional_shown_bound(settings.restart_id_max);
    // Only a changed pair is checked. A stored pair that label_range_problem would turn down
    // therefore brings no message until someone edits it, and ids above INT_MAX are not
    // overwritten by their bounded display value.
    if (restart_min != stored_min || restart_max != stored_max) {
        const std::wstring problem = probing::label_range_problem(restart_min, restart_max);
        if (!problem.empty()) {
            refuse(m_restart_min, stored_min, m_restart_max, stored_max,
                   utility::format(probing::translate_format(L"The Restart ID Range %d to %d cannot be used: %s"),
                                   restart_min, restart_max, problem));
        } else {
            settings.restart_id_min = static_cast<std::uint32_t>(restart_min);
            settings.restart_id_max = static_cast<std::uint32_t>(restart_max);
            settings.restart_id_range_refusal.clear();
        }
    }
    // The variable ids are stored while the range is switched on (the first pair made from the
    // edits when there is none); a reversed pair is refused either way and the edits show the
    // stored ids again.
    variable_range typed{m_variable_first.m_value, m_variable_last.m_value};
    // Without a stored range, 0 to 0 stands in, so there is a pair to compare with and to show
    // again after a refusal.
    const variable_range stored =
        settings.variable_ranges.empty() ? variable_range{0, 0} : settings.variable_ranges.front();
    // With 100 to 199 stored, typing 300 as the first id gives 300 to 199: the message appears,
    // the edits return to 100 and 199, and the test below then finds nothing to store. A stored
    // pair that is itself reversed passes without a message as long as it is left alone.
    if (typed.min > typed.max && !(typed == stored)) {
        refuse(m_variable_first, stored.min, m_variable_last, stored.max,
               probing::translate(L"The first variable ID must not be above the last."));
        typed = stored;
    }
    if (m_variable_combo.GetCurSel() != 0 || (!settings.variable_ranges.empty() && typed == stored))
        return;
    // front() needs an element, so the first entry is added before it is overwritten.
    if (settings.variable_ranges.empty())
        settings.variable_ranges.push_back(variable_range{});
    settings.variable_ranges.front() = typed;
}

// Rewrites one count inside a format text. Id 1573, for example, matches the Coord row at index 2
// as its decimals, so m_format_decimals[2] is read and formats.coordinate is changed through
// texts[2]. An id outside the table, such as that of a range edit, matches no row and changes
// nothing.
void XMLTabAdditionalSettingsDialog::StoreFormatCount(int id)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    const auto texts = additional_format_texts(app->settings.formats);
    for (int i = 0; i < format_count; ++i) {
        const additional_format_row& row = additional_format_rows[i];
        if (id != row.digits_id && id != row.decimals_id)
            continue;
        const bool decimals = id == row.decimals_id;
        IntEditCtrl& edit = decimals ? m_format_decimals[i] : m_format_digits[i];
        // A count shown beyond the edit's range and left alone is no change.
        const probing::format_counts held = probing::read_format_counts(*texts[i]);
        const std::optional<int> count = decimals ? held.decimals : held.digits;
        int& shown = shown_counts_[i][decimals ? 1 : 0];
        if (edit.m_value == (count ? *count : shown))
            continue;
        *texts[i] = probing::replace_format_count(*texts[i], decimals, edit.m_value, m_format_digits[i].m_value,
                                                  m_format_decimals[i].m_value, row.separator);
        shown = edit.m_value;
    }
}

LRESULT XMLTabAdditionalSettingsDialog::OnPageMessage(WPARAM code, LPARAM id)
{
    if (code == toolkit::code_value_changed) {
        // The exchange has to succeed first, because StoreFormatCount works from the m_value
        // members.
        if (!UpdateData(TRUE))
            return 0;
        if (id >= 0) {
            StoreFormatCount(static_cast<int>(id));
            StoreSettings();
            changed = true;
        }
    } else if (code == toolkit::code_manual_entry_accepted) {
        UpdateData(TRUE);
        if (id >= 0) {
            // The id names the hidden edit the entry was opened for. The text has to be put into
            // that edit before StoreSettings runs, since StoreSettings reads the edits and not the
            // entry dialog.
            const std::wstring text = m_manual_entry.edit.GetWindowTextW();
            if (id == m_probe_on_text.GetDlgCtrlID())
                m_probe_on_text.SetWindowTextW(text);
            else if (id == m_probe_off_text.GetDlgCtrlID())
                m_probe_off_text.SetWindowTextW(text);
            StoreSettings();
        }
    }
    return 0;
}

// Windows sends CBN_SELENDOK for a choice by the user and not for a selection set by code, so
// filling the combos in LoadSettings does not store a half-loaded page.
void XMLTabAdditionalSettingsDialog::OnComboChanged() { StoreSettings(); }

void XMLTabAdditionalSettingsDialog::OnAddProbeOnOutput()
{
    m_manual_entry.ShowWindow(SW_SHOW);
    // The hidden edit is handed over as the target; the accepted text comes back through
    // OnPageMessage under that edit's id.
    m_manual_entry.ShowFor(m_probe_on_text, probing::translate(L"Probe On Output"));
}

void XMLTabAdditionalSettingsDialog::OnAddProbeOffOutput()
{
    m_manual_entry.ShowWindow(SW_SHOW);
    m_manual_entry.ShowFor(m_probe_off_text, probing::translate(L"Probe Off Output"));
}

void XMLTabAdditionalSettingsDialog::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    LayoutControls();
}

void XMLTabAdditionalSettingsDialog::LayoutControls()
{
    // The deviation combo is the last control OnInitDialog creates, so its window shows that the
    // others exist too. A size message can arrive before that.
    if (!m_deviation_combo.m_hWnd)
        return;
    const auto s = additional_scaled;
    const int K = s(30);
    CRect C;
    GetClientRect(&C);
    // R is the right edge of the controls, with a lower limit on the page width. With unscaled
    // sizes a client width of 500 gives 492, while 200 is treated as 300 and gives 292, so narrow
    // panels scroll instead of squeezing the controls.
    const int R = std::max(static_cast<int>(C.right), static_cast<int>(C.left) + s(300)) - s(8);
    const int X = C.left + s(8) - horizontal_scroll;
    int y = C.top + s(4) + s(8) - vertical_scroll;
    int info = 0;
    // Each call uses up the next info button, so the calls must follow the order of
    // additional_info_button_ids: two probe rows, five formats, two ranges, nine in all. One more
    // call would run past the array.
    const auto caption_row = [&](CWnd& label) {
        label.MoveWindow(X, y + s(4), R, s(20));
        m_info_buttons[info++].MoveWindow(R - K, y + s(4), K, K);
        y += K;
    };
    const auto input_row = [&](auto&& place) {
        place(y + s(4));
        y += s(20) + s(4);
    };
    const std::pair<CWnd*, std::pair<CWnd*, CWnd*>> lines[] = {
        {&m_probe_on_label, {&m_probe_on_combo, &m_probe_on_add}},
        {&m_probe_off_label, {&m_probe_off_combo, &m_probe_off_add}}};
    for (const auto& [label, controls] : lines) {
        caption_row(*label);
        // A structured binding cannot be captured by reference in C++17, hence the copy made in
        // the capture list.
        input_row([&, controls = controls](int top) {
            controls.first->MoveWindow(X, top, R / 2 - s(10), s(20));
            controls.second->MoveWindow(R - s(100), top, s(100), s(20));
        });
    }
    for (int i = 0; i < format_count; ++i) {
        caption_row(m_format_labels[i]);
        input_row([&](int top) {
            // The two edits share the row with a gap at its middle. For R = 492 and X = 8 the
            // digits run from 8 to 244 and the decimals from 256 to 492.
            m_format_digits[i].MoveWindow(X, top, R / 2 - s(10), s(20));
            m_format_decimals[i].MoveWindow(R / 2 + s(10), top, R / 2 - s(10), s(20));
        });
    }
    int last_edit_top = y;
    const std::pair<CWnd*, std::array<CWnd*, 3>> ranges[] = {
        {&m_restart_label, {&m_restart_combo, &m_restart_min, &m_restart_max}},
        {&m_variable_label, {&m_variable_combo, &m_variable_first, &m_variable_last}}};
    for (const auto& [label, controls] : ranges) {
        caption_row(*label);
        for (CWnd* control : controls)
            input_row([&](int top) {
                control->MoveWindow(X, top, R - s(10), s(20));
                // After the loops this holds the top of the last variable id edit, from which the
                // inspect header below is placed.
                last_edit_top = top;
            });
    }
    const int header_top = last_edit_top + s(20) + s(20);
    const int header_width = R - X - s(2) - s(100);
    m_inspect_header.MoveWindow(X, header_top, header_width, s(20));
    const int deviation_top = header_top + s(36) + s(4);
    m_deviation_label.MoveWindow(X, deviation_top, header_width, s(20));
    m_deviation_combo.MoveWindow(R - s(100), deviation_top,
                                 std::min(R - X, 3 * s(300)) - 2 * s(2) - header_width, s(20));
    content_width = R + s(8);
    // The start of y was moved up by vertical_scroll, so it is added back here; the height then
    // stays the same wherever the page is scrolled to.
    content_height = deviation_top + s(20) + s(4) + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}
