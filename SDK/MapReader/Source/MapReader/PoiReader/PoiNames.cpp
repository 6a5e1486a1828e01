#include "MapReader/Source/MapReader/PoiReader/PoiNames.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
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
    // The name readers refuse -1 in a list, so POIs without a name (and POIs of other kinds, which carry no name
    // offset) are left out of the read and get the empty name in their place.
    std::vector<int32_t> offsets;
    std::vector<bool> named;
    int32_t tableOffset = -1;
    if (pois)
    {
        pois->Reset();
        offsets.reserve(pois->GetCount());
        named.reserve(pois->GetCount());
    }
    while (const IPoi::Ptr poi = pois ? pois->GetNext() : nullptr)
    {
        CPoiNameVisitor visitor;
        poi->Accept(visitor);
        if (!deprecated && visitor.GetMultilangTableOffset() != -1)
        {
            if (tableOffset == -1)
                tableOffset = visitor.GetMultilangTableOffset();
            else if (visitor.GetMultilangTableOffset() != tableOffset)
            {
                MORVA_LOG(Error) << "(Poi Reader) Multilang table offset mismatch : " << iso;
                return Failed<multilang_mismatch>(iso);
            }
        }
        named.push_back(visitor.GetNameOffset() != -1);
        if (named.back())
            offsets.push_back(visitor.GetNameOffset());
    }
    Library::CFuture<NameList> names = deprecated ? Name::MultiReadDeprecatedPoiNameList(services, iso, offsets)
                                                  : Name::MultiReadPoiNameList(services, iso, tableOffset, offsets);
    const bool everyNamed = offsets.size() == named.size();
    return ThenOnTheSpot(
        names,
        [everyNamed, named = std::move(named)](Library::CFuture<NameList> read) -> NameEnumerator
        {
            NameList found = read.GetValue();
            // Every POI named: the names are the list as they came, handed out from it.
            if (found->size() == named.size() && everyNamed)
                return std::make_unique<Root::CAliasingEnumerator<std::vector<CNameImpl>, const IName>>(
                    std::move(found));
            Names all;
            all.reserve(named.size());
            auto next = found->begin();
            for (const bool hasName : named)
                all.push_back(hasName && next != found->end() ? IName::Ptr(found, &*next++) : CNameImpl::CreateEmpty());
            return std::make_unique<Root::CContainerEnumerator<Names>>(std::move(all));
        });
}
}  // namespace MapReader::PoiReader
