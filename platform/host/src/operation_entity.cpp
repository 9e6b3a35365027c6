/*
 * Copies operation records between the operation list and their entity form, in both directions,
 * and returns false for an id not listed.
 */
#include <torvane/entities.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <cstring>

static_assert(sizeof(operation) == sizeof(ent::u), "an operation's own record holds the operation record");

bool Hvn::Tool::TpPartOpList::DatabaseRetrieve(long operation_id, ent* entity, bool, bool)
{
    const operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id);
    if (record == nullptr)
        return false;
    // Reached only for a listed operation, so on failure the caller's entity is untouched.
    std::memset(entity, 0, sizeof *entity);
    entity->h.type = host::entity_operation;
    entity->h.sub_type = record->type;
    entity->h.key = record->op_id;
    entity->h.id = record->op_id;
    std::memcpy(entity->u.bytes, record, sizeof *record);
    return true;
}

bool rewrite_ent_assoc(const ent* operation_entity, bool)
{
    // The first four bytes of the record name the operation to overwrite. The copy is direct, with
    // no change stamp added.
    operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(
        host::get_field<std::int32_t>(operation_entity->u.bytes, 0));
    if (record == nullptr)
        return false;
    std::memcpy(record, operation_entity->u.bytes, sizeof *record);
    return true;
}
