// Keeping the mill-turn companion record in step with its probing operation.
#include "operations/cam_operation.h"

#include "app/application.h"
#include "cam/axis_combinations.h"
#include "cam/operation_groups.h"
#include "operations/operation_creation.h"
#include "operations/operation_link.h"
#include "operations/probing_operation.h"
#include "utility/debug_log.h"

#include <torvane/entities.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <json/value.h>

#include <optional>
#include <string>

namespace probing::cam {

namespace {

// The axis-combination entity for the operation's values: the combination entity named like
// the entity of the stored id, else the one named by the settings for the axis offset.
std::int32_t axis_combination_entity(const mill_turn_values& values, const ProbingAppSettings& settings)
{
    // Starts as the stored id and is also the answer when nothing better turns up.
    std::int32_t v = values.axis_combo;
    bool found = false;
    std::optional<std::wstring> name;
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
        if (entry->e.h.id == v) {
            name = axis_combination_name(entry->e);
            found = true;
        }
        // The name is known only from the stored entity onwards, so earlier namesakes are passed
        // over and the last later one wins. With id 40 stored and 55 further on under the same
        // name, the answer is 55.
        if (name && is_axis_combination(entry->e, *name))
            v = entry->e.h.id;
    }
    // Finding the stored entity settles it, even when no combination of its name follows.
    if (found)
        return v;
    // The stored id is gone from the document, so the name comes from the settings whose number
    // equals the axis offset. Again the last match stands.
    for (const auto& [combination, number] : settings.axis_combinations) {
        if (number != values.axis_offset)
            continue;
        for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
            if (is_axis_combination(entry->e, combination))
                v = entry->e.h.id;
    }
    return v;
}

}  // namespace

// Edits a copy of the companion's record and stores it at the end, so a failure in the first two
// steps leaves the record as it was.
bool cam_operation::SyncCompanionOperation(int companion_id, int work_type)
{
    const ::operation* live = FindHostOperation(companion_id);
    if (live == nullptr) {
        utility::write_log(L"Operation::Save() - Operation is nullptr!\n");
        return false;
    }
    ::operation record = *live;
    if (!SaveToolToHostOperation(&record, tool, holder)) {
        utility::write_log(L"Operation::Save() - Failed to save tool to operation!\n");
        return false;
    }
    WriteOperationLinkJson(record, companion_id, id);
    host::set_text(record.comment, L"Probing Operation " + std::to_wstring(id));
    record.new_mark = 0;
    record.work_type = static_cast<unsigned char>(work_type);
    record.host_flag = host_flag;
    const ProbingApplication* app = probing_app();
    // The values come from the application's current probing operation, not from this object.
    // Without one, the companion keeps its axis combination, planes and offsets.
    if (const auto current = app ? app->current_probing_operation() : nullptr) {
        const mill_turn_values values = current->get_mill_turn_values();
        record.axis_combination_id = axis_combination_entity(values, app->settings);
        if (const auto cycle = current->current_cycle()) {
            host::set_field<std::int16_t>(&record, 2264, static_cast<std::int16_t>(cycle->plane_id()));
            host::set_field<std::int16_t>(&record, 2440, static_cast<std::int16_t>(cycle->plane_id()));
            host::set_field<std::int16_t>(&record, 2616, static_cast<std::int16_t>(cycle->wcs_id));
        }
        host::set_field<std::int16_t>(&record, 2306, static_cast<std::int16_t>(values.axis_offset));
        host::set_field<std::int16_t>(&record, 2482, static_cast<std::int16_t>(values.axis_offset));
    }
    record.flag_5806 = 0;
    // Work type 1 gives 3, and 3 to 5 give 2; any other, such as 2, leaves the word as it is.
    if (work_type == 1)
        record.word_3162 = 3;
    else if (work_type >= 3 && work_type <= 5)
        record.word_3162 = 2;
    // The same codes as in Save: 2 stores the record, 21 invalidates its NCI and 7 regenerates it.
    // The record goes first, so that the regeneration works from the new values.
    CallOperationManager(record, 2);
    CallOperationManager(record, 21);
    CallOperationManager(record, 7);
    return true;
}

void cam_operation::DeleteNewWithCompanion()
{
    const ProbingApplication* app = probing_app();
    if (!app || !app->mill_turn)
        return;
    // Only a record that exists without the new mark stops here; a missing one goes on to the
    // link.
    if (const ::operation* live = FindHostOperation(id); live != nullptr && live->new_mark != 1)
        return;
    const Json::Value link = ReadOperationLinkJson(id);
    if (link.isNull())
        return;
    // Both ids are fixed before the first deletion, so the link is not needed once its record is
    // gone. Each record is looked up again in its turn, and one no longer there is skipped.
    for (const int doomed : {id, OperationLinkId(link, "dummy_id")})
        if (const ::operation* live = FindHostOperation(doomed)) {
            ::operation record = *live;
            CallOperationManager(record, 4);
        }
}

void reload_mill_turn_pair(cam_operation& operation) { operation.DeleteNewWithCompanion(); }

}  // namespace probing::cam
