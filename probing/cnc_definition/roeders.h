// The Roeders controller: the RMS version of the control sub-name, the catalogue of its PROBE
// command cycles, and the FN 9 tolerance branch and LBL labels it shares with the Heidenhain
// controller. Its helpers are free functions of the namespace `roeders` below.
#pragma once

#include "probing/cnc_definition/heidenhain_style.h"
#include "probing/cycle_category.h"
#include "utility/variant.h"

#include <memory>
#include <string>

namespace probing::cnc_definition {

class Roeders : public heidenhain_style {
public:
    class Cycle_PROBE_SPOINT;
    class Cycle_PROBE_SLINE;
    class Cycle_PROBE_POINT3D;
    class Cycle_PROBE_SPLANE;
    class Cycle_PROBE_SDRILL;
    class Cycle_PROBE_SCINSIDE;
    class Cycle_PROBE_SRAWBLOCK;
    class Cycle_PROBE_SCTDRILLS;
    class Cycle_PROBE_SPIN;

    Roeders();
    ~Roeders() override;

    // Base test, then the lower-cased sub-name equals `version` exactly.
    bool matches_control_definition(const ProbingAppSettings& settings) const override;
    // Reads the settings in scope; the catalogue only for RMS6, else one trace line and false.
    bool initialise() override;
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    // Writes nothing and answers false.
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;

    static std::shared_ptr<Cycle_PROBE_SPOINT> make_cycle_probe_spoint(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SLINE> make_cycle_probe_sline(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_POINT3D> make_cycle_probe_point3d(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SPLANE> make_cycle_probe_splane(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SDRILL> make_cycle_probe_sdrill(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SCINSIDE> make_cycle_probe_scinside(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SRAWBLOCK> make_cycle_probe_srawblock(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SCTDRILLS> make_cycle_probe_sctdrills(const CycleCategory& category);
    static std::shared_ptr<Cycle_PROBE_SPIN> make_cycle_probe_spin(const CycleCategory& category);

    // The lower-cased sub-name of a supported version; empty otherwise.
    std::wstring version;
};

namespace roeders {

// 6 for "rms6" in any letter case (ASCII lower-casing, exact comparison); -1 otherwise.
int version_number(const std::wstring& sub_name);

// "ROEDERS_" + name + "_" + the category key.
std::wstring cycle_type_key(const std::wstring& name, const CycleCategory& category);
// 45001 to 45036 for the 36 keys (exact, case-sensitive); -1 for any other key.
int cycle_type_id(const std::wstring& key);

// "G0" and the X, Y, Z words (coordinate format) and the F word (real format) that are not
// null, then the line end; no sequence number. Nothing at all when all four are null.
void write_rapid_positioning(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                             const utility::variant& z, const utility::variant& f);

// The parameter catalogue; every factory takes the help-image key.
cycle::parameter_ptr make_parameter_ta(const std::wstring& image);
cycle::parameter_ptr make_parameter_tb(const std::wstring& image);
cycle::parameter_ptr make_parameter_tc(const std::wstring& image);
cycle::parameter_ptr make_parameter_x1(const std::wstring& image);
cycle::parameter_ptr make_parameter_y1(const std::wstring& image);
cycle::parameter_ptr make_parameter_z1(const std::wstring& image);
cycle::parameter_ptr make_parameter_x2(const std::wstring& image);
cycle::parameter_ptr make_parameter_y2(const std::wstring& image);
cycle::parameter_ptr make_parameter_z2(const std::wstring& image);
cycle::parameter_ptr make_parameter_x3(const std::wstring& image);
cycle::parameter_ptr make_parameter_y3(const std::wstring& image);
cycle::parameter_ptr make_parameter_z3(const std::wstring& image);
cycle::parameter_ptr make_parameter_measuring_height(const std::wstring& image);
cycle::parameter_ptr make_parameter_setup_clearance(const std::wstring& image);
cycle::parameter_ptr make_parameter_positioning_offset(const std::wstring& image);
cycle::parameter_ptr make_parameter_target_angle(const std::wstring& image);
cycle::parameter_ptr make_parameter_clearance_height(const std::wstring& image);
cycle::parameter_ptr make_parameter_additional_depth(const std::wstring& image);
cycle::parameter_ptr make_parameter_measuring_axis_xy(const std::wstring& image);
cycle::parameter_ptr make_parameter_measuring_axis_xyz(const std::wstring& image);
cycle::parameter_ptr make_parameter_travel_direction(const std::wstring& image);
cycle::parameter_ptr make_parameter_center_x1(const std::wstring& image);
cycle::parameter_ptr make_parameter_center_y1(const std::wstring& image);
cycle::parameter_ptr make_parameter_nominal_diameter(const std::wstring& image);
cycle::parameter_ptr make_parameter_slot_width(const std::wstring& image);
cycle::parameter_ptr make_parameter_width(const std::wstring& image);
cycle::parameter_ptr make_parameter_height(const std::wstring& image);

}  // namespace roeders

}  // namespace probing::cnc_definition
