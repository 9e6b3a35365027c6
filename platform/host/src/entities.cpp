/*
 * Stores the document's entities as a linked list in storage order, with indexes by id, by entry
 * address and by owning operation. Storing and inserting both end in append, which links the node
 * and fills the indexes; deleting first takes an associated record out of its owner's index and
 * then calls unlink for the rest. Callers hold raw entry pointers and follow `next`, so nodes must
 * stay where they are and a change of order must rebuild the links.
 */
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>

#include "geometry_reset.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <new>
#include <unordered_map>
#include <vector>


namespace host {
namespace {

// The list's nodes (some 12 KB each) sit side by side in blocks on transparent huge pages,
// so that reading many records misses the address translation cache once per 2 MB rather
// than once per record. A node that goes leaves its slot for the next one; the blocks stay
// for the process. Under AddressSanitizer the nodes come from the heap, where a stale entry
// is caught.
#ifdef TORVANE_ADDRESS_SANITIZER
using node_list = std::list<DB_LIST_ENT>;
#else
// Carries no state: all instances for one T share one pool, so any two compare equal and a whole
// list can be move-assigned, as reset_geometry does.
template <class T>
class record_allocator {
public:
    using value_type = T;
    record_allocator() = default;
    template <class U>
    record_allocator(const record_allocator<U>&)
    {
    }
    // Only single nodes come from the pool; deallocate must split on the same count, or memory
    // would go back to the wrong source.
    T* allocate(std::size_t count) { return count == 1 ? static_cast<T*>(slots().take()) : plain().allocate(count); }
    void deallocate(T* node, std::size_t count)
    {
        if (count == 1)
            slots().give(node);
        else
            plain().deallocate(node, count);
    }
    template <class U>
    bool operator==(const record_allocator<U>&) const
    {
        return true;
    }

private:
    class slot_pool {
    public:
        void* take()
        {
            if (free_.empty())
                add_block();
            void* slot = free_.back();
            free_.pop_back();
            return slot;
        }
        void give(void* slot) { free_.push_back(slot); }

    private:
        static constexpr std::size_t huge_page = std::size_t{2} << 20;
        static constexpr std::size_t block_size = 16 * huge_page;
        // Rounds up to a multiple of 64 so that slots start on 64-byte boundaries: a 100-byte T
        // gives (100 + 63) / 64 = 1 + 1 = 2 units, 128 bytes.
        static constexpr std::size_t slot_size = (sizeof(T) + 63) / 64 * 64;

        void add_block()
        {
            // Maps 34 MB for a 32 MB block: rounding the start up to a 2 MB boundary skips less
            // than 2 MB, so the aligned block always fits. A start of 0x10001000 becomes
            // 0x10200000.
            void* mapped = mmap(nullptr, block_size + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped == MAP_FAILED)
                throw std::bad_alloc();
            const auto aligned = (reinterpret_cast<std::uintptr_t>(mapped) + huge_page - 1) & ~(huge_page - 1);
            char* block = reinterpret_cast<char*>(aligned);
            // The result is ignored because this is only advice; the block works on ordinary pages
            // too.
            madvise(block, block_size, MADV_HUGEPAGE);
            for (std::size_t at = block_size / slot_size; at-- > 0;)  // taken in address order
                free_.push_back(block + at * slot_size);
        }

        std::vector<void*> free_;
    };

    static slot_pool& slots()
    {
        static slot_pool& instance = *new slot_pool;  // never destroyed: the list gives slots back at exit
        return instance;
    }
    static std::allocator<T> plain() { return {}; }
};

using node_list = std::list<DB_LIST_ENT, record_allocator<DB_LIST_ENT>>;
#endif
using owned_list = std::list<DB_LIST_ENT*>;

// Where a listed entry sits: its node, and for an associated record its place in its owner's
// list, so that deleting one is constant time.
struct listed_entry {
    node_list::iterator node;
    // Meaningful only while `owner` is not 0.
    owned_list::iterator owned;
    int owner = 0;  // 0: not an associated record
};

struct entity_store {
    node_list nodes;                                      // storage order
    std::unordered_map<int, DB_LIST_ENT*> by_id;
    std::unordered_map<const DB_LIST_ENT*, listed_entry> by_entry;
    std::map<int, owned_list> by_owner;                   // associated records by operation id
    int next_id = 1;
    bool refuse_store_ent = false;
    int refuse_assoc_countdown = 0;  // 0: off; 1: the next store_ent_assoc fails
    bool rotate_tp = false;
};

entity_store& store()
{
    static entity_store instance;
    return instance;
}

bool is_associated(const ent& record) { return record.h.association != 0 && record.h.owner > 0; }

DB_LIST_ENT* append(const ent& record)
{
    entity_store& s = store();
    DB_LIST_ENT* previous = s.nodes.empty() ? nullptr : &s.nodes.back();
    DB_LIST_ENT& node = s.nodes.emplace_back();
    node.e = record;
    // The copied record still carries the caller's entry pointer, so it is pointed at its own node
    // here.
    node.e.h.eptr = &node;
    node.next = nullptr;
    if (previous != nullptr)
        previous->next = &node;
    // The id must be new, since emplace would keep the older entry: insert_entity checks for it
    // and store_new counts upwards.
    s.by_id.emplace(node.e.h.id, &node);
    listed_entry& listed = s.by_entry[&node];
    listed.node = std::prev(s.nodes.end());
    if (is_associated(node.e)) {
        owned_list& owned = s.by_owner[node.e.h.owner];
        listed.owned = owned.insert(owned.end(), &node);
        listed.owner = node.e.h.owner;
    }
    return &node;
}

// Takes a listed node out of the list and the id indexes (not out of its owner's index).
void unlink(node_list::iterator node)
{
    entity_store& s = store();
    // The neighbour is relinked and the id read while the node still exists; erasing it from the
    // list comes last.
    if (node != s.nodes.begin())
        std::prev(node)->next = node->next;
    s.by_id.erase(node->e.h.id);
    s.by_entry.erase(&*node);
    s.nodes.erase(node);
}

// Gives the record the next id and appends it; the caller's record learns its id and entry.
DB_LIST_ENT* store_new(ent* record)
{
    record->h.id = store().next_id++;
    record->h.key = record->h.id;
    DB_LIST_ENT* entry = append(*record);
    record->h.eptr = entry;
    return entry;
}

}  // namespace

DB_LIST_ENT* insert_entity(const ent& record)
{
    // A given id is kept, or refused with null when taken, and the counter moves past it: id 40
    // with the next id at 5 makes the next 41. An id of 0 or below gets a fresh one.
    if (record.h.id > 0) {
        if (find_entity(record.h.id) != nullptr)
            return nullptr;
        store().next_id = std::max(store().next_id, record.h.id + 1);
        return append(record);
    }
    ent copy = record;
    return store_new(&copy);
}

DB_LIST_ENT* find_entity(int id)
{
    const auto found = store().by_id.find(id);
    return found == store().by_id.end() ? nullptr : found->second;
}

std::size_t entity_count() { return store().nodes.size(); }

void order_entities_by_id()
{
    entity_store& s = store();
    // Sorting a std::list relinks nodes without moving them, so entry pointers and the id index
    // stay good. The `next` links and the owner lists follow storage order and are rebuilt below.
    s.nodes.sort([](const DB_LIST_ENT& a, const DB_LIST_ENT& b) { return a.e.h.id < b.e.h.id; });
    s.by_owner.clear();
    DB_LIST_ENT* previous = nullptr;
    for (auto node = s.nodes.begin(); node != s.nodes.end(); ++node) {
        if (previous != nullptr)
            previous->next = &*node;
        node->next = nullptr;
        listed_entry& listed = s.by_entry.at(&*node);
        listed.node = node;
        // Clearing by_owner ended the old `owned` iterators, so the owner is reset until a new
        // place is set.
        listed.owner = 0;
        if (is_associated(node->e)) {
            owned_list& owned = s.by_owner[node->e.h.owner];
            listed.owned = owned.insert(owned.end(), &*node);
            listed.owner = node->e.h.owner;
        }
        previous = &*node;
    }
}

void refuse_next_store_ent() { store().refuse_store_ent = true; }
// With 3, two calls succeed and the third fails; 0 or less switches it off.
void refuse_store_ent_assoc(int nth) { store().refuse_assoc_countdown = std::max(nth, 0); }
void rotate_tp_entities(bool on) { store().rotate_tp = on; }

void reset_geometry()
{
    // Frees every entry and starts ids at 1 again, so entry pointers taken earlier are dead.
    store() = entity_store{};
    reset_views();
    reset_levels();
    planes_control::set_standard_planes();
    reset_surface_switches();
    reset_main_attributes();
}

}  // namespace host

DB_LIST_ENT* Hvn::Globals::Database::DbStart()
{
    auto& nodes = host::store().nodes;
    return nodes.empty() ? nullptr : &nodes.front();
}

void store_ent(ent* entity, std::int16_t sub_type, unsigned char color, std::int32_t level, attributes attrib,
               bool* ok, bool)
{
    host::entity_store& s = host::store();
    // The refusal serves one call and leaves the caller's record untouched.
    if (s.refuse_store_ent) {
        s.refuse_store_ent = false;
        *ok = false;
        return;
    }
    entity->h.sub_type = sub_type;
    entity->h.color = color;
    entity->h.level = level;
    entity->h.attrib = attrib;
    host::store_new(entity);
    *ok = true;
}

void store_ent_assoc(ent* entity, DB_LIST_ENT** entry, std::int32_t association, bool* ok)
{
    host::entity_store& s = host::store();
    // The first test keeps an idle 0 from being counted down; reaching 0 fails this call and
    // leaves the refusal off.
    if (s.refuse_assoc_countdown > 0 && --s.refuse_assoc_countdown == 0) {
        *ok = false;
        return;
    }
    // Only the association is set here. The owner must already be in the record, or the entry is
    // listed without being found by operation id.
    entity->h.association = association;
    DB_LIST_ENT* stored = host::store_new(entity);
    if (entry != nullptr)
        *entry = stored;
    *ok = true;
}

bool get_ent_from_eptr(const DB_LIST_ENT* entry, ent* entity)
{
    if (entry == nullptr)
        return false;
    *entity = entry->e;
    return true;
}

bool DeleteEntity(DB_LIST_ENT* entry, bool, bool, bool, bool, bool)
{
    host::entity_store& s = host::store();
    // The pointer is looked up, not read, so null or an entry outside the list just returns false.
    const auto listed = s.by_entry.find(entry);
    if (listed == s.by_entry.end())
        return false;
    const auto node = listed->second.node;
    // Done before unlink, which erases the `listed` element that these lines read.
    if (listed->second.owner != 0) {
        const auto owner = s.by_owner.find(listed->second.owner);
        owner->second.erase(listed->second.owned);
        if (owner->second.empty())
            s.by_owner.erase(owner);
    }
    host::unlink(node);
    return true;
}

std::vector<ent_tp> GetAllTpEntities(long operation_id, ent*, bool)
{
    std::vector<ent_tp> result;
    const host::entity_store& s = host::store();
    const auto owned = s.by_owner.find(static_cast<int>(operation_id));
    if (owned == s.by_owner.end())
        return result;
    result.reserve(owned->second.size());
    for (const DB_LIST_ENT* entry : owned->second) {
        ent_tp& tp = result.emplace_back();
        // Copies the leading bytes of the record, so the results are copies in storage order and
        // changing them leaves the list as it is.
        std::memcpy(&tp, &entry->e, sizeof tp);
    }
    // Moves the last record to the front: 1, 2, 3 comes back as 3, 1, 2.
    if (s.rotate_tp && result.size() > 1)
        std::rotate(result.begin(), result.end() - 1, result.end());
    return result;
}

int tp_del_all(long operation_id, bool, bool)
{
    host::entity_store& s = host::store();
    const auto owned = s.by_owner.find(static_cast<int>(operation_id));
    if (owned == s.by_owner.end())
        return 0;
    // The owner's list is moved out and its index entry dropped first, since unlink leaves
    // by_owner alone; the loop then walks a list nothing else changes.
    const host::owned_list entries = std::move(owned->second);
    s.by_owner.erase(owned);
    for (DB_LIST_ENT* entry : entries)
        host::unlink(s.by_entry.at(entry).node);
    return static_cast<int>(entries.size());
}
