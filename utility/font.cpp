#include "utility/font.h"

namespace utility {

bool make_font(CFont& font, int height, int weight, const std::wstring& face) {
    HFONT handle = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0x31, face.c_str());
    return font.Attach(handle) != FALSE;
}

}  // namespace utility
