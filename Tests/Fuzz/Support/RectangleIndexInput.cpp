/*
 * Builds the input of the rectangle index target and spreads its index bytes over the files of a
 * small map. Each road-level file is a lead of fixed length followed by the same bytes, while the
 * area file is the bytes alone.
 */
#include "Fuzz/Support/RectangleIndexInput.h"

#include "Fuzz/Support/FuzzRoots.h"
#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/LevelHeader.h"

namespace MorvaFuzz::RectangleIndexInput
{
namespace
{
// Everything of a level file before its index.
MorvaTest::Bytes LevelLead(MorvaTest::Bytes lead)
{
    // Pads or cuts the lead to 1024 bytes. The encoded level header has to fill the 16 bytes after
    // it, so that the index starts at 1040, the position stored in treePosition.
    lead.resize(kLevelHeaderAt, 0);
    MapWriter::LevelHeader header;
    header.treePosition = kIndexAt;
    MapWriter::AppendBytes(lead, MapWriter::EncodeLevelHeader(header));
    return lead;
}
}  // namespace

MorvaTest::Bytes Encode(const Box& box, bool united, const MorvaTest::Bytes& bytes)
{
    MorvaTest::Bytes input;
    for (const int32_t value : {box.left, box.top, box.right, box.bottom})
        MapWriter::AppendLittleEndian<int32_t>(input, value);
    input.push_back(united ? 1 : 0);
    MapWriter::AppendBytes(input, bytes);
    return input;
}

void WriteMap(const std::string& folder, bool united, const uint8_t* bytes, size_t size)
{
    const CFuzzRoots& roots = CFuzzRoots::Get();
    MapWriter::MapHeader header;
    header.text.country = "deu";
    header.y = 4000000;
    header.width = 1000000;
    header.height = 1000000;
    header.levelHeaderOffset = kLevelHeaderAt;
    header.unitedRectangles = united;
    const MorvaTest::Bytes index(bytes, bytes + size);
    for (const char* extension : {".l2g", ".lv1", ".lv0", ".lv9"})
    {
        // Only the ".l2g" file begins with the map header; the others have zeros up to the level
        // header.
        MorvaTest::Bytes file =
            LevelLead(std::string(extension) == ".l2g" ? MapWriter::EncodeMapHeader(header) : MorvaTest::Bytes());
        MapWriter::AppendBytes(file, index);
        WriteFile(roots.Writable(folder + "/deu" + extension), file.data(), file.size());
    }
    WriteFile(roots.Writable(folder + "/deu.ar2"), bytes, size);
}
}  // namespace MorvaFuzz::RectangleIndexInput
