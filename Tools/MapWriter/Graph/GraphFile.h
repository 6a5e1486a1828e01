#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>

// A graph file laid out record by record: each record lands at the offset Append returns, so that records written
// later can point at it.
//
//   MapWriter::GraphFile g0(MapWriter::EncodeGraphHeader(header));
//   const uint32_t block = g0.Append(MapWriter::EncodeProhibitedManeuvers(maneuvers));
//   junction.prohibitedOffset = block;
//   const uint32_t at = g0.Append(MapWriter::EncodeJunctionRecord(junction));
namespace MapWriter
{
class GraphFile
{
public:
    // start: the header of a level-0 file; any bytes for the files above, so that no record sits at offset 0.
    explicit GraphFile(Bytes start) : m_bytes(std::move(start)) {}

    uint32_t Append(const Bytes& record)
    {
        const auto at = static_cast<uint32_t>(m_bytes.size());
        AppendBytes(m_bytes, record);
        return at;
    }
    const Bytes& Content() const { return m_bytes; }

private:
    Bytes m_bytes;
};
}  // namespace MapWriter
