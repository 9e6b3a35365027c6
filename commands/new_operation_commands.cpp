#include "commands/new_operation_commands.h"

#include "app/application.h"
#include "app/cycle_menu.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "commands/commands.h"
#include "commands/operation_dialog.h"
#include "operations/probing_operation.h"
#include "probing/registry.h"
#include "ui/menus/cycle_selection_menu.h"
#include "utility/debug_log.h"
#include "utility/format.h"

namespace {

// The step's result; when it throws, the new operation is removed before the exception goes on.
template <class Step>
bool removing_on_throw(OperationManager& manager, int created_id, Step&& step)
{
    try {
        return step();
    } catch (...) {
        manager.abandon_new_operation(created_id);
        throw;
    }
}

// The new operation's panel; a run that saves nothing removes the operation and the planes its
// picks made, so the document stays as it was.
bool run_new_operation_panel(OperationManager& manager, int created_id, int kind)
{
    return open_operation_dialog(kind, [&] { manager.abandon_new_operation(created_id); });
}

// The chosen cycle made for the kind and given to the current probing operation; false when
// either is missing.
bool give_chosen_cycle(ProbingApplication& app, const probing::CyclePick& pick, int kind)
{
    std::shared_ptr<probing::probe_cycle> cycle;
    probing::create_cycle(app.controller, cycle, pick.definition_id, pick.cycle_id, kind);
    const std::shared_ptr<probing::operation> operation = app.current_probing_operation();
    if (!cycle || !operation)
        return false;
    operation->insert_cycle(cycle);
    return true;
}

}  // namespace

bool run_main_command(int kind)
{
    return run_command(false, [kind] {
        if (!create_probing_operation(kind))
            return false;
        OperationManager& manager = probing_app()->operation_manager;
        return run_new_operation_panel(manager, manager.current_id, kind);
    });
}

bool create_probing_operation(int kind)
{
    ProbingApplication* app = probing_app();
    if (!app)
        return false;
    app->kind = kind;
    probing::CyclePick pick;
    if (!probing::CycleSelectionMenu::PickCycle(pick))
        return false;
    OperationManager& manager = app->operation_manager;
    // The host stores no new operation (none is left an id the document can hold): named.
    if (!manager.create_operation(kind)) {
        probing::message_box(L"Torvane Probing",
                             utility::format(probing::translate_format(
                                                 L"The new operation of the cycle '%s' is not made: the document "
                                                 L"stores no new operation"),
                                             pick.cycle_id));
        return false;
    }
    const int created_id = manager.current_id;
    if (removing_on_throw(manager, created_id, [&] { return give_chosen_cycle(*app, pick, kind); }))
        return true;
    utility::write_log(utility::format(L"create_probing_operation() - No cycle '%s', new operation %d removed\n",
                                       pick.cycle_id, created_id));
    manager.abandon_new_operation(created_id);
    return false;
}

bool pick_cycle_in_menu(std::wstring& definition_id, std::wstring& cycle_id)
{
    probing::CyclePick pick;
    if (!probing::CycleSelectionMenu::PickCycle(pick))
        return false;
    definition_id = pick.definition_id;
    cycle_id = pick.cycle_id;
    return true;
}
