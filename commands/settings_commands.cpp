/*
 * Opens the settings panel and the About box, each with the resource switch held in a local until
 * the window returns.
 */
#include "commands/settings_commands.h"

#include "app/application.h"
#include "app/resource_switch.h"
#include "app/translator.h"
#include "ui/settings/about_box.h"
#include "ui/settings/probing_settings_panel.h"
#include "utility/debug_log.h"

bool open_probing_settings() {
    resource_handle_switch resources;
    return ProbingSettingsPanel::Run(probing::translate(L"Probing Settings"));
}

void ProbingApplication::open_about() {
    utility::write_log(L"Initializing...\n");
    probing::load_translator();
    // Created on the first call and kept in the application, so later calls show the same object.
    if (!about_box) about_box = std::make_shared<AboutBox>();
    // The window layer finds templates only in the resource module.
    resource_handle_switch resources;
    about_box->DoModal();
}
