#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

namespace RoutingBenchmark
{
// A fingerprint of many routes, to tell that a change meant to make the search faster left every route as it was:
// each route's elements (map, road, level, ends) and its time from the departure, or its failure, folded in with
// FNV-1a.
//
//   RouteHash hash;
//   hash.Add(path, eta);   // or hash.AddFailure()
//   state.SetLabel("routes " + hash.Text());
class RouteHash
{
public:
    void Add(const std::list<CGraphElement>& path, int32_t eta)
    {
        Fold(path.size());
        for (const CGraphElement& element : path)
        {
            Fold(element.GetIso().GetPacked());
            Fold(element.m_nRoadOffset);
            Fold(element.GetEndRoad());
            Fold(element.GetGraphLevel());
            Fold(static_cast<uint32_t>(element.GetFromPosition().lX));
            Fold(static_cast<uint32_t>(element.GetFromPosition().lY));
            Fold(static_cast<uint32_t>(element.GetToPosition().lX));
            Fold(static_cast<uint32_t>(element.GetToPosition().lY));
        }
        Fold(static_cast<uint32_t>(eta));
    }
    void AddFailure() { Fold(0xFFFFFFFFu); }

    std::string Text() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_nHash));
        return text;
    }

private:
    void Fold(uint64_t value)
    {
        for (int byte = 0; byte < 8; ++byte, value >>= 8)
            m_nHash = (m_nHash ^ (value & 0xFF)) * 0x100000001B3ULL;
    }

    uint64_t m_nHash = 0xCBF29CE484222325ULL;
};
}  // namespace RoutingBenchmark
