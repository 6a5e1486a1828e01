/*
 * Keeps the one facade pointer behind both locators; the public one forwards to the private one,
 * so without a facade either throws.
 */
#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <stdexcept>

namespace MapReader
{
CSDKMapReader* MapReaderPrivateServiceLocator::mService = nullptr;

CSDKMapReader* MapReaderPrivateServiceLocator::GetMapReader()
{
    if (!mService)
        throw std::runtime_error("MapReaderServiceLocator: no service");
    return mService;
}

ISDKMapReader* MapReaderServiceLocator::GetMapReader()
{
    // Converting to the interface needs the complete class, hence the CSDKMapReader.h include.
    return MapReaderPrivateServiceLocator::GetMapReader();
}
}  // namespace MapReader
