#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A short film made of moving pictures. Its layers are its items, the hindmost first.
class MovieClip : public Asset {
public:
    /// Each curve runs over the clip's seconds. Lengths are in heights of the stage, from its centre. The stage is the
    /// largest 16:9 rectangle that fits the camera's picture.
    struct Layer {
        static void Describe(Fields<Layer>& fields);

        std::shared_ptr<Texture> picture;
        Color color = Color::White;
        Curve x;
        Curve y;
        Curve height{{0, 1}};
        /// Degrees, anticlockwise.
        Curve angle;
        Curve alpha{{0, 1}};
    };

    static void Describe(Fields<MovieClip>& fields);

    float seconds = 1;
    std::vector<Layer> layers;
};

/// Plays a MovieClip over the picture of the camera on its object, in real time.
class ClipPlayer : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);
    Status Validate() const override;

    /// Goes on from `time`.
    void Play() { playing = clip != nullptr; }
    /// Shows nothing more, and rewinds.
    void Stop();

    /// At the end of each pass. Unless it loops, the player has stopped by then.
    Event<> Finished;

    std::shared_ptr<MovieClip> clip;
    /// Seconds into the clip.
    float time = 0;
    bool loop = false;
    /// Of the whole clip over the camera's picture.
    float alpha = 1;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void draw(DrawList& list) const;

    bool playing = false;
};

} // namespace engine
