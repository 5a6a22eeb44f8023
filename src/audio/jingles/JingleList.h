#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Toggle.h"
#include "interface/hud/widgets/AbstractGeneratedElementsInContainerGUI.h"

#include <map>

/// The older jingle player: a list of its own, played through the SoundSpawner. An index outside it does nothing.
class JingleController : public engine::Component {
public:
    struct Jingle {
        static void Describe(engine::Fields<Jingle>& fields);

        std::shared_ptr<const engine::AudioClip> clip;
        bool isLooping = false;
    };

    static void Describe(engine::Fields<JingleController>& fields);

    const std::vector<Jingle>& AvailableJingles() const { return availableJingles; }
    /// One that is playing starts again.
    void playJingle(int i);
    void stopPlayJingle(int i);

    engine::Event<int> OnJingleStopped;

private:
    /// The pool's source that still plays this jingle, or null.
    engine::AudioSource* sourceOf(int i) const;
    engine::Routine watch(int i);
    void jingleStopped(int i);

    std::vector<Jingle> availableJingles;
    engine::Ref<engine::Transform> jinglesLocationTransform;

    /// By the clip's name.
    std::map<std::string_view, engine::Ref<engine::AudioSource>> audios;
    std::map<int, engine::RoutineHandle> watches;
};

/// The list of toggles for the first JingleController of the loaded scenes. An element has a toggle, the text
/// "Button/Jingle Name" and the separator "Trennstrich".
class JingleGUI : public AbstractGeneratedElementsInContainerGUI {
protected:
    bool readyForCreation() override;
    int getNumOfElements() override;
    void customizeElement(int num, engine::ui::Rect& element) override;
    void OnFrame() override;

private:
    engine::Ref<JingleController> jingleController;
    engine::Refs<engine::ui::Toggle> generatedToggles;
};
