// torvane-host run DOC m_param --operation ID --save on scratch copies of the bundled examples
// whose operation stores a cycle with a value its reader refuses: an OK that changes another
// cycle stores the refused one as it was stored, so that the post still names it and leaves it
// out as before; an OK that changes the refused cycle itself is refused by name until the
// refused row is typed anew, and then stores and posts what was typed.
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

#include "document_edits.h"
#include "legacy_documents.h"
#include "new_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace stored_refusal_ok_test {

namespace fs = std::filesystem;
using script_steps::on_control;

using window_run::save_refused;

class StoredRefusalOk : public host_run::folder_test {
protected:
    // The example with `change` made to its operation's stored data (none: as it is), saved as
    // folder/stored.json.
    Json::Value stored(const char* example, int operation,
                       const std::function<void(Json::Value&)>& change) const
    {
        Json::Value document = document_edits::scratch_example(example, folder);
        document.removeMember("script");
        if (change)
            stored_operations::change(document, operation, change);
        document_edits::save(document, folder / "stored.json");
        return document;
    }
    Json::Value data_of(const fs::path& file, int operation) const
    {
        return stored_operations::parsed(stored_operations::texts(host_run::read_json(file)).at(operation));
    }
    host_run::host_output edit(const Json::Value& document, const Json::Value& steps, int operation) const
    {
        return window_run::run(folder, "edit.json", document, steps, "m_param", folder / "shared",
                               "--operation " + std::to_string(operation));
    }
    host_run::host_output post(const char* file) const
    {
        return host_run::post_document(folder / file, "", folder, folder / "shared");
    }
};

// Whether the document's operation `operation` is a tool setter's: its record names the
// tool setter's regenerate entry (UTF-16LE, as the host stores it).
bool tool_setter(const Json::Value& document, int operation)
{
    std::string entry;
    for (const char c : std::string("m_regen_tool_setter"))
        entry += {c, '\0'};
    for (const Json::Value& listed : document["operations"]) {
        if (!listed["record"].isString())
            continue;
        const std::string bytes = document_edits::record(listed);
        if (document_edits::field(bytes, 0) == operation)
            return bytes.find(entry) != std::string::npos;
    }
    return false;
}

struct stored_value_case {
    const char* example;
    int operation;
    const char* cut;  // the refused cycle's member
    std::function<void(Json::Value& cycle)> change;
    int row;                // a row of cut 1, typed on the Cycle page
    const char* key;        // its parameter
    double typed;
    const char* cycle;   // the refused cycle, as the post's box names it
    std::string reason;  // the reader's, as the box gives it
};

// Another cycle of the operation typed and OK: nothing refused, the refused cycle stored as it
// was, the typed value stored, and the post naming the refused cycle as it did before the OK.
TEST_F(StoredRefusalOk, AnOkStoresACycleWhoseStoredValueTheReaderRefusedAsItWasStored)
{
    const auto value = [](const char* key, const Json::Value& held) {
        return [key, held](Json::Value& cycle) { cycle["parameters"][key]["value"] = held; };
    };
    const char* angle = "TCH PROBE 420 MEASURE ANGLE";
    const std::string not_a_number = "the stored value \"abc\" of the parameter 'Q260' is not a number";
    Json::Value pair(Json::arrayValue);
    pair.append(1);
    pair.append(2);
    const std::vector<stored_value_case> cases = {
        {"heidenhain_result_annotations.json", 1, "2", value("Q260", "abc"), 11007, "Q260", 25, angle,
         not_a_number},
        {"heidenhain_result_annotations.json", 1, "2", value("Q260", true), 11007, "Q260", 25, angle,
         "the stored value true of the parameter 'Q260' is not a number"},
        {"heidenhain_result_annotations.json", 1, "2", value("Q260", pair), 11007, "Q260", 25, angle,
         "the stored value [1,2] of the parameter 'Q260' is not a number"},
        {"heidenhain_result_annotations.json", 1, "2", value("Q260", 1e9), 11007, "Q260", 25, angle,
         "the stored value 1000000000 of the parameter 'Q260' is outside its limit"},
        {"heidenhain_result_annotations.json", 1, "2",
         [](Json::Value& cycle) { cycle["parameters"]["Q260"] = 20.0; }, 11007, "Q260", 25, angle,
         "the stored entry of the parameter 'Q260' holds 20.0, not an object"},
        {"heidenhain_result_annotations.json", 1, "2",
         [](Json::Value& cycle) {
             cycle["parameters"]["Q260"]["value"] = "abc";
             cycle["parameters"]["Q261"]["value"] = 5.0;
         },
         11007, "Q260", 25, angle, not_a_number},
        {"heidenhain_result_annotations.json", 1, "2", [](Json::Value& cycle) { cycle["parameters"] = "abc"; },
         11007, "Q260", 25, angle, "the stored member \"parameters\" holds \"abc\", not an object"},
        {"renishaw_features.json", 2, "2", value("clearance_height", "abc"), 11006, "clearance_height", 15,
         "Rectangle Inside (O9812)", "the stored value \"abc\" of the parameter 'clearance_height' is not a number"},
        {"siemens_hole.json", 1, "2", value("clearance_height", "abc"), 11005, "clearance_height", 25,
         "Hole", "the stored value \"abc\" of the parameter 'clearance_height' is not a number"},
    };
    for (const stored_value_case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.cut + " " + c.reason);
        const Json::Value document =
            stored(c.example, c.operation, [&](Json::Value& data) { c.change(data[c.cut]); });
        const Json::Value before = data_of(folder / "stored.json", c.operation);
        const host_run::host_output posted_before = post("stored.json");
        EXPECT_EQ(posted_before.exit_code, 1);
        EXPECT_EQ(posted_before.err.rfind("Torvane Probing: The cycle '" + std::string(c.cycle) + "' of the operation '" +
                                              stored_operations::operation_name(document, c.operation) +
                                              "' writes no NC: " + c.reason + "\n",
                                          0),
                  0u)
            << posted_before.err;

        Json::Value steps(Json::arrayValue);
        script_steps::append_tree_click(steps, 0);
        script_steps::append_typed(steps, c.row, std::to_string(static_cast<int>(c.typed)));
        steps.append(on_control("click", 4));
        const host_run::host_output ran = edit(document, steps, c.operation);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const Json::Value after = data_of(folder / "OUT.json", c.operation);
        EXPECT_EQ(after[c.cut], before[c.cut]) << "the refused cycle is stored as it was";
        EXPECT_EQ(after["1"]["parameters"][c.key]["value"], c.typed);
        const host_run::host_output posted = post("OUT.json");
        EXPECT_EQ(posted.exit_code, 1);
        EXPECT_EQ(posted.err, posted_before.err);
    }
}

// The refused cycle itself changed in another row and OK: refused by the reader's reason and the
// row, nothing stored; its refused row typed as well: stored, and the post holds the typed value.
TEST_F(StoredRefusalOk, ARefusedCycleChangedIsNotStoredUntilItsRefusedRowIsTyped)
{
    const Json::Value document = stored("heidenhain_result_annotations.json", 1, [](Json::Value& data) {
        data["2"]["parameters"]["Q260"]["value"] = "abc";
    });
    Json::Value steps(Json::arrayValue);
    script_steps::append_tree_click(steps, 1);
    script_steps::append_typed(steps, 11006, "-4");  // Q261
    steps.append(on_control("click", 4));
    host_run::host_output ran = edit(document, steps, 1);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, save_refused +
                           "The cycle 'TCH PROBE 420 MEASURE ANGLE' (cut 2) cannot store its changes: the stored value "
                           "\"abc\" of the parameter 'Q260' is not a number; type \"Q260 ;CLEARANCE HEIGHT\" anew.\n");
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));

    script_steps::append_typed(steps, 11008, "25");  // Q260
    steps.append(on_control("click", 4));
    ran = edit(document, steps, 1);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const host_run::host_output posted = post("OUT.json");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_NE(posted.out.find(" Q261  =        -4. ;MEASURING HEIGHT ~\n"
                              " Q320  =        +2. ;SET-UP CLEARANCE ~\n"
                              " Q260  =       +25. ;CLEARANCE HEIGHT ~\n"),
              std::string::npos)
        << posted.out;

    // Its whole parameters stored as a text: no row takes them, and no change is stored.
    const Json::Value text = stored("heidenhain_result_annotations.json", 1,
                                    [](Json::Value& data) { data["2"]["parameters"] = "abc"; });
    ran = edit(text, steps, 1);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const std::string box = save_refused +
                            "The cycle 'TCH PROBE 420 MEASURE ANGLE' (cut 2) cannot store its changes: the stored "
                            "member \"parameters\" holds \"abc\", not an object.\n";
    EXPECT_EQ(ran.err, box + box);
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(text, folder));
}

// examples/siemens_hole.json's operation 1, its cut 2 stored with a clearance the reader
// refuses: a hole picked from that cycle is a copy of it, which holds what the cycle holds in
// place of the refused value, and its OK is refused by the copy's row, nothing stored; the
// copy's row typed: stored, cut 2 as it was, and the post names cut 2 alone.
TEST_F(StoredRefusalOk, ACopyOfARefusedCycleIsRefusedUntilItsRefusedRowIsTyped)
{
    Json::Value document = stored("siemens_hole.json", 1, [](Json::Value& data) {
        data["2"]["parameters"]["clearance_height"]["value"] = "abc";
    });
    new_operations::add_features(document);
    document_edits::save(document, folder / "stored.json");
    const Json::Value before = data_of(folder / "stored.json", 1);
    const host_run::host_output posted_before = post("stored.json");
    EXPECT_EQ(posted_before.exit_code, 1);
    Json::Value steps(Json::arrayValue);
    script_steps::append_feature_pick(steps, "Select arcs", {921}, 1);
    steps.append(on_control("click", 4));
    host_run::host_output ran = edit(document, steps, 1);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, save_refused +
                           "The cycle 'Hole' (cut 3) cannot store its changes: the stored value \"abc\" of the "
                           "parameter 'clearance_height' is not a number; type \"Clearance height\" anew.\n");
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));

    script_steps::append_typed(steps, 11005, "25");
    steps.append(on_control("click", 4));
    ran = edit(document, steps, 1);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const Json::Value after = data_of(folder / "OUT.json", 1);
    EXPECT_EQ(after["2"], before["2"]) << "the refused cycle is stored as it was";
    EXPECT_EQ(after["3"]["parameters"]["clearance_height"]["value"], 25.0);
    const host_run::host_output posted = post("OUT.json");
    EXPECT_EQ(posted.exit_code, 1);
    EXPECT_EQ(posted.err, posted_before.err);
}

// Every probing operation of every bundled example with a stored number of each of its cycles
// (the first each stores; of one stored by an earlier version, the first value of each old data
// file) made unreadable, its machine group's library given a copy of its probe whose plunge rate
// the post refuses: the operation opened, the copy chosen on the Tool page and OK, then a change
// on the MiscValues page (its post values box) and OK: each OK is refused by the probe's row, and
// the unreadable cycles name nothing. Then the first probe chosen again, the Tool page's "force
// tool change" box clicked (the operation is modified and stored again) and OK: nothing refused,
// and every refused cycle is stored as it was (an old one as converted, and the post refuses it
// as before). A tool setter's OK runs no probe check (the tool it sets is not the probe whose
// rates the post checks): it is opened, the box clicked and OK alone.
TEST_F(StoredRefusalOk, EveryExampleKeepsACycleWithAnUnreadableValueAsStored)
{
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(fs::path(torvane_test::source_dir()) / "examples"))
        if (entry.path().extension() == ".json")
            examples.push_back(entry.path());
    std::sort(examples.begin(), examples.end());
    const auto choose_tool = [](Json::Value& steps, int row) {
        steps.append(on_control("tab", 1272, "Tool"));
        Json::Value choose = on_control("click_cell", 1076);
        choose["row"] = row;
        choose["column"] = 0;
        steps.append(choose);
    };
    int swept = 0, cycles = 0, old_forms = 0;
    for (const fs::path& example : examples) {
        const std::string name = example.filename().string();
        const Json::Value base = host_run::read_json(example);
        if (!base.isMember("entities"))
            continue;
        for (const auto& [operation, text] : stored_operations::texts(base)) {
            SCOPED_TRACE(name + " operation " + std::to_string(operation));
            const Json::Value data = stored_operations::parsed(text);
            // Each cycle's first stored number; an operation stored by an earlier version, each
            // of its old data files' first value (the cycle of cut N converted from file N).
            std::vector<std::pair<std::string, std::string>> unreadable;
            Json::Value document;
            if (!data.isObject()) {
                legacy_documents::old_operation old = legacy_documents::read_old(example);
                ASSERT_EQ(old.id, operation);
                for (std::string& file : old.texts) {
                    Json::Value values = stored_operations::parsed(file);
                    ASSERT_TRUE(values["CycleParameters"][0]["Value"].isNumeric()) << file;
                    values["CycleParameters"][0]["Value"] = "abc";
                    file = values.toStyledString();
                    unreadable.emplace_back(std::to_string(unreadable.size() + 1), "");
                }
                stored(name.c_str(), operation, nullptr);
                legacy_documents::save_with(folder / "stored.json", operation, old.texts, folder / "stored.json");
                document = host_run::read_json(folder / "stored.json");
                ++old_forms;
            } else {
                for (const std::string& cut : data.getMemberNames()) {
                    const Json::Value& parameters = data[cut]["parameters"];
                    if (!parameters.isObject())
                        continue;
                    for (const std::string& key : parameters.getMemberNames())
                        if (parameters[key]["value"].isNumeric()) {
                            unreadable.emplace_back(cut, key);
                            break;
                        }
                }
                document = stored(name.c_str(), operation, [&](Json::Value& changed) {
                    for (const auto& [cut, key] : unreadable)
                        changed[cut]["parameters"][key]["value"] = "abc";
                });
            }
            ASSERT_FALSE(unreadable.empty());
            const Json::Value before = data.isObject() ? data_of(folder / "stored.json", operation) : Json::Value();
            // The copy of the library's probe, listed after its probes (the Tool page lists no other tool).
            Json::Value& assemblies = document["tools"]["assemblies"];
            const auto probe = std::find_if(assemblies.begin(), assemblies.end(), [](const Json::Value& a) {
                return a["mill_tool"]["type"] == 18;
            });
            ASSERT_NE(probe, assemblies.end());
            Json::Value copy = *probe;
            copy["id"] = "{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405170}";
            copy["mill_tool"]["id"] = "{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405171}";
            copy["mill_tool"]["number"] = 99;
            copy["mill_tool"]["name"] = "TS B";
            copy["mill_tool"]["plunge_rate"] = 0.0;
            copy["slot"] = 99;
            const int copy_row = static_cast<int>(std::count_if(
                assemblies.begin(), assemblies.end(), [](const Json::Value& a) { return a["mill_tool"]["type"] == 18; }));
            assemblies.append(copy);
            const bool setter = tool_setter(base, operation);
            Json::Value steps(Json::arrayValue);
            if (!setter) {
                choose_tool(steps, copy_row);
                steps.append(on_control("click", 4));
                steps.append(on_control("tab", 1272, "MiscValues"));
                steps.append(on_control("click", 1310));
                steps.append(on_control("click", 4));
            }
            choose_tool(steps, 0);
            steps.append(on_control("click", 1980));
            steps.append(on_control("click", 4));
            const host_run::host_output ran = edit(document, steps, operation);
            ASSERT_EQ(ran.exit_code, 0) << ran.err;
            const std::string box = save_refused +
                                    "The probe of the Tool page, Tool # 99 \"TS B\", has the plunge rate 0, "
                                    "outside 0.0001 to 99999.9999: the post leaves the operation out.\n";
            EXPECT_EQ(ran.err, setter ? "" : box + box);
            const Json::Value after = data_of(folder / "OUT.json", operation);
            for (const auto& [cut, key] : unreadable) {
                if (data.isObject()) {
                    EXPECT_EQ(after[cut], before[cut]) << "cut " << cut << " " << key;
                } else {
                    // Stored as converted: its first old value where the converter put it.
                    std::string first;
                    for (const std::string& at : after[cut]["converted_from"]["positions"].getMemberNames())
                        if (after[cut]["converted_from"]["positions"][at] == 1)
                            first = at;
                    EXPECT_EQ(after[cut]["parameters"][first]["value"], "abc") << "cut " << cut << "\n" << after;
                }
                ++cycles;
            }
            if (!data.isObject()) {
                const host_run::host_output posted_before = post("stored.json");
                const host_run::host_output posted = post("OUT.json");
                EXPECT_EQ(posted.err, posted_before.err);
                EXPECT_NE(posted.err.find("writes no NC: the stored value \"abc\""), std::string::npos) << posted.err;
            }
            ++swept;
        }
    }
    EXPECT_GT(swept, 40) << "the examples' probing operations";
    EXPECT_GE(old_forms, 1) << "an operation stored by an earlier version among them";
    EXPECT_GT(cycles, swept) << "their cycles";
}

// examples/renishaw_features.json's operation 2 with the clearance of its cut 2 stored as "abc",
// every cycle marked in the bulk edit: a bulk edit of another row changes the refused cycle, and
// the OK is refused with the reader's reason and the row to type anew, nothing stored; one of
// the clearance itself gives the refused cycle its value anew, and the OK stores and posts
// every cycle with it.
TEST_F(StoredRefusalOk, ABulkEditOfARefusedCycleIsRefusedUntilItGivesTheRefusedRow)
{
    const Json::Value document = stored("renishaw_features.json", 2, [](Json::Value& data) {
        data["2"]["parameters"]["clearance_height"]["value"] = "abc";
    });
    for (const auto& [row, typed] : {std::pair{5, "7"}, std::pair{6, "20"}}) {
        SCOPED_TRACE(row);
        Json::Value steps(Json::arrayValue);
        steps.append(on_control("tab", 1272, "Cycle"));
        steps.append(on_control("right_click", 1971));
        steps.append(script_steps::menu_choice("Bundle Edit"));
        for (int cycle = 0; cycle < 6; ++cycle) {
            Json::Value mark = on_control("click_cell", 1515);
            mark["row"] = cycle;
            mark["column"] = 1;
            steps.append(mark);
        }
        steps.append(on_control("click", 12000 + row));
        script_steps::append_typed(steps, 11000 + row, typed);
        steps.append(on_control("click", 4));  // the bulk edit's OK
        steps.append(on_control("click", 4));  // the panel's
        const host_run::host_output ran = edit(document, steps, 2);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        if (row == 5) {
            EXPECT_EQ(ran.err, save_refused +
                                   "The cycle 'Rectangle Inside (O9812)' (cut 2) cannot store its changes: the stored "
                                   "value \"abc\" of the parameter 'clearance_height' is not a number; type "
                                   "\"Clearance height\" anew.\n");
            EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                      window_run::stored_sections(document, folder));
            continue;
        }
        EXPECT_EQ(ran.err, "");
        const Json::Value saved = data_of(folder / "OUT.json", 2);
        for (const std::string cut : {"1", "2", "3", "4", "5", "6"}) {
            EXPECT_EQ(saved[cut]["parameters"]["clearance_height"]["value"], 20.0) << cut;
        }
        const host_run::host_output posted = post("OUT.json");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
    }
}

// examples/renishaw_features.json's Width Outside (cut 1) stored with the true position tolerance
// "abc", a row switched off in its closed Additional Inputs: the clearance typed, the OK is
// refused by the row as the panel offers it, nothing stored; the group opened, the row switched
// on and typed, it stores and posts.
TEST_F(StoredRefusalOk, ARefusedRowInTheClosedAdditionalInputsIsNamedAsThePanelOffersIt)
{
    const Json::Value document = stored("renishaw_features.json", 2, [](Json::Value& data) {
        data["1"]["parameters"]["center_tolerance"]["value"] = "abc";
    });
    Json::Value steps(Json::arrayValue);
    script_steps::append_tree_click(steps, 0);
    script_steps::append_typed(steps, 11006, "20");
    Json::Value ok = steps;
    ok.append(on_control("click", 4));
    host_run::host_output ran = edit(document, ok, 2);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, save_refused +
                           "The cycle 'Width Outside (O9812)' (cut 1) cannot store its changes: the stored value "
                           "\"abc\" of the parameter 'center_tolerance' is not a number; open \"Additional Inputs\", "
                           "then switch \"M; True position tolerance\" on and type it anew.\n");
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));

    steps.append(on_control("click", 1656));
    Json::Value scroll = on_control("scroll", 1273);
    scroll["thumb"] = 30;  // the row's bottom into view
    steps.append(scroll);
    steps.append(on_control("click", 12016));
    script_steps::append_typed(steps, 11016, "0.3");
    steps.append(on_control("click", 4));
    ran = edit(document, steps, 2);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(data_of(folder / "OUT.json", 2)["1"]["parameters"]["center_tolerance"]["value"], 0.3);
    const host_run::host_output posted = post("OUT.json");
    EXPECT_EQ(posted.exit_code, 0) << posted.err;
    EXPECT_EQ(posted.err, "");
    EXPECT_NE(posted.out.find("\nN3 G65 P9812 X20. Z-8. M0.3 R7. S1.\n"), std::string::npos) << posted.out;
}

}  // namespace stored_refusal_ok_test
