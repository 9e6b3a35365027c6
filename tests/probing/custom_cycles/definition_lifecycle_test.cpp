/*
 * Runs the functions that create, copy, check, load and save control and extension definitions
 * against real folders, then compares the returned JSON, the files, the folder trees and the debug
 * messages. An id derived from the name picks the folder below its kind; loading, saving and the
 * path functions find that folder again from kind and id. Refusals come back as null, false or an
 * empty path, and the tests then look for leftovers on disk. Seed files, links and the shared
 * directory setting must be in place before the call under test, since the outcome depends on
 * them.
 */
#include "probing/custom_cycles/store_fixture.h"

#include "probing/cnc_definition/custom_cycles/cycle_entry.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "probing/registry.h"
#include "utility/text.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

namespace definition_lifecycle_test {

using namespace custom_cycles_test;
using namespace probing::cnc_definition::custom_cycles;
namespace fs = std::filesystem;

// The styled text of a new control named "My Probe".
const char* const new_control_text = R"json({
   "cycles" : [],
   "id" : "my_probe",
   "name" : "My Probe",
   "settings" : {
      "cycle_generation" : {
         "always_outputted" : false,
         "machine_type_preset" : "",
         "only_when_formatted" : false,
         "use_generic_images" : false,
         "use_generic_tooltips" : false
      },
      "nc_output" : {
         "marcoCall" : "",
         "multiLine" : false,
         "probeOff" : "",
         "probeOn" : "",
         "remove_multiple_spaces" : true,
         "spacing" : true
      },
      "validation" : {
         "action_continue" : "GOTO",
         "action_continue_comment" : "(Continue)",
         "action_stop" : "GOTO",
         "action_stop_comment" : "(Stop)",
         "action_to_end" : "GOTO",
         "action_to_end_comment" : "(EndLabel)",
         "action_to_operation" : "GOTO",
         "action_to_operation_comment" : "(Operation or Group)",
         "continue" : "(Continue)",
         "end_label" : "(EndLabel)",
         "re_maching" : "(Remachining)",
         "restart_label" : "(RestartLabel)",
         "scrap" : "(Scrap)",
         "validation_goto" : "N",
         "validation_goto_use_sequence_number" : false,
         "validation_stop" : "M00",
         "with_in_tolerance" : "(Within tolerance)"
      }
   },
   "type" : "control",
   "variable" : {
      "max" : 11000,
      "min" : 10000,
      "prefix" : ""
   },
   "version" : "25.7.3.2018"
}
)json";

class DefinitionLifecycle : public StoreFixture {
protected:
    // Only joins the path and creates nothing, so that tests can use it to check that a folder is
    // absent.
    fs::path control_folder(const std::string& id) const { return user_kind(definition_kind::control) / id; }
    fs::path extension_folder(const std::string& id) const { return user_kind(definition_kind::extension) / id; }
    // The extension's definition file as parsed.
    Json::Value extension_file(const std::string& id) const
    {
        // Reads the file directly instead of through load_definition, so that a fault in loading
        // cannot hide one in writing.
        return parse(read_file(extension_folder(id) / "extension_config.json"));
    }
};

TEST_F(DefinitionLifecycle, ANewControlGetsItsSnakeKeyFolderWithEveryDefaultAndEmptyTranslations)
{
    // The id is the name in lower case with an underscore for the space: "My Probe" gives
    // my_probe, which is both the folder name and the "id" member.
    const Json::Value made = new_definition(definition_kind::control, "My Probe");
    // Compares the text byte for byte, which also fixes the member order, the indentation and the
    // final newline.
    EXPECT_EQ(read_file(control_folder("my_probe") / "control_config.json"), new_control_text);
    EXPECT_EQ(made, parse(new_control_text));
    EXPECT_EQ(read_file(control_folder("my_probe") / "custom_translations.json"), "{}\n");
    // The whole tree is listed, folders included, so a stray extra file fails here just as a
    // missing images folder does.
    EXPECT_EQ(tree(user_kind(definition_kind::control)),
              (std::vector<std::string>{"my_probe", "my_probe/control_config.json",
                                        "my_probe/custom_translations.json", "my_probe/images"}));
    EXPECT_FALSE(made.isMember("corresponding_control"));
    // The types that the text shows: integers, booleans and texts.
    EXPECT_TRUE(made["variable"]["min"].isInt());
    EXPECT_TRUE(made["settings"]["nc_output"]["spacing"].isBool());
    EXPECT_TRUE(made["settings"]["validation"]["validation_goto_use_sequence_number"].isBool());
}

TEST_F(DefinitionLifecycle, ANewExtensionAlsoGetsAnEmptyCorrespondingControl)
{
    const Json::Value made = new_definition(definition_kind::extension, "Probe Kit");
    // Starts from the control's text, so an extension may differ from a control in these four
    // members and nowhere else.
    Json::Value expected = parse(new_control_text);
    expected["id"] = "probe_kit";
    expected["name"] = "Probe Kit";
    expected["type"] = "extension";
    expected["corresponding_control"] = "";
    EXPECT_EQ(made, expected);
    EXPECT_EQ(extension_file("probe_kit"), expected);
    EXPECT_TRUE(fs::is_directory(extension_folder("probe_kit") / "images"));
    // Creating an extension must not create the folder of the other kind as a side effect.
    EXPECT_FALSE(fs::exists(user_kind(definition_kind::control)));
}

TEST_F(DefinitionLifecycle, AnotherKindOrAnIdThatIsNoPlainFolderNameCreatesNothing)
{
    EXPECT_TRUE(new_definition(static_cast<definition_kind>(2), "My Probe").isNull());
    // These names yield no single folder name: empty, the folder itself, its parent, a path with
    // either separator, and a drive prefix. Joined to the kind folder, they could lead outside it.
    for (const std::string name : {"", ".", "..", "a/b", "..\\up", "c:x"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(new_definition(definition_kind::control, name).isNull());
        EXPECT_TRUE(copy_definition(definition_kind::control, name, "src").isNull());
    }
    // An empty tree shows that the refusal comes before even the kind folder is made.
    EXPECT_EQ(tree(folder / "shared"), std::vector<std::string>{});
}

TEST_F(DefinitionLifecycle, CreatingFilesKeepsUnlistedMembersAndReplacesTheDefaults)
{
    // The input mixes members that have a default (corresponding_control, variable) with one that
    // has none (extra), to show which side wins for each.
    const Json::Value made = create_definition_files(
        definition_kind::extension,
        parse(R"({"id": "kit", "name": "Kit", "type": "extension", "version": "1", "extra": [1, 2],)"
              R"( "corresponding_control": "fanuc", "variable": {"prefix": "#"}})"));
    EXPECT_EQ(made["extra"], parse("[1, 2]"));
    EXPECT_EQ(made["corresponding_control"], "");
    // The default replaces the object as a whole: the prefix "#" becomes "", and min and max
    // appear although the input had neither.
    EXPECT_EQ(made["variable"], parse(R"({"prefix": "", "min": 10000, "max": 11000})"));
    // The passed version stays "1" here, whereas a copy or a save ends up with 25.7.3.2018.
    EXPECT_EQ(made["version"], "1");
}

TEST_F(DefinitionLifecycle, ACopyKeepsEveryMemberButIdNameAndVersionWithEmptyTranslationsAndImages)
{
    Json::Value source = parse(R"({"id": "old", "name": "Old", "type": "extension", "version": "0",)"
                               R"( "corresponding_control": "haas", "variable": {"prefix": "#", "min": 1, "max": 2},)"
                               R"( "cycles": [{"num_id": 50001, "image": "a.png"}], "extra": true})");
    put(user_kind(definition_kind::extension), "old", source.toStyledString(), definition_kind::extension);
    // The source gets a translation and a picture so that the empty ones in the copy prove
    // something. Each temporary stream closes at the end of its statement, so the content is on
    // disk before the copy starts.
    std::ofstream(extension_folder("old") / "custom_translations.json") << R"({"en": {"k": "v"}})";
    fs::create_directories(extension_folder("old") / "images");
    std::ofstream(extension_folder("old") / "images" / "a.png") << "png";

    const Json::Value copy = copy_definition(definition_kind::extension, "New Kit", "old");
    // Three members change and the rest must match, including "haas" and the prefix "#", which
    // create_definition_files would reset to defaults. A copy therefore cannot just hand the
    // source to that function and return its result.
    Json::Value expected = source;
    expected["id"] = "new_kit";
    expected["name"] = "New Kit";
    expected["version"] = "25.7.3.2018";
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(extension_file("new_kit"), expected);
    EXPECT_EQ(read_file(extension_folder("new_kit") / "custom_translations.json"), "{}\n");
    // Picture files stay behind, while the cycle in the copy still names a.png.
    EXPECT_EQ(tree(extension_folder("new_kit") / "images"), std::vector<std::string>{});
}

TEST_F(DefinitionLifecycle, ACopyOfASourceThatCannotBeReadIsNullAndCreatesNothing)
{
    // Three ways to be unreadable besides a missing file: JSON that is cut off, valid JSON that is
    // an array and not an object, and a name with an escaped null character.
    put(user_kind(definition_kind::control), "broken", "{\"id\": ");
    put(user_kind(definition_kind::control), "list", "[1]");
    put(user_kind(definition_kind::control), "escaped", R"({"id": "escaped", "name": "A\u0000B"})");
    for (const std::string source : {"missing", "broken", "list", "escaped"}) {
        SCOPED_TRACE(source);
        EXPECT_TRUE(copy_definition(definition_kind::control, "Copy", source).isNull());
        // "Copy" would give the id copy, so a folder of that name would mean that something was
        // created before the source had been read.
        EXPECT_FALSE(fs::exists(control_folder("copy")));
    }
    // The delivered definitions are not copied.
    put(delivered_kind(definition_kind::control), "shipped", R"({"id": "shipped"})");
    EXPECT_TRUE(copy_definition(definition_kind::control, "Copy", "shipped").isNull());
    EXPECT_NE(win32::debug_output().find(L"copy_definition() - Cannot read the definition 'missing', nothing copied\n"),
              std::wstring::npos);
}

TEST_F(DefinitionLifecycle, TheIdCheckRefusesBuiltInKeysAndPathsThenUsedIdsOfTheKind)
{
    // The files hold no id, so "taken" counts as used because of where it lies, not because of
    // what is in it.
    put(user_kind(definition_kind::control), "taken", "{}");
    put(delivered_kind(definition_kind::control), "shipped", "{}");
    struct check_case {
        std::string id;
        definition_kind kind;
        const wchar_t* message;  // null: accepted
    };
    // Built-in names are refused anywhere in the id, as my_makino shows, but roeders only at the
    // start and only for a control: roeders_x fails, my_roeders passes. Used ids are compared with
    // case and within one kind of the user's folder, so Taken, an extension called taken and the
    // delivered id shipped are all accepted.
    const check_case cases[] = {
        {"fanuc_special", definition_kind::control, L"Name is restricted"},
        {"my_makino", definition_kind::extension, L"Name is restricted"},
        {"kineticcontrol", definition_kind::control, L"Name is restricted"},
        {"Fanuc", definition_kind::control, nullptr},  // case-sensitive substrings
        // A control whose id begins with a key posting takes for a built-in control.
        {"roeders_x", definition_kind::control, L"Name is restricted"},
        {"roeders_x", definition_kind::extension, nullptr},
        {"my_roeders", definition_kind::control, nullptr},
        {".", definition_kind::control, L"Name is restricted"},
        {"..", definition_kind::extension, L"Name is restricted"},
        {"a/b", definition_kind::control, L"Name is restricted"},
        {"", definition_kind::control, L"Name is restricted"},
        {"taken", definition_kind::control, L"Already added"},
        {"taken", definition_kind::extension, nullptr},
        {"Taken", definition_kind::control, nullptr},
        {"shipped", definition_kind::control, nullptr},
        {"x", definition_kind::control, nullptr},
        {"x.", definition_kind::control, nullptr},
    };
    for (const check_case& item : cases) {
        SCOPED_TRACE(item.id);
        // The starting text reveals whether an accepted id leaves the message alone, as a caller
        // may rely on.
        std::wstring message = L"untouched";
        EXPECT_EQ(check_new_definition_id(item.id, item.kind, message), item.message == nullptr);
        EXPECT_EQ(message, item.message ? item.message : L"untouched");
    }
    // Every key the post tries a control name against, as a new control's first word.
    for (const std::wstring& key : probing::builtin_controller_keys()) {
        // The suffix makes the key a mere beginning of the id, so a check for equality alone would
        // not pass. The keys are wide text and ids are UTF-8, hence the conversion.
        const std::string id = utility::to_utf8(key) + "_x";
        SCOPED_TRACE(id);
        std::wstring message;
        EXPECT_FALSE(check_new_definition_id(id, definition_kind::control, message));
        EXPECT_EQ(message, L"Name is restricted");
    }
}

TEST_F(DefinitionLifecycle, LoadReadsUserFilesOnlyAndGivesNullForWhatDoesNotParse)
{
    put(user_kind(definition_kind::control), "good", R"({"id": "good", "x": 1})");
    // A complete object followed by more text must fail as a whole, not load as the part that
    // parsed.
    put(user_kind(definition_kind::control), "bad", R"({"id": "bad"} trailing)");
    put(delivered_kind(definition_kind::control), "shipped", R"({"id": "shipped"})");
    EXPECT_EQ(load_definition(definition_kind::control, "good"), parse(R"({"id": "good", "x": 1})"));
    EXPECT_TRUE(load_definition(definition_kind::extension, "good").isNull());
    EXPECT_TRUE(load_definition(definition_kind::control, "bad").isNull());
    EXPECT_TRUE(load_definition(definition_kind::control, "shipped").isNull());
    // This path leads back to the existing folder of "good", so null shows that the id is refused
    // for being a path, not for want of a file.
    EXPECT_TRUE(load_definition(definition_kind::control, "../custom_controls/good").isNull());
    EXPECT_TRUE(load_definition(static_cast<definition_kind>(2), "good").isNull());
    EXPECT_NE(win32::debug_output().find(L"load_definition() - '"), std::wstring::npos);
}

TEST_F(DefinitionLifecycle, MissingOrNullEntryNamesBecomeEmptyTexts)
{
    // Covers a missing name, a null one, a text and a number. Only the first two become ""; "kept"
    // and 5 stay. The params list, the null cycle, the cycle without lists and the cycleMoves
    // outside "cycles" must come through unchanged.
    const Json::Value filled = fill_missing_entry_names(parse(R"({"cycles": [
        {"cycleMoves": [{"num_id": 2}, {"name": null}, {"name": "kept"}, {"name": 5}],
         "manualEntries": [{"entry": "x"}], "params": [{"num_id": 1}]},
        null, {"id": "no_lists"}], "other": {"cycleMoves": [{}]}})"));
    EXPECT_EQ(filled, parse(R"({"cycles": [
        {"cycleMoves": [{"num_id": 2, "name": ""}, {"name": ""}, {"name": "kept"}, {"name": 5}],
         "manualEntries": [{"entry": "x", "name": ""}], "params": [{"num_id": 1}]},
        null, {"id": "no_lists"}], "other": {"cycleMoves": [{}]}})"));
    // Without a "cycles" member nothing is added, not even an empty list.
    EXPECT_EQ(fill_missing_entry_names(parse(R"({"id": "x"})")), parse(R"({"id": "x"})"));
}

TEST_F(DefinitionLifecycle, SaveStampsTheVersionIntoAnExistingFolderOnly)
{
    new_definition(definition_kind::control, "Shop");
    Json::Value edited = load_definition(definition_kind::control, "shop");
    // An outdated version is set on purpose: the file must end up with 25.7.3.2018 while the
    // edited prefix is kept.
    edited["version"] = "1.0";
    edited["variable"]["prefix"] = "#";
    EXPECT_TRUE(save_definition(edited));
    Json::Value expected = edited;
    expected["version"] = "25.7.3.2018";
    EXPECT_EQ(load_definition(definition_kind::control, "shop"), expected);

    // The same value was saved a moment ago, so the missing folder is the only reason left for the
    // refusal. Saving must not bring a deleted definition back.
    fs::remove_all(control_folder("shop"));
    EXPECT_FALSE(save_definition(edited));
    EXPECT_FALSE(fs::exists(control_folder("shop")));
    EXPECT_NE(win32::debug_output().find(L"save_definition() - No folder '"), std::wstring::npos);
    // A type in the wrong case, no type, an id that is the parent folder and an id that is a
    // number: none of them names a definition folder.
    for (const char* text : {R"({"type": "Control", "id": "shop"})", R"({"id": "shop"})",
                             R"({"type": "control", "id": ".."})", R"({"type": "control", "id": 5})"})
        EXPECT_FALSE(save_definition(parse(text))) << text;
    // A path built without an id would end directly in the kind folder, so a definition file there
    // would betray a refused save that still wrote.
    EXPECT_FALSE(fs::exists(user_kind(definition_kind::control) / "control_config.json"));
}

TEST_F(DefinitionLifecycle, ALinkInTheKindFolderThatPointsElsewhereIsNeverWrittenThrough)
{
    const fs::path outside = folder / "outside";
    fs::create_directories(outside);
    fs::create_directories(user_kind(definition_kind::control));
    // One link leads to an existing folder, the other to nothing. A plain existence test follows
    // links and reports the second as absent, so it would take that name for free.
    fs::create_directory_symlink(outside, control_folder("escape"));
    fs::create_directory_symlink(folder / "nowhere", control_folder("dangling"));

    EXPECT_TRUE(new_definition(definition_kind::control, "Escape").isNull());
    EXPECT_TRUE(new_definition(definition_kind::control, "Dangling").isNull());
    EXPECT_FALSE(save_definition(parse(R"({"type": "control", "id": "escape"})")));
    put(user_kind(definition_kind::control), "source", R"({"id": "source"})");
    // The source is readable, so null can only come from the target being a link.
    EXPECT_TRUE(copy_definition(definition_kind::control, "escape", "source").isNull());
    EXPECT_EQ(tree(outside), std::vector<std::string>{});
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    EXPECT_NE(win32::debug_output().find(L"' does not lie in its kind folder, nothing written\n"), std::wstring::npos);
}

TEST_F(DefinitionLifecycle, AFolderThatCannotBeCreatedRaisesItsErrorWithThePath)
{
    fs::create_directories(user_kind(definition_kind::control));
    // A regular file occupies the name of the folder to be made, so creating the directory fails.
    std::ofstream(control_folder("my_probe")) << "a file";
    // Caught by hand because the text of the exception is checked too. This failure is raised,
    // unlike the refusals that return null.
    try {
        new_definition(definition_kind::control, "My Probe");
        ADD_FAILURE() << "no error";
    } catch (const fs::filesystem_error& error) {
        EXPECT_NE(std::string(error.what()).find("my_probe"), std::string::npos);
    }
}

// What was written of the definition goes with the failure, so that the name is free again.
TEST_F(DefinitionLifecycle, AFileThatCannotBeWrittenGivesNullAndLeavesNoDefinitionBehind)
{
    // A folder with the name of the translations file makes writing that file fail, while the
    // definition's own folder stays usable.
    fs::create_directories(control_folder("my_probe") / "custom_translations.json");
    EXPECT_TRUE(new_definition(definition_kind::control, "My Probe").isNull());
    EXPECT_NE(win32::debug_output().find(L"create_definition_files() - Cannot write '"), std::wstring::npos);
    // The definition file must not outlive the failure, or the half-made definition could be
    // loaded later.
    EXPECT_FALSE(fs::exists(control_folder("my_probe") / "control_config.json"));

    // On a full device (a file size limit below the definition's size) the new folder goes too.
    {
        // The definition text is far longer than 16 bytes, so the write breaks off. The inner
        // block ends the limit before the checks below run.
        const torvane_test::file_size_limit full(16);
        EXPECT_TRUE(new_definition(definition_kind::control, "Other Probe").isNull());
    }
    EXPECT_FALSE(fs::exists(control_folder("other_probe")));
    std::wstring message;
    // With the folder gone the id can be used again; if it is refused, the message gives the
    // reason in the test output.
    EXPECT_TRUE(check_new_definition_id("other_probe", definition_kind::control, message)) << message;
}

TEST_F(DefinitionLifecycle, PathsFollowTypeAndIdAndPicturesStayInTheImagesFolder)
{
    const std::wstring base = user_kind(definition_kind::extension).wstring() + L"/kit/";
    // No such definition is on disk: the paths follow from type and id alone.
    const Json::Value kit = parse(R"({"type": "extension", "id": "kit"})");
    // The folder path ends in a slash, so a file name can be appended directly.
    EXPECT_EQ(images_folder(kit), base + L"images/");
    EXPECT_EQ(translations_path(kit), base + L"custom_translations.json");
    EXPECT_EQ(image_path(kit, L"bore.png"), base + L"images/bore.png");
    // Backslashes in a picture name become slashes, and a subfolder of images is allowed.
    EXPECT_EQ(image_path(kit, L"sub\\bore.png"), base + L"images/sub/bore.png");
    // Refused are names that climb out, absolute paths, drive paths and the empty name.
    // "sub/../../x.png" starts inside but goes down one level and up two, so it ends beside the
    // images folder, not in it.
    for (const wchar_t* picture : {L"..\\..\\x.png", L"/etc/passwd", L"C:\\x.png", L"sub/../../x.png", L""})
        EXPECT_EQ(image_path(kit, picture), L"") << picture;
    // The type is matched with case, it must be present, and the id may not hold a separator; the
    // JSON escape here yields a single backslash.
    for (const char* text : {R"({"type": "Extension", "id": "kit"})", R"({"id": "kit"})",
                             R"({"type": "control", "id": "a\\b"})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(images_folder(parse(text)), L"");
        EXPECT_EQ(translations_path(parse(text)), L"");
        EXPECT_EQ(image_path(parse(text), L"a.png"), L"");
    }
}

TEST_F(DefinitionLifecycle, WithoutASharedFolderNothingIsReadOrWrittenBelowTheCurrentFolder)
{
    const CurrentFolder current(folder / "current");
    // With an empty shared directory, a path joined from it would be relative and resolve below
    // the current folder. A definition is planted exactly there, so that a function falling back
    // to it would find something.
    put(folder / "current" / "custom_cycles" / "custom_controls", "here", R"({"id": "here", "type": "control"})");
    // Taken before the calls, so that the comparison at the end notices both new and removed
    // entries.
    const std::vector<std::string> before = tree(folder / "current");
    set_value(L"SharedDirectory", L"");

    EXPECT_TRUE(new_definition(definition_kind::control, "Fresh").isNull());
    EXPECT_TRUE(create_definition_files(definition_kind::control, parse(R"({"id": "fresh"})")).isNull());
    EXPECT_TRUE(copy_definition(definition_kind::control, "Fresh", "here").isNull());
    EXPECT_TRUE(load_definition(definition_kind::control, "here").isNull());
    EXPECT_FALSE(save_definition(parse(R"({"id": "here", "type": "control"})")));
    const Json::Value here = parse(R"({"id": "here", "type": "control"})");
    EXPECT_EQ(image_path(here, L"a.png"), L"");
    EXPECT_EQ(images_folder(here), L"");
    EXPECT_EQ(translations_path(here), L"");
    std::wstring message;
    // Accepted because there is no folder to search; had the planted definition been seen, the
    // answer would be "Already added".
    EXPECT_TRUE(check_new_definition_id("here", definition_kind::control, message));
    EXPECT_EQ(tree(folder / "current"), before);
    // The message carries the name of the function that gave up, so creating and saving are looked
    // up separately.
    EXPECT_NE(win32::debug_output().find(L"create_definition_files() - No shared directory, nothing read or written\n"),
              std::wstring::npos);
    EXPECT_NE(win32::debug_output().find(L"save_definition() - No shared directory, nothing read or written\n"),
              std::wstring::npos);
}

TEST_F(DefinitionLifecycle, EntryTemplatesAreCompleteAndIndependent)
{
    Json::Value move = make_cycle_move_template();
    const Json::Value other = make_cycle_move_template();
    EXPECT_EQ(move, parse(R"({"name": "", "num_id": -1, "move": "", "conditions": [], "type": ""})"));
    EXPECT_EQ(make_manual_entry_template(),
              parse(R"({"name": "", "num_id": -1, "entry": "", "conditions": [], "type": ""})"));
    // Changes one template after another was made: a list shared between calls would show up in
    // the older value or in the next new one.
    move["conditions"].append(1);
    EXPECT_EQ(other["conditions"], Json::Value(Json::arrayValue));
    EXPECT_EQ(make_cycle_move_template()["conditions"], Json::Value(Json::arrayValue));
}

}  // namespace definition_lifecycle_test
