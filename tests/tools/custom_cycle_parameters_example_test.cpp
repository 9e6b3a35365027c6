// torvane-host run on the bundled parameters example: its script adds a dropdown parameter with
// options, a linked value and a condition, copies a parameter and reorders the list, all through
// the cycle editor as a user does, in the test's own shared folder.
#include "builder_run.h"
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace custom_cycle_parameters_example_test {

using host_run::host_output;

// The two parameters the script adds, as the control file holds them: the dropdown with the
// "Always output" default the control's settings give, two options numbered from 2 (the first
// linked to X1-Axis, disabled), the condition "{x1_axis}" =, and the copy of X1-Axis renamed,
// its formatting following the new id. The limits keep the editor's default in the writer's
// number format.
const char* const added_parameters = R"json(            {
               "all_conditions_must_be_valid" : false,
               "always_outputted" : true,
               "comment" : "Probe Mode",
               "common_parameter" : false,
               "conditions" : [
                  {
                     "equality" : "=",
                     "expression1" : "{x1_axis}",
                     "expression2" : "",
                     "num_id" : 2
                  }
               ],
               "custom_value_formatting" : "",
               "defaultValue" : 0.0,
               "formatting" : "[{probe_mode}]",
               "img" : "",
               "info" : "",
               "limit" : {
                  "max" : 99999.999899999995,
                  "min" : -99999.999899999995
               },
               "name_id" : "probe_mode",
               "num_id" : 9,
               "only_when_formatted" : false,
               "options" : [
                  {
                     "linked_value_options" : [
                        {
                           "enabled" : false,
                           "id" : "x1_axis",
                           "num_id" : 2,
                           "optional" : false,
                           "visible" : true
                        }
                     ],
                     "name" : "",
                     "num_id" : 2,
                     "value" : 0.0
                  },
                  {
                     "linked_value_options" : [],
                     "name" : "",
                     "num_id" : 3,
                     "value" : 0.0
                  }
               ],
               "required" : false,
               "state" : "default",
               "valueFormatting" : "float",
               "valueType" : "dropdown"
            },
            {
               "all_conditions_must_be_valid" : false,
               "always_outputted" : false,
               "comment" : "X1 Copy",
               "common_parameter" : false,
               "conditions" : [],
               "custom_value_formatting" : "",
               "defaultValue" : 0.0,
               "formatting" : "X[{x1_copy}]",
               "img" : "",
               "info" : "",
               "limit" : {
                  "max" : 99999.999899999995,
                  "min" : -99999.999899999995
               },
               "name_id" : "x1_copy",
               "num_id" : 10,
               "only_when_formatted" : false,
               "options" : [],
               "required" : false,
               "state" : "default",
               "valueFormatting" : "float",
               "valueType" : "float"
            }
         ],
)json";

Json::Value parameters_example_parse(const std::filesystem::path& file)
{
    Json::Value value;
    std::ifstream in(file, std::ios::binary);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
    return value;
}

class CustomCycleParametersExample : public host_run::folder_test {
protected:
    // The example run in the test's shared folder (builder_run::run_builder_example); the
    // paths of what it made.
    void run_example()
    {
        shared = folder / "shared";
        saved = folder / "parameters_document.json";
        config = shared / "custom_cycles" / "custom_controls" / "probe_cell_parameters" / "control_config.json";
        builder_run::run_builder_example(example, shared, saved, folder);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(std::filesystem::exists(config));
    }

    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_cycle_parameters_command.json";
    std::filesystem::path shared, saved, config;
};

TEST_F(CustomCycleParametersExample, TheScriptAddsCopiesAndReordersParameters)
{
    run_example();
    if (HasFatalFailure())
        return;
    const std::string text = host_run::slurp(config);
    EXPECT_NE(text.find(added_parameters), std::string::npos) << text;

    // The inspection template's nine parameters keep their numbers; the drag moved X1-Axis (0)
    // below Y1-Axis and the 3D axis, and the two new ones follow at the end.
    const Json::Value cycle = parameters_example_parse(config)["cycles"][0];
    EXPECT_EQ(cycle["name"].asString(), "Bore Depth");
    std::vector<std::string> order;
    for (const Json::Value& parameter : cycle["params"])
        order.push_back(parameter["name_id"].asString() + "/" + std::to_string(parameter["num_id"].asInt()));
    EXPECT_EQ(order, (std::vector<std::string>{"y1_axis/1", "meas_axis_3d/2", "x1_axis/0", "meas_direction/3",
                                               "z1_axis/4", "safety_distance/5", "clearance_height/6",
                                               "remachining_tolerance/7", "tool_offset/8", "probe_mode/9",
                                               "x1_copy/10"}));
    EXPECT_EQ(host_run::slurp(config.parent_path() / "custom_translations.json"), "{}\n");

    // The document keeps its operations (none) and entities.
    const Json::Value before = parameters_example_parse(example);
    const Json::Value after = parameters_example_parse(saved);
    ASSERT_EQ(after["groups"].size(), before["groups"].size());
    for (Json::ArrayIndex i = 0; i < before["groups"].size(); ++i)
        EXPECT_TRUE(after["groups"][i]["operations"] == before["groups"][i]["operations"]) << i;
    EXPECT_TRUE(after["entities"] == before["entities"]);
}

// The made control under the id the point example's post names (its cycle is the same "Bore
// Depth", 50001): the call line carries the dropdown's formatting "[{probe_mode}]", written
// since the parameter is always output, its value 0 in the post's coordinate format; the
// script typed no Output Start or End, so the line's other two texts are empty.
TEST_F(CustomCycleParametersExample, ThePostedCallLineCarriesTheNewParameter)
{
    run_example();
    if (HasFatalFailure())
        return;
    Json::Value definition = parameters_example_parse(config);
    definition["id"] = "gauge_cell_cycles";
    const std::filesystem::path posting = folder / "posting_shared" / "custom_cycles" / "custom_controls" /
                                          "gauge_cell_cycles";
    std::filesystem::create_directories(posting);
    std::ofstream(posting / "control_config.json", std::ios::binary) << definition.toStyledString();
    std::filesystem::copy_file(config.parent_path() / "custom_translations.json",
                               posting / "custom_translations.json");
    const auto post = [&](const std::string& options) {
        return builder_run::post_point_example(folder / "posting_shared", folder, options);
    };
    const host_output program = post("");
    EXPECT_EQ(program.exit_code, 0);
    EXPECT_EQ(program.err, "");
    EXPECT_EQ(program.out, "%\n(gauge_cell_cycles_point)\n" + host_run::face_mill +
                               "T20 M6\nG0 X60. Y15. Z23.\nN1  0. \nM30\n%\n");

    const host_output records = post("--records");
    ASSERT_EQ(records.exit_code, 0);
    const std::string file = host_run::call_file(records.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(file.find("7001 Cycle parameter number\n9\n7002 Cycle parameter name\nprobe_mode\n"
                        "7003 Cycle parameter value format\n2 Coordinate\n7004 Cycle parameter value\n0.000000\n"
                        "7005 Cycle parameter comment\nProbe Mode\n"),
              std::string::npos)
        << file;
    const std::string header_end = "7999 cycle_parameter_end\n\n";
    ASSERT_NE(file.find(header_end), std::string::npos);
    EXPECT_EQ(file.substr(file.find(header_end) + header_end.size()),
              "9000 output_info_start\n\n9200 output_sequence_number\n\n9207 output_string\n\n"
              "9207 output_string\n0.\n9207 output_string\n\n9204 output_end_line\n\n9999 output_info_end\n\n"
              "15000 END\n");
}

}  // namespace custom_cycle_parameters_example_test
