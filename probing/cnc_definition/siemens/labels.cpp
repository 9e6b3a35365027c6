// The Siemens operation and program-end labels, numbered from the pool or named.
#include "probing/cnc_definition/siemens.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/outside_text.h"
#include "utility/text.h"

namespace probing::cnc_definition {

// Writes the label that starts an operation, either as a block number from the pool or as a name.
// The two forms use different keys: the pool is asked by operation id, the name is built from the
// operation number, so operation 3 gives PRB_OP_LABEL_3: with its closing colon.
bool siemens::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    if (posting_settings().post.use_label_numbers) {
        const std::wstring number = std::to_wstring(posting_labels().label_for(std::to_wstring(operation_id)));
        const std::wstring restart = utility::to_upper(writer.translated(L"RestartLabel"));
        const std::wstring operation = utility::to_upper(writer.translated(L"Operation"));
        writer.write_string(L"N" + number, false);
        writer.write_string(semicolon_comment(L"; ", restart + L" - " + operation + L" " + std::to_wstring(operation_number),
                                              label_source(L"RestartLabel")),
                            false);
    } else {
        writer.write_string(L"PRB_OP_LABEL_" + std::to_wstring(operation_number) + L":", false);
    }
    // Ends the line for both branches, since neither does so itself.
    writer.end_line();
    return true;
}

bool siemens::output_operation_end_label(probe_nci_writer& writer)
{
    // Must test the same setting as the operation labels, so that one program does not mix
    // numbered and named labels. The named form is fixed text without a number.
    if (posting_settings().post.use_label_numbers) {
        writer.write_string(L"N" + std::to_wstring(posting_labels().end_label()), false);
        writer.write_string(semicolon_comment(L"; ", utility::to_upper(writer.translated(L"EndLabel")), label_source(L"EndLabel")), false);
        writer.end_line();
    } else {
        write_line(writer, {L"PRB_PROGRAM_END:"});
    }
    return true;
}

}  // namespace probing::cnc_definition
