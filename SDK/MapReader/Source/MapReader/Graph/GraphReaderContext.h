#pragma once

#include <units.h>

#include <exception>
#include <memory>

namespace MapReader
{
class GraphReaderContextImpl;

// Raised when a context without implementation is checked or set up.
class missing_graphreader_context_pimpl : public std::exception
{
};

// What one caller of the graph reader keeps from one query to the next: node pools for junctions and elements, a
// read buffer and whether its results may enter the shared junction cache. Made by the map reader facade, set up
// once by its owner, used by one thread at a time.
//
//   GraphReaderContext context = reader->CreateGraphReaderContext();
//   context.PimplSetupCaller(units::data::byte_t(8'000'000));
//   reader->GetAdjacentElementsOld(start, &context);
class GraphReaderContext
{
public:
    explicit GraphReaderContext(std::unique_ptr<GraphReaderContextImpl>&& impl);
    GraphReaderContext(GraphReaderContext&& other) noexcept;
    GraphReaderContext& operator=(GraphReaderContext&& other) noexcept;
    ~GraphReaderContext();

    void CheckState() const;
    GraphReaderContextImpl* Pimpl() const { return m_pImpl.get(); }
    // Sets the implementation's pools up with blocks of blockSize (whole bytes).
    void PimplSetupCaller(units::data::byte_t blockSize);

private:
    std::unique_ptr<GraphReaderContextImpl> m_pImpl;
};
}  // namespace MapReader
