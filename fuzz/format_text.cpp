// A number format text from the user's post: the counts it holds, and each count rewritten.
// Reading the rewritten text gives the count written; every other character stays as it was.
#include "probing/output/format_counts.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each byte a character, as a Windows-1252 post reads below 0x80 and near enough above.
    const std::wstring text(data, data + size);
    const probing::format_counts held = probing::read_format_counts(text);
    const int value = size > 0 ? data[size - 1] % 10 : 7;
    for (const bool decimals : {false, true}) {
        const std::wstring rewritten = probing::replace_format_count(text, decimals, value, 1, 4, L'.');
        const probing::format_counts read = probing::read_format_counts(rewritten);
        if ((decimals ? read.decimals : read.digits) != value)
            std::abort();
        const bool kept = decimals ? held.decimals.has_value() : held.digits.has_value();
        if (!kept)
            continue;
        if (rewritten.size() != text.size())
            std::abort();
        std::size_t differences = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            differences += rewritten[i] != text[i];
        if (differences > 1 || (decimals ? read.digits != held.digits : read.decimals != held.decimals))
            std::abort();
    }
    return 0;
}
