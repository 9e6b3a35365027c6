// The cycle editor's preview: the operation it makes for the edited cycle and the deletions it
// queues.
#include "operations/operation_manager_fixture.h"
#include "probing/custom_cycles/fixture_definition.h"

#include <json/value.h>

namespace cycle_preview_test {

// Starts every test with one probing operation that both the host and the manager know, so a
// preview can be told apart by its id and its removal checked on both sides.
class CyclePreview : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        existing_id = add_record(toolpath_group, L"TorvaneProbing.dll", L"Existing");
        // The record is added to the host first; the refresh then lets the manager take it up. The
        // last test adds a record without this step to get an id that the manager does not list.
        manager().refresh(false);
        definition = custom_cycles_test::fixture_definition();
        // A copy, so the new name does not reach the definition. The id stays that of the first
        // cycle, and the name is what marks the edited version in the display name.
        edited = definition["cycles"][0];
        edited["name"] = "Preview bore";
    }

    // Sets the two inputs of a preview, the definition and the cycle under edit. The slot receives
    // its own copy and drops what it held before.
    void edit(const Json::Value& builder, const Json::Value& cycle)
    {
        app().set_builder_definition(builder);
        app().json_slots[ProbingApplication::edited_cycle_slot] = std::make_unique<Json::Value>(cycle);
    }
    // Reads the host's list and not the manager's, since the two are checked separately after a
    // deletion.
    static std::vector<int> host_ids()
    {
        std::vector<int> ids;
        for (int i = 0; i < host_list().GetSize(); ++i)
            ids.push_back(host_list()[i].op_id);
        return ids;
    }

    int existing_id = -1;
    Json::Value definition;
    Json::Value edited;
};

// Follows two previews and their clean-up. Each preview adds an operation and queues its id, so
// after the second the queue holds two ids and the host three operations. The deletion then
// removes both and puts back the earlier controller.
TEST_F(CyclePreview, TheEditedCycleIsShownInANewOperationThatThePendingDeletionsRemove)
{
    // Both are fetched before the first preview, which replaces the application's controller.
    const auto earlier_cycle = cycle_on_top();
    const auto earlier_controller = app().controller;
    edit(definition, edited);
    // Set by hand, so that the check after the deletion shows the flag being cleared.
    app().preview = true;
    app().kind = 0;

    EXPECT_TRUE(app().preview_edited_cycle());
    // Asserted because the next line reads the first element.
    ASSERT_EQ(app().pending_deletions.size(), 1u);
    const int preview_id = app().pending_deletions[0];
    EXPECT_NE(preview_id, existing_id);
    EXPECT_EQ(manager().current_id, preview_id);
    EXPECT_NE(host_list().OpByID(preview_id), nullptr);
    ASSERT_NE(app().controller, nullptr);
    EXPECT_EQ(app().controller->id, L"my_control");
    const auto operation = app().current_probing_operation();
    ASSERT_NE(operation, nullptr);
    ASSERT_EQ(operation->cycles.size(), 1u);
    const auto cycle = operation->current_cycle();
    EXPECT_EQ(cycle->id, L"my_control_bore_1_inspection");
    EXPECT_EQ(cycle->cnc_definition(), app().controller);
    EXPECT_NE(cycle->display_name().find(L"Preview bore"), std::wstring::npos) << cycle->display_name();
    EXPECT_EQ(app().builder_definition(), definition) << "the slot keeps the definition as it was";
    EXPECT_EQ(earlier_cycle->cnc_definition(), earlier_controller) << "a cycle keeps its own controller";

    app().preview_edited_cycle();
    ASSERT_EQ(app().pending_deletions.size(), 2u);
    EXPECT_EQ(host_list().GetSize(), 3);

    app().delete_pending_operations();
    EXPECT_TRUE(app().pending_deletions.empty());
    EXPECT_FALSE(app().preview);
    EXPECT_EQ(host_ids(), std::vector<int>{existing_id});
    EXPECT_EQ(manager().operation_ids(), std::vector<int>{existing_id});
    // The current operation was a preview and is gone; the selection becomes -1 and does not move
    // to the remaining operation.
    EXPECT_EQ(manager().current_id, -1);
    EXPECT_EQ(app().controller, earlier_controller);
}

// Previews twice per case, since the second preview starts while the first one's controller is in
// place. If it saved that one as the controller to restore, the check against the original after
// the deletion would fail. The cases share one application, so each has to leave it as it was.
TEST_F(CyclePreview, TheControllerBeforeTheFirstPreviewIsNeverChangedAndIsPutBackAfterwards)
{
    const auto original = app().controller;
    ASSERT_NE(original, nullptr);
    // Copied before any preview, so an extension attached to the original controller would show as
    // a difference.
    const auto original_extensions = original->extensions;
    // Turns the definition into an extension with the same cycles; the argument names the control
    // it belongs to. "fanuc_31i" leads to the controller with the id "fanuc".
    const auto extension_of = [&](const char* corresponding) {
        Json::Value extension = definition;
        extension["type"] = "extension";
        extension["id"] = "my_ext";
        extension["name"] = "My extension";
        extension["corresponding_control"] = corresponding;
        return extension;
    };
    const struct {
        const char* what;
        Json::Value definition;
        std::wstring controller_id;
    } cases[] = {
        {"a custom control", definition, L"my_control"},
        {"an extension of a built-in control", extension_of("fanuc_31i"), L"fanuc"},
        // No built-in control: the extension goes onto a controller made for the settings.
        {"an extension of another control", extension_of("someone_else"), original->id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.definition, c.definition["cycles"][0]);
        ASSERT_TRUE(app().preview_edited_cycle());
        const auto first = app().controller;
        ASSERT_TRUE(app().preview_edited_cycle());
        ASSERT_NE(app().controller, nullptr);
        EXPECT_NE(app().controller, first) << "each preview builds its own";
        EXPECT_NE(app().controller, original);
        EXPECT_EQ(app().controller->id, c.controller_id);
        const auto cycle = app().current_probing_operation()->current_cycle();
        ASSERT_NE(cycle, nullptr);
        EXPECT_EQ(cycle->cnc_definition(), app().controller);
        EXPECT_EQ(original->extensions, original_extensions) << "the application's controller is left alone";

        app().delete_pending_operations();
        EXPECT_EQ(app().controller, original);
        EXPECT_FALSE(app().controller_before_preview.has_value());
        EXPECT_EQ(host_ids(), std::vector<int>{existing_id});
    }
}

// Begins with a preview that succeeds, so there is a replaced controller to put back when the next
// one fails.
TEST_F(CyclePreview, WithoutAControllerForTheDefinitionTheKeptOneIsPutBackAtOnce)
{
    const auto original = app().controller;
    edit(definition, edited);
    ASSERT_TRUE(app().preview_edited_cycle());
    const auto previewed = app().controller;

    Json::Value extension = definition;
    extension["type"] = "extension";
    extension["corresponding_control"] = "no_such_control";
    // The control in the settings has to be unknown as well: an extension of an unknown control
    // otherwise goes onto a controller made for the settings, and the preview would succeed.
    app().settings.post.control_name = L"no_such_control";
    edit(extension, extension["cycles"][0]);
    // Empties the output, so the message found below comes from the failing call.
    win32::clear_debug_output();
    EXPECT_FALSE(app().preview_edited_cycle());
    EXPECT_EQ(app().controller, original);
    EXPECT_NE(app().controller, previewed);
    // The operation of the first preview is still queued; the failed call adds no id and removes
    // none.
    EXPECT_EQ(app().pending_deletions.size(), 1u);
    EXPECT_NE(win32::debug_output().find(L"ProbingApplication::preview_edited_cycle() - No controller for the definition\n"),
              std::wstring::npos);
    app().delete_pending_operations();
    EXPECT_EQ(app().controller, original);
    EXPECT_EQ(host_ids(), std::vector<int>{existing_id});
}

// A default Json::Value is null. With either input null the call returns false and leaves the
// controller, the queue and the host's list untouched.
TEST_F(CyclePreview, WithoutAnEditedCycleOrADefinitionNothingHappens)
{
    const auto controller = app().controller;
    const std::pair<Json::Value, Json::Value> cases[] = {
        {Json::Value(), edited},
        {definition, Json::Value()},
    };
    for (const auto& [builder, cycle] : cases) {
        edit(builder, cycle);
        EXPECT_FALSE(app().preview_edited_cycle());
        EXPECT_EQ(app().controller, controller);
        EXPECT_TRUE(app().pending_deletions.empty());
        EXPECT_EQ(host_ids(), std::vector<int>{existing_id});
    }
}

TEST_F(CyclePreview, AnOperationThatCannotBeCreatedReceivesNothingAndAnotherStaysAsItIs)
{
    // An existing operation is made current, so a preview that carried on after the failed
    // creation could put its cycle there. The empty cycle list below rules that out.
    manager().current_id = existing_id;
    edit(definition, edited);
    host::fail_operation_manager(2);
    EXPECT_FALSE(app().preview_edited_cycle());
    EXPECT_TRUE(app().pending_deletions.empty());
    EXPECT_EQ(host_ids(), std::vector<int>{existing_id});
    EXPECT_EQ(manager().current_id, existing_id);
    const auto existing = manager().find_probing(existing_id);
    ASSERT_NE(existing, nullptr);
    EXPECT_TRUE(existing->cycles.empty());
    EXPECT_NE(win32::debug_output().find(L"ProbingApplication::preview_edited_cycle() - No preview operation created\n"),
              std::wstring::npos);
}

// An empty queue still resets the preview flag. With three ids queued, the one the manager does
// not list and the unknown 4242 are passed over, the existing operation behind them is still
// deleted, and the queue ends up empty.
TEST_F(CyclePreview, PendingDeletionsSkipUnlistedIdsAndAnEmptyQueueOnlyClearsThePreview)
{
    app().preview = true;
    app().delete_pending_operations();
    EXPECT_FALSE(app().preview);
    EXPECT_EQ(host_ids(), std::vector<int>{existing_id});

    const int unlisted = add_record(toolpath_group, L"TorvaneProbing.dll", L"Not listed yet");
    app().pending_deletions = {unlisted, 4242, existing_id};
    app().delete_pending_operations();
    EXPECT_EQ(host_ids(), std::vector<int>{unlisted});
    EXPECT_TRUE(manager().operation_ids().empty());
    EXPECT_TRUE(app().pending_deletions.empty());
}

}  // namespace cycle_preview_test
