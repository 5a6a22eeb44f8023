/*
 * Writes the visitor count into a text whenever HumanSpawningSystem raises
 * SpawnedHumansCountChanged. The subscription lasts from enabling to disabling; if no system is
 * loaded at enabling, the text stays as it is.
 */
#include "visitors/spawning/HumanCounter.h"

#include "engine/ui/graphics/Text.h"

void HumanCounter::Describe(engine::Fields<HumanCounter>& fields)
{
    fields.Required("humanCounterText", &HumanCounter::humanCounterText);
}

void HumanCounter::OnEnable()
{
    spawnSystem = engine::FindLoaded<visitors::HumanSpawningSystem>();
    if (!spawnSystem)
        return;
    spawnSystem->SpawnedHumansCountChanged.Subscribe(this, [this](int count) {
        if (humanCounterText)
            humanCounterText->SetText(std::to_string(count));
    });
}

void HumanCounter::OnDisable()
{
    if (spawnSystem)
        spawnSystem->SpawnedHumansCountChanged.Unsubscribe(this);
}
