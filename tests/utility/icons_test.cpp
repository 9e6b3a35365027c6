#include "utility/icons.h"

#include <win32_gdi_standin.h>
#include <win32_standin.h>

#include <gtest/gtest.h>

namespace {

// A 5 x 3 pixel PNG.
const unsigned char small_png[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x05\x00\x00\x00\x03"
    "\x08\x02\x00\x00\x00\xd4\x54\x52\xaf\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x80"
    "\x8c\x18\x08\xf0\x01\x75\xc8\x0e\xf2\x06\xa6\x0c\xdb\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60"
    "\x82";
const char not_a_picture[] = "GIF89a but not really";

class PngIcon : public ::testing::Test {
protected:
    void SetUp() override {
        win32::reset();
        module = win32::create_module(L"pictures");
        win32::register_resources(module, resources, 3);
        blocks_before = win32::live_global_blocks();
    }
    void TearDown() override {
        win32::release_module(module);
        win32::reset();
    }

    const win32::resource_blob resources[3] = {
        {L"PNG", nullptr, 301, small_png, sizeof small_png - 1},
        {L"PNG", nullptr, 302, not_a_picture, sizeof not_a_picture - 1},
        {L"JSON", nullptr, 303, small_png, sizeof small_png - 1},
    };
    HMODULE module = nullptr;
    std::size_t blocks_before = 0;
};

}  // namespace

TEST_F(PngIcon, MakesAnIconOfThePicturesSize) {
    HICON icon = nullptr;
    ASSERT_TRUE(utility::load_png_icon(module, 301, icon));
    ASSERT_TRUE(win32::icon_info(icon).has_value());
    EXPECT_EQ(win32::icon_info(icon)->width, 5);
    EXPECT_EQ(win32::icon_info(icon)->height, 3);
    EXPECT_EQ(win32::live_global_blocks(), blocks_before);
    EXPECT_TRUE(DestroyIcon(icon));
}

TEST_F(PngIcon, FailsWithoutModuleResourceOrPicture) {
    const HICON untouched = reinterpret_cast<HICON>(0x1234);
    const struct {
        HMODULE module;
        UINT id;
    } rows[] = {{nullptr, 301}, {module, 999}, {module, 303}, {module, 302}};
    for (const auto& row : rows) {
        HICON icon = untouched;
        EXPECT_FALSE(utility::load_png_icon(row.module, row.id, icon)) << row.id;
        EXPECT_EQ(icon, untouched) << row.id;
    }
    EXPECT_EQ(win32::live_icons(), 0u);
    EXPECT_EQ(win32::live_global_blocks(), blocks_before);
}
