/*
 * Holds the current settings as one pointer that a scope replaces and its destructor restores, so
 * nested scopes must end in reverse order of opening.
 */
#include "probing/cnc_definition/settings_scope.h"

#include "app/settings.h"

namespace probing::cnc_definition {
namespace {

const ProbingAppSettings* scoped = nullptr;

}  // namespace

settings_scope::settings_scope(const ProbingAppSettings& settings) : previous_(scoped)
{
    scoped = &settings;
}

settings_scope::~settings_scope()
{
    scoped = previous_;
}

const ProbingAppSettings& current_settings()
{
    static const ProbingAppSettings defaults;
    return scoped ? *scoped : defaults;
}

}  // namespace probing::cnc_definition
