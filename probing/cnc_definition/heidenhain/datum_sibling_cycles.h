// The bodies of the datum cycles that come in pairs, one touched from inside and one from
// outside: circles (bore and boss), rectangles (pocket and stud) and centre lines (slot and
// ridge). A cycle of a pair gives its identity, its side and, for the centre lines, its own
// parameters.
#pragma once

#include "probing/cnc_definition/heidenhain/circle_datum_bodies.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/probe_cycle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace probing::heidenhain_detail {

// Common ground of a pair: the identity, the cut list and the output block.
class datum_pair_cycle : public probe_cycle {
public:
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;

    std::uint64_t parameter_count;
    bool iso_dialect;

protected:
    datum_pair_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect, bool outside);
    // The flags of a datum cycle on a plane, then the cut list of `entries`.
    void build_list(const std::vector<list_entry>& entries);

    bool outside_;
};

class circle_datum_cycle : public datum_pair_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    void on_meas_top_geometry_updated(bool picked) override;
    bool on_generate_toolpath(toolpath& path) override;
    // From inside, the safety distance is also fitted into the bore.
    bool on_prepare_output() override;

    circle_datum_members circle;

protected:
    using datum_pair_cycle::datum_pair_cycle;
};

class rectangle_datum_cycle : public datum_pair_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    void on_meas_top_geometry_updated(bool picked) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;

    rectangle_members rectangle;

protected:
    using datum_pair_cycle::datum_pair_cycle;
};

class ridge_datum_cycle : public datum_pair_cycle {
public:
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;
    void on_meas_top_geometry_updated(bool picked) override;
    bool on_generate_toolpath(toolpath& path) override;
    bool on_prepare_output() override;

    ridge_members ridge;

protected:
    // `own_entries` come before the top point's.
    ridge_datum_cycle(const cycle_identity& identity, std::uint64_t parameter_count, bool iso_dialect, bool outside,
                      std::vector<list_entry> own_entries);

private:
    std::vector<list_entry> own_entries_;
};

}  // namespace probing::heidenhain_detail
