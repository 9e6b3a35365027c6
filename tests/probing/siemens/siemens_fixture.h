// Siemens controllers built from settings, and the add-in module with its English texts.
#pragma once

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/cnc_definition/siemens.h"
#include "app/app_fixture.h"

#include <win32_standin.h>

#include <memory>
#include <string>

namespace siemens_test {

using probing::cnc_definition::siemens;

inline ProbingAppSettings siemens_settings(const std::wstring& version)
{
    ProbingAppSettings settings;
    settings.post.control_name = L"Siemens_840D";
    settings.post.control_version = version;
    return settings;
}

struct initialised {
    std::shared_ptr<siemens> controller = std::make_shared<siemens>();
    bool result = false;
    std::wstring trace;
};

// `initialise` of a new controller with the settings in scope, and the trace it wrote.
inline initialised initialise_with(const ProbingAppSettings& settings)
{
    initialised out;
    const probing::cnc_definition::settings_scope scope(settings);
    win32::clear_debug_output();
    out.result = out.controller->initialise();
    out.trace = win32::debug_output();
    return out;
}

// The add-in module registered and the English translator loaded.
class EnglishTexts : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        probing::load_translator();
    }
};

}  // namespace siemens_test
