#pragma once

namespace Library
{
// Easing curves of camera animations: from the progress t of an animation (0 at the start, 1 at the end) to
// the eased progress. Neither t nor the result is clamped.
//
//   DecelerateInterpolator ease(1.0f);
//   const float eased = ease.GetInterpolation(elapsed / duration);
class CBaseInterpolator
{
public:
    virtual ~CBaseInterpolator() = default;
    virtual float GetInterpolation(float t) const = 0;
};

class LinearInterpolator final : public CBaseInterpolator
{
public:
    float GetInterpolation(float t) const override;
};

class AccelerateDecelerateInterpolator final : public CBaseInterpolator
{
public:
    float GetInterpolation(float t) const override;
};

// Runs past 1 and comes back; a larger tension overshoots more.
class OvershootInterpolator final : public CBaseInterpolator
{
public:
    explicit OvershootInterpolator(float tension) : m_fTension(tension) {}
    float GetInterpolation(float t) const override;

private:
    float m_fTension;
};

class CycleInterpolator final : public CBaseInterpolator
{
public:
    explicit CycleInterpolator(float cycles) : m_fCycles(cycles) {}
    float GetInterpolation(float t) const override;

private:
    float m_fCycles;
};

class AccelerateInterpolator final : public CBaseInterpolator
{
public:
    explicit AccelerateInterpolator(float factor) : m_fFactor(factor) {}
    float GetInterpolation(float t) const override;

private:
    float m_fFactor;
};

class DecelerateInterpolator final : public CBaseInterpolator
{
public:
    explicit DecelerateInterpolator(float factor) : m_fFactor(factor) {}
    float GetInterpolation(float t) const override;

private:
    float m_fFactor;
};

// Starts by moving backwards; a larger tension pulls back further.
class AnticipateInterpolator final : public CBaseInterpolator
{
public:
    explicit AnticipateInterpolator(float tension) : m_fTension(tension) {}
    float GetInterpolation(float t) const override;

private:
    float m_fTension;
};

class AnticipateOvershootInterpolator final : public CBaseInterpolator
{
public:
    AnticipateOvershootInterpolator(float tension, float extraTension)
        : m_fTension(tension), m_fExtraTension(extraTension)
    {
    }
    float GetInterpolation(float t) const override;

private:
    float m_fTension;
    float m_fExtraTension;
};

// Falls onto 1 in one arc and bounces three times.
class BounceInterpolator final : public CBaseInterpolator
{
public:
    float GetInterpolation(float t) const override;
};
}  // namespace Library
