/*
 * Reads the application's settings afresh on every call and keeps no copy, so a changed machine
 * type counts from the next block on.
 */
#include "probing/extensions/renishaw_lathe/output_settings.h"

#include "app/application.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::third_party::renishaw_lathe {

siemens_form current_siemens_form()
{
    const ProbingAppSettings* settings = current_settings();
    // Without settings the form is other, the same as for an unlisted machine type.
    if (!settings)
        return siemens_form::other;
    if (settings->post.machine_type == L"Y-Axis - Standard")
        return siemens_form::standard;
    if (settings->post.machine_type == L"Y-Axis - HMI")
        return siemens_form::hmi;
    return siemens_form::other;
}

const ProbingAppSettings* current_settings()
{
    const ProbingApplication* app = probing_app();
    // The pointer leads into the application object and must not outlive it.
    return app ? &app->settings : nullptr;
}

bool is_iso_family(int family)
{
    return family == family_fanuc || family == family_doosan || family == family_haas || family == family_mazak;
}

}  // namespace probing::third_party::renishaw_lathe
