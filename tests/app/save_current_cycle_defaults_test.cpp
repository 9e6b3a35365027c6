// Saving the current cycle's defaults for the default options dialog: without an operation or a
// cycle nothing is written, a cycle's entry goes to the controller's defaults file, and a
// defaults folder that cannot be made is a trace line, never an exception.
#include "operations/operation_manager_fixture.h"

#include "probing/cycle_defaults.h"
#include "support/file_size_limit.h"
#include "support/read_only_refusal.h"
#include "support/whole_file_temporaries.h"

#include <win32_standin.h>

#include <json/json.h>

namespace save_current_cycle_defaults_test {

class SaveCurrentCycleDefaults : public ManagerFixture {
protected:
    std::filesystem::path defaults_folder() const { return shared_folder() / "defaults"; }
    std::filesystem::path defaults_file() const { return defaults_folder() / "double_control.json"; }
    // A point cycle in a new current operation, its defaults saved once, then changed: the text
    // saved, empty when it was not saved.
    std::string save_then_change_point()
    {
        if (!manager().create_operation(0))
            return {};
        const auto point = probing::testing::double_control::make_cycle(L"double_point");
        app().current_probing_operation()->insert_cycle(point);
        if (!app().save_current_cycle_defaults())
            return {};
        const std::string saved = read_file(defaults_file());
        point->find_parameter(L"clearance_height")->value = 25.5;
        return saved;
    }
};

TEST_F(SaveCurrentCycleDefaults, NothingIsWrittenWithoutAnOperationOrACycle)
{
    EXPECT_TRUE(app().save_current_cycle_defaults());
    ASSERT_TRUE(manager().create_operation(0));
    ASSERT_NE(app().current_probing_operation(), nullptr);
    EXPECT_TRUE(app().save_current_cycle_defaults());
    EXPECT_FALSE(std::filesystem::exists(defaults_folder()));
}

TEST_F(SaveCurrentCycleDefaults, TheCurrentCycleIsWrittenUnderTheControllersDefaults)
{
    ASSERT_TRUE(manager().create_operation(0));
    const auto operation = app().current_probing_operation();
    operation->insert_cycle(probing::testing::double_control::make_cycle(L"double_bore"));
    const auto point = probing::testing::double_control::make_cycle(L"double_point");
    operation->insert_cycle(point);
    point->find_parameter(L"clearance_height")->value = 25.5;
    point->find_parameter(L"safety_distance")->saved_as_default = false;

    EXPECT_TRUE(app().save_current_cycle_defaults());
    EXPECT_EQ(std::filesystem::path(probing::cycle_defaults_path()), defaults_file());
    Json::Value root;
    std::istringstream(read_file(defaults_file())) >> root;
    EXPECT_EQ(root["cycles"].getMemberNames(), (std::vector<std::string>{"double_point"}));
    const Json::Value& parameters = root["cycles"]["double_point"]["parameters"];
    EXPECT_EQ(parameters["clearance_height"]["value"].asDouble(), 25.5);
    EXPECT_TRUE(parameters["clearance_height"]["saved_as_default"].asBool());
    EXPECT_FALSE(parameters["safety_distance"]["saved_as_default"].asBool());
    EXPECT_FALSE(parameters["safety_distance"].isMember("value"));
}

TEST_F(SaveCurrentCycleDefaults, ASaveFailingPartWayKeepsTheFileAndShowsItsBox)
{
    const std::string saved = save_then_change_point();
    ASSERT_FALSE(saved.empty());
    win32::clear_message_boxes();
    {
        const torvane_test::file_size_limit limit(saved.size() / 2);
        EXPECT_TRUE(app().save_current_cycle_defaults());
    }
    EXPECT_EQ(read_file(defaults_file()), saved);
    EXPECT_TRUE(torvane_test::whole_file_temporaries(defaults_file()).empty());
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"Unable to save the cycle defaults '" + defaults_file().wstring() + L"'");
}

// A defaults file the user may not write (read-only) is refused with the box and kept, as an
// ordinary user meets it (root writes any file).
TEST_F(SaveCurrentCycleDefaults, AReadOnlyFileKeepsItsBytesAndShowsTheBox)
{
    ASSERT_FALSE(save_then_change_point().empty());
    torvane_test::expect_read_only_refused(
        defaults_file(), [&] { app().save_current_cycle_defaults(); },
        L"Unable to save the cycle defaults '" + defaults_file().wstring() + L"'");
}

TEST_F(SaveCurrentCycleDefaults, AFolderThatCannotBeMadeIsATraceLine)
{
    std::ofstream(defaults_folder()) << "a file where the folder belongs";
    ASSERT_TRUE(manager().create_operation(0));
    app().current_probing_operation()->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));
    win32::clear_debug_output();
    bool answer = false;
    EXPECT_NO_THROW(answer = app().save_current_cycle_defaults());
    EXPECT_TRUE(answer);
    // After the shared folder's own trace line.
    EXPECT_TRUE(win32::debug_output().ends_with(L"\nProbingApplication::save_current_cycle_defaults - Cannot make "
                                                L"the folder " + defaults_folder().wstring() + L"\n"))
        << ::testing::PrintToString(win32::debug_output());
    EXPECT_EQ(read_file(defaults_folder()), "a file where the folder belongs");
}

}  // namespace save_current_cycle_defaults_test
