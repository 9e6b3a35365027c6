#include "tools/make-examples/gauge_cell_cycles_examples.h"

#include "operations/probing_operation.h"
#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_gauge_cell_cycles_examples(const std::filesystem::path& folder)
{
    constexpr int point = 1;  // the point (60, 15, -5) of the base document
    make_document(folder, "sources/gauge_cell_cycles.base.json", "gauge_cell_cycles_point.json", [&] {
        // The bore floor touched down in Z (the negative direction) with a clearance height of
        // 20 above the part.
        const auto op = create_operation();
        add_cycle(*op, {L"gauge_cell_cycles_bore_depth_inspection", point, pick::point, nullptr,
                        {{L"meas_direction", utility::variant(-1)},
                         {L"clearance_height", utility::variant(20.0)},
                         {L"safety_distance", utility::variant(2.0)}}});
        save_operation(*op);
    });
}

}  // namespace make_examples
