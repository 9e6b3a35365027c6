// The insert menus: parameters, variables and math symbols of the custom cycle under edit,
// custom translation keys, picture files of the definition under edit and the current cycle's
// information.
#include "../menu_fixture.h"
#include "../operation_dialog/operation_page_fixture.h"

#include "app/translator.h"
#include "doubles/double_control.h"
#include "operations/probing_operation.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/cnc_definition/custom_cycles/expression_vocabulary.h"
#include "ui/menus/generic_cycle_information_selection_menu.h"
#include "ui/menus/image_selection_menu.h"
#include "ui/menus/parameter_id_selection_menu.h"
#include "ui/menus/translation_selection_menu.h"
#include "utility/files.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>

namespace insert_menus_test {

using probing::ImagePick;
using probing::ParameterIdPick;

// Malformed text makes operator>> throw, so a typo in a test's JSON ends that test instead of
// giving a null document. The text "null" is valid and gives a null value.
Json::Value parsed(const std::string& text)
{
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// The titles of the last menu's submenus in order.
std::vector<std::wstring> titles()
{
    std::vector<std::wstring> result;
    if (ui::last_menu())
        for (const auto& title : ui::last_menu()->items) result.push_back(title.text);
    return result;
}

// The lines of one submenu of an outline, from its title up to the next title.
std::vector<std::wstring> section(const std::vector<std::wstring>& lines, const std::wstring& title)
{
    // An absent title gives an empty result. Otherwise the title line comes first and, in the
    // menus with headers, the header second, so n entries give n + 2 lines. front() finds a
    // character on each line because outline() starts them with "[", "#" or a space.
    auto at = std::find(lines.begin(), lines.end(), L"[" + title + L"]");
    if (at == lines.end()) return {};
    auto end = std::find_if(at + 1, lines.end(), [](const std::wstring& line) { return line.front() == L'['; });
    return {at, end};
}

// The cycle under edit reaches the menu through the application and not through the call: edit
// puts it in slot 1, and PickAtCursor gets only the pick and values_only.
class ParameterMenu : public MenuTest {
protected:
    void edit(const std::string& cycle) { probing_app()->json_slots[1] = std::make_unique<Json::Value>(parsed(cycle)); }

    static bool pick_with(std::vector<ui::menu_step> steps, ParameterIdPick& pick, bool values_only)
    {
        ui::script_menu(std::move(steps));
        return probing::ParameterIdSelectionMenu::PickAtCursor(pick, values_only);
    }
};

TEST_F(ParameterMenu, TheFiveSubmenusHoldTheParametersVariablesAndSymbolsInTheirOrder)
{
    // Three parameters give the first two submenus the headers (1 + 1) × 3 = 6 and (1 + 8) × 3 =
    // 27: the cube of the submenu's position plus one, times the list size. The third has no
    // comment, so its label is blank, but it still takes an id and counts towards the size.
    edit(R"({"params": [{"comment": "Depth", "name_id": "depth", "num_id": 4},
                        {"comment": "Width", "name_id": "width", "num_id": 9},
                        {"name_id": "loose"}]})");
    ParameterIdPick pick;
    EXPECT_FALSE(pick_with({ui::menu_step::close_menu()}, pick, false));
    EXPECT_EQ(titles(), (std::vector<std::wstring>{L"Add Param Value Contained", L"Add Param Value",
                                                   L"Add Variable Value Contained", L"Add Variable Value",
                                                   L"Math Symbols"}));
    const auto lines = outline();
    EXPECT_EQ(section(lines, L"Add Param Value Contained"),
              (std::vector<std::wstring>{L"[Add Param Value Contained]", L"#6 Add Parameter ID", L" 7 Depth",
                                         L" 8 Width", L" 9 "}));
    EXPECT_EQ(section(lines, L"Add Param Value"),
              (std::vector<std::wstring>{L"[Add Param Value]", L"#27 Add Parameter ID", L" 28 Depth", L" 29 Width",
                                         L" 30 "}));
    // 26 variables: (1 + 27) × 26 and (1 + 64) × 26; ten symbols: (1 + 125) × 10.
    const auto names = probing::cnc_definition::custom_cycles::cycle_variable_names();
    ASSERT_EQ(names.size(), 26u);
    const auto contained = section(lines, L"Add Variable Value Contained");
    // The title, the header and 26 entries, so the last entry has index 27 and id 728 + 26 = 754.
    ASSERT_EQ(contained.size(), 28u);
    EXPECT_EQ(contained[1], L"#728 Add Variable ID");
    EXPECT_EQ(contained[2], L" 729 " + names[0]);
    EXPECT_EQ(contained[27], L" 754 " + names[25]);
    EXPECT_EQ(section(lines, L"Add Variable Value")[1], L"#1690 Add Variable ID");
    EXPECT_EQ(section(lines, L"Math Symbols"),
              (std::vector<std::wstring>{L"[Math Symbols]", L"#1260 Add Math Symbol", L" 1261 sin", L" 1262 cos",
                                         L" 1263 tan", L" 1264 asin", L" 1265 acon", L" 1266 atan", L" 1267 squt",
                                         L" 1268 pow", L" 1269 fabs", L" 1270 round"}));
}

TEST_F(ParameterMenu, EachEntryGivesItsTextNumberAndKind)
{
    edit(R"({"params": [{"comment": "Depth", "name_id": "depth", "num_id": 4},
                        {"comment": "Width", "name_id": "width", "num_id": 9},
                        {"comment": "Loose", "name_id": "loose"}]})");
    const auto names = probing::cnc_definition::custom_cycles::cycle_variable_names();
    struct choice_case {
        UINT id;
        std::wstring text;
        int num_id;
        bool contained;
        bool symbol;
    };
    // An id is the header's plus the entry's place: 8 is 6 + 2, the second parameter, and 30 is 27
    // + 3, the third, whose absent num_id comes out as 0. Variables and symbols give -1. contained
    // is true for entries of the two "Contained" submenus. A symbol's text is not its label: "sin"
    // gives "S".
    const std::vector<choice_case> cases = {
        {8, L"width", 9, true, false},      {28, L"depth", 4, false, false}, {30, L"loose", 0, false, false},
        {729, names[0], -1, true, false},   {1691, names[0], -1, false, false},
        {1261, L"S", -1, false, true},      {1270, L"r", -1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ParameterIdPick pick;
        ASSERT_TRUE(pick_with({ui::menu_step::choose(c.id)}, pick, false));
        EXPECT_EQ(pick.text, c.text);
        EXPECT_EQ(pick.num_id, c.num_id);
        EXPECT_EQ(pick.contained, c.contained);
        EXPECT_EQ(pick.symbol, c.symbol);
    }
    ParameterIdPick kept{L"kept", 5, true, true};
    EXPECT_FALSE(pick_with({ui::menu_step::close_menu()}, kept, false));
    EXPECT_EQ(kept.text, L"kept");
    EXPECT_EQ(kept.num_id, 5);
}

// Without the "Contained" submenu the parameter values move up to first place, so their header is
// (1 + 1) × 1 = 2 and not the (1 + 8) × 1 = 9 of second place.
TEST_F(ParameterMenu, ValuesOnlyBuildsTheParameterValuesAlone)
{
    edit(R"({"params": [{"comment": "Depth", "name_id": "depth", "num_id": 4}]})");
    ParameterIdPick pick;
    ASSERT_TRUE(pick_with({ui::menu_step::choose(std::wstring(L"Depth"))}, pick, true));
    EXPECT_EQ(outline(), (std::vector<std::wstring>{L"[Add Param Value]", L"#2 Add Parameter ID", L" 3 Depth"}));
    EXPECT_EQ(pick.text, L"depth");
    EXPECT_FALSE(pick.contained);

    // Without parameters (an empty array, no document) the values-only popup is empty and the
    // full one starts with the variables.
    for (const char* cycle : {R"({"params": []})", "null"}) {
        SCOPED_TRACE(cycle);
        edit(cycle);
        EXPECT_FALSE(pick_with({ui::menu_step::close_menu()}, pick, true));
        EXPECT_TRUE(titles().empty());
        EXPECT_FALSE(pick_with({ui::menu_step::close_menu()}, pick, false));
        EXPECT_EQ(titles().front(), L"Add Variable Value Contained");
        EXPECT_EQ(outline()[1], L"#52 Add Variable ID");  // now the first submenu: (1 + 1) × 26
    }
}

class TranslationMenu : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        probing::translator& words = probing::ensure_global_translator();
        // Each key is known in a different table: k1 in the current language's, k2 in the custom
        // one, k3 only in the built-in one and k9 in none of them, so the labels show which tables
        // the menu asks. The groups are given out of order, and one is empty.
        words.language_table[L"k1"] = L"Eins";
        words.custom_table[L"k2"] = L"Custom two";
        words.builtin_table[L"k3"] = L"English three";
        words.custom_tables_by_language = {
            {L"de", {{L"k2", L"Group two"}, {L"k1", L"Group one"}, {L"k3", L"Group three"}}},
            {L"at", {{L"k9", L"Nine"}}},
            {L"empty", {}},
        };
    }
};

TEST_F(TranslationMenu, GroupsAndKeysAreSortedAndShowTheCurrentLanguagesText)
{
    std::wstring key = L"kept";
    // The comma operator queues the steps before the pick runs.
    EXPECT_FALSE((ui::script_menu({ui::menu_step::close_menu()}), probing::TranslationSelectionMenu::PickAtCursor(key)));
    EXPECT_EQ(key, L"kept");
    // The empty group gets no submenu. One key in "at" and three in "de" give the headers (1 + 1)
    // × 1 = 2 and (1 + 8) × 3 = 27. Entries are sorted by key: by shown text "Custom two" would
    // come before "Eins".
    EXPECT_EQ(outline(), (std::vector<std::wstring>{L"[at]", L"#2 Add Translation", L" 3 k9", L"[de]",
                                                    L"#27 Add Translation", L" 28 Eins", L" 29 Custom two",
                                                    L" 30 k3"}));
    // Keys shown as they stand are remembered as missing; the built-in English is not asked.
    const auto& missing = probing::global_translator()->missing_keys;
    EXPECT_TRUE(missing.count(L"k3") && missing.count(L"k9"));
    EXPECT_FALSE(missing.count(L"k1"));

    ui::script_menu({ui::menu_step::choose(std::wstring(L"Custom two"))});
    ASSERT_TRUE(probing::TranslationSelectionMenu::PickAtCursor(key));
    // The entry was chosen by its shown text, but what comes back is the key.
    EXPECT_EQ(key, L"k2");
}

// The label "Eins" comes from the current language's table, the pop-up's "Group one" from the
// group the entry stands in. A Recording is used because the pop-up is noted while the menu is
// tracked.
TEST_F(TranslationMenu, AHighlightedKeyShowsTheGroupsOwnText)
{
    ui::set_monitors({{0, 0, 1600, 900}});
    SetCursorPos(300, 200);
    Recording<probing::TranslationSelectionMenu> menu;
    ui::script_menu({ui::menu_step::hover_path({L"de", L"Eins"}), ui::menu_step::close_menu()});
    std::wstring key;
    EXPECT_FALSE(menu.pick(key));
    ASSERT_FALSE(menu.popups.empty());
    EXPECT_EQ(menu.popups.back().runs, (std::vector<TooltipRun>{{L"Group one", true, true}}));
}

TEST_F(TranslationMenu, WithoutATranslatorAnEmptyOneIsInstalled)
{
    // SetUp has filled a translator; deleting it leaves none for the menu to find. The one
    // installed in its place has no groups, so the popup has no submenus.
    probing::delete_global_translator();
    std::wstring key;
    ui::script_menu({ui::menu_step::close_menu()});
    EXPECT_FALSE(probing::TranslationSelectionMenu::PickAtCursor(key));
    ASSERT_NE(probing::global_translator(), nullptr);
    EXPECT_TRUE(titles().empty());
}

class ImageMenu : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        definition = parsed(R"({"type": "control", "id": "mine"})");
        // The folder is derived from the definition, so it is the one the menu lists once that
        // definition is under edit. An empty path has to stop the test here, or add_file would
        // write relative to the working directory.
        images = probing::cnc_definition::custom_cycles::images_folder(definition);
        ASSERT_FALSE(images.empty());
    }
    // The relative path is appended as it stands, so this relies on images ending in a separator.
    // The content is a filler: the tests look only at file and folder names.
    void add_file(const std::wstring& relative)
    {
        const auto path = utility::file_system_path(images + relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "png";
    }
    static bool pick_with(std::vector<ui::menu_step> steps, ImagePick& pick)
    {
        ui::script_menu(std::move(steps));
        return probing::ImageSelectionMenu::PickAtCursor(pick);
    }

    Json::Value definition;
    std::wstring images;
};

TEST_F(ImageMenu, TheImagesFolderComesFirstThenEachSubFolderInListingOrder)
{
    add_file(L"a.png");
    add_file(L"b.png");
    add_file(L"probe/p1.png");
    add_file(L"tool/t1.png");
    add_file(L"tool/t2.png");
    std::filesystem::create_directories(utility::file_system_path(images + L"empty"));
    probing_app()->set_builder_definition(definition);

    ImagePick pick;
    ASSERT_TRUE(pick_with({ui::menu_step::choose(std::wstring(L"t2.png"))}, pick));
    // A file in a sub-folder gives that folder's name and in_main_folder 0; one directly in the
    // images folder gives an empty folder and 1.
    EXPECT_EQ(pick.file_name, L"t2.png");
    EXPECT_EQ(pick.folder, L"tool");
    EXPECT_EQ(pick.in_main_folder, 0);
    ASSERT_TRUE(pick_with({ui::menu_step::choose(std::wstring(L"b.png"))}, pick));
    EXPECT_EQ(pick.file_name, L"b.png");
    EXPECT_EQ(pick.folder, L"");
    EXPECT_EQ(pick.in_main_folder, 1);

    // The order of a directory listing can depend on the file system, so the expected titles come
    // from the same kind of listing and are not written out.
    std::vector<std::wstring> expected{L"Image Folder - Main"};
    for (const std::wstring& folder : utility::list_directories(images))
        if (folder != L"empty") expected.push_back(L"Image Folder - " + folder);
    EXPECT_EQ(titles(), expected);
    const auto lines = outline();
    EXPECT_EQ(lines[1], L"#4 Add Image ID");  // (1 + 1) × 2
    EXPECT_EQ(section(lines, L"Image Folder - tool").size(), 4u);
}

TEST_F(ImageMenu, AMissingOrEmptyFolderOrNoDefinitionGivesNoSubmenu)
{
    struct folder_case {
        const char* name;
        const char* definition;  // null: no definition under edit
        bool make_folder;
    };
    // The missing-folder case has to run before the one that creates the folder, since nothing in
    // the loop removes it. In the last case the folder of "mine" exists as well, and an id with a
    // path in it still gives no submenu.
    const std::vector<folder_case> cases = {
        {"no definition", nullptr, false},
        {"missing images folder", R"({"type": "control", "id": "mine"})", false},
        {"empty images folder", R"({"type": "control", "id": "mine"})", true},
        {"no plain folder name", R"({"type": "control", "id": "../mine"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.make_folder) std::filesystem::create_directories(utility::file_system_path(images));
        // Slot 0 holds the definition under edit; emptying it keeps an earlier definition out of a
        // case that sets none.
        probing_app()->json_slots[0].reset();
        if (c.definition) probing_app()->set_builder_definition(parsed(c.definition));
        ImagePick pick{L"kept", L"", 1};
        EXPECT_FALSE(pick_with({ui::menu_step::choose(5)}, pick));
        EXPECT_EQ(pick.file_name, L"kept");
        EXPECT_TRUE(titles().empty());
    }
}

class CycleInformationMenu : public MenuTest {
protected:
    static bool pick_with(std::vector<ui::menu_step> steps, std::wstring& value)
    {
        ui::script_menu(std::move(steps));
        return probing::GenericCycleInformationSelectionMenu::PickAtCursor(value);
    }
};

// The submenu is built even without a cycle, only empty, so id 1 finds nothing and value keeps its
// text. The parameter and image menus leave out empty submenus instead.
TEST_F(CycleInformationMenu, WithoutACurrentCycleTheSubmenuIsEmpty)
{
    std::wstring value = L"kept";
    EXPECT_FALSE(pick_with({ui::menu_step::choose(1)}, value));
    EXPECT_EQ(value, L"kept");
    ASSERT_TRUE(ui::last_menu().has_value());
    ASSERT_EQ(ui::last_menu()->items.size(), 1u);
    const auto& options = ui::last_menu()->items[0];
    EXPECT_EQ(options.text, L"Generic options");
    EXPECT_EQ(options.flags & MF_OWNERDRAW, 0u);
    EXPECT_TRUE(options.items.empty());
}

// Builds on the operation page's fixture because the items need a current cycle, which MenuTest
// does not set up.
class CycleInformationOfAnOperation : public OperationPageTest {};

TEST_F(CycleInformationOfAnOperation, TheFourItemsGiveTheCurrentCyclesIdNumberNameAndCategory)
{
    cycle->number = -412;
    struct item_case {
        UINT id;
        const wchar_t* text;
        std::wstring value;
    };
    const std::vector<item_case> cases = {
        {1, L"Cycle id", L"double_point"},
        {2, L"Cycle number", L"-412"},
        {3, L"Cycle name", L"Double point"},
        {4, L"Category name", CycleCategory::datum().text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::wstring value;
        ui::script_menu({ui::menu_step::choose(std::wstring(c.text))});
        ASSERT_TRUE(probing::GenericCycleInformationSelectionMenu::PickAtCursor(value));
        EXPECT_EQ(value, c.value);
        const auto& items = ui::last_menu()->items.at(0).items;
        ASSERT_EQ(items.size(), 4u);
        // Ids start at 1 and follow the order of the submenu, so the item with id 3 stands at
        // index 2.
        EXPECT_EQ(items[c.id - 1].id, c.id);
        EXPECT_EQ(items[c.id - 1].text, c.text);
        EXPECT_EQ(items[c.id - 1].flags & MF_OWNERDRAW, 0u);
    }
    // The cycle is changed between two picks, so the new text shows that the number is read at
    // each pick. A negative number keeps its sign, as in "-412"; a positive one gets none.
    cycle->number = 412;
    std::wstring value;
    ui::script_menu({ui::menu_step::choose(2)});
    ASSERT_TRUE(probing::GenericCycleInformationSelectionMenu::PickAtCursor(value));
    EXPECT_EQ(value, L"412");
}

}  // namespace insert_menus_test
