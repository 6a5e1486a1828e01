/*
 * Finds a road's time-zone byte, falling back from the known value to the map rectangles at its
 * first point.
 */
#include "MapReader/Source/MapReader/Road/RoadZone.h"

#include "MapReader/Source/MapReader/Tree/LevelRectReader.h"

namespace MapReader::RoadZone
{
Library::CFuture<uint8_t> Of(IMapServices& services, const Library::CIso& iso, uint8_t known,
                             const std::optional<Library::LONGPOSITION>& at)
{
    if (known != 0 || !at)
        return Library::MakeReadyFuture(known);
    // The rectangle has no extent, so the query is for this single point.
    return LevelRectReader::GetLevelRectangles(services, Lod(0), false,
                                               Library::LONGRECT(at->lX, at->lY, at->lX, at->lY))
        .Then(
            [iso](Library::CFuture<std::vector<MapRectangleHandle>> rectangles)
            {
                for (const MapRectangleHandle& rectangle : rectangles.GetValue())
                {
                    // Rectangles of another map can cover the same point, so the map is compared
                    // too; iso is captured by value because the caller's reference may be gone by
                    // now.
                    if (rectangle.m_iso == iso && rectangle.m_byTimeZoneFlag != 0)
                        return rectangle.m_byTimeZoneFlag;
                }
                return uint8_t{0};
            },
            Library::InlineExecutor());
}
}  // namespace MapReader::RoadZone
