/*
 * Checks how the skin manager loads objects on demand and how handles already given out follow its
 * state. A test typically takes a handle with Get, changes the manager by activation, refresh,
 * invalidation, Init or Destroy, and asks the same handle again, so its value shows whether the
 * holder behind it was re-bound. Log lines are counted as well, since a failed load reaches the
 * caller merely as a null object.
 */
#include "Renderer/Skin/SkinFixture.h"
#include "Renderer/Skin/SkinProbes.h"

#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Skin/CSkinLoader.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::CColor;
using Library::CSkinManager;
using Root::CString;
using RendererTest::CSkinProbe;

// Receives the skin-changed signal.
class SkinChanges : public sigslot::has_slots<>
{
public:
    // The has_slots base disconnects in its destructor, so a local receiver may go before the
    // manager does.
    explicit SkinChanges(CSkinManager& skins) { skins.m_sigSkinChanged.connect(this, &SkinChanges::OnSkinChanged); }
    void OnSkinChanged(const CSkinManager::Names& names) { m_calls.push_back(names); }
    std::vector<CSkinManager::Names> m_calls;
};

class SkinManagerTest : public RendererTest::SkinFixture
{
protected:
    // Gives 0 for a handle that yields nothing or no colour. The colours expected below have an
    // alpha of 0xFF, so 0 cannot be mistaken for one of them.
    uint32_t RoadColour(const Library::ResPtr<Library::CResource>& handle) const
    {
        const auto* colour = dynamic_cast<const CColor*>(handle.Get());
        return colour != nullptr ? colour->ColorRef() : 0;
    }
};

TEST_F(SkinManagerTest, AnObjectLoadsEveryValueTypeOfItsClass)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    const Library::ResPtr<CSkinProbe> probe(m_skins.Get(CString("map/roads/probe")));
    ASSERT_NE(probe.Get(), nullptr);
    EXPECT_EQ(probe->m_nBase, 7);
    EXPECT_EQ(probe->m_nCount, 3);
    EXPECT_EQ(probe->m_nMask, 0x10u);
    EXPECT_EQ(probe->m_fWidth, 2.5f);
    EXPECT_TRUE(probe->m_bVisible);
    EXPECT_EQ(probe->m_strLabel, CString("Rue de l'Église"));
    EXPECT_EQ(probe->m_eKind, RendererTest::EProbeKind::Fancy);
    EXPECT_EQ(probe->m_ptOffset, Library::Point2(1, -2));
    EXPECT_EQ(probe->m_color, 0x44332211u);
    // 42 is the member's initial value in the class, so it is what a load that does not set the
    // member leaves; the "unfilled" probe in the next test reads 5.
    EXPECT_EQ(probe->m_nOptional, 42);
    // Set by PostDeserialize from the loaded members: 7 + 3.
    EXPECT_EQ(probe->m_nDerived, 10);
    ASSERT_NE(probe->m_Fill.Get(), nullptr);
    EXPECT_EQ(probe->m_Fill->ColorRef(), 0xFF808080u);
    // A reference member and a direct Get share one holder, so the two compare equal and are
    // re-bound together.
    EXPECT_TRUE(probe->m_Fill == m_skins.Get(CString("colors/road")));
    EXPECT_EQ(probe->GetObjectName(), CString("probe"));
    EXPECT_TRUE(m_log.Lines().empty());
}

// An object that does not load says so once, however often it is asked for, until the skin changes or the object is
// refreshed.
TEST_F(SkinManagerTest, AnIncompleteObjectYieldsNothingAndSaysSoOnceUntilTheSkinChanges)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    const auto handle = m_skins.Get(CString("map/roads/incomplete"));
    // The handle is valid because a skin has the key; whether the object loads shows in Get.
    // Callers therefore have to check both.
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(m_skins.Get(CString("map/roads/incomplete")).Get(), nullptr);
    const char* const failed = "E Skin \"default\" failed to load object \"map/roads/incomplete\"";
    // Three requests through two handles gave one line, so the failure is remembered by the shared
    // holder and not by the handle.
    EXPECT_EQ(m_log.Count(failed), 1u);
    EXPECT_EQ(m_log.CountContaining("Cannot load object \"incomplete\" (RendererTest::CSkinProbe)"), 1u);
    // Refresh makes the holder try again, which raises the count from 1 to 2, though the object
    // still does not load.
    EXPECT_TRUE(m_skins.Refresh(CString("map/roads/incomplete")));
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(m_log.Count(failed), 2u);
    // Activating "night" re-binds the holder and allows a third line. It still names "default",
    // which stays active behind "night" and supplies the object.
    ASSERT_TRUE(m_skins.SetActiveSkin(Names({"night"}), false));
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(m_log.Count(failed), 3u);

    // A reference to a key no skin has leaves the handle empty; the object loads.
    const Library::ResPtr<CSkinProbe> unfilled(m_skins.Get(CString("map/roads/unfilled")));
    ASSERT_NE(unfilled.Get(), nullptr);
    EXPECT_TRUE(unfilled->m_Fill.IsEmpty());
    EXPECT_EQ(unfilled->m_nOptional, 5);

    // A value of zero is still a loaded object: a null Get means failure, a zero value does not.
    const Library::ResPtr<Library::CFloatResource> zero(m_skins.Get(CString("zero")));
    ASSERT_NE(zero.Get(), nullptr);
    EXPECT_EQ(zero->GetFloat(CString()), 0.0f);
}

TEST_F(SkinManagerTest, ActivationPutsDefaultLastAndTellsWhatWasAsked)
{
    ASSERT_TRUE(m_skins.Init(CString(kConfig)));
    SkinChanges changes(m_skins);
    struct Case
    {
        CSkinManager::Names requested;
        bool result;
        std::vector<const char*> active;
        bool signalled;
    };
    // The rows run in order and each starts from the list the row before left. Row two therefore
    // changes nothing and sends no signal, and row four fails and keeps the list of row three.
    const Case cases[] = {
        {Names({"night"}), true, {"night", "default"}, true},
        {Names({"night"}), true, {"night", "default"}, false},  // the same list again
        {Names({"default", "night"}), true, {"default", "night"}, true},
        {Names({"night", "nowhere"}), false, {"default", "night"}, false},
        {Names({"tunnel"}), true, {"default"}, true},  // hidden: active but not listed
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.requested.front().GetBuffer());
        // Taken before the call, so the check is on what this row adds and not on a running total.
        const size_t calls = changes.m_calls.size();
        EXPECT_EQ(m_skins.SetActiveSkin(c.requested, false), c.result);
        CSkinManager::Names active;
        for (const char* name : c.active)
            active.emplace_back(name);
        EXPECT_EQ(m_skins.GetActiveSkin(), active);
        EXPECT_EQ(changes.m_calls.size(), calls + (c.signalled ? 1 : 0));
        if (c.signalled)
        {
            // The signal carries the names asked for, not the resulting list: for "night" it holds
            // one name while GetActiveSkin returns "night" and "default".
            EXPECT_EQ(changes.m_calls.back(), c.requested);
        }
    }
    // The message ends each name of the set with a comma and a space, the last one included.
    EXPECT_EQ(m_log.Count("E Could not find skin nowhere from skin set night, nowhere, "), 1u);
    EXPECT_EQ(m_skins.EnumerateSkins(), Names({"default", "night"}));
    // The hidden skin is left out of its own priority list, while an unknown name gives an empty
    // list.
    EXPECT_EQ(m_skins.EnumerateSkinsByPriority(CString("tunnel")), Names({"night", "default"}));
    EXPECT_TRUE(m_skins.EnumerateSkinsByPriority(CString("nowhere")).empty());
}

TEST_F(SkinManagerTest, HandedOutObjectsFollowTheActiveSkins)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    const auto road = m_skins.Get(CString("colors/road"));
    EXPECT_TRUE(road == m_skins.Get(CString("colors/road")));
    EXPECT_EQ(RoadColour(road), 0xFF808080u);
    // A key that no active skin has gives an empty handle and leaves no holder behind: the count
    // below is 1, for "colors/road", which was asked for twice.
    EXPECT_FALSE(m_skins.Get(CString("night/only")));
    EXPECT_EQ(m_skins.GetHoldersNum(), 1);

    ASSERT_TRUE(m_skins.SetActiveSkin(Names({"night"}), false));
    // The handle was taken under "default" and not fetched again; its holder now loads from
    // "night".
    EXPECT_EQ(RoadColour(road), 0xFF202020u);
    // "night" has no water colour, so the lookup falls through to "default", last in the active
    // list.
    EXPECT_EQ(m_skins.GetEffectiveSkinSet(CString("colors/water"))->GetName(), CString("default"));
    const auto only = m_skins.Get(CString("night/only"));
    ASSERT_TRUE(only);

    // Back to default: the night object has no skin any more and yields nothing, its handle still valid.
    ASSERT_TRUE(m_skins.SetActiveSkin(Names({"default"}), false));
    EXPECT_EQ(only.Get(), nullptr);
    EXPECT_EQ(RoadColour(road), 0xFF808080u);
}

// Re-binding a holder that only the manager refers to keeps it: it is unloaded in place, never cleared away.
TEST_F(SkinManagerTest, ReBindingAHolderHeldOnceKeepsIt)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    // The returned handle is a temporary that ends with this statement, which leaves the manager
    // as the holder's one owner when the skin changes.
    ASSERT_NE(m_skins.Get(CString("colors/road")).Get(), nullptr);
    ASSERT_TRUE(m_skins.SetActiveSkin(Names({"night"}), false));
    EXPECT_EQ(m_skins.GetHoldersNum(), 1);
    EXPECT_EQ(RoadColour(m_skins.Get(CString("colors/road"))), 0xFF202020u);
    EXPECT_TRUE(m_skins.Refresh(CString("colors/road")));
    EXPECT_FALSE(m_skins.Refresh(CString("colors/none")));
}

// Holders a caller keeps across Init or Destroy lose their loader with the documents it read.
TEST_F(SkinManagerTest, HoldersThatOutliveTheirSkinsYieldNothing)
{
    ASSERT_TRUE(Activate(Names({"default"})));
    const auto road = m_skins.Get(CString("colors/road"));
    // A second Init drops the old documents and leaves the holder without a loader. It yields null
    // until the activation below binds it to "night".
    ASSERT_TRUE(m_skins.Init(CString(kConfig)));
    EXPECT_EQ(road.Get(), nullptr);
    ASSERT_TRUE(m_skins.SetActiveSkin(Names({"night"}), false));
    EXPECT_EQ(RoadColour(road), 0xFF202020u);
    m_skins.Destroy();
    EXPECT_EQ(road.Get(), nullptr);
    EXPECT_TRUE(m_skins.EnumerateSkins().empty());
}

TEST_F(SkinManagerTest, ResetActivatesWhatIsListedAgain)
{
    ASSERT_TRUE(Activate(Names({"tunnel"})));
    const auto water = m_skins.Get(CString("colors/water"));
    EXPECT_EQ(RoadColour(water), 0xFF000000u);
    // Reset activates the list that GetActiveSkin reports. "tunnel" is hidden and missing from it,
    // so "default" alone remains and water turns from 0xFF000000 to 0xFFFF0000.
    m_skins.Reset();
    EXPECT_EQ(m_skins.GetActiveSkin(), Names({"default"}));
    EXPECT_EQ(RoadColour(water), 0xFFFF0000u);
}

// "colors/ro" is a plain prefix: it covers "colors/road".
TEST_F(SkinManagerTest, InvalidatingAPrefixReBindsAndDropsWhatNoSkinHas)
{
    ASSERT_TRUE(Activate(Names({"night"})));
    const auto road = m_skins.Get(CString("colors/road"));
    const auto only = m_skins.Get(CString("night/only"));
    ASSERT_NE(road.Get(), nullptr);
    // Removing an element from a set does not re-bind holders by itself; the Invalidate calls
    // below do that for the keys they cover.
    m_skins.GetSkinSet(CString("night"))->RemoveResource(CString("night/only"));
    m_skins.GetSkinSet(CString("night"))->RemoveResource(CString("colors/road"));
    m_skins.Invalidate(CString("colors/ro"));
    EXPECT_EQ(RoadColour(road), 0xFF808080u);
    // "night/only" is outside the prefix, so its holder is still counted although its element is
    // gone.
    EXPECT_EQ(m_skins.GetHoldersNum(), 2);
    // This call reaches "night/only" too. No skin has it any more, so the manager lets its holder
    // go and the count falls from 2 to 1; the handle kept here stays valid and yields null.
    m_skins.Invalidate(CString());
    EXPECT_EQ(m_skins.GetHoldersNum(), 1);
    EXPECT_EQ(only.Get(), nullptr);
    // Reload needs an active skin that has the key: none has "night/only", while "default" still
    // supplies "colors/road".
    EXPECT_FALSE(m_skins.Reload(CString("night/only"), only, false));
    EXPECT_TRUE(m_skins.Reload(CString("colors/road"), road, false));
}

TEST_F(SkinManagerTest, LoadersTellTheirSkin)
{
    ASSERT_TRUE(Activate(Names({"night"})));
    // The caller owns the loader. It belongs to the skin that supplies the key, here "default",
    // even though "night" is active ahead of it.
    std::unique_ptr<Library::CSkinLoader> loader(m_skins.CreateEffectiveLoader(CString("colors/water")));
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->Compare(CString("default")));
    EXPECT_FALSE(loader->Compare(CString("night")));
    EXPECT_EQ(loader->GetKeyStr(), CString("colors/water"));
    EXPECT_EQ(m_skins.CreateEffectiveLoader(CString("colors/none")), nullptr);
}
}  // namespace
