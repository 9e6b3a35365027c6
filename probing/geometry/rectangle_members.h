// What the two rectangle geometries share: plane, centre, sizes, the checks and refits of their
// outline members and the copies of their relative values. `leaf` is the geometry class itself,
// so copies read only from a geometry of that same class. A leaf befriends its base and gives
// it outline() (its member list) and fit_extent() (re-reads centre and sizes from the members).
#pragma once

#include "probing/geometry/outline_helpers.h"
#include "probing/geometry/point.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace probing::geometry {

template <class leaf>
class rectangle_members : public base {
public:
    using base::base;

    double width() const { return width_actual + width_relative; }
    double height() const { return height_actual + height_relative; }
    double actual_height() const { return height_actual; }

    // Members, all of them valid.
    bool is_valid() const override
    {
        const member_list& members = self().outline();
        return !members.empty() &&
               std::all_of(members.begin(), members.end(), [](const auto& member) { return member->is_valid(); });
    }
    // Refits the members, then centre and sizes; the plane stays.
    bool fit_to_frame(const utility::coordinate_system& target) override
    {
        for (const auto& member : self().outline())
            member->fit_to_frame(target);
        self().fit_extent();
        return true;
    }
    utility::coordinate_system local_frame() const override { return plane; }
    std::int32_t kind_code() const override { return 0; }
    // The centre's relative z and the relative width and height.
    void copy_from(const std::shared_ptr<base>& other) override
    {
        if (const auto source = std::dynamic_pointer_cast<leaf>(other)) {
            center.relative.z_ref() = source->center.relative.z();
            width_relative = source->width_relative;
            height_relative = source->height_relative;
        }
    }
    // The centre's relative z.
    void copy_depth_from(const std::shared_ptr<base>& other) override
    {
        if (const auto source = std::dynamic_pointer_cast<leaf>(other))
            center.relative.z_ref() = source->center.relative.z();
    }
    // The copy shares the members.
    std::shared_ptr<base> clone() const override { return std::make_shared<leaf>(self()); }

    // Every line and arc pick, at least four, updated; the whole queue is then cleared. Fewer:
    // empty, the queue unchanged.
    static std::shared_ptr<leaf> from_picks(pick_queue& picks)
    {
        member_list members = outline_members_from_picks(picks);
        if (members.empty())
            return nullptr;
        auto result = std::make_shared<leaf>();
        result->outline() = std::move(members);
        result->update();
        return result;
    }

    utility::coordinate_system plane;
    point center;
    double width_actual = 0.0;
    double width_relative = 0.0;
    double height_actual = 0.0;
    double height_relative = 0.0;

protected:
    // "center", "plane", "width_actual", "width_relative", "height_actual", "height_relative",
    // in that order.
    void extent_to_json(Json::Value& out) const;
    void extent_from_json(const Json::Value& value);

private:
    const leaf& self() const { return static_cast<const leaf&>(*this); }
    leaf& self() { return static_cast<leaf&>(*this); }
};

}  // namespace probing::geometry
