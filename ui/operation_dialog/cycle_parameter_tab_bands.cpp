// The Cycle page's tolerance bands, committed as pairs.
#include "ui/operation_dialog/cycle_parameter_tab_dialog.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "operations/probing_operation.h"
#include "probing/cycle/tolerance_bands.h"

void CycleParameterTabDialog::take_ordered_bands(const std::shared_ptr<probing::probe_cycle>& cycle)
{
    band_cycle_ = cycle;
    ordered_bands_.clear();
    if (cycle)
        for (const probing::cycle::tolerance_band& band : probing::cycle::tolerance_bands(*cycle))
            ordered_bands_.emplace_back(band.upper->value, band.lower->value);
}

void CycleParameterTabDialog::keep_ordered_bands()
{
    const auto cycle = band_cycle_.lock();
    if (!cycle || !operation || cycle != operation->current_cycle())
        return;
    const std::vector<probing::cycle::tolerance_band> bands = probing::cycle::tolerance_bands(*cycle);
    for (std::size_t i = 0; i < bands.size() && i < ordered_bands_.size(); ++i)
        if (!probing::cycle::is_reversed(bands[i]))
            ordered_bands_[i] = {bands[i].upper->value, bands[i].lower->value};
}

void CycleParameterTabDialog::CommitPage()
{
    const auto cycle = band_cycle_.lock();
    if (!cycle)
        return;
    const std::vector<probing::cycle::tolerance_band> bands = probing::cycle::tolerance_bands(*cycle);
    std::wstring refused;
    for (std::size_t i = 0; i < bands.size() && i < ordered_bands_.size(); ++i) {
        if (!probing::cycle::is_reversed(bands[i]))
            continue;
        if (refused.empty())
            refused = probing::cycle::reversed_band_text(bands[i]);
        cycle->set_parameter_value(bands[i].upper->key, ordered_bands_[i].first);
        cycle->set_parameter_value(bands[i].lower->key, ordered_bands_[i].second);
    }
    if (refused.empty())
        return;
    if (operation) {
        operation->modified = true;
        if (cycle == operation->current_cycle()) {
            operation->update_preview();
            Refresh();
        }
    }
    show_message_box(L"Torvane Probing", probing::translate(L"The tolerance band cannot be used") + L": " + refused + L".",
                     MB_OK | MB_ICONWARNING);
}
