// ActiveX control sites: recorded property puts and method calls, events to the container.
#include "../win32/internal.h"

namespace {

struct site_state : ui::detail::control_state {
    std::wstring class_id;
    std::vector<ui::site_call> calls;
};

ui::control_event_handler event_handler;

site_state* site_of(HWND handle) {
    const ui::detail::window* w = ui::detail::find(handle);
    if (!w || w->class_name != L"ControlSite") return nullptr;
    return &ui::detail::state_of<site_state>(handle);
}

}  // namespace

namespace ui::detail {

LRESULT CALLBACK control_site_proc(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        if (create->lpCreateParams) state_of<site_state>(handle).class_id = static_cast<const wchar_t*>(create->lpCreateParams);
        return 0;
    }
    return DefWindowProcW(handle, message, wparam, lparam);
}

void reset_control_sites() { event_handler = nullptr; }

}  // namespace ui::detail

namespace ui {

std::wstring control_site_class_id(HWND site) {
    const site_state* state = site_of(site);
    return state ? state->class_id : std::wstring();
}

void control_site_invoke(HWND site, long dispid, WORD flags, std::vector<std::wstring> args) {
    if (site_state* state = site_of(site)) state->calls.push_back({dispid, flags, std::move(args)});
}

const std::vector<site_call>& control_site_calls(HWND site) {
    static const std::vector<site_call> none;
    const site_state* state = site_of(site);
    return state ? state->calls : none;
}

void set_control_event_handler(control_event_handler handler) { event_handler = std::move(handler); }

void fire_control_event(HWND site, long dispid, std::vector<std::wstring> args) {
    if (!site_of(site) || !event_handler) return;
    event_handler(GetParent(site), GetDlgCtrlID(site), dispid, args);
}

}  // namespace ui
