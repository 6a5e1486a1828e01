#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/SignPost.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>

// Reads the signposts of a road's sign record (SignRecord.h): from the level-2 file with inline colours on a map of
// united rectangles, else from the sign file with the colours of its palette. Each piece is read when the piece
// before has given its size; the texts of a signpost's lines are read before the next signpost. The continuations
// run where the reads complete, on no executor.
//
//   MapReader::SignpostElement::ReadSigns(services, road.GetIso(), signOffset)
//       .Then([](auto signs) { if (auto all = signs.GetValue()) Show(all->GetNext()); }, Library::InlineExecutor());
namespace MapReader::SignpostElement
{
using SignPosts = std::unique_ptr<Root::IEnumerator<ISignPost::Ptr>>;

// The signposts in record order, each from-road id empty until the caller sets it, of the map found through the
// services. A ready empty pointer for the offset 0xFFFFFFFF or without the map, its file information or the file; an
// empty enumerator for a record of no signposts. Fails with the failure of a read, a name or the map's name table, and
// with Library::IStream<unsigned char>::out_of_range where the file ends inside the record or a palette entry.
Library::CFuture<SignPosts> ReadSigns(const MapServicesPtr& services, const Library::CIso& iso, int signOffset);
}  // namespace MapReader::SignpostElement
