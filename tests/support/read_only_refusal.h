// A save of a file the user may not write: the file is made read-only in a folder anyone may
// write, `save` runs as an ordinary user (child_check.h), shows exactly the one box `box`, and
// the file keeps its bytes with no temporary left beside it.
#pragma once

#include "support/child_check.h"
#include "support/whole_file_temporaries.h"

#include <win32_standin.h>

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace torvane_test {

// Whether an ordinary user (check_in_child's) may enter and write `folder`: not where the
// checkout itself lies in a folder only its owner may enter.
inline bool ordinary_user_reaches(const std::filesystem::path& folder)
{
    return check_in_child([&] { return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : 1; }, true) == 0;
}

inline void expect_read_only_refused(const std::filesystem::path& file, const std::function<void()>& save,
                                     const std::wstring& box)
{
    namespace fs = std::filesystem;
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string before = bytes();
    fs::permissions(file.parent_path(), fs::perms::all);
    if (!ordinary_user_reaches(file.parent_path()))
        GTEST_SKIP() << "an ordinary user cannot reach " << file.parent_path();
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const int result = check_in_child(
        [&] {
            // The folder is the user's to write: only the file's mode may refuse the save.
            if (::access(file.parent_path().c_str(), W_OK | X_OK) != 0)
                return 2;
            win32::clear_message_boxes();
            save();
            return win32::message_boxes().size() == 1 && win32::message_boxes()[0].text == box ? 0 : 1;
        },
        true);
    EXPECT_EQ(result, 0) << "1: not the one box, 2: the folder is not the user's to write";
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(whole_file_temporaries(file).empty());
}

}  // namespace torvane_test
