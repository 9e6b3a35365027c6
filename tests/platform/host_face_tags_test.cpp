#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/surfaces.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace host_face_tags_test {

using HostFaceTags = HostGeometry;

TEST_F(HostFaceTags, OnlyTheTagsOfListedSolidFacesAreFaces)
{
    ent solid = blank(host::entity_solid);
    solid.u.solid.body_tag = 200;
    solid.u.solid.face_count = 2;
    solid.u.solid.faces[0].tag = 201;
    solid.u.solid.faces[1].tag = 202;
    host::insert_entity(solid);
    ent surface = blank(host::entity_surface);
    host::insert_entity(surface);

    EXPECT_TRUE(ps_tag_is_face(201));
    EXPECT_TRUE(ps_tag_is_face(202));
    EXPECT_FALSE(ps_tag_is_face(200));  // the body itself
    EXPECT_FALSE(ps_tag_is_face(203));
    EXPECT_FALSE(ps_tag_is_face(-1));
    EXPECT_EQ(host::entity_count(), 2u);  // the test converts nothing
}

TEST_F(HostFaceTags, AnEdgeTagConvertsToItsOneLineOrArcAndIsNoFace)
{
    ent solid = blank(host::entity_solid);
    solid.h.color = 9;
    solid.h.level = 4;
    solid.h.attrib.style = 2;
    solid.u.solid.body_tag = 300;
    solid.u.solid.face_count = 1;
    solid.u.solid.faces[0].tag = 301;
    solid.u.solid.faces[0].surface.kind = host::surface_plane;
    solid.u.solid.edge_count = 2;
    solid_edge& line = solid.u.solid.edges[0];
    line.tag = 302;
    line.type = host::entity_line;
    line.curve.ln = {{0, 0, 0}, {20, 0, 0}};
    solid_edge& arc = solid.u.solid.edges[1];
    arc.tag = 303;
    arc.type = host::entity_arc;
    arc.curve.arc.centre = {5, 5, 0};
    arc.curve.arc.radius = 2;
    arc.curve.arc.sweep = 1;
    arc.curve.arc.view = 1;
    host::insert_entity(solid);

    EXPECT_TRUE(ps_tag_is_face(301));
    EXPECT_FALSE(ps_tag_is_face(302));
    EXPECT_FALSE(ps_tag_is_face(303));

    struct conversion {
        std::int32_t tag;
        int count;
        std::int32_t type;
    };
    const conversion cases[] = {{301, 1, host::entity_surface}, {302, 1, host::entity_line},
                                {303, 1, host::entity_arc}, {304, 0, 0}};
    for (const conversion& c : cases) {
        SCOPED_TRACE(c.tag);
        DB_LIST_ENT** entries = nullptr;
        ASSERT_EQ(ps_tag_to_tv_ents(c.tag, &entries), c.count);
        if (c.count == 0) {
            EXPECT_EQ(entries, nullptr);
            continue;
        }
        const ent& made = entries[0]->e;
        EXPECT_EQ(made.h.type, c.type);
        EXPECT_EQ(made.h.color, 9);
        EXPECT_EQ(made.h.level, 4);
        EXPECT_EQ(made.h.attrib.style, 2u);
        if (c.type == host::entity_line) {
            EXPECT_EQ(made.u.ln.end.x, 20);
        } else if (c.type == host::entity_arc) {
            EXPECT_EQ(made.u.arc.radius, 2);
            EXPECT_EQ(made.u.arc.centre.y, 5);
            EXPECT_EQ(made.u.arc.view, 1);
        }
        EXPECT_TRUE(DeleteEntity(entries[0], false, false, true, false, true));
        std::free(entries);
    }

    host::split_solid_faces(true);  // splits faces only
    DB_LIST_ENT** entries = nullptr;
    ASSERT_EQ(ps_tag_to_tv_ents(302, &entries), 1);
    DeleteEntity(entries[0], false, false, true, false, true);
    std::free(entries);
    EXPECT_EQ(host::entity_count(), 1u);
}

}  // namespace host_face_tags_test
