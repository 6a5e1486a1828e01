/*
 * Turns the raw bytes of a city-centre block into named CCityCenter objects in two passes. Parse
 * walks groups and records first and collects unnamed centres beside their name offsets.
 * GetCityCenters then asks for the distinct offsets in one batch and fits the texts back by index
 * once they arrive. CityCenterFile and ReadCityCenterNames choose where names are stored from the
 * level and from whether the map has united rectangles; the reader of a single centre by id uses
 * them too, so both ways give the same name.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterBlock.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/WholeBlock.h"
#include "MapReader/Source/MapReader/MapObjects/NameReaders.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace MapReader
{
// Level 9 shares the default branch, so a level outside 0, 1, 2 and 9 also ends up at the level 9
// files instead of failing here.
EMapFileType CityCenterFile(int legacyLevel, bool united)
{
    switch (legacyLevel)
    {
    case 0:
        return united ? MfpLevel0File : MfpArea0File;
    case 1:
        return united ? MfpLevel1File : MfpArea1File;
    case 2:
        return united ? MfpLevel2File : MfpArea2File;
    default:
        return united ? MfpLevel9File : MfpArea9File;
    }
}

Library::CFuture<std::vector<IName::Ptr>> ReadCityCenterNames(const MapServicesPtr& services, const Library::CIso& iso,
                                                              int legacyLevel, bool united,
                                                              const std::vector<int32_t>& nameOffsets)
{
    // A name offset has meaning only together with its source: with united rectangles it points
    // into the level's own file, otherwise into the map's multilingual table. The flag must
    // therefore come from the same map that the offsets were read from.
    return united ? Name::MultiReadSimpleName(services, iso, CityCenterFile(legacyLevel, true), nameOffsets,
                                              /*wide=*/true)
                  : Name::MultiReadGlobalMultilangName(services, iso, nameOffsets, /*wide=*/true);
}

CityCenterDataWrapper::Records CityCenterDataWrapper::Parse(const std::vector<uint8_t>& block, uint32_t blockPosition,
                                                            const Library::CIso& iso, const Lod& lod)
{
    // ParseWholeBlock supplies the stream over the block, and the lambda only follows the counts
    // it reads. A block with group count 0 gives empty Records.
    return ParseWholeBlock(block,
                           [&](Library::IStream<unsigned char>& stream)
                           {
                               Records parsed;
                               const auto groups = stream.Read<uint8_t>();
                               for (uint8_t group = 0; group < groups; ++group)
                               {
                                   // The type is stored once per group and applies to each of its
                                   // records, which is why a record itself holds only 12 bytes.
                                   const ECityCentersType type = Detail::GetCityCenterType(stream.Read<uint8_t>());
                                   const auto count = stream.Read<uint16_t>();
                                   for (uint16_t record = 0; record < count; ++record)
                                   {
                                       // Taken before the first field is read, because the
                                       // position becomes part of the centre's id and is later
                                       // used to seek straight to the record. With blockPosition
                                       // 4, the first record follows one byte of group count and
                                       // three of group header, so it gets 4 + 4 = 8, and the next
                                       // one in the group gets 20.
                                       const auto recordPosition =
                                           static_cast<uint32_t>(blockPosition + stream.GetPosition());
                                       // x and y are read in statements of their own because C++
                                       // leaves the evaluation order of call arguments open; two
                                       // reads inside the LONGPOSITION call could swap them.
                                       const auto x = stream.Read<int32_t>();
                                       const auto y = stream.Read<int32_t>();
                                       // Both vectors grow by one per record, so nameOffsets[i]
                                       // belongs to centers[i]. GetCityCenters relies on this
                                       // pairing.
                                       parsed.nameOffsets.push_back(stream.Read<int32_t>());
                                       parsed.centers.emplace_back(Root::CString(), Library::LONGPOSITION(x, y), type,
                                                                   iso, lod, recordPosition);
                                   }
                               }
                               return parsed;
                           });
}

CityCenterDataWrapper::CityCenterDataWrapper(MapServicesPtr services, const Library::CIso& iso, int legacyLevel,
                                             const std::vector<uint8_t>& block, uint32_t blockPosition)
    : m_pServices(std::move(services)), m_iso(iso), m_nLevel(legacyLevel), m_block(block), m_dwPosition(blockPosition)
{
}

Library::CFuture<std::vector<CCityCenter>> CityCenterDataWrapper::GetCityCenters() const
{
    try
    {
        const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
        if (!map || !map->GetMapFileInfo())
            throw no_map(m_iso);
        // Parsing happens before the call returns, since m_block is only a reference to the
        // caller's bytes. The result is shared so that the continuation can own it after this
        // wrapper is gone.
        auto parsed =
            std::make_shared<Records>(Parse(m_block, m_dwPosition, map->GetIso(), Lod::FromLegacyCountry(m_nLevel)));
        // Each distinct offset is read once; -1 names nothing and is not asked for.
        std::vector<int32_t> distinct = parsed->nameOffsets;
        // Sorting serves both unique, which removes only neighbouring duplicates, and the binary
        // searches below. Offsets 40, -1, 12, 40 become -1, 12, 40, and after the -1 is dropped
        // 12, 40 are requested.
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (const auto none = std::lower_bound(distinct.begin(), distinct.end(), -1);
            none != distinct.end() && *none == -1)
        {
            MORVA_LOG(Error) << "Negative City Center name offset.";
            distinct.erase(none);
        }
        const Library::CFuture<std::vector<IName::Ptr>> names =
            ReadCityCenterNames(m_pServices, m_iso, m_nLevel, map->GetMapFileInfo()->HasUnitedRectangles(), distinct);
        // The lambda captures parsed and distinct but not this, so a temporary wrapper may be
        // destroyed before the names arrive.
        return names.Then(
            [parsed, distinct](Library::CFuture<std::vector<IName::Ptr>> read)
            {
                const std::vector<IName::Ptr> texts = read.GetValue();
                // Texts are matched to offsets purely by index, so a different count would make
                // the pairing meaningless.
                if (texts.size() != distinct.size())
                    throw Library::CFile::read_error();
                for (size_t i = 0; i < parsed->centers.size(); ++i)
                {
                    // With distinct offsets 12, 40, a record with offset 40 finds index 1 and
                    // takes texts[1]. For -1 the search stops at 12, which is not equal, and the
                    // name stays empty.
                    const auto found = std::lower_bound(distinct.begin(), distinct.end(), parsed->nameOffsets[i]);
                    if (found != distinct.end() && *found == parsed->nameOffsets[i])
                        parsed->centers[i].SetName(texts[static_cast<size_t>(found - distinct.begin())]->ToString());
                }
                return std::move(parsed->centers);
            },
            Library::InlineExecutor());
    }
    catch (...)
    {
        // Whatever is thrown before the continuation is attached, such as no_map or a read_error
        // from Parse, reaches the caller through the future, so there is one place to handle
        // failures.
        return Library::MakeExceptionalFuture<std::vector<CCityCenter>>(std::current_exception());
    }
}
}  // namespace MapReader
