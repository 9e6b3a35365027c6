// The feature of a user-defined cycle: its picked points, lines and circles, the names the
// cycle gives them, named values of them, a probing frame built from named geometries and a
// display text made from a template with {id.value} placeholders.
#pragma once

#include "probing/geometry/outline_helpers.h"
#include "utility/variant.h"

#include <map>
#include <string>
#include <vector>

namespace probing::geometry {

struct selection_rule {
    std::string geometry_type;  // "point_geometry", "line_geometry" or "circle_geometry"
    std::string geometry_id;
};

struct geometry_link {
    std::string geometry_id;
    std::string value_name;
    std::string parameter_id;
};

class custom_geometry : public base {
public:
    // Kind 17, world frame, everything empty, plane policy 0.
    custom_geometry();

    // Registers the i-th pick under the i-th rule's id when its kind is the rule's type.
    void assign_selection();
    // "x1".."z1", "x2".."z2", "cx".."cz" and "diameter" of a named point, line or circle,
    // effective; 0.0 for anything else.
    utility::variant named_value(const std::string& id, const std::string& name) const;
    // Writes the same values through the relative parts; anything else is ignored.
    void set_named_value(const std::string& id, const std::string& name, const utility::variant& value);
    // Builds the frame from the named geometries of the words of `alignment`; see the source.
    void align_frame(const std::wstring& alignment);
    // "match_any" 0 to "match_geometry" 6, exactly; any other text 0.
    void set_plane_policy(const std::wstring& policy);
    std::vector<geometry_link> param_to_geo_links() const { return links_param_to_geo; }

    // Always true.
    bool is_valid() const override;
    Json::Value& to_json(Json::Value& out) const override;
    void from_json(const Json::Value& value) override;
    // The named geometries, in id order.
    void update() override;
    // toolpath_info with its placeholders replaced by the named values.
    std::wstring display_text() const override;
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    // The plane policy.
    std::int32_t kind_code() const override;
    // Each named geometry takes the offsets of the other's geometry of the same id.
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    // The copy shares the picked and named geometries.
    std::shared_ptr<base> clone() const override;
    // The named geometries that are picks name the copy's own picks.
    std::shared_ptr<base> exact_copy() const override;

    utility::coordinate_system frame;
    std::wstring toolpath_info;
    member_list picked;
    std::vector<selection_rule> selection;
    std::map<std::string, std::shared_ptr<base>> geometries;
    std::vector<geometry_link> links_geo_to_param;
    std::vector<geometry_link> links_param_to_geo;
    std::int32_t plane_policy = 0;
};

// Origin a; x towards b, z the normal of the three (a fall-back axis when they are in line).
utility::coordinate_system frame_from_points(const utility::vector_3d& a, const utility::vector_3d& b,
                                             const utility::vector_3d& c);
// x along a-b, z the normal with c-d; origin a, or c when c-d runs along x.
utility::coordinate_system frame_from_two_lines(const utility::vector_3d& a, const utility::vector_3d& b,
                                                const utility::vector_3d& c, const utility::vector_3d& d);

// Every point, line and arc pick, updated; the whole queue is emptied. Always a geometry.
std::shared_ptr<custom_geometry> make_custom_geometry(pick_queue& picks);
std::shared_ptr<custom_geometry> as_custom_geometry(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
