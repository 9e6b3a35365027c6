/*
 * Checks how the cycles of an operation are stored as a JSON document and read back, together with
 * the tool, validation and mill-turn parts. Cycles sit under their cut number and the mill-turn
 * values under "1000", merged in after the cycles are written. Loading asks the application's
 * controller for a cycle by id and then fills it from the stored members. What cannot be taken is
 * recorded as a refusal text on the cycle while reading goes on. A second writer produces the same
 * text directly, and the tests hold both to identical bytes.
 */
#include "probing/cycle_json.h"

#include "app/app_fixture.h"
#include "doubles/definition_doubles.h"
#include "probing/geometry/circle.h"
#include "probing/geometry/contour.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/line.h"
#include "probing/geometry/point.h"
#include "probing/json_text.h"
#include "probing/mill_turn_values.h"
#include "probing/option_lists.h"
#include "probing/registry.h"
#include "utility/text.h"
#include "probing/tool_json.h"
#include "probing/validation_json.h"

#include <json/reader.h>
#include <json/value.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace operation_document_test {

using namespace probing;
using cycle::parameter;
using utility::variant;

// The success of the parse is not reported, so this is for text known to be valid. Comparing the
// resulting trees ignores spacing and the order of members, which a comparison of the bytes would
// not.
Json::Value parsed(const std::vector<char>& bytes)
{
    Json::Value root;
    Json::Reader().parse(std::string(bytes.begin(), bytes.end()), root);
    return root;
}

// Copies the characters without a terminating null, so a reader has to go by the size of the
// buffer.
std::vector<char> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A cycle with parameters of every value tag, optional and fixed results and a top geometry.
class document_cycle : public probe_cycle {
public:
    // Counts the calls of the update hook, which lets a test tell a read that ran it from one that
    // did not.
    int parameters_updated = 0;
    bool build_parameters(const cnc_definition_ptr&, const extension_ptr&, int) override
    {
        id = L"doc_cycle";
        strategy_ = measure_type_keys()[static_cast<int>(measure_type::circle_id)];
        uses_top_geometry = true;
        // This is the one optional parameter, so a stored "enabled" can switch it off; the three
        // below it stay on whatever is stored. The argument after the limits is the value tag that
        // decides how a stored value is converted: 1 takes whole numbers here, 4 reals, 6 text and
        // 5 a vector.
        add_parameter(std::make_shared<parameter>(1, L"count", L"", 1, cycle::limits::unbounded(), 1,
                                                  cycle::state_optional, L"", L"", false));
        add_parameter(std::make_shared<parameter>(2, L"depth", L"", 1.5, cycle::limits::unbounded(), 4,
                                                  cycle::state_default, L"", L"", false));
        add_parameter(std::make_shared<parameter>(3, L"label", L"", variant(L"a"), cycle::limits{variant(L""), variant(L"zzzz")},
                                                  6, cycle::state_default, L"", L"", false));
        variant v;
        v = utility::vector_3d(0, 0, 1);
        add_parameter(std::make_shared<parameter>(4, L"dir", L"", v, std::vector<cycle::parameter_option>{}, 5,
                                                  cycle::state_default, L"", L"", false));
        // The diameter is optional and is stored under "variables" when it is chosen. The fixed
        // result x is left out of the document.
        measurement_results.push_back(make_measurement_result(1, L"diameter", L"Diameter", true));
        measurement_results.push_back(make_measurement_result(2, L"x", L"X", false));
        return true;
    }
    std::shared_ptr<probe_cycle> create_instance() const override { return std::make_shared<document_cycle>(); }
    void on_parameters_updated() override { ++parameters_updated; }
    std::vector<std::wstring> tools_selected;
    // Notes the tool the cycle holds at the moment of the call, not the argument. The list thus
    // shows how often the hook ran and whether the new tool was already in place by then.
    void on_tool_list_tool_selected(int) override { tools_selected.push_back(tool_list_tool.id.ToString()); }
};

class OperationDocument : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
        auto controller = std::make_shared<probing::testing::test_controller>(L"doc_control");
        auto prototype = std::make_shared<document_cycle>();
        prototype->set_owners(controller, {});
        // The id is otherwise assigned in build_parameters, which has not run on this prototype.
        // Without setting it by hand there would be no "doc_cycle" for create_cycle to find.
        prototype->id = L"doc_cycle";
        controller->cycles.push_back(prototype);
        // load_cycles_json takes no controller, so the one it creates cycles from has to be
        // attached to the application. This can be done only after the application has been
        // acquired above.
        probing_app()->controller = controller;
    }
    // Goes through create_cycle, as a real cycle does, so the parameters are built and the
    // controller is attached. The result is null if nothing was made or the type is another one.
    static std::shared_ptr<document_cycle> make()
    {
        std::shared_ptr<probe_cycle> made;
        create_cycle(probing_app()->controller, made, L"", L"doc_cycle", 0);
        return std::dynamic_pointer_cast<document_cycle>(made);
    }
};

TEST_F(OperationDocument, EmptyOperationWritesNullThenOnlyTheMillTurnMember)
{
    // The buffer starts with a stray character to show that write_cycles_json replaces the content
    // and does not append to it.
    std::vector<char> buffer{'x'};
    ASSERT_TRUE(write_cycles_json({}, buffer));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "null\n");
    // The mill-turn values read the document in the buffer and put their member into it. The text
    // "null" is accepted as an empty document, but a buffer without any bytes is not, as the check
    // on the empty buffer shows.
    ASSERT_TRUE(mill_turn_values{}.write_json(buffer));
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()),
              "{\"1000\":{\"active_spindle\":0,\"active_turret\":1,\"axis_combo\":0,\"axis_offset\":0,"
              "\"suppress_probe\":false,\"work_type\":5}}\n");
    cycle_map cycles;
    // A document with nothing but "1000" holds no cycle, and loading reports that as false.
    EXPECT_FALSE(load_cycles_json(buffer, cycles));
    std::vector<char> empty;
    EXPECT_FALSE(mill_turn_values{}.write_json(empty));
    EXPECT_FALSE(load_cycles_json(empty, cycles));
}

TEST_F(OperationDocument, WrittenOperationLoadsBackExactly)
{
    auto cycle = make();
    ASSERT_TRUE(cycle);
    cycle->find_parameter(L"count")->set_value(7);
    // Works because this parameter is optional. The flag has to come back as false although a
    // freshly built cycle has it on.
    cycle->find_parameter(L"count")->enabled = false;
    cycle->find_parameter(L"depth")->set_value(2.25);
    cycle->find_parameter(L"label")->set_value(L"hole é");
    variant v;
    v = utility::vector_3d(1, 2, 3);
    cycle->find_parameter(L"dir")->value = v;
    cycle->find_parameter(L"depth")->automatic = true;
    cycle->measurement_results[0]->enabled = true;
    cycle->measurement_results[0]->value = L"#100";
    cycle->custom_log_ids = {L"A", L"B"};
    cycle->tool_list_expanded = true;
    cycle->tool_list_tool.name = L"Probe";
    cycle->tool_list_tool.tool_number = 12;
    cycle->tool_list_tool.diameter = 6;
    cycle->tool_list_tool.corner_radius = 0.5;
    // The index decides the block an entry is stored in: entry 1 belongs to "validation", while
    // entry 5 is the one kept under "goto_option".
    cycle->validation.entries[1] = {3, 44, L"again"};
    cycle->goto_option.entries[5] = {2, 7, L"go"};
    cycle->goto_option_expanded = true;
    cycle->plane_id_ = 4;
    cycle->wcs_id = 5;
    cycle->millturn_worktype = 3;
    auto circle = std::make_shared<geometry::circle>();
    cycle->set_geometry(circle);
    auto top = std::make_shared<geometry::point>();
    cycle->set_meas_top_geometry(top);

    mill_turn_values values;
    values.active_spindle = 2;
    values.suppress_probe = true;
    std::vector<char> buffer;
    // This call has to come first because it overwrites the buffer, and the mill-turn values then
    // add their member. In the opposite order they would be lost.
    ASSERT_TRUE(write_cycles_json({{3, cycle}}, buffer));
    ASSERT_TRUE(values.write_json(buffer));
    ASSERT_EQ(buffer.back(), '\n');

    cycle_map loaded;
    ASSERT_TRUE(load_cycles_json(buffer, loaded));
    // One cycle, although the document has two members: "1000" is passed over when cycles are
    // loaded.
    ASSERT_EQ(loaded.size(), 1u);
    const auto& back = *std::dynamic_pointer_cast<document_cycle>(loaded.at(3));
    EXPECT_EQ(back.find_parameter(L"count")->value, variant(7));
    EXPECT_FALSE(back.find_parameter(L"count")->enabled);
    EXPECT_EQ(back.find_parameter(L"depth")->value, variant(2.25));
    EXPECT_TRUE(back.find_parameter(L"depth")->automatic);
    EXPECT_EQ(back.find_parameter(L"label")->value, variant(L"hole é"));
    EXPECT_EQ(back.find_parameter(L"dir")->value, v);
    EXPECT_TRUE(back.measurement_results[0]->enabled);
    EXPECT_EQ(back.measurement_results[0]->value, variant(L"#100"));
    EXPECT_EQ(back.custom_log_ids, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(back.tool_list_expanded);
    EXPECT_EQ(back.tool_list_tool.name, L"Probe");
    EXPECT_EQ(back.tool_list_tool.tool_number, 12);
    EXPECT_DOUBLE_EQ(back.tool_list_tool.corner_radius, 0.5);
    EXPECT_EQ(back.validation.entries[1].goto_id, 44);
    EXPECT_EQ(back.validation.entries[1].action, 3);
    EXPECT_EQ(back.goto_option.entries[5].comment, L"go");
    EXPECT_TRUE(back.goto_option_expanded);
    EXPECT_EQ(back.plane_id_, 4);
    EXPECT_EQ(back.wcs_id, 5);
    EXPECT_EQ(back.millturn_worktype, 3);
    ASSERT_TRUE(back.geometry());
    EXPECT_EQ(back.geometry()->kind, geometry::circle_geometry);
    ASSERT_TRUE(back.meas_top_geometry);

    mill_turn_values read_back;
    read_back.read_json(buffer);
    EXPECT_EQ(read_back, values);

    // Writing the loaded cycle gives the same document.
    std::vector<char> again;
    write_cycles_json(loaded, again);
    values.write_json(again);
    // The trees are compared here, so this shows equal content. Equality of the bytes is checked
    // in the test of the stored text.
    EXPECT_EQ(parsed(again), parsed(buffer));
    EXPECT_EQ(parsed(buffer)["3"]["app_type"].asString(), "cycle_probing");
    EXPECT_FALSE(parsed(buffer)["3"]["meas_result"]["variables"].isMember("x"));
}

// The member "1000" holds the mill-turn values, which a save writes over it: never a cycle. A
// cycle whose id the control does not know stands in its place, refused by name, and is written
// back as it was read.
TEST_F(OperationDocument, UnknownParametersAndBadTextAreSkippedAndAnUnknownCycleIsRefused)
{
    win32::clear_debug_output();
    // Two of the five members become cycles. "DOC_CYCLE" matches its id in spite of the capitals,
    // "99999999999" is too large for a cut number, "1000" is reserved and "probing_cam_tool" is
    // not a number at all.
    const std::string text = R"({"1":{"id":"gone","parameters":{"x":{"value":2.5}}},"2":{"id":"DOC_CYCLE","app_type":"Surface_probing",
        "parameters":{"nope":{"value":1},"count":{"value":"12"}}},"99999999999":{"id":"doc_cycle"},
        "1000":{"id":"doc_cycle"},"probing_cam_tool":{"id":""}})";
    cycle_map cycles;
    ASSERT_TRUE(load_cycles_json(bytes(text), cycles));
    ASSERT_EQ(cycles.size(), 2u);
    EXPECT_EQ(cycles.at(1)->display_name(), L"gone");
    EXPECT_EQ(cycles.at(1)->output_refusal, L"the control 'doc_control' has no cycle 'gone'");
    const Json::Value stored = parsed(bytes(R"({"id":"gone","parameters":{"x":{"value":2.5}}})"));
    // The unknown cycle has no parameter objects that could hold x, so its entry has to be kept as
    // it was read. Both the tree and the text writer must return it, or a save would destroy the
    // data.
    EXPECT_EQ(cycles_json(cycles)["1"], stored);
    std::vector<char> saved;
    ASSERT_TRUE(write_operation_text(cycles, mill_turn_values(), saved));
    EXPECT_EQ(parsed(saved)["1"], stored);
    EXPECT_EQ(cycles.at(1)->clone()->output_refusal, cycles.at(1)->output_refusal) << "a copy is refused alike";
    EXPECT_EQ(cycles.at(2)->app_type, 0);
    // The unknown "nope" next to it is skipped with a debug message and does not stop this
    // parameter from being read; the text "12" is converted to a whole number.
    EXPECT_EQ(cycles.at(2)->find_parameter(L"count")->value, variant(12));
    EXPECT_NE(win32::debug_output().find(L"Unknown cycle parameter nope\n"), std::wstring::npos);
    EXPECT_FALSE(load_cycles_json(bytes("{\"1\":"), cycles));
}

// Converted old data ("converted_from"): a value under a key the cycle has no parameter for is
// skipped on load and named by old_values_not_taken with its old data file, position and cycle,
// in the order of the cuts; one switched off or null holds nothing, and current data names
// nothing. The converter's own refusal is the cycle's.
TEST_F(OperationDocument, ConvertedOldDataNamesAValueTheCycleHasNoParameterFor)
{
    // Gives the origin of a cycle converted from the named file. "positions" links a parameter key
    // to its place in the old data, here "nope" to 10, which is the position the message quotes.
    const auto from = [](const char* file) {
        return std::string(R"("converted_from":{"file":")") + file + R"(","cycle":"Cycle_7","positions":{"nope":10}})";
    };
    const auto loaded = [&](const std::string& members) {
        const std::vector<char> text = bytes(R"({"1":{"id":"doc_cycle",)" + members + "}}");
        cycle_map cycles;
        EXPECT_TRUE(load_cycles_json(text, cycles));
        Json::Value root;
        EXPECT_TRUE(parse_cycles_document(text, root));
        // The two results come by separate ways: the refusal from loading the cycle, the names
        // from the parsed document alone. The word "none" keeps a cycle that failed to load apart
        // from one loaded without a refusal.
        return std::pair{cycles.empty() ? std::wstring(L"none") : cycles.begin()->second->output_refusal,
                         old_values_not_taken(root)};
    };
    const auto lost = [](const std::wstring& file, const std::wstring& value) {
        return L"the old data file " + file + L" holds the value " + value +
               L" at position 10 of 'Cycle_7', for the parameter 'nope' this cycle does not have";
    };
    using named = std::vector<std::wstring>;
    EXPECT_EQ(loaded(from("2") + R"(,"parameters":{"nope":{"value":2.9,"enabled":true},"count":{"value":3}})"),
              std::pair(std::wstring(), named{lost(L"2", L"2.9")}));
    // A value without an "enabled" member counts as switched on and is named; an explicit false in
    // the next row silences it.
    EXPECT_EQ(loaded(from("2") + R"(,"parameters":{"nope":{"value":2.9}})"), std::pair(std::wstring(), named{lost(L"2", L"2.9")}));
    EXPECT_EQ(loaded(from("2") + R"(,"parameters":{"nope":{"value":2.9,"enabled":false}})"), std::pair(std::wstring(), named{}));
    EXPECT_EQ(loaded(from("2") + R"(,"parameters":{"nope":{"value":null,"enabled":true}})"), std::pair(std::wstring(), named{}));
    EXPECT_EQ(loaded(R"("parameters":{"nope":{"value":2.9,"enabled":true}})"), std::pair(std::wstring(), named{}))
        << "current data names nothing";
    EXPECT_EQ(loaded(R"("converted_from":{"refusal":"two values apart"},"parameters":{"count":{"value":3}})").first,
              L"two values apart");

    Json::Value root;
    // As texts, "10" sorts before "2", yet the answer has to list cut 2 before cut 10. Cut 3 has
    // an id the control does not know and is left out, since its load is refused as a whole. The
    // value "A" is quoted with its JSON quotation marks.
    ASSERT_TRUE(parse_cycles_document(
        bytes(R"({"10":{"id":"doc_cycle",)" + from("10") + R"(,"parameters":{"nope":{"value":1}}},"2":{"id":"doc_cycle",)" +
              from("2") + R"(,"parameters":{"nope":{"value":"A"}}},"3":{"id":"gone",)" + from("3") +
              R"(,"parameters":{"nope":{"value":1}}}})"),
        root));
    EXPECT_EQ(old_values_not_taken(root), (named{lost(L"2", L"\"A\""), lost(L"10", L"1")}))
        << "in the order of the cuts; a cycle the control does not make is refused on load instead";
}

// A stored value is taken as the current tag converts it, or refused by name: the parameter
// keeps its value and the cycle writes no NC; null keeps the value with no refusal.
TEST_F(OperationDocument, ValueConversionsFollowTheCurrentTag)
{
    struct row {
        const wchar_t* key;
        std::string json;
        variant expected;
        const wchar_t* held;   // the stored value as the refusal quotes it
        std::wstring refusal;  // after "the stored value HELD of the parameter 'KEY' "
    };
    variant unchanged_vector;
    unchanged_vector = utility::vector_3d(0, 0, 1);
    variant new_vector;
    new_vector = utility::vector_3d(1, 2, 3);
    const std::wstring number = L"is not a number";
    const std::wstring limit = L"is outside its limit";
    const std::wstring whole = L"is not a whole number";
    const std::wstring vector_kind = L"is not an object of the reals \"x\", \"y\" and \"z\"";
    // Text is held to a narrower form than numbers are: "12." passes as 12, but "-4" and ".5" are
    // refused while the plain number -2.0 is taken. A fraction is refused and not rounded, so 3.7
    // leaves the count at 1. A value of 3000000000 exceeds the 32-bit maximum of 2147483647 and is
    // outside the limit even though the parameter itself is unbounded. A text parameter turns
    // numbers into text, 3.0 into "3", and a vector wants reals, so 1 in place of 1.0 is refused.
    const row rows[] = {
        {L"count", "3.0", 3, L"", L""},
        {L"count", "-2.0", -2, L"", L""},
        {L"count", "3.7", 1, L"3.7", whole},
        {L"count", "-2.9", 1, L"-2.9", whole},
        {L"count", "\"12\"", 12, L"", L""},
        {L"count", "\"12.\"", 12, L"", L""},
        {L"count", "\"1.5\"", 1, L"\"1.5\"", whole},
        {L"count", "\"2.9\"", 1, L"\"2.9\"", whole},
        {L"count", "null", 1, L"", L""},
        {L"count", "\"12a\"", 1, L"\"12a\"", number},
        {L"count", "\"1.2.3\"", 1, L"\"1.2.3\"", number},
        {L"count", "\"-4\"", 1, L"\"-4\"", number},
        {L"count", "\"\"", 1, L"\"\"", number},
        {L"count", "\".5\"", 1, L"\".5\"", number},
        {L"count", "true", 1, L"true", number},
        {L"count", "[2]", 1, L"[2]", number},
        {L"count", "{\"value\":2}", 1, L"{\"value\":2}", number},
        {L"count", "3000000000", 1, L"3000000000", limit},
        {L"count", "-3e9", 1, L"-3000000000.0", limit},
        {L"count", "\"99999999999\"", 1, L"\"99999999999\"", limit},
        {L"count", "\"2 mm²\"", 1, L"\"2 mm²\"", number},
        {L"depth", "2", 2.0, L"", L""},
        {L"depth", "\"2.5\"", 2.5, L"", L""},
        {L"depth", "\".\"", 1.5, L"\".\"", number},
        {L"depth", "\"abc\"", 1.5, L"\"abc\"", number},
        {L"depth", "false", 1.5, L"false", number},
        {L"depth", "[]", 1.5, L"[]", number},
        {L"depth", "{}", 1.5, L"{}", number},
        {L"label", "2.5", L"2.5", L"", L""},
        {L"label", "3.0", L"3", L"", L""},
        {L"label", "1e+20", L"1e+20", L"", L""},
        {L"label", "7", L"7", L"", L""},
        {L"label", "true", L"a", L"true", L"is not a text"},
        {L"label", "[\"b\"]", L"a", L"[\"b\"]", L"is not a text"},
        {L"label", "{}", L"a", L"{}", L"is not a text"},
        {L"dir", R"({"x":1.0,"y":2.0,"z":3.0})", new_vector, L"", L""},
        {L"dir", R"({"x":1,"y":2,"z":3})", unchanged_vector, LR"({"x":1,"y":2,"z":3})", vector_kind},
        {L"dir", R"("1,2,3")", unchanged_vector, LR"("1,2,3")", vector_kind},
        {L"dir", R"([1.0,2.0,3.0])", unchanged_vector, LR"([1.0,2.0,3.0])", vector_kind},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.json);
        auto cycle = make();
        Json::Value object;
        // The JSON of the row is pasted in unquoted, so a row that means a text has to bring its
        // own quotation marks.
        Json::Reader().parse("{\"parameters\":{\"" + utility::wstring_to_string(c.key, CP_UTF8) + "\":{\"value\":" + c.json + "}}}",
                             object);
        read_cycle_json(object, cycle.get());
        EXPECT_EQ(cycle->find_parameter(c.key)->value, c.expected);
        // A refused row has to satisfy two checks: the parameter still has its built value, and
        // the reason names both the stored value and the parameter.
        EXPECT_EQ(cycle->output_refusal, c.refusal.empty() ? L""
                                                            : L"the stored value " + std::wstring(c.held) +
                                                                  L" of the parameter '" + c.key + L"' " + c.refusal);
    }
}

// The other members of a parameter entry, and the entries, of the wrong kind are refused by
// name too; a long value is cut in the reason.
TEST_F(OperationDocument, EntriesAndFlagsOfTheWrongKindAreRefusedByName)
{
    // Null is treated as absent, for a whole entry as well as for a flag, and gives no refusal.
    // The long value is cut after 40 characters, counting the opening quotation mark: 1 + 26 + 13,
    // then three dots. The same text is accepted for the label, which takes text.
    const std::pair<std::string, std::wstring> rows[] = {
        {R"({"count":{"enabled":"no"}})",
         L"the stored flag \"enabled\" of the parameter 'count' holds \"no\", not a boolean"},
        {R"({"count":{"auto":1}})", L"the stored flag \"auto\" of the parameter 'count' holds 1, not a boolean"},
        {R"({"depth":{"saved_as_default":[]}})",
         L"the stored flag \"saved_as_default\" of the parameter 'depth' holds [], not a boolean"},
        {R"({"depth":5})", L"the stored entry of the parameter 'depth' holds 5, not an object"},
        {R"({"label":{"value":"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"}})", L""},
        {R"({"count":{"value":"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"}})",
         L"the stored value \"abcdefghijklmnopqrstuvwxyzabcdefghijklm... of the parameter 'count' is not a number"},
        {R"({"depth":null,"count":{"enabled":null,"auto":null}})", L""},
        {R"("abc")", L"the stored member \"parameters\" holds \"abc\", not an object"},
        // The first refusal stays; the other members are still read.
        {R"({"count":{"value":"x","enabled":false},"depth":{"value":"y"}})",
         L"the stored value \"x\" of the parameter 'count' is not a number"},
    };
    for (const auto& [parameters, refusal] : rows) {
        SCOPED_TRACE(parameters);
        auto cycle = make();
        Json::Value object;
        ASSERT_TRUE(Json::Reader().parse("{\"parameters\":" + parameters + "}", object));
        read_cycle_json(object, cycle.get());
        EXPECT_EQ(cycle->output_refusal, refusal);
    }
    auto cycle = make();
    Json::Value object;
    // The refusal concerns the value alone. The flag beside it in the same entry still takes
    // effect.
    Json::Reader().parse(R"({"parameters":{"count":{"value":"x","enabled":false}}})", object);
    read_cycle_json(object, cycle.get());
    EXPECT_FALSE(cycle->find_parameter(L"count")->enabled);
}

TEST_F(OperationDocument, FlagsHooksAndListsReadOnlyWhatIsPresent)
{
    auto cycle = make();
    // Creating the cycle may already have run the hook, so the later checks compare with this
    // count and not with zero.
    const int updated = cycle->parameters_updated;
    Json::Value object;
    Json::Reader().parse(R"({"meas_result":{"variables":{"diameter":"#5"}},"custom_log_id":"A",
        "custom_log_ids":[{"id":"B"}],"validation":{"expanded":true}})", object);
    // Entry 0 belongs to the block "validation" and entry 3 does not. The document has that block
    // but no condition in it, so the first is reset to action 0 and goto id -1 while the other
    // keeps its 5.
    cycle->validation.entries[0] = {1, 5, L"x"};
    cycle->validation.entries[3] = {1, 5, L"x"};
    cycle->tool_list_expanded = true;
    read_cycle_json(object, cycle.get());
    EXPECT_EQ(cycle->parameters_updated, updated);  // no "parameters"
    EXPECT_FALSE(cycle->results_expanded);
    // A variable stored for the result is enough to switch it on; the document holds no separate
    // flag for it.
    EXPECT_TRUE(cycle->measurement_results[0]->enabled);
    // The single "custom_log_id" and the list "custom_log_ids" are joined into one list, with the
    // single one first.
    EXPECT_EQ(cycle->custom_log_ids, (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_TRUE(cycle->validation_expanded);
    EXPECT_EQ(cycle->validation.entries[0].action, 0);
    EXPECT_EQ(cycle->validation.entries[0].goto_id, -1);
    EXPECT_EQ(cycle->validation.entries[3].goto_id, 5);  // not a condition of the block

    Json::Value null_parameters;
    Json::Reader().parse(R"({"parameters":null})", null_parameters);
    // The member is present although it is null, and that is enough to run the update hook once.
    // The document before had no such member and left the count alone.
    read_cycle_json(null_parameters, cycle.get());
    EXPECT_EQ(cycle->parameters_updated, updated + 1);

    // A parameter that is not optional keeps its enabled flag.
    Json::Value disable;
    Json::Reader().parse(R"({"parameters":{"depth":{"enabled":false},"count":{"enabled":false}}})", disable);
    read_cycle_json(disable, cycle.get());
    EXPECT_TRUE(cycle->find_parameter(L"depth")->enabled);
    EXPECT_FALSE(cycle->find_parameter(L"count")->enabled);
}

// The tool list's hook runs once, for the tool the list ends with, and only when that tool is
// another than the cycle's.
TEST_F(OperationDocument, TheToolListHookRunsOnceForTheToolTheListEndsWith)
{
    const std::string other = "{11111111-2222-3333-4444-555555555555}";
    const std::string empty = "{00000000-0000-0000-0000-000000000000}";
    const struct {
        std::string tool_list;
        std::vector<std::wstring> selected;
    } rows[] = {
        {R"({"tool":")" + other + R"(","tool_params":{"id":")" + empty + R"("}})", {}},
        {R"({"tool":")" + other + R"(","tool_params":{"id":")" + other + R"("}})", {utility::to_wstring(other, CP_UTF8)}},
        {R"({"tool":")" + other + R"("})", {utility::to_wstring(other, CP_UTF8)}},
        {R"({"tool":")" + empty + R"("})", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tool_list);
        auto cycle = make();
        Json::Value object;
        ASSERT_TRUE(Json::Reader().parse(R"({"tool_list":)" + row.tool_list + "}", object));
        read_cycle_json(object, cycle.get());
        EXPECT_EQ(cycle->tools_selected, row.selected);
    }
}

TEST(ValidationJson, BlocksRoundTripAndResetWhatIsMissing)
{
    cycle::validation_block block;
    // Action 9 has no name, so it is written as "UnknownAction". That gives the refusal checked
    // further down a stored text to work on.
    block.entries[0] = {9, 3, L"odd"};
    block.entries[6] = {4, 0, L"t"};
    Json::Value object;
    // A member that is already in the block has to survive the writing: "expanded" still stands
    // beside the three conditions afterwards.
    object["validation"]["expanded"] = true;
    write_validation_json(object, block);
    write_tool_breakage_validation_json(object, block);
    // Each function resolves its own block key on the cycle object.
    EXPECT_EQ(object.getMemberNames(), (std::vector<std::string>{"validation", "validation_tool_breakage"}));
    EXPECT_EQ(object["validation"].getMemberNames(),
              (std::vector<std::string>{"ReMachining", "Scrap", "WithinTolerance", "expanded"}));
    EXPECT_EQ(object["validation"]["Scrap"]["action"].asString(), "UnknownAction");
    EXPECT_EQ(object["validation_tool_breakage"].getMemberNames(),
              (std::vector<std::string>{"ToolBreakageOutsideTolerance", "ToolBreakageWithinTolerance"}));
    write_detection_validation_json(object, block);
    write_goto_option_json(object, block);
    EXPECT_EQ(object["validation_detection"].getMemberNames(),
              (std::vector<std::string>{"ProbeNotTriggered", "ProbeTriggered"}));
    EXPECT_EQ(object["goto_option"].getMemberNames(), std::vector<std::string>{"GotoOption"});
    cycle::validation_block goto_back;
    goto_back.entries[5] = {2, 7, L"x"};
    // The name is changed by hand so that the result can come only from the document. Reading
    // turns "Stop" into 1 in place of the 2 set before, and the goto id 7 is likewise replaced by
    // the stored one.
    object["goto_option"]["GotoOption"]["action"] = "Stop";
    read_goto_option_json(object, goto_back);
    EXPECT_EQ(goto_back.entries[5].action, 1);
    EXPECT_EQ(goto_back.entries[5].goto_id, block.entries[5].goto_id);
    cycle::validation_block back;
    std::wstring refusal;
    // An unknown action makes the read return false and gives the reason, but the rest of the
    // entry is still taken: the action falls back to 0 while the goto id 3 arrives.
    EXPECT_FALSE(read_validation_json(object, back, &refusal));
    EXPECT_EQ(refusal, L"the stored action \"UnknownAction\" of the validation \"Scrap\" is none of \"Continue\", "
                       L"\"Stop\", \"GotoGroup\", \"GotoOperation\", \"GotoEnd\" and \"ManualEntry\"");
    EXPECT_TRUE(read_tool_breakage_validation_json(object, back));
    EXPECT_EQ(back.entries[0].action, 0);
    EXPECT_EQ(back.entries[0].goto_id, 3);
    EXPECT_EQ(back.entries[6].action, 4);
    EXPECT_EQ(back.entries[6].goto_id, 0);
    EXPECT_EQ(back.entries[6].comment, L"t");

    // Names have to match exactly, including capitals, so "gotoend" gives -1 just as an empty name
    // does.
    for (const auto& [name, code] : std::vector<std::pair<std::wstring, int>>{
             {L"Continue", 0}, {L"Stop", 1}, {L"GotoGroup", 2}, {L"GotoOperation", 3}, {L"GotoEnd", 4},
             {L"ManualEntry", 5}, {L"gotoend", -1}, {L"", -1}, {L"UnknownAction", -1}})
        EXPECT_EQ(action_from_name(name), code) << name;
}

TEST(ToolJson, DerivedMembersAndReadingOrder)
{
    probing_cam_tool tool;
    // The diameter is the one size set here. The effective radius is derived from it as 6 / 2 = 3,
    // and the corner radius is written as 0.
    tool.diameter = 6.0;
    Json::Value object;
    tool.to_json(object);
    EXPECT_EQ(object.size(), 13u);
    EXPECT_EQ(object["corner_radius"].asDouble(), 0.0);
    EXPECT_EQ(object["effective_radius"].asDouble(), 3.0);
    // Both radii come back as stored, so a save writes what was loaded.
    probing_cam_tool back;
    back.from_json(object);
    EXPECT_DOUBLE_EQ(back.corner_radius, 0.0);
    EXPECT_DOUBLE_EQ(back.effective_radius(), 3.0);
    Json::Value again;
    back.to_json(again);
    EXPECT_EQ(again, object);
    object["corner_radius"] = 1.0;
    // A stored effective radius of 0 counts as not given and is derived again from the diameter: 6
    // / 2 = 3. The corner radius of 1 is not subtracted, and the next write stores the derived 3.
    object["effective_radius"] = 0.0;
    back.from_json(object);
    EXPECT_DOUBLE_EQ(back.effective_radius(), 3.0);
    back.to_json(again);
    EXPECT_EQ(again["corner_radius"].asDouble(), 1.0);
    EXPECT_EQ(again["effective_radius"].asDouble(), 3.0);

    struct row {
        std::string json;
        int direction;
    };
    for (const row& c : {row{R"({"spindle_dir":1,"clockwise_spindle_dir":true})", 0}, row{R"({"spindle_dir":2})", 1}}) {
        Json::Value o;
        Json::Reader().parse(c.json, o);
        probing_cam_tool t;
        t.name = L"old";
        t.tool_number = 8;
        // Missing members are not all treated alike: reading clears the old name when the document
        // has none, but leaves the tool number at 8.
        t.from_json(o);
        EXPECT_EQ(t.spindle_direction, c.direction);
        EXPECT_TRUE(t.name.empty());
        EXPECT_EQ(t.tool_number, 8);
    }

    probing_cam_tool kept;
    kept.tool_number = 4;
    EXPECT_FALSE(load_tool_json(bytes(R"({"other":{}})"), kept));
    EXPECT_FALSE(load_tool_json(bytes("{"), kept));
    EXPECT_FALSE(load_tool_json({}, kept));
    // The text ends at the first null character, so what follows it in the buffer is not parsed.
    // The three loads before it returned false: one document lacked the tool member, one was cut
    // short and one was empty.
    EXPECT_TRUE(load_tool_json(bytes(std::string(R"({"probing_cam_tool":{"tool_number":9}})") + '\0' + "junk"), kept));
    EXPECT_EQ(kept.tool_number, 9);
}

// The save writes its text without the document's value tree: byte for byte the text the
// write, parse and rewrite for the mill-turn member gave and the compact text of the document,
// with geometries of every shape the stored text knows (a contour of lines and arcs, a circle
// with detection points, a top point, reals of every form, a NaN as null), cut numbers that
// sort as texts and a cycle under the mill-turn member's name, which the values replace.
TEST_F(OperationDocument, TheStoredTextIsTheCompactTextOfTheDocument)
{
    // The seed is fixed, so each run builds the same reals and a difference in the text can be
    // reproduced.
    std::mt19937_64 random(7);
    const auto any_real = [&random] {
        // Random bits read as a double cover very large, very small and negative values that
        // ordinary test numbers would miss. Infinities and NaN become 0.5, because an infinity
        // would make the save refuse the document.
        std::uint64_t bits = random();
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        return std::isfinite(real) ? real : 0.5;
    };
    const auto any_point = [&] {
        geometry::point p;
        // The NaN in Z is put in on purpose and is stored as null. The -0.0 and 1e-300 below test
        // the form in which reals are written.
        p.actual = {any_real(), any_real(), std::numeric_limits<double>::quiet_NaN()};
        p.relative = {0.1, -0.0, 1e-300};
        p.angle = 123456789.125;
        p.entity.cam_id = 5;
        return p;
    };
    auto contour = std::make_shared<geometry::contour>();
    // Each third element is an arc, which makes 6 arcs and 14 lines. The flipped flag alternates
    // separately from that, so both kinds occur with it on and off.
    for (int i = 0; i < 20; ++i) {
        if (i % 3 == 2) {
            auto arc = std::make_shared<geometry::circle>();
            arc->center = any_point();
            arc->diameter_actual = any_real();
            arc->sweep_angle_relative = -90;
            arc->flipped = i % 2 == 0;
            arc->frame = utility::coordinate_system::from_rotation_angles({10, 20, 30});
            arc->set_detection_points({{{1, 2, 3}, 1}, {{any_real(), 5, 6}, 2}});
            contour->elements.push_back(arc);
        } else {
            auto edge = std::make_shared<geometry::line>(any_point(), any_point());
            edge->flipped = i % 2 == 1;
            edge->entity.cam_id = i;
            edge->point_2.set_detection_points({{{0.25, 0, -1}, 3}});
            contour->elements.push_back(edge);
        }
    }
    contour->starting_point = any_point();
    contour->frame = utility::coordinate_system::from_rotation_angles({0, 0, 45});
    auto circle = std::make_shared<geometry::circle>();
    circle->set_detection_points({{{1, 1, 1}, 2}});
    // A null top leaves the cycle without a top geometry, so documents with and without that
    // member are covered.
    const auto with = [&](const geometry_ptr& geometry, const geometry_ptr& top) {
        auto cycle = make();
        cycle->find_parameter(L"depth")->value = variant(any_real());
        cycle->find_parameter(L"label")->set_value(L"hole \u00e9 \"q\"");
        cycle->set_geometry(geometry);
        if (top)
            cycle->set_meas_top_geometry(top);
        return cycle;
    };
    auto rectangle = geometry::make_geometry_of_kind(geometry::rectangle_geometry);
    mill_turn_values values;
    values.axis_combo = 4;
    // The map runs by number, -1, 3, 7, 12, 100, 1000, but as texts "100" and "1000" come before
    // "12" and "3". The direct writer has to follow the text order to match the document tree. Cut
    // 7 has no cycle object, and cut 1000 uses the name reserved for the mill-turn values.
    const cycle_map cycles{{3, with(contour, std::make_shared<geometry::point>(any_point()))},
                           {12, with(circle, nullptr)},
                           {100, with(rectangle, contour)},
                           {1000, with(contour, nullptr)},
                           {-1, make()},
                           {7, nullptr}};

    std::vector<char> rewritten;
    // The same content is built in three ways: text that is parsed and rewritten for the mill-turn
    // member, a tree turned into compact text, and the direct writer below. The first two are
    // compared first, so that a difference in the third points to the direct writer.
    ASSERT_TRUE(write_cycles_json(cycles, rewritten));
    ASSERT_TRUE(values.write_json(rewritten));
    Json::Value document = cycles_json(cycles);
    // Must follow cycles_json, because here the values replace the cycle that was stored under
    // "1000".
    values.write_json(document);
    const std::vector<char> compact = compact_json_text(document);
    ASSERT_EQ(std::string(compact.begin(), compact.end()), std::string(rewritten.begin(), rewritten.end()));
    std::vector<char> text = {'x'};
    ASSERT_TRUE(write_operation_text(cycles, values, text));
    EXPECT_EQ(std::string(text.begin(), text.end()), std::string(compact.begin(), compact.end()));

    // Without cycles the document is the mill-turn member alone.
    ASSERT_TRUE(write_operation_text({}, values, text));
    EXPECT_EQ(std::string(text.begin(), text.end()),
              "{\"1000\":{\"active_spindle\":0,\"active_turret\":1,\"axis_combo\":4,\"axis_offset\":0,"
              "\"suppress_probe\":false,\"work_type\":5}}\n");
}

// What the save refuses: a text that would not parse again, an infinite real in a parameter
// or deep in a geometry; the buffer is left as it was.
TEST_F(OperationDocument, OnlyATextThatReadsBackIsStored)
{
    const double infinity = std::numeric_limits<double>::infinity();
    auto in_parameter = make();
    in_parameter->find_parameter(L"depth")->value = variant(-infinity);
    auto in_contour = make();
    auto contour = std::make_shared<geometry::contour>();
    auto edge = std::make_shared<geometry::line>();
    // The infinity lies several levels down: contour, line, end point, detection point. A check of
    // the outer members alone would not notice it.
    edge->point_2.set_detection_points({{{0, infinity, 0}, 1}});
    contour->elements.push_back(edge);
    in_contour->set_geometry(contour);
    auto in_top = make();
    auto top = std::make_shared<geometry::point>();
    top->relative = {0, 0, infinity};
    in_top->set_meas_top_geometry(top);
    // NaN is treated differently from an infinity: it has a stored form, null, so the document
    // reads back and is accepted.
    auto nan = make();
    nan->find_parameter(L"depth")->value = variant(std::numeric_limits<double>::quiet_NaN());
    const struct {
        const char* name;
        std::shared_ptr<document_cycle> cycle;
        bool stored;
    } cases[] = {
        {"a plain cycle", make(), true},
        {"a NaN, written as null", nan, true},
        {"an infinite parameter value", in_parameter, false},
        {"an infinity in a contour's detection point", in_contour, false},
        {"an infinity in the top geometry", in_top, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const cycle_map cycles{{1, c.cycle}};
        // The marker shows what a refusal does to the buffer. If it is still there afterwards,
        // nothing was written over the caller's earlier text.
        std::vector<char> text = {'k'};
        EXPECT_EQ(write_operation_text(cycles, mill_turn_values{}, text), c.stored);
        if (!c.stored) {
            EXPECT_EQ(text, std::vector<char>{'k'});
            continue;
        }
        Json::Value read;
        // An accepted text has to parse again and also equal the compact text of the tree, so
        // leaving something out to make it readable would fail the test as well.
        EXPECT_TRUE(parse_json_text(text, read));
        Json::Value document = cycles_json(cycles);
        mill_turn_values{}.write_json(document);
        EXPECT_EQ(text, compact_json_text(document));
    }
}

}  // namespace operation_document_test
