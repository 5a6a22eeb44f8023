/*
 * Runs one laser device: a move resets the timer and fades the glow for daylight, and advance then
 * carries it on with each physics step by setting the aim and the density. SetDensity and
 * SetLaserColor raise the events that the beams' widths and the plane's colour follow, while the
 * material shared by the beams is coloured directly. SetUp builds the beams and the plane and has
 * to come before a move can show anything.
 */
#include "effects/lasers/LaserController.h"

#include "effects/lasers/LaserFan.h"
#include "engine/content/Fields.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

using namespace engine;

namespace {

constexpr float SkyBlendAtDusk = 0.1f;
constexpr float SkyBlendAtNight = 0.4f;

} // namespace

void LaserController::Describe(Fields<LaserController>& fields)
{
    fields.Optional("glowPoint", &LaserController::glowPoint);
    fields.Optional("laserSourcePointIntensity", &LaserController::laserSourcePointIntensity);
    fields.Required("laserBeamMaterial", &LaserController::laserBeamMaterial);
    fields.Required("laserPlaneMaterial", &LaserController::laserPlaneMaterial);
    fields.Required("laserContainer", &LaserController::laserContainer);
    fields.Optional("myMesh", &LaserController::myMesh);
    fields.Optional("laserDensity", &LaserController::laserDensity);
    fields.Optional("glowByDay", &LaserController::glowByDay);
    fields.Optional("lasersToSpawn", &LaserController::lasersToSpawn);
    fields.Optional("laserWidth", &LaserController::laserWidth);
    fields.Optional("range", &LaserController::range);
}

void LaserController::SetUp()
{
    // ClonedMat doubles as the mark that the setup is done, so repeated calls are harmless.
    // Without a container nothing is built, and a later call tries again.
    if (ClonedMat || !laserContainer)
        return;
    level();
    // The order matters from here on: SetupLaser fetches this copy from the controller, and
    // getLasers at the end looks up the plane and collects the beams.
    ClonedMat = laserBeamMaterial->Copy();
    plane = laserContainer->GetObject().Add<LaserPlane>();
    plane->SetMyMaterial(laserPlaneMaterial);
    plane->planeRange = range;
    for (int i = 0; i < lasersToSpawn; ++i)
        CreateObject(fmt::format("Laser Beam {}", i), laserContainer).Add<Laser>().SetupLaser(laserWidth, range);
    laserContainer->GetObject().FindOrAdd<LaserAngleController>().getLasers(lasersToSpawn);
}

void LaserController::SetLaserColor(Color color)
{
    laserColor = color;
    if (glowPoint)
        glowPoint->color = color;
    OnColorChanged.Raise(color);
    // With density and laserDensity both 0.5 the alpha is 0.25, stored as 63/255.
    laserColor = WithByteAlpha(color, density * laserDensity);
    if (ClonedMat)
        ClonedMat->SetColor("_EmisColor", laserColor);
}

void LaserController::SetDensity(float value)
{
    if (value == density)
        return;
    density = value;
    if (glowPoint)
        glowPoint->intensity = density * laserSourcePointIntensity;
    OnDensityChanged.Raise(density);
    // Passes the present colour again just to renew its alpha. The old alpha is replaced, not
    // multiplied, so repeated calls do not wear it down.
    SetLaserColor(laserColor);
}

void LaserController::setNewPosition(float duration, Vector2 rotation, float devRotation)
{
    SetDensity(0);
    // Has to come before aim, which reads the roll that begin stores.
    begin(Move::None, duration, devRotation);
    aim(rotation);
}

void LaserController::lerpToPosition(float duration, Vector2 rotation, float devRotation)
{
    // Starts from the last aim that was set, so a swipe that cuts another one short goes on from
    // where that one had got to.
    originRotation = currentRotation;
    targetRotation = rotation;
    begin(Move::Swipe, duration, devRotation);
    advance();
}

void LaserController::flashAtPosition(float duration, Vector2 rotation, float devRotation)
{
    setNewPosition(duration, rotation, devRotation);
    move = Move::Flash;
    advance();
}

void LaserController::level()
{
    const Vector3 angles = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles({angles.x, angles.y, 0});
    if (myMesh)
        myMesh->SetEulerAngles(myMesh->EulerAngles() - Vector3{0, 0, angles.z});
}

void LaserController::fadeByDay()
{
    const std::shared_ptr<Material>& sky = Use<Environment>().sky;
    // A blend of 0.25 is halfway from dusk to night, so a glowByDay of 0.2 leaves a share of 0.6.
    // Without a sky it counts as day.
    const float night = sky ? InverseLerp(SkyBlendAtDusk, SkyBlendAtNight, sky->GetFloat("_Blend")) : 0;
    const auto fade = [share = Lerp(glowByDay, 1, night)](Material& own, const Material& authored) {
        // Scales the authored glow, not the copy's own, so the share does not build up from move
        // to move.
        own.SetFloat("_Glow", authored.GetFloat("_Glow") * share);
    };
    // SetUp makes the plane after ClonedMat, so a plane means that both copies exist.
    if (plane) {
        fade(*ClonedMat, *laserBeamMaterial);
        fade(*plane->MyMaterial(), *laserPlaneMaterial);
    }
}

void LaserController::begin(Move kind, float duration, float devRotation)
{
    fadeByDay();
    move = kind;
    lerpTime = 0;
    lerpDuration = duration;
    deviceRotation = devRotation;
}

void LaserController::advance()
{
    if (move == Move::None)
        return;
    // A duration of 0 ends the move here, before the division below.
    if (lerpTime >= lerpDuration) {
        move = Move::None;
        return SetDensity(0);
    }
    lerpTime += Time::Delta();
    float progress = std::min(lerpTime / lerpDuration, 1.0f);
    if (move == Move::Swipe) {
        // Eases the swipe: at half the time it has covered about 71% of the way. The density below
        // uses the eased value too, so a swipe peaks at half the way, a third into its duration,
        // and a flash at half its duration.
        progress = std::sin(progress * Pi / 2);
        aim(Lerp(originRotation, targetRotation, progress));
    }
    SetDensity(Clamp01(std::sin(progress * Pi)));
}

void LaserController::aim(Vector2 rotation)
{
    currentRotation = rotation;
    if (laserContainer)
        laserContainer->SetLocalEulerAngles({rotation.y, rotation.x, deviceRotation});
}
