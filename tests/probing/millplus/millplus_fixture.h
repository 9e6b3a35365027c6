// A MillPlus controller and a writer on an application object whose post pins four distinct
// number formats (integer "1 0", coordinate "1.3t", angle "1.2t", real "1.4"), English texts
// and a fresh label pool; records are read back as "code name|value".
#pragma once

#include "tests/probing/output/nci_writer_fixture.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/output/label_pool.h"
#include "probing/probe_cycle.h"

#include <torvane/op_list.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace millplus_test {

using records = std::vector<std::string>;

// Expected records, built the way the writer writes them.
struct expected_records {
    records list;

    // A block: sequence number, the strings, line end.
    expected_records& line(std::initializer_list<std::string> strings)
    {
        list.push_back("9200 output_sequence_number|");
        return bare(strings);
    }
    // The strings and the line end, without a sequence number.
    expected_records& bare(std::initializer_list<std::string> strings)
    {
        for (const std::string& text : strings)
            list.push_back("9207 output_string|" + text);
        list.push_back("9204 output_end_line|");
        return *this;
    }
    expected_records& code(const std::string& code_and_name)
    {
        list.push_back(code_and_name + "|");
        return *this;
    }
    expected_records& record(const std::string& code_and_name, const std::string& value)
    {
        list.push_back(code_and_name + "|" + value);
        return *this;
    }
};

class MillPlusFixture : public NciWriterFixture {
protected:
    void SetUp() override
    {
        NciWriterFixture::SetUp();
        OutputFormats& formats = probing_app()->settings.formats;
        formats.integer = L"1 0";
        formats.coordinate = L"1.3t";
        formats.angle = L"1.2t";
        formats.real = L"1.4";
        controller = std::make_shared<probing::cnc_definition::millplus>();
    }

    void TearDown() override
    {
        writer.stream.close();
        NciWriterFixture::TearDown();
    }

    // The writer of a mode-1 call in record mode, in text mode too when asked, with the
    // built-in English texts as the posting context gives them.
    void open_writer(bool text = false)
    {
        ASSERT_TRUE(writer.open(1, 1, 1, false, text, true));
        writer.translator.builtin_table = probing::builtin_translations();
    }

    records written_records()
    {
        writer.stream.flush();
        std::ifstream in(nci_file(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
        records out;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back(lines[i] + "|" + lines[i + 1]);
        return out;
    }

    // The cycle owned by the fixture's controller, its parameters built for `category`.
    template <class Cycle>
    std::shared_ptr<Cycle> built(std::shared_ptr<Cycle> cycle)
    {
        cycle->set_owners(controller, {});
        cycle->build_parameters(controller, {}, 0);
        return cycle;
    }

    static void add_operation(int id, int group_id = 0)
    {
        TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
        operation record{};
        record.op_id = id;
        record.group_id = group_id;
        list.insert_at(list.GetSize(), record);
    }

    probing::probe_nci_writer writer;
    std::shared_ptr<probing::cnc_definition::millplus> controller;
};

}  // namespace millplus_test
