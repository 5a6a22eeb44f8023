/*
 * Lists the sound module's classes for the registry, grouped roughly by the headers they come
 * from. RegisterAllClasses calls this along with the lists of the other modules. A class added to
 * the module must be added here too before content may name it.
 */
#include "audio/Register.h"

#include "audio/ambience/AmbientSoundManager.h"
#include "audio/effects/AmbientSoundGenerator.h"
#include "audio/effects/MotionSounds.h"
#include "audio/effects/SoundPlayTime.h"
#include "audio/effects/SoundSpawner.h"
#include "audio/effects/TimeAffectedSound.h"
#include "audio/jingles/JingleList.h"
#include "audio/jingles/JinglePanels.h"
#include "audio/jingles/JinglesController.h"
#include "audio/library/SoundClipManager.h"
#include "audio/microphone/JingleMicrophone.h"
#include "audio/microphone/MicTabGenerator.h"
#include "audio/music/MenuBackgroundMusicPlayer.h"
#include "audio/music/MusicPlayer.h"
#include "audio/music/MusicPlayerTabGenerator.h"
#include "audio/music/MusicTemporaryLowVolume.h"
#include "audio/ridesounds/BrakeSoundController.h"
#include "audio/ridesounds/ContinuousSounds.h"
#include "audio/ridesounds/ControlSounds.h"
#include "audio/ridesounds/HornForRide.h"
#include "audio/ridesounds/RiderVoices.h"
#include "audio/ridesounds/StartAndStopSounds.h"
#include "engine/content/ClassRegistry.h"

void RegisterSoundClasses(engine::ClassRegistry& classes)
{
    // VariableSound is listed too, since fields such as a generator's `variableSound` and the
    // manager's `crowdClips` hold one by shared pointer.
    classes.Add<SoundPlayTime, SoundSpawner, TimeAffectedSound, VariableSound>();
    // The first two share the base SourceDriver, which is left out because it only serves to be
    // derived from.
    classes.Add<SetRandomSoundProgress, PlaySoundOnCertainRotation, OnRideWindNoise>();
    // These lean on each other: an AmbientSoundManager is invalid without a Crossfader on its
    // object, and an AmbientSoundGenerator without a sound waits for an AmbientRideSoundHolder.
    classes.Add<AmbientSoundGenerator, AmbientRideSoundHolder, AmbientSoundManager, Crossfader>();
    classes.Add<RideStartAndStopSound, FogStartAndStopSound, FireStartAndStopSound>();
    classes.Add<HydraulicSoundControllerLinear, HydraulicCompressorSound, LerpClipPositionToRideElement>();
    classes.Add<ContinuousRideElementSound, ContinuousActualRotationRideElementSound, CopyRideElementSound>();
    classes.Add<BrakeSoundController, BrakeSoundEmitterHint, RiderVoices, HornForRide, KLT4_HornGUI>();
    namespace Console = VLM::Games::KLT::ControlConsole;
    classes.Add<Console::ButtonSound3D, Console::TriggerSound3D>();
    classes.Add<ClipList, SoundClipManager, MusicPlayer, MusicPlayerTabGenerator, MusicTemporaryLowVolume>();
    classes.Add<JinglesController, JingleTabGenerator, KLT4_JinglesGenerator, JingleController, JingleGUI>();
    classes.Add<JingleMicrophone, MicTabGenerator, MenuBackgroundMusicPlayer>();
}
