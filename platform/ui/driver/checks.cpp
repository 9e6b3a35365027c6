// The driver's refusals.
#include "checks.h"

#include "../snapshot/window_facts.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ui::driver::detail {

namespace {

using namespace ui::facts;

// Judges whether a user could carry out an action on a window, and turns each "no" into a
// recorded, thrown refusal. State and class are tested first (check, require_class), then what
// lies at the screen point (check_point), and only then does the mouse move and click. Failed
// tests end in refuse, which adds its text to the list behind unanswered() before it throws.
// refusal() takes an expected text off that list again, and take_unanswered_refusals() hands over
// and empties what is left.
bool hidden(HWND window) { return !(style_of(window) & WS_VISIBLE); }
bool disabled(HWND window) { return style_of(window) & WS_DISABLED; }
// For a popup GetParent gives the owner, so only WS_CHILD windows have a parent here. Walks up the
// ancestors thus end at the top-level window, and a dialog is not refused because its owner is
// disabled.
HWND parent_of(HWND window) { return (style_of(window) & WS_CHILD) ? GetParent(window) : nullptr; }

}  // namespace

std::string noun(HWND window) {
    if (is_class(window, L"Button")) {
        // Button types are numbers in the low style bits, not flags: BS_AUTORADIOBUTTON (9) and
        // BS_GROUPBOX (7) share a bit, so the masked value must be compared whole.
        switch (style_of(window) & BS_TYPEMASK) {
        case BS_GROUPBOX: return "group boxes";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radio buttons";
        default: return is_check_button(window) ? "check boxes" : "buttons";
        }
    }
    static const std::pair<const wchar_t*, const char*> kinds[] = {
        {L"Static", "labels"},         {L"Edit", "edits"},           {L"RichEdit20W", "rich edits"},
        {L"ComboBox", "combo boxes"},  {WC_LISTVIEWW, "lists"},      {WC_TREEVIEWW, "trees"},
        {WC_TABCONTROLW, "tab controls"}, {L"ScrollBar", "scroll bars"}, {TRACKBAR_CLASSW, "sliders"},
        {L"#32770", "dialogs"}};
    for (const auto& [name, kind] : kinds)
        if (is_class(window, name)) return kind;
    return "windows";
}

std::string describe(HWND window) {
    std::string text = utf8(class_of(window)) + " " + std::to_string(GetDlgCtrlID(window));
    const std::wstring shown = shown_text(window);
    if (!shown.empty()) text += " \"" + utf8(shown) + "\"";
    return text;
}

std::vector<std::string>& unanswered() {
    static std::vector<std::string> refusals;
    return refusals;
}

void refuse(HWND window, const std::string& why) {
    static int count = 0;
    // A window that is gone, or null when no window has the focus, has nothing to picture. The
    // count rises only with a snapshot, so the numbers in the names have no gaps, and the process
    // id keeps parallel runs apart.
    if (IsWindow(window))
        snapshot(GetAncestor(window, GA_ROOT), "refused-" + std::to_string(getpid()) + "-" + std::to_string(++count),
                 {true});
    // Recorded before the throw, so the refusal stays known even if some caller swallows the
    // exception.
    unanswered().push_back(why);
    throw refused(window, why);
}

void check(HWND window, const std::string& verb, const std::string& kind_given) {
    // Must come first, since the tests and texts below read the window's style, class and id.
    if (!IsWindow(window)) refuse(window, "windows that are gone cannot be " + verb);
    const std::string kind = kind_given.empty() ? noun(window) : kind_given;
    const std::string what = ": " + describe(window);
    if (hidden(window)) refuse(window, "hidden " + kind + " cannot be " + verb + what);
    if (disabled(window)) refuse(window, "disabled " + kind + " cannot be " + verb + what);
    // A child keeps its own WS_VISIBLE and enabled state when an ancestor is hidden or disabled,
    // so each ancestor has to be asked. The nearest one at fault is named, as hidden if it is
    // both.
    for (HWND above = parent_of(window); above; above = parent_of(above)) {
        const char* state = hidden(above) ? "hidden" : disabled(above) ? "disabled" : nullptr;
        if (state)
            refuse(window, kind + " inside a " + state + " window cannot be " + verb + what + " (" + state + ": " +
                               describe(above) + ")");
    }
}

void require_class(HWND window, const wchar_t* class_name, const std::string& said) {
    if (!is_class(window, class_name)) refuse(window, noun(window) + " " + said + ": " + describe(window));
}

POINT to_screen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

POINT centre(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so half its right and bottom edges is the centre: 101 by
    // 21 gives 50, 10.
    return {client.right / 2, client.bottom / 2};
}

// The window's rectangle on the screen as far as every ancestor's client area shows it.
RECT visible_rect(HWND window) {
    RECT shown{};
    GetWindowRect(window, &shown);
    for (HWND above = parent_of(window); above; above = parent_of(above)) {
        RECT client{};
        GetClientRect(above, &client);
        const POINT from = to_screen(above, {client.left, client.top}), to = to_screen(above, {client.right, client.bottom});
        const RECT area{from.x, from.y, to.x, to.y};
        // Without overlap the result is an empty rectangle, which contains no point, so
        // check_point refuses.
        if (!IntersectRect(&shown, &shown, &area)) return RECT{};
    }
    return shown;
}

void check_point(HWND window, POINT screen, const std::string& verb, const std::string& kind) {
    const HWND hit = WindowFromPoint(screen);
    if (hit == window || IsChild(window, hit)) return;
    const std::string what = kind.empty() ? noun(window) : kind;
    // A point that lands on an ancestor is taken only on a part of the control that lets it
    // through (a label); elsewhere the control is clipped away there, scrolled out of view.
    if (hit && IsChild(hit, window)) {
        const RECT shown = visible_rect(window);
        if (PtInRect(&shown, screen)) return;
        refuse(window, what + " cannot be " + verb + " where no visible part of them lies (the point is on " +
                           describe(hit) + "): " + describe(window));
    }
    refuse(window, what + " cannot be " + verb + " where " + (hit ? describe(hit) : std::string("nothing")) +
                       " lies over them: " + describe(window));
}

void click_screen(POINT screen, button which) {
    mouse_move(screen);
    ui::click(screen, which);
    ui::pump();
}

void press(HWND window, POINT client, const std::string& verb, const std::string& kind, button which) {
    const POINT screen = to_screen(window, client);
    // Tested before the cursor moves, so a refused press sends no mouse input. Hidden and disabled
    // windows are not tested here; callers run check first.
    check_point(window, screen, verb, kind);
    click_screen(screen, which);
}

}  // namespace ui::driver::detail

std::string ui::driver::refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const refused& refusal) {
        auto& pending = detail::unanswered();
        // Searched from the newest, so an older refusal with the same text stays unanswered.
        const auto last = std::find(pending.rbegin(), pending.rend(), refusal.what());
        // A reverse iterator's base() is one element further on. For a match at index 1,
        // last.base() is index 2 and next(last).base() is index 1, the one to erase.
        if (last != pending.rend()) pending.erase(std::next(last).base());
        return refusal.what();
    }
    return {};
}

std::vector<std::string> ui::driver::take_unanswered_refusals() {
    std::vector<std::string> refusals = std::exchange(detail::unanswered(), {});
    for (std::string& answer : win32::take_refused_message_box_answers()) refusals.push_back(std::move(answer));
    return refusals;
}
