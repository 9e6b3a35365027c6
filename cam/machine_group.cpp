/*
 * Finds the current machine group and reads its product number from the host's entity list in one
 * forward pass.
 */
#include "cam/machine_group.h"

#include <torvane/entities.h>

namespace probing::cam {

using Hvn::OpMgr::OpGroupsAPI;

const Hvn::OpMgr::OpGroup* current_machine_group()
{
    // The active group may be nested deeper, so its root is returned.
    if (const Hvn::OpMgr::OpGroup* active = OpGroupsAPI::GetActiveGroupPtr(false))
        return OpGroupsAPI::GetRootGroupPtr(active->id);
    const auto machines = OpGroupsAPI::GetMachineGroupPtrs(true);
    return machines.empty() ? nullptr : machines.front();
}

std::uint16_t CurrentMachineProductKind()
{
    constexpr std::uint16_t none = 65535;
    const Hvn::OpMgr::OpGroup* machine = OpGroupsAPI::IsEmpty() ? nullptr : current_machine_group();
    if (!machine)
        return none;
    std::uint16_t product = none;
    // Order matters: type 24 with product 3, machine 1, type 24 with product 7, machine 2 gives 7
    // for machine 2.
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next) {
        const ent& record = entry->e;
        if (record.h.association == 24)
            product = record.u.control.product;
        else if (record.h.association == 22 && record.u.machine.machine_number == machine->machine_number)
            return product;
    }
    return product;
}

}  // namespace probing::cam
