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

// Inside a scope the look-ups answer from the index, which follows what is stored and deleted
// through the add-in while it lives; outside one they walk the list.
TEST_F(EntityRef, TheLookupIndexFollowsStoresAndDeletions)
{
    using probing::cam::FindEntityEntry;
    const int first = add_point({1, 0, 0});
    const int middle = add_point({2, 0, 0});
    const int last = add_point({3, 0, 0});
    {
        const probing::cam::EntityLookupScope lookups;
        EXPECT_EQ(FindEntityEntry(middle), host::find_entity(middle));
        EXPECT_EQ(FindEntityEntry(last + 10), nullptr);

        const int stored = add_point({4, 0, 0});  // after the index was made
        EXPECT_EQ(FindEntityEntry(stored), host::find_entity(stored));

        ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(middle), true, false, true, false, true));
        EXPECT_EQ(FindEntityEntry(middle), nullptr);
        EXPECT_EQ(FindEntityEntry(first), host::find_entity(first));

        // The last indexed entry goes, then one more is stored: the index is made anew.
        ASSERT_TRUE(probing::cam::DeleteEntityEntry(FindEntityEntry(stored), true, false, true, false, true));
        const int after = add_point({5, 0, 0});
        EXPECT_EQ(FindEntityEntry(after), host::find_entity(after));
        EXPECT_EQ(FindEntityEntry(stored), nullptr);
        EXPECT_EQ(FindEntityEntry(last), host::find_entity(last));

        // Entries the host removes on its own are forgotten with the whole index.
        DeleteEntity(host::find_entity(last), false, false, false, false, false);
        probing::cam::DropEntityLookups();
        EXPECT_EQ(FindEntityEntry(last), nullptr);
        EXPECT_EQ(FindEntityEntry(after), host::find_entity(after));
    }
    DeleteEntity(host::find_entity(first), false, false, false, false, false);
    EXPECT_EQ(FindEntityEntry(first), nullptr) << "outside a scope the list is walked";
}

}  // namespace entity_ref_test
