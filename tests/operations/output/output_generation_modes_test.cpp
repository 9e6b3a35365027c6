/*
 * Goes through the modes of a post call and compares the whole file or its telling parts. Each
 * test stores operations, builds the context and then calls by mode, operation id and misc, where
 * misc picks a cycle counted from 1. Calls on one context share state: the cycle posted last, the
 * registered results and the loaded cycles, so the order of calls matters in the tests on links
 * and results. The last tests cover a file that cannot be opened and a mode outside the table.
 */
#include "operations/output/output_generation.h"

#include "output_generation_fixture.h"
#include "probing/custom_log.h"
#include "probing/cycle/parameter.h"
#include "probing/nc_word.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace output_generation_modes_test {

using PostingModes = PostingFixture;

TEST_F(PostingModes, ModeOneWritesTheCycleBlockWithTheCyclesOwnOutput)
{
    const int id = add_probing({point});
    start_posting();
    bool result = false;
    // Cycle description, parameters and NC text follow in this fixed order. The parameter count in
    // 6008 agrees with the two groups of 7001 to 7005 records after it.
    EXPECT_EQ(call(1, id, 1, &result),
              status(0) + code(6000, "cycle_info_start") + code(6001, "cycle_cut_number", "1") +
                  code(6002, "cycle_app_type", "0 Cycle Probing") + code(6003, "cycle_id", "double_point") +
                  code(6004, "cycle_name", "Double point") + code(6005, "cycle_number", "-1") +
                  code(6006, "cycle_category", "") + code(6007, "cycle_strategy", "point_tool_axis") +
                  code(6008, "cycle_number_of_parameters", "2") + code(6999, "cycle_info_end") +
                  code(7000, "cycle_parameter_info_start") + code(7001, "Cycle parameter number", "1") +
                  code(7002, "Cycle parameter name", "clearance_height") +
                  code(7003, "Cycle parameter value format", "2 Coordinate") +
                  code(7004, "Cycle parameter value", "10.000000") +
                  code(7005, "Cycle parameter comment", "Clearance height") +
                  code(7001, "Cycle parameter number", "2") + code(7002, "Cycle parameter name", "safety_distance") +
                  code(7003, "Cycle parameter value format", "2 Coordinate") +
                  code(7004, "Cycle parameter value", "2.000000") +
                  code(7005, "Cycle parameter comment", "Safety distance") + code(7999, "cycle_parameter_end") +
                  code(9000, "output_info_start") + code(9203, "output_no_space") +
                  code(9207, "output_string", "(DOUBLE POINT 1)") + code(9204, "output_end_line") +
                  code(9999, "output_info_end") + end());
    EXPECT_TRUE(result);
    // Mode 1 remembers the entry it posted; the next cycle posted is linked to it.
    EXPECT_EQ(context().last_posted_operation, id);
    EXPECT_EQ(context().last_posted_misc, 1);
    // The operation has a single cycle, so misc 2 finds nothing. The answer is "3" in place of the
    // "0" that leads a written block.
    EXPECT_EQ(call(1, id, 2, &result), status(3) + end());
    EXPECT_FALSE(result);
}

// A word the cycle came to hold after it was read (switched on, typed, a definition's default)
// that would split its NC block is refused where the NC is written: a box names it, and the call
// writes nothing.
TEST_F(PostingModes, ModeOneRefusesACycleWhoseWordWouldSplitItsBlock)
{
    const int id = add_probing({point});
    start_posting();
    // The value holds a blank, so as a bare word it would come out as the two words T1 and M30.
    auto note = std::make_shared<probing::cycle::parameter>(
        3, L"note", L"Note", utility::variant(std::wstring(L"T1 M30")),
        probing::cycle::limits{utility::variant(0), utility::variant(40)}, 6, probing::cycle::state_default, L"", L"",
        false);
    note->nc_word = probing::nc_word_rule::bare_word;
    // The parameter joins the listed cycle after start_posting, which is past every check made on
    // reading; the check at writing is the one left to catch it.
    cycle_of(id, 1)->parameters.push_back(note);
    bool result = true;
    // The status is the same as for a cycle that does not exist. The box is what tells the two
    // apart, so both are checked.
    EXPECT_EQ(call(1, id, 1, &result), status(3) + end());
    EXPECT_FALSE(result);
    ASSERT_EQ(win32::message_boxes().size(), 1u);
    EXPECT_EQ(win32::message_boxes()[0].text, L"The cycle 'Double point' of the operation 'Double point' writes no "
                                              L"NC: the value \"T1 M30\" of the parameter 'note' would split its NC "
                                              L"block");
}

TEST_F(PostingModes, ModeOneLinksTheCyclePostedBeforeAndSwitchesValidationByItsSection)
{
    const int first = add_probing({point});
    // The edit touches the first of the two cycles, so one operation shows both cases: section
    // expanded and not expanded.
    const int second = add_probing({point, point}, true,
                                   [](probing::operation& op) { op.cycles.begin()->second->validation_expanded = true; });
    start_posting();
    call(1, first, 1);
    call(1, second, 1);
    // The link crosses from one operation to the next. It is held weakly and has to be locked to
    // compare it, so it does not keep the earlier cycle alive.
    EXPECT_EQ(cycle_of(second, 1)->reference_cycle.lock(), cycle_of(first, 1));
    EXPECT_TRUE(cycle_of(second, 1)->validation.active);
    call(1, second, 2);
    // Within an operation the link goes to the cycle posted just before. It follows the order of
    // the calls, so the call for misc 1 has to come first.
    EXPECT_EQ(cycle_of(second, 2)->reference_cycle.lock(), cycle_of(second, 1));
    EXPECT_FALSE(cycle_of(second, 2)->validation.active);
}

TEST_F(PostingModes, ModeOneRegistersMappedResultsAndExpandsCustomOutputsAfterTheBlock)
{
    // The line uses the mapped result z, which the cycle has not switched on. Asking for it in an
    // output is what gets it registered.
    probing::custom_log report;
    report.id = L"report";
    report.output_lines = {L"(Z {mapped.z})"};
    probing::custom_log other = report;
    other.id = L"other";
    other.output_lines = {L"(OTHER {op.cut_number})"};
    probing::custom_log unused = report;
    unused.id = L"unused";
    // The settings list "other" before "report", while the cycle names them the other way round.
    // The file follows the settings, and "unused" stays out because the cycle does not name it.
    app().settings.custom_logs = {other, unused, report};
    // Set although this is no surface operation, to show that the surface output does not reach
    // ordinary cycles.
    app().settings.surface_probing.id = L"surface";
    app().settings.surface_probing.output_lines = {L"(SURFACE)"};
    const int id = add_probing({point}, true, [](probing::operation& op) {
        op.cycles.begin()->second->custom_log_ids = {L"report", L"other"};
    });
    start_posting();
    const std::string file = call(1, id, 1);
    // A shared pointer to the result in the listed cycle, so the same object can be looked for
    // among the registered ones.
    const auto z = cycle_of(id, 1)->find_measurement_result(L"z");
    EXPECT_TRUE(z->registered);
    // #501 went to z_error, which the cycle cannot do without, when the operation was read.
    EXPECT_EQ(z->value.to_wstring(), L"#502");
    // A reference, so the count after the second call sees the list as it is then.
    const auto& registered = app().variables.results;
    EXPECT_EQ(std::count(registered.begin(), registered.end(), z), 1);
    EXPECT_FALSE(cycle_of(id, 1)->find_measurement_result(L"z_error")->registered);
    const std::string tail = code(9999, "output_info_end") + code(9600, "output_custom_log_start", "other");
    // An assertion, because the substr below throws if the text was not found.
    ASSERT_NE(file.find(tail), std::string::npos);
    const std::string after = file.substr(file.find(tail));
    EXPECT_NE(after.find(line_records("(OTHER 1)") + code(9699, "output_custom_log_end", "other") +
                         code(9600, "output_custom_log_start", "report")),
              std::string::npos);
    // The placeholder is replaced by the variable of the result, so {mapped.z} becomes #502.
    EXPECT_NE(after.find(line_records("(Z #502)") + code(9699, "output_custom_log_end", "report") + end()),
              std::string::npos);
    EXPECT_EQ(file.find("unused"), std::string::npos);
    EXPECT_EQ(file.find("SURFACE"), std::string::npos);
    // Posting the same cycle again must not register its result a second time; the count stays at
    // 1.
    call(1, id, 1);
    EXPECT_EQ(std::count(registered.begin(), registered.end(), z), 1);
}

TEST_F(PostingModes, SurfaceCyclesGetTheSurfaceOutput)
{
    app().settings.surface_probing.id = L"surface";
    app().settings.surface_probing.output_lines = {L"(SURFACE {cycle.id})"};
    // The last argument is the kind: 1 stores the operation as surface probing. The cycle names no
    // custom output, so the one in the file comes from the settings alone.
    const int id = add_probing({point}, true, {}, 0, 1);
    start_posting();
    const std::string file = call(1, id, 1);
    EXPECT_NE(file.find(code(9999, "output_info_end") + code(9600, "output_custom_log_start", "surface")),
              std::string::npos);
    EXPECT_NE(file.find(line_records("(SURFACE double_point)") + code(9699, "output_custom_log_end", "surface") + end()),
              std::string::npos);
}

TEST_F(PostingModes, ModesTwoThreeAndFiveWriteTheToolChangeHooks)
{
    const int id = add_probing({tool_change, tool_change, point});
    start_posting();
    const auto block = [&](int misc, const std::string& word) {
        // The hook block is the cycle description and then one NC line. The word and the cut
        // number in that line show which hook ran and for which cycle.
        return cycle_info(misc, *cycle_of(id, misc)) + code(9000, "output_info_start") +
               line_records("(DOUBLE " + word + " " + std::to_string(misc) + ")") + code(9999, "output_info_end");
    };
    bool result = false;
    EXPECT_EQ(call(2, id, 1, &result), status(0) + block(1, "BEFORE") + end());
    EXPECT_TRUE(result);
    EXPECT_EQ(call(3, id, 1, &result), status(0) + block(1, "AFTER") + end());
    EXPECT_TRUE(result);
    // Misc 2 picks the second of two equal cycles, so the number in the text proves that the right
    // one was asked.
    EXPECT_EQ(call(5, id, 2, &result), status(0) + block(2, "END") + end());
    EXPECT_TRUE(result);

    // A cycle without those flags writes nothing and answers false; no cycle at all: "3".
    EXPECT_EQ(call(2, id, 3, &result), end());
    EXPECT_FALSE(result);
    EXPECT_EQ(call(3, id, 3, &result), end());
    EXPECT_FALSE(result);
    EXPECT_EQ(call(5, id, 3, &result), end());
    EXPECT_FALSE(result);
    EXPECT_EQ(call(3, id, 4), status(3) + end());
    // Mode 5 differs from mode 3 for a cycle that does not exist: it writes the end marker without
    // the status "3".
    EXPECT_EQ(call(5, id, 4), end());
    EXPECT_EQ(call(2, id + 100, 1), status(3) + end());
}

TEST_F(PostingModes, ModeSixDeclaresTheRegisteredResultsInListOrder)
{
    const int plain = add_plain();
    // Loading registers the results that are switched on.
    const int first = add_probing({point, tool_change}, true, [](probing::operation& op) {
        // cycle_at counts from 1. The results are switched on before the save, so the load in
        // start_posting finds them on and registers them.
        op.cycle_at(1)->find_measurement_result(L"z_error")->enabled = true;
        op.cycle_at(2)->find_measurement_result(L"x")->enabled = true;
    });
    const int second = add_probing({point}, true, [](probing::operation& op) {
        op.cycle_at(1)->find_measurement_result(L"z_error")->enabled = true;
    });
    start_posting();
    const auto declaration = [](int op, int first_entry, int cut, int first_result, const std::string& key,
                                const std::string& variable, const std::string& label) {
        // The number after the operation id is 1 at the first result of an operation and 0 at
        // later ones: for the first operation z_error has 1 and x has 0.
        return code(10500, "unknown") +
               code(10501, "unknown", std::to_string(op) + " " + std::to_string(first_entry)) +
               code(10502, "unknown", std::to_string(cut) + " " + std::to_string(first_result)) +
               code(10503, "unknown", key) + code(10504, "unknown", variable) + code(10505, "unknown", label) +
               code(10699, "unknown");
    };
    bool result = true;
    // The call names the plain operation, yet the declarations cover the results of both probing
    // operations. The variables run on across operations, from #500 to #502.
    EXPECT_EQ(call(6, plain, 0, &result),
              status(0) + code(10000, "unknown") + declaration(first, 1, 1, 1, "z_error", "#500", "Z error") +
                  declaration(first, 0, 2, 1, "x", "#501", "X") +
                  declaration(second, 1, 1, 1, "z_error", "#502", "Z error") + code(10999, "unknown") + end());
    // Mode 6 answers false even with declarations in the file.
    EXPECT_FALSE(result);

    deselect_all();
    // One plain operation stays selected, so something is posted but no result is registered. The
    // frame of 10000 and 10999 is then left out as well.
    record(plain)->selected = 1;
    start_posting();
    EXPECT_EQ(call(6, plain, 0), end());
}

TEST_F(PostingModes, AFileThatCannotBeOpenedMakesTheCallFail)
{
    const int id = add_probing({point});
    start_posting();
    std::filesystem::remove_all(nci_folder());
    // A plain file now has the folder's name, so no file can be created below it. The temporary
    // stream closes at the end of the statement.
    std::ofstream(nci_folder()) << "in the way";
    EXPECT_FALSE(app().dispatch_post_call(0, id, 1));
    bool result = false;
    std::filesystem::remove(nci_folder());
    std::filesystem::create_directories(nci_folder());
    // The same context is used again: once the folder is back, the failed call has left nothing
    // behind that stops the next one.
    EXPECT_EQ(call(0, id, 1, &result), status(0x3) + end());
    EXPECT_TRUE(result);
}

TEST_F(PostingModes, AModeOutsideTheTableWritesNothing)
{
    const int id = add_probing({point});
    start_posting();
    // Old text is placed in the file first, and the context is called directly, because the
    // fixture's call would delete the file beforehand.
    std::ofstream(nci_file()) << "old";
    EXPECT_FALSE(context().dispatch(8, id, 1, id));
    // The old text has to be gone even though the mode is unknown, so a reader cannot take it for
    // the answer to this call.
    EXPECT_EQ(read_file(nci_file()), "");
}

}  // namespace output_generation_modes_test
