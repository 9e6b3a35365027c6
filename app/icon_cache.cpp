// The icon cache of the application object.
#include "app/application.h"

#include "app/module.h"
#include "utility/icons.h"

HICON ProbingApplication::get_icon(int id) {
    if (auto found = icons.find(id); found != icons.end()) return found->second;
    HICON icon = nullptr;
    if (!module_handle() || !utility::load_png_icon(module_handle(), static_cast<UINT>(id), icon)) return nullptr;
    // Only a made icon is stored, so a failed load is tried again at the next request for that id.
    icons[id] = icon;
    return icon;
}
