/*
 * Binds a map to a name file written from test data, while the test keeps hold of the very file
 * object the reader uses and can make its reads fail. SetUp installs the opener before Load binds
 * the map, and Load then takes the table offsets from what the reader itself parsed.
 */
#include "Support/MapFixtures/NameFileFixture.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CFile.h"

#include <gtest/gtest.h>

#include <string>

namespace MorvaTest
{
void NameFileFixture::SetUp()
{
    MapFolderFixture::SetUp();
    WriteMapFile("deu.l2g", "level 2");
    m_services.m_open = [this](const Root::CFilePath& path, bool)
    {
        auto file = std::make_shared<FailingReadFile>();
        if (!file->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
            return std::shared_ptr<FailingReadFile>();
        if (path.GetFileNameExt() == "nam")
            m_file = file;
        return file;
    };
}

void NameFileFixture::Load(const char* language, bool united)
{
    m_written = MapWriter::EncodeNameFile(m_names);
    WriteMapFile("deu.nam", std::string(m_written.content.begin(), m_written.content.end()));
    m_map = Bind("deu.l2g");
    ASSERT_TRUE(m_map);
    m_map->SetUnitedRectangles(united);
    CMapLangPreference preference;
    preference.SetLangIso(Library::CIso(language));
    m_map->InitMapLangTable(preference);
    ASSERT_TRUE(m_map->GetFileHandle(MfpNameFile));  // opens it as m_file
    ASSERT_TRUE(m_file);
    // Reset on each Load, so that a united load after a plain one does not keep the earlier
    // table's offsets.
    m_nTable = m_nDefault = m_nMaxIndex = -1;
    if (!united)
    {
        const CMapLangTable::Ptr table = m_map->GetMultilangTableHeader(MfpNameFile).GetValue();
        m_nTable = table->getMultilangOffset();
        m_nDefault = table->getMultilangDefaultOffset();
        m_nMaxIndex = table->getMaxIndex();
    }
}
}  // namespace MorvaTest
