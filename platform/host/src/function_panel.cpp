// The host's windows, the function panel, the colour dialog and the host's message box.
#include <afx_standin.h>
#include <torvane/function_panel.h>
#include <torvane/graphics_view.h>

#include <deque>

namespace {

// The function panel keeps the dialog in it as large as itself.
class function_panel_window : public CWnd {
public:
    void OnSize(UINT type, int cx, int cy) override {
        CWnd::OnSize(type, cx, cy);
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ::MoveWindow(child, 0, 0, cx, cy, TRUE);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(function_panel_window, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// Never destroyed: the windows go with the window layer, not with the process's statics.
CWnd& main = *new CWnd;
function_panel_window& panel = *new function_panel_window;
CWnd& view = *new CWnd;
SIZE panel_size{400, 800};
RECT view_rect{400, 0, 1600, 900};
bool fails = false;
std::vector<std::wstring> titles;
int destroys = 0;
std::deque<std::optional<int>> colours;
std::vector<host::ui::color_call> colour_calls;
std::vector<int> box_kinds;

void ensure_windows() {
    if (IsWindow(main.m_hWnd)) return;
    main.CreateEx(0, nullptr, L"Torvane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1600, 900, nullptr, nullptr);
    afx::set_main_window(&main);
    panel.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, panel_size.cx, panel_size.cy,
                   main.m_hWnd, nullptr);
    view.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, view_rect.left, view_rect.top,
                  view_rect.right - view_rect.left, view_rect.bottom - view_rect.top, main.m_hWnd, nullptr);
}

}  // namespace

bool CreateInFunctionPnl(CDialog* dialog, const std::wstring& title) {
    ensure_windows();
    titles.push_back(title);
    if (fails || !dialog || !dialog->Create(dialog->m_nIDHelp, &panel)) return false;
    RECT client;
    panel.GetClientRect(&client);
    dialog->MoveWindow(0, 0, client.right, client.bottom, TRUE);
    dialog->ShowWindow(SW_SHOW);
    dialog->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    return true;
}

void DestroyInFunctionPnl() { ++destroys; }

bool sel_color_dialog(unsigned char* colour, bool flag) {
    colour_calls.push_back({colour ? *colour : -1, flag});
    if (colours.empty()) return false;
    const auto answer = colours.front();
    colours.pop_front();
    if (!answer) return false;
    if (colour) *colour = static_cast<unsigned char>(*answer);
    return true;
}

int message_box_ok(const std::wstring& text, const std::wstring& caption, int kind, HWND parent) {
    box_kinds.push_back(kind);
    return MessageBoxW(parent, text.c_str(), caption.c_str(), MB_OK);
}

namespace host::ui {

CWnd* main_window() {
    ensure_windows();
    return &main;
}
CWnd* function_panel() {
    ensure_windows();
    return &panel;
}
CWnd* graphics_view() {
    ensure_windows();
    return &view;
}
void set_function_panel_size(int width, int height) {
    panel_size = {width, height};
    ensure_windows();
    panel.MoveWindow(0, 0, width, height, TRUE);
}
void set_graphics_rect(const RECT& rect) {
    view_rect = rect;
    ensure_windows();
    view.MoveWindow(&rect, TRUE);
}
void set_function_panel_fails(bool value) { fails = value; }
const std::vector<std::wstring>& function_panel_titles() { return titles; }
int function_panel_destroys() { return destroys; }
void script_color(std::optional<int> answer) { colours.push_back(answer); }
const std::vector<color_call>& color_calls() { return colour_calls; }
const std::vector<int>& message_box_kinds() { return box_kinds; }
void reset() {
    fails = false;
    titles.clear();
    destroys = 0;
    colours.clear();
    colour_calls.clear();
    box_kinds.clear();
    panel_size = {400, 800};
    view_rect = {400, 0, 1600, 900};
    set_no_current_view(false);
}

}  // namespace host::ui
