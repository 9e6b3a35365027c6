// The New Custom and Load Custom dialogs: the name checks, the template and load lists, and
// their refusals.
#include "builder_fixture.h"

#include "probing/cnc_definition/custom_cycles/definition_folders.h"

namespace custom_modals_test {

using CustomModalsTest = BuilderTest;

// Compared with the box's text exactly, spacing and line break included. The same text also
// answers names without any listed character: a single letter, a trailing dot or blank, and
// reserved device names such as con.
const std::wstring custom_modals_character_message =
    L"The follow characters are not allowed\r\n <, >, :, \",/,\\,|,?,*";

TEST_F(CustomModalsTest, NamesTheChecksRefuseKeepTheDialogOpenAndCreateNothing)
{
    // Makes the id taken_name exist as a control. "Taken Name" and "TAKEN_name" both collide with
    // it, so neither case nor a blank in place of the underscore makes a name new.
    write_definition(0, "taken_name", R"({"id": "taken_name", "name": "Taken Name", "type": "control"})");
    // Each row is typed into a freshly opened dialog and must give exactly one box. The type
    // matters where a check looks at one kind only, as the test for duplicates does.
    const struct {
        std::wstring name;
        int type;
        std::wstring message;
    } cases[] = {
        {L"Sond\u00e9", 0, L"Contains invalid characters"},
        {L"Probe \u2122", 0, L"Contains invalid characters"},
        {L"", 0, L"Name empty"},  // the built-in English text of "Name Empty"
        {L"fanuc probe", 0, L"Name is restricted"},
        {L"My Heidenhain", 1, L"Name is restricted"},
        {L"Taken Name", 0, L"Already added"},
        {L"TAKEN_name", 0, L"Already added"},
        {L"x", 0, custom_modals_character_message},
        {L"probe.", 0, custom_modals_character_message},
        {L"probe ", 0, custom_modals_character_message},
        {L"...", 0, custom_modals_character_message},
        {L"con", 0, custom_modals_character_message},
        {L"LPT1.txt", 0, custom_modals_character_message},
        {L"a\\b", 0, custom_modals_character_message},
        {L"a/b", 0, custom_modals_character_message},
        {L"a:b", 0, custom_modals_character_message},
        {L"a*b", 0, custom_modals_character_message},
        {L"a?b", 0, custom_modals_character_message},
        {L"a\"b", 0, custom_modals_character_message},
        {L"a<b", 0, custom_modals_character_message},
        {L"a>b", 0, custom_modals_character_message},
        {L"ab|", 0, custom_modals_character_message},
        {L"../escape", 0, custom_modals_character_message},
    };
    // Lists what lies below the shared folder as sorted relative paths, because a directory
    // iterator promises no order. File contents are not compared.
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shared_folder()))
            names.push_back(entry.path().lexically_relative(shared_folder()).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    std::vector<std::string> before;
    EXPECT_FALSE(run_builder({[&] {
        // Taken inside the wait, since opening the builder creates the kind folders itself; an
        // earlier listing would differ from the final one even if no name got through.
        before = listing();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
            // Boxes pile up over the run, so they are cleared for each name to let the count of
            // one and the index 0 refer to this name.
            win32::clear_message_boxes();
            drv::click(page().new_button);
            // The empty name is reached by typing x and deleting it again with a backspace.
            drv::type(new_modal().name_edit, c.name.empty() ? L"x" : c.name);
            if (c.name.empty())
                drv::key(L'\b');
            drv::choose(new_modal().type_list, c.type);
            drv::click(new_modal().ok_button);
            drv::pump();
            ASSERT_EQ(drv::boxes.shown().size(), 1u);
            EXPECT_EQ(drv::boxes.shown()[0].text, c.message);
            EXPECT_EQ(drv::boxes.shown()[0].caption, L"Invalid name");
            EXPECT_EQ(drv::boxes.shown()[0].style, static_cast<UINT>(MB_ICONERROR));
            EXPECT_TRUE(new_modal().IsWindowVisible());
            // After the refusal the focus is back in the name edit, so the user can correct the
            // name at once, and the page still has no active definition.
            EXPECT_EQ(::GetFocus(), new_modal().name_edit.m_hWnd);
            EXPECT_FALSE(page().active);
            // Closes the dialog so that the next round can click New; the owner is disabled while
            // the dialog is open.
            drv::click(new_modal().cancel_button);
        }
        EXPECT_FALSE(new_modal().IsWindowVisible());
        EXPECT_TRUE(panel().GetTopLevelParent()->IsWindowEnabled()) << "Cancel enables the owner again";
        drv::click(panel().cancel_button);
    }}));
    EXPECT_EQ(listing(), before);
    EXPECT_TRUE(builder_definition().isNull());
}

TEST_F(CustomModalsTest, ANameTakenByAControlIsFreeForAnExtension)
{
    write_definition(0, "taken_name", R"({"id": "taken_name", "name": "Taken Name", "type": "control"})");
    // Names are compared within one kind only. The same id may exist once below custom_controls
    // and once below custom_extensions, so no box appears and the extension's file is written.
    EXPECT_TRUE(run_builder({[] { create(L"Taken Name", 1); }, [] { drv::click(panel().ok_button); }}));
    EXPECT_TRUE(drv::boxes.shown().empty());
    EXPECT_TRUE(std::filesystem::exists(definition_file(1, "taken_name")));
}

TEST_F(CustomModalsTest, TheListsOfferTheUsersDefinitionsOfTheChosenKindOnly)
{
    write_definition(0, "first_control", R"({"id": "first_control"})");
    write_definition(1, "an_extension", R"({"id": "an_extension"})");
    // The delivered definitions beside the add-in are never offered.
    for (const char* kind : {"custom_controls", "custom_extensions"})
        std::filesystem::create_directories(install_folder() / "content" / "custom_cycles" / kind / "delivered_one");
    // Confirms that the index does contain the delivered definitions, so their absence from the
    // dialogs' lists below comes from the dialogs leaving them out, not from folders that were
    // never found.
    const Json::Value index = probing::cnc_definition::custom_cycles::list_definitions();
    ASSERT_EQ(index["default_controls"].size(), 1u);
    ASSERT_EQ(index["default_extensions"].size(), 1u);
    std::vector<std::wstring> control_templates, extension_templates, load_controls, load_extensions;
    // Both flags start with the opposite of what is expected, so the checks at the end fail if the
    // step did not run.
    bool owner_disabled = false, template_enabled_for_new = true;
    // Collects a list's texts in sorted order, so the comparisons are about which entries are
    // offered and not about their order.
    const auto items = [](const CComboBox& list) {
        std::vector<std::wstring> texts;
        for (int i = 0; i < list.GetCount(); ++i) {
            std::wstring text;
            list.GetLBText(i, text);
            texts.push_back(text);
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    EXPECT_FALSE(run_builder({[&] {
        drv::click(page().new_button);
        owner_disabled = !panel().GetTopLevelParent()->IsWindowEnabled();
        // A new definition needs no template, so the list is filled but disabled until the option
        // is changed to an existing one.
        template_enabled_for_new = new_modal().template_list.IsWindowEnabled();
        control_templates = items(new_modal().template_list);
        drv::choose(new_modal().type_list, 1);
        // Changing the type refills the template list with the other kind and selects its first
        // entry, so no choice from the former kind is carried over.
        extension_templates = items(new_modal().template_list);
        EXPECT_EQ(new_modal().template_list.GetCurSel(), 0);
        drv::choose(new_modal().option_list, 1);
        EXPECT_TRUE(new_modal().template_list.IsWindowEnabled());
        ui::snapshot(new_modal(), "custom_cycle_builder_new_custom");
        drv::click(new_modal().cancel_button);
        drv::click(page().load_button);
        // Both load lists are already filled when the dialog opens; the type only decides which of
        // them is visible.
        load_controls = items(load_modal().control_list);
        load_extensions = items(load_modal().extension_list);
        EXPECT_TRUE(shown(load_modal().control_list));
        EXPECT_FALSE(shown(load_modal().extension_list));
        ui::snapshot(load_modal(), "custom_cycle_builder_load_custom");
        drv::choose(load_modal().type_list, 1);
        EXPECT_FALSE(shown(load_modal().control_list));
        EXPECT_TRUE(shown(load_modal().extension_list));
        drv::click(load_modal().cancel_button);
        // The page keeps one Load dialog and opens it again, so the type chosen before a Cancel is
        // still there. A test that needs a certain type has to choose it, as the fixture's load
        // does.
        drv::click(page().load_button);
        EXPECT_EQ(load_modal().GetSelectedType(), 1) << "the previous Type stays";
        drv::click(load_modal().cancel_button);
        drv::click(panel().cancel_button);
    }}));
    EXPECT_TRUE(owner_disabled);
    EXPECT_FALSE(template_enabled_for_new);
    EXPECT_EQ(control_templates, std::vector<std::wstring>{L"first_control"});
    EXPECT_EQ(extension_templates, std::vector<std::wstring>{L"an_extension"});
    EXPECT_EQ(load_controls, std::vector<std::wstring>{L"first_control"});
    EXPECT_EQ(load_extensions, std::vector<std::wstring>{L"an_extension"});
}

TEST_F(CustomModalsTest, EmptyListsAreRefusedInTheDialogs)
{
    // One control and no extension: choosing type 1 then gives an empty list in both dialogs,
    // although definitions of the other kind exist.
    write_definition(0, "only_control", R"({"id": "only_control"})");
    EXPECT_FALSE(run_builder({[] {
        drv::click(page().new_button);
        drv::type(new_modal().name_edit, L"Fresh Extension");
        drv::choose(new_modal().type_list, 1);
        drv::choose(new_modal().option_list, 1);
        drv::click(new_modal().ok_button);
        drv::pump();
        // The refusal leaves the dialog open, so Cancel is needed before the page's Load button
        // can be used. The Load dialog below behaves the same way.
        EXPECT_TRUE(new_modal().IsWindowVisible());
        drv::click(new_modal().cancel_button);
        drv::click(page().load_button);
        drv::choose(load_modal().type_list, 1);
        drv::click(load_modal().ok_button);
        drv::pump();
        EXPECT_TRUE(load_modal().IsWindowVisible());
        drv::click(load_modal().cancel_button);
        drv::click(panel().cancel_button);
    }}));
    ASSERT_EQ(drv::boxes.shown().size(), 2u);
    for (const auto& box : drv::boxes.shown()) {
        EXPECT_EQ(box.text, L"The selected list is empty");
        EXPECT_EQ(box.caption, L"Invalid option selected");
    }
    // The name itself was valid, so these two checks show that the empty template list stopped the
    // creation before any folder was made or a copy was asked for.
    EXPECT_FALSE(std::filesystem::exists(kind_folder(1) / "fresh_extension"));
    EXPECT_FALSE(traced(L"copy_definition()"));
}


using CustomModalsFolderTest = BuilderTest;

TEST_F(CustomModalsFolderTest, AKindFolderReplacedByAFileOffersNothingAndCreatesNothing)
{
    const std::filesystem::path controls = kind_folder(0);
    EXPECT_FALSE(run_builder({[&] {
        // After the command made the folders: the controls' folder replaced by a file.
        std::filesystem::remove_all(controls);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before New reads the folder.
        std::ofstream(controls) << "not a folder";
        drv::click(page().new_button);
        EXPECT_EQ(new_modal().template_list.GetCount(), 0);
        drv::type(new_modal().name_edit, L"Unread Probe");
        drv::click(new_modal().ok_button);
        drv::pump();
        // The failed creation must leave the page as it was after opening, with no active
        // definition and the information text showing. The Load dialog still opens, with an empty
        // list.
        EXPECT_FALSE(page().active);
        EXPECT_TRUE(shown(page().information));
        drv::click(page().load_button);
        EXPECT_EQ(load_modal().control_list.GetCount(), 0);
        drv::click(load_modal().cancel_button);
        drv::click(panel().cancel_button);
    }}));
    // The dialog's OK passes (the index lists no folder); the store's refusal names the file.
    EXPECT_EQ(box_texts(), std::vector<std::wstring>{L"Unable to create the folder '" + controls.wstring() + L"'"});
    EXPECT_TRUE(builder_definition().isNull());
    // The file standing in the folder's place must keep its content: the failed creation may
    // neither delete nor overwrite it.
    EXPECT_EQ(read_file(controls), "not a folder");
}

}  // namespace custom_modals_test
