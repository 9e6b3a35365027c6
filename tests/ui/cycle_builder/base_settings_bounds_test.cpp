// The Base Settings page refuses what would make a definition whose cycles write no NC: a
// Min typed above its Max is never stored, and a definition whose cycle holds a member of
// the wrong type is not opened.
#include "builder_fixture.h"

#include "support/test_paths.h"

#include <functional>

namespace base_settings_bounds_test {

class BaseSettingsBoundsTest : public BuilderTest {
protected:
    // Types the text into the row's field and leaves it.
    static void enter(const wchar_t* caption, const wchar_t* text)
    {
        drv::type(field(caption), text);
        drv::leave(field(caption));
        drv::pump();
    }
};

// What the page holds after a pair of entries and the page's commit.
struct entered {
    std::vector<std::wstring> boxes;
    Json::Value definition;
    std::wstring shown_min, shown_max;
};

// Min and Max are read as a pair when the builder commits (the page's Save button, the
// builder's OK), in whichever order they were typed: a pair in order is stored, one with its
// Min above its Max gets one box, both fields show what is stored and nothing stored changes.
// A look at the Cycles page and back reads nothing: the typed ends wait in their fields.
TEST_F(BaseSettingsBoundsTest, AMinAboveItsMaxIsRefusedWhenThePageCommitsAndNeverStored)
{
    std::vector<entered> results;
    const auto pair = [&](const wchar_t* first, const wchar_t* first_text, const wchar_t* second,
                          const wchar_t* second_text, const std::function<void()>& commit) {
        win32::clear_message_boxes();
        enter(first, first_text);
        enter(second, second_text);
        const bool unchecked = box_texts().empty();
        commit();
        drv::pump();
        EXPECT_TRUE(unchecked) << "no end is checked alone";
        results.push_back({box_texts(), builder_definition(), text_of(field(L"Min")), text_of(field(L"Max"))});
    };
    const auto save = [] { drv::click(page().save_button); };
    const auto leave_page = [] {
        drv::select_tab(panel().tabs, 1);
        drv::select_tab(panel().tabs, 0);
    };
    EXPECT_TRUE(run_builder({[] { create(L"Bound Probe"); },
                             [&] {
                                 pair(L"Min", L"20000", L"Max", L"21000", save);
                                 pair(L"Min", L"599", L"Max", L"-5", save);
                                 ui::snapshot(panel(), "custom_cycle_builder_bounds");
                                 pair(L"Max", L"600", L"Min", L"601", leave_page);
                                 pair(L"Max", L"600", L"Min", L"599", leave_page);
                                 pair(L"Min", L"700", L"Max", L"650", [] {});
                                 win32::clear_message_boxes();
                                 drv::click(panel().ok_button);
                             }}));
    ASSERT_EQ(results.size(), 5u);
    // After a commit the fields show what is stored; a pair typed but not committed yet (across
    // a page switch, or not left at all): the fields show it, the definition the stored pair,
    // and no box has come.
    const struct {
        std::vector<std::wstring> boxes;
        int min, max;
        const wchar_t* shown_min;
        const wchar_t* shown_max;
    } expected[] = {{{}, 20000, 21000, L"20000", L"21000"},
                    {{L"Min must not be greater than Max"}, 20000, 21000, L"20000", L"21000"},
                    {{}, 20000, 21000, L"601", L"600"},
                    {{}, 20000, 21000, L"599", L"600"},
                    {{}, 20000, 21000, L"700", L"650"}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].boxes, expected[i].boxes);
        EXPECT_EQ(results[i].definition["variable"]["min"], Json::Value(expected[i].min));
        EXPECT_EQ(results[i].definition["variable"]["max"], Json::Value(expected[i].max));
        EXPECT_EQ(results[i].shown_min, expected[i].shown_min);
        EXPECT_EQ(results[i].shown_max, expected[i].shown_max);
    }
    // The builder's OK commits: the reversed pair is refused there and the file keeps 20000 to
    // 21000.
    EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Min must not be greater than Max"});
    const Json::Value saved = read_json(definition_file(0, "bound_probe"));
    EXPECT_EQ(saved["variable"]["min"], Json::Value(20000));
    EXPECT_EQ(saved["variable"]["max"], Json::Value(21000));
}

TEST_F(BaseSettingsBoundsTest, ADefinitionWhoseCycleHoldsAMemberOfTheWrongTypeIsNotOpened)
{
    const std::filesystem::path delivered = std::filesystem::path(torvane_test::source_dir()) / "data" / "content" /
                                            "custom_cycles" / "custom_controls" / "shop_control";
    Json::Value definition = read_json(delivered / "control_config.json");
    ASSERT_TRUE(definition["cycles"][0]["use_validation"].isBool());
    definition["cycles"][0]["use_validation"] = "true";
    write_definition(0, "shop_control", definition.toStyledString());
    definition["cycles"][0]["use_validation"] = true;
    definition["cycles"][0]["params"][0]["limit"]["min"] = 5;
    definition["cycles"][0]["params"][0]["limit"]["max"] = -5;
    write_definition(0, "shop_limit", definition.toStyledString());
    const std::string bytes = read_file(definition_file(0, "shop_control"));
    std::vector<std::wstring> first, second;
    EXPECT_FALSE(run_builder({[&] {
                                  load(0, L"shop_control");
                                  drv::pump();
                                  first = box_texts();
                                  win32::clear_message_boxes();
                                  load(0, L"shop_limit");
                                  drv::pump();
                                  second = box_texts();
                              },
                              [] { drv::click(panel().cancel_button); }}));
    EXPECT_EQ(first, std::vector<std::wstring>{L"The custom definition file " +
                                               definition_file(0, "shop_control").wstring() +
                                               L" cannot be used: its member \"use_validation\" of the cycle 'Point "
                                               L"Check' is not a boolean"});
    EXPECT_EQ(second, std::vector<std::wstring>{L"The custom definition file " +
                                                definition_file(0, "shop_limit").wstring() +
                                                L" cannot be used: the limit of the parameter 'x1_axis' of the cycle "
                                                L"'Point Check' has its minimum above its maximum"});
    EXPECT_TRUE(builder_definition().isNull());
    EXPECT_EQ(read_file(definition_file(0, "shop_control")), bytes) << "nothing is written back";
}

}  // namespace base_settings_bounds_test
