/*
 * Creates, describes and deletes GDI objects, and turns PNG bytes into bitmaps and icons through
 * GDI+. Font creations and some deletions are kept in records that the tests read back, so the
 * fixture clears these around each test, along with the general reset. Picture data runs from a
 * byte string through a global memory block and a stream to a GpBitmap, and from there to an icon
 * whose size can be queried. Other tests cover failure: deleting twice, fonts that cannot be
 * created and bytes that are no picture.
 */
#include "png_header.h"
#include "win32_fixture.h"

#include <gdiplus.h>
#include <win32_gdi_standin.h>

#include <string>

namespace {

// The records are cleared after the reset on the way in and before it on the way out, so counts
// such as font_calls().size() start from zero in each test.
class Win32Gdi : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        win32::clear_font_records();
    }
    void TearDown() override {
        win32::clear_font_records();
        Win32Test::TearDown();
    }
};

// A stream over a new global block holding `bytes`.
IStream* stream_of(const std::string& bytes) {
    // A moveable block is only a handle, and it must be locked to get an address to copy to.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    bytes.copy(static_cast<char*>(GlobalLock(memory)), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    // TRUE hands the block to the stream, which frees it on its last release. The caller therefore
    // releases the stream and must not free the memory itself.
    EXPECT_EQ(CreateStreamOnHGlobal(memory, TRUE, &stream), S_OK);
    return stream;
}


}  // namespace

TEST_F(Win32Gdi, CreateFontRecordsItsArgumentsAndDeleteObjectTheDeletion) {
    HFONT font = CreateFontW(18, 0, 1, 2, FW_MEDIUM, 1, 0, 1, DEFAULT_CHARSET, 3, 4, 5, 0x31, L"Segoe UI");
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(win32::font_calls().size(), 1u);
    const win32::font_call& call = win32::font_calls()[0];
    EXPECT_EQ(call.height, 18);
    EXPECT_EQ(call.escapement, 1);
    EXPECT_EQ(call.orientation, 2);
    EXPECT_EQ(call.weight, 500);
    EXPECT_EQ(call.italic, 1u);
    EXPECT_EQ(call.strike_out, 1u);
    EXPECT_EQ(call.char_set, DEFAULT_CHARSET);
    EXPECT_EQ(call.quality, 5u);
    EXPECT_EQ(call.pitch_and_family, 0x31u);
    EXPECT_EQ(call.face, L"Segoe UI");
    EXPECT_EQ(call.result, font);
    EXPECT_TRUE(win32::is_live_font(font));

    HFONT other = CreateFontW(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(other, font);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(win32::is_live_font(font));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(nullptr));
    // Failed attempts are logged too: the font, the same font again and the null handle make
    // three.
    ASSERT_EQ(win32::deleted_objects().size(), 3u);
    EXPECT_EQ(win32::deleted_objects()[0], font);
    EXPECT_TRUE(DeleteObject(other));
}

TEST_F(Win32Gdi, ASolidBrushDescribesItsColour) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    LOGBRUSH description{};
    EXPECT_EQ(GetObjectW(brush, sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.lbStyle, BS_SOLID);
    EXPECT_EQ(description.lbColor, RGB(1, 2, 3));
    // Two bytes cannot hold a LOGBRUSH, so the call reports 0.
    EXPECT_EQ(GetObjectW(brush, 2, &description), 0);
    DeleteObject(brush);
}

// Deleted brushes, pens and bitmaps leave the window layer's table and stay out of the deletion
// log, which keeps only fonts and unknown handles; stock objects stay.
TEST_F(Win32Gdi, DeletedDrawingObjectsAreForgottenAndOnlyFontsAreLogged) {
    const HGDIOBJ made[] = {CreateSolidBrush(RGB(1, 2, 3)), CreatePen(PS_SOLID, 1, RGB(4, 5, 6)),
                            CreateCompatibleBitmap(nullptr, 2, 2)};
    // With no buffer the call just returns the size needed, which makes it a probe for whether a
    // handle is known.
    EXPECT_NE(GetObjectW(made[0], 0, nullptr), 0);
    EXPECT_NE(GetObjectW(made[2], 0, nullptr), 0);
    for (HGDIOBJ object : made) {
        EXPECT_TRUE(DeleteObject(object));
        EXPECT_EQ(GetObjectW(object, 0, nullptr), 0) << "no longer known";
        EXPECT_FALSE(DeleteObject(object)) << "deleted once";
    }
    const HGDIOBJ stock = GetStockObject(WHITE_BRUSH);
    EXPECT_FALSE(DeleteObject(stock));
    EXPECT_NE(GetObjectW(stock, 0, nullptr), 0);
    HFONT font = CreateFontW(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    EXPECT_TRUE(DeleteObject(font));
    // The first, successful deletions of the three objects leave no entry. Their second deletions
    // do, since the handles are unknown by then, and so do the refused stock brush and the font.
    EXPECT_EQ(win32::deleted_objects(),
              (std::vector<HGDIOBJ>{made[0], made[1], made[2], stock, font})) << "the second deletions and the stock brush";
}

TEST_F(Win32Gdi, FontCreationCanBeMadeToFail) {
    win32::set_font_creation_fails(true);
    EXPECT_EQ(CreateFontW(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"x"), nullptr);
    // A failed creation is recorded as well, with a null result.
    ASSERT_EQ(win32::font_calls().size(), 1u);
    EXPECT_EQ(win32::font_calls()[0].result, nullptr);
    // Clearing the records also ends the forced failure, as the creation below shows.
    win32::clear_font_records();
    EXPECT_NE(CreateFontW(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"x"), nullptr);
}

TEST_F(Win32Gdi, PngHeaderBecomesABitmapAndAnIconOfItsSize) {
    // The bytes after the header are no valid picture data, so the size must come from the header
    // alone.
    IStream* stream = stream_of(png_header(16, 24) + "rest of the picture");
    Gdiplus::GpBitmap* bitmap = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromStream(stream, &bitmap), Gdiplus::Ok);
    HICON icon = nullptr;
    ASSERT_EQ(GdipCreateHICONFromBitmap(bitmap, &icon), Gdiplus::Ok);
    // The bitmap and the stream go before the icon is examined, so the icon must not depend on
    // either.
    EXPECT_EQ(GdipDisposeImage(bitmap), Gdiplus::Ok);
    stream->Release();
    ASSERT_TRUE(win32::icon_info(icon).has_value());
    EXPECT_EQ(win32::icon_info(icon)->width, 16);
    EXPECT_EQ(win32::icon_info(icon)->height, 24);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(win32::icon_info(icon).has_value());
    EXPECT_FALSE(DestroyIcon(icon));
}

TEST_F(Win32Gdi, BadBytesGiveNoBitmap) {
    std::string broken_type = png_header(4, 4);
    // In a PNG, 8 bytes of signature and 4 of length come before the first chunk's type, so byte
    // 12 is the first letter of that type.
    broken_type[12] = 'X';
    // The width and height end at byte 24, so cutting at 23 loses the last byte of the height. A
    // zero width or height is refused as well.
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a and more bytes than a header"), png_header(4, 4).substr(0, 23),
          broken_type, png_header(0, 4), png_header(4, 0)}) {
        IStream* stream = stream_of(bytes);
        // A pointer that is not null, and is never followed, shows that a failing call sets the
        // result to null.
        Gdiplus::GpBitmap* bitmap = reinterpret_cast<Gdiplus::GpBitmap*>(1);
        EXPECT_EQ(GdipCreateBitmapFromStream(stream, &bitmap), Gdiplus::InvalidParameter) << bytes.size();
        EXPECT_EQ(bitmap, nullptr);
        stream->Release();
    }
    HICON icon = nullptr;
    EXPECT_EQ(GdipCreateHICONFromBitmap(nullptr, &icon), Gdiplus::InvalidParameter);
    EXPECT_EQ(GdipCreateBitmapFromStream(nullptr, nullptr), Gdiplus::InvalidParameter);
}
