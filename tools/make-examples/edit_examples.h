// The examples that open an existing operation again, as the host's operation manager does
// when the user opens it (`torvane-host run DOC EXPORT --operation ID`): each is a bundled
// example with the user's steps on the operation's panel as its script.
#pragma once

#include <filesystem>

namespace make_examples {

// Writes, from heidenhain_rotation.json: heidenhain_edit_tolerance.json (the hole's Q275 typed
// anew), heidenhain_edit_ok.json and heidenhain_edit_cancel.json (the panel closed with OK or
// Cancel alone), heidenhain_edit_bulk.json (both cycles' measuring height through the bulk edit)
// and heidenhain_edit_results.json (one more result of the hole ticked); from
// heidenhain_datum.json: heidenhain_edit_geometry.json (its bore picked anew on the ring); from
// probing_mill.json: renishaw_edit_overtravel.json (the bore's overtravel switched on and typed);
// from renishaw_calibration.json: renishaw_edit_tool_setter.json (the tool setter's tolerance
// typed anew). Run after the examples they start from.
void make_edit_examples(const std::filesystem::path& folder);

}  // namespace make_examples
