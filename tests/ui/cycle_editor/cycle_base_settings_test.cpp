// The cycle editor's Settings page: load and save of every line, the boxes for missing members,
// the validation texts, the ids, the Icon line and the insertion menus.
#include "../cycle_builder/cycle_fixture.h"

#include "../toolkit_fixture.h"

#include "app/resource_switch.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/output/probe_nci_writer.h"
#include "ui/cycle_builder/builder_messages.h"
#include "utility/text.h"

namespace cycle_base_settings_test {

// Checks how the Settings page carries a cycle between the definition and its fields. A run puts
// the cycles into a new control, opens one by its num_id, changes fields and presses the editor's
// OK. Two stores matter: the edited cycle is the working copy, which leaving a field already saves
// to, while the builder definition is read to see what OK stored. Refused input must change
// neither. Most tests share one set of three cycles, and the last one follows the typed texts on
// into the cycle object built from the saved entry.
class CycleBaseSettingsTest : public CycleBuilderTest {
protected:
    static void settings_run(const std::string& cycles, const std::function<void()>& step)
    {
        run_with_cycles(L"Settings Control", parse_json_text(cycles), step);
    }
    // Takes the position in the cycles array, whereas open_cycle takes the num_id: in the shared
    // set index 0 is 50001 and index 2 is 50003.
    static Json::Value saved_cycle(int index) { return probing_app()->builder_definition()["cycles"][index]; }
};

// "full" has every member the page loads, "taken" supplies an id to collide with, and "bare" lacks
// the texts, switches and validation so that their defaults show. Only "full" uses custom
// geometry, which makes its icon line visible.
constexpr const char* settings_full_cycles = R"([
    {"num_id":50001,"id":"full","type":"inspection","name":"Full","strategy":"custom_geometry","description":"D",
     "image":"pic","icon":"circle_od","outputStart":"S","outputEnd":"E","feature":false,"active":true,
     "show_meas_results_":false,"show_probe_on_off":true,"use_validation":false,"use_toollist":true,
     "auto_tool_offset":true,"validation":{"validation_scrap":"a","validation_remachining":"b",
     "validation_within":"c"}},
    {"num_id":50002,"id":"taken","type":"datum","name":"Taken","strategy":"point_one_axis"},
    {"num_id":50003,"id":"bare","type":"datum","name":"Bare","strategy":"point_one_axis"}])";

TEST_F(CycleBaseSettingsTest, LoadsAndSavesEveryLineWithItsType)
{
    settings_run(settings_full_cycles, [&] {
        open_cycle(50001);
        EXPECT_TRUE(drv::boxes.shown().empty());
        EXPECT_EQ(text_of(settings().icon_list), L"Diameter Outside");
        EXPECT_EQ(text_of(settings().switch_lists[CycleBaseSettingsTab::active]), L"Yes");
        EXPECT_EQ(text_of(settings().switch_lists[CycleBaseSettingsTab::meas_results]), L"No");
        // This switch is hidden for the cycle, but its stored false still has to come through the
        // save below.
        EXPECT_FALSE(shown(settings().switch_lists[CycleBaseSettingsTab::feature]));
        // Entry 1 is No, so the loaded true must be saved as false; entry 2 of the icon list is
        // saved as edge_one_axis.
        drv::choose(settings().switch_lists[CycleBaseSettingsTab::use_toollist], 1);
        drv::choose(settings().icon_list, 2);
        drv::click(editor().ok_button);
        drv::pump();
        const Json::Value saved = saved_cycle(0);
        const Json::Value expected = parse_json_text(R"({"num_id":50001,"id":"full","type":"inspection","name":"Full",
            "strategy":"custom_geometry","description":"D","image":"pic","icon":"edge_one_axis","outputStart":"S",
            "outputEnd":"E","feature":false,"active":true,"show_meas_results_":false,"show_probe_on_off":true,
            "use_validation":false,"use_toollist":false,"auto_tool_offset":true,"validation":{
            "validation_scrap":"a","validation_remachining":"b","validation_within":"c"}})");
        // Comparing whole values also checks the types: a switch saved as 0 or as text would fail,
        // and so would a lost or added member.
        EXPECT_EQ(saved, expected);
    });
}

TEST_F(CycleBaseSettingsTest, MissingMembersGetTheirBoxesAndEmptyFieldsAndAreWrittenBack)
{
    settings_run(settings_full_cycles, [&] {
        // The complete cycle is opened first and causes no box, so all boxes below come from the
        // second one. It also fills the fields, so the empty Output Start shows that loading the
        // bare cycle clears the "S" left there.
        open_cycle(50001);
        open_cycle(50003);
        std::vector<std::wstring> texts = box_texts();
        // Only missing texts are reported, in this order; the missing switches and icon get their
        // defaults without a box.
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"[description]", L"[image]", L"[outputStart]", L"[outputEnd]",
                                                    L"[validation][validation_scrap]",
                                                    L"[validation][validation_remachining]",
                                                    L"[validation][validation_within]"}));
        EXPECT_EQ(drv::boxes.shown().back().caption, L"Missing Config Data");
        EXPECT_EQ(settings().output_start_edit.GetWindowTextW(), L"");
        EXPECT_FALSE(shown(settings().icon_list));
        drv::click(editor().ok_button);
        drv::pump();
        const Json::Value saved = saved_cycle(2);
        EXPECT_EQ(saved["outputStart"], Json::Value(""));
        // The icon list is hidden for a strategy other than custom geometry, and the save then
        // writes an empty icon.
        EXPECT_EQ(saved["icon"], Json::Value(""));
        EXPECT_EQ(saved["feature"], Json::Value(false));
        EXPECT_EQ(saved["validation"]["validation_within"], Json::Value(""));
    });
}

TEST_F(CycleBaseSettingsTest, InvalidValidationTextsAndATakenIdStoreNothing)
{
    // A pointer to member picks the edit, so one loop body serves all three fields.
    const struct {
        TxtEditCtrl CycleBaseSettingsTab::*edit;
        const wchar_t* text;
        const wchar_t* box;
        const wchar_t* caption;
    } cases[] = {
        {&CycleBaseSettingsTab::scrap_edit, L"[1+*]", L"Invalid scrap input \n", L"Invalid input options"},
        {&CycleBaseSettingsTab::within_edit, L"[1+*]", L"Invalid remaching input \n", L"Invalid input options"},
        {&CycleBaseSettingsTab::id_edit, L"taken", L"Cycle id must be unique", L"Invalid id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        settings_run(settings_full_cycles, [&] {
            open_cycle(50001);
            // Taken before typing, because leaving the field already tries to save and could have
            // changed the working copy.
            const Json::Value before = probing_app()->edited_cycle();
            drv::type(settings().*c.edit, c.text);
            drv::leave(settings().*c.edit);
            drv::pump();
            // Drops the boxes shown when the field was left, so that those checked below belong to
            // the click on OK.
            win32::clear_message_boxes();
            drv::click(editor().ok_button);
            drv::pump();
            // The field the click on OK leaves saves too: each save shows the same box.
            ASSERT_FALSE(drv::boxes.shown().empty());
            for (const auto& box : drv::boxes.shown()) {
                EXPECT_EQ(box.text, c.box);
                EXPECT_EQ(box.caption, c.caption);
            }
            // A refused save keeps the editor open, and both the working copy and the definition
            // still hold the old cycle.
            EXPECT_TRUE(shown(editor()));
            EXPECT_EQ(probing_app()->edited_cycle(), before);
            EXPECT_EQ(saved_cycle(0)["id"].asString(), "full");
        });
    }
}

TEST_F(CycleBaseSettingsTest, AutoIdMakesTheIdFromTheName)
{
    settings_run(settings_full_cycles, [&] {
        open_cycle(50001);
        drv::toggle(settings().auto_id_box);
        // With Auto ID on, the id follows the name and can't be typed.
        EXPECT_FALSE(settings().id_edit.IsWindowEnabled());
        drv::type(settings().name_edit, L"New Name");
        drv::leave(settings().name_edit);
        drv::pump();
        // The name is put in lower case and its space becomes an underscore.
        EXPECT_EQ(settings().id_edit.GetWindowTextW(), L"new_name");
        EXPECT_TRUE(drv::boxes.shown().empty());
        // This name would give the id taken, which cycle 50002 has. The save is refused with one
        // box and the id field keeps the last accepted value, new_name.
        drv::type(settings().name_edit, L"Taken");
        drv::leave(settings().name_edit);
        drv::pump();
        EXPECT_EQ(settings().id_edit.GetWindowTextW(), L"new_name");
        EXPECT_EQ(box_texts(), (std::vector<std::wstring>{L"Cycle id must be unique"}));
        drv::toggle(settings().auto_id_box);
        EXPECT_TRUE(settings().id_edit.IsWindowEnabled());
    });
}

TEST_F(CycleBaseSettingsTest, ThePicturePreviewComesFromAResourceOrTheImagesFolder)
{
    // Static because the registered resource holds only a pointer to these bytes. The two pictures
    // differ in width, 30 and 12, so the width found later tells which source was used.
    static const std::string resource_bytes = png_bytes(30, 20);
    static const std::string file_bytes = png_bytes(12, 8);
    settings_run(settings_full_cycles, [&] {
        {
            // The switch lives only in this block: the resource is registered under the handle
            // that is current meanwhile, and the page then runs without the switch.
            resource_handle_switch use_addin_module;
            const win32::resource_blob blob{L"PNG", L"SETTINGS_PICTURE", 0, resource_bytes.data(),
                                            resource_bytes.size()};
            win32::register_resources(AfxGetResourceHandle(), &blob, 1);
        }
        // The folder depends on the definition of the control just created, so it can be asked for
        // only inside the run.
        const std::filesystem::path images(
            probing::cnc_definition::custom_cycles::images_folder(probing_app()->builder_definition()));
        std::filesystem::create_directories(images / "sub");
        std::ofstream(images / "sub" / "pic.png", std::ios::binary) << file_bytes;
        std::ofstream(images / "bad.png", std::ios::binary) << "no picture";
        std::ofstream(images.parent_path().parent_path() / "outside.png", std::ios::binary) << file_bytes;
        open_cycle(50001);
        const struct {
            const wchar_t* name;
            int width;  // 0: no picture
        } cases[] = {{L"SETTINGS_PICTURE", 30}, {L"sub\\pic.png", 12}, {L"bad.png", 0}, {L"..\\outside.png", 0},
                     {L"../outside.png", 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name, c.name + wcslen(c.name)));
            drv::type(settings().image_edit, c.name);
            drv::leave(settings().image_edit);
            drv::pump();
            const auto& pictures = settings().image_edit.tooltip.pictures;
            // The entry must be gone, not merely unchanged: bad.png comes right after a name that
            // did load a picture, so a preview left over from it would fail here.
            if (c.width == 0) {
                EXPECT_EQ(pictures.count(0), 0u);
                continue;
            }
            ASSERT_EQ(pictures.count(0), 1u);
            EXPECT_EQ(pictures.at(0).width, c.width);
        }
        // A name without a preview is still stored as typed, apart from the preview and without a
        // box.
        EXPECT_EQ(probing_app()->edited_cycle()["image"].asString(), "../outside.png");
        EXPECT_TRUE(drv::boxes.shown().empty());
    });
}

TEST_F(CycleBaseSettingsTest, TheParameterMenuInsertsAtTheCaretOfAValidationEdit)
{
    // The first "Depth" of the menu is the contained parameter value; "sin" a math symbol.
    const struct {
        // With the caret between A and B, the parameter inserts its name_id in braces and
        // brackets, giving A[{depth}]B, while sin inserts S, giving ASB.
        const wchar_t* entry;
        const wchar_t* result;
    } cases[] = {{L"Depth", L"A[{depth}]B"}, {L"sin", L"ASB"}};
    settings_run(R"([{"num_id":50001,"id":"one","type":"inspection","name":"One","strategy":"point_one_axis",
                      "params":[{"comment":"Depth","name_id":"depth","num_id":4}]}])",
                 [&] {
                     open_cycle(50001);
                     for (const auto& c : cases) {
                         SCOPED_TRACE(std::string(c.entry, c.entry + wcslen(c.entry)));
                         drv::type(settings().within_edit, L"AB");
                         // The choice is queued before the right click, since the menu opens and
                         // wants its answer during that click.
                         drv::menus.next(drv::menu::choose_text(c.entry));
                         // An empty selection at position 1 sets the caret without marking text,
                         // so the insertion replaces nothing.
                         settings().within_edit.SendMessage(EM_SETSEL, 1, 1);
                         drv::right_click(settings().within_edit, {2, 2});
                         drv::pump();
                         EXPECT_EQ(settings().within_edit.GetWindowTextW(), c.result);
                     }
                 });
}

// The page's own edits, found among its windows (Auto ID off): a text holding "&" and "{x}"
// typed into each, each left, then OK. The store's entry holds each taken text under exactly one
// key, the editor opened again shows each edit as typed, and the cycle the store builds from the
// entry writes the typed Output Start and Output End as they were typed.
TEST_F(CycleBaseSettingsTest, EveryEditOfThePageRoundTripsThroughTheStoreAndTheCycle)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    settings_run(settings_full_cycles, [&] {
        open_cycle(50001);
        // With Auto ID on, the id edit would be disabled and filled from the name, and it could
        // not take a text of its own.
        ASSERT_EQ(settings().auto_id_box.GetCheck(), BST_UNCHECKED);
        const typed_edits round = type_into_every_edit(settings(), [](CWnd&) {});
        for (const auto& [text, box] : round.refused)
            ADD_FAILURE() << utility::to_utf8(text) << ": " << utility::to_utf8(box);
        // Nine edits: name, id, description, image, Output Start, Output End and the three
        // validation texts. A new edit on the page changes this count.
        EXPECT_EQ(round.typed.size(), 9u);
        drv::click(editor().ok_button);
        drv::pump();
        // An editor still open means that OK was refused; the last box is then printed as the
        // reason.
        ASSERT_FALSE(shown(editor())) << utility::to_utf8(box_texts().back());
        const Json::Value saved = saved_cycle(0);
        // A count of 0 means the text was lost or altered on the way, and 2 that it was written
        // under a second key as well.
        std::map<std::string, int> counts = leaf_counts(saved);
        for (const std::wstring& value : round.typed)
            EXPECT_EQ(counts[utility::to_utf8(value)], 1) << utility::to_utf8(value);

        // The name and the id were both overwritten by typed texts, so the cycle is found again by
        // its number.
        open_cycle(saved["num_id"].asInt());
        std::vector<std::wstring> shown_texts;
        for (CWnd* edit : shown_edits(settings()))
            shown_texts.push_back(edit->GetWindowTextW());
        // Compares the order too: each text has to return to the edit it was typed into, not just
        // to some edit of the page.
        EXPECT_EQ(shown_texts, round.typed);

        const auto cycle = custom::cycles::custom_cycle::create(
            L"settings_control", saved, probing_app()->builder_definition()["settings"]);
        // Stops here if no cycle was built, because the lines below dereference it.
        ASSERT_TRUE(cycle);
        EXPECT_EQ(cycle->output_refusal, L"");
        probing::probe_nci_writer writer;
        // This cycle has no params, so the braces in the typed texts name no parameter and the
        // expansion must give them back unchanged.
        for (const char* member : {"outputStart", "outputEnd"})
            EXPECT_EQ(custom::cycles::custom_cycle::expand_output(saved[member].asString(), writer, 2, *cycle, 3),
                      saved[member].asString())
                << member;
    });
}

}  // namespace cycle_base_settings_test
