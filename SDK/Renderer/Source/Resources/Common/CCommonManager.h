#pragma once

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Containers/CSet.h"

#include <cstdint>

namespace Library
{
// The key of a common resource: an id unique over all groups.
struct TCommonKey
{
    uint32_t m_nID = 0;
    bool operator==(const TCommonKey& other) const { return m_nID == other.m_nID; }
};

// A named group of key ids, for statistics.
struct TCommonGroup
{
    uint32_t m_nGroupID = 0;
    Root::CString m_strName;
    bool operator==(const TCommonGroup& other) const { return m_strName == other.m_strName; }
};

// A key id in use and its group.
struct TCommonKeyGroup
{
    uint32_t m_nKeyID = 0;
    uint32_t m_nGroupID = 0;
    bool operator==(const TCommonKeyGroup& other) const { return m_nKeyID == other.m_nKeyID; }
};
}  // namespace Library

template <> struct std::hash<Library::TCommonKey>
{
    size_t operator()(const Library::TCommonKey& key) const noexcept { return key.m_nID; }
};
template <> struct std::hash<Library::TCommonGroup>
{
    size_t operator()(const Library::TCommonGroup& group) const noexcept { return group.m_strName.GetIntHash(); }
};
template <> struct std::hash<Library::TCommonKeyGroup>
{
    size_t operator()(const Library::TCommonKeyGroup& key) const noexcept { return key.m_nKeyID; }
};

namespace Library
{
// The manager of engine resources without a key of their own (the text renderer's geometry, post-processing
// geometry, terrain index buffers): their loaders draw a key id from it, each id in a named group. Ids grow
// monotonically; a released one comes back only after the counter wraps around. Engine thread only.
//
//   class CGeometryLoader : public Library::CCommonLoader { CGeometryLoader() : CCommonLoader("StringCollector") {} };
//   auto geometry = Library::CCommonManager::ref().Add(new CGeometryLoader(), true, true);
class CCommonManager : public CResourceManager<TCommonKey, CResource>,
                       public Root::CDeletableBaseObjectSingleton<CCommonManager>
{
    DECLARE_CLASS(Library::CCommonManager)

public:
    static constexpr uint32_t kNoID = 0xFFFFFFFFu;

    CCommonManager();

    uint32_t AllocateID(const Root::CString& group);
    // The id the next AllocateID would give, without taking it.
    uint32_t GetNextID() const;
    // True for kNoID and for an id in use (which is given back); false for any other.
    bool ReleaseID(uint32_t id);
    // The name of the id's group; false when the id is not in use.
    bool GetGroupName(uint32_t id, Root::CString& name) const;
    // Gives back the key id of a releasing loader.
    void ReleaseHolder(CResourceHolder* holder) override;

private:
    Root::CSet<TCommonKeyGroup> m_setKeys;
    Root::CSet<TCommonGroup> m_setGroups;
    uint32_t m_nLastKeyID = kNoID;
    uint32_t m_nLastGroupID = kNoID;
};

// The loader of a common resource: its key id comes from the common manager, in the group of the subclass.
class CCommonLoader : public CResourceLoader<TCommonKey>
{
    DECLARE_CLASS(Library::CCommonLoader)

public:
    // An id of its own, given back when its holder goes.
    explicit CCommonLoader(const Root::CString& group);
    // An id that its owner allocated and releases.
    explicit CCommonLoader(uint32_t ownedId);

    // "group: %s, key: %d"; empty once the id is not in use.
    Root::CString GetKeyStr() const override;

    bool m_bReleaseID = true;
};
}  // namespace Library
