// torvane-host post on the bundled custom control example with a user definition of
// shop_control in the shared folder, a copy of the delivered one with one member changed. A
// stored value is never replaced by another one: a limit that does not admit the stored X60,
// or does not read, and a template that evaluates to a non-finite number each give one box
// naming the cycle, the cycle writes nothing and the post exits 1; a missing limit bounds
// nothing.
#include "host_run.h"
#include "shop_control_definition.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

namespace shop_control_user_definition_test {

namespace fs = std::filesystem;


Json::Value& x1_axis_of(Json::Value& definition)
{
    for (Json::Value& cycle : definition["cycles"])
        for (Json::Value& parameter : cycle["params"])
            if (parameter["name_id"] == "x1_axis")
                return parameter;
    ADD_FAILURE() << "the delivered definition has no x1_axis";
    return definition;
}

Json::Value& point_cycle_of(Json::Value& definition) { return definition["cycles"][0]; }

class ShopControlUserDefinition : public host_run::folder_test {
protected:
    // The shared folder holds the delivered definition changed by `change`.
    void write_user_definition(const std::function<void(Json::Value&)>& change) const
    {
        shop_control_definition::write_user_definition(folder / "shared", change);
    }

    host_run::host_output post() const
    {
        fs::create_directories(folder / "shared");
        return host_run::post_example("shop_control_point.json", "", folder, folder / "shared");
    }

    // The example's program without the point cycle, its only probing: nothing of the cycle is
    // written, neither its result variable nor the labels its jumps need, its positioning
    // (G0 X60. Y15. Z23.) or its call (N4 G65 P9811 X60. Y15. Z-5.).
    const std::string without_the_cycle = "%\n(shop_control_point)\n" + host_run::face_mill + "T20 M6\nM30\n%\n";
};

TEST_F(ShopControlUserDefinition, AStoredValueIsNeverReplacedAndEveryRefusalNamesItsCycleOnce)
{
    const host_run::host_output delivered = post();
    ASSERT_EQ(delivered.exit_code, 0);
    ASSERT_EQ(delivered.err, "");
    ASSERT_NE(delivered.out.find("G0 X60. Y15. Z23.\n"), std::string::npos) << delivered.out;
    ASSERT_NE(delivered.out.find("N4 G65 P9811 X60. Y15. Z-5."), std::string::npos) << delivered.out;

    const std::string box = "Torvane Probing: The cycle 'Point Check' of the operation 'Measurement: Point Check' "
                            "writes no NC: ";
    struct refusal_case {
        const char* name;
        std::function<void(Json::Value&)> change;
        std::string err;
    };
    const refusal_case cases[] = {
        {"narrowed with another default",
         [](Json::Value& d) {
             x1_axis_of(d)["limit"]["min"] = 0;
             x1_axis_of(d)["limit"]["max"] = 50;
             x1_axis_of(d)["defaultValue"] = 7;
         },
         box + "the stored value 60 of the parameter 'x1_axis' is outside its limit\n"},
        {"damaged", [](Json::Value& d) { x1_axis_of(d)["limit"] = "x"; },
         box + "the limit of the parameter 'x1_axis' is not an object of \"min\" and \"max\"\n"},
        {"minimum above maximum",
         [](Json::Value& d) {
             x1_axis_of(d)["limit"]["min"] = 10;
             x1_axis_of(d)["limit"]["max"] = -10;
         },
         box + "the limit of the parameter 'x1_axis' has its minimum above its maximum\n"},
        {"an end that is no number", [](Json::Value& d) { x1_axis_of(d)["limit"]["max"] = "99"; },
         box + "the limit of the parameter 'x1_axis' is not a number\n"},
        {"division by zero in the call line", [](Json::Value& d) { x1_axis_of(d)["formatting"] = "X[{x1_axis}/0]"; },
         box + "a value is not a finite number\n"},
        {"division by zero in a branch text",
         [](Json::Value& d) {
             point_cycle_of(d)["validation"]["validation_scrap"] = "IF \\[#136 GT [{remachining_tolerance}/0]\\] GOTO";
         },
         box + "a value is not a finite number\n"},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.name);
        write_user_definition(c.change);
        const host_run::host_output result = post();
        // The post names the refused call and fails.
        EXPECT_EQ(result.err, c.err + "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n");
        EXPECT_EQ(result.exit_code, 1);
        if (c.err.find("finite") == std::string::npos) {
            // Neither the call nor the positioning before it.
            EXPECT_EQ(result.out, without_the_cycle);
        } else {
            // The call's file holds nothing of the cycle; the host's positioning is the stored X60.
            EXPECT_EQ(result.out.find("nan"), std::string::npos);
            EXPECT_EQ(result.out.find("inf"), std::string::npos);
            EXPECT_EQ(result.out.find("P9811"), std::string::npos) << result.out;
            EXPECT_NE(result.out.find("G0 X60. Y15. Z23.\n"), std::string::npos);
        }
    }

    // Without a limit the stored value posts as it is.
    write_user_definition([](Json::Value& d) { x1_axis_of(d).removeMember("limit"); });
    const host_run::host_output unlimited = post();
    EXPECT_EQ(unlimited.err, "");
    EXPECT_EQ(unlimited.out, delivered.out);

    // The definition put right: the operation, never touched, posts as before.
    fs::remove_all(folder / "shared" / "custom_cycles");
    EXPECT_EQ(post().out, delivered.out);
}

TEST_F(ShopControlUserDefinition, AMemberOfTheWrongTypeIsRefusedAndTheCycleWritesNoNc)
{
    const host_run::host_output delivered = post();
    ASSERT_EQ(delivered.exit_code, 0);
    ASSERT_EQ(delivered.err, "");
    ASSERT_NE(delivered.out.find("G0 X60. Y15. Z23.\n"), std::string::npos) << delivered.out;
    ASSERT_NE(delivered.out.find("N4 G65 P9811 X60. Y15. Z-5."), std::string::npos) << delivered.out;
    const std::string file =
        (folder / "shared" / "custom_cycles" / "custom_controls" / "shop_control" / "control_config.json").string();
    struct wrong_type {
        const char* name;
        Json::Value value;
    };
    const wrong_type values[] = {{"number", 5},
                                 {"text", "x"},
                                 {"array", Json::Value(Json::arrayValue)},
                                 {"object", Json::Value(Json::objectValue)},
                                 {"null", Json::Value()},
                                 {"boolean", true}};
    struct member_case {
        const char* member;
        const char* kind;
        const char* right;  // the wrong type that is the member's own
    };
    const member_case members[] = {{"outputStart", "a text", "text"},       {"validation", "an object", "object"},
                                   {"meas_results", "a list", "array"},    {"manualEntries", "a list", "array"},
                                   {"settings", "an object", "object"}};
    for (const member_case& m : members) {
        for (const wrong_type& w : values) {
            if (std::string(w.name) == m.right)
                continue;
            SCOPED_TRACE(std::string(m.member) + " " + w.name);
            const bool of_settings = std::string(m.member) == "settings";
            write_user_definition([&](Json::Value& d) { (of_settings ? d : point_cycle_of(d))[m.member] = w.value; });
            const host_run::host_output result = post();
            const std::string refused = "Torvane Probing: The cycle 'Point Check' of the operation 'Measurement: "
                                        "Point Check' writes no NC: the member \"" +
                                        std::string(m.member) + "\" of its definition " + file + " is not " + m.kind +
                                        "\ntorvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n";
            const std::string file_box = of_settings
                                             ? "Torvane Probing: The custom definition file " + file +
                                                   " cannot be used: its member \"settings\" is not an object\n"
                                             : "";
            EXPECT_EQ(result.err, file_box + refused);
            EXPECT_EQ(result.exit_code, 1);
            EXPECT_EQ(result.out.find("P9811"), std::string::npos) << result.out;
            EXPECT_EQ(result.out.find("G0 X60. Y15. Z23."), std::string::npos) << result.out;
            if (!of_settings && std::string(m.member) != "meas_results") {
                EXPECT_EQ(result.out, without_the_cycle);
            }
        }
    }

    // An absent member keeps its default: no manual entries, the call as delivered.
    write_user_definition([](Json::Value& d) { point_cycle_of(d).removeMember("manualEntries"); });
    const host_run::host_output absent = post();
    EXPECT_EQ(absent.err, "");
    EXPECT_EQ(absent.exit_code, 0);
    EXPECT_EQ(absent.out.find("(CHECK Z AT"), std::string::npos) << absent.out;
    EXPECT_NE(absent.out.find("G65 P9811 X60. Y15. Z-5."), std::string::npos) << absent.out;
}

TEST_F(ShopControlUserDefinition, ABrokenDefinitionFileIsNamedOnceAndTheOperationPostsAgainOnceItIsMended)
{
    const host_run::host_output delivered = post();
    ASSERT_EQ(delivered.exit_code, 0);
    const fs::path user = folder / "shared" / "custom_cycles" / "custom_controls" / "shop_control";
    const fs::path file = user / "control_config.json";
    const std::pair<std::string, std::string> cases[] = {
        {"", "it is empty"},
        {"{\"id\": ", "it is not valid JSON"},
        {std::string(5000, '[') + std::string(5000, ']'), "it is not valid JSON"},
        {"{\"id\": 5}", "its member \"id\" is not a text"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason + " " + text.substr(0, 20));
        fs::create_directories(user);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        const host_run::host_output result = post();
        EXPECT_EQ(result.exit_code, 1);
        // One box for the file, then the cycle the control no longer has, refused by name.
        EXPECT_EQ(result.err, "Torvane Probing: The custom definition file " + file.string() +
                                  " cannot be used: " + reason +
                                  "\nTorvane Probing: The cycle 'shop_control_point_check_inspection' of the "
                                  "operation 'Measurement: Point Check' writes no NC: the control 'shop_control' has "
                                  "no cycle 'shop_control_point_check_inspection'\n"
                                  "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n");
    }
    fs::remove_all(folder / "shared" / "custom_cycles");
    const host_run::host_output mended = post();
    EXPECT_EQ(mended.exit_code, 0);
    EXPECT_EQ(mended.out, delivered.out);
}

}  // namespace shop_control_user_definition_test
