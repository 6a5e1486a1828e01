#pragma once

namespace Morva
{
// The conversion of a value between the engine and the public interface, one specialisation per pair of types: a
// stateless functor from From to To.
//
//   const Library::CIso iso = Morva::TypeLinkerTempl<std::string, Library::CIso>()("de");   // "deu"
template <class From, class To> struct TypeLinkerTempl;
}  // namespace Morva
