#include "script_player.h"

#include "utf8_out.h"

#include <torvane/event.h>
#include <ui_driver.h>
#include <win32_standin.h>

#include <algorithm>
#include <sstream>

namespace drv = ui::driver;

struct script_player::state {
    std::vector<host::user_step> steps;
    std::size_t next = 0;
    std::vector<std::size_t> menu_script;   // the step of each entry handed to the menu script, in order
    std::vector<std::size_t> host_events;   // the steps handed to the event wait, in order
    std::string failure;
};

namespace {

using player_state = std::shared_ptr<script_player::state>;

bool is_window_action(const host::user_step& step) { return host::is_window_step_kind(step.kind); }


bool disabled(const ui::menu_item& item) { return (item.flags & (MF_SEPARATOR | MF_DISABLED | MF_GRAYED)) != 0; }

// The entries of a menu as a user reads them: texts, a submenu's title with "(submenu)", a
// header or an entry not offered now with "(disabled)".
std::string entry_list(const std::vector<ui::menu_item>& items)
{
    std::string list;
    for (const ui::menu_item& item : items) {
        if (item.flags & MF_SEPARATOR)
            continue;
        list += (list.empty() ? "" : ", ") + quoted(item.text);
        if (item.flags & MF_POPUP)
            list += " (submenu)";
        else if (disabled(item))
            list += " (disabled)";
    }
    return list.empty() ? "nothing" : list;
}

// The first entry showing `text` under `items`, submenus included, as the menu script finds it.
const ui::menu_item* entry_of(const std::vector<ui::menu_item>& items, const std::wstring& text)
{
    for (const ui::menu_item& item : items) {
        if (item.flags & MF_POPUP) {
            if (const ui::menu_item* found = entry_of(item.items, text))
                return found;
        } else if (item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

// Why the menu being tracked gives nothing for the step's choice; empty when it has the entry.
// Asked while a menu is tracked, whose snapshot is the last one.
std::string missed_choice(const host::user_step& step)
{
    const std::vector<ui::menu_item>* items = &ui::last_menu()->items;
    for (const std::wstring& title : step.path) {
        const auto sub = std::find_if(items->begin(), items->end(), [&](const ui::menu_item& item) {
            return (item.flags & MF_POPUP) && item.text == title;
        });
        if (sub == items->end())
            return "the menu has no submenu " + quoted(title) + "; it offers " + entry_list(*items);
        items = &sub->items;
    }
    const ui::menu_item* entry = entry_of(*items, step.text);
    if (!entry)
        return "the menu has no such entry; it offers " + entry_list(*items);
    return disabled(*entry) ? "the entry is disabled" : "";
}

// The menu choices from the next step on, up to the next other step. Each is checked against
// the menu it goes to first: a choice that menu cannot take stops the play.
void queue_menu_choices(const player_state& p)
{
    script_player::state& s = *p;
    for (; s.next < s.steps.size() && s.steps[s.next].kind == "menu_choice"; ++s.next) {
        const host::user_step& step = s.steps[s.next];
        const auto queue = [&s](ui::menu_step entry) {
            drv::menus.next(std::move(entry));
            s.menu_script.push_back(s.next);
        };
        queue(ui::menu_step::run([p, index = s.next] {
            if (!p->failure.empty())
                return;
            if (const std::string why = missed_choice(p->steps[index]); !why.empty())
                p->failure = script_player::describe(p->steps[index], index) + ": " + why;
        }));
        if (step.path.empty()) {
            queue(drv::menu::choose_text(step.text));
        } else {
            // The user opens the submenus first, so that the menu's picture shows them.
            queue(drv::menu::hover(step.path));
            queue(drv::menu::choose_text(step.text, step.path));
        }
    }
}

POINT client_point(HWND window, const host::user_step& step)
{
    if (step.point.size() == 2)
        return {step.point[0], step.point[1]};
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}

// Acts on the control of a window action; throws drv::refused when the driver refuses.
void act_on_window(const host::user_step& step, const std::string& described, std::string& failure)
{
    const HWND control = drv::find_control(step.control);
    if (!control) {
        failure = described + ": no window has a control " + std::to_string(step.control);
        return;
    }
    if (step.kind == "click") {
        if (step.point.empty())
            drv::click(control);
        else
            drv::click_at(control, client_point(control, step));
    } else if (step.kind == "right_click") {
        drv::right_click(control, client_point(control, step));
    } else if (step.kind == "type") {
        drv::type(control, step.text);
        drv::leave(control);
    } else if (step.kind == "choose") {
        drv::choose(control, step.text);
    } else if (step.kind == "click_cell") {
        // The user scrolls the row into view first.
        ::SendMessageW(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(step.row), FALSE);
        drv::click_cell(control, step.row, step.column);
    } else if (step.kind == "drag_row") {
        drv::drag_row(control, step.row, client_point(control, step));
    } else if (step.kind == "scroll") {
        drv::scroll(control, SB_THUMBPOSITION, step.thumb);
    } else if (step.kind == "drag_slider") {
        drv::drag_slider(control, step.thumb);
    } else {
        drv::select_tab(control, step.text);
    }
}

void play(const player_state& s, std::size_t index)
{
    const host::user_step& step = s->steps[index];
    if (step.kind == "pick_position") {
        drv::host.events.push_position(step.position[0], step.position[1], step.position[2]);
    } else if (step.kind == "pick_entity") {
        drv::host.events.push_entity(step.entity);
    } else if (step.kind == "pick_key") {
        drv::host.events.push_key(step.key);
    }
    if (!is_window_action(step)) {
        s->host_events.push_back(index);
        return;
    }
    const std::string described = script_player::describe(step, index);
    // A refusal is the play's failure, which the run reports.
    const std::string why = drv::refusal([&] { act_on_window(step, described, s->failure); });
    if (!why.empty())
        s->failure = described + ": " + why;
}

// A message box that refused its scripted answer (none of its buttons) is the play's failure
// unless an earlier one stopped the play.
void note_refused_box_answer(script_player::state& s)
{
    if (!s.failure.empty())
        return;
    if (const std::vector<std::string> refused = win32::take_refused_message_box_answers(); !refused.empty())
        s.failure = refused.front();
}

// The idle step: plays the next step once the menu choices after it and the idle step of the
// step after that are queued, so that loops the step opens play on.
void play_next(const player_state& s)
{
    note_refused_box_answer(*s);
    if (!s->failure.empty() || s->next >= s->steps.size())
        return;
    const std::size_t index = s->next++;
    queue_menu_choices(s);
    if (s->next < s->steps.size())
        ui::queue_idle_step([s] { play_next(s); });
    play(s, index);
}

std::string number_text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

script_player::script_player(std::vector<host::user_step> steps) : state_(std::make_shared<state>())
{
    state_->steps = std::move(steps);
}

void script_player::start()
{
    queue_menu_choices(state_);
    if (state_->next < state_->steps.size())
        ui::queue_idle_step([s = state_] { play_next(s); });
}

std::string script_player::verdict() const
{
    note_refused_box_answer(*state_);
    const state& s = *state_;
    if (!s.failure.empty())
        return s.failure;
    if (s.next < s.steps.size())
        return "the command ended before " + describe(s.steps[s.next], s.next);
    // The menu script and the event wait take their steps in order.
    if (const std::size_t left = ui::menu_steps_left(); left > 0 && left <= s.menu_script.size()) {
        const std::size_t index = s.menu_script[s.menu_script.size() - left];
        return "the command opened no menu for " + describe(s.steps[index], index);
    }
    if (const std::size_t left = host::events::pending(); left > 0 && left <= s.host_events.size()) {
        const std::size_t index = s.host_events[s.host_events.size() - left];
        return "no wait of the command took " + describe(s.steps[index], index);
    }
    return {};
}

std::string script_player::describe(const host::user_step& step, std::size_t index)
{
    std::string what = step.kind;
    const std::string control = " control " + std::to_string(step.control);
    if (step.kind == "menu_choice")
        what += " \"" + utf8_out(step.text) + "\"";
    else if (step.kind == "pick_position")
        what += " " + number_text(step.position[0]) + " " + number_text(step.position[1]) + " " +
                number_text(step.position[2]);
    else if (step.kind == "pick_entity")
        what += " " + std::to_string(step.entity);
    else if (step.kind == "pick_key")
        what += " " + std::to_string(step.key);
    else if (step.kind == "type")
        what += " \"" + utf8_out(step.text) + "\" into" + control;
    else if (step.kind == "tab" || step.kind == "choose")
        what += " \"" + utf8_out(step.text) + "\" of" + control;
    else if (step.kind == "click_cell")
        what += " row " + std::to_string(step.row) + ", column " + std::to_string(step.column) + " of" + control;
    else if (step.kind == "drag_row")
        what += " row " + std::to_string(step.row) + " of" + control;
    else if (step.kind == "scroll" || step.kind == "drag_slider")
        what += " to " + std::to_string(step.thumb) + " of" + control;
    else
        what += " on" + control;
    if (step.point.size() == 2)
        what += " at " + std::to_string(step.point[0]) + ", " + std::to_string(step.point[1]);
    return "step " + std::to_string(index + 1) + " (" + what + ")";
}
