/*
 * Derives one scale factor for a canvas from the screen's size and density, at the start and again
 * whenever the screen manager reports a new resolution. The subscription lasts only while the
 * component is enabled.
 */
#include "interface/hud/shell/InGameGUIScaler.h"

#include "world/screen/ScreenManager.h"

using namespace engine;

void InGameGUIScaler::Describe(Fields<InGameGUIScaler>& fields)
{
    fields.Optional("referenceResolution", &InGameGUIScaler::referenceResolution);
    fields.Optional("referenceDPI", &InGameGUIScaler::referenceDPI);
    fields.Optional("scaler", &InGameGUIScaler::scaler);
}

Status InGameGUIScaler::Validate() const
{
    // rescale() divides by the density, so it must not be zero.
    if (referenceDPI <= 0)
        return Fail("referenceDPI must be above 0");
    if (!scaler && !FindComponent<ui::Canvas>())
        return Fail("there is no canvas to scale");
    return {};
}

void InGameGUIScaler::OnEnable()
{
    screen = ScreenManager::instance();
    screen->ResolutionChanged.Subscribe(this, &InGameGUIScaler::rescale);
}

void InGameGUIScaler::OnDisable()
{
    if (screen)
        screen->ResolutionChanged.Unsubscribe(this);
}

void InGameGUIScaler::rescale()
{
    const ScreenManager& manager = ScreenManager::instance();
    const Resolution& resolution = manager.getResolution();
    const Vector2 size{static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    Vector2 reference = referenceResolution;
    // A portrait screen is measured against the reference turned on its side, so the default 4096
    // by 3072 becomes 3072 by 4096.
    if (size.y > size.x)
        std::swap(reference.x, reference.y);

    // A geometric mean, in which each length counts twice and the density once.
    float product = manager.getDPI(true) / referenceDPI;
    float factors = 1;
    for (const int axis : {0, 1}) {
        if (reference[axis] != 0) {
            // With both axes in use the result is a fifth root: twice the reference size at the
            // reference density gives (4 * 4 * 1)^(1/5), about 1.74.
            product *= std::pow(size[axis] / reference[axis], 2.0f);
            factors += 2;
        }
    }
    (scaler ? scaler.Get() : FindComponent<ui::Canvas>())->SetScaleFactor(std::pow(product, 1 / factors));
}
