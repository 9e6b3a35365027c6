// What measured a result entry, as the document holds it now: the probing operation of its
// "op_id" and, in it, the cycle at its "cut_id" whose measuring strategy is the entry's
// "strategy". Host operation ids are never given twice in a document, so the id binds the
// operation; cut numbers can be given again after a reload, so the strategy the reader stored
// tells a later cycle at that cut from the one that measured.
#pragma once

#include "report/result_annotations.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

namespace probing {
class operation;
class probe_cycle;
}  // namespace probing

namespace probing::measurement_results {

// The listed probing operation of `op_id` that measures (cycle probing, surface probing or
// calibration), loaded anew from the document; null when there is none or it does not load.
std::shared_ptr<probing::operation> measuring_operation(int op_id);
// Whether the document lists such an operation (without loading it).
bool lists_measuring_operation(int op_id);

struct measured_by {
    std::shared_ptr<probing::operation> operation;  // null: the operation is gone
    std::shared_ptr<probing::probe_cycle> cycle;    // null: the cycle is gone
};
// The operation and cycle of the entry; the cycle only when the one at its cut is of the
// strategy the entry was read with (an entry without an integer "strategy" names none).
measured_by bind_result(const Json::Value& entry);

// What the annotation of a result of `cycle` (operation `op_id`, cut `cut`) is made with.
annotation_context context_of(const probing::probe_cycle& cycle, int op_id, int cut, bool deviation_format);

// Whether the annotation the entry holds (`stored`, its "attributes") was made for the cycle
// that now gives `fresh`: the same nominal texts and value, geometry kind and plane. An entry
// without them (a set read before they were kept) binds to any cycle of its strategy.
bool binds_stored_annotation(const Json::Value& stored, const Json::Value& fresh);
// Keeps in the entry's "attributes" what binds_stored_annotation compares, and the measured
// texts, as `cycle` (which measured it, now at its cut) gives them, so that a set never shown
// binds as a shown one does. The cycle's geometry may move, as the annotation moves it.
void keep_binding(Json::Value& entry, const probing::probe_cycle& cycle);

// Whether the entry is shown as the result of a cycle of the document: false for one the
// annotation builder named deleted ("has_visual_display" false: its operation or its cycle is
// gone), which is drawn nowhere.
bool is_shown_result(const Json::Value& entry);

// What names the row of an operation's results: the name (UTF-8) of its first result shown as
// a cycle's, else of its first result (one named deleted); the operation's place in the host's
// list whenever the document lists it as a measuring operation, else 0 (none).
struct operation_heading {
    std::string name;
    int number = 0;
};
operation_heading heading_of(int op_id, const std::vector<const Json::Value*>& entries);

}  // namespace probing::measurement_results
