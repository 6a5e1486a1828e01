#pragma once

#include "Library/Source/Codes/CIso.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace RouteCompute
{
// What a search asks of a map at every junction it expands: whether its data is OpenStreetMap's, its driving side,
// and whether a graph level is interconnected. Each answer is asked of the map reader once per map (and level) and
// kept until maps are loaded or released.
//
//   MapTraits traits;
//   traits.Refresh(provider.GetMapsGeneration());
//   const bool osm = traits.Osm(iso, [&] { return AskOsm(iso); });
class MapTraits
{
public:
    static constexpr size_t kLevels = 8;

    // Forgets every answer when the generation of the maps is another than the last one seen.
    void Refresh(uint64_t mapsGeneration);

    // Each ask() gives the map reader's answer.
    template <class Ask> bool Osm(const Library::CIso& iso, Ask ask) { return Of(iso).osm.Get(ask); }
    template <class Ask> uint32_t DrivingSide(const Library::CIso& iso, Ask ask)
    {
        return Of(iso).drivingSide.Get(ask);
    }
    // A level from kLevels on is asked every time.
    template <class Ask> bool Interconnected(const Library::CIso& iso, unsigned char level, Ask ask)
    {
        return level < kLevels ? Of(iso).interconnected[level].Get(ask) : ask();
    }

private:
    template <class T> struct Answer
    {
        std::optional<T> value;
        template <class Ask> T Get(Ask& ask)
        {
            if (!value)
                value = ask();
            return *value;
        }
    };
    struct Map
    {
        Answer<bool> osm;
        Answer<uint32_t> drivingSide;
        std::array<Answer<bool>, kLevels> interconnected;
    };

    Map& Of(const Library::CIso& iso) { return m_maps[iso.GetPacked()]; }

    std::optional<uint64_t> m_nMapsGeneration;
    std::unordered_map<uint32_t, Map> m_maps;
};
}  // namespace RouteCompute
