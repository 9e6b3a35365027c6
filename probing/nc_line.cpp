#include "probing/nc_line.h"

#include "probing/cnc_definition/base.h"
#include "probing/nc_word.h"
#include "utility/format.h"

#include <cwctype>
#include <utility>

namespace probing {

namespace nc_line_local {

// What is open where a character is read, innermost last: a quote's own mark, 'c' a "( … )"
// comment, 'l' a comment to the line's end, 'a' an argument list, 'b' a bracket; each with the
// number of "," read at its level. The block and the word (outside every place) the line is in.
struct reading {
    std::vector<std::pair<wchar_t, int>> open;
    int block = 0;
    int word = 0;

    bool operator==(const reading&) const = default;
};

bool is_name_character(wchar_t c) { return std::iswalnum(static_cast<wint_t>(c)) || c == L'_'; }

bool is_control(wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

class reader {
public:
    explicit reader(const cnc_definition::base* control)
        : control_(control), parenthesis_(has_parenthesis_comments(control)),
          slashes_(control && control->id == L"roeders")
    {
    }

    // The reading after `c`.
    void read(wchar_t c)
    {
        const wchar_t before = previous;
        previous = c;
        const wchar_t top = now.open.empty() ? 0 : now.open.back().first;
        if (is_control(c)) {
            ++now.block;
        } else if (top == L'"' || top == L'\'') {
            if (c == top)
                now.open.pop_back();
        } else if (top == L'c') {
            if (c == L')')
                now.open.pop_back();
        } else if (top == L'l') {
            // A "~" continues the block on the next line even after a comment.
            if (c == L'~')
                ++now.block;
        } else if (c == L'"' || c == L'\'') {
            now.open.push_back({c, 0});
        } else if (c == L'(') {
            now.open.push_back({parenthesis_ && !is_name_character(before) ? L'c' : L'a', 0});
        } else if (c == L'[') {
            now.open.push_back({L'b', 0});
        } else if (c == L')' || c == L']') {
            if (top == (c == L')' ? L'a' : L'b'))
                now.open.pop_back();
            else
                ++now.block;
        } else if (c == L',' && top == L'a') {
            ++now.open.back().second;
        } else if (c == L',' && now.open.empty()) {
            // Outside every place a "," parts words as a blank does.
            ++now.word;
        } else if (c == L';') {
            if (parenthesis_)
                ++now.block;
            else
                now.open.push_back({L'l', 0});
        } else if (c == L'~') {
            ++now.block;
        } else if (slashes_ && c == L'/' && before == L'/') {
            now.open.push_back({L'l', 0});
        } else if (now.open.empty() && (c == L' ' || (c > 0x7F && !is_bare_word(control_, std::wstring(1, c))))) {
            // A blank parts words; a printable ASCII character that is no mark above is a bare word.
            ++now.word;
        }
    }

    reading now;
    // The character before the next one, which decides a "(" after a name and a "//".
    wchar_t previous = L' ';

private:
    const cnc_definition::base* control_;
    const bool parenthesis_;
    const bool slashes_;
};

// The mark of a text standing in its block's words (read from `found`) that ends or splits the
// block, closes a place the text stands in, or opens one it leaves open; nothing where none does.
std::optional<wchar_t> changed_block_words(reader& read, const reading& found, const wchar_t* text, std::size_t size)
{
    std::size_t opened = 0;  // the character that opened the places the text holds open
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t open_before = read.now.open.size();
        read.read(text[i]);
        if (read.now.block != found.block || read.now.open.size() < found.open.size())
            return text[i];
        if (open_before == found.open.size() && read.now.open.size() > open_before)
            opened = i;
    }
    if (read.now.open != found.open)
        return text[opened];
    return std::nullopt;
}

std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace nc_line_local

std::optional<changed_block> changed_block_of(const cnc_definition::base* control, const std::wstring& line,
                                              const std::vector<outside_text>& texts)
{
    using nc_line_local::reading;
    // The line beside its twin, each text the plain word "A" (none where the text is empty): each
    // character of a text leaves the reading as the text found it, and the line's own characters
    // read as the twin's. "A" changes no reading, so up to the end of each text the twin reads as
    // the line, but for the character before the next one: the twin is read apart only where that
    // character decides ("(" after a name, "//").
    nc_line_local::reader read(control);
    reading found;
    std::size_t at = 0;
    for (std::size_t t = 0; t <= texts.size(); ++t) {
        const std::size_t end = t < texts.size() ? texts[t].at : line.size();
        const bool after_text = t > 0 && texts[t - 1].size != 0;
        if (at < end && after_text && (line[at] == L'(' || line[at] == L'/')) {
            nc_line_local::reader twin = read;
            twin.previous = L'A';
            twin.read(line[at]);
            read.read(line[at]);
            if (!(read.now == twin.now))
                return changed_block{t - 1, line[texts[t - 1].at + texts[t - 1].size - 1]};
            ++at;
        }
        for (; at < end; ++at)
            read.read(line[at]);
        if (t == texts.size())
            break;
        found = read.now;
        if (texts[t].to_block_end) {
            if (const auto mark = changed_block_words(read, found, line.data() + texts[t].at, texts[t].size))
                return changed_block{t, *mark};
        } else {
            for (std::size_t i = 0; i < texts[t].size; ++i) {
                read.read(line[texts[t].at + i]);
                if (!(read.now == found))
                    return changed_block{t, line[texts[t].at + i]};
            }
        }
        at = texts[t].at + texts[t].size;
    }
    return std::nullopt;
}

std::wstring changed_mark_text(wchar_t mark)
{
    const std::wstring name = mark == L'\n' || mark == L'\r' ? L"line break"
                              : std::iswspace(static_cast<wint_t>(mark)) || mark == 0xA0
                                  ? L"blank"
                                  : nc_line_local::quoted(std::wstring(1, mark));
    return utility::format(L"its %s is read as a mark of the finished line", name);
}

std::wstring changed_block_text(wchar_t mark)
{
    return L"would split its NC block: " + changed_mark_text(mark);
}

bool ends_in_line_comment(const cnc_definition::base* control, const std::wstring& text)
{
    nc_line_local::reader r(control);
    for (const wchar_t c : text)
        r.read(c);
    for (const auto& [kind, parts] : r.now.open)
        if (kind == L'l')
            return true;
    return false;
}

}  // namespace probing
