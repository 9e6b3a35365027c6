#include "probing/cnc_definition/posting_services.h"

#include "app/application.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/output/label_pool.h"

namespace probing::cnc_definition {

const ProbingAppSettings& posting_settings()
{
    if (const ProbingApplication* app = probing_app())
        return app->settings;
    return current_settings();
}

label_pool& posting_labels()
{
    if (ProbingApplication* app = probing_app())
        return app->labels;
    static label_pool own;
    return own;
}

}  // namespace probing::cnc_definition
