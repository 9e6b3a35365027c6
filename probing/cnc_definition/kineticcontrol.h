// The KineticControl controller: its measuring cycles are O-word subroutine calls with
// bracketed arguments, its results the machine variables #135 to #149. Its tolerance
// branch, labels and G10 frame are the ISO ones; its probe-triggered branch is its own.
#pragma once

#include "probing/cnc_definition/base.h"

namespace probing::cnc_definition {

class KineticControl : public base {
public:
    // The cycle classes, each in its own files under kinetic_control/.
    struct cycles {
        class measure_width;
        class measure_rectangle;
        class measure_diameter;
        class measure_circle_segment;
        class measure_corner;
        class measure_point;
    };

    KineticControl();

    // The tool-tip flag, the nine work offsets G54 to G59.3 (default G54), "#", the ranges
    // (600 to 699 unless the settings give some) and the catalogue; true.
    bool initialise() override;
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    // The ISO frame with the records 8002 and 8003 and its comments as translated.
    bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition) override;
    // Not supported: nothing written, false.
    bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition) override;
    // Not supported: nothing written, false.
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;
    // The ISO G10 line with this controller's words: 0 "P0", 1 to 9 (G54 to G59.3) "L2" and
    // "P" + n; any other number names no offset (nothing written, false).
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;
};

}  // namespace probing::cnc_definition
