// What the controllers' writers post with: the application's settings and label pool, or
// stand-ins for them when no application object exists, plain NC lines, the post's framed
// probe-on and probe-off lines, and the result lines after a cycle.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct ProbingAppSettings;

namespace probing {
class label_pool;
class probe_nci_writer;
struct measurement_result;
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

// Result id to the expression its result line assigns.
using result_expressions = std::map<int, std::wstring>;
// Every result, in list order, gets its expression ("ERROR" for an id the table lacks); each
// enabled one writes "<value> = <expression> ; <label>", the label in the writer's language on
// one line (probe_nci_writer::translated).
void write_result_lines(probe_nci_writer& writer, const std::vector<std::shared_ptr<measurement_result>>& results,
                        const result_expressions& expressions);

}  // namespace probing::cnc_definition
