#pragma once

#include "ride/recording/RideAutomaticPlayer.h"
#include "ride/recording/RideCommandRecorder.h"
#include "ride/values/OperatorInputs.h"

/// A developer's row of on-screen buttons for trying out recording and replay on two inputs. A finished recording goes
/// through the file "MyFile.bin" in the working directory before it is played.
class TestAutomatic : public engine::Component {
public:
    static void Describe(engine::Fields<TestAutomatic>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void randomizeEngine();
    void randomizeLift();
    void finishRecording();
    engine::Status storeAndReload();
    engine::Routine replay();

    engine::Ref<rides::SimpleFloatValueProvider> engineInput;
    engine::Ref<rides::SimpleBoolValueProvider> liftInput;

    engine::Ref<rides::RideAutomaticPlayer> automaticPlayer;
    /// Its own, in no scene, so that the ride's controls stay out of the recording.
    rides::RideCommandExecuter executer;
    rides::RideCommandRecorder recorder;
};
