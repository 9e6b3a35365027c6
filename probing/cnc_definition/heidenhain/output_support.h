// What the Heidenhain writers share: the settings and label pool they post with, and lines.
#pragma once

#include "probing/cnc_definition/posting_services.h"

#include <initializer_list>
#include <string>

namespace probing {
class probe_nci_writer;
}  // namespace probing

namespace probing::heidenhain_detail {

using cnc_definition::posting_labels;
using cnc_definition::posting_settings;

// Sequence number, the strings, line end.
void write_line(probe_nci_writer& writer, std::initializer_list<std::wstring> strings);

}  // namespace probing::heidenhain_detail
