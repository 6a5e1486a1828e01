#pragma once

#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>

namespace Library
{
class CResourceHolder;

// The base of everything the renderer and the map layers draw from: an object that tells how many bytes it
// occupies in each memory target. A resource is owned by the holder its manager keeps for its key
// (CResourceHolder); users reach it through a ResPtr.
class CResource : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CResource)

public:
    enum EMemTarget : int32_t
    {
        MtMem = 0,       // main memory
        MtVideoMem = 1,  // video (GPU) memory
    };
    static constexpr int kTargetCount = 2;
    // Where an operation says so: every target.
    static constexpr EMemTarget MtAll = static_cast<EMemTarget>(-1);

    // Bytes in the target; 0 when the resource has nothing there.
    virtual int32_t GetSize(EMemTarget target) const = 0;

    CResourceHolder* GetResourceHolder() const { return m_pHolder; }
    // The manager calls it when it hands the resource to a holder.
    void SetResourceHolder(CResourceHolder* holder) { m_pHolder = holder; }
    // A resource whose size changes after loading calls it, so that its manager books the new sizes (and may evict
    // others to stay within the limits).
    void UpdateSizes();

    // "Library::CResource::MtMem" or "Library::CResource::MtVideoMem", for log lines.
    static const char* TargetName(EMemTarget target);

private:
    CResourceHolder* m_pHolder = nullptr;
};

// Bytes per memory target.
struct TResourceSizes
{
    int32_t m_nSizes[CResource::kTargetCount] = {0, 0};

    // Negative counts count as no size.
    bool AnySize() const { return m_nSizes[0] > 0 || m_nSizes[1] > 0; }
    bool operator==(const TResourceSizes& other) const
    {
        return m_nSizes[0] == other.m_nSizes[0] && m_nSizes[1] == other.m_nSizes[1];
    }
    TResourceSizes& operator+=(const TResourceSizes& other)
    {
        m_nSizes[0] += other.m_nSizes[0];
        m_nSizes[1] += other.m_nSizes[1];
        return *this;
    }
    TResourceSizes& operator-=(const TResourceSizes& other)
    {
        m_nSizes[0] -= other.m_nSizes[0];
        m_nSizes[1] -= other.m_nSizes[1];
        return *this;
    }
};
}  // namespace Library

DECLARE_ENUM(Library::CResource::EMemTarget)
