/*
 * Passes an empty id to the visitor as IEmptyObjectId, which selects that Visit overload.
 */
#include "MapReader/Source/MapReader/MapObjects/EmptyObjectId.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectIdVisitor.h"

namespace MapReader
{
bool CEmptyObjectId::Accept(IVisitor& visitor) const
{
    return visitor.Visit(static_cast<const IEmptyObjectId*>(this));
}
}  // namespace MapReader
