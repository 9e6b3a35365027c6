/*
 * Writes a validation's comment and label lines through the caller's writer and keeps no state of
 * its own. Settings are read leniently, so a missing or mistyped member drops its text or the
 * sequence number instead of raising an error.
 */
#include "probing/cnc_definition/custom_cycles/label_lines.h"

#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"

#include <string>

namespace probing::cnc_definition::custom_cycles {

void write_label_comment(probe_nci_writer& writer, const Json::Value& validation, const char* comment_key)
{
    const std::wstring comment = member_wide_text(validation, comment_key);
    if (!comment.empty())
        write_line(writer, {comment});
}

void write_label_line(probe_nci_writer& writer, const Json::Value& validation, std::uint64_t number)
{
    // Only a JSON true counts here; the number 1 or the text "true" reads as false and gives no
    // sequence number.
    if (member_bool(validation, "validation_goto_use_sequence_number"))
        writer.write_sequence_number();
    writer.write_string(member_wide_text(validation, "validation_goto"), false);
    writer.write_string(std::to_wstring(number), true);
    writer.end_line();
}

}  // namespace probing::cnc_definition::custom_cycles
