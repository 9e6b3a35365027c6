/*
 * Supplies writers with settings and a label pool, and writes strings and measurement results as
 * NC lines. Both accessors ask probing_app() at each call, so their answer follows the application
 * object's presence. Writing results also changes them: output and the assigned flag are stored
 * along the way.
 */
#include "probing/cnc_definition/posting_services.h"

#include "app/application.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/measurement_result.h"
#include "probing/output/label_pool.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::cnc_definition {

const ProbingAppSettings& posting_settings()
{
    if (const ProbingApplication* app = probing_app())
        return app->settings;
    return current_settings();
}

label_pool& posting_labels()
{
    if (ProbingApplication* app = probing_app())
        return app->labels;
    // Shared by every call without an application, so label numbering carries on from one writer
    // to the next.
    static label_pool own;
    return own;
}

void write_line(probe_nci_writer& writer, std::initializer_list<std::wstring> strings)
{
    writer.write_sequence_number();
    for (const std::wstring& text : strings)
        writer.write_string(text, false);
    writer.end_line();
}

void write_framed_lines(probe_nci_writer& writer, const std::vector<std::wstring>& lines, int before, int after)
{
    // Returning before the first record keeps an empty list from leaving a bare before/after pair.
    if (lines.empty())
        return;
    writer.write_code(before);
    for (const std::wstring& line : lines)
        write_line(writer, {line});
    writer.write_code(after);
}

void write_result_lines(probe_nci_writer& writer, const std::vector<std::shared_ptr<measurement_result>>& results,
                        const result_expressions& expressions)
{
    for (const auto& result : results) {
        const auto found = expressions.find(result->result_id);
        result->set_output(found == expressions.end() ? L"ERROR" : found->second);
        // A disabled result still gets its line when it is registered and the table has its id. A
        // skipped one keeps its earlier assigned flag, though its output has already been
        // replaced.
        if (!result->enabled && !(result->registered && found != expressions.end()))
            continue;
        // An enabled result with an unknown id is written with ERROR and marked as not assigned.
        result->assigned = found != expressions.end();
        writer.write_sequence_number();
        writer.write_string(result->value.to_wstring(), false);
        writer.write_string(L"=", false);
        writer.write_string(result->output, false);
        writer.write_string(L"; " + from_outside(writer.translated(result->label), label_source(result->label)), false);
        writer.end_line();
    }
}

}  // namespace probing::cnc_definition
