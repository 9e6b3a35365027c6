// The control catalogue of the "Post" page: the built-in makes and their tables, the custom
// controls and extensions of the user's and the delivered folders, and definitions that cannot
// be read.
#include "post_page_fixture.h"

#include "ui/xml_configuration/control_catalogue.h"
#include "utility/text.h"

#include <json/writer.h>

#include <map>
#include <string>

namespace control_catalogue_test {

using xml_panel_test::PostPageTest;
class Catalogue : public PostPageTest {
protected:
    void SetUp() override
    {
        PostPageTest::SetUp();
        probing::ensure_global_translator();
    }
};

std::vector<std::string> catalogue_texts(const Json::Value& list, const char* key)
{
    std::vector<std::string> texts;
    for (const Json::Value& entry : list)
        texts.push_back(entry[key].asString());
    return texts;
}

const Json::Value& catalogue_make_named(const Json::Value& catalogue, const std::string& name)
{
    for (const Json::Value& make : catalogue["Machines"])
        if (make["DisplayName"].asString() == name)
            return make;
    throw std::runtime_error("no make " + name);
}

std::string catalogue_compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

TEST_F(Catalogue, TheBuiltInMakesCarryTheirTables)
{
    probing::control_catalogue_lists lists;
    const Json::Value catalogue = probing::build_control_catalogue(lists);
    EXPECT_EQ(catalogue_texts(catalogue["Machines"], "DisplayName"),
              (std::vector<std::string>{"Heidenhain", "Millplus", "Siemens", "Renishaw", "Blum", "DMG Mori", "Makino",
                                        "Okuma", "Roeders"}));
    EXPECT_EQ(catalogue_texts(catalogue["Machines"], "ProbingCycleName"),
              (std::vector<std::string>{"Heidenhain", "Millplus", "Siemens", "Renishaw", "Blum", "DMG_Mori", "Makino",
                                        "Okuma", "Roeders"}));
    EXPECT_TRUE(lists.custom_control_ids.empty());
    EXPECT_TRUE(lists.available_extensions.empty());

    const Json::Value& heidenhain = catalogue_make_named(catalogue, "Heidenhain");
    EXPECT_EQ(catalogue_compact(heidenhain["customsParams"]),
              R"({"planeRelative":true,"pre_position":false,"simulation":true,"toolCall":true,)"
              R"("toolTipCenterOverride":true,"useDprint":false,"useLabelNumbers":true})");
    EXPECT_EQ(catalogue_texts(heidenhain["SubControlNames"], "SubControlName"),
              (std::vector<std::string>{"TNC320", "TNC400", "TNC426", "TNC430", "iTNC530", "TNC640", "TNC640_ISO"}));
    EXPECT_EQ(catalogue_texts(heidenhain["SubControlNames"][4]["Versions"], "Version"),
              (std::vector<std::string>{"2002", "2005", "2006", "2007", "2008", "2010", "2011", "2013"}));
    EXPECT_EQ(catalogue_texts(heidenhain["SubControlNames"][6]["Versions"], "Version"),
              (std::vector<std::string>{"2012", "2013", "2014", "2015", "2018"}));
    EXPECT_EQ(catalogue_texts(catalogue_make_named(catalogue, "Siemens")["Versions"], "Version"),
              (std::vector<std::string>{"v1_5", "v2_6", "v2_7", "v4_4", "v4_5", "v4_5_sp2", "v4_6", "v4_7",
                                        "v4_8_sp1", "v4_8_sp2"}));
    EXPECT_EQ(catalogue_compact(catalogue_make_named(catalogue, "Siemens")["customsParams"]),
              R"({"planeRelative":false,"pre_position":true,"simulation":false,"toolCall":true,)"
              R"("toolTipCenterOverride":true,"useDprint":false,"useLabelNumbers":true})");

    const Json::Value& renishaw = catalogue_make_named(catalogue, "Renishaw");
    EXPECT_TRUE(renishaw["SubControlPlaceHolder"].asBool());
    EXPECT_EQ(catalogue_texts(renishaw["Controls"], "XmlKey"),
              (std::vector<std::string>{"Brother_Renishaw", "Fanuc_Renishaw", "Haas_Renishaw", "Mazak_Renishaw",
                                        "Okuma_Renishaw", "Doosan_Renishaw", "Matsuura_Renishaw",
                                        "Milltronics_Renishaw", "Hurco_Renishaw", "GiddingsLewis_Renishaw",
                                        "Siemens_Renishaw"}));
    EXPECT_EQ(catalogue_compact(renishaw["Controls"][2]["Versions"]), R"([{"Version":"None"},{"Version":"NGC"}])");
    EXPECT_FALSE(renishaw["Controls"][1].isMember("Versions"));
    EXPECT_EQ(catalogue_compact(renishaw["Controls"][3]["Lathe"]),
              R"({"MachineTypes":[{"MachineType":"Y-Axis"},{"MachineType":"Integrex"}],"Supported":true})");
    EXPECT_EQ(catalogue_compact(renishaw["Controls"][10]["Mill"]),
              R"({"MachineTypes":[{"MachineType":"Standard"},{"MachineType":"HMI"}],"Supported":true})");
    EXPECT_EQ(catalogue_compact(renishaw["Controls"][10]["descriptions"]),
              R"([{"Bold":false,"LineFeed":true,"Text":"\n\n"}])");
    EXPECT_EQ(catalogue_compact(renishaw["Controls"][0]["Lathe"]), R"({"Supported":false})");
    for (const Json::Value& control : catalogue_make_named(catalogue, "Blum")["Controls"])
        EXPECT_EQ(catalogue_compact(control["Mill"]) + catalogue_compact(control["Lathe"]),
                  R"({"Supported":false}{"Supported":false})");
    EXPECT_EQ(catalogue_compact(catalogue_make_named(catalogue, "DMG Mori")["Controls"][0]["XmlKey"]),
              R"("Fanuc_Dmg_Mori")");
    EXPECT_EQ(catalogue_compact(catalogue_make_named(catalogue, "Roeders")["descriptions"]),
              catalogue_compact(catalogue_make_named(catalogue, "Okuma")["descriptions"]));
    EXPECT_EQ(catalogue_texts(catalogue["languages"], "code"),
              (std::vector<std::string>{"en", "de", "sv", "fr", "ru"}));
    EXPECT_EQ(catalogue_compact(catalogue["customsParams"]["toolCall"]),
              R"({"options":[{"option":"Number"},{"option":"Name"},{"option":"NumberAsName"}]})");
    EXPECT_FALSE(catalogue["customsParams"].isMember("simulation"));
    EXPECT_EQ(catalogue["description"]["image_pre_position"]["descriptions"].size(), 4u);
    EXPECT_EQ(catalogue_compact(catalogue["description"]["image_pre_position"]["descriptions"][0]),
              R"({"Bold":true,"LineFeed":true,"Text":"Pre position options"})");
}

TEST_F(Catalogue, CustomDefinitionsFollowTheBuiltInMakesUserOnesFirst)
{
    put_definition(false, true, "mine", definition("mine", "My Control"));
    put_definition(false, true, "mine_copy", definition("mine", "My Control Again"));
    put_definition(false, true, "empty_folder", "");
    std::filesystem::remove(shared_folder() / "custom_cycles" / "custom_controls" / "empty_folder" /
                            "control_config.json");
    put_definition(true, true, "mine", definition("mine", "Delivered Mine"));
    put_definition(true, true, "shop", definition("shop", "Shop"));
    put_definition(false, false, "probe_a", definition("probe_a", "Probe A", "extension"));
    put_definition(true, false, "probe_a", definition("probe_a", "Delivered A", "extension"));
    put_definition(true, false, "shop_ext", definition("shop_ext", "Shop Extension", "extension"));
    probing::control_catalogue_lists lists;
    const Json::Value catalogue = probing::build_control_catalogue(lists);
    std::vector<std::string> customs;
    for (Json::ArrayIndex i = 9; i < catalogue["Machines"].size(); ++i)
        customs.push_back(catalogue["Machines"][i]["DisplayName"].asString() + "/" +
                          catalogue["Machines"][i]["ProbingCycleName"].asString());
    std::sort(customs.begin(), customs.begin() + 2);  // the folders' order is the file system's
    EXPECT_EQ(customs, (std::vector<std::string>{"My Control Again/mine", "My Control/mine", "Shop/shop"}));
    EXPECT_EQ(lists.custom_control_ids, (std::vector<std::wstring>{L"mine", L"mine", L"shop"}));
    const Json::Value& custom = catalogue["Machines"][11];
    EXPECT_EQ(catalogue_compact(custom),
              R"({"DisplayName":"Shop","ProbingCycleName":"shop","customsParams":{"planeRelative":false,)"
              R"("pre_position":false,"simulation":false,"toolCall":false,"toolTipCenterOverride":true,)"
              R"("useDprint":false,"useLabelNumbers":false},"descriptions":[{"Bold":false,"LineFeed":true,)"
              R"("Text":"\n\nCustom Control"}]})");
    EXPECT_EQ(lists.available_extensions,
              (std::vector<probing::extension_entry>{{L"Probe A", L"probe_a"}, {L"Shop Extension", L"shop_ext"}}));
}

TEST_F(Catalogue, DefinitionsThatCannotBeReadGiveEmptyEntriesAndATraceLine)
{
    const std::vector<std::pair<std::string, std::string>> files = {
        {"broken", "{\"id\": "}, {"array", "[1, 2]"}, {"number_id", R"({"id": 7, "name": "Seven"})"},
        {"object_name", R"({"id": "object_name", "name": {"en": "x"}})"},
        {"escaped", R"({"id": "escaped", "name": "A\u0000B"})"}};
    // The reader's reason follows the file it refused.
    const std::map<std::string, std::wstring> reasons = {
        {"broken", L": it is not JSON"}, {"escaped", L": it holds a control character inside a text (byte 28)"}};
    for (const auto& [folder_name, text] : files)
        put_definition(false, true, folder_name, text);
    win32::clear_debug_output();
    probing::control_catalogue_lists lists;
    const Json::Value catalogue = probing::build_control_catalogue(lists);
    ASSERT_EQ(catalogue["Machines"].size(), 14u);
    for (Json::ArrayIndex i = 9; i < 14; ++i) {
        EXPECT_EQ(catalogue["Machines"][i]["DisplayName"].asString(), "");
        EXPECT_EQ(catalogue["Machines"][i]["ProbingCycleName"].asString(), "");
    }
    EXPECT_EQ(lists.custom_control_ids, std::vector<std::wstring>(5));
    const std::wstring output = win32::debug_output();
    for (const auto& [folder_name, text] : files)
        EXPECT_NE(output.find(L"BuildControlCatalogue() - Definition not readable, entry left empty: " +
                              (shared_folder() / "custom_cycles" / "custom_controls").wstring() + L"/" +
                              utility::to_wstring(folder_name, CP_UTF8) + L"/control_config.json" +
                              (reasons.contains(folder_name) ? reasons.at(folder_name) : L"") + L"\n"),
                  std::wstring::npos)
            << folder_name;
}

TEST_F(Catalogue, AFolderThatCannotBeListedAddsNoCustomEntry)
{
    put_definition(true, true, "shop", definition("shop", "Shop"));
    // An entry that links to itself cannot be told a folder or a file: the listing fails.
    const auto controls = shared_folder() / "custom_cycles" / "custom_controls";
    std::filesystem::create_directories(controls);
    std::filesystem::create_symlink(controls / "loop", controls / "loop");
    win32::clear_debug_output();
    probing::control_catalogue_lists lists;
    const Json::Value catalogue = probing::build_control_catalogue(lists);
    EXPECT_EQ(catalogue["Machines"].size(), 9u);
    EXPECT_TRUE(lists.custom_control_ids.empty());
    EXPECT_NE(win32::debug_output().find(L"BuildControlCatalogue() - Custom definitions not listed: "),
              std::wstring::npos);
}

}  // namespace control_catalogue_test
