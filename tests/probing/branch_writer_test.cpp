#include "probing/cnc_definition/branch_writer.h"

#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"

#include <torvane/entities.h>
#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace branch_writer_test {

using probing::cnc_definition::branch_writer;

// Two machine groups: 1 Mill holds 2 Roughing (3 Pockets) and 5 Empty; 10 Router holds 11.
// Listed operations: 200 in 1, 201 in 3, 202 in 2, 203 in 11. Group 2 is active.
class BranchWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host data is shared by the tests, so it is cleared here and again in TearDown;
        // leftover operations would shift the numbers expected below.
        host::reset();
        machine(1, L"Mill", 1);
        host::add_group(L"Roughing", 1, 2);
        host::add_group(L"Pockets", 2, 3);
        host::add_group(L"Empty", 1, 5);
        machine(10, L"Router", 2);
        host::add_group(L"Cutting", 10, 11);
        // The order matters: a jump shows the operation's position in this list counted from 1, so
        // 201 appears as operation 2 and 203 as operation 4.
        for (const auto& [id, group] : {std::pair{200, 1}, {201, 3}, {202, 2}, {203, 11}})
            append(id, group);
        host::set_active_group(2);

        // The process id keeps test processes that run side by side off each other's file.
        path = std::filesystem::temp_directory_path() / ("branch-writer-" + std::to_string(::getpid()) + ".PrbNci");
        fresh();
    }

    void TearDown() override
    {
        // Destroying the writer closes its stream before the file is removed.
        writer.reset();
        std::filesystem::remove(path);
        host::reset();
    }

    // A fresh label pool and a writer in text and record mode on an empty file.
    void fresh()
    {
        labels.reset(500, 600);
        writer = std::make_unique<probing::probe_nci_writer>();
        writer->stream.open(path, std::ios::binary | std::ios::trunc);
        writer->text_mode = true;
        writer->record_mode = true;
        writer->at_line_start = true;
        writer->translator.language_table[L"Operation"] = L"Op\u00e9ration";
        writer->translator.language_table[L"EndLabel"] = L"End label";
        // Has to follow the creation of the writer: actions holds a raw pointer, and the one to
        // the previous writer is dangling by now.
        actions = {&labels, nullptr, writer.get(), &continue_label, &end_label};
    }

    static void machine(int id, const wchar_t* name, int number)
    {
        host::machine_group_config config;
        config.name = name;
        config.machine_type = host::machine_mill;
        config.machine_number = number;
        ASSERT_EQ(host::add_machine_group(config, id), id);
    }

    static void append(int id, int group)
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        operation record{};
        record.op_id = id;
        record.group_id = group;
        list.insert_at(list.GetSize(), record);
    }

    // Each record as "code" or "code value".
    std::vector<std::string> records()
    {
        // The writer still has the file open, so its buffered text must be written out before a
        // second stream reads it.
        writer->stream.flush();
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> result;
        std::string header, value;
        // A record takes two lines, a header and a value. Only the header's first word, the code,
        // is kept.
        while (std::getline(in, header) && std::getline(in, value)) {
            header = header.substr(0, header.find(' '));
            // Reading in binary leaves the carriage return at the end of the value, where it would
            // spoil the comparison.
            if (!value.empty() && value.back() == '\r')
                value.pop_back();
            result.push_back(value.empty() ? header : header + " " + value);
        }
        return result;
    }

    probing::label_pool labels;
    std::unique_ptr<probing::probe_nci_writer> writer;
    std::wstring continue_label = L"7001";
    std::wstring end_label = L"599";
    branch_writer actions;
    std::filesystem::path path;
};

using strings = std::vector<std::string>;

TEST_F(BranchWriter, EachActionWritesItsRecordThenItsLines)
{
    // Actions 0 to 5 are the jump to the continue label, the same after M00, the jump to a group,
    // to an operation, to the end label, and free text split into lines. Each NC line shows up as
    // a run from 9200 to 9204 with its pieces in 9207 records. An unknown operation such as 999
    // still gets a label and is shown as 0.
    const struct {
        int action;
        int target;
        const wchar_t* text;
        const wchar_t* nc;
        strings records;
    } rows[] = {
        {0, 9, L"ignored", L"N GOTO 7001\r\n", {"8006", "9200", "9207 GOTO", "9207 7001", "9204"}},
        {1, 9, L"", L"N M00\r\nN GOTO 7001\r\n",
         {"8007", "9200", "9207 M00", "9204", "9200", "9207 GOTO", "9207 7001", "9204"}},
        {2, 2, L"", L"N GOTO 500 (OP\u00e9RATION 2)\r\n",
         {"8008 2", "9200", "9207 GOTO", "9207 500", "9207 (OP\xE9RATION 2)", "9204"}},
        {3, 203, L"", L"N GOTO 500 (OP\u00e9RATION 4)\r\n",
         {"8008 203", "9200", "9207 GOTO", "9207 500", "9207 (OP\xE9RATION 4)", "9204"}},
        {3, 999, L"", L"N GOTO 500 (OP\u00e9RATION 0)\r\n",
         {"8008 999", "9200", "9207 GOTO", "9207 500", "9207 (OP\xE9RATION 0)", "9204"}},
        {4, 0, L"", L"N GOTO 599 (END LABEL)\r\n", {"8009", "9200", "9207 GOTO", "9207 599", "9207 (END LABEL)", "9204"}},
        {5, 0, L"G0 X1\r\nM01\r\nG1 Y2", L"N G0 X1\r\nN M01\r\nN G1 Y2\r\n",
         {"9200", "9207 G0 X1", "9204", "9200", "9207 M01", "9204", "9200", "9207 G1 Y2", "9204"}},
        {5, 0, L"M01", L"N M01\r\n", {"9200", "9207 M01", "9204"}},
        {5, 0, L"", L"", {}},
        {6, 3, L"M01", L"", {}},
        {-1, 3, L"M01", L"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        // Gives each row an empty file and a pool that starts over, which is why the group and
        // operation jumps all get 500.
        fresh();
        actions.write_action(row.action, row.target, row.text);
        EXPECT_EQ(writer->nc_text, row.nc);
        EXPECT_EQ(records(), row.records);
    }
}

TEST_F(BranchWriter, GroupJumpsFallBackToTheContinueJump)
{
    // Group 3 is below the current machine group, 11 under the other one, 5 is empty, 1 is
    // the machine group itself and 99 unknown.
    actions.write_action(2, 3, L"");
    actions.write_action(2, 11, L"");
    actions.write_action(2, 5, L"");
    actions.write_action(2, 1, L"");
    actions.write_action(2, 99, L"");
    EXPECT_EQ(writer->nc_text,
              L"N GOTO 500 (OP\u00e9RATION 2)\r\nN GOTO 7001\r\nN GOTO 7001\r\nN GOTO 7001\r\nN GOTO 7001\r\n");
    // The four fallbacks took no label. The one entry is keyed by operation 201, the first one
    // listed under group 3, and not by the group.
    EXPECT_EQ(labels.labels, (std::map<std::wstring, std::uint64_t>{{L"201", 500}}));
}

TEST_F(BranchWriter, OperationLabelsComeFromThePoolByOperationId)
{
    labels.label_for(L"201");  // 500, as the operation-label writer would take it
    // 500 already belongs to 201, so 202 gets 501, and the later jumps find both labels again.
    actions.write_action(3, 202, L"");
    actions.write_action(3, 201, L"");
    actions.write_action(3, 202, L"");
    actions.write_action(2, 2, L"");  // the group's first operation is 201
    EXPECT_EQ(writer->nc_text, L"N GOTO 501 (OP\u00e9RATION 3)\r\n"
                              L"N GOTO 500 (OP\u00e9RATION 2)\r\n"
                              L"N GOTO 501 (OP\u00e9RATION 3)\r\n"
                              L"N GOTO 500 (OP\u00e9RATION 2)\r\n");
    // Five requests for two operations have used up two labels, 500 and 501.
    EXPECT_EQ(labels.next, 502u);
}

TEST_F(BranchWriter, WithoutAnActiveGroupTheFirstMachineGroupCounts)
{
    host::set_active_group(0);
    actions.write_action(2, 11, L"");
    actions.write_action(2, 3, L"");
    EXPECT_EQ(writer->nc_text, L"N GOTO 7001\r\nN GOTO 500 (OP\u00e9RATION 2)\r\n");
    host::set_active_group(11);
    // Clears the text but not the pool: 500 still belongs to operation 201, so 203 gets 501.
    writer->nc_text.clear();
    actions.write_action(2, 11, L"");
    EXPECT_EQ(writer->nc_text, L"N GOTO 501 (OP\u00e9RATION 4)\r\n");
}

}  // namespace branch_writer_test
