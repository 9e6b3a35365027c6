/*
 * Stores points, circles and lines in the document and reads each record back through the list
 * entry or reference that the storing call fills in. Attributes and level come either from the
 * arguments or from the globals main_attrib and main_level, so tests that expect fixed values from
 * those globals set them before storing. The last two tests work through references: one checks
 * the id and kind a stored entity gets, the other hands a queue of references to the deletion
 * call.
 */
#include "cam/host_document_fixture.h"

#include "cam/entity_readers.h"
#include "cam/entity_storage.h"

#include <torvane/main_attributes.h>
#include <torvane/planes.h>

#include <gtest/gtest.h>

#include <numbers>

namespace entity_storage_test {

using namespace probing::cam;
using EntityStorage = HostDocument;

// Differs in every field from the main attributes set in the point test, so a mix-up of the two
// sources can't pass.
const attributes given{2.0, 0x20002, 1};

bool same(const attributes& a, const attributes& b)
{
    return a.width == b.width && a.style == b.style && a.point_style == b.point_style;
}

TEST_F(EntityStorage, PointsTakeTheMainOrTheGivenAttributes)
{
    main_attrib = {0.5, 3, 4};
    DB_LIST_ENT* entry = nullptr;
    ASSERT_TRUE(StorePoint(1, 2, 3, entry, 9, 74627462));
    const ent& point = entry->e;
    EXPECT_EQ(point.h.type, host::entity_point);
    EXPECT_EQ(point.h.color, 9);
    EXPECT_EQ(point.h.level, 74627462);
    EXPECT_TRUE(same(point.h.attrib, main_attrib));
    EXPECT_EQ(point.u.pt.position.z, 3);

    ASSERT_TRUE(StorePointWithAttributes(4, 5, 6, entry, given, 2, 8));
    EXPECT_TRUE(same(entry->e.h.attrib, given));
    EXPECT_EQ(host::entity_count(), 2u);
}

TEST_F(EntityStorage, CirclesAreFullArcsInTheirView)
{
    // The id 20 and the view 9 differ on purpose: a store that wrote the plane's id as the view
    // would fail.
    host::plane_values right_turned;
    right_turned.id = 20;
    right_turned.name = L"Turned";
    right_turned.view = 9;
    std::vector<Plane> planes = host::standard_planes();
    planes.emplace_back(right_turned);
    host::planes_control::set_planes(planes);

    struct Case {
        long plane_id;  // 0: StoreCircle
        int view;
    };
    // StoreCircle names no plane and gets view 5. Plane 20 yields its view 9, plane 2 yields 2,
    // and the unlisted 77 still stores a circle, but with view -1.
    const Case cases[] = {{0, 5}, {20, 9}, {2, 2}, {77, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plane_id);
        DB_LIST_ENT* entry = nullptr;
        const bool stored = c.plane_id == 0 ? StoreCircle({1, 2, 3}, 0.1f, entry, 4, 6)
                                            : StoreCircleInPlane({1, 2, 3}, 0.1f, c.plane_id, entry, given, 4, 6);
        ASSERT_TRUE(stored);
        const ent_arc_data& arc = entry->e.u.arc;
        EXPECT_EQ(entry->e.h.type, host::entity_arc);
        EXPECT_EQ(arc.view, c.view);
        // 0.1f widened to double is not the double 0.1, so the expected value must go through the
        // same float.
        EXPECT_EQ(arc.radius, static_cast<double>(0.1f));
        EXPECT_EQ(arc.start_angle, 0.0);
        EXPECT_EQ(arc.sweep, 6.283185307179586);
        EXPECT_EQ(arc.centre.y, 2);
        EXPECT_TRUE(same(entry->e.h.attrib, c.plane_id == 0 ? main_attrib : given));
    }
}

TEST_F(EntityStorage, LinesOnTheGivenOrTheMainLevel)
{
    main_level = 33;
    DB_LIST_ENT* entry = nullptr;
    ASSERT_TRUE(StoreLine({1, 2, 3}, {4, 5, 6}, entry, given, 7, 12));
    EXPECT_EQ(entry->e.h.type, host::entity_line);
    EXPECT_EQ(entry->e.h.level, 12);
    EXPECT_EQ(entry->e.u.ln.end.x, 4);
    ASSERT_TRUE(StoreLineOnMainLevel({0, 0, 0}, {1, 1, 1}, entry, 7));
    EXPECT_EQ(entry->e.h.level, 33);
    EXPECT_TRUE(same(entry->e.h.attrib, main_attrib));
}

TEST_F(EntityStorage, ReferencesNameTheStoredEntity)
{
    CamEntityRef point, circle, line;
    ASSERT_TRUE(StorePointRef(1, 2, 3, point, given, 1, 1));
    ASSERT_TRUE(StoreCircleRef({0, 0, 0}, 2.5f, 1, circle, given, 1, 1));
    ASSERT_TRUE(StoreLineRef({0, 0, 0}, {1, 0, 0}, line, given, 1, 1));
    EXPECT_EQ(point.kind, kind_point);
    EXPECT_EQ(point.cam_tag, -1);
    EXPECT_EQ(circle.kind, kind_arc);
    EXPECT_EQ(line.kind, kind_line);
    // Ids are handed out in storing order: point, circle, line, hence the distance of 2.
    EXPECT_EQ(line.cam_id, point.cam_id + 2);
    EXPECT_DOUBLE_EQ(CamArc(circle).diameter, 5.0);

    CamEntityRef untouched(point.cam_id, -1);
    // The constructor leaves u at 0, so 0.25 shows whether a refused store overwrote the
    // reference.
    untouched.u = 0.25;
    host::refuse_next_store_ent();
    EXPECT_FALSE(StorePointRef(1, 2, 3, untouched, given, 1, 1));
    EXPECT_EQ(untouched.cam_id, point.cam_id);
    EXPECT_EQ(untouched.u, 0.25);
}

TEST_F(EntityStorage, DeletingReferencesRemovesWholeEntities)
{
    const int kept = add_point({0, 0, 0});
    const int solid = add_solid({flat(), pipe()});
    const int point = add_point({1, 1, 1});
    std::deque<CamEntityRef> queue = {CamEntityRef(solid, 2), CamEntityRef(point, -1), CamEntityRef(point, -1),
                                      CamEntityRef()};
    ASSERT_EQ(queue[0].kind, kind_solid_face);
    // The references must be built before this deletion, because one built for a missing entity
    // would be invalid and the stale case would go untested.
    DeleteEntity(host::find_entity(point), true, false, true, false, true);  // already gone
    const int later = add_point({2, 2, 2});
    DeleteReferencedEntities(queue);
    EXPECT_EQ(host::find_entity(solid), nullptr) << "a face reference deletes its solid";
    EXPECT_NE(host::find_entity(kept), nullptr);
    EXPECT_NE(host::find_entity(later), nullptr);
    EXPECT_EQ(queue.size(), 4u);
    EXPECT_EQ(queue[0].cam_id, solid);
}

}  // namespace entity_storage_test
