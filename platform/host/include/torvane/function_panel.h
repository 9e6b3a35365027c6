// The host's user-interface services: the main window, the function panel and the graphics view
// as windows of the window layer, the in-function dialogs, the colour dialog and the host's
// message box.
//
// The main window ("AfxWnd", top-level, visible, 1600 x 900 at (0, 0)) is made on first use and
// installed as AfxGetMainWnd; the function panel is its visible child at (0, 0), 400 x 800 unless
// the test sets another size; the graphics view is a visible child right of it with a rectangle
// the test sets. After ui::reset they are made again on their next use.
#pragma once

#include <afxwin.h>

#include <optional>
#include <string>
#include <vector>

// Records the title, creates the dialog from its template (CDialog::m_nIDHelp) as a child of the
// function panel (this runs OnInitDialog), moves it to fill the panel, shows it and sends it
// WM_SIZE. False, creating nothing, while set to fail or when the window cannot be made.
bool CreateInFunctionPnl(CDialog* dialog, const std::wstring& title);
void DestroyInFunctionPnl();  // recorded
// Answers from the script: a colour number is written into the byte (true); cancel answers false.
bool sel_color_dialog(unsigned char* colour, bool flag);
// Goes to MessageBoxW's recorder (style MB_OK; the kind is recorded by host::ui).
int message_box_ok(const std::wstring& text, const std::wstring& caption, int kind, HWND parent);

namespace host::ui {

CWnd* main_window();
CWnd* function_panel();
CWnd* graphics_view();
void set_function_panel_size(int width, int height);  // resizing resizes the dialog in it
void set_graphics_rect(const RECT& rect);             // in the main window's client coordinates
void set_function_panel_fails(bool fails);
const std::vector<std::wstring>& function_panel_titles();
int function_panel_destroys();
void script_color(std::optional<int> answer);  // a colour number, or nothing for cancel
struct color_call {
    int before;
    bool flag;
};
const std::vector<color_call>& color_calls();
const std::vector<int>& message_box_kinds();
void reset();  // records, scripts and the failure switch; windows stay

}  // namespace host::ui
