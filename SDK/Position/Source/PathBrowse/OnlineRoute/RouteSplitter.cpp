/*
 * Turns each route element into its own polyline. Split walks the parts and their elements in
 * order, and PieceOf joins the tail of the element before, the element's own points and the head
 * of the element after. Neighbours are looked up inside one part only, so the first and last
 * elements of a part have no context on that side.
 */
#include "Position/Source/PathBrowse/OnlineRoute/RouteSplitter.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <algorithm>

namespace Position::Online
{
namespace
{
const Routing::IGeometryView& TravelView(const Routing::CWPPartElementInterface& element)
{
    return element.Geometry().GetMatchingView(element.GetFromXYPosition());
}

// An empty view reads as invalid points at every index, so a neighbour without points adds invalid ones.
Library::LONGPOSITION PointAt(const Routing::IGeometryView& view, size_t index)
{
    return index < view.Size() ? view[index] : Library::LONGPOSITION::Invalid;
}

RouteSplitter::SplittedRoute PieceOf(const Routing::CTrackWPPartInterface& part, size_t index)
{
    RouteSplitter::SplittedRoute piece;
    const size_t count = part.GetPartsCount();
    if (index > 0)
    {
        // A previous view A, B, C adds B, C; a view with only C adds an invalid point and then C.
        const Routing::IGeometryView& previous = TravelView(*part.GetPart(index - 1));
        const size_t size = previous.Size();
        piece.points.push_back(size >= 2 ? previous[size - 2] : Library::LONGPOSITION::Invalid);
        piece.points.push_back(size >= 1 ? previous[size - 1] : Library::LONGPOSITION::Invalid);
    }
    const Routing::IGeometryView& own = TravelView(*part.GetPart(index));
    for (size_t i = 0; i < own.Size(); ++i)
        piece.points.push_back(own[i]);
    if (index + 1 < count)
    {
        const Routing::IGeometryView& next = TravelView(*part.GetPart(index + 1));
        piece.points.push_back(PointAt(next, 0));
        piece.points.push_back(PointAt(next, 1));
    }
    // Neighbouring elements share their junction point: A, B + B, C, D + D, E becomes A, B, C, D,
    // E. Only adjacent repeats go, so a loop that comes back to a point later keeps it.
    piece.points.erase(std::unique(piece.points.begin(), piece.points.end()), piece.points.end());
    // Taken from the element's own view, since the ends of points may belong to the neighbours.
    if (own.Size() > 0)
    {
        piece.start = own[0];
        piece.end = own[own.Size() - 1];
    }
    return piece;
}
}  // namespace

std::vector<RouteSplitter::SplittedRoute> RouteSplitter::Split(const std::shared_ptr<Routing::IRoute>& route)
{
    std::vector<SplittedRoute> pieces;
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        const auto part = route->At(i);
        for (size_t j = 0; j < part->GetPartsCount(); ++j)
            pieces.push_back(PieceOf(*part, j));
    }
    return pieces;
}
}  // namespace Position::Online
