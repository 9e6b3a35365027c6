#include "ui/report/tolerance_selection_menu.h"

#include "app/translator.h"
#include "report/iso_tolerance_table.h"

#include <cmath>
#include <cstdint>

namespace probing {

bool ToleranceSelectionMenu::PickGrade(Choice& choice) { return choose(items, choice); }

void ToleranceSelectionMenu::BuildItems()
{
    if (const translator* words = global_translator())
        char_width = words->char_width();
    items.clear();
    // Plain popups, destroyed with the root popup that holds them; the titles stay untranslated.
    HMENU classes = ::CreatePopupMenu();
    HMENU inches = ::CreatePopupMenu();
    HMENU metric = ::CreatePopupMenu();
    AppendMenuW(MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(classes), L"ISO Tolerances");
    ::AppendMenuW(classes, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(inches), L"Inches");
    ::AppendMenuW(classes, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(metric), L"Metric");
    UINT next_id = 1;
    for (const int unit : {0, 1})
        for (const auto& [grade, rows] : standard_iso_tolerances()) {
            ::AppendMenuW(unit == 1 ? inches : metric, MF_STRING, next_id, grade.c_str());
            items[next_id++] = {grade, unit};
        }
}

}  // namespace probing

double round_to_2_significant_digits(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const int exponent = static_cast<int>(std::ceil(std::log10(std::abs(value))));
    const double factor = std::pow(10.0, 2 - exponent);
    const double scaled = factor * value;
    const double rounded = scaled >= 0 ? scaled + 0.5 : scaled - 0.5;
    // No 32-bit integer holds it (a value that is no number among them): left as it is.
    if (!(std::abs(rounded) < 2147483647.0))
        return value;
    return static_cast<std::int32_t>(rounded) / factor;
}
