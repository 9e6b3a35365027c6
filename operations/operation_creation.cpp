/*
 * Creates the host records for probing operations and their mill-turn companions, and links the
 * two. create_host_operation stores a blank record of the wanted type and yields its id. The
 * cam_operation methods then find the live records by id, write the same link text into both and
 * store a copy of the probing record through CallOperationManager. Link and comment are written
 * into the live record first, so the copy taken afterwards includes them.
 */
#include "operations/operation_creation.h"

#include "app/application.h"
#include "cam/entity_ref.h"
#include "cam/operation_groups.h"
#include "operations/cam_operation.h"
#include "operations/operation_link.h"
#include "utility/debug_log.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <cstring>
#include <string>

namespace probing::cam {

namespace {


int create_host_operation(std::int16_t type)
{
    ::operation record;
    std::memset(&record, 0, sizeof record);
    record.type = type;
    char ok = 0;
    DB_LIST_ENT* entry = nullptr;
    // Fills in the host's defaults, so the clearing and the add-in's own values have to come after
    // it.
    operation_manager(&record, 11, &entry, &ok);
    std::memset(record.hookin_data, 0, sizeof record.hookin_data);
    std::memset(record.reserved_6694, 0, sizeof record.reserved_6694);
    std::memset(record.legacy_header, 0, sizeof record.legacy_header);
    std::memset(record.ancient_data, 0, sizeof record.ancient_data);
    // Clears everything from parameter_entry up to hookin_data in one go, which relies on
    // parameter_entry lying before hookin_data in the record.
    std::memset(record.parameter_entry, 0, offsetof(::operation, hookin_data) - offsetof(::operation, parameter_entry));
    host::set_text(record.addin_file, addin_file_name);
    host::set_text(record.name, addin_title);
    if (type == 16) {
        record.selected = 1;
        record.new_mark = 1;
        record.flag_1114 = 0;
        record.flag_2920 = 0;
        record.word_2152 = 4;
    }
    return CallOperationManager(record, 2) ? record.op_id : -1;
}

struct entry_names {
    const wchar_t* regenerate;
    const wchar_t* parameter;
    const wchar_t* geometry;
};

// The entries of operation kinds 2 to 5.
constexpr entry_names kind_entries[] = {
    {L"m_regen", L"m_param", L"m_geom"},
    {L"m_regen_surface", L"m_param_surface", L"m_geom_surface"},
    {L"m_regen_calibration", L"m_param_calibration", L"m_geom_calibration"},
    {L"m_regen_tool_setter", L"m_param_tool_setter", L"m_geom_tool_setter"},
};

}  // namespace

int CreateProbingHostOperation() { return create_host_operation(16); }

int CreateCompanionHostOperation() { return create_host_operation(19); }

bool cam_operation::CreateCycleProbingOperation(int command_kind)
{
    const ProbingApplication* app = probing_app();
    id = CreateProbingHostOperation();
    if (app && app->mill_turn && !app->preview) {
        // Created before either record is looked up, so neither pointer is held across the store.
        const int companion_id = CreateCompanionHostOperation();
        ::operation* probing = FindHostOperation(id);
        ::operation* companion = FindHostOperation(companion_id);
        if (probing && companion) {
            probing->has_companion = 1;
            // New with its probing operation until its first save: deleted unsaved, it gives
            // its id back.
            companion->new_mark = 1;
            // Both records get identical text: with probing id 12 and companion id 13, each names
            // 13 as dummy_id and 12 as probing_id.
            WriteOperationLinkJson(*probing, companion_id, id);
            WriteOperationLinkJson(*companion, companion_id, id);
            comment = L"Probing Operation " + std::to_wstring(id);
            host::set_text(probing->comment, comment);
        }
    }
    const ::operation* live = FindHostOperation(id);
    if (live == nullptr)
        return false;
    // Commands 0 to 3 become kinds 2 to 5; another value keeps the kind already set. Command 2
    // gives kind 4, whose entry at index 2 holds the calibration names.
    if (command_kind >= 0 && command_kind <= 3)
        operation_kind = 2 + command_kind;
    if (!is_probing_kind(operation_kind)) {
        utility::write_log(L"Operation::CreateCycleProbingOperation() - Unexpected operation type!\n");
        return false;
    }
    ::operation record = *live;
    const entry_names& entries = kind_entries[operation_kind - 2];
    host::set_text(record.regenerate_entry, entries.regenerate);
    host::set_text(record.parameter_entry, entries.parameter);
    host::set_text(record.geometry_entry, entries.geometry);
    if (!CallOperationManager(record, 2)) {
        utility::write_log(L"Operation::CreateCycleProbingOperation() - Failed to rewrite operation!\n");
        return false;
    }
    return id >= 0;
}

// Makes a companion for a probing operation that already exists and returns its id, or -1 outside
// mill-turn or when the store failed. The probing record is stored again in either case.
int cam_operation::CreateCycleProbingOperation(companion_of probing)
{
    int result = -1;
    const ProbingApplication* app = probing_app();
    if (app && app->mill_turn) {
        result = CreateCompanionHostOperation();
        for (const int linked : {probing.probing_id, result})
            if (::operation* record = FindHostOperation(linked))
                WriteOperationLinkJson(*record, result, probing.probing_id);
    }
    // Looked up after the link was written in place, so the stored copy contains the new link.
    if (const ::operation* live = FindHostOperation(probing.probing_id)) {
        ::operation record = *live;
        if (!CallOperationManager(record, 2))
            utility::write_log(L"Operation::CreateCycleProbingOperation() - Failed to rewrite operation!\n");
    }
    return result;
}

bool cam_operation::RenameLegacyAddinFile()
{
    const ::operation* live = FindHostOperation(id);
    if (live == nullptr) {
        utility::write_log(L"Operation::Load() - Operation is nullptr!\n");
        return false;
    }
    // A record with another add-in name counts as success and is not stored again.
    if (host::get_text(live->addin_file) != legacy_addin_file_name)
        return true;
    ::operation record = *live;
    host::set_text(record.addin_file, addin_file_name);
    return CallOperationManager(record, 2);
}

}  // namespace probing::cam
