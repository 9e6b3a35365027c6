// The lines of each validation action of a custom control's inspection branch, in record
// mode, with the words of the definition's "validation" settings.
#include "hooks_fixture.h"

#include "cam/machine_group.h"
#include "probing/cnc_definition/custom_cycles/cycles/tolerance_branch.h"
#include "probing/output/label_pool.h"

#include <torvane/machine_groups.h>
#include <torvane/op_list.h>

#include <fstream>
#include <string>
#include <vector>

namespace custom_cycles_test {

namespace {

using probing::cnc_definition::custom_cycles::validation_action_writer;

// Below the current machine group: Roughing holds the operations 301 and 302, Empty none; a
// second machine group holds Other with operation 401.
class ValidationActions : public HookFixture {
protected:
    void SetUp() override
    {
        HookFixture::SetUp();
        const int machine = probing::cam::current_machine_group()->id;
        roughing = host::add_group(L"Roughing", machine);
        empty = host::add_group(L"Empty", machine);
        host::machine_group_config config;
        config.name = L"Router";
        config.machine_type = host::machine_mill;
        config.machine_number = 2;
        const int router = host::add_machine_group(config);
        other = host::add_group(L"Other", router);
        // The order matters: 301 is listed before 302, which makes it Roughing's first operation
        // and the target of a jump to that group.
        for (const auto& [id, group] : {std::pair{301, roughing}, {302, roughing}, {401, other}})
            append(id, group);
        host::set_active_group(roughing);
        path = folder / "actions.PrbNci";
        // Labels are taken from 1999000 upwards, so an expected label number also tells how many
        // were taken before it.
        labels.reset(1999000, 1999999);
    }

    static void append(int id, int group)
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        // The braces zero the fields that are not set here. Inserting at the current size appends,
        // which keeps the order of the calls.
        operation record{};
        record.op_id = id;
        record.group_id = group;
        list.insert_at(list.GetSize(), record);
    }

    // The records of one action, each as its code and its value after a blank, if any.
    std::vector<std::string> action(int code, int goto_id, const std::wstring& comment, const Json::Value& settings)
    {
        probing::probe_nci_writer writer;
        // The file is emptied for each action, so the records read below belong to this call
        // alone.
        writer.stream.open(path, std::ios::binary | std::ios::trunc);
        // The two numbers are the jump targets that need no label from the pool: 1999500 is where
        // the program continues and 1999999 is its end.
        const validation_action_writer actions{&labels, &writer, L"1999500", L"1999999"};
        actions.write_action(code, goto_id, comment, settings);
        // Closed before reading, as buffered lines might not be in the file yet.
        writer.stream.close();
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l.substr(0, l.size() - 1));
        std::vector<std::string> out;
        // Lines come in pairs, first the code and then its value. The code line is cut at its
        // first blank, and an empty value adds nothing: the lines "9207 ..." and "GOTO" give "9207
        // GOTO".
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back(lines[i].substr(0, lines[i].find(' ')) + (lines[i + 1].empty() ? "" : " " + lines[i + 1]));
        return out;
    }

    int roughing = 0;
    int empty = 0;
    int other = 0;
    std::filesystem::path path;
    probing::label_pool labels;
};

// The delimiter is needed because the comments contain a parenthesis followed by a quote, as in
// "(Continue)", which would end a plain raw string.
const char* const words = R"json({"validation": {
  "validation_stop": "M00", "action_continue": "GOTO", "action_continue_comment": "(Continue)",
  "action_stop": "JUMP", "action_stop_comment": "(Stop)", "action_to_operation": "GOTO",
  "action_to_operation_comment": "(Operation)", "action_to_end": "GOTO", "action_to_end_comment": "(End)"}})json";

}  // namespace

TEST_F(ValidationActions, EachActionWritesItsOptionRecordAndLines)
{
    const std::vector<std::string> continue_line{"9200", "9207 GOTO", "9207 1999500", "9207 (Continue)", "9204"};
    // The cases share one label pool, so their order counts. The jump to Roughing takes 1999000
    // for operation 301, and the jump to operation 302 then gets 1999001. The empty group and the
    // group of the other machine jump to the continue label and take none. Stop writes its stop
    // word as a block of its own, 9200 to 9204, before the jump.
    const struct {
        const char* name;
        int code;
        int goto_id;
        std::vector<std::string> records;
    } cases[] = {
        {"Continue", 0, -1, {"8006", "9200", "9207 GOTO", "9207 1999500", "9207 (Continue)", "9204"}},
        {"Stop", 1, -1,
         {"8007", "9200", "9207 M00", "9204", "9200", "9207 JUMP", "9207 1999500", "9207 (Stop)", "9204"}},
        {"GotoGroup: its first operation", 2, roughing,
         {"8008 " + std::to_string(roughing), "9200", "9207 GOTO", "9207 1999000", "9207 (Operation)", "9204"}},
        {"GotoGroup: an empty group continues", 2, empty,
         {"8008 " + std::to_string(empty), "9200", "9207 GOTO", "9207 1999500", "9207 (Continue)", "9204"}},
        {"GotoGroup: a group of another machine continues", 2, other,
         {"8008 " + std::to_string(other), "9200", "9207 GOTO", "9207 1999500", "9207 (Continue)", "9204"}},
        {"GotoOperation", 3, 302, {"8008 302", "9200", "9207 GOTO", "9207 1999001", "9207 (Operation)", "9204"}},
        {"GotoEnd", 4, -1, {"8009", "9200", "9207 GOTO", "9207 1999999", "9207 (End)", "9204"}},
        {"ManualEntry: one line per piece", 5, -1,
         {"9200", "9207 M5", "9204", "9200", "9207 G0 Z100.", "9204", "9200", "9207 M0", "9204"}},
        {"an unknown action", 9, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three-line comment is passed in every case, but shows up in the records of the
        // manual entry alone, which writes one block per line of it.
        EXPECT_EQ(action(c.code, c.goto_id, L"M5\r\nG0 Z100.\r\nM0", parsed(words)), c.records);
    }
    // Asking again for 301 returns the label it already has instead of taking a new one.
    EXPECT_EQ(labels.label_for(L"301"), 1999000u) << "an operation's label is the one its own label line takes";
}

TEST_F(ValidationActions, TheProgramEndCommentOfAnOlderTextIsReadToo)
{
    Json::Value settings = parsed(words);
    // With the newer key gone, the comment has to come from action_to_comment; the jump word and
    // the end label stay the same.
    settings["validation"].removeMember("action_to_end_comment");
    settings["validation"]["action_to_comment"] = "(Program end)";
    EXPECT_EQ(action(4, -1, L"", settings),
              (std::vector<std::string>{"8009", "9200", "9207 GOTO", "9207 1999999", "9207 (Program end)", "9204"}));
}

}  // namespace custom_cycles_test
