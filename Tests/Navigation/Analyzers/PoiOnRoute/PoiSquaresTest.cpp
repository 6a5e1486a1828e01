// The squares of the walk along a trajectory that is matched stretch by stretch: a walk that reached the end matched
// so far goes on over what is matched later, until the trajectory is complete.
//
//   start ===== first stretch (1 km) =====|===== matched later (2 km) =====> end
#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiCandidates.h"

#include "Position/Source/Position/Location/CLocation.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Traces/TrajectoryStub.h"

#include "Library/Source/Async/InlineExecutor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
using Navigation::CPreparePoiRectTask;

// A straight path eastwards at Monaco's latitude whose matched length grows when the test says so.
class GrowingPath final : public MorvaTest::Traces::TrajectoryStub
{
public:
    struct Matched
    {
        double length = 0.0;
        bool complete = false;
    };

    explicit GrowingPath(std::shared_ptr<Matched> matched) : m_matched(std::move(matched)) {}

    std::unique_ptr<ITrajectory> Clone() const override { return std::make_unique<GrowingPath>(*this); }
    units::length::meter_t DistanceFromStart() const override { return units::length::meter_t(m_at); }
    void SetPosition(units::length::meter_t distance) override
    {
        m_at = std::clamp(distance.value(), 0.0, m_matched->length);
    }
    Library::DOUBLEPOSITION CurrentPosition() const override
    {
        return Library::DOUBLEPOSITION(740000.0 + m_at / kMetresPerUnit, 4373000.0);
    }
    units::length::meter_t Length() override { return units::length::meter_t(m_matched->length); }
    bool IsComplete() const override { return m_matched->complete; }

    static constexpr double kMetresPerUnit = 0.8046;  // of longitude at 43.73 degrees, a unit being 1e-5 degree

private:
    std::shared_ptr<Matched> m_matched;
    double m_at = 0.0;
};

TEST(PoiSquaresTest, AWalkAtTheEndMatchedSoFarGoesOnOverWhatIsMatchedLater)
{
    auto matched = std::make_shared<GrowingPath::Matched>(GrowingPath::Matched{1000.0, false});
    const std::shared_ptr<Position::ITrajectory> path = std::make_shared<GrowingPath>(matched);
    auto walk = std::make_shared<Navigation::CLinearSearch>();
    walk->SetTrajectory(path);
    walk->SetShape(1500, 251, path->CurrentPosition().l(), true);
    const Position::CLocation vehicle(path->CurrentPosition());
    const auto squares = [&]
    { return TakeInTime(CPreparePoiRectTask::CreateTask(walk, vehicle, path, Library::InlineExecutor())); };

    const CPreparePoiRectTask::Rects first = squares();
    ASSERT_FALSE(first.empty());
    EXPECT_LE(first.back()->m_dFromStartDistance, 1000.0);
    EXPECT_TRUE(squares().empty()) << "nothing more while nothing more is matched";

    matched->length = 3000.0;
    matched->complete = true;
    const CPreparePoiRectTask::Rects later = squares();
    ASSERT_FALSE(later.empty()) << "the walk goes on over the stretch matched later";
    EXPECT_GT(later.front()->m_dFromStartDistance, first.back()->m_dFromStartDistance);
    // No gap where the first stretch ended: the walk goes on from its last square.
    EXPECT_EQ(later.front()->m_rect.lLeft, first.back()->m_rect.lRight);
    // The squares reach the end of the path.
    const Library::LONGPOSITION end = path->CurrentPosition().l();
    EXPECT_TRUE(std::any_of(later.begin(), later.end(),
                            [&](const auto& rect) { return rect->m_rect.IsPointInside(end.lX - 100, end.lY); }));
    EXPECT_TRUE(squares().empty()) << "a complete path walked to its end yields no more";
}
}  // namespace
