/*
 * Turns one JSON result entry into a block of controls on the display page, then places, shows,
 * hides and exchanges them. CreateForEntry must run first: until then the row has no windows, and
 * the other methods do nothing to the screen. The controls live in one heap block, so a row can be
 * moved without moving the controls themselves. The entry's GUID is copied into the check box and
 * both tolerance edits, which ties them to their result.
 */
#include "ui/report/measurement_result_row.h"

#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "utility/json.h"
#include "utility/text.h"

#include <tv_gui_base.h>

#include <json/value.h>

#include <initializer_list>

namespace {

constexpr COLORREF result_row_value_colour = RGB(61, 142, 174);

std::wstring result_row_text(const Json::Value& attributes, const char* key)
{
    return utility::to_wstring(utility::json_text(attributes, key), CP_UTF8);
}

}  // namespace

// The members take their default values first, so the assignment starts from a row without
// windows.
MeasurementResultRow::MeasurementResultRow(MeasurementResultRow&& other) noexcept { *this = std::move(other); }

MeasurementResultRow& MeasurementResultRow::operator=(MeasurementResultRow&& other) noexcept
{
    if (this == &other)
        return *this;
    top = other.top;
    cut_number = other.cut_number;
    guid = std::move(other.guid);
    warning = other.warning;
    within = other.within;
    over = other.over;
    has_tolerance = other.has_tolerance;
    nominal = other.nominal;
    upper_tolerance = other.upper_tolerance;
    lower_tolerance = other.lower_tolerance;
    // Only the pointer changes hands. MFC maps window handles to the addresses of their CWnd
    // objects, so the controls must stay where they were created.
    windows = std::move(other.windows);
    // The source is left without windows, and -1 marks it as having no place and no cut.
    other.top = -1;
    other.cut_number = -1;
    return *this;
}

bool MeasurementResultRow::CreateForEntry(CWnd& tab, const Json::Value* entry)
{
    cut_number = -1;
    double upper = 0.0, lower = 0.0;
    std::wstring operation, deviation, measured, coordinate;
    int red = 0, green = 0, blue = 0;
    bool displayed = false;
    // These values stand only for a null entry, which gives a row with empty texts, zero
    // tolerances, cut number -1 and a black band. With an entry, each flag is overwritten from its
    // attributes.
    within = over = has_tolerance = true;
    nominal = 0.0;
    guid.clear();
    if (entry) {
        const Json::Value& data = *entry;
        const Json::Value& attributes = utility::json_member(data, "attributes");
        operation = result_row_text(attributes, "op_number_string");
        // The cut number, tolerances and GUID are read from the entry itself; the texts, flags,
        // nominal value and colour come from its "attributes" member.
        cut_number = utility::json_int(data, "cut_id");
        upper = utility::json_real(data, "upper_tolerance");
        lower = utility::json_real(data, "lower_tolerance");
        deviation = result_row_text(attributes, "deviation_extended");
        measured = result_row_text(attributes, "measured_extended");
        coordinate = result_row_text(attributes, "coordinate_extended");
        nominal = utility::json_real(attributes, "nominal_value");
        displayed = utility::json_bool(attributes, "highlighted");
        const Json::Value& colour = utility::json_member(attributes, "color");
        red = utility::json_int(colour, "r");
        green = utility::json_int(colour, "g");
        blue = utility::json_int(colour, "b");
        within = utility::json_bool(attributes, "with_in_tolerance");
        over = utility::json_bool(attributes, "over_tolerance");
        has_tolerance = utility::json_bool(attributes, "has_set_tolerance");
        guid = result_row_text(data, "GUID");
    }
    upper_tolerance = upper;
    lower_tolerance = lower;
    windows = std::make_unique<Windows>();
    Windows& w = *windows;
    CreateFrameStatic(w.frame_box, true, &tab);
    w.frame_box.transparent = true;
    CreateFrameStatic(w.colour_box, true, &tab);
    CreateFrameStatic(w.inner_box, true, &tab);
    // A warning is recognised by pure yellow alone: 255, 255, 0 sets it, while 255, 254, 0 does
    // not.
    warning = red == 255 && green == 255 && blue == 0;
    w.colour_box.use_brush = true;
    // Only the low byte of each component is used, so 300 would become 44.
    w.colour_box.background.CreateSolidBrush(RGB(red & 0xFF, green & 0xFF, blue & 0xFF));
    w.inner_box.use_brush = true;
    w.inner_box.background.CreateSolidBrush(RGB(255, 255, 255));

    w.operation_label.CreateControl(L"Operation", 0, &tab);
    w.operation_value.CreateControl(operation, result_row_value_colour, &tab);
    w.deviation_label.CreateControl(L"Deviation", 0, &tab);
    w.deviation_value.CreateControl(deviation, result_row_value_colour, &tab);
    w.dimensions_label.CreateControl(L"Dimensions", 0, &tab);
    w.dimensions_value.CreateControl(coordinate, result_row_value_colour, &tab);
    w.measured_label.CreateControl(L"Measured", 0, &tab);
    w.measured_value.CreateControl(measured, result_row_value_colour, &tab);
    w.upper_label.CreateControl(L"Upper Tolerance", 0, &tab);
    w.upper_edit.CreateUntabbedControl(&tab);
    w.lower_label.CreateControl(L"Lower Tolerance", 0, &tab);
    w.lower_edit.CreateUntabbedControl(&tab);
    for (RealEditCtrl* edit : {&w.upper_edit, &w.lower_edit}) {
        edit->ModifyStyle(0, WS_BORDER | ES_AUTOHSCROLL);
        // The control's own ID is stored in the edit, as it is for the Display check below.
        edit->tag = edit->GetDlgCtrlID();
        edit->right_click_enabled = false;
        edit->nominal_size = nominal;
    }
    w.display_label.CreateControl(L"Display", 0, &tab);
    w.display_check.CreateControl(L"", &tab);
    w.display_check.value = w.display_check.GetDlgCtrlID();
    w.display_check.SetCheck(displayed ? BST_CHECKED : BST_UNCHECKED);
    w.display_check.owner_text = guid;

    // The limits are those of a signed 32-bit integer.
    w.upper_edit.Init(upper, -2147483648.0, 2147483647.0, -1);
    w.upper_edit.owner_text = guid;
    // The role keys are spelled like the JSON fields and like the key that tolerance() compares
    // with.
    w.upper_edit.role_key = L"upper_tolerance";
    // Each edit holds the other's control ID as decimal text, so both must have been created
    // before either link is set.
    w.upper_edit.linked_text = std::to_wstring(w.lower_edit.GetDlgCtrlID());
    w.lower_edit.Init(lower, -2147483648.0, 2147483647.0, -1);
    w.lower_edit.owner_text = guid;
    w.lower_edit.role_key = L"lower_tolerance";
    w.lower_edit.linked_text = std::to_wstring(w.upper_edit.GetDlgCtrlID());
    // The three boxes are left out, as they carry no text.
    for (CWnd* control : std::initializer_list<CWnd*>{
             &w.operation_label, &w.operation_value, &w.deviation_label, &w.deviation_value, &w.dimensions_label,
             &w.dimensions_value, &w.measured_label, &w.measured_value, &w.upper_label, &w.upper_edit,
             &w.lower_label, &w.lower_edit, &w.display_label, &w.display_check})
        toolkit::give_shared_font(*control);
    return true;
}

// Seven lines of 4 + 20 units plus 12 and 10: 7 * 24 + 22 = 190 at a scale of 1. It does not
// depend on the row's content, so rows can be stacked before their controls exist.
int MeasurementResultRow::Height()
{
    const auto s = DialogLayout::Scaled;
    return 7 * (s(4) + s(20)) + s(12) + s(10);
}

int MeasurementResultRow::Layout(const CRect& reference)
{
    // The top is recorded even without windows, and the full height is still answered, so such a
    // row keeps its place in the stack.
    top = reference.top;
    if (!windows)
        return Height();
    Windows& w = *windows;
    const auto s = DialogLayout::Scaled;
    const CRect line(-s(57), 0, 0, 0);
    // The labels take slot kinds 4 to 10 from top to bottom; the static values take 13 to 16, and
    // the edits and the check 26 to 28.
    const std::pair<CWnd*, int> lines[] = {
        {&w.operation_label, 4},  {&w.operation_value, 13}, {&w.deviation_label, 5},  {&w.deviation_value, 14},
        {&w.dimensions_label, 6}, {&w.dimensions_value, 15}, {&w.measured_label, 7}, {&w.measured_value, 16},
        {&w.upper_label, 8},      {&w.upper_edit, 26},       {&w.lower_label, 9},    {&w.lower_edit, 27},
        {&w.display_label, 10},   {&w.display_check, 28}};
    for (const auto& [control, kind] : lines)
        MoveToSlot(*control, DialogLayout::GetControlRect(reference, line, kind));
    // The three boxes share slot kind 39 and differ only in the offsets applied to it.
    MoveToSlot(w.frame_box, DialogLayout::GetControlRect(reference, CRect(0, 0, 0, 10), 39));
    MoveToSlot(w.colour_box, DialogLayout::GetControlRect(reference, CRect(5, 5, -10, 0), 39));
    MoveToSlot(w.inner_box, DialogLayout::GetControlRect(reference, CRect(10, 10, -20, -10), 39));
    return Height();
}

namespace {

// Applies one ShowWindow command to the whole block; a row that was never created or was moved
// from passes null and is skipped.
void show_result_row(MeasurementResultRow::Windows* w, int command)
{
    if (!w)
        return;
    for (CWnd* control : std::initializer_list<CWnd*>{
             &w->frame_box, &w->colour_box, &w->inner_box, &w->operation_label, &w->operation_value,
             &w->deviation_label, &w->deviation_value, &w->dimensions_label, &w->dimensions_value,
             &w->measured_label, &w->measured_value, &w->upper_label, &w->upper_edit, &w->lower_label,
             &w->lower_edit, &w->display_label, &w->display_check})
        control->ShowWindow(command);
}

}  // namespace

void MeasurementResultRow::Show() { show_result_row(windows.get(), SW_SHOW); }

void MeasurementResultRow::Hide() { show_result_row(windows.get(), SW_HIDE); }

void MeasurementResultRow::DoDataExchange(CDataExchange* exchange)
{
    if (!windows)
        return;
    // The IDs are read from the live controls at each exchange rather than from constants, since
    // every row has its own set.
    DDX_Control(exchange, windows->display_check.GetDlgCtrlID(), windows->display_check);
    DDX_ProcessEditReal(exchange, windows->upper_edit.GetDlgCtrlID(), windows->upper_edit);
    DDX_ProcessEditReal(exchange, windows->lower_edit.GetDlgCtrlID(), windows->lower_edit);
}
