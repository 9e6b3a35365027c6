// torvane-host post on scratch copies of the bundled examples with one stored member of a cycle
// outside its form (a validation action that is none of the action names, the goto id and
// comment beside it of another kind, an option value with a fraction or none of its options),
// or with a post state value that cannot be read. The cycle is refused by name (the box names
// it, its operation and what the member holds), the exit code is 1, and the program is the one
// the document gives without that cycle.
#include "document_edits.h"
#include "host_run.h"
#include "stored_operations.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace stored_form_refusal_test {

namespace fs = std::filesystem;

// A cycle's place in an example: operation and cut number.
struct place {
    std::string example;
    int operation = 0;
    std::string cut;
};

class StoredFormRefusal : public host_run::folder_test {
protected:
    Json::Value scratch(const std::string& example) const { return document_edits::scratch_example(example, folder); }

    host_run::host_output post(const std::string& example, const Json::Value& document) const
    {
        document_edits::save(document, folder / example);
        return host_run::post_document(folder / example, "", folder, folder / "shared");
    }

    // The stored data of the operation at `at`, changed by `change`, posted.
    host_run::host_output post_changed(const place& at, const std::function<void(Json::Value& cycle)>& change) const
    {
        Json::Value document = scratch(at.example);
        Json::Value data = stored_operations::parsed(stored_operations::texts(document)[at.operation]);
        if (change)
            change(data[at.cut]);
        else
            data.removeMember(at.cut);
        stored_operations::replace(document, at.operation, stored_operations::written(data) + "\n");
        return post(at.example, document);
    }

    // The example's program without the cycle at `at`, posted once per cycle.
    const std::string& without_cycle(const place& at)
    {
        const std::string name = at.example + " " + std::to_string(at.operation) + " " + at.cut;
        if (const auto found = programs_.find(name); found != programs_.end())
            return found->second;
        const host_run::host_output result = post_changed(at, {});
        EXPECT_EQ(result.exit_code, 0) << name << "\n" << result.err;
        EXPECT_EQ(result.err, "") << name;
        return programs_[name] = result.out;
    }

    // The cycle's box and the host's line for its call, and the program without it.
    void expect_refused(const host_run::host_output& result, const place& at, const std::string& cycle,
                        const std::string& reason)
    {
        const Json::Value document = host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / at.example);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, "Torvane Probing: The cycle '" + cycle + "' of the operation '" +
                                  stored_operations::operation_name(document, at.operation) + "' writes no NC: " +
                                  reason + "\ntorvane-host: the call mode 1, OP_Id " + std::to_string(at.operation) +
                                  ", Misc " + at.cut + " writes no NC\n");
        EXPECT_EQ(result.out, without_cycle(at));
    }

private:
    std::map<std::string, std::string> programs_;
};

const std::string action_names = "is none of \"Continue\", \"Stop\", \"GotoGroup\", \"GotoOperation\", \"GotoEnd\" and "
                                 "\"ManualEntry\"";

// Each example's first cycle whose Scrap action is not Continue, with the name its box gives.
struct validated_cycle {
    place at;
    std::string name;
};
const validated_cycle validated[] = {
    {{"blum_fanuc.json", 1, "3"}, "Point One Axis"},
    {{"siemens_hole.json", 1, "2"}, "Hole"},
    {{"probing_mill.json", 2, "2"}, "Diameter Inside 4-Points (O9814)"},
};

// A stored action none of the names, or a goto id or comment of another kind, refuses the
// cycle; a member left out or null resets as an older document relies on, and posts.
TEST_F(StoredFormRefusal, AValidationMemberOutsideItsFormRefusesItsCycleByName)
{
    const struct {
        const char* member;
        const char* json;
        std::string reason;
    } cases[] = {
        {"action", "\"Bogus\"", "the stored action \"Bogus\" of the validation \"Scrap\" " + action_names},
        {"action", "\"stop\"", "the stored action \"stop\" of the validation \"Scrap\" " + action_names},
        {"action", "7", "the stored action 7 of the validation \"Scrap\" " + action_names},
        {"action", "\"UnknownAction\"", "the stored action \"UnknownAction\" of the validation \"Scrap\" " + action_names},
        {"goto_id", "\"3\"", "the stored goto id \"3\" of the validation \"Scrap\" is not a whole number"},
        {"goto_id", "2.5", "the stored goto id 2.5 of the validation \"Scrap\" is not a whole number"},
        {"comment", "5", "the stored comment 5 of the validation \"Scrap\" is not a text"},
        {"", "\"Stop\"", "the stored validation \"Scrap\" holds \"Stop\", not an object"},
    };
    std::size_t next = 0;
    for (const auto& c : cases) {
        const validated_cycle& v = validated[next++ % std::size(validated)];
        SCOPED_TRACE(v.at.example + " " + c.member + " " + c.json);
        const Json::Value stored = stored_operations::parsed(c.json);
        const host_run::host_output result = post_changed(v.at, [&](Json::Value& cycle) {
            Json::Value& entry = cycle["validation"]["Scrap"];
            ASSERT_TRUE(entry["action"].isString());
            ASSERT_NE(entry["action"].asString(), "Continue");
            (*c.member ? entry[c.member] : entry) = stored;
        });
        expect_refused(result, v.at, v.name, c.reason);
    }
    // The action left out reads as Continue: the cycle posts without its scrap stop.
    const place& at = validated[0].at;
    const host_run::host_output left_out =
        post_changed(at, [](Json::Value& cycle) { cycle["validation"]["Scrap"].removeMember("action"); });
    const host_run::host_output continued =
        post_changed(at, [](Json::Value& cycle) { cycle["validation"]["Scrap"]["action"] = "Continue"; });
    EXPECT_EQ(left_out.exit_code, 0);
    EXPECT_EQ(left_out.err, "");
    EXPECT_EQ(left_out.out, continued.out);
    EXPECT_EQ(continued.out.find("M00"), std::string::npos) << continued.out;
}

// The first cycle of the example whose parameter `key` holds a stored value.
place first_holding(const std::string& example, const std::string& key)
{
    const Json::Value document = host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / example);
    for (const auto& [operation, text] : stored_operations::texts(document)) {
        const Json::Value data = stored_operations::parsed(text);
        for (const std::string& cut : data.getMemberNames())
            if (data[cut]["parameters"][key].isMember("value"))
                return {example, operation, cut};
    }
    ADD_FAILURE() << example << " stores no " << key;
    return {};
}

// A work offset (an option of whole numbers) with a fraction, as a real or a text, is refused,
// never cut to its whole part; so is a whole number that is none of its options. A whole
// number written with a point is that number.
TEST_F(StoredFormRefusal, AnOptionValueWithAFractionOrNoneOfItsOptionsIsRefusedByName)
{
    const place at = first_holding("renishaw_features.json", "work_offset");
    const std::string name = "Width Outside (O9812)";
    const auto with_offset = [&](const char* json) {
        const Json::Value stored = stored_operations::parsed(json);
        return post_changed(at, [&](Json::Value& cycle) { cycle["parameters"]["work_offset"]["value"] = stored; });
    };
    const std::pair<const char*, std::string> cases[] = {
        {"2.9", "the stored value 2.9 of the parameter 'work_offset' is not a whole number"},
        {"6.99", "the stored value 6.99 of the parameter 'work_offset' is not a whole number"},
        {"\"2.9\"", "the stored value \"2.9\" of the parameter 'work_offset' is not a whole number"},
        {"1000", "the stored value 1000 of the parameter 'work_offset' is none of its options"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        expect_refused(with_offset(json), at, name, reason);
    }
    const host_run::host_output two = with_offset("2");
    EXPECT_EQ(two.exit_code, 0);
    EXPECT_EQ(two.err, "");
    EXPECT_NE(two.out.find(" S2."), std::string::npos) << two.out;
    for (const char* same : {"2.0", "\"2\""}) {
        const host_run::host_output result = with_offset(same);
        EXPECT_EQ(result.exit_code, 0) << same;
        EXPECT_EQ(result.err, "") << same;
        EXPECT_EQ(result.out, two.out) << same;
    }
}

// The post's state for an operation (its document's "post_state" lines) with a value of the
// origin, the turn or an axis factor that cannot be read: every cycle of the operation is
// refused by name and none writes its calls; the same lines read whole turn the program.
TEST_F(StoredFormRefusal, APostStateValueThatCannotBeReadRefusesTheCyclesByName)
{
    const std::string example = "renishaw_lathe_fanuc.json";
    const auto posted = [&](const std::string& line) {
        Json::Value document = scratch(example);
        for (Json::Value& operation : document["operations"])
            operation["post_state"].append(line);
        return post(example, document);
    };
    const std::string operation = stored_operations::operation_name(
        host_run::read_json(fs::path(torvane_test::source_dir()) / "examples" / example), 1);
    // A quarter turn takes the C-axis cycle's touches off its axis: that cycle alone is refused.
    const host_run::host_output turned = posted("11005: 90");
    EXPECT_EQ(turned.exit_code, 1);
    EXPECT_EQ(turned.err, "Torvane Probing: The cycle 'C-Axis Measurement (O9618)' of the operation '" + operation +
                              "' writes no NC: the plane's turn of 90 degrees takes its two touches off one X "
                              "position\ntorvane-host: the call mode 1, OP_Id 1, Misc 4 writes no NC\n");
    EXPECT_NE(turned.out.find("\nN32 G65 P9811 Y90. S1.\n"), std::string::npos) << turned.out;
    const char* const cycles[] = {"Diameter Inside 4-points (O9814)", "Diameter Outside 4-points (O9614)",
                                  "Diameter Outside 3-points (O9823)", "C-Axis Measurement (O9618)",
                                  "Point One Axis (O9811)",           "Point At Angle (O9821)"};
    std::string without_calls;
    for (const auto& [line, numbers] : std::vector<std::pair<std::string, std::string>>{
             {"11005: nan", "one finite number"}, {"11005: inf", "one finite number"},
             {"11005: 1e300", "one finite number"}, {"11003: 1 nan 3", "3 finite numbers"},
             {"11010: nan", "one finite number"}, {"11011: inf", "one finite number"},
             {"11012: 1e300", "one finite number"}}) {
        SCOPED_TRACE(line);
        const host_run::host_output result = posted(line);
        std::string boxes;
        for (std::size_t k = 0; k < std::size(cycles); ++k)
            boxes += "Torvane Probing: The cycle '" + std::string(cycles[k]) + "' of the operation '" + operation +
                     "' writes no NC: the post state line \"" + line + "\" is not " + numbers +
                     " of at most 1e9\ntorvane-host: the call mode 1, OP_Id 1, Misc " + std::to_string(k + 1) +
                     " writes no NC\n";
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, boxes);
        EXPECT_EQ(result.out.find("G65"), std::string::npos) << result.out;
        if (without_calls.empty())
            without_calls = result.out;
        EXPECT_EQ(result.out, without_calls);
    }
}

}  // namespace stored_form_refusal_test
