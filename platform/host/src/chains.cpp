/*
 * Builds chains of curves from entities or scripted picks, keeps the curve ids and name that
 * chain_manager receives for an operation, and records the calls made. One static state owns the
 * chains that add_curve_to_chain and chain_it make; callers get raw pointers into it, good until
 * free_chain_mem or reset_chains. What is kept per operation holds ids instead of pointers, so it
 * outlives free_chain_mem but not reset_chains.
 */
#include <torvane/chains.h>
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/script.h>

#include <cmath>
#include <iterator>
#include <list>

namespace host {
namespace {

struct chain_state {
    // A list, because callers hold CHAIN pointers and adding a chain must not move the earlier
    // ones.
    std::list<CHAIN> made;
    std::vector<std::string> calls;
    std::map<std::int32_t, operation_chain> kept;
    bool fail_add = false;
};

chain_state& state()
{
    static chain_state instance;
    return instance;
}

void append_curve(CHAIN& chain, std::int32_t id, DB_LIST_ENT* eptr)
{
    // The previous curve's `next` takes this element's address, so `curves` must keep its elements
    // in place as it grows.
    CHAIN_ENT& added = chain.curves.emplace_back(CHAIN_ENT{id, eptr, nullptr});
    if (chain.curves.size() > 1)
        std::prev(chain.curves.end(), 2)->next = &added;
}

std::vector<std::int32_t> curve_ids(const CHAIN& chain)
{
    std::vector<std::int32_t> ids;
    for (const CHAIN_ENT& curve : chain.curves)
        ids.push_back(curve.id);
    return ids;
}

// The listed line or arc a scripted value names.
DB_LIST_ENT* scripted_curve(double value)
{
    // The negated comparison also turns away NaN, and the range is tested before the cast because
    // converting a double outside int's range is undefined. 12.5 fails the floor test; 12 goes on
    // to the lookup.
    if (!(value >= 1 && value <= 2147483647.0) || std::floor(value) != value)
        return nullptr;
    DB_LIST_ENT* entry = find_entity(static_cast<int>(value));
    return entry && (entry->e.h.type == entity_line || entry->e.h.type == entity_arc) ? entry : nullptr;
}

}  // namespace

const std::vector<std::string>& chain_calls() { return state().calls; }
const std::map<std::int32_t, operation_chain>& operation_chains() { return state().kept; }
void fail_next_add_curve_to_chain() { state().fail_add = true; }
void reset_chains() { state() = chain_state{}; }
void clear_chain_calls() { state().calls.clear(); }

}  // namespace host

void chain_manager(chain_manager_info* info, int code, bool* ok, int)
{
    host::chain_state& s = host::state();
    s.calls.push_back("chain_manager " + std::to_string(code) + "/" + std::to_string(info->action));
    *ok = true;
    if (code == 0 && info->action == 2) {
        info->chains = nullptr;
    } else if (code == 1 && info->action == 1) {
        host::operation_chain& kept = s.kept[info->operation_id];
        // Clears the name too, so the naming call (code 0, action 3) has to follow this one. Only
        // the first chain's curves are kept, and a null chain leaves an empty entry.
        kept = {};
        if (info->chains != nullptr)
            kept.curve_ids = host::curve_ids(*info->chains);
    } else if (code == 0 && info->action == 3 && info->values[0] == 1) {
        std::wstring name;
        // The length bound lets a name fill the whole array without a terminating zero.
        for (std::size_t i = 0; i < std::size(info->name) && info->name[i] != 0; ++i)
            name += static_cast<wchar_t>(info->name[i]);
        s.kept[info->operation_id].name = name;
    } else {
        *ok = false;
    }
}

int add_curve_to_chain(const ent* entity, int, bool, int, CHAIN** chain, int* entries, int)
{
    host::chain_state& s = host::state();
    s.calls.push_back("add_curve_to_chain");
    if (entity == nullptr || s.fail_add) {
        // The requested failure serves one call; a call with a null entity uses it up as well.
        s.fail_add = false;
        return 1;
    }
    // A chain is made only for a null pointer, so passing the same pointer again extends the same
    // chain.
    if (*chain == nullptr)
        *chain = &s.made.emplace_back();
    host::append_curve(**chain, entity->h.id, entity->h.eptr);
    if (entries != nullptr)
        ++*entries;
    return 0;
}

void append_chain(CHAIN** chains, CHAIN* chain)
{
    host::state().calls.push_back("append_chain");
    // Walking the address of each link makes the empty list and the tail one case.
    CHAIN** end = chains;
    while (*end != nullptr)
        end = &(*end)->next;
    *end = chain;
}

void free_chain_mem()
{
    host::state().calls.push_back("free_chain_mem");
    host::state().made.clear();
}

void unselect_chains(CHAIN*, int, bool) { host::state().calls.push_back("unselect_chains"); }

int chain_it(const wchar_t* prompt, CHAIN** chains, int* count)
{
    host::chain_state& s = host::state();
    s.calls.push_back("chain_it");
    *chains = nullptr;
    *count = 0;
    host::dialog_call call{"chain"};
    call.text = prompt ? prompt : L"";
    host::dialog_answer nothing{"chain"};
    nothing.accepted = false;
    const host::dialog_answer answer = host::ask(call, nothing);
    if (!answer.accepted)
        return 1;
    // All values are resolved before a chain is made, so one bad value returns 1 with `chains`
    // null, `count` 0 and nothing half built.
    std::vector<DB_LIST_ENT*> curves;
    for (const double value : answer.values) {
        DB_LIST_ENT* entry = host::scripted_curve(value);
        if (entry == nullptr)
            return 1;
        curves.push_back(entry);
    }
    CHAIN& chain = s.made.emplace_back();
    for (DB_LIST_ENT* entry : curves)
        host::append_curve(chain, entry->e.h.id, entry);
    *chains = &chain;
    *count = 1;
    return 0;
}

CHAIN_ENT* first_chain_curve(CHAIN* chain)
{
    host::state().calls.push_back("first_chain_curve");
    return chain == nullptr || chain->curves.empty() ? nullptr : &chain->curves.front();
}

CHAIN_ENT* next_chain_curve(CHAIN_ENT* curve)
{
    host::state().calls.push_back("next_chain_curve");
    return curve == nullptr ? nullptr : curve->next;
}

void ChainDIRECTION(CHAIN*, int direction)
{
    host::state().calls.push_back("ChainDIRECTION " + std::to_string(direction));
}
