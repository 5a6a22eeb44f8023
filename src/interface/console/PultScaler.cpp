/*
 * Keeps the body's x scale in step with the row's width, once on enabling and again after each
 * layout change.
 */
#include "interface/console/PultScaler.h"

void PultScaler::Describe(engine::Fields<PultScaler>& fields)
{
    fields.Optional("minScaleFactor", &PultScaler::minScaleFactor);
    fields.Required("motorenGUI", &PultScaler::motorenGUI);
    fields.Optional("normalizedWidth", &PultScaler::normalizedWidth);
}

void PultScaler::OnEnable()
{
    if (!motorenGUI)
        return;
    motorenGUI->LayoutChanged.Subscribe(this, &PultScaler::rescale);
    rescale();
}

void PultScaler::OnDisable()
{
    if (motorenGUI)
        motorenGUI->LayoutChanged.Unsubscribe(this);
}

void PultScaler::rescale()
{
    engine::Transform& body = GetTransform();
    const float offset = body.InverseTransformPoint(motorenGUI->GetTransform().Position()).x;
    // A zero width would divide by zero, so it falls back to the minimum. A row 3 wide at an
    // offset of 1, with a normalized width of 1, gives (3 - 0.5) / 1 = 2.5.
    const float wanted = normalizedWidth == 0 ? minScaleFactor : (motorenGUI->Size().x - offset / 2) / normalizedWidth;
    engine::Vector3 scale = body.LocalScale();
    scale.x = std::max(minScaleFactor, wanted);
    body.SetLocalScale(scale);
}
