// Puts every control of the Win32 stand-in back to its start state.
#include <win32_standin.h>

namespace win32 {

void reset() {
    set_registry_root(std::nullopt);
    set_registry_write_denied(false);
    use_default_temp_path();
    set_local_time(std::nullopt);
    set_local_time_fails(false);
    set_ticks(std::nullopt);
    clear_file_times();
    clear_debug_output();
    set_debug_listener(nullptr);
    clear_message_boxes();
    script_message_box_answers({});
    set_main_window_state_query(nullptr);
    set_message_box_listener(nullptr);
    set_deterministic_guids(false);
    clear_shell_calls();
    script_shell_result(42);
}

}  // namespace win32
