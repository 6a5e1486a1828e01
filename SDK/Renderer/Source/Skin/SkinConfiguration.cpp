/*
 * Rebuilds the skin manager's sets and searching policy from an XML configuration. Init first
 * drops everything from an earlier run, then goes through the root's children in document order,
 * handing each set to ReadSet and the policy to ReadPolicy. A set enters the map only after it is
 * fully read, which is why a child can find just the parents listed before it. Sets that cannot be
 * read and parents that cannot be found are logged and also collected as readable sentences in
 * m_vecProblems.
 */
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/LoadXml.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <tinyxml2.h>

// Reading "skin_config.xml":
//
//   <skin>
//     <set name="default" file="default.xml"/>
//     <set name="night" file="night.xml" parent="default" hidden="false"/>
//     <searching policy="depth"/>
//   </skin>
//
// Skin files are relative to the configuration's folder; a parent must be declared before its child.
namespace Library
{
namespace
{
bool NamedNoCase(const tinyxml2::XMLElement* element, const char* name)
{
    // CompareNoCase gives 0 for equal names, so "Set" and "SET" are accepted like "set".
    return Root::CString(element->Name()).CompareNoCase(Root::CString(name)) == 0;
}

Root::CString AttributeText(const tinyxml2::XMLElement* element, const char* name)
{
    // tinyxml2 returns null for an absent attribute, so this depends on CString being
    // constructible from null.
    return Root::CString(element->Attribute(name));
}
}  // namespace

bool CSkinManager::Init(const Root::CFilePath& configuration)
{
    // Depth first is in place before anything can fail, so a policy exists even when the file is
    // unreadable or has no searching element.
    m_pSearchingPolicy = std::make_unique<NSearchingPolicy::DepthFirst>();
    // Holders go before the loaders they refer to, and the sets go last. Since this precedes the
    // reading, a failed Init leaves none of the earlier skins behind.
    ClearAllHolders();
    DropLoaders();
    DiscardSkinSets();
    m_vecProblems.clear();
    m_ConfigPath = configuration.IsEmpty()
                       ? CStorageFolders::GetPath(CStorageFolders::PathSkin, Root::CFilePath("skin_config.xml"))
                       : configuration;

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = LoadXml(m_ConfigPath, document);
    if (root == nullptr || !NamedNoCase(root, "skin"))
    {
        return false;
    }
    for (tinyxml2::XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (NamedNoCase(child, "set"))
        {
            std::unique_ptr<CSkinSet> skinSet;
            ReadSet(child, skinSet);
            // A set that could not be read is left out and the rest is still loaded; Init can
            // return true with entries in m_vecProblems.
            if (!skinSet)
            {
                continue;
            }
            // A repeated name ends the reading at once with false. The first set of that name and
            // the others read so far stay in the map.
            if (m_mapSkinSets.count(skinSet->GetName()) != 0)
            {
                MORVA_LOG(Error) << "Skin with name \"" << skinSet->GetName() << "\" already exists";
                return false;
            }
            // The key is copied out first because the same emplace call gives the set away.
            const Root::CString name = skinSet->GetName();
            m_mapSkinSets.emplace(name, std::move(skinSet));
        }
        else if (NamedNoCase(child, "searching"))
        {
            ReadPolicy(child);
        }
        else
        {
            MORVA_LOG(Warn) << "Unknown element \"" << child->Name() << "\" in skin configuration!";
        }
    }
    return true;
}

void CSkinManager::ReadSet(tinyxml2::XMLElement* element, std::unique_ptr<CSkinSet>& skinSet)
{
    const Root::CString name = AttributeText(element, "name");
    const bool hidden = Root::CStringConversion::ToBool(AttributeText(element, "hidden"));
    auto made = std::make_unique<CSkinSet>(name, hidden, this);
    // The raw attribute is kept because null, meaning no file was named, is reported differently
    // from a name that leads nowhere.
    const char* file = element->Attribute("file");
    const Root::CFilePath path = file != nullptr ? m_ConfigPath.GetPath() / file : Root::CFilePath();
    if (file == nullptr || !made->Parse(path))
    {
        MORVA_LOG(Error) << "Error in parsing skin file \"" << (file != nullptr ? file : "nullptr") << "\"";
        const std::string shown = "its file " + std::string(path.GetBuffer());
        // The causes are tested from the simplest on, so each message can assume the earlier ones
        // are ruled out: a file that exists and has content must have failed for what it contains.
        const std::string what = file == nullptr        ? "it names no file"
                                 : !CFile::Exists(path) ? shown + " does not exist"
                                 : CFile::GetFileContents(path).empty()
                                     ? shown + " is empty"
                                     : shown + " is no skin document (XML with a \"skin\" root)";
        m_vecProblems.push_back("the skin set \"" + std::string(name.GetBuffer()) + "\" is not read: " + what);
        // Leaving here keeps skinSet null, which is how Init learns of the failure.
        return;
    }
    // Several parents are separated by commas: "default,night" adds default first and then night.
    // An empty name ends the list, and names after it are not read.
    Root::CStringTokenizer parents(AttributeText(element, "parent"), false, Root::CString(","));
    while (parents.HasMoreTokens())
    {
        const Root::CString parent = parents.NextToken();
        if (parent.IsEmpty())
        {
            break;
        }
        const auto found = m_mapSkinSets.find(parent);
        if (found != m_mapSkinSets.end())
        {
            // The child gets a plain pointer while the map keeps ownership, so a parent must stay
            // in the map as long as its children use it. Only sets read earlier are found here, so
            // these links cannot form a circle.
            made->AddParent(found->second.get());
        }
        else
        {
            MORVA_LOG(Error) << "Can't find parent \"" << parent << "\" skin for \"" << name << "\" skin";
            // A missing parent does not reject the set; it is kept with the parents that were
            // found.
            m_vecProblems.push_back("the skin set \"" + std::string(name.GetBuffer()) + "\" has no parent \"" +
                                    std::string(parent.GetBuffer()) + "\": that set is not read");
        }
    }
    skinSet = std::move(made);
}

void CSkinManager::ReadPolicy(tinyxml2::XMLElement* element)
{
    const Root::CString policy = AttributeText(element, "policy");
    if (policy == "depth")
    {
        m_pSearchingPolicy = std::make_unique<NSearchingPolicy::DepthFirst>();
    }
    else if (policy == "breadth")
    {
        m_pSearchingPolicy = std::make_unique<NSearchingPolicy::BreadthFirst>();
    }
    else
    {
        // An unknown name leaves the present policy in force, which is depth first unless an
        // earlier searching element changed it.
        MORVA_LOG(Warn) << "Unknown searching policy \"" << policy << "\" in skin configuration!";
    }
}
}  // namespace Library
