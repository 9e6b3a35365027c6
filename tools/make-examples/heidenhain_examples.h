// The Heidenhain examples: documents on the Heidenhain TNC640 post whose cycles are picked on
// the host entities of examples/sources/heidenhain.base.json.
#pragma once

#include "tools/make-examples/example_document.h"

#include <filesystem>
#include <vector>

namespace make_examples {

// The cycles of heidenhain_rotation.json: 400 on the back edge, 421 on the bore.
std::vector<cycle_recipe> heidenhain_rotation_cycles();

// Writes heidenhain_rotation.json, heidenhain_datum.json and heidenhain_measuring.json,
// heidenhain_hole_command.json, whose script creates its operation through the ribbon command,
// heidenhain_custom_output.json on its own copy of the post, whose script creates the custom
// output its hole measurement enables, and heidenhain_test_copy.json, whose posting writes a test
// copy of its operation into posts/ once its script has switched "Generate test files" on.
void make_heidenhain_examples(const std::filesystem::path& folder);
// Writes heidenhain_result_set.json, a hole measurement whose script loads the machine result
// file results/heidenhain_hole.txt (written beside it) on the measurement report's data page.
void make_heidenhain_result_set_example(const std::filesystem::path& folder);
// Writes heidenhain_report.json: the same result file loaded, then the report generation page
// prints the set through "Microsoft Print to PDF" into report.pdf beside the document and adds
// it to the document's report list.
void make_heidenhain_report_example(const std::filesystem::path& folder);
// Writes heidenhain_measurement_display.json: a hole and an edge measurement with a stored set
// of their results, whose script shows them on the measurement report's display page.
void make_heidenhain_measurement_display_example(const std::filesystem::path& folder);

// Writes heidenhain_result_annotations.json: a hole, an edge, a pocket and a point measured,
// with the set read from results/heidenhain_annotations.txt (written beside it) stored and
// listed; its script opens the measurement report's display page and closes the panel.
void make_heidenhain_result_annotations_example(const std::filesystem::path& folder);
// Writes heidenhain_tolerance_class.json: the document of heidenhain_result_annotations.json
// whose script hides one result on the display page and sets the operation's tolerances from
// the ISO class H7 in millimetres.
void make_heidenhain_tolerance_class_example(const std::filesystem::path& folder);

}  // namespace make_examples
