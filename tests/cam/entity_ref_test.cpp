#include "cam/host_document_fixture.h"

#include "cam/entity_ref.h"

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

}  // namespace entity_ref_test
