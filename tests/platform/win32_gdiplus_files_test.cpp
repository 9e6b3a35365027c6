/*
 * Loads pictures from disk through GDI+ and checks the sizes and status codes that come back. The
 * fixture gives each test a temporary folder, where its files are written before the library is
 * asked for them. Data runs from a PNG header to a file, then to a GpBitmap, and on to an HBITMAP
 * that must report the same size. Failures are told apart by cause: a path that cannot be read as
 * a file gives FileNotFound, unusable contents or null arguments give InvalidParameter.
 */
#include "png_header.h"
#include "win32_fixture.h"

#include <gdiplus.h>
#include <win32_dc.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace win32_gdiplus_files_test {


class Win32GdiplusFiles : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("gdiplus_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        Win32Test::TearDown();
    }
    // The stream closes at the end of the first statement, so the file is complete when its path
    // is returned. Binary mode keeps line-ending translation away from the header's bytes.
    std::wstring write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).wstring();
    }
    std::filesystem::path folder;
};

TEST_F(Win32GdiplusFiles, PictureFileGivesBitmapOfItsSize) {
    // 300 does not fit in one byte, so the width is right only if more than the lowest byte of the
    // header's field is read.
    const std::wstring path = write("picture.png", png_header(300, 200) + "pixels");
    Gdiplus::GpBitmap* bitmap = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromFile(path.c_str(), &bitmap), Gdiplus::Ok);
    ASSERT_NE(bitmap, nullptr);
    UINT width = 0, height = 0;
    EXPECT_EQ(GdipGetImageWidth(bitmap, &width), Gdiplus::Ok);
    EXPECT_EQ(GdipGetImageHeight(bitmap, &height), Gdiplus::Ok);
    EXPECT_EQ(width, 300u);
    EXPECT_EQ(height, 200u);
    HBITMAP handle = nullptr;
    // The last argument is the background colour as ARGB, here opaque black.
    ASSERT_EQ(GdipCreateHBITMAPFromBitmap(bitmap, &handle, 0xFF000000), Gdiplus::Ok);
    ASSERT_NE(handle, nullptr);
    BITMAP facts{};
    ASSERT_NE(GetObjectW(handle, sizeof facts, &facts), 0);
    EXPECT_EQ(facts.bmWidth, 300);
    EXPECT_EQ(facts.bmHeight, 200);
    EXPECT_EQ(GdipDisposeImage(bitmap), Gdiplus::Ok);
}

TEST_F(Win32GdiplusFiles, MissingOrBadFilesAndArgumentsFail) {
    struct file_case {
        std::wstring path;
        Gdiplus::Status status;
    };
    // Building the table writes the files, so they exist before the loop starts; only "absent.png"
    // is never written.
    const file_case cases[] = {
        {(folder / "absent.png").wstring(), Gdiplus::FileNotFound},
        {folder.wstring(), Gdiplus::FileNotFound},  // a folder cannot be read as a picture
        {write("empty.png", ""), Gdiplus::InvalidParameter},
        {write("text.png", "not a picture at all, only text"), Gdiplus::InvalidParameter},
        {write("zero.png", png_header(0, 10)), Gdiplus::InvalidParameter},
    };
    for (const auto& c : cases) {
        // Starts as a non-null marker, so the check below proves that the failing call itself
        // stored the null.
        Gdiplus::GpBitmap* bitmap = reinterpret_cast<Gdiplus::GpBitmap*>(1);
        EXPECT_EQ(GdipCreateBitmapFromFile(c.path.c_str(), &bitmap), c.status) << std::filesystem::path(c.path);
        EXPECT_EQ(bitmap, nullptr);
    }
    Gdiplus::GpBitmap* bitmap = nullptr;
    EXPECT_EQ(GdipCreateBitmapFromFile(nullptr, &bitmap), Gdiplus::InvalidParameter);
    HBITMAP handle = nullptr;
    UINT size = 0;
    EXPECT_EQ(GdipCreateHBITMAPFromBitmap(nullptr, &handle, 0), Gdiplus::InvalidParameter);
    EXPECT_EQ(GdipGetImageWidth(nullptr, &size), Gdiplus::InvalidParameter);
    EXPECT_EQ(GdipGetImageHeight(nullptr, &size), Gdiplus::InvalidParameter);
}

}  // namespace win32_gdiplus_files_test
