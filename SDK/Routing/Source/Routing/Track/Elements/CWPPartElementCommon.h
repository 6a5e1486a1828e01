#pragma once

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/CGeometryImpl.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <memory>
#include <mutex>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace RouteCompute::Track
{
// The route element of a graph element. Made by the compute executors, for artificial pieces at waypoints off the
// graph (no graph element) and by the route readers. Its street name is read through the facade it was made with,
// which outlives it; one made without a facade has no street name.
//
//   auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(graphElement, facade);
//   element->SetGeometry(std::move(points));
class CWPPartElementCommon : public Routing::CWPPartElementInterface
{
public:
    CWPPartElementCommon();
    explicit CWPPartElementCommon(const CGraphElement& element);
    CWPPartElementCommon(const CGraphElement& element, MapReader::ISDKMapReader& names);
    // Member by member, with a street-name cache of its own that starts with the name read so far: a recompute
    // reuses the elements of the old part in the new one.
    CWPPartElementCommon(const CWPPartElementCommon& other);
    CWPPartElementCommon& operator=(const CWPPartElementCommon&) = delete;
    ~CWPPartElementCommon() override;

    double GetFromStartDistance() const override { return m_dFromStartDistance; }
    double GetFromStartTime() const override { return m_dFromStartTime; }
    uint32_t GetID() const override { return m_graphElement.m_nRoadOffset; }
    uint32_t GetJunctionIndex() const override { return m_nJunctionIndex; }
    double GetLength() const override { return m_geometry.Length(); }
    double GetDuration() const override { return m_dDuration; }
    const Library::CIso& GetMapIso() const override { return m_graphElement.GetIso(); }
    uint8_t GetRoadClass() const override;
    Library::LONGPOSITION GetFromXYPosition() const override;
    Library::LONGPOSITION GetToXYPosition() const override;
    uint8_t GetSpeedCategory() const override;
    Root::CString GetStreetName() override;
    Library::CFuture<Root::CString> GetStreetNameAsync() override;
    bool IsTollRoad() const override;
    bool IsFerry() const override;
    bool IsSpecialArea() const override;
    bool IsControledAccess() const override;
    bool IsPaved() const override;
    bool IsClosed() const override { return (m_nFlags & kClosed) != 0; }
    bool IsRamp() const override;
    bool IsUrban() const override;
    bool IsArtificial() const override { return (m_nFlags & kArtificial) != 0; }
    CGraphElement& GetElementInfo() override { return m_graphElement; }
    const CGraphElement& GetElementInfo() const override { return m_graphElement; }
    const Routing::IGeometry& Geometry() const override { return m_geometry; }
    void SetGeometry(std::vector<Library::LONGPOSITION>&& points) override { m_geometry.SetPoints(std::move(points)); }
    void SerializeToJson(Root::JSONObject& json) const override;
    bool DeserializeFromJson(Root::JSONObject& json) override;
    void SetClosed(uint8_t closed) override { m_nFlags |= closed & kClosed; }
    bool GetBoundary(Library::LONGRECT& rect) const override;
    void SetBoundary(const Library::LONGRECT& rect) override { m_boundary = rect; }
    void SetInverseGeometry() override { m_bInverseGeometry = true; }
    bool GetInverseGeometry() const override { return m_bInverseGeometry; }
    Library::LONGPOSITION_XYZ GetFromXYZPosition() const override { return m_graphElement.GetFromPosition(); }
    Library::LONGPOSITION_XYZ GetToXYZPosition() const override { return m_graphElement.GetToPosition(); }
    void SetFromStartTime(double seconds) override { m_dFromStartTime = seconds; }
    void SetFromStartDistance(double metres) override { m_dFromStartDistance = metres; }

    bool IsTunnel() const;
    bool IsRecomputePart() const { return (m_nFlags & kRecomputePart) != 0; }
    void SetRecomputePart(uint8_t value) { m_nFlags |= static_cast<uint8_t>(value << 1); }
    void SetArtificial() { m_nFlags |= kArtificial; }

private:
    static constexpr uint8_t kClosed = 1;
    static constexpr uint8_t kRecomputePart = 2;
    static constexpr uint8_t kArtificial = 4;

    // The street-name cache: filled once, possibly from a map reader thread while the route is already read
    // elsewhere, and possibly after the element is gone (the asynchronous read holds it).
    struct NameCache
    {
        std::mutex mutex;
        Root::CString name;
    };

    uint32_t Attribute(int attribute) const;
    // The road the names come from: the last one of an element spanning several.
    MapReader::CObjectId NamedRoadId() const;

    Library::LONGRECT m_boundary = Library::LONGRECT::Invalid;
    CGeometryImpl m_geometry;
    CGraphElement m_graphElement;
    MapReader::ISDKMapReader* m_pNames = nullptr;
    std::shared_ptr<NameCache> m_pStreetName = std::make_shared<NameCache>();
    uint8_t m_nFlags = 0;
    bool m_bInverseGeometry = false;
};
}  // namespace RouteCompute::Track
