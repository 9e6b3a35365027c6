/*
 * Shows one result's texts and colour in a small window and reports moves and clicks to its owner.
 * SetResult writes to child controls made in OnInitDialog, so the dialog has to be created before
 * it is called. Resizing runs Layout and then UpdateAnchor, which keeps the stored anchor in step
 * with the window.
 */
#include "ui/report/info_popup.h"

#include "app/dialog_metrics.h"
#include "ui/toolkit/messages.h"
#include "utility/json.h"
#include "utility/text.h"

#include <torvane/graphics_view.h>

BEGIN_MESSAGE_MAP(InfoPopup, CDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_EXITSIZEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF value_colour = RGB(61, 142, 174);
constexpr int min_width = 120;
constexpr int min_height = 85;

}  // namespace

InfoPopup::InfoPopup(CWnd* parent) : CDialog(template_id, parent) {}

InfoPopup::~InfoPopup()
{
    // Done here so that the child windows go while the member objects wrapping them still exist.
    if (GetSafeHwnd()) DestroyWindow();
}

BOOL InfoPopup::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_operation_label.CreateControl(L"Operation", RGB(0, 0, 0), this);
    m_operation_value.CreateControl(L"", value_colour, this);
    m_deviation_label.CreateControl(L"Deviation", RGB(0, 0, 0), this);
    m_deviation_value.CreateControl(L"", value_colour, this);
    m_swatch.CreateControl(this);
    // A CBrush has to release its GDI brush before it takes a new one. This grey stays until
    // SetResult brings a colour.
    m_swatch.background.DeleteObject();
    m_swatch.background.CreateSolidBrush(RGB(50, 50, 50));
    for (WStaticTransparent* label : {&m_operation_label, &m_operation_value, &m_deviation_label, &m_deviation_value})
        label->SetFont(&dialog_metrics().font, TRUE);
    Layout();
    UpdateAnchor();
    return TRUE;
}

void InfoPopup::SetResult(Json::Value entry)
{
    const Json::Value& attributes = utility::json_member(entry, "attributes");
    const Json::Value& colour = utility::json_member(attributes, "color");
    const std::wstring name = utility::to_wstring(utility::json_text(attributes, "name"), CP_UTF8);
    const std::wstring number = utility::to_wstring(utility::json_text(attributes, "op_number_string"), CP_UTF8);
    const std::wstring deviation = utility::to_wstring(utility::json_text(attributes, "deviation"), CP_UTF8);
    // Colours are stored as reals; a component out of 0 to 255 is clamped.
    auto component = [&](const char* key) {
        const double v = utility::json_real(colour, key);
        // 300.0 gives 255, -4.0 gives 0, and 127.9 is cut to 127.
        return static_cast<BYTE>(v > 255 ? 255 : v > 0 ? v : 0);
    };
    m_op_id = utility::json_int(entry, "op_id");
    m_cut_id = utility::json_int(entry, "cut_id");
    m_swatch.background.DeleteObject();
    m_swatch.background.CreateSolidBrush(RGB(component("r"), component("g"), component("b")));
    SetWindowTextW(name.c_str());
    m_operation_value.SetWindowTextW(number.c_str());
    m_deviation_value.SetWindowTextW(deviation.c_str());
}

void InfoPopup::Layout()
{
    // A size message can come before OnInitDialog has made the controls; the swatch is created
    // last, so its window stands for all five.
    if (!m_swatch.GetSafeHwnd()) return;
    const double s = dialog_metrics().scale;
    auto scaled = [s](int k) { return static_cast<int>(s * k); };
    RECT client{};
    GetClientRect(&client);
    int l = client.left, t = client.top, r = client.right;
    // Keeps the widths below positive in a narrow window. At scale 1 a client width of 100 is laid
    // out as 120, and the bar runs from 8 to 112.
    if (r - l < min_width) r = l + min_width;
    l += scaled(8);
    r -= scaled(8);
    m_swatch.MoveWindow(l, t, r - l, scaled(3), FALSE);
    t += scaled(10);
    const int w = scaled(70);
    m_operation_label.MoveWindow(l, t, w, scaled(20), FALSE);
    m_operation_value.MoveWindow(l + scaled(2) + w, t, r - l, scaled(20), FALSE);
    t += scaled(4) + scaled(20);
    m_deviation_label.MoveWindow(l, t, w, scaled(20), FALSE);
    m_deviation_value.MoveWindow(l + scaled(2) + w, t, r - l, scaled(20), FALSE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void InfoPopup::UpdateAnchor()
{
    const GraphicsView* view = get_CurrentGraphicsView();
    if (!view || !GetSafeHwnd()) return;
    RECT p{}, v{};
    GetWindowRect(&p);
    view->GetWindowRect(&v);
    const int x = (p.right - p.left) / 2 + p.left - v.left;
    // Measured upwards from the view's bottom edge, although screen coordinates grow downwards.
    // With a pop-up from 200 to 300 and a view bottom at 850, y is 50 - 300 + 850 = 600, the
    // distance from the centre at 250 to that edge.
    const int y = (p.bottom - p.top) / 2 - p.bottom + v.bottom;
    m_anchor = utility::vector_2d(x, y);
}

void InfoPopup::SetTarget(const utility::vector_3d& point) { m_target = point; }

void InfoPopup::post_to_owner(UINT message, WPARAM w, LPARAM l)
{
    // Posted, so the owner handles it after the current message is finished; without an owner it
    // is dropped.
    if (CWnd* owner = GetOwner()) owner->PostMessage(message, w, l);
}

// Windows sends this when the window's size or position is about to change, so besides setting the
// limits it serves as the notice of a move in progress. The limits are unscaled pixels for the
// whole window, frame included.
void InfoPopup::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = min_width;
    info->ptMinTrackSize.y = min_height;
    UpdateAnchor();
    post_to_owner(toolkit::WM_INFO_POPUP_MOVED, static_cast<WPARAM>(m_op_id), static_cast<LPARAM>(m_cut_id));
    Default();
}

void InfoPopup::OnSize(UINT, int, int)
{
    Layout();
    UpdateAnchor();
}

BOOL InfoPopup::OnEraseBkgnd(CDC* dc)
{
    RECT client{};
    GetClientRect(&client);
    ::FillRect(dc->GetSafeHdc(), &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // Tells Windows that the background is done, so the dialog's own colour is not painted over
    // the white.
    return TRUE;
}

// Sends -1 twice in place of the ids that OnGetMinMaxInfo posts while the window is being dragged.
void InfoPopup::OnExitSizeMove() { post_to_owner(toolkit::WM_INFO_POPUP_MOVED, static_cast<WPARAM>(-1), static_cast<LPARAM>(-1)); }

// Left empty so that the dialog's default handling, which can pass the focus on to a child
// control, does not run.
void InfoPopup::OnSetFocus(CWnd*) {}

void InfoPopup::OnLButtonDown(UINT, CPoint)
{
    post_to_owner(toolkit::WM_INFO_POPUP_CLICKED, static_cast<WPARAM>(m_op_id), static_cast<LPARAM>(m_cut_id));
}
