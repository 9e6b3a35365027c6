// Dialogs: templates from the resource store, creation, the modal loop, the dialog procedure and
// the dialog keys.
#include "internal.h"

#include <afxwin.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <sstream>

namespace {

using ui::detail::window;

// Dialog units: a quarter of the average letter width and an eighth of the cell height of the
// dialog's font, in pixels (0 until a template set them: the system dialog font's 6 × 13).
struct base_units {
    // MapDialogRect reads a zero x as "not set" and takes the system units.
    int x = 0, y = 0;
};

// Kept per dialog and reached through state_of. create_dialog stores the units for MapDialogRect;
// EndDialog leaves the result for the loop in DialogBoxParamW, which polls the ended flag.
struct dialog_state : ui::detail::control_state {
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    base_units units;
};

// One CONTROL line, with position and size still in dialog units. A class name that begins with a
// brace is created as a control site.
struct control_template {
    std::wstring class_name;
    int id;
    std::wstring text;
    int x, y, cx, cy;
    DWORD style, ex_style;
};

// The defaults stand for the lines a template leaves out; the DIALOG line is the one it must have.
struct dialog_template {
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0, ex_style = 0;
    std::wstring caption;
    int points = 0;
    std::wstring face;
    std::vector<control_template> controls;
};

// Splits one template line into words and quoted texts.
std::optional<std::vector<std::wstring>> tokens_of(const std::wstring& line) {
    std::vector<std::wstring> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::iswspace(line[i])) {
            ++i;
            continue;
        }
        std::wstring token;
        // The closing quote ends the token even without a space after it, and "" gives an empty
        // token, so an empty caption still counts as a word. A quote inside an unquoted word is an
        // ordinary character.
        if (line[i] == L'"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const wchar_t c = line[i++];
                if (c == L'"') {
                    closed = true;
                    break;
                }
                if (c == L'\\' && i < line.size()) token += line[i++];
                else token += c;
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < line.size() && !std::iswspace(line[i])) token += line[i++];
        }
        tokens.push_back(token);
    }
    return tokens;
}

std::optional<long long> number_of(const std::wstring& text) {
    if (text.empty()) return std::nullopt;
    std::size_t used = 0;
    try {
        // Base 0 lets the prefix choose: 0x10 is 16, 010 is 8 and 10 is 10. The length check
        // refuses trailing characters as in "12px"; stoll throws on text without digits and on
        // overflow, which also ends as no number.
        const long long value = std::stoll(text, &used, 0);
        if (used != text.size()) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// Reads one statement per line, with DIALOG before the others. An unknown word, a wrong count of
// words or a bad number refuses the whole template, so a dialog is not built with parts missing.
std::optional<dialog_template> parse(const std::wstring& source) {
    dialog_template result;
    bool header = false;
    std::wistringstream lines(source);
    std::wstring line;
    while (std::getline(lines, line)) {
        // getline removes the line feed but leaves the carriage return of a Windows line end.
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        auto tokens = tokens_of(line);
        if (!tokens) return std::nullopt;
        // Comment lines have been split by now as well, so an unclosed quote in one refuses the
        // template.
        if (tokens->empty() || (*tokens)[0].starts_with(L"#")) continue;
        const auto& t = *tokens;
        std::vector<long long> numbers;
        // Reads the tokens at the given positions into numbers, in the order listed: numbers[0] is
        // the first position asked for, not token 0. Each call starts afresh, and a missing or bad
        // token makes it fail.
        auto need = [&](std::initializer_list<std::size_t> at) {
            numbers.clear();
            for (std::size_t i : at) {
                auto n = i < t.size() ? number_of(t[i]) : std::nullopt;
                if (!n) return false;
                numbers.push_back(*n);
            }
            return true;
        };
        if (t[0] == L"DIALOG") {
            if (header || t.size() != 5 || !need({1, 2, 3, 4})) return std::nullopt;
            header = true;
            result.x = static_cast<int>(numbers[0]);
            result.y = static_cast<int>(numbers[1]);
            result.cx = static_cast<int>(numbers[2]);
            result.cy = static_cast<int>(numbers[3]);
        } else if (!header) {
            return std::nullopt;
        } else if (t[0] == L"STYLE" && t.size() == 2 && need({1})) {
            // Going through long long lets styles with the top bit set, such as 0x80000000, parse
            // before the cast.
            result.style = static_cast<DWORD>(numbers[0]);
        } else if (t[0] == L"EXSTYLE" && t.size() == 2 && need({1})) {
            result.ex_style = static_cast<DWORD>(numbers[0]);
        } else if (t[0] == L"CAPTION" && t.size() == 2) {
            result.caption = t[1];
        } else if (t[0] == L"FONT" && t.size() == 3 && need({1})) {
            result.points = static_cast<int>(numbers[0]);
            result.face = t[2];
        } else if (t[0] == L"CONTROL" && (t.size() == 9 || t.size() == 10) &&
                   need(t.size() == 10 ? std::initializer_list<std::size_t>{2, 4, 5, 6, 7, 8, 9}
                                       : std::initializer_list<std::size_t>{2, 4, 5, 6, 7, 8})) {
            // Tokens 1 and 3 are the class and the text, so numbers holds the id, x, y, cx, cy and
            // style. A tenth token adds the extended style as numbers[6]; with nine it is 0.
            result.controls.push_back({t[1], static_cast<int>(numbers[0]), t[3], static_cast<int>(numbers[1]),
                                       static_cast<int>(numbers[2]), static_cast<int>(numbers[3]),
                                       static_cast<int>(numbers[4]), static_cast<DWORD>(numbers[5]),
                                       t.size() == 10 ? static_cast<DWORD>(numbers[6]) : 0u});
        } else {
            return std::nullopt;
        }
    }
    if (!header) return std::nullopt;
    return result;
}

std::optional<dialog_template> load_template(HMODULE module, LPCWSTR name) {
    if (!module) module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, name, RT_DIALOG);
    if (!resource) return std::nullopt;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    // Resource data has no terminator, so its size must be given.
    const std::string text(bytes, SizeofResource(module, resource));
    // The first call counts the wide characters and the second fills them in. An empty resource
    // gives an empty text, which parse refuses for want of a DIALOG line.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()));
    return parse(wide);
}

// MulDiv rounds to the nearest: 96 dpi gives 6 by 13, and 144 dpi gives 9 by 20 (from 19.5).
base_units system_units() { return {MulDiv(6, ui::dpi(), 96), MulDiv(13, ui::dpi(), 96)}; }

// The units of a template as the dialog manager finds them from its font: the average letter
// width and the cell height.
base_units units_of(const dialog_template& t) {
    if (!(t.style & DS_SETFONT)) return system_units();
    // The negative height asks for the character height rather than the cell height: 8 points at
    // 96 dpi come to -11.
    const ui::drawn_font font = ui::drawn_font_of(t.face, -MulDiv(t.points, ui::dpi(), 72), FW_NORMAL);
    return {ui::average_letter_width(font), font.height};
}

// With units of 6 by 13, a width of 50 becomes 75 pixels and a height of 14 becomes 23 (from
// 22.75).
int units_x(int x, const base_units& units) { return MulDiv(x, units.x, 4); }
int units_y(int y, const base_units& units) { return MulDiv(y, units.y, 8); }

bool is_push_button(const window& w) {
    if (w.class_name != L"Button") return false;
    // The type is a number in the low bits, not a flag, so it is masked out and compared whole.
    // Check boxes and radio buttons fail the test, and Enter on them goes to IDOK.
    const DWORD type = w.style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

// Walks the children in order and goes down into nested pages in place, so their controls take
// their turn between the page's siblings. A hidden or disabled container drops everything inside
// it, and a container that is walked is not a stop itself.
void collect_tab_stops(const window& container, std::vector<HWND>& out) {
    for (const window& c : ui::detail::children(container)) {
        if (!(c.style & WS_VISIBLE) || (c.style & WS_DISABLED)) continue;
        if ((ui::detail::is_dialog(c) && (c.style & DS_CONTROL)) || (c.ex_style & WS_EX_CONTROLPARENT)) {
            collect_tab_stops(c, out);
        } else if (c.style & WS_TABSTOP) {
            out.push_back(c.handle);
        }
    }
}

HWND neighbour_tab_stop(HWND root, HWND from, bool previous) {
    const window* r = ui::detail::find(root);
    if (!r) return nullptr;
    std::vector<HWND> stops;
    collect_tab_stops(*r, stops);
    if (stops.empty()) return nullptr;
    auto at = std::find(stops.begin(), stops.end(), from);
    // Without a starting point in the list, such as a null handle or a control that is no tab
    // stop, the search begins at the end it would enter from.
    if (at == stops.end()) return previous ? stops.back() : stops.front();
    const std::size_t index = static_cast<std::size_t>(at - stops.begin());
    const std::size_t count = stops.size();
    // Adding count - 1 steps back without taking an unsigned index below zero: from 0 of 3 it
    // gives 2 % 3, the last stop.
    return stops[previous ? (index + count - 1) % count : (index + 1) % count];
}

void move_focus(HWND root, bool previous) {
    const HWND next = neighbour_tab_stop(root, GetFocus(), previous);
    if (!next) return;
    SetFocus(next);
    // Controls that report a settable selection, such as edits, get all their text selected, so
    // typing replaces it.
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(next, EM_SETSEL, 0, -1);
}

// Builds the dialog hidden, then its controls, then sends WM_INITDIALOG, and shows it last if the
// template asks for that. Returns null when the template can't be read, a window can't be made or
// the procedure destroys the dialog while it starts.
HWND create_dialog(HMODULE module, LPCWSTR name, HWND parent, DLGPROC procedure, LPARAM param) {
    const auto found = load_template(module, name);
    if (!found) return nullptr;
    const dialog_template& t = *found;
    const base_units units = units_of(t);
    RECT rect{0, 0, units_x(t.cx, units), units_y(t.cy, units)};
    // The template gives the client area; this grows the rectangle by the frame, which moves left
    // and top below zero, hence the differences for the size.
    AdjustWindowRectEx(&rect, t.style, FALSE, t.ex_style);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    POINT at{units_x(t.x, units), units_y(t.y, units)};
    if (!(t.style & WS_CHILD)) {
        const HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
        if (t.style & DS_CENTER) {
            RECT over;
            GetWindowRect(owner ? owner : GetDesktopWindow(), &over);
            // Centred over the owner's top-level window, or the desktop without one: an owner from
            // 100 to 900 and a width of 300 give 100 + (800 - 300) / 2 = 350.
            at = {over.left + (over.right - over.left - width) / 2, over.top + (over.bottom - over.top - height) / 2};
        } else if (parent && !(t.style & DS_ABSALIGN)) {
            // The template's position counts from the parent's client area, while a window that is
            // no child is placed in screen coordinates.
            ClientToScreen(parent, &at);
        }
    }
    // WS_VISIBLE is held back so that the user does not see the dialog fill up.
    const HWND dialog = CreateWindowExW(t.ex_style, L"#32770", t.caption.c_str(), t.style & ~WS_VISIBLE, at.x, at.y,
                                        width, height, parent, nullptr, module, nullptr);
    if (!dialog) return nullptr;
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    // Must come before WM_INITDIALOG, whose handler may already call MapDialogRect.
    ui::detail::state_of<dialog_state>(dialog).units = units;
    HFONT font = nullptr;
    if (t.style & DS_SETFONT) {
        // The same height as in units_of, so the text fits the layout measured from it.
        font = CreateFontW(-MulDiv(t.points, ui::dpi(), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                           0, t.face.c_str());
        SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    for (const control_template& c : t.controls) {
        // The class name in braces travels as the creation parameter, and the window itself is
        // made from the site class.
        const bool site = c.class_name.starts_with(L"{");
        const HWND control = CreateWindowExW(c.ex_style, site ? L"ControlSite" : c.class_name.c_str(), c.text.c_str(),
                                             c.style | WS_CHILD, units_x(c.x, units), units_y(c.y, units),
                                             units_x(c.cx, units), units_y(c.cy, units), dialog, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(c.id)),
                                             module, site ? const_cast<wchar_t*>(c.class_name.c_str()) : nullptr);
        if (!control) {
            // One failed control gives up the whole dialog; destroying it takes the controls
            // already made with it.
            DestroyWindow(dialog);
            return nullptr;
        }
        if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    const HWND first = neighbour_tab_stop(dialog, nullptr, false);
    // The procedure answers nonzero to accept the first tab stop as focus, or zero when it has
    // placed the focus itself.
    const LRESULT focus = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    const window* d = ui::detail::find(dialog);
    // The procedure may have destroyed the dialog, so it is looked up again after the message.
    if (!d) return nullptr;
    if (focus && first && IsWindow(first) && !ui::detail::is_control_child_dialog(*d)) SetFocus(first);
    if (t.style & WS_VISIBLE) ShowWindow(dialog, SW_SHOW);
    return dialog;
}

}  // namespace

HWND CreateDialogParamW(HINSTANCE module, LPCWSTR template_name, HWND parent, DLGPROC procedure, LPARAM param) {
    return create_dialog(module, template_name, parent, procedure, param);
}

INT_PTR DialogBoxParamW(HINSTANCE module, LPCWSTR template_name, HWND parent, DLGPROC procedure, LPARAM param) {
    using namespace ui::detail;
    const HWND owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    // An owner that was already disabled, say by an outer modal dialog, is left alone here and so
    // not enabled too early at the end.
    const bool disable_owner = owner && IsWindowEnabled(owner);
    if (disable_owner) EnableWindow(owner, FALSE);
    const HWND dialog = create_dialog(module, template_name, parent, procedure, param);
    if (!dialog) {
        // A failed creation must give the owner back, or its window would stay dead to input.
        if (disable_owner) EnableWindow(owner, TRUE);
        return -1;
    }
    state_of<dialog_state>(dialog).modal = true;
    ShowWindow(dialog, SW_SHOW);
    INT_PTR result = IDCANCEL;
    for (;;) {
        // The window may be destroyed without EndDialog; the result is then still IDCANCEL. The
        // check also has to precede the state lookup, as the last message may have removed the
        // dialog.
        if (!IsWindow(dialog)) break;
        const auto& state = state_of<dialog_state>(dialog);
        if (state.ended) {
            result = state.result;
            break;
        }
        MSG msg;
        source from;
        if (take_message(msg, from, false)) {
            dispatch_in_loop(msg, from, dialog);
        } else if (!run_idle_step()) {
            break;
        }
    }
    // The owner is enabled before the dialog goes, because a disabled window can't take the
    // activation back.
    if (disable_owner) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    const window* w = ui::detail::find(dialog);
    if (!w || !ui::detail::is_dialog(*w)) return FALSE;
    auto& state = ui::detail::state_of<dialog_state>(dialog);
    // A modal dialog is not destroyed here: the loop sees the flag once the current message is
    // done, and cleans up. A modeless one is just hidden, and its creator still has to destroy it.
    if (state.modal) {
        state.ended = true;
        state.result = result;
    }
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (!IsWindow(dialog)) return 0;
    if (auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC))) {
        // Cleared first, so a procedure that answers TRUE without setting a result yields 0 and
        // not one left from an earlier message.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR answer = procedure(dialog, message, wparam, lparam);
        if (answer) {
            // For these messages the answer is itself the result, such as the brush for a colour
            // message; for others it means "handled" and the result lies in DWLP_MSGRESULT.
            const bool direct = message == WM_INITDIALOG || (message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC);
            // A dialog destroyed by its procedure has no stored result left to read.
            return direct || !IsWindow(dialog) ? answer : GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
        }
        if (!IsWindow(dialog)) return 0;
    }
    switch (message) {
    case WM_NEXTDLGCTL:
        // A nonzero low word means wparam is the control to focus. Otherwise wparam gives the
        // direction, and the search runs from the root dialog so that the focus can leave a nested
        // page.
        if (LOWORD(lparam)) SetFocus(reinterpret_cast<HWND>(wparam));
        else move_focus(ui::detail::root_dialog(dialog), wparam != 0);
        return 0;
    case WM_CLOSE:
        // Closing is passed on as a press of Cancel, so the procedure decides whether the dialog
        // ends.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_ERASEBKGND: {
        // The dialog asks itself, which lets its procedure choose the background; a null brush
        // falls back to the button face.
        auto brush = reinterpret_cast<HBRUSH>(SendMessageW(dialog, WM_CTLCOLORDLG, wparam, reinterpret_cast<LPARAM>(dialog)));
        RECT client;
        GetClientRect(dialog, &client);
        FillRect(reinterpret_cast<HDC>(wparam), &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    default: return DefWindowProcW(dialog, message, wparam, lparam);
    }
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    if (!IsWindow(dialog) || !rect) return FALSE;
    // Windows that are not dialogs carry no units, and the blank ones lead to the system units
    // below.
    base_units units = ui::detail::is_dialog(*ui::detail::find(dialog)) ? ui::detail::state_of<dialog_state>(dialog).units
                                                                         : base_units{};
    if (units.x == 0) units = system_units();
    *rect = {units_x(rect->left, units), units_y(rect->top, units), units_x(rect->right, units),
             units_y(rect->bottom, units)};
    return TRUE;
}

LONG GetDialogBaseUnits() { return MAKELONG(system_units().x, system_units().y); }

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return neighbour_tab_stop(dialog, control, previous != FALSE);
}

// Returns TRUE when the message has been dealt with here, dispatched or swallowed, so the caller
// must not dispatch it again.
BOOL IsDialogMessageW(HWND dialog, LPMSG message) {
    const window* d = ui::detail::find(dialog);
    // A page embedded as a control declines, which leaves its keys to the dialog around it.
    if (!d || !message || ui::detail::is_control_child_dialog(*d)) return FALSE;
    if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
    const bool key = message->message == WM_KEYDOWN;
    const bool character = message->message == WM_CHAR;
    const int code = static_cast<int>(message->wParam);
    // The characters count as well as the key presses. The codes agree, 9 for Tab and 13 for
    // Enter, so the tab test below holds for both.
    const bool dialog_key = (key && (code == VK_RETURN || code == VK_ESCAPE || code == VK_TAB)) ||
                            (character && (code == L'\r' || code == 27 || code == L'\t'));
    if (dialog_key) {
        const HWND focus = GetFocus();
        // The focused control is asked first: it can claim this very message, or Tab in general,
        // and then gets it through the normal dispatch at the end.
        const LRESULT wants = focus ? SendMessageW(focus, WM_GETDLGCODE, message->wParam, reinterpret_cast<LPARAM>(message)) : 0;
        const bool tab = code == VK_TAB;
        if (!(wants & DLGC_WANTMESSAGE) && !(tab && (wants & DLGC_WANTTAB))) {
            if (key && code == VK_RETURN) {
                const window* f = ui::detail::find(focus);
                const bool button = f && is_push_button(*f) && IsChild(dialog, focus);
                // Enter presses the focused push button, and elsewhere stands for OK.
                const int id = button ? f->id : IDOK;
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                             reinterpret_cast<LPARAM>(button ? focus : GetDlgItem(dialog, IDOK)));
            } else if (key && code == VK_ESCAPE) {
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
            } else if (key && tab) {
                // GetKeyState is negative while the key is down, so Shift+Tab goes backwards.
                move_focus(dialog, GetKeyState(VK_SHIFT) < 0);
            }
            // Characters arrive here without having done anything: the key press did the work, and
            // its character must not reach the control as well.
            return TRUE;
        }
    }
    TranslateMessage(message);
    DispatchMessageW(message);
    return TRUE;
}
