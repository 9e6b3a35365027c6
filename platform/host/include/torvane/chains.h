// The host's chains: ordered lists of curve entities kept with an operation.
//
// The stand-in's choices (the host fixes only the calls):
//   chain_manager code 0, action 2   starts editing the chains of info.operation_id: empties
//                                    info.chains;
//   chain_manager code 1, action 1   keeps the chains of info.chains as the operation's chains
//                                    (the curve ids of the first chain, its name empty);
//   chain_manager code 0, action 3   names chain info.values[0] (1: the first) of the
//                                    operation info.name; info.values[1] is not used.
//   Any other combination fails (ok false). Each call succeeds otherwise.
// Chains made by add_curve_to_chain live until free_chain_mem.
#pragma once

#include <torvane/records.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct CHAIN {
    std::vector<std::int32_t> curve_ids;  // in the order added
    CHAIN* next = nullptr;
};

struct chain_manager_info {
    std::int32_t operation_id = 0;
    std::int32_t action = 0;
    std::int32_t values[2] = {};
    char16_t name[40] = {};
    CHAIN* chains = nullptr;
};

void chain_manager(chain_manager_info* info, int code, bool* ok, int);
// Adds the curve to *chain (a new chain when *chain is null) and counts it in *entries;
// non-zero on failure (a null entity, or the test switch below).
int add_curve_to_chain(const ent* entity, int, bool, int, CHAIN** chain, int* entries, int);
// Appends the chain at the end of the list.
void append_chain(CHAIN** chains, CHAIN* chain);
// Releases every chain made since the last call.
void free_chain_mem();
void unselect_chains(CHAIN* chains, int, bool);

namespace host {

// An operation's kept chain.
struct operation_chain {
    std::wstring name;
    std::vector<std::int32_t> curve_ids;
};
// Every chain call in order, by name ("chain_manager 0/2", "add_curve_to_chain", ...).
const std::vector<std::string>& chain_calls();
const std::map<std::int32_t, operation_chain>& operation_chains();
// The next add_curve_to_chain fails.
void fail_next_add_curve_to_chain();
// No chains, calls or switches.
void reset_chains();

}  // namespace host
