#include "MapReader/Source/MapReader/PoiReader/PoiNames.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/Poi/PoiList.h"
#include "MapReader/Source/MapReader/Poi/PoiNameVisitor.h"
#include "Root/Source/Containers/CAliasingEnumerator.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Root/Source/Log/Log.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader::PoiReader
{
namespace
{
using Names = std::vector<IName::Ptr>;
using NameEnumerator = Root::Enumerator<IName::Ptr>;

template <class Error> Library::CFuture<NameEnumerator> Failed(const Library::CIso& iso)
{
    return Library::MakeExceptionalFuture<NameEnumerator>(std::make_exception_ptr(Error(iso)));
}

// The name offsets of the POIs of a walk and the one table that those of the current format share. The name
// readers refuse -1 in a list, so POIs without a name (and POIs of other kinds, which carry no name offset) are
// left out of the read, their places kept to give them the empty name.
class CNameOffsets
{
public:
    CNameOffsets(size_t pois, bool deprecated) : m_bDeprecated(deprecated) { m_offsets.reserve(pois); }

    // False for a POI of the current format that names another table than those before it.
    bool Add(int32_t nameOffset, int32_t tableOffset)
    {
        if (!m_bDeprecated && tableOffset != -1)
        {
            if (m_nTableOffset == -1)
                m_nTableOffset = tableOffset;
            else if (tableOffset != m_nTableOffset)
                return false;
        }
        if (nameOffset == -1)
            m_unnamed.push_back(m_nPois);
        else
            m_offsets.push_back(nameOffset);
        ++m_nPois;
        return true;
    }

    const std::vector<int32_t>& Offsets() const { return m_offsets; }
    int32_t TableOffset() const { return m_nTableOffset; }
    size_t Pois() const { return m_nPois; }
    // The places of the POIs without a name, ascending.
    std::vector<size_t> TakeUnnamed() { return std::move(m_unnamed); }

private:
    bool m_bDeprecated;
    std::vector<int32_t> m_offsets;
    std::vector<size_t> m_unnamed;
    int32_t m_nTableOffset = -1;
    size_t m_nPois = 0;
};

// Every POI of the enumerator, reset and run to its end; false at the first whose table does not match. A tile's
// own list is read through its POIs, without a pointer for each.
bool Collect(Root::IEnumerator<IPoi::Ptr>& pois, CNameOffsets& offsets)
{
    if (auto* const list = dynamic_cast<CPoiListEnumerator*>(&pois))
    {
        for (const CPoi& poi : list->WalkToEnd())
            if (!offsets.Add(poi.GetNameOffset(), poi.GetMultilangTableOffset()))
                return false;
        return true;
    }
    pois.Reset();
    while (const IPoi* const poi = pois.GetNextLent())
    {
        CPoiNameVisitor visitor;
        poi->Accept(visitor);
        if (!offsets.Add(visitor.GetNameOffset(), visitor.GetMultilangTableOffset()))
            return false;
    }
    return true;
}

// One name per POI: the names read, in order, at the places of the named POIs, the empty name at the others.
NameEnumerator NamesInPlace(NameList found, size_t pois, const std::vector<size_t>& unnamed)
{
    // Every POI named: the names are the list as they came, handed out from it.
    if (unnamed.empty() && found->size() == pois)
        return std::make_unique<Root::CAliasingEnumerator<std::vector<CNameImpl>, const IName>>(std::move(found));
    Names all;
    all.reserve(pois);
    auto next = found->begin();
    auto gap = unnamed.begin();
    for (size_t place = 0; place < pois; ++place)
    {
        const bool named = gap == unnamed.end() || *gap != place;
        if (!named)
            ++gap;
        all.push_back(named && next != found->end() ? IName::Ptr(found, &*next++) : CNameImpl::CreateEmpty());
    }
    return std::make_unique<Root::CContainerEnumerator<Names>>(std::move(all));
}
}  // namespace

Library::CFuture<NameEnumerator> GetPoiNames(const MapServicesPtr& services, Root::Enumerator<IPoi::Ptr>& pois,
                                             const Library::CIso& iso, bool deprecated)
{
    const std::shared_ptr<const CMMFMap> map = services->FindMap(iso);
    if (!map)
    {
        MORVA_LOG(Warn) << "(Poi Reader) No map" << iso;
        return Failed<no_map>(iso);
    }
    const EMapFileType kind = deprecated ? MfpPoiNameFile : MfpPoiTreeFile;
    if (!map->GetFileHandle(kind))
    {
        MORVA_LOG(Error) << "(Poi Reader) No file handle : " << kind << " " << iso;
        return Library::MakeExceptionalFuture<NameEnumerator>(map->NoFileHandle(kind));
    }
    CNameOffsets offsets(pois ? pois->GetCount() : 0, deprecated);
    if (pois && !Collect(*pois, offsets))
    {
        MORVA_LOG(Error) << "(Poi Reader) Multilang table offset mismatch : " << iso;
        return Failed<multilang_mismatch>(iso);
    }
    Library::CFuture<NameList> names =
        deprecated ? Name::MultiReadDeprecatedPoiNameList(services, iso, offsets.Offsets())
                   : Name::MultiReadPoiNameList(services, iso, offsets.TableOffset(), offsets.Offsets());
    return ThenOnTheSpot(names,
                         [pois = offsets.Pois(), unnamed = offsets.TakeUnnamed()](Library::CFuture<NameList> read)
                         { return NamesInPlace(read.GetValue(), pois, unnamed); });
}
}  // namespace MapReader::PoiReader
