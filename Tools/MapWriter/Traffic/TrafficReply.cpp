#include "MapWriter/Traffic/TrafficReply.h"

#include "MapWriter/Codecs/BlockCodecs.h"

namespace MapWriter
{
Bytes EncodeTrafficReply(const TrafficReply& reply)
{
    const Bytes stream = reply.stream.value_or(LzmaCompressRaw(reply.data, /*endMarker=*/true));
    Bytes out;
    out.push_back(reply.format);
    out.push_back(reply.propertyLength.value_or(static_cast<uint8_t>(reply.properties.size())));
    AppendBytes(out, reply.properties);
    AppendLittleEndian(out, reply.unpackedSize.value_or(static_cast<uint32_t>(reply.data.size())));
    AppendLittleEndian(out, reply.packedSize.value_or(static_cast<uint32_t>(stream.size())));
    AppendBytes(out, stream);
    AppendBytes(out, reply.trailer);
    return out;
}

Bytes EncodeTrafficReply(const Bytes& data)
{
    TrafficReply reply;
    reply.data = data;
    return EncodeTrafficReply(reply);
}
}  // namespace MapWriter
