#pragma once

#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "Root/Source/Containers/CAliasingEnumerator.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
// The POIs of one read and the source they share, in one allocation: each POI refers to the list's source, so
// POIs are handed out only as pointers that keep their whole list (CPoiListEnumerator, MakeSharedPoi). The
// source stays where it is: the list neither copies nor moves.
//
//   auto pois = std::make_shared<MapReader::CPoiList>(MapReader::TPoiSource{services, iso, tableOffset, providerId});
//   pois->Add(record, recordOffset, /*entryPointAsMainPosition=*/false);
class CPoiList
{
public:
    explicit CPoiList(TPoiSource source) : m_source(std::move(source)) {}
    CPoiList(const CPoiList&) = delete;
    CPoiList& operator=(const CPoiList&) = delete;

    const TPoiSource& GetSource() const { return m_source; }

    void Reserve(size_t count) { m_pois.reserve(count); }
    // A POI of the list's source: the arguments of a CPoi constructor after the source.
    template <class... Args> CPoi& Add(Args&&... args)
    {
        return m_pois.emplace_back(m_source, std::forward<Args>(args)...);
    }

    size_t size() const { return m_pois.size(); }
    CPoi& operator[](size_t index) { return m_pois[index]; }
    auto begin() const { return m_pois.begin(); }
    auto end() const { return m_pois.end(); }

private:
    TPoiSource m_source;
    std::vector<CPoi> m_pois;
};

// The POIs of one tile read, handed out as pointers that each keep the whole list: the tile's enumerator, which
// the name reader walks without a pointer per POI.
using CPoiListEnumerator = Root::CAliasingEnumerator<CPoiList, IPoi>;

// One POI in a list of its own, for a POI read alone: the arguments of a CPoi constructor after the source.
template <class... Args> std::shared_ptr<CPoi> MakeSharedPoi(TPoiSource source, Args&&... args)
{
    auto list = std::make_shared<CPoiList>(std::move(source));
    CPoi& poi = list->Add(std::forward<Args>(args)...);
    return std::shared_ptr<CPoi>(std::move(list), &poi);
}
}  // namespace MapReader
