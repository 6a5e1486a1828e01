#pragma once

#include "MapReader/Source/MapReader/ISDKMapReader.h"

#include <memory>
#include <mutex>

namespace MapReader
{
// The facade behind ISDKMapReader. The map manager owns it from its Initialize to its Deinitialize and provides it
// to the service locators; destroying it disconnects the receivers of its signal.
class CSDKMapReader : public ISDKMapReader
{
public:
    // The same object as ISDKMapReader::SharedInstance(), with the members the map reader keeps to itself; throws
    // like it.
    static CSDKMapReader* SharedPrivateInstance();

    HeightmapResult LoadHeightmapCell(int level, int x, int y, IHeightmapCell& cell) override;
    bool IsHeightmapAvailable(int level, int x, int y) override;
    HeightmapDescriptor GetHeightmapDescriptor() override;

    std::shared_ptr<const CRoadSignSettings> GetRoadSignSettings() override;

private:
    std::mutex m_roadSignsMutex;
    std::shared_ptr<const CRoadSignSettings> m_pRoadSignSettings;
};
}  // namespace MapReader
