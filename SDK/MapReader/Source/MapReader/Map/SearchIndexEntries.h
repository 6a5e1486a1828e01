#pragma once

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
// Which entries of the files beside it a map's search index (".fts") holds, read from the footer at the end of its
// content, little-endian:
//
//   N × u32  the starts of sections 0 to N-1 (N from 1 to 30; later sections start where N-1 does)
//   u16      N
//
// Sections 0 to 8 hold the entries of the search types, a section running to the next one's start: the address
// points (type 4) name their houses in the address-point file (".anh"), the POIs (type 8) their records in the
// POI file (".poi"). A footer that cannot be read holds none here: the search refuses the index with its reason.
struct SearchIndexEntries
{
    bool addressPoints = false;
    bool pois = false;
};

SearchIndexEntries ReadSearchIndexEntries(Library::CFile& file);
}  // namespace MapReader
