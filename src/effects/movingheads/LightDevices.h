/*
 * Splits what a lamp can do into abstract classes, one for each ability, so that code can look for
 * just the one it needs and pass over an object without it. The automators' master controller
 * finds the on switch this way, and AutomatorDevice the rotation.
 */
#pragma once

#include "engine/math/Color.h"

class ILightColorable {
public:
    virtual ~ILightColorable() = default;
    virtual engine::Color CurrentColor() const = 0;
    virtual void SetCurrentColor(engine::Color color) = 0;
};

class ILightToggleable {
public:
    virtual ~ILightToggleable() = default;
    virtual bool DeviceOn() const = 0;
    virtual void SetDeviceOn(bool on) = 0;
};

/// Turns its pattern about the beam.
class ILightDeviceRotateable {
public:
    virtual ~ILightDeviceRotateable() = default;
    virtual float DeviceRotation() const = 0;
    virtual void SetDeviceRotation(float degrees) = 0;
};

class ILightRangeChangeable {
public:
    virtual ~ILightRangeChangeable() = default;
    virtual float DeviceRange() const = 0;
    virtual void SetDeviceRange(float metres) = 0;
};

/// The width is the angle across the whole cone.
class ILightWidthChangeable {
public:
    virtual ~ILightWidthChangeable() = default;
    virtual float DeviceWidth() const = 0;
    virtual void SetDeviceWidth(float degrees) = 0;
};
