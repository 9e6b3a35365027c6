/*
 * Checks where custom controls and extensions are looked for and how their folders are listed. The
 * folder functions build their paths from two registry values, one for the user's shared folder
 * and one for the delivered content, and list_definitions turns the sub-folders found there into
 * four JSON lists. The tests change the registry values and the folders on disk between calls, so
 * nothing may be remembered from one call to the next. The last test covers which ids are accepted
 * as plain folder names.
 */
#include "probing/custom_cycles/store_fixture.h"

#include "probing/cnc_definition/custom_cycles/definition_folders.h"

#include <gtest/gtest.h>

namespace definition_folders_test {

using namespace custom_cycles_test;
using namespace probing;
using cnc_definition::custom_cycles::list_definitions;

// Adds nothing to the fixture; it gives these tests their own suite name.
class DefinitionFolders : public StoreFixture {};

TEST_F(DefinitionFolders, FoldersAreJoinedByComponentsWithOrWithoutAFinalSeparator)
{
    const std::wstring shared = shared_folder().wstring();
    const std::wstring install = install_folder().wstring();
    // Both rounds expect the same paths, so a separator already at the end of the registry value
    // must not be doubled.
    for (const std::wstring& suffix : {std::wstring(), std::wstring(L"/")}) {
        SCOPED_TRACE(suffix);
        set_value(L"SharedDirectory", shared + suffix);
        set_value(L"Directory", install + suffix);
        EXPECT_EQ(custom_cycles_folder(), shared + L"/custom_cycles/");
        EXPECT_EQ(custom_controls_folder(), shared + L"/custom_cycles/custom_controls/");
        EXPECT_EQ(custom_extensions_folder(), shared + L"/custom_cycles/custom_extensions/");
        EXPECT_EQ(default_custom_controls_folder(), install + L"/content/custom_cycles/custom_controls/");
        EXPECT_EQ(default_custom_extensions_folder(), install + L"/content/custom_cycles/custom_extensions/");
    }
}

TEST_F(DefinitionFolders, MissingRegistryValuesGiveTheRelativeFoldersAndAreReadEveryCall)
{
    set_value(L"SharedDirectory", L"");
    set_value(L"Directory", L"");
    EXPECT_EQ(custom_cycles_folder(), L"custom_cycles/");
    EXPECT_EQ(custom_controls_folder(), L"custom_cycles/custom_controls/");
    EXPECT_EQ(custom_extensions_folder(), L"custom_cycles/custom_extensions/");
    EXPECT_EQ(default_custom_controls_folder(), L"content/custom_cycles/custom_controls/");
    EXPECT_EQ(default_custom_extensions_folder(), L"content/custom_cycles/custom_extensions/");
    // Changed after the calls above, so a path kept from an earlier call would show here.
    set_value(L"SharedDirectory", L"/elsewhere");
    EXPECT_EQ(custom_controls_folder(), L"/elsewhere/custom_cycles/custom_controls/");
}

TEST_F(DefinitionFolders, WithNoFoldersTheIndexHoldsFourEmptyArraysAndNothingIsCreated)
{
    // The four members are there as empty arrays, not null or left out.
    EXPECT_EQ(list_definitions(),
              parse(R"({"controls": [], "extensions": [], "default_controls": [], "default_extensions": []})"));
    // Listing must not create the folders it looks for.
    EXPECT_EQ(tree(shared_folder()), std::vector<std::string>{});
}

TEST_F(DefinitionFolders, TheIndexListsEverySubFolderByItsNameAndIgnoresFiles)
{
    // "shop" is also put among the delivered controls below: it has to appear in both lists,
    // neither hiding the other.
    put(user_kind(definition_kind::control), "shop", "{}");
    std::filesystem::create_directories(user_kind(definition_kind::control) / "My Probe");  // no definition file
    std::ofstream(user_kind(definition_kind::control) / "loose.json") << "{}";
    put(user_kind(definition_kind::extension), "kit", "{}", definition_kind::extension);
    put(delivered_kind(definition_kind::control), "shop", "{}");
    // A name outside ASCII has to come back as UTF-8 in the "id".
    std::filesystem::create_directories(delivered_kind(definition_kind::extension) / "Gr\u00fcn");

    Json::Value index = list_definitions();
    // Must stop the test on a wrong size, since indexing a non-const Json::Value past its end
    // would add null entries.
    ASSERT_EQ(index["controls"].size(), 2u);
    std::vector<std::string> controls{index["controls"][0]["id"].asString(), index["controls"][1]["id"].asString()};
    // The order in which a directory is iterated is unspecified, so the two ids are sorted first.
    // The member is then removed, and the rest can be compared whole because no other list has
    // more than one entry.
    std::sort(controls.begin(), controls.end());
    EXPECT_EQ(controls, (std::vector<std::string>{"My Probe", "shop"}));
    index.removeMember("controls");
    EXPECT_EQ(index, parse(R"({"extensions": [{"id": "kit"}], "default_controls": [{"id": "shop"}],)"
                           R"( "default_extensions": [{"id": "Gr\u00fcn"}]})"));
}

TEST_F(DefinitionFolders, APlaceWithoutItsRegistryValueIsNotListedAndTheCurrentFolderIsNotRead)
{
    // The current folder gets the same sub-folders as the relative paths that result from an empty
    // registry value. If those were listed, "here" or "there" would turn up.
    const CurrentFolder current(folder / "current");
    put(folder / "current" / "custom_cycles" / "custom_controls", "here", "{}");
    put(folder / "current" / "content" / "custom_cycles" / "custom_controls", "there", "{}");
    put(delivered_kind(definition_kind::control), "shipped", "{}");
    put(user_kind(definition_kind::control), "mine", "{}");

    set_value(L"SharedDirectory", L"");
    EXPECT_EQ(list_definitions(), parse(R"({"controls": [], "extensions": [],)"
                                        R"( "default_controls": [{"id": "shipped"}], "default_extensions": []})"));
    EXPECT_NE(win32::debug_output().find(
                  L"list_definitions() - No shared directory, user definitions not listed\n"),
              std::wstring::npos);

    // Restored before the other value is emptied, so that exactly one place is missing in each
    // half.
    set_value(L"SharedDirectory", shared_folder().wstring());
    set_value(L"Directory", L"");
    EXPECT_EQ(list_definitions(), parse(R"({"controls": [{"id": "mine"}], "extensions": [],)"
                                        R"( "default_controls": [], "default_extensions": []})"));
    EXPECT_NE(win32::debug_output().find(
                  L"list_definitions() - No app directory, delivered definitions not listed\n"),
              std::wstring::npos);
}

TEST_F(DefinitionFolders, AKindFolderThatIsAFileListsNothing)
{
    // The parent has to exist first, as an ofstream does not create folders.
    std::filesystem::create_directories(user_kind(definition_kind::control).parent_path());
    std::ofstream(user_kind(definition_kind::control)) << "x";
    EXPECT_EQ(list_definitions()["controls"], Json::Value(Json::arrayValue));
}

TEST_F(DefinitionFolders, PlainFolderNames)
{
    using cnc_definition::custom_cycles::is_plain_folder_name;
    // Dots are fine at the start, at the end or inside a name; the last entry is a UTF-8 name with
    // accented letters.
    for (const std::string id : {"a", "my_probe.", "My Probe", ".hidden", "a..b", "\xc3\xa9t\xc3\xa9"})
        EXPECT_TRUE(is_plain_folder_name(id)) << id;
    // Names made up of dots alone are refused, as are separators, a colon and an embedded null
    // character. The last one is built with its length 4, because a plain literal would end at the
    // null and leave "a", a valid name.
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "...", "a\\b", "a/b", "c:x", "..\\up",
                                                         std::string("a\0..", 4)})
        EXPECT_FALSE(is_plain_folder_name(id)) << id;
}

}  // namespace definition_folders_test
