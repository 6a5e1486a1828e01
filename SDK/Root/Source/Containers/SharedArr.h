#pragma once

#include <cstddef>
#include <memory>

namespace Root
{
// An array of fixed size shared by its copies; the elements go when the last copy does. Copies may live on
// different threads (the count is atomic); the elements themselves are not guarded.
//
//   Root::SharedArr<unsigned char> block(4096);
//   file.Read(block.Get(), block.GetCount(), &count);
//   cache.Store(key, block);   // shares, does not copy
template <class T>
class SharedArr
{
public:
    SharedArr() = default;
    // count value-initialised elements.
    explicit SharedArr(size_t count) : m_pData(count ? std::make_shared<T[]>(count) : nullptr), m_nCount(count) {}

    size_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    T* Get() const { return m_pData.get(); }
    T& operator[](size_t index) const { return m_pData[index]; }
    T* begin() const { return Get(); }
    T* end() const { return Get() + m_nCount; }

private:
    std::shared_ptr<T[]> m_pData;
    size_t m_nCount = 0;
};
}  // namespace Root
