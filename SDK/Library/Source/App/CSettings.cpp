#include "Library/Source/App/CSettings.h"

#include "Library/Source/File/CFile.h"
#include "PAL/System/CLowSystem.h"
#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CMemberSnapshot.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

BEGIN_REGISTER_ENUM(Library::ESetting)
ENUM_CONST(OnlineAccessToken)
ENUM_CONST(OnlineRefreshToken)
ENUM_CONST(OnlineTokenExpiration)
ENUM_CONST(OnlineSpeedcamCheckTimestamp)
ENUM_CONST(OnlineSpeedcamTag)
ENUM_CONST(OnlineIsLoginTypeDevice)
ENUM_CONST(OnlineCredentialsHash)
ENUM_CONST(NavigationDangerTurnFriction)
ENUM_CONST(OnlineMapsCurrentContentRoot)
ENUM_CONST(OnlineMapsAvailableContentRoot)
ENUM_CONST(MapGuiVisible)
ENUM_CONST(MapGuiViews)
END_REGISTER_ENUM()

namespace Library
{

using Root::CFilePath;
using Root::CString;

namespace
{

char const* const kLocalSettingsFile = "settings_local.xml";
char const* const kSettingsFile = "settings.xml";

}  // namespace

CSettings::CSettingValue::CSettingValue(ESetting setting)
    : m_strKey(Root::CEnumRegistration<ESetting>::m_enumInfo.GetEnumConst(static_cast<int64_t>(setting)))
{
}

CSettings::CSettingValue::operator CString() const
{
    return CString(CLowSystem::SysLoadValue(m_strKey.GetBuffer()));
}

CSettings::CSettingValue& CSettings::CSettingValue::operator=(CString const& value)
{
    CLowSystem::SysSaveValue(m_strKey.GetBuffer(), value.GetBuffer());
    return *this;
}

CSettings::CSettings() = default;
CSettings::~CSettings() = default;

void CSettings::Initialize(CFilePath const& rootPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pathRoot = rootPath;
}

void CSettings::Deinitialize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pathRoot.Clear();
    m_pSerializer.reset();
}

CFilePath CSettings::GetApplicationRootPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pathRoot;
}

bool CSettings::Load(CString const& section, Root::CBaseObject& object)
{
    return Load(CSerializeXml::ElementPath{section}, object);
}

bool CSettings::Load(CSerializeXml::ElementPath const& sectionPath, Root::CBaseObject& object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSerializeXml& serializer = Serializer(Root::CSerialize::ModeRead);
    if (!serializer.SetXmlSerializationElement(sectionPath))
        return false;
    // A module falls back on its defaults: a section that fails half way must not leave half of it loaded.
    Root::CMemberSnapshot const before(object);
    if (serializer.Serialize(object))
        return true;
    before.Restore(object);
    return false;
}

bool CSettings::Save(CString const& section, Root::CBaseObject& object)
{
    return Save(CSerializeXml::ElementPath{section}, object);
}

bool CSettings::Save(CSerializeXml::ElementPath const& sectionPath, Root::CBaseObject& object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CSerializeXml& serializer = Serializer(Root::CSerialize::ModeWrite);
    bool const placed = serializer.SetXmlSerializationElement(sectionPath);
    if (placed)
        serializer.RemoveStoredObjects();
    bool const saved = placed && serializer.Serialize(object) && serializer.Flush();
    // Dropped without closing: a document that failed half way must never reach the file.
    m_pSerializer.reset();
    return saved;
}

CSettings::CSettingValue CSettings::operator[](ESetting setting) const
{
    return CSettingValue(setting);
}

CFilePath CSettings::ChooseFile() const
{
    CFilePath const local = m_pathRoot / kLocalSettingsFile;
    return CFile::Exists(local) ? local : m_pathRoot / kSettingsFile;
}

CSerializeXml& CSettings::Serializer(Root::CSerialize::EMode mode)
{
    if (m_pSerializer && mode == Root::CSerialize::ModeRead && m_pSerializer->GetMode() == Root::CSerialize::ModeRead)
        return *m_pSerializer;
    if (!m_pSerializer)
        m_pSerializer = std::make_unique<CSerializeXml>(Root::CSerialize::FilterSerializable);
    CFilePath const path = ChooseFile();
    // A first run has no settings yet: every module keeps its defaults, and that is no error.
    if (mode == Root::CSerialize::ModeRead && !CFile::Exists(path))
        return *m_pSerializer;
    bool const opened =
        mode == Root::CSerialize::ModeWrite ? m_pSerializer->OpenForUpdate(path) : m_pSerializer->Open(path, mode);
    if (!opened)
        MORVA_LOG(Error) << "Serialization failed to open '" << path << "' file\n";
    return *m_pSerializer;
}

}  // namespace Library
