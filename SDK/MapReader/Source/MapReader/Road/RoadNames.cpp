// The name members of CRoad: which file holds a road's names, their ids and their texts.
#include "MapReader/Source/MapReader/Road/Road.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

#include <array>
#include <optional>

namespace MapReader
{
namespace
{
// A map of united rectangles keeps the names of a level inside its level file, by legacy level 0 to 9.
constexpr std::array<EMapFileType, 10> kUnitedNameFileByLegacyLevel = {
    MfpLevel0File, MfpLevel1File, MfpLevel2File, MfpNameFile, MfpNameFile,
    MfpNameFile,   MfpNameFile,   MfpNameFile,   MfpNameFile, MfpLevel9File};

// A map without its info counts as not loaded, so callers test one pointer and may then use
// GetMapFileInfo() unchecked.
std::shared_ptr<const CMMFMap> LoadedMapWithInfo(IMapServices& services, const Library::CIso& iso)
{
    std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    return map && map->GetMapFileInfo() ? map : nullptr;
}
}  // namespace

// The map must have its info, which is read here without a test. With united rectangles legacy
// level 2 gives MfpLevel2File and level 5 MfpNameFile; without them the answer is MfpNameFile at
// each level.
EMapFileType CRoad::NameFileKind(const CMMFMap& map) const
{
    const int legacy = m_lod.GetLegacyCountryValue();
    // The range test guards the table index; a level outside 0 to 9 takes the common name file.
    if (map.GetMapFileInfo()->HasUnitedRectangles() && legacy >= 0 && legacy < 10)
        return kUnitedNameFileByLegacyLevel[static_cast<size_t>(legacy)];
    return MfpNameFile;
}

// A phoneme type yields the same id as its text type, because both take the same offset; GetName
// tells them apart by the type it was asked for. For street names the first entry alone counts.
CObjectId CRoad::GetNameId(IName::ENameType type) const
{
    // Stays empty for a type the switch does not list, which then gets the empty id rather than an
    // id at offset 0.
    std::optional<int32_t> offset;
    switch (type)
    {
    case IName::CityName:
        offset = m_cityNames.m_nCity;
        break;
    case IName::BuiltUpAreaName:
        offset = m_cityNames.m_nBuiltUpArea;
        break;
    case IName::StreetName:
    case IName::StreetNamePhoneme:
        offset = static_cast<int32_t>(Entry(RoadFerryOffsets::FirstStreetName));
        break;
    case IName::FirstFurtherName:
    case IName::FirstFurtherNamePhoneme:
        offset = static_cast<int32_t>(Entry(RoadFerryOffsets::FirstFurtherName));
        break;
    case IName::SecondFurtherName:
    case IName::SecondFurtherNamePhoneme:
        offset = static_cast<int32_t>(Entry(RoadFerryOffsets::SecondFurtherName));
        break;
    }
    const std::shared_ptr<const CMMFMap> map = LoadedMapWithInfo(*m_pServices, m_iso);
    if (!map || !offset)
        return CNameIdImpl::CreateEmpty();
    return CNameIdImpl::Create(m_iso, NameFileKind(*map), *offset);
}

Library::CFuture<IName::Ptr> CRoad::GetName(IName::ENameType type) const
{
    // Tested before GetNameId, which answers a missing map with an empty id: without this test the
    // caller would get no no_map error.
    if (!m_pServices->FindMap(m_iso))
        return Library::MakeExceptionalFuture<IName::Ptr>(std::make_exception_ptr(no_map(m_iso)));
    CNameIdVisitor name;
    if (!GetNameId(type).Accept(name))
        return Library::MakeReadyFuture(CNameImpl::CreateEmpty());
    const CNameIdImpl& id = *name.Get();
    // Phonemes are sorted out first, since their ids carry the same file type as the text names
    // and would otherwise be read as text.
    if (IName::IsPhoneme(type))
        return Name::ReadPhonem(m_iso, id.GetFileType(), id.GetOffset());
    if (id.GetFileType() == MfpNameFile)
        return Name::ReadGlobalMultilangName(m_pServices, m_iso, id.GetOffset(), /*wide=*/true);
    return Name::ReadSimpleName(m_pServices, m_iso, id.GetFileType(), id.GetOffset(), /*wide=*/true);
}

std::vector<CObjectId> CRoad::GetStreetNames() const
{
    const std::shared_ptr<const CMMFMap> map = LoadedMapWithInfo(*m_pServices, m_iso);
    if (!map)
    {
        MORVA_LOG(Warn) << "Get street names: no map: " << m_iso;
        return {};
    }
    const EMapFileType kind = NameFileKind(*map);
    std::vector<CObjectId> names;
    // Runs through entries 0 to 6, so the first further name follows the street names and the
    // second is not listed. With entries 0, 1 and 6 set the result has three ids in that order.
    for (int entry = RoadFerryOffsets::FirstStreetName; entry <= RoadFerryOffsets::FirstFurtherName; ++entry)
    {
        const uint32_t offset = m_offsets.m_arrEntries[entry];
        if (offset != RoadFerryOffsets::kUnset)
            names.push_back(CNameIdImpl::Create(m_iso, kind, static_cast<int32_t>(offset)));
    }
    return names;
}
}  // namespace MapReader
