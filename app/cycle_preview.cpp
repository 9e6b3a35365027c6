// The preview operation of the cycle editor and the deletions it queues.
#include "app/application.h"

#include "app/debug_log.h"
#include "cam/probing_operation.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/registry.h"

#include <json/value.h>

void ProbingApplication::preview_edited_cycle()
{
    const Json::Value cycle = edited_cycle();
    Json::Value definition = builder_definition();
    if (cycle.isNull() || definition.isNull())
        return;
    definition = probing::cnc_definition::custom_cycles::replace_cycle(definition, cycle);
    probing::cnc_definition_from_json(definition, controller);
    if (!controller) {
        utility::write_log(L"ProbingApplication::preview_edited_cycle() - No controller for the definition\n");
        return;
    }
    if (!operation_manager.create_operation(kind)) {
        // The current operation is still another one: it must not receive the preview cycle.
        utility::write_log(L"ProbingApplication::preview_edited_cycle() - No preview operation created\n");
        return;
    }
    pending_deletions.push_back(operation_manager.current_id);
    std::shared_ptr<probing::probe_cycle> made;
    probing::cycle_from_json(controller, made, definition, cycle, kind);
    if (const auto operation = current_probing_operation(); made && operation)
        operation->insert_cycle(made);
}

void ProbingApplication::delete_pending_operations()
{
    for (const int id : pending_deletions)
        operation_manager.abandon_new_operation(id);
    pending_deletions.clear();
    preview = false;
}
