/*
 * Holds the script that stands in for a user: queued dialog answers, a log of the dialogs asked,
 * and queued user steps, all in one process-wide state. A dialog goes through ask, which logs the
 * call and consumes the oldest answer of its kind. Steps are queued one by one and taken all at
 * once.
 */
#include "document_parts.h"

#include <torvane/script.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {
namespace {

struct script_state {
    std::vector<dialog_answer> answers;
    std::vector<dialog_call> calls;
    std::vector<user_step> steps;
};

script_state& state()
{
    static script_state instance;
    return instance;
}

}  // namespace

void queue_answer(const dialog_answer& answer) { state().answers.push_back(answer); }

const std::vector<dialog_answer>& queued_answers() { return state().answers; }

// Removes the oldest matches first: for kinds a, b, a, a, dropping two of a leaves b, a. A count
// above the number of matches removes them all.
void drop_answers(const std::string& kind, std::size_t count)
{
    auto& answers = state().answers;
    for (auto at = answers.begin(); count > 0 && at != answers.end();) {
        if (at->kind != kind) {
            ++at;
            continue;
        }
        at = answers.erase(at);
        --count;
    }
}

const std::vector<dialog_call>& dialog_calls() { return state().calls; }

dialog_answer ask(const dialog_call& call, const dialog_answer& neutral)
{
    // Logged before the search, so a call that gets the neutral answer is recorded too.
    state().calls.push_back(call);
    auto& answers = state().answers;
    const auto found =
        std::find_if(answers.begin(), answers.end(), [&](const dialog_answer& a) { return a.kind == call.kind; });
    if (found == answers.end())
        return neutral;
    // Copied first, because the erase invalidates the iterator.
    dialog_answer answer = *found;
    answers.erase(found);
    return answer;
}

bool is_user_step_kind(const std::string& kind)
{
    return std::find(std::begin(user_step_kinds), std::end(user_step_kinds), kind) != std::end(user_step_kinds);
}

bool is_window_step_kind(const std::string& kind)
{
    return kind == "click" || kind == "right_click" || kind == "type" || kind == "tab" || kind == "choose" ||
           kind == "click_cell" || kind == "drag_row" || kind == "scroll" || kind == "drag_slider";
}

void queue_user_step(const user_step& step) { state().steps.push_back(step); }

const std::vector<user_step>& user_steps() { return state().steps; }

// Hands over the steps and leaves the queue empty, so no step is taken twice.
std::vector<user_step> take_user_steps() { return std::exchange(state().steps, {}); }

void reset_script() { state() = script_state{}; }

}  // namespace host
