// The base of every controller definition: identity, work-offset choices, variables, the
// prototype cycles of the four operation kinds and the attached extensions, and the
// controller's own NC pieces.
//
// Members are public; `display_name_` carries a trailing underscore because an operation has
// the same name. The definition owns its prototypes and extensions; they refer back to it
// weakly (the registry sets those references).
#pragma once

#include "probing/custom_log.h"
#include "probing/cycle/parameter.h"
#include "probing/macro_argument.h"
#include "probing/output/program_check.h"
#include "utility/variant.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ProbingAppSettings;

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing
namespace probing::cycle {
struct validation_block;
}
namespace probing::probing_extension {
class base;
}

namespace probing::cnc_definition {

using variable_range = std::pair<int, int>;  // min, max

class base {
public:
    base();
    base(const base&) = delete;
    base& operator=(const base&) = delete;

    // Virtual operations, in their fixed order.
    virtual const std::wstring& display_name() const;
    // The lower-cased control name contains the lower-cased id; an empty id always matches.
    virtual bool matches_control_definition(const ProbingAppSettings& settings) const;
    // Reads the settings in scope (settings_scope.h).
    virtual bool initialise() = 0;
    virtual std::vector<custom_log> default_custom_logs() const;
    virtual bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                         const cycle::validation_block& block, const std::wstring& condition,
                                         const std::wstring& second_condition) = 0;
    virtual bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                               const cycle::validation_block& block, const std::wstring& condition,
                                               const std::wstring& second_condition) = 0;
    virtual bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                              const cycle::validation_block& block, const std::wstring& condition,
                                              const std::wstring& second_condition) = 0;
    virtual bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                           const cycle::validation_block& block) = 0;
    virtual bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                          const cycle::macro_arguments& axes) = 0;
    // The base writes nothing and answers false.
    virtual bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer);
    virtual bool output_operation_end_label(probe_nci_writer& writer);
    virtual ~base();

    std::wstring id;
    std::wstring display_name_;
    bool shift_by_stylus_radius = false;
    // The control's comments are "( … )": outside texts keep no parenthesis in its lines.
    bool parenthesis_comments = false;
    std::vector<cycle::parameter_option> work_offsets;
    utility::variant default_work_offset;
    std::vector<std::shared_ptr<probe_cycle>> surface_cycles;
    std::vector<std::shared_ptr<probe_cycle>> cycles;
    std::vector<std::shared_ptr<probe_cycle>> calibration_cycles;
    std::vector<std::shared_ptr<probe_cycle>> tool_setter_cycles;
    std::vector<std::shared_ptr<probing_extension::base>> extensions;
    // How the control's NC defines a label and jumps to one, for the check of a finished program.
    label_syntax nc_label_syntax = numbered_block_labels();
    std::wstring variable_prefix;
    std::wstring variable_suffix;  // written behind a variable number; no built-in controller sets it
    std::vector<variable_range> variable_ranges;
    // Which entries of the post's probing section the controller's posting reads.
    bool reads_variable_ranges = false;  // set by set_variable_ranges
    bool reads_simulation = false;

    // Pieces of `initialise` that every built-in controller shares.
    // The controller's own default, unless the settings give `tooltip_center`: then true
    // exactly when it reads as the integer 0.
    void set_stylus_radius_flag(bool own_default);
    // The settings' whole ranges when the section gives any range, else `own_default`.
    void set_variable_ranges(const std::vector<variable_range>& own_default);
};

}  // namespace probing::cnc_definition
