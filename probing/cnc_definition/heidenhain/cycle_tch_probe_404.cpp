/*
 * Describes a cycle with block output but no geometry: the constructor sets the identity,
 * build_parameters fills a two-row list, and on_output_after_coordinates hands the cycle to
 * write_cycle_block. No geometry or toolpath hook is overridden, so nothing here follows a picked
 * shape.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_404.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_404::Cycle_TCH_PROBE_404(std::uint64_t parameter_count, bool iso_dialect)
    : parameter_count(parameter_count), iso_dialect(iso_dialect)
{
    heidenhain_detail::apply_identity(*this,
                                      {cycle_number, L"BASIC ROTATION", &CycleCategory::alignment,
                                       {measure_type::undefined, L"undefined"}, 1976,
                                       L"generic_404_SET_BASIC_ROTATION"},
                                      iso_dialect);
}

bool heidenhain::Cycle_TCH_PROBE_404::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Set together with the list because this cycle writes its block in
    // on_output_after_coordinates.
    output_after_coordinates = true;
    heidenhain_detail::append_cut_list(*this, parameter_count,
                                       {{307, &make_parameter_q307, L"generic_preset_basic_rotation_text"},
                                        {305, &make_parameter_q305, L"generic_no_in_table_text"}});
    return true;
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_404::create_instance() const
{
    // The factory gets just the count and the dialect, so entered Q307 and Q305 values are not
    // passed on; copy_instance copies the object itself.
    return make_cycle_tch_probe_404(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_404::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_404>(*this); }

bool heidenhain::Cycle_TCH_PROBE_404::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_cycle_block(*this, writer);
}

}  // namespace probing::cnc_definition
