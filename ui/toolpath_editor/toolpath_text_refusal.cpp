/*
 * Turns two text checks into refusals the user sees: each function asks its check whether the text
 * may be read and shows an error box only when it may not. A true result means refused, the
 * reverse of the check's own answer, so a caller must stop on true.
 */
#include "ui/toolpath_editor/toolpath_text_refusal.h"

#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/toolpath_text_check.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

namespace toolpath_editor {

bool refuse_toolpath_text(const wchar_t* label, const std::string& text)
{
    if (probing::cnc_definition::custom_cycles::toolpath_text_may_read(text))
        return false;
    // The label is translated here, so callers pass the key; the text is UTF-8 and is widened for
    // the box.
    show_error_message(probing::translate(L"Invalid"),
                       utility::format(probing::translate_format(L"%s: \"%s\" is neither a number nor a bracketed "
                                                                 L"expression"),
                                       probing::translate(label), utility::to_wstring(text, CP_UTF8)));
    return true;
}

// Differs from refuse_toolpath_text in the check it asks and in the wording, which speaks of an
// expression instead of a number.
bool refuse_condition_side(const wchar_t* label, const std::string& text)
{
    if (probing::cnc_definition::custom_cycles::condition_side_may_read(text))
        return false;
    show_error_message(probing::translate(L"Invalid"),
                       utility::format(probing::translate_format(L"%s: \"%s\" is neither an expression nor a "
                                                                 L"bracketed expression"),
                                       probing::translate(label), utility::to_wstring(text, CP_UTF8)));
    return true;
}

}  // namespace toolpath_editor
