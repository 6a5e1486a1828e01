#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class IRoadExtended;
}  // namespace MapReader

// The answer to "which road lies at this position": the road, the point of it nearest to the position, and on
// request a description of the place for display.
//
//   reverse->GetSelectionAsync(position).Then([](auto road) {
//       if (road.GetValue()) road.GetValue()->GetDescription().Then(Show, Library::InlineExecutor());
//   }, Library::InlineExecutor());
namespace Search
{
// The texts of a description; the values index them and are fixed.
enum ReverseSearchResultType : uint32_t
{
    CountryIso = 0,
    City = 1,
    Street = 2,
    // Several numbers are separated by "|".
    RoadNumbers = 3,
    // The sides as the map's address ranges define them.
    NumberRight = 4,
    NumberLeft = 5,
    BuiltUpArea = 6,
};

// The place at a road, read-only and shared. A text the map does not hold is empty.
class IReverseSearchDetail
{
public:
    using Ptr = std::shared_ptr<IReverseSearchDetail>;

    virtual ~IReverseSearchDetail() = default;

    // Empty for a value outside the seven types.
    virtual Root::CString GetName(ReverseSearchResultType type) const = 0;
    // "Street L/R, City", road numbers separated by a middle dot; a side without a number reads "-".
    virtual Root::CString GetMainText() const = 0;
    // The main text without the road numbers.
    virtual Root::CString GetLocationText() const = 0;
};

// One road found near a queried position, shared by the selection cache and its callers.
class IReverseSearchResult
{
public:
    using Handle = std::shared_ptr<IReverseSearchResult>;

    virtual ~IReverseSearchResult() = default;

    // Metres from the queried position to the road.
    virtual double GetDistance() const = 0;
    // The point of the road nearest to the queried position.
    virtual Library::LONGPOSITION GetPosition() const = 0;
    // The queried position.
    virtual Library::LONGPOSITION GetReferencedPosition() const = 0;
    virtual std::shared_ptr<MapReader::IRoadExtended> GetRoadData() const = 0;
    // The index of the geometry point that ends the segment holding the snapped position.
    virtual int32_t GetGeometrySnapIndex() const = 0;
    // Read once and kept; an empty pointer for a result without a road. A failed read fails the future and is
    // tried again on the next call.
    virtual Library::CFuture<IReverseSearchDetail::Ptr> GetDescription() = 0;
    // Moves the result along its road; the distance and a description already read stay.
    virtual void UpdateData(const Library::LONGPOSITION& position, const Library::LONGPOSITION& refPosition,
                            int snapIndex) = 0;
};
}  // namespace Search
