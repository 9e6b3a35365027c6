// torvane-host document DOC.json: loads a document and prints what it holds.
#include "command.h"
#include "document_loader.h"
#include "document_tools.h"
#include "utf8_out.h"

#include <torvane/document.h>
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/planes.h>
#include <torvane/record_fields.h>

#include <iostream>
#include <map>

namespace {


// The name printed for a machine group's type. A number outside the three known ones is still
// shown, so 9 would print as "type 9" and the listing goes on.
std::string machine_type_name(int type)
{
    switch (type) {
    case host::machine_mill: return "mill";
    case host::machine_lathe: return "mill-turn";
    case host::machine_router: return "router";
    default: return "type " + std::to_string(type);
    }
}

// Names an entity type for the summary, with the same numbered fallback as machine_type_name, so
// that entities of an unlisted type still appear under their count.
std::string entity_type_name(int type)
{
    switch (type) {
    case host::entity_point: return "point";
    case host::entity_line: return "line";
    case host::entity_arc: return "arc";
    case host::entity_surface: return "surface";
    case host::entity_solid: return "solid";
    case host::entity_associated: return "associated";
    default: return "type " + std::to_string(type);
    }
}

// Prints machine groups first, with their type and machine number, then the full group list with
// its nesting, then the active group's id.
void print_groups()
{
    const auto machines = Hvn::OpMgr::OpGroupsAPI::GetMachineGroupPtrs(false);
    std::cout << "machine groups: " << machines.size() << '\n';
    for (const Hvn::OpMgr::OpGroup* machine : machines)
        std::cout << "  " << machine->id << ' ' << quoted(host::get_text(machine->name)) << ": "
                  << machine_type_name(machine->machine_type) << ", machine " << machine->machine_number << '\n';
    const auto groups = host::all_groups();
    std::cout << "groups: " << groups.size() << '\n';
    for (const Hvn::OpMgr::OpGroup* group : groups) {
        std::cout << "  " << group->id << ' ' << quoted(host::get_text(group->name));
        // Marks the entries of the full list that are themselves machine groups.
        if (group->machine_group == 1)
            std::cout << " (machine group)";
        // A parent_id of 0 means the group has no parent to print.
        if (group->parent_id != 0)
            std::cout << " in " << group->parent_id;
        std::cout << '\n';
    }
    std::cout << "active group: " << host::active_group_id() << '\n';
}

void print_operations()
{
    // The list is the host's global one, filled by load_host_document, so it must be loaded before
    // this runs.
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    std::cout << "operations: " << list.GetSize() << '\n';
    for (int i = 0; i < list.GetSize(); ++i)
        std::cout << "  " << list[i].op_id << " type " << list[i].type << " in group " << list[i].group_id << ' '
                  << quoted(host::get_text(list[i].comment)) << '\n';
}

void print_entities()
{
    // Keyed by type number, so the lines come out in ascending type order whatever the order of
    // the entities in the database.
    std::map<int, int> counts;
    // Walks the linked list from its start to the null next; an empty database gives no pass at
    // all. A type seen for the first time starts from zero.
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next)
        ++counts[entry->e.h.type];
    // The total is the host's own count, not the sum of the tallies below it.
    std::cout << "entities: " << host::entity_count() << '\n';
    for (const auto& [type, count] : counts)
        std::cout << "  " << entity_type_name(type) << ": " << count << '\n';
}

// Prints each plane with its id, name and view number, then each level with its visibility.
void print_planes_and_levels()
{
    const auto& planes = host::planes_control::planes();
    std::cout << "planes: " << planes.size() << '\n';
    for (const Plane& plane : planes)
        std::cout << "  " << plane.GetLongID() << ' ' << quoted(plane.GetName()) << " view " << plane.GetViewNo()
                  << '\n';
    const auto& levels = host::levels();
    std::cout << "levels: " << levels.size() << '\n';
    for (const host::level& level : levels)
        std::cout << "  " << level.number << ' ' << quoted(level.name) << (level.visible ? " visible" : " hidden")
                  << '\n';
}

}  // namespace

int document_command(loaded_addin&, const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        throw usage_error{"usage: torvane-host document DOC.json"};
    // Loading comes before any printing: the print functions take no document and read the host's
    // global state, and a document that fails to load leaves standard output empty.
    load_host_document(arguments[0]);
    print_groups();
    print_operations();
    print_entities();
    print_planes_and_levels();
    print_tools_and_holders();
    return exit_success;
}

void load_host_document(const std::string& file)
{
    require_utf8_path(file);
    try {
        host::load_document(file);
    } catch (const host::document_error& error) {
        // The loader's own exception becomes the commands' failure type, which carries the message
        // and the exit code 1.
        throw command_failure{error.what()};
    }
}
