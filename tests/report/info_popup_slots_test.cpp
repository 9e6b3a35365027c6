// The pop-up slots of a graphics view.
#include "report/info_popup_slots.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace info_popup_slots_test {

using probing::measurement_results::info_popup_slots;

// Reduces the slots to their top left corners, in the order they are handed out, after checking
// that each has the fixed size.
std::vector<std::pair<int, int>> corners(int x, int y, int width, int height)
{
    std::vector<std::pair<int, int>> result;
    for (const auto& slot : info_popup_slots(x, y, width, height)) {
        EXPECT_EQ(slot.width, 240);
        EXPECT_EQ(slot.height, 150);
        result.emplace_back(slot.x, slot.y);
    }
    return result;
}

using Corners = std::vector<std::pair<int, int>>;

TEST(InfoPopupSlots, ClockwiseSpiralFromTheTopLeft)
{
    // Slots repeat every 290 across and 200 down, leaving gaps of 50. Three columns need 2 * 290 +
    // 240 = 820 and three rows 2 * 200 + 150 = 550, so this area fits exactly.
    EXPECT_EQ(corners(0, 0, 820, 550),
              (Corners{{0, 0}, {290, 0}, {580, 0}, {580, 200}, {580, 400}, {290, 400}, {0, 400}, {0, 200}, {290, 200}}));
    EXPECT_EQ(corners(100, 70, 820, 550).front(), (std::pair{100, 70}));
    EXPECT_EQ(corners(100, 70, 820, 550).back(), (std::pair{390, 270}));
    // Four by four slots: the outer ring takes 12, and the inner ring of four ends at indexes 14
    // and 15.
    const Corners big = corners(0, 0, 1110, 750);
    ASSERT_EQ(big.size(), 16u);
    EXPECT_EQ(big[14], (std::pair{580, 400}));
    EXPECT_EQ(big[15], (std::pair{290, 400}));
}

TEST(InfoPopupSlots, SmallAndNarrowAreas)
{
    // One unit short of a single slot's width, then of its height.
    EXPECT_TRUE(corners(0, 0, 239, 500).empty());
    EXPECT_TRUE(corners(0, 0, 500, 149).empty());
    EXPECT_TRUE(corners(0, 0, -100, -100).empty());
    EXPECT_EQ(corners(7, 9, 240, 150), (Corners{{7, 9}}));
    // With a single column or row the spiral must not hand out slots again on its way back.
    EXPECT_EQ(corners(0, 0, 240, 550), (Corners{{0, 0}, {0, 200}, {0, 400}}));
    EXPECT_EQ(corners(0, 0, 820, 150), (Corners{{0, 0}, {290, 0}, {580, 0}}));
}

}  // namespace info_popup_slots_test
