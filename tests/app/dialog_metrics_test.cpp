/*
 * Checks how set_dpi turns base sizes into scaled ones and rebuilds the dialog font. The tests
 * drive a local DialogMetrics, or make_font directly, then read the results and the font calls and
 * deletions recorded in the win32 namespace. Those records live outside the tested object, so the
 * fixture clears them before and after each test.
 */
#include "app/dialog_metrics.h"
#include "utility/font.h"

#include <win32_gdi_standin.h>

#include <gtest/gtest.h>

namespace {

class DialogMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { win32::clear_font_records(); }
    void TearDown() override { win32::clear_font_records(); }
};

// Index 0 is size_01 and index 30 is size_31. There is no range check, so callers must stay within
// 0 to 30.
int sizes_of(const DialogMetrics& m, int index) {
    const int* sizes[] = {&m.size_01, &m.size_02, &m.size_03, &m.size_04, &m.size_05, &m.size_06, &m.size_07,
                          &m.size_08, &m.size_09, &m.size_10, &m.size_11, &m.size_12, &m.size_13, &m.size_14,
                          &m.size_15, &m.size_16, &m.size_17, &m.size_18, &m.size_19, &m.size_20, &m.size_21,
                          &m.size_22, &m.size_23, &m.size_24, &m.size_25, &m.size_26, &m.size_27, &m.size_28,
                          &m.size_29, &m.size_30, &m.size_31};
    return *sizes[index];
}

}  // namespace

TEST_F(DialogMetricsTest, At96DpiEverySizeIsItsBase) {
    const int bases[] = {15, 8, 16, 4, 8, 12, 2, 4, 10, 20, 40, 300, 140, 140, 20, 20,
                         50, 100, 1, 1, 36, 48, 60, 10, 25, 10, 20, 30, 71, 30, 30};
    DialogMetrics m;
    m.set_dpi(96);
    EXPECT_EQ(m.scale, 1.0);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(sizes_of(m, i), bases[i]) << "size_" << i + 1;
    EXPECT_EQ(m.font_face, L"Segoe UI");
}

TEST_F(DialogMetricsTest, ScaledSizesTruncate) {
    DialogMetrics m;
    m.set_dpi(120);
    // The tested points fit a scale of 1 plus 0.01 per DPI step above 96, not 120 / 96 = 1.25.
    // size_02 tells the two apart: 8 * 1.24 = 9.92 truncates to 9, while 8 * 1.25 would be 10.
    EXPECT_DOUBLE_EQ(m.scale, 1.24);
    EXPECT_EQ(m.size_01, 18);
    EXPECT_EQ(m.size_02, 9);
    EXPECT_EQ(m.size_12, 372);
    // size_29 is summed from parts that are truncated first: 25 becomes 31 and 20 becomes 24,
    // giving 87. Scaling its base 71 as a whole would give 88.
    EXPECT_EQ(m.size_29, 1 + 2 * 31 + 24);
    m.set_dpi(144);
    EXPECT_DOUBLE_EQ(m.scale, 1.48);
    EXPECT_EQ(m.size_19, 1);
    EXPECT_EQ(m.size_25, 37);
    EXPECT_EQ(m.size_29, 104);
}

TEST_F(DialogMetricsTest, CreatesTheDialogFontAndDeletesTheOldOneFirst) {
    DialogMetrics m;
    m.set_dpi(120);
    ASSERT_EQ(win32::font_calls().size(), 1u);
    const win32::font_call& call = win32::font_calls()[0];
    EXPECT_EQ(call.height, 18);
    EXPECT_EQ(call.width, 0);
    EXPECT_EQ(call.escapement, 0);
    EXPECT_EQ(call.orientation, 0);
    EXPECT_EQ(call.weight, 500);
    EXPECT_EQ(call.italic, 0u);
    EXPECT_EQ(call.underline, 0u);
    EXPECT_EQ(call.strike_out, 0u);
    EXPECT_EQ(call.char_set, DEFAULT_CHARSET);
    EXPECT_EQ(call.out_precision, OUT_DEFAULT_PRECIS);
    EXPECT_EQ(call.clip_precision, CLIP_DEFAULT_PRECIS);
    EXPECT_EQ(call.quality, DEFAULT_QUALITY);
    EXPECT_EQ(call.pitch_and_family, 0x31u);
    EXPECT_EQ(call.face, L"Segoe UI");
    HFONT first = m.font.m_hObject;
    EXPECT_EQ(first, call.result);

    m.set_dpi(144);
    ASSERT_EQ(win32::font_calls().size(), 2u);
    // 15 * 1.48 = 22.2, truncated like size_01.
    EXPECT_EQ(win32::font_calls()[1].height, 22);
    ASSERT_EQ(win32::deleted_objects().size(), 1u);
    EXPECT_EQ(win32::deleted_objects()[0], first);
    EXPECT_FALSE(win32::is_live_font(first));
    EXPECT_EQ(m.font.m_hObject, win32::font_calls()[1].result);
}

TEST_F(DialogMetricsTest, OldFontIsDeletedBeforeTheNewOneIsMade) {
    DialogMetrics m;
    m.set_dpi(96);
    HFONT first = m.font.m_hObject;
    // When the new font is made, the old one must already be gone.
    win32::set_font_creation_fails(true);
    // Setting the same DPI again still rebuilds the font; an early return for an unchanged value
    // would leave the first one live.
    m.set_dpi(96);
    EXPECT_FALSE(win32::is_live_font(first));
    EXPECT_EQ(m.font.m_hObject, nullptr);
}

TEST_F(DialogMetricsTest, MakeFontReportsWhetherAFontWasMade) {
    CFont font;
    EXPECT_TRUE(utility::make_font(font, 13, 700, L"Arial"));
    EXPECT_EQ(win32::font_calls().back().weight, 700);
    EXPECT_EQ(win32::font_calls().back().face, L"Arial");
    CFont none;
    win32::set_font_creation_fails(true);
    EXPECT_FALSE(utility::make_font(none, 13, 400, L"Arial"));
    EXPECT_EQ(none.m_hObject, nullptr);
}
