// A bore or a boss, or an arc of one, by three touches at three angles.
#pragma once

#include "probing/extensions/renishaw/cycles/circle_cycle.h"

namespace probing::third_party::renishaw::cycles {

class measure_circle_segment : public circle_cycle {
public:
    measure_circle_segment(const CycleCategory& category, bool outside);

    std::wstring display_name() const override;
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type) override;
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // A new pick also spreads the three angles: over a whole circle at thirds of it, over an
    // arc at both ends and the middle.
    void on_geometry_updated(bool changed_by_user) override;
    bool on_generate_toolpath(toolpath& path) override;
    // The centre and the three angles turn with the output plane; no box.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    parameter_ptr angle_1st;
    parameter_ptr angle_2nd;
    parameter_ptr angle_3rd;
};

}  // namespace probing::third_party::renishaw::cycles
