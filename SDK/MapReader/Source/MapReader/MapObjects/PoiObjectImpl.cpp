/*
 * Converts POI and POI tile ids from their stored bytes, and POI ids also to bytes and to log
 * text. Each Read extracts all fields first and creates an id only if the reader reports the form
 * complete.
 */
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"

namespace MapReader
{
namespace
{
constexpr uint8_t kDeprecated = 1;
}  // namespace

CObjectId CPoiIdImpl::Read(CIdByteReader& bytes)
{
    Library::CIso iso;
    int32_t offset = 0;
    int32_t multilangTableOffset = 0;
    uint8_t deprecated = 0;
    int16_t provider = 0;
    // The order must match Serialize, which writes the fields up to the deprecated byte; the
    // provider id follows them.
    bytes >> iso >> offset >> multilangTableOffset >> deprecated >> provider;
    // Any deprecated byte other than 1 counts as not deprecated.
    return bytes.Complete() ? Create(provider, iso, offset, multilangTableOffset, deprecated == kDeprecated)
                            : CObjectId();
}

CIdByteStream CPoiIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << kType << m_iso << m_nOffset << m_nMultilangTableOffset << (m_bDeprecated ? kDeprecated : uint8_t(0));
    return bytes;
}

Root::CString CPoiIdImpl::Dump() const
{
    Root::CString text("PoiId: ");
    text << m_iso << ",offset=" << m_nOffset << ",langOffset=" << m_nMultilangTableOffset;
    return text;
}

CObjectId CPoiTileIdImpl::Read(CIdByteReader& bytes)
{
    Library::CIso iso;
    int32_t offset = 0;
    uint32_t mapVersion = 0;
    int16_t provider = 0;
    bytes >> iso >> offset >> mapVersion >> provider;
    return bytes.Complete() ? Create(provider, iso, offset, mapVersion) : CObjectId();
}
}  // namespace MapReader
