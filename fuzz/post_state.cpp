// The post state file Probing.PrbCfg as the post processor writes it before mode 4: read for
// the first cycle of the Heidenhain example, whose NC text mode 1 then writes with what was
// read. Every input starts from the settings and the controller the example started with.
#include "app/application.h"
#include "cam/host_folders.h"
#include "support/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const int id = fuzz::example_probing_operation();
    ProbingApplication& app = *probing_app();
    static const ProbingAppSettings settings = app.settings;
    static const auto controller = app.controller;
    app.settings = settings;
    app.controller = controller;
    fuzz::check(app.create_posting_context(), "the example does not start posting");
    app.dispatch_post_call(0, id, 1);
    fuzz::write_file(std::filesystem::path(probing::cam::GetNciFolder()) / "Probing.PrbCfg", data, size);
    if (app.dispatch_post_call(4, id, 1))
        app.dispatch_post_call(1, id, 1);
    return 0;
}
