#pragma once

#include "Renderer/Source/Resources/CResourceHolder.h"

#include <cstdint>

namespace Root
{
class CClassInfo;
}  // namespace Root

// Predicates over holders, which the managers' clear operations select with.
//
//   manager.ClearHolders(Library::CQueryOld(100, now));  // the holders unused for 100 time-stamp units
namespace Library
{
// The holder has bytes booked in the target.
class CQueryMemTarget
{
public:
    explicit CQueryMemTarget(CResource::EMemTarget target) : m_eTarget(target) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    CResource::EMemTarget m_eTarget;
};

// The holder was last used at least age units before now (unsigned 32-bit arithmetic).
class CQueryOld
{
public:
    CQueryOld(uint32_t age, uint32_t now) : m_nAge(age), m_nNow(now) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    uint32_t m_nAge;
    uint32_t m_nNow;
};

// A loader holder used before the threshold to which only its manager's map refers.
class CQueryNonReferenced
{
public:
    explicit CQueryNonReferenced(uint32_t threshold) : m_nThreshold(threshold) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    uint32_t m_nThreshold;
};

class CQueryHolderType
{
public:
    explicit CQueryHolderType(CResourceHolder::EType type) : m_eType(type) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    CResourceHolder::EType m_eType;
};

// A holder of that type that has its resource.
class CQueryAllocatedResourceType
{
public:
    explicit CQueryAllocatedResourceType(CResourceHolder::EType type) : m_eType(type) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    CResourceHolder::EType m_eType;
};

// The holder's resource is of exactly that class.
class CQueryResourceClass
{
public:
    explicit CQueryResourceClass(const Root::CClassInfo* info) : m_pInfo(info) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    const Root::CClassInfo* m_pInfo;
};

// The holder's loader is of that class or derives from it.
class CQueryLoaderClass
{
public:
    explicit CQueryLoaderClass(const Root::CClassInfo* info) : m_pInfo(info) {}
    bool operator()(const CResourceHolder* holder) const;

private:
    const Root::CClassInfo* m_pInfo;
};
}  // namespace Library
