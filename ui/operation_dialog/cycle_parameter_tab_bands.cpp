// The Cycle page's tolerance bands, committed as pairs.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "probing/cycle/tolerance_bands.h"

// Finds or creates the record of a cycle's bands. Records hold the cycle weakly, and those whose
// cycle is gone are dropped first. The returned reference points into shown_bands_, so use it
// before the next call, which may remove or add records.
CycleParameterTabDialog::shown_bands& CycleParameterTabDialog::take_ordered_bands(
    const std::shared_ptr<probing::probe_cycle>& cycle)
{
    std::erase_if(shown_bands_, [](const shown_bands& shown) { return shown.cycle.expired(); });
    for (shown_bands& shown : shown_bands_)
        if (shown.cycle.lock() == cycle)
            return shown;
    // A new record takes the values as they stand now. It must therefore exist before a band is
    // edited if it is to hold the pair from before the edit.
    shown_bands& taken = shown_bands_.emplace_back(shown_bands{cycle, {}, {}});
    for (const probing::cycle::tolerance_band& band : probing::cycle::tolerance_bands(*cycle)) {
        taken.ordered.emplace_back(band.upper->value, band.lower->value);
        taken.typed.push_back(false);
    }
    return taken;
}

// Moves the fallback pair along with changes that were not typed, for bands that are in order.
// Once an end has been typed, the pair stays frozen for CommitPage to go back to.
void CycleParameterTabDialog::keep_ordered_bands()
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle)
        return;
    shown_bands& shown = take_ordered_bands(cycle);
    const std::vector<probing::cycle::tolerance_band> bands = probing::cycle::tolerance_bands(*cycle);
    for (std::size_t i = 0; i < bands.size() && i < shown.ordered.size(); ++i)
        if (!shown.typed[i] && !probing::cycle::is_reversed(bands[i]))
            shown.ordered[i] = {bands[i].upper->value, bands[i].lower->value};
}

// Marks the band that has this parameter as either end; a key belonging to no band changes
// nothing.
void CycleParameterTabDialog::note_typed_band_end(const std::wstring& key)
{
    const auto cycle = operation ? operation->current_cycle() : nullptr;
    if (!cycle)
        return;
    shown_bands& shown = take_ordered_bands(cycle);
    const std::vector<probing::cycle::tolerance_band> bands = probing::cycle::tolerance_bands(*cycle);
    for (std::size_t i = 0; i < bands.size() && i < shown.typed.size(); ++i)
        if (bands[i].upper->key == key || bands[i].lower->key == key)
            shown.typed[i] = true;
}

// Puts reversed bands back to their kept pair, in every recorded cycle that still exists and not
// just the current one. If a band kept as 0.1 / -0.1 is reported reversed after its lower end was
// typed, both ends return to 0.1 and -0.1. With nothing reversed, it ends without a message or a
// refresh.
void CycleParameterTabDialog::CommitPage()
{
    std::wstring refused;
    bool shown_changed = false;
    for (const shown_bands& shown : shown_bands_) {
        const auto cycle = shown.cycle.lock();
        if (!cycle)
            continue;
        const std::vector<probing::cycle::tolerance_band> bands = probing::cycle::tolerance_bands(*cycle);
        for (std::size_t i = 0; i < bands.size() && i < shown.ordered.size(); ++i) {
            if (!probing::cycle::is_reversed(bands[i]))
                continue;
            // Only the first reversed band is named in the message. The text is made before the
            // values are put back, while the band still holds the refused ones.
            if (refused.empty())
                refused = probing::cycle::reversed_band_text(bands[i], [](const probing::cycle::parameter& row) {
                    return L"\"" + probing::translate(row.label) + L"\"";
                });
            cycle->set_parameter_value(bands[i].upper->key, shown.ordered[i].first);
            cycle->set_parameter_value(bands[i].lower->key, shown.ordered[i].second);
            // Only a change to the cycle on display calls for a new preview and page refresh; the
            // operation is marked modified either way.
            shown_changed = shown_changed || (operation && cycle == operation->current_cycle());
        }
    }
    if (refused.empty())
        return;
    if (operation) {
        operation->modified = true;
        if (shown_changed) {
            operation->update_preview();
            Refresh();
        }
    }
    show_message_box(L"Torvane Probing", probing::translate(L"The tolerance band cannot be used") + L": " + refused + L".",
                     MB_OK | MB_ICONWARNING);
}
