/*
 * Loads the shield rules while constructing and then answers lookups from them. PostDeserialize
 * copies the rules of each code into m_sharedRules, which Match searches instead of m_rules; the
 * default rules are used in place. A result points into these containers, so it must not outlive
 * the settings.
 */
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/Codes/StateToCountry.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace
{
// Iterates by reference because the address of the matching element goes into the result. On
// failure result stays as it was, so the caller can try the next list with it.
bool MatchAny(const CRoadSignSettings::Rules& rules, const Root::CString& number, RoadSignMatchResult& result)
{
    for (const CRoadSignRule& rule : rules)
    {
        if (rule.Match(number, result.m_label))
        {
            result.m_pRule = &rule;
            return true;
        }
    }
    return false;
}
}  // namespace

CRoadSignSettings::CRoadSignSettings(std::weak_ptr<MapReader::IMapServices> services) : CRoadSignSettings()
{
    // The delegated constructor has already loaded the file by now, so loading cannot use the
    // services.
    m_pServices = std::move(services);
}

CRoadSignSettings::CRoadSignSettings()
{
    SetObjectName(Root::CString("roadSignSettings"));
    const Root::CFilePath path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathSkin, Root::CFilePath("roadsigns.xml"));
    Library::CSerializeXml xml(Root::CSerialize::FilterSerializable, /*typeCheck=*/false);
    if (!xml.Open(path, Root::CSerialize::ModeRead))
    {
        MORVA_LOG(Error) << "Serialization failed to open '" << path << "' file";
        return;
    }
    if (!xml.SetXmlSerializationElement({Root::CString("map"), Root::CString("roadSign")}) || !xml.Serialize(*this))
        MORVA_LOG(Error) << "Unable to read '" << path << "' file!";
}

bool CRoadSignSettings::PostDeserialize()
{
    // The copies take the split patterns along, so each rule's own PostDeserialize must have run
    // before this.
    for (const auto& [iso, rules] : m_rules)
        m_sharedRules[iso] = std::make_shared<const Rules>(rules);
    return true;
}

RoadSignMatchResult CRoadSignSettings::Match(const Library::CIso& iso, const Root::CString& number) const
{
    if (iso.IsEmpty())
        MORVA_LOG(Error) << "Singpost iso code is empty - loading default rule !!";
    RoadSignMatchResult result;
    const auto matchCode = [&](const Library::CIso& code)
    {
        const auto rules = m_sharedRules.find(code);
        return rules != m_sharedRules.end() && MatchAny(*rules->second, number, result);
    };
    // Holds the services alive for the call; once they are gone, iso itself serves as the country.
    const std::shared_ptr<MapReader::IMapServices> services = m_pServices.lock();
    const Library::CIso country = Library::StateToCountry(services ? services->GetRegionCountryIso(iso) : iso);
    // Short-circuiting sets the priority: a region's own rules win over its country's, and the
    // defaults come last.
    if (!matchCode(iso) && !matchCode(country) && !MatchAny(m_defaultRules, number, result))
        return result;
    // Decided by country, so regional codes are covered too, as are labels from default rules.
    // "A1A" becomes "A1", and a label of letters alone ends up empty.
    if (country == Library::CIso("usa") || country == Library::CIso("can"))
        result.m_label.TrimRight(Root::CString(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return result;
}

BEGIN_REGISTER_CLASS(CRoadSignSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_defaultRules, "defaultRules", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_rules, "rules", Root::MfSer)
END_REGISTER_CLASS()
