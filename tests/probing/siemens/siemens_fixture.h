// Siemens controllers built from settings, and the add-in module with its English texts.
#pragma once

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/siemens.h"
#include "app/app_fixture.h"
#include "tests/probing/initialise_capture.h"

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

// `initialise` of a new controller with the settings in scope, and the trace it wrote.
inline probing_test::initialised<siemens> initialise_with(const ProbingAppSettings& settings)
{
    return probing_test::initialise_with<siemens>(settings);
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
