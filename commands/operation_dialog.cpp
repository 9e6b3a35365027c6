#include "commands/operation_dialog.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "app/translator.h"
#include "ui/operation_dialog/panel_dialog.h"

namespace {

// The panel's title key of the command kind; empty outside 0 to 3.
const wchar_t* title_key(int kind)
{
    static constexpr const wchar_t* keys[] = {L"Cycle Probing", L"Surface Probing", L"Probe Setup",
                                              L"Tool Setting/Breakage"};
    return kind >= 0 && kind < 4 ? keys[kind] : nullptr;
}

}  // namespace

bool open_operation_dialog(int kind)
{
    resource_handle_switch resources;
    if (ProbingApplication* app = probing_app())
        app->kind = kind;
    const wchar_t* key = title_key(kind);
    return run_operation_panel(key ? probing::translate(key) : std::wstring());
}
