#include "document_parts.h"

#include <torvane/script.h>

#include <algorithm>

namespace host {
namespace {

struct script_state {
    std::vector<dialog_answer> answers;
    std::vector<dialog_call> calls;
};

script_state& state()
{
    static script_state instance;
    return instance;
}

}  // namespace

void queue_answer(const dialog_answer& answer) { state().answers.push_back(answer); }

const std::vector<dialog_answer>& queued_answers() { return state().answers; }

const std::vector<dialog_call>& dialog_calls() { return state().calls; }

dialog_answer ask(const dialog_call& call, const dialog_answer& neutral)
{
    state().calls.push_back(call);
    auto& answers = state().answers;
    const auto found =
        std::find_if(answers.begin(), answers.end(), [&](const dialog_answer& a) { return a.kind == call.kind; });
    if (found == answers.end())
        return neutral;
    dialog_answer answer = *found;
    answers.erase(found);
    return answer;
}

void reset_script() { state() = script_state{}; }

}  // namespace host
