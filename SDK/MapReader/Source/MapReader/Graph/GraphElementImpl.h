#pragma once

#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/IMapServices.h"

namespace MapReader
{
// The view of a decoded graph element, with the direction the junction gave it and the junction's offset on the
// next level up. Everything else comes from the element, so the view cannot disagree with it; its road and logistic
// data are read through the services it was made with.
class GraphElementImpl final : public IGraphElement
{
public:
    GraphElementImpl(MapServicesPtr services, const CGraphElement& element, ERoadDirection direction,
                     int32_t toUpLevelOffset);

    uint32_t GetUniqueId() const override { return m_element.m_nRoadOffset; }
    const Library::CIso& GetMapIso() const override { return m_element.GetIso(); }
    const CObjectId& GetId() const override { return m_id; }
    const Library::LONGPOSITION& GetFromPosition() const override { return m_element.GetFromPosition(); }
    const Library::LONGPOSITION& GetToPosition() const override { return m_element.GetToPosition(); }
    const CRoadFerryAttribute& GetAttribute() const override { return m_element.m_attributes; }
    uint32_t GetFromPointOffset() const override { return m_element.m_nFromPointOffset; }
    uint32_t GetToPointOffset() const override { return m_element.GetToPointOffset(); }
    double GetRoadLength() const override { return m_element.GetLength(); }
    ERoadDirection GetRoadDirection() const override { return m_direction; }
    uint32_t GetEndRoad() const override { return m_element.GetEndRoad(); }
    int32_t GetToUpLevelOffset() const override { return m_nToUpLevelOffset; }
    const Library::LONGPOSITION_XYZ& GetXYZFirstPosition() const override { return m_element.GetFromPosition(); }
    const Library::LONGPOSITION_XYZ& GetXYZLastPosition() const override { return m_element.GetToPosition(); }
    uint32_t GetLogisticOffset() const override { return m_element.m_nLogisticOffset; }
    const CGraphElement& GetGraphElement() const override { return m_element; }
    Library::CFuture<ERoadDirection> GetRoadDirection(int32_t time) const override;
    Library::CFuture<std::shared_ptr<ILogisticInfo>> GetLogisticInfo() const override;

private:
    // The element's leading fields, which a walk reads of every element, beside the object's first word.
    CGraphElement m_element;
    MapServicesPtr m_pServices;
    CObjectId m_id;
    ERoadDirection m_direction;
    int32_t m_nToUpLevelOffset;
};
}  // namespace MapReader
