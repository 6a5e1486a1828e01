/*
 * Fills a compatibility table for one device model from parsed XML. The "types" section is read
 * first and gives an item class for each kind; only when no kind lacks one is the table touched.
 * The device's whitelist entry then supplies the items, created through run-time class information
 * and parsed from their text, after which the blacklist and the renderer list are read. Item kinds
 * double as array indexes, so names from the XML pass through KindOf before they select a slot.
 */
#include "Library/Source/Base/Internal/CompatibilityTableReader.h"

#include "Library/Source/Base/CCompatibility.h"
#include "Library/Source/Base/Internal/CompatibilityLog.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"

#include <tinyxml2.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Library::Details
{
namespace
{
using ItemClasses = std::array<const Root::CClassInfo*, CCompatibility::TableItemCount>;

Root::CString TextOf(const tinyxml2::XMLElement& element)
{
    // GetText gives null for an element without text, which becomes an empty string here.
    const char* text = element.GetText();
    return text ? text : "";
}

Root::CString AttributeOf(const tinyxml2::XMLElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// The kind a short name such as "CiFeature_Postprocess" names.
std::optional<int> KindOf(const char* shortName)
{
    if (!shortName)
        return std::nullopt;
    const Root::CEnumInfo& kinds = Root::CEnumRegistration<CCompatibility::ETableItem>::m_enumInfo;
    // The enum lookup takes qualified names, so the class name and "::" are put before the short
    // name from the XML.
    const Root::CString qualified = Root::CString(CCompatibility::m_ClassInfo.GetClassName()) + "::" + shortName;
    bool found = false;
    const int64_t kind = kinds.GetEnumConst(qualified.GetBuffer(), &found);
    // The result indexes arrays of TableItemCount slots, so a value outside 0 to TableItemCount -
    // 1 is refused even when the enum knows the name.
    if (!found || kind < 0 || kind >= CCompatibility::TableItemCount)
        return std::nullopt;
    return static_cast<int>(kind);
}

// Classes derived from the abstract item class, first entry of a kind first.
ItemClasses ReadItemClasses(const tinyxml2::XMLElement& types)
{
    ItemClasses classes{};
    for (const tinyxml2::XMLElement* entry = types.FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        const std::optional<int> kind = KindOf(entry->Attribute("id"));
        // An entry whose class is refused below leaves its slot empty, so a later entry of the
        // same kind can still fill it.
        if (!kind || classes[*kind])
            continue;
        const Root::CClassInfo* info = Root::CRTTI::GetClassInfo(TextOf(*entry));
        // The abstract class itself cannot be instantiated, and CreateItem's static_cast relies on
        // the derivation tested here.
        if (info && info != &CCompatibilityItem::m_ClassInfo && info->IsDerivedFrom(&CCompatibilityItem::m_ClassInfo))
            classes[*kind] = info;
    }
    return classes;
}

std::unique_ptr<CCompatibilityItem> CreateItem(const Root::CClassInfo& info)
{
    return std::unique_ptr<CCompatibilityItem>(static_cast<CCompatibilityItem*>(info.CreateInstance()));
}

const tinyxml2::XMLElement* FindDevice(const tinyxml2::XMLElement& devices, const Root::CString& model)
{
    // The first matching entry wins. An entry without a "model" attribute reads as an empty
    // string, so it matches only an empty model.
    for (const tinyxml2::XMLElement* entry = devices.FirstChildElement(); entry; entry = entry->NextSiblingElement())
        if (AttributeOf(*entry, "model") == model)
            return entry;
    return nullptr;
}

Root::CString NameOf(const tinyxml2::XMLElement& device, const Root::CString& model)
{
    const Root::CString name = AttributeOf(device, "name");
    return name.IsEmpty() ? model : name;
}

// Needs a class in every slot of classes, because the pointers are dereferenced without a test;
// ReadCompatibilityTable checks this before calling.
void ReadWhitelisted(const tinyxml2::XMLElement& device, const Root::CString& model, const ItemClasses& classes,
                     CCompatibility& table)
{
    table.m_strModel = model;
    table.m_strName = NameOf(device, model);
    // Clearing before the resize leaves every slot empty, which the loops below use to tell which
    // kinds are still to be filled.
    table.m_arrItems.clear();
    table.m_arrItems.resize(CCompatibility::TableItemCount);
    for (const tinyxml2::XMLElement* item = device.FirstChildElement(); item; item = item->NextSiblingElement())
    {
        const std::optional<int> kind = KindOf(item->Name());
        // Unknown element names are skipped, and of several items of one kind the first one
        // counts.
        if (!kind || table.m_arrItems[*kind])
            continue;
        table.m_arrItems[*kind] = CreateItem(*classes[*kind]);
        if (table.m_arrItems[*kind])
            table.m_arrItems[*kind]->Parse(TextOf(*item));
    }
    // Kinds the device does not list get an unparsed item with its default value; a CFeatureItem
    // is then off.
    for (int kind = 0; kind < CCompatibility::TableItemCount; ++kind)
        if (!table.m_arrItems[kind])
            table.m_arrItems[kind] = CreateItem(*classes[kind]);
    table.m_bWhitelisted = true;
}
}  // namespace

void ReadCompatibilityTable(const tinyxml2::XMLElement& root, const Root::CFilePath& path, const Root::CString& model,
                            CCompatibility& table)
{
    const tinyxml2::XMLElement* types = root.FirstChildElement("types");
    const tinyxml2::XMLElement* whitelisted = root.FirstChildElement("whitelisted_devices");
    if (!types || !whitelisted)
    {
        CompatibilityLog("CCompatibility: required element(s) not found\r\n");
        return;
    }

    const ItemClasses classes = ReadItemClasses(*types);
    const Root::CEnumInfo& kinds = Root::CEnumRegistration<CCompatibility::ETableItem>::m_enumInfo;
    // Runs before anything is written to the table, so one kind without a class leaves it
    // untouched.
    for (int kind = 0; kind < CCompatibility::TableItemCount; ++kind)
    {
        if (classes[kind])
            continue;
        const std::string_view qualified = kinds.GetEnumConst(kind);
        // Keeps what follows the last "::". In "CCompatibility::CiFeature_Postprocess" it is found
        // at 14, so the short name starts at 16.
        const std::string_view shortName = qualified.substr(qualified.rfind("::") + 2);
        CompatibilityLog("CCompatibility: missing table item class of id " + std::string(shortName) + "\r\n");
        CompatibilityLog(Root::CString("CCompatibility: error parsing ") + path + "\r\n");
        return;
    }

    if (const tinyxml2::XMLElement* device = FindDevice(*whitelisted, model))
        ReadWhitelisted(*device, model, classes, table);

    // Independent of the whitelist: a model listed in both sections gets both flags.
    if (const tinyxml2::XMLElement* blacklisted = root.FirstChildElement("blacklisted_devices"))
    {
        if (const tinyxml2::XMLElement* device = FindDevice(*blacklisted, model))
        {
            table.m_strBlacklistedModel = model;
            table.m_strBlacklistedName = NameOf(*device, model);
            table.m_bBlacklisted = true;
        }
    }

    // Read whatever the model is, and appended, so entries already in the table would stay.
    if (const tinyxml2::XMLElement* renderers = root.FirstChildElement("blacklisted_renderers"))
        for (const tinyxml2::XMLElement* entry = renderers->FirstChildElement(); entry;
             entry = entry->NextSiblingElement())
            table.m_arrBlacklistedRenderers.push_back(TextOf(*entry));
}
}  // namespace Library::Details
