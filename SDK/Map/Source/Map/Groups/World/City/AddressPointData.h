#pragma once

#include "Map/Source/Map/Views/CSurfacePosition.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstddef>

namespace Map
{
// One house number of a tile as its label shows it: the address point, the entry point of the building and the
// number.
struct AddressPointData
{
    AddressPointData(const Library::LONGPOSITION& position, const Library::LONGPOSITION& entryPoint,
                     Root::CStringHashKey text)
        : m_SurfacePosition(position, 0.0f), m_EntryPoint(entryPoint, 0.0f), m_Text(std::move(text))
    {
    }

    // The record and the storage of its text: the short buffer inside it, or the heap buffer a longer text needs.
    size_t GetSize() const;

    CSurfacePosition m_SurfacePosition;
    CSurfacePosition m_EntryPoint;
    Root::CStringHashKey m_Text;
};
}  // namespace Map
