// The data menu: the caller's items in list order under "Generic options", the chosen item's
// value, an empty list, a dismissal, and the information pop-up closed after each pick.
#include "../menu_fixture.h"

#include "ui/menus/generic_data_selection_menu.h"

namespace generic_data_selection_menu_test {

using probing::cnc_definition::custom_cycles::pick_item;

// Runs the static pick against scripted steps, which are queued first because PickAtCursor returns
// only after tracking. The value is the caller's, so a test can see it left alone.
class GenericDataMenu : public MenuTest {
protected:
    static bool pick_with(std::vector<ui::menu_step> steps, const std::vector<pick_item>& items, std::wstring& value)
    {
        ui::script_menu(std::move(steps));
        return probing::GenericDataSelectionMenu::PickAtCursor(value, items);
    }
};

TEST_F(GenericDataMenu, TheItemsAreNumberedInListOrderAndGiveTheirValues)
{
    // The first and fourth items share a text but not a value, so getting "dup" for id 4 shows
    // that the entry's position decides and not its text.
    const std::vector<pick_item> items{
        {L"p1: x1", L"[&{p1.x1}]"}, {L"p1: y1", L"[&{p1.y1}]"}, {L"p\u00e4: z1", L"[&{p\u00e4.z1}]"}, {L"p1: x1", L"dup"}};
    struct pick_case {
        ui::menu_step step;
        std::wstring value;
    };
    const pick_case cases[] = {
        {ui::menu_step::choose(1), L"[&{p1.x1}]"},
        {ui::menu_step::choose(std::wstring(L"p\u00e4: z1")), L"[&{p\u00e4.z1}]"},
        {ui::menu_step::choose(4), L"dup"},
    };
    for (const pick_case& c : cases) {
        std::wstring value;
        ASSERT_TRUE(pick_with({c.step}, items, value));
        EXPECT_EQ(value, c.value);
        // The pop-up may be gone or merely hidden; either counts as closed.
        EXPECT_FALSE(probing_app()->info_popup && probing_app()->info_popup->shown);
    }
    ASSERT_TRUE(ui::last_menu().has_value());
    ASSERT_EQ(ui::last_menu()->items.size(), 1u);
    const auto& options = ui::last_menu()->items[0];
    EXPECT_EQ(options.flags & MF_OWNERDRAW, 0u);
    std::vector<std::wstring> lines;
    for (const auto& item : options.items)
        lines.push_back(std::to_wstring(item.id) + L" " + item.text);
    // An id is the list position plus one. Unlike in the cycle menu, no header item takes an id
    // before the first entry.
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"1 p1: x1", L"2 p1: y1", L"3 p\u00e4: z1", L"4 p1: x1"}));
}

TEST_F(GenericDataMenu, AnEmptyListOrADismissalChoosesNothing)
{
    const std::vector<pick_item> one{{L"a", L"b"}};
    struct dismissal_case {
        const char* name;
        std::vector<pick_item> items;
        ui::menu_step step;
    };
    // Id 1 asks for the first entry of an empty list and id 2 for one past the only entry. Neither
    // finds anything, so both end like a dismissal.
    const dismissal_case cases[] = {
        {"empty list", {}, ui::menu_step::choose(1)},
        {"closed", one, ui::menu_step::close_menu()},
        {"no such id", one, ui::menu_step::choose(2)},
    };
    for (const dismissal_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring value = L"kept";
        EXPECT_FALSE(pick_with({c.step}, c.items, value));
        EXPECT_EQ(value, L"kept");
        ASSERT_TRUE(ui::last_menu().has_value());
        // The submenu is there even for an empty list; at(0) would throw if it were not.
        EXPECT_EQ(ui::last_menu()->items.at(0).items.size(), c.items.size());
        EXPECT_FALSE(probing_app()->info_popup && probing_app()->info_popup->shown);
    }
}

}  // namespace generic_data_selection_menu_test
