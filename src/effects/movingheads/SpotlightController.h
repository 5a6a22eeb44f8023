#pragma once

#include "effects/movingheads/LightDevices.h"
#include "effects/movingheads/MovingHead.h"
#include "effects/movingheads/MovingHeadPreset.h"

/// The settings of a moving head's lamp, on the head's root. When it starts it turns its attachment into a spot light
/// with a visible beam that follows them. Every set raises its event.
class SpotlightController : public engine::Component,
                            public ILightColorable,
                            public ILightToggleable,
                            public ILightDeviceRotateable,
                            public ILightRangeChangeable,
                            public ILightWidthChangeable {
public:
    using Cookie = std::shared_ptr<engine::Texture>;

    static void Describe(engine::Fields<SpotlightController>& fields);

    engine::Color CurrentColor() const override { return spotlightColor; }
    void SetCurrentColor(engine::Color color) override { OnSpotlightColorChanged.Raise(spotlightColor = color); }
    bool DeviceOn() const override { return spotlightOn; }
    void SetDeviceOn(bool on) override { OnSpotlightOnChanged.Raise(spotlightOn = on); }
    float DeviceRotation() const override { return cookieRotation; }
    void SetDeviceRotation(float degrees) override { OnCookieRotationChanged.Raise(cookieRotation = degrees); }
    float DeviceRange() const override { return spotlightRange; }
    void SetDeviceRange(float metres) override { OnSpotlightRangeChanged.Raise(spotlightRange = metres); }
    float DeviceWidth() const override { return spotlightAngle; }
    void SetDeviceWidth(float degrees) override { OnSpotlightAngleChanged.Raise(spotlightAngle = degrees); }

    /// Null is the plain beam.
    const Cookie& SpotlightCookie() const { return spotlightCookie; }
    void SetSpotlightCookie(Cookie cookie) { OnSpotlightCookieChanged.Raise(spotlightCookie = std::move(cookie)); }
    int CookieIndex() const { return cookieIndex; }
    /// An index outside the list gives the plain beam.
    void SetCookieIndex(int index);

    engine::Event<float> OnCookieRotationChanged;
    engine::Event<float> OnSpotlightRangeChanged;
    engine::Event<float> OnSpotlightAngleChanged;
    engine::Event<engine::Color> OnSpotlightColorChanged;
    engine::Event<Cookie> OnSpotlightCookieChanged;
    engine::Event<bool> OnSpotlightOnChanged;

protected:
    void OnStart() override;

private:
    /// An object below the pointer pivot. A light that it already has keeps the strength of its beam.
    engine::Ref<engine::Object> attachment;
    std::shared_ptr<MovingHeadCookieList> cookieList;
    int cookieIndex = 0;
    float cookieRotation = 0;
    float spotlightAngle = 20;
    engine::Color spotlightColor = engine::Color::White;
    Cookie spotlightCookie;
    bool spotlightOn = true;
    float spotlightRange = 20;
};

/// Lets the light on its object follow the SpotlightController above it, and turns the cookie about z.
class MovingHeadSpotlightPivot : public AbstractMovingHeadPivot {
public:
    MovingHeadSpotlightPivot() : AbstractMovingHeadPivot(engine::Vector3::Forward, Upright) {}

protected:
    void OnStart() override;
};

/// Gives the small light on its object the colour of the SpotlightController above it.
class MovingHeadOriginLight : public engine::Component {
protected:
    void OnWake() override;
};
