/*
 * Writes a probing cycle's output as a posting does, and rehearses it on copies to find out
 * beforehand what a posting would refuse. A cycle is prepared in its frame before its hook writes,
 * and the rehearsal runs both steps cut by cut, handing each written copy on as the reference of
 * the next. The application's label pool and silence are used during the rehearsal and put back at
 * its end.
 */
#include "operations/output/cycle_output.h"

#include "app/application.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"
#include "utility/number_format.h"

#include <utility>

namespace probing {

bool prepare_in_frame(probe_cycle& cycle)
{
    const std::wstring frame = cycle.output_frame().given_name();
    if (frame.empty())
        return cycle.on_prepare_output();
    // The watch is set up before the hook runs, so that it covers the values refused during the
    // preparation; a failure of the hook itself is returned without a frame_refusal.
    const cycle::refused_value_watch watch;
    if (!cycle.on_prepare_output())
        return false;
    if (!watch.refused())
        return true;
    cycle.frame_refusal = utility::format(L"%s%s the parameter '%s' to %s, %s", frame, cycle.output_frame().given_verb(),
                                          watch.key(), utility::shortest_text(watch.value()), watch.why());
    return false;
}

bool write_after_coordinates(probe_cycle& cycle, const std::shared_ptr<probe_cycle>& reference,
                             probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    cycle.reference_cycle = reference;
    cycle.validation.active = cycle.validation_expanded;
    return cycle.on_output_after_coordinates(writer, probe_on, probe_off);
}

std::wstring dry_output::reason() const
{
    // The order decides which reason is named when several apply. With none, the label text is
    // returned, and it is empty then.
    if (non_finite)
        return probe_nci_writer::non_finite_reason;
    if (past_range)
        return probe_nci_writer::refused_coordinate_reason(*past_range, past_range_position);
    return label_shortage;
}

std::map<int, dry_output> dry_outputs(const std::map<int, std::shared_ptr<probe_cycle>>& cycles)
{
    ProbingApplication* app = probing_app();
    const std::optional<label_pool> labels = app ? std::optional<label_pool>(app->labels) : std::nullopt;
    const bool silent = app && std::exchange(app->silent, true);
    std::map<int, dry_output> outputs;
    std::shared_ptr<probe_cycle> reference;
    int reference_cut = -1;
    for (const auto& [cut, cycle] : cycles) {
        // The entry is made before a cycle can be skipped, so each cut has one, and a skipped
        // cycle shows as not written.
        dry_output& output = outputs[cut];
        const std::shared_ptr<probe_cycle> copy = cycle && cycle->output_refusal.empty() ? cycle->clone() : nullptr;
        if (!copy)
            continue;
        copy->tool_plane_rotation = 0.0;
        copy->tool_plane_offset = utility::vector_3d();
        copy->post_factors = {1.0, 1.0, 1.0};
        if (!prepare_in_frame(*copy))
            continue;
        // The range and the finite check hold whatever the formats and the language: the writer
        // is not opened, and keeps what it is given.
        probe_nci_writer writer;
        output.measured_from = reference ? reference_cut : -1;
        if (app)
            app->labels.begin_count();
        output.written = write_after_coordinates(*copy, reference, writer, true, true);
        output.past_range = writer.refused_coordinate;
        output.past_range_position = writer.refused_position;
        output.non_finite = writer.number_formats.refused_non_finite;
        if (const std::wstring shortage = app ? app->labels.shortage(L"the cycle") : L""; !shortage.empty())
            output.label_shortage = utility::format(L"the post's Restart ID Range %s cannot be used: %s",
                                                    app->labels.range_text(), shortage);
        // The post measures from the last cycle whose hook answered true, its output kept or not.
        if (output.written) {
            // If cuts 1 and 3 are written and cut 2 is not, cut 3 is measured from the copy of cut
            // 1 and its measured_from is 1.
            reference = copy;
            reference_cut = cut;
        }
    }
    if (app) {
        app->silent = silent;
        app->labels = *labels;
    }
    return outputs;
}

}  // namespace probing
