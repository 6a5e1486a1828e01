#include "Root/Source/Base/CBaseType.h"

namespace Root
{

CBaseType const* CBaseType::GetType(EType code)
{
    static CBaseType const s_types[] = {
        {"void", 0, BtVoid},       {"bool", 1, BtBool},       {"int8_t", 1, BtInt8},    {"int16_t", 2, BtInt16},
        {"int32_t", 4, BtInt32},   {"int32_t", 4, BtLong},    {"int64_t", 8, BtInt64},  {"uint8_t", 1, BtUInt8},
        {"uint16_t", 2, BtUInt16}, {"uint32_t", 4, BtUInt32}, {"uint32_t", 4, BtULong}, {"uint64_t", 8, BtUInt64},
        {"float", 4, BtFloat},     {"double", 8, BtDouble},
    };
    if (code < BtVoid || code > BtDouble)
        return nullptr;
    return &s_types[code];
}

}  // namespace Root
