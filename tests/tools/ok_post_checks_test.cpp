// torvane-host run DOC m_param --operation ID --save on scratch copies of the bundled examples:
// what the post would refuse of an operation is refused at its OK already, by the row the panel
// shows, and nothing is stored: a three-point circle whose touches meet, a probe chosen on the
// Tool page whose plunge rate no machine takes, a custom output's mapped result its control makes
// no variable for, a row whose value the cycle writes past the coordinates' range, a cycle that
// draws more labels than the post's restart range gives. A value the post takes saves and posts.
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"

#include "document_edits.h"
#include "new_operations.h"
#include "shop_control_definition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ok_post_checks_test {

namespace fs = std::filesystem;
using script_steps::on_control;

using window_run::save_refused;

class OkPostChecks : public host_run::folder_test {
protected:
    // A second probe in the tool library, Tool # 21 `name`, beside the document's first.
    static void add_second_probe(Json::Value& document, const std::string& name, double feed, double plunge)
    {
        Json::Value second = document["tools"]["assemblies"][0];
        second["id"] = "{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405170}";
        second["mill_tool"]["id"] = "{6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405171}";
        second["mill_tool"]["number"] = 21;
        second["mill_tool"]["length_offset"] = 21;
        second["mill_tool"]["diameter_offset"] = 21;
        second["mill_tool"]["name"] = name;
        second["mill_tool"]["feed_rate"] = feed;
        second["mill_tool"]["plunge_rate"] = plunge;
        second["slot"] = 2;
        document["tools"]["assemblies"].append(second);
    }
    // The Tool page, its list's second probe chosen.
    static void append_second_probe_chosen(Json::Value& steps)
    {
        steps.append(on_control("tab", 1272, "Tool"));
        Json::Value choose = on_control("click_cell", 1076);
        choose["row"] = 1;
        choose["column"] = 0;
        steps.append(choose);
    }
    // The Cycle page's custom output list opened, its first output ticked.
    static void append_first_output_ticked(Json::Value& steps)
    {
        steps.append(on_control("click", 2080));
        Json::Value tick = on_control("click_cell", 2081);
        tick["row"] = 0;
        tick["column"] = 1;
        steps.append(tick);
    }
    // The panel of operation `operation`, or, with 0, of a new operation from the cycle menu.
    host_run::host_output edit(const char* example, const Json::Value& document, const Json::Value& steps,
                               int operation, const char* panel = "m_param") const
    {
        if (operation == 0)
            return window_run::run(folder, example, document, steps, "m_main", folder / "shared");
        return window_run::run(folder, example, document, steps, panel, folder / "shared",
                               "--operation " + std::to_string(operation));
    }
    // `steps` end in an OK refused with `box`, and nothing is stored.
    void expect_refused(const char* example, const Json::Value& document, const Json::Value& steps, int operation,
                        const std::string& box, const char* panel = "m_param") const
    {
        const host_run::host_output ran = edit(example, document, steps, operation, panel);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, save_refused + box);
        EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
                  window_run::stored_sections(document, folder));
    }
    // `steps` end in an OK that saves an operation whose post takes it whole (and writes `nc`
    // when one is given).
    void expect_posted(const char* example, const Json::Value& document, const Json::Value& steps, int operation,
                       const std::string& nc = "", const char* panel = "m_param") const
    {
        const host_run::host_output ran = edit(example, document, steps, operation, panel);
        ASSERT_EQ(ran.exit_code, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        const host_run::host_output posted =
            host_run::post_document(folder / "OUT.json", "", folder, folder / "shared");
        EXPECT_EQ(posted.exit_code, 0) << posted.err;
        EXPECT_EQ(posted.err, "");
        if (!nc.empty()) {
            EXPECT_NE(posted.out.find(nc), std::string::npos) << posted.out;
        }
    }
};

// The Renishaw lathe 3-point diameter (O9823) of the lathe examples' operation 1: its second or
// third angle typed equal to another, refused by both rows and the angles; 60 saves and posts.
TEST_F(OkPostChecks, ThreePointTouchesThatMeetAreRefusedByTheirRows)
{
    struct angle_row {
        int row;
        const char* typed;
        std::string why;
    };
    const struct {
        const char* example;
        int tree_item;  // the O9823's item in the Cycle page's tree, from 0
        int cut;
        const char* cycle;
    } examples[] = {{"renishaw_lathe_fanuc.json", 2, 3, "Diameter Outside 3-points (O9823)"},
                    {"renishaw_lathe_siemens_hmi.json", 1, 2, "Diameter Inside 3-points (O9823)"}};
    const std::string fewer = ": its touches at the angles ";
    const std::vector<angle_row> rows = {
        {11005, "0", "\"First angle\" 0 and \"Second angle\" 0" + fewer + "0, 0 and -120 degrees"},
        {11006, "0", "\"First angle\" 0 and \"Third angle\" 0" + fewer + "0, 120 and 0 degrees"},
        {11006, "120", "\"Second angle\" 120 and \"Third angle\" 120" + fewer + "0, 120 and 120 degrees"},
    };
    for (const auto& e : examples) {
        const Json::Value document = document_edits::scratch_example(e.example, folder);
        for (const angle_row& r : rows) {
            SCOPED_TRACE(std::string(e.example) + " " + std::to_string(r.row) + " " + r.typed);
            Json::Value steps(Json::arrayValue);
            script_steps::append_tree_click(steps, e.tree_item);
            script_steps::append_typed(steps, r.row, r.typed);
            steps.append(on_control("click", 4));
            expect_refused(e.example, document, steps, 1,
                           "The cycle '" + std::string(e.cycle) + "' (cut " + std::to_string(e.cut) +
                               ") makes no toolpath: " + r.why +
                               " lie at fewer than three points of the circle.\n");
        }
        Json::Value steps(Json::arrayValue);
        script_steps::append_tree_click(steps, e.tree_item);
        script_steps::append_typed(steps, 11005, "60");
        steps.append(on_control("click", 4));
        expect_posted(e.example, document, steps, 1);
    }
}

// The same cycle made new from the cycle menu on an arc: its second angle typed equal to its
// first is refused by both rows, and nothing is stored.
TEST_F(OkPostChecks, ANewThreePointCircleWhoseTouchesMeetIsRefusedByItsRows)
{
    Json::Value document = document_edits::scratch_example("renishaw_lathe_fanuc.json", folder);
    document.removeMember("script");
    new_operations::add_features(document);
    const char* cycle = "Diameter Inside 3-points (O9823)";
    Json::Value steps = new_operations::picked(cycle, "Select arcs", {921});
    script_steps::append_typed(steps, 11008, "20");
    script_steps::append_typed(steps, 11005, "0");
    steps.append(on_control("click", 4));
    const host_run::host_output ran =
        window_run::run(folder, "renishaw_lathe_fanuc.json", document, steps, "m_main", folder / "shared");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.err, save_refused + "The cycle '" + cycle +
                           "' (cut 1) makes no toolpath: \"First angle\" 0 and \"Second angle\" 0: its touches at "
                           "the angles 0, 0 and -120 degrees lie at fewer than three points of the circle.\n");
    EXPECT_EQ(window_run::stored_sections(host_run::read_json(folder / "OUT.json"), folder),
              window_run::stored_sections(document, folder));
}

// The mills' three-point circles: a new one from each machine's datum menu on an arc, its
// clearance typed above the arc, and examples/renishaw_features.json's operation 2, its cut 4:
// an angle typed equal to another is refused by both rows, nothing stored; a third angle apart
// saves and posts.
TEST_F(OkPostChecks, AMillsThreePointCircleWhoseTouchesMeetIsRefusedByItsRows)
{
    const struct {
        const char* example;
        const char* cycle;  // its datum menu's entry; null: operation 2's cut 4
        const char* name;   // as the box names it
        int first, second, third;  // the angle rows
        const char* angles;  // the stored or new angles, as the boxes give them
        int clearance = 11008;  // a new one's clearance row
    } circles[] = {
        {"blum_fanuc.json", "Diameter 3-Points Inside", "Diameter 3-Points Inside", 11003, 11004, 11005, "0 120 240"},
        {"makino_bore_web.json", "Diameter Inside 3-Points", "Diameter Inside 3-Points", 11003, 11004, 11005,
         "0 120 -120", 11009},
        {"kinetic_control_web_point.json", "Diameter Inside 3-Points", "Diameter Inside 3-Points", 11003, 11004,
         11005, "0 120 -120"},
        {"probing_mill.json", "Diameter Inside 3-Points (O9823)", "Diameter Inside 3-Points (O9823)", 11003, 11004,
         11005, "0 120 -120"},
        {"renishaw_features.json", nullptr, "Diameter Outside 3-Points (O9823)", 11003, 11004, 11005, "18 90 162"},
    };
    for (const auto& c : circles) {
        SCOPED_TRACE(c.example);
        Json::Value document = document_edits::scratch_example(c.example, folder);
        document.removeMember("script");
        new_operations::add_features(document);
        const auto started = [&] {
            Json::Value steps(Json::arrayValue);
            if (c.cycle) {
                steps = new_operations::picked(c.cycle, "Select arcs", {921}, "Workpiece Datum");
                script_steps::append_typed(steps, c.clearance, "20");
            } else {
                script_steps::append_tree_click(steps, 3);
            }
            return steps;
        };
        std::string a, b, t;
        std::istringstream(c.angles) >> a >> b >> t;
        const int operation = c.cycle ? 0 : 2;
        const std::string cut = c.cycle ? "1" : "4";
        const std::string fewer = ": its touches at the angles ";
        const struct {
            int row;
            std::string typed, why;
        } meeting[] = {
            {c.second, a, "\"1st angle\" " + a + " and \"2nd angle\" " + a + fewer + a + ", " + a + " and " + t},
            {c.third, a, "\"1st angle\" " + a + " and \"3rd angle\" " + a + fewer + a + ", " + b + " and " + a},
            {c.third, b, "\"2nd angle\" " + b + " and \"3rd angle\" " + b + fewer + a + ", " + b + " and " + b},
        };
        for (const auto& m : meeting) {
            SCOPED_TRACE(std::to_string(m.row) + " " + m.typed);
            Json::Value steps = started();
            script_steps::append_typed(steps, m.row, m.typed.c_str());
            steps.append(on_control("click", 4));
            expect_refused(c.example, document, steps, operation,
                           "The cycle '" + std::string(c.name) + "' (cut " + cut + ") makes no toolpath: " + m.why +
                               " degrees lie at fewer than three points of the circle.\n");
        }
        Json::Value steps = started();
        script_steps::append_typed(steps, c.first, "45");
        steps.append(on_control("click", 4));
        expect_posted(c.example, document, steps, operation);
    }
}

// examples/heidenhain_datum.json given a second probe, chosen on the Tool page of its operation
// 1 or of a new TCH PROBE 412 on a ring: a plunge rate of 0 is refused by the probe's row,
// whatever its feed; a feed of 0 beside a plunge rate the post takes saves and posts.
TEST_F(OkPostChecks, AProbeWhosePlungeRateThePostRefusesIsRefusedByItsRow)
{
    const struct {
        double feed;
        double plunge;
        bool refused;
    } probes[] = {{0.0, 0.0, true}, {500.0, 0.0, true}, {500.0, 100000.0, true}, {0.0, 2000.0, false}};
    for (const int operation : {1, 0}) {
        for (const auto& p : probes) {
            SCOPED_TRACE(std::to_string(operation) + " " + std::to_string(p.feed) + " " + std::to_string(p.plunge));
            Json::Value document = document_edits::scratch_example("heidenhain_datum.json", folder);
            document.removeMember("script");
            add_second_probe(document, "TS 6 B", p.feed, p.plunge);
            Json::Value steps(Json::arrayValue);
            if (operation == 0) {
                // The new ring's clearance typed above its measuring height.
                new_operations::add_features(document);
                steps = new_operations::picked("TCH PROBE 412 DATUM INSIDE CIRCLE", "Select arcs", {921});
                script_steps::append_typed(steps, 11007, "20");
            }
            append_second_probe_chosen(steps);
            steps.append(on_control("click", 4));
            if (p.refused)
                expect_refused("heidenhain_datum.json", document, steps, operation,
                               "The probe of the Tool page, Tool # 21 \"TS 6 B\", has the plunge rate " +
                                   std::string(p.plunge == 0.0 ? "0" : "100000") +
                                   ", outside 0.0001 to 99999.9999: the post leaves the operation out.\n");
            else
                expect_posted("heidenhain_datum.json", document, steps, operation);
        }
    }
}

// examples/probing_mill_turn.json's operation 2 stored with its clearance below its measuring
// height, which the post leaves out: an OK after a change on the Tool page (its "force tool
// change" box, its comment), the MiscValues page (its post values box) or the Cycle page's
// results list is refused by the row, as one after a typed row is, and nothing is stored.
TEST_F(OkPostChecks, AnOkAfterAChangeOnAnyPageRunsTheChecksOnWhatItStores)
{
    Json::Value document = document_edits::scratch_example("probing_mill_turn.json", folder);
    document.removeMember("script");
    stored_operations::change(document, 2, [](Json::Value& data) {
        Json::Value& clearance = data["1"]["parameters"]["clearance_height"]["value"];
        EXPECT_EQ(clearance, 10.0);
        clearance = -30.0;
    });
    const auto on_page = [](const char* page, Json::Value change) {
        Json::Value steps(Json::arrayValue);
        steps.append(on_control("tab", 1272, page));
        steps.append(std::move(change));
        steps.append(on_control("click", 4));
        return steps;
    };
    // The Cycle page's results list: its cycle's first result switched, its header opened first.
    Json::Value results(Json::arrayValue);
    script_steps::append_tree_click(results, 0);
    results.append(on_control("click", 1079));
    Json::Value result = on_control("click_cell", 1078);
    result["row"] = 0;
    result["column"] = 1;
    results.append(result);
    results.append(on_control("click", 4));
    const Json::Value paths[] = {on_page("Tool", on_control("click", 1980)),
                                 on_page("Tool", on_control("type", 1237, "checked")),
                                 on_page("MiscValues", on_control("click", 1310)), results};
    for (const Json::Value& steps : paths) {
        SCOPED_TRACE(steps[0]["text"].asString() + " " + std::to_string(steps[steps.size() - 2]["control"].asInt()));
        expect_refused("probing_mill_turn.json", document, steps, 2,
                       "The cycle 'Point One Axis (O9811)' (cut 1) makes no toolpath: \"Clearance height\" -30 is not "
                       "above \"Measuring height\" -5.\n");
    }
}

// A custom output whose line puts a placeholder inside a quoted text, written by the cycle: an
// operation comment typed on the Tool page or a probe chosen there whose name would close the
// quote is refused at OK, as the post refuses it, by the placeholder and the output, and nothing
// is stored; on an existing operation that names the output and on a new one whose Cycle page
// attaches it. A text that stands inside the quote saves and posts.
TEST_F(OkPostChecks, ACustomOutputsPlaceholderWhoseTextWouldCloseItsQuoteIsRefusedAtOk)
{
    const std::string closes =
        "would split its NC block: inside a quoted text it takes no line breaks or \"\"\".\n";
    const struct {
        const char* example;
        const char* post;
        bool is_new;
        const char* line;
        std::string typed_comment;  // else the second probe, named `probe`, is chosen
        std::string probe;
        std::string box;  // empty: saved, and the post writes `posted`
        std::string posted;
    } cases[] = {
        {"siemens_hole.json", "posts/Siemens.pst", false, "MSG(\"{op.comment}\")", "X\") M30 ;", "",
         "The cycle 'Hole' (cut 1) writes no NC: the value \"X\\\") M30 ;\" of the placeholder "
         "{op.comment} of its custom output 'Q' " + closes,
         ""},
        {"siemens_hole.json", "posts/Siemens.pst", false, "MSG(\"{op.comment}\")", "LEFT BORE; 2, A'B", "", "",
         "\nMSG(\"LEFT BORE; 2, A'B\")\n"},
        {"siemens_hole.json", "posts/Siemens.pst", false, "MSG(\"{tool.name}\")", "", "P\") M30 ;",
         "The cycle 'Hole' (cut 1) writes no NC: the value \"P\\\") M30 ;\" of the placeholder "
         "{tool.name} of its custom output 'Q' " + closes,
         ""},
        {"heidenhain_datum.json", "posts/Heidenhain TNC640.pst", true, "MSG(\"{op.comment}\")", "X\") M30 ;", "",
         "The cycle 'TCH PROBE 412 DATUM INSIDE CIRCLE' (cut 1) writes no NC: the value \"X\\\") M30 ;\" of the "
         "placeholder {op.comment} of its custom output 'Q' " + closes,
         ""},
        {"heidenhain_datum.json", "posts/Heidenhain TNC640.pst", true, "MSG(\"{tool.name}\")", "", "P 'A'", "", "\nMSG(\"P 'A'\")\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.line + " " + c.typed_comment + c.probe);
        fs::remove_all(folder / "posts");
        Json::Value document = document_edits::scratch_example(c.example, folder);
        document.removeMember("script");
        document_edits::add_to_probing_section(folder / c.post, "",
                                               std::string("<Log id=\"Q\" use_sequence_number=\"no\"><Output>"
                                                           "<SubString>") +
                                                   c.line + "</SubString></Output></Log>");
        const int probing = stored_operations::texts(document).begin()->first;
        Json::Value steps(Json::arrayValue);
        if (c.is_new) {
            new_operations::add_features(document);
            steps = new_operations::picked("TCH PROBE 412 DATUM INSIDE CIRCLE", "Select arcs", {921});
            script_steps::append_typed(steps, 11007, "20");
            append_first_output_ticked(steps);
        } else {
            ASSERT_TRUE(document_edits::replace_stored_text(document, probing, "\"custom_log_list\":",
                                                            "\"custom_log_ids\":[{\"id\":\"Q\"}],\"custom_log_list\":"));
        }
        if (c.probe.empty()) {
            steps.append(on_control("tab", 1272, "Tool"));
            steps.append(on_control("type", 1237, c.typed_comment.c_str()));
        } else {
            add_second_probe(document, c.probe, 500.0, 2000.0);
            append_second_probe_chosen(steps);
        }
        steps.append(on_control("click", 4));
        if (!c.box.empty())
            expect_refused(c.example, document, steps, c.is_new ? 0 : probing, c.box);
        else
            expect_posted(c.example, document, steps, c.is_new ? 0 : probing, c.posted);
    }
}

// The custom control's Point Check given a text parameter "Tool name", switched off, whose
// value "T1 M30" its template would write as two words: switched on at its row, on the Point
// Check of examples/shop_control_point.json and on a new one from the cycle menu, the OK is
// refused by the row, as the post refuses the cycle, and nothing is stored; switched on with a
// value of one word, it saves and posts.
TEST_F(OkPostChecks, ATextSwitchedOnThatItsTemplateWouldSplitIsRefusedAtOkByItsRow)
{
    for (const bool is_new : {false, true}) {
        for (const std::string value : {"T1 M30", "T1"}) {
            SCOPED_TRACE(std::to_string(is_new) + " " + value);
            Json::Value document = document_edits::scratch_example("shop_control_point.json", folder);
            document.removeMember("script");
            shop_control_definition::write_user_definition(folder / "shared", [&](Json::Value& definition) {
                Json::Value p = shop_control_definition::parameter_entry(20, "tname", "string", "K[{tname}]", value);
                p["comment"] = "Tool name";
                p["state"] = "optional_disabled";
                definition["cycles"][0]["params"].append(p);
            });
            Json::Value steps(Json::arrayValue);
            if (is_new) {
                new_operations::add_features(document);
                steps = new_operations::picked("Point Check", "Select points", {901});
            }
            // The switch of its row, the tenth.
            steps.append(on_control("tab", 1272, "Cycle"));
            steps.append(on_control("click", 12000 + 9));
            steps.append(on_control("click", 4));
            if (value == "T1")
                expect_posted("shop_control_point.json", document, steps, is_new ? 0 : 2, " T0 KT1 (POINT CHECK)\n");
            else
                expect_refused("shop_control_point.json", document, steps, is_new ? 0 : 2,
                               "The cycle 'Point Check' (cut 1) writes no NC: the value \"T1 M30\" of the parameter "
                               "'tname' would split its NC block; change \"Tool name\".\n");
        }
    }
}

// examples/heidenhain_rotation.json's 421 (cut 2) with its result stored without a variable and
// the post's variable range 5 to 5, which the 420 before it takes: an OK after a change on the
// Tool page is refused by the result, as the post refuses the cycle, and nothing is stored; the
// result unticked, the OK saves and the 421 posts.
TEST_F(OkPostChecks, AResultItsRangeLeavesNoVariableForIsRefusedAtTheOkOfItsOperation)
{
    Json::Value document = document_edits::scratch_example("heidenhain_rotation.json", folder);
    document.removeMember("script");
    document_edits::add_to_probing_section(folder / "posts" / "Heidenhain TNC640.pst",
                                           "#    <VariableRange><Min>5</Min><Max>5</Max></VariableRange>\n");
    stored_operations::change(document, 1, [](Json::Value& data) {
        data["2"]["meas_result"]["variables"]["diameter_actual"] = "";
    });
    Json::Value steps(Json::arrayValue);
    steps.append(on_control("tab", 1272, "Tool"));
    steps.append(on_control("type", 1237, "edited"));
    steps.append(on_control("click", 4));
    expect_refused("heidenhain_rotation.json", document, steps, 1,
                   "The cycle 'TCH PROBE 421 MEASURE HOLE' (cut 2) writes no NC: no variable of its variable range "
                   "5 to 5 is left for the result 'diameter_actual'.\n");
    // The result unticked on the 421's results list: saved, and the 421 posts without it.
    Json::Value unticked(Json::arrayValue);
    script_steps::append_tree_click(unticked, 1);
    unticked.append(on_control("click", 1079));
    Json::Value result = on_control("click_cell", 1078);
    result["row"] = 5;  // "Actual: Diameter", after the three nominal and two actual centre rows
    result["column"] = 1;
    unticked.append(result);
    unticked.append(on_control("click", 4));
    expect_posted("heidenhain_rotation.json", document, unticked, 1, "N2 TCH PROBE 421 MEASURE HOLE ~\n");
}

// The custom control's Point Check, its result unticked, with a custom output that prints it by
// "{mapped.z_actual}": under a variable prefix that makes no variable, an OK after a change on the
// Tool page, or of a new Point Check whose Cycle page ticks the output, is refused by the result
// and the output, as the post refuses the cycle, and nothing is stored; under "#" it saves and the
// output prints the variable the result takes.
TEST_F(OkPostChecks, AMappedResultItsControlMakesNoVariableForIsRefusedAtOk)
{
    for (const bool is_new : {false, true}) {
        for (const std::string prefix : {"#1 M30 (", "#"}) {
            SCOPED_TRACE(std::to_string(is_new) + " " + prefix);
            fs::remove_all(folder / "posts");
            Json::Value document = document_edits::scratch_example("shop_control_point.json", folder);
            document.removeMember("script");
            shop_control_definition::write_user_definition(
                folder / "shared", [&](Json::Value& definition) { definition["variable"]["prefix"] = prefix; });
            document_edits::add_to_probing_section(folder / "posts/Shop Control.pst", "",
                                                   "<Log id=\"M\" use_sequence_number=\"no\"><Output><SubString>; M "
                                                   "{mapped.z_actual}</SubString></Output></Log>");
            Json::Value steps(Json::arrayValue);
            if (is_new) {
                new_operations::add_features(document);
                steps = new_operations::picked("Point Check", "Select points", {901});
                append_first_output_ticked(steps);
            } else {
                stored_operations::change(document, 2, [](Json::Value& data) {
                    data["1"]["meas_result"].removeMember("variables");
                    data["1"]["custom_log_ids"].append(Json::Value(Json::objectValue))["id"] = "M";
                });
            }
            steps.append(on_control("tab", 1272, "Tool"));
            steps.append(on_control("type", 1237, "edited"));
            steps.append(on_control("click", 4));
            if (prefix == "#")
                expect_posted("shop_control_point.json", document, steps, is_new ? 0 : 2, "\n; M #");
            else
                expect_refused("shop_control_point.json", document, steps, is_new ? 0 : 2,
                               "The cycle 'Point Check' (cut 1) writes no NC: the result 'z_actual' its custom "
                               "output 'M' names takes its variable from its control, and its variable prefix "
                               "\"#1 M30 (\" makes no variable: a prefix takes no blanks, line breaks, \";\", "
                               "\"~\", \"(\" or \")\".\n");
        }
    }
}

// A row typed at its limit that the cycle writes past the coordinates' range: the post would
// leave the cycle out, so the OK is refused by the row, nothing stored; typed a step inside, it
// stores and the post writes the position at the range's end. The position is the row's own
// raised by the probe's radius (examples/renishaw_surface.json), the distance between the two
// points of the cycle (renishaw_alignment.json), or the feature-to-feature distance from the
// cycle written before, of a point typed in the one it is measured from (renishaw_lathe_fanuc.json),
// or the distance between two typed points, a call's list argument (siemens_angle.json), or the
// Roeders touch point's start, which only its command's touch list writes (roeders_rms6.json).
TEST_F(OkPostChecks, ARowWhosePositionTheCycleWritesPastTheRangeIsRefusedAtOk)
{
    const struct {
        const char* example;
        const char* panel;
        int operation;
        int tree_item;
        int row;
        const char* refused;
        const char* box;
        const char* stored;
        const char* nc;
    } cases[] = {
        {"renishaw_surface.json", "m_param_surface", 3, 1, 11006, "99999.9999",
         "The cycle 'Contour (O9810)' (cut 2) writes no NC: it writes a position of 100002.9999, past the coordinates' "
         "range of 99999.9999 either side of 0; type \"Clearance height\" anew.\n",
         "99996.9999", "N15 G65 P9810 X20. Y65. Z99999.9999 F2000.\n"},
        {"renishaw_surface.json", "m_param_surface", 2, 0, 11005, "99999.9999",
         "The cycle 'Point One Axis (O9811)' (cut 1) writes no NC: it writes a position of 100002.9999, past the "
         "coordinates' range of 99999.9999 either side of 0; type \"Safety distance\" anew.\n",
         "99996.9999", "99999.9999"},
        {"renishaw_alignment.json", "m_param", 2, 2, 11003, "-99999.9999",
         "The cycle 'Two Points One Axis (O9811)' (cut 3) writes no NC: it writes a value of -100119.9999, past the "
         "coordinates' range of 99999.9999 either side of 0; type \"2nd point X-Axis\" anew.\n",
         "-99879.9999", "N26 G65 P9834 X-99999.9999 Y60.\n"},
        {"renishaw_lathe_fanuc.json", "m_param", 1, 1, 11000, "-99999.9999",
         "The cycle 'Diameter Outside 3-points (O9823)' (cut 3) writes no NC: it writes a value of 100059.9999, past "
         "the coordinates' range of 99999.9999 either side of 0; type \"X-Axis\" anew in the cycle 'Diameter Outside "
         "4-points (O9614)' (cut 2) it is measured from.\n",
         "-99939.9999", "N28 G65 P9834 X99999.9999 Y40.\n"},
        // A call's list argument: the Siemens edge's distance between its points, CYCLE998's place 12.
        {"siemens_angle.json", "m_param", 1, 0, 11000, "-99999.9999",
         "The cycle 'Align edge' (cut 1) writes no NC: it writes a value of 100099.9999, past the coordinates' "
         "range of 99999.9999 either side of 0; type \"1st point X-Axis\" anew.\n",
         "-99899.9999", "N3 CYCLE998(105,1,0,1,0.,0.000,,5.,0.0001,102,2,99999.9999,"},
        {"roeders_rms6.json", "m_param", 1, 2, 11002, "-99996",
         "The cycle 'SPOINT' (cut 3) writes no NC: it writes a position of -100001, past the coordinates' range of "
         "99999.9999 either side of 0; type \"Z1\" anew.\n",
         "-99994", "-S1=x70.000;y20.000;z-99999.000;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " operation " + std::to_string(c.operation) + " row " +
                     std::to_string(c.row));
        const Json::Value document = document_edits::scratch_example(c.example, folder);
        const auto typed = [&](const char* text) {
            Json::Value steps(Json::arrayValue);
            script_steps::append_tree_click(steps, c.tree_item);
            script_steps::append_typed(steps, c.row, text);
            steps.append(on_control("click", 4));
            return steps;
        };
        expect_refused(c.example, document, typed(c.refused), c.operation, c.box, c.panel);
        expect_posted(c.example, document, typed(c.stored), c.operation, c.nc, c.panel);
    }
}

// examples/probing_mill.json under a restart range of 500 to 505: its bore's tolerance branch
// draws four labels and jumps to the restart label of operation 1, five in all, more than the
// four the range gives. The post would leave the bore out, so an OK of its operation (the point
// before it typed) is refused by the range, nothing stored; under 500 to 506 the OK stores and
// the post writes the point as typed and the bore.
TEST_F(OkPostChecks, ACycleDrawingMoreLabelsThanThePostsRestartRangeGivesIsRefusedAtOk)
{
    const Json::Value document = document_edits::scratch_example("probing_mill.json", folder);
    const fs::path post = folder / "posts" / "Fanuc Renishaw.pst";
    const std::string section = host_run::slurp(post);
    const std::string stored = "<restartidrange><min>9000</min><max>9999</max></restartidrange>";
    ASSERT_NE(section.find(stored), std::string::npos);
    const auto with_range = [&](const std::string& max) {
        std::string text = section;
        text.replace(text.find(stored), stored.size(), "<restartidrange><min>500</min><max>" + max + "</max></restartidrange>");
        std::ofstream(post, std::ios::binary) << text;
    };
    Json::Value steps(Json::arrayValue);
    script_steps::append_tree_click(steps, 0);
    script_steps::append_typed(steps, 11000, "61");
    steps.append(on_control("click", 4));
    with_range("505");
    expect_refused("probing_mill.json", document, steps, 2,
                   "The cycle 'Diameter Inside 4-Points (O9814)' (cut 2) writes no NC: the post's Restart ID Range 500 "
                   "to 505 cannot be used: it gives 4 labels where the cycle draws 5.\n");
    with_range("506");
    expect_posted("probing_mill.json", document, steps, 2, "N2 G65 P9810 X61. Y15. Z10. F2000.\n");
    const host_run::host_output posted = host_run::post_document(folder / "OUT.json", "", folder, folder / "shared");
    EXPECT_NE(posted.out.find("N10 G65 P9814 D20.\n"), std::string::npos) << posted.out;
    EXPECT_NE(posted.out.find("N17 GOTO 500 (OPERATION 1)\n"), std::string::npos) << posted.out;
}

}  // namespace ok_post_checks_test
