// The default browser and opening files in it.
#pragma once

#include <string>

namespace utility {

// The program of HKEY_CLASSES_ROOT\htmlfile\shell\open\command (read into 1,024 bytes): the
// text between its first and second double quote, or after the first to the end when there
// is no second; empty when the key cannot be read or holds no quote.
std::wstring default_browser_path();

// Opens the file in the default browser, the path passed as one quoted argument. False for
// an empty path, when no browser is registered (an error box unless the application object
// is silent) and when the shell refuses ("Failed to open the HTML file." on standard error).
bool open_in_browser(const std::wstring& path);

}  // namespace utility
