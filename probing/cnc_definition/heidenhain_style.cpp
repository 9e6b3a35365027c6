/*
 * Supplies the label syntax and label output of the Heidenhain dialect to controller classes that
 * derive from it. Operation labels are passed on to functions of heidenhain, so the label text is
 * built in one place, while three other outputs are declined by answering false without touching
 * the writer.
 */
#include "probing/cnc_definition/heidenhain_style.h"

#include "probing/cnc_definition/heidenhain.h"

namespace probing::cnc_definition {

// The prefix LBL stands twice, once for defining a label and once for the jump target after GOTO.
// Its trailing space is part of the text and keeps the word apart from the number or name.
heidenhain_style::heidenhain_style() { nc_label_syntax = {{{L"LBL ", L""}}, {L"GOTO"}, L"LBL "}; }

bool heidenhain_style::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                     const std::wstring&, const std::wstring&)
{
    return false;
}

bool heidenhain_style::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                    const std::wstring&, const std::wstring&)
{
    return false;
}

bool heidenhain_style::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&,
                                                const cycle::macro_arguments&)
{
    return false;
}

bool heidenhain_style::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return heidenhain::write_operation_label(operation_id, operation_number, writer);
}

bool heidenhain_style::output_operation_end_label(probe_nci_writer& writer)
{
    return heidenhain::write_operation_end_label(writer);
}

}  // namespace probing::cnc_definition
