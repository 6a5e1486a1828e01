#pragma once

#include "Navigation/Source/Analyzers/GeometrySearch/CGeometrySearchInterface.h"

#include <memory>

namespace Position
{
class ITrajectory;
}  // namespace Position

namespace Navigation
{
// Covers the road path ahead of the vehicle with squares: the first around the start, each next one centred where
// the path leaves the last one, mirrored beyond the exit, so the squares follow the path; an exit close to a corner
// of the square puts two smaller squares at that corner first, so the turn is covered. The walk moves the
// trajectory's position along as it goes, in steps of half the half side (a metre at least), and ends at the
// trajectory's end.
//
//   CLinearSearch walk;
//   walk.SetTrajectory(std::move(trajectory));
//   walk.SetShape(1500, 251, start, false);
//   for (Library::LONGRECT square; walk.GetNextRect(square);)
//       Query(square);
//
// Used by one thread at a time.
class CLinearSearch : public CGeometrySearchInterface
{
public:
    CLinearSearch();
    ~CLinearSearch() override;

    void SetTrajectory(std::shared_ptr<Position::ITrajectory> trajectory);

    // The half side is the smaller size; an exit nearer than half of it to a corner counts as a corner exit. The
    // flag means nothing to this walk.
    void SetShape(uint32_t sizeA, uint32_t sizeB, const Library::LONGPOSITION& start, bool flag) override;
    // True, with a square, while the walk goes on; a centre off the earth gives an invalid square and goes on.
    bool GetNextRect(Library::LONGRECT& rect) override;
    // 100 once the end is reached; below 100 before, rising with the distance walked.
    int32_t GetProgress() override;

private:
    // The square of half side around centre; invalid for a centre off the earth.
    static Library::LONGRECT _CompleteRect(const Library::LONGPOSITION& centre, int32_t halfSize);
    // The previous centre mirrored through the exit point.
    static Library::LONGPOSITION _GetCenterFromIntersection(const Library::LONGPOSITION& exit,
                                                            const Library::LONGPOSITION& previous);
    // The centre of the first (or second) corner square at an exit.
    Library::LONGPOSITION _GetCenterFromIntersection(bool second) const;
    bool WalkOn(Library::LONGRECT& rect);

    uint32_t m_nHalfSize = 0;
    Library::LONGPOSITION m_center;
    std::shared_ptr<Position::ITrajectory> m_pTrajectory;
    Library::LONGPOSITION m_prevCenter;
    Library::LONGPOSITION m_exitPoint;  // valid between a corner pair and the square after it
    bool m_bCornerPending = false;
    uint32_t m_nCornerTolerance = 0;
    bool m_bFinished = false;
};
}  // namespace Navigation
