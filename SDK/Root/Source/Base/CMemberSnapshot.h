#pragma once

#include <memory>
#include <vector>

namespace Root
{

class CBaseObject;
class TMember;

// Copies of the serialized instance members (MfSer) of an object, of its class and of its bases: a load that must
// succeed whole or not at all takes one first and restores it when the load fails.
//
//   Root::CMemberSnapshot const before(settings);
//   if (!serializer.Serialize(settings))
//       before.Restore(settings);
class CMemberSnapshot
{
public:
    explicit CMemberSnapshot(CBaseObject const& object);

    // The object must be the one the snapshot was taken of.
    void Restore(CBaseObject& object) const;

private:
    struct TCopy
    {
        TMember const* m_pMember;
        std::shared_ptr<void> m_pValue;
    };
    std::vector<TCopy> m_vecCopies;
};

}  // namespace Root
