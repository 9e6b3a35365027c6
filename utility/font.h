// Dialog fonts.
#pragma once

#include <afx_font.h>

#include <string>

namespace utility {

// Creates a font of `height` pixels, `weight` and `face` (width 0, upright, not underlined
// or struck out, default character set, precisions and quality, pitch and family 0x31) and
// attaches it to `font`; false when no font was made.
bool make_font(CFont& font, int height, int weight, const std::wstring& face);

}  // namespace utility
