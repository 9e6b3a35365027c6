// Icons from the PNG resources of a module.
#pragma once

#include <windows.h>

namespace utility {

// Makes an icon of the resource "PNG" `id` of `module`; false for a null module, a missing
// resource or bytes that are no picture (the icon is then left alone).
bool load_png_icon(HMODULE module, UINT id, HICON& icon);

}  // namespace utility
