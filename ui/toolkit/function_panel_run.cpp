#include "ui/toolkit/function_panel_run.h"

#include "app/application.h"
#include "utility/debug_log.h"

#include <torvane/event.h>
#include <torvane/function_panel.h>
#include <tv_gui_base.h>

namespace toolkit {

namespace {

// The end of a run in its order: the event cleaned, the window destroyed, the function panel
// removed, the event record gone, the panel deleted.
struct panel_teardown {
    std::unique_ptr<TvDialog> panel;
    std::unique_ptr<TvEvent> event = std::make_unique<TvEvent>();
    ~panel_teardown()
    {
        CleanEvent(event.get());
        panel->DestroyWindow();
        DestroyInFunctionPnl();
        event.reset();
        panel.reset();
    }
};

}  // namespace

bool wait_for_panel_end(TvEvent& event, const panel_wait_options& options)
{
    bool picked = false;
    for (;;) {
        const int answer = get_event(options.prompt, &event, event_wake, 0, 0, &picked, nullptr);
        if (answer == 1 && !options.trace_interrupt) {
            if (options.delete_pending_on_interrupt)
                if (ProbingApplication* app = probing_app())
                    app->delete_pending_operations();
            return false;
        }
        if (answer != 0) {
            utility::write_log(L"---> Exit\n");
            return false;
        }
        if (event.type != event_wake) {
            utility::write_log(L"---> !!!\n");
            return false;
        }
        if (event.value == 4) {
            utility::write_log(L"---> Ok\n");
            return true;
        }
        if (event.value == 2) {
            utility::write_log(L"---> Cancel\n");
            return false;
        }
        if (event.value == options.update_value) {
            utility::write_log(L"---> Update default options\n");
            if (options.on_update)
                options.on_update();
        } else if (options.other_wake) {
            options.other_wake(event.value);
        }
    }
}

bool run_in_function_panel(std::unique_ptr<TvDialog> panel, const std::wstring& title,
                           const panel_wait_options& options)
{
    if (!CreateInFunctionPnl(panel.get(), title))
        return false;
    panel_teardown closing{std::move(panel)};
    const auto ended = [&options] {
        if (options.ended_without_ok)
            options.ended_without_ok();
    };
    try {
        const bool ok = wait_for_panel_end(*closing.event, options);
        if (!ok)
            ended();
        return ok;
    } catch (...) {
        ended();
        throw;
    }
}

}  // namespace toolkit
