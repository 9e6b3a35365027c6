// The windows stand in one folder per family: ui/ holds folders only, and the probe makers'
// packages stand beside the controllers.
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace window_families_test {

namespace fs = std::filesystem;

// Splits the direct entries of ui/ into folders and everything else, so a stray file is named in
// the failure. The four listed families are a minimum: a further folder passes.
TEST(WindowFamilies, UiHoldsOnlyFamilyFoldersAndTheirTestsMirrorThem)
{
    const fs::path source = torvane_test::source_dir();
    std::set<std::string> flat, families;
    for (const auto& entry : fs::directory_iterator(source / "ui"))
        (entry.is_directory() ? families : flat).insert(entry.path().filename().string());
    EXPECT_EQ(flat, std::set<std::string>{}) << "a window file stands flat in ui/";
    for (const char* family : {"toolkit", "menus", "operation_dialog", "settings"})
        EXPECT_EQ(families.count(family), 1u) << family;
    // toolkit is left out here, so it may lack a mirrored folder under tests/ui without failing.
    for (const std::string& family : {std::string("menus"), std::string("operation_dialog"), std::string("settings")})
        EXPECT_TRUE(fs::is_directory(source / "tests" / "ui" / family)) << family;
}

// The last check asks for existence of any kind, so even a plain file named third_party fails it,
// while the two packages must be folders.
TEST(WindowFamilies, ThePackagesStandBesideTheControllers)
{
    const fs::path probing = fs::path(torvane_test::source_dir()) / "probing";
    EXPECT_TRUE(fs::is_directory(probing / "cnc_definition"));
    EXPECT_TRUE(fs::is_directory(probing / "extensions"));
    EXPECT_FALSE(fs::exists(probing / "third_party"));
}

}  // namespace window_families_test
