/*
 * Computes the shared window sizes and the dialog font from the screen's dots per inch; until
 * set_dpi runs, the sizes hold their unscaled defaults and no font exists.
 */
#include "app/dialog_metrics.h"

#include "utility/font.h"

void DialogMetrics::set_dpi(int dpi) {
    // 96 dpi gives exactly 1.0; 144 gives 1.48, and a base of 15 becomes 22.2, cut to 22.
    const double s = (dpi + 4) / 100.0;
    auto scaled = [s](int base) { return static_cast<int>(s * base); };
    scale = s;
    size_01 = scaled(15);
    size_02 = scaled(8);
    size_03 = scaled(16);
    size_04 = scaled(4);
    size_05 = scaled(8);
    size_06 = scaled(12);
    size_07 = scaled(2);
    size_08 = scaled(4);
    size_09 = scaled(10);
    size_10 = scaled(20);
    size_11 = scaled(40);
    size_12 = scaled(300);
    size_13 = scaled(140);
    size_14 = scaled(140);
    size_15 = scaled(20);
    size_16 = scaled(20);
    size_17 = scaled(50);
    size_18 = scaled(100);
    size_19 = scaled(1);
    size_20 = scaled(1);
    size_21 = scaled(36);
    size_22 = scaled(48);
    size_23 = scaled(60);
    size_24 = scaled(10);
    size_25 = scaled(25);
    size_26 = scaled(10);
    size_27 = scaled(20);
    size_28 = scaled(30);
    // Summed from sizes already cut to integers, so it matches its parts: 1 + 2 × 25 + 20 = 71 at
    // 96 dpi.
    size_29 = size_19 + 2 * size_25 + size_10;
    size_30 = scaled(30);
    size_31 = scaled(30);
    font_face = L"Segoe UI";
    if (font.m_hObject) font.DeleteObject();
    utility::make_font(font, size_01, 500, font_face);
}

DialogMetrics& dialog_metrics() {
    static DialogMetrics metrics;
    return metrics;
}
