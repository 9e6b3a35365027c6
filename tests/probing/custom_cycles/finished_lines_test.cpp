// The finished lines a custom cycle's check reads are the lines its output writes: a text the
// check refuses is one the cycle would post where it changes its block, and a text it takes is
// posted nowhere that would.
#include "hooks_fixture.h"

#include "app/settings.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/measurement_result.h"
#include "utility/text.h"

#include <functional>
#include <string>

namespace custom_cycles_test {

namespace {

// The raw string has a delimiter of its own because values such as "(Scrap)" end in a parenthesis
// and a quote, which would close a plain raw string. The cases start from one line with spacing;
// glued_call alone changes these two, and it does so in the case's own copy.
const char* const finished_settings = R"json({
  "nc_output": {"marcoCall": "G65", "multiLine": false, "spacing": true},
  "validation": {"validation_goto": "N", "validation_stop": "M00", "action_continue": "GOTO",
                 "action_stop": "GOTO", "scrap": "(Scrap)", "re_maching": "(Remachining)",
                 "with_in_tolerance": "(Within)", "continue": "(Continue)"}
})json";

// The text parameter "s", written only where a case writes it, and a number written always.
const char* const finished_cycle = R"json({
  "name": "Out", "id": "out", "description": "", "type": "inspection", "strategy": "point_one_axis",
  "outputStart": "P9811", "outputEnd": "(END)",
  "params": [
    {"num_id": 1, "name_id": "s", "comment": "S", "img": "", "info": "", "formatting": "",
     "valueType": "string", "defaultValue": "", "only_when_formatted": true},
    {"num_id": 2, "name_id": "x1_axis", "comment": "X", "img": "", "info": "", "formatting": "X[{x1_axis}]",
     "valueType": "float", "defaultValue": 10.0, "limit": {"min": -1000, "max": 1000}, "always_outputted": true}
  ]
})json";

// Holds one control that the cycles of the whole loop share. A case may rename it, so the loop has
// to set its id anew in each round, or the name "other" would carry over into the next case.
class FinishedLines : public HookFixture {
protected:
    void SetUp() override
    {
        HookFixture::SetUp();
        control = std::make_shared<probing::cnc_definition::custom_cycles::custom_control>(L"defs", L"Defs",
                                                                                          Json::Value());
        control->id = L"defs";
        probing_app()->labels.reset(1999000, 1999999);
        ProbingAppSettings& settings = probing_app()->settings;
        settings.has_probe_on = settings.has_probe_off = false;
    }

    std::shared_ptr<probing::cnc_definition::custom_cycles::custom_control> control;
};

}  // namespace

// Each case writes "s" bare after "K" where a line of the cycle may hold it, and holds the text
// "A,B" (a "," parts a bare word): refused exactly where the posted NC holds "KA,B". The call's
// "1-" glued before "(END)" makes a comment of it, which it is not on a line of its own.
TEST_F(FinishedLines, TheCheckReadsTheLinesTheCycleWrites)
{
    const Json::Value cycle_json = parsed(finished_cycle);
    const Json::Value settings_json = parsed(finished_settings);
    // Compares "1" with "1", so the operator alone decides the outcome: "=" holds, while "!=" and
    // ">" do not. No parameter's value plays a part.
    const auto always = [](const char* holds) {
        Json::Value conditions(Json::arrayValue);
        Json::Value condition(Json::objectValue);
        condition["expression1"] = "1";
        condition["equality"] = holds;
        condition["expression2"] = "1";
        conditions.append(condition);
        return conditions;
    };
    // Returns the edit instead of making it, since the table is filled before the loop has a cycle
    // to change. The inner lambda copies what it captures because it outlives this call; the
    // copied pointers must still point to text that lasts, as string literals do.
    const auto entry = [&](const char* list, const char* key, const char* type, const char* holds) {
        return [=](Json::Value& cycle, Json::Value&) {
            Json::Value line(Json::objectValue);
            line["type"] = type;
            line[key] = "K[{s}]";
            if (holds)
                line["conditions"] = always(holds);
            // The cycle's JSON has neither of these lists. The subscript creates a null member,
            // and append turns it into an array.
            cycle[list].append(line);
        };
    };
    // Puts the text on the call itself, through the formatting of the parameter. With
    // always_outputted false the conditions decide: "=" posts the word and "!=" leaves it out.
    const auto call = [&](bool always_outputted, const char* holds) {
        return [=](Json::Value& cycle, Json::Value&) {
            Json::Value& s = cycle["params"][0];
            s["formatting"] = "K[{s}]";
            s["only_when_formatted"] = false;
            s["always_outputted"] = always_outputted;
            if (holds)
                s["conditions"] = always(holds);
        };
    };
    const auto glued_call = [&](bool multi_line) {
        return [=](Json::Value& cycle, Json::Value& settings) {
            // This has to run before the parameters are copied below, since the new array holds
            // copies and would otherwise take "s" without its formatting.
            call(true, nullptr)(cycle, settings);
            // The text last on the call, before its end.
            Json::Value params(Json::arrayValue);
            params.append(cycle["params"][1]);
            params.append(cycle["params"][0]);
            cycle["params"] = params;
            settings["nc_output"]["spacing"] = false;
            // This alone separates the two glued cases. On a single line the word "K1-" runs
            // straight into "(END)" and the NC holds "K1-(END)"; on several lines a line break
            // stands between them and that text is not found.
            settings["nc_output"]["multiLine"] = multi_line;
        };
    };
    const auto result = [](Json::Value& cycle, Json::Value&) {
        cycle["meas_results"] = parsed(R"([{"num_id": 1, "name_id": "z_actual", "name": "Z", "output": "K[{s}]"}])");
    };
    // Fills three texts first and then replaces the one under test. In the other order the filler
    // would overwrite the line with "K[{s}]".
    const auto branch = [](const char* key) {
        return [=](Json::Value& cycle, Json::Value&) {
            cycle["validation"]["validation_scrap"] = "IF #1 GT 0 GOTO";
            cycle["validation"]["validation_remachining"] = "IF #1 GT 1 GOTO";
            cycle["validation"]["validation_within"] = "GOTO";
            cycle["validation"][key] = "K[{s}]";
        };
    };
    // The rows are filled by position and most of them stop before the last fields. A new field
    // therefore belongs at the end and needs a default that leaves the present rows as they are.
    const struct {
        const char* name;
        std::function<void(Json::Value&, Json::Value&)> make;
        const char* text;
        const char* posted;  // in the NC where the block changes
        bool refused;
        bool ticked = false;  // the result
        // The action of the first validation entry only. With 0 the scrap text is not posted; with
        // 1 it is, and so is the "validation_within" text.
        int branch_action = 0;
        bool own_control = true;
    } cases[] = {
        {"a pre entry", entry("manualEntries", "entry", "pre", nullptr), "A,B", "KA,B", true},
        {"a post entry whose conditions hold", entry("manualEntries", "entry", "post", "="), "A,B", "KA,B", true},
        {"an entry whose conditions do not hold", entry("manualEntries", "entry", "pre", "!="), "A,B", "KA,B", false},
        {"an entry of neither type", entry("manualEntries", "entry", "side", nullptr), "A,B", "KA,B", false},
        {"a post move", entry("cycleMoves", "move", "post", nullptr), "A,B", "KA,B", true},
        {"a move whose conditions do not hold", entry("cycleMoves", "move", "pre", ">"), "A,B", "KA,B", false},
        {"the call", call(true, nullptr), "A,B", "KA,B", true},
        {"the call whose conditions hold", call(false, "="), "A,B", "KA,B", true},
        {"the call whose conditions do not hold", call(false, "!="), "A,B", "KA,B", false},
        {"the call, glued to its end", glued_call(false), "1-", "K1-(END)", true},
        {"the call on lines of its own", glued_call(true), "1-", "K1-(END)", false},
        {"a ticked result", result, "A,B", "KA,B", true, true},
        {"a result not ticked", result, "A,B", "KA,B", false},
        {"a branch written", branch("validation_scrap"), "A,B", "KA,B", true, false, 1},
        {"its last text", branch("validation_within"), "A,B", "KA,B", true, false, 1},
        {"a branch of nothing but continues", branch("validation_scrap"), "A,B", "KA,B", false},
        {"a branch another control writes", branch("validation_remachining"), "A,B", "KA,B", false, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies for each case, because the edits append lines and reorder parameters and
        // would otherwise pile up from row to row.
        Json::Value object = cycle_json;
        Json::Value settings = settings_json;
        c.make(object, settings);
        auto cycle = custom_cycle::create(L"defs", object, settings);
        cycle->build_parameters(nullptr, nullptr, 0);
        control->id = c.own_control ? L"defs" : L"other";
        cycle->set_owners(control, {});
        // Only the two result cases have this result. The others find none, hence the guard.
        if (const auto z = cycle->find_measurement_result(L"z_actual"))
            z->enabled = c.ticked;
        cycle->validation_shown = true;
        cycle->validation.active = true;
        cycle->validation.entries[0].action = c.branch_action;
        cycle->find_parameter(L"s")->value = utility::variant(utility::to_wstring(c.text, CP_UTF8));
        // The text must pass as a word on its own first, so that a refusal further down can only
        // come from the finished line it stands in. ASSERT leaves the whole test, so a failure
        // here also skips the remaining rows.
        ASSERT_EQ(probing::word_refusal(*cycle, *cycle->find_parameter(L"s"), cycle->find_parameter(L"s")->value),
                  L"");
        probing::probe_nci_writer writer;
        writer.text_mode = true;
        writer.at_line_start = true;
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
        // The posted NC is the yardstick for both checks below: the table must agree with it, and
        // so must the refusal. For "A,B" the line "K[{s}]" comes out as "KA,B".
        const bool changes = utility::to_utf8(writer.nc_text).find(c.posted) != std::string::npos;
        EXPECT_EQ(changes, c.refused) << utility::to_utf8(writer.nc_text);
        // The refusal is compared with what was really posted and not with the table, so a wrong
        // row cannot hide a check and an output that disagree.
        EXPECT_EQ(cycle->finished_line_refusal().empty(), !changes)
            << utility::to_utf8(cycle->finished_line_refusal()) << "\n"
            << utility::to_utf8(writer.nc_text);
    }
}

}  // namespace custom_cycles_test
