#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"

#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceSimulator.h"

#include <utility>

namespace Position
{
std::shared_ptr<ISDKPositionSimulator>
ISDKPositionSimulator::PositionSimulator(const std::vector<Library::DOUBLEPOSITION>& points)
{
    return std::make_shared<CPositionDataSourceSimulator>(points);
}

std::shared_ptr<ISDKPositionSimulator> ISDKPositionSimulator::GPSLogSimulator(const Root::CFilePath& path)
{
    return std::make_shared<CPositionDataSourceLog>(path);
}

CLocationBundle SimulatedBundle(const CLocation& location)
{
    CLocationBundle bundle;
    bundle.m_raw = location;
    return bundle;
}
}  // namespace Position
