#include <torvane/chains.h>

#include <list>

namespace host {
namespace {

struct chain_state {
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

}  // namespace

const std::vector<std::string>& chain_calls() { return state().calls; }
const std::map<std::int32_t, operation_chain>& operation_chains() { return state().kept; }
void fail_next_add_curve_to_chain() { state().fail_add = true; }
void reset_chains() { state() = chain_state{}; }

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
        kept = {};
        if (info->chains != nullptr)
            kept.curve_ids = info->chains->curve_ids;
    } else if (code == 0 && info->action == 3 && info->values[0] == 1) {
        std::wstring name;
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
        s.fail_add = false;
        return 1;
    }
    if (*chain == nullptr)
        *chain = &s.made.emplace_back();
    (*chain)->curve_ids.push_back(entity->h.id);
    if (entries != nullptr)
        ++*entries;
    return 0;
}

void append_chain(CHAIN** chains, CHAIN* chain)
{
    host::state().calls.push_back("append_chain");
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
