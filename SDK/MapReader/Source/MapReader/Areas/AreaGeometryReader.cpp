#include "MapReader/Source/MapReader/Areas/AreaGeometryReader.h"

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Areas/AreaGeometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace MapReader::AreaReader
{
namespace
{
using Stream = Library::IStream<unsigned char>;

constexpr uint32_t kTagLongPoints = 0x41525430;    // "0TRA"
constexpr uint32_t kTagShortPoints = 0x41525431;   // "1TRA"
constexpr uint32_t kTagRasterPoints = 0x41525432;  // "2TRA"

constexpr int kRasterSize = 16;
constexpr int32_t kRasterCell = 240;

using RasterRows = std::array<uint16_t, kRasterSize>;

// The filled cells of the rows, counted four rows at a time: without a popcount instruction each count is a call.
size_t CellsIn(const RasterRows& rows)
{
    size_t cells = 0;
    for (size_t row = 0; row < rows.size(); row += 4)
    {
        uint64_t four = 0;
        std::memcpy(&four, &rows[row], sizeof(four));
        cells += static_cast<size_t>(std::popcount(four));
    }
    return cells;
}

// A point of a fan: a new vertex at (x, y), or a reference to the vertex index.
struct FanPoint
{
    bool reference;
    uint32_t x;
    uint32_t y;
    uint16_t index;
};

struct ShortPoints
{
    static constexpr size_t kMinSize = 4;
    // Every point is kMinSize bytes.
    static constexpr bool kFixedSize = true;

    static FanPoint Read(Stream& stream)
    {
        const uint16_t x = stream.Read<uint16_t>();
        const uint16_t y = stream.Read<uint16_t>();
        if ((x & 0xC000u) == 0xC000u)
            return {true, 0, 0, y};
        return {false, x, y, 0};
    }
};

struct LongPoints
{
    static constexpr size_t kMinSize = 4;
    static constexpr bool kFixedSize = false;

    static FanPoint Read(Stream& stream)
    {
        const uint32_t x = stream.Read<uint32_t>();
        if ((x & 0x80000000u) != 0)
            return {true, 0, 0, static_cast<uint16_t>(x & 0xFFFFu)};
        return {false, x, stream.Read<uint32_t>(), 0};
    }
};

using MeshLists = AreaMeshLists;

// The kinds of mask that the groups and raster entries of a block name, from their headers alone, so that their
// meshes can be made at once. The count stops at a header or a group that does not fit, where the reading then
// fails.
EAreaType KindsIn(const std::vector<uint8_t>& data, EAreaType mask, bool raster)
{
    Stream stream(data.data(), data.size());
    EAreaType kinds = 0;
    try
    {
        stream.SetPosition(4);
        const uint8_t groups = stream.Read<uint8_t>();
        for (uint8_t group = 0; group < groups; ++group)
        {
            kinds |= AreaTypeOfBit(stream.Read<uint8_t>()) & mask;
            stream.Skip(stream.Read<uint32_t>());
        }
        if (!raster)
            return kinds;
        const uint8_t entries = stream.Read<uint8_t>();
        for (uint8_t entry = 0; entry < entries; ++entry)
        {
            kinds |= AreaTypeOfBit(stream.Read<uint8_t>()) & mask;
            stream.Skip(kRasterSize * sizeof(uint16_t));
        }
    }
    catch (const Stream::out_of_range&)
    {
        // The kinds before it are all that the reading gets to.
    }
    return kinds;
}

constexpr size_t kRasterCells = kRasterSize * kRasterSize;

// The four corners of every cell of a raster, row after row from the south, each row from the west: the vertices
// of a run of filled cells in a row are copied at once rather than worked out.
constexpr std::array<Library::LONGPOSITION, 4 * kRasterCells> MakeCellCorners()
{
    std::array<Library::LONGPOSITION, 4 * kRasterCells> corners{};
    for (int32_t row = 0; row < kRasterSize; ++row)
        for (int32_t column = 0; column < kRasterSize; ++column)
        {
            const int32_t left = kRasterCell * column;
            const int32_t right = left + kRasterCell;
            const int32_t bottom = kRasterCell * row;
            const int32_t top = bottom + kRasterCell;
            const auto cell = static_cast<size_t>(row * kRasterSize + column);
            corners[4 * cell] = {left, -top};
            corners[4 * cell + 1] = {right, -top};
            corners[4 * cell + 2] = {left, -bottom};
            corners[4 * cell + 3] = {right, -bottom};
        }
    return corners;
}
constexpr std::array<Library::LONGPOSITION, 4 * kRasterCells> kCellCorners = MakeCellCorners();

// The two triangles of each of a raster's cells, as indices from its first vertex: 0 2 1, 1 2 3, 4 6 5, 5 6 7, ...
// A raster's indices are these moved by its first vertex, a loop the compiler makes wide.
constexpr std::array<uint16_t, 6 * kRasterCells> MakeCellTriangles()
{
    constexpr std::array<uint16_t, 6> kCorners{0, 2, 1, 1, 2, 3};
    std::array<uint16_t, 6 * kRasterCells> triangles{};
    for (size_t cell = 0; cell < kRasterCells; ++cell)
        for (size_t k = 0; k < kCorners.size(); ++k)
            triangles[6 * cell + k] = static_cast<uint16_t>(4 * cell + kCorners[k]);
    return triangles;
}
constexpr std::array<uint16_t, 6 * kRasterCells> kCellTriangles = MakeCellTriangles();

template <class Points> class CBlockReader
{
public:
    CBlockReader(std::vector<uint8_t>&& data, EAreaType mask, bool raster)
        : m_data(std::move(data)), m_stream(m_data.data(), m_data.size()), m_kinds(KindsIn(m_data, mask, raster)),
          m_count(static_cast<size_t>(std::popcount(m_kinds)))
    {
        m_stream.SetPosition(4);
        if (m_count == 0)
            return;
        // One allocation for the meshes of the block, ascending by kind as they go out.
        m_meshes = std::make_shared<CAreaGeometry[]>(m_count);
        EAreaType kinds = m_kinds;
        for (size_t mesh = 0; mesh < m_count; ++mesh, kinds &= kinds - 1)
            m_meshes[mesh] = CAreaGeometry(AreaTypeOfBit(static_cast<uint32_t>(std::countr_zero(kinds))));
    }

    void ReadGeometries(EAreaType mask)
    {
        const uint8_t groups = m_stream.Read<uint8_t>();
        for (uint8_t group = 0; group < groups; ++group)
        {
            const EAreaType kind = AreaTypeOfBit(m_stream.Read<uint8_t>());
            const uint32_t length = m_stream.Read<uint32_t>();
            if ((kind & mask) == 0)
            {
                m_stream.Skip(length);
                continue;
            }
            if (length > m_stream.GetRemaining())
                throw Stream::out_of_range();
            const size_t end = m_stream.GetPosition() + length;
            // A later group of a kind is read and checked like the first, then left out.
            MeshLists later;
            MeshLists& mesh = (m_read & kind) != 0 ? later : MeshOf(kind);
            m_read |= kind;
            if constexpr (Points::kFixedSize)
                ReserveFanGroups(mesh, end);
            while (m_stream.GetPosition() < end)
                ReadFanGroup(mesh);
            if (m_stream.GetPosition() != end)
                throw corrupt_mesh("area block: fans run past their group");
        }
    }

    void ReadRaster(EAreaType mask)
    {
        const uint8_t entries = m_stream.Read<uint8_t>();
        for (uint8_t entry = 0; entry < entries; ++entry)
        {
            const EAreaType kind = AreaTypeOfBit(m_stream.Read<uint8_t>());
            if ((kind & mask) == 0)
            {
                m_stream.Skip(kRasterSize * sizeof(uint16_t));
                continue;
            }
            RasterRows rows{};
            for (uint16_t& row : rows)
                row = m_stream.Read<uint16_t>();
            const size_t cells = CellsIn(rows);
            MeshLists& mesh = MeshOf(kind);
            // Past this, the cells' indices would wrap onto other vertices.
            const size_t base = mesh.vertices.size();
            if (4 * cells > CAreaGeometry::kMaxVertices - base)
                throw corrupt_mesh("area mesh: more vertices than a mesh can index");
            const size_t firstIndex = mesh.indices.size();
            mesh.vertices.reserve(base + 4 * cells);
            mesh.indices.resize(firstIndex + 6 * cells);
            for (size_t row = 0; row < kRasterSize; ++row)
            {
                // The runs of filled cells of the row from column 0 on, lowest bit first.
                for (unsigned bits = rows[row]; bits != 0;)
                {
                    const int first = std::countr_zero(bits);
                    const int count = std::countr_one(bits >> first);
                    const auto corners =
                        kCellCorners.begin() + 4 * (static_cast<std::ptrdiff_t>(row) * kRasterSize + first);
                    mesh.vertices.insert(mesh.vertices.end(), corners, corners + 4 * count);
                    bits &= ~(((1u << count) - 1) << first);
                }
            }
            std::transform(kCellTriangles.begin(), kCellTriangles.begin() + static_cast<std::ptrdiff_t>(6 * cells),
                           mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [base](uint16_t index) { return static_cast<uint16_t>(base + index); });
        }
    }

    // Each mesh shares the ownership of them all.
    std::vector<std::shared_ptr<IAreaGeometry>> TakeMeshes() const
    {
        std::vector<std::shared_ptr<IAreaGeometry>> meshes;
        meshes.reserve(m_count);
        for (size_t mesh = 0; mesh < m_count; ++mesh)
            meshes.emplace_back(m_meshes, &m_meshes[mesh]);
        return meshes;
    }

private:
    // The lists of kind, one of m_kinds (the reading meets no other, stopping where KindsIn stopped): its mesh
    // comes after those of the kinds below it.
    MeshLists& MeshOf(EAreaType kind) const
    {
        return m_meshes[static_cast<size_t>(std::popcount(m_kinds & (kind - 1)))].Lists();
    }

    // Room for the fan groups from here to end, counted from their headers alone (the points' size is fixed), so
    // that the lists grow once for a group of many: at most one vertex per point. The count stops at a header that
    // does not fit, which the reading then finds.
    void ReserveFanGroups(MeshLists& mesh, size_t end) const
    {
        Stream ahead(m_data.data(), end);
        ahead.SetPosition(m_stream.GetPosition());
        size_t points = 0;
        size_t indices = 0;
        while (ahead.GetRemaining() >= 2 * sizeof(uint16_t))
        {
            const size_t fans = ahead.Read<uint16_t>();
            const size_t pointsPerFan = ahead.Read<uint16_t>() + size_t{3};
            if (fans * pointsPerFan > ahead.GetRemaining() / Points::kMinSize)
                break;
            ahead.Skip(fans * pointsPerFan * Points::kMinSize);
            points += fans * pointsPerFan;
            indices += fans * (pointsPerFan - 2) * 3;
        }
        mesh.vertices.reserve(std::min(mesh.vertices.size() + points, CAreaGeometry::kMaxVertices));
        mesh.indices.reserve(mesh.indices.size() + indices);
    }

    // Appends the triangles of a fan group as its points are read: per fan of P points, P - 2 triangles (centre,
    // newer point, older point).
    void ReadFanGroup(MeshLists& mesh)
    {
        const uint16_t fans = m_stream.Read<uint16_t>();
        const size_t pointsPerFan = m_stream.Read<uint16_t>() + size_t{3};
        const size_t count = fans * pointsPerFan;
        // Checked before the lists grow: a lying count never sizes an allocation.
        if (count > m_stream.GetRemaining() / Points::kMinSize)
            throw Stream::out_of_range();
        // At most one new vertex per point; grown by half at least, so that many small fan groups do not move
        // the vertices each time.
        const size_t needed = std::min(mesh.vertices.size() + count, CAreaGeometry::kMaxVertices);
        if (needed > mesh.vertices.capacity())
            mesh.vertices.reserve(
                std::min(std::max(needed, mesh.vertices.capacity() * 3 / 2), CAreaGeometry::kMaxVertices));
        const size_t first = mesh.indices.size();
        mesh.indices.resize(first + fans * (pointsPerFan - 2) * 3);
        uint16_t* triangle = mesh.indices.data() + first;
        for (uint16_t fan = 0; fan < fans; ++fan)
        {
            const uint16_t centre = VertexOf(Points::Read(m_stream), mesh.vertices);
            uint16_t older = VertexOf(Points::Read(m_stream), mesh.vertices);
            for (size_t j = 2; j < pointsPerFan; ++j)
            {
                const uint16_t newer = VertexOf(Points::Read(m_stream), mesh.vertices);
                *triangle++ = centre;
                *triangle++ = newer;
                *triangle++ = older;
                older = newer;
            }
        }
        // Every point is in a triangle, and a reference may name a vertex that comes later in the group.
        if (std::any_of(mesh.indices.begin() + static_cast<std::ptrdiff_t>(first), mesh.indices.end(),
                        [&mesh](uint16_t index) { return index >= mesh.vertices.size(); }))
            throw corrupt_mesh("area block: a reference to a missing vertex");
    }

    static uint16_t VertexOf(const FanPoint& point, std::vector<Library::LONGPOSITION>& vertices)
    {
        if (point.reference)
            return point.index;
        if (vertices.size() == CAreaGeometry::kMaxVertices)
            throw corrupt_mesh("area block: more vertices than a mesh can index");
        vertices.emplace_back(static_cast<int32_t>(point.x), static_cast<int32_t>(0u - point.y));
        return static_cast<uint16_t>(vertices.size() - 1);
    }

    std::vector<uint8_t> m_data;
    Stream m_stream;
    // The kinds the block has meshes of, and those whose fan group has been read.
    EAreaType m_kinds;
    EAreaType m_read = 0;
    size_t m_count;
    std::shared_ptr<CAreaGeometry[]> m_meshes;
};

template <class Points>
std::vector<std::shared_ptr<IAreaGeometry>> Load(std::vector<uint8_t>&& data, EAreaType mask, bool raster)
{
    CBlockReader<Points> reader(std::move(data), mask, raster);
    reader.ReadGeometries(mask);
    if (raster)
        reader.ReadRaster(mask);
    return reader.TakeMeshes();
}
}  // namespace

namespace Helper
{
std::vector<std::shared_ptr<IAreaGeometry>> LoadRectGeometries(std::vector<uint8_t>&& data, EAreaType mask)
{
    if (data.size() < 4 || mask == 0)
        return {};
    switch (Stream(data.data(), data.size()).Read<uint32_t>())
    {
    case kTagLongPoints:
        return Load<LongPoints>(std::move(data), mask, false);
    case kTagShortPoints:
        return Load<ShortPoints>(std::move(data), mask, false);
    case kTagRasterPoints:
        return Load<ShortPoints>(std::move(data), mask, true);
    default:
        return {};
    }
}
}  // namespace Helper
}  // namespace MapReader::AreaReader
