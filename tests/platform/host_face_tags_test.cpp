#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/surfaces.h>

#include <gtest/gtest.h>

namespace {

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

}  // namespace
