/*
 * Checks how label numbers are handed out, both as plain draws and as numbers remembered under a
 * text key. Both ways advance the same counter, which goes back to the lower bound two short of
 * the upper one, so a range gives upper - lower - 1 numbers. Keys keep their number until the
 * labels are emptied, whether or not the counter has restarted since. A separate count, opened by
 * begin_count, compares the labels drawn with what the range gives. The last test runs the pool
 * inside an initialised application object.
 */
#include "probing/output/label_pool.h"

#include "app/app_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace label_pool_test {

using probing::label_pool;

// Takes plain numbers only, so the pool's key table stays as it was while its counter moves on by
// count.
std::vector<std::uint64_t> draw(label_pool& pool, int count)
{
    std::vector<std::uint64_t> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(pool.next_label());
    return numbers;
}

// With 10 to 15 the numbers run 10 to 13 and then start over; 14 and 15 are not handed out. The
// key added before the reset shows that a reset also empties the labels.
TEST(LabelPool, RestartsAtTheLowerBoundBeforeReachingTheUpperOne)
{
    label_pool pool;
    pool.label_for(L"old");
    pool.reset(10, 15);
    EXPECT_TRUE(pool.labels.empty());
    EXPECT_EQ(draw(pool, 6), (std::vector<std::uint64_t>{10, 11, 12, 13, 10, 11}));
    EXPECT_EQ(pool.lower, 10u);
    EXPECT_EQ(pool.upper, 15u);
    EXPECT_EQ(pool.next, 12u);
}

// Key texts that look like numbers have no bearing on the label: "101" gets 100. Asking again
// returns the stored number without moving the counter, so the next plain draw is 101.
TEST(LabelPool, AKeyKeepsItsNumberAndUsesUpOneNumberOnly)
{
    label_pool pool;
    pool.reset(100, 200);
    EXPECT_EQ(pool.label_for(L"101"), 100u);
    EXPECT_EQ(pool.label_for(L"101"), 100u);
    EXPECT_EQ(pool.next_label(), 101u);
    EXPECT_EQ(pool.label_for(L"102"), 102u);
    EXPECT_EQ(pool.label_for(L"101"), 100u);
    EXPECT_EQ(pool.labels.size(), 2u);
}

// The count since begin_count: each number handed out and each key asked for once, an old
// key too; more than the range gives is a shortage, naming who drew them.
TEST(LabelPool, CountsTheDistinctLabelsDrawnAgainstWhatTheRangeGives)
{
    label_pool pool;
    pool.reset(500, 505);
    EXPECT_EQ(pool.capacity(), 4u);
    pool.label_for(L"1");
    pool.begin_count();
    draw(pool, 3);
    // This key got its number before begin_count, yet it counts once here and the repeat adds
    // nothing. Three draws and one key make 4, exactly the capacity of 500 to 505, so there is no
    // shortage until the next draw.
    pool.label_for(L"1");
    pool.label_for(L"1");
    EXPECT_EQ(pool.shortage(L"the block"), L"");
    pool.next_label();
    EXPECT_EQ(pool.shortage(L"the block"), L"it gives 4 labels where the block draws 5");
    pool.begin_count();
    EXPECT_EQ(pool.shortage(L"the block"), L"");
    pool.reset(500, 502);
    pool.begin_count();
    pool.label_for(L"2");
    EXPECT_EQ(pool.shortage(L"it"), L"");
    pool.label_for(L"3");
    EXPECT_EQ(pool.shortage(L"it"), L"it gives 1 label where it draws 2");
    // Neither range leaves room for a number, and for 0 and 0 the difference less one would fall
    // below zero; the capacity is 0 in both cases. Drawing still works and shows up as a shortage.
    for (const auto& [lower, upper] : {std::pair{0u, 0u}, {7u, 8u}}) {
        pool.reset(lower, upper);
        EXPECT_EQ(pool.capacity(), 0u);
        pool.begin_count();
        EXPECT_EQ(pool.shortage(L"it"), L"");
        pool.next_label();
        EXPECT_EQ(pool.shortage(L"it"), L"it gives 0 labels where it draws 1");
    }
}

// The range gives just 10 and 11, so the third key receives 10 while "a" still holds it. Labels
// are distinct only as long as no more are drawn than the capacity.
TEST(LabelPool, AfterTheRestartANewKeyMayGetANumberAnOlderKeyHolds)
{
    label_pool pool;
    pool.reset(10, 13);
    EXPECT_EQ(pool.label_for(L"a"), 10u);
    EXPECT_EQ(pool.label_for(L"b"), 11u);
    EXPECT_EQ(pool.label_for(L"c"), 10u);
    EXPECT_EQ(pool.label_for(L"a"), 10u);
}

TEST(LabelPool, EmptyingTheLabelsGivesEveryKeyANewNumber)
{
    label_pool pool;
    pool.reset(5, 100);
    EXPECT_EQ(pool.label_for(L"101"), 5u);
    EXPECT_EQ(pool.label_for(L"102"), 6u);
    // Clearing the labels leaves the counter alone, so numbering goes on at 7 and not at the lower
    // bound 5.
    pool.labels.clear();
    EXPECT_EQ(pool.label_for(L"102"), 7u);
    EXPECT_EQ(pool.label_for(L"101"), 8u);
    EXPECT_EQ(pool.lower, 5u);
    EXPECT_EQ(pool.upper, 100u);
}

TEST(LabelPool, KeysAreComparedCharacterByCharacter)
{
    label_pool pool;
    pool.reset(1, 100);
    EXPECT_EQ(pool.label_for(L"Op"), 1u);
    EXPECT_EQ(pool.label_for(L"op"), 2u);
    EXPECT_EQ(pool.label_for(L"Op "), 3u);
}

// A range with a capacity of 0 has no point to restart at, so the numbers climb past the upper
// bound, even when that lies below the lower one.
TEST(LabelPool, ARangeTooSmallToRestartKeepsRising)
{
    for (const std::uint64_t upper : {std::uint64_t(8), std::uint64_t(7), std::uint64_t(3)}) {
        label_pool pool;
        pool.reset(7, upper);
        EXPECT_EQ(draw(pool, 4), (std::vector<std::uint64_t>{7, 8, 9, 10})) << upper;
    }
}

TEST(LabelPool, NewPoolStartsAtZeroBelowTheWideUpperBound)
{
    label_pool pool;
    EXPECT_TRUE(pool.labels.empty());
    EXPECT_EQ(pool.lower, 0u);
    EXPECT_EQ(pool.upper, 999999999u);
    EXPECT_EQ(draw(pool, 3), (std::vector<std::uint64_t>{0, 1, 2}));
}

using ApplicationLabelPool = AppFixture;

TEST_F(ApplicationLabelPool, InitialisingTakesTheDefaultRestartRange)
{
    {
        const ProbingApplication fresh;
        EXPECT_EQ(fresh.labels.lower, 0u);
        EXPECT_EQ(fresh.labels.upper, 999999999u);
        EXPECT_EQ(fresh.labels.next, 0u);
    }

    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ASSERT_TRUE(acquire_application(false));
    label_pool& pool = probing_app()->labels;
    pool.label_for(L"stale");
    ASSERT_TRUE(probing_app()->initialise(false));
    EXPECT_TRUE(pool.labels.empty());
    EXPECT_EQ(pool.upper, 1999999u);
    EXPECT_EQ(pool.next_label(), 1999000u);
    std::uint64_t last = 0;
    // One number is already drawn, so these 997 reach the 998th, 1999997, which is the last before
    // the restart at 1999000.
    for (int i = 1; i < 998; ++i)
        last = pool.next_label();
    EXPECT_EQ(last, 1999997u);
    EXPECT_EQ(pool.next_label(), 1999000u);
}

}  // namespace label_pool_test
