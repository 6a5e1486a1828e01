#pragma once

#include "MapReader/Source/MapReader/ISDKMapReader.h"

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

    Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> GetAreas(const Library::LONGRECT& rect,
                                                                            const Lod& lod) override;
    Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCityTile>>> Get2DCity(const Library::LONGRECT& rect,
                                                                               const Lod& lod) override;
    Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMarkTile>>> GetLandMarks(const Library::LONGRECT& rect,
                                                                                    const Lod& lod) override;
};
}  // namespace MapReader
