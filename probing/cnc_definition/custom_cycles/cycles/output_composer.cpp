/*
 * Lays out the pieces of a custom cycle's output on the writer: the probe blocks, the macro call,
 * the texts of the call and the result lines. The constructor reads the options from "nc_output",
 * and the writing methods then follow them. The call is written in pieces: the caller writes the
 * sequence number first, then calls write_macro_call, write_start and write_text in turn.
 */
#include "probing/cnc_definition/custom_cycles/cycles/output_composer.h"

#include "app/settings.h"
#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/measurement_result.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

#include <windows.h>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

const Json::Value& nc_output(const Json::Value& settings)
{
    return member(settings, "nc_output");
}

}  // namespace

// The macro call is read under the key "marcoCall", the same spelling written_lines uses in
// finished_lines.cpp, so the two must change together.
custom_cycle::output_composer::output_composer(probe_nci_writer& writer, const Json::Value& settings)
    : remove_multiple_spaces(member_bool(nc_output(settings), "remove_multiple_spaces")), writer_(writer),
      probe_on_text_(member_wide_text(nc_output(settings), "probeOn")),
      probe_off_text_(member_wide_text(nc_output(settings), "probeOff")),
      macro_call_text_(member_wide_text(nc_output(settings), "marcoCall")),
      multi_line_(member_bool(nc_output(settings), "multiLine")), spacing_(member_bool(nc_output(settings), "spacing"))
{
}

void custom_cycle::output_composer::write_probe_block(bool wanted, bool has_post_element,
                                                      const std::vector<std::wstring>& post_lines,
                                                      const std::wstring& text, int before, int after)
{
    if (!wanted)
        return;
    // The post's element takes precedence as soon as it exists. Even when it holds no lines, the
    // cycle's own text is not used in its place.
    if (has_post_element) {
        // A text of the post's element that holds line ends gives one line per piece.
        std::vector<std::wstring> lines;
        for (const std::wstring& entry : post_lines)
            for (std::wstring& line : utility::split_lines(entry))
                lines.push_back(std::move(line));
        write_framed_lines(writer_, lines, before, after);
        return;
    }
    // With no text the whole block is dropped, including the two codes that would frame it.
    if (text.empty())
        return;
    writer_.write_code(before);
    writer_.write_sequence_number();
    writer_.write_string(macro_call_text_, false);
    writer_.write_string(text, false);
    writer_.end_line();
    writer_.write_code(after);
}

void custom_cycle::output_composer::write_probe_on(bool wanted)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_block(wanted, settings.has_probe_on, settings.probe_on, probe_on_text_, 9750, 9751);
}

void custom_cycle::output_composer::write_probe_off(bool wanted)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_block(wanted, settings.has_probe_off, settings.probe_off, probe_off_text_, 9752, 9753);
}

void custom_cycle::output_composer::write_macro_call()
{
    if (!macro_call_text_.empty())
        writer_.write_string(macro_call_text_, false);
}

// The spacing option has no say here, since the start always passes false. With multi_line_ the
// macro call and the start share the first line, and each later text gets its own.
void custom_cycle::output_composer::write_start(const std::wstring& text)
{
    writer_.write_string(text, false);
    if (multi_line_)
        writer_.end_line();
}

// The flag is the reverse of the option: with spacing_ the pieces stand apart by a blank, as in
// "X1. Y2.", and without it they join to "X1.Y2.".
void custom_cycle::output_composer::write_text(const std::wstring& text)
{
    writer_.write_string(text, !spacing_);
    if (multi_line_)
        writer_.end_line();
}

// Expanded parameter texts follow the same spacing and line rules as plain ones, so keep both
// overloads alike.
void custom_cycle::output_composer::write_text(const written_line& line)
{
    write_expanded(writer_, line, !spacing_);
    if (multi_line_)
        writer_.end_line();
}

void custom_cycle::output_composer::write_result_lines(const std::vector<std::shared_ptr<measurement_result>>& results,
                                                       const custom_cycle& cycle)
{
    for (const auto& result : results) {
        if (!result->is_selected() && !result->registered)
            continue;
        // Taken from the unexpanded output. A selected result with an empty output still gets its
        // line but counts as not assigned, and a result skipped above keeps its earlier flag.
        result->assigned = !result->output.empty();
        writer_.write_sequence_number();
        writer_.write_string(result->value.to_wstring(), false);
        writer_.write_string(L"=", false);
        const written_line line =
            expand_written(utility::to_utf8(result->output), writer_, 2, cycle, expansion_twin::value);
        write_expanded(writer_, line, false);
        writer_.end_line();
    }
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
