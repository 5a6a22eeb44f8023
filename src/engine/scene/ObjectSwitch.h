#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets a control show and hide this object: `onValueChanged = Call(object, "SetActive")`.
class ObjectSwitch : public Component {
public:
    static void Describe(Fields<ObjectSwitch>& fields) { fields.Operation("SetActive", &ObjectSwitch::SetActive); }

    void SetActive(bool on) { GetObject().SetActive(on); }
};

} // namespace engine
