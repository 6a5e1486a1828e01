#pragma once

// Declarations that make a value type known to the class registry: a POD record, stored member by member,
// or a custom type with a serializer of its own. Light enough for the headers of small value types; the
// declaration goes into the type's own header, at global scope and fully qualified:
//
//   struct LONGPOSITION { int32_t lX; int32_t lY; };
//   DECLARE_POD(Library::LONGPOSITION)
//
// A type whose members are private names its registration a friend: friend struct Root::CPodRegistration<T>.

#include <vector>

namespace Root
{

class CCustomType;
class CPodType;
class TMember;

// Specialised by DECLARE_POD and DECLARE_CUSTOM_TYPE.
template <class T> struct CPodRegistration
{
    static constexpr bool IsRegistered = false;
};

template <class T> struct CCustomRegistration
{
    static constexpr bool IsRegistered = false;
};

}  // namespace Root

#define DECLARE_POD(T)                                                                                                 \
    namespace Root                                                                                                     \
    {                                                                                                                  \
    template <> struct CPodRegistration<T>                                                                             \
    {                                                                                                                  \
        static constexpr bool IsRegistered = true;                                                                     \
        static constexpr char const* GetName() { return #T; }                                                          \
        static CPodType m_podType;                                                                                     \
        static std::vector<TMember> m_vecMembers;                                                                      \
        static void BuildVecMembers();                                                                                 \
                                                                                                                       \
    private:                                                                                                           \
        static bool const ms_bRegistered;                                                                              \
    };                                                                                                                 \
    }

#define DECLARE_CUSTOM_TYPE(T)                                                                                         \
    namespace Root                                                                                                     \
    {                                                                                                                  \
    template <> struct CCustomRegistration<T>                                                                          \
    {                                                                                                                  \
        static constexpr bool IsRegistered = true;                                                                     \
        static constexpr char const* GetName() { return #T; }                                                          \
        static CCustomType m_customType;                                                                               \
                                                                                                                       \
    private:                                                                                                           \
        static bool const ms_bRegistered;                                                                              \
    };                                                                                                                 \
    }
