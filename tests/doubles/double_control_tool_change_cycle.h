// "double_tool_change": a cycle with output at every posting point, with the moves of
// "double_point". Each hook writes one NC line of its own, "(DOUBLE BEFORE|AFTER|END <cut
// number>)"; the cycle's own output adds its validation conditions as records.
#pragma once

#include "doubles/double_control.h"
#include "doubles/double_control_point_cycle.h"

namespace probing::testing {

class double_control::tool_change_cycle : public double_control::point_cycle {
public:
    static constexpr wchar_t cycle_id[] = L"double_tool_change";

    tool_change_cycle();

    // Strategy "point_one_axis"; results "x" (always on, held in "#135") and "x_error"
    // (optional, held in "#136").
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    bool on_output_before_tool_change(probe_nci_writer& writer) override;
    bool on_output_after_tool_change(probe_nci_writer& writer) override;
    // "(DOUBLE PROBE ON)" when asked, the NC line, "(DOUBLE PROBE OFF)" when asked, then
    // records 8000, one 8006-8009 record per condition 0 to 7, and 8001.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    bool on_output_after_operation(probe_nci_writer& writer) override;
};

}  // namespace probing::testing
