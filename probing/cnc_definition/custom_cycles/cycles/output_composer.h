// The pieces of a custom cycle's NC output with the definition's "nc_output" settings: the
// probe blocks, the macro-call word and the texts of the cycle call line, and the result
// lines.
#pragma once

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include <memory>
#include <string>
#include <vector>

namespace probing::cnc_definition::custom_cycles::cycles {

struct written_line;

class custom_cycle::output_composer {
public:
    // "probeOn", "probeOff", "marcoCall" (UTF-8), "multiLine", "spacing" and
    // "remove_multiple_spaces" of settings["nc_output"]; missing or mistyped: empty or false.
    output_composer(probe_nci_writer& writer, const Json::Value& settings);

    // Nothing unless wanted. With the post's probe-on element its lines (none: nothing at
    // all), else the macro-call word and the probe-on text on one line (nothing without a
    // text); framed by the records 9750 and 9751. The probe-off block alike, 9752 and 9753.
    void write_probe_on(bool wanted);
    void write_probe_off(bool wanted);
    // The macro-call word, when there is one; no sequence number, no line end.
    void write_macro_call();
    // The start text after a blank; with "multiLine" the line ends.
    void write_start(const std::wstring& text);
    // After a blank with "spacing", else glued on; with "multiLine" the line ends.
    void write_text(const std::wstring& text);
    void write_text(const written_line& line);
    // "<value> = <output>" for each ticked result, the output expanded as a value template.
    void write_result_lines(const std::vector<std::shared_ptr<measurement_result>>& results,
                            const custom_cycle& cycle);

    const bool remove_multiple_spaces;

private:
    void write_probe_block(bool wanted, bool has_post_element, const std::vector<std::wstring>& post_lines,
                           const std::wstring& text, int before, int after);

    probe_nci_writer& writer_;
    const std::wstring probe_on_text_;
    const std::wstring probe_off_text_;
    const std::wstring macro_call_text_;
    const bool multi_line_;
    const bool spacing_;
};

}  // namespace probing::cnc_definition::custom_cycles::cycles
