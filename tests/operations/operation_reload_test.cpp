// A post's reload of an operation keeps the loaded form while the stored data and the record
// are what it read and nothing marked the binding modified; any change is read again.
#include "operations/operation_manager_fixture.h"

#include "cam/operation_groups.h"
#include "commands/exports_post.h"
#include "commands/host_events.h"
#include "operations/cam_operation.h"
#include "operations/post_readings.h"
#include "operations/probing_operation.h"
#include "probing/cycle_json.h"
#include "probing/geometry/point.h"

#include <torvane/geometry_standin.h>
#include <win32_standin.h>

#include <array>
#include <string>
#include <vector>

namespace {

// How often the debug output holds the line.
int traced(const std::wstring& line)
{
    const std::wstring trace = win32::debug_output();
    int count = 0;
    for (std::size_t at = trace.find(line); at != std::wstring::npos; at = trace.find(line, at + line.size()))
        ++count;
    return count;
}

class OperationReload : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        ASSERT_TRUE(manager().create_operation(0));
        saved = app().current_probing_operation();
        ASSERT_TRUE(saved);
        saved->insert_cycle(cycle_on_top());
        saved->SetTool(add_probe_tool());
        saved->mill_turn.axis_combo = 3;
        ASSERT_TRUE(saved->Save());
    }

    // The saved operation with `axis_combo` stored in place of what it held.
    void store_axis_combo(int axis_combo)
    {
        saved->mill_turn.axis_combo = axis_combo;
        saved->modified = true;
        ASSERT_TRUE(saved->Save());
    }

    static ent point_at(const std::array<double, 3>& position)
    {
        ent record{};
        record.h.type = host::entity_point;
        record.u.pt.position = {position[0], position[1], position[2]};
        return record;
    }

    // Lists `record` and stores the saved operation's first cycle on it; the entity's id.
    int pick_point(const ent& record)
    {
        const int picked = host::insert_entity(record)->e.h.id;
        saved->cycle_at(1)->set_geometry(
            std::make_shared<probing::geometry::point>(probing::cam::CamEntityRef(picked, -1)));
        saved->modified = true;
        EXPECT_TRUE(saved->Save());
        return picked;
    }

    std::shared_ptr<probing::operation> saved;
};

TEST_F(OperationReload, AnUnchangedOperationKeepsItsLoadedForm)
{
    probing::operation bound(saved->id);
    ASSERT_TRUE(bound.Load());
    const auto first = bound.cycle_at(1);
    ASSERT_TRUE(bound.LoadUnlessCurrent());
    EXPECT_EQ(bound.cycle_at(1), first);
    EXPECT_EQ(bound.mill_turn.axis_combo, 3);
}

TEST_F(OperationReload, ChangedDataAModifiedBindingOrUnreadableDataAreReadAgain)
{
    probing::operation bound(saved->id);
    ASSERT_TRUE(bound.Load());
    const auto first = bound.cycle_at(1);

    store_axis_combo(5);
    ASSERT_TRUE(bound.LoadUnlessCurrent());
    EXPECT_EQ(bound.mill_turn.axis_combo, 5) << "the stored data changed";
    EXPECT_NE(bound.cycle_at(1), first);

    bound.mill_turn.axis_combo = 9;  // an edit of the binding, not stored
    bound.modified = true;
    ASSERT_TRUE(bound.LoadUnlessCurrent());
    EXPECT_EQ(bound.mill_turn.axis_combo, 5) << "a modified binding reads the stored data again";

    std::vector<char> unreadable{'{'};
    ASSERT_TRUE(saved->cam_operation::SaveOperationData(unreadable));
    EXPECT_FALSE(bound.LoadUnlessCurrent()) << "data that no longer reads fails as Load does";
    EXPECT_TRUE(bound.load_failed);
}

// The binding keeps no copy of the text it read: a text changed in place to one of the same
// length, under the change stamp the binding read, is still told apart and read again.
TEST_F(OperationReload, AChangedTextOfTheSameLengthUnderTheSameStampIsReadAgain)
{
    probing::operation bound(saved->id);
    ASSERT_TRUE(bound.Load());
    const auto first = bound.cycle_at(1);
    const std::vector<char> read = probing::cam::ReadStoredChunks(saved->id);

    store_axis_combo(4);
    const std::vector<char> stored = probing::cam::ReadStoredChunks(saved->id);
    ASSERT_EQ(stored.size(), read.size());
    ASSERT_NE(stored, read);
    probing::cam::FindHostOperation(saved->id)->change_stamp = bound.change_stamp;

    ASSERT_TRUE(bound.LoadUnlessCurrent());
    EXPECT_EQ(bound.mill_turn.axis_combo, 4);
    EXPECT_NE(bound.cycle_at(1), first);
    const auto second = bound.cycle_at(1);
    ASSERT_TRUE(bound.LoadUnlessCurrent());
    EXPECT_EQ(bound.cycle_at(1), second) << "the text read last is the one compared";
}

// A mode-0 post call reads an operation changed since the post's rebuild loaded it, as a
// companion's is between two calls of one post.
TEST_F(OperationReload, APostCallPostsTheDataStoredSinceThePostBegan)
{
    manager().refresh(true);
    app().create_posting_context();
    const auto listed = std::dynamic_pointer_cast<probing::operation>(manager().find(saved->id));
    ASSERT_TRUE(listed);
    ASSERT_NE(listed, saved);
    EXPECT_EQ(listed->mill_turn.axis_combo, 3);
    const auto first = listed->cycle_at(1);

    app().dispatch_post_call(0, saved->id, 1);
    EXPECT_EQ(listed->cycle_at(1), first) << "unchanged: not read again";

    store_axis_combo(6);
    app().dispatch_post_call(0, saved->id, 1);
    EXPECT_EQ(listed->mill_turn.axis_combo, 6);
    EXPECT_NE(listed->cycle_at(1), first);
}

// A post reads an operation's stored text once: its later mode-0 calls keep the loaded form
// while the record was not stored since and the binding is unmodified, even when the text
// changed in place under the same stamp. The next post, or a modified binding, reads it again.
TEST_F(OperationReload, APostReadsAnUnchangedOperationsTextOnce)
{
    const auto listed_after_post_start = [this] {
        manager().refresh(true);
        app().create_posting_context();
        return std::dynamic_pointer_cast<probing::operation>(manager().find(saved->id));
    };
    const auto store_in_place = [this](int axis_combo) {
        const std::uint64_t stamp = probing::cam::FindHostOperation(saved->id)->change_stamp;
        store_axis_combo(axis_combo);
        probing::cam::FindHostOperation(saved->id)->change_stamp = stamp;
    };
    auto listed = listed_after_post_start();
    ASSERT_TRUE(listed);
    app().dispatch_post_call(0, saved->id, 1);
    const auto first = listed->cycle_at(1);
    store_in_place(4);
    app().dispatch_post_call(0, saved->id, 2);
    EXPECT_EQ(listed->mill_turn.axis_combo, 3) << "read once this post";
    EXPECT_EQ(listed->cycle_at(1), first);

    listed = listed_after_post_start();
    ASSERT_TRUE(listed);
    app().dispatch_post_call(0, saved->id, 1);
    EXPECT_EQ(listed->mill_turn.axis_combo, 4) << "the next post reads the text as it stands";
    store_in_place(5);
    listed->modified = true;
    app().dispatch_post_call(0, saved->id, 2);
    EXPECT_EQ(listed->mill_turn.axis_combo, 5) << "a modified binding reads it again";
}

// Bindings that read one stored text each get cycles of their own; a text changed in place
// (the same length), a text stored again after others and a text that no longer reads are
// each read as they stand.
TEST_F(OperationReload, EveryLoadReadsTheStoredTextAsItStands)
{
    probing::operation first(saved->id), second(saved->id);
    ASSERT_TRUE(first.Load());
    ASSERT_TRUE(second.Load());
    ASSERT_NE(first.cycle_at(1), second.cycle_at(1));
    first.cycle_at(1)->wcs_id = 7;
    EXPECT_EQ(second.cycle_at(1)->wcs_id, 1) << "an edit of one binding's cycle leaves the other";

    for (const int axis_combo : {4, 5, 6, 7, 8, 9, 3, 4}) {
        store_axis_combo(axis_combo);
        probing::operation bound(saved->id);
        ASSERT_TRUE(bound.Load());
        EXPECT_EQ(bound.mill_turn.axis_combo, axis_combo);
    }

    std::vector<char> unreadable{'{'};
    ASSERT_TRUE(saved->cam_operation::SaveOperationData(unreadable));
    probing::operation bound(saved->id);
    EXPECT_FALSE(bound.Load());
    EXPECT_TRUE(bound.load_failed);
}

// Within a post a stored text is read once: a later load of the same bytes takes a copy of that
// reading, cycles of its own; a text stored again between two loads is read again, and after
// the post every load reads.
TEST_F(OperationReload, WithinAPostAStoredTextIsReadOnceAndAChangedOneAgain)
{
    const std::wstring read = L"Operation::ReadOperationData() - the stored text read\n";
    probing::keep_post_readings();
    win32::clear_debug_output();
    probing::operation first(saved->id), second(saved->id);
    ASSERT_TRUE(first.Load());
    ASSERT_TRUE(second.Load());
    EXPECT_EQ(traced(read), 1);
    ASSERT_NE(first.cycle_at(1), second.cycle_at(1));
    first.cycle_at(1)->wcs_id = 7;
    first.cycle_at(1)->parameters.front()->value = utility::variant(123.0);
    probing::operation third(saved->id);
    ASSERT_TRUE(third.Load());
    EXPECT_EQ(third.cycle_at(1)->wcs_id, 1) << "a copy of the reading, not of a loaded binding";
    EXPECT_EQ(probing::cycles_json({{1, third.cycle_at(1)}}), probing::cycles_json({{1, second.cycle_at(1)}}));
    EXPECT_EQ(traced(read), 1);

    store_axis_combo(5);
    probing::operation changed(saved->id);
    ASSERT_TRUE(changed.Load());
    EXPECT_EQ(changed.mill_turn.axis_combo, 5);
    EXPECT_EQ(traced(read), 2) << "the text stored since is read again";

    probing::forget_post_readings();
    probing::operation after(saved->id);
    ASSERT_TRUE(after.Load());
    probing::operation again(saved->id);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(traced(read), 4) << "after the post every load reads";
}

// A post after the stored data changed posts the new data, although the first post read the
// old text.
TEST_F(OperationReload, APostAfterAChangePostsTheNewData)
{
    const auto posted_axis_combo = [this] {
        manager().refresh(true);
        app().create_posting_context();
        app().dispatch_post_call(0, saved->id, 1);
        const auto listed = std::dynamic_pointer_cast<probing::operation>(manager().find(saved->id));
        return listed ? listed->mill_turn.axis_combo : -1;
    };
    EXPECT_EQ(posted_axis_combo(), 3);
    store_axis_combo(4);
    EXPECT_EQ(posted_axis_combo(), 4);
    store_axis_combo(3);
    EXPECT_EQ(posted_axis_combo(), 3);
}

// The entity index outlives the load that made it: an entity the host deletes or lists anew
// on its own between two loads is seen by the second one, which reads the new record.
TEST_F(OperationReload, EntitiesTheHostChangesBetweenLoadsAreSeen)
{
    ent record = point_at({1, 2, 3});
    const int picked = pick_point(record);
    const auto loaded_point = [this] {
        probing::operation bound(saved->id);
        EXPECT_TRUE(bound.Load());
        return std::dynamic_pointer_cast<probing::geometry::point>(bound.cycle_at(1)->geometry());
    };
    const auto first = loaded_point();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entity.cam_id, picked);
    EXPECT_EQ(first->actual.y(), 2);

    DeleteEntity(host::find_entity(picked), true, false, true, false, true);
    const auto deleted = loaded_point();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->entity.cam_id, -1);

    record.h.id = picked;
    record.u.pt.position = {4, 5, 6};
    ASSERT_TRUE(host::insert_entity(record));
    const auto listed_again = loaded_point();
    ASSERT_TRUE(listed_again);
    EXPECT_EQ(listed_again->entity.cam_id, picked);
    EXPECT_EQ(listed_again->actual.y(), 5);
}

// The host regenerates what it posts after its notice that the post begins and before the
// post's first call: a regeneration then works on the post's own binding (no refresh replaces
// it) as the post's start read it, or read again when its data changed since the post began,
// and reads it again from its data once its toolpath is built, so that the post writes the
// data, not what building the toolpath left; the post's first call then reads nothing.
TEST_F(OperationReload, ARegenerationBeforeThePostsFirstCallWorksOnThePostsBinding)
{
    const auto loads = [] {
        const int count = traced(L"cam::Operation::Load()\n");
        win32::clear_debug_output();
        return count;
    };
    ASSERT_EQ(m_notify(60), 0);
    const auto listed = std::dynamic_pointer_cast<probing::operation>(manager().find(saved->id));
    ASSERT_TRUE(listed);
    const auto loaded = listed->cycle_at(1);
    loads();
    cur_op = *live(saved->id);
    EXPECT_EQ(m_regen(), 0);
    EXPECT_EQ(manager().find(saved->id), listed);
    EXPECT_EQ(loads(), 1) << "unchanged: built as the post's start read it, then read again";
    EXPECT_NE(listed->cycle_at(1), loaded) << "the regeneration leaves the operation as its data reads";

    store_axis_combo(7);
    loads();
    cur_op = *live(saved->id);
    EXPECT_EQ(m_regen(), 0);
    EXPECT_EQ(manager().find(saved->id), listed);
    EXPECT_EQ(listed->mill_turn.axis_combo, 7) << "changed since the post began: read again";
    EXPECT_EQ(loads(), 2);

    const auto regenerated = listed->cycle_at(1);
    const std::wstring id = std::to_wstring(saved->id);
    const wchar_t* const call[] = {L"0", id.c_str(), L"1"};
    m_main_api(nullptr, call);
    EXPECT_EQ(loads(), 0) << "the first call finds what the regeneration read current";
    EXPECT_EQ(listed->cycle_at(1), regenerated);
    EXPECT_EQ(listed->mill_turn.axis_combo, 7);
}

// A post that never ended leaves its entity index to nothing else: the host replaces the picked
// entity afterwards (another entity taking the place the old one left), and the user's next
// command, whose load reads the changed operation again, reads the entity listed now.
TEST_F(OperationReload, ACommandAfterAPostThatNeverEndedReadsTheEntitiesListedNow)
{
    ent record = point_at({1, 2, 3});
    const int picked = pick_point(record);

    ASSERT_EQ(m_notify(60), 0);  // the post's rebuild loads every operation
    ASSERT_TRUE(app().posting_context);
    const std::wstring id = std::to_wstring(saved->id);
    const wchar_t* const call[] = {L"0", id.c_str(), L"1"};
    m_main_api(nullptr, call);

    DeleteEntity(host::find_entity(picked), true, false, true, false, true);
    ent other = record;
    other.u.pt.position = {7, 8, 9};
    ASSERT_TRUE(host::insert_entity(other));
    record.h.id = picked;
    record.u.pt.position = {4, 5, 6};
    ASSERT_TRUE(host::insert_entity(record));
    touch(saved->id);

    cur_op = *live(saved->id);
    EXPECT_EQ(m_regen(), 0);
    const auto listed = std::dynamic_pointer_cast<probing::operation>(manager().find(saved->id));
    ASSERT_TRUE(listed);
    const auto point = std::dynamic_pointer_cast<probing::geometry::point>(listed->cycle_at(1)->geometry());
    ASSERT_TRUE(point);
    EXPECT_EQ(point->entity.cam_id, picked);
    EXPECT_EQ(point->actual.y(), 5);
}

}  // namespace
