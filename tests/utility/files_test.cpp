#include "utility/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace utility;

TEST(PathPieces, ParentFolderAndStem) {
    EXPECT_EQ(parent_folder(L"C:\\a\\b.txt"), L"C:\\a\\");
    EXPECT_EQ(parent_folder(L"/tmp/x/y.json"), L"/tmp/x/");
    EXPECT_EQ(parent_folder(L"C:\\a/b\\c/d"), L"C:\\a/b\\");  // the last backslash wins
    EXPECT_EQ(parent_folder(L"file.txt"), L"");
    EXPECT_EQ(parent_folder(L""), L"");
    EXPECT_EQ(file_stem(L"C:\\a\\b.c.txt"), L"b.c");
    EXPECT_EQ(file_stem(L"C:\\a.b\\file"), L"file");
    EXPECT_EQ(file_stem(L"/x.y/z.json"), L"z");
    EXPECT_EQ(file_stem(L"name.ext"), L"name");
    EXPECT_EQ(file_stem(L"C:\\a\\"), L"");
}

class FolderListing : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("torvane-files-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Größe");
        std::filesystem::create_directories(root / "second");
        std::ofstream(root / "one.json") << "{}";
        std::ofstream(root / "Größe" / "inner.txt") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static std::vector<std::wstring> sorted(std::vector<std::wstring> names) {
        std::sort(names.begin(), names.end());
        return names;
    }

    std::wstring wide_root() const { return std::filesystem::path(root).wstring(); }

    std::filesystem::path root;
};

TEST_F(FolderListing, NamesOfSubFoldersAndFiles) {
    EXPECT_EQ(sorted(list_directories(wide_root())), (std::vector<std::wstring>{L"Größe", L"second"}));
    EXPECT_EQ(list_files(wide_root()), (std::vector<std::wstring>{L"one.json"}));
    EXPECT_EQ(list_files(wide_root() + L"\\Größe"), (std::vector<std::wstring>{L"inner.txt"}));
    EXPECT_TRUE(list_directories(wide_root() + L"/missing").empty());
    EXPECT_TRUE(list_files(wide_root() + L"/one.json").empty());
}

TEST_F(FolderListing, FileExists) {
    EXPECT_TRUE(file_exists(wide_root() + L"/one.json"));
    EXPECT_TRUE(file_exists(wide_root() + L"\\Größe\\inner.txt"));
    EXPECT_FALSE(file_exists(wide_root() + L"/none.json"));
    EXPECT_FALSE(file_exists(wide_root() + L"/second"));
}

TEST_F(FolderListing, AnEntryWhoseStatusCannotBeReadThrows) {
    std::filesystem::create_symlink(root / "loop", root / "loop");
    EXPECT_THROW(list_files(wide_root()), std::filesystem::filesystem_error);
    EXPECT_THROW(list_directories(wide_root()), std::filesystem::filesystem_error);
}
