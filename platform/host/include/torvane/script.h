// Scripted answers of the host's own dialogs: one queue per document. Each scripted dialog
// records its call and takes the next queued answer of its own kind; with none queued it gives
// its neutral answer, so a missing script never blocks.
#pragma once

#include <string>
#include <vector>

namespace host {

// An answer to a dialog of `kind`. Which fields a kind reads is the dialog's (documented where
// the dialog is); the others stay at their defaults.
struct dialog_answer {
    std::string kind;
    bool accepted = true;          // false: the user cancelled
    long number = 0;               // a chosen id or index
    std::wstring text{};           // a chosen path or name
    std::vector<double> values{};  // chosen numbers, e.g. a matrix row by row
};

// What a dialog was asked with.
struct dialog_call {
    std::string kind;
    std::vector<long> offered{};   // e.g. the ids offered for choice
    long preselected = 0;
    std::wstring text{};
    std::vector<double> values{};
};

void queue_answer(const dialog_answer& answer);
// The answers still queued, in order.
const std::vector<dialog_answer>& queued_answers();
// Takes the first `count` queued answers of `kind` off the queue (those answered elsewhere).
void drop_answers(const std::string& kind, std::size_t count);
// Every call recorded, in order.
const std::vector<dialog_call>& dialog_calls();

// For the scripted dialogs: records `call`, then gives the first queued answer of the call's
// kind (taking it off the queue), or `neutral` when there is none.
dialog_answer ask(const dialog_call& call, const dialog_answer& neutral);

// ---- The user's steps during a command ----
// What a user does while a command runs, in order: a menu choice by the item's shown text, a
// host pick event, or an action on a window by its control id. The stand-in only keeps them
// (a queue of their own, beside the dialog answers); `torvane-host run` plays them through the
// window layer's menu script and input and the event wait's script (docs/host-document.md).
struct user_step {
    std::string kind;              // one of user_step_kinds
    int control = 0;               // click, right_click, type, tab, choose, click_cell, drag_row, scroll, drag_slider: the control id
    std::wstring text{};           // menu_choice: the item; type: the text typed; tab: the tab; choose: the item
    std::vector<int> point{};      // click, right_click: x, y in the control's client area (empty: centre);
                                   // drag_row: the drop point in the list's client area
    std::vector<double> position{};  // pick_position: x, y, z
    long entity = 0;               // pick_entity: the entity id
    int key = 0;                   // pick_key: the key (27 Escape, 13 Enter)
    int row = 0;                   // click_cell, drag_row: the row
    int column = 0;                // click_cell: the column
    int thumb = 0;                 // scroll, drag_slider: the position the bar's or slider's thumb is dragged to
    std::vector<std::wstring> path{};  // menu_choice: the submenu titles that hold the item, from the top down
};
inline constexpr const char* user_step_kinds[] = {"menu_choice", "pick_position", "pick_entity", "pick_key",
                                                  "click",       "right_click",   "type",        "tab",
                                                  "choose",      "click_cell",    "drag_row",
                                                  "scroll",      "drag_slider"};
bool is_user_step_kind(const std::string& kind);
// The kinds that act on a window by its control id.
bool is_window_step_kind(const std::string& kind);

void queue_user_step(const user_step& step);
// The steps still queued, in order.
const std::vector<user_step>& user_steps();
// Takes every queued step off the queue, in order.
std::vector<user_step> take_user_steps();
// ---- end of the user's steps ----

}  // namespace host
