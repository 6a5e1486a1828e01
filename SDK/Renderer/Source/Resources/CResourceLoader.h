#pragma once

#include "Renderer/Source/Resources/CResourceHolder.h"

#include <cstdint>

namespace Library
{
// What makes a resource again after it was unloaded. A manager owns each loader it files, in the holder of the
// loader's key. Load may run on a worker thread: it reads only the loader's own key and data.
class CResourceLoaderBase : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CResourceLoaderBase)

public:
    // A new resource that the caller owns, or null when it cannot be made.
    virtual CResource* Load() = 0;
    // The key as text, for statistics and for writing a resource reference.
    virtual Root::CString GetKeyStr() const = 0;
    // Whether the loader answers to a textual key (the skin loaders compare their skin's name).
    virtual bool Compare(const Root::CString& /*name*/) const { return false; }
    // Called on a loader that came for a key that has a holder already, with that holder's loader; the manager
    // destroys this one afterwards.
    virtual void OnRedundant(CResourceLoaderBase* /*existing*/) {}
    virtual CResourceHolder::EType GetType() const { return CResourceHolder::HtLoader; }
    // Whether a synchronous load that made nothing stays failed until the holder is unloaded or given another loader
    // (what a change of the skin or the resources does): so for a skin object or a file, whose absence no later use
    // mends. Otherwise a failed load is tried again at the next use (a landmark's texture, whose tile is read again).
    virtual bool IsFailureFinal() const { return false; }
};

// A loader with the key under which the manager files its holder.
template <class KEY> class CResourceLoader : public CResourceLoaderBase
{
public:
    CResourceLoader() = default;
    explicit CResourceLoader(const KEY& key) : m_Key(key) {}

    KEY m_Key{};
};

// A loader keyed by a 64-bit number that makes nothing: the key of holders filled by hand.
class CResourceLoaderQWORD : public CResourceLoader<unsigned long long>
{
    DECLARE_CLASS(Library::CResourceLoaderQWORD)

public:
    CResourceLoaderQWORD() = default;
    explicit CResourceLoaderQWORD(unsigned long long key) : CResourceLoader(key) {}

    CResource* Load() override { return nullptr; }
    // The key in decimal.
    Root::CString GetKeyStr() const override;
};
}  // namespace Library
