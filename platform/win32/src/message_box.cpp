// Message boxes: recorded and answered from a script.
#include "internal.h"

#include <win32_standin.h>

#include <deque>

namespace {

std::vector<win32::message_box_call> calls;
std::deque<int> answers;
std::function<bool()> main_window_enabled;
std::function<void(const win32::message_box_call&)> listener;

}  // namespace

namespace win32 {

const std::vector<message_box_call>& message_boxes() { return calls; }
void clear_message_boxes() { calls.clear(); }
void script_message_box_answers(std::vector<int> scripted) { answers.assign(scripted.begin(), scripted.end()); }
void set_main_window_state_query(std::function<bool()> query) { main_window_enabled = std::move(query); }
void set_message_box_listener(std::function<void(const message_box_call&)> function) { listener = std::move(function); }

}  // namespace win32

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    using win32::detail::text_or_empty;
    win32::message_box_call call{owner, text_or_empty(text), text_or_empty(caption), style,
                                 main_window_enabled ? main_window_enabled() : true};
    calls.push_back(call);
    if (listener) listener(call);
    if (answers.empty()) return IDOK;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}
