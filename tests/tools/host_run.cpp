/*
 * Runs shell commands for tests and returns their exit code and output, keeping one torvane-host
 * batch process alive per add-in so that later commands need not start a new one. run_captured
 * first lets shared_host_run parse the command; whatever does not fit the batch's line format goes
 * to run_alone and a real shell. On both paths the output is read back from out.txt and err.txt in
 * the caller's folder. The post helpers build their commands in the quoted form that the parser
 * accepts. The rest reads and normalises files for comparison and gives each test a temporary
 * folder.
 */
#include "host_run.h"
#include "support/test_paths.h"

#include <json/reader.h>
#include <json/value.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string_view>
#include <vector>

extern char** environ;

namespace host_run {
namespace {

// A process ended by a signal has no exit code and gives -1, as does the -1 that pclose or system
// returns on failure.
int exit_code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// The words of a command written as plain shell words: separated by spaces, quoted with single
// quotes; none when the shell would read anything else in it (a redirection, a variable, a
// second command...).
std::optional<std::vector<std::string>> plain_words(const std::string& command)
{
    std::vector<std::string> words;
    bool in_word = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == ' ') {
            in_word = false;
            continue;
        }
        // A word starts at its first character that is not a space, even a quote: '' yields an
        // empty word, while a run of spaces yields none.
        if (!in_word)
            words.emplace_back();
        in_word = true;
        if (c == '\'') {
            const std::size_t end = command.find('\'', i + 1);
            if (end == std::string::npos)
                return std::nullopt;
            // Quoted text joins the current word, as in a shell: A='x y'z becomes the single word
            // A=x yz.
            words.back() += command.substr(i + 1, end - i - 1);
            // Leaves i on the closing quote; the loop's ++i then steps past it.
            i = end;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-_./=:,+@%").find(c) != std::string_view::npos) {
            words.back() += c;
        } else {
            return std::nullopt;
        }
    }
    return words;
}

// A torvane-host command: its settings (NAME=VALUE before it), its add-in (--addin; empty: the
// one beside the host) and its arguments.
struct host_command {
    std::vector<std::string> settings;
    std::string addin;
    std::vector<std::string> arguments;
};

// Splits the words in the fixed order settings, host path, optional --addin, arguments. None means
// that the command has to go through a shell, not that it is invalid.
std::optional<host_command> host_command_of(const std::string& command)
{
    const std::optional<std::vector<std::string>> words = plain_words(command);
    if (!words)
        return std::nullopt;
    host_command c;
    std::size_t at = 0;
    static const std::regex setting("[A-Za-z_][A-Za-z0-9_]*=.*");
    for (; at < words->size() && std::regex_match((*words)[at], setting); ++at)
        c.settings.push_back((*words)[at]);
    // Only the exact path of the built host matches; a command of settings alone, or an empty one,
    // ends here too.
    if (at == words->size() || (*words)[at] != std::string(torvane_test::bin_dir()) + "/torvane-host")
        return std::nullopt;
    ++at;
    if (at + 1 < words->size() && (*words)[at] == "--addin") {
        c.addin = (*words)[at + 1];
        at += 2;
    }
    c.arguments.assign(words->begin() + static_cast<long>(at), words->end());
    // The batch line puts settings and arguments in one row with no mark between them, so a first
    // argument such as a=b would look like one more setting.
    if (!c.arguments.empty() && c.arguments.front().find('=') != std::string::npos)
        return std::nullopt;
    // Tab separates the fields of a batch line and newline ends it, so neither can occur inside a
    // word.
    for (const std::string& word : *words)
        if (word.find_first_of("\t\n") != std::string::npos)
            return std::nullopt;
    return c;
}

// One torvane-host batch serving the test process's commands of one add-in, a case at a time
// (each in its own fork of the loaded host), through a socket as its standard input and output.
class shared_host {
public:
    explicit shared_host(const std::string& addin)
    {
        int ends[2];
        // Close-on-exec keeps both ends out of spawned programs; the copies that dup2 makes as
        // descriptors 0 and 1 do not carry the flag. If the batch inherited this process's end,
        // closing it here would not give the batch end of input. On failure pid_ stays -1 and
        // run() returns none.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return;
        std::vector<std::string> words = {std::string(torvane_test::bin_dir()) + "/torvane-host"};
        if (!addin.empty())
            words.insert(words.end(), {"--addin", addin});
        words.insert(words.end(), {"batch", "-"});
        std::vector<char*> argv;
        // argv points into the strings of words, so words must stay unchanged until the spawn.
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // With this copy closed, the batch holds the other end, and a read returns 0 once it has
        // exited instead of blocking.
        close(ends[1]);
        socket_ = ends[0];
    }
    ~shared_host()
    {
        // Closing comes before waiting: it gives the batch end of input, whereas waitpid first
        // would block on a process still waiting for its next line.
        if (socket_ >= 0)
            close(socket_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }
    shared_host(const shared_host&) = delete;
    shared_host& operator=(const shared_host&) = delete;

    // The case's exit code; none when the batch ended without giving it.
    std::optional<int> run(const host_command& c, const std::filesystem::path& folder)
    {
        if (pid_ <= 0)
            return std::nullopt;
        // The batch lives across tests: each case gets the temp folder of the test that runs it.
        std::string line = folder.string();
        if (const char* temp = std::getenv("TMPDIR"); temp && *temp)
            line += "\tTMPDIR=" + std::string(temp);
        // With TMPDIR=/tmp, setting A=1 and arguments post d, the line is
        // "FOLDER<TAB>TMPDIR=/tmp<TAB>A=1<TAB>post<TAB>d" and a newline.
        for (const std::string& word : c.settings)
            line += "\t" + word;
        for (const std::string& word : c.arguments)
            line += "\t" + word;
        line += "\n";
        for (std::size_t sent = 0; sent < line.size();) {
            // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a batch that
            // has gone into an error return; otherwise SIGPIPE would end the test process.
            const ssize_t n = send(socket_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return std::nullopt;
            sent += static_cast<std::size_t>(n);
        }
        std::string answer;
        for (char c = 0; c != '\n';) {
            // Reading one byte at a time stops exactly at the newline, leaving nothing of a later
            // answer lost in a buffer. atoi then stops at the tab: "3<TAB>/tmp/x" gives 3.
            if (read(socket_, &c, 1) != 1)
                return std::nullopt;
            answer += c;
        }
        // "CODE<TAB>FOLDER"
        return std::atoi(answer.c_str());
    }

private:
    pid_t pid_ = -1;
    int socket_ = -1;
};

// The command run by this process's shared host of its add-in; none when it is not a
// torvane-host command in plain words. A batch that ends without answering is started again
// for the next command.
std::optional<host_output> shared_host_run(const std::string& command, const std::filesystem::path& folder)
{
    const std::optional<host_command> c = host_command_of(command);
    if (!c || folder.string().find_first_of("\t\n") != std::string::npos)
        return std::nullopt;
    // Lives until the process exits, when the destructors close and reap the batches. The empty
    // key stands for the add-in beside the host.
    static std::map<std::string, std::unique_ptr<shared_host>> hosts;
    std::unique_ptr<shared_host>& host = hosts[c->addin];
    if (!host)
        host = std::make_unique<shared_host>(c->addin);
    const std::optional<int> code = host->run(*c, folder);
    if (!code) {
        // Emptying the slot makes the next command start a new batch. This one gets a -1 result
        // rather than none, because none would make run_captured run it a second time.
        host.reset();
        return host_output{-1, "", "torvane-host batch ended without the exit code of: " + command + "\n"};
    }
    return host_output{*code, slurp(folder / "out.txt"), slurp(folder / "err.txt")};
}

}  // namespace

run_result run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, ""};
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    // pclose waits for the command and gives its status, so it comes after the output has been
    // read to its end.
    return {exit_code(pclose(pipe)), out};
}

host_output run_captured(const std::string& command, const std::filesystem::path& folder)
{
    if (std::optional<host_output> shared = shared_host_run(command, folder))
        return *shared;
    return run_alone(command, folder);
}

host_output run_alone(const std::string& command, const std::filesystem::path& folder)
{
    const std::filesystem::path out = folder / "out.txt", err = folder / "err.txt";
    const int status = std::system((command + " >'" + out.string() + "' 2>'" + err.string() + "'").c_str());
    return {exit_code(status), slurp(out), slurp(err)};
}

std::string run_answer(const std::string& export_name)
{
    return export_name + " returned 0 to the host (every ribbon command returns 0)\n";
}

host_output post_document(const std::filesystem::path& document, const std::string& options,
                          const std::filesystem::path& folder, const std::filesystem::path& shared,
                          const std::filesystem::path& written_log)
{
    // An empty `shared` adds no setting, leaving the variable as inherited. Paths are quoted so
    // that one with spaces stays one word; `options` goes in as it is, so its own quoting decides
    // whether the batch can take the command.
    std::string environment = shared.empty() ? "" : "TORVANE_SHARED_DIRECTORY='" + shared.string() + "' ";
    std::string addin;
    if (!written_log.empty()) {
        environment += "TORVANE_WRITTEN_LOG='" + written_log.string() + "' ";
        addin = "--addin '" + std::string(torvane_test::bin_dir()) + "/libTorvaneProbingTest.so' ";
    }
    return run_captured(environment + "'" + torvane_test::bin_dir() + "/torvane-host' " + addin + "post '" +
                            document.string() + "' " + options,
                        folder);
}

host_output post_example(const std::string& name, const std::string& options, const std::filesystem::path& folder,
                         const std::filesystem::path& shared)
{
    const std::filesystem::path examples = std::filesystem::path(torvane_test::source_dir()) / "examples";
    return post_document(examples / name, options, folder, shared);
}

std::string call_file(const std::string& records, const std::string& call)
{
    const std::string header = "== " + call + " ==\n";
    const std::size_t start = records.find(header);
    if (start == std::string::npos)
        return {};
    const std::size_t begin = start + header.size();
    // With no further header, npos - begin still exceeds what is left and substr stops at the end.
    // From "== a ==\nX\n== b ==\n", call a gives "X": the newline before the next header is left
    // out, while the last call keeps its own.
    return records.substr(begin, records.find("\n== ", begin) - begin);
}

std::string data_store_text(const std::string& base64)
{
    const std::string bytes = base64_bytes(base64);
    std::string text;
    // Bytes 41 00 42 00 give "AB"; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(bytes[i]);
    return text;
}

std::string data_store_bytes(const std::string& text)
{
    std::string bytes;
    // The reverse: "AB" becomes 41 00 42 00, in base64 QQBCAA==.
    for (char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return base64_text(bytes);
}

std::string masked_guids(const std::string& text)
{
    // Only upper-case hex digits match; a lower-case GUID stays in the text.
    return std::regex_replace(text, std::regex("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}"),
                              "{GUID}");
}

std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string text, chunk(1 << 16, '\0');
    // The last, short read sets the fail state but still has a count, so gcount keeps its bytes:
    // 70000 bytes arrive as 65536 and 4464. A file that did not open counts 0 at once.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    return text;
}

std::set<std::string> file_tree(const std::filesystem::path& folder)
{
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string line = entry.path().string();
        // A folder is listed by path alone. The set sorts the lines, so two trees compare equal
        // whatever order the iterator visits them in.
        if (entry.is_regular_file())
            line += " " + std::to_string(entry.file_size()) + " " +
                    std::to_string(entry.last_write_time().time_since_epoch().count());
        entries.insert(line);
    }
    return entries;
}

Json::Value read_json(const std::filesystem::path& file)
{
    Json::Value value;
    std::ifstream in(file);
    Json::CharReaderBuilder builder;
    std::string errors;
    // EXPECT rather than ASSERT, which needs a function returning void. The caller therefore still
    // receives a value after a failure.
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << file << ": " << errors;
    return value;
}

// The arc's centre is absolute: from Y15 to Y45 about X110 Y30, a radius of 15.
const std::string face_mill = "T1 M6\n"
                              "G0 X-30. Y15. Z5.\n"
                              "G1 X-30. Y15. Z0. F300.\n"
                              "G1 X110. Y15. Z0. F800.\n"
                              "G2 X110. Y45. Z0. I110. J30. K0. F800.\n"
                              "G1 X-30. Y45. Z0. F800.\n"
                              "G0 X-30. Y45. Z25.\n";

void folder_test::SetUp()
{
    // An instantiated suite's name holds a '/': one folder, not a nested one left behind.
    std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    std::replace(suite.begin(), suite.end(), '/', '_');
    // The process id keeps test processes running at once apart. Tests of one suite in one process
    // share the path, so each relies on TearDown of the one before for an empty folder. Suite A/b
    // in process 42 gives torvane-A_b-42.
    folder = std::filesystem::temp_directory_path() / ("torvane-" + suite + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
}

void folder_test::TearDown() { std::filesystem::remove_all(folder); }

}  // namespace host_run
