/*
 * Prepares foreign texts for an NC line by replacing characters that would break the line and by
 * wrapping the text in marks that name its source. from_outside and block_words share marked_text
 * and differ only in the mark that ends the source. The comment and quote builders put their own
 * delimiters outside the marks, after replacing the same characters inside the text. written_size
 * reads the marks back to measure only what is written.
 */
#include "probing/output/outside_text.h"

#include <algorithm>

namespace probing {

std::wstring single_line(std::wstring text)
{
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    return text;
}

std::wstring without_parentheses(std::wstring text)
{
    for (wchar_t& c : text) {
        if (c == L'(')
            c = L'[';
        else if (c == L')')
            c = L']';
    }
    return single_line(std::move(text));
}

namespace {

std::wstring marked_text(std::wstring text, const std::wstring& source, wchar_t source_end)
{
    // A mark inside the source or the text is none of the writer's: "?", as the file writes it anyway.
    const auto writers_mark = [](wchar_t c) { return c >= outside_open && c <= outside_block_source_end; };
    std::wstring marked;
    marked.reserve(text.size() + source.size() + 3);
    marked += outside_open;
    marked += source;
    // Runs before the source's end is appended and starts behind the open mark, so that the real
    // marks survive while any inside the source become "?".
    std::replace_if(marked.begin() + 1, marked.end(), writers_mark, L'?');
    marked += source_end;
    const std::size_t from = marked.size();
    marked += text;
    // Starts behind the source's end for the same reason; the close mark is added only after the
    // loop.
    for (auto c = marked.begin() + static_cast<std::ptrdiff_t>(from); c != marked.end(); ++c) {
        if (*c == L'\r' || *c == L'\n')
            *c = L' ';
        else if (writers_mark(*c))
            *c = L'?';
    }
    marked += outside_close;
    return marked;
}

}  // namespace

std::wstring from_outside(std::wstring text, const std::wstring& source)
{
    return marked_text(std::move(text), source, outside_source_end);
}

std::wstring block_words(std::wstring text, const std::wstring& source)
{
    return marked_text(std::move(text), source, outside_block_source_end);
}

std::wstring label_source(const std::wstring& key)
{
    return L"the label '" + key + L"'";
}

std::size_t written_size(const std::wstring& text)
{
    std::size_t size = 0;
    bool in_source = false;
    // Characters outside any marks count too. An open mark, a source of five characters, its end
    // mark, "AB" and a close mark give 2.
    for (const wchar_t c : text) {
        if (c == outside_open)
            in_source = true;
        else if (c == outside_source_end || c == outside_block_source_end)
            in_source = false;
        else if (c != outside_close && !in_source)
            ++size;
    }
    return size;
}

std::wstring semicolon_comment(const wchar_t* mark, std::wstring text, const std::wstring& source)
{
    return mark + from_outside(std::move(text), source);
}

std::wstring parenthesised_comment(std::wstring text, const std::wstring& source)
{
    // Brackets are exchanged before the marks and the outer parentheses are added, so "a(b)"
    // stands as "a[b]" within one comment.
    return L"(" + from_outside(without_parentheses(std::move(text)), source) + L")";
}

std::wstring quoted_text(std::wstring text, const std::wstring& source)
{
    for (wchar_t& c : text)
        if (c == L'"')
            c = L'\'';
    return L"\"" + from_outside(std::move(text), source) + L"\"";
}

}  // namespace probing
