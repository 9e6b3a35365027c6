#include "prbnci_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// The number of bytes at or above 0x80, which take two bytes each in UTF-8: eight bytes at a
// time up to the first such byte, as the add-in's files seldom hold one.
std::size_t high_bytes(std::string_view bytes)
{
    std::size_t plain = 0;
    for (std::uint64_t word = 0; plain + sizeof word <= bytes.size(); plain += sizeof word) {
        std::memcpy(&word, bytes.data() + plain, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
    }
    return static_cast<std::size_t>(
        std::count_if(bytes.begin() + plain, bytes.end(), [](unsigned char c) { return c >= 0x80; }));
}

// The Latin-1 bytes as UTF-8, in a string or a vector of chars.
template <typename Text>
Text decoded(std::string_view bytes)
{
    const std::size_t high = high_bytes(bytes);
    if (high == 0)
        return Text(bytes.begin(), bytes.end());
    Text text(bytes.size() + high, '\0');
    auto out = text.begin();
    for (const unsigned char c : bytes) {
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else {
            *out++ = static_cast<char>(0xc0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return text;
}

// The lines of a text one at a time, each without its line break and a CR before it.
class line_reader {
public:
    explicit line_reader(std::string_view text) : rest_(text) {}

    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest_;
};

bool digits_only(std::string_view line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a line of digits; -1 when it does not fit.
long number_of(std::string_view digits)
{
    long value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

}  // namespace

std::string latin1_to_utf8(const std::string& bytes) { return decoded<std::string>(bytes); }

prbnci_file read_prbnci(const std::string& bytes)
{
    std::vector<char> text = decoded<std::vector<char>>(bytes);
    line_reader lines(std::string_view(text.data(), text.size()));
    std::vector<prbnci_item> items;
    items.reserve(bytes.size() / 32 + 1);  // a record's two lines run some 32 bytes
    std::string_view line;
    while (lines.next(line)) {
        if (line.empty())
            continue;
        if (digits_only(line)) {
            items.push_back({true, number_of(line), {}, {}});
            continue;
        }
        const std::size_t blank = line.find(' ');
        const std::string_view code = line.substr(0, blank);
        if (!digits_only(code))
            continue;
        const long number = number_of(code);
        const std::string_view name = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        std::string_view value;  // none after a header that ends the text: empty
        lines.next(value);
        items.push_back({false, number, name, value});
        if (number == 15000)
            break;
    }
    return prbnci_file(std::move(text), std::move(items));
}

bool ends_with_end_record(const std::string& bytes)
{
    constexpr std::string_view end = "15000 END\r\n\r\n";
    return bytes == end ||
           (bytes.ends_with(end) && bytes.size() > end.size() && bytes[bytes.size() - end.size() - 1] == '\n');
}

long first_status(const std::vector<prbnci_item>& items)
{
    for (const prbnci_item& item : items)
        if (item.status)
            return item.code;
    return -1;
}
