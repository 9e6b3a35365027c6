/*
 * Writes one line: the sequence number, the strings in order, then the line end; an empty list
 * leaves just the number.
 */
#include "probing/cnc_definition/heidenhain/output_support.h"

#include "probing/output/probe_nci_writer.h"

namespace probing::heidenhain_detail {

void write_line(probe_nci_writer& writer, std::initializer_list<std::wstring> strings)
{
    writer.write_sequence_number();
    for (const std::wstring& text : strings)
        writer.write_string(text, false);
    writer.end_line();
}

}  // namespace probing::heidenhain_detail
