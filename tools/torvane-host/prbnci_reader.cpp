#include "prbnci_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::string latin1_to_utf8(const std::string& bytes)
{
    std::string text;
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xc0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return text;
}

namespace {

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool digits_only(const std::string& line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The number of a line of digits; -1 when it does not fit.
long number_of(const std::string& digits)
{
    long value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

}  // namespace

std::vector<prbnci_item> read_prbnci(const std::string& bytes)
{
    const std::vector<std::string> lines = split_lines(latin1_to_utf8(bytes));
    std::vector<prbnci_item> items;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        prbnci_item item;
        if (digits_only(line)) {
            item.status = true;
            item.code = number_of(line);
            items.push_back(item);
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string code = line.substr(0, blank);
        if (!digits_only(code))
            continue;
        item.code = number_of(code);
        item.name = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (i + 1 < lines.size())
            item.value = lines[++i];
        items.push_back(item);
        if (item.code == 15000)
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
