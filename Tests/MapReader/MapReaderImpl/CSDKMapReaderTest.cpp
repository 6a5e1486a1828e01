/*
 * Takes a map manager through creation, Initialize and Deinitialize and checks what the static
 * accessors give at each stage. Outside the initialized span the two facade accessors throw while
 * IMapManager::SharedInstance returns null, so callers have to handle the two differently. A slot
 * connected to the facade and left connected checks the teardown order.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
void ExpectNoService()
{
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one braced list.
    for (const auto& get : {+[] { MapReader::ISDKMapReader::SharedInstance(); },
                            +[] { MapReader::CSDKMapReader::SharedPrivateInstance(); }})
    {
        try
        {
            get();
            ADD_FAILURE() << "a facade answered";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "MapReaderServiceLocator: no service");
        }
    }
}

struct CSpeedCamLayer : sigslot::has_slots<sigslot::multi_threaded_local>
{
    void OnSpeedCamDataChanged(const Library::LONGRECT& rect) { m_changed = rect; }
    // Starts out invalid, so the later comparison can only succeed if the signal was delivered.
    Library::LONGRECT m_changed = Library::LONGRECT::Invalid;
};

TEST(MapReaderFacadeTest, ManagerAndFacadeAreHandedOutFromInitializeToDeinitialize)
{
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
    ExpectNoService();

    EXPECT_EQ(MapReader::IMapManager::SharedInstance(), nullptr);
    ASSERT_TRUE(manager->Initialize());
    EXPECT_EQ(MapReader::IMapManager::SharedInstance(), manager);
    MapReader::ISDKMapReader* reader = MapReader::ISDKMapReader::SharedInstance();
    EXPECT_EQ(reader, MapReader::CSDKMapReader::SharedPrivateInstance());
    EXPECT_EQ(reader, &manager->Facade());
    CSpeedCamLayer layer;
    reader->SpeedCamDataChanged.connect(&layer, &CSpeedCamLayer::OnSpeedCamDataChanged);
    reader->SpeedCamDataChanged.emit(Library::LONGRECT(1, 4, 3, 2));
    EXPECT_EQ(layer.m_changed, Library::LONGRECT(1, 4, 3, 2));

    // The layer outlives the facade: destroying the facade has disconnected it.
    manager->Deinitialize();
    ExpectNoService();
    EXPECT_EQ(MapReader::IMapManager::SharedInstance(), nullptr);
}
}  // namespace
