/*
 * Checks that the three level getters find a level by its name and, when no level has that name,
 * create one hidden under a fixed number. One table pairs each name and number with its getter,
 * and both tests run through it, first against a document without these levels, then against one
 * where the names are already taken.
 */
#include "cam/host_document_fixture.h"

#include "cam/host_levels.h"

#include <torvane/geometry_standin.h>
#include <torvane/levels.h>

#include <gtest/gtest.h>

namespace host_levels_test {

using HostLevels = HostDocument;

struct Level {
    const wchar_t* name;
    std::int32_t number;
    std::int32_t (*get)();
};
const Level levels[] = {
    {L"PROBING DATA - DO NOT DELETE", 74627462, probing::cam::GetProbingDataLevel},
    {L"Hidden Geometry", 74627463, probing::cam::GetHiddenGeometryLevel},
    {L"Displayed Geometry", 74627464, probing::cam::GetDisplayedGeometryLevel},
};

TEST_F(HostLevels, MissingLevelsAreCreatedHiddenUnderTheirNumber)
{
    for (const Level& level : levels) {
        SCOPED_TRACE(::testing::Message() << level.number);
        EXPECT_EQ(level.get(), level.number);
        EXPECT_EQ(level.get(), level.number) << "found by name the second time";
        EXPECT_EQ(GetLevelNumbersByName(level.name), (std::vector<int>{level.number}));
    }
    ASSERT_EQ(host::levels().size(), 3u);
    for (const host::level& l : host::levels())
        EXPECT_FALSE(l.visible) << l.number;
}

TEST_F(HostLevels, ExistingLevelsAreReusedAsTheyAre)
{
    for (const Level& level : levels) {
        SCOPED_TRACE(::testing::Message() << level.number);
        host::reset_document();
        SetLevelName(500, L"Other");
        // Number 20 is added before 10, so a lookup that preferred the lowest number would return
        // 10 here. The list stays in the order 500, 20, 10, which puts the reused level at index
        // 1.
        SetLevelName(20, level.name);
        SetLevelName(10, level.name);
        EXPECT_EQ(level.get(), 20) << "the first of the host's list";
        EXPECT_EQ(host::levels().size(), 3u) << "no level under the fixed number";
        EXPECT_TRUE(host::levels()[1].visible) << "visibility is not touched";
    }
}

}  // namespace host_levels_test
