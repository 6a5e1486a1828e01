#include "MapWriter/Transit/PublicTransportFile.h"

#include <limits>
#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr uint8_t kOnlyChildZero = 0x01;

void AppendRectangle(Bytes& out, const PtRectangle& rectangle)
{
    AppendLittleEndian<int32_t>(out, rectangle.left);
    AppendLittleEndian<int32_t>(out, rectangle.top);
    AppendLittleEndian<int32_t>(out, rectangle.right);
    AppendLittleEndian<int32_t>(out, rectangle.bottom);
}

uint8_t FlagsOf(const PublicTransportNode& node)
{
    if (node.children.size() > 4)
        throw std::invalid_argument("public transport: a node has more than 4 children");
    return static_cast<uint8_t>((1u << node.children.size()) - 1);
}

// Iterative: a writer of trees that a reader must refuse for their depth does not recurse as deep.
void AppendTree(Bytes& out, const PublicTransportNode& root)
{
    std::vector<const PublicTransportNode*> pending = {&root};
    while (!pending.empty())
    {
        const PublicTransportNode& node = *pending.back();
        pending.pop_back();
        for (size_t parent = 0; parent < node.chainAbove; ++parent)
        {
            AppendRectangle(out, node.rectangle);
            out.push_back(kOnlyChildZero);
        }
        AppendRectangle(out, node.rectangle);
        const uint8_t flags = node.childFlags.value_or(FlagsOf(node));
        out.push_back(flags);
        if (flags == 0)
        {
            if (node.ids.size() > std::numeric_limits<uint8_t>::max())
                throw std::invalid_argument("public transport: a leaf has more than 255 ids");
            out.push_back(node.idCount.value_or(static_cast<uint8_t>(node.ids.size())));
            for (const uint32_t id : node.ids)
                AppendLittleEndian<uint32_t>(out, id);
        }
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back(&*child);
    }
}
}  // namespace

Bytes EncodePublicTransportFile(const PublicTransportFile& file)
{
    Bytes bytes;
    AppendLittleEndian<uint32_t>(bytes, file.magic.value_or(PublicTransportLayout::kMagic));
    AppendRectangle(bytes, file.rectangle);
    AppendLittleEndian<uint32_t>(bytes, file.rootOffset.value_or(PublicTransportLayout::kHeaderSize));
    AppendTree(bytes, file.root);
    return bytes;
}
}  // namespace MapWriter
