#pragma once

namespace MapReader
{
class CSDKMapReader;
class ISDKMapReader;

// Where the map manager provides the map reader facade, which it owns. Written on the engine thread by the map
// manager's Initialize and Deinitialize only, while no module queries the facade.
class MapReaderPrivateServiceLocator
{
public:
    // Null withdraws the facade.
    static void Provide(CSDKMapReader* reader) { mService = reader; }
    // Throws std::runtime_error "MapReaderServiceLocator: no service" when none is provided.
    static CSDKMapReader* GetMapReader();
    // Whether a facade is provided; asked on the engine thread, where it is provided and withdrawn.
    static bool HasService() { return mService != nullptr; }

private:
    friend class MapReaderServiceLocator;
    static CSDKMapReader* mService;
};

class MapReaderServiceLocator
{
public:
    // The provided facade as its interface; throws like MapReaderPrivateServiceLocator::GetMapReader.
    static ISDKMapReader* GetMapReader();
};
}  // namespace MapReader
