/*
 * Prints the tool part of the document summary: the assemblies, lathe tools and other tools of the
 * tool manager, then its holders, then the holders in each library file the document names. All of
 * it is read from the host's global state, so the document has to be loaded first. Holders print
 * alike everywhere, with only the indent telling where they belong.
 */
#include "document_tools.h"

#include "utf8_out.h"

#include <torvane/document.h>
#include <torvane/tool_system.h>

#include <filesystem>
#include <iostream>

namespace {

using namespace Hvn::Tool;


// One line for a holder; indent also carries the label "holder" when the line stands under its
// assembly.
void print_holder(const TlHolder& holder, const char* indent)
{
    std::cout << indent << utf8_out(holder.GetID().ToString()) << ' ' << quoted(holder.GetName()) << " length "
              << holder.GetLength() << ", " << holder.GetSegments().size() << " segments\n";
}

}  // namespace

void print_tools_and_holders()
{
    const TlMgr& manager = *GetTlMgr();
    // The total covers the three separate lists printed below, for example 2 assemblies, 1 lathe
    // tool and 1 other tool give 4.
    std::cout << "tools: " << manager.assemblies.size() + manager.lathe_tools.size() + manager.other_tools.size()
              << '\n';
    for (const auto& assembly : manager.assemblies) {
        std::cout << "  " << utf8_out(assembly->GetID().ToString()) << " assembly " << quoted(assembly->GetName())
                  << " in machine group " << assembly->GetMachineGroup();
        // An assembly may have no mill tool; its line then ends after the machine group.
        if (const auto& tool = assembly->GetMillTool())
            std::cout << ": tool " << tool->GetToolNumber() << " type " << tool->GetTvToolType() << ' '
                      << quoted(tool->GetName());
        std::cout << '\n';
        if (assembly->HasMainHolder())
            print_holder(*assembly->GetMainHolder(), "    holder ");
    }
    for (const auto& tool : manager.lathe_tools)
        std::cout << "  " << utf8_out(tool->GetID().ToString()) << " lathe tool " << tool->GetToolNumber() << " type "
                  << tool->GetTvToolType() << ' ' << quoted(tool->GetName()) << '\n';
    for (const auto& tool : manager.other_tools)
        std::cout << "  " << utf8_out(tool->GetID().ToString()) << " other lathe tool " << tool->GetToolNumber() << ' '
                  << quoted(tool->GetName()) << '\n';
    std::cout << "holders: " << manager.holders.size() << '\n';
    for (const auto& holder : manager.holders)
        print_holder(*holder, "  ");
    const auto& libraries = host::holder_library_paths();
    std::cout << "holder libraries: " << libraries.size() << '\n';
    for (const std::wstring& path : libraries) {
        ToolLibrarySystem library;
        std::vector<std::shared_ptr<TlHolder>> holders;
        // Checked before the library is opened, so that "(missing)" tells how the file stood
        // beforehand. A missing file that still opens is listed with its holders.
        const bool exists = std::filesystem::exists(file_path(host::document_path(path)));
        // A library that does not open or give its holders is reported, and the loop goes on to
        // the next one.
        if (!library.OpenLibrary(path, true, true) || !library.GetAllTlHolders(holders)) {
            std::cout << "  " << quoted(path) << ": not a holder library\n";
            continue;
        }
        // The holders are kept by shared pointers in the local vector, so they can be printed
        // after the library is closed.
        library.CloseLibrary();
        std::cout << "  " << quoted(path) << (exists ? "" : " (missing)") << ": " << holders.size() << " holders\n";
        for (const auto& holder : holders)
            print_holder(*holder, "    ");
    }
}
