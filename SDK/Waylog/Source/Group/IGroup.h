#pragma once

#include "Waylog/Source/Statistics/IStatistics.h"
#include "Waylog/Source/Trip/ITrip.h"

#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Waylog
{
// A group of stored trips: a folder of trip files with their index and summed statistics.
class IGroup
{
public:
    virtual ~IGroup() = default;

    // The group's folder.
    virtual const Root::CFilePath& GetIdentifier() const = 0;
    // The trips' summed statistics as they stand now; null for a group without trips.
    virtual std::shared_ptr<IStatistics> GetStatistics() const = 0;
    virtual int64_t GetTripsCount() const = 0;
    // A new trip object per trip, in the order they were added, each reading its metadata and track on first need.
    virtual std::vector<std::shared_ptr<ITrip>> GetTrips() = 0;
};
}  // namespace Waylog
