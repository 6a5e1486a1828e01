/*
 * Turns one SearchRecord into the bytes of a chosen layout and chooses the layouts that belong to
 * a version word. EncodeSearchRecord switches on the layout and calls small helpers for the runs
 * of fields that several layouts share, so the order of the append calls is the stored format.
 * SearchRecordSize measures an encoded default record, which leaves no separate size table to keep
 * in step.
 */
#include "MapWriter/Search/SearchRecords.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
void Rectangle(Bytes& out, const SearchRecord& r)
{
    for (const int32_t edge : {r.left, r.top, r.right, r.bottom})
        AppendLittleEndian(out, edge);
}

void Position(Bytes& out, const SearchRecord& r)
{
    AppendLittleEndian(out, r.x);
    AppendLittleEndian(out, r.y);
}

void City(Bytes& out, const SearchRecord& r)
{
    AppendLittleEndian(out, r.name);
    out.push_back(r.population);
    AppendLittleEndian(out, r.postal);
    AppendLittleEndian(out, r.upperCity);
    Position(out, r);
    AppendLittleEndian(out, r.boundaryWords[0]);
    AppendLittleEndian(out, r.boundaryWords[1]);
}

// The optional postal address field sits in the middle, so it moves what follows by 4 bytes: city
// is at offset 8 without it and at 12 with it. The flag must match the layout, since nothing in
// the record tells a reader which form was written.
void StreetHead(Bytes& out, const SearchRecord& r, bool postalAddresses)
{
    AppendLittleEndian(out, r.name);
    AppendLittleEndian(out, r.rectangles);
    if (postalAddresses)
        AppendLittleEndian(out, r.postalAddresses);
    AppendLittleEndian(out, r.city);
    AppendLittleEndian(out, r.postal);
}

void ClientStreet(Bytes& out, const SearchRecord& r, bool postalAddresses)
{
    StreetHead(out, r, postalAddresses);
    AppendLittleEndian(out, r.southWest);
    AppendLittleEndian(out, r.northEast);
}

// Takes 16 bytes after the head, a position and four i16 extents, where ClientStreet takes 8 for
// its two coarse words. That gives 32 or 36 bytes against 24 or 28.
void ServerStreet(Bytes& out, const SearchRecord& r, bool postalAddresses)
{
    StreetHead(out, r, postalAddresses);
    Position(out, r);
    for (const int16_t extent : r.extents)
        AppendLittleEndian(out, extent);
}

// Group and category keep only their low byte here, so the default 0xFFFFFFFF is stored as 0xFF.
// PoiV5Travel does not use this helper: it stores the category in full and has no group or street.
void Poi(Bytes& out, const SearchRecord& r)
{
    AppendLittleEndian(out, r.originalOffset);
    AppendLittleEndian(out, r.name);
    out.push_back(static_cast<unsigned char>(r.group));
    out.push_back(static_cast<unsigned char>(r.category));
    AppendLittleEndian(out, r.street);
    AppendLittleEndian(out, r.city);
}
}  // namespace

// Works because a record's length depends on its layout alone, never on the field values. An
// unknown layout throws, as it does in EncodeSearchRecord.
uint32_t SearchRecordSize(ESearchRecordLayout layout)
{
    return static_cast<uint32_t>(EncodeSearchRecord(layout, SearchRecord()).size());
}

// The result is indexed by type, so the order of the returned list matters. For 0x1000000B (number
// 11, server) it gives CountryV4, PostalV1, CityV0, StreetV11Server and PoiV9Server; for
// 0x4000000B (number 11, travel) the last three become CityV7Travel, StreetV11Client and
// PoiV5Travel.
std::array<ESearchRecordLayout, 9> SearchRecordLayoutsFor(uint32_t versionWord)
{
    using L = ESearchRecordLayout;
    const uint32_t version = versionWord & 0xFFFF;
    const bool server = (versionWord & 0x10000000u) != 0;
    const bool travel = (versionWord & 0x40000000u) != 0;
    L street = L::StreetV0;
    // The server test for 11 must precede the one for 9, which it also satisfies. Client packs
    // numbered 9 or 10 stay with StreetV0.
    if (server && version >= 11)
        street = L::StreetV11Server;
    else if (server && version >= 9)
        street = L::StreetV9Server;
    else if (!server && version >= 11)
        street = L::StreetV11Client;
    // Travel wins over server when both flags are set, and it needs no minimum number.
    const L poi = travel ? L::PoiV5Travel : server && version >= 9 ? L::PoiV9Server : L::PoiV0;
    return {version < 4 ? L::CountryV0 : L::CountryV4,
            version < 8 ? L::PostalV0 : L::PostalV1,
            travel && version >= 7 ? L::CityV7Travel : L::CityV0,
            street,
            L::AddressPoint,
            L::PostalAddress,
            L::PoiCategoryGroup,
            L::PoiCategory,
            poi};
}

// For x = 742000 and y = 4373500 the scaled values are 362 and 2135, so the word is 0x016A0857.
uint32_t SearchCoarseWord(int32_t x, int32_t y)
{
    // The shift rounds towards negative infinity, so -1 becomes -1 and not 0. Going through
    // uint16_t keeps a negative y from spreading its sign bits over the x half.
    const auto scale = [](int32_t value) { return static_cast<uint16_t>(static_cast<int16_t>(value >> 11)); };
    return (static_cast<uint32_t>(scale(x)) << 16) | scale(y);
}

Bytes EncodeSearchRecord(ESearchRecordLayout layout, const SearchRecord& r)
{
    Bytes out;
    switch (layout)
    {
    case ESearchRecordLayout::CountryV0:
        Rectangle(out, r);
        AppendLittleEndian(out, r.name);
        break;
    case ESearchRecordLayout::CountryV4:
        AppendLittleEndian(out, r.name);
        Rectangle(out, r);
        Position(out, r);
        break;
    case ESearchRecordLayout::PostalV0:
    case ESearchRecordLayout::PostalV1:
        AppendLittleEndian(out, r.name);
        AppendLittleEndian(out, r.cities);
        if (layout == ESearchRecordLayout::PostalV1)
            Position(out, r);
        break;
    case ESearchRecordLayout::CityV7Travel:
        AppendLittleEndian(out, r.travelId);
        // The travel form is the plain city record with 4 bytes in front, so a change to City
        // alters both layouts.
        [[fallthrough]];
    case ESearchRecordLayout::CityV0:
        City(out, r);
        break;
    case ESearchRecordLayout::StreetV0:
        ClientStreet(out, r, false);
        break;
    case ESearchRecordLayout::StreetV11Client:
        ClientStreet(out, r, true);
        break;
    case ESearchRecordLayout::StreetV9Server:
        ServerStreet(out, r, false);
        break;
    case ESearchRecordLayout::StreetV11Server:
        ServerStreet(out, r, true);
        break;
    case ESearchRecordLayout::AddressPoint:
        AppendLittleEndian(out, r.addressValue);
        AppendLittleEndian(out, r.street);
        break;
    case ESearchRecordLayout::PostalAddress:
        AppendLittleEndian(out, r.name);
        AppendLittleEndian(out, r.street);
        Position(out, r);
        break;
    case ESearchRecordLayout::PoiCategoryGroup:
        AppendLittleEndian(out, r.name);
        AppendLittleEndian(out, r.list);
        AppendLittleEndian(out, r.city);
        AppendLittleEndian(out, r.id);
        break;
    case ESearchRecordLayout::PoiCategory:
        AppendLittleEndian(out, r.name);
        AppendLittleEndian(out, r.list);
        AppendLittleEndian(out, r.group);
        AppendLittleEndian(out, r.city);
        AppendLittleEndian(out, r.id);
        break;
    case ESearchRecordLayout::PoiV0:
        Poi(out, r);
        break;
    case ESearchRecordLayout::PoiV9Server:
        Poi(out, r);
        Position(out, r);
        break;
    case ESearchRecordLayout::PoiV5Travel:
        AppendLittleEndian(out, r.travelId);
        AppendLittleEndian(out, r.name);
        AppendLittleEndian(out, r.category);
        AppendLittleEndian(out, r.city);
        Position(out, r);
        break;
    default:
        throw std::invalid_argument("unknown search record layout");
    }
    return out;
}
}  // namespace MapWriter
