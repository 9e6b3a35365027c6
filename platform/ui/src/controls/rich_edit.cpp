// The rich edit class: paragraphs separated by "\r", a character format per character and a fixed
// line model.
#include "../win32/internal.h"

#include <richedit.h>

#include <algorithm>

namespace {

// Text is held as one string beside a vector with one format per character. Insertions and
// deletions go through replace_selection, which edits both together and so keeps their lengths
// equal; the other functions index one by positions in the other. The window procedure stores
// paragraphs with a single "\r" and expands them to "\r\n" when text is read. Character positions
// come from a simple model in which a character's width is half its height, and rich_edit_runs
// groups equal neighbouring formats.
struct char_format {
    bool bold = false;
    // In twips, 1/1440 inch: 200 is 10 points.
    LONG height = 200;
    std::wstring face;
    COLORREF colour = 0;
    bool operator==(const char_format&) const = default;
};

struct rich_state : ui::detail::control_state {
    std::wstring text;
    std::vector<char_format> formats;  // one per character
    // Used for text put into an empty control; otherwise new text takes a neighbour's format.
    char_format standard;
    // The selection is [start, end) with start <= end <= text.size(). It counts stored characters,
    // where a paragraph break is one, so it differs from offsets into the text WM_GETTEXT returns.
    std::size_t start = 0, end = 0;
};

rich_state& state_of(HWND handle) { return ui::detail::state_of<rich_state>(handle); }

// "\r\n" and "\n" become "\r".
std::wstring paragraphs(const std::wstring& text) {
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops only a "\r" directly before "\n"; the "\n" then becomes the "\r". "a\r\nb" gives
        // "a\rb", and a lone "\r" stays.
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        result += text[i] == L'\n' ? L'\r' : text[i];
    }
    return result;
}

std::wstring with_line_feeds(const std::wstring& text) {
    std::wstring result;
    for (wchar_t c : text) {
        result += c;
        if (c == L'\r') result += L'\n';
    }
    return result;
}

void replace_selection(rich_state& state, const std::wstring& given) {
    const std::wstring insert = paragraphs(given);
    char_format format = state.standard;
    // The format is picked before anything is erased: that of the character before the selection,
    // or at position 0 that of the first character, even if it is about to be replaced. Setting a
    // new text over an old one therefore keeps the old first character's format.
    if (state.start > 0) format = state.formats[state.start - 1];
    else if (!state.formats.empty()) format = state.formats.front();
    state.text.replace(state.start, state.end - state.start, insert);
    // Repeats the string's edit on the formats; skipping either step would shift the format of
    // each later character.
    state.formats.erase(state.formats.begin() + static_cast<long>(state.start),
                        state.formats.begin() + static_cast<long>(state.end));
    state.formats.insert(state.formats.begin() + static_cast<long>(state.start), insert.size(), format);
    state.start = state.end = state.start + insert.size();
}

void apply(char_format& format, const CHARFORMATW& given) {
    // Fields whose mask bit is clear keep their value, so a caller can change the colour alone.
    if (given.dwMask & CFM_BOLD) format.bold = (given.dwEffects & CFE_BOLD) != 0;
    if (given.dwMask & CFM_SIZE) format.height = given.yHeight;
    if (given.dwMask & CFM_FACE) format.face = given.szFaceName;
    if (given.dwMask & CFM_COLOR) format.colour = given.crTextColor;
}

// MulDiv rounds to the nearest pixel: 200 twips at 96 dpi is 13.3, so 13.
int pixels_of(LONG twips) { return MulDiv(static_cast<int>(twips), ui::dpi(), 1440); }

// The top-left corner of the character at `position` (or where one more would go at the end).
POINT position_of(HWND handle, const rich_state& state, std::size_t position) {
    RECT client;
    GetClientRect(handle, &client);
    int x = 0, y = 0, line_height = 0;
    for (std::size_t i = 0; i < state.text.size(); ++i) {
        const int height = pixels_of(state.formats[i].height);
        const int width = (height + 1) / 2;
        // The x > 0 test lets a character wider than the client stay on its line instead of
        // leaving an empty line before it.
        if (x > 0 && x + width > client.right) {
            y += line_height;
            x = line_height = 0;
        }
        // Tested after wrapping, so a character that moves to a new line is reported there. With
        // 13 pixel high, 7 pixel wide characters in a client 20 wide, the third would end at 21
        // and lands at (0, 13).
        if (i == position) return {x, y};
        line_height = std::max(line_height, height);
        x += width;
        if (state.text[i] == L'\r') {
            y += line_height;
            x = line_height = 0;
        }
    }
    return {x, y};
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK rich_edit_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    // The leading :: picks this file's helper; unqualified, the name would find the template in
    // ui::detail.
    rich_state& state = ::state_of(handle);
    switch (message) {
    case WM_SETTEXT:
        // Selects everything so that the shared replacement does the work, then puts the caret at
        // the beginning.
        state.start = 0;
        state.end = state.text.size();
        replace_selection(state, lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"");
        state.start = state.end = 0;
        invalidate(handle, true);
        return TRUE;
    case WM_GETTEXT: {
        // wparam is the buffer size including the terminator; at 0, wparam - 1 would wrap to a
        // huge length.
        if (wparam == 0 || !lparam) return 0;
        const std::wstring text = with_line_feeds(state.text);
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(wparam - 1));
        text.copy(reinterpret_cast<LPWSTR>(lparam), length);
        reinterpret_cast<LPWSTR>(lparam)[length] = L'\0';
        return static_cast<LRESULT>(length);
    }
    // Counts the added line feeds, so it matches what WM_GETTEXT copies into a large enough
    // buffer.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(with_line_feeds(state.text).size());
    case EM_GETSEL:
        if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(state.start);
        if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(state.end);
        // The packed result has 16 bits for each end; the pointers receive 32.
        return MAKELRESULT(state.start, state.end);
    case EM_SETSEL: {
        const auto start = static_cast<std::intptr_t>(wparam), end = static_cast<std::intptr_t>(lparam);
        // A negative start, such as -1, collapses the selection to its end.
        if (start < 0) {
            state.start = state.end;
            return 0;
        }
        const std::size_t size = state.text.size();
        const std::size_t a = std::min(static_cast<std::size_t>(start), size);
        // A negative end means the end of the text, so 0 and -1 select everything. Clamping and
        // ordering both ends here keeps the range that replace_selection and the format loop index
        // without checks.
        const std::size_t b = end < 0 ? size : std::min(static_cast<std::size_t>(end), size);
        state.start = std::min(a, b);
        state.end = std::max(a, b);
        return 0;
    }
    case EM_REPLACESEL:
        replace_selection(state, lparam ? reinterpret_cast<LPCWSTR>(lparam) : L"");
        invalidate(handle, true);
        return 0;
    case EM_SETCHARFORMAT: {
        if (!lparam) return 0;
        const auto& given = *reinterpret_cast<const CHARFORMATW*>(lparam);
        // SCF_ALL changes the existing characters but not the standard format; with neither flag
        // it is the other way round.
        if (wparam & SCF_ALL) {
            for (auto& format : state.formats) apply(format, given);
        } else if (wparam & SCF_SELECTION) {
            for (std::size_t i = state.start; i < state.end; ++i) apply(state.formats[i], given);
        } else {
            apply(state.standard, given);
        }
        return TRUE;
    }
    case EM_POSFROMCHAR: {
        if (!wparam) return 0;
        *reinterpret_cast<POINTL*>(wparam) = position_of(handle, state, static_cast<std::size_t>(lparam));
        return 0;
    }
    case EM_SCROLLCARET: return TRUE;
    case EM_SETREADONLY: {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
        SetWindowLongPtrW(handle, GWL_STYLE, wparam ? style | ES_READONLY : style & ~ES_READONLY);
        return TRUE;
    }
    case WM_LBUTTONDOWN: SetFocus(handle); return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

}  // namespace ui::detail

namespace ui {

std::vector<rich_run> rich_edit_runs(HWND handle) {
    std::vector<rich_run> runs;
    // The class is checked before the state is fetched, because state_of treats the window's state
    // as a rich_state.
    if (!detail::find(handle) || detail::find(handle)->class_name != RICHEDIT_CLASSW) return runs;
    const rich_state& state = ::state_of(handle);
    for (std::size_t i = 0; i < state.text.size(); ++i) {
        const char_format& f = state.formats[i];
        // A run grows while the format equals that of the character before. Two bold characters
        // and a plain one give runs (0, 2) and (2, 1); a "\r" counts as a character too.
        if (!runs.empty() && i > 0 && state.formats[i - 1] == f) {
            ++runs.back().length;
            continue;
        }
        runs.push_back({static_cast<LONG>(i), 1, f.bold, f.height, f.face, f.colour});
    }
    return runs;
}

}  // namespace ui
