/*
 * Connects a sign to its ride's logo: at the start it prepares materials and depth, subscribes to
 * changes of the logo and asks for a first drawing. From then on each announced logo passes
 * through draw, which skips one that looks like the last and otherwise leaves the letters to the
 * derived class before it turns and places them.
 */
#include "customization/sign/LogoSign.h"

#include "customization/information/CustomizableRideInformation.h"
#include "customization/sign/ISignFaceLight.h"
#include "world/cameras/RideCameraChange.h"

using namespace engine;

namespace {

bool LookAlike(const LogoSpecification& a, const LogoSpecification& b)
{
    bool alike = true;
    LogoSpecification::ForEachField([&](const char*, auto member) { alike &= a.*member == b.*member; });
    return alike;
}

} // namespace

void LogoSign::FocusOnLogoSign()
{
    auto* rideCameraChange = FindInParents<RideCameraChange>();
    if (!rideCameraChange)
        return;
    // The camera is looked for among inactive objects too, since a camera not in use may be
    // switched off.
    if (auto* focusCamera = rideCameraChange->FindInChildren<CustomizationCamera>(Include::Inactive))
        rideCameraChange->ActivateRideCamera(focusCamera);
}

void LogoSign::ReturnToSavedCamera()
{
    if (auto* rideCameraChange = FindInParents<RideCameraChange>())
        rideCameraChange->RestoreLastActiveRideCam();
}

void LogoSign::OnStart()
{
    // The materials must exist before UpdateDepths, which may hand them to the copies it makes.
    MaterialList faces = makeOwnMaterials();
    if (auto* runningLight = FindComponent<ISignFaceLight>())
        runningLight->SetTargetMaterials(std::move(faces));

    CustomizableRideInformation* rideInformation = CustomizableRideInformation::Of(*this);
    if (!rideInformation)
        return Log::Error("{} is on no ride that has a logo", Path());
    // Subscribing comes before SetLogo, so that the change it announces already reaches this sign.
    rideInformation->OnSpecificationChanged.Subscribe(this, &LogoSign::draw);
    UpdateDepths();
    rideInformation->SetLogo(rideInformation->Logo());
}

std::array<Vector2, 2> LogoSign::placesOfLines(const Bounds& top, const Bounds& bottom, Vector2 offset) const
{
    const float height = top.Size().y;
    // Subtracting each text's centre centres the line on x. With a top height of 4 and an offset
    // of (1, 0.5), centred texts go to (1, 2.5) and (-1, -0.5): the offset pushes the lines in
    // opposite directions. A single text ignores the offset and goes to (0, 1).
    const Vector2 shift = singleText ? Vector2{0, height / 4} : Vector2{offset.x, offset.y + height / 2};
    return {Vector2{shift.x - top.Center().x, shift.y}, Vector2{-bottom.Center().x - offset.x, -offset.y}};
}

void LogoSign::draw(const LogoSpecification* logo)
{
    if (!logo || (drawn && LookAlike(*drawn, *logo)))
        return;
    drawn = *logo;
    // Comes before UpdateTransform, because the places depend on the new texts' bounds and on
    // singleText.
    drawLines(*logo);
    const Vector3 angles = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({angles.x, angles.y, logo->rotation});
    UpdateTransform(logo->xOffset, logo->yOffset);
}
