#include "prbnci_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

std::string latin1_to_utf8(const std::string& bytes)
{
    const auto high = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](unsigned char c) { return c >= 0x80; }));
    if (high == 0)
        return bytes;
    std::string text(bytes.size() + high, '\0');
    std::size_t at = 0;
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            text[at++] = static_cast<char>(c);
        } else {
            text[at++] = static_cast<char>(0xc0 | (c >> 6));
            text[at++] = static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return text;
}

namespace {

// The lines of the text, each without its line break and a CR before it; views into `text`.
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 16 + 1);  // the call files' lines run some 16 bytes
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool digits_only(std::string_view line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The number of a line of digits; -1 when it does not fit.
long number_of(std::string_view digits)
{
    long value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

}  // namespace

std::vector<prbnci_item> read_prbnci(const std::string& bytes)
{
    const std::string text = latin1_to_utf8(bytes);
    const std::vector<std::string_view> lines = split_lines(text);
    std::vector<prbnci_item> items;
    items.reserve(lines.size() / 2 + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        prbnci_item item;
        if (digits_only(line)) {
            item.status = true;
            item.code = number_of(line);
            items.push_back(std::move(item));
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string_view code = line.substr(0, blank);
        if (!digits_only(code))
            continue;
        const long number = number_of(code);
        const std::string_view name = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        const std::string_view value = i + 1 < lines.size() ? lines[++i] : std::string_view();
        items.push_back({false, number, std::string(name), std::string(value)});
        if (number == 15000)
            break;
    }
    return items;
}

bool ends_with_end_record(const std::string& bytes)
{
    const std::string end = "15000 END\r\n\r\n";
    return bytes == end || bytes.ends_with("\n" + end);
}

long first_status(const std::vector<prbnci_item>& items)
{
    for (const prbnci_item& item : items)
        if (item.status)
            return item.code;
    return -1;
}
