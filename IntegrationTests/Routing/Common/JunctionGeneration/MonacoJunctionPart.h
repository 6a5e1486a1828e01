#pragma once

#include "Routing/Common/GeometryGeneration/MonacoRoutePart.h"

#include "Routing/Source/Routing/Common/GeometryGeneration/GeometryGeneration.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Library/FutureTestHelpers.h"

#include <string>

namespace RoutingTest
{
// Monaco route parts with their geometry, and their junctions found by the streets they join.
class MonacoJunctionPart : public MonacoRoutePart
{
protected:
    std::shared_ptr<Routing::CTrackWPPartInterface> CarPartWithGeometry(const Library::LONGPOSITION& from,
                                                                        const Library::LONGPOSITION& to)
    {
        auto part = CarPart(from, to);
        RouteCompute::MotorizedGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        EXPECT_TRUE(part->IsValid());
        return part;
    }
    std::shared_ptr<Routing::CTrackWPPartInterface> PedestrianPartWithGeometry(const Library::LONGPOSITION& from,
                                                                               const Library::LONGPOSITION& to)
    {
        auto part = PedestrianPart(from, to);
        RouteCompute::PedestrianGeometry::ComputeGeometry(*m_provider, m_status, part.get(), m_roads);
        EXPECT_TRUE(part->IsValid());
        return part;
    }

    // The street name of the element's road; "" for none.
    std::string StreetOf(const Routing::CWPPartElementInterface& element)
    {
        const auto road = m_provider->GetExtendedRoad(element.GetElementInfo().GetRoadId());
        const auto name = road ? TakeInTime(road->GetName(MapReader::IName::StreetName)) : nullptr;
        return name ? name->ToString().GetBuffer() : "";
    }
    // The index of the first element on street to that follows one on street from; -1 for none.
    int IndexWhere(const Routing::CTrackWPPartInterface& part, const std::string& from, const std::string& to)
    {
        for (size_t i = 1; i < part.GetPartsCount(); ++i)
        {
            if (StreetOf(*part.GetPart(i - 1)) == from && StreetOf(*part.GetPart(i)) == to)
                return int(i);
        }
        ADD_FAILURE() << "no junction from " << from << " to " << to;
        return -1;
    }
};
}  // namespace RoutingTest
