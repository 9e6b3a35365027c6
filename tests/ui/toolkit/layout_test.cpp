/*
 * Runs DialogLayout::GetControlRect over a table of slots at several screen resolutions and
 * compares the resulting rectangles. The scale comes from the shared dialog_metrics(), so the
 * resolution is set before each call and put back to 96 at the end for tests that run later.
 */
#include "ui/toolkit/dialog_layout.h"

#include "app/dialog_metrics.h"

#include <gtest/gtest.h>

namespace layout_test {

// The expected rectangle is left, top, width and height, unlike the CRects, which hold edges.
struct slot_case {
    int dpi;
    CRect reference;
    CRect adjustment;
    int kind;
    ControlRect expected;
};

TEST(ControlRect, SlotsAtThreeScales) {
    // s = 1.0 at 96 dpi, 1.24 at 120 dpi, 1.48 at 144 dpi; pN = int(N × s).
    const CRect r(0, 0, 400, 300);
    const CRect none;
    // The scales fit 1 + (dpi - 96) / 100, so 120 dpi gives 1.24 and not 1.25. Sizes are
    // truncated: 20 × 1.24 = 24.8 becomes 24. Kinds without a slot, here 53 and -1, give an empty
    // rectangle.
    const slot_case cases[] = {
        {96, r, none, 0, {4, 4, 48, 36}},
        {96, r, none, 1, {4, 48, 48, 36}},
        {96, r, none, 2, {60, 9, 1, 70}},  // Z = 88: 44 - 35
        {96, r, none, 4, {69, 12, 100, 20}},
        {96, r, none, 5, {69, 36, 100, 20}},
        {96, r, none, 13, {177, 12, 215, 20}},
        {96, r, none, 22, {177, 12, 100, 20}},
        {96, r, CRect(0, 48, 0, 0), 31, {236, 96, 48, 36}},
        {96, r, CRect(10, 0, 0, 0), 33, {338, 48, 48, 36}},  // right-anchored: Rr - Al
        {96, CRect(50, 0, 450, 300), none, 43, {176, 64, 48, 20}},  // centred: Rl not added
        {96, r, none, 44, {176, 156, 48, 20}},
        {96, r, none, 45, {0, 0, 200, 44}},
        {96, r, CRect(0, 0, 5, 6), 48, {0, 0, 53, 42}},
        {120, r, none, 4, {82, 13, 124, 24}},  // J = 2*9 + 59 + 1 = 78
        {120, r, none, 13, {215, 13, 177, 24}},  // K = 124 + 78 + 9 = 211
        {120, r, none, 38, {0, 0, 400, 105}},  // Z = max(9 + 88, 3 × 28) + 2 × 4
        {144, r, none, 4, {99, 16, 148, 29}},
        {144, r, none, 45, {0, 0, 296, 63}},  // H2 = 2 × 5 + max(53, 34)
        {144, r, none, 40, {373, 5, 22, 22}},
        {110, r, none, 22, {199, 13, 113, 22}},  // 100 × 1.14 truncates to 113
        {96, r, none, 53, {0, 0, 0, 0}},
        {96, r, none, -1, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        dialog_metrics().set_dpi(c.dpi);
        EXPECT_EQ(DialogLayout::GetControlRect(c.reference, c.adjustment, c.kind), c.expected)
            << "dpi " << c.dpi << " kind " << c.kind;
    }
    dialog_metrics().set_dpi(96);
}

}  // namespace layout_test
