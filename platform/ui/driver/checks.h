// The driver's refusals and the points of its mouse actions.
#pragma once

#include <ui_driver.h>

#include <string>
#include <vector>

namespace ui::driver::detail {

// What a user calls a window of this class, in the plural ("buttons", "check boxes").
std::string noun(HWND window);
std::string describe(HWND window);  // class, id and shown text
// The refusals not yet answered by `refusal` (take_unanswered_refusals).
std::vector<std::string>& unanswered();
// Writes a snapshot of the window's top-level window (with control ids), keeps the refusal
// among the unanswered ones and throws `refused`.
[[noreturn]] void refuse(HWND window, const std::string& why);
// Refuses a window that is gone, hidden or disabled, or inside a hidden or disabled ancestor.
// `kind` names the window in the message (noun(window) when empty).
void check(HWND window, const std::string& verb, const std::string& kind = {});
// Refuses a window of another class than the action's: "<noun> <said>" ("buttons have no rows").
void require_class(HWND window, const wchar_t* class_name, const std::string& said);
POINT to_screen(HWND window, POINT client);
POINT centre(HWND window);  // client coordinates
// Refuses a point (screen) that lies on a window other than the target, its descendants or the
// ancestors a click passes through.
void check_point(HWND window, POINT screen, const std::string& verb, const std::string& kind = {});
// The cursor moves to the point, then the click; pumps.
void click_screen(POINT screen, button which = button::left);
// A click on the point (client) once check_point takes it.
void press(HWND window, POINT client, const std::string& verb, const std::string& kind = {}, button which = button::left);

}  // namespace ui::driver::detail
