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
// Chains made by add_curve_to_chain or chain_it live until free_chain_mem.
#pragma once

#include <torvane/records.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

// A curve of a chain.
struct CHAIN_ENT {
    std::int32_t id = 0;          // the curve's entity id
    DB_LIST_ENT* eptr = nullptr;  // its entry in the entity list; null for a record not listed
    CHAIN_ENT* next = nullptr;    // the next curve in chain order; null after the last
};

struct CHAIN {
    std::list<CHAIN_ENT> curves;  // in chain order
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

// Interactive chaining: the user chains curves in the graphics. The stand-in answers from the
// document's script (script.h), kind "chain", recorded with the prompt as the call's text:
//   `values` the entity ids of the curves in chain order, each a listed line or arc;
//   `accepted` false: the user chose nothing.
// An accepted answer gives 0 and, in *chains, one chain of those curves (no curves for an
// empty `values`) and 1 in *count. Without an answer, for a cancelled one and for one whose ids
// are not all listed lines and arcs it gives 1, *chains null and *count 0.
int chain_it(const wchar_t* prompt, CHAIN** chains, int* count);
// The chain's first curve; null for a null or empty chain.
CHAIN_ENT* first_chain_curve(CHAIN* chain);
// The curve after `curve` in chain order; null after the last or for null.
CHAIN_ENT* next_chain_curve(CHAIN_ENT* curve);
// Sets the chain's direction; the stand-in records the call ("ChainDIRECTION <direction>") and
// keeps the curves' order.
void ChainDIRECTION(CHAIN* chain, int direction);

namespace host {

// An operation's kept chain.
struct operation_chain {
    std::wstring name;
    std::vector<std::int32_t> curve_ids;
};
// Every chain call in order, by name ("chain_manager 0/2", "add_curve_to_chain", "chain_it",
// "first_chain_curve", "next_chain_curve", "ChainDIRECTION 0", "free_chain_mem", ...).
const std::vector<std::string>& chain_calls();
const std::map<std::int32_t, operation_chain>& operation_chains();
// The next add_curve_to_chain fails.
void fail_next_add_curve_to_chain();
// No chains, calls or switches.
void reset_chains();
// Forgets the calls only (a process that makes many, a fuzz target).
void clear_chain_calls();

}  // namespace host
