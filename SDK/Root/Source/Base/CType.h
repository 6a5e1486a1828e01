#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Root
{

// Common head of every type descriptor: which kind of descriptor it is and the fully qualified type name.
// Descriptors made by registration point at the program's literal text.
class CType
{
public:
    enum EType : int32_t
    {
        DtBase = 0,
        DtClass = 1,
        DtPod = 2,
        DtEnum = 3,
        DtCustom = 4,
        DtTemplate = 5,
        DtUnknown = 6,
    };

    constexpr CType(EType kind, char const* name) : m_eKind(kind), m_szName(name) {}

    EType GetKind() const { return m_eKind; }
    char const* GetName() const { return m_szName; }

    static char const* GetTypeStr(EType kind);
    // Kind text, "::" and the name ("DtClass::Root::CBaseObject"); written beside serialized values.
    CString GetFullTypeName() const;

protected:
    // Descriptors are deleted only through their concrete type.
    ~CType() = default;

private:
    EType m_eKind;
    char const* m_szName;
};

// A value type with a serializer of its own (strings, paths).
class CCustomType : public CType
{
public:
    constexpr CCustomType(char const* name, uint64_t size) : CType(DtCustom, name), m_nSize(size) {}

    uint64_t GetSize() const { return m_nSize; }

    static void Register(CCustomType const* type);

private:
    uint64_t m_nSize;
};

// Stands for a member type the registry knows nothing about; one per distinct size.
class CUnknownType : public CType
{
public:
    explicit constexpr CUnknownType(uint64_t size) : CType(DtUnknown, "[unknown]"), m_nSize(size) {}

    uint64_t GetSize() const { return m_nSize; }

    static CUnknownType const* Register(uint64_t size);

private:
    uint64_t m_nSize;
};

}  // namespace Root
