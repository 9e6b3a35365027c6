#include "post_commands.h"

#include "addin.h"
#include "command.h"
#include "document_loader.h"
#include "document_session.h"
#include "post_driver.h"
#include "posting_host.h"

#include <torvane/document.h>
#include <torvane/op_list.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

std::string point_text(const double* point)
{
    return posting::coordinate(point[0]) + " " + posting::coordinate(point[1]) + " " + posting::coordinate(point[2]);
}

// "code", then for moves "end X Y Z" and "feed F" or "centre X Y Z feed F".
std::string nci_line(const nci_bin& record)
{
    std::string line = std::to_string(record.code);
    if (record.code == 0 || record.code == 1)
        line += " end " + point_text(record.end) + " feed " + posting::coordinate(record.params[0]);
    else if (record.code == 2 || record.code == 3)
        line += " end " + point_text(record.end) + " centre " + point_text(record.params) + " feed " +
                posting::coordinate(record.params[3]);
    return line;
}

int parse_operation_id(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw usage_error{"regen: OP must be an operation id above 0, not '" + text + "'"};
    return value;
}

}  // namespace

int post_command(loaded_addin& addin, const std::vector<std::string>& arguments)
{
    const std::string usage = "usage: torvane-host post DOC.json [--records] [--no-sequence-numbers]";
    post_options options;
    std::string document;
    for (const std::string& argument : arguments) {
        if (argument == "--records")
            options.records = true;
        else if (argument == "--no-sequence-numbers")
            options.sequence_numbers = false;
        else if (argument.starts_with("--") || !document.empty())
            throw usage_error{usage};
        else
            document = argument;
    }
    if (document.empty())
        throw usage_error{usage};
    load_host_document(document);
    answer_message_boxes_from_script();
    scratch_user_folder user_folder;
    post_driver driver(addin, options, std::filesystem::path(document).stem().string());
    try {
        driver.run();
    } catch (const std::exception& error) {  // a record or folder the document cannot give
        throw command_failure{error.what()};
    }
    fail_on_refused_box_answer();
    std::cout << driver.output();
    const bool posted =
        driver.left_out().empty() && !driver.refused() && !driver.start_failed() && !driver.numbers_clash();
    return posted ? exit_success : exit_failure;
}

int regen_command(loaded_addin& addin, const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2)
        throw usage_error{"usage: torvane-host regen DOC.json OP"};
    const int id = parse_operation_id(arguments[1]);
    load_host_document(arguments[0]);
    answer_message_boxes_from_script();
    operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id);
    if (!record)
        throw command_failure{"the document lists no operation " + arguments[1]};
    if (auto m_notify = addin.bind<int (*)(unsigned)>("m_notify"))
        m_notify(6);
    char ok = 0;
    DB_LIST_ENT* entry = nullptr;
    operation_manager(record, 7, &entry, &ok);
    fail_on_refused_box_answer();
    if (!ok)
        throw command_failure{"operation " + arguments[1] + " does not regenerate"};
    for (const nci_bin& bin : host::nci_records(id))
        std::cout << nci_line(bin) << '\n';
    return exit_success;
}
