/*
 * Checks how the common manager hands out numeric ids under group names, and how value resources
 * answer through their interfaces. The manager tests run on an engine thread: the first uses a
 * fresh manager so that exact ids can be expected, the second the shared one, where it compares
 * only ids it was given. A small loader and an empty resource stand in for real content.
 */
#include "Renderer/Resources/EngineThreadTest.h"

#include "Renderer/Source/Resources/Common/CCommonManager.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"

#include "Root/Source/Base/CClassInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Library::CCommonManager;

class CCounterResource : public Library::CResource
{
public:
    int32_t GetSize(EMemTarget) const override { return 0; }
};

// The inherited constructors give two ways to make a loader: from a group name, when it obtains an
// id itself, or from an id the caller already allocated. The second test relies on the difference.
class CGroupLoader : public Library::CCommonLoader
{
public:
    using CCommonLoader::CCommonLoader;
    Library::CResource* Load() override { return new CCounterResource(); }
};

// Ids and groups as a fresh manager hands them out.
TEST(CCommonManager, IdsGrowAndGroupsAreNamedOnce)
{
    const RendererTest::EngineThread engine;
    engine.OnEngine(
        [&]
        {
            CCommonManager manager;
            // Ids come from one counter shared by all groups: the second StringCollector gets 2,
            // not 1.
            EXPECT_EQ(manager.AllocateID("StringCollector"), 0u);
            EXPECT_EQ(manager.AllocateID("PostprocessObject"), 1u);
            EXPECT_EQ(manager.AllocateID("StringCollector"), 2u);
            Root::CString group;
            ASSERT_TRUE(manager.GetGroupName(2, group));
            EXPECT_EQ(group, Root::CString("StringCollector"));

            // Releasing an id in the middle leaves the counter at 3. A second release fails, as
            // does that of an id never handed out (40), while kNoID is accepted.
            EXPECT_TRUE(manager.ReleaseID(1));
            EXPECT_EQ(manager.GetNextID(), 3u);
            EXPECT_FALSE(manager.ReleaseID(1));
            EXPECT_FALSE(manager.ReleaseID(40));
            EXPECT_TRUE(manager.ReleaseID(CCommonManager::kNoID));
            EXPECT_FALSE(manager.GetGroupName(1, group));
        });
}

TEST(CCommonManager, AReleasingLoaderGivesItsIdBackWithItsHolder)
{
    const RendererTest::EngineThread engine;
    engine.OnEngine(
        [&]
        {
            CCommonManager& manager = CCommonManager::ref();
            auto* loader = new CGroupLoader(Root::CString("VertexBuffer"));
            // The id is read before Add takes the loader, which the test does not touch
            // afterwards.
            const uint32_t id = loader->m_Key.m_nID;
            EXPECT_EQ(std::string(loader->GetKeyStr().GetBuffer()), "group: VertexBuffer, key: " + std::to_string(id));
            auto handle = manager.Add(loader, true, true);
            ASSERT_NE(handle.Get(), nullptr);

            Root::CString group;
            EXPECT_TRUE(manager.GetGroupName(id, group));
            // The handle goes first, so that the test no longer refers to the holder when the
            // manager clears; the id then disappears with it.
            handle.Reset();
            manager.ClearAllHolders();
            EXPECT_FALSE(manager.GetGroupName(id, group));

            // An id its owner keeps stays in use.
            const uint32_t owned = manager.AllocateID("PostprocessObjectGeometry");
            manager.Add(new CGroupLoader(owned), true, true);
            manager.ClearAllHolders();
            EXPECT_TRUE(manager.GetGroupName(owned, group));
            // The manager is shared, so the test gives back the id it allocated itself.
            EXPECT_TRUE(manager.ReleaseID(owned));
        });
}

TEST(ValueResources, OneValueWhateverTheKey)
{
    Library::CVec4Resource vec4;
    vec4.mValue = {1, 2, 3, 4};
    EXPECT_EQ(vec4.GetFloatVec4(Root::CString("anything")), Library::Point4(1, 2, 3, 4));
    // Any key is answered, yet only the one nominal key is listed.
    ASSERT_EQ(vec4.EnumerateFloatVec4InterfacesKeys().size(), 1u);
    EXPECT_EQ(vec4.EnumerateFloatVec4InterfacesKeys()[0], Root::CString("vec4"));
    EXPECT_EQ(vec4.GetSize(Library::CResource::MtVideoMem), 0);
    EXPECT_GT(vec4.GetSize(Library::CResource::MtMem), 0);

    // Asked by descriptor, a resource gives its interface part, or nothing.
    std::unique_ptr<Root::CBaseObject> made(Library::CFloatResource::m_ClassInfo.CreateInstance());
    const Root::TInterface* floatPart =
        made->GetClassInfo()->GetInterface(Library::IResourceFloat::GetInfo());
    ASSERT_NE(floatPart, nullptr);
    // The cast function from the class description turns the base pointer into the interface
    // pointer. The two addresses may differ under multiple inheritance, so the object's address
    // must not be reinterpreted directly. A newly made resource holds 0.
    EXPECT_EQ(static_cast<Library::IResourceFloat*>(floatPart->m_pfnCast(made.get()))->GetFloat(Root::CString()), 0.0f);
    EXPECT_EQ(made->GetClassInfo()->GetInterface(Library::IResourceFloatVec4::GetInfo()), nullptr);
    EXPECT_EQ(Library::IResourceFloatVec2::GetInfo()->GetName(), Root::CString("Library::IResourceFloatVec2"));
}
}  // namespace
