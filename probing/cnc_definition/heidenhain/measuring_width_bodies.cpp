/*
 * Supplies the results of the width cycles, built anew on each call, and one constant table of
 * expressions that all callers share.
 */
#include "probing/cnc_definition/heidenhain/measuring_width_bodies.h"

#include "probing/cnc_definition/heidenhain.h"

namespace probing::heidenhain_detail {

result_list width_results()
{
    using cnc_definition::heidenhain;
    return {heidenhain::make_result_center_actual(),     heidenhain::make_result_width_actual(),
            heidenhain::make_result_width_deviation(),   heidenhain::make_result_within_tolerance(),
            heidenhain::make_result_rework_required(),   heidenhain::make_result_scrap()};
}

const result_expressions& width_result_expressions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const result_expressions table = {{9, L"Q157"},  {13, L"Q156"}, {20, L"Q166"},
                                             {30, L"Q180"}, {31, L"Q181"}, {32, L"Q182"}};
    return table;
}

}  // namespace probing::heidenhain_detail
