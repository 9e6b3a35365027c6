// torvane-host post on the bundled custom control examples with a user copy of their
// definition in the shared folder, one member given a JSON type its form does not admit (the
// cases a user met, each of which posted changed NC before): the box names the cycle, the
// member's path and the file, the cycle writes nothing and the post exits 1.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace user_definition_form_test {

namespace fs = std::filesystem;

// The tests only read from here; each changed definition is written below the test's own folder,
// so one case cannot alter what the next one starts from.
const fs::path delivered_controls =
    fs::path(torvane_test::source_dir()) / "data" / "content" / "custom_cycles" / "custom_controls";

// torvane-host learns of a user copy only through TORVANE_SHARED_DIRECTORY, so a test calls
// write_user_definition before post, and clears `shared` first to drop the copies of an earlier
// case.
class UserDefinitionForm : public host_run::folder_test {
protected:
    // Repeats the delivered layout below the shared folder. The box quotes this path, so the
    // expected messages are built from it too.
    fs::path user_file(const std::string& control) const
    {
        return folder / "shared" / "custom_cycles" / "custom_controls" / control / "control_config.json";
    }

    // The shared folder holds the delivered definition of `control` changed by `change`.
    void write_user_definition(const std::string& control, const std::function<void(Json::Value&)>& change) const
    {
        const fs::path user = user_file(control).parent_path();
        fs::create_directories(user);
        // The translations go along unchanged. overwrite_existing lets the helper run again over a
        // folder that already holds them, where copy_file would otherwise throw.
        fs::copy_file(delivered_controls / control / "custom_translations.json", user / "custom_translations.json",
                      fs::copy_options::overwrite_existing);
        Json::Value definition;
        std::ifstream in(delivered_controls / control / "control_config.json", std::ios::binary);
        // ASSERT_TRUE needs a function returning void, which is why the definition is changed
        // through a callback and not returned. A failure here leaves this helper before the user
        // file is written.
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &definition, nullptr));
        change(definition);
        // The unnamed stream is closed at the end of this statement, so the whole file is on disk
        // before a later post starts its process.
        std::ofstream(user_file(control), std::ios::binary) << definition.toStyledString();
    }

    host_run::host_output post(const std::string& example) const
    {
        // The tests remove `shared` between cases. Made anew and left empty, it holds no user
        // copy, which is how the delivered definition gets posted.
        fs::create_directories(folder / "shared");
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' " +
                                          torvane_test::bin_dir() + "/torvane-host post '" +
                                          (fs::path(torvane_test::source_dir()) / "examples" / example).string() +
                                          "'",
                                      folder);
    }
};

// Returns a reference into `cycle`, so an assignment through it changes the definition about to be
// written.
Json::Value& parameter_of(Json::Value& cycle, const std::string& name_id)
{
    for (Json::Value& parameter : cycle["params"])
        if (parameter["name_id"] == name_id)
            return parameter;
    // ADD_FAILURE, since an ASSERT cannot be used in a function that returns a value; `cycle` then
    // only serves as a valid reference to return.
    ADD_FAILURE() << "no parameter " << name_id;
    return cycle;
}

int index_of(const Json::Value& cycle, const std::string& name_id)
{
    for (Json::ArrayIndex i = 0; i < cycle["params"].size(); ++i)
        if (cycle["params"][i]["name_id"] == name_id)
            return static_cast<int>(i);
    // Not found gives -1, so the expected path would read "params[-1]".
    return -1;
}

TEST_F(UserDefinitionForm, AMemberOfTheWrongTypeNamesItsPathAndTheCycleWritesNothing)
{
    // No user copy exists yet, so this is the delivered program, kept for the last comparison of
    // the test.
    const host_run::host_output point = post("shop_control_point.json");
    ASSERT_EQ(point.exit_code, 0);
    ASSERT_EQ(point.err, "");
    // G65 and GOTO must be in the delivered program; otherwise their absence from the refused
    // posts below would prove nothing. The edge example's G0 X40. move is checked for the same
    // reason.
    for (const char* word : {"N3 G65 P9832", "N4 G65 P9811 X60. Y15. Z-5.", "N5 G65 P9833", "IF [#136 GT 0.2] GOTO",
                             "N1 (RestartLabel)\nN1999000"})
        ASSERT_NE(point.out.find(word), std::string::npos) << word << "\n" << point.out;
    const host_run::host_output edge = post("toolpath_cells_toolpath.json");
    ASSERT_EQ(edge.exit_code, 0);
    ASSERT_NE(edge.out.find("G0 X40. Y20. Z-2.\n"), std::string::npos) << edge.out;

    Json::Value shop;
    {
        std::ifstream in(delivered_controls / "shop_control" / "control_config.json", std::ios::binary);
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &shop, nullptr));
    }
    // The position is looked up in the delivered definition, so the expected path follows its
    // order: were x1_axis the third parameter, the box would have to say
    // "params[2].always_outputted".
    const std::string x1 = "params[" + std::to_string(index_of(shop["cycles"][0], "x1_axis")) + "]";

    // The cycle as the box names it, with its operation.
    const char* const point_check = "'Point Check' of the operation 'Measurement: Point Check'";
    const char* const edge_find = "'Edge Find' of the operation 'Measurement: Edge Find'";
    struct form_case {
        const char* control;
        const char* example;
        const char* cycle;
        std::function<void(Json::Value&)> change;
        std::string reason;  // after the file
    };
    // A settings member is named from the root of the definition, a cycle's member from the cycle:
    // cycles[0].use_validation is expected as "use_validation". nc_output is tried both as a text
    // and as a list, as neither is an object.
    const form_case cases[] = {
        {"shop_control", "shop_control_point.json", point_check,
         [](Json::Value& d) { d["settings"]["nc_output"] = "G65"; },
         "\"settings.nc_output\" of its definition % is not an object"},
        {"shop_control", "shop_control_point.json", point_check,
         [](Json::Value& d) { d["settings"]["nc_output"] = Json::Value(Json::arrayValue); },
         "\"settings.nc_output\" of its definition % is not an object"},
        {"shop_control", "shop_control_point.json", point_check,
         [](Json::Value& d) { d["cycles"][0]["use_validation"] = "true"; },
         "\"use_validation\" of its definition % is not a boolean"},
        {"shop_control", "shop_control_point.json", point_check,
         [](Json::Value& d) { parameter_of(d["cycles"][0], "x1_axis")["always_outputted"] = "true"; },
         "\"" + x1 + ".always_outputted\" of its definition % is not a boolean"},
        {"shop_control", "shop_control_point.json", point_check,
         [](Json::Value& d) { d["settings"]["validation"]["validation_goto"] = 5; },
         "\"settings.validation.validation_goto\" of its definition % is not a text"},
        {"toolpath_cells", "toolpath_cells_toolpath.json", edge_find,
         [](Json::Value& d) { d["cycles"][0]["toolpath"] = Json::Value(Json::objectValue); },
         "\"toolpath\" of its definition % is not a list"},
    };
    for (const form_case& c : cases) {
        SCOPED_TRACE(c.reason);
        fs::remove_all(folder / "shared");
        write_user_definition(c.control, c.change);
        const host_run::host_output result = post(c.example);
        std::string reason = c.reason;
        // Each reason needs its %, which stands for the user file's path; without one, find gives
        // npos and replace throws.
        reason.replace(reason.find('%'), 1, user_file(c.control).string());
        EXPECT_EQ(result.err, "Torvane Probing: The cycle " + std::string(c.cycle) + " writes no NC: the member " +
                                  reason + "\ntorvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n");
        EXPECT_EQ(result.exit_code, 1);
        // Nothing of the cycle: no probe switching, call, branch or approach move.
        for (const char* word : {"G65", "GOTO", "G0 X40. Y20. Z-2.", "G0 X60. Y15. Z23."})
            EXPECT_EQ(result.out.find(word), std::string::npos) << word << "\n" << result.out;
    }

    // Absent, a member keeps its default.
    fs::remove_all(folder / "shared");
    // A missing member must not be taken for one of the wrong type: no box appears, and the call
    // keeps the N4 it has in the delivered program.
    write_user_definition("shop_control", [](Json::Value& d) { d["cycles"][0].removeMember("outputEnd"); });
    const host_run::host_output absent = post("shop_control_point.json");
    EXPECT_EQ(absent.err, "");
    EXPECT_EQ(absent.exit_code, 0);
    EXPECT_NE(absent.out.find("N4 G65 P9811 X60. Y15. Z-5."), std::string::npos) << absent.out;
    // A member the form does not know is left alone.
    fs::remove_all(folder / "shared");
    // One unknown member sits in the cycle and one inside nc_output, an object whose own type is
    // checked. Neither may change a byte of the program.
    write_user_definition("shop_control", [](Json::Value& d) {
        d["cycles"][0]["my_note"] = 5;
        d["settings"]["nc_output"]["my_flag"] = Json::Value(Json::arrayValue);
    });
    const host_run::host_output unknown = post("shop_control_point.json");
    EXPECT_EQ(unknown.err, "");
    EXPECT_EQ(unknown.out, point.out);
}

// A toolpath text stored as a JSON number is taken as its text: the approach move's x and y
// written as the numbers their texts give regenerate the same records and post the same
// program; its z written -3 moves it there.
TEST_F(UserDefinitionForm, AToolpathTextStoredAsANumberIsTakenAsItsText)
{
    // Unlike post, this does not make the shared folder, so it is called after a post or a
    // write_user_definition that has.
    const auto regen = [&] {
        return host_run::run_captured(
            "TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' " + torvane_test::bin_dir() +
                "/torvane-host regen '" +
                (fs::path(torvane_test::source_dir()) / "examples" / "toolpath_cells_toolpath.json").string() + "' 2",
            folder);
    };
    fs::remove_all(folder / "shared");
    const host_run::host_output delivered = post("toolpath_cells_toolpath.json");
    const host_run::host_output delivered_records = regen();
    ASSERT_EQ(delivered_records.exit_code, 0);
    const std::string approach = "1 end 40. 20. 2.8764 feed 2000.\n";
    ASSERT_NE(delivered_records.out.find(approach), std::string::npos) << delivered_records.out;
    // 0 is a marker here, not a height: it leaves the delivered z text in place, so that round
    // changes x and y alone.
    for (const double z : {0.0, -3.0}) {
        SCOPED_TRACE(z);
        fs::remove_all(folder / "shared");
        write_user_definition("toolpath_cells", [z](Json::Value& d) {
            Json::Value& position = d["cycles"][0]["toolpath"][0]["moves"][0]["position"];
            // x is stored as an integer and y as a real, so both kinds of JSON number are tried;
            // the records must still show 40. and 20.
            position["x"] = 40;
            position["y"] = 20.0;
            if (z != 0)
                position["z"] = z;
        });
        const host_run::host_output records = regen();
        EXPECT_EQ(records.err, "");
        EXPECT_EQ(records.exit_code, 0);
        std::string expected = delivered_records.out;
        // Only the approach record may differ, its end going from 2.8764 to -3. The search cannot
        // fail, as the ASSERT above found the same text.
        if (z != 0)
            expected.replace(expected.find(approach), approach.size(), "1 end 40. 20. -3. feed 2000.\n");
        EXPECT_EQ(records.out, expected);
        const host_run::host_output posted = post("toolpath_cells_toolpath.json");
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.exit_code, 0);
        // Holds for z -3 too: the moved approach shows in the regenerated records, while the
        // posted program stays the delivered one.
        EXPECT_EQ(posted.out, delivered.out);
    }
}

}  // namespace user_definition_form_test
