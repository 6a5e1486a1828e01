/*
 * Flattens a recursive tree into an array of words by walking it depth first and putting each node
 * at its heap index. The walk records which indexes got a leaf, and the encoder checks that record
 * afterwards, so a lopsided tree is refused instead of being written with holes. Swapping leaf
 * payloads is a separate step, done on the tree before it is encoded.
 */
#include "MapWriter/Trees/KdTree.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr uint32_t kMaxMagnitude = 0x3FFFFFFFu;

void Place(const KdNode& node, size_t index, std::vector<std::optional<uint32_t>>& words, std::vector<bool>& leaves)
{
    // The arrays grow to the highest index reached, so an index that no node claims stays an empty
    // optional for the encoder to find.
    if (words.size() <= index)
    {
        words.resize(index + 1);
        leaves.resize(index + 1);
    }
    if (node.children.empty())
    {
        words[index] = (node.payload & 0x7FFFFFFFu) | (node.topBit ? 0x80000000u : 0u);
        leaves[index] = true;
        return;
    }
    if (node.children.size() != 2 || node.magnitude > kMaxMagnitude)
        throw std::invalid_argument("kd-tree: an inner node has two children and a 30-bit magnitude");
    words[index] = (node.latitude ? 0x80000000u : 0u) | (node.magnitude << 1) | (node.flag ? 1u : 0u);
    Place(node.children[0], 2 * index + 1, words, leaves);
    Place(node.children[1], 2 * index + 2, words, leaves);
}
}  // namespace

KdNode KdNode::Leaf(uint32_t payload, bool topBit)
{
    KdNode leaf;
    leaf.payload = payload;
    leaf.topBit = topBit;
    return leaf;
}

KdNode KdNode::Split(bool latitude, uint32_t magnitude, bool flag, KdNode left, KdNode right)
{
    KdNode node;
    node.latitude = latitude;
    node.magnitude = magnitude;
    node.flag = flag;
    node.children = {std::move(left), std::move(right)};
    return node;
}

std::vector<uint32_t> EncodeKdTree(const KdNode& root, std::optional<size_t> wordCount)
{
    std::vector<std::optional<uint32_t>> placed;
    std::vector<bool> leaves;
    Place(root, 0, placed, leaves);
    std::vector<uint32_t> words;
    for (size_t i = 0; i < placed.size(); ++i)
    {
        // With 3 words the limit is 3 / 2 = 1: index 0 must be an inner node, 1 and 2 leaves. A
        // lone leaf passes too, since 1 / 2 = 0.
        if (!placed[i] || leaves[i] != (i >= placed.size() / 2))
            throw std::invalid_argument("kd-tree: the leaves must fill the indexes from count / 2 on");
        words.push_back(*placed[i]);
    }
    if (wordCount)
        words.resize(*wordCount, 0);
    return words;
}

Bytes KdTreeBytes(const std::vector<uint32_t>& words)
{
    Bytes bytes;
    for (const uint32_t word : words)
        AppendLittleEndian<uint32_t>(bytes, word);
    return bytes;
}

KdNode WithLeafPayloads(KdNode node, const std::vector<uint32_t>& payloads)
{
    if (node.children.empty())
        node.payload = payloads.at(node.payload);
    for (KdNode& child : node.children)
        child = WithLeafPayloads(std::move(child), payloads);
    return node;
}
}  // namespace MapWriter
