// Headless stand-in for the Win32 window subset: windows, messages and the thread queue, timers
// on a virtual clock, focus and input, geometry, scrolling and painting, the screen, dialogs and
// menus. Reached through <windows.h>. Nothing is displayed and nothing ever waits.
// Test controls (input, clock, idle steps, menu script, recorders) are in ui_standin.h.
//
// Choices of this stand-in (no real window system fixes them here):
// - Handles of every other kind (menus, DCs, brushes, bitmaps, image lists, monitors, tree items)
//   come from one counter starting at 0x100000 and are never reused in a run, so menu handles are
//   above 10000. A window handle is never equal to an earlier one in a run nor to a handle of
//   another kind (ui::creation_order gives the creation order). After DestroyWindow, IsWindow is
//   FALSE and every call fails.
// - Z order: among siblings the earlier created window is on top (as in dialogs, where the tab
//   order is the creation order); among top-level windows the later created one is on top.
// - Non-client area: 1 pixel per side for WS_BORDER, a caption of 23 pixels (WS_CAPTION), a frame
//   of 4 pixels per side (WS_THICKFRAME), 17 pixels for a shown WS_VSCROLL / WS_HSCROLL bar.
// - Creation sends WM_GETMINMAXINFO (top-level windows only), WM_NCCREATE and WM_CREATE; no
//   WM_SIZE or WM_MOVE. MoveWindow and SetWindowPos send WM_SIZE when the size changes and
//   WM_MOVE when the position changes. Top-level windows with WS_THICKFRAME are asked for
//   WM_GETMINMAXINFO on every move or size, and their size is kept within its track sizes.
// - The caption of a window with WS_EX_CONTEXTHELP, WS_SYSMENU and a full WS_CAPTION has a help
//   button: the caption-high square left of the place of the close button at the caption's right
//   end (ui::context_help_button gives it). A left press and release on it arrive as
//   WM_NCLBUTTONDOWN / WM_NCLBUTTONUP with HTHELP and the screen point; DefWindowProcW answers the
//   release with WM_SYSCOMMAND SC_CONTEXTHELP to the window. Every other point of the non-client
//   area gets the client messages, in client coordinates.
// - DefWindowProcW keeps WM_SETFONT for every window (WM_GETFONT answers it), forwards
//   WM_MOUSEWHEEL and WM_CONTEXTMENU to the parent with the same parameters, makes
//   WM_CONTEXTMENU (screen point) from WM_RBUTTONUP and destroys the window on WM_CLOSE.
#pragma once

#include <windows.h>

using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using PDWORD_PTR = DWORD_PTR*;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using SHORT = std::int16_t;
using COLORREF = DWORD;
using HANDLE = void*;
using HGDIOBJ = void*;

struct HMENU__;
using HMENU = HMENU__*;
struct HDC__;
using HDC = HDC__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HFONT__;
using HFONT = HFONT__*;
struct HPEN__;
using HPEN = HPEN__*;
struct HMONITOR__;
using HMONITOR = HMONITOR__*;
using HCURSOR = HICON;

#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define MAKELONG(a, b) (static_cast<LONG>(static_cast<DWORD>(static_cast<WORD>(a)) | (static_cast<DWORD>(static_cast<WORD>(b)) << 16)))
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELRESULT(l, h) (static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(l, h))))
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))
#define GET_WHEEL_DELTA_WPARAM(wp) (static_cast<short>(HIWORD(wp)))
#define GET_KEYSTATE_WPARAM(wp) (LOWORD(wp))
#define RGB(r, g, b) (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>(c))
#define GetGValue(c) (static_cast<BYTE>((c) >> 8))
#define GetBValue(c) (static_cast<BYTE>((c) >> 16))

struct POINT {
    LONG x;
    LONG y;
};
using POINTL = POINT;
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);
using MONITORENUMPROC = BOOL(CALLBACK*)(HMONITOR, HDC, LPRECT, LPARAM);

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_GETICON = 0x007F;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_KEYLAST = 0x0109;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
// WM_SYSCOMMAND: the caption's help button was clicked.
constexpr UINT SC_CONTEXTHELP = 0xF180;
// The hit-test code of the caption's help button (wParam of the non-client mouse messages).
constexpr UINT HTHELP = 21;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSELAST = 0x020A;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_ENTERSIZEMOVE = 0x0231;
constexpr UINT WM_EXITSIZEMOVE = 0x0232;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// WM_SIZE kinds, key state in mouse messages, wheel.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr int WHEEL_DELTA = 120;

// Virtual keys.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F4 = 0x73;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_CONTEXTHELP = 0x00000400;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Window classes. RegisterClassW keeps the procedure, the background brush and the extra bytes
// count; class names compare without case. The system classes ("Button", "Static", "Edit",
// "RichEdit20W", "ComboBox", "SysListView32", "SysTreeView32", "SysTabControl32", "ScrollBar",
// "msctls_trackbar32", "#32770") are always registered.
struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
ATOM RegisterClassW(const WNDCLASSW* window_class);
BOOL UnregisterClassW(LPCWSTR class_name, HINSTANCE instance);
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR class_name, WNDCLASSW* window_class);

// Windows. For a WS_CHILD window `menu` is the control id (duplicates allowed: GetDlgItem gives
// the first in creation order) and the rectangle is in the parent's client coordinates. A
// window without WS_CHILD is top-level and placed in screen coordinates; given a parent it is
// owned by that parent's top-level window. GetParent answers the parent of a child window and
// the owner of a WS_POPUP window.
HWND CreateWindowExW(DWORD ex_style, LPCWSTR class_name, LPCWSTR window_name, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Destroys owned windows first, then sends WM_DESTROY (parent before children) and WM_NCDESTROY
// (children before parent). Focus and capture inside the window are dropped without messages.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);
HWND SetParent(HWND window, HWND new_parent);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
HWND GetWindow(HWND window, UINT relation);  // siblings in creation order (the desktop's: the top-level windows)
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
constexpr UINT GA_ROOTOWNER = 3;
HWND GetAncestor(HWND window, UINT flags);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
HWND GetDesktopWindow();  // class "#32769", the primary monitor's rectangle
using WNDENUMPROC = BOOL(CALLBACK*)(HWND, LPARAM);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data);  // all descendants, depth first

BOOL SetWindowTextW(HWND window, LPCWSTR text);  // WM_SETTEXT
int GetWindowTextW(HWND window, LPWSTR buffer, int size);  // WM_GETTEXT
int GetWindowTextLengthW(HWND window);
int GetClassNameW(HWND window, LPWSTR buffer, int size);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size);

constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = 8;
constexpr int DWLP_USER = 16;
// Style changes are stored as they are; nothing is sent.
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);

constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOWNA = 8;
// Sends WM_SHOWWINDOW when the visibility changes; answers the previous visibility.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);  // the window and all its ancestors
// Sends WM_ENABLE when the state changes; disabling the focus window (or an ancestor of it)
// takes the focus away (WM_KILLFOCUS). Answers whether the window was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Messages. SendMessageW calls the window procedure directly (re-entrant); 0 for a stale handle.
// SendMessageTimeoutW is direct as well; to a hung (ui::set_hung) or destroyed window it answers
// 0 at once with result 0 without calling it. Its calls are recorded (ui::timeout_sends): at
// least the last 512 since the reset.
constexpr UINT SMTO_NORMAL = 0x0000;
constexpr UINT SMTO_BLOCK = 0x0001;
constexpr UINT SMTO_ABORTIFHUNG = 0x0002;
LRESULT SendMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT SendMessageTimeoutW(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout,
                            PDWORD_PTR result);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The thread queue. PostMessageW with a window queues a window message (FALSE for a stale
// window); with no window, like PostThreadMessageW, a thread message (hwnd 0). Both kinds share
// one first-in, first-out order.
//
// Each pump pass takes, in this order: posted messages; input (the mouse and key messages of the
// ui:: input functions); WM_PAINT for a window that needs painting (creation order); WM_TIMER for
// a due timer (earliest first). Sent messages never wait in the queue. The target of an input
// message is found when it is taken: the capture window or the window under its point for mouse
// messages (client coordinates in lParam, screen coordinates for WM_MOUSEWHEEL), the focus
// window for keys; without one the input is dropped.
//
// Before a loop dispatches a posted or input message it offers it to the pre-translate hook
// (ui::set_pre_translate_hook); TRUE consumes it. Without a hook nothing is consumed.
//
// Nested loops (a modal dialog's loop, a menu's loop) and ui::pump dispatch window messages,
// input, paint and timers, but leave thread messages in the queue, in their order, for the next
// wait that reads them (GetMessageW, PeekMessageW): a wake code posted before a menu or a modal
// dialog runs still reaches the wait afterwards. (A real modal loop may drop them.) Each thread
// message keeps the stamp of ui::set_thread_message_stamp current when it was posted
// (ui_standin.h).
//
// GetMessageW never waits: when nothing matches it runs the queued idle steps one at a time
// (ui::queue_idle_step); when none is left it answers 0 with WM_QUIT in the record, as after
// PostQuitMessage. The window filter: null for every message, (HWND)-1 for thread messages only,
// otherwise the window and its descendants.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
BOOL PostMessageW(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
DWORD GetCurrentThreadId();  // always 1
BOOL PostThreadMessageW(DWORD thread, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);
BOOL GetMessageW(LPMSG message, HWND window, UINT filter_min, UINT filter_max);
BOOL PeekMessageW(LPMSG message, HWND window, UINT filter_min, UINT filter_max, UINT remove);
// WM_KEYDOWN of a character key makes a WM_CHAR for the same window, taken next: letters (lower
// case unless Shift is down), digits, space, Enter '\r', Backspace 8, Tab '\t' and Escape 27.
BOOL TranslateMessage(const MSG* message);
// Calls the window (or the timer procedure of a WM_TIMER); 0 for a thread message.
LRESULT DispatchMessageW(const MSG* message);

// Keys: the state follows the key messages as they are taken from the queue.
SHORT GetKeyState(int key);
SHORT GetAsyncKeyState(int key);

// Focus, capture and the cursor. SetFocus sends WM_KILLFOCUS (with the new window) to the old
// focus, then WM_SETFOCUS (with the old window) to the new one. There is one cursor: the mouse
// input functions move it, and so does a host's scripted cursor move through SetCursorPos.
// WM_MOUSELEAVE is sent to the window that last had WM_MOUSEMOVE as soon as a mouse message
// goes to another window; no TrackMouseEvent is needed.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();  // the top-level window of the focus
HWND SetCapture(HWND window);  // WM_CAPTURECHANGED to the window losing the capture
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
// The deepest visible, enabled window under a screen point. Static controls without SS_NOTIFY
// and group boxes let the point through to what lies below, as they do on Win32.
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT client_point);

// Timers on the virtual clock (ui::advance_clock). Setting an id again restarts it; a timer that
// is late fires once; KillTimer drops a due tick. Periods below 10 ms count as 10 ms. A timer
// without window gets a new id.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

// Geometry.
struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;  // 136 x 39 unless the window answers otherwise
    POINT ptMaxTrackSize;  // the desktop plus 12 in each direction
};
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
#define HWND_TOP (reinterpret_cast<HWND>(0))
#define HWND_BOTTOM (reinterpret_cast<HWND>(1))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(-2))
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int cx, int cy, UINT flags);  // no z order
BOOL GetWindowRect(HWND window, LPRECT rect);  // screen coordinates
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ClientToScreen(HWND window, LPPOINT point);
BOOL ScreenToClient(HWND window, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);  // null means the screen
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style);
// Moves every child by (dx, dy) without messages and records the call (ui::scroll_calls).
BOOL ScrollWindow(HWND window, int dx, int dy, LPCRECT rect, LPCRECT clip);

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL CopyRect(LPRECT target, LPCRECT source);
BOOL IsRectEmpty(LPCRECT rect);
BOOL PtInRect(LPCRECT rect, POINT point);  // right and bottom edges are outside
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL IntersectRect(LPRECT target, LPCRECT a, LPCRECT b);
BOOL UnionRect(LPRECT target, LPCRECT a, LPCRECT b);
BOOL EqualRect(LPCRECT a, LPCRECT b);
int MulDiv(int number, int numerator, int denominator);  // rounded; -1 when dividing by 0

// Scroll bars: the window's own bars (SB_HORZ, SB_VERT) and scroll bar controls (SB_CTL).
// Positions are kept within min .. max - max(page - 1, 0). The window bars show only through
// ShowScrollBar (or WS_HSCROLL / WS_VSCROLL at creation); showing or hiding one sends nothing.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;
int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);  // answers the position
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
int GetScrollPos(HWND window, int bar);
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);  // answers the old position
BOOL GetScrollRange(HWND window, int bar, int* min, int* max);
BOOL SetScrollRange(HWND window, int bar, int min, int max, BOOL redraw);
BOOL ShowScrollBar(HWND window, int bar, BOOL show);

// Painting. A window needs painting after it is shown, sized or invalidated; the pump then sends
// WM_PAINT. BeginPaint sends WM_ERASEBKGND (with a DC of its own) when an erase is pending and
// answers a DC whose display list becomes the window's paint list (ui::paint_list). RedrawWindow
// with RDW_UPDATENOW (or UpdateWindow) paints at once; RDW_ALLCHILDREN takes the descendants along.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL InvalidateRect(HWND window, LPCRECT rect, BOOL erase);
BOOL ValidateRect(HWND window, LPCRECT rect);
BOOL UpdateWindow(HWND window);
struct HRGN__;
using HRGN = HRGN__*;
BOOL RedrawWindow(HWND window, LPCRECT rect, HRGN region, UINT flags);

// Screen. Fixed values (96 dpi metrics; the dpi itself is settable, ui::set_dpi):
// SM_CXSCREEN/SM_CYSCREEN the primary monitor (1920 x 1080 by default), SM_CXEDGE/SM_CYEDGE 2,
// SM_CXBORDER/SM_CYBORDER 1, SM_CXFRAME/SM_CYFRAME 4, SM_CYCAPTION 23, SM_CXVSCROLL/SM_CYHSCROLL
// 17, SM_CYVSCROLL/SM_CXHSCROLL 17, SM_CXICON/SM_CYICON 32, SM_CXSMICON/SM_CYSMICON 16,
// SM_CYMENU 20, SM_CXDRAG/SM_CYDRAG 4, SM_CMONITORS the monitor count; 0 for the rest.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CXDRAG = 68;
constexpr int SM_CYDRAG = 69;
constexpr int SM_CMONITORS = 80;
int GetSystemMetrics(int index);

// System colours (fixed): COLOR_SCROLLBAR 0xC8C8C8, COLOR_MENU 0xF0F0F0, COLOR_WINDOW 0xFFFFFF,
// COLOR_WINDOWFRAME 0x646464, COLOR_MENUTEXT 0, COLOR_WINDOWTEXT 0, COLOR_HIGHLIGHT RGB(0,120,215),
// COLOR_HIGHLIGHTTEXT 0xFFFFFF, COLOR_BTNFACE 0xF0F0F0, COLOR_BTNSHADOW 0xA0A0A0,
// COLOR_GRAYTEXT 0x6D6D6D, COLOR_BTNTEXT 0, COLOR_BTNHIGHLIGHT 0xFFFFFF, COLOR_3DDKSHADOW 0x696969,
// COLOR_3DLIGHT 0xE3E3E3, COLOR_INFOTEXT 0, COLOR_INFOBK 0xE1FFFF, COLOR_HOTLIGHT RGB(0,102,204),
// COLOR_MENUHILIGHT RGB(51,153,255), COLOR_MENUBAR 0xF0F0F0; 0 for the rest. A brush value of
// colour index + 1 stands for that system colour wherever a brush is taken.
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;
constexpr int COLOR_MENUHILIGHT = 29;
constexpr int COLOR_MENUBAR = 30;
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

// Monitors: one 1920 x 1080 monitor at (0, 0) with a work area 40 pixels shorter, unless
// ui::set_monitors gives others (the first is the primary monitor).
constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;
struct MONITORINFO {
    DWORD cbSize;  // taken as given
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};
using LPMONITORINFO = MONITORINFO*;
BOOL EnumDisplayMonitors(HDC dc, LPCRECT clip, MONITORENUMPROC callback, LPARAM data);  // DC always null
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
HMONITOR MonitorFromWindow(HWND window, DWORD flags);  // by the window's centre
BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info);

// Standard controls. Button: push button, check boxes, group box; a button-down takes the focus
// and the capture; a button-up inside after a button-down on it toggles an auto check box, then
// sends BN_CLICKED. Texts of buttons and statics are shown by the prefix rule ("&&" shows "&", a
// lone "&" is dropped and underlines the next character; SS_NOPREFIX turns it off).
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD BS_LEFTTEXT = 0x0020;
constexpr DWORD BS_ICON = 0x0040;
constexpr DWORD BS_BITMAP = 0x0080;
constexpr DWORD BS_LEFT = 0x0100;
constexpr DWORD BS_RIGHT = 0x0200;
constexpr DWORD BS_CENTER = 0x0300;
constexpr DWORD BS_TOP = 0x0400;
constexpr DWORD BS_BOTTOM = 0x0800;
constexpr DWORD BS_VCENTER = 0x0C00;
constexpr DWORD BS_MULTILINE = 0x2000;
constexpr DWORD BS_NOTIFY = 0x4000;
constexpr DWORD BS_FLAT = 0x8000;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_CLICK = 0x00F5;
constexpr UINT BM_GETIMAGE = 0x00F6;
constexpr UINT BM_SETIMAGE = 0x00F7;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM BST_PUSHED = 4;
constexpr WORD BN_CLICKED = 0;
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;

constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
constexpr DWORD SS_OWNERDRAW = 0x000D;
constexpr DWORD SS_BITMAP = 0x000E;
constexpr DWORD SS_ETCHEDHORZ = 0x0010;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;
constexpr DWORD SS_NOTIFY = 0x0100;
constexpr DWORD SS_CENTERIMAGE = 0x0200;
constexpr DWORD SS_REALSIZEIMAGE = 0x0800;
constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT STM_GETIMAGE = 0x0173;

// Edit: positions count wchar_t. Typed characters, Backspace and (multi-line ES_WANTRETURN) Enter
// change the text, within the limit; a button-down takes the focus and puts the caret at the end.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETLIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;
constexpr UINT EM_POSFROMCHAR = 0x00D6;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;

// Combo box (drop-down list, owner-draw fixed, has strings). Items are 16 pixels high and the
// selection field 18 unless CB_SETITEMHEIGHT says otherwise. A button-down opens the list (a
// pop-up "ComboLBox" owned by the combo box, GetParent answering the combo box) below the combo
// box; it takes the mouse. Each item the highlight passes (mouse moves) becomes the current
// selection, the list repaints (WM_CTLCOLORLISTBOX to the combo box, WM_DRAWITEM to the combo's
// parent for owner-drawn items) and a WM_TIMER with id ui::combo_list_timer is posted to the list.
// A button-up on an item chooses it: selection, CBN_SELCHANGE, CBN_SELENDOK, then the list
// closes (CBN_CLOSEUP). A button-down outside the list, Escape or losing the focus cancels:
// the selection is restored, CBN_SELENDCANCEL, CBN_CLOSEUP. Enter chooses the highlighted item.
// The wheel over a closed combo box moves the selection one item per notch with CBN_SELCHANGE
// and is not passed on. CB_SETCURSEL sends nothing.
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr LRESULT CB_ERR = -1;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_GETDROPPEDWIDTH = 0x015F;
constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// Scroll bar controls keep range, page and position (SB_CTL). A user's action sends WM_HSCROLL /
// WM_VSCROLL to the parent with the code, the position for SB_THUMBTRACK / SB_THUMBPOSITION, and
// the bar's handle: a button-down on an arrow (the 17 pixels at each end) gives SB_LINEUP /
// SB_LINEDOWN, on the track before or after the thumb SB_PAGEUP / SB_PAGEDOWN, each followed by
// SB_ENDSCROLL at the button-up; a drag of the thumb gives SB_THUMBTRACK per move, then
// SB_THUMBPOSITION and SB_ENDSCROLL at the button-up. The bar moves only when told to.
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// Owner-drawn items.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;  // for a menu: the menu handle
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Dialogs (class "#32770"). A template is a resource of type RT_DIALOG (5) in the resource store,
// found by (module, id); a null module means the module of AfxGetResourceHandle. The template is
// UTF-8 text, one statement a line; blank lines and lines starting with '#' are skipped; numbers
// are decimal or 0x hexadecimal; texts are in double quotes, with \" and \\ inside:
//     DIALOG <x> <y> <cx> <cy>                 position and client size in dialog units (first)
//     STYLE <number>                           dialog style (WS_*, DS_*)
//     EXSTYLE <number>
//     CAPTION "<text>"
//     FONT <points> "<face>"                   used with DS_SETFONT
//     CONTROL "<class>" <id> "<text>" <x> <y> <cx> <cy> <style> [<exstyle>]
// A control's style is taken as written, with WS_CHILD added. Class "MfcButton" makes a Button;
// a class written as a class id in braces makes an ActiveX control site (ui::control_site_*).
// Dialog units: x pixels = MulDiv(x, 6 * dpi, 4 * 96), y pixels = MulDiv(y, 13 * dpi, 8 * 96).
// A DS_SETFONT template's font is made with CreateFontW (height -MulDiv(points, dpi, 72), weight
// 400) and sent with WM_SETFONT to the dialog, then to each control as it is made; controls made
// later get no font. A pop-up dialog is placed relative to its owner's client area (the screen
// with DS_ABSALIGN or without owner), centred over the owner or the desktop with DS_CENTER.
// WM_INITDIALOG follows the controls; when it answers TRUE on a dialog that is not a DS_CONTROL
// child, the first tab stop gets the focus.
// The dialog procedure is called first for every message; a non-zero answer means handled, with
// the DWLP_MSGRESULT value as result (the answer itself for WM_INITDIALOG and WM_CTLCOLOR*).
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
#define RT_DIALOG MAKEINTRESOURCEW(5)
HWND CreateDialogParamW(HINSTANCE module, LPCWSTR template_name, HWND parent, DLGPROC procedure, LPARAM param);
// The modal loop disables the owner, shows the dialog and runs until EndDialog: window messages,
// input, paint and timers (thread messages stay queued); a posted or input message goes to the
// pre-translate hook, then to IsDialogMessageW. When nothing is pending it runs the next idle
// step; when none is left it ends with IDCANCEL. Then the owner is enabled again and the dialog
// destroyed. -1 when the template is missing.
INT_PTR DialogBoxParamW(HINSTANCE module, LPCWSTR template_name, HWND parent, DLGPROC procedure, LPARAM param);
// Ends a modal loop; hides a modeless dialog.
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
BOOL MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();  // MAKELONG(6, 13) scaled by the dpi
// Dialog keys work on the root dialog of a message: the nearest ancestor dialog that is not a
// DS_CONTROL child of another dialog. For a DS_CONTROL child dialog, and for a message of a window
// outside the dialog, it does nothing and answers FALSE. Otherwise, unless the focus window asks
// for the key (WM_GETDLGCODE with DLGC_WANTALLKEYS / DLGC_WANTMESSAGE, or DLGC_WANTTAB for Tab):
// Enter sends WM_COMMAND to the root with the focused push button's id (IDOK when no push button
// has the focus), Escape sends IDCANCEL; Tab and Shift+Tab move the focus to the next or previous
// visible, enabled WS_TABSTOP control in creation order, passing into DS_CONTROL child dialogs and
// wrapping around (an edit reached that way gets all its text selected). The characters of these
// keys are swallowed; every other message is translated and dispatched. Answers TRUE.
// WM_NEXTDLGCTL (wParam 0 next, 1 previous, lParam 0; or wParam a window, lParam 1) makes the same
// move from the dialog that receives it.
BOOL IsDialogMessageW(HWND dialog, LPMSG message);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Menus. Item data of MF_OWNERDRAW items is the pointer passed as text, kept as it is.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;
HMENU CreatePopupMenu();
HMENU CreateMenu();
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR item);  // MF_POPUP: id is the submenu
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR item);
BOOL DestroyMenu(HMENU menu);  // with its submenus
BOOL IsMenu(HMENU menu);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // (UINT)-1 for a submenu title
HMENU GetSubMenu(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);  // (UINT)-1 when missing
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int size, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// Runs a menu loop at (x, y), owned by `owner`:
//  1. WM_MEASUREITEM to the owner for every owner-drawn item of the menu and its submenus (itemID
//     the item id; a submenu title's id is its submenu handle). Other items are 20 pixels high
//     (separators 8) and 8 pixels per character plus 16 wide.
//  2. Item rectangles are stacked in each menu's own coordinates, as wide as the widest item; a
//     submenu opens beside its title (right of the menu, at the title's top).
//  3. WM_DRAWITEM (ODA_DRAWENTIRE) to the owner for the owner-drawn items of a menu as it opens
//     (the top menu first). Hovering along the script's path sends ODA_SELECT with ODS_SELECTED to
//     the item entered and ODA_SELECT without it to the item left; entering a submenu title opens
//     that submenu.
//  4. Pending window messages, input and timers are dispatched (thread messages stay queued);
//     then the menu script's steps run (ui::script_menu) up to one that chooses or closes.
// With TPM_RETURNCMD the chosen id is answered, or 0; otherwise the choice is sent to the owner
// as WM_COMMAND and TRUE answered.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);

#include <win32_dc.h>
