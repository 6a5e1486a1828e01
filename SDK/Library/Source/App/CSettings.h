#pragma once

#include "Library/Source/Base/CSerializeXml.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CFilePath.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <mutex>

namespace Library
{

// Single values the engine remembers across launches, kept in the platform's stored values under their
// qualified names ("Library::ESetting::OnlineAccessToken"); the two tokens go to the store for secrets.
enum ESetting : int32_t
{
    OnlineAccessToken = 0,
    OnlineRefreshToken = 1,
    OnlineTokenExpiration = 2,
    OnlineSpeedcamCheckTimestamp = 3,
    OnlineSpeedcamTag = 4,
    OnlineIsLoginTypeDevice = 5,
    OnlineCredentialsHash = 6,
    NavigationDangerTurnFriction = 7,
    OnlineMapsCurrentContentRoot = 8,
    OnlineMapsAvailableContentRoot = 9,
    MapGuiVisible = 10,
    MapGuiViews = 11,
};

// The process-wide settings store: modules fill their reflected settings objects from sections of
// "settings_local.xml" or, when that does not exist, "settings.xml" below the application root. The document
// is read once, at the first load; a module whose section cannot be read keeps its built-in defaults.
//
//   Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
//   if (!settings.Load({Root::CString("Audio"), Root::CString("SoundSettings")}, soundSettings))
//       soundSettings.SetDefaults();
//   Root::CString token = settings[Library::OnlineAccessToken];
class CSettings
{
public:
    // One stored value: reads as the empty text when none is stored; assigning the empty text removes it.
    class CSettingValue
    {
    public:
        explicit CSettingValue(ESetting setting);

        operator Root::CString() const;
        CSettingValue& operator=(Root::CString const& value);
        Root::CString const& GetKey() const { return m_strKey; }

    private:
        Root::CString m_strKey;
    };

    ~CSettings();
    CSettings(CSettings const&) = delete;
    CSettings& operator=(CSettings const&) = delete;

    // At engine start-up, before any module loads its settings; Deinitialize at shutdown.
    void Initialize(Root::CFilePath const& rootPath);
    void Deinitialize();
    Root::CFilePath GetApplicationRootPath() const;

    // False when the file or the section cannot be read; a member missing from the section fails unless it
    // is optional. A failed load leaves every member of the object as it was.
    bool Load(Root::CString const& section, Root::CBaseObject& object);
    bool Load(CSerializeXml::ElementPath const& sectionPath, Root::CBaseObject& object);
    // Replaces the section in the file and keeps the others; false, with the file as it was, when the file
    // exists but cannot be read as XML.
    bool Save(Root::CString const& section, Root::CBaseObject& object);
    bool Save(CSerializeXml::ElementPath const& sectionPath, Root::CBaseObject& object);

    CSettingValue operator[](ESetting setting) const;

private:
    friend class Root::CSingleton<CSettings>;
    CSettings();

    Root::CFilePath ChooseFile() const;
    // Open in the mode, reusing a document already read and writing into the file's document; closed when the
    // file cannot be opened.
    CSerializeXml& Serializer(Root::CSerialize::EMode mode);

    mutable std::mutex m_mutex;
    Root::CFilePath m_pathRoot;
    std::unique_ptr<CSerializeXml> m_pSerializer;
};

}  // namespace Library

DECLARE_ENUM(Library::ESetting)
