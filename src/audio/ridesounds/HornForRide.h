#pragma once

#include "engine/audio/AudioSource.h"
#include "ride/commands/IRideHorn.h"
#include "ride/registry/Ride.h"

/// A ride's horn. It has the key "Horn" while its ride is operated.
class HornForRide : public engine::Component, public IRideHorn {
public:
    static void Describe(engine::Fields<HornForRide>& fields);

    void PlayHorn() override;
    void EndHorn() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void followActiveRide(rides::Ride* activeRide);
    void holdKey(bool held);

    /// Without one, it makes its own from the template "BaseRideHorn", at a pitch of its own.
    engine::Ref<engine::AudioSource> rideHornAudio;

    engine::Ref<rides::Ride> myRide;
    bool keyHeld = false;
};

/// For a button of the display to bind its press and its release to. It sounds the horn of the active ride.
class KLT4_HornGUI : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_HornGUI>& fields);

    void PlayHorn();
    void EndHorn();

private:
    /// The one that it has started.
    engine::Ref<HornForRide> rideHorn;
};
