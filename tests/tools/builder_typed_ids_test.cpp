// torvane-host run of the custom cycle builder's examples with more typed steps, then the posts
// of what they wrote: a parameter name whose id its Output's placeholder cannot name is refused
// by name where it is typed, and what was taken posts as typed (the Float lines taking the Int
// lines' range), in the stored operation and in a new one made from the cycle menu; the same id written into the definition by hand makes the cycle write no NC,
// named. New Custom refuses a control name that posting would take for a built-in control.
#include "builder_run.h"
#include "document_edits.h"
#include "host_run.h"
#include "new_operations.h"
#include "script_steps.h"
#include "stored_operations.h"
#include "window_run.h"
#include "support/test_paths.h"

#include "probing/registry.h"
#include "utility/json.h"
#include "utility/text.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace builder_typed_ids_test {

namespace fs = std::filesystem;

using script_steps::on_control;

class BuilderTypedIds : public host_run::folder_test {
protected:
    fs::path place() const { return folder / "run"; }
    fs::path shared() const { return place() / "shared"; }

    // The builder example `example` with `extra` typed before its step `before`, run on the run's
    // shared folder; its exit code, answer and boxes checked.
    void run_with(const std::string& example, std::size_t before, const std::vector<Json::Value>& extra,
                  const std::string& boxes) const
    {
        fs::remove_all(place());
        fs::create_directories(shared());
        Json::Value document = document_edits::scratch_example(example, place());
        document["script"] = script_steps::with_steps_before(document["script"], before, extra);
        document_edits::save(document, place() / example);
        builder_run::run_builder_example(place() / example, shared(), place() / "saved.json", folder, boxes);
    }
    fs::path control_file(const std::string& id) const
    {
        return shared() / "custom_cycles" / "custom_controls" / id / "control_config.json";
    }
};

// The issue's walk on the example's Bore Depth (Output Start "G65 P9811", Output End "M1"): a
// new Float parameter whose Name is typed with each mark in turn, each refused with its id's
// box and no id made; then "Plain", always output, with a default, min and max beyond 1e9: the
// default is stored, and refused by name where it would be written.
TEST_F(BuilderTypedIds, AParameterIdItsOutputCannotNameIsRefusedAndWhatWasTakenIsStored)
{
    const struct {
        const char* name;
        const char* id;
        const char* mark;
    } refused[] = {{"Feed.Val", "feed.val", "."}, {"Depth [mm]", "depth_[mm]", "["}, {"Depth]", "depth]", "]"},
                   {"Hole #", "hole_#", "#"},     {"Cost $", "cost_$", "$"},         {"Z{1}", "z{1}", "{"},
                   {"Z}", "z}", "}"},             {"Feed&Rate", "feed&rate", "&"},  {"A\\B", "a\\b", "\\"}};
    const int name_edit = 294960153, always_combo = 294960169;
    const int float_default = 294960134, float_min = 294960136, float_max = 294960138;
    std::vector<Json::Value> steps = {on_control("tab", 1272, "Parameters"), on_control("click", 3522),
                                      on_control("click", 4)};
    std::string boxes;
    for (const auto& r : refused) {
        steps.push_back(on_control("type", name_edit, r.name));
        boxes += std::string("Invalid id: The id \"") + r.id + "\" holds \"" + r.mark +
                 "\", which a placeholder does not read as part of a name.\n";
    }
    for (const Json::Value& step :
         {on_control("type", name_edit, "Plain"), on_control("choose", always_combo, "Yes"),
          on_control("type", float_default, "1500000000"), on_control("type", float_min, "-2000000000"),
          on_control("type", float_max, "2000000000"), on_control("click", 3523)})
        steps.push_back(step);
    run_with("custom_cycle_builder.json", 13, steps, boxes);
    if (HasFatalFailure())
        return;

    Json::Value definition;
    ASSERT_TRUE(utility::parse_json(host_run::slurp(control_file("gauge_cell_cycles")), definition));
    Json::Value& params = definition["cycles"][0]["params"];
    ASSERT_TRUE(params.isArray());
    const Json::Value plain = params[params.size() - 1];
    EXPECT_EQ(plain["name_id"], "plain");
    EXPECT_EQ(plain["formatting"], "[{plain}]");
    EXPECT_EQ(plain["defaultValue"].asDouble(), 1500000000.0);
    EXPECT_EQ(plain["limit"]["min"].asDouble(), -2000000000.0);
    EXPECT_EQ(plain["limit"]["max"].asDouble(), 2000000000.0);
    for (const Json::Value& parameter : params)
        EXPECT_EQ(parameter["name_id"].asString().find_first_of(".[]{}#$&\\"), std::string::npos)
            << parameter["name_id"];

    // The default lies past the coordinates' range its real is written in: the post refuses the
    // cycle by name.
    const std::string past_range = "writes no NC: it writes a value of 1500000000, past the coordinates' range of "
                                   "99999.9999 either side of 0";
    const host_run::host_output posted = builder_run::post_point_example(shared(), folder);
    EXPECT_EQ(posted.exit_code, 1);
    EXPECT_EQ(posted.err, "Torvane Probing: The cycle 'Bore Depth' of the operation 'Measurement: Bore Depth' " +
                              past_range + "\ntorvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n");
    EXPECT_EQ(posted.out.find("1500000000"), std::string::npos) << posted.out;

    // A new Bore Depth from the cycle menu on the document's point, its clearance above the point,
    // OK: the OK refuses it by the default's row.
    Json::Value base = document_edits::scratch_example("gauge_cell_cycles_point.json", folder);
    base.removeMember("script");
    for (const auto& [id, text] : stored_operations::texts(base))
        document_edits::remove_operation(base, id);
    Json::Value pick = new_operations::picked("Bore Depth", "Select points", {1});
    pick.append(on_control("type", 11006, "25"));
    pick.append(on_control("click", 4));
    const host_run::host_output made = window_run::run(folder, "new_point.json", base, pick, "m_main", shared());
    EXPECT_EQ(made.err, "Error: Operation can\xC2\xB4t be saved.\nThe cycle 'Bore Depth' (cut 1) " + past_range +
                            "; type \"Plain\" anew.\n");

    // The same parameter under the id "feed.val", written into the file by hand.
    Json::Value marked = plain;
    marked["name_id"] = "feed.val";
    marked["formatting"] = "[{feed.val}]";
    marked["num_id"] = plain["num_id"].asInt() + 1;
    params.append(marked);
    std::ofstream(control_file("gauge_cell_cycles"), std::ios::binary) << definition.toStyledString();
    const host_run::host_output refusal = builder_run::post_point_example(shared(), folder);
    EXPECT_EQ(refusal.exit_code, 1);
    EXPECT_EQ(refusal.err, "Torvane Probing: The cycle 'Bore Depth' of the operation 'Measurement: Bore Depth' "
                           "writes no NC: the parameter id \"feed.val\" holds \".\", which a placeholder does not "
                           "read as part of a name\n"
                           "torvane-host: the call mode 1, OP_Id 2, Misc 1 writes no NC\n");
    EXPECT_EQ(refusal.out.find("G65 P9811"), std::string::npos) << refusal.out;
}

// New Custom with "<Key> X" for every key a posted control name is tried against: each refused
// as the restricted names are, then the example's own name taken; nothing else is written.
TEST_F(BuilderTypedIds, NewCustomRefusesANameAControlKeyBeginsWith)
{
    std::vector<Json::Value> steps;
    std::string boxes;
    for (const std::wstring& key : probing::builtin_controller_keys()) {
        std::string name = utility::to_utf8(key) + " X";
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        steps.push_back(on_control("type", 294960076, name.c_str()));
        steps.push_back(on_control("click", 4));
        boxes += "Invalid name: Name is restricted\n";
    }
    ASSERT_EQ(steps.size(), 2 * 17u);
    run_with("custom_control_builder.json", 1, steps, boxes);
    if (HasFatalFailure())
        return;
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(shared() / "custom_cycles" / "custom_controls"))
        made.insert(entry.path().filename().string());
    EXPECT_EQ(made, std::set<std::string>{"cell_probe_macros"});
}

}  // namespace builder_typed_ids_test
