/*
 * Holds the table of torvane-host's commands and the two small ones that need no document: version
 * and ribbon. Each command checks its arguments first and throws usage_error, then binds the
 * exports it needs, then prints its result. inserted_ribbon and ribbon_command_exports are shared
 * helpers: the first gets the XML by running the add-in's own opening code, the second reads
 * export names out of such XML.
 */
#include "addin.h"
#include "command.h"
#include "document_loader.h"
#include "post_commands.h"
#include "run_command.h"
#include "test_operation_command.h"
#include "utf8_out.h"

#include <torvane/ribbon.h>

#include <charconv>
#include <cstdint>
#include <iostream>

namespace {

std::uint32_t parse_version(const std::string& text)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12x" stops with last at the x, and 4294967296 sets error
    // because it does not fit in 32 bits. A sign is refused too, since from_chars takes no minus
    // for an unsigned type.
    if (text.empty() || error != std::errc() || last != end)
        throw usage_error{"version: N must be an unsigned 32-bit decimal number, not '" + text + "'"};
    return value;
}

int version_command(loaded_addin& addin, const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        throw usage_error{"usage: torvane-host version N"};
    const std::uint32_t host_version = parse_version(arguments[0]);
    auto m_version = require_export<unsigned (*)(unsigned)>(addin, "m_version");
    std::cout << m_version(host_version) << '\n';
    return exit_success;
}

int ribbon_command(loaded_addin& addin, const std::vector<std::string>& arguments)
{
    if (!arguments.empty())
        throw usage_error{"usage: torvane-host ribbon"};
    std::cout << utf8_out(inserted_ribbon(addin)) << '\n';
    return exit_success;
}

}  // namespace

std::wstring inserted_ribbon(loaded_addin& addin)
{
    auto m_open = require_export<int (*)()>(addin, "m_open");
    // Earlier insertions are dropped, so that an add-in that inserts nothing now is noticed
    // instead of answered with an old ribbon.
    host::clear_ribbon_insertions();
    m_open();
    if (host::ribbon_insertions().empty())
        throw command_failure{"the add-in inserted no ribbon"};
    // When m_open inserts several ribbons, the last one counts.
    return host::ribbon_insertions().back();
}

std::vector<std::string> ribbon_command_exports(const std::wstring& xml)
{
    std::vector<std::string> names;
    // Without a leading space this also matches the tail of LauncherFTCommand=", so one search
    // finds both attributes in the order they stand.
    const std::wstring attribute = L"FTCommand=\"";
    for (std::size_t at = xml.find(attribute); at != std::wstring::npos; at = xml.find(attribute, at)) {
        at += attribute.size();
        const std::size_t end = xml.find(L'"', at);
        if (end == std::wstring::npos)
            break;
        const std::wstring command = xml.substr(at, end - at);
        // The last point separates library from export: "Library.Edit" gives "Edit", and a value
        // without a point is taken whole. Repeated names are kept.
        const std::size_t point = command.rfind(L'.');
        names.push_back(utf8_out(point == std::wstring::npos ? command : command.substr(point + 1)));
        // The search goes on from the closing quote, so text inside a value is not matched again.
        at = end;
    }
    return names;
}

const std::vector<host_command>& host_commands()
{
    // Static, so the returned reference stays valid for the whole run.
    static const std::vector<host_command> commands = {
        {"version", "version N        print the add-in's answer to host version N", version_command},
        {"ribbon", "ribbon           print the ribbon XML the add-in inserts", ribbon_command},
        {"document", "document DOC.json load a host document and print a summary of it", document_command},
        {"post", "post DOC.json [--records] [--no-sequence-numbers]\n                   post the document's program and print its NC text",
         post_command},
        {"regen", "regen DOC.json OP regenerate operation OP and print its NCI records", regen_command},
        {"run",
         "run DOC.json EXPORT [--operation ID] [--save OUT.json]\n                   run a ribbon command, or one that edits "
         "operation ID, on the document, playing its script, and print its answer",
         run_export_command},
        {"test-operation", "test-operation FILE replay a probing operation's test copy and print the verdict",
         test_operation_command},
    };
    return commands;
}
