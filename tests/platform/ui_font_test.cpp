/*
 * Checks who owns a GDI font handle: Attach hands it to the CFont, Detach gives it back still
 * alive, and DeleteObject or the destructor destroys it. After each path win32::is_live_font tells
 * whether the font itself still exists.
 */
#include <afx_font.h>
#include <win32_gdi_standin.h>

#include <gtest/gtest.h>

namespace {

HFONT new_font() { return CreateFontW(12, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0x31, L"Segoe UI"); }

}  // namespace

TEST(UiFont, AttachDetachAndDelete) {
    CFont font;
    EXPECT_FALSE(font.Attach(nullptr));
    EXPECT_FALSE(font.DeleteObject());
    HFONT handle = new_font();
    EXPECT_TRUE(font.Attach(handle));
    EXPECT_EQ(font.m_hObject, handle);
    EXPECT_EQ(static_cast<HFONT>(font), handle);
    EXPECT_EQ(font.Detach(), handle);
    EXPECT_EQ(font.GetSafeHandle(), nullptr);
    EXPECT_TRUE(win32::is_live_font(handle));

    // Detach left the object empty and the font alive, so the same handle can be attached again.
    EXPECT_TRUE(font.Attach(handle));
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_EQ(font.m_hObject, nullptr);
    EXPECT_FALSE(win32::is_live_font(handle));
}

TEST(UiFont, DestructorDeletesTheHeldFont) {
    HFONT handle = new_font();
    {
        CFont font;
        font.Attach(handle);
    }
    EXPECT_FALSE(win32::is_live_font(handle));
}
