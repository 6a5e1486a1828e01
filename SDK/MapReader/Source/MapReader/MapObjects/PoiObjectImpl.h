#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"
#include "MapReader/Source/MapReader/MapObjects/NumberIdImpl.h"
#include "MapReader/Source/PoiTypes.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
// The POI kinds of the offline maps. Their ids are provider-scoped (CMapContentProviderIdImpl): Create takes the
// id of the issuing provider first, and ids of one family compare by it before their own fields.

// One POI record of a country map: the map's code and the record's offset in the POI file identify it; the
// offset of its multilingual name table and whether it comes from the older quad-tree POI file ride along.
//
//   byte form: 14, code (4), offset (4), name table offset (4), deprecated (1: 1, else 0), provider id (2)
//   dump:      "PoiId: [iso=fra],offset=1000,langOffset=-1,provider=1"
class CPoiIdImpl final : public CBaseComparableObjectId<CPoiIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Poi;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Poi;

    static CObjectId Create(int16_t providerId, const Library::CIso& iso, int32_t offset, int32_t multilangTableOffset,
                            bool deprecated)
    {
        return MakeProvided(providerId, iso, offset, multilangTableOffset, deprecated);
    }
    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes);

    CPoiIdImpl(this_is_private, const Library::CIso& iso, int32_t offset, int32_t multilangTableOffset, bool deprecated)
        : m_iso(iso), m_nOffset(offset), m_nMultilangTableOffset(multilangTableOffset), m_bDeprecated(deprecated)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    int32_t GetOffset() const { return m_nOffset; }
    int32_t GetMultilangTableOffset() const { return m_nMultilangTableOffset; }
    bool IsDeprecated() const { return m_bDeprecated; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_nOffset); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Library::CIso m_iso;
    int32_t m_nOffset;
    int32_t m_nMultilangTableOffset;
    bool m_bDeprecated;
};

// A tile of POIs of a country map, with the map version of the map it was read from.
//
//   byte form: 2, code (4), offset (4), map version (4), provider id (2)
//   dump:      "PoiTileId: [iso=fra],offset=64,provider=1"
class CPoiTileIdImpl final : public CIsoOffsetVersionIdImpl<CPoiTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::PoiTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::PoiTile;
    static constexpr const char* kLabel = "PoiTileId: ";
    static constexpr bool kVersionInBytes = true;

    static CObjectId Create(int16_t providerId, const Library::CIso& iso, int32_t offset, uint32_t mapVersion)
    {
        return MakeProvided(providerId, iso, offset, mapVersion);
    }
    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes);

    using CIsoOffsetVersionIdImpl::CIsoOffsetVersionIdImpl;
};

// The icon of a POI type as a provider serves it; the type is also its hash.
//
//   byte form: 27, POI type (2), provider id (2)
//   dump:      "PoiIconId: 7,provider=1"
class CPoiIconIdImpl final : public CNumberIdImpl<CPoiIconIdImpl, EPoiType>
{
public:
    static constexpr EIdType kType = EIdType::PoiIcon;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::PoiIcon;
    static constexpr const char* kLabel = "PoiIconId: ";
    static constexpr bool kHashIsValue = true;
    static constexpr bool kProviderScoped = true;

    static CObjectId Create(int16_t providerId, EPoiType type) { return MakeProvided(providerId, type); }

    using CNumberIdImpl::CNumberIdImpl;

    EPoiType GetIconId() const { return Value(); }
};

using CPoiIdVisitor = CProvidedKindVisitor<CPoiIdImpl>;
using CPoiIconIdVisitor = CProvidedKindVisitor<CPoiIconIdImpl>;
}  // namespace MapReader
