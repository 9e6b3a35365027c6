// The documents point at what exists: every relative link of README.md and docs/*.md names a file
// of the tree and, after a '#', a heading of it; every mention of README.md or of docs/<name>.md in
// the documents, the sources and the build files names a document there, and a heading quoted
// after it (`docs/building.md, "What a build costs"`) is one of its headings. And the README
// stays a newcomer's page.
#include "host_run.h"
#include "readme_text.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace docs_links_test {

namespace fs = std::filesystem;

const fs::path source = torvane_test::source_dir();

std::string shown(const fs::path& file) { return fs::relative(file, source).string(); }

// The anchors of the headings of a Markdown file; none for another file.
std::set<std::string> anchors_of(const fs::path& file)
{
    return file.extension() == ".md" ? readme_text::anchors(host_run::slurp(file)) : std::set<std::string>{};
}

TEST(DocsLinks, EveryRelativeLinkNamesAFileAndAHeadingThatExist)
{
    int relative = 0;
    for (const fs::path& document : readme_text::documents(source))
        for (const readme_text::link& link : readme_text::links(host_run::slurp(document))) {
            if (link.target.find("://") != std::string::npos || link.target.rfind("mailto:", 0) == 0)
                continue;
            ++relative;
            SCOPED_TRACE(shown(document) + ":" + std::to_string(link.line) + ": (" + link.target + ")");
            const std::size_t hash = link.target.find('#');
            const std::string path = link.target.substr(0, hash);
            const fs::path target = path.empty() ? document : (document.parent_path() / path).lexically_normal();
            ASSERT_TRUE(fs::exists(target)) << "no file " << target.string();
            if (hash != std::string::npos) {
                EXPECT_EQ(anchors_of(target).count(link.target.substr(hash + 1)), 1u)
                    << "no heading of that anchor in " << shown(target);
            }
        }
    EXPECT_GT(relative, 20);
}

// The files that may mention a document: the Markdown files, the sources, the build files and the
// scripts, outside the build folders, the fuzz inputs and git's own.
std::vector<fs::path> mentioning_files()
{
    const std::set<std::string> kinds{".md", ".cpp", ".h", ".txt", ".cmake", ".sh"};
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(source); entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory()) {
            if (name.front() == '.' || name.rfind("build", 0) == 0 || name == "corpus" || name == "regressions")
                entry.disable_recursion_pending();
        } else if (kinds.count(entry->path().extension().string()) || name == "Makefile") {
            files.push_back(entry->path());
        }
    }
    return files;
}

// A document one file mentions: its path in the tree and the heading quoted after it, if any.
struct mention {
    std::string document;
    std::string heading;
};

bool name_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// "README.md", "README" followed by a quoted heading, and "docs/<name>.md" (not "docs/" alone
// or "docs/*.md"), each with the heading quoted after ", " where there is one.
std::vector<mention> mentions(const std::string& text)
{
    std::vector<mention> found;
    // The mention of `document` that ends at `end`, with the heading quoted after it.
    const auto add = [&](const std::string& document, std::size_t end) {
        mention made{document, {}};
        if (text.compare(end, 3, ", \"") == 0) {
            const std::size_t close = text.find('"', end + 3);
            if (close != std::string::npos)
                made.heading = text.substr(end + 3, close - end - 3);
        }
        found.push_back(made);
    };
    const auto starts_a_word = [&](std::size_t at) { return at == 0 || !name_character(text[at - 1]); };
    for (std::size_t at = text.find("docs/"); at != std::string::npos; at = text.find("docs/", at + 1)) {
        std::size_t end = at + 5;
        while (end < text.size() && name_character(text[end]))
            ++end;
        if (starts_a_word(at) && end > at + 5 && text.compare(end, 3, ".md") == 0)
            add(text.substr(at, end + 3 - at), end + 3);
    }
    for (std::size_t at = text.find("README"); at != std::string::npos; at = text.find("README", at + 1)) {
        if (!starts_a_word(at))
            continue;
        if (text.compare(at, 9, "README.md") == 0)
            add("README.md", at + 9);
        else if (text.compare(at, 9, "README, \"") == 0)
            add("README.md", at + 6);
    }
    return found;
}

TEST(DocsLinks, EveryMentionOfADocumentNamesOneOfTheTreeAndItsHeading)
{
    int quoted = 0;
    for (const fs::path& file : mentioning_files())
        for (const mention& m : mentions(host_run::slurp(file))) {
            SCOPED_TRACE(shown(file) + ": " + m.document + (m.heading.empty() ? "" : ", \"" + m.heading + "\""));
            ASSERT_TRUE(fs::exists(source / m.document)) << "no such document";
            if (m.heading.empty())
                continue;
            ++quoted;
            EXPECT_EQ(anchors_of(source / m.document).count(readme_text::anchor(m.heading)), 1u) << "no such heading";
        }
    EXPECT_GT(quoted, 0);
}

// What the add-in is, its two commands and a first post on the first screen (60 lines), and the
// whole README at most 250 lines: the reference and the figures stand in docs/.
TEST(DocsLinks, TheReadmeShowsTheAddInItsCommandsAndAFirstPostOnItsFirstScreen)
{
    std::istringstream lines(host_run::slurp(source / "README.md"));
    std::string screen;
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (++count <= 60)
            screen += line + "\n";
    for (const char* shown_early : {"add-in", "make demo", "make test", "build/bin/torvane-host post examples/"})
        EXPECT_NE(screen.find(shown_early), std::string::npos) << shown_early;
    EXPECT_LE(count, 250);
}

}  // namespace docs_links_test
