// torvane-host post on scratch copies of the bundled extension examples with one stored value
// of a cycle changed to a JSON kind its parameter does not take: the cycle is refused by name
// (the box names it, the parameter and what it holds), the call is named, the exit code is 1,
// and the program is the one the document gives without that cycle. A member left out, or
// null, keeps the cycle's value and posts.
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
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace stored_value_refusal_test {

namespace fs = std::filesystem;

const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";

// One example of each extension family.
const char* const family_examples[] = {"blum_fanuc.json", "dmg_mori_fanuc.json", "marposs_fanuc_lathe.json",
                                       "renishaw_features.json", "renishaw_lathe_fanuc.json"};

Json::Value read_document(const std::string& name) { return host_run::read_json(examples / name); }

// A parameter's place in a document: operation, cut number and key.
struct place {
    std::string example;
    int operation;
    std::string cut;
    std::string key;
};

// The name each cycle the cases refuse is shown under, by its place: example, operation and cut.
const std::map<std::string, std::string> cycle_names = {
    {"blum_fanuc.json 1 1", "Angle measurement in the X/Y plane"},
    {"dmg_mori_fanuc.json 1 1", "Width Outside"},
    {"makino_bore_web.json 1 2", "Width Outside"},
    {"marposs_fanuc_lathe.json 1 1", "Width Outside (O9612)"},
    {"renishaw_features.json 2 1", "Width Outside (O9812)"},
    {"renishaw_features.json 2 3", "Rectangle 5 Point Outside (O9817)"},
    {"renishaw_lathe_fanuc.json 1 1", "Diameter Inside 4-points (O9814)"},
    {"renishaw_lathe_fanuc.json 1 6", "Point At Angle (O9821)"},
};

std::string cycle_name(const place& at)
{
    const auto found = cycle_names.find(at.example + " " + std::to_string(at.operation) + " " + at.cut);
    if (found == cycle_names.end()) {
        ADD_FAILURE() << "no cycle name for " << at.example << " " << at.operation << " " << at.cut;
        return {};
    }
    return found->second;
}

// The stored kinds of parameter values the examples hold, by the JSON kind the writer gives them.
enum class kind { real, integer, text };

kind kind_of(const Json::Value& value)
{
    return value.isString() ? kind::text : value.type() == Json::realValue ? kind::real : kind::integer;
}

// Every parameter of every cycle of the examples, by the kind of its stored value.
std::map<kind, std::vector<place>> parameters_by_kind()
{
    std::map<kind, std::vector<place>> found;
    for (const char* example : family_examples)
        for (const auto& [operation, text] : stored_operations::texts(read_document(example))) {
            const Json::Value data = stored_operations::parsed(text);
            for (const std::string& cut : data.getMemberNames()) {
                const Json::Value& parameters = data[cut]["parameters"];
                if (!parameters.isObject())
                    continue;
                for (const std::string& key : parameters.getMemberNames())
                    if (parameters[key].isMember("value"))
                        found[kind_of(parameters[key]["value"])].push_back({example, operation, cut, key});
            }
        }
    return found;
}

class StoredValueRefusal : public host_run::folder_test {
protected:
    // The example as it stands, with its posts and machines in the test's folder.
    Json::Value scratch(const std::string& example) const { return document_edits::scratch_example(example, folder); }

    // The document posted under its example's name (the program is named after the file),
    // with the shared folder of the test's own.
    host_run::host_output post(const std::string& example, const Json::Value& document) const
    {
        std::ofstream(folder / example, std::ios::binary) << document.toStyledString();
        fs::create_directories(folder / "shared");
        return host_run::run_captured("TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() + "' '" +
                                          std::string(torvane_test::bin_dir()) + "/torvane-host' post '" +
                                          (folder / example).string() + "'",
                                      folder);
    }
    void write_shared(const std::string& name, const std::string& text) const
    {
        fs::create_directories((folder / "shared" / name).parent_path());
        std::ofstream(folder / "shared" / name, std::ios::binary) << text;
    }

    // The example with the stored data of the operation at `at` changed by `change`.
    Json::Value changed(const place& at, const std::function<void(Json::Value& data)>& change) const
    {
        Json::Value document = scratch(at.example);
        Json::Value data = stored_operations::parsed(stored_operations::texts(document)[at.operation]);
        change(data);
        stored_operations::replace(document, at.operation, stored_operations::written(data) + "\n");
        return document;
    }

    // The program of the example without the cycle at `at`, posted once for each cycle.
    std::string without_cycle(const place& at)
    {
        const std::string name = at.example + " " + std::to_string(at.operation) + " " + at.cut;
        if (const auto found = programs_.find(name); found != programs_.end())
            return found->second;
        const host_run::host_output result =
            post(at.example, changed(at, [&](Json::Value& data) { data.removeMember(at.cut); }));
        EXPECT_EQ(result.exit_code, 0) << name << "\n" << result.err;
        EXPECT_EQ(result.err, "") << name;
        return programs_[name] = result.out;
    }

    // The box of the refused cycle, naming it and its operation as the host lists it, and the
    // host's line for its call.
    static void expect_refusal(const std::string& err, const place& at, const std::string& reason)
    {
        const std::regex box("Torvane Probing: The cycle '([^'\n]+)' of the operation '([^'\n]+)' writes no NC: (.*)\n"
                             "torvane-host: the call mode 1, OP_Id ([0-9]+), Misc ([0-9]+) writes no NC\n");
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(err, parts, box)) << err;
        const std::string listed = stored_operations::operation_name(read_document(at.example), at.operation);
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(parts[1].str(), cycle_name(at));
        EXPECT_EQ(parts[2].str(), listed);
        EXPECT_EQ(parts[3].str(), reason);
        EXPECT_EQ(parts[4].str(), std::to_string(at.operation));
        EXPECT_EQ(parts[5].str(), at.cut);
    }

private:
    std::map<std::string, std::string> programs_;
};

// Every kind of stored value given each JSON kind it does not take, spread over the families
// and their cycles; each case one post.
TEST_F(StoredValueRefusal, AValueOfTheWrongKindRefusesItsCycleByNameAndTheRestPosts)
{
    const std::map<kind, std::vector<place>> candidates = parameters_by_kind();
    struct wrong_kind {
        kind of;
        const char* json;
        const char* reason;
    };
    const wrong_kind wrong[] = {
        {kind::real, "\"abc\"", "is not a number"},  {kind::real, "true", "is not a number"},
        {kind::real, "[20.0]", "is not a number"},   {kind::real, "{\"value\":20.0}", "is not a number"},
        {kind::integer, "\"abc\"", "is not a number"}, {kind::integer, "false", "is not a number"},
        {kind::integer, "[1]", "is not a number"},   {kind::integer, "{}", "is not a number"},
        {kind::text, "true", "is not a text"},       {kind::text, "[\"1\"]", "is not a text"},
        {kind::text, "{\"text\":\"1\"}", "is not a text"},
    };
    // The cases go through the families in turn; in a family they take the parameters of its
    // first cycle that holds the kind, so that its cases share the program without that cycle.
    std::set<std::string> families;
    std::size_t next = 0;
    std::map<std::pair<std::string, kind>, std::size_t> taken;
    for (const wrong_kind& w : wrong) {
        const std::vector<place>& list = candidates.at(w.of);
        std::vector<std::string> holding;
        for (const place& p : list)
            if (holding.empty() || holding.back() != p.example)
                holding.push_back(p.example);
        ASSERT_FALSE(holding.empty());
        const std::string family = holding[next++ % holding.size()];
        std::vector<place> first_cycle;
        for (const place& p : list)
            if (p.example == family && (first_cycle.empty() || (p.operation == first_cycle.front().operation &&
                                                                 p.cut == first_cycle.front().cut)))
                first_cycle.push_back(p);
        const place at = first_cycle[taken[{family, w.of}]++ % first_cycle.size()];
        SCOPED_TRACE(at.example + " operation " + std::to_string(at.operation) + " cycle " + at.cut + " " + at.key +
                     " = " + w.json);
        families.insert(at.example);
        const Json::Value stored = stored_operations::parsed(w.json);
        const host_run::host_output result =
            post(at.example, changed(at, [&](Json::Value& data) { data[at.cut]["parameters"][at.key]["value"] = stored; }));
        EXPECT_EQ(result.exit_code, 1);
        expect_refusal(result.err, at, "the stored value " + std::string(w.json) + " of the parameter '" + at.key +
                                           "' " + w.reason);
        EXPECT_EQ(result.out, without_cycle(at));
    }
    EXPECT_EQ(families.size(), std::size(family_examples));
}

// The flags and the entry of a parameter are read against their kinds too; a member left out
// or null keeps the cycle's value, as older documents rely on.
TEST_F(StoredValueRefusal, FlagsAndEntriesOfTheWrongKindAreRefusedAndAbsentMembersKeepTheirValue)
{
    const std::map<kind, std::vector<place>> candidates = parameters_by_kind();
    const place flag_at = candidates.at(kind::real).front();
    const place entry_at = candidates.at(kind::integer).back();
    const struct {
        place at;
        const char* member;
        const char* json;
        std::string reason;
    } cases[] = {
        {flag_at, "auto", "\"no\"",
         "the stored flag \"auto\" of the parameter '" + flag_at.key + "' holds \"no\", not a boolean"},
        {entry_at, "", "5", "the stored entry of the parameter '" + entry_at.key + "' holds 5, not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.example + " " + c.at.key + " " + c.member);
        const Json::Value stored = stored_operations::parsed(c.json);
        const host_run::host_output result = post(c.at.example, changed(c.at, [&](Json::Value& data) {
            Json::Value& entry = data[c.at.cut]["parameters"][c.at.key];
            (*c.member ? entry[c.member] : entry) = stored;
        }));
        EXPECT_EQ(result.exit_code, 1);
        expect_refusal(result.err, c.at, c.reason);
        EXPECT_EQ(result.out, without_cycle(c.at));
    }

    const auto entry = [&](Json::Value& data) -> Json::Value& { return data[flag_at.cut]["parameters"][flag_at.key]; };
    const host_run::host_output removed =
        post(flag_at.example, changed(flag_at, [&](Json::Value& data) { entry(data).removeMember("value"); }));
    EXPECT_EQ(removed.exit_code, 0);
    EXPECT_EQ(removed.err, "");
    const host_run::host_output null =
        post(flag_at.example, changed(flag_at, [&](Json::Value& data) { entry(data)["value"] = Json::Value(); }));
    EXPECT_EQ(null.exit_code, 0);
    EXPECT_EQ(null.err, "");
    EXPECT_EQ(null.out, removed.out);
}

// The user's cycle defaults feed a post where the stored data leaves a member out: a default
// of the wrong kind is named once, and the cycle whose stored data would take it is refused.
TEST_F(StoredValueRefusal, ADefaultOfTheWrongKindIsNamedAndRefusesTheCycleThatWouldPostIt)
{
    const place web{"makino_bore_web.json", 1, "2", "width"};
    const Json::Value delivered = scratch(web.example);
    const host_run::host_output sound = post(web.example, delivered);
    ASSERT_EQ(sound.exit_code, 0);
    const std::string defaults = "defaults/makino.json";
    write_shared(defaults, R"({"cycles": {"makino_width_outside_inspection": {"parameters": {"width": {"value": "wide"}}}}})");
    const std::string box = "Torvane Probing: The cycle defaults of 'makino_width_outside_inspection' in " +
                            (folder / "shared" / defaults).string() +
                            " are not taken: the default value \"wide\" of the parameter 'width' is not a number\n";

    // The stored width is posted: the default is named, once for the whole post.
    const host_run::host_output stored = post(web.example, delivered);
    EXPECT_EQ(stored.exit_code, 0);
    EXPECT_EQ(stored.err, box);
    EXPECT_EQ(stored.out, sound.out);

    // An older document without the width would post the default in its place.
    const host_run::host_output older = post(
        web.example, changed(web, [&](Json::Value& data) { data[web.cut]["parameters"].removeMember(web.key); }));
    EXPECT_EQ(older.exit_code, 1);
    ASSERT_EQ(older.err.substr(0, box.size()), box);
    expect_refusal(older.err.substr(box.size()), web,
                   "the default value \"wide\" of the parameter 'width' is not a number");
    EXPECT_EQ(older.out, without_cycle(web));
}

// A preference that feeds the post, of the wrong kind: named once for the post, its value kept.
TEST_F(StoredValueRefusal, APreferenceOfTheWrongKindIsNamedAndKept)
{
    const std::string example = "makino_bore_web.json";
    const host_run::host_output sound = post(example, scratch(example));
    ASSERT_EQ(sound.exit_code, 0);
    write_shared("preferences.json", R"({"load_settings_from_op": "yes", "use_wcs_origin": 0})");
    const host_run::host_output result = post(example, scratch(example));
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "Torvane Probing: The preferences file " + (folder / "shared" / "preferences.json").string() +
                              " is not taken whole: \"load_settings_from_op\" holds \"yes\", not a boolean\n");
    EXPECT_EQ(result.out, sound.out);
}

}  // namespace stored_value_refusal_test
