// A Heidenhain controller, a catalogue-parameter cycle it owns and a writer whose records go to
// a file of the test's own folder; English texts and the default output formats.
#pragma once

#include "probing/cnc_definition/heidenhain.h"

#include "probing/cnc_definition/heidenhain/output_support.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"

#include <torvane/host_standin.h>
#include <torvane/op_list.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace heidenhain_test {

// Gives the tests a controller, a cycle and a writer, and reads back what the writer produced.
// SetUp() builds everything and can be called again inside a test; the add functions then fill the
// cycle or the host's operation list. Records are read from the file at path_, NC text from the
// writer's own buffer. This cycle class builds no parameters itself, so a test decides which ones
// the block sees.
class fixture_cycle : public probing::probe_cycle {
public:
    bool build_parameters(const probing::cnc_definition_ptr&, const probing::extension_ptr&, int) override
    {
        return true;
    }
};

// The writer lives as long as the fixture object, while controller and cycle are replaced by each
// SetUp().
class output_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::reset();
        // A folder per process and test: ctest runs the tests in parallel.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("heidenhain-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "." + test->name());
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "Probing.PrbNci").string();
        // A repeated SetUp() finds the stream still open, and opening an open stream fails.
        // clear() then removes error flags left from earlier use.
        if (writer_.stream.is_open())
            writer_.stream.close();
        writer_.stream.clear();
        // Binary mode keeps the line ends as the writer sent them; truncating drops the records of
        // an earlier round.
        writer_.stream.open(path_, std::ios::binary | std::ios::trunc);
        // The writer is not rebuilt, so its state is set back field by field. record_mode and the
        // language table are not among these fields: a change to them survives a second SetUp().
        writer_.nc_text.clear();
        writer_.text_mode = false;
        writer_.at_line_start = false;
        writer_.translator.builtin_table = {{L"Cycle10", L"ROTATION"},        {L"Remachining", L"Re-machining"},
                                            {L"EndLabel", L"End label"},       {L"RestartLabel", L"Restart label"},
                                            {L"Operation", L"Operation"},      {L"Scrap", L"Scrap"},
                                            {L"Within tolerance", L"Within tolerance"}, {L"Continue", L"Continue"}};
        const std::pair<const wchar_t*, int> formats[] = {{L"+1.0", 1}, {L"+0.4", 2}, {L"+0.4", 3}, {L"+0.4", 4}, {L"+0.8", 5}};
        for (const auto& [text, id] : formats)
            writer_.number_formats.parse(text, id);
        // The pool is shared beyond this object, so numbers drawn by an earlier test would
        // otherwise shift the expected labels. The first label drawn is 1999000; 1999999 is the
        // end label.
        probing::heidenhain_detail::posting_labels().reset(1999000, 1999999);
        controller_ = std::make_shared<probing::cnc_definition::heidenhain>();
        // A new cycle starts without the parameters added before, so add() has to come after
        // SetUp().
        cycle_ = std::make_shared<fixture_cycle>();
        cycle_->set_owners(controller_, {});
    }
    void TearDown() override
    {
        host::reset();
        // Closed before its folder is removed. The error_code overload does not throw, so a failed
        // removal does not fail the test.
        writer_.stream.close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Text mode as the writer starts it.
    void start_text_mode()
    {
        // Drops earlier text, so text_lines() returns just what follows. record_mode is left
        // alone, and records continue to be written unless a test switched them off.
        writer_.nc_text.clear();
        writer_.text_mode = true;
        writer_.at_line_start = false;
    }

    // The records written so far, each as "code name|value".
    std::vector<std::string> records()
    {
        // The stream is still open for writing; without the flush the last records could be
        // missing from the file.
        writer_.stream.flush();
        std::ifstream in(path_, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
        std::vector<std::string> out;
        // A record takes two lines, the code with its name and then the value: "9500
        // output_set_datum_updated" and "12" become one entry. A last line without a partner is
        // dropped.
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back(lines[i] + "|" + lines[i + 1]);
        return out;
    }

    // The records whose code starts with `prefix`.
    std::vector<std::string> records_starting(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& record : records())
            if (record.starts_with(prefix))
                out.push_back(record);
        return out;
    }

    // The 9207 strings of the records, one text per line ("" between lines).
    std::vector<std::string> strings_by_line()
    {
        std::vector<std::string> lines(1);
        // Strings "A" and "B" before a 9204 give "A,B"; a 9206 record in between adds ",pad " and
        // its value.
        for (const std::string& record : records()) {
            if (record.starts_with("9207 "))
                lines.back() += (lines.back().empty() ? "" : ",") + record.substr(record.find('|') + 1);
            else if (record.starts_with("9206 "))
                lines.back() += ",pad " + record.substr(record.find('|') + 1);
            else if (record.starts_with("9204 "))
                lines.emplace_back();
        }
        // The last 9204 has opened one entry too many. Strings not yet closed by a 9204 are
        // dropped with it.
        lines.pop_back();
        return lines;
    }

    // The NC text split at CR LF; every line must end with CR LF.
    std::vector<std::wstring> text_lines() const
    {
        std::vector<std::wstring> lines;
        const std::wstring& text = writer_.nc_text;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(start, text.size()) << "text after the last line end";
        return lines;
    }

    // The parameter is shared, not copied, and the order of the calls is the order of the Q lines.
    void add(const probing::cycle::parameter_ptr& p, const utility::variant& value)
    {
        p->value = value;
        cycle_->parameters.push_back(p);
    }

    // Appends at the end, so the order of the calls fixes the operation numbers: the fifth call
    // becomes "Operation - 5", whatever its id.
    static void add_operation(int id, int group_id = 0)
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        operation record{};
        record.op_id = id;
        record.group_id = group_id;
        list.insert_at(list.GetSize(), record);
    }

    std::filesystem::path folder_;
    std::string path_;
    probing::probe_nci_writer writer_;
    std::shared_ptr<probing::cnc_definition::heidenhain> controller_;
    std::shared_ptr<fixture_cycle> cycle_;
};

}  // namespace heidenhain_test
