/*
 * Writes the label lines that jumps in the posted program aim at, each made of a label and a
 * translated comment in parentheses. Numbers come from the pool behind posting_labels(), which
 * write_branch uses too, and every label line written here goes through write_label_block.
 */
#include "probing/cnc_definition/fanuc_labels.h"

#include "app/application.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/output/label_pool.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

namespace probing::cnc_definition::fanuc_detail {

// Null when there is no application object; write_branch hands the pointer on untested.
OperationManager* posting_operations()
{
    ProbingApplication* app = probing_app();
    return app ? &app->operation_manager : nullptr;
}

std::wstring comment(probe_nci_writer& writer, const std::wstring& key)
{
    return parenthesised_comment(utility::to_upper(writer.translated(key)), label_source(key));
}

void write_label_block(probe_nci_writer& writer, const label_style& style, std::uint64_t number,
                       const std::wstring& comment_text)
{
    // Label and comment share one line, which end_line() closes.
    writer.write_string(style.line_prefix + style.text(number), false);
    writer.write_string(comment_text, false);
    writer.end_line();
}

bool write_operation_label(int operation_id, int operation_number, probe_nci_writer& writer,
                           const label_style& style)
{
    // The label is looked up by operation id, while the operation number appears only in the
    // comment: id 12 with number 3 asks for "12" and shows 3.
    const std::uint64_t label = posting_labels().label_for(std::to_wstring(operation_id));
    const std::wstring text =
        parenthesised_comment(utility::to_upper(writer.translated(L"RestartLabel")) + L" - " +
                              utility::to_upper(writer.translated(L"Operation")) + L" " +
                              std::to_wstring(operation_number),
                              label_source(L"RestartLabel"));
    write_label_block(writer, style, label, text);
    return true;
}

bool write_end_label(probe_nci_writer& writer, const label_style& style)
{
    // Asks the pool for the same end_label() that write_branch gives its actions, so the style
    // must match as well for the two texts to agree.
    write_label_block(writer, style, posting_labels().end_label(), comment(writer, L"EndLabel"));
    return true;
}

}  // namespace probing::cnc_definition::fanuc_detail
