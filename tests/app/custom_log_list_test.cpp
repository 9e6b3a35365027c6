// The custom output list the custom output tabs share: the default outputs gathered from the
// controller and its extensions, the record under edit and the check of its id.
#include "app/app_fixture.h"
#include "doubles/definition_doubles.h"
#include "probing/registry.h"

#include <utility>

namespace custom_log_list_test {

using probing::custom_log;

// Fields other than id and name keep the defaults of custom_log, so a record made here equals a
// fresh one apart from those two.
custom_log log_of(const std::wstring& id, const std::wstring& name = L"")
{
    custom_log log;
    log.id = id;
    log.name = name;
    return log;
}

// Keeps order and repeated ids, so a comparison checks the order of insertion and would show an
// entry added twice.
std::vector<std::wstring> ids_of(const std::vector<custom_log>& logs)
{
    std::vector<std::wstring> ids;
    for (const custom_log& log : logs)
        ids.push_back(log.id);
    return ids;
}

// Hands out whatever the public field holds at the time of the call, so a test can fill it after
// construction.
class logging_controller : public probing::testing::test_controller {
public:
    std::vector<custom_log> default_custom_logs() const override { return defaults; }
    std::vector<custom_log> defaults;
};

// Takes its defaults in the constructor, because the tests pass a new extension straight to
// attach_extension() and keep no pointer to it.
class logging_extension : public probing::testing::test_extension {
public:
    logging_extension(std::wstring id, std::vector<custom_log> logs) : test_extension(std::move(id)), defaults(logs) {}
    std::vector<custom_log> default_custom_logs() const override { return defaults; }
    std::vector<custom_log> defaults;
};

class CustomLogList : public AppFixture {
protected:
    // The base fixture is set up before the application is installed. The pointer refers to an
    // object that this class does not own, so there is nothing to free here.
    void SetUp() override
    {
        AppFixture::SetUp();
        app = &install_application();
    }

    ProbingApplication* app = nullptr;
};

// Traces one gathering: the list starts with "kept", and the controller adds "c1" and "shared".
// The first extension's "shared" is skipped and "x1" added; the second adds "X1", as ids are
// compared with case, and its "kept" is skipped.
TEST_F(CustomLogList, DefaultsOfTheControllerThenOfEachExtensionAreAddedOnceByTheirIds)
{
    auto controller = std::make_shared<logging_controller>();
    controller->defaults = {log_of(L"c1", L"controller"), log_of(L"shared", L"controller")};
    ASSERT_TRUE(probing::attach_extension(
        controller, std::make_shared<logging_extension>(L"e1", std::vector{log_of(L"shared", L"first"),
                                                                            log_of(L"x1", L"first")})));
    ASSERT_TRUE(probing::attach_extension(
        controller, std::make_shared<logging_extension>(L"e2", std::vector{log_of(L"X1"), log_of(L"kept")})));
    app->controller = controller;
    app->custom_logs = {log_of(L"kept", L"user's")};

    app->collect_default_custom_logs();
    // The second call has to change nothing: by then every default has its id in the list.
    app->collect_default_custom_logs();
    EXPECT_EQ(ids_of(app->custom_logs), (std::vector<std::wstring>{L"kept", L"c1", L"shared", L"x1", L"X1"}));
    // The second extension's "kept" has an empty name, so this would show if a default replaced an
    // entry already in the list.
    EXPECT_EQ(app->custom_logs[0].name, L"user's");
    EXPECT_EQ(app->custom_logs[2].name, L"controller") << "the first gathered of an id";

    // Without a controller or defaults nothing is added.
    app->controller = std::make_shared<probing::testing::test_controller>();
    app->collect_default_custom_logs();
    app->controller.reset();
    app->collect_default_custom_logs();
    EXPECT_EQ(app->custom_logs.size(), 5u);
}

// The flag decides whether the index is remembered. With index 1 and keep false the record "b" is
// copied but the index becomes -1, so it is then treated as a new record.
TEST_F(CustomLogList, ARecordIsChosenForEditingOrAFreshOneWithoutIndex)
{
    custom_log full = log_of(L"b", L"Bore");
    full.cycle_ids = {L"421"};
    full.categories = {L"inspection"};
    full.strategies = {L"circle_id"};
    full.output_lines = {L"LINE {mapped.x}"};
    full.use_sequence_number = false;
    app->custom_logs = {log_of(L"a"), full};

    const struct {
        int index;
        bool keep;
        std::wstring id;
        int kept_index;
    } cases[] = {
        {1, true, L"b", 1}, {1, false, L"b", -1}, {0, true, L"a", 0},
        {-1, true, L"", -1}, {2, true, L"", -1},  // outside the list: a fresh record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Stale values and an index that no case expects, so a field that select_custom_log()
        // leaves untouched is noticed.
        app->edited_custom_log = log_of(L"stale", L"stale");
        app->edited_custom_log_index = 7;
        app->select_custom_log(c.index, c.keep);
        EXPECT_EQ(app->edited_custom_log.id, c.id);
        EXPECT_EQ(app->edited_custom_log_index, c.kept_index);
        if (c.id.empty()) {
            EXPECT_EQ(app->edited_custom_log.name, L"");
            EXPECT_TRUE(app->edited_custom_log.use_sequence_number);
        }
    }

    app->select_custom_log(1, true);
    const custom_log& edited = app->edited_custom_log;
    EXPECT_EQ(edited.cycle_ids, full.cycle_ids) << "every field is copied";
    EXPECT_EQ(edited.categories, full.categories);
    EXPECT_EQ(edited.strategies, full.strategies);
    EXPECT_EQ(edited.output_lines, full.output_lines);
    EXPECT_FALSE(edited.use_sequence_number);
    app->edited_custom_log.name = L"changed";
    EXPECT_EQ(app->custom_logs[1].name, L"Bore") << "a copy";

    // Replaces just the record; the index 1 comes from the select call above.
    app->set_edited_custom_log(full);
    EXPECT_EQ(app->edited_custom_log.cycle_ids, full.cycle_ids);
    EXPECT_EQ(app->edited_custom_log.output_lines, full.output_lines);
    EXPECT_EQ(app->edited_custom_log_index, 1) << "the index stays";
}

// A new record (index -1) may not take an id of the list; the record under edit may keep its own.
TEST_F(CustomLogList, AnIdIsFreeUnlessAnotherEntryHasIt)
{
    // The entry at the edited index is left out of the comparison: index 2 may keep "c", while
    // index 5 leaves out nothing and so finds "c" taken.
    app->custom_logs = {log_of(L"a"), log_of(L"b"), log_of(L"c")};
    const struct {
        int index;
        const wchar_t* id;
        bool free;
    } cases[] = {
        {-1, L"new", true}, {-1, L"b", false}, {-1, L"B", true},  // exact comparison
        {1, L"b", true},    {1, L"a", false},  {1, L"new", true}, {2, L"c", true},
        {5, L"c", false},  // an index outside the list edits no entry
    };
    for (const auto& c : cases) {
        // Traces the row number, because several rows share an index.
        SCOPED_TRACE(&c - cases);
        app->edited_custom_log_index = c.index;
        EXPECT_EQ(app->custom_log_name_is_free(log_of(c.id)), c.free);
    }
}

// The second map is filled under the same key 4 beforehand, to show that the setter leaves it
// alone. In the first map, key 4 is set twice and ends with the two pairs of the last call, so a
// call replaces the choices and does not append to them.
TEST_F(CustomLogList, ChoicesGoIntoTheFirstMapUnderTheirKey)
{
    const ProbingApplication::text_pairs first = {{L"Diameter", L"{result.diameter}"}};
    const ProbingApplication::text_pairs second = {{L"X", L"{result.x}"}, {L"Y", L"{result.y}"}};
    app->custom_log_choices[1][4] = first;
    app->set_custom_log_choices(4, first);
    app->set_custom_log_choices(9, first);
    app->set_custom_log_choices(4, second);
    EXPECT_EQ(app->custom_log_choices[0].at(4), second);
    EXPECT_EQ(app->custom_log_choices[0].at(9), first);
    EXPECT_EQ(app->custom_log_choices[0].size(), 2u);
    EXPECT_EQ(app->custom_log_choices[1].at(4), first) << "the other maps belong to the tab";
    EXPECT_TRUE(app->custom_log_choices[2].empty());
}

}  // namespace custom_log_list_test
