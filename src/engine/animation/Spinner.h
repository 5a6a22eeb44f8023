#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its object steadily about its own axes.
class Spinner : public Component {
public:
    static void Describe(Fields<Spinner>& fields) { fields.Required("degreesPerSecond", &Spinner::degreesPerSecond); }

    Vector3 degreesPerSecond;

protected:
    void OnFrame() override { GetTransform().Rotate(degreesPerSecond * Time::Delta()); }
};

} // namespace engine
