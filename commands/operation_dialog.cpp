/*
 * Runs the operation panel so that anything but OK is rolled back. The plane ids are recorded
 * before the panel starts, and a false result and an exception then go through the same two steps
 * in the same order.
 */
#include "commands/operation_dialog.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "app/translator.h"
#include "cam/host_planes.h"
#include "ui/operation_dialog/panel_dialog.h"

namespace {

// The panel's title key of the command kind; empty outside 0 to 3.
const wchar_t* title_key(int kind)
{
    static constexpr const wchar_t* keys[] = {L"Cycle Probing", L"Surface Probing", L"Probe Setup",
                                              L"Tool Setting/Breakage"};
    return kind >= 0 && kind < 4 ? keys[kind] : nullptr;
}

bool run_panel_of_kind(int kind)
{
    resource_handle_switch resources;
    if (ProbingApplication* app = probing_app())
        app->kind = kind;
    // Kind 3 gives "Tool Setting/Breakage"; kind 4 gives a null key, which must not reach
    // translate or a wstring, hence the empty title.
    const wchar_t* key = title_key(kind);
    return run_operation_panel(key ? probing::translate(key) : std::wstring());
}

}  // namespace

bool open_operation_dialog(int kind, const std::function<void()>& undo)
{
    const std::set<long> planes = probing::cam::ListedPlaneIds();
    try {
        if (run_panel_of_kind(kind))
            return true;
    } catch (...) {
        undo();
        probing::cam::RemovePlanesAddedSince(planes);
        throw;
    }
    undo();
    probing::cam::RemovePlanesAddedSince(planes);
    return false;
}
