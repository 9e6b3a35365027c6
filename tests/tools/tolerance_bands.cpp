/*
 * Edits the cycles of one stored operation in place through stored_operations::change: each
 * tolerance parameter with an enabled flag and a numeric value is switched on, and zero bands get
 * distinct widths, counted afresh in each cycle.
 */
#include "tolerance_bands.h"

#include "stored_operations.h"

#include <string>

namespace tolerance_bands {

void switch_on(Json::Value& document, int operation)
{
    stored_operations::change(document, operation, [](Json::Value& data) {
        for (Json::Value& cycle : data) {
            if (!cycle.isObject() || !cycle.isMember("parameters") || !cycle["parameters"].isObject())
                continue;
            Json::Value& parameters = cycle["parameters"];
            double band = 0.05;
            for (const std::string& key : parameters.getMemberNames()) {
                Json::Value& p = parameters[key];
                if (key.find("tolerance") == std::string::npos || !p.isObject() || !p.isMember("enabled") ||
                    !p.get("value", Json::Value()).isNumeric())
                    continue;
                p["enabled"] = true;
                // Only a real zero is widened: three in one cycle become 0.05, 0.06 and 0.07,
                // while 0.02 or an integer 0 stays.
                if (p["value"].type() == Json::realValue && p["value"].asDouble() == 0) {
                    p["value"] = band;
                    band += 0.01;
                }
            }
        }
    });
}

}  // namespace tolerance_bands
