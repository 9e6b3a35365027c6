// The parts of a Markdown text (README.md, docs/) the tests check: its tables, its links and
// headings, and the example commands of its fenced blocks and of its tables' command columns
// with what they must print.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace readme_text {

// A table: its header's cells and its rows' cells, split at the bars outside code spans.
struct table {
    int line;  // of the header, from 1
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // The column of that header text, or -1.
    int column(const std::string& name) const;
};

std::vector<table> tables(const std::string& markdown);

// The texts of the code spans of `text`, in order.
std::vector<std::string> code_spans(const std::string& text);

// `text` with every character but letters and digits an '_', as a test's name takes it.
std::string identifier(std::string text);

// The documents the tests read: README.md, then docs/*.md in name order.
std::vector<std::filesystem::path> documents(const std::filesystem::path& source);

// The GitHub anchor of a heading's text: lower case, every character but letters, digits, '-',
// '_' and spaces left out, each space a '-' ("`--records` and more" gives "--records-and-more").
std::string anchor(const std::string& heading);

// The anchors of the headings of `markdown` (not of lines in fenced blocks); a heading whose
// anchor an earlier one has gets "-1", "-2"… after it, as on GitHub.
std::set<std::string> anchors(const std::string& markdown);

// An inline link "[text](target)" outside fenced blocks and code spans.
struct link {
    int line;  // from 1
    std::string target;
};

std::vector<link> links(const std::string& markdown);

// One shell line as written, with what the text says it does.
struct command {
    std::string text;
    int exit_code = 0;               // "exit code N" in its comment, else 0
    bool on_standard_error = false;  // its comment names "standard error"
    std::vector<std::string> words;  // the texts it must print
};

// The commands of one fenced block or of one table row, run in one shell.
struct example {
    std::string name;  // "block_" or "row_", then the first document its commands name
    std::vector<command> commands;

    // It saves, copies or makes a folder, so it must also work when run again.
    bool writes() const;
};

void PrintTo(const example& value, std::ostream* out);

// The fenced blocks that run torvane-host, each an example: every line a command, its comment's
// double-quoted texts its words. A usage text (options in brackets, "[--") and a block of make
// commands are none.
std::vector<example> fenced_examples(const std::string& markdown);

// The rows of the tables with a "command" column whose command, one code span, runs
// torvane-host: each an example of one command; one that posts or regenerates must print the
// code spans of the row's "what it shows" cell.
std::vector<example> table_examples(const std::string& markdown);

// A second and later example of one name gets "_2", "_3"… after it.
void name_uniquely(std::vector<example>& examples);

// The command as a test runs it: "/path/to/build/bin/" and "build/bin/" the build's bin
// folder, "/tmp/" the folder `scratch`.
std::string substituted(const std::string& command, const std::filesystem::path& scratch);

}  // namespace readme_text
