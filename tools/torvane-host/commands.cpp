#include "addin.h"
#include "command.h"
#include "document_loader.h"
#include "post_commands.h"
#include "test_operation_command.h"
#include "utf8_out.h"

#include <torvane/ribbon.h>

#include <charconv>
#include <cstdint>
#include <iostream>

namespace {

// Binds an export or throws command_failure naming it.
template <class F>
F require_export(const loaded_addin& addin, const char* name)
{
    F function = addin.bind<F>(name);
    if (!function)
        throw command_failure{std::string("the add-in has no export ") + name};
    return function;
}

std::uint32_t parse_version(const std::string& text)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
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
    auto m_open = require_export<int (*)()>(addin, "m_open");
    host::clear_ribbon_insertions();
    m_open();
    if (host::ribbon_insertions().empty())
        throw command_failure{"the add-in inserted no ribbon"};
    std::cout << utf8_out(host::ribbon_insertions().back()) << '\n';
    return exit_success;
}

}  // namespace

const std::vector<host_command>& host_commands()
{
    static const std::vector<host_command> commands = {
        {"version", "version N        print the add-in's answer to host version N", version_command},
        {"ribbon", "ribbon           print the ribbon XML the add-in inserts", ribbon_command},
        {"document", "document DOC.json load a host document and print a summary of it", document_command},
        {"post", "post DOC.json [--records] [--no-sequence-numbers]\n                   post the document's program and print its NC text",
         post_command},
        {"regen", "regen DOC.json OP regenerate operation OP and print its NCI records", regen_command},
        {"test-operation", "test-operation FILE replay a probing operation's test copy and print the verdict",
         test_operation_command},
    };
    return commands;
}
