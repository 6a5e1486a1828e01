#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Library/Source/Async/CFuture.h"

#include <stdexcept>

namespace Routing
{
namespace
{
// The value of a future, or the error text in place of its own error.
std::list<CRoadAvoid> TakeOr(Library::CFuture<std::list<CRoadAvoid>> future, const char* failure)
{
    future.Wait();
    if (future.HasException())
        throw std::logic_error(failure);
    return future.GetValue();
}
}  // namespace

void CAvoids::PrepareAvoidsTmpData(Library::CFuture<std::list<CRoadAvoid>> trafficAvoids,
                                   const AdjacencyReader& adjacency)
{
    m_tmpRoadAvoids.RemoveAll();
    // Traffic first: a user avoid of the same piece then adds its penalty only to a soft traffic avoid.
    for (const CRoadAvoid& avoid : TakeOr(std::move(trafficAvoids), "Could not retrieve traffic avoids!"))
        m_tmpRoadAvoids.AddAvoid(avoid);
    for (const auto& [key, element] : m_mapUserRoadAvoids)
    {
        if (element.IsArtifStart() || element.GetGraphLevel() != 0)
            continue;
        const auto roadClass = static_cast<uint8_t>(element.m_attributes.GetAttribute(MapReader::RoadClass));
        const std::list<CRoadAvoid> avoids = TakeOr(
            CreateAvoid(roadClass, element.GetRoadId(), static_cast<int32_t>(element.m_nFromPointOffset),
                        static_cast<int32_t>(element.GetToPointOffset()), element.GetIso(), AvoidCause(), adjacency),
            "Could not create avoid!");
        for (const CRoadAvoid& avoid : avoids)
            m_tmpRoadAvoids.AddAvoid(avoid);
    }
}
}  // namespace Routing
