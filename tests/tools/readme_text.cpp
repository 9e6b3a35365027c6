/*
 * Reads Markdown line by line and turns what it finds into checkable values: headings into
 * anchors, bars into tables, and code into commands with the output they must give. Links and
 * anchors go through prose_lines, which leaves fenced blocks out, while the examples come from the
 * fences or from table rows. Both kinds of example end as a named list of commands; name_uniquely
 * then settles equal names, and substituted fits one command text to the build and scratch
 * folders. Nothing is shared between calls, so each function depends on its arguments alone, apart
 * from the folder listing in documents and the bin folder in substituted.
 */
#include "readme_text.h"

#include "support/test_paths.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <utility>

namespace readme_text {

namespace {

std::vector<std::string> lines_of(const std::string& text)
{
    // A final newline adds no empty line, but empty lines inside the text are kept, which the line
    // numbers counted by the callers depend on: "a\n\nb\n" gives "a", "" and "b".
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string trimmed(const std::string& text)
{
    // A text of blanks alone has to return here, since substr would throw with npos as its start.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// compare stops at the end of a shorter text, so a line shorter than `start` is simply unequal.
bool starts_with(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// The cells of a table line: split at the bars outside code spans, each trimmed.
std::vector<std::string> cells_of(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool in_code = false;
    // Starts behind the opening bar, which the caller has checked for. A cell is stored when its
    // closing bar comes, so "| a | `x|y` |" gives "a" and "`x|y`".
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '`')
            in_code = !in_code;
        if (line[i] == '|' && !in_code) {
            cells.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

// The line and its comment: a '#' that starts a word outside quotes.
std::pair<std::string, std::string> split_comment(const std::string& line)
{
    // Holds the quote character that is open, so the other kind inside it closes nothing and a '#'
    // there stays part of the command.
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quote) {
            if (line[i] == quote)
                quote = 0;
        } else if (line[i] == '"' || line[i] == '\'') {
            quote = line[i];
        } else if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return {trimmed(line.substr(0, i)), line.substr(i + 1)};
        }
    }
    return {trimmed(line), {}};
}

// The texts between pairs of `mark` in `text`, in order.
std::vector<std::string> marked_texts(const std::string& text, char mark)
{
    std::vector<std::string> texts;
    // Each closing mark is used up, so the text between two pairs is not returned: `a` and `b`
    // give "a" and "b", not " and ". A last mark without a partner ends the search.
    for (std::size_t open = text.find(mark); open != std::string::npos; open = text.find(mark, open)) {
        const std::size_t close = text.find(mark, open + 1);
        if (close == std::string::npos)
            break;
        texts.push_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return texts;
}

command command_of(const std::string& line)
{
    const auto [text, comment] = split_comment(line);
    command made;
    made.text = text;
    // The 10 added below is the length of "exit code ". std::stoi reads the digits and ignores
    // what follows them, and throws if no number stands there.
    const std::size_t code = comment.find("exit code ");
    if (code != std::string::npos)
        made.exit_code = std::stoi(comment.substr(code + 10));
    made.on_standard_error = comment.find("standard error") != std::string::npos;
    made.words = marked_texts(comment, '"');
    return made;
}

// The line's command without the variables set before it ("NAME=value make ...").
std::string program_of(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    while (in >> word && word.find('=') != std::string::npos) {
    }
    return word;
}

// The NAME of the first "examples/NAME.json" the commands name, else of the first "NAME.json".
std::string document_stem(const std::vector<command>& commands)
{
    // A fallback only: a later "examples/" name still wins over it, so "/tmp/out.json
    // examples/part.json" gives "part".
    std::string first;
    for (const command& c : commands)
        for (std::size_t json = c.text.find(".json"); json != std::string::npos; json = c.text.find(".json", json + 1)) {
            std::size_t start = json;
            while (start > 0 && (std::isalnum(static_cast<unsigned char>(c.text[start - 1])) || c.text[start - 1] == '_'))
                --start;
            // No letter, digit or '_' stands before ".json", as in "*.json", so there is no name
            // to take.
            if (start == json)
                continue;
            const std::string stem = c.text.substr(start, json - start);
            // The test of start against 9, the length of "examples/", keeps the unsigned
            // subtraction from wrapping round.
            if (start >= 9 && c.text.compare(start - 9, 9, "examples/") == 0)
                return stem;
            if (first.empty())
                first = stem;
        }
    return first.empty() ? "commands" : first;
}

bool posts_or_regenerates(const std::string& command)
{
    // The blank after each verb is part of the match, so a longer word that begins the same way
    // does not count.
    return command.find("torvane-host post ") != std::string::npos ||
           command.find("torvane-host regen ") != std::string::npos;
}

// The lines of `markdown` outside its fenced blocks, each with its number from 1.
std::vector<std::pair<int, std::string>> prose_lines(const std::string& markdown)
{
    std::vector<std::pair<int, std::string>> prose;
    bool in_block = false;
    // Counts the fenced lines and the fences too, so a number given out is the line's place in the
    // whole text.
    int number = 0;
    for (const std::string& line : lines_of(markdown)) {
        ++number;
        if (starts_with(line, "```"))
            in_block = !in_block;
        else if (!in_block)
            prose.emplace_back(number, line);
    }
    return prose;
}

}  // namespace

std::string identifier(std::string text)
{
    // Works byte by byte: in the "C" locale a two-byte UTF-8 letter becomes two underscores.
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

std::vector<std::filesystem::path> documents(const std::filesystem::path& source)
{
    std::vector<std::filesystem::path> docs;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(source / "docs"))
        if (entry.path().extension() == ".md")
            docs.push_back(entry.path());
    // directory_iterator promises no order, so the sort makes the list repeatable. README.md is
    // put in front afterwards, or it would be sorted among the others.
    std::sort(docs.begin(), docs.end());
    docs.insert(docs.begin(), source / "README.md");
    return docs;
}

std::string anchor(const std::string& heading)
{
    std::string made;
    for (const char c : heading) {
        // The cast is needed because std::isalnum and std::tolower are undefined for negative
        // values. Bytes from 0x80 up are kept, so UTF-8 letters survive whole.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == ' ')
            made += '-';
        else if (std::isalnum(byte) || c == '-' || c == '_' || byte >= 0x80)
            made += static_cast<char>(std::tolower(byte));
    }
    return made;
}

std::set<std::string> anchors(const std::string& markdown)
{
    std::set<std::string> found;
    std::map<std::string, int> seen;
    for (const auto& [number, line] : prose_lines(markdown)) {
        // The index of the first other character is the number of hashes: 1 to 6 with a blank
        // behind them make a heading.
        const std::size_t hashes = line.find_first_not_of('#');
        if (hashes == 0 || hashes > 6 || hashes == std::string::npos || line[hashes] != ' ')
            continue;
        const std::string base = anchor(trimmed(line.substr(hashes)));
        // The count before the increment: 0 for the first heading, which keeps the bare anchor,
        // then 1, so two headings "A b" give "a-b" and "a-b-1".
        const int count = seen[base]++;
        found.insert(count == 0 ? base : base + "-" + std::to_string(count));
    }
    return found;
}

std::vector<link> links(const std::string& markdown)
{
    std::vector<link> found;
    for (const auto& [number, line] : prose_lines(markdown)) {
        bool in_code = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '`')
                in_code = !in_code;
            if (in_code || line.compare(i, 2, "](") != 0)
                continue;
            // The target ends at the first closing parenthesis after "](", and without one on the
            // same line no link is recorded.
            const std::size_t close = line.find(')', i + 2);
            if (close != std::string::npos)
                found.push_back({number, line.substr(i + 2, close - i - 2)});
        }
    }
    return found;
}

int table::column(const std::string& name) const
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::vector<table> tables(const std::string& markdown)
{
    std::vector<table> found;
    bool in_table = false;
    int number = 0;
    for (const std::string& line : lines_of(markdown)) {
        ++number;
        // The first line without a leading bar closes the table, so two tables need such a line
        // between them. Fenced lines are read here as well.
        if (!starts_with(line, "|")) {
            in_table = false;
            continue;
        }
        std::vector<std::string> cells = cells_of(line);
        if (!in_table) {
            found.push_back({number, std::move(cells), {}});
            in_table = true;
        } else if (!starts_with(line, "|---") && !starts_with(line, "| ---")) {
            found.back().rows.push_back(std::move(cells));
        }
    }
    return found;
}

std::vector<std::string> code_spans(const std::string& text) { return marked_texts(text, '`'); }

bool example::writes() const
{
    for (const command& c : commands)
        if (c.text.find("--save") != std::string::npos || c.text.find("mktemp") != std::string::npos ||
            c.text.find("cp ") != std::string::npos)
            return true;
    return false;
}

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
// bytes.
void PrintTo(const example& value, std::ostream* out) { *out << value.name; }

std::vector<example> fenced_examples(const std::string& markdown)
{
    std::vector<example> found;
    std::vector<std::string> block;
    bool in_block = false;
    for (const std::string& line : lines_of(markdown)) {
        if (!starts_with(line, "```")) {
            if (in_block) {
                // A line ending in a backslash goes on in the next.
                if (!block.empty() && !block.back().empty() && block.back().back() == '\\')
                    block.back() = block.back().substr(0, block.back().size() - 1) + line;
                else
                    block.push_back(line);
            }
            continue;
        }
        // An opening fence clears the block and goes on; a closing one falls through to judge what
        // was collected. A block never closed gives no example.
        in_block = !in_block;
        if (in_block) {
            block.clear();
            continue;
        }
        bool runs_host = false, usage_or_make = false;
        std::vector<command> commands;
        for (const std::string& text : block) {
            if (trimmed(text).empty())
                continue;
            runs_host = runs_host || text.find("torvane-host") != std::string::npos;
            usage_or_make = usage_or_make || text.find("[--") != std::string::npos || program_of(text) == "make";
            if (command made = command_of(text); !made.text.empty())  // not a comment line
                commands.push_back(std::move(made));
        }
        // The elements of a braced list are evaluated from left to right, so the name is taken
        // from the commands before they are moved away.
        if (runs_host && !usage_or_make)
            found.push_back({"block_" + identifier(document_stem(commands)), std::move(commands)});
    }
    return found;
}

std::vector<example> table_examples(const std::string& markdown)
{
    std::vector<example> found;
    for (const table& t : tables(markdown)) {
        const int command_column = t.column("command"), shown_column = t.column("what it shows");
        if (command_column < 0)
            continue;
        for (const std::vector<std::string>& row : t.rows) {
            // Leaves out a row too short for either column. A missing "what it shows" column is -1
            // and does not affect the maximum.
            if (static_cast<int>(row.size()) <= std::max(command_column, shown_column))
                continue;
            const std::vector<std::string> spans = code_spans(row[command_column]);
            if (spans.size() != 1 || spans[0].find("torvane-host") == std::string::npos)
                continue;
            command made;
            made.text = spans[0];
            if (shown_column >= 0 && posts_or_regenerates(made.text))
                made.words = code_spans(row[shown_column]);
            std::vector<command> commands{made};
            found.push_back({"row_" + identifier(document_stem(commands)), std::move(commands)});
        }
    }
    return found;
}

void name_uniquely(std::vector<example>& examples)
{
    std::map<std::string, int> seen;
    // The count goes by the name before its suffix is added: a, a, b, a become a, a_2, b, a_3.
    for (example& e : examples)
        if (const int count = ++seen[e.name]; count > 1)
            e.name += "_" + std::to_string(count);
}

std::string substituted(const std::string& command, const std::filesystem::path& scratch)
{
    const std::string bin = std::string(torvane_test::bin_dir()) + "/";
    const std::string tmp = scratch.string() + "/";
    std::string out;
    // One pass from left to right that does not look again at what it has inserted, so a bin or
    // scratch folder whose own path holds "/tmp/" or "build/bin/" is not replaced a second time.
    for (std::size_t at = 0; at < command.size();) {
        if (command.compare(at, 19, "/path/to/build/bin/") == 0) {
            out += bin;
            at += 19;
        } else if (command.compare(at, 10, "build/bin/") == 0) {
            out += bin;
            at += 10;
        } else if (command.compare(at, 5, "/tmp/") == 0) {
            out += tmp;
            at += 5;
        } else {
            out += command[at++];
        }
    }
    return out;
}

}  // namespace readme_text
