#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

namespace Renderer
{
// The GPU-side half of a GPU object: its bytes and its type within its kind. Only the renderer makes and deletes
// states; each kind counts its live objects per type (CRendererResourceStateTemplate).
class CRendererResourceState : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CRendererResourceState)

public:
    CRendererResourceState() = default;
    CRendererResourceState(int32_t size, int32_t type) : m_nSize(size), m_nType(type) {}

    virtual int GetTotalCount() const = 0;
    virtual int GetTotalSize() const = 0;
    // name "Renderer::CRenderBuffers:", summary "2048 kB(2)", one line "RbColor: 2048 kB(2)" per type in use.
    virtual void GetResourceInfo(Root::CString& name, Root::CString& summary,
                                 std::vector<Root::CString>& lines) const = 0;

    int32_t m_nSize = 0;
    int32_t m_nType = 0;
};

// The counting of one kind: KIND has an enumeration EType of kTypeCount constants registered by name and the
// counters ms_nCount and ms_nSize, one per type. A counted state adds itself at construction and, when its size is
// above 0, takes itself off at destruction; a blank state (made by class name) touches nothing.
template <class KIND> class CRendererResourceStateTemplate : public CRendererResourceState
{
public:
    CRendererResourceStateTemplate() = default;
    CRendererResourceStateTemplate(int32_t size, int32_t type) : CRendererResourceState(size, type)
    {
        if (type >= 0 && type < KIND::kTypeCount)
        {
            ++KIND::ms_nCount[type];
            KIND::ms_nSize[type] += size;
        }
    }
    ~CRendererResourceStateTemplate() override
    {
        if (m_nSize > 0 && m_nType >= 0 && m_nType < KIND::kTypeCount)
        {
            --KIND::ms_nCount[m_nType];
            KIND::ms_nSize[m_nType] -= m_nSize;
        }
    }

    int GetTotalCount() const override
    {
        int total = 0;
        for (int type = 0; type < KIND::kTypeCount; ++type)
            total += KIND::ms_nCount[type];
        return total;
    }
    int GetTotalSize() const override
    {
        int total = 0;
        for (int type = 0; type < KIND::kTypeCount; ++type)
            total += KIND::ms_nSize[type];
        return total;
    }
    void GetResourceInfo(Root::CString& name, Root::CString& summary,
                         std::vector<Root::CString>& lines) const override
    {
        name = KIND::m_ClassInfo.GetClassName() + ":";
        summary.FormatPriv("%d kB(%d)", GetTotalSize() / 1024, GetTotalCount());
        for (int type = 0; type < KIND::kTypeCount; ++type)
        {
            if (KIND::ms_nCount[type] == 0)
                continue;
            Root::CString line;
            line.FormatPriv("%s: %d kB(%d)", GetResourceTypeName(type), KIND::ms_nSize[type] / 1024,
                            KIND::ms_nCount[type]);
            lines.push_back(line);
        }
    }

    // The short name of a type's constant ("RbDepth"); "[unknown]" for a value without one.
    static const char* GetResourceTypeName(int type)
    {
        const char* full = Root::CEnumRegistration<typename KIND::EType>::m_enumInfo.GetEnumConst(type);
        if (full == nullptr)
            return "[unknown]";
        const char* colon = full;
        for (const char* at = full; *at != '\0'; ++at)
            if (*at == ':')
                colon = at + 1;
        return colon;
    }
};
}  // namespace Renderer
