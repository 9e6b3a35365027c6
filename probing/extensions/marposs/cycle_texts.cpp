/*
 * Builds the translated titles of the cycles: a name with its program, and a category heading
 * before a name.
 */
#include "app/translator.h"
#include "probing/extensions/marposs/macro_writer.h"

namespace probing::third_party::marposs {

std::wstring make_program_title(const std::wstring& title_key, const std::wstring& program_text)
{
    return translate(title_key) + L" (" + program_text + L")";
}

std::wstring make_display_name(const std::wstring& title_key, const CycleCategory& category)
{
    std::wstring word;
    if (category.key == L"alignment")
        word = translate(L"Alignment");
    else if (category.key == L"datum")
        word = translate(L"Work offset");
    else if (category.key == L"inspection")
        word = translate(L"Measurement");
    else
        word = translate(category.text);
    // With orientation 1 a datum cycle reads "Work offset Vertical: " and its title, where the
    // translations leave the words unchanged. Other orientation values add no word.
    if (category.orientation == 1)
        word += L" Vertical";
    else if (category.orientation == 0)
        word += L" Horizontal";
    return word + L": " + translate(title_key);
}

}  // namespace probing::third_party::marposs
