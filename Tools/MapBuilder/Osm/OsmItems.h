#pragma once

#include "MapBuilder/Osm/Rings.h"
#include "MapBuilder/Osm/TagList.h"

#include <optional>
#include <vector>

namespace osmium
{
class TagList;
class Way;
}  // namespace osmium

// What the readers take of libosmium's items, as plain types.
namespace MapBuilder
{
TagList TagsOf(const osmium::TagList& list);
// The way's nodes with their positions; none when a node is not in the extract.
std::optional<WayLine> LineOf(const osmium::Way& way);
// The runs of at least two neighbouring nodes of the way that are in the extract, in the way's order: the parts of a
// way the extract's box cut, which leaves out the nodes beyond it.
std::vector<WayLine> PartsOf(const osmium::Way& way);
}  // namespace MapBuilder
