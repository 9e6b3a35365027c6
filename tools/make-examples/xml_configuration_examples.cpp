#include "tools/make-examples/xml_configuration_examples.h"

#include "tools/make-examples/example_document.h"
#include "tools/make-examples/heidenhain_examples.h"

#include <torvane/script.h>

namespace make_examples {

namespace {

namespace fs = std::filesystem;

// Controls of the panel the user acts on: OK (also the OK of the manual entry dialog and of
// the name-and-value dialog, which are shown above the panel while they are open), the page
// tabs, the probe-on switch and its Add button, the manual entry's edit, the Coord format's
// decimals, the mill-turn page's two Add buttons and the name-and-value dialog's two edits.
constexpr int ok_button = 4;
constexpr int dialog_ok_button = 1;
constexpr int page_tabs = 1599;
constexpr int probe_on_switch = 1558;
constexpr int probe_on_add = 1560;
constexpr int manual_entry_edit = 8015;
constexpr int coord_decimals = 1573;
constexpr int axis_combination_add = 1802;
constexpr int tool_calibration_add = 1803;
constexpr int values_name_edit = 294960009;
constexpr int values_value_edit = 294960011;
// The "Post" page's sub control and control version lists.
constexpr int sub_control_combo = 1521;
constexpr int control_version_combo = 1523;

host::user_step on_control(const char* kind, int control, const wchar_t* text = L"")
{
    return {.kind = kind, .control = control, .text = text};
}

void queue_steps(std::initializer_list<host::user_step> steps)
{
    for (const host::user_step& step : steps)
        host::queue_user_step(step);
}

}  // namespace

void make_xml_configuration_examples(const fs::path& folder)
{
    // Two probe-on lines before every TCH PROBE block and coordinates with two decimals.
    make_document(folder, "sources/xml_configuration.base.json", "xml_configuration.json", [] {
        const auto op = create_operation();
        for (const cycle_recipe& recipe : heidenhain_rotation_cycles())
            add_cycle(*op, recipe);
        save_operation(*op);
        queue_steps({on_control("tab", page_tabs, L"Additional Settings"),
                     on_control("choose", probe_on_switch, L"Yes"), on_control("click", probe_on_add),
                     on_control("type", manual_entry_edit, L"M19\r\nFN 0: Q1900 = +1"),
                     on_control("click", ok_button), on_control("type", coord_decimals, L"2"),
                     on_control("click", ok_button)});
    });
    // The same operations on a TNC640 post of its own, switched to the TNC640's ISO dialect.
    make_document(folder, "sources/xml_configuration_post.base.json", "xml_configuration_post.json", [] {
        const auto op = create_operation();
        for (const cycle_recipe& recipe : heidenhain_rotation_cycles())
            add_cycle(*op, recipe);
        save_operation(*op);
        queue_steps({on_control("choose", sub_control_combo, L"TNC640_ISO"),
                     on_control("choose", control_version_combo, L"2018"), on_control("click", ok_button)});
    });
    // An axis combination and a tool calibration for the mill-turn machine's Probing.config.
    make_document(folder, "sources/xml_configuration_mill_turn.base.json", "xml_configuration_mill_turn.json", [] {
        queue_steps({on_control("tab", page_tabs, L"Mill-Turn Settings"), on_control("click", axis_combination_add),
                     on_control("type", values_name_edit, L"Main spindle"),
                     on_control("type", values_value_edit, L"54"), on_control("click", dialog_ok_button),
                     on_control("click", tool_calibration_add), on_control("type", values_name_edit, L"5"),
                     on_control("type", values_value_edit, L"2"), on_control("click", dialog_ok_button),
                     on_control("click", ok_button)});
    });
}

}  // namespace make_examples
