#include "cam/host_document_fixture.h"

#include "cam/entity_ref.h"
#include "cam/entity_storage.h"

#include <torvane/entities.h>

#include <gtest/gtest.h>

namespace entity_ref_test {

using probing::cam::CamEntityRef;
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

// The index is kept between look-ups; what the add-in stores and deletes through its own calls
// is taken into it.
TEST_F(EntityRef, TheLookupIndexFollowsTheAddinsStoresAndDeletions)
{
    using probing::cam::FindEntityEntry;
    const int first = add_point({1, 0, 0});
    const int middle = add_point({2, 0, 0});
    const int last = add_point({3, 0, 0});
    expect_found_as_listed(last);

    const int stored = store_point({4, 0, 0})->e.h.id;  // after the index was made
    EXPECT_EQ(FindEntityEntry(stored), host::find_entity(stored));

    ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(middle), true, false, true, false, true));
    EXPECT_EQ(FindEntityEntry(middle), nullptr);
    expect_found_as_listed(stored);

    // The last indexed entry goes, then more are stored.
    ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(stored), true, false, true, false, true));
    const int after = store_point({5, 0, 0})->e.h.id;
    EXPECT_EQ(FindEntityEntry(after), host::find_entity(after));
    EXPECT_EQ(FindEntityEntry(stored), nullptr);
    expect_found_as_listed(after);

    // An operation's associated records go with the operation's tp_del_all.
    const int owned = store_associated(9, 1)->e.h.id;
    const int kept = store_associated(10, 2)->e.h.id;
    const int owned_last = store_associated(9, 3)->e.h.id;
    expect_found_as_listed(owned_last);
    EXPECT_EQ(probing::cam::DeleteOperationRecords(9), 2);
    EXPECT_EQ(FindEntityEntry(owned), nullptr);
    EXPECT_EQ(FindEntityEntry(owned_last), nullptr);
    EXPECT_EQ(FindEntityEntry(kept), host::find_entity(kept));
    const int newest = store_point({6, 0, 0})->e.h.id;
    expect_found_as_listed(newest);
    EXPECT_EQ(FindEntityEntry(first), host::find_entity(first));
}

// Whatever the host changes on its own between two look-ups is seen by the next one, and no
// look-up hands out an entry that left the list (the suite also runs under AddressSanitizer).
TEST_F(EntityRef, TheHostsOwnChangesBetweenLookupsAreSeen)
{
    struct Case {
        const char* name;
        void (*change)();
    };
    const Case cases[] = {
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
             ent again = blank(host::entity_line);
             again.h.id = 2;
             host::insert_entity(again);
         }},
        {"ids out of order, then the list put in id order", [] {
             DeleteEntity(host::find_entity(5), false, false, false, false, false);
             ent inserted = blank(host::entity_arc);
             inserted.h.id = 5;
             host::insert_entity(inserted);
             EXPECT_EQ(probing::cam::FindEntityEntry(5), host::find_entity(5));
             host::order_entities_by_id();
         }},
        {"the document emptied and the same ids listed anew", [] {
             host::reset_geometry();
             for (int i = 0; i < 8; ++i)
                 store_point({static_cast<double>(i), 1, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::reset_document();
        for (int i = 0; i < 3; ++i)
            add_point({static_cast<double>(i), 0, 0});
        store_associated(4, 1);  // 4
        store_associated(6, 2);  // 5
        store_associated(4, 3);  // 6
        add_point({5, 0, 0});    // 7
        expect_found_as_listed(7);
        c.change();
        expect_found_as_listed(9);
    }
}

}  // namespace entity_ref_test
