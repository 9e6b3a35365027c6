// The menu group and purpose of a cycle, and on lathes its orientation.
#pragma once

#include <string>

struct CycleCategory {
    std::wstring key;   // written as the cycle's "category"
    std::wstring text;  // English text, translated when shown
    int picture = -1;
    std::wstring orientation_text;  // "Horizontal", "Vertical" or empty
    int orientation = 2;            // 0 horizontal, 1 vertical, 2 none

    static CycleCategory none();
    static CycleCategory alignment();
    static CycleCategory datum();
    static CycleCategory inspection();
    static CycleCategory detection();
    static CycleCategory calibration();
    // The Heidenhain touch-probe calibration cycles (defined with that controller).
    static CycleCategory tool_calibration();
    // The orientation is taken as given; its text is empty for values other than 0 and 1.
    static CycleCategory lathe_alignment(int orientation);
    static CycleCategory lathe_datum(int orientation);
    static CycleCategory lathe_inspection(int orientation);
    static CycleCategory lathe_calibration(int orientation);
};

namespace probing {

// A cycle's full name: "Alignment:", "Work offset:" or "Measurement:", a blank and the
// translated text key for those three categories; else the translated category text, ": "
// and the translated text key. Empty parts without a global translator.
std::wstring category_cycle_name(const std::wstring& text_key, const CycleCategory& category);

}  // namespace probing
