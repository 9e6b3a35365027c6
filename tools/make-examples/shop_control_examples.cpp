#include "tools/make-examples/shop_control_examples.h"

#include "operations/probing_operation.h"
#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_shop_control_examples(const std::filesystem::path& folder)
{
    constexpr int point = 1;            // the point (60, 15, -5) of the base document
    constexpr int milling_operation = 1;  // "Face mill top"
    make_document(folder, "sources/shop_control.base.json", "shop_control_point.json", [&] {
        // The point measured down in Z with a clearance height of 20 above the part; out of
        // tolerance, Scrap goes back to the milling operation and ReMachining to the end.
        const auto op = create_operation();
        add_cycle(*op, {L"shop_control_point_check_inspection", point, pick::point, L"z_actual",
                        {{L"clearance_height", utility::variant(20.0)},
                         {L"safety_distance", utility::variant(2.0)},
                         {L"remachining_tolerance", utility::variant(0.1)}},
                        0, {}, {{0, 3}, {1, 4}}});
        op->set_validation_goto_id(0, milling_operation);
        save_operation(*op);
    });
}

}  // namespace make_examples
