#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Time/Unix.h"

#include <units.h>

#include <cstdint>
#include <set>

namespace Waylog
{
// The kind of vehicle a trip was made with; written in JSON as "car", "pedestrian" and "other".
enum ETransportMode : int32_t
{
    Car = 0,
    Pedestrian = 1,
    Other = 2,
};

// What a trip, a group of trips or the whole trip log adds up to: when it began and ended, how far and how long it
// went, with which vehicles and through which countries. Read by one thread at a time.
class IStatistics
{
public:
    virtual ~IStatistics() = default;

    // Unix seconds of the first location; 0 for none.
    virtual Library::Timestamp::Unix_t GetStartTime() const = 0;
    // Unix seconds of the last location.
    virtual Library::Timestamp::Unix_t GetFinishTime() const = 0;
    // Between consecutive accurate fixes.
    virtual units::length::meter_t GetDistance() const = 0;
    // The time spent moving: between consecutive accurate fixes less than 30 s apart.
    virtual units::time::second_t GetDuration() const = 0;
    virtual std::set<ETransportMode> GetTransportModes() const = 0;
    virtual std::set<Library::CIso> GetTransitCountries() const = 0;
    // True for the trip being recorded, from its first position until it is closed or discarded.
    virtual bool IsRecording() const = 0;
};
}  // namespace Waylog
