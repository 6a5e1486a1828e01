#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Time/Runtime.h"

#include <units.h>

#include <cstdint>
#include <vector>

namespace Position::MapMatching
{
// The recent fixes that map matching runs over: position, accuracy and run-time stamp per fix, oldest first, the
// three lists always of one length. Safe for one writer and many readers at once; two successive reads are not
// one snapshot.
class ILocationHistory
{
public:
    virtual ~ILocationHistory() = default;

    virtual void Add(const Library::DOUBLEPOSITION& position, units::length::meter_t accuracy,
                     Library::Timestamp::Runtime_t timeStamp) = 0;
    virtual std::vector<Library::DOUBLEPOSITION> GetCoordinates() const = 0;
    virtual std::vector<units::length::meter_t> GetAccuracies() const = 0;
    virtual std::vector<Library::Timestamp::Runtime_t> GetTimeStamps() const = 0;
    virtual uint64_t Size() const = 0;
    virtual bool Empty() const = 0;
    // The summed great-circle distance between consecutive stored positions.
    virtual units::length::meter_t Length() const = 0;
    virtual void Clear() = 0;
    // Drops the `count` oldest fixes (all of them when there are no more): what lies before a break in the trace.
    virtual void RemoveOldest(uint64_t count) = 0;
};
}  // namespace Position::MapMatching
