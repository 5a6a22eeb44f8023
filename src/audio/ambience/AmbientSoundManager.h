#pragma once

#include "audio/ambience/Crossfader.h"

/// The murmur of the crowd, on the Crossfader beside it: louder and denser the fuller the park is.
class AmbientSoundManager : public engine::Component {
public:
    static void Describe(engine::Fields<AmbientSoundManager>& fields);
    engine::Status Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine followCrowd();
    void apply(int people);

    /// From the thinnest crowd to the densest.
    std::vector<std::shared_ptr<VariableSound>> crowdClips;
    float minimumPercentage = 0.1f;

    engine::Ref<Crossfader> crossfader;
    /// The crowd's cap as it was when this found the visitors.
    int maxPeople = 300;
    int oldPeopleThreshhold = -1;
};
