// A point picked on a host surface or solid face, its normal and the probing frame of one
// machine axis. Position and direction are plain values; a position the user set is kept as
// a correction of the evaluated point, so that it survives a re-evaluation of the surface.
#pragma once

#include "probing/geometry/base.h"
#include "utility/variant.h"

namespace probing::geometry {

class surface_point : public base {
public:
    // Kind 13, world frame, axis 3, direction sense 1, zero values.
    surface_point();
    // Takes the reference whole (its u and v as surface_uv), then update.
    explicit surface_point(const probing::cam::CamEntityRef& ref);

    double x() const { return position.x(); }
    double y() const { return position.y(); }
    double z() const { return position.z(); }
    void set_x(const utility::variant& value) { correct({value.to_double() - position.x(), 0.0, 0.0}); }
    void set_y(const utility::variant& value) { correct({0.0, value.to_double() - position.y(), 0.0}); }
    void set_z(const utility::variant& value) { correct({0.0, 0.0, value.to_double() - position.z()}); }
    // The unit normal.
    utility::vector_3d normal() const { return direction; }

    // The correction is written only when the user made one.
    Json::Value& to_json(Json::Value& out) const override;
    // Reads the stored values and resolves the entity again with the stored (u, v); a solid
    // face that converts to one surface gets the surface kind 4. Nothing is re-evaluated.
    void from_json(const Json::Value& value) override;
    // Evaluates a surface entity (zero when that fails) and adds the correction, then builds
    // the frame of the axis from the normal: direction_frame_x for 1, direction_frame_y for 2,
    // else from_z_axis.
    void update() override;
    // "P1:(X:%s Y:%s Z:%s)".
    std::wstring display_text() const override;
    // The position in the frame; the normal only turned.
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    // 3 for axis 1 or 2, else 1.
    std::int32_t kind_code() const override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system frame;
    std::int32_t axis = 3;            // 1 X, 2 Y, 3 Z
    std::int32_t axis_direction = 1;  // 1 positive, 2 negative
    utility::vector_3d position;
    utility::vector_3d direction;
    utility::vector_2d surface_uv;
    // What the user moved the position by, in world coordinates.
    utility::vector_3d correction;

private:
    // Moves the position by `change`, given in the axes the position is in.
    void correct(const utility::vector_3d& change);

    // The axes of the frame the position was last fitted to; the world after update.
    utility::coordinate_system fitted_axes;
};

std::shared_ptr<surface_point> as_surface_point(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
