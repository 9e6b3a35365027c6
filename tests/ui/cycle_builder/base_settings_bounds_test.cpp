// The Base Settings page refuses what would make a definition whose cycles write no NC: a
// Min typed above its Max is never stored, and a definition whose cycle holds a member of
// the wrong type is not opened.
#include "builder_fixture.h"

#include "support/test_paths.h"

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

// What the page holds after a pair of entries.
struct entered {
    std::vector<std::wstring> boxes;
    Json::Value definition;
    std::wstring shown;  // the text of the field entered second
};

TEST_F(BaseSettingsBoundsTest, AMinAboveItsMaxIsRefusedWithABoxAndNeverStored)
{
    std::vector<entered> results;
    const auto pair = [&](const wchar_t* first, const wchar_t* first_text, const wchar_t* second,
                          const wchar_t* second_text) {
        win32::clear_message_boxes();
        enter(first, first_text);
        enter(second, second_text);
        results.push_back({box_texts(), builder_definition(), text_of(field(second))});
    };
    EXPECT_TRUE(run_builder({[] { create(L"Bound Probe"); },
                             [&] {
                                 pair(L"Min", L"599", L"Max", L"-5");
                                 ui::snapshot(panel(), "custom_cycle_builder_bounds");
                                 pair(L"Max", L"600", L"Min", L"601");
                                 win32::clear_message_boxes();
                                 drv::click(panel().ok_button);
                             }}));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].boxes, std::vector<std::wstring>{L"Min must not be greater than Max"});
    EXPECT_EQ(results[0].definition["variable"]["min"], Json::Value(599));
    EXPECT_EQ(results[0].definition["variable"]["max"], Json::Value(11000)) << "the stored Max stays";
    EXPECT_EQ(results[0].shown, L"11000") << "the field shows what is stored";
    EXPECT_EQ(results[1].boxes, std::vector<std::wstring>{L"Min must not be greater than Max"});
    EXPECT_EQ(results[1].definition["variable"]["min"], Json::Value(599));
    EXPECT_EQ(results[1].definition["variable"]["max"], Json::Value(600));
    EXPECT_EQ(results[1].shown, L"599");
    EXPECT_TRUE(drv::boxes.shown().empty());
    const Json::Value saved = read_json(definition_file(0, "bound_probe"));
    EXPECT_EQ(saved["variable"]["min"], Json::Value(599));
    EXPECT_EQ(saved["variable"]["max"], Json::Value(600));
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
