// The preview operation of the cycle editor and the deletions it queues.
#include "app/application.h"

#include "operations/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/registry.h"
#include "utility/debug_log.h"

#include <json/value.h>

bool ProbingApplication::preview_edited_cycle()
{
    const Json::Value cycle = edited_cycle();
    Json::Value definition = builder_definition();
    if (cycle.isNull() || definition.isNull())
        return false;
    definition = probing::cnc_definition::custom_cycles::replace_cycle(definition, cycle);
    // The registry never works on the application's controller: an extension may be attached
    // to what it is given.
    std::shared_ptr<probing::cnc_definition::base> made_controller;
    probing::create_cnc_definition(settings, made_controller);
    probing::cnc_definition_from_json(definition, made_controller);
    if (!controller_before_preview)
        controller_before_preview = controller;
    if (!made_controller) {
        controller = *controller_before_preview;
        utility::write_log(L"ProbingApplication::preview_edited_cycle() - No controller for the definition\n");
        return false;
    }
    controller = made_controller;
    if (!operation_manager.create_operation(kind)) {
        // The current operation is still another one: it must not receive the preview cycle.
        utility::write_log(L"ProbingApplication::preview_edited_cycle() - No preview operation created\n");
        return false;
    }
    pending_deletions.push_back(operation_manager.current_id);
    std::shared_ptr<probing::probe_cycle> made;
    probing::cycle_from_json(controller, made, definition, cycle, kind);
    if (const auto operation = current_probing_operation(); made && operation)
        operation->insert_cycle(made);
    return true;
}

void ProbingApplication::delete_pending_operations()
{
    for (const int id : pending_deletions)
        operation_manager.abandon_new_operation(id);
    pending_deletions.clear();
    preview = false;
    if (controller_before_preview) {
        controller = *controller_before_preview;
        controller_before_preview.reset();
    }
}
