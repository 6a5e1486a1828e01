#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

class CGraphElement;

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
class IGeometry;

// One routing-graph element a route part travels, in the direction of travel: its road attributes, its points,
// and its time and distance from the start of the part. Owned by its route part.
class CWPPartElementInterface
{
public:
    static constexpr uint32_t kNoJunction = 0xFFFFFFFF;

    virtual ~CWPPartElementInterface() = default;

    virtual double GetFromStartDistance() const = 0;  // metres, -1 until set
    virtual double GetFromStartTime() const = 0;      // seconds, -1 until set
    virtual uint32_t GetID() const = 0;               // the graph element's road offset
    virtual uint32_t GetJunctionIndex() const = 0;    // kNoJunction for none
    virtual double GetLength() const = 0;             // metres along the geometry
    virtual double GetDuration() const = 0;           // seconds
    virtual const Library::CIso& GetMapIso() const = 0;
    virtual uint8_t GetRoadClass() const = 0;
    // Without height; invalid when the graph element's position is.
    virtual Library::LONGPOSITION GetFromXYPosition() const = 0;
    virtual Library::LONGPOSITION GetToXYPosition() const = 0;
    virtual uint8_t GetSpeedCategory() const = 0;
    // The street name, else the road number; read once and kept. Empty while the road is not at hand.
    virtual Root::CString GetStreetName() = 0;
    virtual Library::CFuture<Root::CString> GetStreetNameAsync() = 0;
    virtual bool IsTollRoad() const = 0;
    virtual bool IsFerry() const = 0;
    virtual bool IsSpecialArea() const = 0;
    virtual bool IsControledAccess() const = 0;
    virtual bool IsPaved() const = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsRamp() const = 0;
    virtual bool IsUrban() const = 0;
    virtual bool IsArtificial() const = 0;
    virtual CGraphElement& GetElementInfo() = 0;
    virtual const CGraphElement& GetElementInfo() const = 0;
    virtual const IGeometry& Geometry() const = 0;
    virtual void SetGeometry(std::vector<Library::LONGPOSITION>&& points) = 0;
    virtual void SerializeToJson(Root::JSONObject& json) const = 0;
    // False, with the element unchanged, for a document it cannot read.
    virtual bool DeserializeFromJson(Root::JSONObject& json) = 0;
    // ORs closed into the flags: 1 closes, nothing reopens.
    virtual void SetClosed(uint8_t closed) = 0;
    // The geometry's boundary; whether it is a valid rectangle.
    virtual bool GetBoundary(Library::LONGRECT& rect) const = 0;
    virtual void SetBoundary(const Library::LONGRECT& rect) = 0;
    virtual void SetInverseGeometry() = 0;
    virtual bool GetInverseGeometry() const = 0;
    virtual Library::LONGPOSITION_XYZ GetFromXYZPosition() const = 0;
    virtual Library::LONGPOSITION_XYZ GetToXYZPosition() const = 0;
    virtual void SetFromStartTime(double seconds) = 0;
    virtual void SetFromStartDistance(double metres) = 0;

    // Set by the generators and by a newer computation of the same route.
    void SetDuration(double seconds) { m_dDuration = seconds; }
    void SetJunctionIndex(uint32_t index) { m_nJunctionIndex = index; }

    Root::CString m_strExitNumber;  // from the signposts
    Root::CString m_strSecondText;  // passed on to the junction unchanged

protected:
    double m_dFromStartTime = -1.0;
    double m_dDuration = 0.0;
    uint32_t m_nJunctionIndex = kNoJunction;
    double m_dFromStartDistance = -1.0;
};
}  // namespace Routing
