// Puts the whole window layer back to its start state.
#include "internal.h"

#include <afx_standin.h>

namespace ui {

void reset() {
    detail::reset_windows();
    detail::reset_queue();
    detail::reset_input();
    detail::reset_timers();
    detail::reset_menus();
    detail::reset_gdi();
    detail::reset_printing();
    detail::reset_geometry();
    detail::reset_image_lists();
    detail::reset_control_sites();
    detail::reset_screen();
    afx::reset_file_dialogs();
}

}  // namespace ui
