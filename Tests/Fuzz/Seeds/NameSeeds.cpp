/*
 * Writes four name files from one NameFile object that is changed step by step, so each setting
 * stays in force for the later seeds until it is set again.
 */
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Names/NameFile.h"

namespace MorvaFuzz
{
void WriteNameSeeds(const CSeedFolder& seeds)
{
    MapWriter::NameFile names;
    // The literal is split after \xBC because a hex escape takes every hex digit that follows, and
    // the c of "ckenweg" is one.
    names.records = {{7, "Bridge Road"}, {10, "Br\xC3\xBC" "ckenweg", MapWriter::ENameEncoding::Utf16}, {9, "Pont"}};
    names.languages = {{"eng", 1, {0, 2}}, {"ger", 1, {1}}, {"fre", 2, {2, 1, 0}}};
    seeds.Add("NameFileFuzzer", "plain", MapWriter::EncodeNameFile(names).content);
    names.languageIds = std::vector<uint8_t>{7, 10, 9};
    seeds.Add("NameFileFuzzer", "language-list", MapWriter::EncodeNameFile(names).content);
    names.layout = MapWriter::ENameTableLayout::Extended;
    seeds.Add("NameFileFuzzer", "extended", MapWriter::EncodeNameFile(names).content);
    names.layout = MapWriter::ENameTableLayout::Plain;
    names.flags = 0x4E414D45;
    seeds.Add("NameFileFuzzer", "eman", MapWriter::EncodeNameFile(names).content);
}
}  // namespace MorvaFuzz
