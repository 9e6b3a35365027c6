// The Base Settings page refuses what would make a definition whose cycles write no NC: a
// Min typed above its Max is never stored, and a definition whose cycle holds a member of
// the wrong type is not opened.
#include "builder_fixture.h"

#include "support/test_paths.h"

namespace base_settings_bounds_test {

using BaseSettingsBoundsTest = BuilderTest;

TEST_F(BaseSettingsBoundsTest, AMinAboveItsMaxIsRefusedWithABoxAndNeverStored)
{
    std::vector<std::wstring> boxes_after_max, boxes_after_min;
    Json::Value after_max, after_min;
    std::wstring max_shown, min_shown;
    EXPECT_TRUE(run_builder({[] { create(L"Bound Probe"); },
                             [&] {
                                 win32::clear_message_boxes();
                                 drv::type(field(L"Min"), L"599");
                                 drv::leave(field(L"Min"));
                                 drv::pump();
                                 drv::type(field(L"Max"), L"-5");
                                 drv::leave(field(L"Max"));
                                 drv::pump();
                                 boxes_after_max = box_texts();
                                 after_max = builder_definition();
                                 max_shown = text_of(field(L"Max"));
                                 win32::clear_message_boxes();
                                 drv::type(field(L"Max"), L"600");
                                 drv::leave(field(L"Max"));
                                 drv::type(field(L"Min"), L"601");
                                 drv::leave(field(L"Min"));
                                 drv::pump();
                                 boxes_after_min = box_texts();
                                 after_min = builder_definition();
                                 min_shown = text_of(field(L"Min"));
                                 win32::clear_message_boxes();
                                 drv::click(panel().ok_button);
                             }}));
    EXPECT_EQ(boxes_after_max, std::vector<std::wstring>{L"Min must not be greater than Max"});
    EXPECT_EQ(after_max["variable"]["min"], Json::Value(599));
    EXPECT_EQ(after_max["variable"]["max"], Json::Value(11000)) << "the stored Max stays";
    EXPECT_EQ(max_shown, L"11000") << "the field shows what is stored";
    EXPECT_EQ(boxes_after_min, std::vector<std::wstring>{L"Min must not be greater than Max"});
    EXPECT_EQ(after_min["variable"]["min"], Json::Value(599));
    EXPECT_EQ(after_min["variable"]["max"], Json::Value(600));
    EXPECT_EQ(min_shown, L"599");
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
