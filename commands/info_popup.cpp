// The picture pop-up services of the application object.
#include "app/application.h"

#include "ui/toolkit/image_tool_tip.h"

namespace {

// Creates the pop-up on first use and gives it the tooltip's current picture and runs; false,
// with nothing created, for a tooltip with neither pictures nor current runs.
bool fill_popup(std::shared_ptr<ImageToolTip>& popup, const RichTooltip& tooltip) {
    if (tooltip.pictures.empty() && tooltip.current_runs.empty()) return false;
    if (!popup) {
        popup = std::make_shared<ImageToolTip>();
        popup->Create();
    }
    const auto found = tooltip.pictures.find(tooltip.current_item);
    popup->picture = found == tooltip.pictures.end() ? TooltipPicture{} : found->second;
    popup->runs = tooltip.current_runs;
    return true;
}

}  // namespace

void ProbingApplication::show_info_popup(const RichTooltip& tooltip, int left, int right, int top, int gap,
                                         bool right_side, bool align_top) {
    if (fill_popup(info_popup, tooltip)) info_popup->Show(right + gap, top, left, top, gap, true, right_side, align_top);
}

void ProbingApplication::show_cycle_info_popup(const RichTooltip& tooltip, int left, int right, int top,
                                               int lower_top) {
    if (fill_popup(info_popup, tooltip)) info_popup->Show(right + 10, top, left, lower_top, 10, true, true, true);
}

void ProbingApplication::close_info_popup() {
    if (!info_popup) return;
    if (info_popup->shown) info_popup->Show(0, 0, 0, 0, 0, false, false, false);
    info_popup->DestroyWindow();
    info_popup.reset();
}
