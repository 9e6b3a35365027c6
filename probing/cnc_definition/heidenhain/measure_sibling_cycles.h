// The bodies of the measuring and calibration cycles that come in pairs, one touched from inside
// and one from outside: holes and bosses, pockets and studs, calibration rings and pins. A cycle
// of a pair gives its identity, its side and, for the circles, its limit parameters.
#pragma once

#include "probing/cnc_definition/heidenhain/calibration_bodies.h"
#include "probing/cnc_definition/heidenhain/circle_measure_bodies.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_rectangle_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <string>

namespace probing::heidenhain_detail {

// Common ground of a pair: the identity and the side.
class measure_pair_cycle : public probe_cycle {
public:
    std::uint64_t parameter_count;
    bool iso_dialect;

protected:
    measure_pair_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect, bool outside);

    bool outside_;
};

// The maximum and minimum diameter parameters of a hole or boss.
struct circle_limits {
    parameter_maker maximum;
    parameter_maker minimum;
    int maximum_q;
    int minimum_q;
};

class circle_measure_cycle : public measure_pair_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    // From inside, the safety distance is also fitted into the hole.
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    circle_members circle;

protected:
    circle_measure_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect, bool outside,
                         const circle_limits& limits);

private:
    circle_limits limits_;
};

class rectangle_measure_cycle : public measure_pair_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    rectangle_measure_members rectangle;

protected:
    using measure_pair_cycle::measure_pair_cycle;
};

// A ring or pin cycle draws and writes its own touches.
class ring_calibration_cycle : public measure_pair_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_tool_list_tool_selected(int index) override;
    void on_validation_changed(int condition, int action) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    bool on_prepare_output() override;

    ring_members ring;

protected:
    using measure_pair_cycle::measure_pair_cycle;
};

}  // namespace probing::heidenhain_detail
