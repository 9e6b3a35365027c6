// What the Heidenhain writers share: the settings and label pool they post with, and lines.
#pragma once

#include <initializer_list>
#include <string>

struct ProbingAppSettings;

namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing

namespace probing::heidenhain_detail {

// The application's settings; without an application object the settings in scope.
const ProbingAppSettings& posting_settings();
// The application's label pool; without an application object one pool of this module.
label_pool& posting_labels();
// Sequence number, the strings, line end.
void write_line(probe_nci_writer& writer, std::initializer_list<std::wstring> strings);

}  // namespace probing::heidenhain_detail
