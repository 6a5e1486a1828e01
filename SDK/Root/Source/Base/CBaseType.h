#pragma once

#include "Root/Source/Base/CType.h"

namespace Root
{

// Descriptor of a number or bool. Codes 5 and 10 are second 32-bit entries named like 4 and 9.
class CBaseType : public CType
{
public:
    enum EType : int32_t
    {
        BtVoid = 0,
        BtBool = 1,
        BtInt8 = 2,
        BtInt16 = 3,
        BtInt32 = 4,
        BtLong = 5,
        BtInt64 = 6,
        BtUInt8 = 7,
        BtUInt16 = 8,
        BtUInt32 = 9,
        BtULong = 10,
        BtUInt64 = 11,
        BtFloat = 12,
        BtDouble = 13,
    };

    constexpr CBaseType(char const* name, uint64_t size, EType code) : CType(DtBase, name), m_nSize(size), m_eType(code)
    {
    }

    uint64_t GetSize() const { return m_nSize; }
    EType GetBaseType() const { return m_eType; }

    // The one descriptor of a code; null for a code outside the table.
    static CBaseType const* GetType(EType code);

private:
    uint64_t m_nSize;
    EType m_eType;
};

}  // namespace Root
