// Expansion of a custom output's placeholders ("{op.number}", "{prm.KEY}", ...) for one cycle
// into the writer: records 9600 and 9699 around it, each placeholder with its replacement
// (9601, 9602; not in mill-turn mode) and the expanded lines.
//
// An expanded entry that holds line breaks is split at "\r\n" (an empty rest after the last
// break is dropped) and every piece is written as a line of its own, so that a record value
// never holds a line break.
#pragma once

namespace probing {

struct custom_log;
class probe_cycle;
class probe_nci_writer;

void expand_output_placeholders(const custom_log& output, const probe_cycle& cycle, probe_nci_writer& writer);

}  // namespace probing
