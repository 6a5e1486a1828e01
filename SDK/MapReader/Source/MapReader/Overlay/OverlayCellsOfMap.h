#pragma once

#include "MapReader/Source/MapReader/Overlay/OverlayCells.h"

#include <memory>
#include <string>

namespace MapReader
{
class CMMFMap;

struct MapOverlayCells
{
    std::shared_ptr<const OverlayCells> cells;  // null: none, or refused
    std::string refusal;                        // why a file that is there was refused; empty else
};

// The overlay cells of a loaded map, read from its routing overlay file; none for a map without the file (one built
// before there was an overlay). Waits for the read on the calling thread, which must not be one the map reader
// continues on.
MapOverlayCells LoadOverlayCells(const CMMFMap& map);
}  // namespace MapReader
