/*
 * Edits two lists, axis combinations and tool calibrations, that are held as JSON arrays of name
 * and value texts. OnInitDialog fills them from the application's settings, and the rows are only
 * a picture of them, rebuilt after a change. Adding and editing go through one shared modal, whose
 * posted answer comes back to OnModalAnswer and is checked in apply; removing acts on the list
 * directly. StoreSettings then replaces the settings' containers with the lists, in memory.
 */
#include "ui/xml_configuration/xml_mill_turn_settings_dialog.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/post/decimal_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

#include <algorithm>
#include <cstdint>

namespace {

int mill_turn_scaled(int n) { return DialogLayout::Scaled(n); }

// Both members are texts, even for numbers, so an entry whose number cannot be read fits the same
// list, row and modal as the others.
Json::Value mill_turn_entry(const std::string& name, const std::string& value)
{
    Json::Value element(Json::objectValue);
    element["name"] = name;
    element["value"] = value;
    return element;
}

// True for an empty text as well as for one of spaces, tabs and line breaks.
bool mill_turn_blank_only(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The rows are replaced as a whole, so each one's "num_id" equals its present place in the list.
// `create` is the MillTurnRow member that picks the kind of row.
template <typename Create>
void rebuild_mill_turn_rows(std::vector<std::unique_ptr<MillTurnRow>>& rows, const Json::Value& list, CWnd* page, Create create)
{
    // The windows are destroyed while their row objects still exist; clear then frees the objects.
    for (auto& row : rows)
        row->Destroy();
    rows.clear();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        // A copy takes the "num_id", so the list itself stays free of it.
        Json::Value element = list[i];
        element["num_id"] = static_cast<int>(i);
        // Each row lives on the heap because MFC ties a window handle to the address of its CWnd
        // object; growth of the vector moves only the pointers.
        rows.push_back(std::make_unique<MillTurnRow>());
        ((*rows.back()).*create)(element, page);
    }
}

}  // namespace

// The four ON_MESSAGE numbers from 32970 to 32975 are those MillTurnRow gives its buttons, and
// 1802 and 1803 are the ids given to the add buttons in OnInitDialog. A number changed in one
// place only leaves its button without effect.
BEGIN_MESSAGE_MAP(XML_MillTurn_AdditionalSettingsDialog, TabDialog)
    ON_MESSAGE(WM_PAGE_COMMAND, &XML_MillTurn_AdditionalSettingsDialog::OnModalAnswer)
    ON_MESSAGE(32971, &XML_MillTurn_AdditionalSettingsDialog::OnEditAxisCombination)
    ON_MESSAGE(32970, &XML_MillTurn_AdditionalSettingsDialog::OnRemoveAxisCombination)
    ON_BN_CLICKED(1802, &XML_MillTurn_AdditionalSettingsDialog::OnAddAxisCombination)
    ON_MESSAGE(32975, &XML_MillTurn_AdditionalSettingsDialog::OnEditToolCalibration)
    ON_MESSAGE(32974, &XML_MillTurn_AdditionalSettingsDialog::OnRemoveToolCalibration)
    ON_BN_CLICKED(1803, &XML_MillTurn_AdditionalSettingsDialog::OnAddToolCalibration)
    ON_WM_SIZE()
END_MESSAGE_MAP()

XML_MillTurn_AdditionalSettingsDialog::XML_MillTurn_AdditionalSettingsDialog() : TabDialog(template_id, nullptr, true)
{
    title = probing::translate(L"Mill-Turn Settings");
    changed = true;
}

XML_MillTurn_AdditionalSettingsDialog::~XML_MillTurn_AdditionalSettingsDialog() = default;

void XML_MillTurn_AdditionalSettingsDialog::DoDataExchange(CDataExchange* exchange)
{
    TabDialog::DoDataExchange(exchange);
    for (const auto* rows : {&m_axis_rows, &m_tool_rows})
        for (const auto& row : *rows) {
            // The row buttons already have windows, so DDX_Control attaches nothing new.
            // GetDlgCtrlID needs such a window, which is why only created rows may stand in the
            // two vectors.
            DDX_Control(exchange, row->edit_button.GetDlgCtrlID(), row->edit_button);
            DDX_Control(exchange, row->remove_button.GetDlgCtrlID(), row->remove_button);
        }
}

BOOL XML_MillTurn_AdditionalSettingsDialog::OnInitDialog()
{
    TabDialog::OnInitDialog();
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    m_axis_header.CreateControl(L"Add Axis Combination", this);
    m_axis_header.white_background = true;
    m_tool_header.CreateControl(L"Add Tool Calibration", this);
    m_tool_header.white_background = true;
    CustomIconMessageButton::CreateIconButton(m_axis_add, 1244, true, this, 1802);
    CustomIconMessageButton::CreateIconButton(m_tool_add, 1244, true, this, 1803);
    // Set as arrays at once, so that without an application the page still works on two empty
    // lists.
    m_axis_list = Json::Value(Json::arrayValue);
    m_tool_list = Json::Value(Json::arrayValue);
    if (ProbingApplication* app = probing_app()) {
        for (const auto& [name, work_offset] : app->settings.axis_combinations)
            m_axis_list.append(mill_turn_entry(utility::to_utf8(name), std::to_string(work_offset)));
        for (const auto& [tool, calibration] : app->settings.tool_calibrations)
            m_tool_list.append(mill_turn_entry(std::to_string(tool), std::to_string(calibration)));
        // Entries whose numbers are no whole numbers are listed as their texts stand.
        for (const auto& [name, work_offset] : app->settings.unread_axis_combinations)
            m_axis_list.append(mill_turn_entry(utility::to_utf8(name), utility::to_utf8(work_offset)));
        for (const auto& [tool, calibration] : app->settings.unread_tool_calibrations)
            m_tool_list.append(mill_turn_entry(utility::to_utf8(tool), utility::to_utf8(calibration)));
        // A stored line break is named as the page reads it; the panel's OK writes nothing over it.
        if (const std::wstring refusal = app->settings.stored_line_break(); !refusal.empty())
            show_message_box(L"Torvane Probing", refusal, MB_OK, false);
    }
    // The order matters from here: rows need the filled lists, the layout needs the rows, and the
    // parent is told of a new extent only after LayoutControls has computed it.
    RebuildAxisRows();
    RebuildToolRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    m_values_modal.Create(UpdateValuesModal::IDD, this);
    // The modal posts its answer to its owner and disables that window while open, so the owner
    // must be this page.
    m_values_modal.SetOwner(this);
    return TRUE;
}

void XML_MillTurn_AdditionalSettingsDialog::RebuildAxisRows()
{
    rebuild_mill_turn_rows(m_axis_rows, m_axis_list, this, &MillTurnRow::CreateAxisCombination);
}

void XML_MillTurn_AdditionalSettingsDialog::RebuildToolRows()
{
    rebuild_mill_turn_rows(m_tool_rows, m_tool_list, this, &MillTurnRow::CreateToolCalibration);
}

void XML_MillTurn_AdditionalSettingsDialog::OnSize(UINT type, int cx, int cy)
{
    TabDialog::OnSize(type, cx, cy);
    // A size message can arrive before the controls exist; LayoutControls then returns at its
    // first test.
    LayoutControls();
}

// Positions are shifted by the scroll offsets, while the reported content height has the offset
// added back. With Scaled giving n back and two empty lists, an unscrolled y runs 12, 68, 72, 128.
// Scrolled by 50 it starts at -38 and ends at 78, and 78 + 50 is again 128.
void XML_MillTurn_AdditionalSettingsDialog::LayoutControls()
{
    if (!m_tool_add.m_hWnd)
        return;
    const auto s = mill_turn_scaled;
    CRect C;
    GetClientRect(&C);
    // The page lays out at least s(300) wide: a client 200 wide gives a right edge of 300 - 8 =
    // 292 and a content width of 300.
    const int R = std::max(static_cast<int>(C.right), static_cast<int>(C.left) + s(300)) - s(8);
    const int X = C.left + s(8) - horizontal_scroll;
    int y = C.top + s(4) + s(8) - vertical_scroll;
    // Places a header, its add button and its rows, and moves the shared y down past them, so the
    // second list starts where the first one ends.
    const auto place_list = [&](StaticHeader& header, CMFCButton& add, std::vector<std::unique_ptr<MillTurnRow>>& rows) {
        const CRect at(X, y, R, C.bottom);
        const CRect none(0, 0, 0, 0);
        MoveToSlot(header, DialogLayout::GetControlRect(at, none, 47));
        MoveToSlot(add, DialogLayout::GetControlRect(at, none, 48));
        y += s(20) + s(36);
        for (auto& row : rows)
            y += row->Layout(CRect(X, y, R, C.bottom)) + s(8);
    };
    place_list(m_axis_header, m_axis_add, m_axis_rows);
    y += s(4);
    place_list(m_tool_header, m_tool_add, m_tool_rows);
    content_width = R + s(8);
    content_height = y + vertical_scroll;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void XML_MillTurn_AdditionalSettingsDialog::OnAddAxisCombination()
{
    // Open leaves the edits as they are for a null entry, so the texts of the last use are emptied
    // here. The index -1 makes apply append a new entry.
    m_values_modal.m_name_edit.SetWindowTextW(L"");
    m_values_modal.m_value_edit.SetWindowTextW(L"");
    m_values_modal.Open(L"Create Axis Combination", Json::Value(), -1, code_axis_answer);
    m_values_modal.ShowWindow(SW_SHOW);
}

void XML_MillTurn_AdditionalSettingsDialog::OnAddToolCalibration()
{
    m_values_modal.m_name_edit.SetWindowTextW(L"");
    m_values_modal.m_value_edit.SetWindowTextW(L"");
    m_values_modal.Open(L"Create Tool Calibration", Json::Value(), -1, code_tool_answer);
    m_values_modal.ShowWindow(SW_SHOW);
}

LRESULT XML_MillTurn_AdditionalSettingsDialog::OnEditAxisCombination(WPARAM, LPARAM index)
{
    // The index comes from a message, so it is checked before it is used: indexing a JSON array
    // past its end would add entries to it.
    if (index >= 0 && index < static_cast<LPARAM>(m_axis_list.size())) {
        m_values_modal.Open(L"Edit Axis Combination", m_axis_list[static_cast<Json::ArrayIndex>(index)],
                            static_cast<int>(index), code_axis_answer);
        m_values_modal.ShowWindow(SW_SHOW);
    }
    return 0;
}

LRESULT XML_MillTurn_AdditionalSettingsDialog::OnEditToolCalibration(WPARAM, LPARAM index)
{
    if (index >= 0 && index < static_cast<LPARAM>(m_tool_list.size())) {
        m_values_modal.Open(L"Edit Tool Calibration", m_tool_list[static_cast<Json::ArrayIndex>(index)],
                            static_cast<int>(index), code_tool_answer);
        m_values_modal.ShowWindow(SW_SHOW);
    }
    return 0;
}

// Serves the modal's answers and the request to rebuild the rows, told apart by the code. The
// index in the LPARAM is not used; apply reads it from the modal.
LRESULT XML_MillTurn_AdditionalSettingsDialog::OnModalAnswer(WPARAM code, LPARAM)
{
    if (code == static_cast<WPARAM>(code_axis_answer))
        ApplyAxisCombination();
    else if (code == static_cast<WPARAM>(code_tool_answer))
        ApplyToolCalibration();
    else if (code == toolkit::code_rebuild_rows)
        rebuild_all();
    return 0;
}

// The flag tells whether the name must be a number too: a tool is named by its number, an axis
// combination by free text.
void XML_MillTurn_AdditionalSettingsDialog::ApplyAxisCombination() { apply(m_axis_list, false); }

void XML_MillTurn_AdditionalSettingsDialog::ApplyToolCalibration() { apply(m_tool_list, true); }

// Checks the modal's texts, then changes the list, the rows and the settings in that order. A
// refused input returns before any of them is touched.
void XML_MillTurn_AdditionalSettingsDialog::apply(Json::Value& list, bool tool)
{
    const std::string name = m_values_modal.GetName();
    const std::string value = m_values_modal.GetValue();
    // Each number is wholly a decimal integer, signed or not ("54.1" or "0x10" is none).
    std::int32_t number = 0;
    // `number` serves only as a target for the check; the list keeps the texts as typed and
    // StoreSettings reads them again. A name of spaces passes the modal's own test for empty texts
    // but is refused here.
    const bool name_ok = tool ? probing::read_whole_decimal(name, number) : !mill_turn_blank_only(name);
    if (!name_ok || !probing::read_whole_decimal(value, number)) {
        // The modal hid itself when it posted the answer, so it is shown again before the error
        // box; its edits still hold the refused texts.
        m_values_modal.ShowWindow(SW_SHOW);
        m_values_modal.ShowInvalidInput();
        return;
    }
    const int index = m_values_modal.m_answer_index;
    // In a list of 3, index 2 overwrites the last entry, while -1 or 3 appends a fourth.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        list.append(mill_turn_entry(name, value));
    } else {
        list[static_cast<Json::ArrayIndex>(index)]["name"] = name;
        list[static_cast<Json::ArrayIndex>(index)]["value"] = value;
    }
    rebuild_all();
    StoreSettings();
}

LRESULT XML_MillTurn_AdditionalSettingsDialog::OnRemoveAxisCombination(WPARAM, LPARAM index)
{
    remove(m_axis_list, index);
    return 0;
}

LRESULT XML_MillTurn_AdditionalSettingsDialog::OnRemoveToolCalibration(WPARAM, LPARAM index)
{
    remove(m_tool_list, index);
    return 0;
}

// Copies every entry but the one at `index`: removing 1 from A, B, C leaves A, C. An index that
// matches no entry leaves the list as it was.
void XML_MillTurn_AdditionalSettingsDialog::remove(Json::Value& list, LPARAM index)
{
    Json::Value kept(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
        if (static_cast<LPARAM>(i) != index)
            kept.append(list[i]);
    list = kept;
    StoreSettings();
    // The rows are not rebuilt directly here, since rebuild_all destroys their windows, including
    // the button this message came from. Until the rebuild, the rows after the removed entry still
    // carry their old index.
    PostRebuild();
}

// Both lists are rebuilt whichever one changed. New rows have no position until LayoutControls
// runs, and the parent hears of the extent last.
void XML_MillTurn_AdditionalSettingsDialog::rebuild_all()
{
    RebuildAxisRows();
    RebuildToolRows();
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

// Sorts each list into read and unread entries. An axis entry needs only a whole-number value, a
// tool entry a whole-number name and value: tool "3" with calibration "54.1" goes to the unread
// ones with both texts kept.
void XML_MillTurn_AdditionalSettingsDialog::StoreSettings()
{
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    // An entry listed as its stored texts stand (a number that is no whole number) stays so.
    const auto unread = [](const Json::Value& element) {
        return std::pair{utility::to_wstring(element["name"].asString(), CP_UTF8),
                         utility::to_wstring(element["value"].asString(), CP_UTF8)};
    };
    ProbingAppSettings& settings = app->settings;
    // Both containers are emptied first, so removed and renamed entries do not linger and an entry
    // that has become readable leaves the unread ones.
    settings.axis_combinations.clear();
    settings.unread_axis_combinations.clear();
    for (const Json::Value& element : m_axis_list) {
        std::int32_t work_offset = 0;
        if (probing::read_whole_decimal(element["value"].asString(), work_offset))
            settings.axis_combinations.emplace(utility::to_wstring(element["name"].asString(), CP_UTF8), work_offset);
        else
            settings.unread_axis_combinations.push_back(unread(element));
    }
    settings.tool_calibrations.clear();
    settings.unread_tool_calibrations.clear();
    for (const Json::Value& element : m_tool_list) {
        std::int32_t number = 0, calibration = 0;
        if (probing::read_whole_decimal(element["name"].asString(), number) &&
            probing::read_whole_decimal(element["value"].asString(), calibration))
            settings.tool_calibrations.emplace(number, calibration);
        else
            settings.unread_tool_calibrations.push_back(unread(element));
    }
}
