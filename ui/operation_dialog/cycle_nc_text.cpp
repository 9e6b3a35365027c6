/*
 * Runs one cycle through a probe_nci_writer and returns the collected text, or a sentence saying
 * why the cycle writes none. Reasons known beforehand are checked first, so a refused cycle never
 * touches the label pool or the writer.
 */
#include "ui/operation_dialog/cycle_nc_text.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/nc_word.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/result_without_variable.h"
#include "utility/format.h"

#include <algorithm>

cycle_nc_text make_cycle_nc_text(probing::probe_cycle& cycle)
{
    cycle_nc_text made;
    ProbingApplication* app = probing_app();
    if (!app)
        return made;
    // A refused cycle posts nothing, so its preview shows why in place of the NC.
    std::wstring refusal =
        cycle.output_refusal.empty() ? probing::result_without_variable(cycle) : cycle.output_refusal;
    // The first reason found wins: the cycle's own refusal, then a result without a variable, then
    // a held word.
    if (refusal.empty())
        refusal = probing::held_word_refusal(cycle);
    if (!refusal.empty()) {
        made.text = utility::format(probing::translate_format(L"The cycle '%s' writes no NC: %s"),
                                    cycle.display_name(), refusal);
        return made;
    }
    app->labels.reset(0, 999999999);
    app->labels.next = 0;
    probing::probe_nci_writer writer;
    writer.open(-1, -1, -1, app->mill_turn, true, true);
    // The writer gets only a raw pointer, so this local has to keep the definition alive until the
    // output is finished.
    const auto control = cycle.cnc_definition();
    writer.control = control.get();
    cycle.on_output_after_coordinates(writer, true, true);
    writer.close();
    // This refusal arises during writing, so it can be read only after the output has run.
    if (!writer.changed_text_refusal.empty()) {
        made.text = utility::format(probing::translate_format(L"The cycle '%s' writes no NC: %s"),
                                    cycle.display_name(), writer.changed_text_refusal);
        return made;
    }
    made.text = writer.nc_text;
    int lines = 1;
    for (std::size_t at = made.text.find(L"\r\n"); at != std::wstring::npos; at = made.text.find(L"\r\n", at + 2))
        ++lines;
    // Twelve CR LF pairs give 13 lines; three give 4, which is raised to 10.
    made.line_count = std::max(10, lines);
    return made;
}
