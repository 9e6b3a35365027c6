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
// Every call recorded, in order.
const std::vector<dialog_call>& dialog_calls();

// For the scripted dialogs: records `call`, then gives the first queued answer of the call's
// kind (taking it off the queue), or `neutral` when there is none.
dialog_answer ask(const dialog_call& call, const dialog_answer& neutral);

}  // namespace host
