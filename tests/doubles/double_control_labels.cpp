/*
 * Writes the label lines of the NC program from the application's label pool. An operation is
 * looked up by a key made from its id, so id 12 asks for "operation 12"; its operation number
 * plays no part.
 */
#include "doubles/double_control.h"

#include "app/application.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::testing {

bool double_control::output_operation_label(int operation_id, int, probe_nci_writer& writer)
{
    const std::uint64_t label = probing_app()->labels.label_for(L"operation " + std::to_wstring(operation_id));
    writer.write_line(L"DLBL " + std::to_wstring(label));
    return true;
}

bool double_control::output_operation_end_label(probe_nci_writer& writer)
{
    writer.write_line(L"DLBL " + std::to_wstring(probing_app()->labels.upper));
    return true;
}

}  // namespace probing::testing
