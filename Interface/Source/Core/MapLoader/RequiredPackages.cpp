/*
 * Keeps the required packages' records in memory and mirrors them in one XML file. Load replaces
 * the records with the file's; Update merges a list into them and writes the file back through the
 * registered member.
 */
#include "Core/MapLoader/RequiredPackages.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Base/CSerializeXml.h"
#include "Library/Source/File/CFile.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Morva::MapLoader
{
namespace
{
Root::CFilePath RequiredPackagesFile()
{
    Root::CFilePath file = Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps,
                                                            Root::CFilePath("requiredPackages.xml"));
    return file.SimplifyPath();
}
}  // namespace

void CRequiredPackages::Load()
{
    m_records.clear();
    if (!Library::CFile::Exists(RequiredPackagesFile()) ||
        !Library::CSerializeXml::SimpleLoad(RequiredPackagesFile(), {}, *this))
    {
        // A load that fails midway may already have filled some records, so they are dropped: the
        // result is the whole file or nothing.
        m_records.clear();
        return;
    }
    // The flag is not stored: every record of the file is one of a required package.
    for (auto& [id, record] : m_records)
        record.mRequired = true;
}

void CRequiredPackages::Update(const std::vector<::Online::MapPackage>& listed)
{
    bool changed = false;
    for (const ::Online::MapPackage& record : listed)
    {
        if (record.mRequired)
        {
            // Counts as a change even when the record is the same as before.
            m_records.insert_or_assign(record.mId, record);
            changed = true;
        }
        else
        {
            // The erase stands before the || so that it still runs once changed is true.
            changed = m_records.erase(record.mId) != 0 || changed;
        }
    }
    if (changed)
        Library::CSerializeXml::SimpleSave(RequiredPackagesFile(), {}, *this);
}
}  // namespace Morva::MapLoader

BEGIN_REGISTER_CLASS(Morva::MapLoader::CRequiredPackages, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_records, "required_map_packages", Root::MfSer)
END_REGISTER_CLASS()
