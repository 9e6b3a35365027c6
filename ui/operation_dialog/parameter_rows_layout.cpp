/*
 * Switches the windows of parameter rows on and off and hands a placed row to its own Layout. Each
 * child window of a row may be absent, so it is tested before use. Hiding a row leaves its
 * position alone; only place_parameter_row gives a row a rectangle.
 */
#include "ui/operation_dialog/parameter_rows_layout.h"

#include "app/application.h"

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/parameter_field.h"
#include "ui/toolkit/static_controls.h"

int place_parameter_row(ParameterField& field, bool automatic, int left, int top, int right)
{
    const auto show = [](CWnd& window, bool visible) { window.ShowWindow(visible ? SW_SHOW : SW_HIDE); };
    if (field.label)
        field.label->ShowWindow(SW_SHOW);
    if (field.on_off)
        show(*field.on_off, field.switchable);
    // The input gives way only when there is a text to take its place: an automatic parameter
    // without automatic_text keeps its input in view.
    if (field.input)
        show(*field.input, !(automatic && field.automatic_text));
    if (field.automatic_text)
        show(*field.automatic_text, automatic);
    return field.Layout(CRect(left, top, right, top + DialogLayout::Scaled(20)));
}

void hide_parameter_row(ParameterField& field)
{
    for (CWnd* window : {static_cast<CWnd*>(field.label.get()), field.input.get(),
                         static_cast<CWnd*>(field.on_off.get()), static_cast<CWnd*>(field.automatic_text.get())})
        if (window)
            window->ShowWindow(SW_HIDE);
}

void show_additional_rows(std::vector<std::unique_ptr<ParameterField>>& rows, CustomIconMessageButton& toggle,
                          bool expanded)
{
    // Without an application or an icon the toggle keeps the image it had; the rows below are
    // still switched.
    if (HICON icon = probing_app() ? probing_app()->get_icon(expanded ? 1658 : 1657) : nullptr)
        toggle.SetImage(icon, FALSE);
    const int show = expanded ? SW_SHOW : SW_HIDE;
    for (const auto& row : rows) {
        if (!row->additional_flag)
            continue;
        if (row->label)
            row->label->ShowWindow(show);
        if (row->input)
            row->input->ShowWindow(show);
        if (row->on_off)
            row->on_off->ShowWindow(show);
    }
}
