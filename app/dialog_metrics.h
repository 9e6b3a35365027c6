// The dialog font and the pixel sizes of the add-in's windows, scaled to the screen.
#pragma once

#include <afx_font.h>

#include <string>

class DialogMetrics {
public:
    // Recomputes every size for `dpi` dots per inch, with the scale s = (dpi + 4) / 100,
    // each size int(s × base); deletes the held font and creates the dialog font anew.
    void set_dpi(int dpi);

    double scale = 1.0;
    CFont font;
    std::wstring font_face = L"Segoe UI";
    int size_01 = 15, size_02 = 8, size_03 = 16, size_04 = 4, size_05 = 8, size_06 = 12, size_07 = 2,
        size_08 = 4, size_09 = 10, size_10 = 20, size_11 = 40, size_12 = 300, size_13 = 140, size_14 = 140,
        size_15 = 20, size_16 = 20, size_17 = 50, size_18 = 100, size_19 = 1, size_20 = 1, size_21 = 36,
        size_22 = 48, size_23 = 60, size_24 = 10, size_25 = 25, size_26 = 10, size_27 = 20, size_28 = 30,
        size_29 = 71, size_30 = 30, size_31 = 30;
};

// The one record every window shares; released when the library unloads.
DialogMetrics& dialog_metrics();
