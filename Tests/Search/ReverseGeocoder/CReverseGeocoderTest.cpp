#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

// The reverse geocoder reads the roads through the facade it is given at Initialize, and through none before.
namespace
{
using namespace std::chrono_literals;

class CReverseGeocoderTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        Library::CThreadPoolManager::Initialize();
    }

    Search::CReverseGeocoder m_reverse{*m_manager};
};

TEST_F(CReverseGeocoderTest, AQueryBeforeInitializeFailsAndOneAfterItFindsNoRoadWhereNoMapIs)
{
    const Library::LONGPOSITION position(742460, 4373840);
    Library::CFuture<Search::IReverseSearchResult::Handle> early = m_reverse.GetSelectionAsync(position);
    ASSERT_EQ(early.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_THROW(early.GetValue(), std::logic_error);

    m_reverse.Initialize(*MapReader::ISDKMapReader::SharedInstance());
    Library::CFuture<Search::IReverseSearchResult::Handle> found = m_reverse.GetSelectionAsync(position);
    ASSERT_EQ(found.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_EQ(found.GetValue(), nullptr);
    m_reverse.Deinitialize();
}
}  // namespace
