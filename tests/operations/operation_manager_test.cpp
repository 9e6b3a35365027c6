/*
 * Checks the manager's list of bindings against the host's own record list. Records go into the
 * host, a refresh, a creation or the migration binds them, and the tests compare ids, order and
 * binding pointers. An unchanged pointer means the binding was kept, a new one that it was
 * replaced. The current operation is looked up in that list by current_id, so setting the id is
 * not enough: a binding with that id has to be listed too.
 */
#include "operations/operation_manager.h"

#include "operations/operation_manager_fixture.h"
#include "cam/operation_groups.h"

namespace operation_manager_test {

using OperationManagerTest = ManagerFixture;

// In the host the second group's record stands ahead of the nested one, so a list built by walking
// the groups from the oldest would begin with `deep` and fail here.
TEST_F(OperationManagerTest, RefreshListsTheMachineGroupsRecordsInHostOrderWhateverTheirNesting)
{
    const int nested = host::add_group(L"Nested", toolpath_group);
    const int second = host::add_group(L"Toolpath Group-2", machine_id);
    const int first = add_record(second);
    const int deep = add_record(nested, L"", L"Contour");
    add_record(machine_id);  // directly in the machine group: not listed
    const int last = add_record(toolpath_group);
    ASSERT_LT(host_list().IndexByID(first), host_list().IndexByID(deep));

    manager().refresh(false);
    EXPECT_EQ(manager().operation_ids(), (std::vector<int>{first, deep, last}));
    EXPECT_NE(manager().find_probing(first), nullptr);
    EXPECT_EQ(dynamic_cast<probing::operation*>(manager().find(deep).get()), nullptr);
    EXPECT_EQ(manager().find_probing(deep), nullptr);
    EXPECT_EQ(manager().find(999), nullptr);
}

TEST_F(OperationManagerTest, RefreshKeepsUnchangedBindingsAndReplacesChangedOnes)
{
    const int kept_id = add_record(toolpath_group);
    const int changed_id = add_record(toolpath_group);
    manager().refresh(false);
    // Holding the old bindings keeps them alive, so a new binding cannot land at the same address
    // and pass for the old one.
    const auto kept = manager().find(kept_id);
    const auto changed = manager().find(changed_id);
    kept->comment = L"unsaved edit";

    // The record's new change stamp differs from the one its binding holds, so the next refresh
    // replaces that binding; the untouched one keeps its edit.
    touch(changed_id);
    manager().refresh(false);
    EXPECT_EQ(manager().find(kept_id), kept);
    EXPECT_EQ(manager().find(kept_id)->comment, L"unsaved edit");
    EXPECT_NE(manager().find(changed_id), changed);
    EXPECT_EQ(manager().find(changed_id)->change_stamp, live(changed_id)->change_stamp);

    manager().refresh(true);  // clearing first loads every binding anew
    EXPECT_NE(manager().find(kept_id), kept);
}

TEST_F(OperationManagerTest, RefreshWhileBusyLeavesTheListUntouched)
{
    const int listed = add_record(toolpath_group);
    manager().refresh(false);
    const auto before = manager().operations;
    add_record(toolpath_group);
    touch(listed);
    manager().busy = true;
    // Passing true would clear the list first, so the equality below shows that a busy manager
    // skips even that.
    manager().refresh(true);
    EXPECT_EQ(manager().operations, before);
    manager().busy = false;
    manager().refresh(false);
    EXPECT_EQ(manager().operations.size(), 2u);
}

TEST_F(OperationManagerTest, CreatedOperationIsCurrentAtItsHostPlaceAndReloadedByTheNextRefresh)
{
    const int other_group = host::add_group(L"Toolpath Group-2", machine_id);
    const int before = add_record(toolpath_group);
    const int after = add_record(other_group);
    manager().refresh(false);

    ASSERT_TRUE(manager().create_operation(0));
    const int created = manager().current_id;
    ASSERT_NE(live(created), nullptr);
    // The new record goes into the active group, ahead of the second group's record in the host,
    // so its binding is inserted between the two.
    EXPECT_EQ(manager().operation_ids(), (std::vector<int>{before, created, after}));
    const auto binding = manager().current_operation();
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->reload);
    EXPECT_EQ(binding->operation_kind, 2);

    // No record is stored in between: the reload mark gets the binding replaced, and the new one
    // comes without the mark.
    manager().refresh(false);
    EXPECT_EQ(manager().operation_ids(), (std::vector<int>{before, created, after}));
    EXPECT_NE(manager().current_operation(), binding);
    EXPECT_FALSE(manager().current_operation()->reload);
}

TEST_F(OperationManagerTest, CreatedOperationGoesToTheFrontOrTheEndOfTheList)
{
    const int other_group = host::add_group(L"Toolpath Group-2", machine_id);
    ASSERT_TRUE(manager().create_operation(0));  // empty list: appended
    const int first = manager().current_id;
    EXPECT_EQ(manager().operation_ids(), std::vector<int>{first});

    // Only a binding after the new record's place is listed: the front.
    const int unlisted = add_record(toolpath_group);
    const int later = add_record(other_group);
    manager().refresh(false);
    // Leaves only the binding of `later`. The host order is first, unlisted, created, later, so no
    // listed binding stands ahead of the new one and it goes to the front.
    manager().operations.erase(manager().operations.begin(), manager().operations.end() - 1);
    ASSERT_TRUE(manager().create_operation(3));
    ASSERT_GT(host_list().IndexByID(manager().current_id), host_list().IndexByID(unlisted));
    ASSERT_LT(host_list().IndexByID(manager().current_id), host_list().IndexByID(later));
    EXPECT_EQ(manager().operation_ids(), (std::vector<int>{manager().current_id, later}));
    EXPECT_EQ(manager().current_operation()->operation_kind, 5);
}

TEST_F(OperationManagerTest, AFailedCreationLeavesTheListAndTheCurrentId)
{
    const int listed = add_record(toolpath_group);
    manager().refresh(false);
    manager().current_id = listed;
    const auto before = manager().operations;
    // 2 is the mode add_record passes to store a record. The failed store must add no binding and
    // no host record, and must not move the current id.
    host::fail_operation_manager(2);
    EXPECT_FALSE(manager().create_operation(0));
    EXPECT_EQ(manager().operations, before);
    EXPECT_EQ(manager().current_id, listed);
    EXPECT_EQ(host_list().GetSize(), 1);
}

TEST_F(OperationManagerTest, CurrentOperationNeedsANonNegativeListedId)
{
    // A binding with id -1 really is listed, so null shows that a negative id is turned away
    // regardless. 42 fails the other way: not negative, but unlisted.
    manager().operations.push_back(std::make_shared<probing::operation>(-1));
    manager().current_id = -1;
    EXPECT_EQ(manager().current_operation(), nullptr);
    EXPECT_EQ(app().current_probing_operation(), nullptr);
    manager().current_id = 42;
    EXPECT_EQ(manager().current_operation(), nullptr);

    const int probing_id = add_record(toolpath_group);
    const int plain_id = add_record(toolpath_group, L"");
    manager().refresh(false);
    manager().current_id = probing_id;
    EXPECT_EQ(app().current_probing_operation(), manager().find(probing_id));
    manager().current_id = plain_id;
    EXPECT_NE(manager().current_operation(), nullptr);
    EXPECT_EQ(app().current_probing_operation(), nullptr);
}

// The selection is set on the live host record and seen without another refresh. First means list
// order: `inner` is returned until `top`, which stands before it, is selected as well; `elsewhere`
// is selected too but lies outside the group.
TEST_F(OperationManagerTest, GroupQueriesIncludeSubGroupsAndFindTheFirstSelected)
{
    const int nested = host::add_group(L"Nested", toolpath_group);
    const int other = host::add_group(L"Toolpath Group-2", machine_id);
    const int top = add_record(toolpath_group, L"TorvaneProbing.dll", L"Top");
    const int inner = add_record(nested);
    const int elsewhere = add_record(other);
    manager().refresh(false);

    EXPECT_EQ(manager().ids_in_group(toolpath_group), (std::vector<int>{top, inner}));
    EXPECT_EQ(manager().ids_in_group(nested), std::vector<int>{inner});
    EXPECT_EQ(manager().ids_in_group(other), std::vector<int>{elsewhere});
    EXPECT_EQ(manager().first_selected_in_group(toolpath_group), nullptr);
    live(inner)->selected = 1;
    live(elsewhere)->selected = 1;
    EXPECT_EQ(manager().first_selected_in_group(toolpath_group), manager().find(inner));
    live(top)->selected = 1;
    EXPECT_EQ(manager().first_selected_in_group(toolpath_group), manager().find(top));

    EXPECT_EQ(manager().operation_title_suffix(top), L": Top");
    // An empty name still gives the separator, while an unlisted id gives an empty text.
    EXPECT_EQ(manager().operation_title_suffix(inner), L": ");
    EXPECT_EQ(manager().operation_title_suffix(999), L"");
    EXPECT_EQ(probing::cam::OperationPosition(999), 0);
}

TEST_F(OperationManagerTest, LoadingTheCurrentOperationFailsWithOneMessageUnlessSilent)
{
    const int plain = add_record(toolpath_group, L"");
    const int probing_id = add_record(toolpath_group);  // no stored data: its load fails
    manager().refresh(false);
    // Three causes end in the same message: no current operation, a plain one, and a probing one
    // with nothing stored.
    for (const int id : {-1, plain, probing_id}) {
        SCOPED_TRACE(id);
        win32::clear_message_boxes();
        manager().current_id = id;
        EXPECT_FALSE(manager().load_current_operation());
        ASSERT_EQ(win32::message_boxes().size(), 1u);
        EXPECT_EQ(win32::message_boxes()[0].caption, L"Torvane Probing");
        EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to load operation data");
        EXPECT_EQ(win32::message_boxes()[0].style, static_cast<UINT>(MB_OK));
        // Recorded while the box was open: the main window is disabled for that time and enabled
        // again afterwards.
        EXPECT_FALSE(win32::message_boxes()[0].main_window_enabled);
        EXPECT_TRUE(main_window.IsWindowEnabled());
    }
    win32::clear_message_boxes();
    // `probing_id` is still current from the last pass, so the load fails as before and just the
    // message is left out.
    app().silent = true;
    EXPECT_FALSE(manager().load_current_operation());
    EXPECT_TRUE(win32::message_boxes().empty());
}

TEST_F(OperationManagerTest, LoadingASavedCurrentOperationMarksItForReload)
{
    ASSERT_TRUE(manager().create_operation(0));
    auto created = app().current_probing_operation();
    created->insert_cycle(cycle_on_top());
    created->SetTool(add_probe_tool());
    // Without stored data the load below would fail, as it does for the bare record in the test
    // above.
    ASSERT_TRUE(created->Save());
    manager().refresh(false);
    const auto loaded = manager().current_operation();
    // Cleared so that the mark seen afterwards comes from the load.
    loaded->reload = false;
    EXPECT_TRUE(manager().load_current_operation());
    EXPECT_TRUE(loaded->reload);
    EXPECT_TRUE(win32::message_boxes().empty());
}

// No refresh is called here: the migration itself fills the list, across both machine groups. The
// plain record is bound too, but its empty file name stays as it was.
TEST_F(OperationManagerTest, MigrationRenamesLegacyRecordsOfEveryMachineGroupWithoutLoading)
{
    host::machine_group_config config;
    config.name = L"Machine Group-2";
    config.machine_type = host::machine_mill;
    const int second_machine = host::add_machine_group(config);
    const int second_group = host::add_group(L"Toolpath Group-1", second_machine);
    const int legacy = add_record(toolpath_group, L"QuellorProbing.dll");
    const int other = add_record(second_group, L"QuellorProbing.dll");
    const int plain = add_record(second_group, L"");
    manager().busy = true;  // not consulted
    manager().migrate_addin_file_names();

    EXPECT_EQ(manager().operation_ids(), (std::vector<int>{legacy, other, plain}));
    for (const int id : {legacy, other})
        EXPECT_EQ(host::get_text(live(id)->addin_file), L"TorvaneProbing.dll") << id;
    EXPECT_EQ(host::get_text(live(plain)->addin_file), L"");
    EXPECT_NE(manager().find_probing(legacy), nullptr);
    EXPECT_TRUE(manager().find_probing(legacy)->cycles.empty());
}

}  // namespace operation_manager_test
