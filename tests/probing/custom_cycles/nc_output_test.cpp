// The NC output of a custom cycle: whole record sequences of a writer in record mode, and the
// text of a writer in text mode, with the number formats "1 0" (integers) and "1.4".
#include "hooks_fixture.h"

#include "app/settings.h"
#include "cam/machine_group.h"
#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/cycles/tolerance_branch.h"
#include "probing/cnc_definition/posting_services.h"
#include "utility/text.h"

#include <torvane/machine_groups.h>
#include <torvane/op_list.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace custom_cycles_test {

namespace {

using records = std::vector<std::string>;

// Empty parts add nothing, so an optional block can be passed as {} without a special case.
records joined(std::initializer_list<records> parts)
{
    records out;
    for (const records& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// One string, each "|" in it where a number of a group is glued to the text before or after it.
records pieces(const std::string& s)
{
    // "X|10." gives "9207 X", "9203", "9207 10.". An empty piece gives a bare "9207" without a
    // blank, the same form written() uses for a record with an empty value.
    records out;
    for (std::size_t at = 0;;) {
        const std::size_t bar = s.find('|', at);
        const std::string piece = s.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (at != 0)
            out.push_back("9203");
        out.push_back(piece.empty() ? "9207" : "9207 " + piece);
        if (bar == std::string::npos)
            return out;
        // A bar at the very end still leaves a valid start position, equal to the length, so the
        // last round adds an empty piece and returns.
        at = bar + 1;
    }
}

// One line: sequence number, the strings, line end.
records line(std::initializer_list<std::string> strings)
{
    // Nothing is put between two strings of a line. A 9203 appears only where a bar asks for it,
    // which is the form expected while "spacing" is on.
    records out{"9200"};
    for (const std::string& s : strings) {
        const records written = pieces(s);
        out.insert(out.end(), written.begin(), written.end());
    }
    out.push_back("9204");
    return out;
}

// A label definition: "N", the label glued on, line end.
records label(const std::string& number) { return {"9207 N", "9203", "9207 " + number, "9204"}; }

// Tests change parsed copies of this text, so an edit here reaches the expectations of many tests:
// "N" starts the label definitions, "G65" the macro call lines, and the comments in brackets close
// the jumps.
const char* const settings_text = R"json({
  "nc_output": {"marcoCall": "G65", "probeOn": "P9832", "probeOff": "P9833", "multiLine": false,
                "spacing": true, "remove_multiple_spaces": true},
  "validation": {"validation_goto": "N", "validation_goto_use_sequence_number": false,
                 "validation_stop": "M00", "action_continue": "GOTO", "action_continue_comment": "(Continue)",
                 "action_stop": "GOTO", "action_stop_comment": "(Stop)", "action_to_operation": "GOTO",
                 "action_to_operation_comment": "(Operation)", "action_to_end": "GOTO",
                 "action_to_end_comment": "(EndLabel)", "scrap": "(Scrap)", "re_maching": "(Remachining)",
                 "with_in_tolerance": "(Within)", "continue": "(Continue)"}
})json";

// x1_axis 10 always written; y1_axis never (no conditions); z1_axis -5 under its condition;
// a switched-off and an only-formatted parameter, both always output; the integer count 3.
const char* const cycle_text = R"json({
  "name": "Out", "id": "out", "description": "", "type": "inspection", "strategy": "point_one_axis",
  "outputStart": "P9811 [{x1_axis}]", "outputEnd": "(END)",
  "manualEntries": [{"type": "pre", "entry": "(PRE  X[{x1_axis}]   )"}, {"type": "Pre", "entry": "(CASE)"},
                    {"type": "post", "entry": "(POST)",
                     "conditions": [{"expression1": "1", "equality": "=", "expression2": "1"}]},
                    {"type": "post", "entry": "(NEVER)",
                     "conditions": [{"expression1": "1", "equality": ">", "expression2": "2"}]},
                    {"type": "side", "entry": "(SIDE)"}],
  "cycleMoves": [{"type": "pre", "move": "G0  Z[{z1_axis}+55]"}, {"type": "post", "move": "G0 Z50."}],
  "validation": {"validation_scrap": "IF #136 GT [{x1_axis}] GOTO", "validation_remachining": "IF #136 GT 5 GOTO",
                 "validation_within": "GOTO"},
  "params": [
    {"num_id": 1, "name_id": "x1_axis", "comment": "X", "img": "", "info": "", "formatting": "X[{x1_axis}]",
     "valueType": "float", "defaultValue": 10.0, "limit": {"min": -1000, "max": 1000}, "always_outputted": true},
    {"num_id": 2, "name_id": "y1_axis", "comment": "Y", "img": "", "info": "", "formatting": "Y[{y1_axis}]",
     "valueType": "float", "defaultValue": 2.0, "limit": {"min": -1000, "max": 1000}},
    {"num_id": 3, "name_id": "z1_axis", "comment": "Z", "img": "", "info": "", "formatting": "Z[{z1_axis}]",
     "valueType": "float", "defaultValue": -5.0, "limit": {"min": -1000, "max": 1000},
     "conditions": [{"expression1": "[{z1_axis}+10]", "equality": ">", "expression2": "0"}]},
    {"num_id": 4, "name_id": "mode", "comment": "M", "img": "", "info": "", "formatting": "M[1]",
     "valueType": "int", "defaultValue": 1, "limit": {"min": 0, "max": 9}, "state": "optional_disabled",
     "always_outputted": true},
    {"num_id": 5, "name_id": "tol", "comment": "T", "img": "", "info": "", "formatting": "R[{tol}]",
     "valueType": "float", "defaultValue": 0.1, "limit": {"min": 0, "max": 9}, "always_outputted": true,
     "only_when_formatted": true},
    {"num_id": 6, "name_id": "count", "comment": "C", "img": "", "info": "", "formatting": "Q[{count}]",
     "valueType": "int", "defaultValue": 3, "limit": {"min": 0, "max": 9}, "always_outputted": true},
    {"num_id": 7, "name_id": "work_offset", "comment": "W", "img": "", "info": "", "formatting": "",
     "valueType": "int", "defaultValue": 54, "limit": {"min": 0, "max": 99}}
  ],
  "meas_results": [{"num_id": 1, "name_id": "z_actual", "name": "Z", "output": "[{x1_axis}*2]"},
                   {"num_id": 2, "name_id": "x_actual", "name": "X", "output": "#140"}]
})json";

// The pre manual entry, the pre move, the call line, the post move, the post entry and the
// ticked result's line, in record mode; probe blocks between them as given.
records cycle_lines(const records& probe_on, const records& probe_off)
{
    // The numbers follow from cycle_text: -5+55 gives "50.", and 10*2 gives "20.". Runs of blanks
    // in the pre entry shrink to one. The start text keeps its group unresolved. "(CASE)" is
    // absent because "Pre" does not match "pre", "(NEVER)" because 1 > 2 fails, and "(SIDE)"
    // because its type is neither pre nor post. The post move has no group, so it is one string
    // without glue.
    return joined({line({"(PRE X|10.| )"}), probe_on, line({"G0 Z|50."}),
                   line({"G65", "P9811 [{x1_axis}]", "X|10.", "Z|-5.", "Q|3", "(END)"}), line({"G0 Z50."}), probe_off,
                   line({"(POST)"}), line({"#700", "=", "20."})});
}

// Records what the controller of another definition is handed.
class recording_controller : public probing::cnc_definition::custom_cycles::custom_control {
public:
    recording_controller() : custom_control(L"fanuc", L"Fanuc", Json::Value()) {}
    bool output_tolerance_branch(probing::probe_nci_writer&, int operation_id, int cut_number,
                                 const probing::cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override
    {
        // One call becomes one text: operation, cut number, action of the first entry, then both
        // conditions with a bar between them, as in "12 3 4 first | second". The block's other
        // entries are not recorded.
        calls.push_back(std::to_string(operation_id) + " " + std::to_string(cut_number) + " " +
                        std::to_string(block.entries[0].action) + " " + utility::to_utf8(condition) + " | " +
                        utility::to_utf8(second_condition));
        return true;
    }
    std::vector<std::string> calls;
};

// Runs a cycle against a real writer and compares what reaches the file. The order is restart(),
// output, written(): written() closes the stream, so a test that writes again in record mode has
// to call restart() first. SetUp does the first restart, and loops do one per case.
class CustomNcOutput : public HookFixture {
protected:
    void SetUp() override
    {
        HookFixture::SetUp();
        path_ = folder / "out.PrbNci";
        restart();
        control = std::make_shared<probing::cnc_definition::custom_cycles::custom_control>(L"defs", L"Defs",
                                                                                          Json::Value());
        // The id equals the L"defs" under which the cycles here are created, which makes this the
        // cycle's own custom control. The test with the L"fanuc" controller covers the other path.
        control->id = L"defs";
    }

    // Parameters, results and flags of the cycle object; the required-parameter check of the
    // strategy plays no part here.
    static void load(custom_cycle& cycle) { cycle.build_parameters(nullptr, nullptr, 0); }

    // An empty file in record mode, a fresh label pool and no probe elements of the post.
    void restart()
    {
        // A file stream that is still open cannot be opened again, and a test that never calls
        // written() leaves it open. Clearing the state afterwards drops error flags left by the
        // earlier use.
        if (writer.stream.is_open())
            writer.stream.close();
        writer.stream.clear();
        writer.stream.open(path_, std::ios::binary | std::ios::trunc);
        writer.record_mode = true;
        writer.text_mode = false;
        // The expected label numbers are absolute, so each run has to start with the pool at
        // 1999000.
        probing_app()->labels.reset(1999000, 1999999);
        ProbingAppSettings& settings = probing_app()->settings;
        // Without these elements the probe blocks come from the definition's texts. A test that
        // wants the post's lines must set them after this call, or they are lost.
        settings.has_probe_on = settings.has_probe_off = false;
        settings.probe_on.clear();
        settings.probe_off.clear();
    }

    std::shared_ptr<custom_cycle> output_cycle(const Json::Value& object, const Json::Value& settings)
    {
        auto cycle = custom_cycle::create(L"defs", object, settings);
        // Loading has to come first, because it creates the measurement results that are looked up
        // below and dereferenced without a check.
        load(*cycle);
        cycle->set_owners(control, {});
        // Only this result is ticked, so x_actual stays out of the output. The value set here is
        // the variable on the left of the result line, "#700 = 20.".
        cycle->find_measurement_result(L"z_actual")->enabled = true;
        cycle->find_measurement_result(L"z_actual")->value = L"#700";
        return cycle;
    }
    std::shared_ptr<custom_cycle> output_cycle() { return output_cycle(parsed(cycle_text), parsed(settings_text)); }

    // Each record as its code and, when it has one, a blank and its value.
    records written()
    {
        // Closing flushes the buffered records to disk before the file is read back.
        writer.stream.close();
        std::ifstream in(path_, std::ios::binary);
        std::vector<std::string> lines;
        // The file is read in binary, so a carriage return before the line feed is still there and
        // is removed by hand.
        for (std::string l; std::getline(in, l);)
            lines.push_back(l.substr(0, l.size() - (l.ends_with('\r') ? 1 : 0)));
        records out;
        // A record takes two lines, the code first and the value second. Only the code line's text
        // before its first blank is kept, so a line starting with 9207 followed by the line "X"
        // becomes "9207 X". A last line without a partner is ignored, and an empty file gives an
        // empty list.
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back(lines[i].substr(0, lines[i].find(' ')) + (lines[i + 1].empty() ? "" : " " + lines[i + 1]));
        return out;
    }

    std::filesystem::path path_;
    probing::probe_nci_writer writer;
    std::shared_ptr<probing::cnc_definition::custom_cycles::custom_control> control;
};

}  // namespace

TEST_F(CustomNcOutput, TheCycleWritesItsEntriesMovesCallLineAndResultsInOrder)
{
    auto cycle = output_cycle();
    // With both probe flags off, no probe block appears between the other lines.
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    EXPECT_EQ(written(), cycle_lines({}, {}));
}

TEST_F(CustomNcOutput, ProbeBlocksComeFromThePostsElementOrTheDefinition)
{
    // Each probe line sits between its own pair of records, 9750 and 9751 for switching on, 9752
    // and 9753 for switching off. The pair is left out together with the line.
    const records definition_on = joined({{"9750"}, line({"G65", "P9832"}), {"9751"}});
    const records definition_off = joined({{"9752"}, line({"G65", "P9833"}), {"9753"}});
    // The post's element wins over the definition as soon as it exists: with no lines in it, the
    // probe-on block disappears and "P9832" is not used instead. A line break inside a piece
    // splits it, so two pieces give the three lines M19, M20 and M21. No case sets a probe-off
    // element, so that block always comes from the definition.
    const struct {
        const char* name;
        bool probe_on, probe_off;
        bool has_post_on;
        std::vector<std::wstring> post_on;
        const char* probe_on_text;
        records on, off;
    } cases[] = {
        {"definition texts", true, true, false, {}, "P9832", definition_on, definition_off},
        {"not wanted", false, false, false, {}, "P9832", {}, {}},
        {"only probe off", false, true, false, {}, "P9832", {}, definition_off},
        {"no definition text", true, true, false, {}, "", {}, definition_off},
        {"the post's lines, one per piece", true, true, true, {L"M19\r\nM20", L"M21"}, "P9832",
         joined({{"9750"}, line({"M19"}), line({"M20"}), line({"M21"}), {"9751"}}), definition_off},
        {"the post's element without lines", true, true, true, {}, "P9832", {}, definition_off},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart comes before the settings are filled because it resets them. It also removes
        // what the previous case left in the shared application object.
        restart();
        ProbingAppSettings& settings = probing_app()->settings;
        settings.has_probe_on = c.has_post_on;
        settings.probe_on = c.post_on;
        Json::Value definition = parsed(settings_text);
        definition["nc_output"]["probeOn"] = c.probe_on_text;
        auto cycle = output_cycle(parsed(cycle_text), definition);
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, c.probe_on, c.probe_off));
        EXPECT_EQ(written(), cycle_lines(c.on, c.off));
    }
}

TEST_F(CustomNcOutput, TheCallLineFollowsSpacingAndMultiLine)
{
    // Without spacing, a 9203 joins the words that follow the start text. With multi-line, a 9204
    // takes its place, and one more closes the line, hence the two at the end. In both forms the
    // macro call and the start text stay together, and the single 9200 at the front shows that the
    // continuation lines get no sequence number.
    const struct {
        bool spacing, multi_line;
        records call;
    } cases[] = {
        {false, false,
         joined({{"9200", "9207 G65", "9207 P9811 [{x1_axis}]", "9203"}, pieces("X|10."), {"9203"}, pieces("Z|-5."),
                 {"9203"}, pieces("Q|3"), {"9203", "9207 (END)", "9204"}})},
        {true, true,
         joined({{"9200", "9207 G65", "9207 P9811 [{x1_axis}]", "9204"}, pieces("X|10."), {"9204"}, pieces("Z|-5."),
                 {"9204"}, pieces("Q|3"), {"9204", "9207 (END)", "9204", "9204"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi_line);
        restart();
        Json::Value definition = parsed(settings_text);
        definition["nc_output"]["spacing"] = c.spacing;
        definition["nc_output"]["multiLine"] = c.multi_line;
        Json::Value object = parsed(cycle_text);
        // Removing the entries, moves and results leaves the call line as the only output. With no
        // results left, output_cycle() cannot be used, since it looks up z_actual.
        object.removeMember("manualEntries");
        object.removeMember("cycleMoves");
        object.removeMember("meas_results");
        auto cycle = custom_cycle::create(L"defs", object, definition);
        load(*cycle);
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
        EXPECT_EQ(written(), c.call);
    }
}

TEST_F(CustomNcOutput, InTextModeTheSameWordsComeOutWithSequenceNumbers)
{
    writer.record_mode = false;
    writer.text_mode = true;
    writer.at_line_start = true;
    for (const bool multi_line : {false, true}) {
        SCOPED_TRACE(multi_line);
        // The text and the label pool are reset by hand because restart() would switch the writer
        // back to record mode.
        writer.nc_text.clear();
        probing_app()->labels.reset(1999000, 1999999);
        Json::Value definition = parsed(settings_text);
        definition["nc_output"]["multiLine"] = multi_line;
        auto cycle = output_cycle(parsed(cycle_text), definition);
        cycle->validation_shown = true;
        // Action 4 is the jump to the end. Its target, 1999999, is the last number of the pool.
        cycle->validation.entries[0].action = 4;
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, true, true));
        // Both forms use one sequence number for the whole call, so all later numbers are the same
        // with and without multi-line.
        const std::wstring call = multi_line ? L"N1999003 G65 P9811 [{x1_axis}]\r\nX10.\r\nZ-5.\r\nQ3\r\n(END)\r\n\r\n"
                                             : L"N1999003 G65 P9811 [{x1_axis}] X10. Z-5. Q3 (END)\r\n";
        // Sequence numbers and labels come out of the same pool. The eight lines before the branch
        // use 1999000 to 1999007, and the branch takes its four labels before it writes a line, so
        // its first line is 1999012. A label definition such as N1999008 stands alone and uses up
        // no sequence number.
        EXPECT_EQ(writer.nc_text,
                  L"N1999000 (PRE X10. )\r\nN1999001 G65 P9832\r\nN1999002 G0 Z50.\r\n" + call +
                      L"N1999004 G0 Z50.\r\nN1999005 G65 P9833\r\nN1999006 (POST)\r\nN1999007 #700 = 20.\r\n"
                      // The branch's labels 1999008 to 1999011, then the numbered lines.
                      L"N1999012 IF #136 GT 10. GOTO 1999008\r\nN1999013 IF #136 GT 5 GOTO 1999009\r\n"
                      L"N1999014 GOTO 1999010\r\n"
                      L"N1999015 (Scrap)\r\nN1999008\r\nN1999016 GOTO 1999999 (EndLabel)\r\n"
                      L"N1999017 (Remachining)\r\nN1999009\r\nN1999018 GOTO 1999011 (Continue)\r\n"
                      L"N1999019 (Within)\r\nN1999010\r\nN1999020 GOTO 1999011 (Continue)\r\n"
                      L"N1999021 (Continue)\r\nN1999011\r\n");
    }
}

TEST_F(CustomNcOutput, AlignmentAndDatumCyclesWriteTheirPostMessagesAfterTheCallLine)
{
    // The 54 is the default of work_offset, a parameter that has no word in the call line. An
    // alignment cycle puts a 9502 ahead of the two records a datum cycle writes. The messages come
    // before the post move, not after it.
    const struct {
        const char* type;
        records messages;
    } cases[] = {
        {"inspection", {}},
        {"datum", {"9500 54", "9504 54"}},
        {"alignment", {"9502", "9500 54", "9504 54"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        restart();
        Json::Value object = parsed(cycle_text);
        object["type"] = c.type;
        // The manual entries and results are removed to keep the comparison short. The moves stay,
        // because they show where the messages fall between call line and post move.
        object.removeMember("manualEntries");
        object.removeMember("meas_results");
        auto cycle = custom_cycle::create(L"defs", object, parsed(settings_text));
        load(*cycle);
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
        EXPECT_EQ(written(),
                  joined({line({"G0 Z|50."}), line({"G65", "P9811 [{x1_axis}]", "X|10.", "Z|-5.", "Q|3", "(END)"}),
                          c.messages, line({"G0 Z50."})}));
    }
}

TEST_F(CustomNcOutput, TheInspectionBranchOfTheCustomControlInUse)
{
    auto cycle = output_cycle();
    cycle->validation_shown = true;
    // The third entry, for parts within tolerance, is left as it is and continues, so the test
    // covers stop, jump to an operation and continue in one branch.
    cycle->validation.entries[0].action = 1;  // Stop
    cycle->validation.entries[1] = {3, 77, L""};  // GotoOperation
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    // In record mode the 9200 records carry no number, so the labels start at 1999000: one for
    // each of the three outcomes and 1999003 for the common exit. The stop and the continue action
    // both jump to that exit. The operation's label, 1999004, comes after those four. The first
    // condition shows its group resolved, [{x1_axis}] as "10.".
    const records branch = joined({
        {"8000"},
        line({"IF #136 GT 10. GOTO", "1999000"}),
        line({"IF #136 GT 5 GOTO", "1999001"}),
        line({"GOTO", "1999002"}),
        line({"(Scrap)"}), label("1999000"), {"8002", "8007"}, line({"M00"}), line({"GOTO", "1999003", "(Stop)"}),
        line({"(Remachining)"}), label("1999001"), {"8003", "8008 77"}, line({"GOTO", "1999004", "(Operation)"}),
        line({"(Within)"}), label("1999002"), {"8004", "8006"}, line({"GOTO", "1999003", "(Continue)"}),
        line({"(Continue)"}), label("1999003"),
        {"8005", "8001"},
    });
    EXPECT_EQ(written(), joined({cycle_lines({}, {}), branch}));
    // Asking for the label of operation 77 again returns the number the jump already used, not a
    // new one, so the jump and the label's definition can agree.
    EXPECT_EQ(probing::cnc_definition::posting_labels().label_for(L"77"), 1999004u);
}

TEST_F(CustomNcOutput, NoBranchWhileAllActionsContinueOrTheBlockIsInactive)
{
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        restart();
        auto cycle = output_cycle();
        cycle->validation_shown = true;
        cycle->validation.active = active;
        // The inactive block gets a stop action, which would otherwise produce a branch. This way
        // the flag alone has to suppress it, while the active round relies on all actions
        // continuing.
        if (!active)
            cycle->validation.entries[0].action = 1;
        EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
        EXPECT_EQ(written(), cycle_lines({}, {}));
    }
}

TEST_F(CustomNcOutput, ACycleOfAnExtensionHandsItsBlockToTheController)
{
    auto controller = std::make_shared<recording_controller>();
    // The id differs from the L"defs" the cycle was created under, which sends the block to the
    // controller instead of the built-in branch.
    controller->id = L"fanuc";
    auto cycle = output_cycle();
    cycle->set_owners(controller, {});
    cycle->operation_id_ = 12;
    cycle->cut_number = 3;
    cycle->validation_shown = true;
    cycle->validation.entries[0].action = 4;
    EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false));
    // The group in the first condition is already resolved to "10." when the controller receives
    // it. Operation 12, cut 3 and action 4 are the values set above.
    EXPECT_EQ(controller->calls, std::vector<std::string>{"12 3 4 IF #136 GT 10. GOTO | IF #136 GT 5 GOTO"});
    // The recording controller writes nothing, so the file ends after the result line, with no
    // branch records from the cycle itself.
    EXPECT_EQ(written(), cycle_lines({}, {}));

    // Without a controller nothing is handed on.
    restart();
    // Created without output_cycle(), so it has neither an owner nor a ticked result. Its output
    // therefore differs from cycle_lines(), and only the absence of the branch's opening record is
    // checked.
    auto orphan = custom_cycle::create(L"defs", parsed(cycle_text), parsed(settings_text));
    load(*orphan);
    orphan->validation_shown = true;
    orphan->validation.entries[0].action = 4;
    EXPECT_TRUE(orphan->on_output_after_coordinates(writer, false, false));
    const records out = written();
    EXPECT_EQ(std::count(out.begin(), out.end(), "8000"), 0);
}

TEST_F(CustomNcOutput, MistypedMembersLeaveTheirPiecesOutAndNothingThrows)
{
    Json::Value object = parsed(cycle_text);
    object["cycleMoves"] = "G0 Z50.";
    // Only the last entry counts as a pre entry. Its text is an object and reads as empty, which
    // gives the blank first line expected below, while the entry whose type is a list is passed
    // over.
    object["manualEntries"] = parsed(R"json([5, "x", {"type": ["pre"], "entry": "(A)"}, {"type": "pre", "entry": {}}])json");
    object["outputStart"] = parsed("{}");
    object["validation"] = parsed("[1, 2]");
    Json::Value settings = parsed(settings_text);
    settings["nc_output"]["marcoCall"] = parsed("[]");
    // A number reads as its text, so these members come out as "7" in the branch. An object or a
    // list, as given to the start text and the macro call, contributes no text.
    for (const char* key : {"validation_goto", "scrap", "action_stop", "action_stop_comment", "validation_stop"})
        settings["validation"][key] = 7;
    auto cycle = output_cycle(object, settings);
    cycle->validation_shown = true;
    cycle->validation.entries[0].action = 1;
    EXPECT_NO_THROW(EXPECT_TRUE(cycle->on_output_after_coordinates(writer, false, false)));
    // The conditions are empty because "validation" is a list, but the jumps still name their
    // labels. With "validation_goto" as 7, each label definition starts with "7" where "N" would
    // stand.
    const records branch = joined({
        {"8000"}, line({"", "1999000"}), line({"", "1999001"}), line({"", "1999002"}),
        line({"7"}), {"9207 7", "9203", "9207 1999000", "9204"}, {"8002", "8007"}, line({"7"}),
        line({"7", "1999003", "7"}),
        line({"(Remachining)"}), {"9207 7", "9203", "9207 1999001", "9204"}, {"8003", "8006"},
        line({"GOTO", "1999003", "(Continue)"}),
        line({"(Within)"}), {"9207 7", "9203", "9207 1999002", "9204"}, {"8004", "8006"},
        line({"GOTO", "1999003", "(Continue)"}),
        line({"(Continue)"}), {"9207 7", "9203", "9207 1999003", "9204"}, {"8005", "8001"},
    });
    // The moves are gone because "cycleMoves" is a text. The mistyped macro call still leaves an
    // empty string at the start of its line, whereas the mistyped start text leaves nothing.
    EXPECT_EQ(written(), joined({line({""}), line({"", "X|10.", "Z|-5.", "Q|3", "(END)"}),
                                 line({"#700", "=", "20."}), branch}));

    // Here the whole settings value is a number. Only the return value and the absence of an
    // exception are checked, with both probe blocks requested, not the text written.
    restart();
    auto broken = custom_cycle::create(L"defs", parsed(cycle_text), Json::Value(5));
    load(*broken);
    broken->validation_shown = true;
    broken->validation.entries[0].action = 1;
    EXPECT_NO_THROW(EXPECT_TRUE(broken->on_output_after_coordinates(writer, true, true)));
}

// A group is range-checked by the values its parameters hold: X of 0.0000015 times 1e11 is
// written from its text "0." as 0, but holds 150000, past the coordinates' range, so the cycle is
// refused; the text's rounding reaches past the range through the product alone.
TEST_F(CustomNcOutput, AGroupWhoseRoundedTextHidesAValuePastTheRangeIsRefused)
{
    Json::Value object = parsed(cycle_text);
    object["params"][0]["formatting"] = "X[{x1_axis}*100000000000]";
    auto cycle = output_cycle(object, parsed(settings_text));
    // The value is set on the loaded parameter and so replaces the default of 10.0 from the
    // definition.
    cycle->find_parameter(L"x1_axis")->value = 0.0000015;
    // The return value is not looked at: the refusal is read from the writer, which keeps the
    // offending coordinate.
    cycle->on_output_after_coordinates(writer, false, false);
    // A fatal check, because the next line dereferences the optional. The comparison there allows
    // a small tolerance, as the product is computed in floating point.
    ASSERT_TRUE(writer.refused_coordinate.has_value());
    EXPECT_NEAR(*writer.refused_coordinate, 150000.0, 1e-6);
}

}  // namespace custom_cycles_test
