// A MillPlus controller and a writer on an application object whose post pins four distinct
// number formats (integer "1 0", coordinate "1.3t", angle "1.2t", real "1.4"), English texts
// and a fresh label pool; records are read back as "code name|value".
#pragma once

#include "tests/probing/output/nci_writer_fixture.h"

#include "app/resource_switch.h"
#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/millplus.h"
#include "probing/cycle/validation_block.h"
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

inline double value(const probing::cycle::parameter_ptr& p) { return p->value.to_double(); }

// A cycle of no controller with its parameters built.
template <class Cycle, class... Arguments>
std::shared_ptr<Cycle> built_cycle(const Arguments&... arguments)
{
    auto cycle = std::make_shared<Cycle>(arguments...);
    cycle->build_parameters({}, {}, 0);
    return cycle;
}

struct shifted_value {
    probing::cycle::parameter_ptr parameter;
    double start;
    int axis;  // 0 x, 1 y, 2 z; -1 for a value the shift keeps
};

// From the start values, a zero origin shift keeps every value; a shift of (1, 2, 3) adds its
// component `axis` to each, keeping the value before as the previous one.
inline void expect_origin_shift(probing::probe_cycle& cycle, const std::vector<shifted_value>& values)
{
    const double shift[] = {1, 2, 3};
    for (const utility::vector_3d& offset : {utility::vector_3d{0, 0, 0}, utility::vector_3d{1, 2, 3}}) {
        for (const shifted_value& entry : values)
            entry.parameter->set_value(entry.start);
        cycle.tool_plane_offset = offset;
        EXPECT_TRUE(cycle.on_prepare_output());
        const bool moved = offset.x() != 0;
        for (const shifted_value& entry : values) {
            SCOPED_TRACE(entry.parameter->key);
            EXPECT_EQ(value(entry.parameter), entry.start + (moved && entry.axis >= 0 ? shift[entry.axis] : 0.0));
        }
    }
}

// The tolerance branch of operation `operation` with label number `n` when Scrap stops and
// the other outcomes continue.
inline records stop_on_scrap_branch(const std::string& operation, const std::string& n, const std::string& scrap_condition,
                                    const std::string& remachining_condition)
{
    const std::string suffix = operation + "_" + n;
    const std::string scrap = "PRB_SCRAP_" + suffix, remachining = "PRB_REMACH_" + suffix,
                      within = "PRB_WITHIN_" + suffix, continue_label = "PRB_CONTINUE_" + suffix;
    return expected_records{}
        .code("8000 validation_start")
        .line({"If", scrap_condition, "Then"})
        .line({"   ", "GoTo", scrap})
        .line({"End If"})
        .line({"If", remachining_condition, "Then"})
        .line({"   ", "GoTo", remachining})
        .line({"End If"})
        .line({"GoTo", within})
        .bare({scrap, "; Scrap"})
        .code("8002 validation_scrap")
        .code("8007 validation_option_stop_m00")
        .line({"M00"})
        .line({"GoTo", continue_label})
        .bare({remachining, "; Re-machining"})
        .code("8003 validation_re_machining")
        .code("8006 validation_option_continue")
        .line({"GoTo", continue_label})
        .bare({within, "; Within tolerance"})
        .code("8004 validation_within_tolerance")
        .code("8006 validation_option_continue")
        .line({"GoTo", continue_label})
        .bare({continue_label, "; Continue"})
        .code("8005 validation_continue")
        .code("8001 validation_end")
        .list;
}

using parameter_list = std::vector<std::pair<std::wstring, std::wstring>>;

// The rows a category adds, with their help text keys (the tolerances' crosswise).
inline const parameter_list tolerance_rows = {{L"upper_tolerance", L"millplus_generic_lower_tolerance"},
                                              {L"lower_tolerance", L"millplus_generic_upper_tolerance"}};
inline const parameter_list linear_offset_rows = {{L"target_offset_linear", L"millplus_generic_offset_linear"}};
inline const parameter_list target_offset_rows = {{L"target_offset", L"millplus_generic_offset"}};

struct category_list {
    CycleCategory category;
    parameter_list parameters;

    bool inspection() const { return category.key == L"inspection"; }
};

// For alignment, datum and inspection: the common rows, then the category's own.
inline std::vector<category_list> lists_by_category(const parameter_list& common, const parameter_list& alignment,
                                                    const parameter_list& datum, const parameter_list& inspection)
{
    const auto joined = [&](const parameter_list& own) {
        parameter_list list = common;
        list.insert(list.end(), own.begin(), own.end());
        return list;
    };
    return {{CycleCategory::alignment(), joined(alignment)},
            {CycleCategory::datum(), joined(datum)},
            {CycleCategory::inspection(), joined(inspection)}};
}

// The list holds exactly these (key, help text key) pairs in order, each with an empty help
// image key.
inline void expect_parameter_list(const probing::probe_cycle& cycle,
                                  const std::vector<std::pair<std::wstring, std::wstring>>& expected)
{
    ASSERT_EQ(cycle.parameters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cycle.parameters[i]->key, expected[i].first) << i;
        EXPECT_EQ(cycle.parameters[i]->help_text, expected[i].second) << i;
        EXPECT_EQ(cycle.parameters[i]->help_image, L"") << i;
    }
}

// Tolerance Scrap stops, the block active.
inline probing::cycle::validation_block stop_on_scrap()
{
    probing::cycle::validation_block block;
    block.entries[0].action = 1;
    return block;
}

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
        writer.close();
        NciWriterFixture::TearDown();
    }

    // The writer of a mode-1 call in record mode, in text mode too when asked, with the
    // built-in English texts as the posting context gives them.
    void open_writer(bool text = false)
    {
        ASSERT_TRUE(writer.open(1, 1, 1, false, text, true));
        const resource_handle_switch use_addin_resources;
        writer.translator.builtin_table = probing::load_builtin_translations();
    }

    // The records written since the writer was opened or last read: the writer's file once it
    // is closed; the writer is opened again for what follows.
    records written_records()
    {
        writer.close();
        std::ifstream in(nci_file(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
        records out;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            out.push_back(lines[i] + "|" + lines[i + 1]);
        writer.open(1, 1, 1, false, false, true);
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
