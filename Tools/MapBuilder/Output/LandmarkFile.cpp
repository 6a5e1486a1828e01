/*
 * Makes simple 3D models of landmarks, each a ring of upright walls under a flat roof with a small
 * painted texture, and packs them into a tree file by map cell. BuildLandmarks first drops the
 * outlines that a model cannot hold, and the encoding relies on that check when it narrows
 * coordinates and heights to 16 bits. Model and texture are made separately but from the same
 * grown ring and the same wall starts, which is what keeps each wall's shading on its own wall. A
 * change to either computation must serve both.
 */
#include "MapBuilder/Output/LandmarkFile.h"

#include "MapBuilder/Output/BuildingFile.h"
#include "MapBuilder/Output/Tiles.h"
#include "MapWriter/Codecs/ImageCodecs.h"
#include "MapWriter/Landmarks/LandmarkModel.h"
#include "MapWriter/Trees/TreeFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace MapBuilder
{
namespace
{
// Model coordinates are tenths of a map unit in 16 bits.
constexpr float kModelScale = 10.0f;
// At ten steps a unit, 3200 becomes 32000, and the unit added by kGrowth makes it 32010, still
// below the 32767 that a signed 16-bit coordinate can hold.
constexpr double kMaxOffset = 3200.0;
constexpr uint32_t kMaxModelHeight = 65535;  // centimetres in 16 bits
// Outside the 2D city block of the same building, whose walls would otherwise fight with the model's.
constexpr double kGrowth = 1.0;
constexpr int32_t kLandmarkCellSize = 1000;  // 0.01 degree
constexpr size_t kNameBytes = 127;

constexpr unsigned int kTextureWidth = 128;
constexpr unsigned int kTextureHeight = 64;
// With eight rows to a floor these 32 rows show four floors of windows, stretched over the wall
// whatever the building's height.
constexpr unsigned int kWallRows = kTextureHeight / 2;  // the lower half
constexpr unsigned int kRowsPerFloor = 8;
// Texture coordinates count from the lower edge: walls below the middle, the roof above it.
constexpr float kWallBottom = 0.02f;
// Kept short of 0.5, where the roof's half begins, so that the top of a wall does not pick up the
// roof's colour: 0.48 of 64 rows is about row 30.7 of the walls' 32.
constexpr float kWallTop = 0.48f;
constexpr float kRoofV = 0.75f;

struct Colour
{
    unsigned char r, g, b;
};

struct KindColours
{
    Colour wall;
    Colour roof;
};

KindColours ColoursOf(ELandmarkKind kind)
{
    switch (kind)
    {
    case ELandmarkKind::Worship:
        return {{222, 205, 170}, {150, 80, 60}};
    case ELandmarkKind::Castle:
        return {{200, 190, 170}, {120, 120, 130}};
    case ELandmarkKind::Museum:
        return {{230, 215, 190}, {110, 140, 150}};
    case ELandmarkKind::Historic:
        return {{205, 185, 160}, {140, 110, 90}};
    case ELandmarkKind::Attraction:
        return {{235, 200, 170}, {170, 90, 80}};
    }
    // Reached by a kind without a case of its own.
    return {{220, 210, 200}, {150, 100, 90}};
}

struct Offset
{
    double x = 0.0;
    double y = 0.0;
};

// The ring's points from the hover position, pushed out by kGrowth at the farthest.
std::vector<Offset> GrownRing(const LandmarkSite& landmark)
{
    double reach = 0.0;
    for (const GeoPoint& p : landmark.ring)
        reach = std::max({reach, std::abs(double(p.x - landmark.hover.x)), std::abs(double(p.y - landmark.hover.y))});
    // Scaling keeps the outline's shape. With a farthest coordinate of 20 the factor is 1.05, so
    // that point moves out by one unit and one at 10 by half a unit. A ring with no extent keeps
    // its size, which avoids dividing by zero.
    const double factor = reach > 0.0 ? (reach + kGrowth) / reach : 1.0;
    std::vector<Offset> ring;
    for (const GeoPoint& p : landmark.ring)
        ring.push_back({(p.x - landmark.hover.x) * factor, (p.y - landmark.hover.y) * factor});
    return ring;
}

double EdgeLength(const Offset& a, const Offset& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where each wall starts along the perimeter, 0 to 1, and 1 at the end.
std::vector<double> WallStarts(const std::vector<Offset>& ring)
{
    // Gives one entry more than the ring has points, so wall i runs from starts[i] to starts[i +
    // 1], the last one closing back to the first point. A square yields 0, 0.25, 0.5, 0.75 and 1.
    std::vector<double> starts{0.0};
    for (size_t i = 0; i < ring.size(); ++i)
        starts.push_back(starts.back() + EdgeLength(ring[i], ring[(i + 1) % ring.size()]));
    // A ring of no length is divided by 1, leaving every start at 0.
    const double perimeter = starts.back() > 0.0 ? starts.back() : 1.0;
    for (double& start : starts)
        start /= perimeter;
    return starts;
}

// The light's side: a clockwise ring's walls face out on their left; the light falls from the south-west.
float ShadeOf(const Offset& a, const Offset& b)
{
    // The result runs from 0.6 for a wall turned away from the light to 1.0 for one facing it
    // squarely. A wall facing due west gets 0.6 + 0.4 * 0.6 = 0.84, one facing due south 0.92. A
    // ring running anticlockwise would have its light and dark sides swapped.
    const double length = EdgeLength(a, b);
    if (length <= 0.0)
        return 0.6f;
    const double nx = -(b.y - a.y) / length;
    const double ny = (b.x - a.x) / length;
    const double light = std::max(0.0, nx * -0.6 + ny * -0.8);
    return static_cast<float>(0.6 + 0.4 * light);
}

int16_t ModelCoordinate(double offset)
{
    // The cast does not check the range; the size limit in BuildLandmarks keeps the offsets within
    // it.
    return static_cast<int16_t>(std::lround(offset * kModelScale));
}

uint16_t TextureCoordinate(float value)
{
    // The whole texture spans 256 steps, so 0.48 is stored as 123 and 1.0 as 256, which is why a
    // byte would not do.
    return static_cast<uint16_t>(std::lround(value * 256.0f));
}

std::string StorableName(const std::string& name)
{
    if (name.size() <= kNameBytes)
        return name;
    // name[end] is the first byte to be cut off. If it continues a character, the cut moves back
    // to that character's first byte: a two-byte character at bytes 126 and 127 is dropped whole
    // and 126 bytes remain.
    size_t end = kNameBytes;
    // Not inside a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}
}  // namespace

std::vector<LandmarkSite> BuildLandmarks(const std::vector<Landmark>& landmarks, Skipped& skipped)
{
    std::vector<LandmarkSite> sites;
    for (const Landmark& landmark : landmarks)
    {
        // A tally of its own, so that an outline BuildFootprints refuses is not also counted as a
        // building in the caller's; it is counted below as a landmark.
        Skipped outlines;
        const std::vector<Footprint> footprint =
            BuildFootprints({Building{landmark.way, 0, landmark.height, landmark.points}}, outlines);
        // Heights are in centimetres; the default for the kind is in metres, hence the factor of
        // 100.
        const uint32_t height =
            landmark.height.value_or(static_cast<uint32_t>(std::lround(DefaultLandmarkHeight(landmark.kind) * 100.0)));
        const MapWriter::Bounds box = BoundsOf(landmark.points);
        const bool fits = double(box.right) - box.left < kMaxOffset && double(box.top) - box.bottom < kMaxOffset;
        if (footprint.empty() || !fits || height > kMaxModelHeight)
        {
            ++skipped.landmarks;
            skipped.Note("landmark " + std::to_string(landmark.way) +
                         ": no simple polygon, wider than a model reaches or higher than 655 m");
            continue;
        }
        LandmarkSite site{landmark.way,           landmark.kind,          StorableName(landmark.name), height,
                          footprint.front().ring, footprint.front().roof, footprint.front().centre,    {}};
        // GrownRing moves no coordinate by more than kGrowth, so widening the box by that much,
        // rounded up to whole units, takes in the whole model.
        const auto grow = static_cast<int32_t>(std::ceil(kGrowth));
        site.box = {box.left - grow, box.top + grow, box.right + grow, box.bottom - grow};
        sites.push_back(std::move(site));
    }
    return sites;
}

MapWriter::Bytes LandmarkModelOf(const LandmarkSite& landmark)
{
    const std::vector<Offset> ring = GrownRing(landmark);
    const std::vector<double> starts = WallStarts(ring);
    const auto top = static_cast<uint16_t>(landmark.height);
    std::vector<MapWriter::ModelVertex> vertices;
    std::vector<uint16_t> indices;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const Offset& a = ring[i];
        const Offset& b = ring[(i + 1) % ring.size()];
        // Each wall has four vertices of its own, because the corner where the ring closes needs
        // texture position 1 for the last wall and 0 for the first.
        const auto first = static_cast<uint16_t>(vertices.size());
        const uint16_t u0 = TextureCoordinate(static_cast<float>(starts[i]));
        const uint16_t u1 = TextureCoordinate(static_cast<float>(starts[i + 1]));
        vertices.push_back({ModelCoordinate(a.x), ModelCoordinate(a.y), 0, u0, TextureCoordinate(kWallBottom)});
        vertices.push_back({ModelCoordinate(b.x), ModelCoordinate(b.y), 0, u1, TextureCoordinate(kWallBottom)});
        vertices.push_back({ModelCoordinate(b.x), ModelCoordinate(b.y), top, u1, TextureCoordinate(kWallTop)});
        vertices.push_back({ModelCoordinate(a.x), ModelCoordinate(a.y), top, u0, TextureCoordinate(kWallTop)});
        // Two triangles, split along the diagonal from the bottom of a to the top of b.
        for (const uint16_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<uint16_t>(first + corner));
    }
    // The roof's corners are indexes into the ring, so its vertices are added in ring order and
    // the indexes moved past those of the walls. With four points the walls take vertices 0 to 15,
    // and roof corner 2 becomes 18.
    const auto roofStart = static_cast<uint16_t>(vertices.size());
    for (const Offset& p : ring)
        vertices.push_back(
            {ModelCoordinate(p.x), ModelCoordinate(p.y), top, TextureCoordinate(0.5f), TextureCoordinate(kRoofV)});
    for (const uint16_t corner : landmark.roof)
        indices.push_back(static_cast<uint16_t>(roofStart + corner));
    return MapWriter::LandmarkModel()
        .Scale(kModelScale)
        .Name(landmark.name)
        .Hover(landmark.hover.x, landmark.hover.y)
        .Vertices('U', vertices)
        .Indices16(indices)
        .End();
}

MapWriter::Bytes LandmarkTextureOf(const LandmarkSite& landmark)
{
    const KindColours colours = ColoursOf(landmark.kind);
    const std::vector<Offset> ring = GrownRing(landmark);
    const std::vector<double> starts = WallStarts(ring);
    MapWriter::Bytes pixels;
    pixels.reserve(size_t{kTextureWidth} * kTextureHeight * 3);
    for (unsigned int row = 0; row < kTextureHeight; ++row)
    {
        // Rows run top to bottom: the walls' lowest row is the last.
        const bool wall = row >= kTextureHeight - kWallRows;
        const unsigned int wallRow = kTextureHeight - 1 - row;
        // Starts again on each row, since x goes back to the first wall.
        size_t edge = 0;
        for (unsigned int x = 0; x < kTextureWidth; ++x)
        {
            Colour colour = colours.roof;
            if (wall)
            {
                const double u = (x + 0.5) / kTextureWidth;
                // The pixel's centre decides its wall, and walls too narrow to hold a centre are
                // passed over. With a square, x = 31 lies at 0.246 on the first wall and x = 32 at
                // 0.254 on the second. The bound keeps edge on the last wall.
                while (edge + 1 < ring.size() && starts[edge + 1] <= u)
                    ++edge;
                float shade = ShadeOf(ring[edge], ring[(edge + 1) % ring.size()]);
                const unsigned int floorRow = wallRow % kRowsPerFloor;
                // Windows two pixels wide and three high, repeated every four pixels and every
                // floor.
                if (floorRow >= 3 && floorRow <= 5 && x % 4 >= 1 && x % 4 <= 2)
                    shade *= 0.55f;
                // The shade never exceeds 1, so the products stay within a byte; fractions are cut
                // off, as in 222 * 0.6 = 133.
                colour = {static_cast<unsigned char>(colours.wall.r * shade),
                          static_cast<unsigned char>(colours.wall.g * shade),
                          static_cast<unsigned char>(colours.wall.b * shade)};
            }
            pixels.push_back(colour.r);
            pixels.push_back(colour.g);
            pixels.push_back(colour.b);
        }
    }
    return MapWriter::EncodeBmp(kTextureWidth, kTextureHeight, pixels);
}

MapWriter::Bytes EncodeLandmarkFile(const std::vector<LandmarkSite>& landmarks)
{
    if (landmarks.empty())
        return {};
    // Rounds down for negative coordinates too: -1 and -1000 give cell -1, and -1001 gives -2.
    // Plain division would merge the cells on both sides of zero.
    const auto cellOf = [](int32_t coordinate)
    { return (coordinate >= 0 ? coordinate : coordinate - kLandmarkCellSize + 1) / kLandmarkCellSize; };
    std::map<std::pair<int32_t, int32_t>, std::vector<const LandmarkSite*>> cells;
    for (const LandmarkSite& landmark : landmarks)
        cells[{cellOf(landmark.hover.x), cellOf(landmark.hover.y)}].push_back(&landmark);
    MapWriter::TreeFile file;
    std::vector<GeoPoint> corners;
    for (const auto& [cell, inCell] : cells)
    {
        std::vector<GeoPoint> tileCorners;
        std::vector<MapWriter::LandmarkEntry> entries;
        for (const LandmarkSite* landmark : inCell)
        {
            tileCorners.push_back({landmark->box.left, landmark->box.bottom});
            tileCorners.push_back({landmark->box.right, landmark->box.top});
            entries.push_back({LandmarkModelOf(*landmark), LandmarkTextureOf(*landmark), {}});
        }
        // Taken from the landmarks' boxes and not from the cell, because a landmark is filed by
        // its hover position alone and may reach over the cell's edge.
        const MapWriter::Bounds region = BoundsOf(tileCorners);
        corners.insert(corners.end(), tileCorners.begin(), tileCorners.end());
        // The leaf names the block about to be added, so the record must be pushed before its
        // block.
        file.records.push_back({region, MapWriter::KdNode::Leaf(static_cast<uint32_t>(file.blocks.size())), {}});
        // The block is encoded only once its position is known, after this loop step has ended, so
        // the function has to own its entries.
        file.blocks.push_back([entries = std::move(entries)](uint32_t position)
                              { return MapWriter::EncodeLandmarkBlock(position, entries); });
    }
    file.box = BoundsOf(corners);
    return MapWriter::EncodeTreeFile(file).bytes;
}
}  // namespace MapBuilder
