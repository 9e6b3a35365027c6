// A parameter row placed or hidden by a page's layout (the Cycle page, the cycle editor's
// Preview page).
#pragma once

#include <memory>
#include <vector>

class CustomIconMessageButton;
class ParameterField;

// Shows the row's label, its check box when switchable, its input or (for an automatic
// parameter with an "Automatic" text) that text, and places it at `top` between `left` and
// `right`; the row height.
int place_parameter_row(ParameterField& field, bool automatic, int left, int top, int right);
void hide_parameter_row(ParameterField& field);
// The additional-input rows' label, input and check box shown when `expanded`, else hidden; the
// toggle's icon PNG 1658 (expanded) or 1657.
void show_additional_rows(std::vector<std::unique_ptr<ParameterField>>& rows, CustomIconMessageButton& toggle,
                          bool expanded);
