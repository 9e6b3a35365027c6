#include "new_operations.h"

#include "script_steps.h"

#include <functional>

namespace new_operations {

void add_features(Json::Value& document)
{
    const auto add = [&](int id, const char* type, const std::function<void(Json::Value&)>& fill) {
        Json::Value entity(Json::objectValue);
        entity["attributes"]["point_style"] = 0;
        entity["attributes"]["style"] = 0;
        entity["attributes"]["width"] = 0.0;
        entity["color"] = 0;
        entity["id"] = id;
        entity["level"] = 0;
        entity["type"] = type;
        fill(entity);
        document["entities"].append(entity);
    };
    const auto xyz = [](double x, double y, double z) {
        Json::Value v(Json::arrayValue);
        v.append(x);
        v.append(y);
        v.append(z);
        return v;
    };
    const double points[][2] = {{50, 60}, {90, 60}, {70, 90}};
    for (int i = 0; i < 3; ++i)
        add(901 + i, "point", [&](Json::Value& e) { e["position"] = xyz(points[i][0], points[i][1], -5); });
    const double lines[][4] = {{0, 20, 40, 20}, {0, 40, 40, 40}, {40, 20, 40, 60}};
    for (int i = 0; i < 3; ++i)
        add(911 + i, "line", [&](Json::Value& e) {
            e["start"] = xyz(lines[i][0], lines[i][1], -5);
            e["end"] = xyz(lines[i][2], lines[i][3], -5);
        });
    add(921, "arc", [&](Json::Value& e) {
        e["centre"] = xyz(20, 80, -5);
        e["radius"] = 10.0;
        e["start_angle"] = 0.0;
        e["sweep"] = 360.0;
        e["view"] = 1;
    });
}

Json::Value picked(const char* cycle, const char* pick, const std::vector<int>& entities)
{
    Json::Value steps(Json::arrayValue);
    steps.append(script_steps::menu_choice(cycle));
    script_steps::append_feature_pick(steps, pick, entities);
    return steps;
}

}  // namespace new_operations
