// Message boxes: recorded and answered from a script with one of their buttons.
#include "internal.h"

#include <win32_standin.h>

#include <deque>
#include <utility>

namespace {

std::vector<win32::message_box_call> calls;
std::deque<int> answers;
std::size_t answers_taken = 0;
std::vector<std::string> refusals;
std::function<bool()> main_window_enabled;
std::function<void(const win32::message_box_call&)> listener;

struct button {
    int id;
    const char* name;
};

// The buttons of a box's style, left to right.
std::vector<button> buttons_of(UINT style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "Yes"}, {IDNO, "No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE: return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "Try Again"}, {IDCONTINUE, "Continue"}};
    default: return {{IDOK, "OK"}};
    }
}

// What an answer names: the button of that number on any box, for the refusal's line.
std::string answer_name(int answer) {
    for (UINT type = MB_OK; type <= MB_CANCELTRYCONTINUE; ++type)
        for (const button& b : buttons_of(type))
            if (b.id == answer) return std::to_string(answer) + " (" + b.name + ")";
    return std::to_string(answer);
}

std::string refusal(const win32::message_box_call& box, int answer, const std::vector<button>& buttons) {
    std::string offered;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        offered += std::string(i == 0 ? "" : i + 1 == buttons.size() ? " and " : ", ") + buttons[i].name + " (" +
                   std::to_string(buttons[i].id) + ")";
    return "message box answer " + std::to_string(answers_taken) + " of the script, " + answer_name(answer) +
           ", is no button of the box \"" + win32::detail::to_utf8(box.caption) + ": " +
           win32::detail::to_utf8(box.text) + "\", whose buttons are " + offered;
}

}  // namespace

namespace win32 {

const std::vector<message_box_call>& message_boxes() { return calls; }
void clear_message_boxes() { calls.clear(); }
void script_message_box_answers(std::vector<int> scripted) {
    answers.assign(scripted.begin(), scripted.end());
    answers_taken = 0;
}
std::vector<std::string> take_refused_message_box_answers() { return std::exchange(refusals, {}); }
void set_main_window_state_query(std::function<bool()> query) { main_window_enabled = std::move(query); }
void set_message_box_listener(std::function<void(const message_box_call&)> function) { listener = std::move(function); }

}  // namespace win32

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    using win32::detail::text_or_empty;
    win32::message_box_call call{owner, text_or_empty(text), text_or_empty(caption), style,
                                 main_window_enabled ? main_window_enabled() : true};
    calls.push_back(call);
    if (listener) listener(call);
    const std::vector<button> buttons = buttons_of(style);
    const std::size_t preset = (style & MB_DEFMASK) >> 8;
    const int preset_answer = buttons[preset < buttons.size() ? preset : 0].id;
    if (answers.empty()) return preset_answer;
    const int answer = answers.front();
    answers.pop_front();
    ++answers_taken;
    for (const button& b : buttons)
        if (b.id == answer) return answer;
    refusals.push_back(refusal(call, answer, buttons));
    return preset_answer;
}
