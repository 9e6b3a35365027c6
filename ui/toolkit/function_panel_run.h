// The run of a panel in the host's function panel: its creation under a title, the event wait
// for the wake values its buttons post, and its tear-down.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TvDialog;
struct TvEvent;

namespace toolkit {

struct panel_wait_options {
    // The prompt the wait shows.
    const wchar_t* prompt = L"*";
    // The wake value traced "---> Update default options", then `on_update`; the wait goes on.
    long update_value = 3;
    std::function<void()> on_update;
    // The wait answered 1: traced "---> Exit" as any other non-zero answer; otherwise silent.
    bool trace_interrupt = false;
    // The wait answered 1: the application's pending operation deletions are carried out.
    bool delete_pending_on_interrupt = false;
    // A wake value other than 2, 4 and `update_value`; the wait goes on.
    std::function<void(long value)> other_wake;
    // The run ends otherwise than with wake 4 (Cancel, an interrupted wait, another answer or
    // event kind, or the wait throwing), before the tear-down.
    std::function<void()> ended_without_ok;
};

// The function-panel wait of a panel until it ends: wake 4 "---> Ok\n" (true), wake 2
// "---> Cancel\n", an event of another kind "---> !!!\n", a wait answer other than 0 and 1
// "---> Exit\n" (false); answer 1 and the other wakes as `options` say.
bool wait_for_panel_end(TvEvent& event, const panel_wait_options& options);

// Creates `panel` in the function panel under `title` (false, the panel deleted, when the host
// refuses), waits for wake 4 (OK, true) or 2 (Cancel) with the trace lines "---> Ok\n",
// "---> Cancel\n", "---> Update default options\n" (wake 3), "---> !!!\n" (another event kind)
// and "---> Exit\n" (a wait answer other than 0 and 1) as wait_for_panel_end, then cleans the event, destroys the
// window, removes the function panel and deletes the panel, also when the wait throws.
bool run_in_function_panel(std::unique_ptr<TvDialog> panel, const std::wstring& title,
                           const panel_wait_options& options = {});

}  // namespace toolkit
