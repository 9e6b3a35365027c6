// The label lines of a user-defined control, in the words of its definition's "validation"
// settings.
#pragma once

#include <cstdint>

namespace Json {
class Value;
}
namespace probing {
class probe_nci_writer;
}

namespace probing::cnc_definition::custom_cycles {

// The text of validation[comment_key] as one line; nothing when it is empty.
void write_label_comment(probe_nci_writer& writer, const Json::Value& validation, const char* comment_key);
// The "validation_goto" word (after a sequence number with
// "validation_goto_use_sequence_number") and the number directly after it, then the line end.
void write_label_line(probe_nci_writer& writer, const Json::Value& validation, std::uint64_t number);

}  // namespace probing::cnc_definition::custom_cycles
