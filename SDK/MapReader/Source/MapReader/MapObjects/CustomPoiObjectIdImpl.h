#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"
#include "MapReader/Source/MapReader/MapObjects/NumberIdImpl.h"

#include <compare>
#include <cstdint>
#include <tuple>

namespace MapReader
{
// The kinds of the providers of POIs that applications supply, sisters of the POI kinds (same families). Their ids
// are provider-scoped (CMapContentProviderIdImpl): Create takes the id of the issuing provider first.

// A tile of such POIs, by its rectangle and level of detail. Ordered by left, top, right, bottom (signed) and
// level; hashed by the level and then the rectangle's own hash (its edges from bottom to left).
//
//   byte form: 3, rectangle (16), level (1), provider id (2)
//   dump:      "SparsePoiTileId: [left=17.10000, top=48.20000, right=17.20000, bottom=48.10000][lod=2],provider=2"
class CSparsePoiTileIdImpl final : public CBaseComparableObjectId<CSparsePoiTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::CustomSparsePoiTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::PoiTile;

    static CObjectId Create(int16_t providerId, const Library::LONGRECT& area, const Lod& lod)
    {
        return MakeProvided(providerId, area, lod);
    }
    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes);

    CSparsePoiTileIdImpl(this_is_private, const Library::LONGRECT& area, const Lod& lod) : m_area(area), m_lod(lod) {}

    const Library::LONGRECT& GetArea() const { return m_area; }
    const Lod& GetLod() const { return m_lod; }

    // The rectangle as one field of the key.
    struct AreaKey
    {
        int32_t left, top, right, bottom;

        auto operator<=>(const AreaKey&) const = default;
        uint64_t Hash() const { return IdHash::OfFields(std::tuple(left, top, right, bottom)); }
    };
    auto Key() const { return std::tuple(AreaKey{m_area.lLeft, m_area.lTop, m_area.lRight, m_area.lBottom}, m_lod); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Library::LONGRECT m_area;
    Lod m_lod;
};

// One such POI, by the provider's own 64-bit id of it, which is also its hash.
//
//   byte form: 15, id (8), provider id (2)
//   dump:      "SparsePoiId: 42,provider=2"
class CSparsePoiIdImpl final : public CNumberIdImpl<CSparsePoiIdImpl, int64_t>
{
public:
    static constexpr EIdType kType = EIdType::CustomSparsePoi;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Poi;
    static constexpr const char* kLabel = "SparsePoiId: ";
    static constexpr bool kHashIsValue = true;
    static constexpr bool kProviderScoped = true;

    static CObjectId Create(int16_t providerId, int64_t id) { return MakeProvided(providerId, id); }

    using CNumberIdImpl::CNumberIdImpl;

    int64_t GetId() const { return Value(); }
};

// The icon of such a POI, by its number in the provider's icon list, which is also its hash.
//
//   byte form: 28, icon id (8), provider id (2)
//   dump:      "SparsePoiIconId: 3,provider=2"
class CSparsePoiIconIdImpl final : public CNumberIdImpl<CSparsePoiIconIdImpl, int64_t>
{
public:
    static constexpr EIdType kType = EIdType::SparsePoiIcon;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::PoiIcon;
    static constexpr const char* kLabel = "SparsePoiIconId: ";
    static constexpr bool kHashIsValue = true;
    static constexpr bool kProviderScoped = true;

    static CObjectId Create(int16_t providerId, int64_t iconId) { return MakeProvided(providerId, iconId); }

    using CNumberIdImpl::CNumberIdImpl;

    int64_t GetIconId() const { return Value(); }
};

using CSparsePoiIdVisitor = CProvidedKindVisitor<CSparsePoiIdImpl>;
using CSparsePoiIconIdVisitor = CProvidedKindVisitor<CSparsePoiIconIdImpl>;
}  // namespace MapReader
