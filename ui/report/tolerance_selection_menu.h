// The menu of ISO tolerance classes a right-click on a tolerance edit of the measurement
// display opens: "ISO Tolerances" with "Inches" and "Metric", each listing every class.
#pragma once

#include "ui/menus/selection_menu.h"

#include <map>
#include <string>

namespace probing {

class ToleranceSelectionMenu : public SelectionMenu {
public:
    struct Choice {
        std::wstring grade;
        int unit = 0;  // 0 metric, 1 inches
    };

    // Opens the menu at the cursor; true with the chosen class, false (and `choice`
    // unchanged) when the menu was dismissed.
    bool PickGrade(Choice& choice);

    // Command id to its class and unit: metric 1 to 37, inches 38 to 74.
    std::map<UINT, Choice> items;

private:
    void build() override { BuildItems(); }
    void BuildItems();
};

}  // namespace probing

// `value` rounded to two significant digits, halves away from zero.
double round_to_2_significant_digits(double value);
