/*
 * Drives the camera of a map view by turning requests, vehicle data and batches into animations of
 * m_Position. The setters look up an easing curve and pass it on with the duration; Update runs
 * once a frame, feeds the follow and rotation modes into the same animations and then signals
 * whether the values changed. Ended animations come back through OnAnimationCompleted, which
 * either reports them or counts them off their batch and starts the next queued step. The batch
 * code relies on identifier 0 meaning that nothing was started.
 */
#include "Map/Source/Map/Views/Camera/CViewCamera.h"

#include "Map/Source/Map/Views/Camera/Autozoom.h"
#include "Map/Source/Map/Views/Camera/ICameraView.h"

#include "PAL/Graphics/GL/CLowGL.h"

#include <algorithm>
#include <cmath>

namespace Map
{
namespace
{
constexpr float kPi = 3.141592f;
constexpr float kTwoPi = 6.283184f;
constexpr float kHalfPi = 1.570796f;
using Curve = AnimationProperties::Curve;

// The inverted rectangle that contains no point: the area of a camera without a view.
constexpr Library::LONGRECT kNoArea(1, -1, -1, 1);
}  // namespace

CViewCamera::CViewCamera(const ICameraView* view, const AutozoomServices* autozoom)
    : m_pView(view), m_pAutozoomServices(autozoom)
{
    // Completions pass through this class first, so that the members of a batch can be held back
    // and the batch reported in their place.
    m_Position.m_sigAnimationCompleted.connect(this, &CViewCamera::OnAnimationCompleted);
}

CViewCamera::~CViewCamera()
{
    // The autozoom was built on this camera, so it goes first, while the camera's members and
    // connections are still intact.
    m_pAutozoom.reset();
    disconnect_all();
}

// The setters pass on a raw pointer, and an animator keeps just that pointer while it runs. The
// shared pointer cached here keeps the curve alive after the setter returns, so entries must not
// be dropped during an animation.
std::shared_ptr<Library::CBaseInterpolator> CViewCamera::InterpolatorForCurve(Curve curve)
{
    if (const auto cached = m_Interpolators.find(curve); cached != m_Interpolators.end())
        return cached->second;
    std::shared_ptr<Library::CBaseInterpolator> made;
    switch (curve)
    {
    case Curve::Linear:
        made = std::make_shared<Library::LinearInterpolator>();
        break;
    case Curve::Accelerate:
        made = std::make_shared<Library::AccelerateInterpolator>(1.0f);
        break;
    case Curve::Decelerate:
        made = std::make_shared<Library::DecelerateInterpolator>(1.0f);
        break;
    case Curve::AccelerateDecelerate:
        made = std::make_shared<Library::AccelerateDecelerateInterpolator>();
        break;
    case Curve::Bounce:
        made = std::make_shared<Library::BounceInterpolator>();
        break;
    default:
        return nullptr;
    }
    m_Interpolators.emplace(curve, made);
    return made;
}

void CViewCamera::Update(const Library::DOUBLEPOSITION& vehiclePosition, const Library::Heading& vehicleHeading,
                         const Library::Heading& attitudeHeading)
{
    m_dwUpdateFrame = CLowGL::m_dwCurrentFrame;
    // Comes before the mode logic, so that the follow and rotation targets below are set against
    // this frame's values.
    m_Position.Update();

    const bool following = m_eMovementMode == CameraMovementMode::FollowPosition ||
                           m_eMovementMode == CameraMovementMode::FollowPositionWithAutozoom;
    // Without an autozoom the camera follows as one that is neither moving nor locked to the vehicle.
    const bool autozoomMoves = m_pAutozoom != nullptr && m_pAutozoom->IsMoving();
    // While the autozoom is moving the camera, a follow request from here would compete with it.
    // The no-position marker is skipped too, which leaves the camera at its last target.
    if (following && !IsNoPosition(vehiclePosition) && !autozoomMoves)
    {
        const bool locked = m_pAutozoom != nullptr && m_pAutozoom->IsVehicleLockActive();
        SetPosition(vehiclePosition, AnimationProperties(Curve::Decelerate, m_dwMovementDuration, locked));
    }

    // Headings are in degrees and the rotation is their negative in radians: a heading of 90 gives
    // 4.712 in Attitude mode, which UpdateRotation folds to -1.571 from a current rotation of 0,
    // and -1.571 directly in Vehicle mode. An invalid heading leaves the last target in place.
    switch (m_eRotationMode)
    {
    case CameraRotationMode::NorthUp:
        UpdateRotation(0.0f);
        break;
    case CameraRotationMode::Attitude:
        if (attitudeHeading.IsValid())
            UpdateRotation((360.0f - attitudeHeading.Get()) * kPi / 180.0f);
        break;
    case CameraRotationMode::Vehicle:
        if (vehicleHeading.IsValid())
            UpdateRotation(std::remainder(vehicleHeading.Get() * -kPi / 180.0f, kTwoPi));
        break;
    case CameraRotationMode::Free:
        break;
    }

    // Read anew each frame, because the view's range may change, and set before the comparison
    // below.
    m_Position.SetDistanceLimits(m_pView != nullptr ? m_pView->GetMinMaxDistance() : std::pair<float, float>{});

    if (m_Position.GetValues() != m_LastReported)
    {
        m_sigPositionChanged.emit(m_Position);
        m_LastReported = m_Position.GetValues();
        m_bChanged = true;
    }
    else if (m_bChanged)
    {
        // Cleared before the signal, so completion is announced once: after changes in frames 1 to
        // 3 it goes out in frame 4 and not again until something moves.
        m_bChanged = false;
        m_sigPositionChangeCompleted.emit();
    }
}

void CViewCamera::UpdateRotation(float target)
{
    const float current = GetRotation();
    const float low = current - kPi;
    const float high = current + kPi;
    if (target < low || target >= high)
    {
        // Shifts the target by whole turns into [current - pi, current + pi). With current 3.0 and
        // target -3.0, low is -0.1416; fmod gives -2.8584, a full turn makes it 3.4248, and adding
        // low gives 3.2832, a turn of 0.28 instead of 6. The extra addition is needed because fmod
        // keeps the sign of its first argument.
        target = std::fmod(target - low, high - low);
        if (target < 0.0f)
            target += high - low;
        target += low;
    }
    // Update calls this every frame; without this test a steady target would restart the animation
    // each time and the easing would never run its course.
    if (NearlyEqual(GetWantedRotation(), target))
        return;
    // Goes to m_Position directly, because SetRotation refuses all modes but Free and this runs in
    // the others.
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(Curve::Linear);
    m_Position.SetRotation(target, m_dwRotationDuration, curve.get(), false);
}

AnimationId CViewCamera::SetPosition(const Library::DOUBLEPOSITION& position, const AnimationProperties& properties)
{
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    return m_Position.SetPosition(position, properties.m_dwDuration, curve.get(), properties.m_bKeepEndTime);
}

AnimationId CViewCamera::SetDistance(float distance, const AnimationProperties& properties)
{
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    return m_Position.SetDistance(distance, properties.m_dwDuration, curve.get(), properties.m_bKeepEndTime);
}

AnimationId CViewCamera::SetRotation(float rotation, const AnimationProperties& properties)
{
    // In the other modes Update sets the rotation itself. The 0 also tells a batch that this value
    // has no animation to wait for.
    if (m_eRotationMode != CameraRotationMode::Free)
        return 0;
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    return m_Position.SetRotation(rotation, properties.m_dwDuration, curve.get(), properties.m_bKeepEndTime);
}

AnimationId CViewCamera::SetTilt(float tilt, const AnimationProperties& properties)
{
    if (!std::isfinite(tilt))
        return 0;
    // A tilt with duration 0 skips the autozoom and is applied directly, which is the route
    // RotateX takes.
    if (m_eMovementMode == CameraMovementMode::FollowPositionWithAutozoom && m_pAutozoom != nullptr &&
        properties.m_dwDuration != 0)
        return m_pAutozoom->Update(properties, std::make_shared<float>(tilt));
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    return m_Position.SetTilt(tilt, properties.m_dwDuration, curve.get(), properties.m_bKeepEndTime);
}

// Bypasses SetTilt, so the tilt is not handed to the autozoom, and m_bKeepEndTime is not used:
// both animations start with false.
AnimationId CViewCamera::SetTiltWithZoom(float tilt, float distance, const AnimationProperties& properties)
{
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    m_Position.SetTilt(tilt, properties.m_dwDuration, curve.get(), false);
    return m_Position.SetDistance(distance, properties.m_dwDuration, curve.get(), false);
}

AnimationId CViewCamera::SetPadding(const Library::TMargin<float>& padding, const AnimationProperties& properties)
{
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    return m_Position.SetPadding(padding, properties.m_dwDuration, curve.get(), properties.m_bKeepEndTime);
}

AnimationId CViewCamera::SetScreenCenter(const Library::Point2& center, const AnimationProperties& properties)
{
    const std::shared_ptr<Library::CBaseInterpolator> curve = InterpolatorForCurve(properties.m_eCurve);
    return m_Position.SetScreenCenter(center, properties.m_dwDuration, curve.get(), properties.m_bKeepEndTime);
}

AnimationId CViewCamera::SetScreenCenterSettings(const ScreenCenterSettings& settings,
                                                 const AnimationProperties& properties)
{
    // Stored for later mode switches, which use the animations inside the settings; the properties
    // passed here serve this one move. Both follow modes share m_followCenter.
    m_ScreenCenterSettings = settings;
    const Library::Point2& centre =
        m_eMovementMode == CameraMovementMode::Free ? settings.m_freeCenter : settings.m_followCenter;
    return SetScreenCenter(centre, properties);
}

void CViewCamera::SetMovementMode(CameraMovementMode mode)
{
    // Setting the current mode again must not restart the centre animation or the autozoom.
    if (mode == m_eMovementMode)
        return;
    m_eMovementMode = mode;
    m_sigMovementModeChanged.emit(mode);
    if (mode == CameraMovementMode::Free)
        SetScreenCenter(m_ScreenCenterSettings.m_freeCenter, m_ScreenCenterSettings.m_freeAnimation);
    else
        SetScreenCenter(m_ScreenCenterSettings.m_followCenter, m_ScreenCenterSettings.m_followAnimation);
    if (m_pAutozoom == nullptr)
        return;
    // Entering the mode is what starts the autozoom in this class, so SetAutoZoom has to come
    // before it. Any other new mode stops it.
    if (mode == CameraMovementMode::FollowPositionWithAutozoom)
        m_pAutozoom->Start(m_pView != nullptr ? m_pView->GetMaxVisibleArea() : kNoArea);
    else
        m_pAutozoom->Stop();
}

void CViewCamera::SetRotationMode(CameraRotationMode mode)
{
    if (mode == m_eRotationMode)
        return;
    m_eRotationMode = mode;
    m_sigRotationModeChanged.emit(mode);
}

void CViewCamera::SetAutoZoom(const Library::ResPtr<AutozoomSettings>& settings,
                              const Library::ResPtr<C3DMapViewSettings>& viewSettings)
{
    // Destroyed before its successor is built; assigning the new one directly would leave two
    // autozooms on the same camera for a moment.
    m_pAutozoom.reset();
    if (m_pAutozoomServices != nullptr)
        m_pAutozoom = std::make_unique<Autozoom>(*this, settings, viewSettings, *m_pAutozoomServices);
}

void CViewCamera::RotateX(float delta)
{
    // Adds to the wanted tilt, not the current one, so that quick successive changes add up even
    // during an animation. A wanted tilt of -0.2 plus 0.5 is clamped to 0.
    const float tilt = std::clamp(GetWantedTilt() + delta, -kHalfPi, 0.0f);
    SetTilt(tilt, AnimationProperties(Curve::Linear, 0, false));
}

void CViewCamera::RotateY(float delta)
{
    SetRotation(GetWantedRotation() + delta, AnimationProperties(Curve::Linear, 0, false));
}

AnimationId CViewCamera::Animate(const std::vector<BatchAnimation>& steps)
{
    // Replaces the steps still queued from an earlier batch. That batch's running step keeps its
    // group and is reported under its old identifier when its members end.
    m_BatchQueue.assign(steps.begin(), steps.end());
    m_nCurrentBatch = 0;
    return ProcessBatchAnimation();
}

// A step whose values all start nothing (refused or of unknown kinds) is passed over for the next one, also inside
// a running batch, so that every batch with an identifier ends and is reported.
AnimationId CViewCamera::ProcessBatchAnimation()
{
    while (!m_BatchQueue.empty())
    {
        const BatchAnimation step = m_BatchQueue.front();
        std::vector<AnimationId> started;
        // The step itself serves as the animation properties, so its values share one curve and
        // duration. A setter that returns 0 adds no member.
        for (const auto& [kind, value] : step.m_Values)
        {
            AnimationId id = 0;
            switch (kind)
            {
            case AnimationValueType::Position:
                id = SetPosition(value.m_Position, step);
                break;
            case AnimationValueType::Rotation:
                id = SetRotation(value.m_fValue, step);
                break;
            case AnimationValueType::Zoom:
                id = SetDistance(value.m_fValue, step);
                break;
            case AnimationValueType::ScreenCenter:
                id = SetScreenCenter(value.m_Point, step);
                break;
            case AnimationValueType::Tilt:
                id = SetTilt(value.m_fValue, step);
                break;
            }
            if (id != 0)
                started.push_back(id);
        }
        m_BatchQueue.pop_front();
        if (started.empty())
            continue;
        // Created with the first step that starts something and reused by later ones, so the
        // caller follows a whole batch by one identifier.
        if (m_nCurrentBatch == 0)
            m_nCurrentBatch = m_Position.GenerateAnimationId();
        m_BatchGroups[m_nCurrentBatch].insert(started.begin(), started.end());
        return m_nCurrentBatch;
    }
    return 0;
}

AnimationId CViewCamera::BatchOf(AnimationId id) const
{
    for (const auto& [batch, members] : m_BatchGroups)
        if (members.count(id) != 0)
            return batch;
    return 0;
}

void CViewCamera::OnAnimationCompleted(AnimationId id, bool completed)
{
    const AnimationId batch = BatchOf(id);
    if (batch == 0)
    {
        m_sigAnimationCompleted.emit(id, completed);
        return;
    }
    std::unordered_set<AnimationId>& members = m_BatchGroups[batch];
    members.erase(id);
    if (!members.empty())
        return;
    // The last member of a step has ended. ProcessBatchAnimation refills the same group under the
    // same identifier, and the batch is reported once it returns 0. With steps {position, zoom}
    // and {tilt}, the second completion starts the tilt and the third reports the batch.
    if (batch == m_nCurrentBatch && ProcessBatchAnimation() != 0)
        return;
    // The batch state is cleared before the signal, so a listener can start a new batch from it.
    // The flag reported is that of the last member to end.
    m_BatchGroups.erase(batch);
    if (batch == m_nCurrentBatch)
        m_nCurrentBatch = 0;
    m_sigAnimationCompleted.emit(batch, completed);
}

// A cancelled batch ends: its queued steps are dropped before its running step is cancelled, so that the end of
// the last member reports the batch with false instead of starting the next step.
void CViewCamera::CancelAnimation(AnimationId id)
{
    if (const auto group = m_BatchGroups.find(id); group != m_BatchGroups.end())
    {
        // The queue belongs to the current batch, so cancelling an older one leaves it alone.
        if (id == m_nCurrentBatch)
            m_BatchQueue.clear();
        // A copy, because the completions of the cancelled members erase them from the group and
        // finally erase the group itself.
        const std::unordered_set<AnimationId> members = group->second;
        for (const AnimationId member : members)
            CancelAnimation(member);
        return;
    }
    m_Position.CancelAnimation(id);
}

void CViewCamera::CancelAllAnimations()
{
    // Emptied first, or the completion of a cancelled member could start the next step.
    m_BatchQueue.clear();
    m_Position.CancelAllAnimations();
}
}  // namespace Map
