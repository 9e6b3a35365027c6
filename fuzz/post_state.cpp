// The post state file Probing.PrbCfg as the post processor writes it before mode 4: read for
// the first cycle of the Heidenhain example, whose NC text mode 1 then writes with what was
// read. Every input starts from the settings and the controller the example started with.
#include "app/application.h"
#include "cam/host_folders.h"
#include "operations/output/output_generation.h"
#include "support/session.h"
#include "utility/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::next_input();
    const int id = fuzz::example_probing_operation();
    ProbingApplication& app = *probing_app();
    static const ProbingAppSettings settings = app.settings;
    static const auto controller = app.controller;
    // The posting context is made once, and again only after an input changed what it was made
    // with (the controller by a sub-name or version, the NC language), so that each input does
    // only its own work.
    const bool fresh = !app.posting_context || app.controller != controller ||
                       app.settings.post.control_language != settings.post.control_language;
    app.settings = settings;
    app.controller = controller;
    if (fresh) {
        fuzz::check(app.create_posting_context(), "the example does not start posting");
        app.dispatch_post_call(0, id, 1);
    }
    app.posting_context->last_posted_operation = -1;
    app.posting_context->last_posted_misc = -1;
    fuzz::write_file(utility::file_system_path(probing::cam::GetNciFolder()) / "Probing.PrbCfg", data, size);
    if (app.dispatch_post_call(4, id, 1))
        app.dispatch_post_call(1, id, 1);
    // What the input left in the stand-ins goes with it, so that libFuzzer sees its memory freed.
    fuzz::next_input();
    return 0;
}
