#include "cam/host_document_fixture.h"

#include "cam/entity_ref.h"
#include "cam/entity_storage.h"

#include <torvane/entities.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace entity_ref_test {

using probing::cam::CamEntityRef;
using probing::cam::replayed_entities;
using EntityRef = HostDocument;

void expect_ref(const CamEntityRef& ref, int id, int tag, int kind)
{
    EXPECT_EQ(ref.cam_id, id);
    EXPECT_EQ(ref.cam_tag, tag);
    EXPECT_EQ(ref.kind, kind);
    EXPECT_EQ(ref.u, 0.0);
    EXPECT_EQ(ref.v, 0.0);
}

TEST_F(EntityRef, DefaultIsInvalid) { expect_ref(CamEntityRef(), -1, -1, -1); }

TEST_F(EntityRef, WholeEntitiesTakeTheKindOfTheirType)
{
    struct Case {
        std::int32_t type;
        int kind;
    };
    const Case cases[] = {{host::entity_point, 0}, {host::entity_line, 1}, {host::entity_arc, 2},
                          {host::entity_surface, 4}, {host::entity_solid, -1}, {host::entity_associated, -1}, {8, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int id = add(blank(c.type));
        const CamEntityRef ref(id, -1);
        if (c.kind < 0)
            expect_ref(ref, -1, -1, -1);
        else
            expect_ref(ref, id, -1, c.kind);
    }
}

TEST_F(EntityRef, MissingOrDeletedEntitiesGiveAnInvalidReference)
{
    const int id = add_point({1, 2, 3});
    expect_ref(CamEntityRef(id + 1, -1), -1, -1, -1);
    expect_ref(CamEntityRef(-5, -1), -1, -1, -1);
    DeleteEntity(host::find_entity(id), true, false, true, false, true);
    expect_ref(CamEntityRef(id, -1), -1, -1, -1);
}

// A test copy's replay reads its geometry's references to entities its host does not hold as
// stored, their kind unknown; a held entity keeps its kind, and the scope's end ends it.
TEST_F(EntityRef, AReplayKeepsTheStoredIdsOfEntitiesItsHostDoesNotHold)
{
    const int id = add_point({1, 2, 3});
    {
        const replayed_entities replay;
        expect_ref(CamEntityRef(id + 1, -1), id + 1, -1, -1);
        expect_ref(CamEntityRef(id + 1, 4), id + 1, 4, -1);
        expect_ref(CamEntityRef(id, -1), id, -1, 0);
        expect_ref(CamEntityRef(-5, -1), -1, -1, -1);
    }
    expect_ref(CamEntityRef(id + 1, -1), -1, -1, -1);
}

TEST_F(EntityRef, SolidFacesTakeTheKindOfTheirOneConvertedEntity)
{
    const int solid = add_solid({flat(), pipe()});
    const std::size_t listed = host::entity_count();
    expect_ref(CamEntityRef(solid, 2), solid, 2, 3);
    expect_ref(CamEntityRef(solid, 7), -1, -1, -1);
    EXPECT_EQ(host::entity_count(), listed) << "temporary face entities are deleted";

    const int surface = add_surface(flat());
    expect_ref(CamEntityRef(surface, -1), surface, -1, 4);

    host::split_solid_faces(true);
    expect_ref(CamEntityRef(solid, 1), -1, -1, -1);
    EXPECT_EQ(host::entity_count(), listed + 1) << "both temporary entities are deleted";
}

TEST_F(EntityRef, SolidEdgesTakeTheKindOfTheirLineOrArc)
{
    ent record = blank(host::entity_solid);
    record.u.solid.body_tag = 700;
    record.u.solid.face_count = 1;
    record.u.solid.faces[0] = {701, 0, flat()};
    record.u.solid.edge_count = 2;
    record.u.solid.edges[0].tag = 702;
    record.u.solid.edges[0].type = host::entity_line;
    record.u.solid.edges[0].curve.ln = {{0, 0, 0}, {10, 0, 0}};
    record.u.solid.edges[1].tag = 703;
    record.u.solid.edges[1].type = host::entity_arc;
    record.u.solid.edges[1].curve.arc.radius = 3;
    record.u.solid.edges[1].curve.arc.view = 1;
    const int solid = add(record);
    const std::size_t listed = host::entity_count();
    expect_ref(CamEntityRef(solid, 1), solid, 1, 3);
    expect_ref(CamEntityRef(solid, 2), solid, 2, 1);
    expect_ref(CamEntityRef(solid, 3), solid, 3, 2);
    expect_ref(CamEntityRef(solid, 4), -1, -1, -1);
    EXPECT_EQ(host::entity_count(), listed) << "temporary edge entities are deleted";
}

// Every id from 1 to one past `last` is found as the host lists it (null when it is not).
void expect_found_as_listed(int last)
{
    for (int id = 1; id <= last + 1; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(probing::cam::FindEntityEntry(id), host::find_entity(id));
    }
}

using probing::cam::EntityLookupKeeper;
using probing::cam::EntityLookupScope;
using probing::cam::LookupCall;

// The calls of a post: each step in a scope of its own, the posting context's keeper alive
// from the first to the last.
class PostCalls {
public:
    template <class Step>
    void call(LookupCall kind, Step&& step)
    {
        const EntityLookupScope scope(kind);
        step();
    }

    std::optional<EntityLookupKeeper> keeper{std::in_place};
};

// What the add-in stores and deletes through its own calls is taken into the index, whether
// the steps run in one call or in the calls of one post, which keep the index between them.
TEST_F(EntityRef, TheLookupIndexFollowsTheAddinsStoresAndDeletions)
{
    using probing::cam::FindEntityEntry;
    struct Case {
        const char* name;
        LookupCall kind;
        bool one_call;
    };
    for (const Case& c : {Case{"one command", LookupCall::command, true}, Case{"one post call", LookupCall::post, true},
                          Case{"the calls of a post", LookupCall::post, false}}) {
        SCOPED_TRACE(c.name);
        host::reset_document();
        PostCalls post;
        std::optional<EntityLookupScope> whole;
        if (c.one_call)
            whole.emplace(c.kind);
        const auto step = [&](auto&& body) { post.call(c.kind, body); };
        const int first = add_point({1, 0, 0});
        const int middle = add_point({2, 0, 0});
        const int last = add_point({3, 0, 0});
        int stored = 0, after = 0;
        step([&] { expect_found_as_listed(last); });
        step([&] {
            stored = store_point({4, 0, 0})->e.h.id;  // after the index was made
            EXPECT_EQ(FindEntityEntry(stored), host::find_entity(stored));
            ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(middle), true, false, true, false, true));
            EXPECT_EQ(FindEntityEntry(middle), nullptr);
        });
        step([&] { expect_found_as_listed(stored); });
        step([&] {  // the last indexed entry goes, then more are stored
            ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(stored), true, false, true, false, true));
            after = store_point({5, 0, 0})->e.h.id;
            EXPECT_EQ(FindEntityEntry(after), host::find_entity(after));
            EXPECT_EQ(FindEntityEntry(stored), nullptr);
        });
        step([&] { expect_found_as_listed(after); });
        // An operation's associated records go with the operation's tp_del_all.
        int owned = 0, kept = 0, owned_last = 0;
        step([&] {
            owned = store_associated(9, 1)->e.h.id;
            kept = store_associated(10, 2)->e.h.id;
            owned_last = store_associated(9, 3)->e.h.id;
            expect_found_as_listed(owned_last);
            EXPECT_EQ(probing::cam::DeleteOperationRecords(9), 2);
        });
        step([&] {
            EXPECT_EQ(FindEntityEntry(owned), nullptr);
            EXPECT_EQ(FindEntityEntry(owned_last), nullptr);
            EXPECT_EQ(FindEntityEntry(kept), host::find_entity(kept));
        });
        step([&] {  // every entry goes, the first after the last
            for (const int id : {kept, after, last, first})
                ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(id), true, false, true, false, true));
            EXPECT_EQ(FindEntityEntry(first), nullptr);
            store_point({6, 0, 0});
        });
        step([&] { expect_found_as_listed(owned_last + 1); });
    }
}

// The host's own changes between two calls are seen by the second, and no look-up hands out
// an entry that left the list (the suite also runs under AddressSanitizer), whenever the
// second call is not a call of the post that left its index: a command after a command, a
// command after a post that never ended, a post's call after its context went, after a
// command came between, and the start of a new post.
TEST_F(EntityRef, TheHostsOwnChangesBetweenCallsAreSeen)
{
    struct Change {
        const char* name;
        void (*change)();
    };
    const Change changes[] = {
        {"an entry deleted", [] { DeleteEntity(host::find_entity(3), false, false, false, false, false); }},
        {"the last entry deleted", [] { DeleteEntity(host::find_entity(7), false, false, false, false, false); }},
        {"the first entry deleted", [] { DeleteEntity(host::find_entity(1), false, false, false, false, false); }},
        {"an operation's records removed", [] { tp_del_all(4, false, false); }},
        {"entries stored", [] {
             store_point({9, 9, 9});
             store_associated(4, 9);
         }},
        {"an entry deleted and one stored", [] {
             DeleteEntity(host::find_entity(2), false, false, false, false, false);
             store_point({9, 9, 9});
         }},
        {"a deleted id listed again", [] {
             DeleteEntity(host::find_entity(2), false, false, false, false, false);
             store_point({9, 9, 9});  // takes the place the deleted entry left
             ent again = blank(host::entity_line);
             again.h.id = 2;
             host::insert_entity(again);
         }},
        {"ids out of order, then the list put in id order", [] {
             DeleteEntity(host::find_entity(5), false, false, false, false, false);
             ent inserted = blank(host::entity_arc);
             inserted.h.id = 5;
             host::insert_entity(inserted);
             host::order_entities_by_id();
         }},
        {"the document emptied and the same ids listed anew", [] {
             host::reset_geometry();
             for (int i = 0; i < 8; ++i)
                 store_point({static_cast<double>(i), 1, 1});
         }},
    };
    struct Calls {
        const char* name;
        LookupCall first;
        void (*between)(PostCalls&);
        LookupCall second;
    };
    const Calls sequences[] = {
        {"a command after a command", LookupCall::command, [](PostCalls&) {}, LookupCall::command},
        {"a command after a post that never ended", LookupCall::post, [](PostCalls&) {}, LookupCall::command},
        {"a post's call after its context went", LookupCall::post, [](PostCalls& post) { post.keeper.reset(); },
         LookupCall::post},
        {"a post's call after a command", LookupCall::post,
         [](PostCalls& post) { post.call(LookupCall::command, [] { probing::cam::FindEntityEntry(1); }); },
         LookupCall::post},
        {"a new post's start", LookupCall::post, [](PostCalls&) {}, LookupCall::post_start},
    };
    for (const Calls& calls : sequences)
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(calls.name) + ", " + c.name);
            host::reset_document();
            for (int i = 0; i < 3; ++i)
                add_point({static_cast<double>(i), 0, 0});
            store_associated(4, 1);  // 4
            store_associated(6, 2);  // 5
            store_associated(4, 3);  // 6
            add_point({5, 0, 0});    // 7
            PostCalls post;
            post.call(calls.first, [] { expect_found_as_listed(7); });
            c.change();
            calls.between(post);
            post.call(calls.second, [] {
                expect_found_as_listed(9);
                // The call deletes an entry of its own and looks up again.
                DB_LIST_ENT* head = Hvn::Globals::Database::DbStart();
                ASSERT_NE(head, nullptr);
                const int id = head->e.h.id;
                ASSERT_TRUE(probing::cam::DeleteEntityEntry(probing::cam::FindEntityEntry(id), false, false, false,
                                                            false, false));
                EXPECT_EQ(probing::cam::FindEntityEntry(id), host::find_entity(id));
                expect_found_as_listed(9);
            });
        }
}

// The index a post's call leaves serves the post's next call and nothing else: an entry whose
// id the host changed in place (which it never does while it posts) is still found by its old
// id only where the index was kept.
TEST_F(EntityRef, OnlyThePostsNextCallStartsFromTheIndexItsCallLeft)
{
    struct Case {
        const char* name;
        bool context;  // a posting context lives at the first call
        void (*between)(PostCalls&);
        LookupCall next;
        bool kept;
    };
    const auto nothing = [](PostCalls&) {};
    const Case cases[] = {
        {"the post's next call", true, nothing, LookupCall::post, true},
        {"the post's next call after look-ups outside any call", true,
         [](PostCalls&) { probing::cam::FindEntityEntry(2); }, LookupCall::post, true},
        {"a command", true, nothing, LookupCall::command, false},
        {"a new post's start", true, nothing, LookupCall::post_start, false},
        {"a post's call after a command", true, [](PostCalls& post) { post.call(LookupCall::command, [] {}); },
         LookupCall::post, false},
        {"a post's call after its context went", true, [](PostCalls& post) { post.keeper.reset(); },
         LookupCall::post, false},
        {"a post's call of a new context", true, [](PostCalls& post) { post.keeper.emplace(); }, LookupCall::post,
         false},
        {"post calls without a context", false, nothing, LookupCall::post, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::reset_document();
        add_point({1, 0, 0});
        DB_LIST_ENT* renamed = host::find_entity(add_point({2, 0, 0}));
        add_point({3, 0, 0});
        PostCalls post;
        if (!c.context)
            post.keeper.reset();
        post.call(LookupCall::post, [] { probing::cam::FindEntityEntry(3); });
        renamed->e.h.id = 20;
        c.between(post);
        post.call(c.next, [&] {
            EXPECT_EQ(probing::cam::FindEntityEntry(2), c.kept ? renamed : nullptr);
            EXPECT_EQ(probing::cam::FindEntityEntry(20), c.kept ? nullptr : renamed);
        });
        renamed->e.h.id = 2;
    }
}

}  // namespace entity_ref_test
