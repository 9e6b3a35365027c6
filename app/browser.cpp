#include "app/browser.h"

#include "app/application.h"
#include "app/translator.h"
#include "utility/registry_read.h"

#include <windows.h>

#include <iostream>

namespace utility {

std::wstring default_browser_path() {
    std::wstring command = read_registry_text(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"", 1024);
    std::size_t first = command.find(L'"');
    if (first == std::wstring::npos) return {};
    std::size_t second = command.find(L'"', first + 1);
    return command.substr(first + 1, second == std::wstring::npos ? std::wstring::npos : second - first - 1);
}

namespace {

// The text as one command-line argument: in double quotes, embedded quotes and the
// backslashes before them escaped as the Windows command-line parser expects.
std::wstring quoted_argument(const std::wstring& text) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : text) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each one is doubled and the quote escaped.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

}  // namespace

bool open_in_browser(const std::wstring& path) {
    if (path.empty()) return false;
    std::wstring browser = default_browser_path();
    if (browser.empty()) {
        show_message_box(probing::translate(L"No Default browser found"),
                         probing::translate(L"Default browser not found! Please make sure a default browser is set."),
                         MB_OK | MB_ICONERROR);
        return false;
    }
    HINSTANCE result =
        ShellExecuteW(nullptr, L"open", browser.c_str(), quoted_argument(path).c_str(), nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32) {
        std::cerr << "Failed to open the HTML file." << std::endl;
        return false;
    }
    return true;
}

}  // namespace utility
