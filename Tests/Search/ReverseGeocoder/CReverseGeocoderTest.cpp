#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>

// The reverse geocoder reads the roads through the facade it is given at Initialize, and through none before.
namespace
{
using namespace std::chrono_literals;

class CReverseGeocoderTest : public MorvaTest::MapManagerFixture
{
protected:
    const MorvaTest::ScopedCommonPool m_commonPool;
    Search::CReverseGeocoder m_reverse{*m_manager, Library::CThreadPoolManager::CommonThreadPool()};
};

TEST_F(CReverseGeocoderTest, AQueryBeforeInitializeFailsAndOneAfterItFindsNoRoadWhereNoMapIs)
{
    const Library::LONGPOSITION position(742460, 4373840);
    Library::CFuture<Search::IReverseSearchResult::Handle> early = m_reverse.GetSelectionAsync(position);
    ASSERT_EQ(early.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_THROW(early.GetValue(), std::logic_error);

    m_reverse.Initialize(m_manager->Facade());
    Library::CFuture<Search::IReverseSearchResult::Handle> found = m_reverse.GetSelectionAsync(position);
    ASSERT_EQ(found.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_EQ(found.GetValue(), nullptr);
    m_reverse.Deinitialize();
}
// The public roads search takes any radius: one that is no positive number of metres is refused, and the widening
// of any other ends, also from a radius far below a metre up to a limit far beyond the earth.
TEST_F(CReverseGeocoderTest, EveryRoadsSearchEndsWhateverItsRadii)
{
    m_reverse.Initialize(m_manager->Facade());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct
    {
        double radius;
        double maxRadius;
        bool refused;
    } cases[] = {
        {0.0, 50.0, true},     {-5.0, 50.0, true},   {nan, 50.0, true},   {infinity, 50.0, true}, {5.0, nan, true},
        {5.0, infinity, true}, {1e-12, 50.0, false}, {5.0, 1e300, false}, {5.0, -7.0, false},     {500.0, 50.0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", widest " << c.maxRadius);
        Search::ISDKReverseGeocoder::SelectionsQuery query;
        query.m_radius = c.radius;
        query.m_maxRadius = c.maxRadius;
        auto found = m_reverse.GetSelectionsAsync(Library::LONGPOSITION(742460, 4373840), query);
        ASSERT_EQ(found.WaitFor(20s), Library::EFutureStatus::Ready);
        if (c.refused)
            EXPECT_THROW(found.GetValue(), std::invalid_argument);
        else
            EXPECT_TRUE(found.GetValue().empty());
    }
    m_reverse.Deinitialize();
}

}  // namespace
