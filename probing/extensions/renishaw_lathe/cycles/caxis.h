// The angular position of a face about the C axis, from two points.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/extensions/renishaw_lathe/cycles/lathe_cycle.h"

namespace probing::third_party::renishaw_lathe {

namespace cycles {

class CAxis : public lathe_cycle {
public:
    explicit CAxis(const CycleCategory& category);

    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool changed_by_user) override;
    // The plane's offset, turn and axis factors move both touches as one frame, so that the
    // posted distance and approach are the touches' own. A turn off the whole half turns (which
    // takes the touches off one X) and touches at one Y refuse the cycle (frame_refusal).
    bool on_prepare_output() override;
    // Two touches at the first point's X and height, at the two Y positions; false when the
    // clearance does not lie beyond the measuring height (vertical) or the first X
    // (horizontal).
    bool on_generate_toolpath(toolpath& path) override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    // Always false, with the vector left alone.
    bool on_enabled_feature_to_feature(utility::vector_3d* reference = nullptr) override;

    cycle::parameter_ptr x_axis_1st, y_axis_1st, y_axis_2nd, meas_height, clearance_height, work_offset;
    cycle::parameter_ptr angle_tolerance, overtravel, print_data;
};

}  // namespace cycles

std::shared_ptr<cycles::CAxis> make_CAxis(const CycleCategory& category);

}  // namespace probing::third_party::renishaw_lathe
