#pragma once

#include <cstddef>
#include <utility>

namespace Library::Internal
{
// An owner of a shared state (CSharedStateCore or a type derived from it). The states count their owners
// themselves: a state and its count are one allocation, and every state, of any value or continuation, shares the
// one compiled count, where make_shared would compile a control block for each.
template <class State> class CStatePtr
{
public:
    CStatePtr() = default;
    // Another owner of a state that has one.
    explicit CStatePtr(State* state) : m_pState(state)
    {
        if (m_pState != nullptr)
        {
            m_pState->AddOwner();
        }
    }
    CStatePtr(const CStatePtr& other) : CStatePtr(other.m_pState) {}
    CStatePtr(CStatePtr&& other) noexcept : m_pState(std::exchange(other.m_pState, nullptr)) {}
    // The owner of a state of a derived type, as its base.
    template <class Other> CStatePtr(CStatePtr<Other> other) : m_pState(other.Detach()) {}
    CStatePtr& operator=(CStatePtr other) noexcept
    {
        std::swap(m_pState, other.m_pState);
        return *this;
    }
    ~CStatePtr() { Reset(); }

    // The first owner of a state just made with new: a state is made with one.
    static CStatePtr Adopt(State* state)
    {
        CStatePtr owner;
        owner.m_pState = state;
        return owner;
    }

    State& operator*() const { return *m_pState; }
    State* operator->() const { return m_pState; }
    explicit operator bool() const { return m_pState != nullptr; }
    bool operator==(std::nullptr_t) const { return m_pState == nullptr; }

    void Reset()
    {
        if (State* state = std::exchange(m_pState, nullptr))
        {
            state->RemoveOwner();
        }
    }

    // Gives up the ownership to the caller.
    State* Detach() { return std::exchange(m_pState, nullptr); }

private:
    State* m_pState = nullptr;
};

// The owner of the same state as a type derived from From.
template <class To, class From> CStatePtr<To> StaticStateCast(CStatePtr<From>&& owner)
{
    return CStatePtr<To>::Adopt(static_cast<To*>(owner.Detach()));
}
}  // namespace Library::Internal
