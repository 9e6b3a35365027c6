/*
 * Feeds scripted picks and cursor moves through get_event, then checks what the geometry and
 * selection calls make of them. Each test queues its events first, and get_event takes them in the
 * order they were pushed, filling the event and the flag. Cursor moves also set what GetCursorPos
 * and map_cursor_to_3d answer, and highlights, mappings and selections are recorded for later
 * checks. The fixture empties the event script around each test, because that state is shared by
 * the whole process.
 */
#include "platform/host_geometry_fixture.h"

#include <torvane/event.h>
#include <torvane/geometry_standin.h>
#include <torvane/selection.h>

#include <windows.h>

namespace host_pick_events_test {

class HostPickEvents : public HostGeometry {
protected:
    void SetUp() override
    {
        HostGeometry::SetUp();
        host::events::reset();
    }
    void TearDown() override
    {
        host::events::reset();
        HostGeometry::TearDown();
    }
};

TEST_F(HostPickEvents, CursorMoveCarriesItsPointToTheMapping)
{
    // The first move carries a model point and the second does not, which decides whether the
    // mapping below succeeds.
    host::events::push_cursor_move(40, 30, P3D{1, 2, 3});
    host::events::push_cursor_move(50, 30);
    TvEvent event;
    bool flag = true;
    ASSERT_EQ(get_event(L"p", &event, event_cursor_move, 0, 0, &flag, nullptr), 0);
    // The flag starts as true, so this shows that get_event writes it: a cursor move answers
    // false.
    EXPECT_FALSE(flag);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 40);
    P3D uu, point{0, 0, 0};
    scrn_to_uu(P3D{double(cursor.x), double(cursor.y), 0}, uu);
    constr_depth = 2.5;
    ASSERT_TRUE(map_cursor_to_3d(uu, 7, constr_depth, false, point));
    EXPECT_NEAR(point.x, 1, 1e-9);
    EXPECT_NEAR(point.z, 3, 1e-9);
    EXPECT_FALSE(map_cursor_to_3d(P3D{41, 30, 0}, 7, 0, false, point)) << "not where the cursor is";

    ASSERT_EQ(get_event(L"p", &event, event_cursor_move, 0, 0, &flag, nullptr), 0);
    GetCursorPos(&cursor);
    scrn_to_uu(P3D{double(cursor.x), double(cursor.y), 0}, uu);
    EXPECT_FALSE(map_cursor_to_3d(uu, 3, 1, false, point)) << "a move without a point maps nowhere";
    // Failed mappings are recorded too: one hit and two misses make three entries, the last one
    // for view 3.
    ASSERT_EQ(host::events::cursor_mappings().size(), 3u);
    EXPECT_EQ(host::events::cursor_mappings()[0].view, 7);
    EXPECT_EQ(host::events::cursor_mappings()[0].depth, 2.5);
    EXPECT_EQ(host::events::cursor_mappings()[2].view, 3);
}

TEST_F(HostPickEvents, ScriptCanMakeAPickUnusable)
{
    const long id = store_point({0, 0, 0})->e.h.id;
    host::events::push_entity(id);
    // Applies to the event pushed last, so it must stand between the two pushes; the second pick
    // keeps its default flag of true.
    host::events::set_last_result_flag(false);
    host::events::push_entity(id);
    TvEvent event;
    bool flag = true;
    ASSERT_EQ(get_event(L"", &event, event_entity, 0, 0, &flag, nullptr), 0);
    EXPECT_FALSE(flag);
    ASSERT_EQ(get_event(L"", &event, event_entity, 0, 0, &flag, nullptr), 0);
    EXPECT_TRUE(flag);
    EXPECT_NE(get_event(L"", &event, event_entity, 0, 0, &flag, nullptr), 0) << "nothing left";
}

TEST_F(HostPickEvents, AScriptedAbortAnswersItsValueInItsTurn)
{
    host::events::push_abort(2);
    host::events::push_abort();
    TvEvent event;
    bool flag = false;
    // An abort comes back as the return value: 2 as pushed, then 1 when no value was given. Each
    // call uses up one abort.
    EXPECT_EQ(get_event(L"", &event, event_wake, 0, 0, &flag, nullptr), 2);
    EXPECT_EQ(get_event(L"", &event, event_wake, 0, 0, &flag, nullptr), 1);
    EXPECT_EQ(host::events::pending(), 0u);
}

TEST_F(HostPickEvents, FaceEventsCarryKindAndRecordHighlights)
{
    const long id = store_point({0, 0, 0})->e.h.id;
    host::events::push_face(id, 103, event_solid_face);
    TvEvent event;
    bool flag = false;
    ASSERT_EQ(get_event(L"", &event, event_solid_face, 0, 0, &flag, nullptr), 0);
    EXPECT_EQ(event.face_kind, 4);
    EXPECT_EQ(event.tag, 103);
    event.HighlightTag(true);
    EXPECT_TRUE(host::events::highlighted(103));
    event.HighlightTag(false);
    EXPECT_FALSE(host::events::highlighted(103));
    // Switching a highlight off adds a second entry instead of removing the first, while
    // highlighted() tells only the current state.
    ASSERT_EQ(host::events::highlights().size(), 2u);
    EXPECT_EQ(host::events::highlights()[0].entity_id, id);
    EXPECT_TRUE(host::events::highlights()[0].on);
    FreeEvent(&event);
    EXPECT_EQ(event.type, 0);
    EXPECT_EQ(event.eptr, nullptr);
}

TEST_F(HostPickEvents, SelectionMarks)
{
    DB_LIST_ENT* entry = store_point({0, 0, 0});
    entry->e.h.selection = 4 | 1;
    // The record is a copy. Clearing bit 4 turns its 5 into 1, and the list entry keeps 5 until
    // write_ent_sel stores the copy.
    ent record = entry->e;
    sel_bit_turn_off(&record, 4);
    EXPECT_EQ(entry->e.h.selection, 5) << "the list is unchanged until written";
    write_ent_sel(&record, entry);
    EXPECT_EQ(entry->e.h.selection, 1);
    UnselectEntity(entry);
    EXPECT_EQ(entry->e.h.selection, 0);
    ASSERT_EQ(host::selection::unselected().size(), 1u);
    EXPECT_EQ(host::selection::unselected()[0], entry->e.h.id);
}

TEST_F(HostPickEvents, SelectEntityMarksAndRecords)
{
    host::selection::reset();
    DB_LIST_ENT* first = store_point({0, 0, 0});
    DB_LIST_ENT* second = store_point({1, 0, 0});
    // Selecting adds bit 1 to the 4 already there, giving 5. Unselecting later clears the whole
    // value to 0, not just that bit.
    first->e.h.selection = 4;
    SelectEntity(first);
    SelectEntity(second);
    // A null entry is accepted and leaves no trace in the list of selected ids.
    SelectEntity(nullptr);
    EXPECT_EQ(first->e.h.selection, 5) << "the other bits stay";
    EXPECT_EQ(second->e.h.selection, 1);
    EXPECT_EQ(host::selection::selected(), (std::vector<long>{first->e.h.id, second->e.h.id}));
    UnselectEntity(first);
    EXPECT_EQ(first->e.h.selection, 0);
    host::selection::reset();
    EXPECT_TRUE(host::selection::selected().empty());
    EXPECT_TRUE(host::selection::unselected().empty());
}

}  // namespace host_pick_events_test
