#pragma once

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"
#include "Renderer/Source/Skin/CSkinSearchingPolicy.h"
#include "Renderer/Source/Skin/CSkinSet.h"

#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CFilePath.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}  // namespace tinyxml2

namespace Library
{
class CSkinLoader;

// The skins of a map view: it reads the skin configuration ("skin_config.xml": the skin sets, their files and
// parents, the searching policy), keeps the skin sets, knows which are active, and answers the question every layer
// asks: the style object of a key. Handles it gives survive every change of the active skins; their holders are
// re-bound to the skin that now answers their key and reload on their next use.
//
//   Library::CSkinManager skins;
//   skins.Init(Root::CFilePath());                      // the configuration of the skin storage folder
//   skins.SetActiveSkin({Root::CString("night")}, false); // "default" comes after it
//   Library::ResPtr<Library::CResource> settings = skins.Get(Root::CString("map/roads/settings"));
//
// Every load is synchronous, on the engine thread that owns the manager.
class CSkinManager : public CResourceManager<Root::CString, CResource>, public sigslot::has_slots<>
{
    DECLARE_CLASS(Library::CSkinManager)

public:
    enum SearchingPolicy : int32_t
    {
        BreadthFirst = 0,
        DepthFirst = 1,
    };
    using Names = std::vector<Root::CString>;

    CSkinManager();
    explicit CSkinManager(const Root::CFilePath& configuration);
    ~CSkinManager() override;

    // Reads the configuration (an empty path: "skin_config.xml" in the skin storage folder) and replaces every skin
    // set; no skin is active afterwards. False when the file cannot be read, its root is not "skin" or a skin name
    // comes twice (the sets before it stay).
    bool Init(const Root::CFilePath& configuration);
    // What the last Init could not read, one line each: a set whose file is missing, empty or no skin document ("the
    // skin set \"default\" is not read: its file res/skin/default.xml is empty"), a parent that is not there.
    const std::vector<std::string>& GetProblems() const { return m_vecProblems; }
    // Reads the configuration again and activates the same skins.
    void Reset() override;
    // Activates the skins in that order, "default" after them unless named; false when a name is unknown (nothing
    // changes) or nothing is active. The flag has no effect.
    bool SetActiveSkin(const Names& names, bool flag);
    // The active skins that are not hidden, in order.
    Names GetActiveSkin() const;
    // Every skin that is not hidden, byte-wise ascending.
    Names EnumerateSkins() const;
    // The skin and its ancestors in priority order, hidden ones left out; empty for an unknown name.
    Names EnumerateSkinsByPriority(const Root::CString& name) const;

    // The style object of the key in the active skins, or an empty handle when none has the key.
    ResPtr<CResource> Get(const Root::CString& key);
    CSkinSet* GetSkinSet(const Root::CString& name) const;
    CSkinSet* GetEffectiveSkinSet(const Root::CString& key) const;
    // A loader of the key from the skin that answers it (the caller owns it), or null.
    CSkinLoader* CreateEffectiveLoader(const Root::CString& key) const;

    // Re-binds the holders whose keys begin with the prefix (a plain text prefix) and drops those of keys that no
    // active skin has; no signal.
    void Invalidate(const Root::CString& prefix);
    // Re-binds the handle's holder to the skin that answers the key; false (and no loader) when none does.
    bool Reload(const Root::CString& key, const ResPtr<CResource>& handle, bool flag);
    // Unloads the key's object so that it loads again on its next use; false when the key has no holder.
    bool Refresh(const Root::CString& key);
    // Replaces the policy and orders the active skins by it, re-binding the holders.
    void SetSearchingPolicy(SearchingPolicy policy);
    Root::CString GetConfigurationFilename() const { return m_ConfigPath; }
    // Drops every object and every skin set.
    void Destroy();

    // After the active skins changed: the names as requested.
    sigslot::signal<const Names&> m_sigSkinChanged;
    // A key whose object was changed in place (emitted by the skin editor).
    sigslot::signal<const Root::CString&> m_sigResourceChanged;

    // The skin manager of the map view being created or drawn, for code without a view at hand.
    static CSkinManager* ms_ActiveSkinManager;

private:
    // Reading the configuration.
    void ReadSet(tinyxml2::XMLElement* element, std::unique_ptr<CSkinSet>& skinSet);
    void ReadPolicy(tinyxml2::XMLElement* element);
    // Gives the holder the loader of the skin that answers its key, its object unloaded; false when none answers.
    bool Rebind(CResourceHolder* holder, const Root::CString& key);
    // Holders that outlive the skin sets keep no loader into their documents.
    void DropLoaders();
    void DiscardSkinSets();

    std::map<Root::CString, std::unique_ptr<CSkinSet>> m_mapSkinSets;
    std::vector<std::string> m_vecProblems;
    std::vector<CSkinSet*> m_vecActiveSkinSets;
    Root::CFilePath m_ConfigPath;
    std::unique_ptr<CSkinSearchingPolicy> m_pSearchingPolicy;
};
}  // namespace Library
