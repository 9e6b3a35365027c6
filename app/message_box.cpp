#include "app/message_box.h"

#include "app/application.h"

#include <windows.h>

namespace probing {

int message_box(const std::wstring& caption, const std::wstring& text) {
    return show_message_box(caption, text, MB_OK);
}

}  // namespace probing

int show_error_message(const std::wstring& caption, const std::wstring& text) {
    return show_message_box(caption, text, MB_ICONERROR, false);
}
