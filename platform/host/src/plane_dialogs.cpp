/*
 * Stands in for three plane dialogs by passing each one to host::ask as a recorded call with a
 * default answer. The reply is then turned into the result the dialog would give, with matrices
 * passed as nine numbers, row by row.
 */
#include <torvane/plane_dialogs.h>
#include <torvane/script.h>

namespace {

Matrix33 matrix_of(const std::vector<double>& values)
{
    return Matrix33({values[0], values[1], values[2]}, {values[3], values[4], values[5]},
                    {values[6], values[7], values[8]});
}

}  // namespace

long SelectPlaneFromList(const std::set<long>& ids, long preselected, void*, int, int)
{
    host::dialog_call call{"plane_list"};
    call.offered.assign(ids.begin(), ids.end());
    call.preselected = preselected;
    host::dialog_answer neutral{"plane_list"};
    neutral.number = preselected;
    const host::dialog_answer answer = host::ask(call, neutral);
    // A refused dialog gives -1, whatever number came with it.
    return answer.accepted ? answer.number : -1;
}

bool ChooseMatrix::SelectDialog(Matrix33& matrix, const P3D& origin, void*)
{
    host::dialog_call call{"matrix"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            call.values.push_back(matrix[r][c]);
    // The call carries twelve values: nine for the matrix, then three for the origin.
    for (int c = 0; c < 3; ++c)
        call.values.push_back(origin[c]);
    const host::dialog_answer answer = host::ask(call, host::dialog_answer{"matrix"});
    if (!answer.accepted)
        return false;
    // An accepted answer without exactly nine values keeps the caller's matrix and still returns
    // true.
    if (answer.values.size() == 9)
        matrix = matrix_of(answer.values);
    return true;
}

bool PlaneByGeometry::SelectGeometry(Plane& plane, int plane_type, void*)
{
    host::dialog_call call{"plane_from_geometry"};
    call.preselected = plane_type;
    host::dialog_answer cancel{"plane_from_geometry"};
    // The default here is a refusal, since there is no geometry to fall back on.
    cancel.accepted = false;
    const host::dialog_answer answer = host::ask(call, cancel);
    if (!answer.accepted || (answer.values.size() != 9 && answer.values.size() != 12))
        return false;
    plane.SetMatrix33(matrix_of(answer.values));
    P3D origin{};
    // Nine values leave the origin at zero, and twelve supply it in world coordinates.
    if (answer.values.size() == 12)
        origin = {answer.values[9], answer.values[10], answer.values[11]};
    plane.SetOriginPoint(origin, true);
    return true;
}
