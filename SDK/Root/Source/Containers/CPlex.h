#pragma once

namespace Root
{
// One block of a chain of raw memory blocks; the node containers carve their nodes from such chains, grow
// them one block at a time and free all blocks at once.
//
// Layout of a block: the link to the next block (null at the end of the chain), then the element storage,
// count * elementSize bytes. A chain is held by a pointer to its newest block, null while empty.
//
//   Root::CPlex* head = nullptr;
//   Root::CPlex* block = Root::CPlex::Create(head, 10, sizeof(Node));
//   Node* nodes = static_cast<Node*>(block->GetData());
//   Root::CPlex::FreeDataChain(head);
class CPlex
{
public:
    CPlex() = delete;

    // Links a new block in front of the chain and returns it. Null (chain unchanged) when the allocator
    // fails or when the block would take 4 GiB or more.
    static CPlex* Create(CPlex*& head, unsigned int count, unsigned int elementSize);

    // Frees every block of the chain and empties it; an empty chain is left alone.
    static void FreeDataChain(CPlex*& head);

    // The element storage, aligned as a pointer.
    void* GetData() { return this + 1; }
    CPlex* GetNext() const { return m_pNext; }

private:
    CPlex* m_pNext;
};
}  // namespace Root
