// torvane-host run on the bundled custom cycle builder example: its script builds a custom
// control through the builder as a user does, in the test's own shared folder.
#include "builder_run.h"
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <set>
#include <string>

namespace custom_cycle_builder_example_test {

using host_run::host_output;

// The store's new control with what the script types: Macro Call, Probe On, Probe Off, Prefix,
// Min and Max; the name's key as id, the writer's version, every other value its default.
const char* const custom_builder_expected_config = R"json({
   "cycles" : [],
   "id" : "cell_probe_macros",
   "name" : "Cell Probe Macros",
   "settings" : {
      "cycle_generation" : {
         "always_outputted" : false,
         "machine_type_preset" : "",
         "only_when_formatted" : false,
         "use_generic_images" : false,
         "use_generic_tooltips" : false
      },
      "nc_output" : {
         "marcoCall" : "G65 P9810",
         "multiLine" : false,
         "probeOff" : "G65 P9833",
         "probeOn" : "G65 P9832",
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
      "max" : 599,
      "min" : 500,
      "prefix" : "#"
   },
   "version" : "25.7.3.2018"
}
)json";

class CustomCycleBuilderExample : public host_run::folder_test {
protected:
    host_output post_point_example(const std::filesystem::path& shared, const std::string& options = "") const
    {
        return builder_run::post_point_example(shared, folder, options);
    }
    void run_builder_example(const std::filesystem::path& example, const std::filesystem::path& shared,
                             const std::filesystem::path& saved)
    {
        builder_run::run_builder_example(example, shared, saved, folder);
    }
};

TEST_F(CustomCycleBuilderExample, TheScriptBuildsAControlInTheUsersSharedFolder)
{
    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_control_builder.json";
    const std::filesystem::path shared = folder / "shared";
    const std::filesystem::path saved = folder / "builder_document.json";
    run_builder_example(example, shared, saved);
    if (HasFatalFailure())
        return;

    const std::filesystem::path controls = shared / "custom_cycles" / "custom_controls";
    std::set<std::string> made;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(controls))
        made.insert(entry.path().lexically_relative(controls).generic_string());
    EXPECT_EQ(made, (std::set<std::string>{"cell_probe_macros", "cell_probe_macros/control_config.json",
                                           "cell_probe_macros/custom_translations.json", "cell_probe_macros/images"}));
    EXPECT_EQ(host_run::slurp(controls / "cell_probe_macros" / "control_config.json"),
              custom_builder_expected_config);
    EXPECT_EQ(host_run::slurp(controls / "cell_probe_macros" / "custom_translations.json"), "{}\n");
    EXPECT_TRUE(std::filesystem::is_empty(controls / "cell_probe_macros" / "images"));
    EXPECT_TRUE(std::filesystem::is_empty(shared / "custom_cycles" / "custom_extensions"));

    // The document keeps its operations (none) and entities; saving only writes the post's path
    // in full.
    const Json::Value before = host_run::read_json(example);
    const Json::Value after = host_run::read_json(saved);
    ASSERT_EQ(after["groups"].size(), before["groups"].size());
    for (Json::ArrayIndex i = 0; i < before["groups"].size(); ++i)
        EXPECT_TRUE(after["groups"][i]["operations"] == before["groups"][i]["operations"]) << i;
    EXPECT_TRUE(after["entities"] == before["entities"]);
}

// A Min typed above its Max: the box when OK commits the page, and the control written with the
// stored pair, nothing of the one typed.
TEST_F(CustomCycleBuilderExample, TheBoundsScriptIsRefusedAMinAboveItsMax)
{
    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_control_bounds.json";
    const std::filesystem::path shared = folder / "shared";
    builder_run::run_builder_example(example, shared, folder / "bounds_document.json", folder,
                                     "Torvane Probing: Min must not be greater than Max\n");
    if (HasFatalFailure())
        return;
    const Json::Value made =
        host_run::read_json(shared / "custom_cycles" / "custom_controls" / "bound_probe" / "control_config.json");
    EXPECT_EQ(made["variable"]["min"], Json::Value(10000));
    EXPECT_EQ(made["variable"]["max"], Json::Value(11000));
}

// The control with a cycle: the run writes exactly the delivered definition's two files.
TEST_F(CustomCycleBuilderExample, TheCycleScriptWritesTheDeliveredControl)
{
    const std::filesystem::path source(torvane_test::source_dir());
    const std::filesystem::path example = source / "examples" / "custom_cycle_builder.json";
    const std::filesystem::path shared = folder / "shared";
    const std::filesystem::path saved = folder / "cycle_builder_document.json";
    run_builder_example(example, shared, saved);
    if (HasFatalFailure())
        return;

    const std::filesystem::path made = shared / "custom_cycles" / "custom_controls" / "gauge_cell_cycles";
    const std::filesystem::path delivered =
        source / "data" / "content" / "custom_cycles" / "custom_controls" / "gauge_cell_cycles";
    for (const char* file : {"control_config.json", "custom_translations.json"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(std::filesystem::exists(made / file));
        EXPECT_EQ(host_run::slurp(made / file), host_run::slurp(delivered / file));
    }
    const Json::Value cycle = host_run::read_json(made / "control_config.json")["cycles"][0];
    EXPECT_EQ(cycle["name"].asString(), "Bore Depth");
    EXPECT_EQ(cycle["type"].asString(), "inspection");
    EXPECT_EQ(cycle["strategy"].asString(), "point_one_axis");
    EXPECT_EQ(cycle["outputStart"].asString(), "G65 P9811");
    EXPECT_EQ(cycle["outputEnd"].asString(), "M1");
    EXPECT_EQ(cycle["validation"]["validation_scrap"].asString(), "(BORE DEPTH SCRAP)");
    EXPECT_TRUE(cycle["open"].asBool());
}

// Run again on the same shared folder, the New Custom dialog refuses the name it made before:
// the run fails at the step it could not play, saying that the control is in that folder
// already and that a fresh folder is needed; nothing is saved and the control stays as written.
TEST_F(CustomCycleBuilderExample, ASecondRunOnTheSameSharedFolderSaysTheControlIsThereAlready)
{
    const std::filesystem::path example =
        std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_control_builder.json";
    const std::filesystem::path shared = folder / "shared";
    run_builder_example(example, shared, folder / "first.json");
    if (HasFatalFailure())
        return;
    const std::filesystem::path config =
        shared / "custom_cycles" / "custom_controls" / "cell_probe_macros" / "control_config.json";
    const std::string written = host_run::slurp(config);

    const std::filesystem::path saved = folder / "second.json";
    const host_output again = builder_run::run_builder(example, shared, saved, folder);
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err, "Invalid name: Already added\n"
                         "torvane-host: step 4 (type \"G65 P9810\" into control 294960024): hidden edits cannot be "
                         "typed into: Edit 294960024; after the box \"Invalid name: Already added\": a custom control "
                         "or extension of that name is already in the shared folder '" +
                             shared.string() + "': run on a fresh shared folder (TORVANE_SHARED_DIRECTORY)\n");
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_EQ(host_run::slurp(config), written);
}

// The point example on the post naming gauge_cell_cycles: the face milling, the probe's tool
// change, the driver's positioning over the point (60, 15, -5) at the clearance height 20 plus
// the probe radius 3, then the cycle's one line. The control has no macro-call, probe-on or
// probe-off text and the post no probe-on or probe-off element, so no probe block is written;
// the call line is the Output Start "G65 P9811", no parameter (the control leaves "Always
// output required parameters" off, so every parameter has "always_outputted" false and no
// conditions, which never hold) and the Output End "M1". The cycle has no measurement result
// and no tolerance action: no declaration, no result line, no branch and no label.
std::string gauge_cell_program(bool numbered)
{
    return "%\n(gauge_cell_cycles_point)\n" + host_run::face_mill + "T20 M6\nG0 X60. Y15. Z23.\n" +
           (numbered ? "N1 " : "") + "G65 P9811 M1\nM30\n%\n";
}

TEST_F(CustomCycleBuilderExample, ThePointExamplePrintsTheCycleFromTheDeliveredControl)
{
    const std::filesystem::path shared = folder / "empty_shared";
    std::filesystem::create_directories(shared);
    const host_output first = post_point_example(shared);
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_EQ(first.err, "");  // no message box
    EXPECT_EQ(first.out, gauge_cell_program(true));
    EXPECT_EQ(post_point_example(shared).out, first.out);

    const host_output plain = post_point_example(shared, "--no-sequence-numbers");
    EXPECT_EQ(plain.exit_code, 0);
    EXPECT_EQ(plain.out, gauge_cell_program(false));

    // The records of the cycle's call: its identity from the delivered definition, and after
    // its parameters one line of two strings, the start and end texts.
    const host_output records = post_point_example(shared, "--records");
    ASSERT_EQ(records.exit_code, 0);
    const std::string file = host_run::call_file(records.out, "mode 1, OP_Id 2, Misc 1");
    EXPECT_NE(file.find("6003 cycle_id\ngauge_cell_cycles_bore_depth_inspection\n6004 cycle_name\nBore Depth\n"
                        "6005 cycle_number\n50001\n6006 cycle_category\ninspection\n6007 cycle_strategy\n"
                        "point_one_axis\n"),
              std::string::npos)
        << file;
    const std::string header_end = "7999 cycle_parameter_end\n\n";
    ASSERT_NE(file.find(header_end), std::string::npos);
    EXPECT_EQ(file.substr(file.find(header_end) + header_end.size()),
              "9000 output_info_start\n\n9200 output_sequence_number\n\n9207 output_string\nG65 P9811\n"
              "9207 output_string\nM1\n9204 output_end_line\n\n9999 output_info_end\n\n15000 END\n");
}

// The builder run's shared folder holds the user's gauge_cell_cycles, which hides the
// delivered one: the same definition, so the same program.
TEST_F(CustomCycleBuilderExample, ThePointExamplePostsTheSameWithTheBuilderRunsDefinition)
{
    const std::filesystem::path shared = folder / "shared";
    run_builder_example(std::filesystem::path(torvane_test::source_dir()) / "examples" / "custom_cycle_builder.json",
                        shared, folder / "cycle_builder_document.json");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(std::filesystem::exists(shared / "custom_cycles" / "custom_controls" / "gauge_cell_cycles" /
                                        "control_config.json"));
    for (const bool numbered : {true, false}) {
        SCOPED_TRACE(numbered);
        const host_output posted = post_point_example(shared, numbered ? "" : "--no-sequence-numbers");
        EXPECT_EQ(posted.exit_code, 0);
        EXPECT_EQ(posted.err, "");
        EXPECT_EQ(posted.out, gauge_cell_program(numbered));
    }
}

}  // namespace custom_cycle_builder_example_test
