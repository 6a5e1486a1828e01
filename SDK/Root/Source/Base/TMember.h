#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>

namespace Root
{

class CEnumInfo;
class CType;

namespace Serialize::StringTree
{
class IRTTISerializable;
}  // namespace Serialize::StringTree

namespace Details
{
struct CMemberRegistrar;
}  // namespace Details

// Serialization flags of a member; a member's flags are the sum of its bits.
enum EMemberFlag : uint32_t
{
    MfSer = 0x1,          // serialized
    MfHex = 0x2,          // unsigned integers written as hexadecimal
    MfUnicodeHex = 0x4,   // a CString written as hexadecimal code points
    MfOptional = 0x8,     // may be missing when loading
    MfColor = 0x8000,     // a 32-bit colour, written as "0x%08x" of its bytes in reverse order
    MfExternal = 0x10000  // carried for other subsystems
};

// One level of indirection of a pointer member; the lists end with PtNone.
enum EPointerType : int32_t
{
    PtNone = 0,
    PtPointer = 1,
    PtConstPointer = 2,
};

// Copies a value of a member's type aside and back: a load that fails puts the members back as they were.
struct TValueCopier
{
    std::shared_ptr<void> (*m_pfnCopy)(void const* value);
    void (*m_pfnRestore)(void* value, void const* copy);
};

// Input of the member record: where the member lives and what it is.
struct TMemberData
{
    CType const* m_pType;
    char const* m_szEnumMaskName;  // an unsigned member holding a set of this enumeration's flags
    bool m_bStatic;
    uint64_t m_nLocation;                     // offset inside the object, or the address of a static member
    TValueCopier const* m_pCopier = nullptr;  // null for a type that cannot be assigned (a constant)
};

// A registered data member of a reflected class or POD record, and the text forms of its value.
class TMember
{
public:
    static constexpr uint64_t kNoLocation = ~uint64_t{0};

    // Takes the dimensions, pointer levels and constness recorded in the registration statics.
    TMember(TMemberData const& data, char const* name, char const* alias, uint32_t flags, bool unused,
            Serialize::StringTree::IRTTISerializable const* serializer);

    char const* GetName() const { return m_szName; }
    char const* GetAlias() const { return m_szAlias; }
    // The serialized key: the alias, else the name.
    char const* GetKey() const { return m_szAlias ? m_szAlias : m_szName; }
    CType const* GetType() const { return m_pType; }
    void SetType(CType const* type) { m_pType = type; }
    bool IsConst() const { return m_bConst; }
    bool IsStatic() const { return m_bStatic; }
    bool IsPointer() const { return m_pPointers != nullptr; }
    uint32_t GetFlags() const { return m_nFlags; }
    bool HasFlag(EMemberFlag flag) const { return (m_nFlags & flag) != 0; }
    uint64_t GetLocation() const { return m_nLocation; }
    // Zero-terminated lists; null when the member is no pointer (no array).
    EPointerType const* GetPointers() const { return m_pPointers.get(); }
    int32_t const* GetArrayDimensions() const { return m_pArrayDimensions.get(); }
    char const* GetEnumMaskName() const { return m_szEnumMaskName; }
    CEnumInfo const* GetEnumMask() const { return m_pEnumMask; }
    void SetEnumMask(CEnumInfo const* info) { m_pEnumMask = info; }
    Serialize::StringTree::IRTTISerializable const* GetSerializer() const { return m_pSerializer; }

    // A copy of the value at the address, or null for a member that cannot be assigned; RestoreValue puts such
    // a copy back.
    std::shared_ptr<void> CopyValue(void const* address) const;
    void RestoreValue(void* address, void const* copy) const;

    void* GetRealAddress(void* object) const;
    void const* GetRealAddress(void const* object) const;
    // Product of the dimensions; 0 for a scalar member.
    uint32_t GetTotalArraySize() const;

    CString ValueToString(void const* address, bool hex) const;
    void StringToValue(CString const& text, void* address) const;
    CString BaseTypeToString(void const* object, bool hex) const;
    void StringToBaseType(CString const& text, void* object) const;

    // Constants joined by ";"; false when the descriptor's size differs or the constants leave bits uncovered.
    static bool WriteEnumMask(CEnumInfo const* info, void const* address, uint64_t size, CString& text);
    static bool ReadEnumMask(CEnumInfo const* info, CString const& text, void* address, uint64_t size);
    // Values of 1, 2, 4 or 8 bytes, sign-extended; other sizes give 0 (false).
    static int64_t GetEnumValue(void const* address, uint64_t size);
    static bool SetEnumValue(void* address, int64_t value, uint64_t size);
    int64_t GetMemberEnumValue(void const* object) const;
    bool SetCurrentEnumValue(void* object, int64_t value, uint32_t index) const;

private:
    friend struct Details::CMemberRegistrar;

    static constexpr int kMaxShapeLevels = 8;
    // Filled by the registration of one member, consumed by its constructor.
    static int32_t ms_pArrayDimensions[kMaxShapeLevels + 1];
    static int ms_nCurrentDimensionIndex;
    static EPointerType ms_pPointers[kMaxShapeLevels + 1];
    static int ms_nCurrentPointerIndex;
    static bool ms_bConst;

    uint64_t GetEnumSize() const;

    char const* m_szName;
    char const* m_szAlias;
    CType const* m_pType;
    std::shared_ptr<EPointerType[]> m_pPointers;
    bool m_bConst;
    std::shared_ptr<int32_t[]> m_pArrayDimensions;
    char const* m_szEnumMaskName;
    CEnumInfo const* m_pEnumMask = nullptr;
    uint64_t m_nLocation;
    bool m_bStatic;
    uint32_t m_nFlags;
    Serialize::StringTree::IRTTISerializable const* m_pSerializer;
    TValueCopier const* m_pCopier;
};

// "SER", "HEX", or "unknown" for any other single bit.
CString EMemberFlagToString(uint32_t flag);
// Texts of the set bits from bit 0 up, joined by the separator.
CString EMemberFlagsToString(uint32_t flags, char separator);

}  // namespace Root
