/*
 * Runs the geometry factory over ranges of kinds and measure types, checking that default objects
 * survive JSON and that the pick queue shrinks only when something is built.
 */
#include "geometry_fixture.h"

#include "probing/geometry/factory.h"

using namespace probing::geometry;

using GeometryFactoryRows = GeometryTest;

TEST_F(GeometryFactoryRows, EveryKindHasADefaultThatReadsBackEqual)
{
    for (int kind = 1; kind < geometry_kind_count; ++kind) {
        const auto geometry = make_geometry_of_kind(kind);
        ASSERT_TRUE(geometry) << kind;
        EXPECT_EQ(geometry->kind, kind);
        // A default object has no picked entity behind it, so validity is expected of the custom
        // kind alone.
        EXPECT_EQ(geometry->is_valid(), kind == custom_geometry_kind) << kind;
        const Json::Value written = json_of(*geometry);
        const auto read = make_geometry_of_kind(kind);
        read->from_json(written);
        EXPECT_TRUE(json_near(json_of(*read), written)) << kind;
    }
    EXPECT_FALSE(make_geometry_of_kind(0));
}

TEST_F(GeometryFactoryRows, BuildersLeaveTheQueueWhenTheyBuildNothing)
{
    const int p = add_point({0, 0, 0});
    const int l = add_line({0, 0, 0}, {1, 0, 0});
    const int a = add_arc({0, 0, 0}, 1, 0, 360);
    for (const std::int32_t type : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 23}) {
        pick_queue picks = {ref(p), ref(l), ref(a)};
        // Starting from a live object shows that a failed build clears the result instead of
        // leaving the old one.
        std::shared_ptr<base> result = std::make_shared<base>(0);
        EXPECT_FALSE(make_geometry(picks, type, result)) << type;
        EXPECT_FALSE(result);
        EXPECT_EQ(picks.size(), 3u) << type;
    }
    // These two types build from the same mixed picks and empty the queue.
    for (const std::int32_t type : {26, 28}) {
        pick_queue picks = {ref(p), ref(l), ref(a)};
        std::shared_ptr<base> result;
        EXPECT_TRUE(make_geometry(picks, type, result)) << type;
        EXPECT_EQ(result->kind, geometry_kind_for_measure_type(type));
        EXPECT_TRUE(picks.empty());
    }
}
