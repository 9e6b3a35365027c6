// Snapshots into the folder of TORVANE_UI_SNAPSHOTS, and the cut texts of every one asked for.
#include <ui_snapshot.h>

#include "painting.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ui {

void snapshot(window_ref window, const std::string& name, picture_options options) {
    if (IsWindow(window.hwnd)) painting::paint_pending(window.hwnd);
    note_cut_texts(name, cut_texts(window));
    const char* given = std::getenv("TORVANE_UI_SNAPSHOTS");
    if (!given || !*given || !IsWindow(window.hwnd)) return;
    const std::filesystem::path folder = given;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(folder / (name + ".json"), std::ios::binary) << dump_json(window);
    write_png(window, (folder / (name + ".png")).string(), options);
}

}  // namespace ui
