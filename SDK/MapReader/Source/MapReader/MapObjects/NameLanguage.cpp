/*
 * Finds the map and the file that holds its names, gathers the values of the multilingual table
 * unless the map has united rectangles, and has CNamesElement read the language id, which the
 * language list turns into a code.
 */
#include "MapReader/Source/MapReader/MapObjects/NameLanguage.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFLanguages.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/NamesElement.h"

namespace MapReader::Name
{
std::optional<Root::CString> ReadNameLanguage(IMapServices& services, const Library::CIso& iso, int nameOffset)
{
    const std::shared_ptr<const CMMFMap> map = services.FindMap(iso);
    if (!map || !map->GetMapFileInfo() || nameOffset == -1)
        return std::nullopt;
    const bool united = map->GetMapFileInfo()->HasUnitedRectangles();
    const std::shared_ptr<Library::CFile> file = map->GetFileHandle(united ? MfpLevel2File : MfpNameFile);
    if (!file)
        return std::nullopt;
    // These stay -1 for united rectangles and for a null table; the language read is still tried
    // with them.
    int32_t tableOffset = -1;
    int32_t maxIndex = -1;
    int32_t defaultOffset = -1;
    if (!united)
    {
        // Started when the map was loaded; its reads complete on the file layer, never on the reader pool.
        const CMapLangTable::Ptr table = map->GetMultilangTableHeader(MfpNameFile).GetValue();
        if (table)
        {
            tableOffset = table->getMultilangOffset();
            maxIndex = table->getMaxIndex();
            defaultOffset = table->getMultilangDefaultOffset();
        }
    }
    int32_t offset = nameOffset;
    uint8_t languageId = 0;
    if (!CNamesElement::GetNameLangId(offset, languageId, file.get(), maxIndex, tableOffset, defaultOffset, united)
             .IsSuccess())
        return std::nullopt;
    return CMMFLanguages::m_Langs.GetIDLang(languageId, /*upper=*/true);
}
}  // namespace MapReader::Name
