// Feeds arbitrary text to the custom POI JSON reader and hands what it accepts to a custom POI provider. Loading
// never throws and is all or nothing: a failed load leaves no POIs, a successful one only POIs with an icon and a
// valid position; the provider then finds each POI it kept by its id.
#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/CustomContent/CustomSparsePoiProvider.h"
#include "MapReader/Source/MapReader/CustomContent/JSONPoiDataSource.h"
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
using MapReader::CustomSparsePoi::CCustomPoi;
using MapReader::CustomSparsePoi::CCustomSparsePoi;
using MapReader::CustomSparsePoi::CCustomSparsePoiProvider;
using MapReader::CustomSparsePoi::CJSONPoiDataSource;

constexpr short kProviderId = 2;

void RequireLoadedPois(const CJSONPoiDataSource& source)
{
    for (unsigned int index = 0; index < source.Count(); ++index)
    {
        const CCustomPoi poi = source.GetPoiAt(index);
        if (poi.icon.IsEmpty() || !poi.position.IsValid() || poi.iso.IsEmpty())
            std::abort();
    }
}

void ServeFromProvider(const CJSONPoiDataSource& source)
{
    // Asked only for POIs by id, which it answers at once: nothing runs on its pool.
    CCustomSparsePoiProvider provider(nullptr, Library::InlineExecutor());
    provider.InsertData(source);
    provider.Init(kProviderId);
    for (unsigned int index = 0; index < source.Count(); ++index)
    {
        const MapReader::CObjectId id = MapReader::CSparsePoiIdImpl::Create(kProviderId, source.GetPoiAt(index).id);
        const MapReader::IPoi::Ptr poi = provider.RequestPoi(id).GetValue();
        if (!poi || poi->GetId() != id)
            std::abort();
        poi->GetName().GetValue();
        poi->GetDetail().GetValue();
        static_cast<const CCustomSparsePoi&>(*poi).IsVisible(MapReader::Lod(2));
    }
    provider.DeInit();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CJSONPoiDataSource source;
    const CJSONPoiDataSource::LoadResult result = source.Load(text.c_str());
    if (result != CJSONPoiDataSource::LoadResult::Loaded && source.Count() != 0)
        std::abort();
    RequireLoadedPois(source);
    ServeFromProvider(source);
    return 0;
}
