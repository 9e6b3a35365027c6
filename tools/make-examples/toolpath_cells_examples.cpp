#include "tools/make-examples/toolpath_cells_examples.h"

#include "operations/probing_operation.h"
#include "tools/make-examples/example_document.h"

namespace make_examples {

void make_toolpath_cells_examples(const std::filesystem::path& folder)
{
    // The base document's bore (centre (40, 20, 0), diameter 16) and point (70, 20, -2.1236), picked
    // in the order of the cycle's selection: C1, then P1.
    constexpr int bore = 1;
    constexpr int point = 2;
    make_document(folder, "sources/toolpath_cells.base.json", "toolpath_cells_toolpath.json", [&] {
        const auto op = create_operation();
        add_cycle(*op, {L"toolpath_cells_edge_find_inspection", bore, pick::entities, nullptr, {}, 0, {}, {}, {point}});
        save_operation(*op);
    });
}

}  // namespace make_examples
