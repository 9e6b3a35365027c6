/*
 * Checks how controller settings stored with an operation replace the ones from the post. The
 * stored text is a JSON object whose members are applied one after another, each overwriting the
 * control name, sub-name and version. Text that does not parse as a whole changes nothing, and
 * neither does an application told not to take the settings or one that finds no data.
 */
#include "app/operation_settings.h"
#include "app/settings.h"
#include "app_fixture.h"

namespace operation_settings_test {

using OperationSettingsTest = AppFixture;

TEST_F(OperationSettingsTest, DigitMembersWithIdApplyInNameOrderAndTheLastWins)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"from_post";
    // Only "1" and "2" apply, which gives the two trace lines. "1a" and the empty name are not
    // made of digits, and "3" and "1000" have no id. "2" comes first in the text but is applied
    // last and so wins, and its definition and extension are joined by an underscore.
    apply_stored_controller_settings(R"({
        "2": {"id": "b", "cnc_definition": "fanuc", "extension": "renishaw", "subcontrol": "lathe",
              "control_version": "31i"},
        "1": {"id": "a", "cnc_definition": "heidenhain", "subcontrol": "itnc", "control_version": "530"},
        "1a": {"id": "c", "cnc_definition": "siemens"},
        "3": {"cnc_definition": "mazak"},
        "": {"id": "d", "cnc_definition": "okuma"},
        "1000": {"suppress_probe": false}
    })",
                                     settings);
    EXPECT_EQ(settings.post.control_name, L"fanuc_renishaw");
    EXPECT_EQ(settings.post.control_sub_name, L"lathe");
    EXPECT_EQ(settings.post.control_version, L"31i");
    EXPECT_EQ(win32::debug_output(), L"Updated setting from Operation!\nUpdated setting from Operation!\n");
}

TEST_F(OperationSettingsTest, MissingTextsBecomeEmptyAndAnEmptyExtensionAddsNothing)
{
    ProbingAppSettings settings;
    settings.post.control_sub_name = L"old";
    // The id here is a number and still counts. The missing subcontrol clears the old sub-name, so
    // values of the post do not survive beside those of the operation.
    apply_stored_controller_settings(R"({"7": {"id": 7, "cnc_definition": "Brother", "extension": ""}})", settings);
    EXPECT_EQ(settings.post.control_name, L"Brother");
    EXPECT_EQ(settings.post.control_sub_name, L"");
    EXPECT_EQ(settings.post.control_version, L"");
}

TEST_F(OperationSettingsTest, DataThatIsNotOneJsonValueLeavesTheSettings)
{
    const std::string member = R"("1": {"id": "a", "cnc_definition": "heidenhain"})";
    // The first text has a second value after the object; the second nests arrays 1001 deep, one
    // more than JsonCpp's default limit of 1000. Both begin with a member that would apply by
    // itself, so "kept" shows that nothing is applied before the whole text has been read.
    for (const std::string& data : {"{" + member + "} {}", "{" + member + R"(, "x": )" + std::string(1001, '[') +
                                                              std::string(1001, ']') + "}"}) {
        ProbingAppSettings settings;
        settings.post.control_name = L"kept";
        apply_stored_controller_settings(data, settings);
        // The second text is over two thousand characters long, so only its start goes into the
        // failure message.
        EXPECT_EQ(settings.post.control_name, L"kept") << data.substr(0, 60);
    }
}

TEST_F(OperationSettingsTest, NotTakingOrNoDataLeavesTheSettings)
{
    use_machine_with_post(post_with_section("2.1", "fanuc"));
    ProbingApplication app;
    win32::clear_debug_output();  // the constructor's preference trace
    ProbingAppSettings settings;
    settings.post.control_name = L"kept";
    // With false the call ends before it looks for any data, so even the trace about missing data
    // stays away.
    app.apply_operation_settings(settings, false);
    EXPECT_TRUE(win32::debug_output().empty());
    app.apply_operation_settings(settings, true);
    EXPECT_EQ(win32::debug_output(), L"No probing data available!\n");
    EXPECT_EQ(settings.post.control_name, L"kept");
}

}  // namespace operation_settings_test
