#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class ILogisticInfo;

// One edge of the routing graph as the facade hands it out for a junction: read-only, shared, readable from any
// thread.
class IGraphElement
{
public:
    using Ptr = std::shared_ptr<IGraphElement>;

    virtual ~IGraphElement() = default;

    // The offset of the element's (first) level-0 road.
    virtual uint32_t GetUniqueId() const = 0;
    virtual const Library::CIso& GetMapIso() const = 0;
    // The level-0 road id of that road.
    virtual const CObjectId& GetId() const = 0;
    virtual const Library::LONGPOSITION& GetFromPosition() const = 0;
    virtual const Library::LONGPOSITION& GetToPosition() const = 0;
    virtual const CRoadFerryAttribute& GetAttribute() const = 0;
    virtual uint32_t GetFromPointOffset() const = 0;
    virtual uint32_t GetToPointOffset() const = 0;
    virtual double GetRoadLength() const = 0;  // metres
    // Which ways the element may be travelled, as the junction read it.
    virtual ERoadDirection GetRoadDirection() const = 0;
    virtual uint32_t GetEndRoad() const = 0;
    // The junction's offset on the next graph level up.
    virtual int32_t GetToUpLevelOffset() const = 0;
    virtual const Library::LONGPOSITION_XYZ& GetXYZFirstPosition() const = 0;
    virtual const Library::LONGPOSITION_XYZ& GetXYZLastPosition() const = 0;
    // 0xFFFFFFFF for none.
    virtual uint32_t GetLogisticOffset() const = 0;
    virtual const CGraphElement& GetGraphElement() const = 0;
    // Which ways the element may be travelled at an engine time: the stored direction for the time -1 or an element
    // without time-dependent directions, else its road's direction at that time seen along the element. A failed
    // road read fails the future; no continuation waits for another read.
    virtual Library::CFuture<ERoadDirection> GetRoadDirection(int32_t time) const = 0;
    // Null, without a read, for the logistic offset 0xFFFFFFFF.
    virtual Library::CFuture<std::shared_ptr<ILogisticInfo>> GetLogisticInfo() const = 0;
};
}  // namespace MapReader
