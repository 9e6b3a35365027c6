// What the controllers' writers post with: the application's settings and label pool, or
// stand-ins for them when no application object exists, and plain NC lines.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct ProbingAppSettings;

namespace probing {
class label_pool;
class probe_nci_writer;
}  // namespace probing

namespace probing::cnc_definition {

// The application's settings; without an application object the settings in scope.
const ProbingAppSettings& posting_settings();
// The application's label pool; without an application object one pool of this module, so
// that a writer used on its own still gets numbers.
label_pool& posting_labels();
// Sequence number, the strings, line end.
void write_line(probe_nci_writer& writer, std::initializer_list<std::wstring> strings);
// Nothing without lines; else the record `before`, each line as a numbered line, the record
// `after` (the post's own probe-on and probe-off output).
void write_framed_lines(probe_nci_writer& writer, const std::vector<std::wstring>& lines, int before, int after);

}  // namespace probing::cnc_definition
