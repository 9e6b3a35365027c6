/*
 * Wraps show_message_box for the plain and the error box, and words the note that callers append
 * to a failed save's message.
 */
#include "app/message_box.h"

#include "app/application.h"
#include "app/translator.h"
#include "utility/format.h"
#include "utility/whole_file.h"

#include <windows.h>

namespace probing {

int message_box(const std::wstring& caption, const std::wstring& text) {
    return show_message_box(caption, text, MB_OK);
}

std::wstring cut_file_note(const std::wstring& path)
{
    const std::wstring copy = utility::cut_write_copy(path);
    if (copy.empty())
        return {};
    // The leading line break lets callers append the note directly to their own sentence.
    return L"\n" + utility::format(translate_format(L"The file is cut; its new bytes are in '%s'."), copy);
}

}  // namespace probing

int show_error_message(const std::wstring& caption, const std::wstring& text) {
    return show_message_box(caption, text, MB_ICONERROR, false);
}
