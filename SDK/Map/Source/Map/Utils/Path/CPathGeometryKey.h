#pragma once

#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"

#include "Root/Source/Containers/HashKey.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// What a built path ribbon is found again by: every point it is built from (the point before the drawn piece, its
// points and the point after, which shape its first and last join), its width and its two geometry flags. The
// shift, the lift and the texture and cap options are not part of it, so a ribbon is shared by every input that
// agrees on these.
struct CPathGeometryKey
{
    std::vector<CPathPoint> points;
    float width = 0.0f;
    bool onGlobe = false;
    bool perpendicularCorners = false;

    // The key of a prepared input that has points.
    static CPathGeometryKey Of(const CPathGeometryInput& input)
    {
        CPathGeometryKey key{{}, input.GetWidth(), input.GetOnGlobe(), input.HasPerpendicularCorners()};
        key.points.reserve(static_cast<size_t>(input.GetSize()) + 2);
        for (int index = -1; index <= input.GetSize(); ++index)
            key.points.push_back(input.GetPoint(index));
        return key;
    }

    // Widths agree within 10 % of this key's; the hash takes them in steps of 0.1, so only keys within the same
    // step are ever compared.
    bool operator==(const CPathGeometryKey& o) const
    {
        return points == o.points && std::fabs(width - o.width) <= std::fabs(width) * 0.1f && onGlobe == o.onGlobe &&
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
        for (const CPathPoint& point : key.points)
        {
            unsigned int position = 0;
            Root::HashCombine(position, static_cast<unsigned int>(point.position.lY));
            Root::HashCombine(position, static_cast<unsigned int>(point.position.lX));
            Root::HashCombine(hash, position);
        }
        Root::HashCombine(hash, static_cast<unsigned int>(key.WidthStep()));
        Root::HashCombine(hash, key.onGlobe ? 1u : 0u);
        Root::HashCombine(hash, key.perpendicularCorners ? 1u : 0u);
        return hash;
    }
};
