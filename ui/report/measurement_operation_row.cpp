/*
 * Builds, places and reads back the controls of one operation's row, with a result row below it
 * for each entry. The result rows have to exist before the out-of-tolerance count, the swatch
 * colour and the mean nominal size can be worked out from them. Layout returns the height the row
 * takes, which depends on the expand button's state, so the rows below can be placed from it. The
 * Select methods change the results' checks on screen and hand the GUIDs to the caller; they store
 * nothing themselves.
 */
#include "ui/report/measurement_operation_row.h"

#include "report/result_annotations.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "utility/json.h"

#include <tv_gui_base.h>

#include <json/value.h>

#include <initializer_list>

namespace {

constexpr COLORREF operation_row_value_colour = RGB(61, 142, 174);

// The distance from one line of the row to the next: a gap of 4 and a control of 20, each scaled
// on its own, so 24 when Scaled leaves numbers as they are.
int operation_row_pitch() { return DialogLayout::Scaled(4) + DialogLayout::Scaled(20); }

}  // namespace

MeasurementOperationRow::MeasurementOperationRow(MeasurementOperationRow&& other) noexcept
{
    *this = std::move(other);
}

// The controls live in a heap block that only changes owner, so their addresses stay the same when
// a vector of rows grows; MFC maps a window handle to the address of its CWnd and could not follow
// a moved object. The moved-from row has no windows left, and Layout, DoDataExchange and
// expanded() all check for that.
MeasurementOperationRow& MeasurementOperationRow::operator=(MeasurementOperationRow&& other) noexcept
{
    if (this == &other)
        return *this;
    top = other.top;
    key = std::move(other.key);
    upper_tolerance = other.upper_tolerance;
    lower_tolerance = other.lower_tolerance;
    windows = std::move(other.windows);
    results = std::move(other.results);
    other.top = -1;
    return *this;
}

bool MeasurementOperationRow::Create(CWnd& tab, const std::wstring& name, int operation_number,
                                     const Json::Value& element, int index)
{
    // The pointers refer into `element`, which must stay unchanged until CreateForEntries returns.
    // A result without data gets a null pointer instead of being dropped, so it keeps its place
    // and still counts as a measurement.
    std::vector<const Json::Value*> entries;
    const Json::Value& data = utility::json_member(element, "data");
    if (data.isArray())
        for (const Json::Value& result : data)
            entries.push_back(result.isObject() && result.isMember("data") ? &utility::json_member(result, "data")
                                                                           : nullptr);
    return CreateForEntries(tab, name, operation_number, utility::json_int(element, "op_id"),
                            utility::json_member(element, "global"), entries, index);
}

bool MeasurementOperationRow::CreateForEntries(CWnd& tab, const std::wstring& name, int operation_number, int op_id,
                                               const Json::Value& global, const std::vector<const Json::Value*>& entries,
                                               int index)
{
    key.clear();
    windows = std::make_unique<Windows>();
    Windows& w = *windows;
    CreateFrameStatic(w.frame_box, true, &tab);
    w.frame_box.transparent = true;
    w.cycle_label.CreateControl(L"Cycle", 0, &tab);
    w.cycle_value.CreateControl(name, operation_row_value_colour, &tab);
    w.number_label.CreateControl(L"Operation Number", 0, &tab);
    // 0 is no place in the operation list: the document lists no measuring operation of the id
    // (one deleted since its results were made).
    w.number_value.CreateControl(operation_number > 0 ? std::to_wstring(operation_number)
                                                      : std::wstring(probing::measurement_results::missing_value_text),
                                 operation_row_value_colour, &tab);
    w.count_label.CreateControl(L"Measurements", 0, &tab);
    w.count_value.CreateControl(std::to_wstring(entries.size()), operation_row_value_colour, &tab);
    w.out_label.CreateControl(L"Out of tolerance", 0, &tab);
    w.out_value.CreateControl(L"", operation_row_value_colour, &tab);
    w.expand_button.CreateControl(Json::Value(Json::arrayValue), &tab);
    // The row's position in the list, not the operation's id.
    w.expand_button.value = index;

    results.clear();
    // Room for all results first, so that no row already created is moved while the others are
    // added.
    results.reserve(entries.size());
    for (const Json::Value* entry : entries)
        results.emplace_back().CreateForEntry(tab, entry);

    // These values stand when no global record has this op_id: both tolerances 0 and the operation
    // displayed. Of several records with the id the first is taken.
    double upper = 0.0, lower = 0.0;
    bool displayed = true;
    if (global.isArray())
        for (const Json::Value& record : global)
            if (utility::json_int(record, "op_id") == op_id) {
                upper = utility::json_real(record, "upper_tolerance");
                lower = utility::json_real(record, "lower_tolerance");
                displayed = utility::json_bool(record, "highlighted");
                break;
            }

    w.display_label.CreateControl(L"Display", 0, &tab);
    w.display_check.CreateControl(L"", &tab);
    w.display_check.value = w.display_check.GetDlgCtrlID();
    w.display_check.SetCheck(displayed ? BST_CHECKED : BST_UNCHECKED);
    // This text begins with the row's index, while the tolerance edits' key begins with the
    // operation id: index 2 and operation 7 give "2 0" here and "7 0" there.
    w.display_check.owner_text = std::to_wstring(index) + L" 0";
    w.upper_label.CreateControl(L"Upper Tolerance", 0, &tab);
    w.upper_edit.CreateControl(&tab);
    w.lower_label.CreateControl(L"Lower Tolerance", 0, &tab);
    w.lower_edit.CreateControl(&tab);
    CreateFrameStatic(w.swatch, true, &tab);

    // `out` counts the results not within tolerance on either side, `under` those among them not
    // flagged as over. The nominal sizes are summed for the mean that both edits receive: 10 and
    // 12 give 11.
    int out = 0, under = 0;
    bool missing = false;
    double nominal_sum = 0.0;
    for (const MeasurementResultRow& result : results) {
        out += result.within ? 0 : 1;
        under += !result.within && !result.over ? 1 : 0;
        missing = missing || !result.has_tolerance;
        nominal_sum += result.nominal;
    }
    // An operation without results gets 0 rather than a division by zero; for a nominal size of 0
    // no tolerance class is put into the edits.
    const double nominal = results.empty() ? 0.0 : nominal_sum / static_cast<double>(results.size());
    // The order of the tests decides the colour. One result without a tolerance makes the swatch
    // grey whatever the others are, then one result under makes it red, and blue remains for rows
    // whose failing results are all over. With one over and one under, `out` is 2, `under` is 1
    // and the swatch is red.
    COLORREF colour = RGB(0, 255, 0);
    if (missing)
        colour = RGB(55, 55, 55);
    else if (under > 0)
        colour = RGB(255, 0, 0);
    else if (out > 0)
        colour = RGB(0, 0, 255);
    w.swatch.use_brush = true;
    w.swatch.background.CreateSolidBrush(colour);
    w.out_value.SetWindowTextW(std::to_wstring(out).c_str());

    key = std::to_wstring(op_id) + L" 0";
    upper_tolerance = upper;
    lower_tolerance = lower;
    for (RealEditCtrl* edit : {&w.upper_edit, &w.lower_edit}) {
        edit->ModifyStyle(0, WS_BORDER | ES_AUTOHSCROLL);
        edit->tag = edit->GetDlgCtrlID();
        edit->right_click_enabled = false;
        edit->nominal_size = nominal;
        edit->owner_text = key;
    }
    // Both edits must have been created by now, because each stores the control id of the other as
    // its partner.
    w.upper_edit.Init(upper, -2147483648.0, 2147483647.0, -1);
    w.upper_edit.role_key = L"upper_tolerance";
    w.upper_edit.linked_text = std::to_wstring(w.lower_edit.GetDlgCtrlID());
    w.lower_edit.Init(lower, -2147483648.0, 2147483647.0, -1);
    w.lower_edit.role_key = L"lower_tolerance";
    w.lower_edit.linked_text = std::to_wstring(w.upper_edit.GetDlgCtrlID());
    for (CWnd* control : std::initializer_list<CWnd*>{
             &w.cycle_label, &w.cycle_value, &w.number_label, &w.number_value, &w.count_label, &w.count_value,
             &w.out_label, &w.out_value, &w.upper_label, &w.upper_edit, &w.lower_label, &w.lower_edit,
             &w.display_label, &w.display_check})
        toolkit::give_shared_font(*control);
    return true;
}

// Eight lines and a margin, without any results: 8 * 24 + 12 = 204 when Scaled leaves numbers as
// they are.
int MeasurementOperationRow::CollapsedHeight() { return 8 * operation_row_pitch() + DialogLayout::Scaled(12); }

// `top` is recorded even for a row without windows, which still takes up the collapsed height.
int MeasurementOperationRow::Layout(const CRect& reference)
{
    top = reference.top;
    const int e = operation_row_pitch();
    int height = CollapsedHeight();
    if (!windows)
        return height;
    Windows& w = *windows;
    const auto s = DialogLayout::Scaled;
    const CRect line(-s(57), 0, 0, 0);
    const std::pair<CWnd*, int> lines[] = {
        {&w.cycle_label, 4},   {&w.number_label, 5},  {&w.number_value, 14}, {&w.count_label, 6},
        {&w.count_value, 15},  {&w.out_label, 7},     {&w.out_value, 16},    {&w.upper_label, 8},
        {&w.upper_edit, 26},   {&w.lower_label, 9},   {&w.lower_edit, 27},   {&w.display_label, 10},
        {&w.display_check, 28}};
    for (const auto& [control, kind] : lines)
        MoveToSlot(*control, DialogLayout::GetControlRect(reference, line, kind));
    MoveToSlot(w.cycle_value, DialogLayout::GetControlRect(reference, CRect(-s(57), 0, s(30), 0), 13));
    MoveToSlot(w.expand_button, DialogLayout::GetControlRect(reference, CRect(0, e, 0, 0), 44));
    MoveToSlot(w.frame_box, DialogLayout::GetControlRect(reference, CRect(0, 0, 0, e), 39));
    MoveToSlot(w.swatch, DialogLayout::GetControlRect(reference, CRect(0, 0, 0, 0), 40));
    // The results begin exactly one collapsed height below `top`: unscaled, a row at 100 has its
    // first result at 304. Each result then moves the next one down by the height it returns.
    int g = top + e + 7 * e + s(12);
    for (MeasurementResultRow& result : results) {
        // Results of a collapsed row are hidden and add nothing to the height.
        if (!expanded()) {
            result.Hide();
            continue;
        }
        result.Show();
        const int h = result.Layout(CRect(reference.left, g, reference.right, reference.bottom));
        g += h;
        height += h;
    }
    return height;
}

// A row without windows skips its own controls, but its results still take part in the exchange.
void MeasurementOperationRow::DoDataExchange(CDataExchange* exchange)
{
    if (windows) {
        DDX_Control(exchange, windows->display_check.GetDlgCtrlID(), windows->display_check);
        DDX_Control(exchange, windows->expand_button.GetDlgCtrlID(), windows->expand_button);
        DDX_ProcessEditReal(exchange, windows->upper_edit.GetDlgCtrlID(), windows->upper_edit);
        DDX_ProcessEditReal(exchange, windows->lower_edit.GetDlgCtrlID(), windows->lower_edit);
    }
    for (MeasurementResultRow& result : results)
        result.DoDataExchange(exchange);
}

// Changes the checks on screen only; storing the new state is left to the caller.
void MeasurementOperationRow::SetAllChecks(bool state)
{
    for (MeasurementResultRow& result : results)
        if (result.windows)
            result.windows->display_check.SetCheck(state ? BST_CHECKED : BST_UNCHECKED);
}

// A result without windows is skipped before the test, so its GUID is absent from the list even if
// it would have matched.
template <class Selected>
std::vector<std::wstring> MeasurementOperationRow::select(Selected selected)
{
    std::vector<std::wstring> guids;
    for (MeasurementResultRow& result : results) {
        if (!result.windows)
            continue;
        result.windows->display_check.SetCheck(BST_UNCHECKED);
        if (selected(result)) {
            result.windows->display_check.SetCheck(BST_CHECKED);
            guids.push_back(result.guid);
        }
    }
    return guids;
}

std::vector<std::wstring> MeasurementOperationRow::SelectGreen()
{
    return select([](const MeasurementResultRow& r) { return r.has_tolerance && r.within; });
}

// Tests the warning flag without looking at `within`, so a result carrying both is picked by
// SelectGreen too.
std::vector<std::wstring> MeasurementOperationRow::SelectYellow()
{
    return select([](const MeasurementResultRow& r) { return r.has_tolerance && r.warning; });
}

// The same condition that `under` counts for the swatch, limited to results with a tolerance.
std::vector<std::wstring> MeasurementOperationRow::SelectRed()
{
    return select([](const MeasurementResultRow& r) { return r.has_tolerance && !r.within && !r.over; });
}

std::vector<std::wstring> MeasurementOperationRow::SelectBlue()
{
    return select([](const MeasurementResultRow& r) { return r.has_tolerance && !r.within && r.over; });
}

// The other four selections all require a tolerance, so a result picked here is picked by none of
// them.
std::vector<std::wstring> MeasurementOperationRow::SelectGrey()
{
    return select([](const MeasurementResultRow& r) { return !r.has_tolerance; });
}
