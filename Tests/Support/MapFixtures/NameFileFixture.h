#pragma once

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapWriter/Names/NameFile.h"
#include "Support/Library/FailingReadFile.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace MorvaTest
{
// A map "deu" whose name file the map writer writes from m_names, bound as the name readers see it: the name file
// opened as m_file (which fails reads where told), and the preferred language's multilingual table read back into
// m_nTable, m_nDefault and m_nMaxIndex (-1 when missing, and left so for united rectangles).
//
//   m_names.records = {{7, "London"}};
//   m_names.languages = {{"eng", 1, {0}}};
//   Load("eng");
//   ReadName(m_map, m_file, m_nTable, m_nDefault, m_nMaxIndex, MultiTablePlain, Record(0), true, pool);
class NameFileFixture : public MapFolderFixture
{
protected:
    void SetUp() override;

    // Writes m_names as "deu.nam" and binds the map, its rectangles united or not, with language preferred.
    void Load(const char* language = "eng", bool united = false);

    // The offset of the record at position in m_names.records, as written.
    int32_t Record(size_t position) const { return static_cast<int32_t>(m_written.recordOffsets.at(position)); }

    MapWriter::NameFile m_names;
    MapWriter::WrittenNameFile m_written;
    std::shared_ptr<MapReader::CMMFMap> m_map;
    std::shared_ptr<FailingReadFile> m_file;
    int32_t m_nTable = -1;
    int32_t m_nDefault = -1;
    int32_t m_nMaxIndex = -1;
};
}  // namespace MorvaTest
