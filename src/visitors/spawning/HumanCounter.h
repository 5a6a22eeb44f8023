#pragma once

#include "visitors/spawning/HumanSpawningSystem.h"

namespace engine::ui {
class Text;
}

/// Shows the number of visitors, from its next change on.
class HumanCounter : public engine::Component {
public:
    static void Describe(engine::Fields<HumanCounter>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Text> humanCounterText;
    engine::Ref<visitors::HumanSpawningSystem> spawnSystem;
};
