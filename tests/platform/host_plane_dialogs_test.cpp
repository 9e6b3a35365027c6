/*
 * Runs the plane, matrix and plane-from-geometry dialogs without a user, on answers queued
 * beforehand. Each dialog takes the next queued answer of its own kind and records the call with
 * what it offered. What happens on a cancel, on too few values or with no answer left differs by
 * dialog, and the tests pin that down.
 */
#include <torvane/host_standin.h>
#include <torvane/plane_dialogs.h>
#include <torvane/script.h>

#include <gtest/gtest.h>

namespace host_plane_dialogs_test {

class HostPlaneDialogs : public ::testing::Test {
protected:
    void SetUp() override { host::reset(); }
    void TearDown() override { host::reset(); }

    // Number carries a chosen plane id, values the matrix rows and, where used, an origin. A test
    // fills in only what its dialog reads.
    static void queue(const char* kind, bool accepted, long number = 0, std::vector<double> values = {})
    {
        host::dialog_answer answer{kind};
        answer.accepted = accepted;
        answer.number = number;
        answer.values = std::move(values);
        host::queue_answer(answer);
    }
};

TEST_F(HostPlaneDialogs, ThePlaneListGivesTheChoiceMinusOneOnCancelAndThePreselectionWithoutScript)
{
    queue("plane_list", true, 7);
    queue("matrix", true);  // another kind is left queued
    queue("plane_list", false);
    EXPECT_EQ(SelectPlaneFromList({3, 5, 7}, 5, nullptr, 0, 4), 7);
    EXPECT_LT(SelectPlaneFromList({3, 5, 7}, 5, nullptr, 0, 4), 0);
    // Both plane_list answers are used up, so the preselected 5 comes back; the matrix answer is
    // not taken in their place.
    EXPECT_EQ(SelectPlaneFromList({3, 5, 7}, 5, nullptr, 0, 4), 5);
    ASSERT_EQ(host::dialog_calls().size(), 3u);
    EXPECT_EQ(host::dialog_calls()[0].kind, "plane_list");
    EXPECT_EQ(host::dialog_calls()[0].offered, (std::vector<long>{3, 5, 7}));
    EXPECT_EQ(host::dialog_calls()[0].preselected, 5);
    EXPECT_EQ(host::queued_answers().size(), 1u);
}

TEST_F(HostPlaneDialogs, TheMatrixDialogTakesNineValuesAndOtherwiseLeavesTheMatrix)
{
    // Nine values are read row by row: (1, 0, 0), (0, 0, 1), (0, -1, 0).
    const std::vector<double> front{1, 0, 0, 0, 0, 1, 0, -1, 0};
    queue("matrix", true, 0, front);
    queue("matrix", false, 0, front);
    // Two values are too few for a matrix, so the dialog still returns true but leaves the matrix
    // as it was.
    queue("matrix", true, 0, {1, 2});
    Matrix33 matrix;
    EXPECT_TRUE(ChooseMatrix::SelectDialog(matrix, P3D{1, 2, 3}, nullptr));
    EXPECT_TRUE(matrix == Matrix33({1, 0, 0}, {0, 0, 1}, {0, -1, 0}));
    const Matrix33 chosen = matrix;
    EXPECT_FALSE(ChooseMatrix::SelectDialog(matrix, P3D{}, nullptr));
    EXPECT_TRUE(ChooseMatrix::SelectDialog(matrix, P3D{}, nullptr));
    EXPECT_TRUE(ChooseMatrix::SelectDialog(matrix, P3D{}, nullptr));  // nothing queued
    EXPECT_TRUE(matrix == chosen);
    // The call records the matrix as it came in, here the identity, followed by the point (1, 2,
    // 3), not the matrix that was chosen.
    const std::vector<double> offered{1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3};
    EXPECT_EQ(host::dialog_calls()[0].values, offered);
}

TEST_F(HostPlaneDialogs, PlaneFromGeometryFillsRowsAndOriginOrCancels)
{
    queue("plane_from_geometry", true, 0, {0, 1, 0, 0, 0, 1, 1, 0, 0, 5, 6, 7});
    // Without the last three values the origin becomes (0, 0, 0); the (5, 6, 7) of the first
    // answer does not linger in the plane.
    queue("plane_from_geometry", true, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    queue("plane_from_geometry", false);
    Plane plane;
    ASSERT_TRUE(PlaneByGeometry::SelectGeometry(plane, 1, nullptr));
    EXPECT_TRUE(plane.GetMatrix33() == Matrix33({0, 1, 0}, {0, 0, 1}, {1, 0, 0}));
    EXPECT_TRUE(plane.GetOriginInWorldCoordinates().IsEqual({5, 6, 7}, 0));
    ASSERT_TRUE(PlaneByGeometry::SelectGeometry(plane, 1, nullptr));
    EXPECT_TRUE(plane.GetOriginInWorldCoordinates().IsEqual({0, 0, 0}, 0));
    plane.SetName(L"kept");
    EXPECT_FALSE(PlaneByGeometry::SelectGeometry(plane, 1, nullptr));
    // Unlike the matrix dialog, this one treats an empty queue as a cancel.
    EXPECT_FALSE(PlaneByGeometry::SelectGeometry(plane, 1, nullptr));  // nothing queued
    EXPECT_EQ(plane.GetName(), L"kept");
    EXPECT_EQ(host::dialog_calls()[0].preselected, 1);
}

}  // namespace host_plane_dialogs_test
