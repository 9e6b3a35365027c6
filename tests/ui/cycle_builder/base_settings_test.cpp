// The Base Settings page driven like a user: a new control edited and saved through OK, loaded
// again, an extension copied from an existing one, and hand-edited definition files.
#include "builder_fixture.h"

#include "commands/exports.h"
#include "support/file_size_limit.h"
#include "support/whole_file_temporaries.h"

#include "probing/cnc_definition/custom_cycles/cycles/output_composer.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

#include <algorithm>
#include <map>

namespace base_settings_test {

using BaseSettingsTest = BuilderTest;

// The bytes the store's writer gives for the value.
std::string base_settings_written_bytes(const std::filesystem::path& scratch, const Json::Value& value)
{
    // The file goes into the caller's scratch folder under a fixed name, so a second call with the
    // same folder replaces the text of the first.
    const auto file = scratch / "expected.json";
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a string does not allow.
    EXPECT_TRUE(utility::write_json_file(file.wstring(), value));
    // Binary mode keeps line ends as they are on disk; the result is compared byte for byte with a
    // definition file.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Both steps are queued before open_custom_cycle_builder is called and run while the builder is
// open. They hold references to the locals here, which outlive that call, and the expectations
// after it read what the steps recorded. The second step ends with a click on OK, which makes the
// call return true.
TEST_F(BaseSettingsTest, ANewControlIsEditedFieldByFieldAndSavedByOk)
{
    // The definition as creation alone wrote it, read before the first edit. It is both the
    // reference for values that must not have moved yet and the base of the expected file.
    Json::Value created;
    // One copy of the builder's definition per step: 0 after Macro Call, 1 after Prefix, 2 after
    // Min, 3 after Max, 4 after MultiLine, 5 after Scrap comment, 6 after the switch to the second
    // tab. The checks below use these indexes, so a new step in between shifts them.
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
        // The specs and the page's rows run in parallel: row i of the page is described by spec i.
        // The captions are therefore collected in spec order.
        const auto& specs = cycle_builder::settings_rows();
        for (std::size_t i = 0; i < specs.size(); ++i)
            if (shown(page().rows[i].label))
                visible_rows.push_back(specs[i].caption);
        // The file is on disk already, before OK or Save was clicked, because creating a control
        // writes it.
        created = read_json(definition_file(0, "my_probe"));
        ui::snapshot(panel(), "custom_cycle_builder_control");
        // A typed text is taken over when its field is left, and the pump lets pending messages
        // run before the definition is copied. The same three calls follow for each text field
        // below.
        drv::type(field(L"Macro Call"), L"G65 P9810");
        drv::leave(field(L"Macro Call"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::type(field(L"Prefix"), L"#");
        drv::leave(field(L"Prefix"));
        drv::pump();
        after_each.push_back(builder_definition());
        // 500 and 599 are in order as a pair, so the commit at OK takes them without a box.
        drv::type(field(L"Min"), L"500");
        drv::leave(field(L"Min"));
        drv::pump();
        after_each.push_back(builder_definition());
        drv::type(field(L"Max"), L"599");
        drv::leave(field(L"Max"));
        drv::pump();
        after_each.push_back(builder_definition());
        // Entry 1 of this list is the one stored as false, as the checks on copy 4 show; entry 0
        // is the true one.
        drv::choose(dynamic_cast<CComboBox&>(field(L"MultiLine")), 1);
        drv::leave(field(L"MultiLine"));
        drv::pump();
        after_each.push_back(builder_definition());
        reveal(field(L"Scrap comment"));
        drv::type(field(L"Scrap comment"), L"(SCRAPPED)");
        drv::leave(field(L"Scrap comment"));
        drv::pump();
        after_each.push_back(builder_definition());
        // Copy 6 is taken with the other tab selected, to show that the switch itself stored
        // neither Min nor Max. The first tab is selected again before OK.
        drv::select_tab(panel().tabs, 1);
        cycles_selected = panel().tabs.GetCurSel() == 1;
        after_each.push_back(builder_definition());
        drv::select_tab(panel().tabs, 0);
        drv::click(panel().ok_button);
    });
    EXPECT_TRUE(open_custom_cycle_builder());
    EXPECT_TRUE(cycles_selected);
    // The text after << is evaluated only when the expectation fails, so at(0) is not reached
    // while the list is empty.
    EXPECT_TRUE(drv::boxes.shown().empty()) << box_texts().at(0);
    // A control shows no "Parent control" row; that one belongs to extensions. The comparison
    // covers the order as well as the set of rows.
    EXPECT_EQ(visible_rows, (std::vector<std::wstring>{L"Name",
                                                       L"Id",
                                                       L"Type",
                                                       L"Prefix",
                                                       L"Min",
                                                       L"Max",
                                                       L"Macro Call",
                                                       L"Probe On",
                                                       L"Probe Off",
                                                       L"MultiLine",
                                                       L"Spacing",
                                                       L"Remove Multiple Spaces",
                                                       L"GoTo Label",
                                                       L"Use sequence number on goto label",
                                                       L"Stop Command",
                                                       L"Validation continue",
                                                       L"Validation continue comment",
                                                       L"Validation stop",
                                                       L"Validation stop comment",
                                                       L"Validation goto op / group",
                                                       L"Validation goto op / group comment",
                                                       L"Validation to program end",
                                                       L"Validation to program end comment",
                                                       L"Scrap comment",
                                                       L"Re-Machining comment",
                                                       L"Within tolerance comment",
                                                       L"Continue comment",
                                                       L"End label comment",
                                                       L"Restart label comment",
                                                       L"Always output required parameters"}));
    for (const char* entry : {"control_config.json", "custom_translations.json", "images"})
        EXPECT_TRUE(std::filesystem::exists(kind_folder(0) / "my_probe" / entry)) << entry;
    // Fatal, because the indexes 0 to 6 are read below and a step that stopped early would leave
    // fewer copies.
    ASSERT_EQ(after_each.size(), 7u);
    EXPECT_EQ(after_each[0]["settings"]["nc_output"]["marcoCall"].asString(), "G65 P9810");
    EXPECT_EQ(after_each[1]["variable"]["prefix"].asString(), "#");
    // Min and Max are stored together when the builder commits (its OK here), not when the
    // page is left for the Cycles tab.
    EXPECT_EQ(after_each[2]["variable"]["min"], created["variable"]["min"]);
    EXPECT_EQ(after_each[3]["variable"]["max"], created["variable"]["max"]);
    EXPECT_EQ(after_each[6]["variable"]["min"], created["variable"]["min"]);
    EXPECT_EQ(after_each[6]["variable"]["max"], created["variable"]["max"]);
    // The type is checked first because asBool() also converts numbers: a stored 0 would pass the
    // next line alone.
    EXPECT_TRUE(after_each[4]["settings"]["nc_output"]["multiLine"].isBool());
    EXPECT_FALSE(after_each[4]["settings"]["nc_output"]["multiLine"].asBool());
    EXPECT_EQ(after_each[5]["settings"]["validation"]["scrap"].asString(), "(SCRAPPED)");

    // The store's new definition with the values typed; read back by the page, a new control
    // keeps the store's defaults in every row that was not edited.
    Json::Value expected = created;
    expected["settings"]["nc_output"]["marcoCall"] = "G65 P9810";
    expected["variable"]["prefix"] = "#";
    // These two are absent from copy 6 and present in the file, so the commit at OK is what stored
    // them.
    expected["variable"]["min"] = 500;
    expected["variable"]["max"] = 599;
    expected["settings"]["nc_output"]["multiLine"] = false;
    expected["settings"]["validation"]["scrap"] = "(SCRAPPED)";
    // The version comes from the created file and no edit touches it, so this pins what the store
    // writes into a new definition.
    EXPECT_EQ(expected["version"].asString(), "25.7.3.2018");
    // Comparing bytes also covers the layout of the file. The order of the assignments above does
    // not matter, since a Json::Value keeps its members sorted by name.
    EXPECT_EQ(read_file(definition_file(0, "my_probe")), base_settings_written_bytes(folder, expected));
    // The list is exact: neither the edits nor the tab switches add a trace of their own.
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Ok\n"}));
}

TEST_F(BaseSettingsTest, LoadingAControlShowsItsValuesAndTakesItsTranslations)
{
    // The lambda is called on the spot and runs a whole builder session, created and closed by OK.
    // The definition it returns is thus a complete one from the store, and the hand edits below
    // are its only differences.
    Json::Value definition = [&] {
        EXPECT_TRUE(run_builder({[] { create(L"Shop Probe"); }, [] { drv::click(panel().ok_button); }}));
        return read_json(definition_file(0, "shop_probe"));
    }();
    definition["settings"]["nc_output"]["probeOn"] = "M19";
    // The largest value a 32-bit int holds, which must still be shown as it is. One more is
    // refused, as the big_min case further down shows.
    definition["variable"]["max"] = 2147483647;
    definition["settings"]["validation"]["validation_goto_use_sequence_number"] = true;
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before the builder loads it.
    std::ofstream(definition_file(0, "shop_probe"), std::ios::binary) << definition.toStyledString();
    std::ofstream(kind_folder(0) / "shop_probe" / "custom_translations.json", std::ios::binary)
        << R"({"en": {"my_cycle": "My cycle"}, "de": {"my_cycle": "Mein Zyklus"}})";
    // Drops what the first session left, so that the empty list checked after the second one
    // speaks for the load and the Cancel alone.
    win32::clear_message_boxes();
    // The session ends with Cancel, for which run_builder gives false; one that ends with a
    // successful OK gives true.
    EXPECT_FALSE(run_builder(
        {[] { load(0); },
         [] {
             EXPECT_EQ(text_of(field(L"Probe On")), L"M19");
             EXPECT_EQ(text_of(field(L"Max")), L"2147483647");
             EXPECT_EQ(text_of(field(L"Name")), L"Shop Probe");
             EXPECT_EQ(text_of(field(L"Id")), L"shop_probe");
             // Entry 0 stands for true, the value written into the file above.
             EXPECT_EQ(dynamic_cast<CComboBox&>(field(L"Use sequence number on goto label")).GetCurSel(), 0);
             // An unchanged page also lets Cancel close the builder without the question about
             // unsaved changes. Had the load marked a change, that question would show up in the
             // box list checked below.
             EXPECT_FALSE(page().changed) << "a load changes nothing";
             drv::click(panel().cancel_button);
         }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
    // Read after the builder has closed: the translations of the loaded definition stay in the
    // global translator even though the session was cancelled.
    const probing::translator* translator = probing::global_translator();
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(translator->custom_table.at(L"my_cycle"), L"My cycle");
    // One table for "en" and one for "de", while custom_table holds the "en" text.
    EXPECT_EQ(translator->custom_tables_by_language.size(), 2u);
}

TEST_F(BaseSettingsTest, ALoadEmptiesTheTranslationsOfTheDefinitionBefore)
{
    // Only a name is given, so loading either definition asks for many absent keys. The test has
    // to cope with those boxes, first by silence and then by queued answers.
    Json::Value definition(Json::objectValue);
    definition["name"] = "Worded";
    write_definition(0, "worded", definition.toStyledString(), R"({"en": {"worded_cycle": "Worded cycle"}})");
    // The translations text breaks off after the key, so it does not parse, while the definition
    // beside it does load.
    write_definition(0, "unworded", definition.toStyledString(), "{\"en\": ");
    probing_app()->silent = true;  // the boxes of the keys the files lack
    std::size_t worded_texts = 0;
    EXPECT_FALSE(run_builder({[] { load(0, L"worded"); },
                              [&] {
                                  // Recorded between the two loads. Without it the empty tables at
                                  // the end would prove nothing, as they could have been empty all
                                  // along.
                                  worded_texts = probing::global_translator()->custom_table.size();
                                  // The silence ends here because the second load must show its
                                  // boxes, the one about the translations file among them.
                                  probing_app()->silent = false;
                                  win32::clear_message_boxes();
                                  // More answers than boxes. A definition without any member gives
                                  // 28 boxes for its keys (see the empty_object case below); this
                                  // one has its name, which leaves 27, plus one for the
                                  // translations.
                                  drv::boxes.answers(std::vector<int>(40, IDOK));
                                  load(0, L"unworded");
                              },
                              [] { drv::click(panel().cancel_button); }}));
    EXPECT_EQ(worded_texts, 1u);
    const auto texts = box_texts();
    // The box names the file and why it cannot be used.
    const std::wstring named = L"/unworded/custom_translations.json cannot be used: it is not valid JSON";
    // The list also holds the boxes for the absent keys, so the wanted one is searched for. Only
    // its start and end are compared, as the folder in the middle differs from run to run.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [&](const std::wstring& text) {
                               return text.starts_with(L"The custom definition file ") && text.ends_with(named);
                           }),
              texts.end());
    // A translations file that cannot be read leaves both tables empty; the texts of the
    // definition loaded before do not stay behind.
    EXPECT_TRUE(probing::global_translator()->custom_table.empty());
    EXPECT_TRUE(probing::global_translator()->custom_tables_by_language.empty());
}


using BaseSettingsFileTest = BuilderTest;

// The captions of the rows shown, in layout order.
std::vector<std::wstring> base_settings_visible_rows(CustomCycleBuilderBaseSettingsTab& shown_page)
{
    std::vector<std::wstring> captions;
    const auto& specs = cycle_builder::settings_rows();
    // Reads the label's own WS_VISIBLE style, which does not depend on whether its parents are
    // visible. The handle is tested first because GetStyle() needs an existing window, so a row
    // without a label window is left out.
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (shown_page.rows[i].label.m_hWnd && (shown_page.rows[i].label.GetStyle() & WS_VISIBLE))
            captions.push_back(specs[i].caption);
    return captions;
}

// The second argument of create is the kind, 1 for an extension, and the third picks the existing
// extension to copy. The first session makes the source, the second the copy, and the copy is then
// compared with the source member by member.
TEST_F(BaseSettingsFileTest, AnExtensionCopiedFromAnExistingOneShowsItsRowsAndKeepsTheSourcesMembers)
{
    EXPECT_TRUE(run_builder({[] { create(L"Source Ext", 1); },
                             [] {
                                 // Shown "Brother", stored "" until a field is written.
                                 EXPECT_EQ(text_of(field(L"Parent control")), L"Brother");
                                 EXPECT_EQ(builder_definition()["corresponding_control"].asString(), "");
                                 // Unlike a typed text, a choice from the list is stored without
                                 // leaving the field. The stored value is the lower-case
                                 // "heidenhain", not the caption.
                                 drv::choose(dynamic_cast<CComboBox&>(field(L"Parent control")), L"Heidenhain");
                                 EXPECT_EQ(builder_definition()["corresponding_control"].asString(), "heidenhain")
                                     << "stored at the end of the selection";
                                 drv::type(field(L"Macro Call"), L"CYCL DEF");
                                 drv::leave(field(L"Macro Call"));
                                 drv::pump();
                                 drv::click(panel().ok_button);
                             }}));
    const Json::Value source = read_json(definition_file(1, "source_ext"));
    EXPECT_EQ(source["corresponding_control"].asString(), "heidenhain");
    // Gives the source a translation so that a copy which took this file along would be noticed at
    // the end of the test.
    std::ofstream(kind_folder(1) / "source_ext" / "custom_translations.json") << R"({"en": {"a": "b"}})";

    std::vector<std::wstring> rows;
    EXPECT_TRUE(run_builder({[] { create(L"Copy Ext", 1, 1); },
                             [&] {
                                 rows = base_settings_visible_rows(page());
                                 EXPECT_EQ(text_of(field(L"Parent control")), L"Heidenhain");
                                 EXPECT_EQ(text_of(field(L"Macro Call")), L"CYCL DEF");
                                 ui::snapshot(panel(), "custom_cycle_builder_extension");
                                 drv::click(panel().ok_button);
                             }}));
    EXPECT_TRUE(drv::boxes.shown().empty()) << box_texts().at(0);
    // In place of Prefix, Min and Max an extension has its Parent control, and the rows from "GoTo
    // Label" to "Restart label comment" are absent.
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"Name", L"Id", L"Type", L"Parent control", L"Macro Call", L"Probe On",
                                               L"Probe Off", L"MultiLine", L"Spacing", L"Remove Multiple Spaces",
                                               L"Always output required parameters"}));
    // Everything but the id and the name must equal the source, the parent control and the Macro
    // Call set above included. The id is made from the name: "Copy Ext" gives "copy_ext".
    Json::Value expected = source;
    expected["id"] = "copy_ext";
    expected["name"] = "Copy Ext";
    EXPECT_EQ(read_json(definition_file(1, "copy_ext")), expected);
    EXPECT_EQ(read_file(kind_folder(1) / "copy_ext" / "custom_translations.json"), "{}\n") << "a copy starts empty";
    EXPECT_TRUE(std::filesystem::is_directory(kind_folder(1) / "copy_ext" / "images"));
}

// The variants each differ from one complete definition in a single respect, so the boxes of a
// load can be put down to that difference. All loads run in one builder session, the files that
// fail first.
TEST_F(BaseSettingsFileTest, HandEditedDefinitionFilesShowTheirBoxesAndChangeNothingWhenTheyDoNotLoad)
{
    EXPECT_TRUE(run_builder({[] { create(L"Base Probe"); }, [] { drv::click(panel().ok_button); }}));
    const Json::Value base = read_json(definition_file(0, "base_probe"));
    const std::string base_bytes = read_file(definition_file(0, "base_probe"));
    // The id is set to the folder's name before the change runs, so a change may overwrite it. The
    // names_base_probe case relies on that order.
    const auto variant = [&](const std::string& id, const std::function<void(Json::Value&)>& change) {
        Json::Value definition = base;
        definition["id"] = id;
        change(definition);
        write_definition(0, id, definition.toStyledString());
    };
    // A number written as text is not converted: the load asks for the key and Max shows 0, not
    // 1000.
    variant("text_max", [](Json::Value& d) { d["variable"]["max"] = "1000"; });
    // 2147483648 is one above the largest 32-bit int. The value needs Int64 to reach the file
    // whole.
    variant("big_min", [](Json::Value& d) { d["variable"]["min"] = Json::Int64(2147483648LL); });
    // A real without a fraction counts as an integer: no box comes and the field shows 1200.
    variant("integral_real_max", [](Json::Value& d) { d["variable"]["max"] = 1200.0; });
    // The number 1 is not taken as true. The key gets its box, and the row shows "Yes" as its
    // default.
    variant("number_multiline", [](Json::Value& d) { d["settings"]["nc_output"]["multiLine"] = 1; });
    variant("no_probe_on", [](Json::Value& d) { d["settings"]["nc_output"].removeMember("probeOn"); });
    variant("number_name", [](Json::Value& d) { d["name"] = 5; });
    variant("settings_array", [](Json::Value& d) { d["settings"] = Json::Value(Json::arrayValue); });
    // Both members point elsewhere: the id at another definition's folder, the type at the other
    // kind. If the load followed them, the save at the end of the session would land in base_probe
    // or among the extensions.
    variant("names_base_probe", [](Json::Value& d) {
        d["id"] = "base_probe";
        d["type"] = "extension";
    });
    write_definition(0, "not_json", "{\"name\": ");
    // Valid JSON, yet not an object, so it is refused like the unreadable ones.
    write_definition(0, "an_array", "[1, 2]");
    // A control character, escaped or raw, that the reader refuses.
    write_definition(0, "escaped_nul", "{\"name\": \"A\\u0000B\"}");
    // The literal is split after \x1b because B is a hexadecimal digit: in one piece the escape
    // would read on and take it as part of the number.
    write_definition(0, "raw_escape", "{\"name\": \"A\x1b" "B\"}");
    // An empty object does load. It needs a box for every expected key but is no error.
    write_definition(0, "empty_object", "{}");

    // The 24 settings keys in the order in which their boxes come, which is not quite the order of
    // the rows on the page. The comparison is of whole lists, so the order here matters.
    const std::vector<std::wstring> all_settings = {L"[settings][nc_output][marcoCall]",
                                                    L"[settings][nc_output][probeOn]",
                                                    L"[settings][nc_output][probeOff]",
                                                    L"[settings][nc_output][multiLine]",
                                                    L"[settings][nc_output][spacing]",
                                                    L"[settings][nc_output][remove_multiple_spaces]",
                                                    L"[settings][cycle_generation][always_outputted]",
                                                    L"[settings][validation][validation_goto]",
                                                    L"[settings][validation][validation_goto_use_sequence_number]",
                                                    L"[settings][validation][validation_stop]",
                                                    L"[settings][validation][action_continue]",
                                                    L"[settings][validation][action_continue_comment]",
                                                    L"[settings][validation][action_stop]",
                                                    L"[settings][validation][action_stop_comment]",
                                                    L"[settings][validation][action_to_operation]",
                                                    L"[settings][validation][action_to_operation_comment]",
                                                    L"[settings][validation][action_to_end]",
                                                    L"[settings][validation][action_to_end_comment]",
                                                    L"[settings][validation][scrap]",
                                                    L"[settings][validation][re_maching]",
                                                    L"[settings][validation][with_in_tolerance]",
                                                    L"[settings][validation][continue]",
                                                    L"[settings][validation][end_label]",
                                                    L"[settings][validation][restart_label]"};
    // 28 boxes in all: these four, then the 24 settings. The id and the type are not among them,
    // since they follow from the folder and the kind.
    std::vector<std::wstring> everything = {L"[name]", L"[variable][prefix]", L"[variable][min]", L"[variable][max]"};
    everything.insert(everything.end(), all_settings.begin(), all_settings.end());

    // Per load: the folder's id, the exact boxes expected, then one field of the page and the text
    // it must show. The names_base_probe row has to stay last, because the save after the loop
    // writes the definition loaded last.
    const struct {
        std::wstring id;
        std::vector<std::wstring> boxes;
        const wchar_t* field;
        std::wstring shown;
    } loads[] = {
        {L"text_max", {L"[variable][max]"}, L"Max", L"0"},
        {L"big_min", {L"[variable][min]"}, L"Min", L"0"},
        {L"integral_real_max", {}, L"Max", L"1200"},
        {L"number_multiline", {L"[settings][nc_output][multiLine]"}, L"MultiLine", L"Yes"},
        {L"no_probe_on", {L"[settings][nc_output][probeOn]"}, L"Probe On", L""},
        {L"number_name", {L"[name]"}, L"Name", L""},
        {L"settings_array", all_settings, L"GoTo Label", L""},
        {L"empty_object", everything, L"Id", L"empty_object"},
        {L"names_base_probe", {}, L"Id", L"names_base_probe"},
    };
    EXPECT_FALSE(run_builder({[&] {
        // Files that do not load: one box each, the page and the builder as they were.
        for (const std::wstring id : {L"not_json", L"an_array", L"escaped_nul", L"raw_escape"}) {
            // Narrowing character by character works here because the ids are plain ASCII.
            SCOPED_TRACE(std::string(id.begin(), id.end()));
            win32::clear_message_boxes();
            load(0, id);
            drv::pump();
            // Fatal, as the first box is read right below.
            ASSERT_EQ(drv::boxes.shown().size(), 1u);
            EXPECT_EQ(drv::boxes.shown()[0].text,
                      L"Unable to load the custom definition '" +
                          (kind_folder(0) / std::string(id.begin(), id.end()) / "control_config.json").wstring() +
                          L"'");
            EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_ICONERROR));
            EXPECT_TRUE(builder_definition().isNull());
            EXPECT_FALSE(page().active);
            EXPECT_FALSE(page().save_button.IsWindowEnabled());
            EXPECT_TRUE(shown(page().information));
            EXPECT_FALSE(panel().definition_present);
        }
        // Each load replaces the definition of the one before in the same session, so a value left
        // over from the previous row would show up here too.
        for (const auto& l : loads) {
            SCOPED_TRACE(std::string(l.id.begin(), l.id.end()));
            win32::clear_message_boxes();
            load(0, l.id);
            drv::pump();
            EXPECT_EQ(box_texts(), l.boxes);
            for (const auto& box : drv::boxes.shown())
                EXPECT_EQ(box.caption, L"Missing Config Data");
            EXPECT_EQ(text_of(field(l.field)), l.shown);
            // Holds for each row, also for the empty object, which has no id of its own, and for
            // names_base_probe, which claims a different id and type.
            EXPECT_EQ(builder_definition()["id"].asString(), std::string(l.id.begin(), l.id.end()));
            EXPECT_EQ(builder_definition()["type"].asString(), "control");
        }
        // The definition that named another folder is saved into its own.
        win32::clear_message_boxes();
        // The definition loaded last is the one saved. The box list checked after the session
        // shows that Save raised nothing and that Cancel then had no question to ask.
        drv::click(page().save_button);
        drv::click(panel().cancel_button);
    }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
    // The expected trace holds the two refused values as JSON text, with their quotes and a line
    // end.
    EXPECT_TRUE(traced(L"The definition in 'names_base_probe' names the id '\"base_probe\"\n' and the type "
                       L"'\"extension\"\n'; kept as 'names_base_probe' and 'control'"))
        << win32::debug_output();
    // Together with the two checks below: the save reached its own folder and touched neither the
    // definition it named nor the extensions.
    EXPECT_EQ(read_file(definition_file(0, "base_probe")), base_bytes);
    EXPECT_EQ(read_json(definition_file(0, "names_base_probe"))["id"].asString(), "names_base_probe");
    EXPECT_FALSE(std::filesystem::exists(kind_folder(1) / "base_probe"));
    EXPECT_EQ(read_file(definition_file(0, "not_json")), "{\"name\": ");
    EXPECT_EQ(read_file(definition_file(0, "escaped_nul")), "{\"name\": \"A\\u0000B\"}");
    // The box gives the same general text for all four files; the reason for the refusal is found
    // in the trace.
    EXPECT_TRUE(traced(L"load_definition() - '" + definition_file(0, "escaped_nul").wstring() +
                       L"' holds no definition: it holds a control character inside a text"))
        << win32::debug_output();
}

TEST_F(BaseSettingsFileTest, ASaveThatCannotWriteKeepsTheBuilderOpenAndARefusedCreationChangesNothing)
{
    // The kind's folder must exist before a file can be placed in it, and no creation has run yet
    // in this test.
    std::filesystem::create_directories(kind_folder(0));
    // A plain file under the name of the wanted folder makes creating that folder fail without
    // touching any permissions.
    std::ofstream(kind_folder(0) / "blocked_probe") << "a file where the folder would go";
    Json::Value kept;
    bool open_after_ok = false;
    // One answer for each box expected below: the refused creation, the failed Save, the failed
    // OK, and the question at Cancel, where IDOK confirms leaving without saving.
    drv::boxes.answers({IDOK, IDOK, IDOK, IDOK});
    EXPECT_FALSE(run_builder({[] { create(L"Blocked Probe"); },
                              [&] {
                                  // A refused creation leaves the builder without a definition and
                                  // its dialog closed, so the next create starts from the same
                                  // state.
                                  EXPECT_FALSE(page().active);
                                  EXPECT_TRUE(builder_definition().isNull());
                                  EXPECT_TRUE(shown(page().information));
                                  EXPECT_FALSE(new_modal().IsWindowVisible());
                                  create(L"Saved Probe");
                              },
                              [&] {
                                  // The creation in the step before succeeded and made this
                                  // folder. It is swapped for a file while the builder is open, so
                                  // only the saves fail.
                                  std::filesystem::remove_all(kind_folder(0) / "saved_probe");
                                  std::ofstream(kind_folder(0) / "saved_probe") << "not a folder";
                                  drv::type(field(L"Prefix"), L"#");
                                  drv::leave(field(L"Prefix"));
                                  drv::pump();
                                  // Copied after the edit and before the two failing saves;
                                  // neither of them may change the definition held in memory.
                                  kept = builder_definition();
                                  drv::click(page().save_button);
                                  // OK saves as well, so it fails with the same box as Save did,
                                  // and the builder stays open.
                                  drv::click(panel().ok_button);
                              },
                              [&] {
                                  // Checked in a step of its own, after the click on OK has been
                                  // dealt with.
                                  open_after_ok = panel().IsWindowVisible();
                                  EXPECT_EQ(builder_definition(), kept);
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_TRUE(open_after_ok);
    const std::wstring saved_file = (kind_folder(0) / "saved_probe" / "control_config.json").wstring();
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{
                               L"Unable to create the folder '" + (kind_folder(0) / "blocked_probe").wstring() + L"/'",
                               L"Unable to save the custom definition '" + saved_file + L"'",
                               L"Unable to save the custom definition '" + saved_file + L"'",
                               L"Changes where made, are you sure that you want to continue without saving?"}));
    EXPECT_EQ(read_file(kind_folder(0) / "saved_probe"), "not a folder");
    // The OK that failed leaves no trace, only the Cancel that really closed the builder.
    EXPECT_EQ(panel_traces(), (std::vector<std::wstring>{L"---> Update default options\n", L"---> Cancel\n"}));
}

// Two saves of one definition: the first succeeds and gives the reference text, the second is
// stopped part way. The file must then hold the first text whole, without the Macro Call typed in
// between.
TEST_F(BaseSettingsFileTest, ASaveFailingPartWayShowsItsBoxAndKeepsTheSavedDefinition)
{
    const std::filesystem::path file = kind_folder(0) / "kept_probe" / "control_config.json";
    std::string saved;
    bool open_after_save = false;
    drv::boxes.answers({IDOK, IDOK});
    EXPECT_FALSE(run_builder({[] { create(L"Kept Probe"); },
                              [&] {
                                  drv::type(field(L"Prefix"), L"#");
                                  drv::leave(field(L"Prefix"));
                                  drv::pump();
                                  drv::click(page().save_button);
                                  // The text of the first save, which already holds the prefix "#"
                                  // but not the Macro Call.
                                  saved = read_file(file);
                                  drv::type(field(L"Macro Call"), L"G65 P9810");
                                  drv::leave(field(L"Macro Call"));
                                  drv::pump();
                                  {
                                      // The definition is longer now by the Macro Call, so half
                                      // the size of the saved file cannot hold it and the write
                                      // fails after it has begun. The inner braces end the limit
                                      // before Cancel is clicked.
                                      const torvane_test::file_size_limit limit(saved.size() / 2);
                                      drv::click(page().save_button);
                                  }
                                  open_after_save = panel().IsWindowVisible();
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_TRUE(open_after_save);
    // Makes sure the reference text is a real save. Two empty texts would also be equal in the
    // next check.
    EXPECT_NE(saved.find("\"prefix\" : \"#\""), std::string::npos) << saved;
    EXPECT_EQ(read_file(file), saved);
    EXPECT_TRUE(torvane_test::whole_file_temporaries(file).empty());
    // The question at Cancel shows that a failed save still counts as unsaved changes.
    EXPECT_EQ(box_texts(), (std::vector<std::wstring>{
                               L"Unable to save the custom definition '" + file.wstring() + L"'",
                               L"Changes where made, are you sure that you want to continue without saving?"}));
}

// A cycle switched on by a number and a manual entry named by a number are read as they stand:
// the definition opens without a box and keeps both.
TEST_F(BaseSettingsFileTest, ACycleActiveAsANumberAndAnEntryNamedByANumberOpen)
{
    // A saved definition from the store serves as the base, so the load further down has no absent
    // settings to ask for.
    EXPECT_TRUE(run_builder({[] { create(L"Base Probe"); }, [] { drv::click(panel().ok_button); }}));
    Json::Value definition = read_json(definition_file(0, "base_probe"));
    Json::Value cycle(Json::objectValue);
    for (const char* key : {"id", "name", "description"})
        cycle[key] = "check";
    cycle["type"] = "inspection";
    cycle["active"] = 1;
    Json::Value entry(Json::objectValue);
    entry["name"] = 5;
    entry["num_id"] = 1;
    entry["entry"] = "(CHECK)";
    entry["type"] = "pre";
    // The member does not exist yet; append() turns a null value into an array.
    cycle["manualEntries"].append(entry);
    // Starts from an empty array, so the cycle added next has index 0 whatever the base held.
    definition["cycles"] = Json::Value(Json::arrayValue);
    definition["cycles"].append(cycle);
    write_definition(0, "base_probe", definition.toStyledString());
    EXPECT_FALSE(run_builder({[] {
        win32::clear_message_boxes();
        load(0, L"base_probe");
        drv::pump();
        EXPECT_TRUE(drv::boxes.shown().empty());
        // Json::Value compares the type along with the value, so a number turned into true or into
        // the text "1" would fail here. The name 5 below is held to the same.
        EXPECT_EQ(builder_definition()["cycles"][0]["active"], Json::Value(1));
        EXPECT_EQ(builder_definition()["cycles"][0]["manualEntries"][0]["name"], Json::Value(5));
        drv::click(panel().cancel_button);
    }}));
}

// The page's own edits, found among its windows on a new control: a text holding "&" and "{x}"
// typed into each text edit, a number into each integer edit (rising, so that Min stays below
// Max), each left, then OK. The Prefix alone refuses the text, naming it in its box, and takes
// it without the blank and the marks. The store reads the definition back with each taken value
// under exactly one key, the cycle output's macro-call word made from it is the one typed, and
// the page, the control loaded again, shows each edit as typed.
TEST_F(BaseSettingsTest, EveryEditOfThePageRoundTripsThroughTheStore)
{
    // Holds the texts the edits took, in the order they were visited, and each refused text
    // together with the box it raised.
    typed_edits round;
    EXPECT_TRUE(run_builder({[] { create(L"Round Trip"); },
                             [&] {
                                 round = type_into_every_edit(page(), [](CWnd& edit) { reveal(edit); });
                                 drv::click(panel().ok_button);
                             }}));
    const std::vector<std::wstring>& typed = round.typed;
    // Fatal, because the first refusal is read right below.
    ASSERT_EQ(round.refused.size(), 1u) << "the Prefix alone takes no blanks";
    EXPECT_EQ(round.refused[0].first, L"w1 & {x}");
    EXPECT_NE(round.refused[0].second.find(L"The prefix \"w1 & {x}\" is not taken"), std::wstring::npos);
    // The Prefix's refusal is the only box of the session, so the commit at OK raised none.
    EXPECT_EQ(box_texts().size(), 1u);
    // Guards against a walk that finds hardly any edits, for which the loop below would pass with
    // little or nothing checked.
    EXPECT_GE(typed.size(), 20u);
    namespace custom = probing::cnc_definition::custom_cycles;
    // Read through the store's own loader, not from the page, so the values have been through the
    // file.
    const Json::Value stored = custom::load_definition(custom::definition_kind::control, "round_trip");
    ASSERT_TRUE(stored.isObject());
    // Not const, because operator[] adds an absent key with the count 0. A lost value therefore
    // fails with 0, and one stored under two keys fails with 2.
    std::map<std::string, int> counts = leaf_counts(stored);
    for (const std::wstring& value : typed)
        EXPECT_EQ(counts[utility::to_utf8(value)], 1) << utility::to_utf8(value);
    // The cycle output's macro-call word, made from the stored settings, is the typed Macro Call.
    probing::probe_nci_writer writer;
    // The composer is used alone, without a cycle run around it, so the writer's state is set by
    // hand before the word is written.
    writer.text_mode = true;
    writer.record_mode = false;
    writer.at_line_start = true;
    custom::cycles::custom_cycle::output_composer(writer, stored["settings"]).write_macro_call();
    // Equality with the stored text alone would also hold for a default. The next check adds that
    // the word is one of the typed texts.
    EXPECT_EQ(writer.nc_text, utility::to_wstring(stored["settings"]["nc_output"]["marcoCall"].asString(), CP_UTF8));
    EXPECT_NE(std::find(typed.begin(), typed.end(), writer.nc_text), typed.end()) << utility::to_utf8(writer.nc_text);

    // From here to the end of the test this vector hides the fixture's function of the same name.
    std::vector<std::wstring> shown;
    EXPECT_FALSE(run_builder({[] { load(0, L"round_trip"); },
                              [&] {
                                  // The edits must be visited in the same order as when they were
                                  // typed into, since the two lists are compared element by
                                  // element. For the Prefix the list holds the text it took, not
                                  // the one it refused.
                                  for (CWnd* edit : shown_edits(page()))
                                      shown.push_back(edit->GetWindowTextW());
                                  drv::click(panel().cancel_button);
                              }}));
    EXPECT_EQ(shown, typed);
}

}  // namespace base_settings_test
