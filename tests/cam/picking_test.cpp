/*
 * Drives interactive picking with a script of host events: picks, cursor moves and keys are queued
 * first, and the called function then consumes them as if a user were acting. The tests read the
 * outcome from the queue or point list, and the side effects from the recorded prompts, waits,
 * highlights, temporary graphics and planes. Surface selection toggles entries in a queue, while
 * point picking projects positions onto surfaces and turns the view. An empty script ends a call
 * like a cancellation, so no test can hang waiting for input.
 */
#include "cam/picking.h"

#include "app/translator.h"
#include "cam/host_document_fixture.h"
#include "utility/format.h"

#include <torvane/event.h>
#include <torvane/geometry_standin.h>
#include <torvane/main_attributes.h>
#include <torvane/planes.h>
#include <torvane/selection.h>
#include <torvane/temp_graphics.h>

#include <deque>

namespace picking_test {

using probing::cam::CamEntityRef;
namespace events = host::events;

class Picking : public HostDocument {
protected:
    void SetUp() override
    {
        // The document is set up before the events are cleared, and TearDown goes the other way
        // round.
        HostDocument::SetUp();
        events::reset();
    }
    void TearDown() override
    {
        events::reset();
        HostDocument::TearDown();
    }
    static DB_LIST_ENT* entry(int id) { return probing::cam::FindEntityEntry(id); }
    // Face tags are counted from the body tag of their solid, so the tests write the second face
    // as body(solid) + 2 and expect a stored tag of 2.
    static std::int32_t body(int solid) { return entry(solid)->e.u.solid.body_tag; }
    // A reference as stored, without the lookup of its kind.
    static CamEntityRef raw(std::int32_t id, std::int32_t tag)
    {
        CamEntityRef ref;
        ref.cam_id = id;
        ref.cam_tag = tag;
        return ref;
    }
};

TEST_F(Picking, SelectingASurfaceAgainTakesItOut)
{
    const std::wstring text = probing::translate(L"SelectSurfaces");
    const int first = add_surface(flat()), second = add_surface(flat(2));
    std::deque<CamEntityRef> queue;
    // A pick that adds a surface ends the call with true, so no Enter is needed here.
    events::push_entity(first);
    ASSERT_TRUE(probing::cam::SelectSurfaces(queue));
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].cam_id, first);
    EXPECT_EQ(queue[0].cam_tag, -1);

    // Bit 4 is the selection mark and bit 1 belongs to something else. Taking the surface out must
    // clear only the former, so 5 becomes 1.
    entry(first)->e.h.selection = 4 | 1;
    events::push_entity(first);
    events::push_entity(second);
    ASSERT_TRUE(probing::cam::SelectSurfaces(queue));
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].cam_id, second);
    EXPECT_EQ(entry(first)->e.h.selection, 1) << "its mark is cleared";
    // The prompt shows the number of the next pick, one more than the queue holds. The second call
    // starts with one entry and shows #2; removing it empties the queue and brings back the plain
    // text. A removal does not end the call, hence three waits for two calls.
    const std::vector<std::wstring> prompts = {text, utility::format(L"%s: #%d", text, 2), text};
    EXPECT_EQ(events::prompts(), prompts);
    for (const events::wait_call& call : events::waits()) {
        EXPECT_EQ(call.mask, 8714);
        EXPECT_EQ(call.filter, 256);
        EXPECT_EQ(call.flag, 1);
    }
}

TEST_F(Picking, FacesToggleAgainstTheirSolid)
{
    const int solid = add_solid({flat(), flat(1)});
    // Tag -1 stands for the whole solid. Picking its face 1 removes that entry instead of adding a
    // face, and the call goes on to face 2, which is then added and ends it.
    std::deque<CamEntityRef> queue{raw(solid, -1)};
    events::push_face(solid, body(solid) + 1, event_solid_face);  // the whole solid is queued
    events::push_face(solid, body(solid) + 2, event_solid_face);
    ASSERT_TRUE(probing::cam::SelectSurfaces(queue));
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].cam_id, solid);
    EXPECT_EQ(queue[0].cam_tag, 2);
    ASSERT_EQ(events::highlights().size(), 2u);
    EXPECT_FALSE(events::highlights()[0].on);
    EXPECT_TRUE(events::highlighted(body(solid) + 2));

    // Picking the same face again removes it and switches its highlight off. The queue is empty
    // after that, so the call waits on until Escape ends it with false.
    events::push_face(solid, body(solid) + 2, event_solid_face);
    events::push_key(27);
    EXPECT_FALSE(probing::cam::SelectSurfaces(queue));
    EXPECT_FALSE(events::highlighted(body(solid) + 2));
}

TEST_F(Picking, EnterAndCancelling)
{
    const int surface = add_surface(flat());
    const int point = add_point({1, 1, 1});
    struct ending {
        const char* name;
        void (*push)();
    };
    // Lambdas that capture nothing convert to plain function pointers, which lets the table hold
    // them. The last one pushes nothing, so the call ends when the script runs out.
    const ending endings[] = {
        {"escape", [] { events::push_key(27); }},
        {"abort", [] { events::push_abort(); }},
        {"no script", [] {}},
    };
    for (const ending& e : endings) {
        SCOPED_TRACE(e.name);
        events::reset();
        host::selection::reset();
        // The point is marked but never queued. Its mark must still be gone afterwards, because
        // cancelling unselects every entity in the document and not just the picked ones.
        entry(point)->e.h.selection = 4;
        std::deque<CamEntityRef> queue{CamEntityRef(surface, -1)};
        events::push_key(13);
        ASSERT_TRUE(probing::cam::SelectSurfaces(queue)) << "Enter with a surface";
        events::push_key(13);  // does nothing on an empty queue
        e.push();
        queue.clear();
        events::push_key(13);
        events::push_entity(surface);
        // Makes the pick unusable, so it must not enter the queue. With nothing pushed to end the
        // call sooner, the no script case reads past both Enter keys and this pick before it
        // stops.
        events::set_last_result_flag(false);  // not a usable pick
        e.push();
        EXPECT_FALSE(probing::cam::SelectSurfaces(queue));
        EXPECT_TRUE(queue.empty());
        EXPECT_EQ(entry(point)->e.h.selection, 0);
        EXPECT_EQ(host::selection::unselected().size(), 2u) << "every entity";
        EXPECT_EQ(events::prompts().back(), L"") << "the prompt is cleared";
    }
}

TEST_F(Picking, ClearingMarksLeavesTheQueue)
{
    const int point = add_point({0, 0, 0});
    const int surface = add_surface(flat());
    const int solid = add_solid({flat(), flat(1)});
    entry(point)->e.h.selection = 5;
    entry(surface)->e.h.selection = 4;
    // One reference of each sort: an ordinary entity, an id that does not exist and has to be
    // skipped, a surface, and a face of a solid, whose highlight is switched off instead of a
    // mark.
    const std::deque<CamEntityRef> queue{raw(point, -1), raw(99, -1), raw(surface, 0), raw(solid, 2)};
    probing::cam::ClearSelectionMarks(queue);
    EXPECT_EQ(entry(point)->e.h.selection, 0) << "unselected as well";
    EXPECT_EQ(entry(surface)->e.h.selection, 0);
    // Only the point goes through the host's unselect call; the surface merely loses its mark.
    EXPECT_EQ(host::selection::unselected(), std::vector<long>{point});
    ASSERT_EQ(events::highlights().size(), 1u);
    EXPECT_EQ(events::highlights()[0].entity_id, solid);
    EXPECT_EQ(events::highlights()[0].tag, body(solid) + 2);
    EXPECT_EQ(events::highlights()[0].face_kind, 4);
    EXPECT_FALSE(events::highlights()[0].on);
    EXPECT_EQ(queue.size(), 4u);
}

// Adds the number of planes before a pick, taken after the base fixture has set up the document,
// so that tests can count the planes a pick leaves behind.
class SurfacePoints : public Picking {
protected:
    std::size_t planes_before = 0;
    void SetUp() override
    {
        Picking::SetUp();
        planes_before = host::planes_control::planes().size();
    }
};

TEST_F(SurfacePoints, PicksFromTheFirstSurfaceThatAccepts)
{
    const int lower = add_surface(flat(0)), upper = add_surface(flat(5));
    const int host_point = add_point({6, 7, 1});
    const std::deque<CamEntityRef> surfaces{CamEntityRef(lower, -1), CamEntityRef(upper, -1)};
    std::deque<CamEntityRef> points;
    // Copied before the pick, because the view is expected to stay turned after it.
    const Matrix33 view_before = Hvn::Globals::Planes::GetPlanes().GetActivePlane(2).GetMatrix33();
    constr_depth = 1.5;
    events::push_cursor_move(10, 10, P3D{2, 2, 9});
    events::push_cursor_move(20, 20, P3D{50, 50, 9});  // off every surface
    events::push_position(3, 4, 9);
    // The window catches a point and a surface, but only the point can become a surface point. Key
    // 65 after it has no effect, and Enter ends the pick.
    events::push_window_selection({host_point, lower});
    events::push_key(65);
    events::push_key(13);
    // Counted after the test's own entities are added, so the difference is what the pick creates:
    // one host point for the position, none for the point that already existed.
    const std::size_t entities = host::entity_count();
    ASSERT_TRUE(probing::cam::PickSurfacePoints(surfaces, points));

    ASSERT_EQ(points.size(), 2u);
    // The flat surface's u and v equal x and y here, so position (3, 4, 9) gives u = 3 and v = 4.
    // Both points land on the surface listed first.
    const double expected[][2] = {{3, 4}, {6, 7}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(points[i].cam_id, lower);
        EXPECT_EQ(points[i].kind, probing::cam::kind_surface);
        EXPECT_NEAR(points[i].u, expected[i][0], 1e-9);
        EXPECT_NEAR(points[i].v, expected[i][1], 1e-9);
    }
    EXPECT_EQ(host::entity_count(), entities + 1) << "a host point for the point pick only";
    // Each wait must use the same mask, filter, flag and prompt, whichever event came before it.
    for (const events::wait_call& call : events::waits()) {
        EXPECT_EQ(call.mask, 827);
        EXPECT_EQ(call.filter, 1);
        EXPECT_EQ(call.flag, 0);
        EXPECT_EQ(call.prompt, probing::translate(L"SelectSurfacePoints"));
    }
    ASSERT_EQ(events::cursor_mappings().size(), 2u);
    // One mapping is recorded per cursor move, and the first carries the construction depth that
    // was current at the pick.
    EXPECT_EQ(events::cursor_mappings()[0].depth, 1.5);
    EXPECT_TRUE(host::temp_graphics::items().empty()) << "every arrow removed";
    EXPECT_EQ(host::temp_graphics::stray_calls(), 0);
    EXPECT_EQ(events::prompts().back(), L"");

    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    EXPECT_EQ(planes.GetActive(1), 1);
    EXPECT_EQ(planes.GetActive(0), 1);
    EXPECT_FALSE(planes.GetActivePlane(2).GetMatrix33() == view_before) << "the view stays turned";
}

// The view turns on a plane of its own: the plane it showed, the tool plane, the construction
// plane and the work coordinate system the operations post from keep their axes, and a second
// pick turns the same view plane on.
TEST_F(SurfacePoints, OnlyTheViewTurnsOnAPlaneOfItsOwn)
{
    const int surface = add_surface(flat(0));
    TorvanePlanes& planes = Hvn::Globals::Planes::GetPlanes();
    const Matrix33 top = planes.GetPlanePtrByID(1)->GetMatrix33();
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        std::deque<CamEntityRef> points;
        events::push_cursor_move(10, 10, P3D{2, 2, 9});
        events::push_position(3, 4, 9);
        // The first pick ends with Escape and the second with Enter, since the turned view and its
        // plane must remain in both cases.
        events::push_key(pick == 1 ? 27 : 13);
        probing::cam::PickSurfacePoints({CamEntityRef(surface, -1)}, points);
        EXPECT_EQ(host::planes_control::planes().size(), planes_before + 1) << "the view's plane, the pick's gone";
        EXPECT_TRUE(planes.GetPlanePtrByID(1)->GetMatrix33() == top) << "Top keeps its axes";
        for (const int type : {0, 1, 3})
            EXPECT_EQ(planes.GetActive(type), 1) << type;
        const Plane view = planes.GetActivePlane(2);
        EXPECT_EQ(view.GetName(), L"SurfacePoint view");
        // A copy of Top, so that turning it leaves the host's plane alone. Each pick adds one turn
        // of 0.1, so after the second the view is expected two turns away from Top.
        Plane expected = *planes.GetPlanePtrByID(1);
        for (int turn = 0; turn < pick; ++turn)
            expected.Rotate(2, 0.1);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_NEAR(view.GetMatrix33()[row][column], expected.GetMatrix33()[row][column], 1e-12);
    }
}

TEST_F(SurfacePoints, EscapeKeepsTheStoredHostPoints)
{
    const int surface = add_surface(flat(0));
    std::deque<CamEntityRef> points;
    events::push_position(3, 4, 9);
    events::push_key(27);
    const std::size_t entities = host::entity_count();
    EXPECT_FALSE(probing::cam::PickSurfacePoints({CamEntityRef(surface, -1)}, points));
    // Escape gives the caller no points, yet the host point made for the position stays in the
    // document, which explains the one extra entity.
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(host::entity_count(), entities + 1);
    EXPECT_TRUE(host::temp_graphics::items().empty());
}

TEST_F(SurfacePoints, NoScriptEndsAtOnce)
{
    std::deque<CamEntityRef> points;
    // With no surfaces and no events the call returns false, but the view's plane has been made by
    // then and is left behind.
    EXPECT_FALSE(probing::cam::PickSurfacePoints({}, points));
    EXPECT_EQ(host::planes_control::planes().size(), planes_before + 1) << "only the view's plane";
}

}  // namespace picking_test
