/*
 * Checks the document's level table and the main attributes. Levels are made on first use, by
 * naming them or by setting their visibility, and are kept in that order. The shared geometry
 * fixture empties the document around each test, so every table starts blank.
 */
#include "platform/host_geometry_fixture.h"

#include <torvane/geometry_standin.h>
#include <torvane/levels.h>
#include <torvane/main_attributes.h>

#include <gtest/gtest.h>

namespace host_levels_test {

using HostLevels = HostGeometry;

TEST_F(HostLevels, NamesFindEveryLevelInCreationOrder)
{
    EXPECT_TRUE(GetLevelNumbersByName(L"Probing").empty());
    EXPECT_TRUE(SetLevelName(9, L"Probing"));
    SetLevelName(2, L"Other");
    SetLevelName(4, L"Probing");
    // Level 9 was named before level 4, so it comes first; the result is not sorted by number.
    EXPECT_EQ(GetLevelNumbersByName(L"Probing"), (std::vector<int>{9, 4}));
    EXPECT_TRUE(GetLevelNumbersByName(L"probing").empty()) << "names match exactly";

    SetLevelName(9, L"Renamed");
    EXPECT_EQ(GetLevelNumbersByName(L"Probing"), (std::vector<int>{4}));
    EXPECT_EQ(GetLevelNumbersByName(L"Renamed"), (std::vector<int>{9}));
}

TEST_F(HostLevels, VisibilityIsKeptPerLevel)
{
    SetLevelName(3, L"Shown");
    // Hiding a level that has no name yet still creates its entry, with an empty name.
    set_level_visible(7, false);
    const std::vector<host::level>& levels = host::levels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_TRUE(levels[0].visible) << "a named level starts visible";
    EXPECT_EQ(levels[1].number, 7);
    EXPECT_EQ(levels[1].name, L"");
    EXPECT_FALSE(levels[1].visible);
    SetLevelName(7, L"Hidden");
    EXPECT_FALSE(host::levels()[1].visible) << "naming keeps the visibility";
}

TEST_F(HostLevels, ResetRestoresTheMainAttributes)
{
    SetLevelName(1, L"Main");
    // These are globals that outlive a test, so the document reset has to put them back to 0.
    main_color = 4;
    main_level = 12;
    main_attrib.width = 3;
    host::reset_document();
    EXPECT_TRUE(host::levels().empty());
    EXPECT_EQ(main_color, 0);
    EXPECT_EQ(main_level, 0);
    EXPECT_EQ(main_attrib.width, 0);
}

}  // namespace host_levels_test
