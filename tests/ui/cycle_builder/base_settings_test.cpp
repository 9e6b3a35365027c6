// The Base Settings page driven like a user: a new control edited and saved through OK, loaded
// again, an extension copied from an existing one, and hand-edited definition files.
#include "builder_fixture.h"

#include "app/exports.h"

namespace {

using BaseSettingsTest = BuilderTest;

// The bytes the store's writer gives for the value.
std::string written_bytes(const std::filesystem::path& scratch, const Json::Value& value)
{
    const auto file = scratch / "expected.json";
    EXPECT_TRUE(utility::write_json_file(file.wstring(), value));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(BaseSettingsTest, ANewControlIsEditedFieldByFieldAndSavedByOk)
{
    Json::Value created;
    std::vector<Json::Value> after_each;
    std::vector<std::wstring> visible_rows;
    bool cycles_selected = false;
    drv::host.idle.then([] { create(L"My Probe"); });
    drv::host.idle.then([&] {
        EXPECT_EQ(text_of(field(L"Id")), L"my_probe");
        EXPECT_EQ(text_of(field(L"Name")), L"My Probe");
        EXPECT_TRUE(field(L"Name").IsWindowEnabled());
        EXPECT_TRUE(page().save_button.IsWindowEnabled());
        EXPECT_FALSE(shown(page().information));
        const auto& specs = cycle_builder::settings_rows();
        for (std::size_t i = 0; i < specs.size(); ++i)
            if (shown(page().rows[i].label)) visible_rows.push_back(specs[i].caption);
        created = read_json(definition_file(0, "my_probe"));
        ui::snapshot(panel(), "custom_cycle_builder_control", {true});
        drv::type(field(L"Macro Call"), L"G65 P9810");
        drv::leave(field(L"Macro Call"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::type(field(L"Prefix"), L"#");
        drv::leave(field(L"Prefix"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::type(field(L"Min"), L"500");
        drv::leave(field(L"Min"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::type(field(L"Max"), L"599");
        drv::leave(field(L"Max"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::choose(dynamic_cast<CComboBox&>(field(L"MultiLine")), 1);
        drv::leave(field(L"MultiLine"));
        drv::pump();
        after_each.push_back(builder_definition());
        reveal(field(L"Scrap comment"));
        drv::type(field(L"Scrap comment"), L"(SCRAPPED)");
        drv::leave(field(L"Scrap comment"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::select_tab(panel().tabs, 1);
        cycles_selected = panel().tabs.GetCurSel() == 1;
        drv::select_tab(panel().tabs, 0);
        drv::click(panel().ok_button);
    });
    EXPECT_TRUE(open_custom_cycle_builder());
    EXPECT_TRUE(cycles_selected);
    EXPECT_TRUE(drv::boxes.shown().empty()) << box_texts().at(0);
    EXPECT_EQ(visible_rows, (std::vector<std::wstring>{
                                L"Name", L"Id", L"Type", L"Prefix", L"Min", L"Max", L"Macro Call", L"Probe On",
                                L"Probe Off", L"MultiLine", L"Spacing", L"Remove Multiple Spaces", L"GoTo Label",
                                L"Use sequence number on goto label", L"Stop Command", L"Validation continue",
                                L"Validation continue comment", L"Validation stop", L"Validation stop comment",
                                L"Validation goto op / group", L"Validation goto op / group comment",
                                L"Validation to program end", L"Validation to program end comment", L"Scrap comment",
                                L"Re-Machining comment", L"Within tolerance comment", L"Continue comment",
                                L"End label comment", L"Restart label comment", L"Always output required parameters"}));
    for (const char* entry : {"control_config.json", "custom_translations.json", "images"})
        EXPECT_TRUE(std::filesystem::exists(kind_folder(0) / "my_probe" / entry)) << entry;
    ASSERT_EQ(after_each.size(), 6u);
    EXPECT_EQ(after_each[0]["settings"]["nc_output"]["marcoCall"].asString(), "G65 P9810");
    EXPECT_EQ(after_each[1]["variable"]["prefix"].asString(), "#");
    EXPECT_EQ(after_each[2]["variable"]["min"].asInt(), 500);
    EXPECT_EQ(after_each[3]["variable"]["max"].asInt(), 599);
    EXPECT_TRUE(after_each[4]["settings"]["nc_output"]["multiLine"].isBool());
    EXPECT_FALSE(after_each[4]["settings"]["nc_output"]["multiLine"].asBool());
    EXPECT_EQ(after_each[5]["settings"]["validation"]["scrap"].asString(), "(SCRAPPED)");

    // The store's new definition with the values typed; read back by the page, a new control
    // keeps the store's defaults in every row that was not edited.
    Json::Value expected = created;
    expected["settings"]["nc_output"]["marcoCall"] = "G65 P9810";
    expected["variable"]["prefix"] = "#";
    expected["variable"]["min"] = 500;
    expected["variable"]["max"] = 599;
    expected["settings"]["nc_output"]["multiLine"] = false;
    expected["settings"]["validation"]["scrap"] = "(SCRAPPED)";
    EXPECT_EQ(expected["version"].asString(), "25.7.3.2018");
    EXPECT_EQ(read_file(definition_file(0, "my_probe")), written_bytes(folder, expected));
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Ok\n"}));
}

TEST_F(BaseSettingsTest, LoadingAControlShowsItsValuesAndTakesItsTranslations)
{
    Json::Value definition = [&] {
        EXPECT_TRUE(run_builder({[] { create(L"Shop Probe"); }, [] { drv::click(panel().ok_button); }}));
        return read_json(definition_file(0, "shop_probe"));
    }();
    definition["settings"]["nc_output"]["probeOn"] = "M19";
    definition["variable"]["max"] = 2147483647;
    definition["settings"]["validation"]["validation_goto_use_sequence_number"] = true;
    std::ofstream(definition_file(0, "shop_probe"), std::ios::binary) << definition.toStyledString();
    std::ofstream(kind_folder(0) / "shop_probe" / "custom_translations.json", std::ios::binary)
        << R"({"en": {"my_cycle": "My cycle"}, "de": {"my_cycle": "Mein Zyklus"}})";
    win32::clear_message_boxes();
    EXPECT_FALSE(run_builder({[] { load(0); },
                              [] {
                                  EXPECT_EQ(text_of(field(L"Probe On")), L"M19");
                                  EXPECT_EQ(text_of(field(L"Max")), L"2147483647");
                                  EXPECT_EQ(text_of(field(L"Name")), L"Shop Probe");
                                  EXPECT_EQ(text_of(field(L"Id")), L"shop_probe");
                                  EXPECT_EQ(dynamic_cast<CComboBox&>(field(L"Use sequence number on goto label")).GetCurSel(), 0);
                                  EXPECT_FALSE(page().changed) << "a load changes nothing";
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
    const probing::translator* translator = probing::global_translator();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(translator->custom_table.at(L"my_cycle"), L"My cycle");
    EXPECT_EQ(translator->custom_tables_by_language.size(), 2u);
}

}  // namespace
