// What the two tool-setter cycles share: their settings and result, and the frame of their
// one macro block with the result lines and branches after it.
#pragma once

#include <functional>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::third_party::renishaw {
class macro_call_writer;
}

namespace probing::third_party::renishaw::cycles {

// Goto option, output and the tool list; results and the breakage block in breakage or always;
// the out-of-tolerance result.
void make_tool_setter_settings(probe_cycle& cycle, bool results_always);

// The block of the program with the cycle's words; the result lines, the tool-breakage branch
// over the probe status (EQ and NE the tool check value) and the goto option. No probe blocks.
void write_tool_setter_output(probe_cycle& cycle, probe_nci_writer& writer, int program,
                              const std::function<void(const macro_call_writer&)>& words);

// The refusals of the option rules: an error box, caption and text translated; false.
bool refuse_as_required(const wchar_t* caption_key);
bool refuse_as_invalid();

}  // namespace probing::third_party::renishaw::cycles
