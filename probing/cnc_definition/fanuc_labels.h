// Labels of the Fanuc-style controllers: the label pool they post with, label blocks
// ("N" and the number, a comment) and the operation and program-end labels.
#pragma once

#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/posting_services.h"

#include <cstdint>
#include <string>

class OperationManager;
struct ProbingAppSettings;

namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing

namespace probing::cnc_definition::fanuc_detail {

using cnc_definition::posting_labels;
using cnc_definition::posting_settings;
// The application's operation manager; null without an application object.
OperationManager* posting_operations();

// The writer's translation of `key`, letters a to z raised, as a "( … )" comment
// (parenthesised_comment).
std::wstring comment(probe_nci_writer& writer, const std::wstring& key);
// One line without a sequence number: the style's prefix and text of the number, the
// comment, line end.
void write_label_block(probe_nci_writer& writer, const label_style& style, std::uint64_t number,
                       const std::wstring& comment_text);

// The label of the pool's number for the operation id, "(RESTART LABEL - OPERATION n)"; true.
bool write_operation_label(int operation_id, int operation_number, probe_nci_writer& writer,
                           const label_style& style = decimal_labels);
// The label of the pool's upper bound, "(END LABEL)"; takes no number; true.
bool write_end_label(probe_nci_writer& writer, const label_style& style = decimal_labels);

}  // namespace probing::cnc_definition::fanuc_detail
