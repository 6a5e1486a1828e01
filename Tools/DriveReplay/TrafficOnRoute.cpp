/*
 * Collects the roads under a stretch of a route into one traffic entry. It walks the route's parts
 * and their elements in driving order, keeps those that overlap the stretch, reads each one's road
 * through the map reader and adds its points and box to the entry. Roads and orientations are
 * gathered aside and handed over together at the end, once it is known that there are some.
 */
#include "DriveReplay/TrafficOnRoute.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include "Library/Source/Async/CFuture.h"

namespace DriveReplay
{
std::shared_ptr<Traffic::CTrafficEntry> TrafficOnRoute(MapReader::ISDKMapReader& reader, const Routing::IRoute& route,
                                                       double fromMetres, double toMetres, double delaySeconds)
{
    Traffic::CTrafficEntry::Roads roads;
    Traffic::CTrafficEntry::Orientations orientations;
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    double partStart = 0.0;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const std::shared_ptr<Routing::CTrackWPPartInterface> part = route.At(p);
        for (size_t e = 0; part && e < part->GetPartsCount(); ++e)
        {
            Routing::CWPPartElementInterface* element = part->GetPart(e);
            // Elements count from their part's start: one at 300 m in a second part, after a first
            // of 5000 m, lies at 5300 m.
            const double at = partStart + element->GetFromStartDistance();
            // Overlapping elements are taken whole: for 1200 to 1800 m, one from 1100 to 1250 m
            // adds all its points.
            if (element->IsArtificial() || at + element->GetLength() < fromMetres || at > toMetres)
                continue;
            Library::CFuture<std::shared_ptr<MapReader::IRoadExtended>> read =
                reader.GetExtendedRoad(element->GetElementInfo().GetRoadId());
            const std::shared_ptr<MapReader::IRoadExtended> road = read.GetValue();
            if (!road)
                continue;
            const std::vector<Library::LONGPOSITION>& points = element->Geometry().Raw();
            // The first points must match exactly; without points or road geometry the orientation
            // is OrientationClear.
            const bool along = !points.empty() && road->GetGeometry() && points.front() == road->GetGeometry()->front();
            roads.push_back(road);
            // One orientation per road, at the same index, so both lists must grow together.
            orientations.push_back(along ? MapReader::OrientationSet : MapReader::OrientationClear);
            entry->m_vecPolyline.insert(entry->m_vecPolyline.end(), points.begin(), points.end());
            entry->m_rcBoundary.Grow(element->Geometry().Boundary());
            entry->m_iso = road->GetIso();
        }
        // Added only after the part's elements, which need the sum of the parts before; a null
        // part adds nothing.
        partStart += part ? part->GetLength() : 0.0;
    }
    if (roads.empty())
        return nullptr;
    entry->SetRoadInfo(std::move(roads), std::move(orientations));
    entry->m_dDelay = delaySeconds;
    entry->m_bShow = true;
    entry->SetValid(true);
    return entry;
}
}  // namespace DriveReplay
