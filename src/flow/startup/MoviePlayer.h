#pragma once

#include "engine/presentation/ClipPlayer.h"

/// Plays the intro's clips, and then adds the next scene. Whoever has once seen the end may skip them with any key.
class MoviePlayer : public engine::Component {
public:
    struct VideoClipDescription {
        static void Describe(engine::Fields<VideoClipDescription>& fields);

        /// Shown around the clip.
        engine::Color backgroundColor = engine::Color::Black;
        std::shared_ptr<engine::MovieClip> videoClip;
    };

    static void Describe(engine::Fields<MoviePlayer>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void playOrFinish();
    void clipFinished();

    std::vector<VideoClipDescription> videoClips;
    std::string nextScene;
    engine::Ref<engine::ClipPlayer> videoPlayer;

    std::size_t videoIndex = 0;
    bool ableToSkip = false;
};
