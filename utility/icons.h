// Pictures and icons from the PNG resources of a module.
#pragma once

#include <gdiplus.h>
#include <windows.h>

#include <functional>

namespace utility {

// Decodes the resource "PNG" `name` of `module` from a stream over movable global memory and
// hands the bitmap to `use` while the stream lives. False when the resource is missing, its
// bytes are no picture or `use` answers false.
bool with_png_resource(HMODULE module, const wchar_t* name, const std::function<bool(Gdiplus::GpBitmap*)>& use);

// Makes an icon of the resource "PNG" `id` of `module`; false for a null module, a missing
// resource or bytes that are no picture (the icon is then left alone).
bool load_png_icon(HMODULE module, UINT id, HICON& icon);

}  // namespace utility
