// Built only into the test variant of the add-in: where the setting TORVANE_WRITTEN_LOG names a
// file, each piece of NC text the probing writer puts into its records is appended to it as a
// line "FORMAT<TAB>TEXT" (written_observer.h: a word's format follows it on a line "ID<TAB>", or
// "ID ROLE<TAB>" with the number of the role its writer gives it, a line's end is "0<TAB>").
// The setting is read at each write: a batch host sets it per case, after the add-in loaded. The
// file stays open (the process's exit flushes it) until the setting names another.
#include "probing/output/written_observer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void log_written(const std::wstring& text, int format_id, probing::written_role role)
{
    const char* name = std::getenv("TORVANE_WRITTEN_LOG");
    if (!name || !*name)
        return;
    std::string line = std::to_string(format_id);
    if (role != probing::written_role::none)
        line += " " + std::to_string(static_cast<int>(role));
    line += "\t";
    for (const wchar_t c : text)
        line += c == L'\n' || c == L'\r' || c == L'\t' ? ' ' : c < 0x100 ? static_cast<char>(c) : '?';
    line += '\n';
    static std::string opened;
    static std::FILE* file = nullptr;
    if (!file || opened != name) {
        if (file)
            std::fclose(file);
        file = std::fopen(name, "a");
        opened = name;
    }
    if (file)
        std::fputs(line.c_str(), file);
}

const bool observed = [] {
    probing::observe_written = log_written;
    return true;
}();

}  // namespace
