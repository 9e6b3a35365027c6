// The window-tree dump and picture of the headless window layer: how a person reviews a window
// here. For tests only (the driver and snapshot library); nothing of the add-in links it.
//
// - dump_json: the window and all its descendants as JSON (format in docs/ui-snapshots.md).
// - write_png: the window's client area drawn with cairo at one pixel per pixel. Windows with a
//   paint pending are painted first (UpdateWindow), as a screen would do. Each visible window is
//   drawn in creation order, clipped to its parent: a standard control in a plain look of its
//   class, any other window (and an owner-drawn control) by replaying its last erase and paint
//   lists. Hidden windows and their descendants are left out. Texts use the DejaVu fonts; the
//   focus window gets a dashed outline; disabled windows grey text. No picture of the program is
//   drawn (image lists and icons show as nothing).
// - snapshot: <name>.json and <name>.png in the folder TORVANE_UI_SNAPSHOTS names; nothing when
//   the variable is unset.
#pragma once

#include <afxwin.h>

#include <string>

namespace ui {

// A window given by its handle or by its MFC object.
struct window_ref {
    window_ref(HWND window) : hwnd(window) {}
    window_ref(const CWnd& window) : hwnd(window.m_hWnd) {}
    window_ref(const CWnd* window) : hwnd(window ? window->m_hWnd : nullptr) {}
    HWND hwnd;
};

// The text a window shows: buttons and statics by the prefix rule ("&&" shows "&", a lone "&"
// is dropped; not for SS_NOPREFIX statics), other windows their text as it is.
std::wstring shown_text(window_ref window);

std::string dump_json(window_ref window);

struct picture_options {
    bool ids = false;  // each control's id in small print at its top left corner
};
// False when the window is gone or the file cannot be written.
bool write_png(window_ref window, const std::string& path, picture_options options = {});

void snapshot(window_ref window, const std::string& name, picture_options options = {});

// The last tracked menu (ui::last_menu): its item tree and the menus it opened as JSON (format
// in docs/ui-snapshots.md), and a picture of every opened menu at its place: owner-drawn items
// replayed from their last display lists, plain items in a plain look, the hovered plain item
// highlighted. snapshot_menu writes <name>.json and <name>.png like snapshot; false or nothing
// without a tracked menu.
std::string dump_menu_json();
bool write_menu_png(const std::string& path);
void snapshot_menu(const std::string& name);

// The host's graphics view (docs/ui-snapshots.md): its client area with every point, line and
// arc entity of a visible level and every temporary line, arc and arrow in the RGB of its host
// colour number (host::ui::colour_of), projected through the linear view mapping when it is on
// (else fitted to what is drawn), and over them the visible top-level windows lying over the
// view, as the window pictures draw them. The JSON lists every item drawn with its pixel points
// and the windows. snapshot_graphics writes <name>.json and <name>.png like snapshot.
std::string dump_graphics_json();
bool write_graphics_png(const std::string& path);
void snapshot_graphics(const std::string& name);

}  // namespace ui
