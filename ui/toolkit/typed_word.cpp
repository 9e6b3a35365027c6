/*
 * Checks the value typed into a parameter row against the word its cycle would write, and takes it
 * back when the cycle refuses it. The row is restored first and the message box comes last, so the
 * stored value already shows behind the box.
 */
#include "ui/toolkit/typed_word.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/base.h"
#include "probing/nc_word.h"
#include "probing/probe_cycle.h"
#include "ui/toolkit/parameter_field.h"
#include "utility/format.h"

#include <tv_gui_base.h>
#include <windows.h>

bool refuses_typed_word(const probing::probe_cycle* cycle, ParameterField& field)
{
    // Without a cycle, or with a key it does not know, there is no parameter to check against and
    // the value is not refused.
    const auto parameter = cycle ? cycle->find_parameter(field.key) : nullptr;
    // Read before SetValue replaces the field's content, because the message still has to quote
    // what was typed.
    const utility::variant typed = field.GetValue();
    if (!parameter || probing::typed_word_refusal(*cycle, *parameter, typed).empty())
        return false;
    field.SetValue(parameter->value);
    // The edit shows the value the parameter keeps.
    if (auto* edit = dynamic_cast<TvValueEdit*>(field.input.get()))
        edit->UpdateData(FALSE);
    const auto control = cycle->cnc_definition();
    std::wstring text;
    // A variable is explained by the form this control gives its variables; other words get the
    // text for their refused place.
    if (parameter->nc_word == probing::nc_word_rule::variable) {
        text = utility::format(probing::translate_format(L"The value \"%s\" of %s is not taken: a variable of this "
                                                         L"control is %s."),
                               typed.to_wstring(), parameter->key, probing::variable_form(*control));
    } else {
        text = utility::format(probing::translate_format(L"The value \"%s\" of %s is not taken: %s."),
                               typed.to_wstring(), parameter->key, probing::refused_place_text(*cycle, *parameter, typed));
    }
    show_message_box(L"Torvane Probing", text, MB_OK | MB_ICONWARNING);
    return true;
}
