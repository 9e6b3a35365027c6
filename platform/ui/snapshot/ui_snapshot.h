// The window-tree dump and picture of the headless window layer: how a person reviews a window
// here. For tests only (the driver and snapshot library); nothing of the add-in links it.
//
// - dump_json: the window and all its descendants as JSON (format in docs/ui-snapshots.md).
// - write_png: the window's client area drawn with cairo at one pixel per pixel. Windows with a
//   paint pending are painted first (UpdateWindow), as a screen would do. Each visible window is
//   drawn in creation order, clipped to its parent: a standard control in a plain look of its
//   class, any other window (and an owner-drawn control) by replaying its last erase and paint
//   lists. Hidden windows and their descendants are left out. Texts are drawn in the window layer's fonts (ui_standin.h); the
//   focus window gets a dashed outline; disabled windows grey text. No picture of the program is
//   drawn (image lists and icons show as nothing).
// - snapshot: <name>.json and <name>.png in the folder TORVANE_UI_SNAPSHOTS names; nothing when
//   the variable is unset.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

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

// Also notes the picture's cut texts (below), whether or not it is written.
void snapshot(window_ref window, const std::string& name, picture_options options = {});

// A text a picture draws wider than its room: a control's client width less the margins its
// plain look takes (check boxes 17, group boxes 16, push buttons 2; a combo box's selected item,
// owner-drawn or not, its arrow and 3), a DrawTextW rectangle, a menu item less its margins.
// Each line is measured in the font it is drawn with. Edits, lists, trees and tabs are left
// out: they scroll or size to their texts.
struct cut_text {
    std::string picture;  // the snapshot's name
    int id;               // the control's id, or the menu item's
    std::wstring text;
    int width, room;
};
std::vector<cut_text> cut_texts(window_ref window);
std::vector<cut_text> cut_menu_texts();  // of the last tracked menu
// The cut texts of every snapshot and snapshot_menu asked for since the last call.
std::vector<cut_text> take_snapshot_cut_texts();
void note_cut_texts(const std::string& picture, std::vector<cut_text> cut);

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
