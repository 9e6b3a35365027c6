// The run of a panel in the host's function panel: its creation under a title, the event wait
// for the wake values its buttons post, and its tear-down.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TvDialog;

namespace toolkit {

struct panel_wait_options {
    // The wait answered 1: the application's pending operation deletions are carried out.
    bool delete_pending_on_interrupt = false;
    // A wake value other than 2, 3 and 4; the wait goes on.
    std::function<void(long value)> other_wake;
};

// Creates `panel` in the function panel under `title` (false, the panel deleted, when the host
// refuses), waits for wake 4 (OK, true) or 2 (Cancel) with the trace lines "---> Ok\n",
// "---> Cancel\n", "---> Update default options\n" (wake 3), "---> !!!\n" (another event kind)
// and "---> Exit\n" (a wait answer other than 0 and 1), then cleans the event, destroys the
// window, removes the function panel and deletes the panel, also when the wait throws.
bool run_in_function_panel(std::unique_ptr<TvDialog> panel, const std::wstring& title,
                           const panel_wait_options& options = {});

}  // namespace toolkit
