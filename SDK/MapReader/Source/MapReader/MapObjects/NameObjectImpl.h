#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
// One name record: the map's code, the map file that holds the record and its offset there. A road lists the
// name ids of its street names. Ordered by packed code, file type (signed byte) and offset.
//
//   byte form: code (4), file type (1), offset (4); no kind byte, and never rebuilt from bytes
//   dump:      "NameId: [iso=aut],offset=120,fileType=1"
class CNameIdImpl final : public CBaseComparableObjectId<CNameIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Name;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Name;

    static CObjectId Create(const Library::CIso& iso, EMapFileType fileType, int32_t offset)
    {
        return Make(iso, fileType, offset);
    }

    CNameIdImpl(this_is_private, const Library::CIso& iso, EMapFileType fileType, int32_t offset)
        : m_iso(iso), m_fileType(fileType), m_nOffset(offset)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    EMapFileType GetFileType() const { return m_fileType; }
    int32_t GetOffset() const { return m_nOffset; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), static_cast<int8_t>(m_fileType), m_nOffset); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Library::CIso m_iso;
    EMapFileType m_fileType;
    int32_t m_nOffset;
};

using CNameIdVisitor = CKindVisitor<CNameIdImpl>;
}  // namespace MapReader
