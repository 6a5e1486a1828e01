#pragma once

#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"

#include "Root/Source/Containers/HashKey.h"

#include <cmath>
#include <cstdint>
#include <functional>

// What a built path ribbon is found again by: its end points, its number of points, its width and its two
// geometry flags. The points between, the shift, the lift and the texture and cap options are not part of it, so a
// ribbon is shared by every input that agrees on these.
struct CPathGeometryKey
{
    CPathPoint first = CPathPoint::Invalid;
    CPathPoint last = CPathPoint::Invalid;
    int32_t count = 0;
    float width = 0.0f;
    bool onGlobe = false;
    bool perpendicularCorners = false;

    // The key of a prepared input that has points.
    static CPathGeometryKey Of(const CPathGeometryInput& input)
    {
        return {input.GetPoint(0),  input.GetPoint(input.GetSize() - 1), input.GetSize(), input.GetWidth(),
                input.GetOnGlobe(), input.HasPerpendicularCorners()};
    }

    // Widths agree within 10 % of this key's; the hash takes them in steps of 0.1, so only keys within the same
    // step are ever compared.
    bool operator==(const CPathGeometryKey& o) const
    {
        return first == o.first && last == o.last && count == o.count &&
               std::fabs(width - o.width) <= std::fabs(width) * 0.1f && onGlobe == o.onGlobe &&
               perpendicularCorners == o.perpendicularCorners;
    }

    // The width in steps of 0.1; a width beyond the int range or not a number takes 0.
    int32_t WidthStep() const
    {
        const float steps = width / 0.1f;
        return std::fabs(steps) < 2.0e9f ? static_cast<int32_t>(steps) : 0;
    }
};

template <> struct std::hash<CPathGeometryKey>
{
    size_t operator()(const CPathGeometryKey& key) const
    {
        unsigned int hash = 0;
        for (const CPathPoint* point : {&key.first, &key.last})
        {
            unsigned int position = 0;
            Root::HashCombine(position, static_cast<unsigned int>(point->position.lY));
            Root::HashCombine(position, static_cast<unsigned int>(point->position.lX));
            Root::HashCombine(hash, position);
        }
        Root::HashCombine(hash, static_cast<unsigned int>(key.count));
        Root::HashCombine(hash, static_cast<unsigned int>(key.WidthStep()));
        Root::HashCombine(hash, key.onGlobe ? 1u : 0u);
        Root::HashCombine(hash, key.perpendicularCorners ? 1u : 0u);
        return hash;
    }
};
