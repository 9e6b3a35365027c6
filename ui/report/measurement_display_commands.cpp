// The display page's edits and commands: Display checks, tolerance edits, ISO classes, the
// colour and show-all selections, the operation toggle and the tiling of the pop-ups.
#include "ui/report/measurement_display_tab.h"

#include "report/info_popup_slots.h"
#include "report/iso_tolerance_table.h"
#include "report/result_sets.h"
#include "ui/report/info_popup.h"
#include "ui/report/tolerance_selection_menu.h"

#include "app/application.h"
#include "app/translator.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"

#include <torvane/graphics_view.h>
#include <torvane/machine_groups.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_set>

namespace results = probing::measurement_results;

namespace {

// The decimal integer a key text begins with (leading white space, a sign and trailing
// characters allowed); nullopt for no digits or a number out of range.
std::optional<int> display_key_integer(const std::string& text)
{
    // strtol sets errno only on failure, so an ERANGE left by an earlier call would reject a good
    // number. "12 7" gives 12; "abc" leaves `end` at the start and gives nullopt. The INT_MIN and
    // INT_MAX tests matter where long is wider than int; with a 32-bit long, ERANGE already covers
    // overflow.
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number);
}

// The operation number of a row key whose length lies in [shortest, longest]; nullopt for a
// result row's key.
std::optional<int> display_operation_key(const std::wstring& key, std::size_t shortest, std::size_t longest)
{
    // The length tells the two kinds of key apart. A GUID has 32 hex digits or more, so the upper
    // bound keeps one that begins with digits from passing as an operation number. "12 3" with
    // bounds 3 and 10 gives 12.
    const std::string text = utility::to_string(key, CP_ACP);
    if (text.size() < shortest || text.size() > longest)
        return std::nullopt;
    return display_key_integer(split_at_first_space(text).first);
}

// The entry's "attributes"."highlighted" set; false for an entry or attributes that are no
// object, which stay as they are.
bool display_set_highlighted(Json::Value& entry, bool state)
{
    // The type tests come before operator[], which jsoncpp allows by name only on an object or
    // null. An object without "attributes" passes, and the assignment below creates them.
    if (!entry.isObject() || (entry.isMember("attributes") && !entry["attributes"].isObject()))
        return false;
    entry["attributes"]["highlighted"] = state;
    return true;
}

// The set's array under `key`; null when it has none (nothing is added to the set).
Json::Value* display_array(Json::Value& set, const char* key)
{
    return set.isMember(key) && set[key].isArray() ? &set[key] : nullptr;
}

// Every listed set that reads as a set, in list order, handed to `visit` with its GUID text
// to be changed and stored.
template <class Visit>
void display_each_set(results::result_set_reader& sets, const std::vector<std::wstring>& keys, Visit visit)
{
    // `set` is a local of each turn: a change lasts only if `visit` stores the set or moves it
    // elsewhere.
    for (const std::wstring& key : keys) {
        Json::Value set;
        if (sets.take(key, set))
            visit(key, set);
    }
}

// The set's "global" records of the operation.
template <class Visit>
void display_operation_records(Json::Value& set, int op_id, Visit visit)
{
    if (Json::Value* global = display_array(set, "global"))
        for (Json::Value& record : *global)
            if (record.isObject() && utility::json_int(record, "op_id") == op_id)
                visit(record);
}

// Compares with a margin so that rounding noise is no change: 0.1 + 0.2 equals 0.3 here, while
// 0.020 and 0.021 differ.
bool display_differs(double stored, double value) { return std::abs(stored - value) >= 1e-9; }

bool display_differs(const Json::Value& record, const std::string& key, double value)
{
    return display_differs(utility::json_real(record, key.c_str()), value);
}

// The operation row whose tolerance edit this is; null for a result row's edit.
const MeasurementOperationRow* display_row_of_edit(const std::vector<MeasurementOperationRow>& rows,
                                                   const RealEditCtrl* edit)
{
    // Edits are compared by address, so `edit` must be a control owned by one of these rows. Rows
    // without windows are passed over.
    for (const MeasurementOperationRow& row : rows)
        if (row.windows && (&row.windows->upper_edit == edit || &row.windows->lower_edit == edit))
            return &row;
    return nullptr;
}

// The tolerance under `key` that the row of the edit was built with; nothing for an edit of
// no row.
std::optional<double> display_built_tolerance(const std::vector<MeasurementOperationRow>& rows,
                                              const RealEditCtrl* edit, const std::string& key)
{
    if (const MeasurementOperationRow* row = display_row_of_edit(rows, edit))
        return row->tolerance(key);
    for (const MeasurementOperationRow& row : rows)
        for (const MeasurementResultRow& result : row.results)
            if (result.windows && (&result.windows->upper_edit == edit || &result.windows->lower_edit == edit))
                return result.tolerance(key);
    return std::nullopt;
}

}  // namespace

// Looks through each operation row's two edits and then those of its results. Rows without windows
// and edits whose window does not exist are skipped, since MFC needs a window to report a control
// ID; null therefore means that no existing edit of the rows has this ID.
RealEditCtrl* MeasurementDisplayTab::find_tolerance_edit(int control_id)
{
    auto matches = [control_id](RealEditCtrl& edit) { return edit.m_hWnd && edit.GetDlgCtrlID() == control_id; };
    for (MeasurementOperationRow& row : m_rows) {
        if (row.windows)
            for (RealEditCtrl* edit : {&row.windows->upper_edit, &row.windows->lower_edit})
                if (matches(*edit))
                    return edit;
        for (MeasurementResultRow& result : row.results)
            if (result.windows)
                for (RealEditCtrl* edit : {&result.windows->upper_edit, &result.windows->lower_edit})
                    if (matches(*edit))
                        return edit;
    }
    return nullptr;
}

// The same walk as find_tolerance_edit, over the Display checks.
CheckButtonCtrl* MeasurementDisplayTab::find_display_check(int control_id)
{
    auto matches = [control_id](CheckButtonCtrl& check) { return check.m_hWnd && check.GetDlgCtrlID() == control_id; };
    for (MeasurementOperationRow& row : m_rows) {
        if (row.windows && matches(row.windows->display_check))
            return &row.windows->display_check;
        for (MeasurementResultRow& result : row.results)
            if (result.windows && matches(result.windows->display_check))
                return &result.windows->display_check;
    }
    return nullptr;
}

// One handler for both kinds of row. The check's owner text decides: a short number is an
// operation row and goes to SetOperationDisplay, anything else is taken as a result's GUID and
// looked up in every listed set.
void MeasurementDisplayTab::ApplyHighlightCheck(int control_id)
{
    CheckButtonCtrl* check = find_display_check(control_id);
    if (!check)
        return;
    const bool state = check->GetCheck() != BST_UNCHECKED;
    // Unlike the keys in ApplyToleranceEdit, this number is an index into m_rows: owner text "3"
    // addresses m_rows[3], whose own key then supplies the operation number.
    if (const std::optional<int> row = display_operation_key(check->owner_text, 0, 9)) {
        SetOperationDisplay(*row, state ? 1 : 0);
        return;
    }
    const std::string guid = utility::to_string(check->owner_text, CP_ACP);
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    bool stored = false;
    display_each_set(m_sets, keys, [&](const std::wstring& key, Json::Value& set) {
        Json::Value* data = display_array(set, "data");
        // In the loop below the call stands to the left of ||, so that a further entry with the
        // same GUID is still marked after the first one matched.
        bool matched = false;
        if (data)
            for (Json::Value& entry : *data)
                if (utility::json_text(entry, "GUID") == guid)
                    matched = display_set_highlighted(entry, state) || matched;
        // Sets without a matching entry are not written back, and the view is redrawn only if some
        // set was.
        if (matched) {
            m_sets.store(key, std::move(set));
            stored = true;
        }
    });
    if (stored)
        RedrawHighlights();
}

// Works in two phases: all sets are changed in memory and their bands checked, and only when none
// is reversed are they stored. Without the partner just the limit of this edit is written; with it
// the linked edit's limit goes into the same records.
void MeasurementDisplayTab::ApplyToleranceEdit(int control_id, bool with_partner)
{
    RealEditCtrl* edit = find_tolerance_edit(control_id);
    if (!edit)
        return;
    const std::wstring record_key = edit->owner_text;
    const double value = edit->m_value;
    const std::string value_key = utility::to_string(edit->role_key, CP_ACP);
    double partner_value = 0.0;
    std::string partner_key;
    RealEditCtrl* partner = nullptr;
    // The linked text holds the partner's control ID as a decimal number. If it holds none, or no
    // edit has that ID, partner_key stays empty, which turns off both the partner write and the
    // check of the row's own band.
    if (const std::optional<int> partner_id = display_key_integer(utility::to_string(edit->linked_text, CP_ACP)))
        partner = find_tolerance_edit(*partner_id);
    if (partner) {
        partner_value = partner->m_value;
        partner_key = utility::to_string(partner->role_key, CP_ACP);
    }
    // Both limits reach a record in a single write, so moving a whole band past its old position
    // is not refused halfway.
    const bool partner_too = with_partner && !partner_key.empty();
    // A band turned upside down is refused, as the operation panel refuses one: the edits show
    // their row's values again and nothing is stored.
    auto refuse = [&](double upper, double lower) {
        // Puts back only the edits whose values were to be written: the partner is left alone when
        // just one limit was typed. An edit without a known built value keeps its text.
        for (RealEditCtrl* shown : {edit, partner_too ? partner : nullptr})
            if (shown)
                if (const std::optional<double> built =
                        display_built_tolerance(m_rows, shown, utility::to_string(shown->role_key, CP_ACP))) {
                    shown->setValue(*built);
                    shown->UpdateData(FALSE);
                }
        show_message_box(L"Torvane Probing",
                         utility::format(probing::translate_format(L"The tolerance band cannot be used: the upper "
                                                                   L"tolerance %s lies below the lower tolerance %s."),
                                         tv::format_real(upper), tv::format_real(lower)),
                         MB_OK | MB_ICONWARNING);
    };
    // The row's own band, as typed.
    if (!with_partner && !partner_key.empty()) {
        // The role key says which side was typed. With a lower limit of -0.01, typing -0.05 as the
        // upper one gives -0.05 < -0.01 and is refused; equal limits pass.
        const bool upper_typed = value_key == "upper_tolerance";
        const double upper = upper_typed ? value : partner_value, lower = upper_typed ? partner_value : value;
        if (upper < lower) {
            refuse(upper, lower);
            return;
        }
    }
    // A click into an operation row's edit, or a text it refused, leaves the value the row
    // showed: that rewrites none of the operation's results.
    if (!with_partner)
        if (const MeasurementOperationRow* row = display_row_of_edit(m_rows, edit);
            row && !display_differs(row->tolerance(value_key), value))
            return;
    // An operation row's key starts with the operation number, as in "12 3", and selects all
    // results of that operation. A result row's key is a GUID, which is too long to give a number,
    // so its entry is found by GUID instead.
    const std::optional<int> operation = display_operation_key(record_key, 3, 10);
    const int op_id = operation.value_or(-1);
    const std::string guid = utility::to_string(record_key, CP_ACP);
    // The first band a write turns upside down: an operation row's value meets each result's
    // other limit, which can differ from the row's.
    std::optional<std::pair<double, double>> reversed;
    auto write = [&](Json::Value& record) {
        record[value_key] = value;
        if (partner_too)
            record[partner_key] = partner_value;
        // The limits are read back from the record because the one not written is the record's
        // own. If an operation row's upper limit becomes 0.02 while one of its results has a lower
        // limit of 0.03, that result is reversed even though the row's band is fine. Only the
        // first such pair is kept for the message.
        const double upper = utility::json_real(record, "upper_tolerance");
        const double lower = utility::json_real(record, "lower_tolerance");
        if (upper < lower && !reversed)
            reversed.emplace(upper, lower);
    };
    // A class changes a record when either of its limits differs.
    auto changes = [&](const Json::Value& record) {
        return display_differs(record, value_key, value) ||
               (partner_too && display_differs(record, partner_key, partner_value));
    };

    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    // Changed sets wait here until every set has been checked; a reversed band in the third set
    // then leaves the first two unstored as well.
    std::vector<std::pair<std::wstring, Json::Value>> updated_sets;
    display_each_set(m_sets, keys, [&](const std::wstring& key, Json::Value& set) {
        display_operation_records(set, op_id, [&](Json::Value& record) {
            if (changes(record))
                write(record);
        });
        bool updated = false;
        if (Json::Value* data = display_array(set, "data"))
            for (Json::Value& entry : *data) {
                // Entries that are no object are left as they are, as members cannot be written
                // into them.
                if (!entry.isObject())
                    continue;
                // The conditional covers the whole && on its right. An operation row rewrites and
                // re-evaluates every result of the operation, even one that already has the value;
                // a result row's edit touches its entry only if a limit differs.
                const bool chosen = operation ? utility::json_int(entry, "op_id") == op_id
                                              : utility::json_text(entry, "GUID") == guid && changes(entry);
                if (!chosen)
                    continue;
                write(entry);
                // Runs after the write so that the evaluation receives the new limits. The entry
                // is moved in and replaced by what comes back.
                entry = EvaluateTolerance(std::move(entry));
                updated = true;
            }
        if (updated)
            updated_sets.emplace_back(key, std::move(set));
    });
    // Refused, every set stays as stored (the reader reads the ones it handed out anew).
    if (reversed) {
        refuse(reversed->first, reversed->second);
        return;
    }
    if (updated_sets.empty())
        return;
    // Each set is moved out here, so updated_sets must not be read afterwards.
    for (auto& [key, set] : updated_sets)
        m_sets.store(key, std::move(set));
    RebuildRows();
    UpdateData(FALSE);
    RedrawHighlights();
}

// Fills the edit and its partner from a chosen ISO class and stores nothing itself. True means the
// edits hold the new limits; false means none was touched, because there is no such edit, its
// nominal size is 0, the menu gave no choice or the role key names neither limit.
bool MeasurementDisplayTab::ApplyToleranceGrade(int control_id)
{
    RealEditCtrl* edit = find_tolerance_edit(control_id);
    if (!edit || edit->nominal_size == 0.0)
        return false;
    // The table's sizes are millimetres; an inch document's sizes are converted first.
    const double nominal = IsMetric() ? edit->nominal_size : edit->nominal_size * 25.4;
    probing::ToleranceSelectionMenu::Choice choice;
    {
        probing::ToleranceSelectionMenu menu;
        if (!menu.PickGrade(choice))
            return false;
    }
    const auto [upper, lower] = probing::iso_tolerance_deviations(nominal, choice.grade, probing::standard_iso_tolerances());
    // The deviations come in micrometres, and the unit picked in the menu, not the document's,
    // decides the result. 21 gives 0.021 in millimetres; for unit 1 it gives 0.021 * 0.0393701 =
    // 0.000827, rounded to 0.00083 inches.
    auto converted = [&choice](double micrometres) {
        const double millimetres = micrometres * 0.001;
        return choice.unit == 1 ? round_to_2_significant_digits(millimetres * 0.0393701) : millimetres;
    };
    double own = 0.0, other = 0.0;
    // The grade can be opened from either side of the band: the edit's role decides which
    // deviation is its own, and the other goes to the linked edit.
    if (edit->role_key == L"upper_tolerance") {
        own = converted(upper);
        other = converted(lower);
    } else if (edit->role_key == L"lower_tolerance") {
        own = converted(lower);
        other = converted(upper);
    } else {
        return false;
    }
    edit->setValue(own);
    // Without a usable link only this edit is set, and the result is still true.
    if (const std::optional<int> partner_id = display_key_integer(utility::to_string(edit->linked_text, CP_ACP)))
        if (RealEditCtrl* partner = find_tolerance_edit(*partner_id))
            partner->setValue(other);
    return true;
}

namespace {

using display_selection = std::vector<std::wstring> (MeasurementOperationRow::*)();

// Every operation row's selection of one class, its GUIDs narrowed, in row order.
std::vector<std::string> display_select(std::vector<MeasurementOperationRow>& rows, display_selection select)
{
    std::vector<std::string> guids;
    // `select` is a member function pointer, so one loop serves all the colour commands.
    for (MeasurementOperationRow& row : rows)
        for (const std::wstring& guid : (row.*select)())
            guids.push_back(utility::to_string(guid, CP_ACP));
    return guids;
}

}  // namespace

// ApplyResultSelection takes the list as the complete selection: results of the other classes lose
// their highlight in the chosen report. The same holds for the colour handlers that follow.
void MeasurementDisplayTab::OnSelectGreen() { ApplyResultSelection(display_select(m_rows, &MeasurementOperationRow::SelectGreen)); }

void MeasurementDisplayTab::OnSelectYellow() { ApplyResultSelection(display_select(m_rows, &MeasurementOperationRow::SelectYellow)); }

void MeasurementDisplayTab::OnSelectRed() { ApplyResultSelection(display_select(m_rows, &MeasurementOperationRow::SelectRed)); }

void MeasurementDisplayTab::OnSelectBlue() { ApplyResultSelection(display_select(m_rows, &MeasurementOperationRow::SelectBlue)); }

void MeasurementDisplayTab::OnSelectGrey() { ApplyResultSelection(display_select(m_rows, &MeasurementOperationRow::SelectGrey)); }

void MeasurementDisplayTab::OnSelectAll()
{
    std::vector<std::string> guids;
    for (MeasurementOperationRow& row : m_rows)
        for (MeasurementResultRow& result : row.results) {
            if (result.windows)
                result.windows->display_check.SetCheck(BST_CHECKED);
            // The GUID is added even when the result row has no windows, so results without a
            // check on the page are highlighted too.
            guids.push_back(utility::to_string(result.guid, CP_ACP));
        }
    ApplyResultSelection(guids);
}

// Replaces the highlighting of the chosen report instead of adding to it. With `guids` holding
// only A, entry A is set and entry B is cleared; an empty list clears every entry. Other reports
// keep their state.
void MeasurementDisplayTab::ApplyResultSelection(const std::vector<std::string>& guids)
{
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    if (keys.empty())
        return;
    const std::wstring chosen = ChosenReportGuid();
    // A hash set keeps the lookup for each entry cheap and absorbs GUIDs that occur twice.
    const std::unordered_set<std::string> selected(guids.begin(), guids.end());
    // The chosen GUID must still be in the stored list, otherwise no set is read or written; the
    // redraw below happens either way.
    if (Json::Value set; std::find(keys.begin(), keys.end(), chosen) != keys.end() && m_sets.take(chosen, set)) {
        // Data that is no list becomes an empty one.
        if (Json::Value* entries = display_array(set, "data"))
            for (Json::Value& entry : *entries)
                display_set_highlighted(entry, selected.count(utility::json_text(entry, "GUID")) > 0);
        else
            set["data"] = Json::Value(Json::arrayValue);
        m_sets.store(chosen, std::move(set));
    }
    RedrawHighlights();
    if (CWnd* label = GetDlgItem(reports_label_id))
        label->SetFocus();
}

// WPARAM is the row's index in m_rows, and LPARAM the new state, 1 for shown and 0 for hidden.
LRESULT MeasurementDisplayTab::OnOperationEyeToggled(WPARAM row, LPARAM state)
{
    SetOperationDisplay(static_cast<int>(row), static_cast<int>(state));
    return 0;
}

// Switches a whole operation: its checks on the page, its "global" records and its result entries
// in every listed set. A state other than 0 or 1 leaves checks and flags as they are.
void MeasurementDisplayTab::SetOperationDisplay(int row, int state)
{
    int op_id = -1, second = -1;
    if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size()) {
        MeasurementOperationRow& operation = m_rows[static_cast<std::size_t>(row)];
        if (state == 1 || state == 0)
            operation.SetAllChecks(state == 1);
        // The row index serves only to reach the key; the sets are searched by operation number.
        // Key "12 3" gives op_id 12 and second 3, and a key without a second number leaves that at
        // -1.
        const auto [first, rest] = split_at_first_space(utility::to_string(operation.key, CP_ACP));
        if (const std::optional<int> number = display_key_integer(first)) {
            op_id = *number;
            second = display_key_integer(rest).value_or(-1);
        }
    }
    UpdateData(FALSE);
    std::vector<std::wstring> keys;
    results::load_result_set_keys(keys);
    // Both stay at -1 when the row index is out of range or the key starts with no number, and
    // then no set is touched.
    if (keys.empty() || (op_id == -1 && second == -1))
        return;
    const bool known_state = state == 1 || state == 0;
    display_each_set(m_sets, keys, [&](const std::wstring& key, Json::Value& set) {
        // An operation record carries the flag directly, while a result entry keeps it under
        // "attributes", hence the two ways of setting it.
        display_operation_records(set, op_id, [&](Json::Value& record) {
            if (known_state)
                record["highlighted"] = state == 1;
        });
        if (Json::Value* data = display_array(set, "data"))
            for (Json::Value& entry : *data)
                if (known_state && utility::json_int(entry, "op_id") == op_id)
                    display_set_highlighted(entry, state == 1);
        m_sets.store(key, std::move(set));
    });
    RedrawHighlights();
}

void MeasurementDisplayTab::OnTilePopups()
{
    const GraphicsView* current = get_CurrentGraphicsView();
    if (!current)
        return;
    RECT view{};
    current->GetWindowRect(&view);
    // The area is the view's window rectangle in screen coordinates, drawn in by 50 pixels on each
    // side: a view at left 200 and 1000 wide gives x 250 and width 900.
    const std::vector<results::popup_slot> slots = results::info_popup_slots(
        view.left + 50, view.top + 50, view.right - view.left - 100, view.bottom - view.top - 100);
    // Also needed for the index below, where size() - 1 would wrap around for an empty list.
    if (slots.empty())
        return;
    std::size_t i = 0;
    for (const auto& [key, popup] : m_popups) {
        // Pop-ups beyond the number of slots share the last one: with 3 slots and 5 pop-ups the
        // indices are 0, 1, 2, 2, 2.
        const results::popup_slot& slot = slots[std::min(i++, slots.size() - 1)];
        popup->MoveWindow(slot.x, slot.y, slot.width, slot.height, TRUE);
        popup->UpdateAnchor();
        popup->UpdateAnchor();
    }
}
